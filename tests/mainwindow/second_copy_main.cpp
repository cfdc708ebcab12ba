// A second copy of the program for the start's test: main()'s start in the
// current directory, with every message box recorded instead of shown and
// its text printed on a line of its own. Should the program start after all,
// it ends after two seconds and prints "started", so that the test never
// waits on it.

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "mainwindow/Form1_start.h"
#include "platform/message_box.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  marnolt::MessageBox::Recorder boxes;
  QTimer::singleShot(2000, &app, [] {
    std::cout << "started\n";
    QCoreApplication::quit();
  });
  const int result = marnolt::runProgram(app, std::filesystem::current_path());
  for (const marnolt::MessageBox::Shown& box : boxes.shown) std::cout << box.text.toStdString() << '\n';
  return result;
}
