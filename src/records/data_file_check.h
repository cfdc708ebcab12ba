#pragma once
// Whether the draw data that the data folder would hold after an update holds
// together, so that the update's files are looked over as one set before any
// of them takes the old one's place.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/calendar_days.h"

namespace marnolt {

// The sentence that ends every refusal of an update's files: whatever was
// refused, the data folder is as it was.
inline constexpr std::string_view kNothingReplaced =
    "Nothing was replaced; the update can be tried again.";
// How a refusal ends after the full stop of the sentence that says what was
// refused: a line break and kNothingReplaced.
inline std::string refusalEnding() { return "\r\n" + std::string(kNothingReplaced); }

// A downloaded file: the server's name for it and where it lies until it
// takes its place.
using ArrivedDataFile = std::pair<std::string, std::filesystem::path>;

// What is wrong with the draw data that `dataFolder` would hold once the
// `arrived` files replaced their namesakes (names matched without regard to
// case), as the one message the player is shown: it names the file ("The
// downloaded file X", or "The installed file X" where the fault lies in one
// that stays), the record and the fault, and ends "\r\nNothing was replaced;
// the update can be tried again.". Empty when nothing is wrong.
//
// The draw history, the recent draws and the amounts are judged together,
// each the downloaded copy or else the installed one, when at least one of
// them arrived; the selection lines only when they arrived. First each file
// alone, in the order history, recent draws, amounts, selection lines:
//  - it reads whole as its records (at most kRecordFileSizeCap bytes);
//  - a draw file holds at least kRecentDrawCount draws, each dated a real day
//    and older than the one before it, with white balls and a Mega Ball that
//    are numbers (digits only); its newest draw is dated no later than
//    `today` ("mm-dd-yyyy"), with white balls 01 to kHighestWhiteBall, a Mega
//    Ball 01 to kHighestMegaBall and an eight-digit group-play code; an older
//    draw's numbers need only fit their columns (a history keeps draws of the
//    game's earlier ranges);
//  - the amounts hold at least one record, each a line of its own dated a
//    real day.
// Then together:
//  - the newest draw of a downloaded draw file, when the installed history
//    does not hold its day, is not dated on a day that `calendar` marks as
//    no draw day (only the newest: a calendar wrong about a day holds a real
//    draw back only until the next one is out);
//  - the two draw files end at the same newest draw (date, balls and Mega
//    Ball), and the amounts hold a record of that date;
//  - a downloaded history keeps every draw the installed one holds (a draw
//    of every one of its dates, or of its numbers under another date), but
//    for a draw dated on a day the calendar marks as no draw day or after
//    `today`: no later server holds such a draw, so it never counts as lost;
//  - downloaded amounts keep an amount for every draw of the new history
//    that the installed amounts hold one for.
// The refusals of a lost draw or amount say how the player gets out when
// the server is right: move the installed file away and update again.
// A comparison with an installed file gives way when that file reads but is
// damaged (cut inside a record, or too large to read); when it exists and
// cannot be read now, the update is refused. The first fault met is the one
// told.
//
// Each file is read once, at most kRecordFileSizeCap bytes of it, and only
// one file's text is held at a time.
[[nodiscard]]
std::string drawDataProblem(const std::filesystem::path& dataFolder,
                            const std::vector<ArrivedDataFile>& arrived, std::string_view today,
                            const CalendarDays& calendar);

}  // namespace marnolt
