#include "platform/message_box.h"

#include <QMessageBox>

#include "platform/windows1252.h"

namespace marnolt {

namespace {

MessageBox::Recorder*& activeRecorder() {
  static MessageBox::Recorder* recorder = nullptr;
  return recorder;
}

MessageBox::Answer firstAnswer(MessageBox::Buttons buttons) {
  switch (buttons) {
    case MessageBox::Buttons::Ok:
    case MessageBox::Buttons::OkCancel:
      return MessageBox::Answer::Ok;
    case MessageBox::Buttons::YesNo:
    case MessageBox::Buttons::YesNoCancel:
      return MessageBox::Answer::Yes;
  }
  return MessageBox::Answer::Ok;
}

}  // namespace

// Recorders nest: the newest one takes the boxes until it ends.
MessageBox::Recorder::Recorder() : previous_(activeRecorder()) { activeRecorder() = this; }
MessageBox::Recorder::~Recorder() { activeRecorder() = previous_; }

QString MessageBox::programTitle() { return QString::fromLatin1(kProgramTitle); }

void MessageBox::show(QWidget* parent, const Message& message) {
  Icon icon = Icon::None;
  switch (message.icon) {
    case MessageIcon::None: icon = Icon::None; break;
    case MessageIcon::Information: icon = Icon::Information; break;
    case MessageIcon::Exclamation: icon = Icon::Exclamation; break;
  }
  show(parent, fromWindows1252(message.text), fromWindows1252(message.title), icon, Buttons::Ok);
}

MessageBox::Answer MessageBox::show(QWidget* parent, const QString& text, const QString& title,
                                    Icon icon, Buttons buttons) {
  if (Recorder* recorder = activeRecorder()) {
    recorder->shown.push_back({text, title, icon, buttons});
    if (recorder->onShow) recorder->onShow(recorder->shown.back());
    if (recorder->answers.empty()) return firstAnswer(buttons);
    Answer answer = recorder->answers.front();
    recorder->answers.pop_front();
    return answer;
  }

  QMessageBox box(parent);
  box.setText(text);
  box.setWindowTitle(title);
  switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
  }
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Ok;
  }
}

}  // namespace marnolt
