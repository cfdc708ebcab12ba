#include "platform/bar_chart.h"

#include <gtest/gtest.h>

#include <QImage>

namespace marnolt {
namespace {

using Bar = BarChart::Bar;

TEST(BarChart, ShowsTheBarsAddedSinceClearBarsOnlyOnceDrawn) {
  BarChart chart;
  chart.setTitle("Old");
  chart.AddBar("01", 4, 0xFF);
  chart.DrawChart();

  chart.ClearBars();
  chart.setTitle("New title");
  chart.AddBar("05", 3, 0xFF);
  chart.AddBar("12", 0, 0x999999);
  // Nothing changes on screen until DrawChart.
  EXPECT_EQ(chart.shownTitle(), "Old");
  EXPECT_EQ(chart.shownBars(), (std::vector<Bar>{{"01", 4, 0xFF}}));

  chart.DrawChart();
  EXPECT_EQ(chart.shownTitle(), "New title");
  EXPECT_EQ(chart.shownBars(), (std::vector<Bar>{{"05", 3, 0xFF}, {"12", 0, 0x999999}}));
}

TEST(BarChart, KeepsItsStoredLook) {
  BarChart chart;
  const BarChart::Look look;
  EXPECT_EQ(chart.size(), QSize(440, 169));
  EXPECT_EQ(look.barWidth, 30);
  EXPECT_EQ(look.barGap, 30);
  EXPECT_TRUE(look.showTotalIfZero);
  EXPECT_EQ(look.decimals, 0);
  EXPECT_EQ(look.bgColor, 0xE0E0E0u);
  EXPECT_EQ(look.plotAreaColor, 0xE0E0E0u);
  EXPECT_EQ(look.fontName, "Arial");
  EXPECT_EQ(chart.valueText(7), "7");
  EXPECT_EQ(chart.valueText(0), "0");
}

TEST(BarChart, ValueAxisCoversTheHighestBar) {
  struct Case {
    std::vector<double> values;
    double top;
  };
  const std::vector<Case> cases = {
      {{}, 5}, {{0, 0}, 5}, {{3, 1}, 3}, {{7, 2}, 8}, {{12, 9}, 15}, {{100, 50}, 100},
  };
  for (const Case& c : cases) {
    BarChart chart;
    for (double v : c.values) chart.AddBar("01", v, 0);
    chart.DrawChart();
    EXPECT_EQ(chart.axisTop(), c.top) << c.values.size();
  }
}

// Paints the bars in their colours from the axis up, in the order added and
// with the stored width and gap, on the stored background.
TEST(BarChart, PaintsBarsInTheirColoursOnTheBackground) {
  BarChart chart;
  chart.ClearBars();
  chart.setTitle("Title");
  chart.AddBar("05", 10, 0x0000FF);   // red
  chart.AddBar("12", 5, 0x996600);    // RGB(0, 102, 153)
  chart.AddBar("23", 0, 0x999999);    // no bar at all
  chart.DrawChart();
  QImage image = chart.grab().toImage();
  ASSERT_EQ(image.size(), QSize(440, 169));
  const BarChart::Look l;
  auto barCentre = [&](int i) { return l.originX + l.barGap + i * (l.barWidth + l.barGap) + 15; };

  EXPECT_EQ(image.pixelColor(435, 165), QColor(0xE0, 0xE0, 0xE0));
  // Bar 1 reaches the top of the axis (10 of 10), bar 2 half-way.
  EXPECT_EQ(image.pixelColor(barCentre(0), l.originY - 5), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(barCentre(0), l.originY - l.maxY + 3), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(barCentre(1), l.originY - 5), QColor(0, 102, 153));
  EXPECT_EQ(image.pixelColor(barCentre(1), l.originY - l.maxY / 2 + 3), QColor(0, 102, 153));
  EXPECT_NE(image.pixelColor(barCentre(1), l.originY - l.maxY / 2 - 20), QColor(0, 102, 153));
  // The gap between bars and the zero bar show the plot area.
  EXPECT_EQ(image.pixelColor(barCentre(0) + 30, l.originY - 5), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(image.pixelColor(barCentre(2), l.originY - 40), QColor(0xE0, 0xE0, 0xE0));
}

}  // namespace
}  // namespace marnolt
