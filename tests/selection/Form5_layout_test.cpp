// The play-selection window as it is created and as its load leaves it, and
// its life from show to close.

#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "Form5_window_fixture.h"

namespace marnolt::form5_test {
namespace {

using Form5Layout = Form5Window;

// 15 twips to a pixel.
QRect twips(int left, int top, int width, int height) {
  // Each value is divided by 15 and rounded on its own: left 120 gives 8 px, width 375 gives 25
  // px, and a width of 9495 gives 633 px.
  return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0));
}

TEST_F(Form5Layout, ControlsStandWhereTheyBelongWithTheirFirstState) {
  // The window is constructed here rather than through the fixture's open(), so the checks below
  // see the controls as created, with empty lists and a hidden Label1.
  window = std::make_unique<Form5>(nullptr, folder.path());
  Form5& w = *window;
  EXPECT_EQ(w.windowTitle(), "The Lotto Quorvel Software... Selection (Mega Millions)");
  EXPECT_EQ(w.size(), QSize(629, 235));
  // Equal minimum and maximum sizes fix the window at 629 by 235 pixels.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w.windowIcon().isNull());
  EXPECT_EQ(w.font().family(), "MS Sans Serif");
  EXPECT_DOUBLE_EQ(w.font().pointSizeF(), 8.25);

  // The number board: "01".."09" in row 0, then tens by row and units by column.
  const std::pair<int, const char*> names[] = {{1, "Command2"},   {8, "Command16"},
                                               {9, "Command3"},   {10, "Command17"},
                                               {51, "Command58"}, {52, "Command85"},
                                               {53, "Command6"},  {54, "Command8"},
                                               {55, "Command61"}, {70, "Command76"},
                                               {77, "Command83"}, {78, "Command87"},
                                               {79, "Command88"}};
  // The object names do not follow from the ball numbers, so these pairs pin a sample of them.
  for (const auto& [n, name] : names) EXPECT_EQ(number(n)->objectName(), name) << n;
  for (int n = 1; n <= 79; ++n) {
    SCOPED_TRACE(n);
    ColorButton* b = number(n);
    // findChild returns the first child with that name, so this fails if an earlier button shares
    // the name.
    ASSERT_EQ(w.findChild<ColorButton*>(b->objectName()), b);
    // The number is padded to two digits: 7 shows as "07", 79 as "79".
    EXPECT_EQ(b->text(), QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    // Worked: 9 is row 0, column 8 (left 3000 twips, 200 px); 10 is row 1, column 0; 79 is row 7,
    // column 9. The 375-twip buttons stand on a 360-twip pitch, so neighbours overlap by one
    // pixel.
    const int row = n / 10, column = n < 10 ? n - 1 : n % 10;
    EXPECT_EQ(b->geometry(), twips(120 + 360 * column, 240 + 360 * row, 375, 375));
    EXPECT_EQ(b->backColor(), kNone);
    // The colour read through the property system must agree with backColor().
    EXPECT_EQ(b->property("backColor").toUInt(), kNone);
    EXPECT_TRUE(b->isEnabled());
    // Only "71".."79" start hidden; "70" is shown.
    EXPECT_EQ(b->isHidden(), n > 70);
    EXPECT_TRUE(b->font().bold());
    EXPECT_TRUE(b->toolTip().isEmpty());
    EXPECT_TRUE(b->icon().isNull());
  }

  struct Picture {
    QPushButton* button;
    const char* name;
    const char* tooltip;
    int left;
    bool enabled, hidden;
  };
  const Picture pictures[] = {
      {w.Command60, "Command60", "Replay", 4680, false, false},
      {w.Command5, "Command5", "Done", 5170, false, false},
      {w.Command4, "Command4", "## Draws", 5640, false, false},
      {w.Command1, "Command1", "##Draw", 6120, false, false},
      {w.Command7, "Command7", "Play", 6600, false, false},
      {w.Command86, "Command86", "Print", 6600, true, true},
      {w.Command84, "Command84", "Clear", 7080, true, false},
      {w.Command9, "Command9", "Quick Pick", 7560, false, false},
      {w.Command59, "Command59", "Sellect", 8040, true, false},
  };
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.button->objectName(), p.name);
    EXPECT_EQ(p.button->toolTip(), p.tooltip);
    EXPECT_TRUE(p.button->text().isEmpty());
    // All nine sit on one row at top 2280, 33 px square; Print shares Play's left edge and starts
    // hidden.
    EXPECT_EQ(p.button->geometry(), twips(p.left, 2280, 495, 495));
    EXPECT_EQ(p.button->isEnabled(), p.enabled);
    EXPECT_EQ(p.button->isHidden(), p.hidden);
    // Print alone has a null icon; every other picture button carries one.
    EXPECT_EQ(p.button->icon().isNull(), p.button == w.Command86);
    EXPECT_EQ(p.button->property("backColor").toUInt(), 0x8000000Fu);
  }

  struct Caption {
    QLabel* label;
    const char* text;
    QRect at;
  };
  const Caption captions[] = {
      {w.Label28, "Your Previous History Plays:", twips(5640, 240, 2055, 255)},
      {w.Label29, "Your Next Play(s) Selections:", twips(5640, 840, 2415, 255)},
      {w.Label3, "Your Current Play Selection(s):", twips(5640, 1440, 2175, 255)},
  };
  for (const Caption& c : captions) {
    EXPECT_EQ(c.label->text(), c.text);
    // Only the position is exact; the width may grow past the design width.
    EXPECT_EQ(c.label->pos(), c.at.topLeft());
    EXPECT_GE(c.label->width(), c.at.width());
    // The width also covers the text's advance, so no caption is clipped.
    EXPECT_GE(c.label->width(), c.label->fontMetrics().horizontalAdvance(c.label->text()));
    EXPECT_FALSE(c.label->font().bold());
  }
  EXPECT_EQ(w.Label1->geometry(), twips(3360, 240, 375, 255));
  EXPECT_TRUE(w.Label1->isHidden());
  EXPECT_TRUE(w.Label1->font().bold());
  EXPECT_DOUBLE_EQ(w.Label1->font().pointSizeF(), 9.75);

  // The three lists stand 600 twips apart, at tops of 32, 72 and 112 px.
  const std::pair<form5::PlayList*, int> lists[] = {{w.Combo7, 480}, {w.Combo8, 1080}, {w.Combo1, 1680}};
  for (const auto& [list, top] : lists) {
    EXPECT_EQ(list->geometry(), twips(4440, top, 4695, 315));
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(list->text().isEmpty());
    EXPECT_TRUE(list->isEditable());
  }

  // The status bar starts 8 px left of the window, as Frame3 does.
  EXPECT_EQ(w.StatusBar1->geometry(), twips(-120, 3240, 9495, 255));
  EXPECT_TRUE(w.StatusBar1->font().bold());
  const int panelWidths[] = {1440, 953, 3053, 2554, 1440};
  for (int n = 1; n <= 5; ++n) {
    // Worked: 953 / 15 is 63.53, so 64 px; 3053 gives 204 px; 2554 gives 170 px.
    EXPECT_EQ(panel(n)->width(), qRound(panelWidths[n - 1] / 15.0)) << n;
    EXPECT_TRUE(panelText(n).isEmpty());
  }
  EXPECT_EQ(w.Frame3->geometry(), twips(-120, 0, 9495, 3615));
  // 79 board buttons plus the nine picture buttons make 88.
  EXPECT_EQ(w.findChildren<QPushButton*>().size(), 88);
}

TEST_F(Form5Layout, LoadListsThePlayFilesAndPlacesTheWindow) {
  // A current play is written before the load; the load leaves the file empty.
  folder.write(kCurrent, playText("03-15-2024", "01 02 03 04 05", "06", "60000000"));
  Form5& w = open();
  EXPECT_EQ(folder.read(kCurrent), "");
  EXPECT_TRUE(messages.shown.empty());

  // The next plays of the first date only, wherever they stand in the file.
  EXPECT_EQ(items(w.Combo8),
            (std::vector<std::string>{"  03-15-2024      01  02  03  04  05  06      60000000",
                                      "                          21  22  23  24  25  26      00600000"}));
  // The edit text shows the first item of the list.
  EXPECT_EQ(w.Combo8->text().toStdString(), items(w.Combo8)[0]);
  EXPECT_EQ(items(w.Combo7),
            (std::vector<std::string>{"  03-12-2024      05  12  23  34  45  07      21111000",
                                      "  03-12-2024      08  18  38  58  59  59      11010300",
                                      "  03-08-2024      30  31  40  50  60  42      00022110"}));
  EXPECT_EQ(w.Combo7->text().toStdString(), items(w.Combo7)[0]);
  EXPECT_EQ(w.Combo1->count(), 0);
  EXPECT_TRUE(w.Command60->isEnabled());
  // The count 3 equals all three previous entries, not the two of that date.
  EXPECT_EQ(panelText(4), " 03-12-2024:    3");
  for (int n : {1, 2, 3, 5}) EXPECT_TRUE(panelText(n).isEmpty()) << n;
  EXPECT_FALSE(w.Label1->isHidden());
  EXPECT_EQ(w.Label1->text(), "    ");
  EXPECT_EQ(w.Command59->backColor(), kNone);
  EXPECT_TRUE(w.Command59->isEnabled());
  EXPECT_TRUE(w.Command84->isEnabled());
  // Of the picture buttons, only Replay, Sellect and Clear start enabled here.
  for (QPushButton* b : {w.Command1, w.Command4, w.Command5, w.Command7, w.Command9})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_FALSE(w.Command7->isHidden());

  // Centred across the screen, top edge 6000 twips down.
  const QRect screen = w.screen()->geometry();
  const int outer = w.frameGeometry().width();
  // 6000 twips is 400 px down from the screen's top.
  EXPECT_EQ(w.frameGeometry().top(), 400);
  // Integer halving of the leftover width may differ by a pixel; with a 1024-px screen and a
  // 640-px frame the left edge is 192.
  EXPECT_NEAR(w.frameGeometry().left(), screen.left() + (screen.width() - outer) / 2, 1);
}

TEST_F(Form5Layout, EmptyPlayFilesLeaveTheListsEmptyAndReplayOff) {
  // Both files exist but hold nothing, unlike the missing file of the next test.
  folder.write(kNext, "");
  folder.write(kPrevious, "");
  Form5& w = open();
  EXPECT_EQ(w.Combo7->count(), 0);
  EXPECT_EQ(w.Combo8->count(), 0);
  EXPECT_TRUE(w.Combo7->text().isEmpty());
  EXPECT_TRUE(w.Combo8->text().isEmpty());
  EXPECT_FALSE(w.Command60->isEnabled());
  EXPECT_TRUE(panelText(4).isEmpty());
  EXPECT_EQ(folder.read(kCurrent), "");

  // "Done" with no previous plays hides "Replay".
  clickNumbers({1, 2, 3, 4, 5, 6, 6});
  click(w.Command59);
  click(w.Command1);
  click(w.Command5);
  // Replay is hidden, not merely disabled.
  EXPECT_TRUE(w.Command60->isHidden());
  EXPECT_TRUE(w.Combo7->text().isEmpty());
}

TEST_F(Form5Layout, MissingPlayFileIsNamedAndNothingIsRecorded) {
  // The file is removed before the load, so the load finds it missing.
  std::filesystem::remove(folder.path() / kNext);
  const std::string current = playText("03-15-2024", "01 02 03 04 05", "06", "60000000");
  folder.write(kCurrent, current);
  Form5& w = open();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains("QVL6MEG1.PLY"));
  // The current file keeps its play, and no next-play file is created.
  EXPECT_EQ(folder.read(kCurrent), current);
  EXPECT_FALSE(folder.exists(kNext));
  // Plays recorded now would join the ones left from before: "Sellect" is off.
  EXPECT_FALSE(w.Command59->isEnabled());
  EXPECT_TRUE(boardNoneExcept());
}

TEST_F(Form5Layout, ShowingAgainKeepsTheWindowClosingItUnloadsIt) {
  Form5& w = open();
  clickNumbers({1, 2, 3, 4, 5, 6, 6});
  click(w.Command59);
  clickNumbers({9});
  click(w.Command1);
  click(w.Command5);
  ASSERT_FALSE(w.Command59->isEnabled());

  // Showing a window that is already loaded runs nothing, so the clicks above still stand.
  w.show();  // already loaded: nothing runs
  EXPECT_FALSE(w.Command59->isEnabled());
  EXPECT_EQ(colour(9), kWhite);

  w.close();
  // The play is written after the close so the reload has a current play to take up.
  folder.write(kCurrent, playText("03-15-2024", "01 02 03 04 05", "06", "60000000"));
  w.show();  // loaded anew, as created
  EXPECT_TRUE(w.Command59->isEnabled());
  EXPECT_FALSE(w.Command1->isEnabled());
  EXPECT_TRUE(w.Command60->isEnabled());
  EXPECT_FALSE(w.Label1->isHidden());
  EXPECT_TRUE(boardNoneExcept());
  EXPECT_EQ(w.Combo1->count(), 0);
  EXPECT_TRUE(panelText(2).isEmpty());
  EXPECT_TRUE(panelText(3).isEmpty());
  // The reload empties the current file again.
  EXPECT_EQ(folder.read(kCurrent), "");
  // The next plays now are the ones just committed.
  EXPECT_EQ(w.Combo8->text().toStdString(), "  03-15-2024      01  02  03  04  05  06      60000000");

  clickNumbers({9});
  // Unload hides the window; the next show loads it anew and clears the 09 just clicked.
  w.unload();
  EXPECT_FALSE(w.isVisible());
  w.show();  // loaded anew
  EXPECT_TRUE(boardNoneExcept());
}

TEST_F(Form5Layout, LockedListsRefuseTheChoiceAndThePreviousPlaysTakeIt) {
  Form5& w = open();
  ASSERT_EQ(w.Combo8->count(), 2);
  const QString shown = w.Combo8->text();
  w.Combo8->setCurrentIndex(1);
  // Emitting activated stands in for a user's pick; the locked list returns to index 0 and its
  // former text.
  emit w.Combo8->activated(1);
  EXPECT_EQ(w.Combo8->text(), shown);
  EXPECT_EQ(w.Combo8->currentIndex(), 0);
  EXPECT_TRUE(w.Combo8->lineEdit()->isReadOnly());
  EXPECT_TRUE(w.Combo1->lineEdit()->isReadOnly());
  // Only the previous-plays list accepts typing.
  EXPECT_FALSE(w.Combo7->lineEdit()->isReadOnly());

  w.Combo7->setCurrentIndex(2);
  emit w.Combo7->activated(2);
  EXPECT_EQ(w.Combo7->text().toStdString(), "  03-08-2024      30  31  40  50  60  42      00022110");
  // Typing into it adds no item.
  w.Combo7->lineEdit()->clear();
  // Typed text replaces the edit text, and Return inserts no item, so the count stays 3.
  QTest::keyClicks(w.Combo7->lineEdit(), "abc");
  QTest::keyClick(w.Combo7->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(w.Combo7->text(), "abc");
  EXPECT_EQ(w.Combo7->count(), 3);
}

}  // namespace
}  // namespace marnolt::form5_test
