#include "files/file_replace.h"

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

#include "files/paths.h"
#include "files/record_error.h"

namespace marnolt {

namespace {

RenameHook& renameHook() {
  static RenameHook hook;
  return hook;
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

// What becomes of a set that waits for the next start, as a sentence that
// begins with `once` ("Once ..., ") where the player must act first.
std::string restAtNextStart(std::string_view once = {}) {
  std::string text = std::string(once) +
                     "the rest of the update's files are put in place when the program starts "
                     "again.";
  if (once.empty()) text[0] = 'T';
  return text;
}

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
  TemporaryFile temp = createTemporaryFile(folder);
  if (!temp.fd.valid()) {
    failReplace(target, writeFailureText(target.filename().string(), temp.error));
  }
  bool ok = (!mode || ::fchmod(temp.fd.get(), *mode) == 0) && writeAll(temp.fd.get(), content) &&
            ::fsync(temp.fd.get()) == 0;
  int err = errno;
  if (!temp.fd.close() && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    std::remove(temp.path.c_str());
    failReplace(target, writeFailureText(target.filename().string(), err));
  }
  return temp.path;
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

// True when `fileName` is exactly of the form freshTemporaryName() gives:
// the only temporary files a marker lists.
bool isFreshTemporaryName(std::string_view fileName) {
  const std::size_t stem = kTempPrefix.size() + kTempStem.size();
  return fileName.size() == stem + 1 + kTempRandom + kTempSuffix.size() &&
         fileName.substr(kTempPrefix.size(), kTempStem.size()) == kTempStem &&
         fileName[stem] == '.' && isOurTemporaryFile(fileName);
}

// True when a set may put a file in place under `fileName`: a name that can
// be a file here and is not kept from sets.
bool isSetTarget(std::string_view fileName) {
  return fileNameProblem(fileName).empty() && !isKeptFromSets(fileName);
}

// A file of a set as a marker may list it, or nothing: the one rule of what
// markSet() writes and of what its reader follows. Neither name can hold a
// tab or a line end, so each line of the marker splits back into the two.
std::optional<StagedFile> markerEntry(const std::filesystem::path& folder,
                                      std::string_view temporary, std::string_view target) {
  if (!isFreshTemporaryName(temporary) || !isSetTarget(target)) return std::nullopt;
  return StagedFile{folder / std::string(temporary), std::string(target)};
}

// One line of a marker, without its line end, as markerText() writes it, or
// nothing.
std::optional<StagedFile> markerLine(const std::filesystem::path& folder, std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return std::nullopt;
  return markerEntry(folder, line.substr(0, tab), line.substr(tab + 1));
}

// What reading a marker came to: its files, or why there are none.
struct MarkerRead {
  std::optional<std::vector<StagedFile>> files;  // nothing: damaged or unreadable
  int error = 0;  // the errno of a marker that could not be opened or read
};

// The files a marker lists; nothing, with `error` 0, when it is not as
// markerText() writes it.
MarkerRead readMarker(const std::filesystem::path& folder, const std::filesystem::path& marker) {
  MarkerRead read;
  const OwnedFd fd = openRegularForReading(marker);
  if (!fd.valid()) {
    read.error = errno;
    return read;
  }
  const std::optional<FileText> bytes = readAll(fd.get(), kMarkerCap + 1);
  if (!bytes) {
    read.error = errno;
    return read;
  }
  const std::string_view text = bytes->view();
  if (text.empty() || text.size() > kMarkerCap) return read;
  std::vector<StagedFile> files;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return read;  // cut short
    // Lines end in CR LF as written, or in LF alone.
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::optional<StagedFile> file = markerLine(folder, line);
    if (!file) return read;
    files.push_back(*file);
    rest.remove_prefix(end + 1);
  }
  read.files = std::move(files);
  return read;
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
  for (int attempt = 0; attempt < 100 && !temp.fd.valid() && temp.error == EEXIST; ++attempt) {
    temp.path = base / freshTemporaryName();
    temp.fd =
        OwnedFd(::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
    temp.error = temp.fd.valid() ? 0 : errno;
  }
  return temp;
}

void setRenameHookForTesting(RenameHook hook) { renameHook() = std::move(hook); }

void syncFolder(const std::filesystem::path& folder) {
  const OwnedFd fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

namespace {

// The mode that a file put in place of `target` takes: the permissions of
// the regular file there, but never the right to run, as for the files of
// an update (a replacement holds data, whatever the file it replaces was
// allowed). Nothing when there is no such file: the new file keeps the mode
// it was made with, kNewFileMode less the umask. The one rule of every
// replacement: whole files, and files written under another name first (the
// play roll-over's work files, an update's files).
std::optional<mode_t> modeKeptFrom(const std::filesystem::path& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return st.st_mode & 0666;
}

}  // namespace

void renameOver(const std::filesystem::path& from, const std::filesystem::path& to,
                FolderFlush flush) {
  // A file written under another name takes the mode of the one it
  // replaces. Only a regular file at `from` is changed, never what a link
  // there leads to; a mode that cannot be set does not stop the rename.
  if (const std::optional<mode_t> mode = modeKeptFrom(to)) {
    struct stat st {};
    if (::lstat(from.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) != *mode) {
      ::chmod(from.c_str(), *mode);
    }
  }
  const std::string failed = "could not put " + to.filename().string() + " in place";
  if (renameHook() && !renameHook()(from, to)) failReplace(to, failed);
  if (std::rename(from.c_str(), to.c_str()) != 0) failReplace(to, failed + ": " + systemError(errno));
  if (flush == FolderFlush::Now) syncFolder(to.parent_path());
}

void replaceFile(const std::filesystem::path& target, std::string_view content) {
  // The mode is set before the content is written: the temporary file is
  // never open to more than the file it replaces.
  const std::filesystem::path temp =
      writeTemporary(target.parent_path(), target, content, modeKeptFrom(target));
  try {
    renameOver(temp, target);
  } catch (...) {
    std::remove(temp.c_str());
    throw;
  }
}

bool isSetMarker(std::string_view fileName) { return equalsIgnoringCase(fileName, markerName()); }

bool isKeptFromSets(std::string_view fileName) {
  return isOurTemporaryFile(fileName) || isSetMarker(fileName) || isPlayersOwnFile(fileName);
}

void markSet(const std::filesystem::path& folder, const std::vector<StagedFile>& files) {
  const std::filesystem::path marker = markerPath(folder);
  const std::string cannot = "could not write " + marker.filename().string() + ": ";
  for (const StagedFile& file : files) {
    // The reader follows only what this writer may write.
    if (!markerEntry(folder, file.temporary.filename().string(), file.target)) {
      failReplace(marker, cannot + "it may not list " + file.target);
    }
  }
  const std::string text = markerText(files);
  if (text.size() > kMarkerCap) failReplace(marker, cannot + "too many files");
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

std::string folderInTheWay(std::string_view name, const std::filesystem::path& folder) {
  return "a folder named " + std::string(name) + " stands in " + folder.string() +
         " where the update's file of that name belongs; move that folder away";
}

SetCompletion setNotPutInPlace(const std::filesystem::path& folder, const RecordError& failure) {
  std::error_code ec;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(failure.file(), ec))) {
    return {SetCompletion::State::NotCompleted, folderInTheWay(failure.fileName(), folder),
            restAtNextStart("Once that folder is moved away, ")};
  }
  return {SetCompletion::State::NotCompleted,
          std::string(failure.what()) + ", in the folder " + folder.string(),
          restAtNextStart()};
}

SetCompletion completeInterruptedSet(const std::filesystem::path& folder) {
  using State = SetCompletion::State;
  const std::filesystem::path marker = markerPath(folder);
  struct stat st {};
  if (::lstat(marker.c_str(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode)) {
    // No set can have been marked: the folder stops the next one.
    return {State::NotCompleted, folderInTheWay(marker.filename().string(), folder),
            "Once that folder is moved away, the update can be tried again."};
  }
  if (!S_ISREG(st.st_mode)) return {};
  const MarkerRead read = readMarker(folder, marker);
  if (read.error != 0) {
    // A passing reason (an input/output error, too many open files) goes by
    // itself; any other (say, no permission) wants the player, who is told
    // where the file is and what to do.
    const bool passing = read.error == EIO || read.error == EMFILE || read.error == ENFILE ||
                         read.error == ENOMEM || read.error == EAGAIN || read.error == EINTR;
    return {State::MarkerUnreadable,
            marker.filename().string() + " in " + folder.string() + " could not be read: " +
                systemError(read.error) + (passing ? "" : "; let it be read, or move it away"),
            restAtNextStart(passing ? "" : "Once it can be read, ")};
  }
  if (!read.files) {
    ::unlink(marker.c_str());
    syncFolder(folder);
    return {State::DamagedMarkerRemoved, {}, {}};
  }
  try {
    renameSet(folder, *read.files, true);
  } catch (const RecordError& error) {
    return setNotPutInPlace(folder, error);
  }
  return {State::Completed, {}, {}};
}

}  // namespace marnolt
