#pragma once
// The few system calls every file of the program goes through: one owner of
// a file descriptor, one loop that writes all bytes, and one open for reading
// that never waits on a pipe or a device standing at a file's name.

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

namespace marnolt {

// A file descriptor, closed when its owner goes unless closed before.
// Move-only.
class OwnedFd {
 public:
  OwnedFd() = default;
  explicit OwnedFd(int fd) : fd_(fd) {}
  OwnedFd(OwnedFd&& other) noexcept;
  OwnedFd& operator=(OwnedFd&& other) noexcept;
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  ~OwnedFd();

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes it now; false, with errno set, when that fails. The descriptor
  // is gone either way.
  bool close();

 private:
  int fd_ = -1;
};

// Files the program creates are plain files: read and write for everyone the
// umask lets through.
inline constexpr mode_t kNewFileMode = 0666;

// Opens `path` for reading when it is a regular file. A pipe, a device or a
// folder at that name is refused without waiting for a writer; so is a
// missing file. On failure the result is not valid and errno tells why
// (EINVAL for something that is not a regular file). `status`, when given,
// receives the file's status.
OwnedFd openRegularForReading(const std::filesystem::path& path, struct stat* status = nullptr);

// Opens (or creates, with kNewFileMode) `path` to append, when it is a
// regular file; refused as openRegularForReading() refuses.
OwnedFd openRegularForAppending(const std::filesystem::path& path, struct stat* status = nullptr);

// Writes every byte of `data`, going on after interruptions; false, with
// errno set, when a write fails.
bool writeAll(int fd, std::string_view data);

}  // namespace marnolt
