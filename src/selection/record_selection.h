#pragma once
// The second stage of "Sellect": date the accepted play, give it its
// group-play code, append it to the current selections (QVL6MEG7.PLY) and
// list them. sellect() runs both stages for one click.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/records.h"
#include "selection/board.h"
#include "selection/selection_check.h"
#include "selection/selection_message.h"

namespace marnolt::selection {

struct RecordResult {
  bool recorded = false;  // the play was dated and appended
  // Why not (dating failed, or a file could not be read or written). Nothing
  // was appended then.
  std::optional<Message> message;
  PlayRecord play;                    // when recorded
  std::vector<std::string> lines;     // when recorded: Combo1 items, the new play last
  std::string text;                   // when recorded: Combo1 text, the new play's line
  std::string selectionCount;         // when recorded: status panel 2, e.g. "3"
};

// Dates the play of `picks` (today and timeOfDay as the click took them from
// the clock), codes it and appends it to QVL6MEG7.PLY. When today, or a later
// draw day, is missing from QVLNUM22.Dte the message says so and names the
// date; nothing is appended. File failures give fileMessage().
[[nodiscard]]
RecordResult recordSelection(const std::filesystem::path& installFolder, std::string_view today,
                             std::string_view timeOfDay, const Picks& picks);

// One click of "Sellect".
struct SellectResult {
  std::optional<Message> message;  // a refusal or a failure: show it
  bool recorded = false;
  // Set "##Draw" enabled (only once a play was recorded; otherwise leave it).
  bool enableDraw = false;
  // Show "Play" (it stays disabled).
  bool showPlay = false;
  // When recorded: Combo1's new items and text, status panel 2.
  std::vector<std::string> currentLines;
  std::string currentText;
  std::string panel2;
};

// Checks the board, then records the play. The board afterwards: as the
// refusal leaves it (see checkSelection), reset after a recorded play, and
// unchanged when the play could not be dated or written, so the player loses
// no picks.
[[nodiscard]]
SellectResult sellect(Board& board, const std::filesystem::path& installFolder,
                      std::string_view today, std::string_view timeOfDay);

}  // namespace marnolt::selection
