// How the listings of a server folder are read: MLSD, and LIST in the Unix
// and the DOS style that servers without MLSD write. The server tests show
// that a real server's listings reach these readers.

#include "update/ftp_names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace marnolt::update {
namespace {

// An entry as "name|file 12" or "name|folder", the size -1 as "?".
std::string shown(const ListedEntry& item) {
  if (item.entry.isFolder) return item.entry.name + "|folder";
  return item.entry.name + "|file " + (item.size < 0 ? "?" : std::to_string(item.size));
}

std::vector<std::string> shown(const std::vector<ListedEntry>& items) {
  std::vector<std::string> result;
  for (const ListedEntry& item : items) result.push_back(shown(item));
  return result;
}

TEST(Listing, ReadsEveryStyleAServerWrites) {
  using Reader = std::function<std::vector<ListedEntry>(std::string_view)>;
  const Reader mlsd = &parseMlsd;
  const Reader list = &parseList;
  struct Case {
    const char* name;
    Reader read;
    std::string listing;
    std::vector<std::string> entries;
  };
  const std::string longName = std::string(300, 'N') + ".Dat";
  const std::vector<Case> cases = {
      // MLSD: facts in any order and letter case.
      {"MLSD files and folders", mlsd,
       "type=file;size=123456;modify=20261126230500; QVLNUM62.Dat\r\n"
       "Size=7;Type=File; QvlMeg.Win\r\n"
       "type=dir;modify=20240105091500; Old draws\r\n"
       "type=cdir; .\r\ntype=pdir; ..\r\n"
       "type=OS.unix=chr-4/1; tty\n",
       {"QVLNUM62.Dat|file 123456", "QvlMeg.Win|file 7", "Old draws|folder", "tty|folder"}},
      // A link's size is the length of the link, not of the file sent.
      {"MLSD link", mlsd, "type=OS.unix=slink:/data/A.dat;size=11; latest.dat\r\n",
       {"latest.dat|file ?"}},
      {"MLSD sizes that are no sizes", mlsd,
       "type=file;size=12abc; A\r\ntype=file;size=-5; B\r\ntype=file;size=; C\r\n"
       "type=file;size=+5; D\r\ntype=file;size=99999999999999999999; E\r\n"
       "type=file;size=9223372036854775807; F\r\ntype=file; G\r\n",
       {"A|file ?", "B|file ?", "C|file ?", "D|file ?", "E|file ?",
        "F|file 9223372036854775807", "G|file ?"}},
      // The name is all that follows the first blank; the plan refuses one
      // that cannot be a file here.
      {"MLSD names as listed", mlsd,
       "type=file;size=1;  lead blank\r\ntype=file;size=1; \r\ntype=file;size=1; " + longName +
           "\r\n",
       {" lead blank|file 1", "|file 1", longName + "|file 1"}},

      {"Unix files, folders and links", list,
       "total 12\r\n"
       "-rw-r--r--   1 owner group   123456 Nov 26 23:05 QVLNUM62.Dat\r\n"
       "drwxr-xr-x   2 owner group     4096 Jan  5  2024 Old draws\r\n"
       "drwxr-xr-x   2 owner group     4096 Jan  5  2024 .\r\n"
       "drwxr-xr-x   9 owner group     4096 Jan  5  2024 ..\r\n"
       "lrwxrwxrwx   1 owner group       12 Nov 26 23:05 latest.dat -> QVLNUM62.Dat\r\n"
       "prw-r--r--   1 owner group        0 Nov 26 23:05 pipe\n"
       "-rw-r--r-- 1 o g 0 Nov 26 23:05 Draw notes.txt\n",
       {"QVLNUM62.Dat|file 123456", "Old draws|folder", "latest.dat|file ?", "pipe|folder",
        "Draw notes.txt|file 0"}},
      {"Unix sizes that are no sizes", list,
       "-rw-r--r-- 1 o g 12abc Nov 26 23:05 A\r\n-rw-r--r-- 1 o g -5 Nov 26 23:05 B\r\n"
       "-rw-r--r-- 1 o g 99999999999999999999 Nov 26 23:05 C\r\n",
       {"A|file ?", "B|file ?", "C|file ?"}},
      {"Unix lines without a name", list,
       "-rw-r--r-- 1 o g 5 Nov 26 23:05\r\n-rw-r--r-- 1 o g 5 Nov 26 23:05   \r\n"
       "-rw-r--r-- 1 o g 5 Nov 26 23:05 " + longName + "\r\n",
       {longName + "|file 5"}},

      {"DOS files and folders", list,
       "12-11-26  11:05PM       123456 QVLNUM62.Dat\r\n"
       "12-11-2026  23:05       <DIR>          Old draws\r\n"
       "01-05-24  09:15AM                    0 Empty file.txt\r\n"
       "1-05-24  9:15am                    7 X\r\n"  // no DOS date: no entry
       "01-05-24  9:15am                    7 Y\r\n"
       "01-05-24  09:15AM       <DIR>          .\r\n"
       "01-05-24  09:15AM       <DIR>          ..\r\n"
       "01-05-24  09:15AM       <JUNCTION>     Link\n",
       {"QVLNUM62.Dat|file 123456", "Old draws|folder", "Empty file.txt|file 0", "Y|file 7",
        "Link|folder"}},
      {"DOS sizes that are no sizes", list,
       "12-11-26  11:05PM  12abc A\r\n12-11-26  11:05PM  -5 B\r\n"
       "12-11-26  11:05PM  99999999999999999999 C\r\n",
       {"A|file ?", "B|file ?", "C|file ?"}},
      {"DOS lines that are no entries", list,
       "12-11-26  11:05PM       123456\r\n12-11-26  11:05PM       123456     \r\n"
       "12-11-26  11:5PM  5 A\r\n12-11-26  noon  5 B\r\n12-11-26\r\n12-1x-26  11:05PM  5 C\r\n",
       {}},
      // One listing of both styles, and lines of neither.
      {"mixed", list,
       "garbage\r\n\r\n12-11-26  11:05PM  5 A\r\n-rw-r--r-- 1 o g 6 Nov 26 23:05 B\r\n",
       {"A|file 5", "B|file 6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shown(c.read(c.listing)), c.entries);
  }
}

}  // namespace
}  // namespace marnolt::update
