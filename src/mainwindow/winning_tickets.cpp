#include "mainwindow/winning_tickets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "mainwindow/display_steps.h"
#include "records/paths.h"

namespace marnolt {

namespace {

using DrawItems = std::array<std::string_view, DrawRecord::kItems>;
using PlayItems = std::array<std::string_view, PlayRecord::kItems>;

// " " date "   " b1 " " b2 " " b3 " " b4 " " b5 "   " mega of a play's items.
std::string winnerLineOf(const PlayItems& play) {
  std::string line;
  line.reserve(34);
  line.append(" ").append(play[0]).append("   ");
  for (std::size_t i = 1; i <= 5; ++i) {
    if (i > 1) line.append(" ");
    line.append(play[i]);
  }
  line.append("   ").append(play[6]);
  return line;
}

// Two digit characters as a number 0..99; kNotTwoDigits for any other text.
constexpr std::uint8_t kNotTwoDigits = 0xFF;
std::uint8_t twoDigitCode(std::string_view text) {
  if (text.size() != 2) return kNotTwoDigits;
  const unsigned a = static_cast<unsigned char>(text[0]) - '0';
  const unsigned b = static_cast<unsigned char>(text[1]) - '0';
  return a <= 9 && b <= 9 ? static_cast<std::uint8_t>(a * 10 + b) : kNotTwoDigits;
}

// "mm-dd-yyyy" of digits as one number; nothing for any other text.
std::optional<std::uint32_t> packedDate(std::string_view date) {
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return std::nullopt;
  std::uint32_t key = 0;
  for (std::size_t i : {6, 7, 8, 9, 0, 1, 3, 4}) {
    const unsigned digit = static_cast<unsigned char>(date[i]) - '0';
    if (digit > 9) return std::nullopt;
    key = key * 10 + digit;
  }
  return key;
}

// The draws of the history by date text. The newest draw is read first; the
// rest of the file is read, whole, when a look-up first misses. Each date
// keeps the first draw of the file that has it. A file that ends inside a
// record fails only a look-up that the records before that point cannot
// answer, as reading record by record would.
//
// Only what scoring needs is kept. Dates of digits in the form "mm-dd-yyyy"
// with numbers of two digits go into one open-addressing table of 16-byte
// entries, so that most look-ups touch one place in memory; other draws keep
// their texts in a side store.
class DrawsByDate {
 public:
  // One draw: its six numbers as two-digit codes, or, when `side` is set,
  // their texts in the side store.
  struct Entry {
    std::uint32_t key = 0;  // the packed date
    std::uint32_t side = 0; // 1 + place in sides_, 0 when the codes hold the numbers
    std::array<std::uint8_t, 6> numbers{};  // ball1..ball5, megaBall
    bool used = false;
  };

  // Reads the history's first record, the newest draw. Throws RecordError
  // when the file holds no whole record.
  explicit DrawsByDate(RecordReader& history)
      : history_(history), slots_(slotCountFor(history.size())) {
    history_.readRecord(items_, kDrawRecordShape);
    latestDate_ = dateText(items_[0], items_[1], items_[2]);
    add(items_);
  }

  const std::string& latestDate() const { return latestDate_; }

  // Asks for the memory that a look-up of `date` will read.
  void prefetch(std::optional<std::uint32_t> key) const {
    if (key) __builtin_prefetch(&slots_[slotOf(*key)]);
  }

  // The first draw of the file dated `date`, or none. Throws RecordError
  // when the file ends inside a record and the draw is not among those
  // before it.
  const Entry* find(std::string_view date) { return find(date, packedDate(date)); }
  // The same with the date's packedDate().
  const Entry* find(std::string_view date, std::optional<std::uint32_t> key) {
    if (const Entry* entry = lookUp(date, key)) return entry;
    if (readAll_) return nullptr;
    const bool complete = readToEnd();
    const Entry* entry = lookUp(date, key);
    if (entry == nullptr && !complete) {
      throw RecordError(RecordError::Kind::ReadPastEnd, history_.name(),
                        "the file ends in the middle of a record");
    }
    return entry;
  }

  // Number i of a draw (ball1..ball5, then the Mega Ball) equals `text`.
  bool same(const Entry& entry, std::size_t i, std::string_view text, std::uint8_t code) const {
    if (entry.side == 0) return entry.numbers[i] == code;
    return sides_[entry.side - 1].numbers[i] == text;
  }

 private:
  struct Side {
    std::string date;
    std::array<std::string, 6> numbers;
  };

  // A power of two that keeps the table at most three quarters full for the
  // draws a file of `bytes` holds in the written form.
  static std::size_t slotCountFor(std::size_t bytes) {
    const std::size_t draws = bytes / kDrawRecordShape.length() + 1;
    std::size_t slots = 1024;
    while (slots * 3 < draws * 4) slots *= 2;
    return slots;
  }

  std::size_t slotOf(std::uint32_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B1u) >> 8) & (slots_.size() - 1);
  }

  // The table's slot of `key`: its entry, or the empty slot where it goes.
  Entry& slotFor(std::uint32_t key) {
    std::size_t i = slotOf(key);
    while (slots_[i].used && slots_[i].key != key) i = (i + 1) & (slots_.size() - 1);
    return slots_[i];
  }

  const Entry* lookUp(std::string_view date, std::optional<std::uint32_t> key) {
    if (key) {
      const Entry& slot = slotFor(*key);
      if (slot.used) return &slot;
    }
    if (otherDates_.empty()) return nullptr;
    auto it = otherDates_.find(std::string(date));
    return it == otherDates_.end() ? nullptr : &it->second;
  }

  // Doubles the table once it is three quarters full.
  void growIfNeeded() {
    if (4 * (used_ + 1) <= 3 * slots_.size()) return;
    std::vector<Entry> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Entry& entry : old) {
      if (entry.used) slotFor(entry.key) = entry;
    }
  }

  // Indexes a draw unless its date has one already.
  void add(const DrawItems& items) {
    Entry entry;
    entry.used = true;
    for (std::size_t i = 0; i < 6; ++i) {
      entry.numbers[i] = twoDigitCode(items[3 + i]);
      if (entry.numbers[i] == kNotTwoDigits) entry.side = 1;
    }
    const bool digitsDate = items[0].size() == 2 && items[1].size() == 2 && items[2].size() == 4;
    std::optional<std::uint32_t> key;
    std::string date;
    if (digitsDate) {
      char text[10] = {items[0][0], items[0][1], '-', items[1][0], items[1][1], '-',
                       items[2][0], items[2][1], items[2][2], items[2][3]};
      key = packedDate(std::string_view(text, 10));
    }
    if (!key) date = dateText(items[0], items[1], items[2]);
    if (key) {
      Entry& slot = slotFor(*key);
      if (slot.used) return;
    } else if (otherDates_.count(date) != 0) {
      return;
    }
    if (entry.side != 0) {
      Side side;
      for (std::size_t i = 0; i < 6; ++i) side.numbers[i] = std::string(items[3 + i]);
      sides_.push_back(std::move(side));
      entry.side = static_cast<std::uint32_t>(sides_.size());
    }
    if (key) {
      growIfNeeded();
      entry.key = *key;
      slotFor(*key) = entry;
      ++used_;
    } else {
      otherDates_.emplace(std::move(date), entry);
    }
  }

  // Indexes every draw left in the file. False when the file ends inside a
  // record (the draws before it are indexed).
  bool readToEnd() {
    if (readAll_) return complete_;
    readAll_ = true;
    try {
      while (!history_.atEnd()) {
        history_.readRecord(items_, kDrawRecordShape);
        add(items_);
      }
      complete_ = true;
    } catch (const RecordError&) {
      complete_ = false;
    }
    return complete_;
  }

  RecordReader& history_;
  std::string latestDate_;
  std::vector<Entry> slots_;  // a power of two of them
  std::size_t used_ = 0;
  std::unordered_map<std::string, Entry> otherDates_;
  std::vector<Side> sides_;
  DrawItems items_;
  bool readAll_ = false;
  bool complete_ = false;
};

// One point for each of the draw's white balls found among the play's white
// balls, five for an equal Mega Ball: ticketScore() on the play's items.
int scoreOf(const DrawsByDate& draws, const DrawsByDate::Entry& draw, const PlayItems& play) {
  std::array<std::uint8_t, 6> codes;
  for (std::size_t j = 0; j < 6; ++j) codes[j] = twoDigitCode(play[1 + j]);
  int score = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t j = 0; j < 5; ++j) {
      if (draws.same(draw, i, play[1 + j], codes[j])) {
        ++score;
        break;
      }
    }
  }
  if (draws.same(draw, 5, play[6], codes[5])) score += 5;
  return score;
}

class Search {
 public:
  Search(DrawsByDate& draws, WinnerSearch which) : draws_(draws), which_(which) {}

  // Scores one play; a winner goes into the results. True when it won.
  bool examine(const PlayItems& play, std::size_t playNumber,
               std::optional<std::uint32_t> key) {
    const DrawsByDate::Entry* draw = draws_.find(play[0], key);
    if (draw == nullptr || scoreOf(draws_, *draw, play) < kWinningScore) return false;
    const std::string_view date = play[0];  // the draw's date text is the same
    result.notes.push_back(which_ == WinnerSearch::LottoWinners ? lottoWinnerNote(date, playNumber)
                                                                 : anyWinnerNote(date));
    std::string line = winnerLineOf(play);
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

// The previous plays one by one, in file order, as views into the file's text.
class PlayReader {
 public:
  explicit PlayReader(RecordReader& plays) : plays_(plays) {}

  // The next play into `play`; false after the last. Throws RecordError when
  // the file ends inside a record.
  bool next(PlayItems& play) {
    if (plays_.atEnd()) return false;
    plays_.readRecord(play, kPlayRecordShape);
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
WinningTickets anyWinners(DrawsByDate& draws, PlayReader& plays, const PlayItems& first) {
  constexpr std::size_t kBatch = 32;
  Search search(draws, WinnerSearch::AnyWinners);
  std::array<PlayItems, kBatch> batch;
  std::array<std::optional<std::uint32_t>, kBatch> keys;
  batch[0] = first;
  std::size_t taken = 1;
  std::size_t number = 1;
  bool more = true;
  for (;;) {
    while (more && taken < kBatch && (more = plays.next(batch[taken]))) ++taken;
    for (std::size_t i = 0; i < taken; ++i) {
      keys[i] = packedDate(batch[i][0]);
      draws.prefetch(keys[i]);
    }
    for (std::size_t i = 0; i < taken; ++i) search.examine(batch[i], number++, keys[i]);
    if (!more) break;
    taken = 0;
  }
  return std::move(search.result);
}

// The plays of the newest draw: from the first play dated so, up to the first
// play of another date after it, which is read but not examined. Plays before
// them are counted only; plays after it are not read.
WinningTickets lottoWinners(DrawsByDate& draws, PlayReader& plays, PlayItems& play) {
  Search search(draws, WinnerSearch::LottoWinners);
  const std::string& latest = draws.latestDate();
  bool more = true;
  while (more && play[0] != latest) more = plays.next(play);
  bool winnerFound = false;
  while (more && play[0] == latest) {
    if (search.examine(play, plays.count(), packedDate(play[0]))) winnerFound = true;
    more = plays.next(play);
  }
  if (!winnerFound) search.result.comboText = std::string(kNoCurrentWinner);
  return std::move(search.result);
}

}  // namespace

std::string winnerLine(const PlayRecord& play) {
  return winnerLineOf({play.date, play.balls[0], play.balls[1], play.balls[2], play.balls[3],
                       play.balls[4], play.megaBall, play.groupPlay});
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
  PlayItems play;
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
