#pragma once
// What the download and upload classes share: the server address as the
// component takes it and the texts of their property errors.

#include <string>

#include "update/ftp_component.h"

namespace marnolt::update {

// `server` with every "ftp://" removed (lower case only; "FTP://" stays).
std::string withoutFtpScheme(std::string server);

// The message for a class error number: 0 to 4 stand for Server, Login,
// Password, SourceFolder and TargetFolder, counted from `base`; any other
// number gives "An unrecognized error was encountered.".
std::string propertyErrorMessage(int classNumber, int base);

// Appends `separator` unless `text` already ends with it.
std::string withFinalSeparator(std::string text, char separator);

// The properties both classes hand to the component.
struct TransferProperties;

// The seven properties the download and upload classes share, stored exactly
// as set: nothing is checked or trimmed until a transfer starts.
class TransferSettings {
 public:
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
  // Fixed by the class: off for Download, on for Upload.
  bool ShowTransferWindow() const { return showTransferWindow_; }

 protected:
  // Passive mode is on at first; whether the transfer window shows differs.
  explicit TransferSettings(bool showTransferWindow) : showTransferWindow_(showTransferWindow) {}
  TransferProperties properties() const;

  std::string server_;
  std::string login_;
  std::string password_;
  std::string sourceFolder_;
  std::string targetFolder_;
  bool passive_ = true;
  const bool showTransferWindow_;
};

struct TransferProperties {
  const std::string& server;
  const std::string& login;
  const std::string& password;
  const std::string& sourceFolder;
  const std::string& targetFolder;
  bool passive;
  bool showTransferWindow;
};

// Throws the error of the first empty string property, in the order Server,
// Login, Password, SourceFolder, TargetFolder: number kErrorBase + classBase +
// its index, `source`, and the text `message` gives for the class number.
void checkProperties(const TransferProperties& properties, int classBase, const char* source,
                     std::string (*message)(int classNumber));

// Sets up the component from the properties and opens the connection.
void setUpAndOpen(FtpComponent& component, const TransferProperties& properties);

inline TransferProperties TransferSettings::properties() const {
  return {server_, login_, password_, sourceFolder_, targetFolder_, passive_, showTransferWindow_};
}

}  // namespace marnolt::update
