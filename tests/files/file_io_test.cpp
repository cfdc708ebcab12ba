// The system calls under every file of the program: the one open for
// reading, and the loops that write and read all bytes.

#include "files/file_io.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "files/record_error.h"
#include "support/temp_folder.h"

namespace marnolt {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// What stands at a name the program opens for reading: only a regular file
// is opened, and nothing waits for a writer that never comes.
TEST(OpenRegularForReading, OpensRegularFilesOnly) {
  TempFolder dir;
  dir.write("plain.dat", "bytes");
  fs::create_directory(dir.path() / "folder.dat");
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.dat").c_str(), 0600), 0);
  fs::create_symlink(dir.path() / "plain.dat", dir.path() / "link.dat");
  struct Case {
    const char* name;
    bool opens;
    int error = 0;
  } cases[] = {
      {"plain.dat", true},
      {"link.dat", true},  // what a link leads to is read
      {"folder.dat", false, EINVAL},
      {"pipe.dat", false, EINVAL},
      {"missing.dat", false, ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    struct stat st {};
    errno = 0;
    const OwnedFd fd = openRegularForReading(dir.path() / c.name, &st);
    EXPECT_EQ(fd.valid(), c.opens);
    if (c.opens) {
      EXPECT_EQ(st.st_size, 5);
      EXPECT_NE(::fcntl(fd.get(), F_GETFD) & FD_CLOEXEC, 0);
    } else {
      EXPECT_EQ(errno, c.error);
    }
  }
}

// A file read whole: missing, not a regular file, or over the size cap is
// a RecordError of its kind; a limit reads only the first bytes.
TEST(FileText, ReadsWholeFilesWithinTheCap) {
  TempFolder dir;
  const std::string big(100000, 'x');
  dir.write("big.dat", big);
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.dat").c_str(), 0600), 0);
  dir.write("over.dat", "");
  fs::resize_file(dir.path() / "over.dat", kRecordFileSizeCap + 1);  // sparse: nothing written
  EXPECT_EQ(FileText::read(dir.path() / "big.dat").view(), big);
  EXPECT_EQ(FileText::read(dir.path() / "big.dat", 10).view(), big.substr(0, 10));
  struct Case {
    const char* name;
    RecordError::Kind kind;
  } cases[] = {
      {"missing.dat", RecordError::Kind::Open},
      {"pipe.dat", RecordError::Kind::Open},
      {"over.dat", RecordError::Kind::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      FileText::read(dir.path() / c.name);
      ADD_FAILURE() << "read";
    } catch (const RecordError& error) {
      EXPECT_EQ(error.kind(), c.kind);
      EXPECT_EQ(error.fileName(), c.name);
    }
  }
}

// Signals that interrupt a blocked read or write: a handler installed
// without SA_RESTART, so that the call returns EINTR (or what it moved so
// far) and the loop must go on.
class Interruptions {
 public:
  Interruptions() {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGUSR1, &action, &previous_);
  }
  ~Interruptions() {
    stop();
    ::sigaction(SIGUSR1, &previous_, nullptr);
  }
  // No more signals; the threads aimed at may end.
  void stop() {
    stop_ = true;
    if (sender_.joinable()) sender_.join();
  }
  Interruptions(const Interruptions&) = delete;
  Interruptions& operator=(const Interruptions&) = delete;

  // Signals each of `threads` every millisecond until this object goes.
  void aimAt(std::vector<pthread_t> threads) {
    sender_ = std::thread([this, threads] {
      while (!stop_) {
        for (const pthread_t thread : threads) ::pthread_kill(thread, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }

 private:
  struct sigaction previous_ {};
  std::atomic<bool> stop_{false};
  std::thread sender_;
};

// Bytes that do not repeat within a pipe's buffer, so that a lost or doubled
// piece shows.
std::string pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  return bytes;
}

// Into a pipe that a slow reader empties a little at a time: writes come
// back short, or interrupted before a byte went, and every byte arrives once
// and in order.
TEST(FileLoops, WriteAllGoesOnAfterShortWritesAndInterruptions) {
  const std::string bytes = pattern(256 << 10);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  OwnedFd in(ends[0]);
  OwnedFd out(ends[1]);
  std::string arrived;
  std::thread reader([&] {
    char chunk[4096];
    for (;;) {
      const ssize_t n = ::read(in.get(), chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      arrived.append(chunk, static_cast<std::size_t>(n));
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
  });
  Interruptions interruptions;
  interruptions.aimAt({::pthread_self()});
  EXPECT_TRUE(writeAll(out.get(), bytes));
  interruptions.stop();
  EXPECT_TRUE(out.close());
  reader.join();
  EXPECT_TRUE(arrived == bytes) << arrived.size() << " bytes arrived of " << bytes.size();
}

// From a pipe that a slow writer fills a little at a time: reads wait, are
// interrupted, and come back short, and readAll reads to the end.
TEST(FileLoops, ReadAllGoesOnAfterShortReadsAndInterruptions) {
  const std::string bytes = pattern(200 * 1000);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  OwnedFd in(ends[0]);
  OwnedFd out(ends[1]);
  bool written = true;
  std::thread writer([&] {
    for (std::size_t at = 0; at < bytes.size() && written; at += 1000) {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      written = writeAll(out.get(), std::string_view(bytes).substr(at, 1000));
    }
    EXPECT_TRUE(out.close());
  });
  Interruptions interruptions;
  interruptions.aimAt({::pthread_self()});
  const std::optional<FileText> read = readAll(in.get(), bytes.size() + 1, 1000);
  interruptions.stop();
  // What was left unread, so that the writer is not left waiting on a full
  // pipe (no signal comes any more).
  char rest[4096];
  while (::read(in.get(), rest, sizeof rest) > 0) {
  }
  writer.join();
  EXPECT_TRUE(written);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->view() == bytes) << read->size() << " bytes read of " << bytes.size();
}

// readAll stops at its limit, whatever size it expected, and tells a failed
// read.
TEST(FileLoops, ReadAllKeepsToItsLimit) {
  TempFolder dir;
  const std::string bytes = pattern(70000);
  dir.write("file.dat", bytes);
  struct Case {
    std::size_t limit, expected, size;
  } cases[] = {
      {100000, 70000, 70000},  // one read and one that finds the end
      {100000, 0, 70000},      // grown as it goes
      {100000, 999999, 70000}, // expected more than there is
      {40000, 70000, 40000},
      {0, 70000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.limit) + " " + std::to_string(c.expected));
    const OwnedFd fd = openRegularForReading(dir.path() / "file.dat");
    const std::optional<FileText> read = readAll(fd.get(), c.limit, c.expected);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->view() == std::string_view(bytes).substr(0, c.size));
  }
  const OwnedFd folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  errno = 0;
  EXPECT_FALSE(readAll(folder.get(), 100).has_value());
  EXPECT_EQ(errno, EISDIR);
}

}  // namespace
}  // namespace marnolt
