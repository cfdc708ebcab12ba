#include "records/records.h"

#include <array>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>

#include "files/record_error.h"

namespace marnolt {

namespace {

// The named positions of the record types stand where fields() puts them.
// fields() is checked on stand-ins of the records whose members are plain
// numbers, so that the check is made while the program is built (a record of
// strings cannot be made at compile time everywhere).
struct DrawProbe {
  int month, day, year;
  std::array<int, DrawRecord::kBallCount> balls;
  int megaBall, groupPlay;
};
static_assert([] {
  DrawProbe d{};
  const auto f = DrawRecord::fields(d);
  bool ok = f.size() == DrawRecord::kItems && f[DrawRecord::kMonth] == &d.month &&
            f[DrawRecord::kDay] == &d.day && f[DrawRecord::kYear] == &d.year &&
            f[DrawRecord::kMegaBall] == &d.megaBall && f[DrawRecord::kGroupPlay] == &d.groupPlay;
  for (std::size_t i = 0; i < d.balls.size(); ++i) {
    ok = ok && f[DrawRecord::kFirstBall + i] == &d.balls[i];
  }
  return ok;
}());
static_assert(std::tuple_size_v<decltype(DrawRecord{}.balls)> == DrawRecord::kBallCount);

struct PlayProbe {
  int date;
  std::array<int, 5> balls;
  int megaBall, groupPlay;
};
static_assert([] {
  PlayProbe p{};
  const auto f = PlayRecord::fields(p);
  bool ok = f.size() == PlayRecord::kItems && f[PlayRecord::kDate] == &p.date &&
            f[PlayRecord::kMegaBall] == &p.megaBall && f[PlayRecord::kGroupPlay] == &p.groupPlay;
  for (std::size_t i = 0; i < p.balls.size(); ++i) {
    ok = ok && f[PlayRecord::kFirstBall + i] == &p.balls[i];
  }
  return ok;
}());

struct AmountProbe {
  int month, day, year, amount, winners;
};
static_assert([] {
  AmountProbe a{};
  const auto f = AmountRecord::fields(a);
  return f.size() == AmountRecord::kItems && f[AmountRecord::kMonth] == &a.month &&
         f[AmountRecord::kDay] == &a.day && f[AmountRecord::kYear] == &a.year &&
         f[AmountRecord::kAmount] == &a.amount && f[AmountRecord::kWinners] == &a.winners;
}());

[[noreturn]] void throwPastEnd(const std::filesystem::path& path) {
  throw RecordError(RecordError::Kind::ReadPastEnd, path,
                    "the file ends in the middle of a record");
}

// Every record of the file, each read in one step where it stands as
// `shape` says.
template <typename Record>
std::vector<Record> readRecords(const std::filesystem::path& path,
                            const RecordShape<Record::kItems>& shape) {
  const FileText text = FileText::read(path);
  RecordScanner scanner(text.view());
  std::vector<Record> records;
  // About the number of records of a file the program wrote (items of at
  // least two characters, quoted, with a separator): spares the copies of a
  // growing vector: without it, reading a 100,000-draw history took
  // 24.5-25.2 ms, against 20.4-21.7 ms.
  records.reserve(text.size() / (Record::kItems * 4 + 2) + 1);
  const auto each = [&](const auto& items) { assignItems(records.emplace_back(), items); };
  if (!scanner.forEachRecord(shape, each)) throwPastEnd(path);
  return records;
}

}  // namespace

std::string dateText(std::string_view month, std::string_view day, std::string_view year) {
  std::string text;
  text.reserve(month.size() + day.size() + year.size() + 2);
  text.append(month).append("-").append(day).append("-").append(year);
  return text;
}

namespace {

// The value of `text` when it is exactly `width` decimal digits.
std::optional<unsigned> digitsValue(std::string_view text, std::size_t width) {
  if (text.size() != width) return std::nullopt;
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::chrono::year_month_day> realDay(std::string_view month, std::string_view day,
                                                   std::string_view year) {
  const auto m = digitsValue(month, 2);
  const auto d = digitsValue(day, 2);
  const auto y = digitsValue(year, 4);
  if (!m || !d || !y) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(*y)),
                                         std::chrono::month(*m), std::chrono::day(*d)};
  if (!date.ok()) return std::nullopt;
  return date;
}

std::string columnCut(std::string_view text, std::size_t column, std::size_t length) {
  if (column == 0 || column > text.size()) return {};
  return std::string(text.substr(column - 1, length));
}

std::string_view blanksTrimmed(std::string_view text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && (text[start] == ' ' || text[start] == '\t')) ++start;
  while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return text.substr(start, end - start);
}

std::string trimBlanks(std::string_view text) { return std::string(blanksTrimmed(text)); }

namespace {

// Characters of a draw line whose items have their nominal widths.
constexpr std::size_t kDrawLineLength = 47;
// Columns of a draw line as the parsers cut them.
constexpr std::array<std::size_t, 5> kDrawLineBallColumns = {16, 19, 22, 25, 28};
constexpr std::size_t kDrawLineMegaColumn = 33;
constexpr std::size_t kDrawLineGroupColumn = 40;

// " " date "    " b1 " " b2 " " b3 " " b4 " " b5 "   " mega "     " group, the
// date given whole or as month, day and year to be joined by "-", added at
// the end of `line`.
void appendLineOf(std::string& line, std::initializer_list<std::string_view> date,
                  const std::array<std::string_view, 5>& balls, std::string_view megaBall,
                  std::string_view groupPlay) {
  line.append(" ");
  bool first = true;
  for (std::string_view part : date) {
    if (!first) line.append("-");
    line.append(part);
    first = false;
  }
  line.append("    ");
  for (std::size_t i = 0; i < 5; ++i) {
    if (i > 0) line.append(" ");
    line.append(balls[i]);
  }
  line.append("   ").append(megaBall).append("     ").append(groupPlay);
}

// Items of their nominal `widths` (those of the form the program writes)
// land in fixed `columns` of a draw line:
// when every item has its width, appends the line with each copied there
// and gives where it starts; otherwise appends nothing and gives null.
template <std::size_t K>
char* appendAtColumns(std::string& line, const std::array<std::string_view, K>& items,
                      const std::array<std::size_t, K>& widths,
                      const std::array<std::size_t, K>& columns) {
  bool nominal = true;
  for (std::size_t i = 0; i < K; ++i) nominal = nominal && items[i].size() == widths[i];
  if (!nominal) return nullptr;
  const std::size_t start = line.size();
  line.resize(start + kDrawLineLength, ' ');
  char* at = line.data() + start;
  // Widths known here become plain moves, not calls: copying each item's own
  // length, the number search over 100,000 draws (search_bench) took
  // 1.16-1.23 ms, against 0.91-0.95 ms.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (std::memcpy(at + columns[I], items[I].data(), widths[I]), ...);
  }(std::make_index_sequence<K>{});
  return at;
}
}  // namespace

void appendDrawLine(std::string& line, const DrawViews& items) {
  static constexpr std::array<std::size_t, DrawRecord::kItems> kColumns = {1,  4,  7,  15, 18,
                                                                          21, 24, 27, 32, 39};
  if (char* at = appendAtColumns(line, items, kDrawRecordShape.widths(), kColumns)) {
    at[3] = '-';
    at[6] = '-';
    return;
  }
  using D = DrawRecord;
  const auto ball = [&](std::size_t i) { return items[D::kFirstBall + i]; };
  appendLineOf(line, {items[D::kMonth], items[D::kDay], items[D::kYear]},
               {ball(0), ball(1), ball(2), ball(3), ball(4)}, items[D::kMegaBall],
               items[D::kGroupPlay]);
}

std::string drawLine(const DrawRecord& draw) {
  std::string line;
  line.reserve(kDrawLineLength + 1);
  appendDrawLine(line, viewsOf(draw));
  return line;
}

void appendDrawLine(std::string& line, const PlayViews& play) {
  // A play's date is given whole; the rest lands as a draw's does.
  static constexpr std::array<std::size_t, PlayRecord::kItems> kColumns = {1,  15, 18, 21,
                                                                           24, 27, 32, 39};
  if (appendAtColumns(line, play, kPlayRecordShape.widths(), kColumns) != nullptr) return;
  using P = PlayRecord;
  const auto ball = [&](std::size_t i) { return play[P::kFirstBall + i]; };
  appendLineOf(line, {play[P::kDate]}, {ball(0), ball(1), ball(2), ball(3), ball(4)},
               play[P::kMegaBall], play[P::kGroupPlay]);
}

std::string drawLineNumber(std::string_view line, std::size_t i) {
  if (i < 5) return columnCut(line, kDrawLineBallColumns[i], 2);
  return columnCut(line, kDrawLineMegaColumn, 2);
}

std::string drawLineGroupPlay(std::string_view line) {
  return columnCut(line, kDrawLineGroupColumn, 8);
}

namespace {

// The balls, the Mega Ball and the group-play code of a play-selection line.
void appendPlayNumbers(std::string& line, const PlayViews& play) {
  for (std::size_t i = 0; i < 5; ++i) line.append(play[PlayRecord::kFirstBall + i]).append("  ");
  line.append(play[PlayRecord::kMegaBall]).append("      ").append(play[PlayRecord::kGroupPlay]);
}

}  // namespace

std::string formatPlayLine(const PlayViews& play) {
  std::string line;
  line.reserve(56);
  line.append("  ").append(play[PlayRecord::kDate]).append("      ");
  appendPlayNumbers(line, play);
  return line;
}

std::string formatPlayLine(const PlayRecord& play) { return formatPlayLine(viewsOf(play)); }

std::string formatPlayContinuationLine(const PlayViews& play) {
  std::string line;
  line.reserve(64);
  line.append(26, ' ');
  appendPlayNumbers(line, play);
  return line;
}

std::string computeGroupPlayCode(const std::array<std::string, 5>& balls,
                                 std::string_view megaBall) {
  std::array<int, 8> counts{};
  auto decadeOf = [](std::string_view n, int lastDecade) -> int {
    if (n.size() != 2 || n[0] < '0' || n[0] > '9' || n[1] < '0' || n[1] > '9') return -1;
    if (n == "00") return -1;
    int decade = n[0] - '0';  // "01".."09" -> 0, "10".."19" -> 1, ...
    return decade <= lastDecade ? decade : -1;
  };
  for (const std::string& ball : balls) {
    int d = decadeOf(ball, 7);
    if (d >= 0) ++counts[static_cast<std::size_t>(d)];
  }
  int d = decadeOf(megaBall, 5);
  if (d >= 0) ++counts[static_cast<std::size_t>(d)];
  std::string code;
  for (int c : counts) code += static_cast<char>('0' + c);
  return code;
}

std::vector<PlayRecord> readPlayRecords(const std::filesystem::path& path) {
  return readRecords<PlayRecord>(path, kPlayRecordShape);
}

void appendPlayRecord(const std::filesystem::path& path, const PlayRecord& play) {
  RecordFile::appendRecords(path, {play.toItems()});
}

void writePlayRecords(const std::filesystem::path& path, const std::vector<PlayRecord>& plays) {
  std::vector<Items> records;
  records.reserve(plays.size());
  for (const PlayRecord& p : plays) records.push_back(p.toItems());
  RecordFile::writeFile(path, records);
}

}  // namespace marnolt
