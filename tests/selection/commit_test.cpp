#include "selection/commit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "files/file_replace.h"
#include "records/play_files.h"
#include "files/record_error.h"
#include "records/record_scan.h"
#include "selection_fixture.h"

namespace marnolt::selection {
namespace {

using fixture::playText;
using fixture::kBackup;
using fixture::kCurrent;
using fixture::kNext;
using fixture::kPrevious;
using fixture::kWork;

const std::string kPlayA = playText("03-15-2024", "05 12 23 34 45", "07", "21111000");
const std::string kPlayB = playText("03-15-2024", "01 09 10 19 70", "20", "22100001");
const std::string kPlayC = playText("03-19-2024", "04 25 26 27 68", "25", "10400010");
// Next plays committed before: one of a draw already held, which waits for
// the roll-over, and one of the first draw of the new plays.
const std::string kOldNext = playText("03-12-2024", "11 22 33 44 55", "10", "02111100");
const std::string kReplacedNext = playText("03-15-2024", "02 13 24 35 46", "08", "11111000");
const std::string kPrevious1 = playText("03-12-2024", "02 03 04 05 06", "01", "60000000");
const std::string kPrevious2 = playText("03-08-2024", "30 31 40 50 60", "12", "01022110");

// Every file of the installation with its bytes.
std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) {
      files[std::filesystem::relative(e.path(), root).string()] = testing::readFile(e.path());
    }
  }
  return files;
}

class Commit : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<fixture::Day> days = fixture::kDays;
    days.insert(days.end(), {{"01-01-2025", "0"}, {"01-03-2025", "5"}, {"01-04-2025", "6"}});
    folder.write("QVLNUM22.Dte", fixture::calendarText(days));
    folder.write(kNext, kOldNext + kReplacedNext);
    folder.write(kBackup, kOldNext);
    folder.write(kPrevious, kPrevious1 + kPrevious2);
    folder.write(kWork, "left over");
  }
  void TearDown() override { setRenameHookForTesting(nullptr); }

  testing::TempFolder folder;
};

TEST_F(Commit, OneDrawMakesTheCurrentSelectionsTheNextPlays) {
  const std::string current = kPlayA + kPlayB + kPlayC;
  folder.write(kCurrent, current);
  // Should the program stop half-way, no play may be lost: the next plays are
  // in place before the current selections are emptied.
  std::vector<std::string> renamed;
  setRenameHookForTesting([&](const std::filesystem::path&, const std::filesystem::path& to) {
    renamed.push_back(to.filename().string());
    return true;
  });
  const CommitResult r = commitPlays(folder.path(), "    ");
  setRenameHookForTesting(nullptr);
  EXPECT_EQ(renamed, (std::vector<std::string>{"QVL6MEG1.PLY", "QVL6MEG7.PLY", "QVL6MEG1.Sav"}));
  ASSERT_TRUE(r.committed);
  EXPECT_FALSE(r.message);
  // The play of the draw held before stays, ahead; the one of 03-15 goes.
  EXPECT_EQ(folder.read(kNext), kOldNext + current);
  EXPECT_EQ(folder.read(kBackup), kOldNext + current);
  EXPECT_TRUE(folder.exists(kCurrent));
  EXPECT_EQ(folder.read(kCurrent), "");
  EXPECT_EQ(folder.read(kWork), "left over");
  EXPECT_EQ(r.panel3, "Lotto Plays: 3");
  EXPECT_EQ(r.panel4, "03-15-2024  for  2  Plays.");
  ASSERT_EQ(r.previousPlays.items.size(), 2u);
  EXPECT_EQ(r.previousPlays.text, "  03-12-2024      02  03  04  05  06  01      60000000");
  EXPECT_EQ(r.previousPlays.items[0], r.previousPlays.text);
}

TEST_F(Commit, RunsRepeatEveryPlayOverTheDrawDates) {
  struct Case {
    const char* caption;
    std::string current;
    std::string expected;  // after the next plays kept
    const char* panel3;
    const char* panel4;
    std::string kept;
  };
  auto onDates = [](const std::vector<std::string>& dates, const std::vector<std::string>& plays) {
    std::string text;
    for (const std::string& d : dates) {
      for (const std::string& p : plays) text += d.empty() ? p : "\"" + d + "\"" + p.substr(12);
    }
    return text;
  };
  const std::string late1 = playText("12-27-2024", "05 12 23 34 45", "07", "21111000");
  const std::string late2 = playText("12-31-2024", "01 09 10 19 70", "20", "22100001");
  const std::vector<Case> cases = {
      {"   2", kPlayA + kPlayB + kPlayC,
       onDates({"03-15-2024", "03-19-2024"}, {kPlayA, kPlayB, kPlayC}), "Lotto Plays: 6",
       "03-15-2024  for  3  Plays.", kOldNext},
      // Plays of different dates all take the run of the first; over the new year.
      {"   3", late1 + late2, onDates({"12-27-2024", "12-31-2024", "01-03-2025"}, {late1, late2}),
       "Lotto Plays: 6", "12-27-2024  for  2  Plays.", kOldNext + kReplacedNext},
      {"  10", kPlayA,
       onDates({"03-15-2024", "03-19-2024", "03-22-2024", "03-23-2024", "03-26-2024",
                "03-29-2024", "04-02-2024", "04-05-2024", "04-09-2024", "04-12-2024"},
               {kPlayA}),
       "Lotto Plays: 10", "03-15-2024  for  1  Plays.", kOldNext},
  };
  for (const Case& c : cases) {
    folder.write(kWork, "left over");
    folder.write(kNext, kOldNext + kReplacedNext);
    folder.write(kCurrent, c.current);
    const CommitResult r = commitPlays(folder.path(), c.caption);
    ASSERT_TRUE(r.committed) << c.caption;
    EXPECT_EQ(folder.read(kNext), c.kept + c.expected) << c.caption;
    EXPECT_EQ(folder.read(kBackup), c.kept + c.expected) << c.caption;
    EXPECT_EQ(folder.read(kCurrent), "") << c.caption;
    EXPECT_FALSE(folder.exists(kWork)) << c.caption;
    EXPECT_EQ(r.panel3, c.panel3) << c.caption;
    EXPECT_EQ(r.panel4, c.panel4) << c.caption;
  }
  // The first block, spelled out.
  folder.write(kNext, "");
  folder.write(kCurrent, kPlayA);
  ASSERT_TRUE(commitPlays(folder.path(), "   2").committed);
  EXPECT_EQ(folder.read(kNext),
            "\"03-15-2024\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n"
            "\"03-19-2024\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n");
}

// Plays of a draw already held (or due tonight, when the new plays are for
// a later draw) are tickets played: "Done" keeps them, and the update that
// brings their draw moves them to the previous plays, each once.
TEST_F(Commit, KeepsThePlaysOfEarlierDrawsForTheRollOver) {
  const std::string held1 = playText("03-15-2024", "01 02 03 04 05", "06", "60000000");
  const std::string held2 = playText("03-15-2024", "21 22 23 24 25", "26", "00600000");
  const std::string later = playText("03-19-2024", "11 12 13 14 15", "16", "06000000");
  const std::string newPlay = playText("03-19-2024", "04 25 26 27 68", "25", "10400010");
  const std::string on22 = playText("03-22-2024", "04 25 26 27 68", "25", "10400010");
  struct Case {
    const char* name;
    const char* caption;
    std::string next;        // before "Done"
    std::string current;
    std::string kept;        // of `next`, ahead of the new plays
    std::string newPlays;
    std::string drawn;       // moved by the roll-over of the 03-15 draw
    std::string coming;      // left as the next plays
  };
  const std::vector<Case> cases = {
      {"one draw after the last", "    ", held1 + later + held2, newPlay, held1 + held2, newPlay,
       held1 + held2, newPlay},
      {"a run after the last", "   2", held1 + later + held2, newPlay, held1 + held2,
       newPlay + on22, held1 + held2, newPlay + on22},
      // The draw of 03-12 no update reached yet: kept as well, and moved.
      {"two draws waiting", "    ", kOldNext + held1 + later, newPlay, kOldNext + held1, newPlay,
       kOldNext + held1, newPlay},
      // Plays for the draw of the new plays' first date are replaced, as ever.
      {"the same draw", "    ", held1 + later, kPlayA, "", kPlayA, kPlayA, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write(kNext, c.next);
    folder.write(kPrevious, kPrevious1 + kPrevious2);
    folder.write(kCurrent, c.current);
    const CommitResult r = commitPlays(folder.path(), c.caption);
    ASSERT_TRUE(r.committed);
    EXPECT_EQ(folder.read(kNext), c.kept + c.newPlays);
    EXPECT_EQ(folder.read(kBackup), c.kept + c.newPlays);
    EXPECT_EQ(playsText(r.nextPlays), c.kept + c.newPlays);

    // The update brings the draw of 03-15.
    folder.write(testing::kRecent, "\"03\",\"15\",\"2024\",\"01\",\"02\",\"03\",\"04\","
                                   "\"05\",\"06\",\"51000000\"\r\n");
    FileSteps steps;
    const RolloverOutcome rolled = moveDrawnPlays(folder.path(), steps);
    ASSERT_TRUE(rolled.completed());
    EXPECT_EQ(folder.read(kPrevious), c.drawn + kPrevious1 + kPrevious2);
    EXPECT_EQ(folder.read(kNext), c.coming);
    EXPECT_EQ(folder.read(kBackup), c.coming);
    // Nothing is left to move twice.
    EXPECT_EQ(moveDrawnPlays(folder.path(), steps).moved, 0u);
  }
}

// Next plays that end in the middle of a record stop every roll-over, which
// says to pick the next plays again: "Done" replaces the file, keeping the
// whole plays of earlier draws, and the roll-over completes again.
TEST_F(Commit, ReplacesNextPlaysCutShortAndTheRollOverCompletes) {
  const std::string held = playText("03-15-2024", "01 02 03 04 05", "06", "60000000");
  const std::string later = playText("03-19-2024", "11 12 13 14 15", "16", "06000000");
  folder.write(kNext, held + later + "\"03-19-2024\",\"21\",\"22\"\r\n");
  folder.write(testing::kRecent, "\"03\",\"15\",\"2024\",\"01\",\"02\",\"03\",\"04\","
                                 "\"05\",\"06\",\"51000000\"\r\n");
  FileSteps steps;
  const RolloverOutcome stopped = moveDrawnPlays(folder.path(), steps);
  ASSERT_FALSE(stopped.completed());
  EXPECT_NE(stopped.failure->text.find("\"Done\" replaces the file."), std::string::npos);

  folder.write(kCurrent, kPlayC);  // for 03-19-2024
  const CommitResult r = commitPlays(folder.path(), "    ");
  ASSERT_TRUE(r.committed);
  EXPECT_EQ(folder.read(kNext), held + kPlayC);
  EXPECT_EQ(folder.read(kBackup), held + kPlayC);

  const RolloverOutcome rolled = moveDrawnPlays(folder.path(), steps);
  ASSERT_TRUE(rolled.completed());
  EXPECT_EQ(rolled.moved, 1u);
  EXPECT_EQ(folder.read(kNext), kPlayC);
  EXPECT_EQ(folder.read(kPrevious), held + kPrevious1 + kPrevious2);
}

// Next plays damaged in their middle: from the damage on the items are read
// out of place ("03-19-2024", "21", "22" and the next line's first five make
// a record), and none of that is kept as a play; the whole plays before it
// are.
TEST_F(Commit, NextPlaysDamagedInTheirMiddleKeepOnlyThePlaysBeforeTheDamage) {
  const std::string held = playText("03-15-2024", "01 02 03 04 05", "06", "60000000");
  const std::string later = playText("03-19-2024", "11 12 13 14 15", "16", "06000000");
  const std::string heldToo = playText("03-15-2024", "31 32 33 34 35", "07", "00050100");
  folder.write(kNext, held + "\"03-12-2024\",\"21\",\"22\"\r\n" + later + heldToo);
  folder.write(kCurrent, kPlayC);  // for 03-19-2024
  const CommitResult r = commitPlays(folder.path(), "    ");
  ASSERT_TRUE(r.committed);
  EXPECT_EQ(folder.read(kNext), held + kPlayC);
  EXPECT_EQ(folder.read(kBackup), held + kPlayC);
}

// The files "Done" replaces keep the player's modes.
TEST_F(Commit, ReplacedFilesKeepTheirMode) {
  const auto modeOf = [&](const char* file) {
    struct stat st {};
    ::stat((folder.path() / file).c_str(), &st);
    return st.st_mode & 07777;
  };
  folder.write(kCurrent, kPlayC);
  ::chmod((folder.path() / kNext).c_str(), 0640);
  ::chmod((folder.path() / kBackup).c_str(), 0600);
  ::chmod((folder.path() / kCurrent).c_str(), 0660);
  ASSERT_TRUE(commitPlays(folder.path(), "    ").committed);
  EXPECT_EQ(modeOf(kNext), 0640u);
  EXPECT_EQ(modeOf(kBackup), 0600u);
  EXPECT_EQ(modeOf(kCurrent), 0660u);
}

TEST_F(Commit, RefusedCommitsChangeNothing) {
  struct Case {
    const char* caption;
    std::string current;
    std::string text;
  };
  const std::string late = playText("12-27-2024", "05 12 23 34 45", "07", "21111000");
  const std::vector<Case> cases = {
      {"    ", "", "There are no current selections to commit. No file was changed."},
      {"   4", late,
       "These plays cannot be committed for 4 draws: the draw calendar QVLNUM22.Dte does not "
       "hold 12-27-2024 and the 3 draw days after it. No file was changed."},
      {"   2", playText("03-21-2024", "05 12 23 34 45", "07", "21111000"),
       "These plays cannot be committed for 2 draws: the draw calendar QVLNUM22.Dte does not "
       "hold 03-21-2024 and the draw day after it. No file was changed."},
  };
  for (const Case& c : cases) {
    folder.write(kCurrent, c.current);
    const auto before = snapshot(folder.path());
    const CommitResult r = commitPlays(folder.path(), c.caption);
    EXPECT_FALSE(r.committed);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(*r.message, (Message{c.text, kProgramTitle, MessageIcon::Exclamation}));
    EXPECT_EQ(snapshot(folder.path()), before) << c.caption;
  }
}

TEST_F(Commit, AFailedWriteLeavesEveryFileAsItWas) {
  folder.write(kCurrent, kPlayA + kPlayB);
  // Each of the three replacements fails in turn; what was replaced before it
  // is put back.
  for (const char* name : {"QVL6MEG1.PLY", "QVL6MEG7.PLY", "QVL6MEG1.Sav"}) {
    setRenameHookForTesting([name](const std::filesystem::path&, const std::filesystem::path& to) {
      return to.filename() != name;
    });
    const auto before = snapshot(folder.path());
    const CommitResult r = commitPlays(folder.path(), "   2");
    EXPECT_FALSE(r.committed) << name;
    ASSERT_TRUE(r.message) << name;
    EXPECT_EQ(r.message->text, std::string("Could not put ") + name +
                                   " in place. The selections were not committed; no file was "
                                   "changed.");
    EXPECT_EQ(snapshot(folder.path()), before) << name;  // no temporary file either
  }
  setRenameHookForTesting(nullptr);
  folder.write(kPrevious, "\"03-12-2024\",\"02\"\r\n");
  const auto before = snapshot(folder.path());
  const CommitResult r = commitPlays(folder.path(), "    ");
  EXPECT_FALSE(r.committed);
  ASSERT_TRUE(r.message);
  EXPECT_NE(r.message->text.find("QVL6MEG2.PLY"), std::string::npos);
  EXPECT_EQ(snapshot(folder.path()), before);
}

// File steps that fail the steps numbered in `failing` (counting from 1) as
// the system fails a write with `error`.
class FailingSteps : public FileSteps {
 public:
  FailingSteps(std::set<int> failing, int error) : failing_(std::move(failing)), error_(error) {}
  void replace(const std::filesystem::path& target, std::string_view content) override {
    check(target);
    FileSteps::replace(target, content);
  }
  void remove(const std::filesystem::path& path) override {
    check(path);
    FileSteps::remove(path);
  }

 private:
  void check(const std::filesystem::path& file) {
    if (failing_.contains(++steps_)) {
      throw RecordError(RecordError::Kind::Replace, file,
                        writeFailureText(file.filename().string(), error_));
    }
  }
  std::set<int> failing_;
  int error_;
  int steps_ = 0;
};

// A write that fails says why and what became of the files: each one
// replaced before it is put back, so nothing has changed; one that cannot be
// put back is named.
TEST_F(Commit, AFailedWriteNamesItsCause) {
  folder.write(kCurrent, kPlayA + kPlayB);
  const std::string notCommitted = "The selections were not committed; no file was changed.";
  struct Case {
    int error;
    std::set<int> failing;  // 1-3 the three replacements, 4 and on putting them back
    std::string text;
  };
  const std::vector<Case> cases = {
      {ENOSPC, {1}, "The disk is full: could not write QVL6MEG1.PLY. " + notCommitted},
      {ENOSPC, {3}, "The disk is full: could not write QVL6MEG1.Sav. " + notCommitted},
      {EIO, {2}, "Could not write QVL6MEG7.PLY: input/output error. " + notCommitted},
      {EIO, {3}, "Could not write QVL6MEG1.Sav: input/output error. " + notCommitted},
      {ENOSPC, {3, 4},
       "The disk is full: could not write QVL6MEG1.Sav. The selections were not committed, and "
       "these files could not be put back as they were: QVL6MEG7.PLY."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto before = snapshot(folder.path());
    FailingSteps steps(c.failing, c.error);
    const CommitResult r = commitPlays(folder.path(), "    ", steps);
    EXPECT_FALSE(r.committed);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(*r.message, (Message{c.text, kProgramTitle, MessageIcon::Exclamation}));
    if (c.failing.size() == 1) {
      EXPECT_EQ(snapshot(folder.path()), before);
    } else {
      EXPECT_EQ(folder.read(kCurrent), "");  // as the message says
      folder.write(kCurrent, kPlayA + kPlayB);
    }
  }
}

// A backup too large to be read (sparse: nothing is written to make it), and
// so not to be put back, fails "Done" before any file is replaced.
TEST_F(Commit, ABackupOverTheSizeCapFailsAndChangesNothing) {
  folder.write(kCurrent, kPlayA + kPlayB);
  std::filesystem::resize_file(folder.path() / kBackup, kRecordFileSizeCap + 1);
  const auto before = snapshot(folder.path());
  const CommitResult r = commitPlays(folder.path(), "    ");
  EXPECT_FALSE(r.committed);
  ASSERT_TRUE(r.message);
  EXPECT_EQ(*r.message, (Message{"The file QVL6MEG1.Sav is too large to be read.", kProgramTitle,
                                 MessageIcon::Exclamation}));
  EXPECT_EQ(snapshot(folder.path()), before);
}

// A roll-over cut short between writing its work files and putting them in
// place: the commit finishes it first, so the plays committed now are not
// replaced by the work file later. When it cannot be finished, nothing is
// committed.
TEST_F(Commit, FinishesACutShortRollOverFirst) {
  constexpr const char* kMarker = "QVLNUMBERS/QVL6MEG/QVL6ROLL.PND";
  constexpr const char* kComingWork = "QVLNUMBERS/QVL6MEG/QVL6MEG3.PLY";
  constexpr const char* kDrawnWork = "QVLNUMBERS/QVL6MEG/QVL6MEG4.PLY";
  const std::string marker =
      "QVL6MEG3.PLY and QVL6MEG4.PLY are being put in place of QVL6MEG1.PLY and "
      "QVL6MEG2.PLY.\r\n";
  const auto cutShort = [&] {
    folder.write(kComingWork, "");  // no coming plays were left
    folder.write(kDrawnWork, kOldNext + kPrevious1 + kPrevious2);
    folder.write(kMarker, marker);
    folder.write(kCurrent, kPlayA);
  };

  cutShort();
  setRenameHookForTesting([](const auto&, const auto&) { return false; });
  const auto before = snapshot(folder.path());
  CommitResult refused = commitPlays(folder.path(), "    ");
  setRenameHookForTesting(nullptr);
  EXPECT_FALSE(refused.committed);
  ASSERT_TRUE(refused.message);
  EXPECT_EQ(refused.message->text.rfind("An earlier roll-over of the plays is not finished: ", 0), 0u)
      << refused.message->text;
  EXPECT_EQ(snapshot(folder.path()), before);

  CommitResult done = commitPlays(folder.path(), "    ");
  ASSERT_TRUE(done.committed);
  EXPECT_FALSE(folder.exists(kMarker));
  EXPECT_EQ(folder.read(kNext), kPlayA);
  EXPECT_EQ(folder.read(kPrevious), kOldNext + kPrevious1 + kPrevious2);
}

TEST_F(Commit, ReplacesTheSpellingThatExists) {
  std::filesystem::remove(folder.path() / kNext);
  std::filesystem::remove(folder.path() / kBackup);
  folder.write("QVLNUMBERS/QVL6MEG/QVL6MEG1.Ply", kOldNext);
  folder.write("QVLNUMBERS/QVL6MEG/qvl6meg1.sav", kOldNext);
  folder.write(kPrevious, "");
  folder.write(kCurrent, kPlayC);
  const CommitResult r = commitPlays(folder.path(), "    ");
  ASSERT_TRUE(r.committed);
  EXPECT_EQ(folder.read("QVLNUMBERS/QVL6MEG/QVL6MEG1.Ply"), kOldNext + kPlayC);
  EXPECT_EQ(folder.read("QVLNUMBERS/QVL6MEG/qvl6meg1.sav"), kOldNext + kPlayC);
  EXPECT_FALSE(folder.exists(kNext));
  EXPECT_FALSE(folder.exists(kBackup));
  EXPECT_TRUE(r.previousPlays.empty());
  EXPECT_EQ(r.previousPlays.text, "");
  EXPECT_EQ(r.panel4, "03-19-2024  for  1  Plays.");
}

// The previous plays are read when "Done" is pressed; one that cannot be read
// whole refuses the commit before any file is changed.
TEST_F(Commit, PreviousPlaysAreReadAtTheCommit) {
  folder.write(kCurrent, kPlayC);
  folder.write(kPrevious, kOldNext + kPrevious1);
  CommitResult r = commitPlays(folder.path(), "    ");
  ASSERT_TRUE(r.committed);
  EXPECT_EQ(r.previousPlays.items,
            (std::vector<std::string>{"  03-12-2024      11  22  33  44  55  10      02111100",
                                      "  03-12-2024      02  03  04  05  06  01      60000000"}));
  EXPECT_EQ(r.previousPlays.text, r.previousPlays.items.front());

  folder.write(kCurrent, kPlayC);
  folder.write(kPrevious, "\"03-12-2024\",\"02\"\r\n");
  const auto before = snapshot(folder.path());
  r = commitPlays(folder.path(), "    ");
  EXPECT_FALSE(r.committed);
  ASSERT_TRUE(r.message);
  EXPECT_NE(r.message->text.find("QVL6MEG2.PLY"), std::string::npos) << r.message->text;
  EXPECT_EQ(snapshot(folder.path()), before);
}

}  // namespace
}  // namespace marnolt::selection
