#pragma once
// Which files of a server folder a download fetches: decided from the
// folder's listing, the limits and what the local folder holds, before
// anything is fetched or written. No I/O: the component lists, plans, then
// fetches what the plan names.

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "update/ftp_names.h"
#include "update/transfer_failure.h"
#include "update/transfer_limits.h"

namespace marnolt::update {

struct DownloadListing {
  std::string host;                // the server, as messages name it ("host:port")
  std::string folder;              // the server folder listed
  std::string mask;                // which names to fetch ("*.*": all)
  std::vector<ListedEntry> files;  // the listing, in the server's order
  // The local folder, and the listed names at which a folder stands in it
  // (as the local name is found there, without regard to case).
  std::string localFolder;
  std::set<std::string> localFolders;
};

struct DownloadPlan {
  std::vector<ListedEntry> files;  // to fetch, in the listing's order
  std::int64_t listedTotal = 0;    // their listed sizes together
};

// The files to fetch, or the one failure that refuses the whole download:
// every listed file (folders aside) must have a name that can be a file here
// and none may differ from another only in letter case; of those matching
// the mask, names a download never replaces (isKeptFromSets) are passed
// over; a folder at a fetched file's local name, no file left to fetch, more
// than maxFiles files, one over maxFileSize or all over maxTotalSize bytes
// refuse it.
[[nodiscard]]
std::variant<DownloadPlan, TransferFailure> planDownload(const DownloadListing& listing,
                                                         const TransferLimits& limits);

}  // namespace marnolt::update
