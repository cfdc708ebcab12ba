#include "mainwindow/chart_counts.h"

#include <gtest/gtest.h>

#include "records/record_file.h"
#include "support/temp_folder.h"

namespace marnolt {
namespace {

using testing::TempFolder;

const std::array<std::string, 6> kNumbers = {"05", "12", "23", "34", "45", "07"};
const std::array<std::uint32_t, 6> kFace = {0x8000000F, 0x8000000F, 0x8000000F,
                                            0x8000000F, 0x8000000F, 0x8000000F};

// Draw i (0-based) of a history: the first 50 have the Mega Ball 07, the next
// 50 the Mega Ball 23; every draw holds 05, 12 and 07 among the white balls
// and "5" (not "05"). Draws from the 101st on hold all six numbers.
std::vector<std::string> historyDraw(int i) {
  if (i >= 100) return {"01", "01", "2020", "05", "12", "23", "34", "45", "07", "00000000"};
  return {"01", "01", "2020", "05", "12", "07", "5", "60", i < 50 ? "07" : "23", "00000000"};
}

std::string history(int draws) {
  std::vector<std::vector<std::string>> records;
  for (int i = 0; i < draws; ++i) records.push_back(historyDraw(i));
  return testing::recordsText(records);
}

TEST(ChartCounts, BarColourFollowsTheButtonColour) {
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> cases = {
      {0xFF, 0xFF},         {0xFF00, 0xCC00},         {0xFF8080, 0x996600},
      {0xFFFF, 0xFFFF},     {0xFFFFC0, 0xFFFFCC},     {0x8000000F, 0x999999},
      {0xFFFF00, 0x999999}, {0, 0x999999},
  };
  for (const auto& [button, bar] : cases) EXPECT_EQ(chartBarColour(button), bar) << button;
}

// Only the 100 newest draws count; white numbers count among the white
// balls, the Mega Ball as the Mega Ball; equality is exact.
TEST(ChartCounts, CountsTheNewestHundredDraws) {
  struct Case {
    int draws;
    std::array<int, 6> counts;
  };
  const std::vector<Case> cases = {
      {3, {3, 3, 0, 0, 0, 3}},
      {100, {100, 100, 0, 0, 0, 50}},
      {150, {100, 100, 0, 0, 0, 50}},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    folder.write("QVLNUMBERS/QVL6MEG/QVLNUM62.Dat", history(c.draws));
    std::array<std::uint32_t, 6> colours = kFace;
    colours[0] = 0xFF8080;
    FileFailures failures;
    const std::vector<ChartBar> bars = frequencyChartBars(folder.path(), kNumbers, colours, failures);
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_TRUE(failures.empty());
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(bars[i].label, kNumbers[i]);
      EXPECT_EQ(bars[i].count, c.counts[i]) << c.draws << " draws, bar " << i;
      EXPECT_EQ(bars[i].colour, i == 0 ? 0x996600u : 0x999999u);
    }
  }
}

TEST(ChartCounts, TheNewestDrawCountsItself) {
  const std::vector<DrawRecord> draws = {
      DrawRecord::fromItems(Items{"01", "15", "2020", "05", "12", "23", "34", "45", "07", "x"})};
  EXPECT_EQ(countNumbers(draws, kNumbers), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
}

TEST(ChartCounts, MissingOrCutShortHistoryIsNoted) {
  TempFolder folder;
  FileFailures failures;
  EXPECT_TRUE(frequencyChartBars(folder.path(), kNumbers, kFace, failures).empty());
  EXPECT_EQ(failures.unreadable, std::vector<std::string>{"QVLNUM62.Dat"});

  // A last record cut off by the end of the file is left out and noted.
  folder.write("qvlnumbers/qvl6meg/qvlnum62.dat", history(2) + "\"01\",\"02\",\"2020\",\"05\"\r\n");
  FileFailures cut;
  const std::vector<ChartBar> bars = frequencyChartBars(folder.path(), kNumbers, kFace, cut);
  EXPECT_EQ(cut.unreadable, std::vector<std::string>{"QVLNUM62.Dat"});
  ASSERT_EQ(bars.size(), 6u);
  EXPECT_EQ(bars[0].count, 2);
}

// The first draws of a long file are those of the whole file, wherever the
// part read first ends: inside an unquoted item, inside quotes, between CR
// and LF, or in a last record cut short. Blank lines before the first record
// move the records over every position of the first sixteen KiB's end.
TEST(ChartCounts, TheFirstDrawsOfALongFileAreThoseOfTheWholeFile) {
  std::string records;
  for (int i = 0; i < 600; ++i) {
    const std::string pad(static_cast<std::size_t>(i % 7), ' ');
    records += "\"01\",\"" + std::to_string(i % 28 + 1) + "\",2020" + pad + ",\"05\",\"1" +
               std::to_string(i % 10) + "\", 23 ,\"34\",\"45\",\"a,b\"," + std::to_string(i) +
               (i % 3 ? "\r\n" : "\n");
  }
  std::vector<std::size_t> limits = {1, 100, 599, 600, 601};
  for (std::size_t limit = 250; limit <= 350; ++limit) limits.push_back(limit);
  for (std::size_t shift = 0; shift < 64; ++shift) {
    const bool cutShortAtTheEnd = shift % 2 == 1;
    TempFolder folder;
    const auto path = folder.write("draws.dat", std::string(shift, '\n') + records +
                                                    (cutShortAtTheEnd ? "\"01\",\"02\"" : ""));
    RecordReader whole = RecordFile::openForReading(path);
    std::vector<DrawRecord> all;
    for (int i = 0; i < 600; ++i) all.push_back(DrawRecord::fromItems(whole.readRecord(10)));
    for (std::size_t limit : limits) {
      bool cutShort = true;
      const std::vector<DrawRecord> first = readFirstDraws(path, limit, &cutShort);
      const auto end = all.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(limit, 600));
      ASSERT_EQ(first, std::vector<DrawRecord>(all.begin(), end)) << shift << " " << limit;
      EXPECT_EQ(cutShort, cutShortAtTheEnd && limit > 600) << shift << " " << limit;
    }
  }
}

TEST(ChartCounts, NoBarsWithoutADrawOnTheButtons) {
  TempFolder folder;
  folder.write("QVLNUMBERS/QVL6MEG/QVLNUM62.Dat", history(3));
  FileFailures failures;
  EXPECT_TRUE(frequencyChartBars(folder.path(), {}, kFace, failures).empty());
  EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace marnolt
