// The number board of the play-selection window: clicks, the refusals of
// "Sellect", "Replay" and "Clear".

#include "Form5_window_fixture.h"
#include <algorithm>

namespace marnolt::form5_test {
namespace {

using Form5Board = Form5Window;

TEST_F(Form5Board, ClicksStepThroughEachButtonsColours) {
  Form5& w = open();
  // A recorded play shows "Play"; a button going back to none hides it.
  clickNumbers({1, 2, 3, 4, 5, 6, 6});
  click(w.Command59);
  ASSERT_FALSE(w.Command7->isHidden());

  const unsigned three[] = {kWhite, kMega, kNone, kWhite};
  for (int i = 0; i < 4; ++i) {
    click(number(7));
    EXPECT_EQ(colour(7), three[i]) << i;
    EXPECT_EQ(w.Command7->isHidden(), i >= 2) << i;
  }
  const unsigned two[] = {kWhite, kNone, kWhite};
  for (int i = 0; i < 3; ++i) {
    click(number(40));
    EXPECT_EQ(colour(40), two[i]) << i;
  }
  EXPECT_TRUE(boardNoneExcept({7, 40}));
  EXPECT_TRUE(number(70)->isVisibleTo(&w));
  for (int n = 71; n <= 79; ++n) EXPECT_FALSE(number(n)->isVisibleTo(&w)) << n;
}

struct Refusal {
  const char* name;
  std::vector<int> clicks;
  const char* text;
};

TEST_F(Form5Board, SellectRefusesABoardThatIsNotOnePlay) {
  const char* kSelectTitle = "Mega Millions Lotto Select to Play.";
  const Refusal cases[] = {
      {"no Mega Ball", {3, 10, 22, 40, 55, 60}, "You haven't Selected a Mega Millions Selection..."},
      {"two Mega Balls", {3, 10, 7, 7, 19, 19}, "Only One Mega Millions Selection Can Be Made..."},
      {"Mega Ball alone", {7, 7}, "Six Numbers Must Be Selected..."},
      {"six white balls", {3, 10, 22, 40, 55, 60, 7, 7}, "Six Numbers Must Be Selected..."},
      {"empty board", {}, "You haven't Selected a Mega Millions Selection..."},
  };
  Form5& w = open();
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    clickNumbers(c.clicks);
    click(w.Command59);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.text);
    EXPECT_EQ(messages.shown[0].title, kSelectTitle);
    EXPECT_EQ(messages.shown[0].icon, MessageBox::Icon::None);
    EXPECT_TRUE(boardNoneExcept());
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(w.Combo1->count(), 0);
  }
  EXPECT_EQ(folder.read(kCurrent), "");
}

TEST_F(Form5Board, ReplayedMegaBallAbove42IsTakenOffAlone) {
  Form5& w = open();
  w.Combo7->setText(QStringLiteral("  03-01-2024      05  12  23  34  45  44      21111100"));
  click(w.Command60);
  EXPECT_EQ(colour(44), kMega);
  click(w.Command59);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "You've Selected an Invalid MegaMillions Number.");
  EXPECT_EQ(messages.shown[0].title, "MegaMillions Lottery Game");
  EXPECT_EQ(messages.shown[0].icon, MessageBox::Icon::Exclamation);
  EXPECT_TRUE(boardNoneExcept({5, 12, 23, 34, 45}));
  EXPECT_EQ(colour(44), kNone);
  // Pressed again as it stands: no Mega Ball, and the board is emptied.
  click(w.Command59);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, "You haven't Selected a Mega Millions Selection...");
  EXPECT_TRUE(boardNoneExcept());
  EXPECT_EQ(folder.read(kCurrent), "");
}

TEST_F(Form5Board, ReturnAndEnterOnAFocusedButtonRunItAsSpaceDoes) {
  Form5& w = open();
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    clickNumbers({1, 2});
    ASSERT_FALSE(boardNoneExcept());
    w.Command84->setFocus();
    QTest::keyClick(w.Command84, key);  // Clear
    EXPECT_TRUE(boardNoneExcept()) << key;
    QTest::keyClick(number(9), key);
    EXPECT_EQ(colour(9), kWhite) << key;
    click(w.Command84);
  }
  // A disabled button stays still.
  ASSERT_FALSE(w.Command5->isEnabled());
  QTest::keyClick(w.Command5, Qt::Key_Return);
  EXPECT_FALSE(w.Command4->isEnabled());
}

TEST_F(Form5Board, FocusGoesThroughTheBoardThenTheButtonsThenTheLists) {
  Form5& w = open();
  std::vector<QWidget*> expected;
  for (int n = 1; n <= 79; ++n) expected.push_back(number(n));
  for (QWidget* b : std::initializer_list<QWidget*>{w.Command60, w.Command5, w.Command4, w.Command1,
                                                    w.Command7, w.Command86, w.Command84,
                                                    w.Command9, w.Command59})
    expected.push_back(b);
  for (QWidget* l : std::initializer_list<QWidget*>{w.Combo7, w.Combo8, w.Combo1}) expected.push_back(l);
  std::vector<QString> chain;
  QWidget* at = number(1);
  do {
    if (std::find(expected.begin(), expected.end(), at) != expected.end()) chain.push_back(at->objectName());
    at = at->nextInFocusChain();
  } while (at != number(1) && chain.size() < expected.size());
  std::vector<QString> names;
  for (QWidget* e : expected) names.push_back(e->objectName());
  EXPECT_EQ(chain, names);
}

TEST_F(Form5Board, PlayFilesAreWindows1252BothWays) {
  // An 8-bit byte in the dates: shown as its Windows-1252 character, and
  // Replay still finds the balls at their columns.
  folder.write(kPrevious, playText("03-12-2\xe9" "24", "05 12 23 34 45", "07", "21111000"));
  folder.write(kNext, playText("03-15-2\x80" "24", "01 02 03 04 05", "06", "60000000"));
  Form5& w = open();
  EXPECT_TRUE(w.Combo7->text().contains(QString::fromUtf8("03-12-2\u00e924"))) << w.Combo7->text().toStdString();
  EXPECT_TRUE(w.Combo8->text().contains(QString::fromUtf8("03-15-2\u20ac24"))) << w.Combo8->text().toStdString();
  EXPECT_FALSE(w.Combo7->text().contains(QChar::ReplacementCharacter));
  click(w.Command60);
  EXPECT_TRUE(boardNoneExcept({5, 12, 23, 34, 45, 7}));
  for (int n : {5, 12, 23, 34, 45}) EXPECT_EQ(colour(n), kWhite) << n;
  EXPECT_EQ(colour(7), kMega);
}

TEST_F(Form5Board, ReplayPutsThePreviousPlayBackOnTheBoard) {
  Form5& w = open();
  // The load shows the newest previous play: 05 12 23 34 45, Mega Ball 07.
  click(w.Command60);
  EXPECT_TRUE(boardNoneExcept({5, 12, 23, 34, 45, 7}));
  for (int n : {5, 12, 23, 34, 45}) EXPECT_EQ(colour(n), kWhite) << n;
  EXPECT_EQ(colour(7), kMega);
  click(w.Command60);  // again: the same board
  EXPECT_TRUE(boardNoneExcept({5, 12, 23, 34, 45, 7}));

  // Another entry: 08 18 38 58 59 with Mega Ball 59, which stays cyan.
  w.Combo7->setCurrentIndex(1);
  click(w.Command60);
  EXPECT_TRUE(boardNoneExcept({8, 18, 38, 58, 59}));
  EXPECT_EQ(colour(59), kWhite);

  // 30 31 40 50 60 with Mega Ball 42: "60" is beyond Replay's reach and keeps
  // its colour, as does a cyan "65" the player set.
  clickNumbers({60, 65});
  w.Combo7->setCurrentIndex(2);
  click(w.Command60);
  EXPECT_TRUE(boardNoneExcept({30, 31, 40, 50, 42, 60, 65}));
  EXPECT_EQ(colour(42), kMega);
  EXPECT_EQ(colour(60), kWhite);
  EXPECT_EQ(colour(65), kWhite);

  // Clear takes the colours off "01".."52" only.
  click(w.Command84);
  EXPECT_TRUE(boardNoneExcept({60, 65}));
  click(w.Command84);
  EXPECT_TRUE(boardNoneExcept({60, 65}));

  // A Mega Ball that repeats a white ball ends magenta; one on "26".."52"
  // is magenta too, and clicking it there leaves it so.
  w.Combo7->setText(QStringLiteral("  03-01-2024      05  12  23  34  45  12      21111000"));
  click(w.Command60);
  EXPECT_TRUE(boardNoneExcept({5, 12, 23, 34, 45, 60, 65}));
  EXPECT_EQ(colour(12), kMega);
  w.Combo7->setText(QStringLiteral("  03-01-2024      05  12  23  34  45  30      21211000"));
  click(w.Command60);
  EXPECT_EQ(colour(30), kMega);
  click(number(30));
  EXPECT_EQ(colour(30), kMega);

  // Text that is no play line resets "01".."59" and lights nothing.
  w.Combo7->setText(QString());
  click(w.Command60);
  EXPECT_TRUE(boardNoneExcept({60, 65}));

  // None of it touched a file, a list or a panel.
  EXPECT_EQ(folder.read(kCurrent), "");
  EXPECT_EQ(w.Combo7->count(), 3);
  EXPECT_EQ(w.Combo1->count(), 0);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Form5Board, ReplayedPlayIsRecordedAsItWasPlayed) {
  Form5& w = open();
  click(w.Command60);
  click(w.Command59);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(folder.read(kCurrent), playText("03-15-2024", "05 12 23 34 45", "07", "21111000"));
}

}  // namespace
}  // namespace marnolt::form5_test
