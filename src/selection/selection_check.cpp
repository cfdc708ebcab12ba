#include "selection/selection_check.h"

#include <algorithm>

namespace marnolt::selection {

namespace {

bool isColoured(std::uint32_t colour) {
  return colour == kColourWhiteBall || colour == kColourMegaBall;
}

// The numbers on which a Mega Ball is refused outright.
constexpr int kInvalidMegaFirst = 43;
constexpr int kInvalidMegaLast = 52;

CheckResult refuse(Board& board, const char* text) {
  board.reset();
  CheckResult result;
  result.refusal = Message{text, kSelectTitle, MessageIcon::None};
  return result;
}

}  // namespace

CheckResult checkSelection(Board& board) {
  Picks picks;
  int colouredCount = 0;
  int megaBallCount = 0;

  // The first six coloured numbers, ascending, whatever their colour.
  for (int n = kFirstNumber; n <= kLastNumber; ++n) {
    const std::uint32_t colour = board.colour(n);
    if (!isColoured(colour)) continue;
    ++colouredCount;
    if (colouredCount <= 6) picks[static_cast<std::size_t>(colouredCount - 1)] = numberCaption(n);
    if (colour == kColourMegaBall && n <= kLastThreeState) ++megaBallCount;
  }

  for (int n = kInvalidMegaFirst; n <= kInvalidMegaLast; ++n) {
    if (board.colour(n) == kColourMegaBall) {
      board.setColour(n, kColourNone);
      CheckResult result;
      result.refusal = Message{kInvalidMegaText, kGameTitle, MessageIcon::Exclamation};
      return result;
    }
  }

  if (picks[5].empty()) {
    // Fewer than six numbers: each Mega Ball is also counted as the sixth
    // number, so one Mega Ball among five numbers doubles as a white ball.
    for (int n = kFirstNumber; n <= kLastNumber; ++n) {
      if (board.colour(n) != kColourMegaBall) continue;
      picks[5] = numberCaption(n);
      ++colouredCount;
    }
  } else {
    // Six or more: the highest Mega Ball goes last, the others close up.
    std::string megaNumber;
    for (int n = kFirstNumber; n <= kLastNumber; ++n) {
      if (board.colour(n) == kColourMegaBall) megaNumber = numberCaption(n);
    }
    auto found = std::find(picks.begin(), picks.end(), megaNumber);
    if (!megaNumber.empty() && found != picks.end()) {
      std::move(found + 1, picks.end(), found);
      picks[5] = megaNumber;
    }
  }

  if (megaBallCount > 1) return refuse(board, kOnlyOneMegaText);
  if (megaBallCount != 1) return refuse(board, kNoMegaText);
  if (colouredCount != 6) return refuse(board, kSixNumbersText);
  // Two Mega Balls, one of them above "25", can pass the counts with a place
  // left empty; a play needs all six numbers.
  for (const std::string& pick : picks) {
    if (pick.empty()) return refuse(board, kSixNumbersText);
  }

  CheckResult result;
  result.accepted = true;
  result.picks = picks;
  return result;
}

}  // namespace marnolt::selection
