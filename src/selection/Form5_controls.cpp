#include "selection/Form5_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>

namespace marnolt::form5 {

QColor drawnColor(unsigned value) {
  if (value & 0x80000000u) {
    switch (value & 0xFFu) {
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
  return QColor(value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu);
}

// ---- ColorButton ----------------------------------------------------------

ColorButton::ColorButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

void ColorButton::setBackColor(uint value) {
  if (backColor_ == value) return;
  backColor_ = value;
  update();
}

void ColorButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const bool down = isDown();
  p.fillRect(r, drawnColor(backColor_));

  const QColor highlight(255, 255, 255);
  const QColor light = drawnColor(k3DLight);
  const QColor shadow(160, 160, 160);
  const QColor dark(64, 64, 64);
  const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
  auto frame = [&p](int l, int t, int rr, int b, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(l, t, rr - 1, t);
    p.drawLine(l, t, l, b - 1);
    p.setPen(bottomRight);
    p.drawLine(l, b, rr, b);
    p.drawLine(rr, t, rr, b);
  };
  if (down) {
    frame(x0, y0, x1, y1, dark, dark);
    frame(x0 + 1, y0 + 1, x1 - 1, y1 - 1, shadow, light);
  } else {
    frame(x0, y0, x1, y1, highlight, dark);
    frame(x0 + 1, y0 + 1, x1 - 1, y1 - 1, light, shadow);
  }

  const QRect inside = r.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
  if (!icon().isNull()) {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap pm = icon().pixmap(iconSize(), devicePixelRatio(), mode);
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

// ---- PlayList -------------------------------------------------------------

PlayList::PlayList(bool locked, QWidget* parent) : QComboBox(parent), locked_(locked) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setDuplicatesEnabled(true);
  setFocusPolicy(Qt::StrongFocus);
  if (locked_) {
    lineEdit()->setReadOnly(true);
    connect(this, &QComboBox::activated, this, [this] { restoreCodeState(); });
  }
}

QString PlayList::text() const { return currentText(); }

void PlayList::setText(const QString& text) {
  QSignalBlocker block(this);
  setEditText(text);
  keepCodeState();
}

void PlayList::addLine(const QString& line) {
  // Adding an item never changes the text, also when it is the first item.
  QSignalBlocker block(this);
  const QString before = currentText();
  addItem(line);
  if (currentText() != before) setEditText(before);
  keepCodeState();
}

void PlayList::removeAll() {
  QSignalBlocker block(this);
  clear();
  setEditText(QString());
  keepCodeState();
}

void PlayList::keepCodeState() {
  codeText_ = currentText();
  codeIndex_ = currentIndex();
}

void PlayList::restoreCodeState() {
  QSignalBlocker block(this);
  setCurrentIndex(codeIndex_);
  setEditText(codeText_);
}

// ---- StatusPanels ---------------------------------------------------------

StatusPanels::StatusPanels(const std::array<int, kPanels>& widths, QWidget* parent)
    : QStatusBar(parent), widths_(widths) {
  setSizeGripEnabled(false);
  for (int i = 0; i < kPanels; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panels_[static_cast<std::size_t>(i)] = label;
  }
  placePanels();
}

// The panels stand side by side from the left edge, each as high as the bar.
void StatusPanels::placePanels() {
  int left = 0;
  for (int i = 0; i < kPanels; ++i) {
    const int width = widths_[static_cast<std::size_t>(i)];
    panels_[static_cast<std::size_t>(i)]->setGeometry(left, 0, width, height());
    left += width;
  }
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  placePanels();
}

QLabel* StatusPanels::panel(int n) const {
  if (n < 1 || n > kPanels) return nullptr;
  return panels_[static_cast<std::size_t>(n - 1)];
}

QString StatusPanels::panelText(int n) const {
  QLabel* label = panel(n);
  return label ? label->text() : QString();
}

void StatusPanels::setPanelText(int n, const QString& text) {
  if (QLabel* label = panel(n)) label->setText(text);
}

}  // namespace marnolt::form5
