// The About window: its texts and version, OK as the default and cancel
// button, and a picture of it for a look at the layout.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "mainwindow/frmAbout.h"

namespace marnolt {
namespace {

TEST(FrmAbout, ShowsTheProductItsVersionAndDescription) {
  frmAbout about;
  EXPECT_EQ(about.objectName(), "frmAbout");
  EXPECT_EQ(about.windowTitle(), "The Lotto Quorvel Software");
  EXPECT_EQ(about.lblTitle->text(), "The Lotto Quorvel Software");
  EXPECT_EQ(about.lblVersion->text(), "Version 2.1.0");
  // The build's version agrees with what the window shows.
  EXPECT_EQ(QStringLiteral(MARNOLT_VERSION), "2.1.0");
  EXPECT_EQ(about.lblDescription->text(),
            "The Lotto Quorvel Software provides the latest information about your State's "
            "Lotto game plays, with previous and current Lotto plays, checking for winning "
            "plays, current and previous winning amounts, and will atomatically update its "
            "build-in data base after a Lotto draw.");
  EXPECT_FALSE(about.lblDisclaimer->text().isEmpty());
  EXPECT_EQ(about.cmdOK->text(), "OK");
  EXPECT_TRUE(about.cmdOK->isDefault());
  EXPECT_EQ(about.picIcon->pixmap().size(), QSize(32, 32));
  // Integer division makes 382 by 237.
  EXPECT_EQ(about.size(), QSize(5730 / 15, 3555 / 15));
  for (const char* name : {"picIcon", "lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
    EXPECT_NE(about.findChild<QLabel*>(name), nullptr) << name;
  }

  // The load step sets the version again.
  about.lblVersion->setText("Version");
  // Form_Load sets the version text again, overwriting "Version".
  about.Form_Load();
  EXPECT_EQ(about.lblVersion->text(), "Version 2.1.0");
}

TEST(FrmAbout, VersionIsTwoOneAndTheRevision) {
  // The revision number is added after "2.1.".
  EXPECT_EQ(frmAbout::versionText(0), "Version 2.1.0");
  EXPECT_EQ(frmAbout::versionText(17), "Version 2.1.17");
}

TEST(FrmAbout, OkEnterAndEscUnloadIt) {
  // The QPointer becomes null once the window is deleted. Flushing deferred deletes makes that
  // happen before it is checked.
  const auto pressed = [](const std::function<void(frmAbout*)>& press) {
    QPointer<frmAbout> about = new frmAbout();
    about->show();
    press(about);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return about.isNull();
  };
  EXPECT_TRUE(pressed([](frmAbout* a) { QTest::mouseClick(a->cmdOK, Qt::LeftButton); }));
  EXPECT_TRUE(pressed([](frmAbout* a) { QTest::keyClick(a, Qt::Key_Return); }));
  EXPECT_TRUE(pressed([](frmAbout* a) { QTest::keyClick(a, Qt::Key_Enter); }));
  EXPECT_TRUE(pressed([](frmAbout* a) { QTest::keyClick(a, Qt::Key_Escape); }));
  EXPECT_TRUE(pressed([](frmAbout* a) { a->close(); }));
  // Any other key leaves the window open, so it is still alive.
  EXPECT_FALSE(pressed([](frmAbout* a) { QTest::keyClick(a, Qt::Key_A); }));
  // Deletes the window left open by the key-A case, so no frmAbout stays among the top-level
  // widgets for later tests.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<frmAbout*>(w)) delete w;
  }
}

}  // namespace
}  // namespace marnolt
