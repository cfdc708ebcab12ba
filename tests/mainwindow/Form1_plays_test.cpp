// The tabs "Previous Lotto Plays" and "Winning Tickets" on a small
// installation: a previous play onto the toggles, the draws holding the chosen
// number, both winning-ticket searches, and files that cannot be read.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "Form1_fixture.h"
#include "files/paths.h"

namespace marnolt {
namespace {

using testing::amountItems;
using testing::drawItems;
using testing::januaryDrawsAnd;
using testing::playItems;
using testing::recordsText;

const QString kDraw1 = " 01-14-2020    05 12 23 34 45   07     21111000";
const QString kDraw3 = " 01-07-2020    05 23 24 25 26   12     21400000";
const QString kDraw5 = " 12-31-2019    40 41 42 43 44   23     01005000";

// Previous plays, newest draw first: the first wins (three white balls and
// the Mega Ball), the next two of the newest draw lose, then an older play
// wins by three white balls and the oldest by its Mega Ball.
const std::vector<Items> kPlays = {
    playItems("01-14-2020", "05 12 23 60 61", "07"),
    playItems("01-14-2020", "01 02 60 61 62", "20"),
    playItems("01-14-2020", "34 45 50 51 52", "01"),
    playItems("01-10-2020", "07 12 30 50 51", "01"),
    playItems("01-03-2020", "60 61 62 63 64", "09"),
};
const QString kWinner1 = " 01-14-2020   05 12 23 60 61   07";
const QString kWinner4 = " 01-10-2020   07 12 30 50 51   01";
const QString kWinner5 = " 01-03-2020   60 61 62 63 64   09";

class Form1PlaysTest : public testing::Form1WindowFixture {
 protected:
  void SetUp() override {
    Form1WindowFixture::SetUp();
    openForm({.draws = januaryDrawsAnd(
                  {drawItems("12-31-2019", "40 41 42 43 44", "23", "01005000")}),
              .amounts = {amountItems("01-14-2020", "20", "0")},
              .previousPlays = kPlays,
              .nextPlays = {playItems("01-17-2020", "03 14 25 36 47", "09")},
              .selectionLines = {{"One"}}});
  }

  QStringList captions() const {
    QStringList result;
    for (QPushButton* b : toggles()) result << b->text();
    return result;
  }
  std::vector<QPushButton*> toggles() const {
    const Form1& f = *form;
    return {f.Command39, f.Command40, f.Command41, f.Command42, f.Command43, f.Command44};
  }
  bool noneChosen() const {
    for (QPushButton* b : toggles()) {
      if (backColor(b) != kButtonFace) return false;
    }
    return true;
  }
  // Which file the one message shown named.
  void expectOneMessageNaming(const QString& file) {
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(file)) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(boxes.shown[0].title, MessageBox::programTitle());
    EXPECT_EQ(boxes.shown[0].icon, MessageBox::Icon::Exclamation);
    boxes.shown.clear();
  }
};

TEST_F(Form1PlaysTest, PreviousPlayGoesOntoTheTogglesUnchosen) {
  Form1& f = *form;
  click(f.Command41);
  click(f.Command44);
  f.Combo8->setEditText(" 01-10-2020    03 14 25 36 47   09     12111100");
  click(f.Command45);
  EXPECT_EQ(captions(), QStringList({"03", "14", "25", "36", "47", "09"}));
  EXPECT_TRUE(noneChosen());

  // A short text gives short and empty captions.
  f.Combo8->setEditText(" 01-10-2020    03 1");
  click(f.Command45);
  EXPECT_EQ(captions(), QStringList({"03", "1", "", "", "", ""}));
  f.Combo8->setEditText("");
  click(f.Command45);
  EXPECT_EQ(captions(), QStringList({"", "", "", "", "", ""}));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1PlaysTest, DrawsHoldingTheFirstChosenNumber) {
  Form1& f = *form;
  f.Combo8->setEditText(" 01-14-2020    05 12 23 60 61   07     21111000");
  click(f.Command45);
  f.Combo5->addItem("old result");
  f.Combo5->setEditText("old result");

  click(f.Command44);  // 07: the Mega Ball toggle, found among white balls too
  click(f.Command43);  // 61: after 07 in the row, but Command43 comes first
  click(f.Command46);
  EXPECT_EQ(items(f.Combo9), QStringList());
  EXPECT_EQ(f.Label26->text(), " 61  Have Played:  0   Times");

  click(f.Command43);
  click(f.Command46);
  EXPECT_EQ(items(f.Combo9), QStringList({kDraw1, " 01-10-2020    07 12 30 41 66   05     11011010"}));
  EXPECT_EQ(f.Combo9->currentText(), kDraw1);
  EXPECT_EQ(f.Label26->text(), " 07  Have Played:  2   Times");
  EXPECT_EQ(f.Combo5->count(), 0);
  EXPECT_EQ(f.Combo5->currentText(), "");

  // 23 is a white ball of two draws and the Mega Ball of the last record.
  click(f.Command44);
  click(f.Command41);
  click(f.Command46);
  EXPECT_EQ(items(f.Combo9), QStringList({kDraw1, kDraw3, kDraw5}));
  EXPECT_EQ(f.Label26->text(), " 23  Have Played:  3   Times");
  EXPECT_EQ(backColor(f.Command41), kCyan);  // the search leaves the toggles

  // Nothing chosen: an empty number, found nowhere.
  click(f.Command41);
  click(f.Command46);
  EXPECT_EQ(f.Combo9->count(), 0);
  EXPECT_EQ(f.Combo9->currentText(), "");
  EXPECT_EQ(f.Label26->text(), "   Have Played:  0   Times");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1PlaysTest, DrawHistoryThatCannotBeReadLeavesNoResult) {
  Form1& f = *form;
  click(f.Command41);
  click(f.Command46);
  ASSERT_EQ(f.Combo9->count(), 3);

  const std::string history = folder.read(files::kDrawHistory);
  folder.write(files::kDrawHistory, history + "\"01\",\"02\"\r\n");  // ends inside a record
  click(f.Command46);
  expectOneMessageNaming("QVLNUM62.Dat");
  EXPECT_EQ(f.Combo9->count(), 0);
  EXPECT_EQ(f.Label26->text(), "");

  std::filesystem::remove(folder.path() / files::kDrawHistory);
  click(f.Command46);
  expectOneMessageNaming("QVLNUM62.Dat");
  EXPECT_EQ(f.Combo9->count(), 0);
  EXPECT_EQ(folder.read(files::kDrawHistory), "");  // nothing written
}

TEST_F(Form1PlaysTest, AnyWinnersListsEveryWinningPlay) {
  Form1& f = *form;
  click(f.Option2);
  for (int press = 0; press < 2; ++press) {  // a second press gives the same lines
    click(f.Command47);
    EXPECT_EQ(items(f.List11), QStringList({" 01-14-2020   Winning Ticket... ",
                                            " 01-10-2020   Winning Ticket... ",
                                            " 01-03-2020   Winning Ticket... "}));
    EXPECT_EQ(items(f.List10), QStringList({kWinner1, kWinner4, kWinner5}));
    EXPECT_EQ(f.Combo10->currentText(), kWinner1);
    EXPECT_EQ(items(f.Combo10), QStringList({kWinner4, kWinner5}));
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1PlaysTest, LottoWinnersLooksAtTheNewestDrawsPlaysOnly) {
  Form1& f = *form;
  click(f.Option1);
  click(f.Command47);
  EXPECT_EQ(items(f.List11), QStringList({" 01-14-2020   Winning Ticket... Play Number 1"}));
  EXPECT_EQ(items(f.List10), QStringList({kWinner1}));
  EXPECT_EQ(f.Combo10->currentText(), kWinner1);
  EXPECT_EQ(f.Combo10->count(), 0);

  // Without the winner in front, older winners further down are not looked at.
  std::vector<Items> plays(kPlays.begin() + 1, kPlays.end());
  folder.write(files::kPreviousPlays, recordsText(plays));
  click(f.Command47);
  EXPECT_EQ(f.List11->count(), 0);
  EXPECT_EQ(f.List10->count(), 0);
  EXPECT_EQ(f.Combo10->count(), 0);
  EXPECT_EQ(f.Combo10->currentText(), " No Current Play is a Winning Ticket");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1PlaysTest, NoOptionOrNoPlays) {
  Form1& f = *form;
  click(f.Option2);
  click(f.Command47);
  ASSERT_EQ(f.List10->count(), 3);

  // Neither option chosen (as after a refresh): the results are emptied.
  f.Option2->setAutoExclusive(false);
  f.Option2->setChecked(false);
  f.Option2->setAutoExclusive(true);
  click(f.Command47);
  EXPECT_EQ(f.List11->count(), 0);
  EXPECT_EQ(f.List10->count(), 0);
  EXPECT_EQ(f.Combo10->count(), 0);
  EXPECT_EQ(f.Combo10->currentText(), "");

  folder.write(files::kPreviousPlays, "");
  for (QRadioButton* option : {f.Option1, f.Option2}) {
    click(option);
    click(f.Command47);
    EXPECT_EQ(f.Combo10->currentText(), " No Plays To Search For");
    EXPECT_EQ(f.List11->count(), 0);
    EXPECT_EQ(f.List10->count(), 0);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1PlaysTest, FilesThatCannotBeReadAreNamedAndLeaveNoResult) {
  Form1& f = *form;
  click(f.Option2);

  // Plays cut short after two winners: nothing of them is shown.
  folder.write(files::kPreviousPlays, recordsText(kPlays) + "\"01-14-2020\",\"05\"\r\n");
  click(f.Command47);
  expectOneMessageNaming("QVL6MEG2.PLY");
  EXPECT_EQ(f.List11->count(), 0);
  EXPECT_EQ(f.List10->count(), 0);
  EXPECT_EQ(f.Combo10->currentText(), "");

  std::filesystem::remove(folder.path() / files::kPreviousPlays);
  click(f.Command47);
  expectOneMessageNaming("QVL6MEG2.PLY");

  folder.write(files::kPreviousPlays, recordsText(kPlays));
  folder.write(files::kDrawHistory, "");  // no newest draw
  click(f.Command47);
  expectOneMessageNaming("QVLNUM62.Dat");
  EXPECT_EQ(f.List10->count(), 0);

  // The window goes on working once the file is back.
  std::filesystem::remove(folder.path() / files::kDrawHistory);
  click(f.Command47);
  expectOneMessageNaming("QVLNUM62.Dat");
  folder.write(files::kDrawHistory, folder.read(files::kRecentDraws));
  click(f.Command47);
  EXPECT_EQ(f.List10->count(), 3);
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace marnolt
