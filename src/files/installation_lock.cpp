#include "files/installation_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

namespace marnolt {

InstallationLock InstallationLock::claim(const std::filesystem::path& folder) {
  // The folder's descriptor is the lock's; without O_CLOEXEC the companion
  // program would inherit it and keep the folder claimed after we end.
  OwnedFd fd;
  do {
    fd = OwnedFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  } while (!fd.valid() && errno == EINTR);
  if (!fd.valid()) return {OwnedFd(), State::NotLockable};
  int rc;
  do {
    rc = ::flock(fd.get(), LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return {std::move(fd), State::Held};
  // The descriptor goes with the object whatever the answer.
  return {std::move(fd), errno == EWOULDBLOCK ? State::HeldElsewhere : State::NotLockable};
}

}  // namespace marnolt
