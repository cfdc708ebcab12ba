#include "mainwindow/Form1_start.h"

#include <QApplication>
#include <QFile>
#include <string>

#include "mainwindow/Form1.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "platform/windows1252.h"
#include "records/installation_lock.h"

namespace marnolt {

int runProgram(QApplication& application, const std::filesystem::path& installFolder) {
  // The claim comes before the window: building it reads and rewrites the
  // installation at once. It is held until the program ends. A folder that
  // cannot be locked runs as it always has, without the claim.
  const InstallationLock lock = InstallationLock::claim(installFolder);
  if (lock.state() == InstallationLock::State::HeldElsewhere) {
    const std::string folder = toWindows1252(QFile::decodeName(installFolder.c_str()));
    MessageBox::show(nullptr, programMessage("The program is already running in the folder " + folder +
                                             ".\r\nUse the window that is open; this copy ends "
                                             "without changing anything."));
    return 1;
  }
  // F1 opens the help file from every window of the program.
  installHelpKey(application);
  Form1 window(installFolder);
  window.show();
  return QApplication::exec();
}

}  // namespace marnolt
