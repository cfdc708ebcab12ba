#pragma once
// Upload sends a folder's files to a server as Download fetches them; the program only downloads.
//
// Upload: sends every file of a local folder into a server folder, tells
// whether a server path exists and makes server folders, through one
// FtpComponent. The connection is kept and reused while it has been active
// within the last InactivityLifetime minutes (every Status or TransferInfo
// event of the component counts as activity). Failures are thrown as FtpError.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "update/ftp_component.h"
#include "update/transfer_common.h"

namespace marnolt::update {

class Upload : public TransferSettings {
 public:
  static constexpr const char* kSource = "UP_FTP.Upload";
  static constexpr int kClassBase = 29000;  // Server; +1 Login ... +4 TargetFolder

  // Without a component the libcurl one is used.
  explicit Upload(std::unique_ptr<FtpComponent> component = nullptr);
  ~Upload();
  Upload(const Upload&) = delete;
  Upload& operator=(const Upload&) = delete;

  void setInactivityLifetime(std::int16_t val) { inactivityLifetime_ = val; }
  std::int16_t InactivityLifetime() const { return inactivityLifetime_; }

  // Sends every file of SourceFolder into TargetFolder.
  void Start();
  // Whether the server folder of `path` holds an entry of exactly that name.
  bool DirectoryExists(const std::string& path);
  // Makes the server folder `path` (its parent must exist).
  void CreateDirectory(const std::string& path);

 private:
  void Connect();
  void UploadFiles();
  static std::string ErrorMessage(int classNumber);
  bool IsConnected();
  void RefreshExpiry();
  void mFTP_Status(const StatusEvent&) { RefreshExpiry(); }
  void mFTP_TransferInfo(const TransferInfoEvent&) { RefreshExpiry(); }

  std::int16_t inactivityLifetime_ = 1;
  bool mConnected = false;
  std::chrono::system_clock::time_point mExpiry{};
  std::unique_ptr<FtpComponent> mFTP;
};

}  // namespace marnolt::update
