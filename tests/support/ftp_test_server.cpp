/*
 * Runs the Python FTP server script as a child process wired to two pipes. The constructor spawns
 * it with its standard input and output on those pipes, sends the password as one line, and takes
 * the port the server chose from its first output line. The input pipe stays open while the object
 * lives; stop() closes it, waits briefly for the child to exit and kills it otherwise, and the
 * destructor calls stop(). The log methods only read the file the server writes.
 */
#include "support/ftp_test_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace marnolt::testing {

namespace {

// Reads one byte at a time up to a newline, which is dropped, polling in 100 ms steps until
// `limit` passes; on end of input, a read error or the deadline it returns what it has so far,
// which may be empty.
std::string readLine(int fd, std::chrono::milliseconds limit) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char c;
    if (::read(fd, &c, 1) != 1) break;
    if (c == '\n') return line;
    line += c;
  }
  return line;
}

}  // namespace

FtpTestServer::FtpTestServer(Options options) : options_(std::move(options)) {
  if (options_.logFile.empty()) {
    // An empty log path becomes a sibling of the root: a root of /tmp/x/srv gives /tmp/x/srv.log.
    options_.logFile = options_.root.parent_path() / (options_.root.filename().string() + ".log");
  }
  int in[2];
  int out[2];
  // Both pipes close on exec, so the child keeps only the two ends duplicated onto its descriptors
  // 0 and 1, which dup2 leaves open across exec.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  // Port 0 lets the server pick a free port, which it must report on its first output line.
  std::vector<std::string> args = {"/usr/bin/python3", MARNOLT_FTP_SERVER_SCRIPT,
                                   "--root",            options_.root.string(),
                                   "--user",            options_.user,
                                   "--port",            "0",
                                   "--log",             options_.logFile.string()};
  args.insert(args.end(), options_.extraArguments.begin(), options_.extraArguments.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  const int rc = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  // The child's ends were closed just above, so readLine sees end of input if the child exits
  // early; the parent keeps only the write end of the child's input.
  stdinFd_ = in[1];
  if (rc != 0) {
    ::close(out[0]);
    ::close(stdinFd_);
    throw std::runtime_error("could not start the FTP test server");
  }
  const std::string line = options_.password + "\n";
  if (::write(stdinFd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    stop();
    throw std::runtime_error("could not pass the password to the FTP test server");
  }
  const std::string first = readLine(out[0], std::chrono::seconds(10));
  ::close(out[0]);
  // The first line must start with "PORT ": "PORT 40123" gives port_ 40123. Anything else,
  // including an empty line after the ten-second wait, stops the child and throws.
  if (first.rfind("PORT ", 0) != 0) {
    stop();
    throw std::runtime_error("the FTP test server did not start: " + first);
  }
  port_ = std::stoi(first.substr(5));
}

FtpTestServer::~FtpTestServer() { stop(); }

void FtpTestServer::stop() {
  if (stdinFd_ >= 0) {
    ::close(stdinFd_);  // the server ends when its input closes
    stdinFd_ = -1;
  }
  // pid_ is -1 after a reap, so a second call, such as the destructor's after an explicit stop(),
  // returns here.
  if (pid_ <= 0) return;
  // Polls up to 50 times, 20 ms apart, about one second in all, before killing the child and
  // reaping it.
  for (int i = 0; i < 50; ++i) {
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string FtpTestServer::address() const { return "127.0.0.1:" + std::to_string(port_); }

std::string FtpTestServer::log() const {
  std::ifstream in(options_.logFile, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int FtpTestServer::loginCount() const {
  const std::string text = log();
  int count = 0;
  // Counts each occurrence of "logged in." in the whole log, restarting the search one byte past
  // the previous match.
  for (std::size_t at = text.find("logged in."); at != std::string::npos;
       at = text.find("logged in.", at + 1)) {
    ++count;
  }
  return count;
}

std::vector<std::string> withoutMlsd(ListStyle style) {
  return {"--test-no-mlsd", style == ListStyle::Dos ? "dos" : "unix"};
}

// Binding to port 0 makes the system choose a port; reading it back and closing the socket gives a
// port that was free a moment ago.
int unusedLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace marnolt::testing
