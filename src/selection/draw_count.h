#pragma once
// The number of draws a commit covers, kept as the caption of Label1: four
// characters, the number right-aligned, four blanks for a single draw.

#include <string>
#include <string_view>

namespace marnolt::selection {

inline constexpr std::string_view kSingleDraw = "    ";

// "## Draws": the caption after `caption` in the cycle "    ", "   2" .. "   9",
// "  10", "    ". A caption outside the cycle is returned unchanged.
std::string nextDrawCount(std::string_view caption);

// 1 for "    ", 2..10 for "   2".."  10", 0 for any other text.
int drawCountOf(std::string_view caption);

}  // namespace marnolt::selection
