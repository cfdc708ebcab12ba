#include "platform/window_geometry.h"

#include <gtest/gtest.h>

namespace marnolt::geometry {
namespace {

TEST(WindowGeometry, CentredEdgeDropsTheRemainderTowardZero) {
  struct Case {
    double screen, window;
    long long edge;
  };
  const Case cases[] = {
      {19200, 9525, 4837},   // odd difference: the half twip is dropped
      {19200, 9540, 4830},
      {9000, 9525, -262},    // wider than the screen: negative, toward zero
      {9000, 9000, 0},
      {15360, 8000, 3680},
      {11520, 9000, 1260},
      {7361, 0, 3680},
      {1000, 1641, -320},
      {1000.5, 0, 500},      // 1000.5 rounds to 1000
      {1001.5, 0, 501},      // 1001.5 rounds to 1002
  };
  for (const Case& c : cases) EXPECT_EQ(centredEdge(c.screen, c.window), c.edge) << c.window;
  EXPECT_EQ(pixelsToTwips(629), 9435);
  EXPECT_EQ(twipsToPixels(6000), 400);
  EXPECT_EQ(twipsToPixels(5170), 345);
  EXPECT_EQ(twipsToPixels(-120), -8);
}

}  // namespace
}  // namespace marnolt::geometry
