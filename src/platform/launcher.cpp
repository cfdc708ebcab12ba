#include "platform/launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <cstdlib>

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
  return QProcess::startDetached(path, QStringList(), workingDirectory);
}

QString Launcher::homePageAddress() {
  return addressFromEnvironment("MARNOLT_HOME_URL", kDefaultHomePage);
}

QString Launcher::helpPageAddress() {
  return addressFromEnvironment("MARNOLT_HELP_URL", kDefaultHelpPage);
}

}  // namespace marnolt
