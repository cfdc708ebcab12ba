// The two update commands: the toolbar's update button and Option > Update >
// Mega Millions. Each fetches the server folder's draw files into the data
// folder, rolls the drawn plays over and shows the new draw.

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QAction>
#include <optional>
#include <thread>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1_controls.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "update/download.h"
#include "update/update_commands.h"

namespace marnolt {

namespace {

// Holds back the player's input to every window while the transfer runs, so
// that nothing else can start; painting goes on.
class InputHold : public QObject {
 public:
  InputHold() {
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~InputHold() override {
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
  }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        return true;
      case QEvent::Close:
        event->ignore();
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

// Runs Start on a worker thread while this thread keeps the windows painted.
// The failure's message, or nothing when every file arrived.
std::optional<Message> startTransfer(update::Download& download) {
  std::optional<Message> failure;
  QEventLoop loop;
  InputHold hold;
  std::thread worker([&download, &failure, &loop] {
    failure = update::startDownload(download);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  return failure;
}

}  // namespace

void Form1::setUpdateOffer(const UpdateOffer& offer) {
  Command2->setVisible(offer.Command2Visible);
  mnuMegaMillions2->setEnabled(offer.mnuMegaMillions2Enabled);
}

std::unique_ptr<update::Download> Form1::fetchDrawData(const std::function<void()>& beforeTransfer) {
  update::CredentialsRead read = update::readCredentials(installFolder_);
  if (!read.credentials) {
    MessageBox::show(this, read.message());
    setUpdateOffer(UpdateOffer{});
    return nullptr;
  }
  auto download = std::make_unique<update::Download>();
  download->setServer(update::serverAddress());
  download->setLogin(read.credentials->login);
  download->setPassword(read.credentials->password);
  if (beforeTransfer) beforeTransfer();
  download->setSourceFolder(std::string(update::kServerFolder));
  download->setTargetFolder(update::targetFolder(installFolder_).string());
  download->setPassive(false);
  download->setArrivalCheck(update::checkArrivedDrawData);
  if (const std::optional<Message> failure = startTransfer(*download)) {
    MessageBox::show(this, *failure);
    setUpdateOffer(UpdateOffer{});
    return nullptr;
  }
  return download;
}

void Form1::Command2_Click() {
  if (!update::updateGateOpen(Clock::timeOfDay())) {
    MessageBox::show(this, update::kGateMessage.message());
    return;
  }
  setUpdateOffer(UpdateOffer::off());
  MessageBox::show(this, update::kButtonStartMessage.message());
  // The connection stays open until the command ends.
  std::unique_ptr<update::Download> download = fetchDrawData({});
  if (!download) return;
  const bool rolledOver = Command51_Click();
  if (rolledOver) MessageBox::show(this, update::kButtonDoneMessage.message());
  Command3_Click();
  Command4_Click();
  // The plays were not rolled over: the update may be run again for that.
  if (!rolledOver) setUpdateOffer(UpdateOffer{});
}

void Form1::mnuMegaMillions2_Click() {
  MessageBox::show(this, update::kMenuStartMessage.message());
  const auto progress = [this](int from, int to) {
    for (int value = from; value <= to; value += 2) {
      ProgressBar1->setValue(value);
      ProgressBar1->repaint();
    }
  };
  ProgressBar1->show();
  progress(1, 1);
  setUpdateOffer(UpdateOffer::off());
  std::unique_ptr<update::Download> download = fetchDrawData([&] { progress(1, 25); });
  if (!download) {
    ProgressBar1->hide();
    return;
  }
  progress(26, 100);
  const bool rolledOver = Command51_Click();
  Command3_Click();
  Command4_Click();
  if (rolledOver) MessageBox::show(this, update::kMenuDoneMessage.message());
  if (!rolledOver) setUpdateOffer(UpdateOffer{});
  ProgressBar1->hide();
}

}  // namespace marnolt
