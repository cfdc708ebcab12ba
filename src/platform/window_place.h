#pragma once
// Keeping a window on its screen: the rule in plain numbers (screen pixels),
// so that it is tested without a window. window_geometry.h applies it.

namespace marnolt::geometry {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// What the window system draws around a window's client area: its title bar
// above, its borders.
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Where the client area `window` goes so that the whole window, `frame`
// included, lies on `available` (the screen less its panels). A window that
// lies on it stays where it is; one that does not is moved onto it, each
// axis on its own, just as far as it must. A window larger than `available`
// on an axis has its frame's top (or left) edge on the area's, so that its
// title bar and menus stay in reach; its far end goes past the area's.
ScreenPoint clientOnScreen(const ScreenRect& window, const FrameMargins& frame,
                           const ScreenRect& available);

}  // namespace marnolt::geometry
