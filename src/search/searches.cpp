#include "search/searches.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "files/paths.h"
#include "records/record_file.h"
#include "records/records.h"

namespace marnolt::search {

namespace {

// Item positions of a draw record.
constexpr std::size_t kFirstBall = DrawRecord::kFirstBall;
constexpr std::size_t kMegaBall = DrawRecord::kMegaBall;
constexpr std::size_t kGroupPlay = DrawRecord::kGroupPlay;

using DrawItems = std::array<std::string_view, DrawRecord::kItems>;

// Reads every record of the history in file order, as views into its text,
// and keeps the lines of those that `matches` accepts, each made in place at
// the end of one buffer.
template <typename Match>
LineTable scan(RecordReader& history, Match matches) {
  LineTable lines;
  history.forEachRecord(kDrawRecordShape, [&](const DrawItems& items) {
    if (!matches(items)) return;
    lines.append_line([&](std::string& text) { appendDrawLine(text, items); });
  });
  return lines;
}

// Two bytes of text as one value, for comparing items of two characters.
std::uint16_t pairOf(std::string_view text) {
  std::uint16_t pair;
  std::memcpy(&pair, text.data(), 2);
  return pair;
}

// Up to eight numbers that a draw must hold, each among its white balls, or
// among its white balls and its Mega Ball. Numbers of two characters are
// found through a table of every two-byte text, so a field costs one look-up:
// compared as text, the searches of one, two and three numbers over 100,000
// draws took 1.7-1.8 ms instead of 0.75-0.91 ms, 2.9 times one plain read of
// the file (0.61 ms), where search_bench asks for at most 2.
//
// The numbers are kept by value: an item of any other width than two is
// compared with them as text, so they must live as long as the search.
class Numbers {
 public:
  Numbers(std::vector<std::string> numbers, bool withMegaBall)
      : numbers_(std::move(numbers)), withMegaBall_(withMegaBall), pairs_(1 << 16) {
    for (std::size_t k = 0; k < numbers_.size(); ++k) {
      if (numbers_[k].size() == 2) pairs_[pairOf(numbers_[k])] |= bitOf(k);
      all_ |= bitOf(k);
    }
  }

  bool heldBy(const DrawItems& items) const {
    unsigned found = bitsOf(items[kFirstBall]) | bitsOf(items[kFirstBall + 1]) |
                     bitsOf(items[kFirstBall + 2]) | bitsOf(items[kFirstBall + 3]) |
                     bitsOf(items[kFirstBall + 4]);
    if (withMegaBall_) found |= bitsOf(items[kMegaBall]);
    return found == all_;
  }

 private:
  static unsigned bitOf(std::size_t k) { return 1u << k; }

  // The numbers that equal `item`, one bit each.
  unsigned bitsOf(std::string_view item) const {
    if (item.size() == 2) return pairs_[pairOf(item)];
    unsigned bits = 0;
    for (std::size_t k = 0; k < numbers_.size(); ++k) {
      if (numbers_[k] == item) bits |= bitOf(k);
    }
    return bits;
  }

  std::vector<std::string> numbers_;
  bool withMegaBall_;
  std::vector<std::uint8_t> pairs_;
  unsigned all_ = 0;
};

RecordReader openHistory(const std::filesystem::path& installFolder) {
  return RecordFile::openForReading(resolvePath(installFolder, files::kDrawHistory));
}

}  // namespace

// ---- Search by number -------------------------------------------------------

std::string searchNumber(const ToggleRow& row) {
  for (const Toggle& toggle : row) {
    if (toggle.highlighted()) return toggle.caption;
  }
  return {};
}

SearchResult searchByNumber(const std::filesystem::path& installFolder, std::string_view number) {
  RecordReader history = openHistory(installFolder);
  const Numbers wanted({std::string(number)}, true);
  SearchResult result;
  result.lines = scan(history, [&](const DrawItems& items) { return wanted.heldBy(items); });
  result.summary = numberSummary(number, result.count());
  return result;
}

std::string numberSummary(std::string_view number, std::size_t count) {
  std::string text = " ";
  text.append(number).append("  Have Played:  ").append(std::to_string(count)).append("   Times");
  return text;
}

// ---- Search by group-play code ----------------------------------------------

SearchResult searchByGroupPlay(const std::filesystem::path& installFolder, std::string_view key) {
  RecordReader history = openHistory(installFolder);
  SearchResult result;
  result.lines = scan(history, [&](const DrawItems& items) { return items[kGroupPlay] == key; });
  result.summary = groupPlaySummary(key, result.count());
  return result;
}

std::string groupPlaySummary(std::string_view key, std::size_t count) {
  std::string text = " ";
  text.append(key).append("  Played:  ").append(std::to_string(count));
  return text;
}

// ---- Search by two or three numbers -------------------------------------------

CombinationSearch searchCombination(const std::filesystem::path& installFolder,
                                    const ToggleRow& row) {
  // The file is opened on every click, also when the choice leads to no search.
  RecordReader history = openHistory(installFolder);
  std::vector<std::size_t> selected;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row[i].highlighted()) selected.push_back(i);
  }

  CombinationSearch search;
  if (selected.size() < 2) return search;
  if (selected.size() > 3) {
    search.outcome = CombinationOutcome::TooMany;
    return search;
  }

  std::vector<std::string> numbers;
  for (std::size_t i : selected) numbers.push_back(row[i].caption);
  // The first three toggles, and the first, second and fourth, look among
  // the white balls alone; every other choice takes the Mega Ball in too.
  const bool whiteOnly = selected == std::vector<std::size_t>{0, 1, 2} ||
                         selected == std::vector<std::size_t>{0, 1, 3};

  const Numbers wanted(numbers, !whiteOnly);

  search.outcome = CombinationOutcome::Searched;
  search.result.lines = scan(history, [&](const DrawItems& items) { return wanted.heldBy(items); });
  search.result.summary = combinationSummary(numbers, search.result.count());
  return search;
}

std::string combinationSummary(const std::vector<std::string>& numbers, std::size_t count) {
  std::string text = " ";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text.append(" && ");
    text.append(numbers[i]);
  }
  text.append(numbers.size() >= 3 ? "     " : "            ");
  text.append(std::to_string(count)).append("  Times.");
  return text;
}

// ---- Failures -----------------------------------------------------------------

std::string failureMessage(const RecordError& error) {
  return fileFailureText(error, {.subject = "The draw history",
                                 .cutShort = "ends in the middle of a record",
                                 .outcome = "; nothing was found."});
}

namespace {
Message searchFailure(const RecordError& error) { return programMessage(failureMessage(error)); }
}  // namespace

Reported<SearchResult> reportSearchByNumber(const std::filesystem::path& installFolder,
                                            std::string_view number) {
  return reportFailure<RecordError>([&] { return searchByNumber(installFolder, number); },
                                    searchFailure);
}

Reported<SearchResult> reportSearchByGroupPlay(const std::filesystem::path& installFolder,
                                               std::string_view key) {
  return reportFailure<RecordError>([&] { return searchByGroupPlay(installFolder, key); },
                                    searchFailure);
}

Reported<CombinationSearch> reportSearchCombination(const std::filesystem::path& installFolder,
                                                    const ToggleRow& row) {
  auto found = reportFailure<RecordError>(
      [&] { return searchCombination(installFolder, row); }, searchFailure);
  if (found.result.outcome == CombinationOutcome::TooMany) {
    found.message = Message{std::string(kTooManyMessage), std::string(kTooManyTitle),
                            MessageIcon::Exclamation};
  }
  return found;
}

}  // namespace marnolt::search
