#pragma once
// The few system calls every file of the program goes through: one owner of
// a file descriptor, one loop that writes all bytes, one that reads them, and
// one open for reading that never waits on a pipe or a device standing at a
// file's name; and a file's bytes read whole, within the size every read of
// the program keeps to.

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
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
  [[nodiscard]] bool close();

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
[[nodiscard]]
OwnedFd openRegularForReading(const std::filesystem::path& path, struct stat* status = nullptr);

// Opens (or creates, with kNewFileMode) `path` to append, when it is a
// regular file; refused as openRegularForReading() refuses.
[[nodiscard]]
OwnedFd openRegularForAppending(const std::filesystem::path& path, struct stat* status = nullptr);

// Writes every byte of `data`, going on after interruptions; false, with
// errno set, when a write fails.
[[nodiscard]] bool writeAll(int fd, std::string_view data);

// The largest file the program reads: about 600,000 draws, far above any
// real history (about 100 KB; 100,000 draws take about 6 MB), and small
// enough that a start-up on files that large stays under a second. A larger
// file is refused without being read, so that a huge or garbage file costs
// neither the time nor the memory of reading it.
inline constexpr std::size_t kRecordFileSizeCap = std::size_t{32} * 1024 * 1024;
static_assert(kRecordFileSizeCap < (std::size_t{1} << 31), "a place in a file takes 31 bits");

// The bytes of one file, in a buffer of their own.
class FileText {
 public:
  FileText() = default;
  // Reads the file whole, or its first `limit` bytes. Throws RecordError(Open)
  // when it is missing, not a regular file, or cannot be read, and
  // RecordError(TooLarge) when it holds more than kRecordFileSizeCap bytes.
  static FileText read(const std::filesystem::path& path,
                       std::size_t limit = static_cast<std::size_t>(-1));
  // A copy of `text`.
  static FileText copyOf(std::string_view text);

  std::string_view view() const { return {data_.get(), size_}; }
  std::size_t size() const { return size_; }

 private:
  friend std::optional<FileText> readAll(int fd, std::size_t limit, std::size_t expected);

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
};

// Reads `fd` from where it stands to its end, but no more than `limit`
// bytes, going on after interruptions. `expected`, the size the file is said
// to have, sizes the first buffer: a file of that size is read with one
// read() and one more that finds its end. Nothing, with errno set, when a
// read fails.
[[nodiscard]] std::optional<FileText> readAll(int fd, std::size_t limit, std::size_t expected = 0);

}  // namespace marnolt
