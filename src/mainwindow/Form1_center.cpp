/*
 * Centres a window on its screen: the screen and frame sizes go to twips, centerForm() picks the
 * left and top edges, and these come back as pixels.
 */
#include "mainwindow/Form1_center.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "mainwindow/main_display.h"

namespace marnolt {

void CenterForm(QWidget& window) {
  QScreen* screen = window.screen();
  // Before the window is shown it may have no screen; the primary one is used, and with none at
  // all the window stays where it is.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  // The whole window, its frame included, once the window system gave it one.
  const QSize size = window.frameGeometry().size();
  const FormPosition position =
      centerForm(double(area.width()) * kTwipsPerPixel, double(area.height()) * kTwipsPerPixel,
                 double(size.width()) * kTwipsPerPixel, double(size.height()) * kTwipsPerPixel);
  // centerForm() gives edges relative to the screen, so the screen's origin is added for screens
  // not at (0, 0); the division truncates toward zero.
  window.move(area.x() + static_cast<int>(position.Left / kTwipsPerPixel),
              area.y() + static_cast<int>(position.Top / kTwipsPerPixel));
}

}  // namespace marnolt
