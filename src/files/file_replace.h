#pragma once
// Whole-file replacement: the new content goes to a temporary file in the
// target's folder, is flushed to disk and then renamed over the target. The
// old file is never deleted first, so a failure leaves it as it was.
//
// A set of files that belong together (the files of one download) is
// replaced as one: before the first rename, a marker in their folder lists
// every temporary file and the name it takes; then the renames; then the
// marker goes. A kill on the way leaves the marker, and
// completeInterruptedSet() finishes the set from it.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_io.h"

namespace marnolt {

class RecordError;

// Replaces `target` with `content`. The new file keeps the mode of the one it
// replaces, less any right to run (a new file gets kNewFileMode less the
// umask). Throws RecordError (Kind::Replace) when the temporary file cannot
// be written or the rename fails; the target is then unchanged and no
// temporary file is left behind.
void replaceFile(const std::filesystem::path& target, std::string_view content);

// Temporary files are named ".marnolt-new." + six random letters or digits +
// ".tmp", short whatever the name of the file they stand in for, so that
// what an interrupted replacement left behind is recognisably ours.

// A fresh temporary name (no file is made).
std::string freshTemporaryName();
// True when `fileName` (a name without folder) is ".marnolt-", any stem, ".",
// six letters or digits and ".tmp": leftovers named after their target
// (".marnolt-QVL6MEG1.PLY.a1B2c3.tmp") are cleaned up too.
bool isOurTemporaryFile(std::string_view fileName);
// Removes every regular file of `folder` (not its sub-folders) named as one of
// our temporary files. Returns how many were removed; a missing folder or a
// file that cannot be removed is skipped.
int removeStaleTemporaryFiles(const std::filesystem::path& folder);

// A new, empty file under a fresh temporary name in `folder` (a name that is
// taken already is never used: another is tried), open for writing, with
// kNewFileMode less the umask.
struct TemporaryFile {
  std::filesystem::path path;
  OwnedFd fd;     // not valid when no file could be made
  int error = 0;  // then the reason, an errno value
};
[[nodiscard]] TemporaryFile createTemporaryFile(const std::filesystem::path& folder);

// Renames `from` over `to` within one folder (atomic on the same file system)
// and flushes the folder to disk; `from` takes the mode of the file it
// replaces, as in replaceFile(). Throws RecordError (Kind::Replace, naming
// `to`) on failure.
enum class FolderFlush { Now, Later };
void renameOver(const std::filesystem::path& from, const std::filesystem::path& to,
                FolderFlush flush = FolderFlush::Now);
// Flushes a folder's entries to disk: once after a batch of renames made with
// FolderFlush::Later.
void syncFolder(const std::filesystem::path& folder);

// ---- A set of files replaced as one ----------------------------------------

// One file of a set: a temporary file in the set's folder, and the name
// (without folder) of the file it replaces there, spelled as that file is.
struct StagedFile {
  std::filesystem::path temporary;
  std::string target;
};

// The marker's name (files::kUpdateMarker's), matched in any letter case.
bool isSetMarker(std::string_view fileName);

// True for the names a set never replaces, whatever it is asked: our own
// files (temporary files, the marker) and the player's (isPlayersOwnFile).
bool isKeptFromSets(std::string_view fileName);

// Writes the marker of `files` into `folder` (temporary file, fsync, rename,
// folder flushed). From then on the temporary files belong to the set: they
// go only by being put in place. Throws RecordError (Kind::Replace, naming
// the marker) when it cannot be written, or when a file is not one the
// marker may list: a temporary file not of the form freshTemporaryName()
// gives, or a target that cannot be a file here (fileNameProblem) or is
// kept from sets. One rule serves this writer and the reader of
// completeInterruptedSet(); nothing has changed then.
void markSet(const std::filesystem::path& folder, const std::vector<StagedFile>& files);
// Renames each temporary file of a marked set over its target, flushes the
// folder and removes the marker. Throws RecordError (Kind::Replace, naming
// the target) when a rename fails: the marker and the temporary files not
// yet in place stay, for completeInterruptedSet().
void putSetInPlace(const std::filesystem::path& folder, const std::vector<StagedFile>& files);

// Why a folder keeps a file of an update from its place, and what to do, as a
// clause: "a folder named X stands in F where the update's file of that name
// belongs; move that folder away".
std::string folderInTheWay(std::string_view name, const std::filesystem::path& folder);

// What completeInterruptedSet() found and did.
struct SetCompletion {
  enum class State {
    NoneUnderWay,          // no marker: nothing to do
    Completed,             // a set was under way and is now in place whole
    DamagedMarkerRemoved,  // a marker markSet() could not have written: removed, not followed
    MarkerUnreadable,      // the marker could not be read now: it stays for the next try
    NotCompleted,          // a rename failed: the marker and what is left of the set stay
  };
  State state = State::NoneUnderWay;
  // For MarkerUnreadable and NotCompleted: what stands in the way and, where
  // the player must act, what to do, as a clause that follows "could not be
  // completed: ".
  std::string problem;
  // Then what becomes of the set, as a sentence: its files are put in place
  // when the program starts again, once the player has done what the
  // problem asks where it asks something.
  std::string next;

  // The problem, a full stop and what becomes of the set.
  std::string explained() const { return problem + ". " + next; }
};

// What stands in the way of a set whose renames stopped at `failure` (the
// RecordError of putSetInPlace()), as completeInterruptedSet() tells it:
// NotCompleted, with the problem and what becomes of the set.
[[nodiscard]]
SetCompletion setNotPutInPlace(const std::filesystem::path& folder, const RecordError& failure);

// Completes a set that was marked in `folder` but not put in place whole:
// every temporary file of it that is still there is renamed over its
// target, then the marker goes. A marker over 1 MiB or not as markSet()
// writes it is not followed (nothing is renamed) and is removed: kept, it
// would stop every later update. One that cannot be opened or read stays,
// and so does one whose set cannot be put in place; the problem then says
// what stands in the way. A folder at the marker's name would keep every
// later marker from its place: it is reported as such. Anything else but a
// regular file of the marker's name is no marker.
[[nodiscard]] SetCompletion completeInterruptedSet(const std::filesystem::path& folder);

// Tests use this to make renames fail: while set, every rename performed by
// replaceFile(), renameOver() and the set functions calls it first, and a
// false answer makes that rename fail as if the system had refused it.
using RenameHook = std::function<bool(const std::filesystem::path& from,
                                      const std::filesystem::path& to)>;
void setRenameHookForTesting(RenameHook hook);

}  // namespace marnolt
