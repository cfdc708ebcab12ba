#include <QApplication>
#include <filesystem>

#include "mainwindow/Form1_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Marnolt");
  // The installation folder is the current directory at start.
  return marnolt::runProgram(app, std::filesystem::current_path());
}
