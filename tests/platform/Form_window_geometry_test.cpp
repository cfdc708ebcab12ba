#include "platform/window_geometry.h"

#include <gtest/gtest.h>

namespace marnolt::geometry {
namespace {

TEST(WindowGeometry, CentredEdgeDropsTheRemainderTowardZero) {
  struct Case {
    long long screen, window, edge;
  };
  const Case cases[] = {
      {19200, 9525, 4837},   // odd difference: the half twip is dropped
      {19200, 9540, 4830},
      {9000, 9525, -262},    // wider than the screen: negative, toward zero
      {9000, 9000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(centredEdge(c.screen, c.window), c.edge) << c.window;
  EXPECT_EQ(pixelsToTwips(629), 9435);
  EXPECT_EQ(twipsToPixels(6000), 400);
  EXPECT_EQ(twipsToPixels(5170), 345);
  EXPECT_EQ(twipsToPixels(-120), -8);
}

}  // namespace
}  // namespace marnolt::geometry
