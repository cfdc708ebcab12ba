#pragma once
// Desktop buttons answer the keyboard the same way everywhere in the program:
// a focused push button runs on Return and Enter as it does on Space. Qt
// alone lets Return through only to a dialog's default button.

namespace marnolt {

// Installs the application-wide key handling once; later calls do nothing.
// Needs a QApplication. Buttons inside dialogs (message boxes) keep Qt's own
// default-button handling.
void installButtonKeys();

}  // namespace marnolt
