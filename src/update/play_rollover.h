#pragma once
// The play roll-over after a draw: the next plays whose draw has taken place
// move to the front of the previous plays, the backups follow, and the
// companion program is named for the window to start.
//
// The two play files are switched so that no play is ever lost or doubled:
// both new files are first written whole as the work files, then a marker
// file records that the switch is under way, each work file is renamed over
// its play file and the backups are refreshed; the marker then records that
// only the emptying of the work files is left, and goes once they are empty.
// A switch cut short (a kill, a full disk, a failed rename) is finished by
// finishRolloverSwitch(), which the next start and the next roll-over call
// before they read any play file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/message.h"

namespace marnolt::update {

namespace fs = std::filesystem;

// Every change the roll-over makes to a file goes through these steps.
// Each throws RecordError when it fails; tests derive from this class to make
// any step fail, or to stop all changes from some step on.
class RolloverFiles {
 public:
  virtual ~RolloverFiles() = default;
  // Replaces `target` whole (temporary file, fsync, rename).
  virtual void replace(const fs::path& target, std::string_view content);
  // Renames `from` over `to`.
  virtual void rename(const fs::path& from, const fs::path& to);
  // Removes `path`; an absent file is no failure.
  virtual void remove(const fs::path& path);
};

// What to tell the player when the roll-over could not do its work.
struct RolloverFailure {
  std::string file;  // the file's name, without its folders
  std::string text;  // the whole message
  bool operator==(const RolloverFailure&) const = default;
  Message message() const { return programMessage(text); }
};

struct RolloverResult {
  // Plays moved to the previous plays by this run.
  std::size_t moved = 0;
  // Set when the roll-over did not complete.
  std::optional<RolloverFailure> failure;
  // The companion program to start: only when the roll-over completed and
  // the program exists and may be run.
  std::optional<fs::path> companion;

  bool completed() const { return !failure; }
};

// True when a play of `playDate` ("mm-dd-yyyy") belongs to a draw held on or
// before the draw of `month`, `day` and `year`: equal texts are the same
// date; otherwise the year (characters 7-10), then the month (1-2), then the
// day (4-5) decide, compared as texts.
bool playDrawnBy(std::string_view playDate, std::string_view month, std::string_view day,
                 std::string_view year);

// Runs the roll-over on the installation under `installFolder`. When it
// fails before the switch, no file is changed, the work files included.
RolloverResult rollOverPlays(const fs::path& installFolder, RolloverFiles& files);
RolloverResult rollOverPlays(const fs::path& installFolder);

// Finishes a switch that an earlier roll-over left under way; does nothing
// when none is. Gives the failure when it cannot finish it (the marker then
// stays, so a later call tries again).
std::optional<RolloverFailure> finishRolloverSwitch(const fs::path& installFolder,
                                                    RolloverFiles& files);
std::optional<RolloverFailure> finishRolloverSwitch(const fs::path& installFolder);

// The companion program's path, when it is a file that may be run.
std::optional<fs::path> companionProgram(const fs::path& installFolder);

}  // namespace marnolt::update
