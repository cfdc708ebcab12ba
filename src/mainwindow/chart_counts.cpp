#include "mainwindow/chart_counts.h"

#include <algorithm>

#include "files/paths.h"
#include "files/record_error.h"
#include "records/record_file.h"

namespace marnolt {

std::uint32_t chartBarColour(std::uint32_t buttonColour) {
  switch (buttonColour) {
    case 0xFF: return 0xFF;
    case 0xFF00: return 0xCC00;
    case 0xFF8080: return 0x996600;
    case 0xFFFF: return 0xFFFF;
    case 0xFFFFC0: return 0xFFFFCC;
    default: return 0x999999;
  }
}

std::array<int, 6> countNumbers(const std::vector<DrawRecord>& draws,
                                const std::array<std::string, 6>& numbers) {
  std::array<int, 6> counts{};
  for (const DrawRecord& draw : draws) {
    for (std::size_t i = 0; i < 5; ++i) {
      for (const std::string& ball : draw.balls) {
        if (ball == numbers[i]) ++counts[i];
      }
    }
    if (draw.megaBall == numbers[5]) ++counts[5];
  }
  return counts;
}

std::vector<DrawRecord> readFirstDraws(const std::filesystem::path& path, std::size_t limit,
                                       bool* cutShort) {
  // The first draws stand at the start of the file: read what they take,
  // more only when they reach past what was read.
  for (std::size_t bytes = 16 * 1024;; bytes *= 8) {
    RecordReader reader = RecordFile::openForReading(path, bytes);
    const bool whole = reader.size() < bytes;
    std::vector<DrawRecord> draws;
    if (cutShort) *cutShort = false;
    // Items are taken as views and copied only once their record is whole:
    // a garbage file's one endless item costs no copy of the file.
    std::array<std::string_view, DrawRecord::kItems> items;
    while (draws.size() < limit && !reader.atEnd()) {
      try {
        reader.readRecord(items, kDrawRecordShape);
      } catch (const RecordError&) {
        if (cutShort) *cutShort = true;
        break;
      }
      draws.push_back(DrawRecord::fromItems(items));
    }
    // Records read before the end of what was read are those of the whole file.
    if (whole || (draws.size() == limit && reader.position() < reader.size())) return draws;
  }
}

std::vector<ChartBar> frequencyChartBars(const std::filesystem::path& base,
                                         const std::array<std::string, 6>& numbers,
                                         const std::array<std::uint32_t, 6>& buttonColours,
                                         FileFailures& failures) {
  std::vector<ChartBar> bars;
  if (std::all_of(numbers.begin(), numbers.end(), [](const std::string& n) { return n.empty(); })) {
    return bars;
  }
  const std::string_view name = bareName(files::kDrawHistory);
  std::vector<DrawRecord> draws;
  bool cutShort = false;
  try {
    draws = readFirstDraws(resolvePath(base, files::kDrawHistory), kFrequencyChartDraws, &cutShort);
  } catch (const std::exception& error) {
    failures.addUnreadable(name, error);
    return bars;
  }
  if (cutShort) failures.addUnreadable(name);
  const std::array<int, 6> counts = countNumbers(draws, numbers);
  for (std::size_t i = 0; i < 6; ++i) {
    bars.push_back({numbers[i], counts[i], chartBarColour(buttonColours[i])});
  }
  return bars;
}

}  // namespace marnolt
