#include "update/download_plan.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "files/file_replace.h"
#include "files/paths.h"
#include "update/ftp_component.h"

namespace marnolt::update {

namespace {

// Two listed files whose names are equal but for letter case, in the
// listing's order.
std::optional<std::pair<std::string, std::string>> caseTwins(const std::vector<ListedEntry>& files) {
  std::vector<std::pair<std::string, std::size_t>> folded;  // lower-case name, place in the listing
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string name = files[i].entry.name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    folded.emplace_back(std::move(name), i);
  }
  std::sort(folded.begin(), folded.end());
  for (std::size_t i = 1; i < folded.size(); ++i) {
    if (folded[i].first == folded[i - 1].first) {
      return std::pair(files[folded[i - 1].second].entry.name, files[folded[i].second].entry.name);
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<DownloadPlan, TransferFailure> planDownload(const DownloadListing& listing,
                                                         const TransferLimits& limits) {
  std::vector<ListedEntry> files;
  for (const ListedEntry& item : listing.files) {
    if (!item.entry.isFolder) files.push_back(item);
  }
  // Every name is checked before anything is written.
  for (const ListedEntry& item : files) {
    const std::string problem = fileNameProblem(item.entry.name);
    if (!problem.empty()) {
      return TransferFailure{ftp_errors::kBadName,
                             "refused the name " + quotedForMessage(item.entry.name) +
                                 " listed in " + listing.folder + " on " + listing.host + ": " +
                                 problem};
    }
  }
  // Two names that differ only in letter case would land on one file here.
  if (const auto twins = caseTwins(files)) {
    return TransferFailure{ftp_errors::kBadName, "the folder " + listing.folder + " on " +
                                                     serverName(listing.host) + " lists both " +
                                                     twins->first + " and " + twins->second};
  }
  DownloadPlan plan;
  for (ListedEntry& item : files) {
    const std::string& name = item.entry.name;
    if (!matchesMask(listing.mask, name)) continue;
    // The player's files and the download's own stay as they are here,
    // whatever a server lists.
    if (isKeptFromSets(name)) continue;
    // A folder standing where the file goes would stop its rename half-way
    // through the replacement: refused before anything is fetched.
    if (listing.localFolders.contains(name)) {
      return TransferFailure{ftp_errors::kLocal, folderInTheWay(name, listing.localFolder)};
    }
    plan.files.push_back(std::move(item));
  }
  if (plan.files.empty()) {
    return TransferFailure{ftp_errors::kNoFiles,
                           "no files to fetch in " + listing.folder + " on " + listing.host};
  }
  if (plan.files.size() > limits.maxFiles) {
    return TransferFailure{ftp_errors::kTooMuch,
                           tooManyFiles(listing.host, listing.folder, limits.maxFiles)};
  }
  for (const ListedEntry& item : plan.files) {
    if (item.size > limits.maxFileSize) {
      return TransferFailure{ftp_errors::kTooMuch,
                             fileTooLarge(listing.host, item.entry.name, limits.maxFileSize)};
    }
    plan.listedTotal += std::max<long long>(item.size, 0);
  }
  if (plan.listedTotal > limits.maxTotalSize) {
    return TransferFailure{ftp_errors::kTooMuch,
                           totalTooLarge(listing.host, listing.folder, limits.maxTotalSize)};
  }
  return plan;
}

}  // namespace marnolt::update
