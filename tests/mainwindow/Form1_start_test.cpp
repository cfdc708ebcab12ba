// Two copies of the program in one installation folder: a second copy,
// started while the first one puts an update's files in place, says that the
// program runs there already and ends without touching the folder.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>

#include "Form1_update_fixture.h"
#include "platform/launcher.h"
#include "files/file_replace.h"
#include "files/installation_lock.h"
#include "files/paths.h"
#include "records/records.h"
#include "support/ftp_test_server.h"
#include "tools/ball_pictures.h"
#include "tools/sample_installation.h"

extern char** environ;

namespace marnolt::testing {
namespace {

namespace fs = std::filesystem;

// Every entry of a folder tree by relative path: its inode number and, for a
// file, its bytes (a file rewritten with the same bytes has a new inode).
using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const fs::path& folder) {
  Snapshot entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat status {};
    EXPECT_EQ(::lstat(entry.path().c_str(), &status), 0) << entry.path();
    std::string& value = entries[fs::relative(entry.path(), folder).string()];
    value = std::to_string(status.st_ino) + ":";
    if (entry.is_regular_file()) value += readFile(entry.path());
  }
  return entries;
}

// The entries that differ between two snapshots, by name.
std::vector<std::string> differences(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> names;
  for (const auto& [name, value] : before) {
    const auto found = after.find(name);
    if (found == after.end() || found->second != value) names.push_back(name);
  }
  for (const auto& entry : after) {
    if (!before.contains(entry.first)) names.push_back(entry.first);
  }
  return names;
}

struct Finished {
  int status = -1;  // as waitpid() gives it
  std::string output;
};

// Starts the second copy of the program in `folder`, as a player would start
// it there, and waits for it to end.
Finished runSecondCopy(const fs::path& folder) {
  Finished run;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe failed";
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  char program[] = MARNOLT_SECOND_COPY;
  char* argv[] = {program, nullptr};
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    ADD_FAILURE() << "could not start " << program;
    return run;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n > 0) {
      run.output.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(out[0]);
  EXPECT_EQ(::waitpid(pid, &run.status, 0), pid);
  return run;
}

// A sample installation one draw behind a loopback FTP server, after 07:00:
// the update button brings the new draw and rolls its plays over.
class Form1StartTest : public Form1UpdateTest {
 protected:
  void SetUp() override {
    Form1UpdateTest::SetUp();
    Clock::setForTesting(std::string(kToday), std::string("08:00:00"));
    startServer();
  }
  void TearDown() override {
    setRenameHookForTesting(nullptr);
    Form1UpdateTest::TearDown();
  }
};

TEST_F(Form1StartTest, ASecondCopyDuringAnUpdateEndsWithoutTouchingTheFolder) {
  // This copy starts as main() starts it.
  const InstallationLock lock = InstallationLock::claim(folder.path());
  ASSERT_EQ(lock.state(), InstallationLock::State::Held);
  form = std::make_unique<Form1>(folder.path());
  ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
  const fs::path nextPlays = resolvePath(folder.path(), files::kNextPlays);
  const std::vector<PlayRecord> nextBefore = readPlayRecords(nextPlays);

  // The second copy starts at the update's first rename after its marker:
  // the marker and the downloaded files under temporary names are there,
  // which a start would otherwise follow and remove.
  std::optional<Finished> second;
  Snapshot before;
  Snapshot after;
  setRenameHookForTesting([&](const fs::path&, const fs::path& to) {
    if (!second && !isSetMarker(to.filename().string())) {
      before = snapshot(folder.path());
      second = runSecondCopy(folder.path());
      after = snapshot(folder.path());
    }
    return true;
  });
  click(form->Command2);
  setRenameHookForTesting(nullptr);

  ASSERT_TRUE(second.has_value());
  EXPECT_TRUE(WIFEXITED(second->status) && WEXITSTATUS(second->status) == 1) << second->status;
  EXPECT_EQ(second->output, "The program is already running in the folder " +
                                fs::canonical(folder.path()).string() +
                                ".\r\nUse the window that is open; this copy ends without "
                                "changing anything.\n");
  EXPECT_TRUE(before.contains(std::string(files::kUpdateMarker)));
  EXPECT_TRUE(std::any_of(before.begin(), before.end(), [](const auto& entry) {
    return isOurTemporaryFile(fs::path(entry.first).filename().string());
  }));
  EXPECT_EQ(differences(before, after), std::vector<std::string>{});

  // This copy's update went on and completed.
  std::vector<std::string> shown;
  for (const MessageBox::Shown& box : boxes.shown) shown.push_back(box.text.toStdString());
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "The Lotto Quorvel Software is updating,\r\nPlease allow the updates to complete...",
                       "The updates for The Lotto Quorvel Software are completed"}));
  std::size_t moved = 0;
  for (const PlayRecord& play : nextBefore) moved += play.date == written.serverNewestDraw;
  EXPECT_GT(moved, 0u);
  EXPECT_EQ(readPlayRecords(nextPlays).size(), nextBefore.size() - moved);
}

}  // namespace
}  // namespace marnolt::testing
