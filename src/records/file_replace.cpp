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

#include "records/record_error.h"

namespace marnolt {

namespace {

RenameHook& renameHook() {
  static RenameHook hook;
  return hook;
}

// The system's reason, as a clause of our messages ("permission denied").
std::string systemError(int err) {
  std::string text = std::strerror(err);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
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

}  // namespace marnolt
