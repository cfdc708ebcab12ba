#pragma once
// The controls the play-selection window is built from, beside the coloured
// buttons of platform/widgets: a drop-down list that can be locked against
// the player's changes, and a status bar of numbered panels.

#include <QComboBox>
#include <QIcon>
#include <QStatusBar>
#include <QString>
#include <array>

#include "platform/widgets/line_model.h"

class QLabel;

namespace marnolt::form5 {

// A drop-down list with an edit field. Its text is set from code and read
// back; a locked list still opens, but the player can change neither its text
// nor its choice. Its items are lines on a LineModel, made into texts only
// as they are shown.
class PlayList : public QComboBox {
  Q_OBJECT
 public:
  explicit PlayList(bool locked, QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  void addLine(const QString& line);
  // The items become `lines`, which the list shares; the text stays.
  void setLines(SharedLines lines);
  void removeAll();
};

// A status bar of five panels, numbered from 1 on the left.
class StatusPanels : public QStatusBar {
  Q_OBJECT
 public:
  static constexpr int kPanels = 5;
  // `widths` are the panels' widths in pixels, left to right.
  StatusPanels(const std::array<int, kPanels>& widths, QWidget* parent = nullptr);

  // Panel `n` is the label named "Panel<n>".
  void setPanelText(int n, const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* panel(int n) const;
  void placePanels();

  std::array<int, kPanels> widths_;
  std::array<QLabel*, kPanels> panels_{};
};

// The pictures of the picture buttons and the window's icon, drawn at run
// time. `name` is the button's tooltip ("Replay", "Done", ...).
QIcon buttonIcon(const QString& name);
QIcon windowIcon();

}  // namespace marnolt::form5
