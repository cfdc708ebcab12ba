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
// before anything is written (download_plan.h); folders, the player's files
// and the component's own temporary files and marker are skipped.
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

#include "update/ftp_component.h"
#include "update/transfer_limits.h"

namespace marnolt::update {

class CurlFtpComponent : public FtpComponent {
 public:
  // Every wait and size is bounded (transfer_limits.h).
  using Limits = TransferLimits;

  // The limits a component gets unless it is given others: Limits' own
  // values. Tests that drive the window's update, which makes its own
  // component, set small ones here.
  static Limits defaultLimits();
  static void setDefaultLimitsForTesting(const Limits& limits);

  explicit CurlFtpComponent(const Limits& limits = defaultLimits());
  ~CurlFtpComponent() override;
  CurlFtpComponent(const CurlFtpComponent&) = delete;
  CurlFtpComponent& operator=(const CurlFtpComponent&) = delete;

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
