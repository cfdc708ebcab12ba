#pragma once

#include <QMainWindow>

namespace marnolt {

// The main window.
class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
};

}  // namespace marnolt
