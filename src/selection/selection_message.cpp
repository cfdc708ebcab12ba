/*
 * Builds the window's file-failure message from a RecordError through fileFailureText.
 */
#include "selection/selection_message.h"

namespace marnolt::selection {

Message fileMessage(const RecordError& error) {
  return Message{fileFailureText(error), kProgramTitle, MessageIcon::Exclamation};
}

}  // namespace marnolt::selection
