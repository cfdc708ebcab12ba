/*
 * Tests sellect and recordSelection, which date a play from the draw calendar QVLNUM22.Dte and
 * append it to the current play file. sellect takes a board, checks it, dates it from today's date
 * and time and, on success, writes the play, resets the board and returns the lines and count to
 * show. recordSelection takes picks that are already checked and returns the recorded play with
 * its group-play code. The failures tested here each return a message and leave the current file
 * as it was.
 */
#include "selection/record_selection.h"

#include <gtest/gtest.h>

#include "selection_fixture.h"

namespace marnolt::selection {
namespace {

using fixture::boardWith;
using fixture::playText;
using fixture::kCurrent;

// Every test starts from the fixture calendar and an empty current file, so the file's content
// afterwards is only what the test recorded.
class RecordSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("QVLNUM22.Dte", fixture::calendarText(fixture::kDays));
    folder.write(kCurrent, "");
  }
  testing::TempFolder folder;
};

TEST_F(RecordSelection, FirstAndThirdPlay) {
  Board board = boardWith({5, 12, 23, 34, 45}, {7});
  // 17:59:59 on a draw day is before the cut-off, so the play keeps today's date.
  SellectResult r = sellect(board, folder.path(), "03-15-2024", "17:59:59");
  ASSERT_TRUE(r.recorded);
  EXPECT_FALSE(r.message);
  EXPECT_TRUE(r.enableDraw);
  EXPECT_TRUE(r.showPlay);
  const std::string line =
      "  03-15-2024      05  12  23  34  45  07      21111000";
  EXPECT_EQ(r.currentText, line);
  EXPECT_EQ(r.currentLines, std::vector<std::string>{line});
  EXPECT_EQ(r.panel2, "1");
  EXPECT_EQ(folder.read(kCurrent),
            "\"03-15-2024\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n");
  // A recorded play leaves the board as a freshly reset one.
  Board reset;
  reset.reset();
  EXPECT_EQ(board, reset);

  // Same numbers at the cut-off: the next draw day. Then a play with a
  // doubled Mega Ball.
  board = boardWith({5, 12, 23, 34, 45}, {7});
  // At 18:00:00 the same day dates to the next draw day, 03-19-2024.
  r = sellect(board, folder.path(), "03-15-2024", "18:00:00");
  ASSERT_TRUE(r.recorded);
  // Four white numbers: the Mega Ball 25 also fills a white place, so the picks read 04 25 26 27
  // 68 25 in order.
  board = boardWith({4, 26, 27, 68}, {25});
  r = sellect(board, folder.path(), "03-15-2024", "18:00:00");
  ASSERT_TRUE(r.recorded);
  // panel2 counts the plays now in the current file, and currentText is the last line of
  // currentLines.
  EXPECT_EQ(r.panel2, "3");
  ASSERT_EQ(r.currentLines.size(), 3u);
  EXPECT_EQ(r.currentLines[0], line);
  EXPECT_EQ(r.currentLines[2], r.currentText);
  EXPECT_EQ(r.currentText, "  03-19-2024      04  25  26  27  68  25      10400010");
  EXPECT_EQ(folder.read(kCurrent),
            playText("03-15-2024", "05 12 23 34 45", "07", "21111000") +
                playText("03-19-2024", "05 12 23 34 45", "07", "21111000") +
                playText("03-19-2024", "04 25 26 27 68", "25", "10400010"));
}

TEST_F(RecordSelection, GroupPlayCodesOfRecordedPlays) {
  struct Case {
    Picks picks;
    const char* code;
  };
  const std::vector<Case> cases = {
      {{"03", "17", "28", "41", "66", "12"}, "12101010"},
      {{"01", "09", "10", "19", "70", "20"}, "22100001"},
      {{"02", "03", "04", "05", "06", "01"}, "60000000"},
      {{"08", "18", "38", "58", "59", "59"}, "11010300"},
      {{"30", "31", "40", "50", "60", "42"}, "00022110"},  // a Mega Ball left by Replay
  };
  std::string expected;
  for (const Case& c : cases) {
    // 03-16-2024 is not a draw day, so each play is dated 03-19-2024 whatever the time.
    const RecordResult r = recordSelection(folder.path(), "03-16-2024", "10:00:00", c.picks);
    ASSERT_TRUE(r.recorded);
    EXPECT_EQ(r.play.groupPlay, c.code);
    // Each record is appended after the ones before it, so the expected file grows in the same
    // order.
    expected += testing::recordsText(
        {{"03-19-2024", c.picks[0], c.picks[1], c.picks[2], c.picks[3], c.picks[4], c.picks[5], c.code}});
  }
  EXPECT_EQ(folder.read(kCurrent), expected);
}

TEST_F(RecordSelection, UndatedPlayIsNotRecorded) {
  struct Case {
    const char* today;
    const char* time;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"12-31-2024", "18:00:00",
       "This play cannot be dated: the draw calendar QVLNUM22.Dte lists no draw day after "
       "12-31-2024. Nothing was recorded."},
      {"01-02-2025", "09:00:00",
       "This play cannot be dated: today, 01-02-2025, is not in the draw calendar "
       "QVLNUM22.Dte. Nothing was recorded."},
  };
  for (const Case& c : cases) {
    const Board before = boardWith({5, 12, 23, 34, 45}, {7});
    Board board = before;
    // Both cases fail at dating: the first has no draw day after the calendar's last one, the
    // second has today outside the calendar.
    const SellectResult r = sellect(board, folder.path(), c.today, c.time);
    EXPECT_FALSE(r.recorded);
    EXPECT_FALSE(r.enableDraw);
    EXPECT_FALSE(r.showPlay);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(*r.message, (Message{c.text, kProgramTitle, MessageIcon::Exclamation}));
    EXPECT_EQ(board, before) << "the player's picks stay";
    EXPECT_EQ(folder.read(kCurrent), "");
  }
}

TEST_F(RecordSelection, RefusalAndFileFailuresRecordNothing) {
  // Three white numbers and a Mega Ball fail the check, so nothing is dated or written.
  Board board = boardWith({5, 12, 23}, {7});
  SellectResult r = sellect(board, folder.path(), "03-15-2024", "10:00:00");
  ASSERT_TRUE(r.message);
  EXPECT_EQ(r.message->text, kSixNumbersText);
  EXPECT_FALSE(r.enableDraw);
  EXPECT_EQ(folder.read(kCurrent), "");

  // Without the calendar the play cannot be dated, and the message names the missing file.
  std::filesystem::remove(folder.path() / "QVLNUM22.Dte");
  board = boardWith({5, 12, 23, 34, 45}, {7});
  r = sellect(board, folder.path(), "03-15-2024", "10:00:00");
  ASSERT_TRUE(r.message);
  EXPECT_EQ(*r.message, (Message{"The file QVLNUM22.Dte could not be read.", kProgramTitle,
                                 MessageIcon::Exclamation}));
  EXPECT_FALSE(r.enableDraw);
  EXPECT_EQ(folder.read(kCurrent), "");

  folder.write("QVLNUM22.Dte", fixture::calendarText(fixture::kDays));
  // A current file cut short is not appended to; the message names it and its content stays as
  // written.
  folder.write(kCurrent, "\"03-15-2024\",\"05\"\r\n");  // cut short
  r = sellect(board, folder.path(), "03-15-2024", "10:00:00");
  ASSERT_TRUE(r.message);
  EXPECT_NE(r.message->text.find("QVL6MEG7.PLY"), std::string::npos) << r.message->text;
  EXPECT_EQ(folder.read(kCurrent), "\"03-15-2024\",\"05\"\r\n");
}

}  // namespace
}  // namespace marnolt::selection
