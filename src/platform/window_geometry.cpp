/*
 * Converts between twips and pixels at 15 to one, places widgets from twips, and moves windows
 * either to the screen's middle or back onto its available area. Centring computes in twips and
 * converts back; keeping on screen measures the frame as the difference between geometry and
 * frameGeometry and leaves the rule to clientOnScreen.
 */
#include "platform/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/window_place.h"

namespace marnolt::geometry {

// Widened first, so large pixel counts cannot overflow int.
long long pixelsToTwips(int pixels) { return static_cast<long long>(pixels) * kTwipsPerPixel; }

// Rounded to the nearest pixel: 22 twips give 1 pixel, 23 give 2.
int twipsToPixels(long long twips) {
  return static_cast<int>(std::llround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height) {
  // Each value is rounded on its own: left 7 and width 7 give 0 and 0, although the right edge at
  // 14 twips would round to 1.
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
               twipsToPixels(height));
}

void placeTwips(QWidget* widget, int left, int top, int width, int height, int offsetTopPx) {
  widget->setGeometry(twipsRect(left, top, width, height).translated(0, -offsetTopPx));
}

long long centredEdge(double screenTwips, double windowTwips) {
  // Integer division drops the remainder toward zero.
  return static_cast<long long>(std::nearbyint(screenTwips - windowTwips)) / 2;
}

void centreOnScreen(QWidget& window) {
  QScreen* screen = window.screen();
  // With neither its own nor a primary screen the window is left where it is.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize screenSize = screen->geometry().size();
  const QSize outer = window.frameGeometry().size();
  // The whole window, its frame included, once the window system gave it one.
  const long long left = centredEdge(static_cast<double>(pixelsToTwips(screenSize.width())),
                                     static_cast<double>(pixelsToTwips(outer.width())));
  const long long top = centredEdge(static_cast<double>(pixelsToTwips(screenSize.height())),
                                    static_cast<double>(pixelsToTwips(outer.height())));
  const QPoint origin = screen->geometry().topLeft();
  // The screen's origin is added so the window centres on its own screen, not at the corner of the
  // whole desktop.
  window.move(origin.x() + twipsToPixels(left), origin.y() + twipsToPixels(top));
}

void keepOnScreen(QWidget& window) {
  QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect client = window.geometry();
  const QRect outer = window.frameGeometry();
  // Before framing both geometries are equal, so every margin is zero.
  const FrameMargins frame{client.left() - outer.left(), client.top() - outer.top(),
                           outer.right() - client.right(), outer.bottom() - client.bottom()};
  const QRect area = screen->availableGeometry();
  const ScreenPoint place =
      clientOnScreen({client.x(), client.y(), client.width(), client.height()}, frame,
                     {area.x(), area.y(), area.width(), area.height()});
  const QPoint shift(place.x - client.x(), place.y - client.y());
  // Moved by the shift: pos() is the frame's corner once the window has a
  // frame, the client area's before.
  if (!shift.isNull()) window.move(window.pos() + shift);
}

}  // namespace marnolt::geometry
