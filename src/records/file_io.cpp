#include "records/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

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
    fd.close();
    errno = err;
    return fd;
  }
  if (!S_ISREG(st.st_mode)) {
    fd.close();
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

}  // namespace marnolt
