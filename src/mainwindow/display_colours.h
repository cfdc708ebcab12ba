#pragma once
// The colours the main window's display steps give its buttons: the repeat
// colours of the newest draw's white balls, and a number toggle's switch.
// They are colour values as platform/colours.h keeps them (Colour,
// kButtonFace and kToggleChosen come from there): 0x00BBGGRR for a plain
// colour, or a system colour such as 0x8000000F (the button face); the
// window keeps them in each button's `backColor` property.

#include <cstddef>

#include "platform/colours.h"

namespace marnolt {

// Repeat colours of the newest draw's white-ball buttons.
inline constexpr Colour kRepeatRed = 0x000000FF;
inline constexpr Colour kRepeatGreen = 0x0000FF00;
inline constexpr Colour kRepeatBlue = 0x00FF8080;
inline constexpr Colour kRepeatYellow = 0x0000FFFF;
inline constexpr Colour kRepeatPale = 0x00FFFFC0;

// The colour a white-ball button takes when its number came up again in
// earlier draw `drawNumber` (2..6; 1 is the newest draw). `button` is 0 for
// Command9 ... 4 for Command13: Command9 swaps the colours of draws 3 and 4.
Colour repeatColour(std::size_t button, int drawNumber);

// A NumberToggle click: the button face becomes cyan, cyan becomes the
// button face, any other colour stays.
Colour numberToggleClicked(Colour current);

}  // namespace marnolt
