#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace marnolt {

// The About window: the product's name, version and description, closed by
// OK (or Enter, Esc, the close box). Each window object is one load: closing
// it deletes it, and the next Help > About builds a new one.
class frmAbout : public QWidget {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* parent = nullptr);

  // The revision number: the fourth part of the program's version.
  static int revision();
  // "Version 2.1." and the revision in decimal digits.
  static QString versionText(int revision);

  void Form_Load();
  void cmdOK_Click();

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QLabel* lblDisclaimer;
  QPushButton* cmdOK;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace marnolt
