#pragma once
// The FTP component the transfer classes work through: settings, the
// connection, whole-folder transfers, listing and making server folders, and
// two events (Status, TransferInfo). Every failure is thrown as an FtpError.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace marnolt::update {

// An error with a number, the part of the program that raised it and a
// description that names what failed.
class FtpError : public std::runtime_error {
 public:
  FtpError(std::uint32_t number, std::string source, std::string description)
      : std::runtime_error(description),
        number_(number),
        source_(std::move(source)),
        description_(std::move(description)) {}

  std::uint32_t number() const { return number_; }
  const std::string& source() const { return source_; }
  const std::string& description() const { return description_; }

 private:
  std::uint32_t number_;
  std::string source_;
  std::string description_;
};

// Error numbers of the component (source kFtpComponentSource).
inline constexpr std::uint32_t kErrorBase = 0x80040000u;
inline constexpr const char* kFtpComponentSource = "FtpComponent";
namespace ftp_errors {
inline constexpr std::uint32_t kConnect = kErrorBase + 30000;    // no connection to the server
inline constexpr std::uint32_t kLogin = kErrorBase + 30001;      // the server refused the log-in
inline constexpr std::uint32_t kTimeout = kErrorBase + 30002;    // no answer to the connection attempt
inline constexpr std::uint32_t kServer = kErrorBase + 30003;     // the server refused a command
inline constexpr std::uint32_t kTransfer = kErrorBase + 30004;   // a transfer broke off
inline constexpr std::uint32_t kBadName = kErrorBase + 30005;    // a name that is no plain file name
inline constexpr std::uint32_t kLocal = kErrorBase + 30006;      // a local file or folder failed
inline constexpr std::uint32_t kNotConnected = kErrorBase + 30007;
inline constexpr std::uint32_t kNoFiles = kErrorBase + 30008;    // nothing matched the pattern
inline constexpr std::uint32_t kBadArgument = kErrorBase + 30009;
inline constexpr std::uint32_t kNoAnswer = kErrorBase + 30010;   // connected, but no answer came
inline constexpr std::uint32_t kTooSlow = kErrorBase + 30011;    // below the minimum rate or over time
inline constexpr std::uint32_t kTooMuch = kErrorBase + 30012;    // too many files or a file too large
inline constexpr std::uint32_t kStopped = kErrorBase + 30013;    // stopped on request
// Some files of the set are in place, the rest follow at the next start.
inline constexpr std::uint32_t kPartlyInPlace = kErrorBase + 30014;
}  // namespace ftp_errors

// One entry of a server folder, its name without the folder.
struct FolderEntry {
  std::string name;
  bool isFolder = false;
};

// Status event: a code and a short text of what the component is doing.
struct StatusEvent {
  int status = 0;
  std::string message;
};

// Progress of a transfer, in bytes.
struct TransferInfoEvent {
  std::string filename;
  std::string sourceDirectory;
  std::string targetDirectory;
  std::int64_t fileBytesTransfered = 0;
  std::int64_t fileBytesSize = 0;
  std::int64_t overallBytesTransfered = 0;
  std::int64_t overallBytesSize = 0;
};

// A file that GetFiles has received whole, still under its temporary name.
struct ArrivedFile {
  std::string name;                 // the server's name, which it is to take
  std::filesystem::path temporary;  // where it lies until then
};

class FtpComponent {
 public:
  virtual ~FtpComponent() = default;

  // Three numeric settings; accepted without effect.
  virtual void SettingA(std::int32_t value) = 0;
  virtual void SettingB(std::int32_t value) = 0;
  virtual void SettingC(std::int32_t value) = 0;
  virtual void UserName(const std::string& value) = 0;
  virtual void UserPassword(const std::string& value) = 0;
  // "host" or "host:port".
  virtual void Host(const std::string& value) = 0;
  virtual void PassiveMode(bool value) = 0;
  virtual void TransferWindowVisible(bool value) = 0;

  // Connects and logs in; an open connection is closed first.
  virtual void OpenConnection(const std::string& a, const std::string& b,
                              const std::string& c) = 0;
  // Fetches every server file matching `remotePattern` ("<folder>/*.*") into
  // the local folder of `localPattern` ("<folder>\*.*" or "<folder>/*.*").
  virtual void GetFiles(const std::string& remotePattern, const std::string& localPattern,
                        const std::string& options) = 0;
  // Sends every local file matching `localPattern` into the server folder of
  // `remotePattern`.
  virtual void PutFiles(const std::string& localPattern, const std::string& remotePattern,
                        const std::string& options) = 0;
  // The entries of a server folder, in the server's order; "" is the folder
  // the connection logged in to.
  virtual std::vector<FolderEntry> ListFolder(const std::string& folder) = 0;
  virtual void MakeFolder(const std::string& folder) = 0;
  // Ends the connection; nothing happens when none is open.
  virtual void CloseConnection() = 0;

  // Events. One handler of each kind; an empty function removes it.
  using StatusHandler = std::function<void(const StatusEvent&)>;
  using TransferInfoHandler = std::function<void(const TransferInfoEvent&)>;
  void onStatus(StatusHandler handler) { statusHandler_ = std::move(handler); }
  void onTransferInfo(TransferInfoHandler handler) { transferInfoHandler_ = std::move(handler); }

  // A look at the files GetFiles received, once all have arrived whole and
  // before the first replaces its local file. An error it throws ends
  // GetFiles with that error: nothing is replaced and the received files are
  // removed. An empty function removes it.
  using ArrivalCheck = std::function<void(const std::vector<ArrivedFile>&)>;
  void onArrival(ArrivalCheck check) { arrivalCheck_ = std::move(check); }

 protected:
  void raiseStatus(const StatusEvent& event) const {
    if (statusHandler_) statusHandler_(event);
  }
  void raiseTransferInfo(const TransferInfoEvent& event) const {
    if (transferInfoHandler_) transferInfoHandler_(event);
  }
  void checkArrival(const std::vector<ArrivedFile>& files) const {
    if (arrivalCheck_) arrivalCheck_(files);
  }

 private:
  StatusHandler statusHandler_;
  TransferInfoHandler transferInfoHandler_;
  ArrivalCheck arrivalCheck_;
};

}  // namespace marnolt::update
