#include "mainwindow/Form1_controls.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <array>

#include "mainwindow/Form1_lines.h"

namespace marnolt {

namespace {

constexpr const char* kBackColorProperty = "backColor";

QColor systemColor(std::uint32_t index) {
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

// Keeps a locked drop-down's text: the player may open the list and read it,
// but keys, the wheel and a choice from the list change nothing.
class ComboLock : public QObject {
 public:
  explicit ComboLock(QComboBox* combo) : QObject(combo), combo_(combo) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (watched != combo_) remember();  // the list opens
        break;
      case QEvent::Wheel:
        return watched == combo_ || watched == combo_->lineEdit();
      case QEvent::KeyPress: {
        if (watched != combo_ && watched != combo_->lineEdit()) break;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        switch (key->key()) {
          case Qt::Key_Up:
          case Qt::Key_Down:
          case Qt::Key_PageUp:
          case Qt::Key_PageDown:
            return !alt;
          default:
            break;
        }
        break;
      }
      default:
        break;
    }
    return false;
  }

  void remember() {
    text_ = combo_->currentText();
    index_ = combo_->currentIndex();
  }

  void restore() {
    const QSignalBlocker block(combo_);
    combo_->setCurrentIndex(index_);
    combo_->setEditText(text_);
  }

 private:
  QComboBox* combo_;
  QString text_;
  int index_ = -1;
};

}  // namespace

QColor colorFromValue(std::uint32_t value) {
  if (value & 0x80000000u) return systemColor(value & 0xFFFFFFu);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

void PictureCaptionButton::paintEvent(QPaintEvent* event) {
  if (text().isEmpty() || icon().isNull()) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  QFont small = font();
  small.setPixelSize(9);
  small.setBold(true);
  const QFontMetrics metrics(small);
  const QRect inside = rect().adjusted(2, 2, -2, -2);
  const int side = std::max(8, std::min(iconSize().height(), inside.height() - metrics.height()));
  icon().paint(&painter, QRect(inside.x() + (inside.width() - side) / 2, inside.y(), side, side),
               Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  painter.setFont(small);
  painter.drawText(QRect(inside.x(), inside.bottom() - metrics.height() + 1, inside.width(),
                         metrics.height()),
                   Qt::AlignCenter, text());
}

void setBackColor(QAbstractButton* button, std::uint32_t value) {
  button->setProperty(kBackColorProperty, QVariant::fromValue<uint>(value));
  const QColor color = colorFromValue(value);
  const QColor border = color.darker(150);
  button->setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2;"
                     " border-radius: 2px; padding: 1px; }"
                     " QPushButton:pressed { background-color: %3; }"
                     " QPushButton:focus { border: 1px solid palette(highlight); }")
          .arg(color.name(), border.name(), color.darker(115).name()));
}

std::uint32_t backColor(const QWidget* button) {
  const QVariant value = button->property(kBackColorProperty);
  return value.isValid() ? value.toUInt() : kButtonFace;
}

void clickNumberToggle(QAbstractButton* button) {
  const Colour now = backColor(button);
  const Colour next = numberToggleClicked(now);
  if (next != now) setBackColor(button, next);
}

QString shownCaption(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        shown += u'&';
        ++i;
      }
      continue;  // a single "&" marks the access key
    }
    shown += caption[i];
  }
  return shown;
}

void setCaption(QLabel* label, const QString& text) { label->setText(shownCaption(text)); }

QFont fixedColumnFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPixelSize(11);
  return font;
}

QFont boldCaptionFont() {
  QFont font = QApplication::font();
  font.setPixelSize(11);
  font.setBold(true);
  return font;
}

void setComboText(QComboBox* combo, const QString& text) {
  if (combo->isEditable()) {
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
  } else {
    combo->setCurrentIndex(combo->findText(text));
  }
}

void clearCombo(QComboBox* combo) {
  combo->clear();
  if (combo->isEditable()) combo->clearEditText();
}

void lockCombo(QComboBox* combo) {
  combo->setEditable(true);
  combo->lineEdit()->setReadOnly(true);
  auto* lock = new ComboLock(combo);
  combo->installEventFilter(lock);
  combo->lineEdit()->installEventFilter(lock);
  // The list's popup frame shows itself when the list opens.
  if (QWidget* popup = combo->view()->parentWidget()) popup->installEventFilter(lock);
  QObject::connect(combo, qOverload<int>(&QComboBox::activated), lock, [lock] { lock->restore(); });
}

void fitColumns(QWidget* widget, int columns) {
  const QFontMetrics metrics(widget->font());
  int needed = metrics.horizontalAdvance(QString(columns, u'0'));
  if (auto* list = qobject_cast<QListView*>(widget)) {
    needed += 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
  } else {
    needed += 34;  // frame, margins and the arrow of a drop-down
  }
  if (needed > widget->width()) widget->resize(needed, widget->height());
}

void fitRows(QListView* list) {
  // An empty list measures a line of its own for the time it takes.
  int row = 0;
  if (list->model()->rowCount() > 0) {
    row = list->sizeHintForRow(0);
  } else if (auto* items = qobject_cast<QListWidget*>(list)) {
    items->addItem(QStringLiteral("0"));
    row = list->sizeHintForRow(0);
    items->clear();
  } else if (auto* lines = qobject_cast<LineList*>(list)) {
    lines->setLines(shareLines({"0"}));
    row = list->sizeHintForRow(0);
    lines->clear();
  }
  if (row <= 0) return;
  const int chrome = 2 * list->frameWidth();
  const int rows = std::max(1, (list->height() - chrome) / row);
  list->resize(list->width(), rows * row + chrome);
}

}  // namespace marnolt
