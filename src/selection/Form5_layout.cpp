// The controls of the play-selection window, where they stand and the state
// each has when the window is loaded. Positions are kept in twips, 15 to a
// pixel.

#include <QFrame>
#include <QLabel>
#include <vector>

#include "platform/widgets/color_button.h"
#include "platform/widgets/tab_chain.h"
#include "platform/window_geometry.h"
#include "selection/Form5.h"
#include "selection/Form5_controls.h"

namespace marnolt {

namespace {

using geometry::twipsRect;

int px(int twips) { return geometry::twipsToPixels(twips); }

// The face the window's texts ask for; where it is missing a sans-serif face
// of the same size stands in.
QFont windowFont(double points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The control names of the number buttons "01".."79", in number order.
constexpr std::array<int, 79> kNumberControls = {
    2,  10, 11, 12, 13, 14, 15, 16, 3,                                    // 01..09
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26,                              // 10..19
    27, 28, 29, 30, 31, 32, 33, 34, 35, 36,                              // 20..29
    37, 38, 39, 40, 41, 42, 43, 44, 45, 46,                              // 30..39
    47, 48, 49, 50, 51, 52, 53, 54, 55, 56,                              // 40..49
    57, 58, 85, 6,  8,  61, 62, 63, 64, 65,                              // 50..59
    66, 67, 68, 69, 70, 71, 72, 73, 74, 75,                              // 60..69
    76, 77, 78, 79, 80, 81, 82, 83, 87, 88,                              // 70..79
};

struct PictureButton {
  ColorButton* Form5::*member;
  int control;
  const char* tooltip;
  int left;
};

// "Sellect" as the player has always seen it: do not correct.
constexpr PictureButton kPictureButtons[] = {
    {&Form5::Command60, 60, "Replay", 4680},     {&Form5::Command5, 5, "Done", 5170},
    {&Form5::Command4, 4, "## Draws", 5640},     {&Form5::Command1, 1, "##Draw", 6120},
    {&Form5::Command7, 7, "Play", 6600},         {&Form5::Command86, 86, "Print", 6600},
    {&Form5::Command84, 84, "Clear", 7080},      {&Form5::Command9, 9, "Quick Pick", 7560},
    {&Form5::Command59, 59, "Sellect", 8040},
};

}  // namespace

void Form5::buildControls() {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("The Lotto Quorvel Software... Selection (Mega Millions)"));
  setWindowIcon(form5::windowIcon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(px(9435), px(3525));
  setFont(windowFont(8.25, false));
  setAutoFillBackground(true);
  QPalette face = palette();
  face.setColor(QPalette::Window, colorFromValue(kButtonFace, SystemColours::Classic));
  setPalette(face);

  // Behind everything else, without border or caption.
  Frame3 = new QFrame(this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  Frame3->setFrameShape(QFrame::NoFrame);
  Frame3->setGeometry(twipsRect(-120, 0, 9495, 3615));

  // The number board: a number from 10 up stands in the row of its tens and
  // the column of its units; 01..09 fill row 0 and Label1 takes its last cell.
  const QFont numberFont = windowFont(8.25, true);
  for (int number = 1; number <= 79; ++number) {
    auto* button = new ColorButton(ColorButton::Face::Raised, this);
    const int control = kNumberControls[static_cast<std::size_t>(number - 1)];
    button->setObjectName(QStringLiteral("Command%1").arg(control));
    button->setText(QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')));
    button->setFont(numberFont);
    const int row = number / 10;
    const int column = number % 10 - (row == 0 ? 1 : 0);
    button->setGeometry(twipsRect(120 + 360 * column, 240 + 360 * row, 375, 375));
    connect(button, &QPushButton::clicked, this, [this, number] { NumberButton_Click(number); });
    board_[static_cast<std::size_t>(number - 1)] = button;
  }

  // The picture buttons: no caption, the tooltip names them.
  for (const PictureButton& entry : kPictureButtons) {
    auto* button = new ColorButton(ColorButton::Face::Raised, this);
    button->setObjectName(QStringLiteral("Command%1").arg(entry.control));
    button->setToolTip(QString::fromLatin1(entry.tooltip));
    button->setIcon(form5::buttonIcon(button->toolTip()));
    button->setIconSize(QSize(24, 24));
    button->setGeometry(twipsRect(entry.left, 2280, 495, 495));
    this->*entry.member = button;
  }
  Command86->stackUnder(Command7);  // "Print" lies under "Play"
  connect(Command59, &QPushButton::clicked, this, [this] { Command59_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command60, &QPushButton::clicked, this, [this] { Command60_Click(); });
  connect(Command84, &QPushButton::clicked, this, [this] { Command84_Click(); });

  // Captions above the lists, and the draw count in the board's free cell.
  auto makeLabel = [this](const char* name, const char* caption, QRect where) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(where);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A stand-in face may run wider than the one asked for: a caption then
    // grows to the right, where nothing stands beside it, instead of being cut.
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    if (needed > where.width()) label->resize(needed, where.height());
    return label;
  };
  Label28 = makeLabel("Label28", "Your Previous History Plays:", twipsRect(5640, 240, 2055, 255));
  Label29 = makeLabel("Label29", "Your Next Play(s) Selections:", twipsRect(5640, 840, 2415, 255));
  Label3 = makeLabel("Label3", "Your Current Play Selection(s):", twipsRect(5640, 1440, 2175, 255));
  Label1 = makeLabel("Label1", "", twipsRect(3360, 240, 375, 255));
  Label1->setFont(windowFont(9.75, true));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // The three lists, one under each caption.
  auto makeList = [this](const char* name, bool locked, int top) {
    auto* list = new form5::PlayList(locked, this);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(twipsRect(4440, top, 4695, 315));
    return list;
  };
  Combo7 = makeList("Combo7", false, 480);
  Combo8 = makeList("Combo8", true, 1080);
  Combo1 = makeList("Combo1", true, 1680);

  // Five panels across the bottom.
  StatusBar1 = new form5::StatusPanels({px(1440), px(953), px(3053), px(2554), px(1440)}, this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFont(windowFont(8.25, true));
  StatusBar1->setGeometry(twipsRect(-120, 3240, 9495, 255));

  Frame3->lower();

  // Focus order: the board from 01 to 79, the picture buttons left to right,
  // then the three lists top to bottom.
  std::vector<QWidget*> chain(board_.begin(), board_.end());
  for (const PictureButton& entry : kPictureButtons) chain.push_back(this->*entry.member);
  chain.insert(chain.end(), {Combo7, Combo8, Combo1});
  setTabChain(chain);
}

void Form5::applyFirstState() {
  for (int number = 1; number <= 79; ++number) {
    ColorButton* button = numberButton(number);
    button->setBackColor(k3DLight);
    button->setEnabled(true);
    button->setHidden(number > 70);
  }
  for (const PictureButton& entry : kPictureButtons) {
    ColorButton* button = this->*entry.member;
    button->setBackColor(kButtonFace);
    button->setDown(false);
  }
  for (ColorButton* button : {Command60, Command5, Command4, Command1, Command7, Command9})
    button->setEnabled(false);
  Command84->setEnabled(true);
  Command59->setEnabled(true);
  Command86->setEnabled(true);
  for (ColorButton* button : {Command60, Command5, Command4, Command1, Command7, Command84,
                              Command9, Command59})
    button->setHidden(false);
  Command86->setHidden(true);

  Label1->setText(QString());
  Label1->setHidden(true);
  for (form5::PlayList* list : {Combo7, Combo8, Combo1}) list->removeAll();
  for (int n = 1; n <= form5::StatusPanels::kPanels; ++n) StatusBar1->setPanelText(n, QString());
}

}  // namespace marnolt
