#include "files/installation_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "support/temp_folder.h"

extern char** environ;

namespace marnolt {
namespace {

using testing::TempFolder;
using State = InstallationLock::State;

// The lock belongs to the open folder, not to the process: a second claim in
// the same process is refused like another copy's, until the first one goes.
TEST(InstallationLock, ASecondClaimIsRefusedUntilTheFirstGoes) {
  TempFolder folder;
  std::optional<InstallationLock> first = InstallationLock::claim(folder.path());
  ASSERT_EQ(first->state(), State::Held);
  EXPECT_EQ(InstallationLock::claim(folder.path()).state(), State::HeldElsewhere);
  // Moved, the claim still holds the folder.
  std::optional<InstallationLock> moved(std::move(*first));
  first.reset();
  EXPECT_EQ(InstallationLock::claim(folder.path()).state(), State::HeldElsewhere);
  moved.reset();
  EXPECT_EQ(InstallationLock::claim(folder.path()).state(), State::Held);
}

// What cannot be opened as a folder is not lockable: the program then runs
// without the lock rather than taking it for another copy.
TEST(InstallationLock, WhatIsNoFolderIsNotLockable) {
  TempFolder folder;
  for (const auto& path : {folder.path() / "missing", folder.write("a file", "x")}) {
    EXPECT_EQ(InstallationLock::claim(path).state(), State::NotLockable) << path;
  }
}

// A copy that is killed, or a program it started that goes on running,
// never keeps the folder claimed.
TEST(InstallationLock, TheClaimEndsWithTheCopyThatHeldIt) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    ::close(ready[0]);
    const InstallationLock lock = InstallationLock::claim(folder.path());
    const char held = lock.state() == State::Held ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(2);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char held = 0;
  EXPECT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(InstallationLock::claim(folder.path()).state(), State::HeldElsewhere);
  ::kill(holder, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  EXPECT_EQ(InstallationLock::claim(folder.path()).state(), State::Held);

  // A program started while the folder is held (as the companion program
  // is) and still running after the claim went.
  pid_t started = -1;
  {
    const InstallationLock lock = InstallationLock::claim(folder.path());
    ASSERT_EQ(lock.state(), State::Held);
    char sleep[] = "/bin/sleep";
    char seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    ASSERT_EQ(::posix_spawn(&started, argv[0], nullptr, nullptr, argv, environ), 0);
  }
  EXPECT_EQ(InstallationLock::claim(folder.path()).state(), State::Held);
  ::kill(started, SIGKILL);
  ASSERT_EQ(::waitpid(started, &status, 0), started);
}

}  // namespace
}  // namespace marnolt
