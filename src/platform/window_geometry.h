#pragma once
// Window positions on the screen in twips, 15 to a pixel, as the windows
// place themselves.

class QWidget;

namespace marnolt::geometry {

inline constexpr int kTwipsPerPixel = 15;

long long pixelsToTwips(int pixels);
// To the nearest pixel.
int twipsToPixels(long long twips);

// One edge of a centred window: the screen's extent less the window's, halved
// with the remainder dropped (toward zero). Negative for a window larger
// than the screen.
long long centredEdge(long long screenTwips, long long windowTwips);

// Moves `window` (its outer frame) to the middle of its screen; its size does
// not change.
void centreOnScreen(QWidget& window);

}  // namespace marnolt::geometry
