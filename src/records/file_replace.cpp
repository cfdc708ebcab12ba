#include "records/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "records/record_error.h"

namespace marnolt {

namespace {

RenameHook& renameHook() {
  static RenameHook hook;
  return hook;
}

std::string systemError(int err) { return std::strerror(err); }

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
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempRandom = 6;

bool isLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
  static thread_local std::mt19937 engine{std::random_device{}()};
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string name(kTempPrefix);
  name += target.filename().string();
  name += '.';
  for (std::size_t i = 0; i < kTempRandom; ++i) name += kLetters[engine() % (sizeof kLetters - 1)];
  name += kTempSuffix;
  const std::filesystem::path folder = target.parent_path();
  return (folder.empty() ? std::filesystem::path(".") : folder) / name;
}

bool isOurTemporaryFile(std::string_view fileName) {
  // prefix, at least one character of the target's name, '.', six, suffix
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
  if (renameHook() && !renameHook()(from, to)) {
    throw RecordError(RecordError::Kind::Replace, to,
                      "could not rename " + from.filename().string() + " to " +
                          to.filename().string());
  }
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    int err = errno;
    throw RecordError(RecordError::Kind::Replace, to,
                      "could not rename " + from.filename().string() + " to " +
                          to.filename().string() + ": " + systemError(err));
  }
  if (flush == FolderFlush::Now) syncFolder(to.parent_path());
}

void replaceFile(const std::filesystem::path& target, std::string_view content) {
  // The replacement keeps the mode of the file it replaces; a new file is
  // created with the usual mode (0666 less the process's umask).
  struct stat targetStat {};
  const bool keepMode = ::stat(target.c_str(), &targetStat) == 0 && S_ISREG(targetStat.st_mode);
  int fd = -1;
  std::string name;
  int err = EEXIST;
  for (int attempt = 0; attempt < 100 && fd < 0 && err == EEXIST; ++attempt) {
    name = temporaryNameFor(target).string();
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) err = errno;
  }
  if (fd < 0) {
    throw RecordError(RecordError::Kind::Replace, target,
                      "could not create a temporary file beside " + target.filename().string() +
                          ": " + systemError(err));
  }
  const std::filesystem::path temp(name);
  bool ok = (!keepMode || ::fchmod(fd, targetStat.st_mode & 07777) == 0) &&
            writeAll(fd, content) && ::fsync(fd) == 0;
  err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    std::remove(temp.c_str());
    throw RecordError(RecordError::Kind::Replace, target,
                      "could not write " + target.filename().string() + ": " + systemError(err));
  }
  try {
    renameOver(temp, target);
  } catch (...) {
    std::remove(temp.c_str());
    throw;
  }
}

}  // namespace marnolt
