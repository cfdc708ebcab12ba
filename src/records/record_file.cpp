#include "records/record_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include "files/file_io.h"
#include "files/file_replace.h"
#include "files/record_error.h"

namespace marnolt {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEndChar(char c) { return c == '\r' || c == '\n'; }

// True when records appended after `text` would not read back as records of
// their own: the last item is a quote that never closes (it would swallow
// what follows), or a comma after the last item has only blanks and line
// ends behind it (the line end would become an empty item and shift every
// appended item by one).
bool endSwallowsAppend(std::string_view text) {
  const std::size_t size = text.size();
  std::size_t pos = 0;
  while (pos < size) {
    const char c = text[pos];
    if (isBlank(c) || isLineEndChar(c) || c == ',') {
      ++pos;
      continue;
    }
    if (c == '"') {
      const std::size_t close = text.find('"', pos + 1);
      if (close == std::string_view::npos) return true;
      pos = close + 1;
    }
    // The rest of the item (or what follows its closing quote) up to the
    // next separator.
    while (pos < size && text[pos] != ',' && !isLineEndChar(text[pos])) ++pos;
  }
  std::size_t last = size;
  while (last > 0 && (isBlank(text[last - 1]) || isLineEndChar(text[last - 1]))) --last;
  return last > 0 && text[last - 1] == ',';
}

}  // namespace

RecordReader::RecordReader(std::string_view text, std::filesystem::path name)
    : RecordReader(FileText::copyOf(text), std::move(name)) {}

RecordReader::RecordReader(FileText text, std::filesystem::path name)
    : text_(std::move(text)), name_(std::move(name)), scanner_(text_.view()) {}

void RecordReader::throwPastEnd() const {
  throw RecordError(RecordError::Kind::ReadPastEnd, name_,
                    "the file ends in the middle of a record");
}

void RecordReader::readItem(std::string& out) {
  std::string_view item;
  if (!scanner_.nextItem(item)) throwPastEnd();
  out.assign(item);
}

Items RecordReader::readRecord(std::size_t k) {
  Items items;
  items.reserve(k);
  for (std::size_t i = 0; i < k; ++i) readItem(items.emplace_back());
  return items;
}

RecordReader RecordFile::openForReading(const std::filesystem::path& path, std::size_t limit) {
  return RecordReader(FileText::read(path, limit), path);
}

namespace {
template <typename ItemList>
void appendFormatted(std::string& line, const ItemList& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line += ',';
    line += '"';
    line.append(items[i]);
    line += '"';
  }
  line += "\r\n";
}
}  // namespace

std::string RecordFile::formatRecord(const Items& items) {
  std::string line;
  appendFormatted(line, items);
  return line;
}

void RecordFile::appendRecord(std::string& text, std::span<const std::string_view> items) {
  appendFormatted(text, items);
}

void RecordFile::writeFile(const std::filesystem::path& path, const std::vector<Items>& records) {
  std::string content;
  for (const Items& r : records) content += formatRecord(r);
  replaceFile(path, content);
}

void RecordFile::appendRecords(const std::filesystem::path& path,
                               const std::vector<Items>& records) {
  std::string content;
  for (const Items& r : records) content += formatRecord(r);
  struct stat st {};
  OwnedFd fd = openRegularForAppending(path, &st);
  const auto fail = [&path](int err) {
    throw RecordError(RecordError::Kind::Write, path,
                      writeFailureText(path.filename().string(), err));
  };
  if (!fd.valid()) {
    const int err = errno;
    throw RecordError(RecordError::Kind::Write, path,
                      "could not open " + path.filename().string() + ": " + systemError(err));
  }
  const off_t oldSize = st.st_size;
  // Its last record is read to tell how it ends: as every read, at most
  // kRecordFileSizeCap bytes.
  if (static_cast<std::uintmax_t>(oldSize) > kRecordFileSizeCap) throw RecordError::tooLarge(path);
  if (oldSize > 0) {
    const std::optional<FileText> old = readAll(fd.get(), static_cast<std::size_t>(oldSize),
                                                static_cast<std::size_t>(oldSize));
    if (!old) fail(errno);
    const std::string_view oldText = old->view();
    if (endSwallowsAppend(oldText)) {
      throw RecordError(RecordError::Kind::Write, path,
                        "could not append to " + path.filename().string() +
                            ": its last record is not closed");
    }
    // A last record without its line end would swallow the first item of
    // the new one: start it on a line of its own.
    if (!oldText.empty() && !isLineEndChar(oldText.back())) content.insert(0, "\r\n");
  }
  if (!writeAll(fd.get(), content) || ::fsync(fd.get()) != 0) {
    const int err = errno;
    // Never leave part of a record behind: the file keeps what it held.
    if (::ftruncate(fd.get(), oldSize) == 0) ::fsync(fd.get());
    fail(err);
  }
}

}  // namespace marnolt
