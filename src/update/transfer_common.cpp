/*
 * Holds what the download and upload classes share. withoutFtpScheme gives the host text handed to
 * the component, and propertyErrorMessage gives the text of a property error. checkProperties
 * throws an FtpError for the first empty string property, numbered by its place in the fixed
 * property order. setUpAndOpen applies the settings to the component and then opens the
 * connection.
 */
#include "update/transfer_common.h"

#include <array>

namespace marnolt::update {

std::string withoutFtpScheme(std::string server) {
  static constexpr std::string_view kScheme = "ftp://";
  for (std::size_t at = server.find(kScheme); at != std::string::npos;
       at = server.find(kScheme, at)) {
    server.erase(at, kScheme.size());
  }
  return server;
}

std::string propertyErrorMessage(int classNumber, int base) {
  static constexpr std::array<const char*, 5> kProperties = {"Server", "Login", "Password",
                                                             "SourceFolder", "TargetFolder"};
  // Example: with base 10, class number 12 gives index 2, "Password"; 9 or 15 fall outside the
  // five and give the unrecognized message.
  const int index = classNumber - base;
  if (index < 0 || index >= static_cast<int>(kProperties.size())) {
    return "An unrecognized error was encountered.";
  }
  // "beeen" as the player has always seen it: do not correct.
  return std::string("A Download ") + kProperties[static_cast<std::size_t>(index)] +
         " property has not beeen specified.";
}

std::string withFinalSeparator(std::string text, char separator) {
  // An empty text gets the separator alone, e.g. "" with '/' gives "/".
  if (text.empty() || text.back() != separator) text += separator;
  return text;
}

void checkProperties(const TransferProperties& properties, int classBase, const char* source,
                     std::string (*message)(int classNumber)) {
  // The pointers keep the order Server, Login, Password, SourceFolder, TargetFolder, so index i
  // becomes class number classBase + i, the same numbering propertyErrorMessage counts from its
  // base.
  const std::array<const std::string*, 5> strings = {
      &properties.server, &properties.login, &properties.password, &properties.sourceFolder,
      &properties.targetFolder};
  for (std::size_t i = 0; i < strings.size(); ++i) {
    if (!strings[i]->empty()) continue;
    const int classNumber = classBase + static_cast<int>(i);
    throw FtpError(kErrorBase + static_cast<std::uint32_t>(classNumber), source,
                   message(classNumber));
  }
}

void setUpAndOpen(FtpComponent& component, const TransferProperties& properties) {
  component.SettingA(1);
  component.SettingB(0);
  component.SettingC(0);
  component.UserName(properties.login);
  component.UserPassword(properties.password);
  component.Host(withoutFtpScheme(properties.server));
  component.PassiveMode(properties.passive);
  component.TransferWindowVisible(properties.showTransferWindow);
  component.OpenConnection("", "", "");
}

}  // namespace marnolt::update
