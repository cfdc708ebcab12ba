#pragma once
// Download: copies every file of one server folder into one local folder
// through an FtpComponent. Set the properties, call Start() once, destroy the
// object (which closes the connection). Failures are thrown as FtpError.
// Holds no thread-bound state: Start() may run on any one thread at a time.

#include <cstdint>
#include <memory>
#include <string>

#include "update/ftp_component.h"

namespace marnolt::update {

class Download {
 public:
  // Errors of the class itself (source kSource).
  static constexpr const char* kSource = "ftp.Download";
  static constexpr int kClassBase = 28000;  // Server; +1 Login ... +4 TargetFolder

  // Without a component the libcurl one is used.
  explicit Download(std::unique_ptr<FtpComponent> component = nullptr);
  ~Download();
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  void setServer(std::string val) { server_ = std::move(val); }
  std::string Server() const { return server_; }
  void setLogin(std::string val) { login_ = std::move(val); }
  std::string Login() const { return login_; }
  void setPassword(std::string val) { password_ = std::move(val); }
  std::string Password() const { return password_; }
  void setSourceFolder(std::string val) { sourceFolder_ = std::move(val); }
  std::string SourceFolder() const { return sourceFolder_; }
  void setTargetFolder(std::string val) { targetFolder_ = std::move(val); }
  std::string TargetFolder() const { return targetFolder_; }
  void setPassive(bool val) { passive_ = val; }
  bool Passive() const { return passive_; }
  void setShowTransferWindow(bool val) { showTransferWindow_ = val; }
  bool ShowTransferWindow() const { return showTransferWindow_; }

  // Checks the properties, connects and fetches every file of SourceFolder
  // into TargetFolder. The connection stays open until destruction.
  void Start();

 private:
  void DownloadFiles();
  static std::string ErrorMessage(int classNumber);

  std::string server_;
  std::string login_;
  std::string password_;
  std::string sourceFolder_;
  std::string targetFolder_;
  bool passive_ = true;
  bool showTransferWindow_ = false;
  std::unique_ptr<FtpComponent> mFTP;
};

}  // namespace marnolt::update
