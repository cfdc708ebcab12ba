#pragma once
// The messages of the play-selection window (the shape is the program's
// Message, platform/message.h).

#include <string>

#include "platform/message.h"
#include "files/record_error.h"

namespace marnolt::selection {

using marnolt::Message;
using marnolt::MessageIcon;
using marnolt::kProgramTitle;

// Titles of the window's messages.
inline constexpr const char* kSelectTitle = "Mega Millions Lotto Select to Play.";
inline constexpr const char* kGameTitle = "MegaMillions Lottery Game";

// The message for a file that could not be opened, read or written: names the
// file, titled kProgramTitle, exclamation icon.
Message fileMessage(const RecordError& error);

}  // namespace marnolt::selection
