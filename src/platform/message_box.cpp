#include "platform/message_box.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <algorithm>

#include "platform/windows1252.h"

namespace marnolt {

namespace {

MessageBox::Recorder*& activeRecorder() {
  static MessageBox::Recorder* recorder = nullptr;
  return recorder;
}

// How many boxes are open: a box's modal loop runs the events of the
// program, so another box can open over it.
int openBoxes = 0;

class OpenBox {
 public:
  OpenBox() { ++openBoxes; }
  ~OpenBox() { --openBoxes; }
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;
};

// The widest a box may be: its window's width, else the screen's.
int widestBox(const QWidget* parent) {
  if (parent != nullptr) return parent->window()->width();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry().width() : 800;
}

// `text` with every word too wide for `room` pixels shortened in its middle,
// so that the box wraps its lines and grows no wider than its window (a long
// file name would otherwise widen it to the screen's limit).
QString fittedText(const QString& text, const QFontMetrics& metrics, int room) {
  static const QRegularExpression kWord(QStringLiteral("\\S+"));
  QString fitted = text;
  // From the end, so that earlier positions stay valid.
  QList<QRegularExpressionMatch> words;
  for (auto it = kWord.globalMatch(text); it.hasNext();) words.append(it.next());
  for (auto word = words.crbegin(); word != words.crend(); ++word) {
    if (metrics.horizontalAdvance(word->captured()) <= room) continue;
    fitted.replace(word->capturedStart(), word->capturedLength(),
                   metrics.elidedText(word->captured(), Qt::ElideMiddle, room));
  }
  return fitted;
}

}  // namespace

// Recorders nest: the newest one takes the boxes until it ends.
MessageBox::Recorder::Recorder() : previous_(activeRecorder()) { activeRecorder() = this; }
MessageBox::Recorder::~Recorder() { activeRecorder() = previous_; }

QString MessageBox::programTitle() { return QString::fromLatin1(kProgramTitle); }

bool MessageBox::isOpen() { return openBoxes > 0; }

void MessageBox::show(QWidget* parent, const Message& message) {
  Icon icon = Icon::None;
  switch (message.icon) {
    case MessageIcon::None: icon = Icon::None; break;
    case MessageIcon::Information: icon = Icon::Information; break;
    case MessageIcon::Exclamation: icon = Icon::Exclamation; break;
  }
  show(parent, fromWindows1252(message.text), fromWindows1252(message.title), icon);
}

void MessageBox::show(QWidget* parent, const QString& text, const QString& title, Icon icon) {
  const OpenBox open;
  Recorder* recorder = activeRecorder();
  if (recorder != nullptr) {
    recorder->shown.push_back({text, title, icon});
    if (recorder->onShow) recorder->onShow(recorder->shown.back());
    if (!recorder->showAsWell) return;
  }

  QMessageBox box(parent);
  box.setWindowTitle(title);
  // What the box adds beside its text: the icon and the margins.
  constexpr int kBesideText = 140;
  box.setText(fittedText(text, box.fontMetrics(), std::max(100, widestBox(parent) - kBesideText)));
  switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace marnolt
