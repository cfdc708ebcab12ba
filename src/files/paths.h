#pragma once
// Paths of the installation: relative names, resolved without regard to the
// letter case of each part on disk.

#include <filesystem>
#include <string>
#include <string_view>

namespace marnolt {

namespace fs = std::filesystem;

// The installation's relative names. Backslashes of the stored names are
// written as "/" here; resolvePath() accepts either.
namespace files {
inline constexpr std::string_view kDataFolder = "QVLNUMBERS/QVL6MEG";
inline constexpr std::string_view kPicturesFolder = "QVLNUMBERS/PLYNumbers";

// Draw data (read only).
inline constexpr std::string_view kRecentDraws = "QVLNUMBERS/QVL6MEG/QVLNUM6.Dat";
inline constexpr std::string_view kDrawHistory = "QVLNUMBERS/QVL6MEG/QVLNUM62.Dat";
inline constexpr std::string_view kAmounts = "QVLNUMBERS/QVL6MEG/QvlMeg.Win";
inline constexpr std::string_view kSelectionLines = "QVLNUMBERS/QVL6MEG/QVL6MEG9.Sel";

// Play files.
inline constexpr std::string_view kNextPlays = "QVLNUMBERS/QVL6MEG/QVL6MEG1.PLY";
inline constexpr std::string_view kPreviousPlays = "QVLNUMBERS/QVL6MEG/QVL6MEG2.PLY";
inline constexpr std::string_view kRollOverWork3 = "QVLNUMBERS/QVL6MEG/QVL6MEG3.PLY";
inline constexpr std::string_view kRollOverWork4 = "QVLNUMBERS/QVL6MEG/QVL6MEG4.PLY";
inline constexpr std::string_view kMultiDrawWork = "QVLNUMBERS/QVL6MEG/QVL6MEG5.PLY";
inline constexpr std::string_view kCurrentSelections = "QVLNUMBERS/QVL6MEG/QVL6MEG7.PLY";
inline constexpr std::string_view kNextPlaysBackup = "QVLNUMBERS/QVL6MEG/QVL6MEG1.Sav";
inline constexpr std::string_view kPreviousPlaysBackup = "QVLNUMBERS/QVL6MEG/QVL6MEG2.SAV";
// Present while a roll-over is putting its work files in place of the play
// files; whoever finds it finishes the job before reading any play file.
inline constexpr std::string_view kRollOverMarker = "QVLNUMBERS/QVL6MEG/QVL6ROLL.PND";

// The companion program started after every roll-over.
inline constexpr std::string_view kCompanionProgram = "QVLNUMBERS/QVL6MEG/QUIBSOR.EXE";

// Present while an update puts its downloaded files in place; it lists them,
// so that whoever finds it completes the set (see file_replace.h).
inline constexpr std::string_view kUpdateMarker = "QVLNUMBERS/QVL6MEG/QVL6UPDT.PND";

// Calendars (installation folder).
// The current year's calendar: its first record tells the year.
inline constexpr std::string_view kCalendarCurrent = "QVLNUM2.Dte";
// The second copy of the current year's calendar, used to date plays.
inline constexpr std::string_view kCalendarCurrentSecond = "QVLNUM22.Dte";
// The calendar the date lists and the next play date come from; never renamed.
inline constexpr std::string_view kCalendarDates = "QVLNUM32.Dte";
// Next year's calendars, renamed over the two current ones at a year change.
inline constexpr std::string_view kCalendarNextYear = "QVLNUM3.dte";
inline constexpr std::string_view kCalendarNextYearSecond = "QVLNUM33.dte";

// Draw-date lists written at every start.
inline constexpr std::string_view kDateListPrv = "QVLNUM2.Prv";
inline constexpr std::string_view kDateListPr2 = "QVLNUM2.Pr2";

// Help file beside the program.
inline constexpr std::string_view kHelpFile = "qvlhelp.chm";
}  // namespace files

// The last part of a relative name, the name of the file itself:
// "QVLNUMBERS/QVL6MEG/QVLNUM6.Dat" gives "QVLNUM6.Dat". Backslashes separate
// parts like slashes.
std::string_view bareName(std::string_view relative);

// Finds `relative` under `base`, matching each part of the path without
// regard to letter case. A part that exists with exactly that spelling wins;
// otherwise the first entry of the folder whose name equals it ignoring case.
// Parts that do not exist keep the spelling given, so the result is also the
// path at which a new file of that name is created. Backslashes separate
// parts like slashes. A part that more parts follow matches folders only;
// ".." steps back over the part before it (unless that is a symbolic link).
fs::path resolvePath(const fs::path& base, std::string_view relative);

// True when the two names are the same but for the letter case of ASCII
// letters, as the installation's file names are matched.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// True when `name` (a name without folder) is, in any letter case, one of
// the data folder's files that belong to the player or to the program and
// that an update never takes from a server: the play files QVL6MEG1.PLY to
// QVL6MEG7.PLY, their backups, the roll-over marker, the update marker and
// the companion program.
bool isPlayersOwnFile(std::string_view name);

// The longest file name a folder takes here, in bytes.
inline constexpr std::size_t kLongestFileName = 255;

// Empty when `name` can be the name of a file in a folder here; else why
// not, in words that follow "it is": an empty name, "." and "..", a name
// holding "/", "\" or a control character (NUL included), and one longer
// than kLongestFileName bytes are refused.
[[nodiscard]] std::string fileNameProblem(std::string_view name);

// True when resolvePath(base, relative) names an existing regular file.
bool fileExists(const fs::path& base, std::string_view relative);

}  // namespace marnolt
