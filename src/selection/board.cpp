/*
 * Keeps one colour per board number, indexed by the number itself, plus the colour of "Sellect". A
 * click moves a number through its family's cycle. Three-state numbers go from none to white ball
 * to Mega Ball and back to none; two-state numbers go from none to white ball and back; hidden
 * numbers stay as they are. reset empties numbers up to kLastReset and the "Sellect" colour.
 */
#include "selection/board.h"

namespace marnolt::selection {

namespace {

// Numbers outside the range are read as no colour and are ignored when set.
bool inRange(int number) { return number >= kFirstNumber && number <= kLastNumber; }

}  // namespace

ButtonFamily familyOf(int number) {
  if (number >= kFirstNumber && number <= kLastThreeState) return ButtonFamily::ThreeState;
  if (number > kLastThreeState && number <= kLastShown) return ButtonFamily::TwoState;
  return ButtonFamily::Hidden;
}

std::string numberCaption(int number) {
  std::string text = std::to_string(number);
  // Pads to two digits: 7 becomes "07", while 42 stays "42".
  return text.size() < 2 ? "0" + text : text;
}

Board::Board() { colours_.fill(kColourNone); }

std::uint32_t Board::colour(int number) const {
  return inRange(number) ? colours_[static_cast<std::size_t>(number)] : kColourNone;
}

void Board::setColour(int number, std::uint32_t colour) {
  if (inRange(number)) colours_[static_cast<std::size_t>(number)] = colour;
}

ClickResult Board::click(int number) {
  ClickResult result;
  result.colour = colour(number);
  const ButtonFamily family = familyOf(number);
  // A hidden number reports its colour and leaves it unchanged.
  if (family == ButtonFamily::Hidden) return result;

  std::uint32_t next = result.colour;
  if (result.colour == kColourNone) {
    next = kColourWhiteBall;
  } else if (result.colour == kColourWhiteBall) {
    next = family == ButtonFamily::ThreeState ? kColourMegaBall : kColourNone;
  } else if (result.colour == kColourMegaBall && family == ButtonFamily::ThreeState) {
    next = kColourNone;
  } else {
    return result;  // a two-state Mega Ball, or a colour no cycle knows
  }
  setColour(number, next);
  result.colour = next;
  result.changed = true;
  // Form5 hides "Play" when this is set.
  result.returnedToNone = next == kColourNone;
  return result;
}

void Board::reset() {
  // Only numbers up to kLastReset are cleared; any above keep their colour.
  for (int n = kFirstNumber; n <= kLastReset; ++n) setColour(n, kColourNone);
  sellect_ = kColourNone;
}

}  // namespace marnolt::selection
