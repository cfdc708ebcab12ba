// main() of the window tests: GoogleTest inside a QApplication. The tests run
// offscreen unless a platform is chosen in the environment.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/message_box.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // A message box that no test expects would wait for a click forever; fail
  // the test instead. Tests that expect boxes install their own recorder.
  marnolt::MessageBox::Recorder unexpected;
  unexpected.onShow = [](const marnolt::MessageBox::Shown& box) {
    ADD_FAILURE() << "unexpected message box: " << box.title.toStdString() << ": "
                  << box.text.toStdString();
  };
  return RUN_ALL_TESTS();
}
