// The menus of the main window, the tab stepper, the play-selection and About
// windows (one of each, beside the main window), Exit, closing the main
// window alone, the help entries and F1.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "Form1_fixture.h"
#include "mainwindow/frmAbout.h"
#include "platform/launcher.h"
#include "platform/widgets/color_button.h"
#include "selection/Form5.h"
#include "selection/board.h"

namespace marnolt {
namespace {

using testing::drawItems;
using testing::playItems;

template <typename Window>
std::vector<Window*> openWindows() {
  std::vector<Window*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(w)) found.push_back(window);
  }
  return found;
}

// Runs the event loop until the program ends (at most a few seconds); gives
// the exit code, or -1 when it had to be stopped.
int runUntilTheProgramEnds() {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  guard.start(5000);
  return QApplication::exec();
}

class Form1MenusTest : public testing::Form1WindowFixture {
 protected:
  void SetUp() override {
    Form1WindowFixture::SetUp();
    openForm({.draws = {drawItems("01-14-2020", "05 12 23 34 45", "07"),
                        drawItems("01-10-2020", "07 12 30 41 66", "05")},
              .previousPlays = {playItems("01-14-2020", "05 12 23 60 61", "07")}});
  }

  Launcher::Recorder launches;
};

TEST_F(Form1MenusTest, StepperGoesRoundTheMainTabs) {
  Form1& f = *form;
  ASSERT_EQ(f.SSTab1->currentIndex(), 0);
  std::vector<int> seen;
  for (int press = 0; press < 4; ++press) {
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    seen.push_back(f.SSTab1->currentIndex());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(f.Command8->toolTip(), "Advance to Next Game Folder");
}

TEST_F(Form1MenusTest, SearchesAndWinningsBringTheirTabsForward) {
  Form1& f = *form;
  f.SSTab2->setCurrentIndex(2);
  f.SSTab1->setCurrentIndex(3);
  f.munSearches->trigger();
  EXPECT_EQ(f.SSTab1->currentIndex(), 1);
  EXPECT_EQ(f.SSTab2->currentIndex(), 0);
  EXPECT_EQ(f.SSTab2->tabText(0), "Search By Number");

  f.mnuWinnings->trigger();
  EXPECT_EQ(f.SSTab1->currentIndex(), 2);
  EXPECT_EQ(f.SSTab3->currentIndex(), 1);
  EXPECT_EQ(f.SSTab3->tabText(1), "Winning Tickets");
}

TEST_F(Form1MenusTest, OneSelectionWindowBesideTheMainWindow) {
  Form1& f = *form;
  f.show();
  EXPECT_TRUE(openWindows<Form5>().empty());
  QTest::mouseClick(f.Command48, Qt::LeftButton);
  QTest::mouseClick(f.Command48, Qt::LeftButton);
  f.mnuMegaMillions3->trigger();
  const std::vector<Form5*> windows = openWindows<Form5>();
  ASSERT_EQ(windows.size(), 1u);
  Form5* selection = windows.front();
  EXPECT_TRUE(selection->isVisible());
  EXPECT_FALSE(selection->Label1->isHidden());  // the load shows the draw count
  EXPECT_FALSE(selection->isModal());
  EXPECT_EQ(selection->parentWidget(), nullptr);  // a window of its own
  EXPECT_TRUE(f.isEnabled());

  // Closed, it unloads; the next show loads the same window again, with the
  // board as created.
  QTest::mouseClick(selection->numberButton(9), Qt::LeftButton);
  ASSERT_NE(selection->numberButton(9)->backColor(), selection::kColourNone);
  selection->close();
  f.mnuMegaMillions3->trigger();
  EXPECT_EQ(openWindows<Form5>(), windows);
  EXPECT_EQ(selection->numberButton(9)->backColor(), selection::kColourNone);
  EXPECT_TRUE(selection->isVisible());
}

TEST_F(Form1MenusTest, OneAboutWindowAtATime) {
  Form1& f = *form;
  f.mnuAbout->trigger();
  f.mnuAbout->trigger();
  std::vector<frmAbout*> windows = openWindows<frmAbout>();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_TRUE(windows.front()->isVisible());
  EXPECT_EQ(windows.front()->lblVersion->text(), "Version 2.1.0");

  // OK unloads it; Help > About builds it anew.
  QTest::mouseClick(windows.front()->cmdOK, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(openWindows<frmAbout>().empty());
  f.mnuAbout->trigger();
  windows = openWindows<frmAbout>();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows.front()->lblVersion->text(), "Version 2.1.0");
}

TEST_F(Form1MenusTest, ExitEndsTheProgramWhateverIsOpen) {
  Form1& f = *form;
  f.show();
  f.Command48_Click();
  f.mnuAbout_Click();
  Form5* selection = openWindows<Form5>().at(0);
  QTest::mouseClick(selection->numberButton(9), Qt::LeftButton);
  QTimer::singleShot(0, f.mnuExit, &QAction::trigger);
  EXPECT_EQ(runUntilTheProgramEnds(), 0);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(selection->isVisible());
  // Unloaded: a later show loads it anew.
  selection->show();
  EXPECT_EQ(selection->numberButton(9)->backColor(), selection::kColourNone);
  selection->hide();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(openWindows<frmAbout>().empty());
}

TEST_F(Form1MenusTest, ExitWithoutTheSelectionWindowNeverShowsIt) {
  Form1& f = *form;
  f.show();
  QTimer::singleShot(0, f.mnuExit, &QAction::trigger);
  EXPECT_EQ(runUntilTheProgramEnds(), 0);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(openWindows<Form5>().empty());
}

TEST_F(Form1MenusTest, ClosingTheMainWindowLeavesTheOthersOpen) {
  Form1& f = *form;
  f.show();
  f.Command48_Click();
  f.mnuAbout_Click();
  Form5* selection = openWindows<Form5>().at(0);
  frmAbout* about = openWindows<frmAbout>().at(0);
  bool othersStayed = false;
  bool aboutAloneKeptItRunning = false;
  QTimer::singleShot(0, &f, [&] {
    f.close();
    QTimer::singleShot(20, selection, [&] {
      othersStayed = selection->isVisible() && about->isVisible();
      about->close();
      QTimer::singleShot(20, selection, [&] {
        aboutAloneKeptItRunning = selection->isVisible();
        selection->close();  // the last window: the program ends
      });
    });
  });
  EXPECT_EQ(runUntilTheProgramEnds(), 0);
  EXPECT_TRUE(othersStayed);
  EXPECT_TRUE(aboutAloneKeptItRunning);
}

TEST_F(Form1MenusTest, HelpPointsToF1) {
  form->mnuHelp->trigger();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, " Please...,   Press  'F1'  for Help\r\n");
  EXPECT_EQ(boxes.shown[0].title, " Lotto Quorvel Software");
  EXPECT_EQ(boxes.shown[0].icon, MessageBox::Icon::Exclamation);
  EXPECT_TRUE(launches.calls.empty());
}

TEST_F(Form1MenusTest, WebPagesOpenInTheBrowser) {
  Form1& f = *form;
  f.mnuQVLHelp->trigger();
  f.mnuGameInfo->trigger();
  ASSERT_EQ(launches.calls.size(), 2u);
  EXPECT_EQ(launches.calls[0].kind, Launcher::Kind::WebAddress);
  EXPECT_EQ(launches.calls[0].target, Launcher::helpPageAddress());
  EXPECT_EQ(launches.calls[1].target, Launcher::homePageAddress());
  EXPECT_TRUE(boxes.shown.empty());

  // No browser: the player is told, and the window goes on.
  launches.succeed = false;
  f.mnuGameInfo->trigger();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains(Launcher::homePageAddress()));
  EXPECT_EQ(boxes.shown[0].icon, MessageBox::Icon::Exclamation);
  f.mnuWinnings->trigger();
  EXPECT_EQ(f.SSTab1->currentIndex(), 2);
}

TEST_F(Form1MenusTest, F1OpensTheHelpFileBesideTheProgram) {
  const std::unique_ptr<QObject> helpKey(installHelpKey(*QCoreApplication::instance()));
  Form1& f = *form;
  EXPECT_EQ(f.helpFile(), QCoreApplication::applicationDirPath() + "/qvlhelp.chm");

  // No help file: the player is told it is missing.
  QTest::keyClick(&f, Qt::Key_F1);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.contains("qvlhelp.chm")) << boxes.shown[0].text.toStdString();
  EXPECT_TRUE(boxes.shown[0].text.contains("missing"));
  EXPECT_TRUE(launches.calls.empty());
  boxes.shown.clear();

  // A help file, named in other letters, from the main window and the About
  // window alike.
  const QString present = QCoreApplication::applicationDirPath() + "/QVLHelp.CHM";
  struct RemovedAtEnd {
    QString path;
    ~RemovedAtEnd() { QFile::remove(path); }
  } helpFile{present};
  {
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QTest::keyClick(&f, Qt::Key_F1);
  f.mnuAbout_Click();
  QTest::keyClick(openWindows<frmAbout>().at(0), Qt::Key_F1);
  launches.succeed = false;
  QTest::keyClick(&f, Qt::Key_F1);

  ASSERT_EQ(launches.calls.size(), 3u);
  for (const Launcher::Call& call : launches.calls) {
    EXPECT_EQ(call.kind, Launcher::Kind::File);
    EXPECT_EQ(call.target, present);
  }
  ASSERT_EQ(boxes.shown.size(), 1u);  // the viewer that could not be started
  EXPECT_TRUE(boxes.shown[0].text.contains(present));
}

// F1 while a box is open does nothing, in the box or in a window behind it:
// the box is answered first, and no second box opens over it. (Whether a
// help file lies beside the test program is not this test's to decide: the
// test above puts one there for a while.)
TEST_F(Form1MenusTest, F1DoesNothingWhileABoxIsOpen) {
  const std::unique_ptr<QObject> helpKey(installHelpKey(*QCoreApplication::instance()));
  Form1& f = *form;

  // A recorded box is open while its onShow runs.
  int opened = 0;
  boxes.onShow = [&](const MessageBox::Shown&) {
    if (opened++ == 0) QTest::keyClick(&f, Qt::Key_F1);
  };
  f.mnuHelp->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(launches.calls.empty());
  boxes.onShow = nullptr;

  // A real box, until it is answered.
  boxes.showAsWell = true;
  bool pressed = false;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    boxes.showAsWell = false;  // a second box would be recorded, not wait here
    QTest::keyClick(box, Qt::Key_F1);
    QTest::keyClick(&f, Qt::Key_F1);
    pressed = true;
    box->close();
  });
  f.mnuHelp->trigger();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_TRUE(launches.calls.empty());

  // Answered: F1 opens the help file again (or says it is missing).
  QTest::keyClick(&f, Qt::Key_F1);
  EXPECT_EQ(boxes.shown.size() + launches.calls.size(), 3u);
}

}  // namespace
}  // namespace marnolt
