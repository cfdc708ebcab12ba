#include "tools/sample_installation.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "files/paths.h"

namespace marnolt::sample {

namespace fs = std::filesystem;
using std::chrono::days;
using std::chrono::sys_days;

namespace {

constexpr std::array<const char*, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Separate random streams, so that asking for more plays does not change the
// draws and the other way round.
constexpr std::uint64_t kPreviousPlaysStream = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kNextPlaysStream = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kAmountsStream = 0x165667B19E3779F9ull;

// Plays per draw date: the previous plays at least this many, the next plays
// spread over at most kMaxNextPlayDates dates (a commit covers at most ten).
constexpr std::size_t kPreviousPlaysPerDate = 2;
constexpr std::size_t kNextPlaysPerDate = 3;
constexpr std::size_t kMaxNextPlayDates = 10;

const std::array<const char*, 5> kSelectionLines = {"Quick", "Lucky", "Hot", "Cold", "Mixed"};

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // A number from 0 to n - 1. The modulo keeps the output the same on every
  // standard library (the engine's sequence is fixed, distributions are not).
  unsigned below(unsigned n) { return static_cast<unsigned>(engine_() % n); }

 private:
  std::mt19937_64 engine_;
};

std::string twoDigits(unsigned n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02u", n % 100);
  return text;
}

unsigned weekdayOf(const Date& date) { return std::chrono::weekday(sys_days(date)).c_encoding(); }

Date dayAfter(const Date& date, int n) { return Date(sys_days(date) + days(n)); }

Date yearStart(int year) {
  return Date(std::chrono::year(year), std::chrono::January, std::chrono::day(1));
}

Date yearEnd(int year) {
  return Date(std::chrono::year(year), std::chrono::December, std::chrono::day(31));
}

int yearOf(const Date& date) { return static_cast<int>(date.year()); }

// Five distinct white balls, ascending, as two-digit texts. The first `fixed`
// entries of `mustHave` are taken as they are; `avoid` lists balls that the
// rest must not be (a draw's other balls, so that a play scores exactly).
std::array<std::string, 5> pickWhiteBalls(Random& random, const std::vector<unsigned>& mustHave,
                                          const std::array<unsigned, 5>* avoid) {
  std::array<bool, 71> used{};
  std::array<unsigned, 5> picked{};
  std::size_t n = 0;
  for (unsigned ball : mustHave) {
    used[ball] = true;
    picked[n++] = ball;
  }
  if (avoid) {
    for (unsigned ball : *avoid) used[ball] = true;
  }
  while (n < 5) {
    unsigned ball = 1 + random.below(70);
    if (used[ball]) continue;
    used[ball] = true;
    picked[n++] = ball;
  }
  std::sort(picked.begin(), picked.end());
  std::array<std::string, 5> balls;
  for (std::size_t i = 0; i < 5; ++i) balls[i] = twoDigits(picked[i]);
  return balls;
}

std::array<unsigned, 5> ballNumbers(const std::array<std::string, 5>& balls) {
  std::array<unsigned, 5> numbers{};
  for (std::size_t i = 0; i < 5; ++i) numbers[i] = static_cast<unsigned>(std::stoul(balls[i]));
  return numbers;
}

// "$20,000,000" from 20 (millions).
std::string dollars(unsigned millions) {
  std::string digits = std::to_string(millions) + "000000";
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return "$" + text;
}

// One amount per draw. The cycle shows every way the lists mark an amount:
// "05", "10", "15" and "20" exactly are marked in the last-draws list ("10"
// is stored with blanks around it, which the look-up removes), other texts
// ("5", "25", "100", dollar amounts, "Rollover") are not; winners 0 gives no
// winners mark, 1 and more give one.
std::vector<AmountRecord> makeAmounts(const std::vector<DrawRecord>& draws, std::uint64_t seed) {
  Random random(seed ^ kAmountsStream);
  std::vector<AmountRecord> amounts;
  amounts.reserve(draws.size());
  for (std::size_t i = 0; i < draws.size(); ++i) {
    std::string amount;
    std::string winners;
    switch (i % 12) {
      case 0: amount = dollars(20 + random.below(480)); winners = "0"; break;
      case 1: amount = "20"; winners = "1"; break;
      case 2: amount = "Rollover"; winners = "0"; break;
      case 3: amount = "05"; winners = "0"; break;
      case 4: amount = dollars(1); winners = "3"; break;
      case 5: amount = " 10 "; winners = "2"; break;
      case 6: amount = "15"; winners = "0"; break;
      case 7: amount = "5"; winners = "0"; break;
      case 8: amount = "25"; winners = "1"; break;
      case 9: amount = dollars(20 + random.below(480)); winners = "1"; break;
      case 10: amount = "Rollover"; winners = "0"; break;
      default: amount = "100"; winners = "12"; break;
    }
    const DrawRecord& d = draws[i];
    amounts.push_back({d.month, d.day, d.year, amount, winners});
  }
  return amounts;
}

PlayRecord makePlay(std::string date, std::array<std::string, 5> balls, std::string megaBall) {
  PlayRecord play;
  play.date = std::move(date);
  play.balls = std::move(balls);
  play.megaBall = std::move(megaBall);
  play.groupPlay = computeGroupPlayCode(play.balls, play.megaBall);
  return play;
}

// Previous plays, newest draw first, a few per draw. Every tenth play from
// the first matches three white balls, from the fourth the Mega Ball and one
// white ball, from the seventh four white balls and the Mega Ball (winners);
// from the ninth two white balls only (no winner). The rest are random.
std::vector<PlayRecord> makePreviousPlays(const std::vector<DrawRecord>& draws, std::size_t count,
                                          std::uint64_t seed) {
  std::vector<PlayRecord> plays;
  if (count == 0 || draws.empty()) return plays;
  Random random(seed ^ kPreviousPlaysStream);
  std::size_t perDate = std::max(kPreviousPlaysPerDate, (count + draws.size() - 1) / draws.size());
  plays.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const DrawRecord& draw = draws[k / perDate];
    std::array<unsigned, 5> drawn = ballNumbers(draw.balls);
    unsigned drawnMega = static_cast<unsigned>(std::stoul(draw.megaBall));
    std::size_t whiteMatches = 0;
    bool megaMatch = false;
    bool shaped = true;
    switch (k % 10) {
      case 0: whiteMatches = 3; break;
      case 3: whiteMatches = 1; megaMatch = true; break;
      case 6: whiteMatches = 4; megaMatch = true; break;
      case 8: whiteMatches = 2; break;
      default: shaped = false; break;
    }
    std::array<std::string, 5> balls;
    std::string mega;
    if (shaped) {
      std::array<unsigned, 5> order = drawn;
      for (std::size_t i = 4; i > 0; --i) {
        std::swap(order[i], order[random.below(static_cast<unsigned>(i + 1))]);
      }
      std::vector<unsigned> keep(order.begin(),
                                 order.begin() + static_cast<std::ptrdiff_t>(whiteMatches));
      balls = pickWhiteBalls(random, keep, &drawn);
      unsigned m = drawnMega;
      if (!megaMatch) {
        m = 1 + random.below(24);
        if (m >= drawnMega) ++m;
      }
      mega = twoDigits(m);
    } else {
      balls = pickWhiteBalls(random, {}, nullptr);
      mega = twoDigits(1 + random.below(25));
    }
    plays.push_back(makePlay(draw.date(), std::move(balls), std::move(mega)));
  }
  return plays;
}

// Next plays: a few selections committed for a run of coming draws, as the
// play-selection window writes them: one block per draw date, each block the
// same selections. Dates are the calendar's draw days from `firstDay` on.
std::vector<PlayRecord> makeNextPlays(const std::vector<Items>& calendar, const std::string& firstDay,
                                      std::size_t count, std::uint64_t seed) {
  std::vector<PlayRecord> plays;
  if (count == 0) return plays;
  std::size_t perDate =
      std::max(kNextPlaysPerDate, (count + kMaxNextPlayDates - 1) / kMaxNextPlayDates);
  std::size_t dateCount = (count + perDate - 1) / perDate;

  std::vector<std::string> dates;
  bool fromToday = false;
  for (const Items& day : calendar) {
    std::string date = dateText(day[1], day[2], day[3]);
    if (date == firstDay) fromToday = true;
    if (fromToday && (day[5] == "2" || day[5] == "5")) dates.push_back(date);
    if (dates.size() == dateCount) break;
  }
  if (dates.size() < dateCount) {
    throw std::invalid_argument("the calendar holds too few draw days after " + firstDay +
                                " for the next plays");
  }

  Random random(seed ^ kNextPlaysStream);
  std::vector<PlayRecord> selections;
  for (std::size_t i = 0; i < perDate && i < count; ++i) {
    std::array<std::string, 5> balls = pickWhiteBalls(random, {}, nullptr);
    selections.push_back(makePlay({}, std::move(balls), twoDigits(1 + random.below(25))));
  }
  plays.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    PlayRecord play = selections[k % perDate];
    play.date = dates[k / perDate];
    plays.push_back(std::move(play));
  }
  return plays;
}

std::vector<Items> toItems(const std::vector<DrawRecord>& draws, std::size_t count) {
  std::vector<Items> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count && i < draws.size(); ++i) records.push_back(draws[i].toItems());
  return records;
}

}  // namespace

std::optional<Date> parseDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
  auto number = [&](std::size_t from, std::size_t length) -> int {
    int value = 0;
    for (std::size_t i = from; i < from + length; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  int month = number(0, 2);
  int day = number(3, 2);
  int year = number(6, 4);
  if (month < 0 || day < 0 || year < 0) return std::nullopt;
  Date date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
            std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok()) return std::nullopt;
  return date;
}

std::string formatDate(const Date& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
  return text;
}

bool isDrawDay(const Date& date) {
  unsigned w = weekdayOf(date);
  return w == kTuesday || w == kFriday;
}

Date lastDrawDayBefore(const Date& date) {
  Date day = dayAfter(date, -1);
  while (!isDrawDay(day)) day = dayAfter(day, -1);
  return day;
}

std::vector<Items> calendarRecords(const Date& first, const Date& last) {
  std::vector<Items> records;
  for (sys_days d = sys_days(first); d <= sys_days(last); d += days(1)) {
    Date date(d);
    unsigned weekday = std::chrono::weekday(d).c_encoding();
    auto dayOfYear = (d - sys_days(yearStart(yearOf(date)))).count() + 1;
    std::string full = formatDate(date);
    records.push_back({std::to_string(dayOfYear), full.substr(0, 2), full.substr(3, 2),
                       full.substr(6), kWeekdayNames[weekday], std::to_string(weekday)});
  }
  return records;
}

std::size_t maxDrawsBefore(const Date& newest) {
  sys_days start = sys_days(yearStart(kOldestYear));
  sys_days end = sys_days(newest);
  if (end < start) return 0;
  auto span = static_cast<std::size_t>((end - start).count() + 1);
  std::size_t count = span / 7 * 2;
  for (sys_days d = start + days(static_cast<long>(span / 7 * 7)); d <= end; d += days(1)) {
    if (isDrawDay(Date(d))) ++count;
  }
  return count;
}

std::vector<DrawRecord> makeDraws(const Date& newest, std::size_t count, std::uint64_t seed) {
  if (!isDrawDay(newest)) {
    throw std::invalid_argument("the newest draw must fall on a Tuesday or a Friday, not " +
                                formatDate(newest));
  }
  std::size_t fit = maxDrawsBefore(newest);
  if (count > fit) {
    throw std::invalid_argument(std::to_string(count) + " draws would reach back before the year " +
                                std::to_string(kOldestYear) + "; at most " + std::to_string(fit) +
                                " draws fit before " + formatDate(newest));
  }
  Random random(seed);
  std::vector<DrawRecord> draws;
  draws.reserve(count);
  Date date = newest;
  for (std::size_t i = 0; i < count; ++i) {
    DrawRecord d;
    std::string text = formatDate(date);
    d.month = text.substr(0, 2);
    d.day = text.substr(3, 2);
    d.year = text.substr(6);
    d.balls = pickWhiteBalls(random, {}, nullptr);
    d.megaBall = twoDigits(1 + random.below(25));
    d.groupPlay = computeGroupPlayCode(d.balls, d.megaBall);
    draws.push_back(std::move(d));
    // Tuesday back to Friday is four days, Friday back to Tuesday three.
    if (i + 1 < count) date = dayAfter(date, weekdayOf(date) == kTuesday ? -4 : -3);
  }
  return draws;
}

Written writeInstallation(const fs::path& folder, const Options& options) {
  std::optional<Date> today = parseDate(options.today);
  if (!today) {
    throw std::invalid_argument("today must be a date mm-dd-yyyy, not \"" + options.today + "\"");
  }
  int year = yearOf(*today);
  if (year - 1 < kOldestYear || year + 2 > 9999) {
    throw std::invalid_argument("today's year must lie between " + std::to_string(kOldestYear + 1) +
                                " and 9997");
  }

  Written written;
  auto place = [&](std::string_view relative) {
    fs::path path = resolvePath(folder, relative);
    written.files.push_back(path);
    return path;
  };

  // Draws first: they are the one part that can be refused (too long a history).
  // With a server folder the generated history is one draw longer than the
  // installation's: the server's files start one draw later.
  const bool withServer = options.serverFolder.has_value();
  const std::size_t ahead = withServer ? 1 : 0;
  Date newest = lastDrawDayBefore(*today);
  std::size_t historyRecords = options.draws + 1;  // the loaders never list the last record
  std::size_t recentRecords = options.recent + 1;
  std::size_t fit = maxDrawsBefore(newest);
  if (std::max(historyRecords, recentRecords) + ahead > fit) {
    throw std::invalid_argument("the draws would reach back before the year " +
                                std::to_string(kOldestYear) + "; at most " +
                                std::to_string(fit - 1 - ahead) + " draws fit before " +
                                formatDate(newest));
  }
  std::vector<DrawRecord> serverDraws =
      makeDraws(newest, std::max(historyRecords, recentRecords) + ahead, options.seed);
  std::vector<AmountRecord> serverAmounts = makeAmounts(serverDraws, options.seed);
  std::vector<DrawRecord> draws(serverDraws.begin() + static_cast<std::ptrdiff_t>(ahead),
                                serverDraws.end());
  std::vector<AmountRecord> amounts(serverAmounts.begin() + static_cast<std::ptrdiff_t>(ahead),
                                    serverAmounts.end());

  fs::create_directories(resolvePath(folder, files::kDataFolder));

  // Calendars. The current year's pair (QVLNUM2.Dte read by the main window,
  // QVLNUM22.Dte by the play-selection window) starts on 1 January, since the
  // first record tells the year, and runs some weeks into the next year.
  // Next year's pair is renamed into place at the first start of that year.
  // QVLNUM32.Dte is never replaced, so it spans both years, from December of
  // the year before (so that early in January the last draw day before today
  // is still found).
  std::vector<Items> thisYear =
      calendarRecords(yearStart(year), dayAfter(yearEnd(year), kCalendarDaysPastYearEnd));
  std::vector<Items> nextYear =
      calendarRecords(yearStart(year + 1), dayAfter(yearEnd(year + 1), kCalendarDaysPastYearEnd));
  std::vector<Items> bothYears =
      calendarRecords(Date(std::chrono::year(year - 1), std::chrono::December, std::chrono::day(1)),
                      dayAfter(yearEnd(year + 1), kCalendarDaysPastYearEnd));
  RecordFile::writeFile(place(files::kCalendarCurrent), thisYear);
  RecordFile::writeFile(place(files::kCalendarCurrentSecond), thisYear);
  RecordFile::writeFile(place(files::kCalendarDates), bothYears);
  RecordFile::writeFile(place(files::kCalendarNextYear), nextYear);
  RecordFile::writeFile(place(files::kCalendarNextYearSecond), nextYear);

  auto writeDrawData = [&](auto&& at, const std::vector<DrawRecord>& from,
                           const std::vector<AmountRecord>& amountsFrom, std::size_t historyLength) {
    RecordFile::writeFile(at("QVLNUM62.Dat", files::kDrawHistory), toItems(from, historyLength));
    RecordFile::writeFile(at("QVLNUM6.Dat", files::kRecentDraws), toItems(from, recentRecords));
    std::vector<Items> amountItems;
    for (const AmountRecord& a : amountsFrom) amountItems.push_back(a.toItems());
    RecordFile::writeFile(at("QvlMeg.Win", files::kAmounts), amountItems);
  };
  writeDrawData([&](std::string_view, std::string_view relative) { return place(relative); },
                draws, amounts, historyRecords);

  std::vector<Items> selections;
  for (const char* line : kSelectionLines) selections.push_back({line});
  RecordFile::writeFile(place(files::kSelectionLines), selections);

  // The next plays start today, or with a server folder on the draw day the
  // installation has not seen yet, so that the update rolls that day's over.
  const std::string firstPlayDay = withServer ? serverDraws.front().date() : options.today;
  writePlayRecords(place(files::kNextPlays),
                   makeNextPlays(bothYears, firstPlayDay, options.nextPlays, options.seed));
  writePlayRecords(place(files::kPreviousPlays),
                   makePreviousPlays(draws, options.previousPlays, options.seed));

  if (withServer) {
    RecordFile::writeFile(place("PWF.TXT"), {{std::string(kDemoPassword)}});
    RecordFile::writeFile(place("PWF2.TXT"), {{std::string(kDemoLogin)}});
    const fs::path serverData = resolvePath(*options.serverFolder, kServerDataFolder);
    fs::create_directories(serverData);
    // The server's history keeps every draw of the installation's and adds
    // the new one: an update never takes a draw away.
    writeDrawData(
        [&](std::string_view name, std::string_view) {
          fs::path path = resolvePath(serverData, name);
          written.files.push_back(path);
          return path;
        },
        serverDraws, serverAmounts, historyRecords + ahead);
    written.serverNewestDraw = serverDraws.front().date();
  }

  written.newestDraw = draws.front().date();
  written.oldestDraw = draws[std::min(historyRecords, draws.size()) - 1].date();
  written.historyRecords = historyRecords;
  written.recentRecords = recentRecords;
  return written;
}

}  // namespace marnolt::sample
