#include "mainwindow/Form1_start.h"

#include <QApplication>
#include <QFile>

#include "mainwindow/Form1.h"
#include "platform/message_box.h"
#include "files/installation_lock.h"

namespace marnolt {

int runProgram(QApplication& application, const std::filesystem::path& installFolder) {
  // The claim comes before the window: building it reads and rewrites the
  // installation at once. It is held until the program ends. A folder that
  // cannot be locked runs as it always has, without the claim.
  const InstallationLock lock = InstallationLock::claim(installFolder);
  if (lock.state() == InstallationLock::State::HeldElsewhere) {
    // The folder's name as the system spells it, whatever its characters.
    MessageBox::show(nullptr,
                     QStringLiteral("The program is already running in the folder ") +
                         QFile::decodeName(installFolder.c_str()) +
                         QStringLiteral(".\r\nUse the window that is open; this copy ends "
                                        "without changing anything."),
                     MessageBox::programTitle());
    return 1;
  }
  // F1 opens the help file from every window of the program.
  installHelpKey(application);
  Form1 window(installFolder);
  window.show();
  return QApplication::exec();
}

}  // namespace marnolt
