/*
 * Tests LineTable, a list of lines compared directly with vectors of strings. Reordering, column
 * cutting and edits each return a new table and leave the one they came from as it was.
 */
#include "platform/line_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/line_tables.h"

namespace marnolt {
namespace {

using Lines = std::vector<std::string>;

TEST(LineTable, KeepsLinesOfOneOrManyLengthsInOrder) {
  for (const Lines& lines : {Lines{"abc", "def", "ghi"}, Lines{"abc", "de", "", "fghij"},
                             Lines{"", "x"}, Lines{}}) {
    LineTable table;
    // Reserving first must not change what the pushed lines read back as.
    table.reserve(lines.size());
    for (const std::string& line : lines) table.push_back(line);
    EXPECT_EQ(table, lines);
    // tableOf builds the same table in one step.
    EXPECT_EQ(tableOf(lines), table);
  }
}

// A first line far longer than the rest (a garbage file's) is no guide to
// the room the lines take: millions of lines expected after one of a MiB
// must not ask for terabytes.
TEST(LineTable, AFirstLongLineReservesNoMoreThanTheLinesCanTake) {
  const std::string longLine(1 << 20, 'x');
  for (const bool bounded : {false, true}) {
    LineTable table;
    if (bounded) {
      // The second argument bounds the room reserved, here 1 MiB plus 2000, so a very long first
      // line cannot inflate the guess for 15 million lines. Both cases must still hold every line.
      table.reserve(15'000'000, (1 << 20) + 2 * 1000);
    } else {
      table.reserve(15'000'000);
    }
    table.push_back(longLine);
    for (int i = 0; i < 1000; ++i) table.push_back("a");
    EXPECT_EQ(table.size(), 1001u);
    EXPECT_EQ(table[1000], "a");
  }
}

TEST(LineTable, AnotherOrderSharesTheLinesAndLeavesTheFirstAsItWas) {
  const LineTable table = tableOf({"one", "three", "two"});
  // Lines are picked by index: {0, 2, 1} gives one, two, three. Fewer indices give a shorter
  // table, and none gives an empty one.
  const LineTable sorted = table.reordered({0, 2, 1});
  EXPECT_EQ(sorted, (Lines{"one", "two", "three"}));
  EXPECT_EQ(sorted.reordered({2, 0}), (Lines{"three", "one"}));
  EXPECT_EQ(sorted.reordered({1}), (Lines{"two"}));
  EXPECT_TRUE(sorted.reordered({}).empty());
  EXPECT_EQ(table, (Lines{"one", "three", "two"}));
}

TEST(LineTable, ColumnsShareTheLinesAndEndWithEachLine) {
  const LineTable table = tableOf({"abcdef", "ghij", "k", ""});
  // Takes up to 3 characters from column 1 and stops at each line's end: "ghij" gives "hij", while
  // "k" and "" give "".
  const LineTable middle = table.columns(1, 3);
  EXPECT_EQ(middle, (Lines{"bcd", "hij", "", ""}));
  // Columns of a cut count from the cut: "bcd" from column 1 gives "cd".
  EXPECT_EQ(middle.columns(1, 5), (Lines{"cd", "ij", "", ""}));
  EXPECT_EQ(middle.reordered({1, 0}), (Lines{"hij", "bcd"}));
  EXPECT_EQ(middle.replaced(0, "xyz"), (Lines{"xyz", "hij", "", ""}));
  EXPECT_EQ(table, (Lines{"abcdef", "ghij", "k", ""}));
}

TEST(LineTable, EditsMakeATableOfTheirOwn) {
  const LineTable table = tableOf({"aa", "bb", "cc"}).reordered({2, 1, 0});
  // inserted(1, 2, "x") puts two copies before index 1, removed(0, 2) drops the first two lines,
  // and replaced swaps one line.
  EXPECT_EQ(table.inserted(1, 2, "x"), (Lines{"cc", "x", "x", "bb", "aa"}));
  EXPECT_EQ(table.inserted(3, 1, ""), (Lines{"cc", "bb", "aa", ""}));
  EXPECT_EQ(table.removed(0, 2), (Lines{"aa"}));
  EXPECT_EQ(table.replaced(1, "long line"), (Lines{"cc", "long line", "aa"}));
  EXPECT_EQ(table, (Lines{"cc", "bb", "aa"}));
}

}  // namespace
}  // namespace marnolt
