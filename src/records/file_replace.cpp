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

void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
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

}  // namespace

void setRenameHookForTesting(RenameHook hook) { renameHook() = std::move(hook); }

void renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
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
  syncFolder(to.parent_path());
}

void replaceFile(const std::filesystem::path& target, std::string_view content) {
  const std::filesystem::path folder = target.parent_path();
  const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
  const std::string stem = (where / ("." + target.filename().string() + ".")).string();
  // The replacement keeps the mode of the file it replaces; a new file is
  // created with the usual mode (0666 less the process's umask).
  struct stat targetStat {};
  const bool keepMode = ::stat(target.c_str(), &targetStat) == 0 && S_ISREG(targetStat.st_mode);
  int fd = -1;
  std::string name;
  int err = EEXIST;
  static thread_local std::mt19937 engine{std::random_device{}()};
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100 && fd < 0 && err == EEXIST; ++attempt) {
    name = stem;
    for (int i = 0; i < 6; ++i) name += kLetters[engine() % (sizeof kLetters - 1)];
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
