#pragma once
// Opening things outside the program: a web address in the user's browser,
// the help file with the desktop's viewer, and other programs. None waits for
// what it starts.
//
// Tests install a recorder: every call is then recorded instead of carried
// out and answered with the recorder's `succeed`.

#include <QString>
#include <vector>

namespace marnolt {

class Launcher {
 public:
  enum class Kind { WebAddress, File, Program };

  struct Call {
    Kind kind;
    QString target;            // the address, or the file's or program's path
    QString workingDirectory;  // for a program
  };

  // Opens `address` in the user's browser. False when no browser could be
  // started.
  static bool openWebAddress(const QString& address);

  // Opens the file at `path` with the desktop's viewer for its type. False
  // when no viewer could be started.
  static bool openFile(const QString& path);

  // Starts the program at `path` without arguments, detached from this
  // process (in a session of its own, and not a child of ours), in
  // `workingDirectory`. It gets standard input, output and error and no
  // other descriptor of ours. False when it could not be started.
  static bool startProgram(const QString& path, const QString& workingDirectory);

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
