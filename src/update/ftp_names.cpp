#include "update/ftp_names.h"

#include <fnmatch.h>

#include <cctype>
#include <cstdio>

namespace marnolt::update {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> result;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) result.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return result;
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
  if (mask == "*.*" || mask == "*") return true;
  return ::fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0;
}

std::string quotedForMessage(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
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
    while (!facts.empty()) {
      const std::size_t end = facts.find(';');
      std::string_view fact = facts.substr(0, end);
      facts = end == std::string_view::npos ? "" : facts.substr(end + 1);
      if (startsWithNoCase(fact, "type=")) {
        std::string_view type = fact.substr(5);
        if (startsWithNoCase(type, "cdir") || startsWithNoCase(type, "pdir")) skip = true;
        else if (startsWithNoCase(type, "dir")) item.entry.isFolder = true;
        else if (!startsWithNoCase(type, "file") && !startsWithNoCase(type, "os.unix=slink"))
          item.entry.isFolder = true;  // devices and the like are no files to fetch
      } else if (startsWithNoCase(fact, "size=")) {
        try {
          item.size = std::stoll(std::string(fact.substr(5)));
        } catch (...) {
          item.size = -1;
        }
      }
    }
    if (!skip) result.push_back(std::move(item));
  }
  return result;
}

std::vector<ListedEntry> parseUnixList(std::string_view listing) {
  std::vector<ListedEntry> result;
  for (std::string_view line : lines(listing)) {
    if (startsWithNoCase(line, "total ")) continue;
    // Eight blank-separated fields come before the name.
    std::size_t at = 0;
    std::vector<std::string_view> fields;
    for (int i = 0; i < 8 && at < line.size(); ++i) {
      const std::size_t start = line.find_first_not_of(' ', at);
      if (start == std::string_view::npos) break;
      const std::size_t end = line.find(' ', start);
      fields.push_back(line.substr(start, end - start));
      at = end == std::string_view::npos ? line.size() : end + 1;
    }
    if (fields.size() < 8 || at >= line.size()) continue;
    ListedEntry item;
    std::string_view name = line.substr(at);
    if (fields[0].front() == 'l') name = name.substr(0, name.find(" -> "));
    if (name == "." || name == "..") continue;
    item.entry.name = std::string(name);
    item.entry.isFolder = fields[0].front() != '-' && fields[0].front() != 'l';
    try {
      item.size = std::stoll(std::string(fields[4]));
    } catch (...) {
      item.size = -1;
    }
    result.push_back(std::move(item));
  }
  return result;
}

}  // namespace marnolt::update
