#include "platform/window_geometry.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

// A window put partly off the screen comes onto it, frame and all, before
// it is shown and once it is; its size stays, and one on the screen stays put.
TEST(WindowGeometry, KeepOnScreenMovesAWindowOntoTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "not shown yet");
    QWidget window;
    window.setFixedSize(300, 200);
    if (shown) window.show();
    window.move(area.left() + 40, area.top() + 30);
    const QRect placed = window.frameGeometry();
    keepOnScreen(window);
    EXPECT_EQ(window.frameGeometry(), placed);

    window.move(area.right() - 100, area.bottom() - 50);
    keepOnScreen(window);
    EXPECT_TRUE(area.contains(window.frameGeometry())) << window.frameGeometry().x() << ","
                                                       << window.frameGeometry().y();
    EXPECT_EQ(window.frameGeometry().bottomRight(), area.bottomRight());
    EXPECT_EQ(window.size(), QSize(300, 200));

    // Higher than the screen: its top on the screen's, its left kept.
    window.setFixedSize(300, area.height() + 100);
    window.move(area.left() + 40, area.top() - 50);
    keepOnScreen(window);
    EXPECT_EQ(window.frameGeometry().topLeft(), area.topLeft() + QPoint(40, 0));
  }
}

}  // namespace
}  // namespace marnolt::geometry
