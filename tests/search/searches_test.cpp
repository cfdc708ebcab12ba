#include "search/searches.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "files/record_error.h"
#include "support/line_tables.h"
#include "support/table_rows.h"
#include "support/temp_folder.h"

namespace marnolt::search {
namespace {

using testing::TempFolder;
using testing::recordsText;

constexpr std::string_view kHistory = "QVLNUMBERS/QVL6MEG/QVLNUM62.Dat";

// A small history, newest first. 05 is a white ball of draws 1, 3 and 5, the
// Mega Ball only of draw 2, and both of draw 3; draw 6 repeats draw 4.
const std::vector<std::vector<std::string>> kDraws = {
    {"03", "15", "2024", "05", "12", "23", "34", "45", "07", "21111000"},
    {"03", "12", "2024", "07", "12", "30", "41", "66", "05", "11011010"},
    {"03", "08", "2024", "05", "07", "19", "20", "21", "05", "31200000"},
    {"03", "05", "2024", "01", "02", "03", "04", "06", "09", "60000000"},
    {"03", "01", "2024", "05", "12", "40", "50", "60", "23", "11101110"},
    {"03", "05", "2024", "01", "02", "03", "04", "06", "09", "60000000"},
    {"02", "27", "2024", "10", "20", "30", "40", "70", "12", "01111101"},
};

const std::string kLine1 = " 03-15-2024    05 12 23 34 45   07     21111000";
const std::string kLine2 = " 03-12-2024    07 12 30 41 66   05     11011010";
const std::string kLine3 = " 03-08-2024    05 07 19 20 21   05     31200000";
const std::string kLine4 = " 03-05-2024    01 02 03 04 06   09     60000000";
const std::string kLine5 = " 03-01-2024    05 12 40 50 60   23     11101110";
const std::string kLine7 = " 02-27-2024    10 20 30 40 70   12     01111101";

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.write(kHistory, recordsText(kDraws)); }
  TempFolder folder;
};

ToggleRow row(std::initializer_list<std::string> captions, std::initializer_list<int> lit = {}) {
  ToggleRow r;
  std::size_t i = 0;
  for (const std::string& c : captions) r[i++].caption = c;
  for (int k : lit) r[static_cast<std::size_t>(k)].backColor = kToggleChosen;
  return r;
}

const std::initializer_list<std::string> kSix = {"05", "12", "23", "34", "45", "07"};

// ---- Display ------------------------------------------------------

// ---- Search by number ---------------------------------------------------------

TEST(SearchNumber, IsTheCaptionOfTheFirstHighlightedToggle) {
  EXPECT_EQ(searchNumber(row(kSix, {2, 4})), "23");
  EXPECT_EQ(searchNumber(row(kSix, {5})), "07");
  EXPECT_EQ(searchNumber(row(kSix)), "");
  ToggleRow other = row(kSix);
  other[0].backColor = 0x000000FFu;  // neither plain nor cyan: not highlighted
  EXPECT_EQ(searchNumber(other), "");
}

TEST_F(SearchTest, ByNumberListsMatchesNewestFirstAndCountsEachDrawOnce) {
  struct Case {
    std::string number;
    std::vector<std::string> lines;
    std::string summary;
  };
  const Case cases[] = {
      // White ball, Mega Ball only (draw 2), and both in one draw (draw 3).
      {"05", {kLine1, kLine2, kLine3, kLine5}, " 05  Have Played:  4   Times"},
      // Found as the Mega Ball of draw 1 and among the white balls elsewhere.
      {"07", {kLine1, kLine2, kLine3}, " 07  Have Played:  3   Times"},
      // The last record of the file is searched too.
      {"70", {kLine7}, " 70  Have Played:  1   Times"},
      {"5", {}, " 5  Have Played:  0   Times"},
      {"05 ", {}, " 05   Have Played:  0   Times"},
      {"", {}, "   Have Played:  0   Times"},
  };
  for (const Case& c : cases) {
    const SearchResult r = searchByNumber(folder.path(), c.number);
    EXPECT_EQ(r.lines, c.lines) << '"' << c.number << '"';
    EXPECT_EQ(r.count(), c.lines.size());
    EXPECT_EQ(r.summary, c.summary);
  }
  // The same search again gives the same result.
  EXPECT_EQ(searchByNumber(folder.path(), "05").lines, searchByNumber(folder.path(), "05").lines);
}

TEST(SearchFiles, EmptyHistoryFindsNothingAndCountsZero) {
  TempFolder folder;
  folder.write(kHistory, "");
  EXPECT_EQ(searchByNumber(folder.path(), "05").summary, " 05  Have Played:  0   Times");
  EXPECT_EQ(searchByGroupPlay(folder.path(), "21111000").summary, " 21111000  Played:  0");
  const CombinationSearch c = searchCombination(folder.path(), row({"05", "12"}, {0, 1}));
  EXPECT_EQ(c.outcome, CombinationOutcome::Searched);
  EXPECT_TRUE(c.result.lines.empty());
  EXPECT_EQ(c.result.summary, " 05 && 12            0  Times.");
}

TEST(SearchFiles, FileNamesMatchWithoutRegardToCase) {
  TempFolder folder;
  folder.write("qvlnumbers/qvl6meg/qvlnum62.dat", recordsText({kDraws[0]}));
  EXPECT_EQ(searchByNumber(folder.path(), "45").lines, std::vector<std::string>{kLine1});
}

TEST(SearchFiles, MissingOrShortHistoryThrowsAndTheMessageNamesTheFile) {
  TempFolder folder;
  try {
    searchByNumber(folder.path(), "05");
    FAIL() << "no error for a missing file";
  } catch (const RecordError& e) {
    EXPECT_EQ(e.kind(), RecordError::Kind::Open);
    EXPECT_EQ(failureMessage(e), "The draw history QVLNUM62.Dat could not be read; nothing was found.");
  }
  // The file is opened even when too few toggles are chosen to search.
  EXPECT_THROW(searchCombination(folder.path(), row(kSix)), RecordError);

  // A last record with only nine items.
  folder.write(kHistory, recordsText({kDraws[0], {"03", "12", "2024", "07", "12", "30", "41",
                                                  "66", "05"}}));
  try {
    searchByGroupPlay(folder.path(), "21111000");
    FAIL() << "no error for a short record";
  } catch (const RecordError& e) {
    EXPECT_EQ(e.kind(), RecordError::Kind::ReadPastEnd);
    EXPECT_EQ(failureMessage(e),
              "The draw history QVLNUM62.Dat ends in the middle of a record; nothing was found.");
  }
  EXPECT_THROW(searchByNumber(folder.path(), "05"), RecordError);
  EXPECT_THROW(searchCombination(folder.path(), row(kSix, {0, 1})), RecordError);
  // Fewer than two toggles: the file is opened but not read, so nothing fails.
  EXPECT_EQ(searchCombination(folder.path(), row(kSix, {0})).outcome,
            CombinationOutcome::NotSearched);
}

// ---- Search by group-play code ----------------------------------------------------

TEST_F(SearchTest, ByGroupPlayComparesTheWholeCodeAsText) {
  struct Case {
    std::string key;
    std::vector<std::string> lines;
    std::string summary;
  };
  const Case cases[] = {
      {"21111000", {kLine1}, " 21111000  Played:  1"},
      // A draw that occurs twice is listed and counted twice.
      {"60000000", {kLine4, kLine4}, " 60000000  Played:  2"},
      {"2111100", {}, " 2111100  Played:  0"},
      {"21111000 ", {}, " 21111000   Played:  0"},
      {"", {}, "   Played:  0"},
  };
  for (const Case& c : cases) {
    const SearchResult r = searchByGroupPlay(folder.path(), c.key);
    EXPECT_EQ(r.lines, c.lines) << '"' << c.key << '"';
    EXPECT_EQ(r.summary, c.summary);
  }
}

TEST(SearchFiles, GroupPlayCodesOfAnyLengthAreFoundByTheSameText) {
  TempFolder folder;
  folder.write(kHistory,
               recordsText({{"03", "15", "2024", "05", "12", "23", "34", "45", "07", "211110001"},
                            {"03", "12", "2024", "07", "12", "30", "41", "66", "05", ""}}));
  EXPECT_EQ(searchByGroupPlay(folder.path(), "211110001").count(), 1u);
  EXPECT_EQ(searchByGroupPlay(folder.path(), "21111000").count(), 0u);
  const SearchResult empty = searchByGroupPlay(folder.path(), "");
  EXPECT_EQ(empty.lines, std::vector<std::string>{" 03-12-2024    07 12 30 41 66   05     "});
}

// ---- Search by two or three numbers -------------------------------------------------

TEST_F(SearchTest, CombinationNeedsTwoOrThreeHighlightedToggles) {
  struct Case {
    std::initializer_list<int> lit;
    CombinationOutcome outcome;
  };
  const Case cases[] = {
      {{}, CombinationOutcome::NotSearched},
      {{3}, CombinationOutcome::NotSearched},
      {{0, 5}, CombinationOutcome::Searched},
      {{1, 3, 4}, CombinationOutcome::Searched},
      {{0, 1, 2, 3}, CombinationOutcome::TooMany},
      {{0, 1, 2, 3, 4}, CombinationOutcome::TooMany},
      {{0, 1, 2, 3, 4, 5}, CombinationOutcome::TooMany},
  };
  for (const Case& c : cases) {
    const CombinationSearch s = searchCombination(folder.path(), row(kSix, c.lit));
    EXPECT_EQ(s.outcome, c.outcome) << c.lit.size() << " highlighted";
    if (c.outcome != CombinationOutcome::Searched) {
      EXPECT_TRUE(s.result.lines.empty());
      EXPECT_EQ(s.result.summary, "");
    }
  }
}

TEST_F(SearchTest, CombinationMatchesDrawsHoldingEveryChosenNumber) {
  struct Case {
    std::initializer_list<std::string> captions;
    std::initializer_list<int> lit;
    std::vector<std::string> lines;
    std::string summary;
  };
  const Case cases[] = {
      // Two numbers; 07 is the Mega Ball of draw 1 and a white ball of draw 2.
      {{"05", "12", "", "", "", "07"}, {0, 5}, {kLine1, kLine2, kLine3},
       " 05 && 07            3  Times."},
      {{"", "12", "", "", "", "07"}, {1, 5}, {kLine1, kLine2}, " 12 && 07            2  Times."},
      // Toggles 33 and 36: named in row order.
      {{"", "", "12", "", "", "05"}, {5, 2}, {kLine1, kLine2, kLine5},
       " 12 && 05            3  Times."},
      // Three numbers; draw 5 holds 23 as its Mega Ball.
      {{"", "05", "", "12", "23"}, {1, 3, 4}, {kLine1, kLine5}, " 05 && 12 && 23     2  Times."},
      // The same caption twice: every draw that holds it matches.
      {{"05", "05"}, {0, 1}, {kLine1, kLine2, kLine3, kLine5}, " 05 && 05            4  Times."},
      // An empty caption finds no draw; "5" does not match "05".
      {{"05", ""}, {0, 1}, {}, " 05 && " + std::string(12, ' ') + "0  Times."},
      {{"5", "12"}, {0, 1}, {}, " 5 && 12            0  Times."},
  };
  for (const Case& c : cases) {
    const CombinationSearch s = searchCombination(folder.path(), row(c.captions, c.lit));
    ASSERT_EQ(s.outcome, CombinationOutcome::Searched);
    EXPECT_EQ(s.result.lines, c.lines) << s.result.summary;
    EXPECT_EQ(s.result.summary, c.summary);
  }
}

TEST_F(SearchTest, FirstSecondAndThirdOrFourthToggleLookAtWhiteBallsOnly) {
  // Draw 2 alone holds 07 and 30, as white balls, and 05 only as its Mega Ball.
  const auto found = [&](std::initializer_list<int> lit, int third) {
    ToggleRow r = row({"07", "30", "", "", "", ""}, lit);
    r[static_cast<std::size_t>(third)].caption = "05";
    return searchCombination(folder.path(), r).result.lines;
  };
  EXPECT_EQ(found({0, 1, 2}, 2), std::vector<std::string>{});
  EXPECT_EQ(found({0, 1, 3}, 3), std::vector<std::string>{});
  EXPECT_EQ(found({0, 1, 4}, 4), std::vector<std::string>{kLine2});
  EXPECT_EQ(found({0, 1, 5}, 5), std::vector<std::string>{kLine2});
  // Draw 3 holds 05 and 07 as white balls: found by the white-ball-only rows.
  ToggleRow r = row({"05", "07", "19"}, {0, 1, 2});
  EXPECT_EQ(searchCombination(folder.path(), r).result.lines, std::vector<std::string>{kLine3});
}

// ---- Items of other widths than two --------------------------------------------------

// Older records may hold balls of one or three characters, an empty ball,
// dates and group-play codes of other lengths. Each search compares them as
// text like any other item; the last draw is of the usual widths.
const std::vector<std::vector<std::string>> kOddDraws = {
    {"03", "15", "2024", "5", "12", "123", "34", "45", "7", "2111100"},
    {"03", "12", "2024", "05", "7", "30", "41", "66", "5", "110110100"},
    {"1", "8", "24", "123", "07", "19", "20", "21", "05", "31200000"},
    {"03", "05", "2024", "", "02", "003", "04", "06", "123", "6"},
    {"02", "27", "2024", "10", "20", "30", "40", "70", "12", "01111101"},
};
const std::vector<std::string> kOddLines = {
    " 03-15-2024    5 12 123 34 45   7     2111100",
    " 03-12-2024    05 7 30 41 66   5     110110100",
    " 1-8-24    123 07 19 20 21   05     31200000",
    " 03-05-2024     02 003 04 06   123     6",
    " 02-27-2024    10 20 30 40 70   12     01111101",
};

enum class SearchKind { ByNumber, ByGroupPlay, Combination };

struct OddWidthRow {
  std::string name;
  SearchKind search;
  // The number or the code searched for; for the combination search the
  // captions of the row's toggles.
  std::vector<std::string> captions;
  std::vector<int> lit;    // the highlighted toggles of a combination search
  std::vector<int> draws;  // the matching draws of kOddDraws
  std::string summary;
};

std::ostream& operator<<(std::ostream& out, const OddWidthRow& row) { return out << row.name; }

const OddWidthRow kOddWidthRows[] = {
    // Search by number: the white balls and the Mega Ball, never the date
    // or the group-play code.
    {"number of one character, a white ball and a Mega Ball", SearchKind::ByNumber, {"5"}, {},
     {0, 1}, " 5  Have Played:  2   Times"},
    {"number of one character, a Mega Ball and a white ball", SearchKind::ByNumber, {"7"}, {},
     {0, 1}, " 7  Have Played:  2   Times"},
    {"number of three characters", SearchKind::ByNumber, {"123"}, {}, {0, 2, 3},
     " 123  Have Played:  3   Times"},
    {"three characters are not two", SearchKind::ByNumber, {"003"}, {}, {3},
     " 003  Have Played:  1   Times"},
    {"number of two characters among other widths", SearchKind::ByNumber, {"05"}, {}, {1, 2},
     " 05  Have Played:  2   Times"},
    {"number of two characters in an odd and a usual draw", SearchKind::ByNumber, {"12"}, {}, {0, 4},
     " 12  Have Played:  2   Times"},
    {"empty number finds the empty ball", SearchKind::ByNumber, {""}, {}, {3},
     "   Have Played:  1   Times"},
    {"a short year is no ball", SearchKind::ByNumber, {"24"}, {}, {}, " 24  Have Played:  0   Times"},
    {"a short code is no ball", SearchKind::ByNumber, {"6"}, {}, {}, " 6  Have Played:  0   Times"},
    // Search by group-play code: the whole code, whatever its length.
    {"code of seven characters", SearchKind::ByGroupPlay, {"2111100"}, {}, {0},
     " 2111100  Played:  1"},
    {"code of nine characters", SearchKind::ByGroupPlay, {"110110100"}, {}, {1},
     " 110110100  Played:  1"},
    {"code of one character", SearchKind::ByGroupPlay, {"6"}, {}, {3}, " 6  Played:  1"},
    {"code one longer than a draw's", SearchKind::ByGroupPlay, {"21111000"}, {}, {},
     " 21111000  Played:  0"},
    // Two or three numbers together.
    {"two of one character, each once the Mega Ball", SearchKind::Combination, {"5", "7"}, {0, 1},
     {0, 1}, " 5 && 7            2  Times."},
    {"three characters and two", SearchKind::Combination, {"123", "05"}, {0, 1}, {2},
     " 123 && 05            1  Times."},
    {"three characters as white ball and Mega Ball", SearchKind::Combination,
     {"", "003", "", "123"}, {1, 3}, {3}, " 003 && 123            1  Times."},
    {"an empty ball and a usual one", SearchKind::Combination, {"", "02"}, {0, 1}, {3},
     "  && 02            1  Times."},
    // 7 is the Mega Ball of draw 0 and 12 no ball of draw 1.
    {"three among the white balls only", SearchKind::Combination, {"5", "12", "", "7"}, {0, 1, 3},
     {}, " 5 && 12 && 7     0  Times."},
    {"three with the Mega Ball", SearchKind::Combination, {"5", "12", "", "", "7"}, {0, 1, 4}, {0},
     " 5 && 12 && 7     1  Times."},
};

class OddWidthSearchTest : public ::testing::TestWithParam<OddWidthRow> {
 protected:
  void SetUp() override { folder.write(kHistory, recordsText(kOddDraws)); }
  TempFolder folder;
};

TEST_P(OddWidthSearchTest, ComparesItemsOfEveryWidthAsText) {
  const OddWidthRow& r = GetParam();
  SearchResult found;
  switch (r.search) {
    case SearchKind::ByNumber:
      found = searchByNumber(folder.path(), r.captions.at(0));
      break;
    case SearchKind::ByGroupPlay:
      found = searchByGroupPlay(folder.path(), r.captions.at(0));
      break;
    case SearchKind::Combination: {
      ToggleRow toggles;
      for (std::size_t i = 0; i < r.captions.size(); ++i) toggles[i].caption = r.captions[i];
      for (int k : r.lit) toggles[static_cast<std::size_t>(k)].backColor = kToggleChosen;
      CombinationSearch s = searchCombination(folder.path(), toggles);
      ASSERT_EQ(s.outcome, CombinationOutcome::Searched);
      found = std::move(s.result);
      break;
    }
  }
  std::vector<std::string> lines;
  for (int d : r.draws) lines.push_back(kOddLines[static_cast<std::size_t>(d)]);
  EXPECT_EQ(found.lines, lines);
  EXPECT_EQ(found.summary, r.summary);
}

INSTANTIATE_TEST_SUITE_P(Rows, OddWidthSearchTest, ::testing::ValuesIn(kOddWidthRows),
                         testing::RowName());

TEST(CombinationSummary, BlanksAndAmpersands) {
  EXPECT_EQ(combinationSummary({"05", "12"}, 3), " 05 && 12            3  Times.");
  EXPECT_EQ(combinationSummary({"05", "12", "23"}, 120), " 05 && 12 && 23     120  Times.");
}

}  // namespace
}  // namespace marnolt::search
