#pragma once
// The start-up's first steps: today, the calendar's new year, the two date
// lists, the play dates and the update offer.

#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/display_files.h"
#include "platform/line_table.h"

namespace marnolt {

// ---- Today and the calendar (start-up only) ----------------------------------

// Today's year: today's date text from its 7th character, blanks trimmed.
std::string todayYear(std::string_view today);

// Form1.Label1 beside "Current Date:": one blank and today's date text.
std::string currentDateLabel(std::string_view today);

// Moves the calendar into the new year. Only when the first record of
// QVLNUM2.Dte holds a four-digit year (blanks trimmed) earlier than `year`,
// and both successors exist, QVLNUM2.Dte and QVLNUM22.Dte are replaced by
// QVLNUM3.dte and QVLNUM33.dte, by renaming each successor over it. Otherwise
// nothing changes: a missing successor is reported as unreadable and
// QVLNUM2.Dte as out of date; a year that is not four digits, or later than
// `year`, reports QVLNUM2.Dte as out of date or damaged. A QVLNUM2.Dte that is
// missing, empty or short changes nothing and is reported as unreadable.
struct CalendarRollover {
  std::string calendarYear;      // the year read from QVLNUM2.Dte, trimmed
  bool yearChanged = false;      // a sound year was read and is earlier than today's
  bool replacedQVLNUM2 = false;  // QVLNUM3.dte became QVLNUM2.Dte
  bool replacedQVLNUM22 = false; // QVLNUM33.dte became QVLNUM22.Dte
};
CalendarRollover rollCalendarOver(DisplayFiles& files, std::string_view year);

// Rewrites QVLNUM2.Prv (the result days, day code "3" or "6") and QVLNUM2.Pr2
// (the draw days, "2" or "5") from QVLNUM32.Dte, one quoted date per line, each
// file replaced whole. The calendar's first record is read and passed over.
// When QVLNUM32.Dte cannot be read, neither list is touched.
struct DateLists {
  LineTable QVLNUM2Prv;  // what was written
  LineTable QVLNUM2Pr2;
  bool written = false;
};
DateLists writeDateLists(DisplayFiles& files);

// Form1.Label2 beside "Next Play Date:": one blank and the first draw day of
// QVLNUM32.Dte after today. Empty when the calendar has no record of today or
// no draw day after it.
struct NextPlayDate {
  std::string Label2;
};
NextPlayDate nextPlayDate(DisplayFiles& files, std::string_view today);

// Form1.Combo1 under "Previous Play Dates:" (locked: the player cannot change
// it). Text: two blanks and the last draw day before the current draw day
// (today when today is a draw day of QVLNUM2.Dte, else the next one), taken
// from QVLNUM2.Pr2; empty when the current draw day is not found, when it is
// the list's first date, or when the list does not hold it. Items: two blanks
// and the date of every draw day of QVLNUM2.Dte, in calendar order.
struct PreviousPlayDates {
  std::string Combo1Text;
  LineTable Combo1Items;
};
PreviousPlayDates previousPlayDates(DisplayFiles& files, std::string_view today);

// ---- The update offer ----------------------------------------------------------

// The update is offered: Form1.Command2 visible together with
// Form1.mnuMegaMillions2 (Option > Update > Mega Millions) enabled.
struct UpdateOffer {
  bool Command2Visible = true;
  bool mnuMegaMillions2Enabled = true;
  static UpdateOffer off() { return {false, false}; }
};

// When the offer is decided.
enum class OfferMoment {
  StartUp,             // the load
  Refresh,             // a display refresh
  UpdateUnderWay,      // an update command has begun
  UpdateFailed,        // the update's download failed, or could not begin
  RollOverIncomplete,  // the update's files are in, its drawn plays were not rolled over
};

// What the files say about the offer.
struct OfferFiles {
  // The newest draw of QVLNUM6.Dat is dated Combo1's text (blanks trimmed).
  bool newestDrawOnCombo1Date = false;
  // The next plays hold a play that the newest draw of QVLNUM6.Dat has drawn
  // (one the roll-over would move: dated on or before that draw). An update
  // cut short after its files went in place, or whose roll-over failed,
  // leaves such plays.
  bool drawnPlaysWaiting = false;
};
// Reads them (QVLNUM6.Dat and the next plays).
OfferFiles offerFiles(DisplayFiles& files, std::string_view combo1Text = {});

// Whether the update is offered at `moment`. At the start it is, unless the
// newest draw is dated Combo1's text; a refresh withdraws it; either keeps
// it while drawn plays wait to be rolled over, until they move. While an
// update command runs it is withdrawn; when the download fails, or the
// roll-over does not complete, it is offered again. Only the start and the
// refresh look at `files`.
UpdateOffer updateOffer(OfferMoment moment, const OfferFiles& files = {});

}  // namespace marnolt
