#include "files/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "files/record_error.h"

namespace marnolt {

namespace {

// Opens with `flags`, never waiting (O_NONBLOCK: a pipe without a writer
// would hold the open), and keeps the descriptor only for a regular file.
// O_NONBLOCK changes nothing for a regular file.
OwnedFd openRegular(const std::filesystem::path& path, int flags, struct stat* status) {
  OwnedFd fd(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode));
  if (!fd.valid()) return fd;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    const int err = errno;
    // The open failed already: a failed close of the refused descriptor
    // adds nothing to tell.
    static_cast<void>(fd.close());
    errno = err;
    return fd;
  }
  if (!S_ISREG(st.st_mode)) {
    static_cast<void>(fd.close());  // refused all the same
    errno = EINVAL;
    return fd;
  }
  if (status != nullptr) *status = st;
  return fd;
}

}  // namespace

OwnedFd::OwnedFd(OwnedFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

OwnedFd::~OwnedFd() {
  if (fd_ >= 0) ::close(fd_);
}

bool OwnedFd::close() {
  if (fd_ < 0) return true;
  return ::close(std::exchange(fd_, -1)) == 0;
}

OwnedFd openRegularForReading(const std::filesystem::path& path, struct stat* status) {
  return openRegular(path, O_RDONLY, status);
}

OwnedFd openRegularForAppending(const std::filesystem::path& path, struct stat* status) {
  return openRegular(path, O_RDWR | O_APPEND | O_CREAT, status);
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::optional<FileText> readAll(int fd, std::size_t limit, std::size_t expected) {
  // One byte more than expected: a read that fills it tells that the file
  // holds more, and the rest is read in larger steps. Without a size to
  // expect, a page first.
  const std::size_t first = std::min(expected > 0 ? expected : std::size_t{4095}, limit);
  std::size_t capacity = std::min(first + 1, limit);
  auto data = std::make_unique_for_overwrite<char[]>(capacity);
  std::size_t got = 0;
  for (;;) {
    if (got == capacity) {
      if (capacity == limit) break;
      const std::size_t larger = capacity > limit / 2 ? limit : capacity * 2;
      auto grown = std::make_unique_for_overwrite<char[]>(larger);
      std::memcpy(grown.get(), data.get(), got);
      data = std::move(grown);
      capacity = larger;
    }
    const ssize_t n = ::read(fd, data.get() + got, capacity - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  FileText text;
  text.data_ = std::move(data);
  text.size_ = got;
  return text;
}


FileText FileText::copyOf(std::string_view text) {
  FileText copy;
  copy.data_ = std::make_unique_for_overwrite<char[]>(text.size());
  if (!text.empty()) std::memcpy(copy.data_.get(), text.data(), text.size());
  copy.size_ = text.size();
  return copy;
}

FileText FileText::read(const std::filesystem::path& path, std::size_t limit) {
  struct stat st {};
  OwnedFd fd = openRegularForReading(path, &st);
  if (!fd.valid()) {
    throw RecordError(RecordError::Kind::Open, path,
                      "could not open " + path.filename().string());
  }
  if (static_cast<std::uintmax_t>(st.st_size) > kRecordFileSizeCap) throw RecordError::tooLarge(path);
  // A file that grows past the cap while it is read is refused too: one
  // byte over it is as far as the reading goes.
  const bool capped = limit > kRecordFileSizeCap;
  std::optional<FileText> text =
      readAll(fd.get(), std::min(limit, kRecordFileSizeCap + 1), static_cast<std::size_t>(st.st_size));
  if (!text) {
    throw RecordError(RecordError::Kind::Open, path,
                      "could not read " + path.filename().string());
  }
  if (capped && text->size() > kRecordFileSizeCap) throw RecordError::tooLarge(path);
  return std::move(*text);
}

}  // namespace marnolt
