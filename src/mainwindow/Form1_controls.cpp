/*
 * Helpers used while building and updating the main window. Toggle rows and label captions pass
 * through Windows-1252 text, because the display and search steps work on those bytes. The fonts
 * use fixed pixel sizes. fitColumns() and fitRows() read the widget's current font and geometry,
 * so they run after the widget has been given both.
 */
#include "mainwindow/Form1_controls.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "mainwindow/display_steps.h"
#include "platform/widgets/line_model.h"

namespace marnolt {

void PictureCaptionButton::paintEvent(QPaintEvent* event) {
  // Without both a caption and a picture the stock push button painting is used unchanged.
  if (text().isEmpty() || icon().isNull()) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The text and icon are cleared so the style draws only the bevel, and the two are then placed
  // by hand below.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  QFont small = font();
  small.setPixelSize(9);
  small.setBold(true);
  const QFontMetrics metrics(small);
  const QRect inside = rect().adjusted(2, 2, -2, -2);
  // The picture takes what height the caption leaves, up to the icon size and never under 8
  // pixels: in a 33-pixel button (29 inside) with a caption font 11 pixels high and a 24-pixel
  // icon, side = max(8, min(24, 18)) = 18.
  const int side = std::max(8, std::min(iconSize().height(), inside.height() - metrics.height()));
  icon().paint(&painter, QRect(inside.x() + (inside.width() - side) / 2, inside.y(), side, side),
               Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  painter.setFont(small);
  // The caption's box sits on the bottom of the inner rectangle, so the picture above and the
  // caption below share the inside.
  painter.drawText(QRect(inside.x(), inside.bottom() - metrics.height() + 1, inside.width(),
                         metrics.height()),
                   Qt::AlignCenter, text());
}

void clickNumberToggle(QWidget* button) {
  const Colour now = backColor(button);
  const Colour next = numberToggleClicked(now);
  // The colour is set only when numberToggleClicked() changes it.
  if (next != now) setBackColor(button, next);
}

void showToggleRow(const std::array<QPushButton*, 6>& row, const QString& drawLineText) {
  // Every button gets the colour and caption from the same index of displayedToggles(), so the row
  // order matches that of the draw line's numbers.
  const std::array<ButtonState, 6> shown = displayedToggles(toWindows1252(drawLineText));
  for (std::size_t i = 0; i < row.size(); ++i) setBackColor(row[i], shown[i].backColor);
  for (std::size_t i = 0; i < row.size(); ++i) row[i]->setText(fromWindows1252(shown[i].Caption));
}

search::ToggleRow readToggles(const std::array<QPushButton*, 6>& row) {
  search::ToggleRow toggles;
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Captions go back to Windows-1252, the same form showToggleRow() converted them from.
    toggles[i].caption = toWindows1252(row[i]->text());
    toggles[i].backColor = backColor(row[i]);
  }
  return toggles;
}

void setCaption(QLabel* label, const QString& text) {
  // The round trip through Windows-1252 lets captionShown() turn "&&" into one "&" on the bytes
  // the display steps handle.
  label->setText(fromWindows1252(captionShown(toWindows1252(text))));
}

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
    // Clearing the index first keeps setEditText() from leaving an item chosen.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
  } else {
    // A text not among the items gives index -1, which leaves the drop-down with nothing chosen.
    combo->setCurrentIndex(combo->findText(text));
  }
}

void clearCombo(QComboBox* combo) {
  combo->clear();
  if (combo->isEditable()) combo->clearEditText();
}

void fitColumns(QWidget* widget, int columns, int maxWidth) {
  // No character is narrower than a pixel: columns past `maxWidth` would not
  // fit anyway, and are not measured.
  columns = std::min(columns, maxWidth);
  const QFontMetrics metrics(widget->font());
  // The width is measured on a run of '0' characters; with a fixed-pitch font this equals any line
  // of that many columns.
  int needed = metrics.horizontalAdvance(QString(columns, u'0'));
  if (auto* list = qobject_cast<QListView*>(widget)) {
    // A list also needs both frame edges, the vertical scroll bar and 8 pixels of slack.
    needed += 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
  } else {
    needed += 34;  // frame, margins and the arrow of a drop-down
  }
  needed = std::min(needed, maxWidth);
  // The widget only grows: at 47 columns of a 7-pixel '0', a drop-down needs 329 + 34 = 363 pixels
  // and is widened only if it is narrower.
  if (needed > widget->width()) widget->resize(needed, widget->height());
}

void fitRows(QListView* list) {
  // An empty list measures a line of its own for the time it takes.
  int row = 0;
  // A line's height comes from the first row; empty lists of the two known kinds are filled with
  // one "0" line for the measurement and emptied again, and other empty views give 0 and are left
  // as they are.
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
  // At least one line always remains: a list 126 pixels high with a 1-pixel frame and 15-pixel
  // lines keeps (126 - 2) / 15 = 8 lines and becomes 8 * 15 + 2 = 122 high.
  const int rows = std::max(1, (list->height() - chrome) / row);
  list->resize(list->width(), rows * row + chrome);
}

}  // namespace marnolt
