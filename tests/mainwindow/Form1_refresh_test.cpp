// The frequency chart, the ball pictures and the display refresh of the main
// window, on a small installation whose files change between start and
// refresh.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>

#include "Form1_fixture.h"
#include "mainwindow/display_steps.h"
#include "platform/bar_chart.h"
#include "files/paths.h"
#include "support/table_rows.h"

namespace marnolt {
namespace {

using Bar = BarChart::Bar;
using testing::amountItems;
using testing::drawItems;
using testing::playItems;
using testing::recordsText;

// The draws at start: the newest draw's 05 came up in draw 3 and 12 in
// draw 2; the last record (never listed, but counted by the chart) holds
// 05, 12 and the Mega Ball 07 again.
const std::vector<Items> kDraws = {
    drawItems("01-14-2020", "05 12 23 34 45", "07", "21111000"),
    drawItems("01-10-2020", "12 18 30 41 66", "09", "12011010"),
    drawItems("01-07-2020", "01 02 03 05 06", "10", "60000000"),
    drawItems("01-03-2020", "22 24 25 26 27", "07", "00500000"),
    drawItems("12-31-2019", "40 41 42 43 44", "19", "00005000"),
    drawItems("12-27-2019", "50 51 52 53 54", "13", "00000500"),
    drawItems("12-24-2019", "05 12 60 61 62", "07", "11000300"),
};

// The draw of the update: its 03 came up on 01-07 and its 25 on 01-03.
const Items kNewDraw = drawItems("01-17-2020", "03 14 25 36 47", "09", "11111000");

// A 58 x 57 ball picture of its own colour for each number.
QImage ballImage(int number, bool mega) {
  // The picture is drawn in memory rather than read back, so a test can compare what a box shows
  // with a fresh call for the same number; Format_RGB32 is also the format shown() converts each
  // displayed pixmap to before comparing.
  QImage image(58, 57, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The hue steps 37 degrees per number and wraps at 360, e.g. 5 gives 185 and 12 gives 444 - 360
  // = 84; a Mega Ball keeps the hue but takes full saturation, so 07 as a white ball and 07 as the
  // Mega Ball give different pictures.
  painter.setBrush(QColor::fromHsv((number * 37) % 360, mega ? 255 : 160, 220));
  painter.setPen(Qt::NoPen);
  // With no pen only the brush is painted, leaving a white margin of two pixels round the ball.
  painter.drawEllipse(2, 2, 54, 53);
  return image;
}

// Each test builds its own Form1 on the folder written in SetUp, so it can put a
// MessageBox::Recorder in place before the window starts, or only after it, to leave the start's
// boxes out.
class Form1RefreshTest : public testing::Form1Fixture {
 protected:
  void SetUp() override {
    Form1Fixture::SetUp();
    // Seven draws, newest first, three amounts, one previous and one next play, and two selection
    // lines.
    writeInstallation({.draws = kDraws,
                       .amounts = {amountItems("01-14-2020", "20", "1"),
                                   amountItems("01-10-2020", "Rollover", "0"),
                                   amountItems("01-07-2020", "Rollover", "0")},
                       .previousPlays = {playItems("01-14-2020", "05 12 23 60 61", "07")},
                       .nextPlays = {playItems("01-17-2020", "03 14 25 36 47", "09")},
                       .selectionLines = {{"One"}, {"Two"}}});
    // Pictures of every number of both newest draws, in a folder and under
    // names whose case differs from the program's.
    for (int n : {5, 12, 23, 34, 45, 3, 14, 25, 36, 47}) writePicture(n, false);
    // Only 07 and 09 get Mega Ball pictures, the Mega Balls of the start's newest draw and of the
    // update's draw, so every box can be filled both before and after an update.
    for (int n : {7, 9}) writePicture(n, true);
  }

  // Uses the shared helper, so the draw files are written as SetUp's installation wrote them.
  void writeDraws(const std::vector<Items>& draws) { testing::writeDraws(folder, draws); }

  // A white ball gets a '#' name and a Mega Ball a '%' name, with two digits, e.g. 9 as a Mega
  // Ball gives QVLNUMBERS/plynumbers/%09.BMP.
  std::filesystem::path picturePath(int n, bool mega) const {
    return folder.path() / "QVLNUMBERS" / "plynumbers" /
           ((mega ? "%" : "#") + testing::twoDigits(static_cast<unsigned>(n)) + ".BMP");
  }
  // create_directories does nothing when the folder is already there, so it can be called for
  // every picture.
  void writePicture(int n, bool mega) const {
    std::filesystem::create_directories(picturePath(n, mega).parent_path());
    // ASSERT_TRUE in a void helper returns only from the helper: a failed save marks the test
    // failed, but SetUp goes on.
    ASSERT_TRUE(ballImage(n, mega).save(QFile::decodeName(picturePath(n, mega).c_str()), "BMP"));
  }

  // The update's new files: the new draw on top, its amount, the next play
  // moved to the previous plays.
  void writeUpdatedFiles() {
    std::vector<Items> draws = kDraws;
    // The new draw goes in front because the draw files keep the newest draw first, as kDraws
    // does.
    draws.insert(draws.begin(), kNewDraw);
    writeDraws(draws);
    // The amounts gain 01-17-2020 on top and keep three records, so 01-07-2020 drops off.
    folder.write(files::kAmounts, recordsText({amountItems("01-17-2020", "10", "1"),
                                               amountItems("01-14-2020", "20", "1"),
                                               amountItems("01-10-2020", "Rollover", "0")}));
    // The play for 01-17-2020 becomes the newest previous play, and the next plays are emptied
    // below, as after that draw has passed.
    folder.write(files::kPreviousPlays,
                 recordsText({playItems("01-17-2020", "03 14 25 36 47", "09"),
                              playItems("01-14-2020", "05 12 23 60 61", "07")}));
    folder.write(files::kNextPlays, "");
  }

  static QImage shown(const QLabel* box) {
    // A label without a pixmap gives a null image, which equals no ball picture, so an empty box
    // fails the comparisons.
    return box->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(Form1RefreshTest, ChartShowsTheNewestDrawsCountsInRepeatColours) {
  // The recorder is in place before the window is built, so any box of the start would be caught.
  MessageBox::Recorder boxes;
  Form1 form(folder.path());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(form.Draw1->objectName(), "Draw1");
  // The chart is looked up by name inside the third tab of SSTab3, so it must be a child of that
  // tab and not only a member of the form.
  EXPECT_EQ(form.SSTab3->widget(2)->findChild<BarChart*>("Draw1"), form.Draw1);
  EXPECT_EQ(form.Draw1->shownTitle(), "Lottery Quorvel Last 100 Draws");
  // 05 repeats from draw 3 (its button &HFF8080), 12 from draw 2 (&HFF).
  EXPECT_EQ(form.Draw1->shownBars(), (std::vector<Bar>{{"05", 3, 0x996600},
                                                        {"12", 3, 0xFF},
                                                        {"23", 1, 0x999999},
                                                        {"34", 1, 0x999999},
                                                        {"45", 1, 0x999999},
                                                        {"07", 3, 0x999999}}));
}

TEST_F(Form1RefreshTest, RefreshShowsTheNewFilesOnceAndResetsTheTabs) {
  MessageBox::Recorder boxes;
  Form1 form(folder.path());
  // The date labels and the first combo are kept to show the refresh leaves what the start set.
  const QString label1 = form.Label1->text();
  const QString label2 = form.Label2->text();
  const QString combo1 = form.Combo1->currentText();

  // The player has been busy.
  form.Label23->setText("3 found");
  form.Combo5->addItem("result");
  form.Combo10->addItem("ticket");
  form.List11->addItem("ticket");
  form.List10->addItem("note");
  form.Option1->setChecked(true);
  form.Combo2->setEnabled(false);
  form.List3->setEnabled(false);
  form.Command22->setEnabled(false);
  form.Command45->setEnabled(false);
  form.Command15_Click();
  form.Command36_Click();
  form.Command39_Click();
  form.SSTab1->setCurrentIndex(2);
  form.SSTab2->setCurrentIndex(1);
  form.SSTab3->setCurrentIndex(2);

  // The files change under the open window; the refresh runs twice, and the second run must
  // neither add lines nor show a box.
  writeUpdatedFiles();
  form.Command4_Click();
  form.Command4_Click();  // twice: nothing may pile up
  // The streamed text is evaluated only when the expectation fails, that is when shown holds a
  // box, so front() has an element.
  EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();

  // The expected lines come from the same display steps the window uses, read from the updated
  // folder, so the test checks that the window shows them rather than restating their layout.
  const RefreshedDisplay expected = refreshMainLists(folder.path());
  const DisplayLists& steps = expected.display;
  // Eight lines, one for each draw after the update: the seven of SetUp and the new one.
  ASSERT_EQ(steps.recent.List1.size(), 8u);
  // List6 and List9 are both checked against the same List6to9 lines.
  const std::pair<const QAbstractItemView*, QStringList> lists[] = {
      {form.List1, texts(steps.recent.List1)},        {form.List2, texts(steps.winning.List2)},
      {form.List3, texts(steps.amountList.List3)},    {form.List4, texts(steps.drawList.List4)},
      {form.List5, texts(steps.repeatButtons.List5)}, {form.List6, texts(steps.sources.List6to9)},
      {form.List9, texts(steps.sources.List6to9)},
      {form.List14, texts(steps.previousPlays.listLines)},
      {form.List17, texts(steps.nextPlays.listLines)}};
  for (const auto& [list, lines] : lists) {
    SCOPED_TRACE(list->objectName().toStdString());
    EXPECT_EQ(items(list), lines);
  }
  // Confirms that the expected lines themselves came from the updated files.
  EXPECT_TRUE(form.List1->item(0)->text().startsWith(" 01-17-2020"));
  EXPECT_EQ(items(form.Combo12), texts(steps.previousPlays.comboItems));
  EXPECT_EQ(form.Combo16->currentText(), "**************");
  EXPECT_EQ(items(form.Combo2), texts(steps.sources.Combo2to4Items));

  // The new draw on its buttons and toggles, and in the chart.
  EXPECT_EQ(form.Command9->text(), "03");
  EXPECT_EQ(backColor(form.Command9), 0xFF00u);   // 03 came up in draw 4
  EXPECT_EQ(backColor(form.Command11), 0xFFFFu);  // 25 came up in draw 5
  EXPECT_EQ(form.Command20->text(), "09");
  EXPECT_EQ(form.Command39->text(), "03");
  // 03 and 25 count 2, the new draw and one earlier draw each; the Mega Ball 09 counts 2 with
  // 01-10-2020; 14, 36 and 47 appear only in the new draw.
  EXPECT_EQ(form.Draw1->shownBars(), (std::vector<Bar>{{"03", 2, 0xCC00},
                                                        {"14", 1, 0x999999},
                                                        {"25", 2, 0xFFFF},
                                                        {"36", 1, 0x999999},
                                                        {"47", 1, 0x999999},
                                                        {"09", 2, 0x999999}}));

  // The reset.
  EXPECT_EQ(form.Label23->text(), "");
  // Each combo must be both empty and blank in its edit text; a count of zero alone would miss a
  // text left behind.
  for (const QComboBox* combo : {form.Combo5, form.Combo6, form.Combo7, form.Combo10}) {
    EXPECT_EQ(combo->count(), 0) << combo->objectName().toStdString();
    EXPECT_EQ(combo->currentText(), "") << combo->objectName().toStdString();
  }
  EXPECT_EQ(form.List11->count(), 0);
  EXPECT_EQ(form.List10->count(), 0);
  // Neither option checked, the state in which a winning-ticket search empties its results.
  EXPECT_FALSE(form.Option1->isChecked());
  EXPECT_FALSE(form.Option2->isChecked());
  EXPECT_TRUE(form.Combo2->isEnabled());
  EXPECT_TRUE(form.List3->isEnabled());
  EXPECT_TRUE(form.Command22->isEnabled());
  EXPECT_TRUE(form.Command45->isEnabled());
  EXPECT_EQ(backColor(form.Command15), kButtonFace);
  EXPECT_EQ(backColor(form.Command36), kButtonFace);
  EXPECT_EQ(backColor(form.Command39), kToggleChosen);  // not part of the reset
  for (const QTabWidget* tabs : {form.SSTab1, form.SSTab2, form.SSTab3}) {
    EXPECT_EQ(tabs->currentIndex(), 0) << tabs->objectName().toStdString();
  }
  // The mode controls return to the main game: Command48 reads "Mega", both menu entries are
  // disabled and Command2 is hidden.
  EXPECT_EQ(form.Command48->text(), "Mega");
  EXPECT_FALSE(form.mnuMegaMillions3->isEnabled());
  EXPECT_FALSE(form.mnuMegaMillions2->isEnabled());
  EXPECT_TRUE(form.Command2->isHidden());
  // The dates stay as the start set them.
  EXPECT_EQ(form.Label1->text(), label1);
  EXPECT_EQ(form.Label2->text(), label2);
  EXPECT_EQ(form.Combo1->currentText(), combo1);
}

// The files go after the start and the recorder is made after the window, so only the refresh's
// boxes count; both missing files must be named in a single box.
TEST_F(Form1RefreshTest, RefreshWithMissingFilesGoesOnAndNamesThemOnce) {
  Form1 form(folder.path());
  std::filesystem::remove(folder.path() / files::kAmounts);
  std::filesystem::remove(folder.path() / files::kDrawHistory);
  MessageBox::Recorder boxes;
  form.Command4_Click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains("QvlMeg.Win"));
  EXPECT_TRUE(boxes.shown[0].text.contains("QVLNUM62.Dat"));
  EXPECT_EQ(boxes.shown[0].title, "Lotto Quorvel Software");
  // What the files still there give is shown; the chart has no count to show.
  EXPECT_EQ(form.List3->model()->rowCount(), 0);
  EXPECT_EQ(form.List1->count(), 7);
  EXPECT_EQ(form.Command9->text(), "05");
  EXPECT_TRUE(form.Draw1->shownBars().empty());
  EXPECT_EQ(form.Draw1->shownTitle(), "Lottery Quorvel Last 100 Draws");
}

// Widgets are hidden and Combo8 disabled first, so the menu entry must both show and enable them
// again; Command9 reading 03 proves it also loaded the updated files.
TEST_F(Form1RefreshTest, MenuMegaMillionsShowsTheRepeatWidgetsAndRefreshes) {
  MessageBox::Recorder boxes;
  Form1 form(folder.path());
  for (QWidget* w : std::initializer_list<QWidget*>{form.Label21, form.Command9, form.Command14,
                                                    form.List5, form.Frame11}) {
    w->setVisible(false);
  }
  form.Combo8->setEnabled(false);
  writeUpdatedFiles();
  form.mnuMegaMillions->trigger();
  EXPECT_TRUE(boxes.shown.empty());
  for (QWidget* w : std::initializer_list<QWidget*>{form.Label21, form.Command9, form.Command14,
                                                    form.List5, form.Frame11}) {
    EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
  }
  EXPECT_TRUE(form.Combo8->isEnabled());
  EXPECT_EQ(form.Command9->text(), "03");
  EXPECT_TRUE(form.Command2->isHidden());
  EXPECT_FALSE(form.mnuMegaMillions3->isEnabled());
}

TEST_F(Form1RefreshTest, PicturesOfTheNewestDraw) {
  MessageBox::Recorder boxes;
  Form1 form(folder.path());
  EXPECT_TRUE(boxes.shown.empty());
  // Image39 to Image43 hold the white balls in order, Image38 the Mega Ball.
  const std::pair<QLabel*, std::pair<int, bool>> start[] = {
      {form.Image39, {5, false}},  {form.Image40, {12, false}}, {form.Image41, {23, false}},
      {form.Image42, {34, false}}, {form.Image43, {45, false}}, {form.Image38, {7, true}}};
  for (const auto& [box, ball] : start) {
    EXPECT_EQ(shown(box), ballImage(ball.first, ball.second)) << box->objectName().toStdString();
  }

  // After the update the pictures follow the new draw.
  writeUpdatedFiles();
  // Command3_Click alone, after the files change, must load the new draw's pictures.
  form.Command3_Click();
  EXPECT_TRUE(boxes.shown.empty());
  const std::pair<QLabel*, std::pair<int, bool>> updated[] = {
      {form.Image39, {3, false}},  {form.Image40, {14, false}}, {form.Image41, {25, false}},
      {form.Image42, {36, false}}, {form.Image43, {47, false}}, {form.Image38, {9, true}}};
  for (const auto& [box, ball] : updated) {
    EXPECT_EQ(shown(box), ballImage(ball.first, ball.second)) << box->objectName().toStdString();
  }
}

// A picture of the new draw that cannot be loaded.
struct UnloadablePicture {
  const char* name;
  // The new draw's white balls as a draw record's text.
  const char* balls;
  const char* mega;
  const char* named;     // in the one message
  // Boxes before the failing picture take the new draw's balls; the failing box and all after it
  // keep the start's, e.g. a bad #36 at index 3 gives 3.
  std::size_t newBoxes;  // boxes that show the new draw's balls
};
// Lets gtest print a row by its name when a test fails.
void PrintTo(const UnloadablePicture& row, std::ostream* out) { *out << row.name; }

class Form1RefreshPictureTest : public Form1RefreshTest,
                                public ::testing::WithParamInterface<UnloadablePicture> {};

TEST_P(Form1RefreshPictureTest, APictureThatCannotLoadKeepsItsBoxAndTheRestAndIsNamed) {
  const UnloadablePicture& c = GetParam();
  // The start shows 05 12 23 34 45 and 07.
  const std::array<std::pair<int, bool>, 6> before = {
      {{5, false}, {12, false}, {23, false}, {34, false}, {45, false}, {7, true}}};
  MessageBox::Recorder boxes;
  Form1 form(folder.path());
  ASSERT_TRUE(boxes.shown.empty());
  std::vector<Items> draws = kDraws;
  draws.insert(draws.begin(), drawItems("01-17-2020", c.balls, c.mega, "11111000"));
  writeDraws(draws);
  // The file exists under the picture's name but holds text, so it fails to load as a bitmap.
  if (std::string_view(c.named) == "#36.BMP") folder.write("QVLNUMBERS/plynumbers/#36.BMP", "not a picture");
  if (std::string_view(c.named) == "%09.bmp") std::filesystem::remove(picturePath(9, true));
  if (std::string_view(c.named) == "#25.BMP") {
    std::filesystem::remove(picturePath(25, false));
    // A FIFO with no writer stands in for 25's picture; a blocking read of it would never return,
    // so the test can end only if the box keeps its old picture.
    ASSERT_EQ(::mkfifo(picturePath(25, false).c_str(), 0600), 0);
  }

  form.Command3_Click();
  const std::array<QLabel*, 6> shownBoxes = {form.Image39, form.Image40, form.Image41,
                                             form.Image42, form.Image43, form.Image38};
  const std::array<std::pair<int, bool>, 6> after = {
      {{3, false}, {14, false}, {25, false}, {36, false}, {47, false}, {9, true}}};
  for (std::size_t i = 0; i < 6; ++i) {
    // i < newBoxes picks the new draw's ball, else the start's, as the row's newBoxes describes.
    const auto& ball = i < c.newBoxes ? after[i] : before[i];
    EXPECT_EQ(shown(shownBoxes[i]), ballImage(ball.first, ball.second)) << i;
  }
  // One box only, though the pictures after the failing one are not loaded either.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromLatin1(c.named)))
      << boxes.shown[0].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Form1RefreshPictureTest,
    ::testing::Values(
        UnloadablePicture{"a ball without a picture name", "03 14 2 36 47", "09", "#2.bmp", 2},
        UnloadablePicture{"a picture that is no bitmap", "03 14 25 36 47", "09", "#36.BMP", 3},
        UnloadablePicture{"a missing picture", "03 14 25 36 47", "09", "%09.bmp", 5},
        UnloadablePicture{"a pipe, which is not waited on", "03 14 25 36 47", "09", "#25.BMP", 2}),
    testing::RowName());

// With the recent draws file removed, the pictures of the start stay and the one box names
// QVLNUM6.Dat.
TEST_F(Form1RefreshTest, WithoutADrawFileThePicturesStay) {
  MessageBox::Recorder boxes;
  Form1 form(folder.path());
  std::filesystem::remove(folder.path() / files::kRecentDraws);
  form.Command3_Click();
  EXPECT_EQ(shown(form.Image39), ballImage(5, false));
  EXPECT_EQ(shown(form.Image38), ballImage(7, true));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains("QVLNUM6.Dat"));
}

}  // namespace
}  // namespace marnolt
