#pragma once
// The winning-tickets search over the previous plays (QVL6MEG2.PLY): every
// play examined is scored against the draw of its own date in the draw
// history (QVLNUM62.Dat), found by comparing date texts exactly.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line_table.h"
#include "platform/message.h"
#include "files/record_error.h"
#include "records/records.h"

namespace marnolt {

enum class WinnerSearch {
  None,          // no option chosen: nothing is searched
  LottoWinners,  // the plays of the newest draw, from the first one dated so
  AnyWinners,    // every previous play
};

// What the search puts into the tab's three controls. The lists keep their
// lines in line tables; the drop-down's list shares the text of winnerLines.
// A note is " " date "   Winning Ticket... ", followed for the newest draw's
// plays by "Play Number " and the play's place in the file; a winner line is
// " " date "   " b1 " " b2 " " b3 " " b4 " " b5 "   " mega.
struct WinningTickets {
  LineTable notes;        // one note per winning play
  LineTable winnerLines;  // the numbers of each winning play
  std::string comboText;  // the drop-down's text: first play's numbers, or a message
  LineTable comboItems;   // the drop-down's list: later winning plays
};

inline constexpr std::string_view kNoPlaysToSearch = " No Plays To Search For";
inline constexpr std::string_view kNoCurrentWinner = " No Current Play is a Winning Ticket";

// Reads the newest draw of the history, then, for a search, the previous
// plays in file order. Each play examined is scored against the first draw of
// the history dated as the play; the history is read only as far as the
// look-ups need, at most once. Throws RecordError when a file is missing or
// ends inside a record where the search reads it, and when the history holds
// no draw.
WinningTickets searchWinningTickets(const std::filesystem::path& installFolder,
                                    WinnerSearch which);

// The message shown when the search cannot read a file; names the file.
std::string winningTicketsFailureMessage(const RecordError& error);

// The search as the window runs it: a file it cannot read gives empty
// controls and winningTicketsFailureMessage() as the program's exclamation.
Reported<WinningTickets> reportWinningTickets(const std::filesystem::path& installFolder,
                                              WinnerSearch which);

}  // namespace marnolt
