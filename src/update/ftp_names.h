#pragma once
// Names and listings of FTP transfers: splitting "<folder>/*.*" patterns,
// matching masks, quoting names for messages and reading server listings.
// (Whether a name can be a file here is files/paths.h' fileNameProblem.)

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
// A size that is not a whole number of bytes (a sign, other characters, too
// large to count) is no size, and neither is a link's: its listing gives the
// length of the link, not of the file sent.
struct ListedEntry {
  FolderEntry entry;
  long long size = -1;
};

// Reads an MLSD listing. The current and parent folder entries are left out.
std::vector<ListedEntry> parseMlsd(std::string_view listing);

// Reads a LIST listing, line by line in either form servers use:
//   Unix: "-rw-r--r--   1 owner group   123456 Nov 26 23:05 QVLNUM62.Dat"
//         (only "-" and "l" lines are files; "total" lines and the
//         target of a link, " -> ...", are left out);
//   DOS:  "12-11-26  11:05PM       123456 QVLNUM62.Dat" or, for a folder,
//         "12-11-2026  23:05       <DIR>          Old draws"
//         (two- or four-digit years, 12- or 24-hour times).
// A name runs to the end of its line, blanks included. The current and
// parent folder entries, and lines of neither form, are left out.
std::vector<ListedEntry> parseList(std::string_view listing);

}  // namespace marnolt::update
