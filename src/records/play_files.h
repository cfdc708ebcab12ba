#pragma once
// Rewriting the play files: "Done" and the roll-over after a draw.
//
// Every change they make to a file goes through FileSteps. Files that change
// together are replaced in turn (replaceInTurn): what each held is read
// first, and when one replacement fails the files replaced before it are put
// back as they were.
//
// The roll-over moves the next plays whose draw has taken place to the front
// of the previous plays, and the backups follow. The two play files are
// switched so that no play is ever lost or doubled: both new files are first
// written whole as the work files, then a marker file records that the switch
// is under way, each work file is renamed over its play file and the backups
// are refreshed; the marker then records that only the emptying of the work
// files is left, and goes once they are empty. A switch cut short (a kill, a
// full disk, a failed rename) is finished by finishRolloverSwitch(), which
// the start, the next roll-over and "Done" call before they read any play
// file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/record_error.h"
#include "records/records.h"

namespace marnolt {

// The steps that change a file. Each throws RecordError when it fails; tests
// derive from this class to make any step fail, or to stop all changes from
// some step on.
class FileSteps {
 public:
  virtual ~FileSteps() = default;
  // Replaces `target` whole (temporary file, fsync, rename).
  virtual void replace(const std::filesystem::path& target, std::string_view content);
  // Renames `from` over `to`.
  virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Removes `path`; an absent file is no failure.
  virtual void remove(const std::filesystem::path& path);
};

struct FileReplacement {
  std::filesystem::path path;
  std::string_view content;
};

// A replacement of replaceInTurn() failed: the RecordError of that step, and
// the files replaced before it that could not be put back as they were.
class TurnFailure : public RecordError {
 public:
  TurnFailure(const RecordError& failed, std::vector<std::string> notPutBack)
      : RecordError(failed), notPutBack_(std::move(notPutBack)) {}
  // Their names, without folders, in the order they were replaced.
  const std::vector<std::string>& notPutBack() const { return notPutBack_; }

 private:
  std::vector<std::string> notPutBack_;
};

// Replaces each file with its content, in order. What each file holds is
// read first, as every record file is (at most kRecordFileSizeCap bytes): one
// that cannot be read fails the call before anything changes (RecordError).
// When a replacement fails, the files replaced before it get their former
// bytes back (or are removed when they did not exist) as far as that can be
// done, and a TurnFailure goes on to the caller.
void replaceInTurn(const std::vector<FileReplacement>& files, FileSteps& steps);

// What "Done" and the roll-over tell the player of a file step that failed,
// then `outcome`, a sentence saying what became of the files (none when
// empty): a file that could not be read in the words of fileFailureText(),
// one that could not be written by its cause ("The disk is full: could not
// write QVL6MEG1.PLY.").
std::string playFileFailureText(const RecordError& error, std::string_view outcome);

// The records as a play file holds them.
std::string playsText(const std::vector<PlayRecord>& plays);

// What the player can do about a next-plays file `name` that ends in the
// middle of a record, as a sentence: "Done" replaces it (keeping the whole
// records of draws before the new plays).
std::string nextPlaysWayOut(std::string_view name);

// ---- The roll-over ------------------------------------------------------

// What to tell the player when the roll-over could not do its work.
struct RolloverFailure {
  std::string file;  // the file's name, without its folders
  std::string text;  // the whole message
  bool operator==(const RolloverFailure&) const = default;
};

struct RolloverOutcome {
  // Plays moved to the previous plays by this run.
  std::size_t moved = 0;
  // Set when the roll-over did not complete.
  std::optional<RolloverFailure> failure;

  bool completed() const { return !failure; }
};

// True when a play of `playDate` ("mm-dd-yyyy") belongs to a draw held on or
// before the draw of `month`, `day` and `year`: equal texts are the same
// date; otherwise the year (characters 7-10), then the month (1-2), then the
// day (4-5) decide, compared as texts.
bool playDrawnBy(std::string_view playDate, std::string_view month, std::string_view day,
                 std::string_view year);
// True when a play of `date` is for a draw before that of `other`, both
// "mm-dd-yyyy", by the rule of playDrawnBy().
bool playDatedBefore(std::string_view date, std::string_view other);

// Moves the plays drawn by the newest draw of QVLNUM6.Dat from the next plays
// to the previous plays of the installation under `installFolder`, after
// finishing a switch an earlier run left under way. When it fails before the
// switch, no file is changed, the work files included.
[[nodiscard]]
RolloverOutcome moveDrawnPlays(const std::filesystem::path& installFolder, FileSteps& steps);

// Finishes a switch that an earlier roll-over left under way; does nothing
// when none is. Gives the failure when it cannot finish it (the marker then
// stays, so a later call tries again).
[[nodiscard]]
std::optional<RolloverFailure> finishRolloverSwitch(const std::filesystem::path& installFolder,
                                                    FileSteps& steps);
[[nodiscard]]
std::optional<RolloverFailure> finishRolloverSwitch(const std::filesystem::path& installFolder);

}  // namespace marnolt
