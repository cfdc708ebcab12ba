/*
 * Provides the helpers of the two update commands: the time gate, the server address, the
 * credential reading, the arrival check, the download with its fixed settings, and the message
 * that Start's outcome gives. A caller first gets a Download from drawDataDownload and then runs
 * it through startDownload. The arrival check installed there calls checkArrivedDrawData with the
 * fetched files.
 */
#include "update/update_commands.h"

#include <cstdlib>
#include <tuple>

#include "platform/clock.h"
#include "records/calendar_days.h"
#include "records/data_file_check.h"
#include "files/paths.h"
#include "files/record_error.h"
#include "records/record_file.h"
#include "update/curl_ftp_component.h"
#include "update/download.h"

namespace marnolt::update {

namespace {

constexpr const char* kDefaultServer = "ftp.lottoquorvel.example";

// The first item of the credential file `name`; throws RecordError.
std::string firstItem(const std::filesystem::path& installFolder, std::string_view name) {
  RecordReader reader = RecordFile::openForReading(resolvePath(installFolder, name));
  std::string item;
  reader.readItem(item);
  return item;
}

}  // namespace

// Text comparison works because "hh:mm:ss" has a fixed width with leading zeros: "07:00:01"
// passes, while "07:00:00" and "06:59:59" do not.
bool updateGateOpen(std::string_view timeOfDay) { return timeOfDay > "07:00:00"; }

std::string serverAddress() {
  const char* value = std::getenv("MARNOLT_FTP_SERVER");
  // An empty variable counts as unset, so the built-in address is used.
  if (value == nullptr || *value == '\0') return kDefaultServer;
  return value;
}

std::filesystem::path targetFolder(const std::filesystem::path& installFolder) {
  return resolvePath(std::filesystem::absolute(installFolder), files::kDataFolder);
}

CredentialsRead readCredentials(const std::filesystem::path& installFolder) {
  CredentialsRead read;
  Credentials credentials;
  // The password file is read first, and the first failure ends the reading. A missing password
  // file is therefore the one reported, even when the login file is missing too.
  for (auto [name, field, what] :
       {std::tuple{kPasswordFile, &credentials.password, "password"},
        std::tuple{kLoginFile, &credentials.login, "login"}}) {
    try {
      *field = firstItem(installFolder, name);
    } catch (const RecordError& error) {
      const std::string file(name);
      // Only ReadPastEnd (a file with no item at all) is called empty. Any other RecordError, a
      // missing file among them, is reported as unreadable, and neither text quotes the file's
      // content.
      read.failure = error.kind() == RecordError::Kind::ReadPastEnd
                         ? "The FTP " + std::string(what) + " file " + file +
                               " is empty; the update cannot log in."
                         : "The FTP " + std::string(what) + " file " + file +
                               " could not be read; the update cannot log in.";
      return read;
    }
  }
  // credentials is set only after both items were read, so a failure never returns half a pair.
  read.credentials = std::move(credentials);
  return read;
}

void checkArrivedDrawData(const std::filesystem::path& installFolder,
                          const std::vector<ArrivedFile>& files) {
  std::vector<ArrivedDataFile> arrived;
  arrived.reserve(files.size());
  for (const ArrivedFile& file : files) arrived.emplace_back(file.name, file.temporary);
  const std::string problem = drawDataProblem(targetFolder(installFolder), arrived, Clock::today(),
                                              CalendarDays::read(installFolder));
  if (!problem.empty()) throw FtpError(kArrivalCheckError, kArrivalCheckSource, problem);
}

DrawDataDownload drawDataDownload(const std::filesystem::path& installFolder,
                                  const Credentials& credentials) {
  auto ftp = std::make_unique<CurlFtpComponent>();
  // The raw pointer is taken before the unique_ptr moves into the Download, which owns the
  // component from then on. The pointer is meant for stopping the transfer while that Download
  // lives.
  DrawDataDownload made{nullptr, ftp.get()};
  made.download = std::make_unique<Download>(std::move(ftp));
  Download& download = *made.download;
  download.setServer(serverAddress());
  download.setLogin(credentials.login);
  download.setPassword(credentials.password);
  download.setSourceFolder(std::string(kServerFolder));
  const std::filesystem::path dataFolder = targetFolder(installFolder);
  download.setTargetFolder(dataFolder.string());
  // setPassive(false) turns off the passive mode that TransferSettings starts with, so the
  // download runs in active mode.
  download.setPassive(false);
  download.setArrivalCheck(
      [installFolder = std::filesystem::absolute(installFolder)](const std::vector<ArrivedFile>& files) {
        checkArrivedDrawData(installFolder, files);
      });
  return made;
}

std::optional<Message> startDownload(Download& download) {
  std::string text;
  try {
    download.Start();
    return std::nullopt;
  } catch (const FtpError& error) {
    // Errors of the class itself and of the arrival check are shown as they stand, with neither
    // the download prefix nor refusalEnding.
    const bool plain = error.source() == Download::kSource || error.source() == kArrivalCheckSource;
    if (plain) return programMessage(error.description());
    // Every file arrived and some went in place: the description says
    // what keeps the rest from theirs and when they follow.
    if (error.number() == ftp_errors::kPartlyInPlace) {
      return programMessage("The update's files arrived, but not all of them could be put in "
                            "place:\r\n" + error.description());
    }
    // Otherwise the data folder is as it was, as after refused data.
    text = "The draw data could not be downloaded:\r\n" + error.description();
  } catch (const std::exception&) {
    // Whatever the library says of it means nothing to the player.
    text = "The draw data could not be downloaded:\r\nthe download stopped at an unexpected fault";
  }
  // A server's reply quoted at the end may bring its own full stop.
  if (!text.ends_with('.')) text += '.';
  return programMessage(text + refusalEnding());
}

}  // namespace marnolt::update
