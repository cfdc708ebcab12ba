#include "platform/widgets/locked_combo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace marnolt {

namespace {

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

}  // namespace marnolt
