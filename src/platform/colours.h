#pragma once
// Colour values as the program keeps them: 32 bits, 0x00BBGGRR for a plain
// colour, or the top bit set and a system colour's index below it. Buttons
// keep them in their `backColor` property; the data side compares them
// exactly, never by what they draw.

#include <cstdint>

namespace marnolt {

using Colour = std::uint32_t;

inline constexpr Colour kButtonFace = 0x8000000F;  // system colour 15
inline constexpr Colour k3DLight = 0x80000016;     // system colour 22

inline constexpr Colour kCyan = 0x00FFFF00;
inline constexpr Colour kMagenta = 0x00FF00FF;

// A number toggle of the search and previous-plays tabs that is chosen.
inline constexpr Colour kToggleChosen = kCyan;

}  // namespace marnolt
