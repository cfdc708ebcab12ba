#include "records/installation_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace marnolt {

InstallationLock InstallationLock::claim(const std::filesystem::path& folder) {
  // The folder's descriptor is the lock's; without O_CLOEXEC the companion
  // program would inherit it and keep the folder claimed after we end.
  int fd;
  do {
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {-1, State::NotLockable};
  InstallationLock lock(fd, State::Held);
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) lock.state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::NotLockable;
  // The descriptor goes with the object whatever the answer.
  return lock;
}

InstallationLock::InstallationLock(InstallationLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_) {}

InstallationLock::~InstallationLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace marnolt
