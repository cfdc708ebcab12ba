// The play roll-over of the main window: the data side moves the drawn plays,
// the window tells the player when it could not and starts the companion
// program when it did.

#include <QFile>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1_controls.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "update/play_rollover.h"

namespace marnolt {

bool Form1::Command51_Click() {
  const update::RolloverResult result = update::rollOverPlays(installFolder_);
  if (result.failure) {
    MessageBox::show(this, programMessage(result.failure->text));
    return false;
  }
  // Whether the companion starts is no concern of the player's.
  if (result.companion) {
    Launcher::startProgram(QFile::decodeName(result.companion->c_str()), QStringLiteral("/"));
  }
  return true;
}

}  // namespace marnolt
