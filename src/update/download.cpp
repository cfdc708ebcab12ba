/*
 * Drives one whole-folder download: Start checks the properties, connects and hands GetFiles one
 * pattern pair, and the destructor closes the connection, swallowing its errors.
 */
#include "update/download.h"

#include "update/curl_ftp_component.h"
#include "update/transfer_common.h"

namespace marnolt::update {

Download::Download(std::unique_ptr<FtpComponent> component)
    : TransferSettings(false),
      mFTP(component ? std::move(component) : std::make_unique<CurlFtpComponent>()) {}

Download::~Download() {
  if (!mFTP) return;
  try {
    mFTP->CloseConnection();
  } catch (...) {
    // Closing is best effort: the object goes either way.
  }
}

std::string Download::ErrorMessage(int classNumber) {
  return propertyErrorMessage(classNumber, kClassBase);
}

void Download::Start() {
  const TransferProperties properties = this->properties();
  checkProperties(properties, kClassBase, kSource, &ErrorMessage);
  setUpAndOpen(*mFTP, properties);
  DownloadFiles();
}

void Download::DownloadFiles() {
  // The server side is joined with '/', the local side with '\\', and both match every name with
  // "*.*".
  const std::string remote = withFinalSeparator(sourceFolder_, '/');
  const std::string local = withFinalSeparator(targetFolder_, '\\');
  mFTP->GetFiles(remote + "*.*", local + "*.*", "");
}

}  // namespace marnolt::update
