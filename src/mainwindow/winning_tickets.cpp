#include "mainwindow/winning_tickets.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <unordered_map>

#include "mainwindow/ticket_score.h"
#include "platform/claimed_task.h"
#include "files/paths.h"

namespace marnolt {

namespace {

// " " date "   " b1 " " b2 " " b3 " " b4 " " b5 "   " mega of a play's items,
// appended to `line`.
void appendWinnerLine(std::string& line, const PlayViews& play) {
  line.append(" ").append(play[PlayRecord::kDate]).append("   ");
  for (std::size_t i = 0; i < 5; ++i) {
    if (i > 0) line.append(" ");
    line.append(play[PlayRecord::kFirstBall + i]);
  }
  line.append("   ").append(play[PlayRecord::kMegaBall]);
}

// The notes, appended to `note`.
void appendLottoWinnerNote(std::string& note, std::string_view date, std::size_t playNumber) {
  note.append(" ").append(date).append("   Winning Ticket... Play Number ");
  note.append(std::to_string(playNumber));
}
void appendAnyWinnerNote(std::string& note, std::string_view date) {
  note.append(" ").append(date).append("   Winning Ticket... ");
}

// Two digit characters as a number 0..99; kNotTwoDigits for any other text.
constexpr std::uint8_t kNotTwoDigits = 0xFF;
inline std::uint8_t pairCode(const char* two) {
  const unsigned a = static_cast<unsigned char>(two[0]) - unsigned{'0'};
  const unsigned b = static_cast<unsigned char>(two[1]) - unsigned{'0'};
  return a <= 9 && b <= 9 ? static_cast<std::uint8_t>(a * 10 + b) : kNotTwoDigits;
}
inline std::uint8_t twoDigitCode(std::string_view text) {
  return text.size() == 2 ? pairCode(text.data()) : kNotTwoDigits;
}

// A calendar day as a place in a table: the year, and the day of the year
// as month * 31 + day.
struct DayKey {
  std::uint16_t year = 0;
  std::uint16_t day = 0;
};
constexpr std::size_t kYears = 10000;
constexpr std::size_t kDaysInYear = 12 * 31;

// A date of digits given as "mm", "dd" and "yyyy", with a month 01-12 and a
// day 01-31, as a DayKey; nothing for any other texts.
inline std::optional<DayKey> dayKeyOf(std::string_view month, std::string_view day,
                                      std::string_view year) {
  if (month.size() != 2 || day.size() != 2 || year.size() != 4) return std::nullopt;
  const unsigned m = pairCode(month.data());
  const unsigned d = pairCode(day.data());
  const unsigned century = pairCode(year.data());
  const unsigned rest = pairCode(year.data() + 2);
  // Not two digits, or out of range: kNotTwoDigits is out of every range.
  if (m - 1 > 11 || d - 1 > 30 || century > 99 || rest > 99) return std::nullopt;
  return DayKey{static_cast<std::uint16_t>(century * 100 + rest),
                static_cast<std::uint16_t>((m - 1) * 31 + (d - 1))};
}

// The same for a date text "mm-dd-yyyy".
inline std::optional<DayKey> dayKeyOf(std::string_view date) {
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return std::nullopt;
  const DateParts parts = dateParts(date);
  return dayKeyOf(parts.month, parts.day, parts.year);
}

// The draws of the history by date text. The newest draw is read first; the
// rest of the file is read, whole, when a look-up first misses. Each date
// keeps the first draw of the file that has it. A file that ends inside a
// record fails only a look-up that the records before that point cannot
// answer, as reading record by record would.
//
// Only what scoring needs is kept. Dates of digits in the form "mm-dd-yyyy"
// go into a table of the days of the years the history has; numbers of two
// digits are kept as codes. Other draws keep their texts in side stores.
class DrawsByDate {
 public:
  // One draw: its six numbers as two-digit codes, or, when `side` is set,
  // their texts in the side store.
  struct Entry {
    TicketNumbers<std::uint8_t> numbers{};  // ball1..ball5, megaBall
    bool used = false;
    bool side = false;
  };

  // Reads the history's first record, the newest draw. Throws RecordError
  // when the file holds no whole record.
  explicit DrawsByDate(RecordReader history) : history_(std::move(history)) {
    DrawViews items;
    history_.readRecord(items, kDrawRecordShape);
    latestDate_ = drawDate(items);
    add(items);
  }

  const std::string& latestDate() const { return latestDate_; }

  // The first draw of the file dated `date` (whose dayKeyOf() is `key`), or
  // none. Throws RecordError when the file ends inside a record and the draw
  // is not among those before it.
  const Entry* find(std::string_view date, std::optional<DayKey> key) {
    if (const Entry* entry = lookUp(date, key)) return entry;
    const bool complete = readAll();
    if (const Entry* entry = lookUp(date, key)) return entry;
    if (!complete) {
      throw RecordError(RecordError::Kind::ReadPastEnd, history_.name(),
                        "the file ends in the middle of a record");
    }
    return nullptr;
  }

  // Indexes every draw left in the file, once. False when the file ends
  // inside a record (the draws before it are indexed).
  bool readAll() {
    if (readAll_) return complete_;
    readAll_ = true;
    try {
      history_.forEachRecord(kDrawRecordShape, [this](const DrawViews& items) { add(items); });
      complete_ = true;
    } catch (const RecordError&) {
      complete_ = false;
    }
    return complete_;
  }

  // The numbers of a draw kept on the side, as texts.
  const TicketNumbers<std::string_view>& texts(const Entry& entry) const {
    return sides_.at(&entry);
  }

 private:
  // Every day of the years the history has: a year's days are made when its
  // first draw is indexed, and stay where they are. This table stays because
  // with a std::unordered_map by day the search over 100,000 plays and draws
  // (winning_tickets_bench) took 11-18 ms, against 6-8 ms, one plain read of
  // both files taking 1.3 ms.
  class DayTable {
   public:
    DayTable() : years_(kYears) {}
    // The draw of that day, or none.
    const Entry* find(DayKey key) const {
      const auto& days = years_[key.year];
      if (days == nullptr || !(*days)[key.day].used) return nullptr;
      return &(*days)[key.day];
    }
    // The entry of that day, unused until a draw is put there.
    Entry& place(DayKey key) {
      auto& days = years_[key.year];
      if (days == nullptr) days = std::make_unique<std::array<Entry, kDaysInYear>>();
      return (*days)[key.day];
    }

   private:
    std::vector<std::unique_ptr<std::array<Entry, kDaysInYear>>> years_;
  };

  const Entry* lookUp(std::string_view date, std::optional<DayKey> key) const {
    if (key) return days_.find(*key);
    auto it = otherDates_.find(std::string(date));
    return it == otherDates_.end() ? nullptr : &it->second;
  }

  // Indexes a draw unless its date has one already.
  void add(const DrawViews& items) {
    const std::optional<DayKey> key =
        dayKeyOf(items[DrawRecord::kMonth], items[DrawRecord::kDay], items[DrawRecord::kYear]);
    std::string date;
    Entry* slot = nullptr;
    if (key) {
      slot = &days_.place(*key);
      if (slot->used) return;
    } else {
      date = drawDate(items);
      if (otherDates_.count(date) != 0) return;
    }
    Entry entry;
    entry.used = true;
    const TicketNumbers<std::string_view> numbers = ticketNumbers(items);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      entry.numbers[i] = twoDigitCode(numbers[i]);
      if (entry.numbers[i] == kNotTwoDigits) entry.side = true;
    }
    // Entries stay where they are put: days and map nodes never move, nor
    // when the index itself is moved.
    const Entry* placed = nullptr;
    if (slot != nullptr) {
      *slot = entry;
      placed = slot;
    } else {
      placed = &otherDates_.emplace(std::move(date), entry).first->second;
    }
    if (entry.side) sides_[placed] = ticketNumbers(items);
  }

  RecordReader history_;
  std::string latestDate_;
  DayTable days_;
  std::unordered_map<std::string, Entry> otherDates_;
  // Views into the history's text, which stays where it is while the index
  // lives.
  std::unordered_map<const Entry*, TicketNumbers<std::string_view>> sides_;
  bool readAll_ = false;
  bool complete_ = false;
};

// A play's numbers as codes: equal to a draw's codes exactly where the texts
// are equal, kNotTwoDigits (equal to no draw's code) for any other text.
using PlayCodes = TicketNumbers<std::uint8_t>;

inline PlayCodes codesOf(const PlayViews& play) {
  PlayCodes codes;
  const TicketNumbers<std::string_view> numbers = ticketNumbers(play);
  for (std::size_t j = 0; j < codes.size(); ++j) codes[j] = twoDigitCode(numbers[j]);
  return codes;
}

// The play's score against `draw`: by codes where the draw keeps codes, by
// texts where it keeps them on the side.
int scoreOf(const DrawsByDate& draws, const DrawsByDate::Entry& draw, const PlayViews& play) {
  if (!draw.side) return ticketScore(codesOf(play), draw.numbers);
  return ticketScore(ticketNumbers(play), draws.texts(draw));
}

// A play taken in for scoring. A play whose date is "mm-dd-yyyy" of digits
// and whose numbers are all of two digits is kept as its day and codes, from
// which its texts are made again as they stood; any other is kept whole on
// the side. This compact form stays because keeping every play's texts, the
// search over 100,000 plays and draws took 12-16 ms, against 6-8 ms.
struct Taken {
  DayKey key;
  PlayCodes codes;
  bool regular = false;
};

// The date, the white balls and the Mega Ball of a regular play, as texts in
// `text`.
PlayViews regularItems(const Taken& play, std::array<char, 22>& text) {
  const auto two = [](char* at, unsigned n) {
    at[0] = static_cast<char>('0' + n / 10);
    at[1] = static_cast<char>('0' + n % 10);
  };
  char* at = text.data();
  two(at, play.key.day / 31u + 1);
  at[2] = '-';
  two(at + 3, play.key.day % 31u + 1);
  at[5] = '-';
  two(at + 6, play.key.year / 100u);
  two(at + 8, play.key.year % 100u);
  PlayViews items{};
  items[PlayRecord::kDate] = std::string_view(at, 10);
  for (std::size_t j = 0; j < play.codes.size(); ++j) {
    two(at + 10 + 2 * j, play.codes[j]);
    const std::string_view number(at + 10 + 2 * j, 2);
    items[j < kTicketMegaBall ? PlayRecord::kFirstBall + j : PlayRecord::kMegaBall] = number;
  }
  return items;
}

// The winning plays as the search finds them; their texts are made at the
// end, once their number is known.
class Search {
 public:
  Search(DrawsByDate& draws, WinnerSearch which) : draws_(draws), which_(which) {}

  // Scores one play against its draw (none when the history has no draw of
  // its date); a winner is kept.
  void examine(const PlayViews& play, std::size_t playNumber, const DrawsByDate::Entry* draw) {
    if (draw == nullptr || scoreOf(draws_, *draw, play) < kWinningScore) return;
    winners_.push_back({{}, static_cast<std::uint32_t>(others_.size()), playNumber});
    others_.push_back(play);
  }

  // The same for a regular play.
  void examine(const Taken& play, std::size_t playNumber, const DrawsByDate::Entry* draw) {
    if (draw == nullptr) return;
    std::array<char, 22> text;
    const int score = draw->side ? scoreOf(draws_, *draw, regularItems(play, text))
                                 : ticketScore(play.codes, draw->numbers);
    if (score >= kWinningScore) winners_.push_back({play, 0, playNumber});
  }

  // The texts of the three controls, each list's lines made in place.
  WinningTickets result() const {
    WinningTickets result;
    result.notes.reserve(winners_.size());
    result.winnerLines.reserve(winners_.size());
    std::array<char, 22> text;
    for (const Winner& winner : winners_) {
      const PlayViews play =
          winner.taken.regular ? regularItems(winner.taken, text) : others_[winner.other];
      const std::string_view date = play[PlayRecord::kDate];  // the draw's date text is the same
      result.notes.append_line([&](std::string& note) {
        if (which_ == WinnerSearch::LottoWinners) {
          appendLottoWinnerNote(note, date, winner.number);
        } else {
          appendAnyWinnerNote(note, date);
        }
      });
      result.winnerLines.append_line([&](std::string& line) { appendWinnerLine(line, play); });
    }
    // Only the first play can be play number 1: it goes to the drop-down's
    // text, every other winner to its list.
    const bool firstToText = !winners_.empty() && winners_.front().number == 1;
    if (firstToText) result.comboText = std::string(result.winnerLines.front());
    std::vector<std::uint32_t> rows;
    rows.reserve(winners_.size());
    for (std::size_t i = firstToText ? 1 : 0; i < winners_.size(); ++i) {
      rows.push_back(static_cast<std::uint32_t>(i));
    }
    if (!rows.empty()) result.comboItems = result.winnerLines.reordered(std::move(rows));
    return result;
  }

  bool found() const { return !winners_.empty(); }

 private:
  struct Winner {
    Taken taken;          // a regular play as its codes
    std::uint32_t other;  // any other: its place in others_
    std::size_t number;
  };

  DrawsByDate& draws_;
  WinnerSearch which_;
  std::vector<Winner> winners_;
  std::vector<PlayViews> others_;  // views into the plays' text, which outlives the search
};

// One of the installation's files, read whole.
RecordReader openInstalled(const std::filesystem::path& installFolder, std::string_view name) {
  return RecordFile::openForReading(resolvePath(installFolder, name));
}

// The previous plays as the any-winners search takes them in.
struct TakenPlays {
  std::optional<RecordReader> file;  // the text, which the views below point into
  std::vector<Taken> taken;          // every play, in file order
  std::vector<PlayViews> others;     // the irregular ones, in file order
  std::exception_ptr cutShort;       // the file ends inside a record
};

// Reads the previous plays and takes them in. Throws RecordError when the
// file cannot be read; a file cut short is noted in `cutShort`, with the
// plays before the cut taken in.
TakenPlays takePlays(const std::filesystem::path& installFolder) {
  TakenPlays plays;
  plays.file.emplace(openInstalled(installFolder, files::kPreviousPlays));
  plays.taken.reserve(plays.file->size() / 40 + 1);  // about forty characters a play
  try {
    plays.file->forEachRecord(kPlayRecordShape, [&plays](const PlayViews& play) {
      Taken t;
      t.codes = codesOf(play);
      const std::optional<DayKey> key = dayKeyOf(play[PlayRecord::kDate]);
      t.regular = key.has_value();
      for (const std::uint8_t code : t.codes) t.regular &= code != kNotTwoDigits;
      if (t.regular) t.key = *key;
      else plays.others.push_back(play);
      plays.taken.push_back(t);
    });
  } catch (const RecordError&) {
    plays.cutShort = std::current_exception();
  }
  return plays;
}

// Every play in file order, scored against the history. A helper reads and
// indexes the history while this thread reads the plays: with both read on
// one thread, the search over 100,000 plays and draws took 7.6-8.8 ms,
// against 6.3-7.6 ms.
//
// Failures are reported as reading play by play would meet them: a history
// that cannot be read at all first; then the first play whose history look-up
// fails; a plays file cut short only after every play read whole before the
// cut has been scored.
WinningTickets anyWinners(const std::filesystem::path& installFolder) {
  ClaimedTask<DrawsByDate> indexing([&installFolder] {
    DrawsByDate draws(openInstalled(installFolder, files::kDrawHistory));
    draws.readAll();
    return draws;
  });
  TakenPlays plays;
  std::exception_ptr playsFailure;
  try {
    plays = takePlays(installFolder);
  } catch (const RecordError&) {
    playsFailure = std::current_exception();
  }
  DrawsByDate draws = indexing.take();
  if (playsFailure) std::rethrow_exception(playsFailure);
  if (plays.taken.empty() && !plays.cutShort) return {{}, {}, std::string(kNoPlaysToSearch), {}};

  Search search(draws, WinnerSearch::AnyWinners);
  std::size_t other = 0;
  for (std::size_t i = 0; i < plays.taken.size(); ++i) {
    const Taken& t = plays.taken[i];
    if (t.regular) {
      search.examine(t, i + 1, draws.find({}, t.key));
    } else {
      const PlayViews& play = plays.others[other++];
      const std::string_view date = play[PlayRecord::kDate];
      search.examine(play, i + 1, draws.find(date, dayKeyOf(date)));
    }
  }
  if (plays.cutShort) std::rethrow_exception(plays.cutShort);
  return search.result();
}

// The plays of the newest draw: from the first play dated so, up to the first
// play of another date after it, which is read but not examined. Plays before
// them are counted only; plays after it are not read.
WinningTickets lottoWinners(DrawsByDate& draws, RecordReader& plays, PlayViews& play) {
  Search search(draws, WinnerSearch::LottoWinners);
  const std::string& latest = draws.latestDate();
  std::size_t number = 1;
  const auto next = [&] {
    if (plays.atEnd()) return false;
    plays.readRecord(play, kPlayRecordShape);
    ++number;
    return true;
  };
  bool more = true;
  while (more && play[PlayRecord::kDate] != latest) more = next();
  while (more && play[PlayRecord::kDate] == latest) {
    const std::string_view date = play[PlayRecord::kDate];
    search.examine(play, number, draws.find(date, dayKeyOf(date)));
    more = next();
  }
  WinningTickets result = search.result();
  if (!search.found()) result.comboText = std::string(kNoCurrentWinner);
  return result;
}

}  // namespace

WinningTickets searchWinningTickets(const std::filesystem::path& installFolder,
                                    WinnerSearch which) {
  if (which == WinnerSearch::AnyWinners) {
    return anyWinners(installFolder);
  }

  DrawsByDate draws(openInstalled(installFolder, files::kDrawHistory));
  if (which == WinnerSearch::None) return {};
  RecordReader plays = openInstalled(installFolder, files::kPreviousPlays);
  PlayViews play;
  if (plays.atEnd()) return {{}, {}, std::string(kNoPlaysToSearch), {}};
  plays.readRecord(play, kPlayRecordShape);
  return lottoWinners(draws, plays, play);
}

std::string winningTicketsFailureMessage(const RecordError& error) {
  return fileFailureText(error, {.cutShort = "ends before a whole record could be read",
                                 .outcome = "; no winning tickets were searched."});
}

Reported<WinningTickets> reportWinningTickets(const std::filesystem::path& installFolder,
                                              WinnerSearch which) {
  return reportFailure<RecordError>(
      [&] { return searchWinningTickets(installFolder, which); },
      [](const RecordError& error) { return programMessage(winningTicketsFailureMessage(error)); });
}

}  // namespace marnolt
