/*
 * One application-wide event filter turns Return or Enter on an enabled, focused push button into
 * a click, except in dialogs. installButtonKeys creates the filter as a child of the application;
 * the static QPointer becomes null if the filter is destroyed.
 */
#include "platform/button_keys.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace marnolt {

namespace {

class ButtonKeyFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // The keypad modifier is allowed because keypad Enter carries it; any other modifier lets the
    // key pass.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    // Key events reach the button that has the focus.
    if (button == nullptr || !button->isEnabled()) return false;
    if (qobject_cast<QDialog*>(button->window()) != nullptr) return false;
    // An auto-repeat is still consumed, so holding the key down clicks only once.
    if (!key->isAutoRepeat()) button->click();
    return true;
  }
};

}  // namespace

void installButtonKeys() {
  static QPointer<ButtonKeyFilter> filter;
  if (filter || QApplication::instance() == nullptr) return;
  filter = new ButtonKeyFilter(QApplication::instance());
  QApplication::instance()->installEventFilter(filter);
}

}  // namespace marnolt
