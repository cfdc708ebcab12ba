#pragma once
// The FTP component over libcurl. One connection per object, kept between
// calls. The password goes to libcurl as a credential, never into an address.
//
// GetFiles fetches every file into a temporary file beside its target and
// puts them in place only when all have arrived whole: a failure leaves the
// local folder as it was, and so does an arrival check (onArrival) that
// refuses what arrived. The files are put in place as one set
// (file_replace.h): a kill on the way leaves a marker from which the next
// start, or the next GetFiles, completes the set. Listed names that are not
// plain file names, and two names equal but for letter case, are refused
// before anything is written; folders, the files left alone (leaveAlone)
// and names of the component's own temporary files and marker are skipped.
// PutFiles stores each file under a temporary server name and renames it
// when it is whole.
//
// Every wait is bounded (Limits): a server that does not answer, one that
// sends too slowly once data flow, and an update that takes too long overall
// each end the transfer; so do a listing of too many files, a file larger
// than the cap, files larger than the cap together, and a file that holds
// more or less than its listing announced, before anything is put in place.
// requestStop() ends a transfer from another thread. Failures are described
// in plain words: the server's reply where it refused something, never the
// library's own texts.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "records/record_scan.h"
#include "update/ftp_component.h"

namespace marnolt::update {

class CurlFtpComponent : public FtpComponent {
 public:
  struct Limits {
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

  // The limits a new component starts with (Limits' own values until set).
  static Limits defaultLimits();
  static void setDefaultLimits(const Limits& limits);

  CurlFtpComponent();
  ~CurlFtpComponent() override;
  CurlFtpComponent(const CurlFtpComponent&) = delete;
  CurlFtpComponent& operator=(const CurlFtpComponent&) = delete;

  void setLimits(const Limits& limits);
  // The address the server connects back to in active mode ("-": the
  // address of the control connection).
  void setActiveAddress(std::string address);
  // Ends the running operation (from any thread) with ftp_errors::kStopped;
  // nothing of it is left in the local folder. Later operations stop at once.
  void requestStop();

  void SettingA(std::int32_t value) override;
  void SettingB(std::int32_t value) override;
  void SettingC(std::int32_t value) override;
  void UserName(const std::string& value) override;
  void UserPassword(const std::string& value) override;
  void Host(const std::string& value) override;
  void PassiveMode(bool value) override;
  void TransferWindowVisible(bool value) override;
  void OpenConnection(const std::string& a, const std::string& b, const std::string& c) override;
  void GetFiles(const std::string& remotePattern, const std::string& localPattern,
                const std::string& options) override;
  void PutFiles(const std::string& localPattern, const std::string& remotePattern,
                const std::string& options) override;
  std::vector<FolderEntry> ListFolder(const std::string& folder) override;
  void MakeFolder(const std::string& folder) override;
  void CloseConnection() override;

  // Status codes of the Status event.
  enum StatusCode { kConnected = 1, kListing = 2, kReceiving = 3, kSending = 4, kClosed = 5 };

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace marnolt::update
