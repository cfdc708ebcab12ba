#include "mainwindow/winning_tickets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "mainwindow/display_steps.h"
#include "records/paths.h"

namespace marnolt {

namespace {

// The draws of the history by date text, read from the file only as far as
// the look-ups need: a date not met yet reads on from where the last look-up
// stopped and indexes every draw it passes. The file is read at most once
// per search, and each date keeps the first draw of the file that has it.
//
// Only what scoring needs is kept: the six numbers of each date's draw. Dates
// of the form "mm-dd-yyyy" are packed into one number and kept, with numbers
// of two characters each, in one open-addressing table, so that most look-ups
// touch one place in memory; other dates and numbers go to side stores.
class DrawsByDate {
 public:
  // Reads the history's first record, the newest draw. Throws RecordError
  // when the file holds no whole record.
  explicit DrawsByDate(RecordReader& history) : history_(history), slots_(kFirstSlots) {
    latestDate_ = readNext();
  }

  const std::string& latestDate() const { return latestDate_; }

  // Asks for the memory that a look-up of `date` will read.
  void prefetch(const std::string& date) const {
    if (const std::optional<std::uint64_t> key = packedDate(date)) {
      __builtin_prefetch(&slots_[slotOf(*key)]);
    }
  }

  // The numbers of the first draw of the file dated `date` (the other items
  // are left empty), or none; valid until the next call. Throws RecordError
  // when the file ends inside a record before the draw is found.
  const DrawRecord* find(const std::string& date) {
    const std::optional<std::uint64_t> key = packedDate(date);
    const Entry* entry = lookUp(date, key);
    while (entry == nullptr && !history_.atEnd()) {
      if (readNext() == date) entry = lookUp(date, key);
    }
    if (entry == nullptr) return nullptr;
    if (entry->inPlace) {
      for (std::size_t i = 0; i < 5; ++i) found_.balls[i].assign(&entry->numbers[2 * i], 2);
      found_.megaBall.assign(&entry->numbers[10], 2);
    } else {
      const std::array<std::uint32_t, 7>& cut = cuts_[entry->side];
      for (std::size_t i = 0; i < 5; ++i) {
        found_.balls[i].assign(sideNumbers_, cut[i], cut[i + 1] - cut[i]);
      }
      found_.megaBall.assign(sideNumbers_, cut[5], cut[6] - cut[5]);
    }
    return &found_;
  }

 private:
  static constexpr std::size_t kFirstSlots = 1024;

  struct Entry {
    std::uint64_t key = 0;
    bool used = false;
    bool inPlace = false;            // the numbers are in `numbers`, else at cuts_[side]
    std::uint32_t side = 0;
    std::array<char, 12> numbers{};  // ball1..ball5, megaBall, two characters each
  };

  // "mm-dd-yyyy" (ten characters, hyphens third and sixth) as one number: its
  // eight other characters. Two such texts are equal exactly when their
  // numbers are. Other texts do not pack.
  static std::optional<std::uint64_t> packedDate(std::string_view date) {
    if (date.size() != 10 || date[2] != '-' || date[5] != '-') return std::nullopt;
    std::uint64_t key = 0;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
      key = key << 8 | static_cast<unsigned char>(date[i]);
    }
    return key;
  }

  // A date's first slot follows its place in the calendar (year, then
  // month, then day), so that the draws of a history, which come in date
  // order, fill the table from one end to the other rather than all over it.
  std::size_t slotOf(std::uint64_t key) const {
    auto digits = [key](int first, int count) {
      std::size_t value = 0;
      for (int i = first; i < first + count; ++i) {
        value = value * 10 + ((key >> (8 * (7 - i))) & 0xFF) - '0';
      }
      return value;
    };
    const std::size_t day = digits(0, 2) * 32 + digits(2, 2);
    return (digits(4, 4) * 512 + day) & (slots_.size() - 1);
  }

  // The table's slot of `key`: its entry, or the empty slot where it goes.
  Entry& slotFor(std::uint64_t key) {
    std::size_t i = slotOf(key);
    while (slots_[i].used && slots_[i].key != key) i = (i + 1) & (slots_.size() - 1);
    return slots_[i];
  }

  const Entry* lookUp(const std::string& date, std::optional<std::uint64_t> key) {
    if (key) {
      const Entry& slot = slotFor(*key);
      return slot.used ? &slot : nullptr;
    }
    auto it = otherDates_.find(date);
    return it == otherDates_.end() ? nullptr : &it->second;
  }

  // Doubles the table once it is half full.
  void growIfNeeded() {
    if (2 * (used_ + 1) <= slots_.size()) return;
    std::vector<Entry> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Entry& entry : old) {
      if (entry.used) slotFor(entry.key) = entry;
    }
  }

  // Reads the next draw and indexes it unless its date has a draw already;
  // gives its date text.
  std::string readNext() {
    const Items items = history_.readRecord(DrawRecord::kItems);
    std::string date = dateText(items[0], items[1], items[2]);
    const std::optional<std::uint64_t> key = packedDate(date);
    if (lookUp(date, key) != nullptr) return date;

    Entry entry;
    entry.used = true;
    entry.inPlace = true;
    for (std::size_t i = 0; i < 6; ++i) {
      const std::string& number = items[3 + i];  // ball1..ball5, megaBall
      if (number.size() != 2) {
        entry.inPlace = false;
        break;
      }
      entry.numbers[2 * i] = number[0];
      entry.numbers[2 * i + 1] = number[1];
    }
    if (!entry.inPlace) {
      std::array<std::uint32_t, 7> cut{};
      for (std::size_t i = 0; i < 6; ++i) {
        cut[i] = static_cast<std::uint32_t>(sideNumbers_.size());
        sideNumbers_ += items[3 + i];
      }
      cut[6] = static_cast<std::uint32_t>(sideNumbers_.size());
      entry.side = static_cast<std::uint32_t>(cuts_.size());
      cuts_.push_back(cut);
    }
    if (key) {
      growIfNeeded();
      entry.key = *key;
      slotFor(*key) = entry;
      ++used_;
    } else {
      otherDates_.emplace(date, entry);
    }
    return date;
  }

  RecordReader& history_;
  std::string latestDate_;
  std::vector<Entry> slots_;  // a power of two of them
  std::size_t used_ = 0;
  std::unordered_map<std::string, Entry> otherDates_;
  std::string sideNumbers_;                         // numbers not of two characters, run together
  std::vector<std::array<std::uint32_t, 7>> cuts_;  // where each draw's six side numbers start and end
  DrawRecord found_;
};

class Search {
 public:
  Search(DrawsByDate& draws, WinnerSearch which) : draws_(draws), which_(which) {}

  // Scores one play; a winner goes into the results. True when it won.
  bool examine(const PlayRecord& play, std::size_t playNumber) {
    const DrawRecord* draw = draws_.find(play.date);
    if (draw == nullptr || ticketScore(play, *draw) < kWinningScore) return false;
    const std::string& date = play.date;  // the draw's date text is the same
    result.notes.push_back(which_ == WinnerSearch::LottoWinners ? lottoWinnerNote(date, playNumber)
                                                                 : anyWinnerNote(date));
    std::string line = winnerLine(play);
    result.winnerLines.push_back(line);
    if (playNumber == 1) {
      result.comboText = std::move(line);
    } else {
      result.comboItems.push_back(std::move(line));
    }
    return true;
  }

  WinningTickets result;

 private:
  DrawsByDate& draws_;
  WinnerSearch which_;
};

// The previous plays one by one, in file order.
class PlayReader {
 public:
  explicit PlayReader(RecordReader& plays) : plays_(plays) {}

  // The next play into `play`; false after the last. Throws RecordError when
  // the file ends inside a record.
  bool next(PlayRecord& play) {
    if (plays_.atEnd()) return false;
    play = PlayRecord::fromItems(plays_.readRecord(PlayRecord::kItems));
    ++count_;
    return true;
  }
  // How many plays have been read: the number of the last one.
  std::size_t count() const { return count_; }

 private:
  RecordReader& plays_;
  std::size_t count_ = 0;
};

// Every play in file order. Plays are taken a few at a time so that their
// draws' places in memory are asked for together, before the first is scored.
WinningTickets anyWinners(DrawsByDate& draws, PlayReader& plays, PlayRecord& first) {
  constexpr std::size_t kBatch = 32;
  Search search(draws, WinnerSearch::AnyWinners);
  std::array<PlayRecord, kBatch> batch;
  batch[0] = std::move(first);
  std::size_t taken = 1;
  std::size_t number = 1;
  bool more = true;
  for (;;) {
    while (more && taken < kBatch && (more = plays.next(batch[taken]))) ++taken;
    for (std::size_t i = 0; i < taken; ++i) draws.prefetch(batch[i].date);
    for (std::size_t i = 0; i < taken; ++i) search.examine(batch[i], number++);
    if (!more) break;
    taken = 0;
  }
  return std::move(search.result);
}

// The plays of the newest draw: from the first play dated so, up to the first
// play of another date after it, which is read but not examined. Plays before
// them are counted only; plays after it are not read.
WinningTickets lottoWinners(DrawsByDate& draws, PlayReader& plays, PlayRecord& play) {
  Search search(draws, WinnerSearch::LottoWinners);
  const std::string& latest = draws.latestDate();
  bool more = true;
  while (more && play.date != latest) more = plays.next(play);
  bool winnerFound = false;
  while (more && play.date == latest) {
    if (search.examine(play, plays.count())) winnerFound = true;
    more = plays.next(play);
  }
  if (!winnerFound) search.result.comboText = std::string(kNoCurrentWinner);
  return std::move(search.result);
}

}  // namespace

std::string winnerLine(const PlayRecord& play) {
  std::string line;
  line.reserve(34);
  line.append(" ").append(play.date).append("   ");
  for (std::size_t i = 0; i < play.balls.size(); ++i) {
    if (i > 0) line.append(" ");
    line.append(play.balls[i]);
  }
  line.append("   ").append(play.megaBall);
  return line;
}

std::string lottoWinnerNote(std::string_view date, std::size_t playNumber) {
  std::string note = " ";
  note.append(date).append("   Winning Ticket... Play Number ").append(std::to_string(playNumber));
  return note;
}

std::string anyWinnerNote(std::string_view date) {
  std::string note = " ";
  note.append(date).append("   Winning Ticket... ");
  return note;
}

WinningTickets searchWinningTickets(const std::filesystem::path& installFolder,
                                    WinnerSearch which) {
  RecordReader history = RecordFile::openForReading(resolvePath(installFolder, files::kDrawHistory));
  DrawsByDate draws(history);
  if (which == WinnerSearch::None) return {};

  RecordReader file = RecordFile::openForReading(resolvePath(installFolder, files::kPreviousPlays));
  PlayReader plays(file);
  PlayRecord play;
  if (!plays.next(play)) return {{}, {}, std::string(kNoPlaysToSearch), {}};
  return which == WinnerSearch::AnyWinners ? anyWinners(draws, plays, play)
                                           : lottoWinners(draws, plays, play);
}

std::string winningTicketsFailureMessage(const RecordError& error) {
  const std::string name = error.fileName();
  if (error.kind() == RecordError::Kind::ReadPastEnd) {
    return "The file " + name +
           " ends before a whole record could be read; no winning tickets were searched.";
  }
  return "The file " + name + " could not be read; no winning tickets were searched.";
}

Reported<WinningTickets> reportWinningTickets(const std::filesystem::path& installFolder,
                                              WinnerSearch which) {
  return reportFailure<RecordError>(
      [&] { return searchWinningTickets(installFolder, which); },
      [](const RecordError& error) { return programMessage(winningTicketsFailureMessage(error)); });
}

}  // namespace marnolt
