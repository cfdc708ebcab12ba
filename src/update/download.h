#pragma once
// Download: copies every file of one server folder into one local folder
// through an FtpComponent. Set the properties, call Start() once, destroy the
// object (which closes the connection). Failures are thrown as FtpError.
// Holds no thread-bound state: Start() may run on any one thread at a time.

#include <cstdint>
#include <memory>
#include <string>

#include "update/ftp_component.h"
#include "update/transfer_common.h"

namespace marnolt::update {

class Download : public TransferSettings {
 public:
  // Errors of the class itself (source kSource).
  static constexpr const char* kSource = "ftp.Download";
  static constexpr int kClassBase = 28000;  // Server; +1 Login ... +4 TargetFolder

  // Without a component the libcurl one is used.
  explicit Download(std::unique_ptr<FtpComponent> component = nullptr);
  ~Download();
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  // Checks the properties, connects and fetches every file of SourceFolder
  // into TargetFolder. The connection stays open until destruction.
  void Start();

  // Looks over the fetched files before they replace the local ones (see
  // FtpComponent::onArrival); an error it throws ends Start with it.
  void setArrivalCheck(FtpComponent::ArrivalCheck check) { mFTP->onArrival(std::move(check)); }

 private:
  void DownloadFiles();
  static std::string ErrorMessage(int classNumber);

  std::unique_ptr<FtpComponent> mFTP;
};

}  // namespace marnolt::update
