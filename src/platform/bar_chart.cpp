/*
 * Paints a bar chart in a widget whose size and look come from a fixed Look. ClearBars, setTitle
 * and AddBar change only the pending title and bars. DrawChart copies them into the shown state
 * and asks for a repaint, so paintEvent reads only shownBars_ and shownTitle_. Each paint fills
 * the background and plot area, then draws the value axis with ticks scaled to axisTop, then each
 * bar with its value and upright label, and then the title.
 */
#include "platform/bar_chart.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace marnolt {

namespace {

QFont lookFont(const BarChart::Look& look, bool bold) {
  QFont font(look.fontName);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(look.fontPixels);
  font.setBold(bold);
  return font;
}

// A step of 1, 2 or 5 times a power of ten (never below 1) giving about five
// intervals up to `top`.
double axisStep(double top) {
  double raw = top / 5.0;
  if (raw <= 1.0) return 1.0;
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double norm = raw / magnitude;
  // Rounds up to the next 1, 2, 5 or 10 of the magnitude: top 37 gives raw 7.4 and step 10, and
  // top 120 gives raw 24, norm 2.4 and step 50.
  double factor = norm <= 1.0 ? 1.0 : norm <= 2.0 ? 2.0 : norm <= 5.0 ? 5.0 : 10.0;
  return factor * magnitude;
}

}  // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
  // paintEvent fills the whole rect itself, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(look_.width, look_.height);
}

void BarChart::ClearBars() { bars_.clear(); }

void BarChart::setTitle(const QString& title) { title_ = title; }

void BarChart::AddBar(const QString& label, double value, std::uint32_t colour) {
  bars_.push_back({label, value, colour});
}

void BarChart::DrawChart() {
  shownTitle_ = title_;
  // Copying lets callers rebuild the pending bars without changing what is painted until the next
  // DrawChart.
  shownBars_ = bars_;
  update();
}

QColor BarChart::colourOf(std::uint32_t value) {
  // The low byte is red, the next green and the third blue; the top byte is dropped.
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

QSize BarChart::sizeHint() const { return {look_.width, look_.height}; }
QSize BarChart::minimumSizeHint() const { return sizeHint(); }

double BarChart::axisTop() const {
  double highest = 0;
  for (const Bar& bar : shownBars_) highest = std::max(highest, bar.value);
  // With no positive value the axis still runs to 5, which also keeps yOf from dividing by zero.
  if (highest <= 0) return 5.0;
  double step = axisStep(highest);
  // Highest 37 with step 10 gives ceil(3.7) * 10 = 40.
  return std::ceil(highest / step) * step;
}

QString BarChart::valueText(double value) const {
  return QString::number(value, 'f', look_.decimals);
}

void BarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Look& l = look_;
  const QColor ink = colourOf(l.fontColor);
  painter.fillRect(rect(), colourOf(l.bgColor));

  const int plotTop = l.originY - l.maxY;
  const QRect plot(l.originX, plotTop, l.maxX, l.maxY);
  painter.fillRect(plot, colourOf(l.plotAreaColor));

  // Value axis: ticks and their numbers.
  const QFont axisFont = lookFont(l, false);
  const QFontMetrics axisMetrics(axisFont);
  painter.setFont(axisFont);
  const double top = axisTop();
  const double step = axisStep(top);
  auto yOf = [&](double value) {
    // Maps a value to a pixel row: with top 40, maxY 120 and originY 150, the value 10 lands on
    // row 120.
    return l.originY - static_cast<int>(std::lround(value / top * l.maxY));
  };
  // The half-step slack lets the tick at top be drawn even when repeated addition drifts slightly
  // past it.
  for (double tick = 0; tick <= top + step / 2; tick += step) {
    int y = yOf(tick);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    // No grid line at zero, where the horizontal axis is drawn.
    if (tick > 0) painter.drawLine(l.originX + 1, y, l.originX + l.maxX, y);
    painter.setPen(ink);
    painter.drawLine(l.originX - 3, y, l.originX, y);
    QRect textBox(0, y - axisMetrics.height() / 2, l.originX - 5, axisMetrics.height());
    painter.drawText(textBox, Qt::AlignRight | Qt::AlignVCenter, valueText(tick));
  }
  painter.setPen(ink);
  painter.drawLine(l.originX, plotTop, l.originX, l.originY);
  painter.drawLine(l.originX, l.originY, l.originX + l.maxX, l.originY);

  // Bars, each with its value above it and its label under the axis.
  const QFont labelFont = lookFont(l, false);
  const QFontMetrics labelMetrics(labelFont);
  painter.setFont(labelFont);
  for (std::size_t i = 0; i < shownBars_.size(); ++i) {
    const Bar& bar = shownBars_[i];
    // With the defaults, bar 0 starts at x 55 and bar 1 at x 115.
    const int left = l.originX + l.barGap + static_cast<int>(i) * (l.barWidth + l.barGap);
    const int centre = left + l.barWidth / 2;
    // A negative value is clamped to the baseline, so no bar is filled, but its value text is
    // still written there.
    const int barTop = yOf(std::max(0.0, bar.value));
    if (barTop < l.originY) {
      QRect barRect(left, barTop, l.barWidth, l.originY - barTop);
      painter.fillRect(barRect, colourOf(bar.colour));
      painter.setPen(ink);
      // The outline is one pixel narrower, so its right edge stays inside the filled area.
      painter.drawRect(barRect.adjusted(0, 0, -1, 0));
    }
    if (l.showNumbers && l.showBarTotal && (bar.value != 0 || l.showTotalIfZero)) {
      QRect valueBox(left - l.barGap / 2, barTop - labelMetrics.height() - 1,
                     l.barWidth + l.barGap, labelMetrics.height());
      painter.setPen(ink);
      painter.drawText(valueBox, Qt::AlignHCenter | Qt::AlignBottom, valueText(bar.value));
    }
    if (l.showLabel && l.useXAxisLabels) {
      painter.setPen(ink);
      // This is the height below the axis, less a 3 px margin; with the defaults it is 169 - 150 -
      // 3 = 16 px.
      const int room = l.height - l.originY - 3;
      // Saving and restoring keeps this bar's translation and rotation out of the next bar.
      painter.save();
      painter.translate(centre, l.originY + 3);
      painter.rotate(-90);
      // Reads upward and ends at the axis.
      QRect box(-room, -labelMetrics.height() / 2, room, labelMetrics.height());
      painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, bar.label);
      painter.restore();
    }
  }

  // Title.
  if (!shownTitle_.isEmpty()) {
    const QFont titleFont = lookFont(l, l.titleBold);
    painter.setFont(titleFont);
    painter.setPen(ink);
    const QFontMetrics titleMetrics(titleFont);
    // A point given to drawText is the baseline, so adding the ascent puts the text's top at
    // titleY.
    painter.drawText(QPoint(l.titleX, l.titleY + titleMetrics.ascent()), shownTitle_);
  }
}

}  // namespace marnolt
