// Which listed files a download fetches, or why it fetches none; no server
// is needed. The server tests show that a real listing reaches these rules.

#include "update/download_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "files/file_replace.h"
#include "update/ftp_component.h"

namespace marnolt::update {
namespace {

// A listed file of 10 bytes by default, or a folder listed with size -1; the inner pair is the
// name and a flag that is true for folders.
ListedEntry file(std::string name, long long size = 10) { return {{std::move(name), false}, size}; }
ListedEntry folder(std::string name) { return {{std::move(name), true}, -1}; }

// The listing of /in on h:21 with the usual files, and `more`.
DownloadListing listingOf(std::vector<ListedEntry> more) {
  // Two 10-byte draw files listed in /in on h:21 under the mask *.*, to be fetched into /data,
  // with no local folders in the way.
  DownloadListing listing{
      "h:21", "/in", "*.*", {file("QVLNUM6.Dat"), file("QVLNUM62.Dat")}, "/data", {}};
  listing.files.insert(listing.files.end(), more.begin(), more.end());
  return listing;
}

// Four files, 100 bytes each and 150 bytes in all; the two usual files plus three more make five,
// one over the count.
TransferLimits smallLimits() {
  TransferLimits limits;
  limits.maxFiles = 4;
  limits.maxFileSize = 100;
  limits.maxTotalSize = 150;
  return limits;
}

// The names a plan fetches.
std::vector<std::string> fetched(const DownloadPlan& plan) {
  std::vector<std::string> names;
  for (const ListedEntry& item : plan.files) names.push_back(item.entry.name);
  return names;
}

// Each total sums the sizes of the fetched files only: the draw files give 2 × 10 = 20, and a size
// of -1 adds nothing. In the last case QVL6MEG8.PLY makes 30, and the 1000-byte QVL6MEG2.SAV is
// passed over without tripping the 100-byte limit.
TEST(DownloadPlan, FetchesTheListedFilesButNeverThePlayersOrItsOwn) {
  struct Case {
    const char* name;
    DownloadListing listing;
    std::vector<std::string> fetched;
    long long total;
  };
  DownloadListing masked = listingOf({file("QvlMeg.Win")});
  // The lower-case mask still takes both .Dat files and leaves QvlMeg.Win out, so the mask is
  // matched here without regard to case.
  masked.mask = "*.dat";
  const std::vector<Case> cases = {
      {"the draw files", listingOf({}), {"QVLNUM6.Dat", "QVLNUM62.Dat"}, 20},
      {"folders are no files", listingOf({folder("old"), folder("..")}),
       {"QVLNUM6.Dat", "QVLNUM62.Dat"}, 20},
      {"sizes not listed count as none", listingOf({file("A.TXT", -1)}),
       {"QVLNUM6.Dat", "QVLNUM62.Dat", "A.TXT"}, 20},
      {"a mask", masked, {"QVLNUM6.Dat", "QVLNUM62.Dat"}, 20},
      // However the server spells them, and however large.
      {"the player's files, the markers and our temporary files",
       listingOf({file("qvl6meg1.ply"), file("QVL6MEG7.PLY"), file("QVL6MEG2.SAV", 1000),
                  file("QVL6ROLL.PND"), file("qvl6updt.pnd"), file("QUIBSOR.EXE"),
                  file(".marnolt-new.a1B2c3.tmp"), file("QVL6MEG8.PLY")}),
       {"QVLNUM6.Dat", "QVLNUM62.Dat", "QVL6MEG8.PLY"}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto planned = planDownload(c.listing, smallLimits());
    // On an unexpected failure the assertion prints its description and ends the case.
    ASSERT_TRUE(std::holds_alternative<DownloadPlan>(planned))
        << std::get<TransferFailure>(planned).description;
    EXPECT_EQ(fetched(std::get<DownloadPlan>(planned)), c.fetched);
    EXPECT_EQ(std::get<DownloadPlan>(planned).listedTotal, c.total);
  }
}

TEST(DownloadPlan, RefusesTheWholeDownloadBeforeAnythingIsFetched) {
  struct Case {
    const char* name;
    DownloadListing listing;
    TransferFailure failure;
  };
  DownloadListing folderHere = listingOf({});
  // A local folder with the name of a listed file makes the whole plan fail with kLocal.
  folderHere.localFolders = {"QVLNUM62.Dat"};
  // Against smallLimits, A and B at 70 bytes each pass the 100-byte file limit, but with the two
  // 10-byte draw files they make 160, over 150; BIG at 101 is one byte over. In the bad-name case
  // ".." is reported although the case twins come before it.
  const std::vector<Case> cases = {
      {"a name that leaves the folder", listingOf({file("../evil")}),
       {ftp_errors::kBadName,
        "refused the name \"../evil\" listed in /in on h:21: a name with a folder separator"}},
      {"the parent folder as a file", listingOf({file("..")}),
       {ftp_errors::kBadName, "refused the name \"..\" listed in /in on h:21: not a file name"}},
      {"a backslash", listingOf({file("a\\b")}),
       {ftp_errors::kBadName,
        "refused the name \"a\\b\" listed in /in on h:21: a name with a folder separator"}},
      {"a control character", listingOf({file("a\x01.Dat")}),
       {ftp_errors::kBadName,
        "refused the name \"a\\x01.Dat\" listed in /in on h:21: a name with a control character"}},
      // No file can have it here: the set would stop half-way in place.
      {"a name of 300 bytes", listingOf({file(std::string(300, 'N'))}),
       {ftp_errors::kBadName, "refused the name \"" + std::string(300, 'N') +
                                  "\" listed in /in on h:21: a name longer than 255 bytes"}},
      // Both would land on one file; checked over every listed file, the
      // ones passed over included.
      {"names equal but for case", listingOf({file("qvlnum62.DAT")}),
       {ftp_errors::kBadName,
        "the folder /in on the server h:21 lists both QVLNUM62.Dat and qvlnum62.DAT"}},
      {"a bad name before case twins", listingOf({file("qvlnum6.dat"), file("..")}),
       {ftp_errors::kBadName, "refused the name \"..\" listed in /in on h:21: not a file name"}},
      {"a folder where a file goes", folderHere,
       {ftp_errors::kLocal, folderInTheWay("QVLNUM62.Dat", "/data")}},
      {"only files the download never takes",
       {"h:21", "/in", "*.*", {file("QVL6MEG1.PLY"), folder("sub")}, "/data", {}},
       {ftp_errors::kNoFiles, "no files to fetch in /in on h:21"}},
      {"more files than the limit", listingOf({file("A"), file("B"), file("C")}),
       {ftp_errors::kTooMuch, tooManyFiles("h:21", "/in", 4)}},
      {"a file over the limit", listingOf({file("BIG", 101)}),
       {ftp_errors::kTooMuch, fileTooLarge("h:21", "BIG", 100)}},
      {"files over the limit together", listingOf({file("A", 70), file("B", 70)}),
       {ftp_errors::kTooMuch, totalTooLarge("h:21", "/in", 150)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must fail the whole plan; none may yield a plan without the offending entry.
    const auto planned = planDownload(c.listing, smallLimits());
    ASSERT_TRUE(std::holds_alternative<TransferFailure>(planned));
    // The description and the number are compared separately, so a failing check shows which of
    // the two differs.
    EXPECT_EQ(std::get<TransferFailure>(planned).description, c.failure.description);
    EXPECT_EQ(std::get<TransferFailure>(planned).number, c.failure.number);
  }
}

}  // namespace
}  // namespace marnolt::update
