/*
 * Builds the fixed-size About window and shows the program's title, version, description and
 * notice. The constructor places every control at fixed pixel coordinates, then calls Form_Load,
 * which fills the version label from the build's revision. The window is created with
 * WA_DeleteOnClose, so closing it deletes the object. The OK button, Return, Enter and Escape all
 * go through cmdOK's click, which closes the window.
 */
#include "mainwindow/frmAbout.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>

#ifndef MARNOLT_REVISION
// When the build defines no revision, the version reads "Version 2.1.0".
#define MARNOLT_REVISION 0
#endif

namespace marnolt {

namespace {

// Sizes in pixels (15 twips each): the window's client area is 5730 by 3555.
constexpr int kWidth = 382;
constexpr int kHeight = 237;
constexpr int kTextLeft = 68;
// 382 - 68 - 14 = 300 pixels, which leaves a 14-pixel margin to the right of the texts.
constexpr int kTextWidth = kWidth - kTextLeft - 14;
constexpr int kSeparatorTop = 176;

// Sizes are set in pixels rather than points, so the texts keep to the fixed pixel geometry below.
QFont pixelFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The window's icon: a Mega Ball, gold with a white face and "M" on it.
QPixmap aboutIcon() {
  QPixmap pixmap(32, 32);
  // A transparent fill lets the window show through around the round ball.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The gradient is centred up and to the left of the ball's centre (16, 16), which puts the light
  // part of the shading there.
  QRadialGradient shade(QPointF(11, 10), 20);
  shade.setColorAt(0, QColor(255, 236, 140));
  shade.setColorAt(1, QColor(214, 150, 0));
  painter.setPen(QPen(QColor(150, 100, 0), 1));
  painter.setBrush(shade);
  painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(8, 8, 16, 16));
  painter.setPen(QColor(30, 30, 120));
  painter.setFont(pixelFont(12, true));
  painter.drawText(QRectF(8, 8, 16, 16), Qt::AlignCenter, QStringLiteral("M"));
  return pixmap;
}

// This is a one-pixel-high strip, 6 pixels in from each side. The background must be auto-filled,
// or the palette's Window colour is not painted.
void separatorLine(QWidget* parent, int top, const QColor& colour) {
  auto* line = new QFrame(parent);
  line->setGeometry(6, top, kWidth - 12, 1);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, colour);
  line->setPalette(palette);
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmAbout"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("The Lotto Quorvel Software"));
  // This call replaces the flags given to the base constructor. With CustomizeWindowHint, only the
  // title bar and the close button are shown.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kWidth, kHeight);

  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setGeometry(16, 16, 32, 32);
  picIcon->setPixmap(aboutIcon());

  lblTitle = new QLabel(QStringLiteral("The Lotto Quorvel Software"), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  lblTitle->setGeometry(kTextLeft, 16, kTextWidth, 32);
  lblTitle->setFont(pixelFont(17, true));
  lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  lblVersion = new QLabel(QStringLiteral("Version"), this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setGeometry(kTextLeft, 52, kTextWidth, 16);
  lblVersion->setFont(pixelFont(12));

  // "atomatically" and "build-in" as the player has always seen them: do not correct.
  lblDescription = new QLabel(
      QStringLiteral(
          "The Lotto Quorvel Software provides the latest information about your State's "
          "Lotto game plays, with previous and current Lotto plays, checking for winning "
          "plays, current and previous winning amounts, and will atomatically update its "
          "build-in data base after a Lotto draw."),
      this);
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setGeometry(kTextLeft, 76, kTextWidth, 94);
  lblDescription->setFont(pixelFont(11));
  lblDescription->setWordWrap(true);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // A grey line with a white line directly under it gives a two-tone divider.
  separatorLine(this, kSeparatorTop, QColor(0x80, 0x80, 0x80));
  separatorLine(this, kSeparatorTop + 1, QColor(0xFF, 0xFF, 0xFF));

  lblDisclaimer = new QLabel(
      QStringLiteral("Notice: this program keeps your own record of the game. Always check "
                     "your tickets against the official draw results."),
      this);
  lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
  // The notice is 250 wide and ends at x 266, left of the OK button at x 282.
  lblDisclaimer->setGeometry(16, kSeparatorTop + 10, 250, 44);
  lblDisclaimer->setFont(pixelFont(10));
  lblDisclaimer->setWordWrap(true);
  lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // 382 - 16 - 84 = 282, so the button's right edge sits 16 pixels from the window's edge.
  cmdOK->setGeometry(kWidth - 16 - 84, kSeparatorTop + 12, 84, 24);
  cmdOK->setDefault(true);
  cmdOK->setFocus();
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

  // Form_Load writes to lblVersion, so it must run after that label exists.
  Form_Load();
}

int frmAbout::revision() { return MARNOLT_REVISION; }

QString frmAbout::versionText(int revision) {
  // Major and minor are fixed texts; only the revision comes from the build.
  return QStringLiteral("Version ") + QStringLiteral("2") + QStringLiteral(".") +
         QStringLiteral("1") + QStringLiteral(".") + QString::number(revision);
}

void frmAbout::Form_Load() { lblVersion->setText(versionText(revision())); }

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      // click() emits clicked, so these keys take the mouse's path to cmdOK_Click and close the
      // window.
      cmdOK->click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace marnolt
