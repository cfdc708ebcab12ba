// The file layer: the installation's paths, whole-file replacement and the
// set of an update's files replaced as one.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "files/file_replace.h"
#include "files/paths.h"
#include "files/record_error.h"
#include "support/temp_folder.h"

namespace marnolt {
namespace {

using testing::TempFolder;

TEST(Paths, BareNameIsTheLastPart) {
  for (const auto& [relative, bare] : std::initializer_list<std::pair<const char*, const char*>>{
           {"QVLNUMBERS/QVL6MEG/QVLNUM6.Dat", "QVLNUM6.Dat"},
           {"QVLNUMBERS\\QVL6MEG\\QvlMeg.Win", "QvlMeg.Win"},
           {"QVLNUM2.Dte", "QVLNUM2.Dte"},
           {"QVLNUMBERS/", ""}}) {
    EXPECT_EQ(bareName(relative), bare) << relative;
  }
}

TEST(Paths, ResolveWithoutRegardToCase) {
  TempFolder dir;
  dir.write("qvlnumbers/qvl6meg/qvlnum6.dat", "x");
  auto found = resolvePath(dir.path(), "QVLNUMBERS\\QVL6MEG\\QVLNUM6.Dat");
  EXPECT_EQ(found, dir.path() / "qvlnumbers/qvl6meg/qvlnum6.dat");
  EXPECT_TRUE(fileExists(dir.path(), "QVLNUMBERS/QVL6MEG/QVLNUM6.Dat"));
  // A file that does not exist keeps its given name in the existing folder.
  EXPECT_EQ(resolvePath(dir.path(), "QVLNUMBERS/QVL6MEG/QVL6MEG7.PLY"),
            dir.path() / "qvlnumbers/qvl6meg/QVL6MEG7.PLY");
}

TEST(Paths, APartSpelledExactlyButNoFolderGivesWayToTheFolder) {
  TempFolder dir;
  // A stray file has the exact spelling of the data folder's first part.
  dir.write("QVLNUMBERS", "not a folder");
  dir.write("qvlnumbers/qvl6meg/QVL6MEG1.PLY", "plays");
  EXPECT_EQ(resolvePath(dir.path(), "QVLNUMBERS/QVL6MEG/QVL6MEG1.PLY"),
            dir.path() / "qvlnumbers/qvl6meg/QVL6MEG1.PLY");
  EXPECT_TRUE(fileExists(dir.path(), "QVLNUMBERS/QVL6MEG/QVL6MEG1.PLY"));
  // With no folder of that name the path simply leads nowhere.
  std::filesystem::remove_all(dir.path() / "qvlnumbers");
  EXPECT_FALSE(fileExists(dir.path(), "QVLNUMBERS/QVL6MEG/QVL6MEG1.PLY"));
}

TEST(Paths, ThePlayersOwnFilesAreKnownInAnyCase) {
  for (const char* name : {"QVL6MEG1.PLY", "QVL6MEG2.PLY", "qvl6meg3.ply", "QVL6MEG4.PLY", "QVL6MEG5.PLY",
                           "Qvl6Meg6.Ply", "QVL6MEG7.PLY", "QVL6MEG1.Sav", "qvl6meg2.SAV", "QVL6ROLL.PND",
                           "qvl6updt.pnd", "QUIBSOR.EXE", "quibsor.exe"}) {
    EXPECT_TRUE(isPlayersOwnFile(name)) << name;
  }
  for (const char* name : {"QVL6MEG0.PLY", "QVL6MEG8.PLY", "QVL6MEG11.PLY", "QVL6MEG1.PL", "QVL6MEG1.PLY.bak",
                           "QVL6MEG3.Sav", "QVL6MEG9.Sel", "QVLNUM62.Dat", "QUIBSOR.EX", ""}) {
    EXPECT_FALSE(isPlayersOwnFile(name)) << name;
  }
}

TEST(Paths, DotDotStepsBackOverThePartBeforeIt) {
  TempFolder dir;
  dir.write("QVLNUMBERS/QVL6MEG/QVL6MEG1.PLY", "plays");
  for (std::string_view relative :
       {"QVLNUMBERS/missing/../qvl6meg/qvl6meg1.ply",
        "qvlnumbers\\QVL6MEG\\..\\qvl6meg\\QVL6MEG1.PLY", "./QVLNUMBERS/./QVL6MEG//QVL6MEG1.PLY"}) {
    EXPECT_EQ(resolvePath(dir.path(), relative), dir.path() / "QVLNUMBERS/QVL6MEG/QVL6MEG1.PLY")
        << relative;
  }
}

TEST(ReplaceFile, KeepsTheModeOfTheFileItReplaces) {
  TempFolder dir;
  const auto target = dir.write("QVL6MEG1.PLY", "old");
  auto modeOf = [](const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
  };
  ::chmod(target.c_str(), 0640);
  replaceFile(target, "new");
  EXPECT_EQ(modeOf(target), 0640u);
  // A new file gets the usual mode for new files.
  const mode_t before = ::umask(027);
  replaceFile(dir.path() / "QVL6MEG1.Sav", "new");
  ::umask(before);
  EXPECT_EQ(modeOf(dir.path() / "QVL6MEG1.Sav"), 0640u);
}

TEST(ReplaceFile, AFailedRenameLeavesTheTargetAndNoTemporaryFile) {
  TempFolder dir;
  dir.write("QVL6MEG1.PLY", "old");
  setRenameHookForTesting([](const auto&, const auto&) { return false; });
  EXPECT_THROW(replaceFile(dir.path() / "QVL6MEG1.PLY", "new"), RecordError);
  setRenameHookForTesting(nullptr);
  EXPECT_EQ(dir.read("QVL6MEG1.PLY"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
  replaceFile(dir.path() / "QVL6MEG1.PLY", "new");
  EXPECT_EQ(dir.read("QVL6MEG1.PLY"), "new");
}

TEST(ReplaceFile, TemporaryFilesAreNamedAsOursWhateverTheTargetsName) {
  const std::string name = freshTemporaryName();
  EXPECT_EQ(name.size(), std::string(".marnolt-new.").size() + 6 + 4) << name;
  EXPECT_TRUE(name.starts_with(".marnolt-new.")) << name;
  EXPECT_TRUE(name.ends_with(".tmp")) << name;
  EXPECT_TRUE(isOurTemporaryFile(name)) << name;
  // The longest name a folder takes is replaced like any other.
  TempFolder dir;
  const std::string longest(255, 'L');
  dir.write(longest, "old");
  replaceFile(dir.path() / longest, "new");
  EXPECT_EQ(dir.read(longest), "new");

  struct Case {
    const char* name;
    bool ours;
  };
  for (const Case& c : std::initializer_list<Case>{
           {".marnolt-QVL6MEG1.PLY.a1B2c3.tmp", true},
           {".marnolt-x.ZZZZZZ.tmp", true},
           {".marnolt-.ZZZZZZ.tmp", false},          // no target name
           {".marnolt-QVL6MEG1.PLY.a1B2c.tmp", false},  // five random characters
           {".marnolt-QVL6MEG1.PLY.a1B2c-.tmp", false},
           {".marnolt-QVL6MEG1.PLY_a1B2c3.tmp", false},
           {"marnolt-QVL6MEG1.PLY.a1B2c3.tmp", false},
           {".marnolt-QVL6MEG1.PLY.a1B2c3.TMP", false},
           {".QVL6MEG1.PLY.a1B2c3", false},
           {"QVL6MEG1.PLY", false},
       }) {
    EXPECT_EQ(isOurTemporaryFile(c.name), c.ours) << c.name;
  }
}

TEST(ReplaceFile, WhatAKilledReplacementLeavesIsRemovedAtTheNextStart) {
  TempFolder dir;
  dir.write("QVL6MEG1.PLY", "old");
  dir.write(".marnolt-notes.txt", "the player's");
  dir.write("QVL6MEG1.PLY.a1B2c3.tmp", "not ours");
  std::filesystem::create_directory(dir.path() / ".marnolt-QVL6MEG2.PLY.a1B2c3.tmp");
  // The process dies after writing the temporary file and before the rename.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setRenameHookForTesting([](const auto&, const auto&) -> bool { ::_exit(0); });
    replaceFile(dir.path() / "QVL6MEG1.PLY", "new");
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  int leftovers = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (isOurTemporaryFile(entry.path().filename().string()) && entry.is_regular_file()) ++leftovers;
  }
  EXPECT_EQ(leftovers, 1);

  EXPECT_EQ(removeStaleTemporaryFiles(dir.path()), 1);
  EXPECT_EQ(dir.read("QVL6MEG1.PLY"), "old");
  EXPECT_EQ(dir.read(".marnolt-notes.txt"), "the player's");
  EXPECT_EQ(dir.read("QVL6MEG1.PLY.a1B2c3.tmp"), "not ours");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / ".marnolt-QVL6MEG2.PLY.a1B2c3.tmp"));
  EXPECT_EQ(removeStaleTemporaryFiles(dir.path() / "missing"), 0);
}

// ---- A set of files replaced as one ------------------------------------------

// Thrown by a rename hook in place of a kill: nothing of ours catches it.
struct Killed {};

class ReplaceSet : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"A.dat", "b.DAT", "C.dat"}) dir.write(name, std::string("old ") + name);
    for (const char* name : {"A.dat", "b.DAT", "C.dat"}) {
      const TemporaryFile temp = createTemporaryFile(dir.path());
      ASSERT_TRUE(temp.fd.valid());
      dir.write(temp.path.filename().string(), std::string("new ") + name);
      staged.push_back({temp.path, name});
    }
  }
  void TearDown() override { setRenameHookForTesting(nullptr); }

  // The folder's files, temporary ones under "temp" and what they hold, the
  // marker under "marker".
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
      if (!entry.is_regular_file()) continue;
      const std::string path = std::filesystem::relative(entry.path(), dir.path()).string();
      std::string name = path;
      if (isOurTemporaryFile(name)) name = "temp " + dir.read(path);
      if (isSetMarker(name)) name = "marker";
      found[name] = dir.read(path);
    }
    return found;
  }
  void expectAllNew() const {
    EXPECT_EQ(files(), (std::map<std::string, std::string>{
                           {"A.dat", "new A.dat"}, {"b.DAT", "new b.DAT"}, {"C.dat", "new C.dat"}}));
  }

  TempFolder dir;
  std::vector<StagedFile> staged;
};

TEST_F(ReplaceSet, AKillBetweenTwoRenamesIsCompletedFromTheMarker) {
  markSet(dir.path(), staged);
  setRenameHookForTesting([](const std::filesystem::path&, const std::filesystem::path& to) -> bool {
    if (to.filename() == "b.DAT") throw Killed{};
    return true;
  });
  EXPECT_THROW(putSetInPlace(dir.path(), staged), Killed);
  setRenameHookForTesting(nullptr);
  std::map<std::string, std::string> cut = files();
  ASSERT_EQ(cut.count("marker"), 1u);
  cut.erase("marker");
  EXPECT_EQ(cut, (std::map<std::string, std::string>{{"A.dat", "new A.dat"},
                                                     {"b.DAT", "old b.DAT"},
                                                     {"C.dat", "old C.dat"},
                                                     {"temp new b.DAT", "new b.DAT"},
                                                     {"temp new C.dat", "new C.dat"}}));

  EXPECT_EQ(completeInterruptedSet(dir.path()).state, SetCompletion::State::Completed);
  expectAllNew();
  EXPECT_EQ(completeInterruptedSet(dir.path()).state, SetCompletion::State::NoneUnderWay);
}

TEST_F(ReplaceSet, AFailedRenameKeepsTheSetUntilItCanBeCompleted) {
  markSet(dir.path(), staged);
  setRenameHookForTesting([](const std::filesystem::path&, const std::filesystem::path& to) {
    return to.filename() != "C.dat";
  });
  try {
    putSetInPlace(dir.path(), staged);
    ADD_FAILURE() << "the set was put in place";
  } catch (const RecordError& error) {
    EXPECT_EQ(error.fileName(), "C.dat");
    EXPECT_EQ(std::string(error.what()), "could not put C.dat in place");
  }
  SetCompletion completion = completeInterruptedSet(dir.path());
  EXPECT_EQ(completion.state, SetCompletion::State::NotCompleted);
  EXPECT_EQ(completion.problem, "could not put C.dat in place, in the folder " + dir.path().string());
  EXPECT_EQ(completion.next,
            "The rest of the update's files are put in place when the program starts again.");
  EXPECT_EQ(files().count("marker"), 1u);
  EXPECT_EQ(dir.read("C.dat"), "old C.dat");

  // A folder where a file of the set belongs: the player is told which one
  // to move away, and once it is gone the set is completed.
  setRenameHookForTesting(nullptr);
  std::filesystem::remove(dir.path() / "C.dat");
  std::filesystem::create_directory(dir.path() / "C.dat");
  completion = completeInterruptedSet(dir.path());
  EXPECT_EQ(completion.state, SetCompletion::State::NotCompleted);
  EXPECT_EQ(completion.problem, "a folder named C.dat stands in " + dir.path().string() +
                                    " where the update's file of that name belongs; move that "
                                    "folder away");
  // What follows once it has gone, not as if nothing were needed.
  EXPECT_EQ(completion.next,
            "Once that folder is moved away, the rest of the update's files are put in place when "
            "the program starts again.");
  EXPECT_EQ(files().count("marker"), 1u);

  std::filesystem::remove(dir.path() / "C.dat");
  EXPECT_EQ(completeInterruptedSet(dir.path()).state, SetCompletion::State::Completed);
  expectAllNew();
}

TEST_F(ReplaceSet, AMarkerNotAsWeWriteItIsNotFollowed) {
  const std::string temp = staged[0].temporary.filename().string();
  std::filesystem::create_directory(dir.path() / "sub");
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"over 1 MiB", temp + "\tA.dat\r\n" + std::string(1 << 20, 'x') + "\r\n"},
      {"empty", ""},
      {"cut short", temp + "\tA.dat"},
      {"no tab", temp + " A.dat\r\n"},
      {"a source not ours", "A.dat\tC.dat\r\n"},
      {"a source in a folder", "sub/" + temp + "\tA.dat\r\n"},
      {"an empty target", temp + "\t\r\n"},
      {"a target in a folder", temp + "\tsub/A.dat\r\n"},
      {"a target that leaves the folder", temp + "\t..\r\n"},
      {"a temporary file as target", temp + "\t" + staged[1].temporary.filename().string() + "\r\n"},
      {"the marker as target", temp + "\tqvl6updt.PND\r\n"},
      {"a play file as target", temp + "\tqvl6meg1.ply\r\n"},
      {"a target longer than a file name", temp + "\t" + std::string(300, 'L') + "\r\n"},
      {"a NUL in the target", temp + "\tA.dat" + std::string(1, '\0') + "x\r\n"},
      // Only the line end's own carriage return goes.
      {"a carriage return ending the target", temp + "\tA.dat\r\r\n"},
      // Cut at its NUL, the name would be that of another of our files.
      {"a NUL in the temporary name",
       temp + std::string(1, '\0') + "x.new.a1B2c3.tmp\tA.dat\r\n"},
      {"a temporary name of an older form", ".marnolt-A.dat.a1B2c3.tmp\tA.dat\r\n"},
  };
  dir.write(".marnolt-A.dat.a1B2c3.tmp", "stale");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = files();
    dir.write("QVL6UPDT.PND", c.text);
    // Nothing is renamed, and the marker goes: kept, it would stop every
    // later update.
    EXPECT_EQ(completeInterruptedSet(dir.path()).state, SetCompletion::State::DamagedMarkerRemoved);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(completeInterruptedSet(dir.path()).state, SetCompletion::State::NoneUnderWay);
  }
  // What is no regular file is no marker, and is not waited on.
  ASSERT_EQ(::mkfifo((dir.path() / "QVL6UPDT.PND").c_str(), 0600), 0);
  EXPECT_EQ(completeInterruptedSet(dir.path()).state, SetCompletion::State::NoneUnderWay);
  // But a folder there would keep every later marker from its place: the
  // player is told to move it.
  std::filesystem::remove(dir.path() / "QVL6UPDT.PND");
  std::filesystem::create_directory(dir.path() / "QVL6UPDT.PND");
  const SetCompletion completion = completeInterruptedSet(dir.path());
  EXPECT_EQ(completion.state, SetCompletion::State::NotCompleted);
  EXPECT_EQ(completion.problem, folderInTheWay("QVL6UPDT.PND", dir.path()));
  EXPECT_EQ(completion.next, "Once that folder is moved away, the update can be tried again.");
}

// Lines that end in LF alone are read as those that end in CR LF.
TEST_F(ReplaceSet, AMarkerWhoseLinesEndInLineFeedsIsFollowed) {
  std::string text;
  for (const StagedFile& file : staged) {
    text += file.temporary.filename().string() + "\t" + file.target + "\n";
  }
  dir.write("QVL6UPDT.PND", text);
  EXPECT_EQ(completeInterruptedSet(dir.path()).state, SetCompletion::State::Completed);
  expectAllNew();
}

// The writer lists only what the reader follows: a target the marker may
// not name is refused before any marker is written.
TEST_F(ReplaceSet, NoMarkerIsWrittenForATargetItMayNotName) {
  // A carriage return ending a target would be taken for the line's end
  // when the marker is written, and refused when it is read.
  for (const std::string& target : {std::string("QVL6MEG2.PLY"), std::string(300, 'L'),
                                   std::string("a/b"), std::string("QVL6UPDT.PND"),
                                   std::string("b.DAT\r")}) {
    SCOPED_TRACE(target);
    std::vector<StagedFile> set = staged;
    set[1].target = target;
    EXPECT_THROW(markSet(dir.path(), set), RecordError);
    EXPECT_EQ(files().count("marker"), 0u);
  }
}

// A marker that cannot be read now (here: no descriptor left to open it)
// stays with its set, which the next try completes.
TEST_F(ReplaceSet, AMarkerThatCannotBeReadNowStays) {
  markSet(dir.path(), staged);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit few{16, 16};
    if (::setrlimit(RLIMIT_NOFILE, &few) != 0) ::_exit(2);
    while (::open("/dev/null", O_RDONLY) >= 0) {
    }
    const SetCompletion completion = completeInterruptedSet(dir.path());
    ::_exit(completion.state == SetCompletion::State::MarkerUnreadable &&
                    completion.problem == "QVL6UPDT.PND in " + dir.path().string() +
                                              " could not be read: too many open files"
                ? 0
                : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(files().count("marker"), 1u);
  EXPECT_EQ(completeInterruptedSet(dir.path()).state, SetCompletion::State::Completed);
  expectAllNew();
}

}  // namespace
}  // namespace marnolt
