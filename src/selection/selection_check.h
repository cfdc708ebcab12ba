#pragma once
// The first stage of "Sellect": read the board, check it, and either hand
// over the six numbers of one play or refuse the board with its message.

#include <array>
#include <optional>
#include <string>

#include "selection/board.h"
#include "selection/selection_message.h"

namespace marnolt::selection {

// The refusals' texts.
inline constexpr const char* kInvalidMegaText = "You've Selected an Invalid MegaMillions Number.";
inline constexpr const char* kOnlyOneMegaText = "Only One Mega Millions Selection Can Be Made...";
inline constexpr const char* kNoMegaText = "You haven't Selected a Mega Millions Selection...";
inline constexpr const char* kSixNumbersText = "Six Numbers Must Be Selected...";

// ball1..ball5 then the Mega Ball, two-character texts.
using Picks = std::array<std::string, 6>;

struct CheckResult {
  bool accepted = false;
  Picks picks;                     // when accepted: the five white balls ascending, then the Mega Ball
  std::optional<Message> refusal;  // when refused
};

// Checks the board and applies the refusal's effect to it:
//  - a Mega Ball on "43".."52": kInvalidMegaText, title kGameTitle,
//    exclamation; only that button goes back to none;
//  - two or more Mega Balls on "01".."25": kOnlyOneMegaText;
//  - none there: kNoMegaText;
//  - not six numbers in all, or a play with an empty place (two Mega Balls
//    of which one lies on "26".."42", left there by Replay): kSixNumbersText;
//    these three titled kSelectTitle without icon, and the board is reset.
// A Mega Ball may also be one of the white balls: five coloured buttons with
// one magenta give that number as a white ball and as the Mega Ball.
// An accepted board is left as it is; recording the play resets it.
[[nodiscard]] CheckResult checkSelection(Board& board);

}  // namespace marnolt::selection
