#include "records/play_files.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "files/file_replace.h"
#include "files/paths.h"
#include "files/record_error.h"
#include "records/record_file.h"
#include "records/record_scan.h"

namespace marnolt {

namespace {

constexpr const char* kNothingMoved = "No plays were moved.";
constexpr const char* kFinishedAtNextStart =
    "The drawn plays are put in place when the program starts again.";
constexpr const char* kPlaysMoved = "The drawn plays were moved.";

// The marker's two states: the work files are being put in place, then they
// are in place and only remain to be emptied.
constexpr std::string_view kMarkerSwitching =
    "QVL6MEG3.PLY and QVL6MEG4.PLY are being put in place of QVL6MEG1.PLY and "
    "QVL6MEG2.PLY.\r\n";
constexpr std::string_view kMarkerSwitched =
    "QVL6MEG3.PLY and QVL6MEG4.PLY are in place and remain to be emptied.\r\n";

// The files of one run, resolved once: a name that exists in another letter
// case is that file, and keeps its name when replaced.
struct RolloverPaths {
  explicit RolloverPaths(const fs::path& installFolder)
      : draws(resolvePath(installFolder, files::kRecentDraws)),
        next(resolvePath(installFolder, files::kNextPlays)),
        previous(resolvePath(installFolder, files::kPreviousPlays)),
        comingWork(resolvePath(installFolder, files::kRollOverWork3)),
        drawnWork(resolvePath(installFolder, files::kRollOverWork4)),
        nextBackup(resolvePath(installFolder, files::kNextPlaysBackup)),
        previousBackup(resolvePath(installFolder, files::kPreviousPlaysBackup)),
        marker(resolvePath(installFolder, files::kRollOverMarker)) {}

  fs::path draws, next, previous, comingWork, drawnWork, nextBackup, previousBackup, marker;
};

bool present(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// The marker is a regular file that the roll-over wrote; anything else at its
// name (a pipe, a folder) is none, and is not waited on.
bool markerPresent(const fs::path& marker) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(marker, ec));
}

RolloverFailure failure(const RecordError& error, std::string_view outcome) {
  return {error.fileName(), playFileFailureText(error, outcome)};
}

// Every play record of a file in the program's record form, made record by
// record from views into its text; an absent file holds none.
std::string playsTextOrNone(const fs::path& path) {
  if (!present(path)) return {};
  RecordReader plays = RecordFile::openForReading(path);
  std::string text;
  plays.forEachRecord(kPlayRecordShape, [&](const PlayViews& play) {
    RecordFile::appendRecord(text, play);
  });
  return text;
}

// Whether the marker says that the work files are in place. Only as many
// bytes as tell that are read: a marker of any other text, or too large to
// be read, is taken as one of a switch under way, whose steps are each
// safe to run again.
bool markerSaysSwitched(const fs::path& marker) {
  try {
    return FileText::read(marker, kMarkerSwitched.size() + 1).view() == kMarkerSwitched;
  } catch (const RecordError& error) {
    if (error.kind() == RecordError::Kind::TooLarge) return false;
    throw;
  }
}

}  // namespace

// ---- File steps -----------------------------------------------------------------

void FileSteps::replace(const fs::path& target, std::string_view content) {
  replaceFile(target, content);
}

void FileSteps::rename(const fs::path& from, const fs::path& to) { renameOver(from, to); }

void FileSteps::remove(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    const int err = errno;
    throw RecordError(RecordError::Kind::Write, path,
                      "could not remove " + path.filename().string() + ": " + systemError(err));
  }
  syncFolder(path.parent_path());
}

void replaceInTurn(const std::vector<FileReplacement>& files, FileSteps& steps) {
  std::vector<std::optional<FileText>> former;
  former.reserve(files.size());
  for (const FileReplacement& file : files) {
    former.push_back(present(file.path) ? std::optional(FileText::read(file.path)) : std::nullopt);
  }
  std::size_t replaced = 0;
  // Best effort: a file that cannot be put back stays as replaced, and the
  // others are still put back. Gives the names of those that stay.
  const auto putBack = [&] {
    std::vector<std::string> notPutBack;
    while (replaced > 0) {
      --replaced;
      try {
        if (former[replaced]) {
          steps.replace(files[replaced].path, former[replaced]->view());
        } else {
          steps.remove(files[replaced].path);
        }
      } catch (...) {
        notPutBack.insert(notPutBack.begin(), files[replaced].path.filename().string());
      }
    }
    return notPutBack;
  };
  try {
    for (const FileReplacement& file : files) {
      steps.replace(file.path, file.content);
      ++replaced;
    }
  } catch (const RecordError& error) {
    throw TurnFailure(error, putBack());
  } catch (...) {
    putBack();
    throw;
  }
}

std::string playFileFailureText(const RecordError& error, std::string_view outcome) {
  std::string text;
  if (error.kind() == RecordError::Kind::Write || error.kind() == RecordError::Kind::Replace) {
    // The cause, as the step that failed gave it: it names the file.
    text = error.what();
    if (!text.empty()) {
      text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    text += '.';
  } else {
    text = fileFailureText(error);
  }
  if (!outcome.empty()) text.append(" ").append(outcome);
  return text;
}

std::string playsText(const std::vector<PlayRecord>& plays) {
  std::string text;
  for (const PlayRecord& play : plays) RecordFile::appendRecord(text, viewsOf(play));
  return text;
}

std::string nextPlaysWayOut(std::string_view name) {
  return "To mend " + std::string(name) +
         ", pick the next plays again in the play-selection window (tab \"Lotto Selection\"): "
         "its \"Done\" replaces the file.";
}

// ---- Dates ------------------------------------------------------------------------

bool playDrawnBy(std::string_view playDate, std::string_view month, std::string_view day,
                 std::string_view year) {
  if (playDate == dateText(month, day, year)) return true;
  const DateParts play = dateParts(playDate, 4);
  if (play.year != year) return play.year < year;
  if (play.month != month) return play.month < month;
  return play.day <= day;
}

bool playDatedBefore(std::string_view date, std::string_view other) {
  const DateParts parts = dateParts(date, 4);
  return !playDrawnBy(other, parts.month, parts.day, parts.year);
}

// ---- The switch --------------------------------------------------------------------

std::optional<RolloverFailure> finishRolloverSwitch(const fs::path& installFolder,
                                                    FileSteps& steps) {
  const RolloverPaths paths(installFolder);
  if (!markerPresent(paths.marker)) return std::nullopt;
  // Once both play files are switched the drawn plays have moved, whatever
  // is left to do.
  bool moved = false;
  try {
    if (!markerSaysSwitched(paths.marker)) {
      // While the work files are being put in place, one that exists is a
      // complete new play file not renamed yet; one that is gone is in place.
      if (present(paths.comingWork)) steps.rename(paths.comingWork, paths.next);
      if (present(paths.drawnWork)) steps.rename(paths.drawnWork, paths.previous);
      moved = true;
      // The backups are copies of the new play files, record by record.
      if (present(paths.nextBackup)) steps.replace(paths.nextBackup, playsTextOrNone(paths.next));
      steps.replace(paths.previousBackup, playsTextOrNone(paths.previous));
      steps.replace(paths.marker, kMarkerSwitched);
    }
    moved = true;
    steps.replace(paths.comingWork, "");
    steps.replace(paths.drawnWork, "");
    steps.remove(paths.marker);
  } catch (const RecordError& error) {
    return failure(error, moved ? kPlaysMoved : kFinishedAtNextStart);
  }
  return std::nullopt;
}

std::optional<RolloverFailure> finishRolloverSwitch(const fs::path& installFolder) {
  FileSteps steps;
  return finishRolloverSwitch(installFolder, steps);
}

// ---- The roll-over ----------------------------------------------------------------

RolloverOutcome moveDrawnPlays(const fs::path& installFolder, FileSteps& steps) {
  RolloverOutcome result;
  // A switch left under way by an earlier run holds plays that stand in no
  // play file yet: it is finished before anything is read.
  if (auto unfinished = finishRolloverSwitch(installFolder, steps)) {
    result.failure = std::move(unfinished);
    return result;
  }

  const RolloverPaths paths(installFolder);
  try {
    RecordReader draws = RecordFile::openForReading(paths.draws);
    if (draws.atEnd()) {
      const std::string name = paths.draws.filename().string();
      result.failure = RolloverFailure{
          name, "The file " + name + " holds no draw and could not be read. " + kNothingMoved};
      return result;
    }
    const DrawRecord newest = DrawRecord::fromItems(draws.readRecord(DrawRecord::kItems));

    RecordReader next = RecordFile::openForReading(paths.next);
    // No next plays: no file is written, the work files included.
    if (next.atEnd()) return result;
    std::string coming;
    std::string drawn;
    next.forEachRecord(kPlayRecordShape, [&](const PlayViews& play) {
      if (playDrawnBy(play[PlayRecord::kDate], newest.month, newest.day, newest.year)) {
        RecordFile::appendRecord(drawn, play);
        ++result.moved;
      } else {
        RecordFile::appendRecord(coming, play);
      }
    });
    // The drawn plays go ahead of every former previous play.
    if (result.moved > 0) drawn += playsTextOrNone(paths.previous);

    // Both new files are written whole before the marker says they are to be
    // put in place; until then the play files are untouched, and a failure
    // puts the work files back as they were.
    std::vector<FileReplacement> work = {{paths.drawnWork, drawn}, {paths.comingWork, coming}};
    if (result.moved > 0) work.push_back({paths.marker, kMarkerSwitching});
    replaceInTurn(work, steps);
  } catch (const RecordError& error) {
    result.moved = 0;
    std::string outcome = kNothingMoved;
    if (error.kind() == RecordError::Kind::ReadPastEnd && error.file() == paths.next) {
      outcome += " " + nextPlaysWayOut(error.fileName());
    }
    result.failure = failure(error, outcome);
    return result;
  }

  if (result.moved > 0) result.failure = finishRolloverSwitch(installFolder, steps);
  return result;
}

}  // namespace marnolt
