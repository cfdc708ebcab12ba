#pragma once
// The bounds of the FTP component's transfers: how long a server may keep us
// waiting, how slowly it may send, and how many and how large the files of
// one download may be.

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "files/file_io.h"

namespace marnolt::update {

struct TransferLimits {
  // How long a TCP connect to the server (a data connection among them;
  // in active mode, the server's connect to us) may take. A connection
  // that libcurl makes anew after the log-in (the server dropped it) gets
  // this long for its greeting and log-in too.
  std::chrono::milliseconds connectTimeout{15000};
  // An answer (the greeting and the log-in's among them), or a transfer's
  // data, with no byte for this long: the server did not answer.
  std::chrono::seconds stallLimit{30};
  // Once a transfer's data flow, fewer than minimumRate bytes a second,
  // averaged over rateWindow, end it as too slow.
  std::int64_t minimumRate = 1024;
  std::chrono::milliseconds rateWindow{std::chrono::seconds(60)};
  // The whole of one download (connecting, listing and every file), or of
  // one other operation, may take this long.
  std::chrono::milliseconds overallLimit{std::chrono::minutes(10)};
  // At most this many files are fetched from one folder, none larger than
  // maxFileSize bytes (the size above which no record file is read
  // either), and all together no more than maxTotalSize bytes.
  std::size_t maxFiles = 300;
  std::int64_t maxFileSize = static_cast<std::int64_t>(kRecordFileSizeCap);
  std::int64_t maxTotalSize = std::int64_t{64} << 20;
};

}  // namespace marnolt::update
