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

#include "files/file_io.h"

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
  [[nodiscard]] static InstallationLock claim(const std::filesystem::path& folder);

  // The folder is released when the object goes, if this copy held it.
  State state() const { return state_; }

 private:
  InstallationLock(OwnedFd fd, State state) : fd_(std::move(fd)), state_(state) {}

  OwnedFd fd_;
  State state_;
};

}  // namespace marnolt
