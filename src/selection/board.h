#pragma once
// The number board of the play-selection window as plain state.
//
// The selection lives in the colours of the 79 number buttons "01".."79" and
// nowhere else. A colour is the 32-bit value the window sets on the button's
// `backColor` property (0x00BBGGRR, or a system colour with the top bit set)
// and is always compared exactly as that value, never as what it draws.
//
// The window keeps no Board: each handler reads one from the number buttons
// (and the "Sellect" colour from Command59), lets the data side change it and
// puts every colour back, so the buttons stay the one copy of the selection.

#include <array>
#include <cstdint>
#include <string>

#include "platform/colours.h"
#include "records/records.h"

namespace marnolt::selection {

// Colour values a number button can hold.
inline constexpr std::uint32_t kColourNone = k3DLight;  // not chosen
inline constexpr std::uint32_t kColourWhiteBall = kCyan;
inline constexpr std::uint32_t kColourMegaBall = kMagenta;
// The ordinary button face: the "Sellect" button's colour until the first reset.
inline constexpr std::uint32_t kColourButtonFace = kButtonFace;

inline constexpr int kFirstNumber = 1;
inline constexpr int kLastNumber = 79;      // buttons "01".."79" exist
inline constexpr int kLastShown = kHighestWhiteBall;  // "71".."79" are hidden for good
inline constexpr int kLastThreeState = kHighestMegaBall;  // "01".."25" can become the Mega Ball
inline constexpr int kLastReset = 76;       // ResetBoard covers "01".."76"

// How a button answers a click: "01".."25" cycle none -> white ball -> Mega
// Ball -> none; "26".."70" cycle none -> white ball -> none (a Mega Ball left
// there by Replay stays); "71".."79" are hidden and take no clicks.
enum class ButtonFamily { ThreeState, TwoState, Hidden };
ButtonFamily familyOf(int number);

// "01".."79" for 1..79.
std::string numberCaption(int number);

// What one click did.
struct ClickResult {
  std::uint32_t colour = kColourNone;  // the button's colour after the click
  bool changed = false;                // the click moved the button one step
  // The button went back to none: the window hides "Play" if it is shown.
  bool returnedToNone = false;
};

class Board {
 public:
  // Every number button none; "Sellect" the plain button face, as created.
  Board();

  // Colour of button `number` (1..79). Out of range gives kColourNone.
  std::uint32_t colour(int number) const;
  // Sets a colour directly: no state table, no effect on "Play". Out-of-range
  // numbers are ignored.
  void setColour(int number, std::uint32_t colour);

  // Colour of the "Sellect" button (Command59).
  std::uint32_t sellectColour() const { return sellect_; }
  void setSellectColour(std::uint32_t colour) { sellect_ = colour; }

  // One click on a number button: one step of its family's cycle. A colour
  // that no row of the cycle knows, and a hidden button, stay unchanged.
  ClickResult click(int number);

  // ResetBoard: "01".."76" and "Sellect" to none; "77".."79" untouched.
  void reset();

  bool operator==(const Board&) const = default;

 private:
  std::array<std::uint32_t, kLastNumber + 1> colours_{};  // index 0 unused
  std::uint32_t sellect_ = kColourButtonFace;
};

}  // namespace marnolt::selection
