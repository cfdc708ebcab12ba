// Handlers of the main window whose work is still to come. Each does nothing
// yet; they move to their own files as they are written.

#include "mainwindow/Form1.h"

namespace marnolt {

// Update
void Form1::Command2_Click() {}
void Form1::mnuMegaMillions2_Click() {}

}  // namespace marnolt
