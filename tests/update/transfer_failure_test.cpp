// How the outcome of one request becomes the player's description, for
// every way a request can end; no server is needed. The server tests show
// that a real server's misbehaviour ends a request in these ways.

#include "update/transfer_failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "update/ftp_component.h"

namespace marnolt::update {
namespace {

using std::chrono::milliseconds;

// A file fetched from /in on the server h:21, with small limits.
TransferFacts fetchOfA() {
  // Each case starts from these facts and changes only the fields named. The request holds a lead
  // text, the folder, a suffix that the "lost" description ends with, and the file name. The
  // limits appear in the messages: 1 << 20 shows as "1 MB", 30000 as "30000 bytes", 10 minutes as
  // "10 minutes" and 3 as "3 files".
  TransferFacts facts;
  facts.host = "h:21";
  facts.request = {"could not fetch /in/A.dat from the server h:21", "/in",
                   " while receiving A.dat", "A.dat"};
  facts.limits.minimumRate = 1024;
  facts.limits.overallLimit = std::chrono::minutes(10);
  facts.limits.maxFiles = 3;
  facts.limits.maxFileSize = 1 << 20;
  facts.limits.maxTotalSize = 30000;
  return facts;
}

TEST(TransferFailure, DescribesHowTheRequestEnded) {
  struct Case {
    const char* name;
    std::function<void(TransferFacts&)> happened;
    std::optional<TransferFailure> failure;
  };
  const std::string lost = "the connection to the server h:21 was lost while receiving A.dat";
  // A stop asked for is reported even when the code itself shows no error; only the untouched
  // facts give no failure.
  const std::vector<Case> cases = {
      {"done", [](TransferFacts&) {}, std::nullopt},
      {"done, a stop asked for at its end",
       [](TransferFacts& f) { f.ended = TransferEnd::Stopped; },
       TransferFailure{ftp_errors::kStopped, "the transfer was stopped"}},

      // A callback ended it: its reason wins over libcurl's code.
      {"stopped",
       [](TransferFacts& f) {
         // When a callback sets `ended`, that reason decides the result. The libcurl code and the
         // local error text are then ignored.
         f.code = CURLE_ABORTED_BY_CALLBACK;
         f.ended = TransferEnd::Stopped;
         f.localError = "could not write A.dat: input/output error";
       },
       TransferFailure{ftp_errors::kStopped, "the transfer was stopped"}},
      {"below the minimum rate",
       [](TransferFacts& f) {
         f.code = CURLE_ABORTED_BY_CALLBACK;
         f.ended = TransferEnd::BelowRate;
       },
       TransferFailure{ftp_errors::kTooSlow,
                       "the server h:21 was too slow: less than 1024 bytes a second came through"}},
      {"over the overall limit",
       [](TransferFacts& f) {
         f.code = CURLE_ABORTED_BY_CALLBACK;
         f.ended = TransferEnd::OverTime;
       },
       TransferFailure{ftp_errors::kTooSlow,
                       "the server h:21 was too slow: the transfer did not end within 10 minutes"}},
      {"no TCP connection within the connect time-out",
       [](TransferFacts& f) {
         f.code = CURLE_ABORTED_BY_CALLBACK;
         f.ended = TransferEnd::NotConnected;
       },
       TransferFailure{ftp_errors::kTimeout, "could not reach the server h:21: no answer"}},
      {"a file larger than the cap",
       [](TransferFacts& f) {
         f.code = CURLE_WRITE_ERROR;
         f.ended = TransferEnd::FileTooLarge;
       },
       TransferFailure{ftp_errors::kTooMuch, "the file A.dat on the server h:21 is larger than 1 MB"}},
      {"files larger than the cap together",
       [](TransferFacts& f) {
         f.code = CURLE_WRITE_ERROR;
         f.ended = TransferEnd::TotalTooLarge;
       },
       TransferFailure{ftp_errors::kTooMuch,
                       "the files in /in on the server h:21 come to more than 30000 bytes"}},
      {"more than the listing announced",
       [](TransferFacts& f) {
         f.code = CURLE_WRITE_ERROR;
         f.ended = TransferEnd::MoreThanListed;
       },
       TransferFailure{ftp_errors::kTransfer,
                       "the server h:21 sent more than its listing announced for A.dat"}},
      {"a listing longer than the files allowed need",
       [](TransferFacts& f) {
         f.code = CURLE_WRITE_ERROR;
         f.ended = TransferEnd::ListingTooLong;
       },
       TransferFailure{ftp_errors::kTooMuch, "the folder /in on the server h:21 holds more than 3 files"}},
      {"a local failure in a callback",
       [](TransferFacts& f) {
         // With no `ended` reason, the local error text becomes the description word for word, and
         // the server's last reply is ignored.
         f.code = CURLE_WRITE_ERROR;
         f.localError = "the disk is full: could not write A.dat";
         f.lastReply = "150 Opening data connection.";
       },
       TransferFailure{ftp_errors::kLocal, "the disk is full: could not write A.dat"}},

      // libcurl's own time-outs.
      {"libcurl's time-out past the overall limit",
       [](TransferFacts& f) {
         f.code = CURLE_OPERATION_TIMEDOUT;
         // With pastDeadline set, the overall-limit message wins even though data began. A limit
         // that is not whole minutes is given in milliseconds, here 1500.
         f.limits.overallLimit = milliseconds(1500);
         f.pastDeadline = true;
         f.dataBegan = true;
       },
       TransferFailure{ftp_errors::kTooSlow,
                       "the server h:21 was too slow: the transfer did not end within 1500 milliseconds"}},
      {"libcurl's time-out once data flowed",
       [](TransferFacts& f) {
         // For libcurl's time-out, the flags are read in this order: pastDeadline, then dataBegan,
         // then connected. If none is set, the server counts as unreached.
         f.code = CURLE_OPERATION_TIMEDOUT;
         f.dataBegan = true;
       },
       TransferFailure{ftp_errors::kTooSlow,
                       "the server h:21 was too slow: less than 1024 bytes a second came through"}},
      {"libcurl's time-out before anything came",
       [](TransferFacts& f) { f.code = CURLE_OPERATION_TIMEDOUT; },
       TransferFailure{ftp_errors::kTimeout, "could not reach the server h:21: no answer"}},
      {"libcurl's time-out once connected",
       [](TransferFacts& f) {
         f.code = CURLE_OPERATION_TIMEDOUT;
         f.connected = true;
       },
       TransferFailure{ftp_errors::kNoAnswer, "the server h:21 did not answer"}},
      {"the server never connects back, logged in",
       [](TransferFacts& f) {
         f.code = CURLE_FTP_ACCEPT_TIMEOUT;
         f.loggedIn = true;
       },
       TransferFailure{ftp_errors::kNoAnswer, "the server h:21 did not answer"}},

      // What libcurl's code tells.
      {"no such host", [](TransferFacts& f) { f.code = CURLE_COULDNT_RESOLVE_HOST; },
       TransferFailure{ftp_errors::kConnect, "could not reach the server h:21: there is no such host"}},
      {"connection refused",
       [](TransferFacts& f) {
         f.code = CURLE_COULDNT_CONNECT;
         // The OS error adds its reason after a colon. Without one, the description ends at the
         // server's name.
         f.osError = ECONNREFUSED;
       },
       TransferFailure{ftp_errors::kConnect, "could not reach the server h:21: connection refused"}},
      {"no connection, no reason given", [](TransferFacts& f) { f.code = CURLE_COULDNT_CONNECT; },
       TransferFailure{ftp_errors::kConnect, "could not reach the server h:21"}},
      {"log-in refused",
       [](TransferFacts& f) {
         f.code = CURLE_LOGIN_DENIED;
         // The last reply is quoted after a colon. If there is none, nothing is added.
         f.lastReply = "530 Authentication failed.";
       },
       TransferFailure{ftp_errors::kLogin,
                       "the server h:21 refused the login: 530 Authentication failed."}},
      {"log-in refused without a reply", [](TransferFacts& f) { f.code = CURLE_LOGIN_DENIED; },
       TransferFailure{ftp_errors::kLogin, "the server h:21 refused the login"}},
      {"the folder is missing",
       [](TransferFacts& f) {
         // A 550 reply makes the description name the request's folder. Any other reply gets the
         // request's lead text followed by the reply.
         f.code = CURLE_REMOTE_ACCESS_DENIED;
         f.lastReply = "550 No such file or directory.";
       },
       TransferFailure{ftp_errors::kServer,
                       "the folder /in is missing on the server h:21: 550 No such file or directory."}},
      {"the folder refused otherwise",
       [](TransferFacts& f) {
         f.code = CURLE_REMOTE_ACCESS_DENIED;
         f.lastReply = "530 Not logged in.";
       },
       TransferFailure{ftp_errors::kServer,
                       "could not fetch /in/A.dat from the server h:21: 530 Not logged in."}},
      {"a reply too long",
       [](TransferFacts& f) {
         f.code = CURLE_RECV_ERROR;
         // The boundary is 64 KiB. One byte more counts as a reply that is too long, while exactly
         // 64 × 1024 bytes is reported as a lost connection.
         f.replyBytes = 64 * 1024 + 1;
       },
       TransferFailure{ftp_errors::kTooMuch, "the server h:21 sent a reply that was too long"}},
      {"a receive error after replies of a sound size",
       [](TransferFacts& f) {
         f.code = CURLE_RECV_ERROR;
         f.replyBytes = 64 * 1024;
       },
       TransferFailure{ftp_errors::kTransfer, lost}},
      {"a partial file", [](TransferFacts& f) { f.code = CURLE_PARTIAL_FILE; },
       TransferFailure{ftp_errors::kTransfer, lost}},
      {"a send error", [](TransferFacts& f) { f.code = CURLE_SEND_ERROR; },
       TransferFailure{ftp_errors::kTransfer, lost}},
      {"nothing came", [](TransferFacts& f) { f.code = CURLE_GOT_NOTHING; },
       TransferFailure{ftp_errors::kTransfer, lost}},

      // Any other code: the server's refusal, quoted, unless it tells of a
      // broken connection.
      {"a refusal",
       [](TransferFacts& f) {
         // A reply that tells of a refusal is quoted after the request's lead text. The 426 and
         // 421 replies below are read as a broken connection instead.
         f.code = CURLE_FTP_COULDNT_RETR_FILE;
         f.lastReply = "550 Permission denied.";
       },
       TransferFailure{ftp_errors::kServer,
                       "could not fetch /in/A.dat from the server h:21: 550 Permission denied."}},
      {"a transfer aborted",
       [](TransferFacts& f) {
         f.code = CURLE_FTP_COULDNT_RETR_FILE;
         f.lastReply = "426 Connection closed; transfer aborted.";
       },
       TransferFailure{ftp_errors::kTransfer, lost}},
      {"the server closing",
       [](TransferFacts& f) {
         f.code = CURLE_FTP_COULDNT_RETR_FILE;
         f.lastReply = "421 Timeout.";
       },
       TransferFailure{ftp_errors::kTransfer, lost}},
      {"no refusal, logged in",
       [](TransferFacts& f) {
         // Without a refusal, being logged in or having any reply counts as a lost connection.
         // With neither, the server counts as never reached.
         f.code = CURLE_FTP_WEIRD_PASV_REPLY;
         f.loggedIn = true;
       },
       TransferFailure{ftp_errors::kTransfer, lost}},
      {"a reply that is no refusal",
       [](TransferFacts& f) {
         f.code = CURLE_FTP_WEIRD_PASV_REPLY;
         f.lastReply = "227 Entering passive mode.";
       },
       TransferFailure{ftp_errors::kTransfer, lost}},
      {"no refusal, never reached", [](TransferFacts& f) { f.code = CURLE_FTP_WEIRD_SERVER_REPLY; },
       TransferFailure{ftp_errors::kConnect, "could not reach the server h:21"}},
      {"a command without a transfer",
       [](TransferFacts& f) {
         f.code = CURLE_QUOTE_ERROR;
         f.loggedIn = true;
         // With an empty folder, suffix and file name, the "lost" description has nothing after
         // the server's name.
         f.request = {"could not make the folder /new on the server h:21", "", "", ""};
       },
       TransferFailure{ftp_errors::kTransfer, "the connection to the server h:21 was lost"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransferFacts facts = fetchOfA();
    c.happened(facts);
    const std::optional<TransferFailure> failure = transferFailure(facts);
    // The streamed text shows the description that came back, or "no failure", so a mismatch can
    // be read from the log.
    EXPECT_EQ(failure, c.failure) << (failure ? failure->description : "no failure");
  }
}

}  // namespace
}  // namespace marnolt::update
