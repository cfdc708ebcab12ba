#pragma once
// What the FTP component tells the player when a request to the server
// fails: an error number and a description in plain words, made from what
// happened to the request (TransferFacts). The server's own reply is quoted
// where it refused something; libcurl's texts are never shown.

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "files/record_error.h"
#include "update/transfer_limits.h"

namespace marnolt::update {

// Why one of the component's callbacks ended a request.
enum class TransferEnd {
  No, Stopped, BelowRate, OverTime, NotConnected, FileTooLarge, TotalTooLarge,
  MoreThanListed, ListingTooLong
};

// What a request is about, for its failure's description.
struct TransferRequest {
  std::string refused{};  // what could not be done, followed by the server's refusal
  std::string folder{};   // the server folder it works in
  std::string during{};   // " while receiving X" and the like; empty for commands alone
  std::string file{};     // the file moved, if any
};

// What happened to one request.
struct TransferFacts {
  std::string host{};
  TransferRequest request{};
  TransferLimits limits{};
  CURLcode code = CURLE_OK;
  TransferEnd ended = TransferEnd::No;
  // A local failure met inside a callback: the whole description.
  std::optional<std::string> localError{};
  // The server's last reply line, as the component keeps it.
  std::string lastReply{};
  // The connection had logged in before this request.
  bool loggedIn = false;
  // A TCP connection to the server was made.
  bool connected = false;
  // The operation's overall limit had passed when the request ended.
  bool pastDeadline = false;
  // Data had begun to flow, so the minimum rate was being checked.
  bool dataBegan = false;
  // Bytes of the server's replies to the request.
  long replyBytes = 0;
  // The system's error number of a failed connect; 0 when none.
  long osError = 0;
};

struct TransferFailure {
  std::uint32_t number = 0;  // one of ftp_errors
  std::string description{};
  bool operator==(const TransferFailure&) const = default;
};

// The failure of a request that ended so; nothing when it succeeded.
[[nodiscard]] std::optional<TransferFailure> transferFailure(const TransferFacts& facts);

// Descriptions that checks made before or after a request share with
// transferFailure().
inline constexpr const char* kStoppedDescription = "the transfer was stopped";
std::string serverName(const std::string& host);  // "the server <host>"
std::string tooManyFiles(const std::string& host, const std::string& folder,
                         std::size_t maxFiles);
std::string fileTooLarge(const std::string& host, const std::string& name,
                         std::int64_t maxFileSize);
std::string totalTooLarge(const std::string& host, const std::string& folder,
                          std::int64_t maxTotalSize);
// `what` is "more" or "less".
std::string sentOtherThanListed(const std::string& host, const char* what,
                                const std::string& name);

}  // namespace marnolt::update
