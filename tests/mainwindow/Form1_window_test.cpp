// The main window built on small installations: what the load puts into the
// controls, a start with missing and malformed files, the number toggles, the
// Display buttons, the locked drop-downs, the centring, and search summaries
// and selection lines that show whole.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "Form1_fixture.h"
#include "mainwindow/display_steps.h"
#include "files/paths.h"
#include "search/searches.h"

namespace marnolt {
namespace {

using testing::amountItems;
using testing::drawItems;
using testing::playItems;
using testing::recordsText;

class Form1Test : public testing::Form1Fixture {
 protected:
  // A whole installation: January and February 2020, draws on Tuesdays and
  // Fridays up to the 14th, one winning previous play.
  void writeInstallation() {
    Form1Fixture::writeInstallation(
        {.draws = {drawItems("01-14-2020", "05 12 23 34 45", "07", "21111000"),
                   drawItems("01-10-2020", "12 18 30 41 66", "09", "12011010"),
                   drawItems("01-07-2020", "01 02 03 04 06", "10", "60000000"),
                   drawItems("01-03-2020", "22 23 24 25 26", "11", "00510000"),
                   drawItems("12-31-2019", "40 41 42 43 44", "19", "01005000"),
                   drawItems("12-27-2019", "50 51 52 53 54", "13", "01000500")},  // last record
         .amounts = {amountItems("01-14-2020", " 20 ", "1"),
                     amountItems("01-10-2020", "$1,000,000", "0"),
                     amountItems("01-07-2020", "Rollover", "0")},
         .previousPlays = {playItems("01-14-2020", "05 12 23 60 61", "07"),
                           playItems("01-10-2020", "01 02 03 04 05", "20")},
         .nextPlays = {playItems("01-17-2020", "03 14 25 36 47", "09")},
         .selectionLines = {{"One"}, {"Two"}, {"Three"}}});
    // The newest draw's ball pictures.
    QImage picture(58, 57, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const auto pictures = resolvePath(folder.path(), files::kPicturesFolder);
    std::filesystem::create_directories(pictures);
    for (const char* name : {"#05", "#12", "#23", "#34", "#45", "%07"}) {
      ASSERT_TRUE(picture.save(QString::fromStdString((pictures / name).string()) + ".bmp"));
    }
  }

  // Every box is recorded, none waits for an answer.
  MessageBox::Recorder boxes;
};

TEST_F(Form1Test, LoadFillsEveryControlWithWhatTheDataSideComputes) {
  writeInstallation();
  Form1 form(folder.path());
  EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();

  // The data side's own results for the same files, after the load wrote the
  // date lists.
  DisplayFiles files(folder.path());
  const DisplayLists steps = displayLists(files, DisplayRun::StartUp);

  const std::pair<const QAbstractItemView*, QStringList> lists[] = {
      {form.List1, texts(steps.recent.List1)},        {form.List2, texts(steps.winning.List2)},
      {form.List3, texts(steps.amountList.List3)},    {form.List4, texts(steps.drawList.List4)},
      {form.List5, texts(steps.repeatButtons.List5)}, {form.List6, texts(steps.sources.List6to9)},
      {form.List7, texts(steps.sources.List6to9)},    {form.List8, texts(steps.sources.List6to9)},
      {form.List9, texts(steps.sources.List6to9)},
      {form.List14, texts(steps.previousPlays.listLines)},
      {form.List17, texts(steps.nextPlays.listLines)}};
  for (const auto& [list, expected] : lists) {
    SCOPED_TRACE(list->objectName().toStdString());
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(items(list), expected);
  }

  struct ComboCase {
    const QComboBox* combo;
    QStringList items;
    std::string text;
  };
  const ComboCase combos[] = {
      {form.Combo2, texts(steps.sources.Combo2to4Items), steps.sources.Combo2to4Text},
      {form.Combo3, texts(steps.sources.Combo2to4Items), steps.sources.Combo2to4Text},
      {form.Combo4, texts(steps.sources.Combo2to4Items), steps.sources.Combo2to4Text},
      {form.Combo8, texts(steps.combo8.Combo8Items), steps.combo8.Combo8Text},
      {form.Combo12, texts(steps.previousPlays.comboItems), steps.previousPlays.comboText},
      {form.Combo13, texts(testing::indentedSelections(steps.combo13.Combo13Items)),
       steps.combo13.Combo13Text},
      {form.Combo16, texts(steps.nextPlays.comboItems), steps.nextPlays.comboText}};
  for (const ComboCase& c : combos) {
    SCOPED_TRACE(c.combo->objectName().toStdString());
    EXPECT_EQ(items(c.combo), c.items);
    EXPECT_EQ(c.combo->currentText(), fromWindows1252(c.text));
  }

  // A few values spelled out: the dates, the offer, the captions, the repeats.
  EXPECT_EQ(form.Label1->text(), " 01-15-2020");
  EXPECT_EQ(form.Label2->text(), " 01-17-2020");
  EXPECT_EQ(form.Combo1->currentText(), "  01-14-2020");
  EXPECT_EQ(form.Combo1->itemText(0), "  01-03-2020");
  EXPECT_TRUE(form.Command2->isHidden());  // the newest draw is the last draw day's
  EXPECT_FALSE(form.mnuMegaMillions2->isEnabled());
  EXPECT_EQ(form.Label16->text(), "Your Play & Winning Lotto Ticket(s):");
  EXPECT_EQ(form.Label18->text(), "     Dates:        Amounts:");
  EXPECT_EQ(form.List1->item(0)->text(), " 01-14-2020    05 12 23 34 45   07  *  20");
  EXPECT_EQ(form.List2->model()->rowCount(), 1);
  // Sorted by text, while the shown text is the newest draw.
  EXPECT_EQ(form.Combo2->itemText(0).left(11), " 01-03-2020");
  EXPECT_EQ(form.Combo2->currentText().left(11), " 01-14-2020");

  const std::array<QPushButton*, 6> newest = {form.Command9,  form.Command10, form.Command11,
                                              form.Command12, form.Command13, form.Command14};
  const QStringList captions = {"05", "12", "23", "34", "45", "07"};
  for (std::size_t i = 0; i < newest.size(); ++i) {
    EXPECT_EQ(newest[i]->text(), captions[int(i)]);
    EXPECT_EQ(backColor(newest[i]), steps.repeatButtons.Command9to14[i].backColor);
  }
  EXPECT_EQ(backColor(form.Command10), 0x000000FFu);  // 12 came up in draw 2
  EXPECT_EQ(backColor(form.Command14), kButtonFace);
  const std::array<QPushButton*, 6> byNumber = {form.Command15, form.Command16, form.Command17,
                                                form.Command18, form.Command19, form.Command20};
  const std::array<QPushButton*, 6> twoOrMore = {form.Command31, form.Command32, form.Command33,
                                                 form.Command34, form.Command35, form.Command36};
  const std::array<QPushButton*, 6> previous = {form.Command39, form.Command40, form.Command41,
                                                form.Command42, form.Command43, form.Command44};
  const QStringList previousCaptions = {"05", "12", "23", "60", "61", "07"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(byNumber[i]->text(), captions[int(i)]);
    EXPECT_EQ(twoOrMore[i]->text(), captions[int(i)]);
    EXPECT_EQ(previous[i]->text(), previousCaptions[int(i)]);
    EXPECT_EQ(backColor(byNumber[i]), kButtonFace);
  }
  EXPECT_EQ(form.Command23->text(), "21111000");

  // Results stay empty until a search; every tab control shows its first tab.
  for (const QLabel* summary : {form.Label23, form.Label24, form.Label25, form.Label26}) {
    EXPECT_TRUE(summary->text().isEmpty());
  }
  for (const QComboBox* result : {form.Combo5, form.Combo6, form.Combo7, form.Combo9}) {
    EXPECT_EQ(result->count(), 0);
    EXPECT_TRUE(result->currentText().isEmpty());
  }
  EXPECT_EQ(form.Combo10->currentText(), " ");
  EXPECT_EQ(form.List10->count() + form.List11->count(), 0);
  EXPECT_FALSE(form.Option1->isChecked() || form.Option2->isChecked());
  for (const QTabWidget* tabs : {form.SSTab1, form.SSTab2, form.SSTab3}) {
    EXPECT_EQ(tabs->currentIndex(), 0);
  }
  EXPECT_TRUE(folder.exists(files::kDateListPr2));
}

TEST_F(Form1Test, StartWithMissingAndMalformedFilesOpensAndNamesThemOnce) {
  // A draw file that ends inside its first record and a play file of a single
  // stray item; everything else is missing.
  folder.write(files::kRecentDraws, "\"01\",\"14\",\"2020\",\"05\"\r\n");
  folder.write(files::kPreviousPlays, "garbage\r\n");
  Form1 form(folder.path());

  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Lotto Quorvel Software");
  for (const char* name : {"QVLNUM6.Dat", "QVLNUM62.Dat", "QvlMeg.Win", "QVL6MEG2.PLY"}) {
    EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromLatin1(name))) << name;
  }
  EXPECT_EQ(form.Label1->text(), " 01-15-2020");
  EXPECT_EQ(form.List1->count(), 0);
  EXPECT_EQ(form.List4->model()->rowCount(), 0);
  EXPECT_EQ(form.Combo2->count(), 0);
  EXPECT_EQ(form.Combo13->currentText(), "**");
  EXPECT_EQ(form.Combo12->currentText(), "**************");
  EXPECT_EQ(form.Combo16->currentText(), "**************");
  EXPECT_EQ(form.Label15->text(), "Last 15 Mega Millions Draws and Winning Amts:");
  // No draw: the offer stays on, the buttons keep their empty captions.
  EXPECT_FALSE(form.Command2->isHidden());
  EXPECT_TRUE(form.mnuMegaMillions2->isEnabled());
  EXPECT_TRUE(form.Command9->text().isEmpty());
}

// A pipe where a file belongs would hold an open until something writes to
// it: the start never waits on one. At a data file's name it is named as a
// file that could not be read; at the roll-over marker's it is no marker.
TEST_F(Form1Test, StartNeverWaitsOnAPipeAtAFilesName) {
  writeInstallation();
  for (std::string_view name : {files::kRecentDraws, files::kRollOverMarker}) {
    const auto path = resolvePath(folder.path(), name);
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << name;
  }
  Form1 form(folder.path());

  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            "These files could not be read:\n    QVLNUM6.Dat\n\n"
            "What comes from them is missing or incomplete.");
  EXPECT_EQ(form.List1->count(), 0);
  EXPECT_GT(form.List4->model()->rowCount(), 0);  // the rest of the start went on
}

TEST_F(Form1Test, StartRemovesTemporaryFilesThatAnInterruptedReplacementLeft) {
  writeInstallation();
  const auto data = resolvePath(folder.path(), files::kDataFolder);
  folder.write("QVLNUMBERS/QVL6MEG/.marnolt-QVL6MEG1.PLY.a1B2c3.tmp", "half a play file");
  folder.write(".marnolt-QVLNUM2.Dte.Zz9Zz9.tmp", "half a calendar");
  folder.write("QVLNUMBERS/QVL6MEG/.QVL6MEG1.PLY.keep", "not ours");
  Form1 form(folder.path());
  EXPECT_FALSE(std::filesystem::exists(data / ".marnolt-QVL6MEG1.PLY.a1B2c3.tmp"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / ".marnolt-QVLNUM2.Dte.Zz9Zz9.tmp"));
  EXPECT_TRUE(std::filesystem::exists(data / ".QVL6MEG1.PLY.keep"));
  EXPECT_TRUE(std::filesystem::exists(data / "QVL6MEG1.PLY"));
}

TEST_F(Form1Test, NumberTogglesSwitchOnlyBetweenButtonFaceAndCyan) {
  writeInstallation();
  Form1 form(folder.path());
  for (QPushButton* toggle : {form.Command15, form.Command20, form.Command31, form.Command36,
                              form.Command39, form.Command44}) {
    SCOPED_TRACE(toggle->objectName().toStdString());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(backColor(toggle), kToggleChosen);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(backColor(toggle), kButtonFace);
  }
  QTest::mouseClick(form.Command16, Qt::LeftButton);
  EXPECT_EQ(backColor(form.Command17), kButtonFace);  // the others stay
  setBackColor(form.Command40, 0x000000FF);
  form.Command40_Click();
  EXPECT_EQ(backColor(form.Command40), 0x000000FFu);
  EXPECT_EQ(form.Command16->text(), "12");  // captions are not touched
}

TEST_F(Form1Test, DisplayButtonsCopyTheSourceLineOntoTheirToggles) {
  writeInstallation();
  Form1 form(folder.path());
  QTest::mouseClick(form.Command15, Qt::LeftButton);
  form.Combo2->setCurrentIndex(0);  // " 01-03-2020    22 23 24 25 26   11     00510000"
  QTest::mouseClick(form.Command22, Qt::LeftButton);
  const QStringList expected = {"22", "23", "24", "25", "26", "11"};
  const std::array<QPushButton*, 6> row = {form.Command15, form.Command16, form.Command17,
                                           form.Command18, form.Command19, form.Command20};
  for (std::size_t i = 0; i < row.size(); ++i) {
    EXPECT_EQ(row[i]->text(), expected[int(i)]);
    EXPECT_EQ(backColor(row[i]), kButtonFace);
  }

  form.Combo3->setCurrentIndex(0);
  QTest::mouseClick(form.Command29, Qt::LeftButton);
  EXPECT_EQ(form.Command23->text(), "00510000");

  // A text shorter than the line: the captions hold what is there.
  QTest::mouseClick(form.Command33, Qt::LeftButton);
  form.Combo4->setEditText(QStringLiteral(" 01-03-2020    22 23 2"));
  QTest::mouseClick(form.Command50, Qt::LeftButton);
  EXPECT_EQ(form.Command31->text(), "22");
  EXPECT_EQ(form.Command33->text(), "2");
  EXPECT_EQ(form.Command36->text(), "");
  EXPECT_EQ(backColor(form.Command33), kButtonFace);
}

TEST_F(Form1Test, LockedDropDownsKeepTheirText) {
  writeInstallation();
  Form1 form(folder.path());
  const QString before = form.Combo1->currentText();
  QTest::keyClick(form.Combo1, Qt::Key_Down);
  QTest::keyClick(form.Combo1->lineEdit(), Qt::Key_A);
  EXPECT_EQ(form.Combo1->currentText(), before);
  // A choice from the open list is taken back.
  form.Combo1->showPopup();
  form.Combo1->setCurrentIndex(3);
  emit form.Combo1->activated(3);
  form.Combo1->hidePopup();
  EXPECT_EQ(form.Combo1->currentText(), before);
  EXPECT_TRUE(form.Combo1->lineEdit()->isReadOnly());
  EXPECT_TRUE(form.Combo9->lineEdit()->isReadOnly());
  // The other drop-downs are not locked.
  EXPECT_FALSE(form.Combo2->lineEdit()->isReadOnly());
}

// No visible control of the same parent overlaps `widget`.
void expectClearOfNeighbours(const QWidget* widget) {
  for (const QWidget* other :
       widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == widget || other->isHidden()) continue;
    EXPECT_FALSE(other->geometry().intersects(widget->geometry()))
        << widget->objectName().toStdString() << " overlaps " << other->objectName().toStdString();
  }
}

// The text field of an editable drop-down shows `text` without scrolling:
// the field lies where the style puts it, and keeps two pixels free on
// either side and one for the cursor.
bool showsWhole(const QComboBox* combo, const QString& text) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = true;
  option.frame = combo->hasFrame();
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, combo);
  return combo->fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 <= field.width();
}

TEST_F(Form1Test, SearchSummariesShowWholeBesideTheirDropDowns) {
  writeInstallation();
  Form1 form(folder.path());
  // Every summary, up to the largest count a history can give, beside the
  // result drop-down and above the buttons.
  const std::pair<QLabel*, std::function<std::string(std::size_t)>> summaries[] = {
      {form.Label23, [](std::size_t n) { return search::numberSummary("70", n); }},
      {form.Label24, [](std::size_t n) { return search::groupPlaySummary("01201110", n); }},
      {form.Label25,
       [](std::size_t n) { return search::combinationSummary({"05", "07", "23"}, n); }},
      {form.Label26, [](std::size_t n) { return search::numberSummary("70", n); }}};
  for (const auto& [label, summary] : summaries) {
    for (std::size_t count : {0, 124, 9'999'999}) {
      setCaption(label, fromWindows1252(summary(count)));
      SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
      const QRect inside = label->contentsRect();
      const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
      EXPECT_TRUE(inside.contains(label->fontMetrics().boundingRect(
          inside, static_cast<int>(label->alignment()) | wrap, label->text())));
    }
    expectClearOfNeighbours(label);
  }
}

TEST_F(Form1Test, SelectionLinesShowWholeBesideTheButton) {
  writeInstallation();
  folder.write(testing::kSelection, recordsText({{"Quick"}, {"5 of 70 + 1 of 25"}, {"Hot"}}));
  Form1 form(folder.path());
  // The text and every item, the longest among them.
  EXPECT_TRUE(showsWhole(form.Combo13, form.Combo13->currentText()));
  ASSERT_EQ(form.Combo13->count(), 2);
  for (int i = 0; i < form.Combo13->count(); ++i) {
    EXPECT_TRUE(showsWhole(form.Combo13, form.Combo13->itemText(i))) << i;
  }
  expectClearOfNeighbours(form.Combo13);

  // A line longer than the room there is: the drop-down widens on its place
  // up to the button beside it, and no further.
  const QPoint place = form.Combo13->pos();
  const int width = form.Combo13->width();
  folder.write(testing::kSelection, recordsText({{std::string(300, 'x')}}));
  form.Command4_Click();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(form.Combo13->pos(), place);
  EXPECT_GT(form.Combo13->width(), width);
  expectClearOfNeighbours(form.Combo13);
}

// Opened, the selection list shows each line whole, wider than the
// drop-down where a line is wider than the room beside the button, with and
// without a scroll bar; the drop-down keeps its size and place.
TEST_F(Form1Test, SelectionListOpensWideEnoughForItsLines) {
  writeInstallation();
  const std::vector<std::string> few = {"Quick", "Mega Millions  5 of 70 + 1 of 25", "Hot"};
  std::vector<std::string> many = few;
  for (int i = 0; i < 20; ++i) many.push_back("Line " + std::to_string(i));
  for (const std::vector<std::string>& lines : {few, many}) {
    SCOPED_TRACE(lines.size());
    std::vector<std::vector<std::string>> records;
    for (const std::string& line : lines) records.push_back({line});
    folder.write(testing::kSelection, recordsText(records));
    Form1 form(folder.path());
    form.show();
    QComboBox& combo = *form.Combo13;
    const QRect box = combo.geometry();
    combo.showPopup();
    const QAbstractItemView& view = *combo.view();
    ASSERT_TRUE(view.isVisible());
    const int room = view.viewport()->width();
    for (int i = 0; i < combo.count(); ++i) {
      const QString line = combo.itemText(i);
      EXPECT_LE(combo.fontMetrics().horizontalAdvance(line), room) << line.toStdString();
      EXPECT_LE(view.sizeHintForIndex(view.model()->index(i, 0)).width(), room)
          << line.toStdString();
    }
    EXPECT_GT(view.width(), box.width());
    EXPECT_EQ(combo.geometry(), box);
    combo.hidePopup();
  }
}

TEST_F(Form1Test, WindowIsFixedAndCentred) {
  writeInstallation();
  Form1 form(folder.path());
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  const QRect screen = form.screen()->geometry();
  const QRect window = form.frameGeometry();
  EXPECT_LE(std::abs(window.center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(window.center().y() - screen.center().y()), 1);
  EXPECT_EQ(form.windowTitle(), "Lotto Quorvel Software ");
}

TEST_F(Form1Test, ControlsAndMenusCarryTheirNamesAndCaptions) {
  writeInstallation();
  Form1 form(folder.path());
  const QStringList tabs1 = {"Play Frequency", "Exploration", "Your Plays", "Lotto Selection"};
  const QStringList tabs2 = {"Search By Number", "Search By Group-Play", "Search Two or More #'s"};
  const QStringList tabs3 = {"Previous Lotto Plays", "Winning Tickets", "Lotto Statistics"};
  const std::pair<QTabWidget*, QStringList> tabControls[] = {
      {form.SSTab1, tabs1}, {form.SSTab2, tabs2}, {form.SSTab3, tabs3}};
  for (const auto& [control, captions] : tabControls) {
    ASSERT_EQ(control->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) EXPECT_EQ(control->tabText(i), captions[i]);
  }

  // The menu bar as the player sees it, separators as "-".
  QStringList menu;
  const std::function<void(const QMenu*, const QString&)> walk = [&](const QMenu* m,
                                                                     const QString& path) {
    for (const QAction* action : m->actions()) {
      const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
      menu << path + caption + " [" + action->objectName() + "]";
      if (action->menu()) walk(action->menu(), path + caption + " > ");
    }
  };
  for (const QAction* top : form.menuBar()->actions()) {
    menu << top->text() + " [" + top->menu()->objectName() + "]";
    walk(top->menu(), top->text() + " > ");
  }
  const QStringList expected = {
      "&File [mnuFile]",
      "&File > Mega Millions [mnuMegaMillions]",
      "&File > - [mnSpace2]",
      "&File > Searches [munSearches]",
      "&File > - [mnuSpace3]",
      "&File > Winnings [mnuWinnings]",
      "&File > - [mnuSpace4]",
      "&File > Exit [mnuExit]",
      "&Option [mnuOption]",
      "&Option > Update []",
      "&Option > Update > Mega Millions [mnuMegaMillions2]",
      "&Option > - [mnuSpace5]",
      "&Option > Selections []",
      "&Option > Selections > Mega Millions [mnuMegaMillions3]",
      "&Help [mnuHelp2]",
      "&Help > Help [mnuHelp]",
      "&Help > - [mnuSpace8]",
      "&Help > Lotto Quorvel Online Help [mnuQVLHelp]",
      "&Help > - [mnuSpace6]",
      "&Help > Mega Millions   Game Information [mnuGameInfo]",
      "&Help > - [mnuSpace7]",
      "&Help > About:   Lotto Quorvel Software [mnuAbout]"};
  EXPECT_EQ(menu, expected);
  EXPECT_EQ(form.mnuUpdate->objectName(), "mnuUpdate");
  EXPECT_EQ(form.mnuSelections->objectName(), "mnuSelections");

  // Every control is found by its name, and the toolbar's routines are hidden.
  for (const char* name :
       {"Frame2", "Frame9", "Frame10", "Frame11", "Command2", "Command8", "Command23", "Command48",
        "Combo1", "Combo13", "List17", "Label35", "Image38", "Image43", "Option2", "Draw1",
        "ProgressBar1", "SSTab3"}) {
    EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  }
  for (const QPushButton* routine : {form.Command3, form.Command4, form.Command7, form.Command51}) {
    EXPECT_TRUE(routine->isHidden());
  }
  EXPECT_TRUE(form.ProgressBar1->isHidden());
  // The reset button of "Search Two or More #'s" is reached by Tab only,
  // between the last toggle and Search, which lies over it.
  EXPECT_EQ(form.Command36->nextInFocusChain(), form.Command37);
  EXPECT_EQ(form.Command37->nextInFocusChain(), form.Command38);
  EXPECT_EQ(form.Command37->geometry(), form.Command38->geometry());
  EXPECT_EQ(form.Command38->parentWidget()->childAt(form.Command38->geometry().center()),
            form.Command38);
  EXPECT_EQ(form.Command8->toolTip(), "Advance to Next Game Folder");
  EXPECT_EQ(form.Command21->toolTip(), "Search");
  EXPECT_EQ(form.Command50->toolTip(), "Display");
  EXPECT_EQ(form.Frame10->title(), " Quorvel Selection and Display: ");
}

}  // namespace
}  // namespace marnolt
