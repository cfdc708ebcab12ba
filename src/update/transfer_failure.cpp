/*
 * Turns what happened to one FTP request into an ftp_errors number and a plain-words description.
 * It also supplies the description builders that checks made before or after a request reuse.
 * transferFailure decides in a fixed order: success or a stop, then a callback's reason for ending
 * (with a bare libcurl time-out reread), then a local error, then an overlong reply, then the
 * libcurl code, and last the server's final reply line.
 */
#include "update/transfer_failure.h"

#include <chrono>

#include "update/ftp_component.h"

namespace marnolt::update {

namespace {

// A sound server's replies to one request come to a few hundred bytes;
// libcurl gives up on a request whose replies pass 300 KB.
constexpr long kLongestReplies = 64 * 1024;

// "256 MB", or a byte count where that is not a whole number of MB.
std::string sizeText(std::int64_t bytes) {
  // Example: 268435456 bytes gives "256 MB"; 1048577 is not a whole number of MB and gives
  // "1048577 bytes"; 1 gives "1 byte" and 0 gives "0 bytes".
  constexpr std::int64_t kMB = std::int64_t{1} << 20;
  if (bytes >= kMB && bytes % kMB == 0) return std::to_string(bytes / kMB) + " MB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

// "10 minutes", "3 seconds" or "1500 milliseconds".
std::string durationText(std::chrono::milliseconds span) {
  const auto count = span.count();
  const auto unit = [](long long n, const char* one) {
    return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
  };
  // Minutes need a positive count, so 0 ms gives "0 seconds"; 600000 gives "10 minutes", 3000
  // gives "3 seconds" and 1500 gives "1500 milliseconds".
  if (count > 0 && count % 60000 == 0) return unit(count / 60000, "minute");
  if (count % 1000 == 0) return unit(count / 1000, "second");
  return unit(count, "millisecond");
}

// rfind starting at position 0 can only match at the start, so this is a prefix test; "5501" also
// starts with "550".
bool startsWith(const std::string& reply, const char* code) { return reply.rfind(code, 0) == 0; }

}  // namespace

std::string serverName(const std::string& host) { return "the server " + host; }

std::string tooManyFiles(const std::string& host, const std::string& folder,
                         std::size_t maxFiles) {
  return "the folder " + folder + " on " + serverName(host) + " holds more than " +
         std::to_string(maxFiles) + " files";
}

std::string fileTooLarge(const std::string& host, const std::string& name,
                         std::int64_t maxFileSize) {
  return "the file " + name + " on " + serverName(host) + " is larger than " +
         sizeText(maxFileSize);
}

std::string totalTooLarge(const std::string& host, const std::string& folder,
                          std::int64_t maxTotalSize) {
  return "the files in " + folder + " on " + serverName(host) + " come to more than " +
         sizeText(maxTotalSize);
}

std::string sentOtherThanListed(const std::string& host, const char* what,
                                const std::string& name) {
  return serverName(host) + " sent " + what + " than its listing announced for " + name;
}

std::optional<TransferFailure> transferFailure(const TransferFacts& facts) {
  const std::string server = serverName(facts.host);
  const TransferRequest& request = facts.request;
  const TransferLimits& limits = facts.limits;
  TransferEnd ended = facts.ended;
  if (facts.code == CURLE_OK) {
    // A request that libcurl finished still counts as stopped when a callback marked it Stopped.
    if (ended != TransferEnd::Stopped) return std::nullopt;
    return TransferFailure{ftp_errors::kStopped, kStoppedDescription};
  }
  // libcurl's own time-outs: past the overall limit, or data that began
  // and then stopped, which came through too slowly as well.
  if (ended == TransferEnd::No && facts.code == CURLE_OPERATION_TIMEDOUT) {
    if (facts.pastDeadline) {
      ended = TransferEnd::OverTime;
    } else if (facts.dataBegan) {
      ended = TransferEnd::BelowRate;
    }
  }
  // Each callback reason gives a fixed number and description; only No falls through to the checks
  // that follow.
  switch (ended) {
    case TransferEnd::Stopped:
      return TransferFailure{ftp_errors::kStopped, kStoppedDescription};
    case TransferEnd::BelowRate:
      return TransferFailure{ftp_errors::kTooSlow, server + " was too slow: less than " +
                                                       std::to_string(limits.minimumRate) +
                                                       " bytes a second came through"};
    case TransferEnd::OverTime:
      return TransferFailure{ftp_errors::kTooSlow,
                             server + " was too slow: the transfer did not end within " +
                                 durationText(limits.overallLimit)};
    case TransferEnd::NotConnected:
      return TransferFailure{ftp_errors::kTimeout, "could not reach " + server + ": no answer"};
    case TransferEnd::FileTooLarge:
      return TransferFailure{ftp_errors::kTooMuch,
                             fileTooLarge(facts.host, request.file, limits.maxFileSize)};
    case TransferEnd::TotalTooLarge:
      return TransferFailure{ftp_errors::kTooMuch,
                             totalTooLarge(facts.host, request.folder, limits.maxTotalSize)};
    case TransferEnd::MoreThanListed:
      return TransferFailure{ftp_errors::kTransfer,
                             sentOtherThanListed(facts.host, "more", request.file)};
    case TransferEnd::ListingTooLong:
      return TransferFailure{ftp_errors::kTooMuch,
                             tooManyFiles(facts.host, request.folder, limits.maxFiles)};
    case TransferEnd::No:
      break;
  }
  // A local error from a callback outranks the libcurl code and the server reply, and its text is
  // used whole.
  if (facts.localError) return TransferFailure{ftp_errors::kLocal, *facts.localError};

  const std::string& reply = facts.lastReply;
  // Any sign of contact (a login, any reply line, a TCP connection) counts as reached. This
  // separates "could not reach" from "did not answer" and from a lost connection.
  const bool reached = facts.loggedIn || !reply.empty() || facts.connected;
  // A first character of '4' or above marks a refusal, so 4xx and 5xx replies such as "550 No such
  // file" are quoted.
  const bool serverRefused = !reply.empty() && reply[0] >= '4';
  const std::string lost = "the connection to " + server + " was lost" + request.during;
  // A receive error after more than 65536 bytes of replies is put down to an overlong reply. This
  // check comes before the switch, where CURLE_RECV_ERROR would otherwise read as a lost
  // connection.
  if (facts.code == CURLE_RECV_ERROR && facts.replyBytes > kLongestReplies) {
    return TransferFailure{ftp_errors::kTooMuch, server + " sent a reply that was too long"};
  }
  switch (facts.code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return TransferFailure{ftp_errors::kConnect,
                             "could not reach " + server + ": there is no such host"};
    case CURLE_COULDNT_CONNECT:
      return TransferFailure{
          ftp_errors::kConnect,
          "could not reach " + server +
              (facts.osError ? ": " + systemError(static_cast<int>(facts.osError)) : "")};
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
      // The same time-out reads two ways: with no sign of contact the server is unreachable; after
      // contact it stopped answering.
      if (!reached) {
        return TransferFailure{ftp_errors::kTimeout, "could not reach " + server + ": no answer"};
      }
      return TransferFailure{ftp_errors::kNoAnswer, server + " did not answer"};
    case CURLE_LOGIN_DENIED:
      return TransferFailure{ftp_errors::kLogin,
                             server + " refused the login" + (serverRefused ? ": " + reply : "")};
    case CURLE_REMOTE_ACCESS_DENIED:
      // The server would not change into the folder.
      if (serverRefused && startsWith(reply, "550")) {
        return TransferFailure{ftp_errors::kServer, "the folder " + request.folder +
                                                        " is missing on " + server + ": " + reply};
      }
      // Access denied without a 550 reply goes on to the general reply checks below.
      break;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
      return TransferFailure{ftp_errors::kTransfer, lost};
    default:
      break;
  }
  // 426 (transfer aborted) and 421 (closing) mean a broken connection;
  // any other refusal is the server's answer, quoted.
  const bool cut = startsWith(reply, "426") || startsWith(reply, "421");
  // Example: refused "could not list the folder" and the reply "530 Not logged in" give "could not
  // list the folder: 530 Not logged in". A 426 or 421 reply skips this and reads as a lost
  // connection.
  if (serverRefused && !cut) {
    return TransferFailure{ftp_errors::kServer, request.refused + ": " + reply};
  }
  // With no refusal to quote, no contact reads as unreachable; anything else reads as a lost
  // connection, with the request's during text added.
  if (!reached) return TransferFailure{ftp_errors::kConnect, "could not reach " + server};
  return TransferFailure{ftp_errors::kTransfer, lost};
}

}  // namespace marnolt::update
