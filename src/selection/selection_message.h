#pragma once
// A message the play-selection window shows as one modal box with an OK
// button: the window passes text, title and icon to MessageBox unchanged.

#include <string>

#include "records/record_error.h"

namespace marnolt::selection {

enum class MessageIcon { None, Exclamation };

struct Message {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  bool operator==(const Message&) const = default;
};

// Titles of the window's messages.
inline constexpr const char* kSelectTitle = "Mega Millions Lotto Select to Play.";
inline constexpr const char* kGameTitle = "MegaMillions Lottery Game";
inline constexpr const char* kProgramTitle = "Lotto Quorvel Software";

// The message for a file that could not be opened, read or written: names the
// file, titled kProgramTitle, exclamation icon.
Message fileMessage(const RecordError& error);

}  // namespace marnolt::selection
