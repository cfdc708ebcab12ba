#include "records/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
  std::string pattern =
      (folder.empty() ? std::filesystem::path(".") : folder) / ("." + target.filename().string() + ".XXXXXX");
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) {
    int err = errno;
    throw RecordError(RecordError::Kind::Replace, target,
                      "could not create a temporary file beside " + target.filename().string() +
                          ": " + systemError(err));
  }
  const std::filesystem::path temp(name.data());
  bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    std::remove(temp.c_str());
    throw RecordError(RecordError::Kind::Replace, target,
                      "could not write " + target.filename().string() + ": " + systemError(err));
  }
  // mkstemp creates the file readable by its owner only; give it the usual mode.
  ::chmod(temp.c_str(), 0644);
  try {
    renameOver(temp, target);
  } catch (...) {
    std::remove(temp.c_str());
    throw;
  }
}

}  // namespace marnolt
