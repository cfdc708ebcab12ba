#pragma once
// Twips, 15 to a pixel: how both windows give the places and sizes of their
// controls and how they centre themselves on the screen, and keeping a
// window on the screen.

#include <QRect>

class QWidget;

namespace marnolt::geometry {

inline constexpr int kTwipsPerPixel = 15;

long long pixelsToTwips(int pixels);
// To the nearest pixel.
int twipsToPixels(long long twips);

// A rectangle given in twips, in pixels.
QRect twipsRect(int left, int top, int width, int height);
// Places a widget at a position and size given in twips, relative to its
// parent, less `offsetTopPx` pixels at the top (a tab page starts below the
// tab strip that the twips count in).
void placeTwips(QWidget* widget, int left, int top, int width, int height, int offsetTopPx = 0);

// One edge of a centred window: the screen's extent less the window's,
// rounded to a whole twip (halves to the even number), halved with the
// remainder dropped (toward zero). Negative for a window larger than the
// screen.
long long centredEdge(double screenTwips, double windowTwips);

// Moves `window` (its outer frame) to the middle of its screen; its size does
// not change.
void centreOnScreen(QWidget& window);

// Moves `window` onto its screen's available area (the screen less its
// panels) where the place it was given puts part of it, its frame included,
// off that area; a window that lies on it stays. Its size does not change.
// The rule is clientOnScreen (window_place.h). Before the window system has
// framed a window its frame is not known and counts as none.
void keepOnScreen(QWidget& window);

}  // namespace marnolt::geometry
