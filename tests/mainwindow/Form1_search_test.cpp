// The three search tabs of the main window on a small installation: toggles,
// Display and Search on each tab, the result controls they fill, the reset
// under Search, and a draw history that cannot be read.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "Form1_fixture.h"
#include "files/paths.h"

namespace marnolt {
namespace {

using testing::amountItems;
using testing::drawItems;
using testing::januaryDrawsAnd;
using testing::playItems;

// The history, newest first. The last record holds 23 as its Mega Ball: the
// main window's lists leave it out, the searches read it.
const QString kLine1 = " 01-14-2020    05 12 23 34 45   07     21111000";
const QString kLine2 = " 01-10-2020    07 12 30 41 66   05     11011010";
const QString kLine3 = " 01-07-2020    05 23 24 25 26   12     21400000";
const QString kLine4 = " 01-03-2020    01 02 03 04 06   09     60000000";
const QString kLine5 = " 12-31-2019    05 12 23 50 60   25     21111000";
const QString kLine6 = " 12-27-2019    40 41 42 43 44   23     01005000";

class Form1SearchTest : public testing::Form1WindowFixture {
 protected:
  void SetUp() override {
    Form1WindowFixture::SetUp();
    openForm({.draws = januaryDrawsAnd(
                  {drawItems("12-31-2019", "05 12 23 50 60", "25", "21111000"),
                   drawItems("12-27-2019", "40 41 42 43 44", "23", "01005000")}),
              .amounts = {amountItems("01-14-2020", "20", "0")},
              .previousPlays = {playItems("01-14-2020", "05 12 23 60 61", "07")},
              .nextPlays = {playItems("01-17-2020", "03 14 25 36 47", "09")},
              .selectionLines = {{"One"}}});
  }

  static QStringList captions(std::initializer_list<QPushButton*> row) {
    QStringList result;
    for (QPushButton* b : row) result << b->text();
    return result;
  }
};

TEST_F(Form1SearchTest, SearchByNumberUsesTheFirstHighlightedToggle) {
  Form1& f = *form;
  click(f.Command19);  // 45
  click(f.Command17);  // 23: comes first in the row
  click(f.Command21);

  const QStringList found = {kLine1, kLine3, kLine5, kLine6};
  EXPECT_EQ(f.Combo5->currentText(), kLine1);
  EXPECT_EQ(items(f.Combo5), found);
  EXPECT_EQ(items(f.List6), found);
  EXPECT_EQ(f.Label23->text(), " 23  Have Played:  4   Times");
  EXPECT_EQ(backColor(f.Command17), kCyan);  // the search leaves the toggles
  EXPECT_EQ(backColor(f.Command19), kCyan);

  // The same search again replaces the results with the same lines.
  click(f.Command21);
  EXPECT_EQ(items(f.List6), found);

  // Display puts the chosen draw's numbers on plain toggles; the results stay.
  f.Combo2->setEditText(kLine2);
  click(f.Command22);
  EXPECT_EQ(captions({f.Command15, f.Command16, f.Command17, f.Command18, f.Command19,
                      f.Command20}),
            QStringList({"07", "12", "30", "41", "66", "05"}));
  EXPECT_EQ(backColor(f.Command17), kButtonFace);
  EXPECT_EQ(items(f.List6), found);

  // The Mega Ball toggle's number is found among the white balls too.
  click(f.Command20);
  click(f.Command21);
  EXPECT_EQ(items(f.List6), QStringList({kLine1, kLine2, kLine3, kLine5}));
  EXPECT_EQ(f.Label23->text(), " 05  Have Played:  4   Times");

  // Nothing highlighted: an empty number, found nowhere.
  click(f.Command20);
  click(f.Command21);
  EXPECT_EQ(f.Combo5->count(), 0);
  EXPECT_EQ(f.Combo5->currentText(), "");
  EXPECT_EQ(f.List6->model()->rowCount(), 0);
  EXPECT_EQ(f.Label23->text(), "   Have Played:  0   Times");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1SearchTest, SearchByGroupPlayUsesTheKeyButton) {
  Form1& f = *form;
  EXPECT_EQ(f.Command23->text(), "21111000");
  click(f.Command30);
  EXPECT_EQ(f.Combo6->currentText(), kLine1);
  EXPECT_EQ(items(f.Combo6), QStringList({kLine1, kLine5}));
  EXPECT_EQ(items(f.List7), QStringList({kLine1, kLine5}));
  EXPECT_EQ(f.Label24->text(), " 21111000  Played:  2");

  // Display changes the key only; Search then looks for the new key.
  f.Combo3->setEditText(kLine4);
  click(f.Command29);
  EXPECT_EQ(f.Command23->text(), "60000000");
  EXPECT_EQ(f.Label24->text(), " 21111000  Played:  2");
  click(f.Command30);
  EXPECT_EQ(items(f.List7), QStringList({kLine4}));
  EXPECT_EQ(f.Label24->text(), " 60000000  Played:  1");

  // A typed text of 43 characters gives a four-character key that no draw has.
  f.Combo3->setEditText(kLine4.left(43));
  click(f.Command29);
  EXPECT_EQ(f.Command23->text(), "6000");
  click(f.Command30);
  EXPECT_EQ(f.Combo6->currentText(), "");
  EXPECT_EQ(f.List7->model()->rowCount(), 0);
  EXPECT_EQ(f.Label24->text(), " 6000  Played:  0");
}

TEST_F(Form1SearchTest, SearchTwoOrMoreNumbersAndTheResetUnderIt) {
  Form1& f = *form;
  click(f.Command36);  // 07
  click(f.Command31);  // 05: named first, whatever the order of clicks
  click(f.Command38);
  EXPECT_EQ(f.Combo7->currentText(), kLine1);
  EXPECT_EQ(items(f.Combo7), QStringList({kLine1, kLine2}));
  EXPECT_EQ(items(f.List8), QStringList({kLine1, kLine2}));
  EXPECT_EQ(f.Label25->text(), " 05 & 07            2  Times.");  // "&&" shows one "&"

  // Three numbers: 05, 23 and 07 together are in draw 1 only.
  click(f.Command33);  // 23
  click(f.Command38);
  EXPECT_EQ(items(f.List8), QStringList({kLine1}));
  EXPECT_EQ(f.Label25->text(), " 05 & 23 & 07     1  Times.");

  // Four highlighted: one message, no search, the summary kept.
  click(f.Command32);
  click(f.Command38);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Error !!!  Search for One, Two or Three Numbers,\r\nPlease Retry.");
  EXPECT_EQ(boxes.shown[0].title, "MegaMillions Lottery Game");
  EXPECT_EQ(boxes.shown[0].icon, MessageBox::Icon::Exclamation);
  EXPECT_EQ(f.Combo7->count(), 0);
  EXPECT_EQ(f.List8->model()->rowCount(), 0);
  EXPECT_EQ(f.Label25->text(), " 05 & 23 & 07     1  Times.");
  EXPECT_EQ(backColor(f.Command32), kCyan);

  // One highlighted: no search, no message.
  for (QPushButton* t : {f.Command32, f.Command33, f.Command36}) click(t);
  click(f.Command38);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(f.List8->model()->rowCount(), 0);
  EXPECT_EQ(f.Label25->text(), " 05 & 23 & 07     1  Times.");

  // The mouse reaches Search on the square it shares with the reset.
  QWidget* page = f.Command38->parentWidget();
  EXPECT_EQ(page->childAt(f.Command38->geometry().center()), f.Command38);
  EXPECT_EQ(f.Command37->geometry(), f.Command38->geometry());

  // The reset from the keyboard: results emptied but List8, six plain toggles
  // with the numbers of Combo4's text.
  click(f.Command32);
  click(f.Command38);
  ASSERT_EQ(f.List8->model()->rowCount(), 4);  // 05 and 12
  f.Combo4->setEditText(kLine3);
  f.Command37->setFocus();
  QTest::keyClick(f.Command37, Qt::Key_Space);
  EXPECT_EQ(f.Combo7->count(), 0);
  EXPECT_EQ(f.Combo7->currentText(), "");
  EXPECT_EQ(f.Label25->text(), "");
  EXPECT_EQ(f.List8->model()->rowCount(), 4);
  EXPECT_EQ(captions({f.Command31, f.Command32, f.Command33, f.Command34, f.Command35,
                      f.Command36}),
            QStringList({"05", "23", "24", "25", "26", "12"}));
  for (QPushButton* t : {f.Command31, f.Command32, f.Command33, f.Command34, f.Command35,
                         f.Command36}) {
    EXPECT_EQ(backColor(t), kButtonFace);
  }
}

TEST_F(Form1SearchTest, ReturnEnterAndSpaceOnTheFocusedResetRunIt) {
  Form1& f = *form;
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    click(f.Command31);
    click(f.Command36);
    click(f.Command38);
    ASSERT_GT(f.Combo7->count(), 0);
    f.Combo4->setEditText(kLine3);
    f.Command37->setFocus();
    QTest::keyClick(f.Command37, key);
    EXPECT_EQ(f.Combo7->count(), 0) << key;
    EXPECT_EQ(f.Label25->text(), "") << key;
    EXPECT_EQ(f.Command31->text(), "05") << key;
    EXPECT_EQ(f.Command36->text(), "12") << key;
    EXPECT_EQ(backColor(f.Command31), kButtonFace) << key;
  }
  // Return on the focused Display button runs Display too.
  f.Combo4->setEditText(kLine6);
  QTest::keyClick(f.Command50, Qt::Key_Return);
  EXPECT_EQ(f.Command31->text(), "40");
}

TEST_F(Form1SearchTest, FocusFollowsTheTabIndexesOfTheCombinationTab) {
  Form1& f = *form;
  const std::pair<QWidget*, int> tabIndexes[] = {
      {f.Command31, 71}, {f.Command32, 72}, {f.Command33, 73}, {f.Command34, 74},
      {f.Command35, 75}, {f.Command36, 76}, {f.Command37, 77}, {f.Command38, 78},
      {f.Combo4, 79},    {f.List8, 80},     {f.Combo7, 86},    {f.Command50, 124}};
  std::vector<QWidget*> expected;
  for (const auto& [widget, index] : tabIndexes) expected.push_back(widget);
  // The window's focus chain (what Tab follows), restricted to these controls.
  std::vector<QWidget*> chain;
  QWidget* w = f.Command31;
  do {
    if (std::find(expected.begin(), expected.end(), w) != expected.end()) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != f.Command31 && chain.size() < expected.size());
  std::vector<QString> chainNames;
  std::vector<QString> expectedNames;
  for (QWidget* c : chain) chainNames.push_back(c->objectName());
  for (QWidget* e : expected) expectedNames.push_back(e->objectName());
  EXPECT_EQ(chainNames, expectedNames);

}

TEST_F(Form1SearchTest, AnUnreadableHistoryIsNamedAndLeavesNoResults) {
  Form1& f = *form;
  click(f.Command15);
  click(f.Command21);
  ASSERT_EQ(f.List6->model()->rowCount(), 4);
  click(f.Command31);
  click(f.Command32);

  std::filesystem::remove(folder.path() / files::kDrawHistory);
  click(f.Command21);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains("QVLNUM62.Dat"));
  EXPECT_EQ(f.Combo5->count(), 0);
  EXPECT_EQ(f.List6->model()->rowCount(), 0);
  EXPECT_EQ(f.Label23->text(), "");

  // A history that ends inside a record.
  folder.write(files::kDrawHistory, "\"01\",\"14\",\"2020\",\"05\"\r\n");
  click(f.Command30);
  click(f.Command38);
  ASSERT_EQ(boxes.shown.size(), 3u);
  for (const auto& box : boxes.shown) EXPECT_TRUE(box.text.contains("QVLNUM62.Dat"));
  EXPECT_EQ(f.List7->model()->rowCount(), 0);
  EXPECT_EQ(f.List8->model()->rowCount(), 0);
  EXPECT_EQ(f.Label24->text(), "");
  EXPECT_EQ(f.Label25->text(), "");
}

}  // namespace
}  // namespace marnolt
