#pragma once
// The frequency chart: how often each number of the newest draw came up in
// the 100 newest draws of the draw history, and the colour of its bar.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/display_files.h"
#include "records/records.h"

namespace marnolt {

inline constexpr std::string_view kFrequencyChartTitle = "Lottery Quorvel Last 100 Draws";
inline constexpr std::size_t kFrequencyChartDraws = 100;

// One bar: the number, its count, its colour (0x00BBGGRR).
struct ChartBar {
  std::string label;
  int count = 0;
  std::uint32_t colour = 0;
  bool operator==(const ChartBar&) const = default;
};

// The bar colour for a number button's colour: the repeat colours map to
// their bar colours, anything else (the button face included) to grey.
std::uint32_t chartBarColour(std::uint32_t buttonColour);

// Counts over `draws`: numbers[0..4] (white balls) against ball1..ball5,
// numbers[5] (the Mega Ball) against megaBall. Exact text equality.
std::array<int, 6> countNumbers(const std::vector<DrawRecord>& draws,
                                const std::array<std::string, 6>& numbers);

// The first `limit` draws of a draw file (fewer when the file ends first).
// Throws RecordError(Open) when the file cannot be read. A record cut short
// by the end of the file is not returned; `cutShort` then becomes true.
std::vector<DrawRecord> readFirstDraws(const std::filesystem::path& path, std::size_t limit,
                                       bool* cutShort = nullptr);

// The six bars of the chart for the numbers and colours of the six number
// buttons (Command9 to Command14), counted over the 100 newest draws of the
// draw history of the installation at `base`. A history that cannot be read
// gives no bars; a draw cut short by the end of the file ends the count (the
// draws before it still count). Either is noted in `failures`. No bars either
// when the buttons show no draw (every number empty).
std::vector<ChartBar> frequencyChartBars(const std::filesystem::path& base,
                                         const std::array<std::string, 6>& numbers,
                                         const std::array<std::uint32_t, 6>& buttonColours,
                                         FileFailures& failures);

}  // namespace marnolt
