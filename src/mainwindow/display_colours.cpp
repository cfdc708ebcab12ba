/*
 * Picks a white-ball button's colour from the earlier draw its number repeated in, and flips
 * number toggles.
 */
#include "mainwindow/display_colours.h"

namespace marnolt {

Colour repeatColour(std::size_t button, int drawNumber) {
  switch (drawNumber) {
    case 2: return kRepeatRed;
    case 3: return button == 0 ? kRepeatBlue : kRepeatGreen;
    case 4: return button == 0 ? kRepeatGreen : kRepeatBlue;
    case 5: return kRepeatYellow;
    case 6: return kRepeatPale;
    // Draw 1, or any number outside 2..6, keeps the button face.
    default: return kButtonFace;
  }
}

Colour numberToggleClicked(Colour current) {
  if (current == kButtonFace) return kToggleChosen;
  if (current == kToggleChosen) return kButtonFace;
  return current;
}

}  // namespace marnolt
