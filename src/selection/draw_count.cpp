/*
 * Maps Label1 captions to draw counts by their place in a fixed ten-entry cycle, so the caption
 * text is the only state kept.
 */
#include "selection/draw_count.h"

#include <array>

namespace marnolt::selection {

namespace {

constexpr std::array<std::string_view, 10> kCycle = {
    "    ", "   2", "   3", "   4", "   5", "   6", "   7", "   8", "   9", "  10"};

}  // namespace

std::string nextDrawCount(std::string_view caption) {
  for (std::size_t i = 0; i < kCycle.size(); ++i) {
    // The modulo wraps "  10" back to four blanks.
    if (caption == kCycle[i]) return std::string(kCycle[(i + 1) % kCycle.size()]);
  }
  return std::string(caption);
}

int drawCountOf(std::string_view caption) {
  for (std::size_t i = 0; i < kCycle.size(); ++i) {
    if (caption == kCycle[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace marnolt::selection
