/*
 * Turns server folder listings into ListedEntry values and handles name patterns for the download.
 * parseMlsd splits each MLSD line into facts and a name. parseList sends a line whose first field
 * reads as a date to dosEntry, and any other line to unixEntry. Both cut the leading columns off
 * with afterFields and keep the rest as the name. Sizes that are not plain whole numbers become
 * -1, and lines that hold no usable entry are dropped.
 */
#include "update/ftp_names.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

#include "records/records.h"

namespace marnolt::update {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so a prefix with an upper-case letter never matches.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> result;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A '\r' before the '\n' is dropped and empty lines are left out, so a trailing newline yields
    // no entry.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) result.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return result;
}

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

// The size a listing gives: a whole number of bytes, nothing else in it, that
// a long long holds; -1 for anything else.
long long listedSize(std::string_view text) {
  unsigned long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars takes no sign and stops at the first non-digit, so "12a" leaves stop short and "-5"
  // fails; either gives -1, as does 9223372036854775808, one past long long's maximum.
  if (text.empty() || error != std::errc() || stop != end ||
      value > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
    return -1;
  }
  return static_cast<long long>(value);
}

// The first `count` blank-separated fields of `line` go to `fields`; what
// follows the one blank after the last of them is returned. Nothing when the
// line holds fewer fields or nothing after them.
std::optional<std::string_view> afterFields(std::string_view line, std::size_t count,
                                            std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t at = 0;
  // Blank runs between fields are skipped. Only the one blank after the last field is consumed, so
  // for "a b c  x" with count 3 the rest is " x". A field must end in a blank, so a line ending
  // right after the count-th field gives nothing.
  while (fields.size() < count) {
    const std::size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) return std::nullopt;
    fields.push_back(line.substr(start, end - start));
    at = end + 1;
  }
  if (at >= line.size()) return std::nullopt;
  return line.substr(at);
}

// A name of a LIST line: blanks only are the padding of a line without one.
bool isListedName(std::string_view name) {
  return name.find_first_not_of(' ') != std::string_view::npos && name != "." && name != "..";
}

// "-rw-r--r--   1 owner group   123456 Nov 26 23:05 QVLNUM62.Dat"
std::optional<ListedEntry> unixEntry(std::string_view line, std::vector<std::string_view>& fields) {
  if (startsWithNoCase(line, "total ")) return std::nullopt;
  std::optional<std::string_view> name = afterFields(line, 8, fields);
  if (!name) return std::nullopt;
  const char type = fields[0].front();
  // For a link, only the part before " -> " is the name.
  if (type == 'l') name = name->substr(0, name->find(" -> "));
  if (!isListedName(*name)) return std::nullopt;
  ListedEntry item;
  item.entry.name = std::string(*name);
  // Any type but '-' or 'l', such as 'd', counts as a folder; only a '-' line reads its fifth
  // field as the size.
  item.entry.isFolder = type != '-' && type != 'l';
  if (type == '-') item.size = listedSize(fields[4]);
  return item;
}

// "12-11-26" or "12-11-2026".
bool isDosDate(std::string_view field) {
  // A length of 8 or 10 allows a two- or four-digit year; the dashes must sit at places 2 and 5.
  if (field.size() != 8 && field.size() != 10) return false;
  const DateParts parts = dateParts(field);
  return isDigits(parts.month) && field[2] == '-' && isDigits(parts.day) && field[5] == '-' &&
         isDigits(parts.year);
}

// "11:05PM", "9:05am" or "23:05".
bool isDosTime(std::string_view field) {
  // A trailing am or pm in either case is dropped first. Then one or two hour digits, a colon and
  // exactly two minute digits must remain: "9:05am" passes, "9:5" and "123:05" do not.
  if (field.size() > 2 && (startsWithNoCase(field.substr(field.size() - 2), "am") ||
                           startsWithNoCase(field.substr(field.size() - 2), "pm"))) {
    field.remove_suffix(2);
  }
  const std::size_t colon = field.find(':');
  return colon != std::string_view::npos && colon >= 1 && colon <= 2 &&
         isDigits(field.substr(0, colon)) && field.size() == colon + 3 &&
         isDigits(field.substr(colon + 1));
}

// "12-11-26  11:05PM       123456 QVLNUM62.Dat", "... <DIR>          Old".
std::optional<ListedEntry> dosEntry(std::string_view line, std::vector<std::string_view>& fields) {
  std::optional<std::string_view> rest = afterFields(line, 3, fields);
  if (!rest || !isDosDate(fields[0]) || !isDosTime(fields[1])) return std::nullopt;
  // The name follows the blanks that pad the size's column.
  const std::string_view name = rest->substr(std::min(rest->find_first_not_of(' '), rest->size()));
  if (!isListedName(name)) return std::nullopt;
  ListedEntry item;
  item.entry.name = std::string(name);
  // "<DIR>", and the like of it ("<JUNCTION>"): no file to fetch.
  item.entry.isFolder = fields[2].front() == '<';
  if (!item.entry.isFolder) item.size = listedSize(fields[2]);
  return item;
}

}  // namespace

FilePattern splitPattern(std::string_view pattern, std::string_view separators) {
  const std::size_t at = pattern.find_last_of(separators);
  if (at == std::string_view::npos) return {"", std::string(pattern)};
  std::string folder(pattern.substr(0, at));
  if (folder.empty()) folder = std::string(1, pattern[at]);
  return {folder, std::string(pattern.substr(at + 1))};
}

bool matchesMask(const std::string& mask, const std::string& name) {
  // The catch-all masks skip fnmatch, so they also match names starting with a dot, which
  // FNM_PERIOD would keep "*.*" from matching. Other masks ignore case.
  if (mask == "*.*" || mask == "*") return true;
  return ::fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0;
}

std::string quotedForMessage(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Control bytes and DEL are written as \x and two hex digits, a newline as \x0A; other bytes
    // pass unchanged.
    if (u < 0x20 || u == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::vector<ListedEntry> parseMlsd(std::string_view listing) {
  std::vector<ListedEntry> result;
  for (std::string_view line : lines(listing)) {
    // "fact=value;fact=value; name": the name follows the first blank.
    const std::size_t blank = line.find(' ');
    std::string_view facts = blank == std::string_view::npos ? "" : line.substr(0, blank);
    std::string_view name = blank == std::string_view::npos ? line : line.substr(blank + 1);
    ListedEntry item;
    item.entry.name = std::string(name);
    bool skip = false;
    bool link = false;
    while (!facts.empty()) {
      const std::size_t end = facts.find(';');
      std::string_view fact = facts.substr(0, end);
      facts = end == std::string_view::npos ? "" : facts.substr(end + 1);
      if (startsWithNoCase(fact, "type=")) {
        // cdir and pdir entries are dropped. A type other than file, dir or a Unix symlink marks
        // the entry a folder, so it is never fetched.
        std::string_view type = fact.substr(5);
        link = startsWithNoCase(type, "os.unix=slink");
        if (startsWithNoCase(type, "cdir") || startsWithNoCase(type, "pdir")) skip = true;
        else if (startsWithNoCase(type, "dir")) item.entry.isFolder = true;
        else if (!startsWithNoCase(type, "file") && !link)
          item.entry.isFolder = true;  // devices and the like are no files to fetch
      } else if (startsWithNoCase(fact, "size=")) {
        item.size = listedSize(fact.substr(5));
      }
    }
    // Set after the fact loop, so a link has no size whichever order its type and size facts come
    // in.
    if (link) item.size = -1;
    if (!skip) result.push_back(std::move(item));
  }
  return result;
}

std::vector<ListedEntry> parseList(std::string_view listing) {
  std::vector<ListedEntry> result;
  std::vector<std::string_view> fields;
  for (std::string_view line : lines(listing)) {
    const std::size_t first = line.find_first_not_of(' ');
    const std::string_view firstField =
        first == std::string_view::npos ? "" : line.substr(first, line.find(' ', first) - first);
    std::optional<ListedEntry> item =
        isDosDate(firstField) ? dosEntry(line, fields) : unixEntry(line, fields);
    if (item) result.push_back(std::move(*item));
  }
  return result;
}

}  // namespace marnolt::update
