#include "records/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "records/paths.h"
#include "records/record_error.h"

namespace marnolt {

namespace {

RenameHook& renameHook() {
  static RenameHook hook;
  return hook;
}

bool writeAll(int fd, std::string_view content) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

constexpr std::string_view kTempPrefix = ".marnolt-";
constexpr std::string_view kTempStem = "new";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempRandom = 6;

bool isLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A marker longer than this is not one that markSet() wrote: a download
// holds a few hundred files at most, each named in under 300 bytes.
constexpr std::size_t kMarkerCap = std::size_t{1} << 20;

std::string_view markerName() { return bareName(files::kUpdateMarker); }

std::filesystem::path markerPath(const std::filesystem::path& folder) {
  return resolvePath(folder, markerName());
}

[[noreturn]] void failReplace(const std::filesystem::path& file, const std::string& detail) {
  throw RecordError(RecordError::Kind::Replace, file, detail);
}

// Writes `content` into a new temporary file of `folder`, flushed to disk,
// with `mode` when one is given. Throws RecordError naming `target` (the
// file the content is for); nothing is left behind then.
std::filesystem::path writeTemporary(const std::filesystem::path& folder,
                                     const std::filesystem::path& target,
                                     std::string_view content, std::optional<mode_t> mode) {
  const TemporaryFile temp = createTemporaryFile(folder);
  if (temp.fd < 0) {
    failReplace(target, "could not write " + target.filename().string() + ": " +
                            systemError(temp.error));
  }
  bool ok = (!mode || ::fchmod(temp.fd, *mode) == 0) && writeAll(temp.fd, content) &&
            ::fsync(temp.fd) == 0;
  int err = errno;
  if (::close(temp.fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    std::remove(temp.path.c_str());
    failReplace(target, "could not write " + target.filename().string() + ": " + systemError(err));
  }
  return temp.path;
}

// A target of a set: a plain name of the folder that is neither ours (a
// temporary file, the marker) nor able to lead out of the folder.
bool plainTarget(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return !isOurTemporaryFile(name) && !isSetMarker(name) && !isPlayersOwnFile(name);
}

// The marker's text: one line per file, its temporary name, a tab and its
// target's name.
std::string markerText(const std::vector<StagedFile>& files) {
  std::string text;
  for (const StagedFile& file : files) {
    text += file.temporary.filename().string();
    text += '\t';
    text += file.target;
    text += "\r\n";
  }
  return text;
}

// The files a marker lists; nothing when it is not as markerText() writes it.
std::optional<std::vector<StagedFile>> readMarker(const std::filesystem::path& folder,
                                                  const std::filesystem::path& marker) {
  const int fd = ::open(marker.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[8192];
  bool readWhole = false;
  while (text.size() <= kMarkerCap) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      readWhole = n == 0;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!readWhole || text.empty()) return std::nullopt;
  std::vector<StagedFile> files;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    const std::string_view temporary = line.substr(0, tab);
    const std::string_view target = line.substr(tab + 1);
    if (!isOurTemporaryFile(temporary) || temporary.find('/') != std::string_view::npos ||
        !plainTarget(target)) {
      return std::nullopt;
    }
    files.push_back({folder / std::string(temporary), std::string(target)});
  }
  return files;
}

bool isRegularFile(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Puts every listed temporary file in place, then removes the marker. When
// `someMayBeGone`, a temporary file that is no longer there (put in place
// before a kill) is passed over.
void renameSet(const std::filesystem::path& folder, const std::vector<StagedFile>& files,
               bool someMayBeGone) {
  try {
    for (const StagedFile& file : files) {
      if (someMayBeGone && !isRegularFile(file.temporary)) continue;
      renameOver(file.temporary, folder / file.target, FolderFlush::Later);
    }
  } catch (...) {
    syncFolder(folder);
    throw;
  }
  syncFolder(folder);
  // A marker that outlives its set names files that are all in place: the
  // next completion finds nothing to rename and removes it.
  ::unlink(markerPath(folder).c_str());
  syncFolder(folder);
}

}  // namespace

std::string freshTemporaryName() {
  static thread_local std::mt19937 engine{std::random_device{}()};
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string name(kTempPrefix);
  name += kTempStem;
  name += '.';
  for (std::size_t i = 0; i < kTempRandom; ++i) name += kLetters[engine() % (sizeof kLetters - 1)];
  name += kTempSuffix;
  return name;
}

bool isOurTemporaryFile(std::string_view fileName) {
  // prefix, at least one character of a stem, '.', six, suffix
  const std::size_t fixed = kTempPrefix.size() + 1 + 1 + kTempRandom + kTempSuffix.size();
  if (fileName.size() < fixed) return false;
  if (!fileName.starts_with(kTempPrefix) || !fileName.ends_with(kTempSuffix)) return false;
  const std::size_t randomStart = fileName.size() - kTempSuffix.size() - kTempRandom;
  if (fileName[randomStart - 1] != '.') return false;
  for (std::size_t i = randomStart; i < randomStart + kTempRandom; ++i) {
    if (!isLetterOrDigit(fileName[i])) return false;
  }
  return true;
}

int removeStaleTemporaryFiles(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return 0;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::filesystem::path& path = it->path();
    if (!isOurTemporaryFile(path.filename().string())) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    std::error_code removeError;
    if (std::filesystem::remove(path, removeError)) ++removed;
  }
  return removed;
}

TemporaryFile createTemporaryFile(const std::filesystem::path& folder) {
  const std::filesystem::path base = folder.empty() ? std::filesystem::path(".") : folder;
  TemporaryFile temp;
  temp.error = EEXIST;
  for (int attempt = 0; attempt < 100 && temp.fd < 0 && temp.error == EEXIST; ++attempt) {
    temp.path = base / freshTemporaryName();
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    temp.error = temp.fd < 0 ? errno : 0;
  }
  return temp;
}

void setRenameHookForTesting(RenameHook hook) { renameHook() = std::move(hook); }

void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

void renameOver(const std::filesystem::path& from, const std::filesystem::path& to,
                FolderFlush flush) {
  const std::string failed = "could not put " + to.filename().string() + " in place";
  if (renameHook() && !renameHook()(from, to)) failReplace(to, failed);
  if (std::rename(from.c_str(), to.c_str()) != 0) failReplace(to, failed + ": " + systemError(errno));
  if (flush == FolderFlush::Now) syncFolder(to.parent_path());
}

void replaceFile(const std::filesystem::path& target, std::string_view content) {
  // The replacement keeps the mode of the file it replaces; a new file is
  // created with the usual mode (0666 less the process's umask).
  struct stat targetStat {};
  const bool keepMode = ::stat(target.c_str(), &targetStat) == 0 && S_ISREG(targetStat.st_mode);
  const std::filesystem::path temp = writeTemporary(
      target.parent_path(), target, content,
      keepMode ? std::optional<mode_t>(targetStat.st_mode & 07777) : std::nullopt);
  try {
    renameOver(temp, target);
  } catch (...) {
    std::remove(temp.c_str());
    throw;
  }
}

bool isSetMarker(std::string_view fileName) { return equalsIgnoringCase(fileName, markerName()); }

void markSet(const std::filesystem::path& folder, const std::vector<StagedFile>& files) {
  const std::filesystem::path marker = markerPath(folder);
  const std::string text = markerText(files);
  if (text.size() > kMarkerCap) {
    failReplace(marker, "could not write " + marker.filename().string() + ": too many files");
  }
  const std::filesystem::path temp = writeTemporary(folder, marker, text, std::nullopt);
  try {
    renameOver(temp, marker);
  } catch (...) {
    std::remove(temp.c_str());
    throw;
  }
}

void putSetInPlace(const std::filesystem::path& folder, const std::vector<StagedFile>& files) {
  renameSet(folder, files, false);
}

SetCompletion completeInterruptedSet(const std::filesystem::path& folder) {
  const std::filesystem::path marker = markerPath(folder);
  struct stat st {};
  if (::lstat(marker.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return SetCompletion::NoneUnderWay;
  }
  const std::optional<std::vector<StagedFile>> files = readMarker(folder, marker);
  if (!files) {
    ::unlink(marker.c_str());
    syncFolder(folder);
    return SetCompletion::DamagedMarkerRemoved;
  }
  try {
    renameSet(folder, *files, true);
  } catch (const RecordError& error) {
    failReplace(marker, error.what());
  }
  return SetCompletion::Completed;
}

}  // namespace marnolt
