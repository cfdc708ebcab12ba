#pragma once
// Opening things outside the program: a web address in the user's browser and
// the help file with the desktop's viewer. Neither waits for what it starts.
//
// Tests install a recorder: every call is then recorded instead of carried
// out and answered with the recorder's `succeed`.

#include <QString>
#include <vector>

namespace marnolt {

class Launcher {
 public:
  enum class Kind { WebAddress, File };

  struct Call {
    Kind kind;
    QString target;  // the address, or the file's path
  };

  // Opens `address` in the user's browser. False when no browser could be
  // started.
  static bool openWebAddress(const QString& address);

  // Opens the file at `path` with the desktop's viewer for its type. False
  // when no viewer could be started.
  static bool openFile(const QString& path);

  // The maker's home page and online-help page; MARNOLT_HOME_URL and
  // MARNOLT_HELP_URL replace the built-in addresses when set and not empty.
  static QString homePageAddress();
  static QString helpPageAddress();

  class Recorder {
   public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<Call> calls;
    bool succeed = true;
  };
};

}  // namespace marnolt
