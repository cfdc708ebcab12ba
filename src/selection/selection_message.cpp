#include "selection/selection_message.h"

namespace marnolt::selection {

Message fileMessage(const RecordError& error) {
  const std::string name = error.fileName();
  std::string text;
  switch (error.kind()) {
    case RecordError::Kind::Open:
      text = "The file " + name + " could not be read.";
      break;
    case RecordError::Kind::ReadPastEnd:
      text = "The file " + name + " ends in the middle of a record and could not be read.";
      break;
    case RecordError::Kind::Write:
    case RecordError::Kind::Replace:
      text = "The file " + name + " could not be written.";
      break;
  }
  return Message{text, kProgramTitle, MessageIcon::Exclamation};
}

}  // namespace marnolt::selection
