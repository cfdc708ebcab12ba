#pragma once
// What the two update commands of the main window need besides the transfer
// and the roll-over: the time gate, their messages, the server's address, the
// FTP login and password from the installation's credential files, and the
// fixed settings of the download.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message.h"
#include "update/ftp_component.h"

namespace marnolt::update {

class CurlFtpComponent;
class Download;

// ---- Messages -----------------------------------------------------------------

using marnolt::MessageIcon;

// A fixed message of the update, titled kProgramTitle.
struct UpdateMessage {
  std::string_view text;
  MessageIcon icon;
  Message message() const { return programMessage(std::string(text), icon); }
};

// The update button.
inline constexpr UpdateMessage kGateMessage{
    "The Lotto Quorvel Software servers are unavailable,\r\n"
    "Please retry your request after 07:00 AM EST",
    MessageIcon::Exclamation};
inline constexpr UpdateMessage kButtonStartMessage{
    "The Lotto Quorvel Software is updating,\r\nPlease allow the updates to complete...",
    MessageIcon::None};
inline constexpr UpdateMessage kButtonDoneMessage{
    "The updates for The Lotto Quorvel Software are completed", MessageIcon::Exclamation};
// The menu command.
inline constexpr UpdateMessage kMenuStartMessage{
    "Updating The Lotto Quorvel Software Mega Millions game", MessageIcon::None};
inline constexpr UpdateMessage kMenuDoneMessage{
    "The updates for The Lotto Quorvel Software is completed", MessageIcon::Information};

// ---- The gate -----------------------------------------------------------------

// The button updates only when the local time of day ("hh:mm:ss") is later
// than "07:00:00", compared as text: "07:00:00" itself is not.
bool updateGateOpen(std::string_view timeOfDay);

// ---- Settings -----------------------------------------------------------------

// The draw-data server: MARNOLT_FTP_SERVER ("host" or "host:port") when set
// and not empty, else the built-in placeholder address.
std::string serverAddress();

// The server folder every file of which the update fetches.
inline constexpr std::string_view kServerFolder = "/D:/QVL/Z2-Meg/Qvl6";

// The folder the files are fetched into: the data folder under the
// installation folder, as an absolute path.
std::filesystem::path targetFolder(const std::filesystem::path& installFolder);

// ---- Credentials --------------------------------------------------------------

inline constexpr std::string_view kPasswordFile = "PWF.TXT";
inline constexpr std::string_view kLoginFile = "PWF2.TXT";

struct Credentials {
  std::string password;  // first item of PWF.TXT
  std::string login;     // first item of PWF2.TXT
};

struct CredentialsRead {
  std::optional<Credentials> credentials;
  std::string failure;  // when there are none: what to tell the player
  Message message() const { return programMessage(failure); }
};

// Reads the password, then the login: the first item of each file, quoted or
// not; the rest of the file is not looked at. Each file is read whole and
// closed before the next is opened. An empty first item is returned as it is
// (the download refuses it). A missing file, or one without any item, gives
// a failure naming the file (never the file's content).
[[nodiscard]] CredentialsRead readCredentials(const std::filesystem::path& installFolder);

// ---- The transfer -------------------------------------------------------------

// The download's arrival check, before any fetched file replaces the old
// one: the draw data that the data folder of `installFolder` would hold with
// the fetched files in place must hold together, by today's date on the
// local clock and the installation's draw calendars (see drawDataProblem()).
// Both commands judge by it, whatever the time of day. When it does not, an
// FtpError of source kArrivalCheckSource tells the player which file is
// wrong and how.
inline constexpr const char* kArrivalCheckSource = "DrawDataCheck";
inline constexpr std::uint32_t kArrivalCheckError = kErrorBase + 30020;
void checkArrivedDrawData(const std::filesystem::path& installFolder,
                          const std::vector<ArrivedFile>& files);

// The download of both commands, set up with their fixed settings: the
// server, the login and password, the server folder, the installation's data
// folder, active mode, and the check of the draw data before any file is
// replaced (checkArrivedDrawData). It works through a libcurl component
// with the default limits, which `component` names so that the caller can
// stop the transfer; the download owns it.
struct DrawDataDownload {
  std::unique_ptr<Download> download;
  CurlFtpComponent* component = nullptr;
};
DrawDataDownload drawDataDownload(const std::filesystem::path& installFolder,
                                  const Credentials& credentials);

// Runs the download's Start. Nothing when every file arrived and went in
// place; else the message to show: the class's own errors (a property left
// empty) and the arrival check's as they stand; files that arrived but not
// all went in place after "The update's files arrived, but not all of them
// could be put in place:", with when the rest follow; any other failure (the
// component's: the server's answer or the connection; or an unexpected
// fault, in words of our own) after "The draw data could not be
// downloaded:", ended by refusalEnding().
[[nodiscard]] std::optional<Message> startDownload(Download& download);

}  // namespace marnolt::update
