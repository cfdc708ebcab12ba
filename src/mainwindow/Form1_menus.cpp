// The menus of the main window, the tab stepper, the windows it opens (the
// play-selection window and the About window), the help entries and F1.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTabWidget>
#include <filesystem>

#include "mainwindow/Form1.h"
#include "mainwindow/frmAbout.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "files/paths.h"
#include "selection/Form5.h"

namespace marnolt {

namespace {

// Shows a window; one already shown comes to the front.
void bringForward(QWidget* window) {
  if (!window->isVisible()) {
    window->show();
    return;
  }
  window->raise();
  window->activateWindow();
}

void openWebPage(QWidget* parent, const QString& address) {
  if (!Launcher::openWebAddress(address)) {
    // The address and the help file's path are the desktop's texts, not the
    // files': they go to the box as they are.
    MessageBox::show(parent,
                     QStringLiteral("The web page %1 could not be opened: no web browser "
                                    "could be started.")
                         .arg(address),
                     MessageBox::programTitle(), MessageBox::Icon::Exclamation);
  }
}

// Opens the help file named at start-up with the desktop's viewer. The file
// is looked for beside the program without regard to the case of its name.
void openHelpFile(QWidget* parent, const QString& helpFile) {
  const QFileInfo named(helpFile);
  const std::filesystem::path found = resolvePath(
      std::filesystem::path(named.absolutePath().toStdString()), named.fileName().toStdString());
  std::error_code error;
  const QString path = QString::fromStdString(found.string());
  if (!std::filesystem::is_regular_file(found, error)) {
    MessageBox::show(parent, QStringLiteral("The help file %1 is missing.").arg(path),
                     MessageBox::programTitle(), MessageBox::Icon::Exclamation);
    return;
  }
  if (!Launcher::openFile(path)) {
    MessageBox::show(parent,
                     QStringLiteral("The help file %1 could not be opened: no help viewer "
                                    "could be started.")
                         .arg(path),
                     MessageBox::programTitle(), MessageBox::Icon::Exclamation);
  }
}

// F1 in any window of the program opens the help file, once a main window
// has named it at its load. While a message box is open F1 does nothing: the
// box is answered first.
class HelpKey : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    if (MessageBox::isOpen()) return true;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const Form1* form = qobject_cast<Form1*>(window);
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
      if (form == nullptr) form = qobject_cast<Form1*>(topLevel);
    }
    if (form == nullptr || form->helpFile().isEmpty()) return false;
    if (!key->isAutoRepeat()) openHelpFile(window, form->helpFile());
    return true;
  }
};

}  // namespace

QObject* installHelpKey(QCoreApplication& application) {
  auto* filter = new HelpKey(&application);
  application.installEventFilter(filter);
  return filter;
}

// ---- Tabs -----------------------------------------------------------------------

// The toolbar's stepper: the next main tab, from the last back to the first.
void Form1::Command8_Click() {
  switch (SSTab1->currentIndex()) {
    case 0: SSTab1->setCurrentIndex(1); break;
    case 1: SSTab1->setCurrentIndex(2); break;
    case 2: SSTab1->setCurrentIndex(3); break;
    case 3: SSTab1->setCurrentIndex(0); break;
    default: break;
  }
}

// File > Searches: "Exploration" with "Search By Number".
void Form1::munSearches_Click() {
  SSTab1->setCurrentIndex(1);
  SSTab2->setCurrentIndex(0);
}

// File > Winnings: "Your Plays" with "Winning Tickets".
void Form1::mnuWinnings_Click() {
  SSTab1->setCurrentIndex(2);
  SSTab3->setCurrentIndex(1);
}

// ---- Windows ----------------------------------------------------------------------

// The play-selection window: made on first use, shown beside the main window.
void Form1::Command48_Click() {
  if (!selectionWindow_) selectionWindow_ = new Form5(nullptr, installFolder_);
  bringForward(selectionWindow_);
}

void Form1::mnuMegaMillions3_Click() { Command48_Click(); }

// Help > About: one About window at a time, shown beside the main window.
void Form1::mnuAbout_Click() {
  if (!aboutWindow_) aboutWindow_ = new frmAbout();
  bringForward(aboutWindow_);
}

// File > Exit: the program ends whatever windows are open.
void Form1::mnuExit_Click() {
  close();
  if (selectionWindow_) selectionWindow_->unload();
  if (aboutWindow_) aboutWindow_->close();
  QCoreApplication::quit();
}

// ---- Help -------------------------------------------------------------------------

void Form1::mnuHelp_Click() {
  MessageBox::show(this, QStringLiteral(" Please...,   Press  'F1'  for Help\r\n"),
                   QStringLiteral(" Lotto Quorvel Software"), MessageBox::Icon::Exclamation);
}

void Form1::mnuQVLHelp_Click() { openWebPage(this, Launcher::helpPageAddress()); }

void Form1::mnuGameInfo_Click() { openWebPage(this, Launcher::homePageAddress()); }

}  // namespace marnolt
