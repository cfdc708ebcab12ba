#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace marnolt {
namespace {

TEST(MessageBox, RecorderTakesBoxes) {
  MessageBox::Recorder recorder;
  // A recorded box is open while its onShow runs, as a real one is until it
  // is answered.
  std::vector<bool> openWhenShown;
  recorder.onShow = [&](const MessageBox::Shown&) {
    openWhenShown.push_back(MessageBox::isOpen());
  };
  EXPECT_FALSE(MessageBox::isOpen());
  MessageBox::show(nullptr, "Sure?", "Title", MessageBox::Icon::Information);
  MessageBox::show(nullptr, "Done", "Title");
  EXPECT_FALSE(MessageBox::isOpen());
  EXPECT_EQ(openWhenShown, (std::vector<bool>{true, true}));
  ASSERT_EQ(recorder.shown.size(), 2u);
  EXPECT_EQ(recorder.shown[0].text, "Sure?");
  EXPECT_EQ(recorder.shown[0].icon, MessageBox::Icon::Information);
  EXPECT_EQ(recorder.shown[1].title, "Title");
  EXPECT_EQ(recorder.shown[1].icon, MessageBox::Icon::None);
}

TEST(MessageBox, ShowsADataSideMessageWithItsIcon) {
  MessageBox::Recorder recorder;
  MessageBox::show(nullptr, programMessage("The file Caf\xE9.Dat could not be read."));
  MessageBox::show(nullptr, Message{"Done", "Title", MessageIcon::Information});
  MessageBox::show(nullptr, Message{"Plain", "", MessageIcon::None});
  ASSERT_EQ(recorder.shown.size(), 3u);
  // The text is Windows-1252, like the files it names.
  EXPECT_EQ(recorder.shown[0].text, QString::fromUtf8("The file Caf\u00E9.Dat could not be read."));
  EXPECT_EQ(recorder.shown[0].title, MessageBox::programTitle());
  EXPECT_EQ(recorder.shown[0].icon, MessageBox::Icon::Exclamation);
  EXPECT_EQ(recorder.shown[1].icon, MessageBox::Icon::Information);
  EXPECT_EQ(recorder.shown[2].icon, MessageBox::Icon::None);
}

// A real box has one OK button and never grows wider than its window: a word
// too long for it (a file name of 240 characters) is shortened in its middle,
// and the lines wrap.
TEST(MessageBox, ARealBoxHasAnOkButtonAndIsNoWiderThanItsWindow) {
  QWidget window;
  window.resize(640, 480);
  window.show();
  const QString name = QString(120, QLatin1Char('A')) + QString(120, QLatin1Char('Z')) +
                       QStringLiteral(".Dat");
  const QString text = QStringLiteral("The downloaded file ") + name +
                       QStringLiteral(" could not be written.\r\nNothing was replaced; the update "
                                      "can be tried again, and this line is long enough to wrap.");
  MessageBox::Recorder recorder;
  recorder.showAsWell = true;
  int boxWidth = 0;
  QString shown;
  QMessageBox::StandardButtons buttons;
  bool openMeanwhile = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    openMeanwhile = MessageBox::isOpen();
    boxWidth = box->frameGeometry().width();
    shown = box->text();
    buttons = box->standardButtons();
    box->accept();
  });
  MessageBox::show(&window, text, QStringLiteral("Title"), MessageBox::Icon::Exclamation);
  EXPECT_EQ(buttons, QMessageBox::Ok);
  EXPECT_TRUE(openMeanwhile);
  EXPECT_FALSE(MessageBox::isOpen());
  EXPECT_GT(boxWidth, 0);
  EXPECT_LE(boxWidth, window.width());
  // Both ends of the name stay, its middle gives way.
  EXPECT_TRUE(shown.startsWith(QStringLiteral("The downloaded file AAAA"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("ZZZZ.Dat could not be written."))) << shown.toStdString();
  EXPECT_LT(shown.size(), text.size());
}

}  // namespace
}  // namespace marnolt
