#include "mainwindow/Form1.h"

namespace marnolt {

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Lotto Quorvel Software "));
  resize(800, 600);
}

}  // namespace marnolt
