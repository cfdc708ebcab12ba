#pragma once
// What the main window shows at start-up and at a display refresh, computed
// without the window: one function per step, each returning a plain struct
// whose fields are named after the controls they fill (List1, Combo2,
// Label2, Command9to14 ...). The window only copies these values into its
// controls.
//
// The long lists are line tables: one buffer shared by every control that
// shows the same lines.
//
// Texts are the files' own bytes (Windows-1252) and are shown unchanged.
// Colours are those of display_colours.h.
//
// Failures: no step throws; see display_files.h.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mainwindow/calendar_steps.h"
#include "mainwindow/display_colours.h"
#include "mainwindow/display_files.h"
#include "platform/line_table.h"
#include "records/records.h"

namespace marnolt {

// ---- Captions of the lists -----------------------------------------------------

// Label15 to Label22, as shown ("&&" already shown as "&"). Also: the start-up
// and the refresh set Label23, Label24 and Label25 (the search summaries) to ""
// and show the first tab (0) of SSTab1, SSTab2 and SSTab3.
struct ListCaptions {
  std::string Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22;
};
ListCaptions listCaptions();

// ---- Draws and amounts ------------------------------------------------------------

// Form1.List1: one line for each of the first 15 draws of QVLNUM6.Dat (fewer
// when the file holds fewer): " " date "    " b1 " " b2 " " b3 " " b4 " " b5
// "   " mega, then " ", the marker (" * " for the amounts "05", "10", "15" and
// "20" exactly, else three blanks), " " and the draw's amount from QvlMeg.Win
// (empty when no amount record has the draw's date).
struct RecentDraws {
  std::vector<std::string> List1;
};

// Form1.List3: one line per amount record (the file's last record is never
// listed): " " date "    " amount (blanks trimmed) "  " and "   * " when
// `winners` is a number of 1 or more, else five blanks (also when it is no
// number).
struct AmountHistory {
  LineTable List3;
};
// When there are draws to list, the amounts are read for them and their
// List3 is made in the same pass, into `amounts`; otherwise `amounts` stays
// empty and nothing but QVLNUM6.Dat is read.
RecentDraws recentDraws(DisplayFiles& files, std::optional<AmountHistory>& amounts);
AmountHistory amountHistory(DisplayFiles& files);

// One List1 line from a draw and its amount.
std::string recentDrawLine(const DrawRecord& draw, std::string_view amount);

// Form1.List4: the DrawLine of every draw of QVLNUM62.Dat (the file's last
// record is never listed).
struct DrawHistory {
  LineTable List4;
};
DrawHistory drawHistory(DisplayFiles& files);

// ---- Winning plays ---------------------------------------------------------------------

// Form1.List2: the DrawLine of each previous play (QVL6MEG2.PLY, file order)
// that scores 3 or more (ticket_score.h) against the draw of its date in
// QVLNUM6.Dat (every record looked at); plays without such a draw are passed
// over. The lines are those of the previous plays' drop-down
// (PlayList::comboItems), shared; previousPlayList() finds them.
struct WinningPlays {
  LineTable List2;
};

// ---- Repeats and number toggles ------------------------------------------------------

// A button's caption and colour.
struct ButtonState {
  std::string Caption;
  Colour backColor = kButtonFace;
};

// Captions of the search tabs' toggles from the newest draw of QVLNUM6.Dat.
struct ToggleCaptions {
  std::array<std::string, 6> Command15to20;  // ball1..ball5, megaBall
  std::string Command23;                     // groupPlay: the group-play key
  std::array<std::string, 6> Command31to36;  // ball1..ball5, megaBall
};

// The newest draw of QVLNUM6.Dat on Command9 (ball1) .. Command13 (ball5) and
// Command14 (megaBall); each white ball that equals any field (balls, Mega
// Ball or group-play code) of draws 2 to 6 takes the colour of the oldest such
// draw, and every such match adds three lines to List5: the newest draw's
// DrawLine, the earlier draw's and " ". With fewer than six draws only the
// draws present are compared. When the file gives no draw at all, nothing is
// set: `newestDrawFound` is false, the buttons and toggles keep what they show.
struct Repeats {
  bool newestDrawFound = false;
  std::array<ButtonState, 6> Command9to14;  // [0] Command9 ... [5] Command14
  std::vector<std::string> List5;
  ToggleCaptions toggles;  // only when newestDrawFound
};
Repeats repeats(DisplayFiles& files);

// Command39 (ball1) .. Command44 (megaBall) from the first previous play of
// QVL6MEG2.PLY. With no previous play: at start-up the captions stay as they
// are (nullopt); at a refresh each is "..". Their colours are not touched.
struct PreviousPlayToggles {
  std::optional<std::array<std::string, 6>> Command39to44;
};
PreviousPlayToggles previousPlayToggles(DisplayFiles& files, DisplayRun run);

// The Display buttons of the search tabs (Command22 with Combo2's text onto
// Command15-20, Command50 with Combo4's text onto Command31-36): the two
// characters at columns 16, 19, 22, 25, 28 and 33 of the text, each toggle
// back to the button face; shorter or empty where the text ends.
std::array<ButtonState, 6> displayedToggles(std::string_view drawLineText);
// Command29 with Combo3's text: the caption of Command23, up to 8 characters
// from column 40; empty for a text shorter than 40.
std::string displayedGroupPlayKey(std::string_view drawLineText);

// ---- Search-tab sources -----------------------------------------------------------------

// The order of a sorted drop-down: text order, letters compared without
// regard to case, equal texts in the order of adding.
bool sortedListLess(std::string_view a, std::string_view b);

// From QVLNUM62.Dat: Combo2, Combo3 and Combo4 get the same text (the first
// record's DrawLine; empty when the file has none) and the same items (the
// DrawLine of every listed draw, sorted); List6, List7, List8 and List9 the
// same lines in file order. The file's last record is never listed.
// Made from `history`, the List4 of drawHistory(): the lists share its
// lines. The history's text is released (DisplayFiles::release) before the
// lines are sorted.
struct SearchSources {
  std::string Combo2to4Text;
  LineTable Combo2to4Items;  // already sorted
  LineTable List6to9;        // file order
};
SearchSources searchSources(DisplayFiles& files, const LineTable& history);

// ---- Play lists ---------------------------------------------------------------------------

// Combo12 with List14 (previous plays) or Combo16 with List17 (next plays):
// the combo's text the first play's DrawLine ("**************" without
// plays), its items every play's DrawLine, the list every play's
// " " b1 " " b2 " " b3 " " b4 " " b5 "   " mega (20 characters at nominal
// widths).
struct PlayList {
  std::string comboText;
  LineTable comboItems;
  LineTable listLines;
};
inline constexpr std::string_view kNoPlaysMarker = "**************";
// Combo12, List14 (QVL6MEG2.PLY), and in the same pass List2 into `winning`.
PlayList previousPlayList(DisplayFiles& files, WinningPlays& winning);
PlayList nextPlayList(DisplayFiles& files);  // Combo16, List17 (QVL6MEG1.PLY)

// Form1.Combo8 (tab "Previous Lotto Plays"): text the first previous play's
// DrawLine, items every previous play's DrawLine; both empty without plays.
struct PreviousPlaysCombo8 {
  std::string Combo8Text;
  LineTable Combo8Items;
};
// What Combo12 lists (previousPlayList()), without the marker of an empty file.
PreviousPlaysCombo8 previousPlaysCombo8(const PlayList& previous);

// Form1.Combo13: text four blanks and the first selection line, items four
// blanks and each further line; "**" and no items for an empty file (or one
// that cannot be read). The items are kept without the four blanks, which
// the drop-down shows before each: a file of empty selections then costs no
// more than its text. `widestLine` is the most characters a line shows, the
// blanks included.
inline constexpr std::string_view kSelectionIndent = "    ";
struct SelectionCombo13 {
  std::string Combo13Text;
  LineTable Combo13Items;
  std::size_t widestLine = 0;
};
SelectionCombo13 selectionCombo13(DisplayFiles& files);

// ---- The whole display ---------------------------------------------------------------------

// The display steps that the start-up and the refresh share, in their order.
// List4 and List6-9 share one table, Combo2-4 the same lines in sorted
// order, Combo8 and Combo12 one table, List2 the lines of the winning ones
// among them.
struct DisplayLists {
  ListCaptions captions;                // Label15-22
  RecentDraws recent;                   // List1
  WinningPlays winning;                 // List2
  AmountHistory amountList;             // List3
  DrawHistory drawList;                 // List4
  Repeats repeatButtons;                // Command9-14, List5, Command15-20/23/31-36
  PreviousPlayToggles previousToggles;  // Command39-44
  SearchSources sources;                // Combo2-4, List6-9
  PreviousPlaysCombo8 combo8;           // Combo8
  SelectionCombo13 combo13;             // Combo13
  PlayList previousPlays;               // Combo12, List14
  PlayList nextPlays;                   // Combo16, List17
};

// Runs the shared display steps on `files` in the order of `run` (the order
// only matters for which file is read first; the results are the same).
DisplayLists displayLists(DisplayFiles& files, DisplayRun run);

// Everything the start-up fills, in the order of the load; every step runs
// whatever failed before it. `failures` names each file that could not be read
// or written, for the one message after the load.
struct MainDisplay {
  std::string Label1;                // " " + today
  CalendarRollover rollover;
  DateLists dateLists;
  NextPlayDate nextPlay;             // Label2
  PreviousPlayDates previousDates;   // Combo1
  UpdateOffer offer;                 // Command2, mnuMegaMillions2
  DisplayLists display;
  FileFailures failures;
};
// `today` is the date text "mm-dd-yyyy" (blanks around it are trimmed).
// The chart and the ball pictures are not part of this.
MainDisplay loadMainLists(const std::filesystem::path& installFolder, std::string_view today);

// The display steps of a refresh, in the refresh's order, reading every file
// anew. The refresh also withdraws the update offer (unless drawn plays
// still wait to be rolled over: updateOffer()), switches the selections
// menu (Option > Mega Millions) off and sets Command48's caption to "Mega".
struct RefreshedDisplay {
  DisplayLists display;
  FileFailures failures;
  std::string Command48Caption = "Mega";
  UpdateOffer offer;
  bool mnuMegaMillions3Enabled = false;
};
RefreshedDisplay refreshMainLists(const std::filesystem::path& installFolder);

}  // namespace marnolt
