/*
 * Tests the draw and play record layer. It covers how a draw's ten items become a date, a key and
 * a fixed-column line, and how column and date cuts behave on short or odd texts. It also covers
 * play list lines, play files written as quoted CRLF records and read back, group play codes, and
 * writing over a file whose name differs only in case. Each file test builds its files in a
 * temporary folder and compares exact bytes.
 */
#include "records/records.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "files/file_replace.h"
#include "files/paths.h"
#include "files/record_error.h"
#include "support/table_rows.h"
#include "support/temp_folder.h"

namespace marnolt {
namespace {

using testing::TempFolder;

// Items run month, day, year, five numbers, a sixth number and the group play code: the date joins
// the first three, drawLineNumber 0 to 4 gives the five numbers, 5 gives "07", and the last item
// is the group play.
const DrawRecord kDraw = DrawRecord::fromItems(
    Items{"01", "15", "2020", "05", "12", "23", "34", "45", "07", "21111000"});

TEST(DrawRecord, DateKeyAndDrawLine) {
  EXPECT_EQ(kDraw.date(), "01-15-2020");
  EXPECT_EQ(kDraw.key(), "01152020");
  const std::string line = drawLine(kDraw);
  EXPECT_EQ(line, " 01-15-2020    05 12 23 34 45   07     21111000");
  EXPECT_EQ(line.size(), 47u);
  EXPECT_EQ(drawLineNumber(line, 0), "05");
  EXPECT_EQ(drawLineNumber(line, 4), "45");
  EXPECT_EQ(drawLineNumber(line, 5), "07");
  EXPECT_EQ(drawLineGroupPlay(line), "21111000");
}

// The draw line is built from the items as they are, so "1-5-2020" is two characters shorter than
// "01-15-2020". The fixed column for number 0 then holds the blank and the first digit of "12",
// giving " 1".
TEST(DrawRecord, OneDigitItemsAreKeptAsTheyAre) {
  DrawRecord d = kDraw;
  d.month = "1";
  d.day = "5";
  EXPECT_EQ(d.date(), "1-5-2020");
  EXPECT_EQ(d.key(), "152020");
  // Columns shift: the parser cuts what stands there.
  EXPECT_EQ(drawLineNumber(drawLine(d), 0), " 1");
}

// Each cut returns only the part of its range that lies inside the text. A short text gives a
// partial number such as "0", and ("abc", 3, 5) gives just "c".
TEST(DrawLine, CutsOfShortTextsNeverReadOutOfRange) {
  EXPECT_EQ(drawLineNumber("", 0), "");
  EXPECT_EQ(drawLineNumber(" 01-15-2020    0", 0), "0");
  EXPECT_EQ(drawLineNumber(" 01-15-2020    05 12 23 34 45   0", 5), "0");
  EXPECT_EQ(drawLineGroupPlay(" 01-15-2020    05 12 23 34 45   07     211"), "211");
  EXPECT_EQ(columnCut("abc", 0, 2), "");
  EXPECT_EQ(columnCut("abc", 3, 5), "c");
}

// A date text's parts, cut by position whatever the text's width: the year
// either runs to the end or is cut at four characters.
struct DatePartsRow {
  std::string name;
  std::string_view text;
  std::string_view month;
  std::string_view day;
  std::string_view yearToEnd;
  std::string_view yearOfFour;
};

void PrintTo(const DatePartsRow& row, std::ostream* os) { *os << row.name; }

class DatePartsCut : public ::testing::TestWithParam<DatePartsRow> {};

TEST_P(DatePartsCut, CutsByPositionWithinTheText) {
  const DatePartsRow& row = GetParam();
  const DateParts toEnd = dateParts(row.text);
  EXPECT_EQ(toEnd.month, row.month);
  EXPECT_EQ(toEnd.day, row.day);
  EXPECT_EQ(toEnd.year, row.yearToEnd);
  const DateParts ofFour = dateParts(row.text, 4);
  EXPECT_EQ(ofFour.month, row.month);
  EXPECT_EQ(ofFour.day, row.day);
  EXPECT_EQ(ofFour.year, row.yearOfFour);
}

// Parts are cut at fixed positions. In "1-2-2026" the month is characters 0-1 ("1-"), the day 3-4
// ("-2") and the year from 6 on ("26"). A four-character year cuts "20261" to "2026".
INSTANTIATE_TEST_SUITE_P(
    Widths, DatePartsCut,
    ::testing::Values(DatePartsRow{"empty", "", "", "", "", ""},
                      DatePartsRow{"one character", "1", "1", "", "", ""},
                      DatePartsRow{"month and half a day", "12-3", "12", "3", "", ""},
                      DatePartsRow{"up to the year", "12-31-", "12", "31", "", ""},
                      DatePartsRow{"one year digit", "12-31-2", "12", "31", "2", "2"},
                      DatePartsRow{"whole", "12-31-2026", "12", "31", "2026", "2026"},
                      DatePartsRow{"one too long", "12-31-20261", "12", "31", "20261", "2026"},
                      DatePartsRow{"one-digit month and day", "1-2-2026", "1-", "-2", "26", "26"},
                      DatePartsRow{"other separators", "12/31/2026", "12", "31", "2026", "2026"}),
    testing::RowName());

// A play holds its date, five balls, the sixth number and the group play code.
const PlayRecord kPlay{"03-15-2024", {"05", "12", "23", "34", "45"}, "07", "21111000"};

TEST(PlayRecord, ListLines) {
  const std::string line = formatPlayLine(kPlay);
  // The line is 54 wide, with the first ball at column 18, the fifth at 34 and the sixth number at
  // 38.
  EXPECT_EQ(line, "  03-15-2024      05  12  23  34  45  07      21111000");
  EXPECT_EQ(line.size(), 54u);
  EXPECT_EQ(line.substr(18, 2), "05");
  EXPECT_EQ(line.substr(34, 2), "45");
  EXPECT_EQ(line.substr(38, 2), "07");

  // A continuation line leaves the date area blank, 26 blanks, and puts the balls from column 26,
  // the sixth number at 46 and the group play at 54.
  const std::string more = formatPlayContinuationLine(viewsOf(kPlay));
  EXPECT_EQ(more.size(), 62u);
  EXPECT_EQ(more.substr(0, 26), std::string(26, ' '));
  EXPECT_EQ(more.substr(26, 2), "05");
  EXPECT_EQ(more.substr(46, 2), "07");
  EXPECT_EQ(more.substr(54), "21111000");

  // The draw line of a play, added to what the line holds, whatever the
  // widths of its items.
  PlayRecord odd = kPlay;
  odd.date = "3-15-2024";
  odd.balls[1] = "5";
  odd.groupPlay = "211";
  // The odd play shows that appendDrawLine writes each item at its own width. The short date, ball
  // and code shorten the line rather than being padded.
  const std::pair<PlayRecord, std::string> cases[] = {
      {kPlay, " 03-15-2024    05 12 23 34 45   07     21111000"},
      {odd, " 3-15-2024    05 5 23 34 45   07     211"}};
  for (const auto& [play, drawn] : cases) {
    std::string appended = "x";
    appendDrawLine(appended, viewsOf(play));
    EXPECT_EQ(appended, "x" + drawn);
  }
}

TEST(PlayFiles, AppendWriteAndReadBack) {
  TempFolder dir;
  auto path = dir.path() / "QVL6MEG7.PLY";
  appendPlayRecord(path, kPlay);
  const std::string bytes = dir.read("QVL6MEG7.PLY");
  // Eight quoted items, seven commas and CRLF make 55 bytes.
  EXPECT_EQ(bytes, "\"03-15-2024\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n");
  EXPECT_EQ(bytes.size(), 55u);
  appendPlayRecord(path, kPlay);
  EXPECT_EQ(readPlayRecords(path), (std::vector<PlayRecord>{kPlay, kPlay}));

  writePlayRecords(path, {});
  EXPECT_EQ(dir.read("QVL6MEG7.PLY"), "");
  EXPECT_TRUE(readPlayRecords(path).empty());
}

// Leading blanks and missing quotes make no difference. A blank inside the quotes stays part of
// the item, as the third record's date shows.
TEST(PlayFiles, UnquotedAndBlankPrefixedFieldsReadTheSame) {
  TempFolder dir;
  auto path = dir.write("p.PLY",
                        "03-15-2024,05,12,23,34,45,07,21111000\r\n"
                        "  \"03-15-2024\",  \"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n"
                        "\" 3-15-2024\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n");
  auto plays = readPlayRecords(path);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[0], kPlay);
  EXPECT_EQ(plays[1], kPlay);
  EXPECT_EQ(plays[2].date, " 3-15-2024");
}

struct GroupCase {
  std::array<std::string, 5> balls;
  std::string mega;
  std::string code;
};

// Each of the eight digits counts the numbers among the balls and the sixth number whose tens
// digit is its place. In the first case 03 gives place 0, 17 and 12 give place 1, and 28, 41 and
// 66 give places 2, 4 and 6, so the code is "12101010". The cases also show some values add to no
// digit, such as every item of the ninth case.
TEST(GroupPlayCode, WorkedExamplesAndBoundaries) {
  const std::vector<GroupCase> cases = {
      {{"03", "17", "28", "41", "66"}, "12", "12101010"},
      {{"01", "09", "10", "19", "70"}, "20", "22100001"},
      {{"04", "25", "26", "27", "68"}, "25", "10400010"},
      {{"02", "03", "04", "05", "06"}, "01", "60000000"},
      {{"08", "18", "38", "58", "59"}, "59", "11010300"},
      {{"30", "31", "40", "50", "60"}, "42", "00022110"},
      {{"11", "22", "33", "44", "55"}, "61", "01111100"},
      {{"09", "19", "69", "79", "80"}, "60", "11000011"},
      {{"00", "5", "", " 1", "99"}, "", "00000000"},
      {{"", "", "", "", ""}, "", "00000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(computeGroupPlayCode(c.balls, c.mega), c.code) << c.balls[0] << " " << c.mega;
  }
}

// resolvePath finds the existing "QVL6MEG1.Ply" for the upper-case name. The write replaces that
// file instead of creating a second one.
TEST(Paths, WritingAFileOfAnotherCaseReplacesIt) {
  TempFolder dir;
  dir.write("QVL6MEG1.Ply", "old");
  writePlayRecords(resolvePath(dir.path(), "QVL6MEG1.PLY"), {kPlay});
  EXPECT_FALSE(dir.exists("QVL6MEG1.PLY"));
  EXPECT_EQ(readPlayRecords(dir.path() / "QVL6MEG1.Ply"), std::vector<PlayRecord>{kPlay});
}

}  // namespace
}  // namespace marnolt
