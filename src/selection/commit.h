#pragma once
// "Done": the current selections become the next plays, for the dates
// "Sellect" gave them or over a run of 2 to 10 draws, and the backup is
// written.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/play_files.h"
#include "records/records.h"
#include "selection/play_lists.h"
#include "selection/selection_message.h"

namespace marnolt::selection {

struct CommitResult {
  // The files were replaced. Only then does the window lock itself: disable
  // "##Draw", "## Draws", "Done", "Play", "Sellect" and "Replay", set Label1
  // to kSingleDraw and hide it, fill Combo7 from `previousPlays` (show
  // "Replay" when it is not empty, hide it otherwise) and set the panels.
  bool committed = false;
  // When not committed: why. No file was changed and no control is to change.
  std::optional<Message> message;
  ListContents previousPlays;         // Combo7, as QVL6MEG2.PLY holds them now
  // The panels count the plays committed now, not the ones kept.
  std::optional<std::string> panel3;  // "Lotto Plays: 6"; not set when none was committed
  std::string panel4;                 // "03-15-2024  for  3  Plays." (or "Lotto Plays: 0")
  std::vector<PlayRecord> nextPlays;  // what QVL6MEG1.PLY and QVL6MEG1.Sav now hold
};

// The records of the new next plays: `current` as it is for a single draw;
// for a run, one block per date of `dates`, each every current play in order
// with its date replaced.
std::vector<PlayRecord> runPlays(const std::vector<PlayRecord>& current,
                                 const std::vector<std::string>& dates);

// Commits with the draw count `caption` (Label1); "    ", or a caption outside
// the cycle, commits the plays with their own dates. First finishes a
// roll-over switch left under way. Reads QVL6MEG7.PLY, for a run also
// QVLNUM22.Dte (the run starts at the first play's date), and QVL6MEG2.PLY;
// then replaces QVL6MEG1.PLY whole (temporary file, fsync, rename) with the
// new plays, after the next plays dated before the first of them (tickets of
// draws held or due before it, which wait for the roll-over; of a file cut
// short inside a record, the whole records), empties QVL6MEG7.PLY, and
// writes QVL6MEG1.Sav as QVL6MEG1.PLY (replaceInTurn: if one
// fails, the files replaced before it are put back as they were); a run then
// removes QVL6MEG5.PLY. Refused without changes: a roll-over switch that
// cannot be finished, no current selection, a run the calendar cannot date,
// any file that cannot be read (the message names it). A replacement that
// fails is told by its cause and what became of the files. Every change to
// a file goes through `steps`.
[[nodiscard]]
CommitResult commitPlays(const std::filesystem::path& installFolder, std::string_view caption);
[[nodiscard]]
CommitResult commitPlays(const std::filesystem::path& installFolder, std::string_view caption,
                         FileSteps& steps);

}  // namespace marnolt::selection
