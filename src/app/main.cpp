#include <QApplication>

#include "mainwindow/Form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Marnolt");
  marnolt::Form1 window;
  window.show();
  return app.exec();
}
