#pragma once
// Helpers for the main window's controls: the picture button with a caption,
// number toggles, label captions with "&&", fixed-column fonts, drop-down
// texts and the fit of lists to their lines.

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/display_colours.h"
#include "mainwindow/display_files.h"
#include "platform/widgets/color_button.h"
#include "platform/widgets/locked_combo.h"
#include "platform/windows1252.h"
#include "search/searches.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QListView;
class QListWidget;
class QWidget;

namespace marnolt {

// ---- Buttons ----------------------------------------------------------------
// (Coloured buttons and their colour values come from
// platform/widgets/color_button.h.)

// A number toggle's click: the button takes numberToggleClicked() of its
// colour (display_colours.h).
void clickNumberToggle(QWidget* button);
// The numbers of a draw line's text on a row of toggles, each back to the
// button face (a search tab's Display, or a previous play taken).
void showToggleRow(const std::array<QPushButton*, 6>& row, const QString& drawLineText);
// The captions and colours of a row of toggles, as a search reads them.
search::ToggleRow readToggles(const std::array<QPushButton*, 6>& row);

// A picture button that, once it also has a caption, shows the caption under
// its picture, both inside the button's small square.
class PictureCaptionButton : public ColorButton {
  Q_OBJECT
 public:
  explicit PictureCaptionButton(QWidget* parent = nullptr) : ColorButton(Face::Flat, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// ---- Captions -----------------------------------------------------------------
// Sets a label's caption: the label shows captionShown() of the display
// steps ("&&" as one "&").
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

// ---- Geometry -------------------------------------------------------------------
// (Places in twips come from platform/window_geometry.h.)
// Widens a list or drop-down so that `columns` characters of its fixed font
// fit beside its scroll bar or arrow, but to no more than `maxWidth` pixels;
// never narrows it.
void fitColumns(QWidget* widget, int columns, int maxWidth = std::numeric_limits<int>::max());
// Trims a list's height to a whole number of lines, so that no line shows cut.
void fitRows(QListView* list);

}  // namespace marnolt
