#include <QApplication>

#include "mainwindow/Form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Marnolt");
  // F1 opens the help file from every window of the program.
  marnolt::installHelpKey(app);
  marnolt::Form1 window;
  window.show();
  return app.exec();
}
