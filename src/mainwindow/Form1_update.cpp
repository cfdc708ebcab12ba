// The two update commands: the toolbar's update button and Option > Update >
// Mega Millions. Each fetches the server folder's draw files into the data
// folder, rolls the drawn plays over and shows the new draw.

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QAction>
#include <QWindow>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1_controls.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "update/curl_ftp_component.h"
#include "update/download.h"
#include "update/update_commands.h"

namespace marnolt {

namespace {

// Holds back the player's input to every window while the transfer runs, so
// that nothing else can start; painting goes on. Closing the main window is
// the one request heard: it is passed on and the window stays until the
// transfer has stopped.
class InputHold : public QObject {
 public:
  InputHold(QWidget* mainWindow, std::function<void()> onClose)
      : mainWindow_(mainWindow), onClose_(std::move(onClose)) {
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~InputHold() override {
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
  }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;
  bool closeRequested() const { return closeRequested_; }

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
        // The close box reaches the window's platform window first.
        if ((watched == mainWindow_ || watched == mainWindow_->windowHandle()) && !closeRequested_) {
          closeRequested_ = true;
          onClose_();
        }
        event->ignore();
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  QWidget* mainWindow_;
  std::function<void()> onClose_;
  bool closeRequested_ = false;
};

struct TransferOutcome {
  std::optional<Message> failure;  // nothing when every file arrived
  bool closeRequested = false;     // the main window was closed meanwhile
};

// Runs Start on a worker thread while this thread keeps the windows painted.
// Closing `mainWindow` meanwhile stops the transfer.
TransferOutcome startTransfer(update::Download& download, update::CurlFtpComponent& component,
                              QWidget* mainWindow) {
  TransferOutcome outcome;
  QEventLoop loop;
  InputHold hold(mainWindow, [&component] { component.requestStop(); });
  std::thread worker([&download, &outcome, &loop] {
    outcome.failure = update::startDownload(download);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  outcome.closeRequested = hold.closeRequested();
  return outcome;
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
    setUpdateOffer(updateOffer(OfferMoment::UpdateFailed));
    return nullptr;
  }
  update::DrawDataDownload made = update::drawDataDownload(installFolder_, *read.credentials);
  std::unique_ptr<update::Download> download = std::move(made.download);
  if (beforeTransfer) beforeTransfer();
  const TransferOutcome outcome = startTransfer(*download, *made.component, this);
  if (outcome.closeRequested) {
    if (outcome.failure) {
      // Stopped, nothing replaced: the program ends as File > Exit ends it.
      download.reset();
      mnuExit_Click();
      return nullptr;
    }
    // Every file had arrived before the stop was heard: the command ends its
    // work on them, then the program ends.
    exitAfterUpdate_ = true;
  }
  if (outcome.failure) {
    MessageBox::show(this, *outcome.failure);
    setUpdateOffer(updateOffer(OfferMoment::UpdateFailed));
    return nullptr;
  }
  return download;
}

void Form1::Command2_Click() {
  if (!update::updateGateOpen(Clock::timeOfDay())) {
    MessageBox::show(this, update::kGateMessage.message());
    return;
  }
  setUpdateOffer(updateOffer(OfferMoment::UpdateUnderWay));
  MessageBox::show(this, update::kButtonStartMessage.message());
  // The connection stays open until the command ends.
  std::unique_ptr<update::Download> download = fetchDrawData({});
  if (!download) return;
  const bool rolledOver = Command51_Click();
  if (rolledOver) MessageBox::show(this, update::kButtonDoneMessage.message());
  Command3_Click();
  Command4_Click();
  // The plays were not rolled over: the update may be run again for that.
  if (!rolledOver) setUpdateOffer(updateOffer(OfferMoment::RollOverIncomplete));
  if (std::exchange(exitAfterUpdate_, false)) mnuExit_Click();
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
  setUpdateOffer(updateOffer(OfferMoment::UpdateUnderWay));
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
  if (!rolledOver) setUpdateOffer(updateOffer(OfferMoment::RollOverIncomplete));
  ProgressBar1->hide();
  if (std::exchange(exitAfterUpdate_, false)) mnuExit_Click();
}

}  // namespace marnolt
