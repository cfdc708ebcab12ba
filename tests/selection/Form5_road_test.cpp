// The player's way through the play-selection window: open it, pick plays,
// record them with "Sellect", choose the draws and commit with "Done".

#include "Form5_window_fixture.h"

namespace marnolt::form5_test {
namespace {

using Form5Road = Form5Window;

const std::string kFirstLine = "  03-15-2024      03  17  28  41  66  12      12101010";

TEST_F(Form5Road, OpenPickSellectDrawDrawsTwiceDone) {
  Form5& w = open();
  EXPECT_TRUE(folder.exists(kCurrent));
  EXPECT_EQ(folder.read(kCurrent), "");

  // Five white balls and, with two clicks, the Mega Ball.
  clickNumbers({3, 17, 28, 41, 66, 12, 12});
  EXPECT_TRUE(boardNoneExcept({3, 17, 28, 41, 66, 12}));
  for (int n : {3, 17, 28, 41, 66}) EXPECT_EQ(colour(n), kWhite) << n;
  EXPECT_EQ(colour(12), kMega);

  click(w.Command59);  // "Sellect"
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(folder.read(kCurrent), playText("03-15-2024", "03 17 28 41 66", "12", "12101010"));
  EXPECT_EQ(items(w.Combo1), std::vector<std::string>{kFirstLine});
  EXPECT_EQ(w.Combo1->text().toStdString(), kFirstLine);
  EXPECT_EQ(panelText(2), "1");
  EXPECT_TRUE(boardNoneExcept());
  EXPECT_EQ(w.Command59->backColor(), kNone);
  EXPECT_TRUE(w.Command1->isEnabled());
  EXPECT_FALSE(w.Command4->isEnabled());
  EXPECT_FALSE(w.Command5->isEnabled());
  EXPECT_FALSE(w.Command7->isHidden());
  EXPECT_FALSE(w.Command7->isEnabled());

  click(w.Command1);  // "##Draw"
  EXPECT_TRUE(w.Command4->isEnabled());
  EXPECT_TRUE(w.Command5->isEnabled());
  EXPECT_EQ(w.Label1->text(), "    ");

  click(w.Command4);  // "## Draws"
  EXPECT_EQ(w.Label1->text(), "   2");
  click(w.Command4);
  EXPECT_EQ(w.Label1->text(), "   3");

  click(w.Command5);  // "Done": the first play's date and the next two draw days
  EXPECT_TRUE(messages.shown.empty());
  const std::string committed = playText("03-15-2024", "03 17 28 41 66", "12", "12101010") +
                                playText("03-19-2024", "03 17 28 41 66", "12", "12101010") +
                                playText("03-22-2024", "03 17 28 41 66", "12", "12101010");
  EXPECT_EQ(folder.read(kNext), committed);
  EXPECT_EQ(folder.read(kBackup), committed);
  EXPECT_TRUE(folder.exists(kCurrent));
  EXPECT_EQ(folder.read(kCurrent), "");
  EXPECT_FALSE(folder.exists(kWork));
  EXPECT_EQ(folder.read(kPrevious), previousPlaysText());

  EXPECT_EQ(panelText(2), "1");
  EXPECT_EQ(panelText(3), "Lotto Plays: 3");
  EXPECT_EQ(panelText(4), "03-15-2024  for  1  Plays.");
  EXPECT_EQ(panelText(1), "");
  EXPECT_EQ(panelText(5), "");
  for (QPushButton* b : {w.Command1, w.Command4, w.Command5, w.Command7, w.Command59, w.Command60})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(w.Command84->isEnabled());
  EXPECT_TRUE(w.Label1->isHidden());
  EXPECT_EQ(w.Label1->text(), "    ");
  EXPECT_FALSE(w.Command60->isHidden());
  EXPECT_EQ(w.Combo7->count(), 3);
  EXPECT_EQ(w.Combo7->text().toStdString(),
            "  03-12-2024      05  12  23  34  45  07      21111000");
  // The lists of the load and of "Sellect" stay as they were.
  EXPECT_EQ(w.Combo8->count(), 2);
  EXPECT_EQ(w.Combo8->text().toStdString(),
            "  03-15-2024      01  02  03  04  05  06      60000000");
  EXPECT_EQ(items(w.Combo1), std::vector<std::string>{kFirstLine});

  // The window is spent: the board still colours, but no play is recorded.
  clickNumbers({5, 5});
  EXPECT_EQ(colour(5), kMega);
  click(w.Command59);
  EXPECT_EQ(folder.read(kCurrent), "");
}

TEST_F(Form5Road, SingleDrawKeepsEachPlaysDateAndCountsTheFirstDate) {
  Form5& w = open();
  clickNumbers({3, 17, 28, 41, 66, 12, 12});
  click(w.Command59);
  // Past the cut-off the play is for the next draw day. Four white balls and
  // a magenta one: the Mega Ball doubles as a white ball.
  Clock::setForTesting("03-15-2024", "18:00:00");
  clickNumbers({4, 26, 27, 68, 25, 25});
  click(w.Command59);
  EXPECT_EQ(panelText(2), "2");
  ASSERT_EQ(w.Combo1->count(), 2);
  EXPECT_EQ(w.Combo1->text().toStdString(),
            "  03-19-2024      04  25  26  27  68  25      10400010");
  EXPECT_EQ(w.Combo1->itemText(1), w.Combo1->text());

  click(w.Command1);
  click(w.Command5);
  const std::string committed = playText("03-15-2024", "03 17 28 41 66", "12", "12101010") +
                                playText("03-19-2024", "04 25 26 27 68", "25", "10400010");
  EXPECT_EQ(folder.read(kNext), committed);
  EXPECT_EQ(folder.read(kBackup), committed);
  EXPECT_EQ(folder.read(kCurrent), "");
  EXPECT_EQ(panelText(3), "Lotto Plays: 2");
  EXPECT_EQ(panelText(4), "03-15-2024  for  1  Plays.");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Form5Road, DrawCountCyclesThroughTenAndBack) {
  Form5& w = open();
  clickNumbers({1, 2, 3, 4, 5, 6, 6});
  click(w.Command59);
  click(w.Command1);
  click(w.Command1);  // a second press changes nothing
  EXPECT_EQ(w.Label1->text(), "    ");
  const char* cycle[] = {"   2", "   3", "   4", "   5", "   6",
                         "   7", "   8", "   9", "  10", "    ", "   2"};
  for (const char* caption : cycle) {
    click(w.Command4);
    EXPECT_EQ(w.Label1->text(), caption);
  }
  // Recording another play keeps the count and the buttons as they are.
  clickNumbers({7, 8, 9, 10, 11, 12, 12});
  click(w.Command59);
  EXPECT_EQ(w.Label1->text(), "   2");
  EXPECT_TRUE(w.Command4->isEnabled());
  EXPECT_TRUE(w.Command5->isEnabled());
}

// The window stays open beside the main window, whose update can move drawn
// plays into the previous plays while it is open: "Done" lists the previous
// plays as the file holds them then, not as the window load found them.
TEST_F(Form5Road, DoneListsThePreviousPlaysAsTheFileHoldsThemThen) {
  const std::string rolledOver = playText("03-15-2024", "01 02 03 04 05", "06", "60000000");
  struct Case {
    const char* name;
    std::string atLoad;
    std::string atDone;
    std::vector<std::string> items;  // Combo7 after "Done"; its text is the first
  };
  const std::vector<Case> cases = {
      {"plays rolled over in front", previousPlaysText(), rolledOver + previousPlaysText(),
       {"  03-15-2024      01  02  03  04  05  06      60000000",
        "  03-12-2024      05  12  23  34  45  07      21111000",
        "  03-12-2024      08  18  38  58  59  59      11010300",
        "  03-08-2024      30  31  40  50  60  42      00022110"}},
      {"first plays rolled over", "", rolledOver,
       {"  03-15-2024      01  02  03  04  05  06      60000000"}},
      {"previous plays emptied", previousPlaysText(), "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.reset();
    folder.write(kNext, nextPlaysText());
    folder.write(kPrevious, c.atLoad);
    Form5& w = open();
    clickNumbers({3, 17, 28, 41, 66, 12, 12});
    click(w.Command59);
    click(w.Command1);
    folder.write(kPrevious, c.atDone);

    click(w.Command5);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(items(w.Combo7), c.items);
    EXPECT_EQ(w.Combo7->text().toStdString(), c.items.empty() ? "" : c.items.front());
    EXPECT_EQ(w.Command60->isHidden(), c.items.empty());
    EXPECT_FALSE(w.Command60->isEnabled());
    // The panels count the new next plays.
    EXPECT_EQ(panelText(3), "Lotto Plays: 1");
    EXPECT_EQ(panelText(4), "03-15-2024  for  1  Plays.");
    EXPECT_EQ(folder.read(kPrevious), c.atDone);
  }
}

// Past the cut-off the new play is for the next draw: the tickets of tonight's
// draw stay next plays, and the panels tell of the play committed.
TEST_F(Form5Road, DoneKeepsTheTicketsOfTonightsDraw) {
  Clock::setForTesting("03-15-2024", "18:30:00");
  Form5& w = open();
  clickNumbers({4, 26, 27, 68, 25, 25});
  click(w.Command59);
  click(w.Command1);
  click(w.Command5);
  EXPECT_TRUE(messages.shown.empty());
  const std::string committed = playText("03-15-2024", "01 02 03 04 05", "06", "60000000") +
                                playText("03-15-2024", "21 22 23 24 25", "26", "00600000") +
                                playText("03-19-2024", "04 25 26 27 68", "25", "10400010");
  EXPECT_EQ(folder.read(kNext), committed);
  EXPECT_EQ(folder.read(kBackup), committed);
  EXPECT_EQ(panelText(3), "Lotto Plays: 1");
  EXPECT_EQ(panelText(4), "03-19-2024  for  1  Plays.");
}

// Next plays that end in the middle of a record: the window opens all the
// same, says how to mend them, and "Done" does.
TEST_F(Form5Road, NextPlaysCutShortAreMendedByDone) {
  folder.write(kNext, nextPlaysText() + "\"03-19-2024\",\"31\"\r\n");
  Form5& w = open();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.endsWith("its \"Done\" replaces the file."))
      << messages.shown[0].text.toStdString();
  EXPECT_EQ(w.Combo8->count(), 2);  // the two whole plays of 03-15-2024
  EXPECT_TRUE(w.Command59->isEnabled());

  clickNumbers({3, 17, 28, 41, 66, 12, 12});
  click(w.Command59);
  click(w.Command1);
  click(w.Command5);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(folder.read(kNext), playText("03-15-2024", "03 17 28 41 66", "12", "12101010"));
}

// A run the calendar cannot date: nothing is committed, the player is told,
// and the window stays as it was so the player can choose fewer draws.
TEST_F(Form5Road, RunBeyondTheCalendarIsRefusedAndChangesNothing) {
  Clock::setForTesting("12-27-2024", "10:00:00");
  Form5& w = open();
  clickNumbers({3, 17, 28, 41, 66, 12, 12});
  click(w.Command59);
  click(w.Command1);
  for (int i = 0; i < 9; ++i) click(w.Command4);
  ASSERT_EQ(w.Label1->text(), "  10");
  const std::string current = folder.read(kCurrent);
  ASSERT_FALSE(current.empty());
  clickNumbers({5, 7, 7});

  click(w.Command5);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_FALSE(messages.shown[0].text.isEmpty());
  EXPECT_EQ(folder.read(kNext), nextPlaysText());
  EXPECT_EQ(folder.read(kCurrent), current);
  EXPECT_FALSE(folder.exists(kBackup));
  EXPECT_FALSE(folder.exists(kWork));
  for (QPushButton* b : {w.Command1, w.Command4, w.Command5, w.Command59, w.Command60, w.Command84})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_FALSE(w.Label1->isHidden());
  EXPECT_EQ(w.Label1->text(), "  10");
  EXPECT_TRUE(boardNoneExcept({5, 7}));
  EXPECT_EQ(panelText(3), "");

  // Two draws fit: 12-27-2024 and 12-31-2024.
  click(w.Command4);
  click(w.Command4);
  ASSERT_EQ(w.Label1->text(), "   2");
  click(w.Command5);
  EXPECT_EQ(messages.shown.size(), 1u);
  // The next plays of March were never rolled over: they stay, ahead.
  EXPECT_EQ(folder.read(kNext), nextPlaysText() +
                                    playText("12-27-2024", "03 17 28 41 66", "12", "12101010") +
                                    playText("12-31-2024", "03 17 28 41 66", "12", "12101010"));
  EXPECT_EQ(panelText(3), "Lotto Plays: 2");
}

// A play the calendar cannot date is not recorded, and "##Draw" stays off.
TEST_F(Form5Road, UndatablePlayIsNotRecorded) {
  Clock::setForTesting("05-01-2024", "10:00:00");
  Form5& w = open();
  clickNumbers({3, 17, 28, 41, 66, 12, 12});
  click(w.Command59);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains("05-01-2024"));
  EXPECT_EQ(folder.read(kCurrent), "");
  EXPECT_FALSE(w.Command1->isEnabled());
  EXPECT_EQ(w.Combo1->count(), 0);
  EXPECT_EQ(panelText(2), "");
  // The picks stay on the board.
  EXPECT_EQ(colour(12), kMega);
  EXPECT_EQ(colour(66), kWhite);
}

}  // namespace
}  // namespace marnolt::form5_test
