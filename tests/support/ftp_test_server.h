#pragma once
// Starts tools/ftp_server.py (pyftpdlib) on 127.0.0.1 on a free port, serving
// a folder to one user, and stops it when the object ends. The password goes
// to the server on its standard input, which stays open while it runs.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace marnolt::testing {

class FtpTestServer {
 public:
  struct Options {
    std::filesystem::path root;  // served as "/"
    std::string user = "player";
    std::string password = "s3cret word";
    std::filesystem::path logFile;  // empty: a file beside the root
    std::vector<std::string> extraArguments;  // e.g. {"--test-cut-after", "100"}
  };

  // Throws std::runtime_error when the server does not come up within a few
  // seconds.
  explicit FtpTestServer(Options options);
  ~FtpTestServer();
  FtpTestServer(const FtpTestServer&) = delete;
  FtpTestServer& operator=(const FtpTestServer&) = delete;

  int port() const { return port_; }
  // "127.0.0.1:<port>".
  std::string address() const;
  const Options& options() const { return options_; }
  // The server's log so far.
  std::string log() const;
  // How many log-ins the log shows.
  int loginCount() const;
  void stop();

 private:
  Options options_;
  pid_t pid_ = -1;
  int stdinFd_ = -1;
  int port_ = 0;
};

// The server arguments (Options::extraArguments) of a server without MLSD:
// it refuses MLSD as such a server does, and writes its LIST lines in the
// Unix or the DOS style.
enum class ListStyle { Unix, Dos };
std::vector<std::string> withoutMlsd(ListStyle style);

// A free TCP port on 127.0.0.1 that nothing listens on (just released).
int unusedLoopbackPort();

}  // namespace marnolt::testing
