/*
 * Resets the board's colours and repaints them from a saved play line, or clears played colours;
 * both only read and set colours through Board.
 */
#include "selection/replay_clear.h"

#include <array>
#include <string>

#include "records/records.h"

namespace marnolt::selection {


namespace {

constexpr int kLastReplayed = 59;
constexpr int kLastReplayedMega = 52;
constexpr int kLastCleared = 52;
constexpr std::array<std::size_t, 6> kPlayLineColumns = {19, 23, 27, 31, 35, 39};

}  // namespace

void replayPlay(Board& board, std::string_view playLine) {
  for (int number = 1; number <= kLastReplayed; ++number)
    board.setColour(number, selection::kColourNone);
  board.setSellectColour(selection::kColourNone);

  std::array<std::string, 6> cuts;
  // Column 39 is cut last, so cuts[5] holds the Mega Ball text while all six cuts take part in the
  // white pass.
  for (std::size_t i = 0; i < cuts.size(); ++i) cuts[i] = columnCut(playLine, kPlayLineColumns[i], 2);

  for (int number = 1; number <= kLastReplayed; ++number) {
    const std::string caption = selection::numberCaption(number);
    for (const std::string& cut : cuts) {
      if (cut == caption) {
        board.setColour(number, selection::kColourWhiteBall);
        break;
      }
    }
  }
  // Runs after the white pass, so it overrides it: a line with "07" at column 39 leaves button 7
  // Mega Ball, not white.
  for (int number = 1; number <= kLastReplayedMega; ++number) {
    if (selection::numberCaption(number) == cuts[5]) board.setColour(number, selection::kColourMegaBall);
  }
}

void clearBoard(Board& board) {
  for (int number = 1; number <= kLastCleared; ++number) {
    const auto colour = board.colour(number);
    if (colour == selection::kColourWhiteBall || colour == selection::kColourMegaBall)
      board.setColour(number, selection::kColourNone);
  }
}

}  // namespace marnolt::selection
