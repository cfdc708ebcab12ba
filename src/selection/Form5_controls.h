#pragma once
// The controls the play-selection window is built from: a command button that
// draws its own background colour, a drop-down list that can be locked against
// the player's changes, and a status bar of numbered panels.

#include <QComboBox>
#include <QIcon>
#include <QPushButton>
#include <QStatusBar>
#include <QString>
#include <array>

class QLabel;

namespace marnolt::form5 {

// Colour values are 32-bit: 0x00BBGGRR for a fixed colour, the top bit set
// for a system colour given by its index (0x80000016 is the 3-D light
// colour, 0x8000000F the button face).
inline constexpr unsigned kButtonFace = 0x8000000Fu;
inline constexpr unsigned k3DLight = 0x80000016u;

// The colour a colour value is drawn in.
QColor drawnColor(unsigned value);

// A command button in graphical style: its background is drawn from the
// colour value it holds, and the value reads back exactly as it was set.
class ColorButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(uint backColor READ backColor WRITE setBackColor)
 public:
  explicit ColorButton(QWidget* parent = nullptr);

  uint backColor() const { return backColor_; }
  void setBackColor(uint value);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  uint backColor_ = kButtonFace;
};

// A drop-down list with an edit field. Its text is set from code and read
// back; a locked list still opens, but the player can change neither its text
// nor its choice.
class PlayList : public QComboBox {
  Q_OBJECT
 public:
  explicit PlayList(bool locked, QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  void addLine(const QString& line);
  void removeAll();

 private:
  void keepCodeState();
  void restoreCodeState();

  bool locked_;
  QString codeText_;
  int codeIndex_ = -1;
};

// A status bar of five panels, numbered from 1 on the left.
class StatusPanels : public QStatusBar {
  Q_OBJECT
 public:
  static constexpr int kPanels = 5;
  // `widths` are the panels' widths in pixels, left to right.
  StatusPanels(const std::array<int, kPanels>& widths, QWidget* parent = nullptr);

  QString panelText(int n) const;
  void setPanelText(int n, const QString& text);
  QLabel* panel(int n) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placePanels();

  std::array<int, kPanels> widths_;
  std::array<QLabel*, kPanels> panels_{};
};

// The pictures of the picture buttons and the window's icon, drawn at run
// time. `name` is the button's tooltip ("Replay", "Done", ...).
QIcon buttonIcon(const QString& name);
QIcon windowIcon();

}  // namespace marnolt::form5
