#pragma once
// One running copy of the program per installation folder. Two copies in one
// folder undo each other's work: the start of one removes the other's
// temporary download files, and both rewrite the same files. The first copy
// claims the folder for as long as it runs; a second one finds it claimed
// and ends before it touches anything.
//
// The claim is an exclusive flock() on the folder itself: no file is made
// for it, and the system drops it when the holder ends, however it ends, so
// a copy that was killed never blocks the next start. The descriptor is not
// passed on to the programs the program starts.

#include <filesystem>

namespace marnolt {

class InstallationLock {
 public:
  enum class State {
    Held,           // this copy holds the folder until the object goes
    HeldElsewhere,  // another copy runs in the folder
    NotLockable,    // the folder cannot be locked (say, a network file
                    // system without locks): the program runs without it
  };

  // Claims `folder` without waiting.
  static InstallationLock claim(const std::filesystem::path& folder);

  InstallationLock(InstallationLock&& other) noexcept;
  InstallationLock(const InstallationLock&) = delete;
  InstallationLock& operator=(const InstallationLock&) = delete;
  InstallationLock& operator=(InstallationLock&&) = delete;
  // Releases the folder when this copy held it.
  ~InstallationLock();

  State state() const { return state_; }

 private:
  InstallationLock(int fd, State state) : fd_(fd), state_(state) {}

  int fd_ = -1;
  State state_;
};

}  // namespace marnolt
