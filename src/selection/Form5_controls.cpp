/*
 * Provides the two custom controls of the play-selection window. PlayList is an editable combo box
 * whose text is set only from code. Each of its setters blocks signals, so changes made by code do
 * not trigger connected handlers. Its items come from shared lines on a line model. StatusPanels
 * lays five labels side by side at fixed widths and places them again on every resize.
 */
#include "selection/Form5_controls.h"

#include "platform/widgets/locked_combo.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace marnolt::form5 {

// ---- PlayList -------------------------------------------------------------

PlayList::PlayList(bool locked, QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Enter does not turn typed text into an item, and duplicates are allowed, so the same play line
  // can appear twice.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setDuplicatesEnabled(true);
  setFocusPolicy(Qt::StrongFocus);
  useLineModel(this);
  // The lock is applied last, after the line model is in place.
  if (locked) lockCombo(this);
}

QString PlayList::text() const { return currentText(); }

void PlayList::setText(const QString& text) {
  QSignalBlocker block(this);
  setEditText(text);
}

void PlayList::addLine(const QString& line) {
  // Adding an item never changes the text, also when it is the first item.
  QSignalBlocker block(this);
  const QString before = currentText();
  addItem(line);
  // A combo box that gains its first item selects it, which would replace the edit text; the
  // earlier text is restored.
  if (currentText() != before) setEditText(before);
}

void PlayList::setLines(SharedLines lines) {
  QSignalBlocker block(this);
  const QString before = currentText();
  shareComboLines(this, std::move(lines));
  if (currentText() != before) setEditText(before);
}

void PlayList::removeAll() {
  QSignalBlocker block(this);
  clear();
  // clear() drops only the items, so the edit text is emptied separately.
  setEditText(QString());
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
  // With widths 10 and 20, panel 1 covers 0..10 and panel 2 covers 10..30; every panel takes the
  // bar's full height.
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
  // Numbers outside 1..5 give null, so setPanelText ignores them.
  if (n < 1 || n > kPanels) return nullptr;
  return panels_[static_cast<std::size_t>(n - 1)];
}

void StatusPanels::setPanelText(int n, const QString& text) {
  if (QLabel* label = panel(n)) label->setText(text);
}

}  // namespace marnolt::form5
