#include "update/play_rollover.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "records/file_replace.h"
#include "records/paths.h"
#include "records/record_error.h"
#include "records/record_file.h"
#include "records/records.h"

namespace marnolt::update {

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

RolloverFailure failure(const RecordError& error, std::string_view outcome) {
  return {error.fileName(), fileFailureText(error) + " " + std::string(outcome)};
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

// A work file's bytes before this run writes it, to put back when the run
// fails; nothing when it does not exist. Read as every file is, at most
// kRecordFileSizeCap bytes: a larger one fails the run before anything
// changes.
std::optional<FileText> formerBytes(const fs::path& path) {
  if (!present(path)) return std::nullopt;
  return FileText::read(path);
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

struct WorkFile {
  fs::path path;
  std::string content;
  std::optional<FileText> before;
};

// Puts the first `written` work files back as they were. Best effort: a step
// that fails here leaves only a work file, which no reader looks at.
void restoreWorkFiles(RolloverFiles& files, const std::vector<WorkFile>& work,
                      std::size_t written) {
  while (written > 0) {
    const WorkFile& file = work[--written];
    try {
      if (file.before) {
        files.replace(file.path, file.before->view());
      } else {
        files.remove(file.path);
      }
    } catch (const RecordError&) {
    }
  }
}

}  // namespace

// ---- File steps -----------------------------------------------------------------

void RolloverFiles::replace(const fs::path& target, std::string_view content) {
  replaceFile(target, content);
}

void RolloverFiles::rename(const fs::path& from, const fs::path& to) { renameOver(from, to); }

void RolloverFiles::remove(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    const int err = errno;
    throw RecordError(RecordError::Kind::Write, path,
                      "could not remove " + path.filename().string() + ": " + std::strerror(err));
  }
  syncFolder(path.parent_path());
}

// ---- Dates ------------------------------------------------------------------------

bool playDrawnBy(std::string_view playDate, std::string_view month, std::string_view day,
                 std::string_view year) {
  if (playDate == dateText(month, day, year)) return true;
  const std::string playYear = columnCut(playDate, 7, 4);
  if (playYear != year) return playYear < year;
  const std::string playMonth = columnCut(playDate, 1, 2);
  if (playMonth != month) return playMonth < month;
  return columnCut(playDate, 4, 2) <= day;
}

// ---- The switch --------------------------------------------------------------------

std::optional<RolloverFailure> finishRolloverSwitch(const fs::path& installFolder,
                                                    RolloverFiles& files) {
  const RolloverPaths paths(installFolder);
  if (!present(paths.marker)) return std::nullopt;
  bool switched = false;
  try {
    switched = markerSaysSwitched(paths.marker);
    if (!switched) {
      // While the work files are being put in place, one that exists is a
      // complete new play file not renamed yet; one that is gone is in place.
      if (present(paths.comingWork)) files.rename(paths.comingWork, paths.next);
      if (present(paths.drawnWork)) files.rename(paths.drawnWork, paths.previous);
      // The backups are copies of the new play files, record by record.
      if (present(paths.nextBackup)) files.replace(paths.nextBackup, playsTextOrNone(paths.next));
      files.replace(paths.previousBackup, playsTextOrNone(paths.previous));
      files.replace(paths.marker, kMarkerSwitched);
      switched = true;
    }
    files.replace(paths.comingWork, "");
    files.replace(paths.drawnWork, "");
    files.remove(paths.marker);
  } catch (const RecordError& error) {
    return failure(error, switched ? kPlaysMoved : kFinishedAtNextStart);
  }
  return std::nullopt;
}

std::optional<RolloverFailure> finishRolloverSwitch(const fs::path& installFolder) {
  RolloverFiles files;
  return finishRolloverSwitch(installFolder, files);
}

// ---- The roll-over ----------------------------------------------------------------

RolloverResult rollOverPlays(const fs::path& installFolder, RolloverFiles& files) {
  RolloverResult result;
  // A switch left under way by an earlier run holds plays that stand in no
  // play file yet: it is finished before anything is read.
  if (auto unfinished = finishRolloverSwitch(installFolder, files)) {
    result.failure = std::move(unfinished);
    return result;
  }

  const RolloverPaths paths(installFolder);
  std::vector<WorkFile> work;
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
    if (next.atEnd()) {
      // No next plays: no file is written, the work files included.
      result.companion = companionProgram(installFolder);
      return result;
    }
    std::string coming;
    std::string drawn;
    next.forEachRecord(kPlayRecordShape, [&](const PlayViews& play) {
      if (playDrawnBy(play.front(), newest.month, newest.day, newest.year)) {
        RecordFile::appendRecord(drawn, play);
        ++result.moved;
      } else {
        RecordFile::appendRecord(coming, play);
      }
    });
    // The drawn plays go ahead of every former previous play.
    if (result.moved > 0) drawn += playsTextOrNone(paths.previous);

    work.push_back({paths.drawnWork, std::move(drawn), formerBytes(paths.drawnWork)});
    work.push_back({paths.comingWork, std::move(coming), formerBytes(paths.comingWork)});
  } catch (const RecordError& error) {
    result.moved = 0;
    result.failure = failure(error, kNothingMoved);
    return result;
  }

  // Both new files are written whole before the marker says they are to be
  // put in place; until then the play files are untouched.
  std::size_t written = 0;
  try {
    for (const WorkFile& file : work) {
      files.replace(file.path, file.content);
      ++written;
    }
    if (result.moved > 0) files.replace(paths.marker, kMarkerSwitching);
  } catch (const RecordError& error) {
    restoreWorkFiles(files, work, written);
    result.moved = 0;
    result.failure = failure(error, kNothingMoved);
    return result;
  }

  if (result.moved > 0) {
    if (auto unfinished = finishRolloverSwitch(installFolder, files)) {
      result.failure = std::move(unfinished);
      return result;
    }
  }
  result.companion = companionProgram(installFolder);
  return result;
}

RolloverResult rollOverPlays(const fs::path& installFolder) {
  RolloverFiles files;
  return rollOverPlays(installFolder, files);
}

std::optional<fs::path> companionProgram(const fs::path& installFolder) {
  const fs::path path = resolvePath(installFolder, files::kCompanionProgram);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || ::access(path.c_str(), X_OK) != 0) return std::nullopt;
  return path;
}

}  // namespace marnolt::update
