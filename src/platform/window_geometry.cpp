#include "platform/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace marnolt::geometry {

long long pixelsToTwips(int pixels) { return static_cast<long long>(pixels) * kTwipsPerPixel; }

int twipsToPixels(long long twips) {
  return static_cast<int>(std::llround(static_cast<double>(twips) / kTwipsPerPixel));
}

long long centredEdge(long long screenTwips, long long windowTwips) {
  return (screenTwips - windowTwips) / 2;  // integer division drops toward zero
}

void centreOnScreen(QWidget& window) {
  QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize screenSize = screen->geometry().size();
  const QSize outer = window.frameGeometry().size();
  const long long left = centredEdge(pixelsToTwips(screenSize.width()), pixelsToTwips(outer.width()));
  const long long top =
      centredEdge(pixelsToTwips(screenSize.height()), pixelsToTwips(outer.height()));
  const QPoint origin = screen->geometry().topLeft();
  window.move(origin.x() + twipsToPixels(left), origin.y() + twipsToPixels(top));
}

}  // namespace marnolt::geometry
