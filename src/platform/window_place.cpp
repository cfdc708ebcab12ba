#include "platform/window_place.h"

#include <algorithm>

namespace marnolt::geometry {

namespace {

// One axis: the outer start (frame included) of an extent `size` that would
// start at `start`, kept within [areaStart, areaStart + areaSize).
long long keptWithin(long long start, long long size, long long areaStart, long long areaSize) {
  if (size >= areaSize) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaSize - size);
}

}  // namespace

ScreenPoint clientOnScreen(const ScreenRect& window, const FrameMargins& frame,
                           const ScreenRect& available) {
  // In wide integers: a frame's margins and a window's extent add up.
  const long long outerLeft = static_cast<long long>(window.left) - frame.left;
  const long long outerTop = static_cast<long long>(window.top) - frame.top;
  const long long outerWidth = static_cast<long long>(window.width) + frame.left + frame.right;
  const long long outerHeight = static_cast<long long>(window.height) + frame.top + frame.bottom;
  const long long left = keptWithin(outerLeft, outerWidth, available.left, available.width);
  const long long top = keptWithin(outerTop, outerHeight, available.top, available.height);
  return {static_cast<int>(left + frame.left), static_cast<int>(top + frame.top)};
}

}  // namespace marnolt::geometry
