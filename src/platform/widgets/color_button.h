#pragma once
// The command button of both windows: its background is drawn from the
// colour value it holds (see platform/colours.h), and the value reads back
// exactly as it was set, through the `backColor` property.

#include <QColor>
#include <QPushButton>

#include "platform/colours.h"

class QWidget;

namespace marnolt {

// Where system colours take their shades from: the desktop's palette (the
// main window), or the fixed shades of the classic desktop (the
// play-selection window).
enum class SystemColours { Desktop, Classic };

// The colour a colour value is drawn in.
QColor colorFromValue(Colour value, SystemColours system = SystemColours::Desktop);

class ColorButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(uint backColor READ backColor WRITE setBackColor)
 public:
  // Flat: the desktop's button, filled with the colour, thin border (the main
  // window). Raised: drawn in the classic 3-D frame, system colours in their
  // classic shades (the play-selection window).
  enum class Face { Flat, Raised };

  explicit ColorButton(Face face, QWidget* parent = nullptr);

  uint backColor() const { return backColor_; }
  void setBackColor(uint value);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyFlatFace();
  void paintRaised();

  Face face_;
  uint backColor_ = kButtonFace;
};

// The colour value of a ColorButton (the button face for any other widget).
Colour backColor(const QWidget* button);
// Sets a ColorButton's colour value; other widgets are left alone.
void setBackColor(QWidget* button, Colour value);

}  // namespace marnolt
