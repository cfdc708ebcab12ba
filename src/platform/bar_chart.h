#pragma once
// A small painted bar chart.
//
// The program drives it with four operations, in this order: ClearBars(),
// setTitle(), AddBar() once per bar, DrawChart(). Bars added since the last
// ClearBars() are shown, with the title, once DrawChart() runs. Everything
// else about the chart's look is fixed in Look and never changed at run time.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace marnolt {

class BarChart : public QWidget {
  Q_OBJECT
 public:
  // One bar. `colour` is a colour value 0x00BBGGRR.
  struct Bar {
    QString label;
    double value = 0;
    std::uint32_t colour = 0;
    bool operator==(const Bar&) const = default;
  };

  // The chart's stored look. Positions and sizes are pixels of the widget.
  struct Look {
    int barWidth = 30;
    int barGap = 30;
    bool showLabel = true;        // each bar's label under the axis, reading upward
    bool useXAxisLabels = true;   // labels stand on the value axis' baseline
    bool showNumbers = true;      // each bar's value
    bool showBarTotal = true;     // the value above its bar
    bool showTotalIfZero = true;  // a value of 0 is written too
    int decimals = 0;
    std::uint32_t bgColor = 0xE0E0E0;
    std::uint32_t plotAreaColor = 0xE0E0E0;
    QString fontName = QStringLiteral("Arial");
    int fontPixels = 11;  // label, axis text and title
    std::uint32_t fontColor = 0x000000;
    bool titleBold = true;
    int titleX = 130, titleY = 0;
    int originX = 25, originY = 150;  // where the axes meet
    int maxX = 400, maxY = 120;       // lengths of the two axes
    int width = 440, height = 169;
  };

  explicit BarChart(QWidget* parent = nullptr);

  // The chart holds no bar afterwards.
  void ClearBars();
  // The text shown as the chart's title at the next DrawChart().
  void setTitle(const QString& title);
  // Adds one bar after the bars added before it.
  void AddBar(const QString& label, double value, std::uint32_t colour);
  // Shows the title and the bars added since ClearBars().
  void DrawChart();

  // What the chart shows now (as of the last DrawChart()).
  const std::vector<Bar>& shownBars() const { return shownBars_; }
  QString shownTitle() const { return shownTitle_; }

  // The top of the value axis for the shown bars.
  double axisTop() const;
  // The text written for a value, with the look's decimals.
  QString valueText(double value) const;

  static QColor colourOf(std::uint32_t value);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Look look_;
  QString title_;
  std::vector<Bar> bars_;
  QString shownTitle_;
  std::vector<Bar> shownBars_;
};

}  // namespace marnolt
