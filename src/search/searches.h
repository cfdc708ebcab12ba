#pragma once
// The three searches over the draw history (QVLNUM62.Dat): by one number, by
// group-play code, and by two or three numbers together. Each reads the whole
// file from its first record to its last on every call and keeps nothing
// between calls. Texts are compared exactly: nothing is trimmed, padded or
// converted to a number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colours.h"
#include "platform/line_table.h"
#include "platform/message.h"
#include "files/record_error.h"

namespace marnolt::search {

// ---- Number toggles -------------------------------------------------------

// A toggle's colour is its whole state: the button face means plain, cyan
// means highlighted. Colours are 0x00BBGGRR values or system colours.

struct Toggle {
  std::string caption;
  std::uint32_t backColor = kButtonFace;
  bool highlighted() const { return backColor == kToggleChosen; }
};
// One row of six toggles: five white balls, then the Mega Ball.
using ToggleRow = std::array<Toggle, 6>;

// ---- Results --------------------------------------------------------------

struct SearchResult {
  // Draw lines of the matching draws, in file order (newest first), in one
  // buffer. The result drop-down shows the first one as its text.
  LineTable lines;
  // The summary label's caption. "&&" in it is shown as one "&".
  std::string summary;

  std::size_t count() const { return lines.size(); }
};

// ---- Search by number -----------------------------------------------------

// The caption of the first highlighted toggle of the row, in row order; the
// empty text when none is highlighted. Later highlighted toggles play no part.
std::string searchNumber(const ToggleRow& row);

// Every draw that holds `number` as one of its white balls or its Mega Ball.
// Throws RecordError when the file cannot be opened or ends inside a record.
SearchResult searchByNumber(const std::filesystem::path& installFolder, std::string_view number);

// " " number "  Have Played:  " count "   Times"
std::string numberSummary(std::string_view number, std::size_t count);

// ---- Search by group-play code --------------------------------------------

// Every draw whose group-play code equals `key`.
// Throws RecordError when the file cannot be opened or ends inside a record.
SearchResult searchByGroupPlay(const std::filesystem::path& installFolder, std::string_view key);

// " " key "  Played:  " count
std::string groupPlaySummary(std::string_view key, std::size_t count);

// ---- Search by two or three numbers ---------------------------------------

enum class CombinationOutcome {
  NotSearched,  // fewer than two toggles highlighted: nothing changes, no message
  TooMany,      // four or more: the player is told to retry, nothing searched
  Searched,     // two or three: `result` holds the matches and the summary
};

struct CombinationSearch {
  CombinationOutcome outcome = CombinationOutcome::NotSearched;
  SearchResult result;
};

// The highlighted toggles' captions, in row order, are the chosen numbers; a
// draw matches when it holds every one of them. The first, second and third
// toggles, and the first, second and fourth, are compared with the white
// balls only; every other choice with the white balls and the Mega Ball.
// The file is opened whatever the count, and read only when searching.
// Throws RecordError when the file cannot be opened, or, when searching,
// ends inside a record.
CombinationSearch searchCombination(const std::filesystem::path& installFolder,
                                    const ToggleRow& row);

// Two numbers: " " a " && " b "            " count "  Times."
// Three:       " " a " && " b " && " c "     " count "  Times."
std::string combinationSummary(const std::vector<std::string>& numbers, std::size_t count);

// The message for four or more highlighted toggles, and its title.
inline constexpr std::string_view kTooManyMessage =
    "Error !!!  Search for One, Two or Three Numbers,\r\nPlease Retry.";
inline constexpr std::string_view kTooManyTitle = "MegaMillions Lottery Game";

// ---- Failures -------------------------------------------------------------

// The message shown when the draw history cannot be searched; names the file.
std::string failureMessage(const RecordError& error);

// The searches as the window runs them: nothing throws; a file that cannot be
// searched gives an empty result and failureMessage() as the program's
// exclamation, and four or more toggles of the combination search give
// kTooManyMessage under kTooManyTitle.
[[nodiscard]]
Reported<SearchResult> reportSearchByNumber(const std::filesystem::path& installFolder,
                                            std::string_view number);
[[nodiscard]]
Reported<SearchResult> reportSearchByGroupPlay(const std::filesystem::path& installFolder,
                                               std::string_view key);
[[nodiscard]]
Reported<CombinationSearch> reportSearchCombination(const std::filesystem::path& installFolder,
                                                    const ToggleRow& row);

}  // namespace marnolt::search
