#pragma once
// Helpers for the main window's controls: button colours kept as the
// program's 32-bit colour values, label captions with "&&", Windows-1252
// texts, fixed-column fonts, drop-down texts and locked drop-downs, and
// positions in twips.

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/main_display.h"
#include "platform/windows1252.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QListView;
class QListWidget;
class QWidget;

namespace marnolt {

// ---- Colours ----------------------------------------------------------------
// Colour values are 0x00BBGGRR; a value with the high bit set names a system
// colour by its index (kButtonFace, 0x8000000F, is the button face).

// The colour a value stands for (system colours from the application palette).
QColor colorFromValue(std::uint32_t value);

// Sets the button's "backColor" property and paints the button with it.
void setBackColor(QAbstractButton* button, std::uint32_t value);
// The button's "backColor" property (the button face when never set).
std::uint32_t backColor(const QWidget* button);

// A number toggle's click: the button face becomes cyan, cyan becomes the
// button face, any other colour stays.
void clickNumberToggle(QAbstractButton* button);

// A picture button that, once it also has a caption, shows the caption under
// its picture, both inside the button's small square.
class PictureCaptionButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// ---- Captions -----------------------------------------------------------------
// The text a label shows for a caption: "&&" shows one "&", a single "&"
// only marks the access key and is not shown.
QString shownCaption(const QString& caption);
// Sets a label's caption: the label shows shownCaption(caption).
void setCaption(QLabel* label, const QString& caption);

// ---- Fonts ----------------------------------------------------------------------
// The fixed-width font of lists and drop-downs that show fixed-column lines.
QFont fixedColumnFont();
// The bold font of number toggles and summary labels.
QFont boldCaptionFont();

// ---- Drop-downs -----------------------------------------------------------------
// Sets the text shown in an editable drop-down without choosing an item.
void setComboText(QComboBox* combo, const QString& text);
// Empties a drop-down: no items and an empty text.
void clearCombo(QComboBox* combo);
// Locks an editable drop-down against the player: its text cannot be typed
// over and no item can be chosen; the list can still be opened and read.
void lockCombo(QComboBox* combo);

// ---- Geometry -------------------------------------------------------------------
// (Places in twips come from platform/window_geometry.h.)
// Widens a list or drop-down so that `columns` characters of its fixed font
// fit beside its scroll bar or arrow; never narrows it.
void fitColumns(QWidget* widget, int columns);
// Trims a list's height to a whole number of lines, so that no line shows cut.
void fitRows(QListView* list);

}  // namespace marnolt
