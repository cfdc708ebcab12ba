/*
 * Tests of the roll-over that moves drawn plays from the next-plays file into the previous-plays
 * file, and of the date rule that decides which plays are drawn. Each test builds an Installation
 * in a temporary folder, runs moveDrawnPlays with plain FileSteps or with FaultyFiles, and
 * compares the data folder's names and bytes with a snapshot taken before the run. The CutShort
 * tests first count the file steps of one whole run. They then fail or stop a run at each step in
 * turn, and check that finishRolloverSwitch and one more roll-over leave every play in exactly one
 * file. Whether the QVL6ROLL.PND marker exists decides which outcome a stopped run is expected to
 * report.
 */
#include "records/play_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "records/play_files_fixture.h"
#include "records/record_scan.h"
#include "support/temp_folder.h"

namespace marnolt {
namespace {

using ::marnolt::testing::dataFiles;
using ::marnolt::testing::draw;
using ::marnolt::testing::FaultyFiles;
using ::marnolt::testing::Installation;
using ::marnolt::testing::kData;
using ::marnolt::testing::play;
using ::marnolt::testing::recordsText;

// Year is compared first. So "01-02-2020" counts as not drawn by 12-30-2019, although a plain
// comparison of the two texts would put it first. "01-02-2019" shares the year, and month 01 < 12
// makes it drawn.
TEST(PlayDrawnBy, ComparesYearThenMonthThenDay) {
  struct Case {
    const char* play;
    bool drawn;
  };
  // The newest draw is 12-30-2019.
  const Case cases[] = {{"12-30-2019", true},  {"12-27-2019", true},  {"11-30-2019", true},
                        {"01-02-2019", true},  {"12-31-2019", false}, {"01-02-2020", false},
                        {"01-01-2021", false}, {"12-30-2020", false}};
  for (const Case& c : cases) {
    // The draw is passed as separate month, day and year strings, the way draw() in the fixture
    // splits a date into the first three fields of a draw record.
    EXPECT_EQ(playDrawnBy(c.play, "12", "30", "2019"), c.drawn) << c.play;
    // The same rule orders two plays' dates.
    EXPECT_EQ(playDatedBefore(c.play, "12-30-2019"), c.drawn && c.play != std::string("12-30-2019"))
        << c.play;
    // The reverse comparison is true exactly for the undrawn plays. For the equal date
    // "12-30-2019", both directions are false.
    EXPECT_EQ(playDatedBefore("12-30-2019", c.play), !c.drawn) << c.play;
  }
}

// Returns the plays at the given indices, in the order the indices are listed. Every index must be
// below plays.size(), because plays[i] is not checked.
std::vector<Items> pick(const std::vector<Items>& plays, const std::vector<std::size_t>& at) {
  std::vector<Items> picked;
  for (std::size_t i : at) picked.push_back(plays[i]);
  return picked;
}

// Returns the plays whose index is not listed, kept in file order. These are the drawn plays the
// roll-over is expected to move, in the order they then appear in the previous plays.
std::vector<Items> others(const std::vector<Items>& plays, const std::vector<std::size_t>& at) {
  std::vector<Items> rest;
  for (std::size_t i = 0; i < plays.size(); ++i) {
    if (std::find(at.begin(), at.end(), i) == at.end()) rest.push_back(plays[i]);
  }
  return rest;
}

// ---- The roll-over, case by case -----------------------------------------------------

struct RolloverCase {
  const char* name;
  // The date of the draw file's first record. Plays dated on or before it count as drawn.
  std::string newestDraw;
  std::vector<Items> next;
  std::vector<Items> previous;
  std::vector<std::size_t> staying;  // the plays of `next` still to be drawn
  // These three flags tell Installation::write whether to write the next backup, the previous
  // backup and the previous-plays file.
  bool nextBackup = true;
  bool previousBackup = true;
  bool previousFile = true;
  bool lowerCase = false;
  // Runs after the first must find nothing left to move.
  int runs = 1;
  std::string nextText = {};  // the next plays as stored, when not as written
};

// Cases fill RolloverCase in field order. For example, "two roll-overs in a row" sets lowerCase
// false and runs 2, and "unquoted fields" also gives the stored text.
TEST(MoveDrawnPlays, MovesDrawnPlaysAndKeepsEveryFileWhole) {
  const std::vector<Items> previous = {play("01-07-2020", 41), play("01-03-2020", 42)};
  // In "a run of several draws" the newest draw is 01-17-2020, so the four plays of the 14th and
  // 17th move and only indices 4 and 5 stay. In "an older missed draw moves", the 01-07 play moves
  // although it is listed after a later one.
  const std::vector<RolloverCase> cases = {
      {"empty next plays", "01-14-2020", {}, previous, {}},
      {"none drawn", "01-14-2020", {play("01-17-2020", 1), play("01-21-2020", 2)}, previous, {0, 1}},
      {"all drawn", "01-14-2020", {play("01-10-2020", 1), play("01-14-2020", 2)}, previous, {}},
      {"the draw's day moves, the day after stays", "01-14-2020",
       {play("01-14-2020", 1), play("01-15-2020", 2)}, previous, {1}},
      {"an older missed draw moves", "01-14-2020",
       {play("01-17-2020", 1), play("01-07-2020", 2)}, previous, {0}},
      {"a run of several draws", "01-17-2020",
       {play("01-14-2020", 1), play("01-14-2020", 2), play("01-17-2020", 1), play("01-17-2020", 2),
        play("01-21-2020", 1), play("01-21-2020", 2)},
       previous, {4, 5}},
      {"the year end", "12-30-2019",
       {play("12-30-2019", 1), play("01-02-2020", 2), play("12-27-2019", 3)}, previous, {1}},
      {"two roll-overs in a row", "01-14-2020", {play("01-14-2020", 1), play("01-17-2020", 2)},
       previous, {1}, true, true, true, false, 2},
      {"an empty previous-plays file", "01-14-2020",
       {play("01-14-2020", 1), play("01-17-2020", 2)}, {}, {1}},
      {"no previous-plays file", "01-14-2020", {play("01-14-2020", 1), play("01-17-2020", 2)},
       {}, {1}, true, true, false},
      {"no next-plays backup", "01-14-2020", {play("01-14-2020", 1), play("01-17-2020", 2)},
       previous, {1}, false, true},
      {"no previous-plays backup", "01-14-2020", {play("01-14-2020", 1), play("01-17-2020", 2)},
       previous, {1}, true, false},
      {"names in lower case", "01-14-2020", {play("01-14-2020", 1), play("01-17-2020", 2)},
       previous, {1}, true, true, true, true},
      {"unquoted fields", "01-14-2020", {play("01-14-2020", 1), play("01-17-2020", 2)}, previous,
       {1}, true, true, true, false, 1,
       "01-14-2020,01,20,30,40,50,06,01011100\r\n 01-17-2020 , 02,20,30,40,50,06,01011100\n"},
  };

  for (const RolloverCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Installation inst(c.lowerCase);
    // A stored text with spaces, bare "\n" and unquoted fields is still expected to come out as
    // recordsText writes it, because the checks below compare with recordsText.
    const std::string nextText = c.nextText.empty() ? recordsText(c.next) : c.nextText;
    inst.write(c.newestDraw, nextText, c.previous, c.nextBackup, c.previousBackup, c.previousFile);
    const auto before = inst.snapshot();

    const std::vector<Items> staying = pick(c.next, c.staying);
    const std::vector<Items> drawn = others(c.next, c.staying);
    FileSteps steps;
    // moved counts the drawn plays, so it must equal the size of `drawn`.
    const RolloverOutcome first = moveDrawnPlays(inst.folder.path(), steps);
    EXPECT_TRUE(first.completed());
    EXPECT_EQ(first.moved, drawn.size());

    // Snapshot keys are names without the kData prefix, which is why every lookup strips
    // kData.size() characters from the installation's paths.
    for (int run = 1; run < c.runs; ++run) {
      auto after = inst.snapshot();
      const RolloverOutcome again = moveDrawnPlays(inst.folder.path(), steps);
      EXPECT_TRUE(again.completed());
      EXPECT_EQ(again.moved, 0u);
      // Nothing moves; the work file holds a copy of the next plays.
      after[inst.comingWork.substr(kData.size())] = after[inst.next.substr(kData.size())];
      EXPECT_EQ(inst.snapshot(), after);
    }

    // Every file the installation names is expected to exist afterwards, plus the draw file.
    std::set<std::string> expectedFiles = {"QVLNUM6.Dat"};
    for (const std::string* file : {&inst.next, &inst.previous, &inst.comingWork, &inst.drawnWork,
                                    &inst.nextBackup, &inst.previousBackup}) {
      expectedFiles.insert(file->substr(kData.size()));
    }
    // A next-plays backup that was not there before is not expected afterwards, even when plays
    // move.
    if (!c.nextBackup) expectedFiles.erase(inst.nextBackup.substr(kData.size()));

    // An absent previous backup or previous file is not created when nothing moves.
    if (drawn.empty()) {
      // Nothing moved: the play files and backups keep their bytes.
      if (!c.previousBackup) expectedFiles.erase(inst.previousBackup.substr(kData.size()));
      if (!c.previousFile) expectedFiles.erase(inst.previous.substr(kData.size()));
      auto expected = before;
      // With next plays present, the work files are rewritten even though nothing moves. With an
      // empty next file they keep the junk the fixture wrote.
      if (!c.next.empty()) {
        expected[inst.comingWork.substr(kData.size())] = recordsText(c.next);
        expected[inst.drawnWork.substr(kData.size())] = "";
      }
      EXPECT_EQ(inst.snapshot(), expected);
    } else {
      // The drawn plays go in front of the old previous plays, in their next-file order.
      std::vector<Items> previousAfter = drawn;
      previousAfter.insert(previousAfter.end(), c.previous.begin(), c.previous.end());
      EXPECT_EQ(inst.folder.read(inst.next), recordsText(staying));
      EXPECT_EQ(inst.folder.read(inst.previous), recordsText(previousAfter));
      // One run leaves the coming work file empty. Later runs leave a copy of the staying plays
      // there, as the loop above expects.
      EXPECT_EQ(inst.folder.read(inst.comingWork), c.runs > 1 ? recordsText(staying) : "");
      EXPECT_EQ(inst.folder.read(inst.drawnWork), "");
      if (c.nextBackup) {
        EXPECT_EQ(inst.folder.read(inst.nextBackup), recordsText(staying));
      }
      // The previous backup is expected to match the previous plays whether or not it existed
      // before.
      EXPECT_EQ(inst.folder.read(inst.previousBackup), recordsText(previousAfter));
    }
    EXPECT_EQ(dataFiles(inst.folder), expectedFiles);
  }
}

// A play file keeps its mode through the roll-over, as every replaced file
// does; a file the roll-over makes gets the mode of a new file.
TEST(MoveDrawnPlays, ThePlayFilesKeepTheirMode) {
  // The flags write a next backup but no previous backup, so the run has to create the previous
  // backup itself.
  const Installation inst;
  inst.write("01-14-2020", recordsText({play("01-14-2020", 1), play("01-17-2020", 2)}),
             {play("01-07-2020", 3)}, true, false);
  // The mask keeps the permission bits together with the set-id and sticky bits.
  const auto modeOf = [&](const std::string& file) {
    struct stat st {};
    ::stat((inst.folder.path() / file).c_str(), &st);
    return st.st_mode & 07777;
  };
  // The three modes all differ, so a file that took another file's mode would fail its own check.
  for (const auto& [file, mode] : {std::pair{inst.next, 0640}, {inst.previous, 0600},
                                   {inst.nextBackup, 0604}}) {
    ::chmod((inst.folder.path() / file).c_str(), static_cast<mode_t>(mode));
  }
  // Fixing the umask at 022 makes the newly created previous backup come out 0644, as the last
  // check expects. The old umask is restored right after the run so other tests are not affected.
  const mode_t umask = ::umask(022);
  FileSteps steps;
  const RolloverOutcome result = moveDrawnPlays(inst.folder.path(), steps);
  ::umask(umask);
  ASSERT_TRUE(result.completed());
  ASSERT_EQ(result.moved, 1u);
  EXPECT_EQ(modeOf(inst.next), 0640u);
  EXPECT_EQ(modeOf(inst.previous), 0600u);
  EXPECT_EQ(modeOf(inst.nextBackup), 0604u);
  EXPECT_EQ(modeOf(inst.previousBackup), 0644u);  // made by this run
}

// ---- Failures --------------------------------------------------------------------------

TEST(MoveDrawnPlays, UnreadableInputChangesNothing) {
  struct Case {
    const char* name;
    std::string draws;  // QVLNUM6.Dat; "-" for none
    std::string next;   // QVL6MEG1.PLY; "-" for none
    std::string previous;
    // The file named in the failure and the whole message text are compared together.
    RolloverFailure failure;
  };
  const std::string draws = recordsText({draw("01-14-2020")});
  const std::string next = recordsText({play("01-14-2020", 1), play("01-17-2020", 2)});
  const std::string previous = recordsText({play("01-07-2020", 3)});
  // The short draw record has nine fields where draw() writes ten. Only the next-plays case adds
  // advice on how to mend the file.
  const std::vector<Case> cases = {
      {"no draw file", "-", next, previous,
       {"QVLNUM6.Dat", "The file QVLNUM6.Dat could not be read. No plays were moved."}},
      {"an empty draw file", "\r\n", next, previous,
       {"QVLNUM6.Dat",
        "The file QVLNUM6.Dat holds no draw and could not be read. No plays were moved."}},
      {"a short draw file", "\"01\",\"14\",\"2020\",\"01\",\"02\",\"03\",\"04\",\"05\",\"06\"\r\n",
       next, previous,
       {"QVLNUM6.Dat",
        "The file QVLNUM6.Dat ends in the middle of a record and could not be read. "
        "No plays were moved."}},
      {"no next plays", draws, "-", previous,
       {"QVL6MEG1.PLY", "The file QVL6MEG1.PLY could not be read. No plays were moved."}},
      {"next plays ending mid-record", draws, next + "\"01-17-2020\",\"03\",\"20\"\r\n", previous,
       {"QVL6MEG1.PLY",
        "The file QVL6MEG1.PLY ends in the middle of a record and could not be read. "
        "No plays were moved. To mend QVL6MEG1.PLY, pick the next plays again in the "
        "play-selection window (tab \"Lotto Selection\"): its \"Done\" replaces the file."}},
      {"previous plays ending mid-record", draws, next, previous + "\"01-03-2020\"\r\n",
       {"QVL6MEG2.PLY",
        "The file QVL6MEG2.PLY ends in the middle of a record and could not be read. "
        "No plays were moved."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Installation inst;
    // A whole installation is written first, then the three inputs are replaced per case. The
    // previous plays are always written, so no case leaves them out.
    inst.write("01-14-2020", "", {});
    if (c.draws == "-") {
      std::filesystem::remove(inst.folder.path() / kData / "QVLNUM6.Dat");
    } else {
      inst.folder.write(kData + "QVLNUM6.Dat", c.draws);
    }
    if (c.next == "-") {
      std::filesystem::remove(inst.folder.path() / inst.next);
    } else {
      inst.folder.write(inst.next, c.next);
    }
    inst.folder.write(inst.previous, c.previous);
    const auto before = inst.snapshot();

    FileSteps steps;
    const RolloverOutcome result = moveDrawnPlays(inst.folder.path(), steps);
    EXPECT_EQ(result.failure, c.failure);
    // Not even the work files, which hold junk, may change.
    EXPECT_EQ(inst.snapshot(), before);
  }
}

// A work file too large to be read (sparse: nothing is written to make it)
// ends the roll-over before anything changes, named in its message.
TEST(MoveDrawnPlays, AWorkFileOverTheSizeCapChangesNothing) {
  // The check runs once for the coming work file and once for the drawn work file.
  for (const char* work : {"QVL6MEG3.PLY", "QVL6MEG4.PLY"}) {
    SCOPED_TRACE(work);
    const Installation inst;
    inst.write("01-14-2020", recordsText({play("01-14-2020", 1), play("01-17-2020", 2)}), {});
    // resize_file extends the file to one byte over the cap without writing data into it.
    std::filesystem::resize_file(inst.folder.path() / kData / work, kRecordFileSizeCap + 1);
    const auto before = inst.snapshot();

    FileSteps steps;
    const RolloverOutcome result = moveDrawnPlays(inst.folder.path(), steps);
    EXPECT_EQ(result.failure,
              (RolloverFailure{work, std::string("The file ") + work +
                                         " is too large to be read. No plays were moved."}));
    // The failure happens before any play moves.
    EXPECT_EQ(result.moved, 0u);
    EXPECT_EQ(inst.snapshot(), before);
  }
}

// ---- Cut short at any step ----------------------------------------------------------

class CutShort : public ::testing::Test {
 protected:
  // With the newest draw on 01-14-2020, next[0] (01-10) and next[2] (01-14) are drawn. So
  // nextAfter keeps plays 1 and 3, and previousAfter puts 0 and 2 before the old previous plays.
  const std::vector<Items> next = {play("01-10-2020", 1), play("01-17-2020", 2),
                                   play("01-14-2020", 3), play("01-21-2020", 4)};
  const std::vector<Items> previous = {play("01-07-2020", 5), play("01-03-2020", 6)};
  const std::string nextAfter = recordsText({next[1], next[3]});
  const std::string previousAfter = recordsText({next[0], next[2], previous[0], previous[1]});

  // The companion program stands beside the play files: no step may touch
  // a file the roll-over does not own.
  void write(const Installation& inst) const {
    inst.write("01-14-2020", recordsText(next), previous);
    // The companion must still be in the exact name list that expectOneFileForEachPlay checks.
    inst.makeCompanion(0755);
  }

  // Every play stands in exactly one file, in order, and every file is
  // whole: the play files are as before the roll-over or as after it, and
  // no marker or temporary file is left.
  void expectOneFileForEachPlay(const Installation& inst,
                                const std::map<std::string, std::string>& before) const {
    const auto now = inst.snapshot();
    // An unchanged next-plays file means the roll-over did not take effect, so the other three
    // play files must be unchanged as well. Otherwise all four must hold their after-texts.
    if (now.at("QVL6MEG1.PLY") == before.at("QVL6MEG1.PLY")) {
      EXPECT_EQ(now.at("QVL6MEG2.PLY"), before.at("QVL6MEG2.PLY"));
      EXPECT_EQ(now.at("QVL6MEG1.Sav"), before.at("QVL6MEG1.Sav"));
      EXPECT_EQ(now.at("QVL6MEG2.SAV"), before.at("QVL6MEG2.SAV"));
    } else {
      EXPECT_EQ(now.at("QVL6MEG1.PLY"), nextAfter);
      EXPECT_EQ(now.at("QVL6MEG2.PLY"), previousAfter);
      EXPECT_EQ(now.at("QVL6MEG1.Sav"), nextAfter);
      EXPECT_EQ(now.at("QVL6MEG2.SAV"), previousAfter);
    }
    std::set<std::string> names;
    for (const auto& [name, bytes] : now) names.insert(name);
    // ElementsAre checks the sorted set in order. In ASCII, "QUIBSOR" sorts before "QVL" and
    // ".PLY" before ".Sav". Because the list is exact, a leftover QVL6ROLL.PND or temporary file
    // fails the test.
    EXPECT_THAT(names, ::testing::ElementsAre("QUIBSOR.EXE", "QVL6MEG1.PLY", "QVL6MEG1.Sav",
                                              "QVL6MEG2.PLY", "QVL6MEG2.SAV", "QVL6MEG3.PLY",
                                              "QVL6MEG4.PLY", "QVLNUM6.Dat"));
  }

  // The next roll-over finishes the job: the files end as one whole run
  // leaves them.
  void expectNextRolloverCompletes(const Installation& inst) const {
    FileSteps steps;
    const RolloverOutcome result = moveDrawnPlays(inst.folder.path(), steps);
    EXPECT_TRUE(result.completed());
    EXPECT_EQ(inst.folder.read(inst.next), nextAfter);
    EXPECT_EQ(inst.folder.read(inst.previous), previousAfter);
    EXPECT_EQ(inst.folder.read(inst.nextBackup), nextAfter);
    EXPECT_EQ(inst.folder.read(inst.previousBackup), previousAfter);
  }

  // With `at` 0 the fault never fires, because steps is raised before the comparison and so is
  // always 1 or more. FaultyFiles then only counts the steps of a whole run.
  int stepsOfAWholeRun() const {
    const Installation inst;
    write(inst);
    FaultyFiles counting(0, FaultyFiles::Fault::Fail);
    EXPECT_TRUE(moveDrawnPlays(inst.folder.path(), counting).completed());
    return counting.steps;
  }
};

TEST_F(CutShort, AFailedStepLosesNoPlay) {
  const int steps = stepsOfAWholeRun();
  ASSERT_GE(steps, 8);
  for (int at = 1; at <= steps; ++at) {
    SCOPED_TRACE("step " + std::to_string(at));
    const Installation inst;
    write(inst);
    const auto before = inst.snapshot();
    FaultyFiles faulty(at, FaultyFiles::Fault::Fail);
    const RolloverOutcome result = moveDrawnPlays(inst.folder.path(), faulty);
    // Every step from 1 to the counted total falls inside the run, so every faulty run must report
    // a failure that names a file.
    ASSERT_FALSE(result.completed());
    EXPECT_FALSE(result.failure->file.empty());
    // With no marker and the next plays unchanged, the failure came before the switch, so the
    // whole folder must match the snapshot.
    if (!inst.folder.exists(kData + "QVL6ROLL.PND") &&
        inst.folder.read(inst.next) == before.at("QVL6MEG1.PLY")) {
      // Failed before the switch: not even a work file changed.
      EXPECT_EQ(inst.snapshot(), before);
      EXPECT_THAT(result.failure->text, ::testing::EndsWith("No plays were moved."));
    }
    // The next start finishes what the switch began.
    EXPECT_EQ(finishRolloverSwitch(inst.folder.path()), std::nullopt);
    expectOneFileForEachPlay(inst, before);
    expectNextRolloverCompletes(inst);
  }
}

// A write that fails says why (a full disk, an input/output error), which
// file, and what became of the plays: not moved, moved, or put in place at
// the next start, as the files then stand.
TEST_F(CutShort, AFailedWriteNamesItsCauseAndWhatBecameOfThePlays) {
  const int steps = stepsOfAWholeRun();
  // The cause prefix depends only on the error number and the failed file. ENOSPC reads as a full
  // disk, and any other error reads as an input/output error.
  const auto cause = [](int error, const std::string& file) {
    return error == ENOSPC ? "The disk is full: could not write " + file + ". "
                           : "Could not write " + file + ": input/output error. ";
  };
  std::set<std::string> outcomes;
  for (const int error : {ENOSPC, EIO}) {
    for (int at = 1; at <= steps; ++at) {
      SCOPED_TRACE("error " + std::to_string(error) + ", step " + std::to_string(at));
      const Installation inst;
      write(inst);
      FaultyFiles faulty(at, FaultyFiles::Fault::Fail, error);
      const RolloverOutcome result = moveDrawnPlays(inst.folder.path(), faulty);
      ASSERT_FALSE(result.completed());
      // The plays count as moved only when both play files hold their after-texts.
      const bool moved = inst.folder.read(inst.next) == nextAfter &&
                         inst.folder.read(inst.previous) == previousAfter;
      const std::string outcome =
          moved ? "The drawn plays were moved."
          : inst.folder.exists(kData + "QVL6ROLL.PND")
              ? "The drawn plays are put in place when the program starts again."
              : "No plays were moved.";
      EXPECT_EQ(result.failure->text, cause(error, result.failure->file) + outcome);
      outcomes.insert(outcome);
    }
  }
  // Across both errors and every step, each of the three outcome texts must be met at least once.
  EXPECT_EQ(outcomes.size(), 3u);  // every outcome was met
}

TEST_F(CutShort, AKillAtAnyStepLosesNoPlay) {
  const int steps = stepsOfAWholeRun();
  // Killed at step `at` of the roll-over, then again at step `again` of the
  // next start's recovery (0: not killed again), then started once more.
  for (int at = 1; at <= steps; ++at) {
    // The nested loops run steps × (steps + 1) installations, so that every kill point of the
    // recovery is tried after every kill point of the roll-over.
    for (int again = 0; again <= steps; ++again) {
      SCOPED_TRACE("step " + std::to_string(at) + ", then " + std::to_string(again));
      const Installation inst;
      write(inst);
      const auto before = inst.snapshot();
      // What a killed run returns no one sees.
      FaultyFiles killed(at, FaultyFiles::Fault::Die);
      // The result is cast to void because a killed run's outcome is never checked.
      static_cast<void>(moveDrawnPlays(inst.folder.path(), killed));
      if (again > 0) {
        FaultyFiles killedAgain(again, FaultyFiles::Fault::Die);
        static_cast<void>(finishRolloverSwitch(inst.folder.path(), killedAgain));
      }
      // The last recovery runs with plain file steps and must finish whatever the earlier kills
      // left.
      EXPECT_EQ(finishRolloverSwitch(inst.folder.path()), std::nullopt);
      expectOneFileForEachPlay(inst, before);
      expectNextRolloverCompletes(inst);
    }
  }
}

// A marker of neither of its two texts, however large, is taken as a switch
// under way: the work files, complete once the marker is written, are put in
// place. Of a marker over the size cap no byte is read.
TEST_F(CutShort, AMarkerOfAnyOtherTextFinishesTheSwitch) {
  // The marker is checked once cut short and once over the size cap.
  for (const bool overTheCap : {false, true}) {
    SCOPED_TRACE(overTheCap ? "600 MiB" : "cut short");
    const Installation inst;
    write(inst);
    FaultyFiles killed(4, FaultyFiles::Fault::Die);  // the marker written, nothing renamed
    static_cast<void>(moveDrawnPlays(inst.folder.path(), killed));  // killed: returns to no one
    ASSERT_TRUE(inst.folder.exists(kData + "QVL6ROLL.PND"));
    // The marker is overwritten with a text that matches neither of the texts the roll-over itself
    // writes.
    const auto marker =
        inst.folder.write(kData + "QVL6ROLL.PND", "QVL6MEG3.PLY and QVL6MEG4.PLY are in place");
    // 600 << 20 bytes is 600 MiB. resize_file makes the file that large without writing it.
    if (overTheCap) std::filesystem::resize_file(marker, std::uintmax_t{600} << 20);

    EXPECT_EQ(finishRolloverSwitch(inst.folder.path()), std::nullopt);
    EXPECT_FALSE(inst.folder.exists(kData + "QVL6ROLL.PND"));
    EXPECT_EQ(inst.folder.read(inst.next), nextAfter);
    EXPECT_EQ(inst.folder.read(inst.previous), previousAfter);
    EXPECT_EQ(inst.folder.read(inst.previousBackup), previousAfter);
    // Finishing the switch also leaves the drawn work file empty.
    EXPECT_EQ(inst.folder.read(inst.drawnWork), "");
  }
}

TEST_F(CutShort, ARolloverFinishesAnUnfinishedSwitchFirst) {
  const Installation inst;
  write(inst);
  FaultyFiles killed(5, FaultyFiles::Fault::Die);  // after the first rename
  static_cast<void>(moveDrawnPlays(inst.folder.path(), killed));  // killed: returns to no one
  ASSERT_TRUE(inst.folder.exists(kData + "QVL6ROLL.PND"));
  // After the first rename the next plays already hold their after-text while the marker remains,
  // so the switch is half done.
  ASSERT_EQ(inst.folder.read(inst.next), nextAfter);

  // A refused rename while finishing: the roll-over stops, the marker stays.
  FaultyFiles refusing(1, FaultyFiles::Fault::Fail);
  const RolloverOutcome refused = moveDrawnPlays(inst.folder.path(), refusing);
  ASSERT_FALSE(refused.completed());
  EXPECT_EQ(refused.failure->file, "QVL6MEG2.PLY");
  EXPECT_EQ(refused.failure->text,
            "Could not write QVL6MEG2.PLY: input/output error. The drawn plays are put in place "
            "when the program starts again.");
  // Because the marker stays, the following run still knows the switch is unfinished.
  EXPECT_TRUE(inst.folder.exists(kData + "QVL6ROLL.PND"));

  FileSteps steps;
  // This run finishes the switch, and finds nothing new to move because the drawn plays already
  // stand in the previous plays.
  const RolloverOutcome result = moveDrawnPlays(inst.folder.path(), steps);
  EXPECT_TRUE(result.completed());
  EXPECT_EQ(result.moved, 0u);
  EXPECT_EQ(inst.folder.read(inst.previous), previousAfter);
  EXPECT_EQ(inst.folder.read(inst.previousBackup), previousAfter);
}

}  // namespace
}  // namespace marnolt
