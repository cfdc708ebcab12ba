// The display steps shared by the start-up and the refresh, and the two runs
// that put them in order.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "mainwindow/display_steps.h"
#include "records/record_error.h"

namespace marnolt {

namespace {

constexpr std::size_t kRecentDrawCount = 15;
constexpr std::size_t kEarlierDrawsCompared = 5;

// The records a read-ahead loader lists: all but the file's last one.
template <typename Record>
std::size_t listedCount(const FileRecords<Record>& file) {
  return file.records.empty() ? 0 : file.records.size() - 1;
}

// The line `lineOf` makes of each listed record, in file order.
template <typename Record, typename LineOf>
std::vector<std::string> listedLines(const FileRecords<Record>& file, LineOf lineOf) {
  std::vector<std::string> lines;
  const std::size_t n = listedCount(file);
  lines.reserve(n);
  for (std::size_t i = 0; i < n; ++i) lines.push_back(lineOf(file.records[i]));
  return lines;
}

std::string drawLineOf(const DrawRecord& draw) { return drawLine(draw); }

bool isMarkedAmount(std::string_view amount) {
  return amount == "05" || amount == "10" || amount == "15" || amount == "20";
}

// `winners` read as a decimal number is 1 or more. A text that is no number
// counts as no winner.
bool hasWinners(std::string_view winners) {
  std::string text = trimBlanks(winners);
  std::string_view number = text;
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  if (number.empty() || !(std::isdigit(static_cast<unsigned char>(number.front())) ||
                          number.front() == '.' || number.front() == '-')) {
    return false;
  }
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
    return false;
  }
  return value >= 1;
}

std::vector<std::string> drawLines(const std::vector<PlayRecord>& plays) {
  std::vector<std::string> lines;
  lines.reserve(plays.size());
  for (const PlayRecord& play : plays) lines.push_back(drawLine(play));
  return lines;
}

PlayList playList(const FileRecords<PlayRecord>& file) {
  PlayList list;
  if (file.records.empty()) {
    list.comboText = std::string(kNoPlaysMarker);
    return list;
  }
  list.comboItems = drawLines(file.records);
  list.comboText = list.comboItems.front();
  list.listLines.reserve(file.records.size());
  for (const PlayRecord& play : file.records) list.listLines.push_back(numbersLine(play));
  return list;
}

}  // namespace

// ---- Captions -------------------------------------------------------------------------

ListCaptions listCaptions() {
  ListCaptions c;
  c.Label15 = captionShown("Last 15 Mega Millions Draws and Winning Amts:");
  c.Label16 = captionShown("Your Play && Winning Lotto Ticket(s):");
  c.Label17 = captionShown("Previous Amount Draws:");
  c.Label18 = captionShown("     Dates:        Amounts:");
  c.Label19 = captionShown("Previous Mega Millions Draw");
  c.Label20 = captionShown("    Date:         Number Played   MM    Group-Play:");
  c.Label21 = captionShown("Frequently played numbers,");
  c.Label22 = captionShown("for the last fifteen Mega Millions Draws");
  return c;
}

// ---- Draws and amounts --------------------------------------------------------------------

std::string recentDrawLine(const DrawRecord& draw, std::string_view amount) {
  std::string line = drawLine(draw);
  // The draw line up to the Mega Ball: without "     " and the group-play code.
  line.resize(line.size() - draw.groupPlay.size() - 5);
  line.append(" ").append(isMarkedAmount(amount) ? " * " : "   ").append(" ").append(amount);
  return line;
}

RecentDraws recentDraws(DisplayFiles& files) {
  RecentDraws result;
  const std::vector<DrawRecord>& draws = files.recentDraws().records;
  const std::size_t count = std::min(draws.size(), kRecentDrawCount);
  if (count == 0) return result;

  // One pass over the amounts for the listed draws; a later record of the
  // same date wins. The file's last record is never looked at.
  std::unordered_map<std::string, std::string> amountOf;
  for (std::size_t i = 0; i < count; ++i) amountOf.emplace(draws[i].key(), std::string());
  const FileRecords<AmountRecord>& amounts = files.amounts();
  for (std::size_t i = 0, n = listedCount(amounts); i < n; ++i) {
    const AmountRecord& record = amounts.records[i];
    auto it = amountOf.find(record.key());
    if (it != amountOf.end()) it->second = trimBlanks(record.amount);
  }

  result.List1.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    result.List1.push_back(recentDrawLine(draws[i], amountOf[draws[i].key()]));
  }
  return result;
}

std::string amountLine(const AmountRecord& record) {
  std::string line = " " + dateText(record.month, record.day, record.year) + "    ";
  line.append(trimBlanks(record.amount)).append("  ");
  line.append(hasWinners(record.winners) ? "   * " : "     ");
  return line;
}

AmountHistory amountHistory(DisplayFiles& files) {
  AmountHistory result;
  result.List3 = listedLines(files.amounts(), amountLine);
  return result;
}

DrawHistory drawHistory(DisplayFiles& files) {
  DrawHistory result;
  result.List4 = listedLines(files.drawHistory(), drawLineOf);
  return result;
}

// ---- Winning plays ---------------------------------------------------------------------------

int ticketScore(const PlayRecord& play, const DrawRecord& draw) {
  int score = 0;
  for (const std::string& drawn : draw.balls) {
    if (std::find(play.balls.begin(), play.balls.end(), drawn) != play.balls.end()) ++score;
  }
  if (play.megaBall == draw.megaBall) score += 5;
  return score;
}

DrawIndex::DrawIndex(const std::vector<DrawRecord>& draws) : draws_(&draws) {
  slots_.reserve(draws.size());
  std::string key;
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const DrawRecord& d = draws[i];
    key.assign(d.month).append(d.day).append(d.year);
    slots_.emplace_back(std::hash<std::string_view>{}(key), i);
  }
  // By hash, then by position: among equal keys the first draw comes first.
  std::sort(slots_.begin(), slots_.end());
}

const DrawRecord* DrawIndex::find(std::string_view key) const {
  const std::size_t hash = std::hash<std::string_view>{}(key);
  auto it = std::lower_bound(slots_.begin(), slots_.end(), std::make_pair(hash, std::size_t{0}));
  for (; it != slots_.end() && it->first == hash; ++it) {
    const DrawRecord& d = (*draws_)[it->second];
    if (d.month.size() + d.day.size() + d.year.size() == key.size() &&
        key.substr(0, d.month.size()) == d.month &&
        key.substr(d.month.size(), d.day.size()) == d.day &&
        key.substr(d.month.size() + d.day.size()) == d.year) {
      return &d;
    }
  }
  return nullptr;
}

WinningPlays winningPlays(DisplayFiles& files) {
  WinningPlays result;
  const std::vector<PlayRecord>& plays = files.previousPlays().records;
  if (plays.empty()) return result;
  const DrawIndex draws(files.recentDraws().records);
  std::string key;
  for (const PlayRecord& play : plays) {
    // The play's key: characters 1-2, 4-5 and 7 on of its date.
    const std::string_view date = play.date;
    key.clear();
    if (date.size() > 0) key.append(date.substr(0, 2));
    if (date.size() > 3) key.append(date.substr(3, 2));
    if (date.size() > 6) key.append(date.substr(6));
    const DrawRecord* draw = draws.find(key);
    if (draw && ticketScore(play, *draw) >= kWinningScore) result.List2.push_back(drawLine(play));
  }
  return result;
}

// ---- Repeats and toggles ------------------------------------------------------------------------

ToggleCaptions toggleCaptions(const DrawRecord& newest) {
  ToggleCaptions t;
  for (std::size_t i = 0; i < 5; ++i) {
    t.Command15to20[i] = newest.balls[i];
    t.Command31to36[i] = newest.balls[i];
  }
  t.Command15to20[5] = newest.megaBall;
  t.Command31to36[5] = newest.megaBall;
  t.Command23 = newest.groupPlay;
  return t;
}

Repeats repeats(DisplayFiles& files) {
  Repeats result;
  const std::vector<DrawRecord>& draws = files.recentDraws().records;
  if (draws.empty()) return result;

  const DrawRecord& newest = draws.front();
  result.newestDrawFound = true;
  for (std::size_t i = 0; i < 5; ++i) result.Command9to14[i].Caption = newest.balls[i];
  result.Command9to14[5].Caption = newest.megaBall;
  result.toggles = toggleCaptions(newest);

  const std::string newestLine = drawLine(newest);
  const std::size_t earlier = std::min(draws.size() - 1, kEarlierDrawsCompared);
  for (std::size_t button = 0; button < 5; ++button) {
    const std::string& number = newest.balls[button];
    for (std::size_t d = 1; d <= earlier; ++d) {
      const DrawRecord& draw = draws[d];
      bool repeats = number == draw.megaBall || number == draw.groupPlay ||
                     std::find(draw.balls.begin(), draw.balls.end(), number) != draw.balls.end();
      if (!repeats) continue;
      result.Command9to14[button].backColor = repeatColour(button, static_cast<int>(d) + 1);
      result.List5.push_back(newestLine);
      result.List5.push_back(drawLine(draw));
      result.List5.push_back(" ");
    }
  }
  return result;
}

PreviousPlayToggles previousPlayToggles(DisplayFiles& files, DisplayRun run) {
  PreviousPlayToggles result;
  const std::vector<PlayRecord>& plays = files.previousPlays().records;
  if (!plays.empty()) {
    std::array<std::string, 6> captions;
    for (std::size_t i = 0; i < 5; ++i) captions[i] = plays.front().balls[i];
    captions[5] = plays.front().megaBall;
    result.Command39to44 = captions;
  } else if (run == DisplayRun::Refresh) {
    result.Command39to44 = std::array<std::string, 6>{"..", "..", "..", "..", "..", ".."};
  }
  return result;
}

std::array<ButtonState, 6> displayedToggles(std::string_view drawLineText) {
  std::array<ButtonState, 6> toggles;
  for (std::size_t i = 0; i < 6; ++i) {
    toggles[i].Caption = drawLineNumber(drawLineText, i);
    toggles[i].backColor = kButtonFace;
  }
  return toggles;
}

std::string displayedGroupPlayKey(std::string_view drawLineText) {
  return drawLineGroupPlay(drawLineText);
}

// ---- Search-tab sources ---------------------------------------------------------------------------

bool sortedListLess(std::string_view a, std::string_view b) {
  auto fold = [](char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A')
                                   : static_cast<unsigned char>(c);
  };
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const unsigned char x = fold(a[i]);
    const unsigned char y = fold(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

SearchSources searchSources(DisplayFiles& files) {
  SearchSources result;
  const FileRecords<DrawRecord>& history = files.drawHistory();
  if (history.records.empty()) return result;
  result.Combo2to4Text = drawLine(history.records.front());
  result.List6to9 = listedLines(history, drawLineOf);
  result.Combo2to4Items = result.List6to9;
  std::stable_sort(result.Combo2to4Items.begin(), result.Combo2to4Items.end(),
                   [](const std::string& a, const std::string& b) { return sortedListLess(a, b); });
  return result;
}

// ---- Play lists -------------------------------------------------------------------------------------

std::string numbersLine(const PlayRecord& play) {
  std::string line;
  line.reserve(20);
  for (const std::string& ball : play.balls) line.append(" ").append(ball);
  line.append("   ").append(play.megaBall);
  return line;
}

PreviousPlaysCombo8 previousPlaysCombo8(DisplayFiles& files) {
  PreviousPlaysCombo8 result;
  const std::vector<PlayRecord>& plays = files.previousPlays().records;
  if (plays.empty()) return result;
  result.Combo8Items = drawLines(plays);
  result.Combo8Text = result.Combo8Items.front();
  return result;
}

SelectionCombo13 selectionCombo13(DisplayFiles& files) {
  SelectionCombo13 result;
  const std::vector<std::string>& lines = files.selectionLines().records;
  if (lines.empty()) {
    result.Combo13Text = "**";
    return result;
  }
  result.Combo13Text = "    " + lines.front();
  result.Combo13Items.reserve(lines.size() - 1);
  for (std::size_t i = 1; i < lines.size(); ++i) result.Combo13Items.push_back("    " + lines[i]);
  return result;
}

PlayList previousPlayList(DisplayFiles& files) { return playList(files.previousPlays()); }
PlayList nextPlayList(DisplayFiles& files) { return playList(files.nextPlays()); }

// ---- The runs ---------------------------------------------------------------------------------------

DisplaySteps displaySteps(DisplayFiles& files, DisplayRun run) {
  DisplaySteps s;
  s.captions = listCaptions();
  s.recent = recentDraws(files);
  s.winning = winningPlays(files);
  s.amountList = amountHistory(files);
  s.drawList = drawHistory(files);
  s.repeatButtons = repeats(files);
  if (run == DisplayRun::StartUp) {
    s.previousToggles = previousPlayToggles(files, run);
    s.sources = searchSources(files);
  } else {
    s.sources = searchSources(files);
    s.previousToggles = previousPlayToggles(files, run);
  }
  s.combo8 = previousPlaysCombo8(files);
  s.combo13 = selectionCombo13(files);
  s.previousPlays = previousPlayList(files);
  s.nextPlays = nextPlayList(files);
  return s;
}

MainDisplay loadMainDisplay(const std::filesystem::path& installFolder, std::string_view today) {
  MainDisplay d;
  DisplayFiles files(installFolder);
  const std::string date = trimBlanks(today);
  d.Label1 = currentDateLabel(date);
  d.rollover = rollCalendarOver(files, todayYear(date));
  d.dateLists = writeDateLists(files);
  d.nextPlay = nextPlayDate(files, date);
  d.previousDates = previousPlayDates(files, date);
  d.offer = updateOffer(files, d.previousDates.Combo1Text);
  d.display = displaySteps(files, DisplayRun::StartUp);
  d.failures = files.failures();
  return d;
}

RefreshedDisplay refreshMainDisplay(const std::filesystem::path& installFolder) {
  RefreshedDisplay r;
  DisplayFiles files(installFolder);
  r.display = displaySteps(files, DisplayRun::Refresh);
  r.failures = files.failures();
  return r;
}

}  // namespace marnolt
