#pragma once
// Names and listings of FTP transfers: splitting "<folder>/*.*" patterns,
// matching masks, quoting names for messages and reading server listings.
// (Whether a name can be a file here is records/paths.h' fileNameProblem.)

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "update/ftp_component.h"

namespace marnolt::update {

struct FilePattern {
  std::string folder;  // "" when the pattern has no folder part
  std::string mask;    // "*.*" and "*" match every name
};

// Splits at the last of `separators`: "/data\*.*" gives "/data" and "*.*";
// "/*.*" gives "/" and "*.*".
FilePattern splitPattern(std::string_view pattern, std::string_view separators);

// Whether `name` matches a mask ("*.*" and "*" match every name; other masks
// are shell patterns compared without regard to case).
bool matchesMask(const std::string& mask, const std::string& name);

// `text` with control characters written as \xNN, quoted, for messages.
std::string quotedForMessage(std::string_view text);

// A listed entry with its size when the server gave one (-1 otherwise).
struct ListedEntry {
  FolderEntry entry;
  long long size = -1;
};

// Reads an MLSD listing. The current and parent folder entries are left out.
std::vector<ListedEntry> parseMlsd(std::string_view listing);

// Reads a LIST listing in the usual Unix form ("drwxr-xr-x ... name").
std::vector<ListedEntry> parseUnixList(std::string_view listing);

}  // namespace marnolt::update
