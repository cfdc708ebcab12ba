#include "platform/launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <cerrno>
#include <csignal>
#include <cstdlib>

extern char** environ;

namespace marnolt {

namespace {

Launcher::Recorder*& activeRecorder() {
  static Launcher::Recorder* recorder = nullptr;
  return recorder;
}

constexpr const char* kDefaultHomePage = "https://www.lottoquorvel.example/";
constexpr const char* kDefaultHelpPage = "https://www.lottoquorvel.example/QVLHelp.php";

QString addressFromEnvironment(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value != nullptr && *value != '\0') return QString::fromLocal8Bit(value);
  return QString::fromLatin1(fallback);
}

bool open(Launcher::Kind kind, const QString& target, const QUrl& url) {
  if (Launcher::Recorder* recorder = activeRecorder()) {
    recorder->calls.push_back({kind, target, QString()});
    return recorder->succeed;
  }
  if (!url.isValid() || url.isEmpty()) return false;
  return QDesktopServices::openUrl(url);
}

// Starts `path` without arguments in `folder` (ours when empty), in a
// session of its own, with its signals as a new program has them and no
// descriptor of ours but standard input, output and error: whatever this
// process holds open (the update's connection to the server, a library's
// socket pair) is not the program's. A short-lived intermediate process
// starts it, so that it is not our child and leaves nothing to wait for.
// False when it could not be started (the intermediate reports
// posix_spawn's answer, which covers a failed exec).
bool spawnDetached(const QByteArray& path, const QByteArray& folder) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return false;
  }
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  const bool ready =
      (folder.isEmpty() ||
       posix_spawn_file_actions_addchdir_np(&actions, folder.constData()) == 0) &&
      posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
      posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK |
                                                POSIX_SPAWN_SETSIGDEF) == 0 &&
      posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
      posix_spawnattr_setsigdefault(&attributes, &all) == 0;
  bool started = false;
  if (ready) {
    QByteArray program = path;
    char* argv[] = {program.data(), nullptr};
    // Everything the intermediate needs is made before the fork: it only
    // spawns and ends.
    const pid_t intermediate = ::fork();
    if (intermediate == 0) {
      pid_t pid = 0;
      ::_exit(posix_spawn(&pid, argv[0], &actions, &attributes, argv, environ) == 0 ? 0 : 1);
    }
    if (intermediate > 0) {
      int status = 0;
      pid_t waited = 0;
      do {
        waited = ::waitpid(intermediate, &status, 0);
      } while (waited < 0 && errno == EINTR);
      started = waited == intermediate && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

}  // namespace

Launcher::Recorder::Recorder() { activeRecorder() = this; }
Launcher::Recorder::~Recorder() { activeRecorder() = nullptr; }

bool Launcher::openWebAddress(const QString& address) {
  return open(Kind::WebAddress, address, QUrl::fromUserInput(address));
}

bool Launcher::openFile(const QString& path) {
  return open(Kind::File, path, QUrl::fromLocalFile(path));
}

bool Launcher::startProgram(const QString& path, const QString& workingDirectory) {
  if (Launcher::Recorder* recorder = activeRecorder()) {
    recorder->calls.push_back({Kind::Program, path, workingDirectory});
    return recorder->succeed;
  }
  if (path.isEmpty()) return false;
  return spawnDetached(QFile::encodeName(path), QFile::encodeName(workingDirectory));
}

QString Launcher::homePageAddress() {
  return addressFromEnvironment("MARNOLT_HOME_URL", kDefaultHomePage);
}

QString Launcher::helpPageAddress() {
  return addressFromEnvironment("MARNOLT_HELP_URL", kDefaultHelpPage);
}

}  // namespace marnolt
