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

}  // namespace marnolt::update
