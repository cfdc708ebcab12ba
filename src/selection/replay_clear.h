#pragma once
// "Replay" and "Clear" on the number board's colours.

#include <string_view>

#include "selection/board.h"

namespace marnolt::selection {

// Puts a previous play's list line back on the board: "01".."59" and
// "Sellect" go back to none, then each of "01".."59" that equals one of the
// six numbers cut from the line (columns 19, 23, 27, 31, 35 and 39) turns
// white ball, and the one of "01".."52" that equals the Mega Ball (column 39)
// turns Mega Ball. Numbers are matched as exact two-character texts.
void replayPlay(Board& board, std::string_view playLine);

// Every white ball or Mega Ball among "01".."52" goes back to none.
void clearBoard(Board& board);

}  // namespace marnolt::selection
