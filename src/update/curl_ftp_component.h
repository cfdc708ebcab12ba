#pragma once
// The FTP component over libcurl. One connection per object, kept between
// calls. The password goes to libcurl as a credential, never into an address.
//
// GetFiles fetches every file into a temporary file beside its target and
// renames them into place only when all have arrived whole: a failure leaves
// the local folder as it was, and so does an arrival check (onArrival) that
// refuses what arrived. Listed names that are not plain file names are
// refused before anything is written; folders are skipped. PutFiles stores
// each file under a temporary server name and renames it when it is whole.

#include <chrono>
#include <memory>
#include <string>

#include "update/ftp_component.h"

namespace marnolt::update {

class CurlFtpComponent : public FtpComponent {
 public:
  struct Limits {
    // How long connecting (and, in active mode, the server's data connection)
    // may take.
    std::chrono::milliseconds connectTimeout{15000};
    // A transfer or an answer with no byte for this long fails.
    std::chrono::seconds stallLimit{30};
  };

  CurlFtpComponent();
  ~CurlFtpComponent() override;
  CurlFtpComponent(const CurlFtpComponent&) = delete;
  CurlFtpComponent& operator=(const CurlFtpComponent&) = delete;

  void setLimits(const Limits& limits);
  // The address the server connects back to in active mode ("-": the
  // address of the control connection).
  void setActiveAddress(std::string address);
  // The last value of TransferWindowVisible; a window side may show progress.
  bool transferWindowVisible() const;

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
