/*
 * Turns colour values into QColors and paints ColorButton in two faces. A value with its top bit
 * set names a system colour by index, shaded from the desktop palette or from fixed classic
 * shades; any other value is packed RGB. A Flat button is drawn by its style from a style sheet
 * rebuilt on each colour change; a Raised button paints its frame, icon, text and focus mark
 * itself.
 */
#include "platform/widgets/color_button.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QVariant>

namespace marnolt {

namespace {

// Indices without their own case fall back to the button colour, so an unknown system colour still
// draws as a plain button.
QColor desktopColor(std::uint32_t index) {
  const QPalette palette = QApplication::palette();
  switch (index) {
    case 5:  // window background
      return palette.color(QPalette::Base);
    case 8:  // window text
      return palette.color(QPalette::Text);
    case 18:  // button text
      return palette.color(QPalette::ButtonText);
    default:  // 15, the button face, and everything else
      return palette.color(QPalette::Button);
  }
}

// Only the low byte selects the shade, so 0x105 reads as 0x05; any other index gets the
// button-face grey.
QColor classicColor(std::uint32_t index) {
  switch (index & 0xFFu) {
    case 0x05: return QColor(255, 255, 255);  // window
    case 0x08: return QColor(0, 0, 0);        // window text
    case 0x0F: return QColor(240, 240, 240);  // button face
    case 0x10: return QColor(160, 160, 160);  // button shadow
    case 0x12: return QColor(0, 0, 0);        // button text
    case 0x14: return QColor(255, 255, 255);  // 3-D highlight
    case 0x15: return QColor(105, 105, 105);  // 3-D dark shadow
    case 0x16: return QColor(227, 227, 227);  // 3-D light
    default: return QColor(240, 240, 240);
  }
}

}  // namespace

QColor colorFromValue(Colour value, SystemColours system) {
  if (value & 0x80000000u) {
    const std::uint32_t index = value & 0xFFFFFFu;
    return system == SystemColours::Desktop ? desktopColor(index) : classicColor(index);
  }
  // Red is the low byte, then green, then blue: 0x00FF8040 gives red 64, green 128, blue 255; the
  // top byte is ignored.
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

ColorButton::ColorButton(Face face, QWidget* parent) : QPushButton(parent), face_(face) {
  // A raised button does not become the default button when it takes focus, and takes focus from
  // both Tab and clicks, which paintRaised marks with its focus rectangle.
  if (face_ == Face::Raised) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
  } else {
    applyFlatFace();
  }
}

void ColorButton::setBackColor(uint value) {
  // Equal values return early, so setting the same colour neither rebuilds the style sheet nor
  // repaints.
  if (backColor_ == value) return;
  backColor_ = value;
  // A flat button's colour lives in its style sheet, which must be rebuilt; a raised one reads
  // backColor_ when it paints.
  if (face_ == Face::Flat) applyFlatFace();
  update();
}

void ColorButton::applyFlatFace() {
  const QColor color = colorFromValue(backColor_);
  // Border and pressed fill are the colour darkened by factors 150 and 115; for a grey of 240 the
  // border is 160.
  const QColor border = color.darker(150);
  setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2;"
                     " border-radius: 2px; padding: 1px; }"
                     " QPushButton:pressed { background-color: %3; }"
                     " QPushButton:focus { border: 1px solid palette(highlight); }")
          .arg(color.name(), border.name(), color.darker(115).name()));
}

void ColorButton::paintEvent(QPaintEvent* event) {
  if (face_ == Face::Flat) {
    QPushButton::paintEvent(event);
  } else {
    paintRaised();
  }
}

void ColorButton::paintRaised() {
  QPainter p(this);
  const QRect r = rect();
  const bool down = isDown();
  p.fillRect(r, colorFromValue(backColor_, SystemColours::Classic));

  const QColor highlight(255, 255, 255);
  const QColor light = colorFromValue(k3DLight, SystemColours::Classic);
  const QColor shadow(160, 160, 160);
  const QColor dark(64, 64, 64);
  const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
  // Each frame's top-left lines stop one pixel short, so the bottom-right pen owns both far
  // corners.
  auto frame = [&p](int l, int t, int rr, int b, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(l, t, rr - 1, t);
    p.drawLine(l, t, l, b - 1);
    p.setPen(bottomRight);
    p.drawLine(l, b, rr, b);
    p.drawLine(rr, t, rr, b);
  };
  // Pressed: dark outside and the inner shades swapped, so the button looks sunken; raised: white
  // and dark outside, light and shadow inside.
  if (down) {
    frame(x0, y0, x1, y1, dark, dark);
    frame(x0 + 1, y0 + 1, x1 - 1, y1 - 1, shadow, light);
  } else {
    frame(x0, y0, x1, y1, highlight, dark);
    frame(x0 + 1, y0 + 1, x1 - 1, y1 - 1, light, shadow);
  }

  // Content sits inside the two-pixel frame and moves one pixel right and down while the button is
  // held down.
  const QRect inside = r.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
  if (!icon().isNull()) {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap pm = icon().pixmap(iconSize(), devicePixelRatio(), mode);
    // At a high pixel ratio the pixmap holds more device pixels than its logical size, so centring
    // uses the logical size.
    const QSize logical = pm.deviceIndependentSize().toSize();
    const QPoint at(inside.left() + (inside.width() - logical.width()) / 2,
                    inside.top() + (inside.height() - logical.height()) / 2);
    p.drawPixmap(at, pm);
  }
  if (!text().isEmpty()) {
    p.setFont(font());
    const QString shown = text();
    if (isEnabled()) {
      p.setPen(Qt::black);
      p.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, shown);
    } else {
      // Disabled text is embossed: a white copy one pixel down and right, then the grey text over
      // it.
      p.setPen(highlight);
      p.drawText(inside.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, shown);
      p.setPen(shadow);
      p.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, shown);
    }
  }
  if (hasFocus()) {
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawRect(r.adjusted(3, 3, -4, -4));
  }
}

Colour backColor(const QWidget* button) {
  const auto* colored = qobject_cast<const ColorButton*>(button);
  return colored ? colored->backColor() : kButtonFace;
}

void setBackColor(QWidget* button, Colour value) {
  if (auto* colored = qobject_cast<ColorButton*>(button)) colored->setBackColor(value);
}

}  // namespace marnolt
