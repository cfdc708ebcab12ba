#include "update/curl_ftp_component.h"

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <utility>
#include <variant>

#include "files/file_io.h"
#include "files/file_replace.h"
#include "files/paths.h"
#include "files/record_error.h"
#include "update/download_plan.h"
#include "update/ftp_names.h"
#include "update/transfer_failure.h"

namespace marnolt::update {

namespace fs = std::filesystem;

namespace {

constexpr long kBufferSize = 256 * 1024;
// How long closing a connection waits for the server's answer to QUIT.
constexpr long kGoodbyeSeconds = 2;

[[noreturn]] void fail(std::uint32_t number, const std::string& description) {
  throw FtpError(number, kFtpComponentSource, description);
}

void requireNoControl(std::string_view text, const char* what) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      fail(ftp_errors::kBadArgument,
           std::string("refused the ") + what + " " + quotedForMessage(text) +
               ": it holds a control character");
    }
  }
}

// A server path as the path of an ftp:// address: "/D:/a b" becomes
// "%2FD%3A/a%20b" so that the server sees the absolute path unchanged.
std::string encodePath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto c = static_cast<unsigned char>(path[i]);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || (c == '/' && i > 0)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// `folder` joined with `name` as the server writes paths.
std::string serverPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}


std::mutex defaultLimitsMutex;
CurlFtpComponent::Limits& defaultLimitsStore() {
  static CurlFtpComponent::Limits limits;
  return limits;
}


// A libcurl handle, cleaned up when its owner goes.
struct CleanUpEasy {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using Easy = std::unique_ptr<CURL, CleanUpEasy>;

// FTP commands for libcurl to send, freed when their owner goes.
struct FreeCommands {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Commands = std::unique_ptr<curl_slist, FreeCommands>;

Commands commands(std::initializer_list<std::string> lines) {
  Commands list;
  for (const std::string& line : lines) {
    curl_slist* longer = curl_slist_append(list.get(), line.c_str());
    if (!longer) throw std::bad_alloc();
    static_cast<void>(list.release());
    list.reset(longer);
  }
  return list;
}

// Removes the files it holds unless released.
class TemporaryFiles {
 public:
  ~TemporaryFiles() {
    for (const fs::path& p : paths_) ::unlink(p.c_str());
  }
  void add(const fs::path& p) { paths_.push_back(p); }
  void release() { paths_.clear(); }

 private:
  std::vector<fs::path> paths_;
};

// The listed names (folders aside) at which a folder stands in `folder`,
// found there as the file would be, without regard to case.
std::set<std::string> foldersAtListedNames(const fs::path& folder,
                                           const std::vector<ListedEntry>& files) {
  std::set<std::string> names;
  for (const ListedEntry& item : files) {
    const std::string& name = item.entry.name;
    std::error_code ec;
    if (!item.entry.isFolder && fileNameProblem(name).empty() &&
        fs::is_directory(fs::symlink_status(resolvePath(folder, name), ec))) {
      names.insert(name);
    }
  }
  return names;
}

// Puts the arrived files in place as one set, each under the existing
// spelling of its name; from the marker on, `temps` no longer removes them.
void installSet(const fs::path& folder, const std::vector<ArrivedFile>& arrived,
                TemporaryFiles& temps) {
  std::vector<StagedFile> staged;
  // Each takes the old file's permissions as it goes in place (renameOver),
  // never the right to run: what a server sends is not made a program here.
  for (const ArrivedFile& file : arrived) {
    staged.push_back({file.temporary, resolvePath(folder, file.name).filename().string()});
  }
  try {
    markSet(folder, staged);
  } catch (const RecordError& e) {
    fail(ftp_errors::kLocal, e.what());
  }
  // From here on the files belong to the marked set: whatever stops the
  // renames leaves them for its completion.
  temps.release();
  try {
    putSetInPlace(folder, staged);
  } catch (const RecordError& e) {
    fail(ftp_errors::kPartlyInPlace, setNotPutInPlace(folder, e).explained());
  }
}

}  // namespace

struct CurlFtpComponent::Impl {
  CurlFtpComponent* owner = nullptr;
  Easy easy;  // the connection's handle; none while no connection is open
  CURL* handle() const { return easy.get(); }
  std::string host;
  std::string user;
  std::string password;
  bool passive = true;
  Limits limits;
  // Set once a connection has been logged in: later silence is the server's.
  bool loggedIn = false;
  std::atomic<bool> stopRequested{false};

  // Why a callback ended the current request.
  TransferEnd ended = TransferEnd::No;
  // What the server answered during the current request.
  std::string lastReply;
  // A local failure met inside a callback: the whole description.
  std::optional<std::string> localError;

  using Clock = std::chrono::steady_clock;
  // When the current operation must have ended.
  Clock::time_point deadline = Clock::time_point::max();
  // OpenConnection started the clock for the download that follows it.
  bool clockFromOpen = false;
  // The current request, and whether it is the one that connects and logs
  // in (OpenConnection's).
  Clock::time_point requestStart;
  bool loggingIn = false;
  // The rate check of the current request: armed by its first byte, then
  // measured over windows of limits.rateWindow.
  bool rateArmed = false;
  Clock::time_point rateFrom;
  std::int64_t rateFromBytes = 0;

  // The transfer in progress, for TransferInfo events.
  bool reportProgress = false;
  TransferInfoEvent progress;
  std::int64_t overallBefore = 0;

  void startClock() {
    deadline = Clock::now() + limits.overallLimit;
    clockFromOpen = false;
  }

  // Keeps the server's last reply line. Only what the server sends is
  // looked at; the commands sent (the password among them) are not.
  static int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self) {
    if (type != CURLINFO_HEADER_IN) return 0;
    auto* impl = static_cast<Impl*>(self);
    std::string_view text(data, size);
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? "" : text.substr(end + 1);
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
      if (line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
          std::isdigit(static_cast<unsigned char>(line[1])) &&
          std::isdigit(static_cast<unsigned char>(line[2])) && line[3] == ' ') {
        // Shown to the player: no control characters, and not a page long.
        constexpr std::size_t kLongest = 200;
        impl->lastReply.assign(line.substr(0, kLongest));
        for (char& c : impl->lastReply) {
          if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
        }
        if (line.size() > kLongest) impl->lastReply += "...";
      }
    }
    return 0;
  }

  // Called by libcurl many times a second, waiting or not: the place where
  // a stop request, the overall limit and the minimum rate end a request.
  bool keepGoing(std::int64_t done) {
    if (stopRequested.load()) {
      ended = TransferEnd::Stopped;
      return false;
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      ended = TransferEnd::OverTime;
      return false;
    }
    // The TCP connect of the log-in (libcurl calls this about once a
    // second while it waits for it).
    if (loggingIn && now - requestStart >= limits.connectTimeout) {
      curl_off_t connected = 0;
      curl_easy_getinfo(handle(), CURLINFO_CONNECT_TIME_T, &connected);
      if (connected == 0) {
        ended = TransferEnd::NotConnected;
        return false;
      }
    }
    if (done <= 0) return true;  // silence before the data is the stall limit's
    if (!rateArmed) {
      rateArmed = true;
      rateFrom = now;
      rateFromBytes = 0;
      return true;
    }
    const auto elapsed = now - rateFrom;
    if (elapsed < limits.rateWindow) return true;
    const double seconds = std::chrono::duration<double>(elapsed).count();
    if (static_cast<double>(done - rateFromBytes) < static_cast<double>(limits.minimumRate) * seconds) {
      ended = TransferEnd::BelowRate;
      return false;
    }
    rateFrom = now;
    rateFromBytes = done;
    return true;
  }

  static int onProgress(void* self, curl_off_t downTotal, curl_off_t down, curl_off_t upTotal,
                        curl_off_t up) {
    auto* impl = static_cast<Impl*>(self);
    const std::int64_t done = down > 0 ? down : up;
    const std::int64_t total = downTotal > 0 ? downTotal : upTotal;
    if (!impl->keepGoing(done)) return 1;
    if (!impl->reportProgress || done == impl->progress.fileBytesTransfered) return 0;
    impl->progress.fileBytesTransfered = done;
    if (total > 0) impl->progress.fileBytesSize = total;
    impl->progress.overallBytesTransfered = impl->overallBefore + done;
    impl->owner->raiseTransferInfo(impl->progress);
    return 0;
  }

  std::string url(const std::string& serverPathText) const {
    return "ftp://" + host + "/" + encodePath(serverPathText);
  }

  void requireConnection() const {
    if (!easy) fail(ftp_errors::kNotConnected, "no connection is open to the server " + host);
  }

  // Resets the handle for one request (the open connection stays) and sets
  // what every request shares.
  void prepare(const std::string& requestUrl) {
    curl_easy_reset(handle());
    lastReply.clear();
    localError.reset();
    ended = TransferEnd::No;
    rateArmed = false;
    reportProgress = false;
    loggingIn = false;
    requestStart = Clock::now();
    curl_easy_setopt(handle(), CURLOPT_URL, requestUrl.c_str());
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(handle(), CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(handle(), CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(handle(), CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // In active mode the server connects back to the address of the
    // control connection.
    curl_easy_setopt(handle(), CURLOPT_FTPPORT, passive ? nullptr : "-");
    // Bounds a connection that libcurl makes anew, with its greeting and
    // log-in, and a data connection in passive mode. OpenConnection sets
    // its own.
    curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(handle(), CURLOPT_ACCEPTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeout.count()));
    // Data that stop altogether: the server no longer answers. A trickle
    // is the minimum rate's (keepGoing).
    curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallLimit.count()));
    curl_easy_setopt(handle(), CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>(limits.stallLimit.count()));
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // A file's size is taken from the listing, and what arrives is checked
    // against it here. libcurl would otherwise ask for it with SIZE first,
    // and take a server's refusal of SIZE for a missing file.
    curl_easy_setopt(handle(), CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_easy_setopt(handle(), CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(handle(), CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(handle(), CURLOPT_DEBUGFUNCTION, &Impl::onDebug);
    curl_easy_setopt(handle(), CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(handle(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle(), CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
    curl_easy_setopt(handle(), CURLOPT_XFERINFODATA, this);
    // The progress callback keeps the overall limit; this is a backstop.
    curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS, msLeft() + 1000);
  }

  // What is left of the overall limit, for libcurl's options.
  long msLeft() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<long>(std::clamp<long long>(left.count(), 1, 1L << 30));
  }

  std::string serverName() const { return update::serverName(host); }
  [[noreturn]] static void failStopped() { fail(ftp_errors::kStopped, kStoppedDescription); }

  // Runs the prepared request; a failure becomes an FtpError in plain words
  // (transferFailure()).
  void perform(const TransferRequest& request) {
    TransferFacts facts{.host = host, .request = request, .limits = limits};
    facts.code = curl_easy_perform(handle());
    if (facts.code != CURLE_OK) {
      facts.pastDeadline = Clock::now() >= deadline;
      facts.dataBegan = rateArmed;
      facts.localError = localError;
      facts.lastReply = lastReply;
      facts.loggedIn = loggedIn;
      curl_off_t connectTime = 0;
      curl_easy_getinfo(handle(), CURLINFO_CONNECT_TIME_T, &connectTime);
      facts.connected = connectTime > 0;
      curl_easy_getinfo(handle(), CURLINFO_HEADER_SIZE, &facts.replyBytes);
      curl_easy_getinfo(handle(), CURLINFO_OS_ERRNO, &facts.osError);
    }
    facts.ended = ended;
    if (const auto failure = transferFailure(facts)) fail(failure->number, failure->description);
  }

  // A listing read into memory, cut off where it is longer than a folder
  // of limits.maxFiles files can need.
  struct Listing {
    Impl* impl;
    std::string body;
    std::size_t cap;
  };

  static size_t collect(char* data, size_t size, size_t count, void* out) {
    auto* listing = static_cast<Listing*>(out);
    if (listing->body.size() + size * count > listing->cap) {
      listing->impl->ended = TransferEnd::ListingTooLong;
      return 0;
    }
    listing->body.append(data, size * count);
    return size * count;
  }

  void listInto(Listing& listing, const std::string& dirUrl, const char* command) {
    listing.body.clear();
    prepare(dirUrl);
    if (command) curl_easy_setopt(handle(), CURLOPT_CUSTOMREQUEST, command);
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &Impl::collect);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, &listing);
  }

  // The entries of a server folder, with sizes where the server tells them.
  std::vector<ListedEntry> list(const std::string& folder) {
    requireConnection();
    requireNoControl(folder, "server folder");
    const std::string dirUrl = url(folder.empty() || folder.back() == '/' ? folder : folder + "/");
    const TransferRequest request{"could not list the folder " + folder + " on " + serverName(),
                                  folder, " while listing the folder " + folder, ""};
    owner->raiseStatus({kListing, "Listing " + folder});
    // Room for a long line per file; a listing longer than that holds more
    // files than are fetched anyway.
    Listing listing{this, {}, limits.maxFiles * 1024 + 64 * 1024};
    listInto(listing, dirUrl, "MLSD");
    try {
      perform(request);
      return parseMlsd(listing.body);
    } catch (const FtpError& e) {
      // Servers without MLSD answer 500 or 502; fall back to LIST, which
      // they write in the Unix or the DOS style.
      if (e.number() != ftp_errors::kServer ||
          (lastReply.rfind("500", 0) != 0 && lastReply.rfind("502", 0) != 0)) {
        throw;
      }
    }
    listInto(listing, dirUrl, nullptr);
    perform(request);
    return parseList(listing.body);
  }

  struct FileSink {
    Impl* impl;
    int fd;
    const std::string* name;  // the server's
    std::int64_t listedSize;  // -1 when the listing gave none
    std::int64_t written = 0;
  };

  static size_t writeToFile(char* data, size_t size, size_t count, void* sinkPtr) {
    auto* sink = static_cast<FileSink*>(sinkPtr);
    Impl& impl = *sink->impl;
    const size_t left = size * count;
    const std::int64_t after = sink->written + static_cast<std::int64_t>(left);
    if (sink->listedSize >= 0 && after > sink->listedSize) {
      impl.ended = TransferEnd::MoreThanListed;
      return 0;
    }
    if (after > impl.limits.maxFileSize) {
      impl.ended = TransferEnd::FileTooLarge;
      return 0;
    }
    if (impl.overallBefore + after > impl.limits.maxTotalSize) {
      impl.ended = TransferEnd::TotalTooLarge;
      return 0;
    }
    if (!writeAll(sink->fd, std::string_view(data, left))) {
      impl.localError = writeFailureText(*sink->name, errno);
      return 0;
    }
    sink->written = after;
    return size * count;
  }

  // Prepares the transfer of one file with progress events.
  void beginFile(const std::string& fileUrl, const std::string& name, long long size,
                 StatusCode code, const char* verb) {
    progress.filename = name;
    progress.fileBytesTransfered = 0;
    progress.fileBytesSize = size > 0 ? size : 0;
    owner->raiseStatus({code, verb + name});
    prepare(fileUrl);
    reportProgress = true;
  }

  // Fetches one server file into the temporary file `fd`, and closes it.
  void fetch(const std::string& remoteFolder, const ListedEntry& item, OwnedFd fd) {
    const std::string& name = item.entry.name;
    const std::string remote = serverPath(remoteFolder, name);
    const TransferRequest request{"could not fetch " + remote + " from " + serverName(),
                                  remoteFolder, " while receiving " + name, name};
    FileSink sink{this, fd.get(), &name, item.size};
    beginFile(url(remote), name, item.size, kReceiving, "Receiving ");
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &Impl::writeToFile);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, &sink);
    perform(request);
    const bool synced = ::fsync(fd.get()) == 0;
    const int syncErr = errno;
    if (!fd.close() || !synced) {
      fail(ftp_errors::kLocal, writeFailureText(name, synced ? errno : syncErr));
    }
    // The transfer ended as the server meant it to, short of the listed size.
    if (sink.written < item.size) {
      fail(ftp_errors::kTransfer, sentOtherThanListed(host, "less", name));
    }
    overallBefore += sink.written;
  }

  // Fetches every file of `plan` into a temporary file of `folder`, which
  // `temps` holds until the files are put in place.
  std::vector<ArrivedFile> fetchAll(const std::string& remoteFolder, const fs::path& folder,
                                    const DownloadPlan& plan, TemporaryFiles& temps) {
    progress = {};
    progress.sourceDirectory = remoteFolder;
    progress.targetDirectory = folder.string();
    progress.overallBytesSize = plan.listedTotal;
    overallBefore = 0;
    std::vector<ArrivedFile> arrived;
    for (const ListedEntry& item : plan.files) {
      TemporaryFile temp = createTemporaryFile(folder);
      if (!temp.fd.valid()) fail(ftp_errors::kLocal, writeFailureText(item.entry.name, temp.error));
      temps.add(temp.path);
      fetch(remoteFolder, item, std::move(temp.fd));
      arrived.push_back({item.entry.name, temp.path});
    }
    return arrived;
  }

  // Gives libcurl the next bytes of the file being sent.
  static size_t readFromFile(char* buffer, size_t size, size_t count, void* fdPtr) {
    const auto* fd = static_cast<const OwnedFd*>(fdPtr);
    for (;;) {
      const ssize_t n = ::read(fd->get(), buffer, size * count);
      if (n >= 0) return static_cast<size_t>(n);
      if (errno != EINTR) return CURL_READFUNC_ABORT;
    }
  }

  // Sends one local file under a temporary server name and renames it.
  void send(const fs::path& local, const std::string& remoteFolder, const std::string& name) {
    const std::string tempName = freshTemporaryName();
    const std::string tempRemote = serverPath(remoteFolder, tempName);
    const TransferRequest request{"could not send " + local.string() + " to " + serverName(),
                                  remoteFolder, " while sending " + name, name};
    struct stat status {};
    OwnedFd in = openRegularForReading(local, &status);
    if (!in.valid()) {
      fail(ftp_errors::kLocal, "could not read " + local.string() + ": " + systemError(errno));
    }
    const auto size = static_cast<curl_off_t>(status.st_size);
    // The commands after the transfer run in the folder the file went to,
    // so they name the files without their folder.
    const Commands post = commands({"RNFR " + tempName, "RNTO " + name});
    beginFile(url(tempRemote), name, size, kSending, "Sending ");
    curl_easy_setopt(handle(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle(), CURLOPT_READFUNCTION, &Impl::readFromFile);
    curl_easy_setopt(handle(), CURLOPT_READDATA, &in);
    curl_easy_setopt(handle(), CURLOPT_INFILESIZE_LARGE, size);
    curl_easy_setopt(handle(), CURLOPT_POSTQUOTE, post.get());
    try {
      perform(request);
    } catch (...) {
      removeServerFile(remoteFolder, tempName);
      throw;
    }
    overallBefore += progress.fileBytesTransfered;
  }

  // Ends the connection. The goodbye to the server waits a short while for
  // its answer, not the whole stall limit: the caller (often the window's
  // thread) only wants the connection gone.
  void close() {
    if (!easy) return;
    curl_easy_setopt(handle(), CURLOPT_SERVER_RESPONSE_TIMEOUT, kGoodbyeSeconds);
    easy.reset();
  }

  // Best effort: removes a partly sent temporary file from the server, from
  // inside its folder (the connection may stand in another one).
  void removeServerFile(const std::string& remoteFolder, const std::string& name) {
    const Commands quote = commands({"*DELE " + name});
    prepare(url(remoteFolder.empty() || remoteFolder.back() == '/' ? remoteFolder
                                                                    : remoteFolder + "/"));
    curl_easy_setopt(handle(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle(), CURLOPT_POSTQUOTE, quote.get());
    curl_easy_perform(handle());
  }
};

CurlFtpComponent::Limits CurlFtpComponent::defaultLimits() {
  const std::lock_guard lock(defaultLimitsMutex);
  return defaultLimitsStore();
}

void CurlFtpComponent::setDefaultLimitsForTesting(const Limits& limits) {
  const std::lock_guard lock(defaultLimitsMutex);
  defaultLimitsStore() = limits;
}

CurlFtpComponent::CurlFtpComponent(const Limits& limits) : impl_(std::make_unique<Impl>()) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  impl_->owner = this;
  impl_->limits = limits;
}

CurlFtpComponent::~CurlFtpComponent() { impl_->close(); }

void CurlFtpComponent::requestStop() { impl_->stopRequested = true; }

void CurlFtpComponent::SettingA(std::int32_t) {}
void CurlFtpComponent::SettingB(std::int32_t) {}
void CurlFtpComponent::SettingC(std::int32_t) {}
void CurlFtpComponent::UserName(const std::string& value) { impl_->user = value; }
void CurlFtpComponent::UserPassword(const std::string& value) { impl_->password = value; }
void CurlFtpComponent::Host(const std::string& value) { impl_->host = value; }
void CurlFtpComponent::PassiveMode(bool value) { impl_->passive = value; }
// There is no transfer window: progress goes out as TransferInfo events.
void CurlFtpComponent::TransferWindowVisible(bool) {}

void CurlFtpComponent::OpenConnection(const std::string&, const std::string&,
                                      const std::string&) {
  CloseConnection();
  const std::string& host = impl_->host;
  const bool hostOk =
      !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr(".-_:[]", c);
      });
  if (!hostOk) {
    fail(ftp_errors::kBadArgument, "refused the server address " + quotedForMessage(host));
  }
  impl_->easy.reset(curl_easy_init());
  if (!impl_->easy) fail(ftp_errors::kConnect, "could not connect to " + host + ": out of memory");
  impl_->loggedIn = false;
  impl_->startClock();
  try {
    // Connecting and logging in without a transfer. libcurl's connect
    // time-out would cover the greeting and the answer to the log-in too,
    // which wait the stall limit as every answer does: it is given the
    // overall limit, and keepGoing() ends a TCP connect that takes longer
    // than connectTimeout.
    impl_->prepare(impl_->url(""));
    impl_->loggingIn = true;
    curl_easy_setopt(impl_->handle(), CURLOPT_CONNECTTIMEOUT_MS, impl_->msLeft());
    curl_easy_setopt(impl_->handle(), CURLOPT_NOBODY, 1L);
    impl_->perform({impl_->serverName() + " refused the connection", "", "", ""});
  } catch (...) {
    impl_->close();
    throw;
  }
  impl_->loggedIn = true;
  // The download that follows counts its time from here.
  impl_->clockFromOpen = true;
  raiseStatus({kConnected, "Connected to " + host});
}

void CurlFtpComponent::GetFiles(const std::string& remotePattern, const std::string& localPattern,
                                const std::string&) {
  impl_->requireConnection();
  if (!std::exchange(impl_->clockFromOpen, false)) impl_->startClock();
  const FilePattern remote = splitPattern(remotePattern, "/");
  const FilePattern local = splitPattern(localPattern, "/\\");
  const fs::path folder = local.folder.empty() ? fs::path(".") : fs::path(local.folder);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fail(ftp_errors::kLocal, "could not write to " + folder.string() + ": no such folder");
  }
  // An earlier download cut short while its files were put in place is
  // completed first: the folder then holds one whole set again. (A damaged
  // marker is simply gone: this download replaces every file it names.)
  const SetCompletion earlier = completeInterruptedSet(folder);
  if (earlier.state == SetCompletion::State::MarkerUnreadable ||
      earlier.state == SetCompletion::State::NotCompleted) {
    fail(ftp_errors::kLocal, "an earlier update could not be completed: " + earlier.problem);
  }

  DownloadListing listing{impl_->host, remote.folder, remote.mask, impl_->list(remote.folder),
                          folder.string(), {}};
  listing.localFolders = foldersAtListedNames(folder, listing.files);
  auto planned = planDownload(listing, impl_->limits);
  if (const auto* refused = std::get_if<TransferFailure>(&planned)) {
    fail(refused->number, refused->description);
  }
  const DownloadPlan& plan = std::get<DownloadPlan>(planned);

  TemporaryFiles temps;
  const std::vector<ArrivedFile> arrived = impl_->fetchAll(remote.folder, folder, plan, temps);
  // All arrived whole: looked over, then put in place as one set.
  checkArrival(arrived);
  // A stop asked for while the last file arrived, or while the files were
  // looked over, still leaves the folder as it was.
  if (impl_->stopRequested.load()) Impl::failStopped();
  installSet(folder, arrived, temps);
}

void CurlFtpComponent::PutFiles(const std::string& localPattern, const std::string& remotePattern,
                                const std::string&) {
  impl_->requireConnection();
  impl_->startClock();
  const FilePattern local = splitPattern(localPattern, "/\\");
  const FilePattern remote = splitPattern(remotePattern, "/");
  requireNoControl(remote.folder, "server folder");
  const fs::path folder = local.folder.empty() ? fs::path(".") : fs::path(local.folder);
  std::error_code ec;
  std::vector<std::pair<fs::path, std::string>> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    const std::string name = it->path().filename().string();
    if (!matchesMask(local.mask, name)) continue;
    const std::string problem = fileNameProblem(name);
    if (!problem.empty()) {
      fail(ftp_errors::kBadName, "refused to send " + quotedForMessage(name) + ": " + problem);
    }
    files.emplace_back(it->path(), name);
  }
  if (ec) {
    fail(ftp_errors::kLocal, "could not read the folder " + folder.string() + ": " +
                                 systemError(ec.value()));
  }
  std::sort(files.begin(), files.end());
  impl_->progress = {};
  impl_->progress.sourceDirectory = folder.string();
  impl_->progress.targetDirectory = remote.folder;
  impl_->overallBefore = 0;
  for (const auto& file : files) {
    std::error_code sizeEc;
    const auto size = fs::file_size(file.first, sizeEc);
    if (!sizeEc) impl_->progress.overallBytesSize += static_cast<std::int64_t>(size);
  }
  for (const auto& [path, name] : files) impl_->send(path, remote.folder, name);
}

std::vector<FolderEntry> CurlFtpComponent::ListFolder(const std::string& folder) {
  impl_->startClock();
  std::vector<FolderEntry> entries;
  for (ListedEntry& item : impl_->list(folder)) entries.push_back(std::move(item.entry));
  return entries;
}

void CurlFtpComponent::MakeFolder(const std::string& folder) {
  impl_->requireConnection();
  requireNoControl(folder, "server folder");
  const Commands quote = commands({"MKD " + folder});
  impl_->startClock();
  impl_->prepare(impl_->url(""));
  curl_easy_setopt(impl_->handle(), CURLOPT_NOBODY, 1L);
  curl_easy_setopt(impl_->handle(), CURLOPT_POSTQUOTE, quote.get());
  impl_->perform({"could not make the folder " + folder + " on " + impl_->serverName(), "", "", ""});
}

void CurlFtpComponent::CloseConnection() {
  if (!impl_->easy) return;
  impl_->close();
  raiseStatus({kClosed, "Connection closed"});
}

}  // namespace marnolt::update
