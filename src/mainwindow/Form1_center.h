#pragma once
// Centring a window on the screen, for the main window and the
// play-selection window alike.

class QWidget;

namespace marnolt {

// Moves the window (its frame included) so that it stands in the middle of
// its screen; the edges are computed in twips by centerForm().
void CenterForm(QWidget& window);

}  // namespace marnolt
