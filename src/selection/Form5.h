#pragma once
// The play-selection window: a board of numbered buttons on which the player
// picks the five white balls and the Mega Ball of a play, records plays with
// "Sellect" and commits them as the next plays with "Done".
//
// One object lives for the whole run. Showing it loads it when it is not
// loaded (the controls take their first state and Form_Load runs); closing it
// with its close box, or unload(), unloads it, and the next show loads it
// again.

#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <string>

#include "platform/widgets/line_model.h"

class QFrame;
class QLabel;

namespace marnolt {

namespace selection {
class Board;
}  // namespace selection

class ColorButton;

namespace form5 {
class PlayList;
class StatusPanels;
}  // namespace form5

class Form5 : public QWidget {
  Q_OBJECT
 public:
  // `installFolder` is where the play files and the calendar are looked up;
  // empty means the current directory at the time of each step.
  explicit Form5(QWidget* parent = nullptr, std::filesystem::path installFolder = {});

  // Hides the window and drops everything its handlers changed on it.
  void unload();

  // The number button captioned `number` ("01".."79" as 1..79).
  ColorButton* numberButton(int number) const;

  void setVisible(bool visible) override;

  // ---- handlers --------------------------------------------------------
  void Form_Load();
  void NumberButton_Click(int number);
  void Command59_Click();  // "Sellect"
  void Command1_Click();   // "##Draw"
  void Command4_Click();   // "## Draws"
  void Command5_Click();   // "Done"
  void Command60_Click();  // "Replay"
  void Command84_Click();  // "Clear"

  // ---- controls, named as the window names them ------------------------
  // The number buttons are reached through numberButton(); each carries its
  // name as its objectName ("01" is Command2).
  // Picture buttons, left to right.
  ColorButton* Command60 = nullptr;  // "Replay"
  ColorButton* Command5 = nullptr;   // "Done"
  ColorButton* Command4 = nullptr;   // "## Draws"
  ColorButton* Command1 = nullptr;   // "##Draw"
  ColorButton* Command7 = nullptr;   // "Play"
  ColorButton* Command86 = nullptr;  // "Print"
  ColorButton* Command84 = nullptr;  // "Clear"
  ColorButton* Command9 = nullptr;   // "Quick Pick"
  ColorButton* Command59 = nullptr;  // "Sellect"

  QLabel* Label28 = nullptr;
  QLabel* Label29 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label1 = nullptr;

  form5::PlayList* Combo7 = nullptr;  // previous plays
  form5::PlayList* Combo8 = nullptr;  // next plays of the first date
  form5::PlayList* Combo1 = nullptr;  // current selections

  form5::StatusPanels* StatusBar1 = nullptr;
  QFrame* Frame3 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void applyFirstState();
  std::filesystem::path folder() const;
  void ResetBoard();
  // The board's colours, read from the number buttons and "Sellect", and
  // put back into them.
  selection::Board readBoard() const;
  void writeBoard(const selection::Board& board);

  std::filesystem::path installFolder_;
  std::array<ColorButton*, 79> board_{};
  bool loaded_ = false;
};

}  // namespace marnolt
