#include "records/data_file_check.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <optional>

#include "files/paths.h"
#include "files/record_error.h"
#include "records/record_file.h"
#include "records/records.h"

namespace marnolt {

namespace {

using Day = std::chrono::year_month_day;

// How every refusal ends.
const std::string kRefusalEnd = "." + refusalEnding();

enum class Holds { Draws, Amounts, SelectionLines };

struct DataFile {
  std::string_view relative;
  Holds holds;
  const char* what;  // what a sound copy is, after "is not"
  bool drawData;     // one of the files judged together
};

// Every file of the data folder that the program reads as records and that an
// update may bring (the play files are the player's: none ever arrives), in
// the order they are judged.
enum Member : std::size_t { kHistory, kRecent, kAmounts, kSelections };
constexpr std::array kDataFiles{
    DataFile{files::kDrawHistory, Holds::Draws, "a draw history", true},
    DataFile{files::kRecentDraws, Holds::Draws, "a list of recent draws", true},
    DataFile{files::kAmounts, Holds::Amounts, "a list of winning amounts", true},
    DataFile{files::kSelectionLines, Holds::SelectionLines, "a list of selections", false},
};

// The copy of a data file that the folder would hold after the update.
struct Copy {
  std::string name;  // as messages name it
  std::filesystem::path path;
  bool downloaded = false;

  std::string label() const {
    return (downloaded ? "The downloaded file " : "The installed file ") + name;
  }
  std::string mention() const {
    return (downloaded ? "the downloaded file " : "the installed file ") + name;
  }
};

// A day as a number, days since the epoch; kNoDay for a record of no real
// day.
using DayNumber = std::int32_t;
constexpr DayNumber kNoDay = std::numeric_limits<DayNumber>::min();

DayNumber dayNumber(const Day& day) {
  return static_cast<DayNumber>(std::chrono::sys_days(day).time_since_epoch().count());
}

Day dayOfNumber(DayNumber number) { return Day(std::chrono::sys_days(std::chrono::days(number))); }

// "mm-dd-yyyy" of a day.
std::string dateOf(DayNumber number) {
  const Day day = dayOfNumber(number);
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()), static_cast<int>(day.year()));
  return text;
}

// A draw's numbers, the five balls and the Mega Ball as written, folded
// into one value (FNV-1a): a draw dated anew keeps them. Two draws of other
// numbers fold alike about once in 10^9 even between two histories of
// 100,000 draws each; then an installed draw would be let go as kept.
using Numbers = std::uint64_t;

Numbers numbersOf(const DrawViews& items) {
  Numbers value = 14695981039346656037ull;
  for (std::size_t i = DrawRecord::kFirstBall; i <= DrawRecord::kMegaBall; ++i) {
    for (const char c : items[i]) value = (value ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    value = (value ^ ',') * 1099511628211ull;
  }
  return value;
}

template <typename Value>
bool holds(const std::vector<Value>& sorted, Value value) {
  return std::binary_search(sorted.begin(), sorted.end(), value);
}

template <typename Value>
std::vector<Value> sortedCopy(std::vector<Value> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// What a sound draw file tells the checks that look at more than one file.
struct DrawSummary {
  DrawRecord newest;  // record 1
  // Every draw's day and numbers, in file order (newest first).
  std::vector<DayNumber> days;
  std::vector<Numbers> numbers;
};

// What a sound amounts file tells them.
struct AmountSummary {
  bool holdsNewest = false;  // a record is dated as the newest draw
  std::vector<DayNumber> days;  // every record's day, in file order
};

bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool allDigits(std::string_view text, std::size_t width) {
  return text.size() == width && allDigits(text);
}

int number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// An item as a message shows it: quoted, cut short, control characters as '?'.
std::string shown(std::string_view item) {
  constexpr std::size_t kLongest = 12;
  std::string text = "\"";
  for (char c : item.substr(0, kLongest)) {
    const auto u = static_cast<unsigned char>(c);
    text += u < 0x20 || u == 0x7f ? '?' : c;
  }
  if (item.size() > kLongest) text += "...";
  return text + "\"";
}

// The day of a "mm-dd-yyyy" text; nothing for any other text.
std::optional<Day> dayOf(std::string_view date) {
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return std::nullopt;
  const DateParts parts = dateParts(date);
  return realDay(parts.month, parts.day, parts.year);
}

// A number of the game as the newest draw must hold it: two digits, from 01
// to `highest`.
bool isGameNumber(std::string_view item, int highest) {
  return allDigits(item, 2) && number(item) >= 1 && number(item) <= highest;
}

// What a draw's item at `position` is, as a message names it.
std::string drawItemName(std::size_t position) {
  if (position == DrawRecord::kMegaBall) return "the Mega Ball";
  if (position == DrawRecord::kGroupPlay) return "its group-play code";
  return "ball " + std::to_string(position - DrawRecord::kFirstBall + 1);
}

// The newest draw's numbers are the ones the window shows as pictures and
// scores the plays against: they must be the game's.
std::string newestNumbersProblem(const DrawViews& items) {
  for (std::size_t i = DrawRecord::kFirstBall; i <= DrawRecord::kMegaBall; ++i) {
    const int highest = i == DrawRecord::kMegaBall ? kHighestMegaBall : kHighestWhiteBall;
    if (isGameNumber(items[i], highest)) continue;
    return "record 1 has " + shown(items[i]) + " as " + drawItemName(i) +
           " where a number from 01 to " + std::to_string(highest) + " belongs";
  }
  const std::size_t codeWidth = kDrawRecordShape.widths()[DrawRecord::kGroupPlay];
  if (!allDigits(items[DrawRecord::kGroupPlay], codeWidth)) {
    return "record 1 has " + shown(items[DrawRecord::kGroupPlay]) + " as " +
           drawItemName(DrawRecord::kGroupPlay) + " where " + std::to_string(codeWidth) +
           " digits belong";
  }
  return {};
}

// An older draw's numbers are met only by a search, which compares them as
// text: one of an earlier range of the game, one digit or a code of another
// length harms nothing. A ball that is no number is no draw's, and an item
// wider than its column would shift the columns of the lines that show it.
std::string olderNumbersProblem(const DrawViews& items, std::size_t record) {
  const std::string where = "record " + std::to_string(record) + " has ";
  for (std::size_t i = DrawRecord::kFirstBall; i <= DrawRecord::kGroupPlay; ++i) {
    if (i != DrawRecord::kGroupPlay && !allDigits(items[i])) {
      return where + shown(items[i]) + " as " + drawItemName(i) + " where a number belongs";
    }
    const std::size_t width = kDrawRecordShape.widths()[i];
    if (items[i].size() > width) {
      return where + shown(items[i]) + " as " + drawItemName(i) + " where at most " +
             std::to_string(width) + " characters belong";
    }
  }
  return {};
}

// How a file names what a sound copy of it is: "is not a draw history: ".
std::string isNot(const DataFile& file) { return std::string("is not ") + file.what + ": "; }

// A record whose date items make no day of the calendar.
std::string noDay(std::size_t record, std::string_view month, std::string_view day,
                  std::string_view year) {
  return "record " + std::to_string(record) + " is dated " + shown(dateText(month, day, year)) +
         ", which is no day of the calendar";
}

// What is wrong with the draw file `text`, in words that follow the file's
// name; empty when nothing is, and then `summary` tells what it holds.
std::string drawFileProblem(std::string_view text, const DataFile& file,
                            const std::optional<Day>& today, std::string_view todayText,
                            DrawSummary& summary) {
  const std::string notA = isNot(file);
  std::string fault;
  std::size_t record = 0;
  Day previousDay{};
  DrawViews previous;
  const RecordCount counted = countRecords(text, &kDrawRecordShape, [&](const DrawViews& items) {
    ++record;
    const std::string_view month = items[DrawRecord::kMonth];
    const std::string_view day = items[DrawRecord::kDay];
    const std::string_view year = items[DrawRecord::kYear];
    const std::optional<Day> drawDay = realDay(month, day, year);
    if (!drawDay) {
      fault = notA + noDay(record, month, day, year);
    } else if (record == 1) {
      // The dates go back in time from here: no later draw can be dated
      // after today unless this one is.
      if (today && *drawDay > *today) {
        fault = "holds a draw dated " + drawDate(items) +
                " (record 1), after this computer's date, " +
                std::string(todayText) +
                ". If that draw has taken place, the computer's clock is behind: set it right "
                "and try again";
      } else if (std::string numbers = newestNumbersProblem(items); !numbers.empty()) {
        fault = notA + numbers;
      } else {
        summary.newest = DrawRecord::fromItems(items);
      }
    } else if (*drawDay >= previousDay) {
      // Strictly back in time: a date twice, or a draw after the one before
      // it, is a file out of order.
      fault = notA + "record " + std::to_string(record) + " is dated " + drawDate(items) +
              (*drawDay == previousDay ? " like record " + std::to_string(record - 1)
                                       : ", after record " + std::to_string(record - 1) + "'s " +
                                             drawDate(previous)) +
              ", where each draw is older than the one before it";
    } else if (std::string numbers = olderNumbersProblem(items, record); !numbers.empty()) {
      fault = notA + numbers;
    }
    previousDay = drawDay.value_or(Day{});
    previous = items;
    if (fault.empty()) {
      summary.days.push_back(dayNumber(previousDay));
      summary.numbers.push_back(numbersOf(items));
    }
    return fault.empty();
  });
  if (!counted.whole) {
    return notA + "it ends in the middle of record " + std::to_string(counted.records + 1);
  }
  if (!fault.empty()) return fault;
  // A history short of the draws the window lists would wipe out the
  // player's; so would recent draws of fewer.
  if (record < kRecentDrawCount) {
    return notA + "it holds " + std::to_string(record) + (record == 1 ? " draw" : " draws") +
           " where at least " + std::to_string(kRecentDrawCount) + " are needed";
  }
  return {};
}

// What is wrong with the amounts `text`, in words that follow the file's
// name; empty when nothing is, and then `summary` tells what it holds.
std::string amountsProblem(std::string_view text, const DataFile& file, const DrawRecord& newest,
                           AmountSummary& summary) {
  const std::string notA = isNot(file);
  RecordScanner scanner(text);
  std::array<std::string_view, AmountRecord::kItems> items;
  std::size_t record = 0;
  while (!scanner.atEnd()) {
    const std::size_t start = scanner.position();
    if (!scanner.nextRecord(items)) {
      return notA + "it ends in the middle of record " + std::to_string(record + 1);
    }
    ++record;
    if (!standsOnItsOwnLine(text.substr(start, scanner.position() - start))) {
      return notA + "record " + std::to_string(record) + " does not stand on a line of its own";
    }
    const std::string_view month = items[AmountRecord::kMonth];
    const std::string_view day = items[AmountRecord::kDay];
    const std::string_view year = items[AmountRecord::kYear];
    const std::optional<Day> amountDay = realDay(month, day, year);
    if (!amountDay) return notA + noDay(record, month, day, year);
    summary.days.push_back(dayNumber(*amountDay));
    summary.holdsNewest = summary.holdsNewest ||
                          (month == newest.month && day == newest.day && year == newest.year);
  }
  if (record == 0) return notA + "it holds no amount";
  return {};
}

// "03-15-2024 (05 12 23 34 45, Mega Ball 07)": a draw whose items were found
// sound, for a message.
std::string drawShown(const DrawRecord& draw) {
  std::string text = draw.date() + " (" + draw.balls[0];
  for (std::size_t i = 1; i < draw.balls.size(); ++i) text += " " + draw.balls[i];
  return text + ", Mega Ball " + draw.megaBall + ")";
}

bool sameDraw(const DrawRecord& a, const DrawRecord& b) {
  return a.month == b.month && a.day == b.day && a.year == b.year && a.balls == b.balls &&
         a.megaBall == b.megaBall;
}

// An installed file that the download is compared with, as it reads now: the
// day of each of its records in file order (kNoDay for a record of no real
// day) when it reads whole, and of a draw file each draw's numbers.
struct InstalledDays {
  enum class State {
    Absent,      // no such file: nothing to keep
    Damaged,     // it reads, but not whole (or is too large): it gives way
    Unreadable,  // it is there and could not be read now: nothing can be compared
    Read,
  };
  State state = State::Absent;
  std::string name;  // as messages name it
  std::vector<DayNumber> days;
  std::vector<Numbers> numbers;  // a draw file's
};

// Reads the days of the installed records of K items in `name`, whose date
// items stand at `month`, `day` and `year`.
template <std::size_t K>
InstalledDays installedDays(const std::filesystem::path& dataFolder, std::string_view name,
                            const RecordShape<K>* shape, std::size_t month, std::size_t day,
                            std::size_t year) {
  InstalledDays installed;
  installed.name = std::string(name);
  if (!fileExists(dataFolder, name)) return installed;
  const std::filesystem::path path = resolvePath(dataFolder, name);
  installed.name = path.filename().string();
  try {
    const FileText text = FileText::read(path);
    const RecordCount counted =
        countRecords<K>(text.view(), shape, [&](const std::array<std::string_view, K>& items) {
          const std::optional<Day> recordDay = realDay(items[month], items[day], items[year]);
          installed.days.push_back(recordDay ? dayNumber(*recordDay) : kNoDay);
          if constexpr (K == DrawRecord::kItems) installed.numbers.push_back(numbersOf(items));
          return true;
        });
    installed.state = counted.whole ? InstalledDays::State::Read : InstalledDays::State::Damaged;
  } catch (const RecordError& error) {
    installed.state = error.kind() == RecordError::Kind::TooLarge ? InstalledDays::State::Damaged
                                                                  : InstalledDays::State::Unreadable;
  } catch (const std::bad_alloc&) {
    installed.state = InstalledDays::State::Unreadable;
  }
  if (installed.state != InstalledDays::State::Read) {
    installed.days = {};
    installed.numbers = {};
  }
  return installed;
}

InstalledDays installedHistory(const std::filesystem::path& dataFolder) {
  return installedDays(dataFolder, bareName(files::kDrawHistory), &kDrawRecordShape,
                       DrawRecord::kMonth, DrawRecord::kDay, DrawRecord::kYear);
}

InstalledDays installedAmounts(const std::filesystem::path& dataFolder) {
  return installedDays<AmountRecord::kItems>(dataFolder, bareName(files::kAmounts), nullptr,
                                             AmountRecord::kMonth, AmountRecord::kDay,
                                             AmountRecord::kYear);
}

// An installed file that is there and cannot be read now leaves nothing to
// compare the download with: a later try may read it; if none can, the
// player has the way out.
std::string unreadableProblem(const InstalledDays& installed, std::string_view what) {
  return "The installed file " + installed.name + " could not be read, so the downloaded " +
         std::string(what) + " could not be checked against it. If it cannot be read at a later " +
         "try either, make it readable or move it out of the data folder" + kRefusalEnd;
}

// The newest draw of `copy` (downloaded), when the installed history does not
// hold its day (`held`, sorted) and the calendar marks that day as no draw
// day. It cannot be a real draw, and installed it would move the plays of a
// draw that never takes place. Only the newest draw is judged so: a calendar
// that is wrong about a day then holds a real draw back only until the next
// draw is out, and an older odd draw that comes in is never counted as lost.
std::string drawOnNoDrawDayProblem(const Copy& copy, const DrawSummary& draws,
                                   const std::vector<DayNumber>& held,
                                   const CalendarDays& calendar) {
  if (draws.days.empty()) return {};
  const DayNumber day = draws.days.front();
  if (holds(held, day) || !calendar.marksNoDraw(dayOfNumber(day))) return {};
  return copy.label() + " holds a draw dated " + dateOf(day) +
         " (record 1), a day on which the installation's draw calendar has no draw. If a draw "
         "did take place that day, the update takes it in once the next draw is out" +
         kRefusalEnd;
}

// "The downloaded file X and the installed file Y end at different newest
// draws", the downloaded file named first: it is the one that changed.
std::string newestDrawsProblem(const Copy& history, const DrawRecord& historyNewest,
                               const Copy& recent, const DrawRecord& recentNewest) {
  if (sameDraw(recentNewest, historyNewest)) return {};
  const bool recentFirst = recent.downloaded || !history.downloaded;
  const Copy& first = recentFirst ? recent : history;
  const Copy& second = recentFirst ? history : recent;
  const DrawRecord& firstNewest = recentFirst ? recentNewest : historyNewest;
  const DrawRecord& secondNewest = recentFirst ? historyNewest : recentNewest;
  return first.label() + " and " + second.mention() +
         " end at different newest draws: record 1 of " + first.name + " is the draw of " +
         drawShown(firstNewest) + ", record 1 of " + second.name + " the draw of " +
         drawShown(secondNewest) + kRefusalEnd;
}

// A downloaded history that lacks a draw the installed one holds would lose
// it for good: one cut short, cut in its middle, or behind the installed one.
// A draw that no later server holds must never count as lost, or it would
// hold back every later update: an installed draw dated on a day the
// calendar marks as no draw day, or after today (a clock that was ahead),
// and one whose numbers the new history holds under another date (a draw
// dated a day late, then corrected). `newDays` and `newNumbers` are sorted.
// (With the clock set behind, a server that stops before that wrong today
// can so take the later draws out; a good server brings them back.)
std::string lostDrawProblem(const Copy& history, const std::vector<DayNumber>& newDays,
                            const std::vector<Numbers>& newNumbers, const InstalledDays& installed,
                            const std::optional<Day>& today, const CalendarDays& calendar) {
  for (std::size_t i = 0; i < installed.days.size(); ++i) {
    const DayNumber day = installed.days[i];
    if (day == kNoDay || holds(newDays, day) || holds(newNumbers, installed.numbers[i])) continue;
    if (calendar.marksNoDraw(dayOfNumber(day)) || (today && dayOfNumber(day) > *today)) continue;
    return history.label() + " lacks the draw of " + dateOf(day) + ", record " +
           std::to_string(i + 1) + " of the installed history: that draw would be lost. If that " +
           "draw never took place, move " + installed.name + " out of the data folder and update " +
           "again" + kRefusalEnd;
  }
  return {};
}

// Downloaded amounts that lack the amount of a draw of the new history
// (`historyDays`, sorted) that the installed amounts hold one for would wipe
// it from the amounts list. Installed amounts of days the new history does
// not hold are passed over.
std::string lostAmountProblem(const Copy& amounts, const std::vector<DayNumber>& amountDays,
                              const std::vector<DayNumber>& historyDays,
                              const InstalledDays& installed) {
  for (std::size_t i = 0; i < installed.days.size(); ++i) {
    const DayNumber day = installed.days[i];
    if (day == kNoDay || !holds(historyDays, day) || holds(amountDays, day)) continue;
    return amounts.label() + " lacks the amount of the draw of " + dateOf(day) + ", record " +
           std::to_string(i + 1) + " of the installed amounts: that amount would be lost. If the " +
           "server's amounts are right, move " + installed.name + " out of the data folder and " +
           "update again" + kRefusalEnd;
  }
  return {};
}

// What the files judged alone tell the checks of the set: the copy of each
// file the folder would hold, and what the sound ones hold.
struct Judged {
  std::array<std::optional<Copy>, kDataFiles.size()> copies;
  std::array<DrawSummary, kAmounts> draws;  // of the history and the recent draws
  AmountSummary amounts;
};

// The downloaded copies among `arrived`; true when draw data is among them.
bool downloadedCopies(const std::vector<ArrivedDataFile>& arrived, Judged& judged) {
  bool drawDataArrived = false;
  for (std::size_t i = 0; i < kDataFiles.size(); ++i) {
    for (const auto& [name, path] : arrived) {
      if (!equalsIgnoringCase(name, bareName(kDataFiles[i].relative))) continue;
      judged.copies[i] = Copy{name, path, true};
      drawDataArrived = drawDataArrived || kDataFiles[i].drawData;
      break;
    }
  }
  return drawDataArrived;
}

// The installed copy of `file`, which stays as it is when the server sends
// none; a refusal when there is none either.
std::string installedCopy(const std::filesystem::path& dataFolder, const DataFile& file,
                          std::optional<Copy>& copy) {
  const std::string_view name = bareName(file.relative);
  if (!fileExists(dataFolder, name)) {
    return "The file " + std::string(name) + " was not downloaded and is not in the data folder" +
           kRefusalEnd;
  }
  const auto path = resolvePath(dataFolder, name);
  copy = Copy{path.filename().string(), path, false};
  return {};
}

// What is wrong with the copy of data file `member` alone; the refusal, or
// empty when it is sound and `judged` tells what it holds.
std::string fileAloneProblem(Member member, const std::optional<Day>& today,
                             std::string_view todayText, Judged& judged) {
  const DataFile& file = kDataFiles[member];
  const Copy& copy = *judged.copies[member];
  std::string problem;
  try {
    const FileText text = FileText::read(copy.path);
    switch (file.holds) {
      case Holds::Draws:
        problem = drawFileProblem(text.view(), file, today, todayText, judged.draws[member]);
        break;
      case Holds::Amounts:
        // Both draw files came before and are sound.
        problem = amountsProblem(text.view(), file, judged.draws[kRecent].newest, judged.amounts);
        break;
      case Holds::SelectionLines:
        if (const RecordCount counted = countRecords<SelectionLine::kItems>(text.view(), nullptr);
            !counted.whole) {
          problem = isNot(file) + "it ends in the middle of record " +
                    std::to_string(counted.records + 1);
        }
        break;
    }
  } catch (const RecordError& error) {
    problem = error.kind() == RecordError::Kind::TooLarge ? "is too large to be read"
                                                          : "could not be read";
  } catch (const std::bad_alloc&) {
    problem = "could not be read";
  }
  return problem.empty() ? problem : copy.label() + " " + problem + kRefusalEnd;
}

// The draws the installation holds, by their days: those of the installed
// history, which is the copy judged when none arrived.
InstalledDays heldDraws(const std::filesystem::path& dataFolder, const Judged& judged) {
  if (judged.copies[kHistory]->downloaded) return installedHistory(dataFolder);
  InstalledDays held;
  held.state = InstalledDays::State::Read;
  held.name = judged.copies[kHistory]->name;
  held.days = judged.draws[kHistory].days;
  return held;
}

// What is wrong with the draw data judged together, each file sound alone.
std::string setProblem(const std::filesystem::path& dataFolder, const Judged& judged,
                       const std::optional<Day>& today, const CalendarDays& calendar) {
  const Copy& history = *judged.copies[kHistory];
  const Copy& recent = *judged.copies[kRecent];
  const Copy& amounts = *judged.copies[kAmounts];

  const InstalledDays held = heldDraws(dataFolder, judged);
  if (held.state == InstalledDays::State::Unreadable) return unreadableProblem(held, "history");
  const std::vector<DayNumber> heldDays = sortedCopy(held.days);
  for (const Member member : {kHistory, kRecent}) {
    if (!judged.copies[member]->downloaded) continue;
    if (std::string problem = drawOnNoDrawDayProblem(*judged.copies[member], judged.draws[member],
                                                     heldDays, calendar);
        !problem.empty()) {
      return problem;
    }
  }

  const DrawRecord& newest = judged.draws[kRecent].newest;
  if (std::string problem =
          newestDrawsProblem(history, judged.draws[kHistory].newest, recent, newest);
      !problem.empty()) {
    return problem;
  }
  if (!judged.amounts.holdsNewest) {
    return amounts.label() + " holds no record dated " + newest.date() +
           ", the date of the newest draw" + kRefusalEnd;
  }

  const std::vector<DayNumber> historyDays = sortedCopy(judged.draws[kHistory].days);
  if (history.downloaded) {
    if (std::string problem = lostDrawProblem(history, historyDays,
                                              sortedCopy(judged.draws[kHistory].numbers), held,
                                              today, calendar);
        !problem.empty()) {
      return problem;
    }
  }
  if (amounts.downloaded) {
    const InstalledDays installed = installedAmounts(dataFolder);
    if (installed.state == InstalledDays::State::Unreadable) {
      return unreadableProblem(installed, "amounts");
    }
    return lostAmountProblem(amounts, sortedCopy(judged.amounts.days), historyDays, installed);
  }
  return {};
}

}  // namespace

std::string drawDataProblem(const std::filesystem::path& dataFolder,
                            const std::vector<ArrivedDataFile>& arrived, std::string_view today,
                            const CalendarDays& calendar) {
  // A server folder without any of the draw data changes none of it: the
  // installed draw data is then not judged.
  Judged judged;
  const bool drawDataArrived = downloadedCopies(arrived, judged);
  const std::optional<Day> todayDay = dayOf(today);
  for (std::size_t i = 0; i < kDataFiles.size(); ++i) {
    const auto member = static_cast<Member>(i);
    if (!judged.copies[member] && kDataFiles[member].drawData && drawDataArrived) {
      if (std::string problem = installedCopy(dataFolder, kDataFiles[member], judged.copies[member]);
          !problem.empty()) {
        return problem;
      }
    }
    if (!judged.copies[member]) continue;
    if (std::string problem = fileAloneProblem(member, todayDay, today, judged); !problem.empty()) {
      return problem;
    }
  }
  if (!drawDataArrived) return {};
  return setProblem(dataFolder, judged, todayDay, calendar);
}

}  // namespace marnolt
