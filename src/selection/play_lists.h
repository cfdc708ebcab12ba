#pragma once
// What the window's drop-down lists show of the play files, and the window
// load's work on them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/records.h"
#include "selection/selection_message.h"

namespace marnolt::selection {

// Items and edit text of one drop-down list.
struct ListContents {
  std::vector<std::string> items;
  std::string text;  // empty when the file holds no play
  bool empty() const { return items.empty(); }
};

// Previous plays (Combo7) as QVL6MEG2.PLY holds them now: the play line of
// every record, the first one as the text. "Replay" is shown, or enabled at
// load, exactly when !empty(). Throws RecordError when the file cannot be
// read whole.
ListContents readPreviousPlaysList(const std::filesystem::path& installFolder);

// Current selections (Combo1): the play line of every record in file order.
std::vector<std::string> currentSelectionLines(const std::vector<PlayRecord>& current);

// The window load's file work: reads the next and previous plays, then
// empties QVL6MEG7.PLY (created when absent). The window resets the board,
// clears Combo1 and shows Label1 with kSingleDraw itself. Next plays that
// end in the middle of a record are listed as far as they are whole, and
// `message` says so and how "Done" replaces them.
struct WindowLoad {
  bool ok = false;  // false: `message` names the file; nothing was changed
  std::optional<Message> message;
  ListContents nextPlays;                  // Combo8
  ListContents previousPlays;              // Combo7; enable "Replay" when not empty
  std::optional<std::string> panel4;   // status panel 4, when set
};
[[nodiscard]] WindowLoad loadSelectionWindow(const std::filesystem::path& installFolder);

}  // namespace marnolt::selection
