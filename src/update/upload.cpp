/*
 * Sends a local folder's files into a server folder, checks whether a server path exists and makes
 * server folders, all through the one component in mFTP. Every public operation goes through
 * Connect, which reuses an open connection until mExpiry passes. Each status or transfer-info
 * event from the component pushes mExpiry forward. An exception from any operation marks the
 * connection closed before it is rethrown, so the next call opens a new one.
 */
#include "update/upload.h"

#include "platform/clock.h"
#include "update/curl_ftp_component.h"
#include "update/transfer_common.h"

namespace marnolt::update {

namespace {

// `path` without blanks around it and without one final "/" (unless "/" is
// all there is).
std::string trimmedServerPath(const std::string& path) {
  const std::size_t first = path.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // The length runs from the first to the last non-blank, so "  /a/b/ " becomes "/a/b/", and the
  // next line makes it "/a/b".
  std::string trimmed = path.substr(first, path.find_last_not_of(' ') - first + 1);
  if (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  return trimmed;
}

}  // namespace

Upload::Upload(std::unique_ptr<FtpComponent> component)
    : TransferSettings(true),
      mFTP(component ? std::move(component) : std::make_unique<CurlFtpComponent>()) {
  mFTP->onStatus([this](const StatusEvent& e) { mFTP_Status(e); });
  mFTP->onTransferInfo([this](const TransferInfoEvent& e) { mFTP_TransferInfo(e); });
}

Upload::~Upload() {
  if (!mFTP) return;
  // The callbacks capture this, so they are cleared before closing; otherwise an event raised
  // during the close would call into a dying object.
  mFTP->onStatus(nullptr);
  mFTP->onTransferInfo(nullptr);
  try {
    mFTP->CloseConnection();
  } catch (...) {
    // Closing is best effort: the object goes either way.
  }
  mConnected = false;
}

std::string Upload::ErrorMessage(int classNumber) {
  return propertyErrorMessage(classNumber, kClassBase);
}

bool Upload::IsConnected() {
  if (!mConnected) return false;
  // Past the expiry, the connection is treated as dropped without asking the server.
  if (Clock::now() > mExpiry) {
    mConnected = false;
    return false;
  }
  return true;
}

void Upload::RefreshExpiry() {
  mExpiry = Clock::now() + std::chrono::minutes(inactivityLifetime_);
}

void Upload::Connect() {
  if (IsConnected()) {
    RefreshExpiry();
    return;
  }
  // This is cleared before opening, so a throw from checkProperties or setUpAndOpen leaves the
  // object unconnected.
  mConnected = false;
  const TransferProperties properties = this->properties();
  checkProperties(properties, kClassBase, kSource, &ErrorMessage);
  setUpAndOpen(*mFTP, properties);
  mConnected = true;
  RefreshExpiry();
}

void Upload::Start() {
  Connect();
  UploadFiles();
}

void Upload::UploadFiles() {
  try {
    const std::string local = withFinalSeparator(sourceFolder_, '\\');
    const std::string remote = withFinalSeparator(targetFolder_, '/');
    mFTP->PutFiles(local + "*.*", remote + "*.*", "");
  } catch (...) {
    mConnected = false;
    throw;
  }
}

bool Upload::DirectoryExists(const std::string& path) {
  try {
    const std::string trimmed = trimmedServerPath(path);
    const std::size_t slash = trimmed.rfind('/');
    const bool inFolder = slash != std::string::npos;
    // A slash at index 0 keeps "/" as the folder, so "/x" lists "/" for "x". Without a slash, "x"
    // lists folder "" for "x".
    const std::string folder = !inFolder ? std::string() : trimmed.substr(0, slash == 0 ? 1 : slash);
    const std::string name = !inFolder ? trimmed : trimmed.substr(slash + 1);
    Connect();
    for (const FolderEntry& entry : mFTP->ListFolder(folder)) {
      if (entry.name == name) return true;
    }
    return false;
  } catch (...) {
    mConnected = false;
    throw;
  }
}

void Upload::CreateDirectory(const std::string& path) {
  try {
    const std::string trimmed = trimmedServerPath(path);
    Connect();
    mFTP->MakeFolder(trimmed);
  } catch (...) {
    mConnected = false;
    throw;
  }
}

}  // namespace marnolt::update
