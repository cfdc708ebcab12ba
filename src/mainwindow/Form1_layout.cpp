// The main window's controls, menus and their places. Places given in twips
// are kept (15 twips a pixel); the rest is laid out in the same style.
// Lists and drop-downs of fixed-column lines are widened where their lines
// would not fit.

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1_controls.h"
#include "mainwindow/Form1_icons.h"
#include "platform/bar_chart.h"
#include "platform/widgets/tab_chain.h"
#include "platform/window_geometry.h"
#include "search/searches.h"

namespace marnolt {

namespace {

using geometry::placeTwips;

// The tab strip above a tab page, in pixels: places on a tab page count in
// twips from the tab control's top edge.
constexpr int kTabStrip = 24;

// Widths in characters of the fixed-column lines.
constexpr int kDrawLineColumns = 47;
constexpr int kRecentDrawColumns = 52;  // 40 columns and an amount
constexpr int kAmountLineColumns = 36;
constexpr int kNumbersLineColumns = 20;
constexpr int kNoteLineColumns = 48;
constexpr int kDateColumns = 12;

template <class W>
W* named(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text = {}) {
  auto* result = named<QLabel>(parent, name);
  setCaption(result, text);
  result->setTextFormat(Qt::PlainText);
  return result;
}

QPushButton* button(QWidget* parent, const char* name) {
  auto* result = new ColorButton(ColorButton::Face::Flat, parent);
  result->setObjectName(QString::fromLatin1(name));
  return result;
}

QPushButton* pictureButton(QWidget* parent, const char* name, const QIcon& icon,
                           const QString& tip = {}) {
  auto* result = button(parent, name);
  result->setIcon(icon);
  result->setIconSize(QSize(24, 24));
  if (!tip.isEmpty()) result->setToolTip(tip);
  return result;
}

// A square number button: bold caption, the button face, no picture.
QPushButton* numberButton(QWidget* parent, const char* name) {
  auto* result = button(parent, name);
  result->setFont(boldCaptionFont());
  return result;
}

QListWidget* list(QWidget* parent, const char* name, bool fixedColumns = true) {
  auto* result = named<QListWidget>(parent, name);
  if (fixedColumns) result->setFont(fixedColumnFont());
  result->setSelectionMode(QAbstractItemView::SingleSelection);
  result->setUniformItemSizes(true);
  return result;
}

// A long list: its lines are formatted only as they are shown.
LineList* lineList(QWidget* parent, const char* name) {
  auto* result = named<LineList>(parent, name);
  result->setFont(fixedColumnFont());
  result->setSelectionMode(QAbstractItemView::SingleSelection);
  return result;
}

// An editable drop-down (a text field over a list) that keeps its items in
// the order of adding.
QComboBox* combo(QWidget* parent, const char* name, bool fixedColumns = true) {
  auto* result = named<QComboBox>(parent, name);
  result->setEditable(true);
  result->setInsertPolicy(QComboBox::NoInsert);
  result->setMaxVisibleItems(15);
  if (fixedColumns) result->setFont(fixedColumnFont());
  return result;
}

// Six toggles in a row at the places of every toggle row.
// The toggles stand 360 twips apart; at 375 twips wide neighbours would
// overlap, so each is drawn two pixels smaller, on the same place.
void placeToggleRow(const std::array<QPushButton*, 6>& row, int offsetTopPx) {
  constexpr std::array<int, 6> kLefts = {240, 600, 960, 1320, 1680, 2160};
  for (std::size_t i = 0; i < row.size(); ++i) {
    placeTwips(row[i], kLefts[i], 600, 375, 375, offsetTopPx);
    row[i]->resize(row[i]->width() - 2, row[i]->height() - 2);
  }
}

// Makes the six toggles Command<first> .. Command<first + 5> of one row on
// `page`, into the members `row` points at; five white balls, then the Mega Ball.
std::array<QPushButton*, 6> toggleRow(QWidget* page, int first,
                                      const std::array<QPushButton**, 6>& row) {
  std::array<QPushButton*, 6> made{};
  for (std::size_t i = 0; i < row.size(); ++i) {
    const std::string name = "Command" + std::to_string(first + static_cast<int>(i));
    made[i] = *row[i] = numberButton(page, name.c_str());
  }
  return made;
}

// The largest count a summary can show: a count never passes the number of
// draws, and a draw history within the size cap of every file read holds
// fewer than ten million.
constexpr std::size_t kLargestCount = 9'999'999;

// A summary label shows its longest summary whole (`longest`, as the search
// writes it). The label keeps its left and top edges and reaches up to the
// drop-down beside it; where one line is too short, the words go on in a
// line under it. A summary of one line stays where a label of one line
// centres it.
void fitSummary(QLabel* summary, const QWidget* beside, const std::string& longest) {
  const QFontMetrics metrics(summary->font());
  const int width = beside->x() - summary->x();
  const int top = (summary->height() - metrics.height()) / 2;
  const QRect lines = metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), Qt::TextWordWrap,
                                           fromWindows1252(captionShown(longest)));
  summary->setWordWrap(true);
  summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  summary->setContentsMargins(0, top, 0, 0);
  summary->resize(width, std::max(summary->height(), top + lines.height()));
}

// What a search tab holds beside its number keys, and where its summary
// label stands (left and width in twips) with the longest summary it shows.
struct SearchTab {
  const char* summary;
  int summaryLeft, summaryWidth;
  std::string longestSummary;
  const char *search, *display, *source, *result, *lines;
};

// Makes on `page`, in this order: the Search and Display picture buttons
// side by side, the draw lines (the source drop-down, the result drop-down
// and the result list, one under the other, each wide enough for a draw
// line), and the summary label in bold.
std::tuple<QLabel*, QPushButton*, QPushButton*, QComboBox*, QComboBox*, LineList*> searchControls(
    QWidget* page, const SearchTab& tab) {
  QPushButton* search = pictureButton(page, tab.search, icons::search(), QStringLiteral("Search"));
  placeTwips(search, 720, 1680, 495, 495, kTabStrip);
  QPushButton* display =
      pictureButton(page, tab.display, icons::display(), QStringLiteral("Display"));
  placeTwips(display, 1320, 1680, 495, 495, kTabStrip);
  QComboBox* source = combo(page, tab.source);
  useLineModel(source);
  QComboBox* result = combo(page, tab.result);
  LineList* lines = lineList(page, tab.lines);
  placeTwips(source, 3000, 600, 3975, 315, kTabStrip);
  placeTwips(result, 3000, 1080, 3975, 315, kTabStrip);
  placeTwips(lines, 3000, 1680, 3975, 1035, kTabStrip);
  for (QWidget* w : std::initializer_list<QWidget*>{source, result, lines}) {
    fitColumns(w, kDrawLineColumns);
  }
  QLabel* summary = label(page, tab.summary);
  summary->setFont(boldCaptionFont());
  placeTwips(summary, tab.summaryLeft, 1200, tab.summaryWidth, 315, kTabStrip);
  fitSummary(summary, result, tab.longestSummary);
  return {summary, search, display, source, result, lines};
}

// Puts a tab control on a page that it fills, with a margin.
QWidget* pageHolding(QTabWidget* tabs, const char* name) {
  auto* page = named<QWidget>(nullptr, name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(tabs);
  return page;
}

QAction* separator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

QAction* item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

}  // namespace

void Form1::buildWindow() {
  QFont font = this->font();
  font.setPixelSize(11);
  setFont(font);

  auto* central = new QWidget(this);
  central->setObjectName("centralWidget");
  setCentralWidget(central);

  buildMenus();
  buildToolbarAndDates(central);
  buildGameFrame(central);
  buildRecentFrame(central);
  buildTabs(central);

  // The progress bar of the update stands in the free part of the tab strip.
  ProgressBar1 = named<QProgressBar>(central, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setGeometry(430, SSTab1->y() + 4, SSTab1->width() - 430 + SSTab1->x(), 14);
  ProgressBar1->hide();
  ProgressBar1->raise();

  for (QListWidget* lines : findChildren<QListWidget*>()) fitRows(lines);
  for (LineList* lines : findChildren<LineList*>()) fitRows(lines);

  const QSize client(780, SSTab1->geometry().bottom() + 9);
  central->setFixedSize(client);
  setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void Form1::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("menuBar");

  mnuFile = bar->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName("mnuFile");
  mnuMegaMillions = item(mnuFile, "mnuMegaMillions", QStringLiteral("Mega Millions"));
  mnSpace2 = separator(mnuFile, "mnSpace2");
  munSearches = item(mnuFile, "munSearches", QStringLiteral("Searches"));
  mnuSpace3 = separator(mnuFile, "mnuSpace3");
  mnuWinnings = item(mnuFile, "mnuWinnings", QStringLiteral("Winnings"));
  mnuSpace4 = separator(mnuFile, "mnuSpace4");
  mnuExit = item(mnuFile, "mnuExit", QStringLiteral("Exit"));

  mnuOption = bar->addMenu(QStringLiteral("&Option"));
  mnuOption->setObjectName("mnuOption");
  mnuUpdate = mnuOption->addMenu(QStringLiteral("Update"));
  mnuUpdate->setObjectName("mnuUpdate");
  mnuMegaMillions2 = item(mnuUpdate, "mnuMegaMillions2", QStringLiteral("Mega Millions"));
  mnuSpace5 = separator(mnuOption, "mnuSpace5");
  mnuSelections = mnuOption->addMenu(QStringLiteral("Selections"));
  mnuSelections->setObjectName("mnuSelections");
  mnuMegaMillions3 = item(mnuSelections, "mnuMegaMillions3", QStringLiteral("Mega Millions"));

  mnuHelp2 = bar->addMenu(QStringLiteral("&Help"));
  mnuHelp2->setObjectName("mnuHelp2");
  mnuHelp = item(mnuHelp2, "mnuHelp", QStringLiteral("Help"));
  mnuSpace8 = separator(mnuHelp2, "mnuSpace8");
  mnuQVLHelp = item(mnuHelp2, "mnuQVLHelp", QStringLiteral("Lotto Quorvel Online Help"));
  mnuSpace6 = separator(mnuHelp2, "mnuSpace6");
  mnuGameInfo = item(mnuHelp2, "mnuGameInfo", QStringLiteral("Mega Millions   Game Information"));
  mnuSpace7 = separator(mnuHelp2, "mnuSpace7");
  mnuAbout = item(mnuHelp2, "mnuAbout", QStringLiteral("About:   Lotto Quorvel Software"));
}

void Form1::buildToolbarAndDates(QWidget* central) {
  Frame2 = named<QFrame>(central, "Frame2");
  Frame2->setFrameShape(QFrame::StyledPanel);
  Frame2->setGeometry(8, 6, 41, 80);
  Command8 = pictureButton(Frame2, "Command8", icons::nextTab(),
                           QStringLiteral("Advance to Next Game Folder"));
  placeTwips(Command8, 120, 120, 375, 375);
  Command2 = pictureButton(Frame2, "Command2", icons::update());
  Command2->setGeometry(8, 42, 25, 25);
  // The window's routines: buttons that are never shown.
  Command3 = button(Frame2, "Command3");
  Command4 = button(Frame2, "Command4");
  Command7 = button(Frame2, "Command7");
  Command51 = button(Frame2, "Command51");
  for (QPushButton* hidden : {Command3, Command4, Command7, Command51}) {
    hidden->setGeometry(8, 8, 25, 25);
    hidden->hide();
  }

  auto* currentCaption = label(central, "CurrentDateCaption", QStringLiteral("Current Date:"));
  currentCaption->setGeometry(58, 8, 112, 18);
  Label1 = label(central, "Label1");
  Label1->setGeometry(156, 8, 90, 18);
  auto* nextCaption = label(central, "NextPlayDateCaption", QStringLiteral("Next Play Date:"));
  nextCaption->setGeometry(58, 30, 96, 18);
  Label2 = label(central, "Label2");
  Label2->setGeometry(156, 30, 90, 18);
  for (QLabel* field : {Label1, Label2}) {
    field->setFont(fixedColumnFont());
    field->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    field->setAutoFillBackground(true);
    field->setBackgroundRole(QPalette::Base);
  }
  auto* previousCaption =
      label(central, "PreviousPlayDatesCaption", QStringLiteral("Previous Play Dates:"));
  previousCaption->setGeometry(58, 50, 188, 16);
  Combo1 = combo(central, "Combo1");
  Combo1->setGeometry(58, 66, 120, 22);
  fitColumns(Combo1, kDateColumns);
  useLineModel(Combo1);
  lockCombo(Combo1);
}

void Form1::buildGameFrame(QWidget* central) {
  Frame11 = named<QFrame>(central, "Frame11");
  Frame11->setFrameShape(QFrame::StyledPanel);
  Frame11->setGeometry(256, 6, 516, 80);
  // It only displays: it takes no clicks and no focus. (Disabling it would
  // grey the ball pictures.)
  Frame11->setAttribute(Qt::WA_TransparentForMouseEvents);
  Frame11->setFocusPolicy(Qt::NoFocus);

  Label30 = label(Frame11, "Label30", QStringLiteral("Mega"));
  Label29 = label(Frame11, "Label29", QStringLiteral("Millions:"));
  QFont logo = font();
  logo.setBold(true);
  logo.setItalic(true);
  logo.setPixelSize(26);
  Label30->setFont(logo);
  Label30->setGeometry(14, 6, 130, 32);
  logo.setPixelSize(21);
  Label29->setFont(logo);
  Label29->setGeometry(14, 40, 130, 28);
  for (QLabel* logoLabel : {Label30, Label29}) {
    QPalette palette = logoLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(0x1d, 0x4f, 0xa8));
    logoLabel->setPalette(palette);
  }

  struct Box {
    QLabel** image;
    const char* name;
    int left;
  };
  const Box boxes[] = {{&Image39, "Image39", 2280}, {&Image40, "Image40", 3120},
                       {&Image41, "Image41", 3960}, {&Image42, "Image42", 4800},
                       {&Image43, "Image43", 5640}, {&Image38, "Image38", 6720}};
  const QPixmap designBall = icons::ball();
  for (const Box& box : boxes) {
    QLabel* image = named<QLabel>(Frame11, box.name);
    placeTwips(image, box.left, 120, 870, 855);
    image->setPixmap(designBall);
    image->setAlignment(Qt::AlignCenter);
    *box.image = image;
  }
}

void Form1::buildRecentFrame(QWidget* central) {
  Frame9 = named<QFrame>(central, "Frame9");
  Frame9->setFrameShape(QFrame::StyledPanel);
  Frame9->setGeometry(8, 92, 764, 156);

  Label15 = label(Frame9, "Label15");
  Label15->setGeometry(8, 4, 372, 16);
  List1 = list(Frame9, "List1");
  List1->setGeometry(8, 22, 376, 126);
  fitColumns(List1, kRecentDrawColumns);

  Label16 = label(Frame9, "Label16");
  Label16->setGeometry(392, 4, 364, 16);
  List2 = lineList(Frame9, "List2");
  List2->setGeometry(392, 22, 364, 126);
  fitColumns(List2, kDrawLineColumns);
}

void Form1::buildTabs(QWidget* central) {
  SSTab1 = named<QTabWidget>(central, "SSTab1");
  SSTab1->setGeometry(8, 254, 764, 276);
  SSTab1->addTab(buildPlayFrequencyTab(), QStringLiteral("Play Frequency"));

  buildSearchTabs();
  SSTab1->addTab(pageHolding(SSTab2, "SSTab1Exploration"), QStringLiteral("Exploration"));

  SSTab3 = new QTabWidget;
  SSTab3->setObjectName("SSTab3");
  SSTab3->addTab(buildPreviousPlaysTab(), QStringLiteral("Previous Lotto Plays"));
  SSTab3->addTab(buildWinningTicketsTab(), QStringLiteral("Winning Tickets"));
  SSTab3->addTab(buildStatisticsTab(), QStringLiteral("Lotto Statistics"));
  SSTab1->addTab(pageHolding(SSTab3, "SSTab1YourPlays"), QStringLiteral("Your Plays"));

  SSTab1->addTab(buildLottoSelectionTab(), QStringLiteral("Lotto Selection"));
  for (QTabWidget* tabs : {SSTab1, SSTab2, SSTab3}) tabs->tabBar()->setExpanding(false);
}

QWidget* Form1::buildPlayFrequencyTab() {
  auto* page = named<QWidget>(nullptr, "SSTab1PlayFrequency");

  Label17 = label(page, "Label17");
  Label17->setGeometry(8, 6, 300, 16);
  Label18 = label(page, "Label18");
  Label18->setGeometry(8, 22, 300, 16);
  List3 = lineList(page, "List3");
  List3->setGeometry(8, 40, 300, 84);
  fitColumns(List3, kAmountLineColumns);

  const int right = List3->geometry().right() + 12;
  Label19 = label(page, "Label19");
  Label19->setGeometry(right, 6, 360, 16);
  Label20 = label(page, "Label20");
  Label20->setGeometry(right, 22, 400, 16);
  List4 = lineList(page, "List4");
  List4->setGeometry(right, 40, 380, 84);
  fitColumns(List4, kDrawLineColumns);
  // Column headings line up with the lines under them.
  for (QLabel* heading : {Label18, Label20}) heading->setFont(fixedColumnFont());

  Label21 = label(page, "Label21");
  Label21->setGeometry(8, 134, 300, 16);
  Label22 = label(page, "Label22");
  Label22->setGeometry(8, 150, 300, 16);
  repeatButtons_ = toggleRow(page, 9, {&Command9, &Command10, &Command11, &Command12, &Command13,
                                       &Command14});
  constexpr std::array<int, 6> kLefts = {16, 48, 80, 112, 144, 196};
  for (std::size_t i = 0; i < repeatButtons_.size(); ++i) {
    repeatButtons_[i]->setGeometry(kLefts[i], 174, 30, 30);
    // They only show numbers and colours.
    repeatButtons_[i]->setFocusPolicy(Qt::NoFocus);
  }

  List5 = list(page, "List5");
  List5->setGeometry(right, 134, 380, 84);
  fitColumns(List5, kDrawLineColumns);
  return page;
}

// The three search tabs. Tab goes through a search tab in the order its
// controls are made: the number keys, then those of searchControls().
void Form1::buildSearchTabs() {
  SSTab2 = named<QTabWidget>(nullptr, "SSTab2");

  auto* byNumber = named<QWidget>(nullptr, "SSTab2SearchByNumber");
  byNumberToggles_ = toggleRow(byNumber, 15, {&Command15, &Command16, &Command17, &Command18,
                                              &Command19, &Command20});
  placeToggleRow(byNumberToggles_, kTabStrip);
  std::tie(Label23, Command21, Command22, Combo2, Combo5, List6) = searchControls(
      byNumber, {"Label23", 240, 2325, search::numberSummary("70", kLargestCount), "Command21",
                 "Command22", "Combo2", "Combo5", "List6"});
  SSTab2->addTab(byNumber, QStringLiteral("Search By Number"));

  auto* byGroupPlay = named<QWidget>(nullptr, "SSTab2SearchByGroupPlay");
  Command23 = numberButton(byGroupPlay, "Command23");
  placeTwips(Command23, 240, 600, 2295, 375, kTabStrip);
  std::tie(Label24, Command30, Command29, Combo3, Combo6, List7) = searchControls(
      byGroupPlay, {"Label24", 120, 2445, search::groupPlaySummary("00000000", kLargestCount),
                    "Command30", "Command29", "Combo3", "Combo6", "List7"});
  SSTab2->addTab(byGroupPlay, QStringLiteral("Search By Group-Play"));

  auto* twoOrMore = named<QWidget>(nullptr, "SSTab2SearchTwoOrMore");
  twoOrMoreToggles_ = toggleRow(twoOrMore, 31, {&Command31, &Command32, &Command33, &Command34,
                                                &Command35, &Command36});
  placeToggleRow(twoOrMoreToggles_, kTabStrip);
  // The reset button lies under Search: the mouse reaches Search only, the
  // keyboard reaches the reset between the toggles and Search.
  Command37 = pictureButton(twoOrMore, "Command37", icons::search());
  placeTwips(Command37, 720, 1680, 495, 495, kTabStrip);
  std::tie(Label25, Command38, Command50, Combo4, Combo7, List8) = searchControls(
      twoOrMore,
      {"Label25", 240, 2325, search::combinationSummary({"70", "70", "70"}, kLargestCount),
       "Command38", "Command50", "Combo4", "Combo7", "List8"});
  // Tab reaches the result list before the result drop-down.
  std::vector<QWidget*> chain(twoOrMoreToggles_.begin(), twoOrMoreToggles_.end());
  chain.insert(chain.end(), {Command37, Command38, Combo4, List8, Combo7, Command50});
  setTabChain(chain);
  SSTab2->addTab(twoOrMore, QStringLiteral("Search Two or More #'s"));
}

QWidget* Form1::buildPreviousPlaysTab() {
  auto* page = named<QWidget>(nullptr, "SSTab3PreviousLottoPlays");
  previousPlayToggles_ = toggleRow(page, 39, {&Command39, &Command40, &Command41, &Command42,
                                              &Command43, &Command44});
  placeToggleRow(previousPlayToggles_, kTabStrip);
  Label26 = label(page, "Label26");
  Label26->setFont(boldCaptionFont());
  placeTwips(Label26, 240, 1200, 2325, 315, kTabStrip);
  Command45 = pictureButton(page, "Command45", icons::takePlay());
  placeTwips(Command45, 600, 1920, 495, 495, kTabStrip);
  Command46 = pictureButton(page, "Command46", icons::countNumber());
  placeTwips(Command46, 1200, 1920, 495, 495, kTabStrip);
  Combo8 = combo(page, "Combo8");
  useLineModel(Combo8);
  placeTwips(Combo8, 3000, 600, 3975, 315, kTabStrip);
  Combo9 = combo(page, "Combo9");
  placeTwips(Combo9, 3000, 1080, 3975, 315, kTabStrip);
  fitSummary(Label26, Combo9, search::numberSummary("70", kLargestCount));
  lockCombo(Combo9);
  List9 = lineList(page, "List9");
  placeTwips(List9, 3000, 1680, 3975, 1035, kTabStrip);
  for (QWidget* lines : std::initializer_list<QWidget*>{Combo8, Combo9, List9}) {
    fitColumns(lines, kDrawLineColumns);
  }
  return page;
}

QWidget* Form1::buildWinningTicketsTab() {
  auto* page = named<QWidget>(nullptr, "SSTab3WinningTickets");
  Label27 = label(page, "Label27", QStringLiteral(" Search for Lotto Winners"));
  placeTwips(Label27, 120, 960, 1935, 255, kTabStrip);
  Option1 = named<QRadioButton>(page, "Option1");
  placeTwips(Option1, 2160, 960, 255, 255, kTabStrip);
  Label28 = label(page, "Label28", QStringLiteral(" Search for Any Winners"));
  placeTwips(Label28, 120, 1440, 1935, 255, kTabStrip);
  Option2 = named<QRadioButton>(page, "Option2");
  placeTwips(Option2, 2160, 1440, 255, 255, kTabStrip);
  // The wording must show whole: a label wider than its place pushes its
  // option button to the right.
  int optionLeft = Option1->x();
  for (QLabel* caption : {Label27, Label28}) {
    caption->resize(std::max(caption->width(), caption->sizeHint().width()), caption->height());
    optionLeft = std::max(optionLeft, caption->geometry().right() + 6);
  }
  for (QRadioButton* option : {Option1, Option2}) option->move(optionLeft, option->y());
  Command47 = pictureButton(page, "Command47", icons::winners());
  placeTwips(Command47, 840, 2040, 495, 495, kTabStrip);
  Combo10 = combo(page, "Combo10");
  placeTwips(Combo10, 3000, 480, 3975, 315, kTabStrip);
  setComboText(Combo10, QStringLiteral(" "));
  List11 = list(page, "List11");
  placeTwips(List11, 3000, 1080, 3975, 645, kTabStrip);
  List10 = list(page, "List10");
  placeTwips(List10, 3000, 2040, 3975, 645, kTabStrip);
  // The three result controls line up at the width of the longest line.
  int resultWidth = 0;
  for (QWidget* lines : std::initializer_list<QWidget*>{Combo10, List11, List10}) {
    fitColumns(lines, kNoteLineColumns);
    resultWidth = std::max(resultWidth, lines->width());
  }
  for (QWidget* lines : std::initializer_list<QWidget*>{Combo10, List11, List10}) {
    lines->resize(resultWidth, lines->height());
  }
  return page;
}

QWidget* Form1::buildStatisticsTab() {
  auto* page = named<QWidget>(nullptr, "SSTab3LottoStatistics");
  Draw1 = named<BarChart>(page, "Draw1");
  placeTwips(Draw1, 360, 600, 6600, 2535, kTabStrip);
  Draw1->setAutoFillBackground(true);
  QPalette palette = Draw1->palette();
  palette.setColor(QPalette::Window, colorFromValue(0xE0E0E0));
  Draw1->setPalette(palette);
  return page;
}

QWidget* Form1::buildLottoSelectionTab() {
  auto* page = named<QWidget>(nullptr, "SSTab1LottoSelection");
  Frame10 = named<QGroupBox>(page, "Frame10");
  Frame10->setTitle(QStringLiteral(" Quorvel Selection and Display: "));

  // Each caption stands 240 twips above its control.
  struct Placed {
    QWidget* control;
    QLabel* caption;
    int left, top, width, height;
  };
  Label34 = label(Frame10, "Label34", QStringLiteral("Previous Lotto Plays"));
  List14 = lineList(Frame10, "List14");
  Label35 = label(Frame10, "Label35", QStringLiteral("Next Lotto Plays"));
  List17 = lineList(Frame10, "List17");
  Label33 = label(Frame10, "Label33", QStringLiteral("Lotto Play Selection"));
  Combo13 = combo(Frame10, "Combo13");
  useLineModel(Combo13);
  Label31 = label(Frame10, "Label31",
                  QStringLiteral("Previous Lotto Plays with Dates and Group Plays"));
  Combo12 = combo(Frame10, "Combo12");
  useLineModel(Combo12);
  Label32 = label(Frame10, "Label32", QStringLiteral("Next Lotto Plays with Dates and Group Plays"));
  Combo16 = combo(Frame10, "Combo16");
  useLineModel(Combo16);
  const Placed placed[] = {{List14, Label34, 120, 600, 2055, 645},
                           {List17, Label35, 120, 2160, 2055, 645},
                           {Combo13, Label33, 3120, 600, 855, 315},
                           {Combo12, Label31, 2640, 1320, 3975, 315},
                           {Combo16, Label32, 2640, 2160, 3975, 315}};
  for (const Placed& p : placed) {
    placeTwips(p.control, p.left, p.top, p.width, p.height);
    placeTwips(p.caption, p.left, p.top - 240, 4200, 240);
  }
  fitColumns(List14, kNumbersLineColumns);
  fitColumns(List17, kNumbersLineColumns);
  fitColumns(Combo13, 16);
  fitColumns(Combo12, kDrawLineColumns);
  fitColumns(Combo16, kDrawLineColumns);
  Label33->resize(190, Label33->height());
  Label34->resize(170, Label34->height());
  Label35->resize(170, Label35->height());

  // Its caption, once set, stands under the picture.
  Command48 = new PictureCaptionButton(Frame10);
  Command48->setObjectName("Command48");
  setBackColor(Command48, kButtonFace);
  Command48->setIcon(icons::selection());
  Command48->setIconSize(QSize(24, 24));
  // The button's place is kept clear of the widened drop-downs beside it.
  placeTwips(Command48, 6120, 360, 495, 495);
  const int frameWidth =
      std::max(Combo12->geometry().right(), Command48->geometry().right()) + 12;
  Frame10->setGeometry(8, 8, frameWidth, List17->geometry().bottom() + 12);
  return page;
}

}  // namespace marnolt
