#pragma once
// A drop-down the player can open and read but not change.

class QComboBox;

namespace marnolt {

// Locks an editable drop-down against the player: its text cannot be typed
// over and no item can be chosen (keys, the wheel and a choice from the list
// change nothing); the list can still be opened and read. The program still
// sets text and items as before.
void lockCombo(QComboBox* combo);

}  // namespace marnolt
