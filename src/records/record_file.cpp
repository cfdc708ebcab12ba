#include "records/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "records/file_replace.h"
#include "records/record_error.h"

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

RecordReader::RecordReader(std::string text, std::filesystem::path name)
    : text_(std::move(text)), name_(std::move(name)) {}

bool RecordReader::atEnd() const {
  for (std::size_t i = pos_; i < text_.size(); ++i) {
    char c = text_[i];
    if (!isBlank(c) && !isLineEndChar(c)) return false;
  }
  return true;
}

void RecordReader::skipBlanks() {
  while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

bool RecordReader::atLineEnd() const {
  return pos_ < text_.size() && isLineEndChar(text_[pos_]);
}

void RecordReader::consumeLineEnd() {
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  } else if (text_[pos_] == '\n') {
    ++pos_;
  }
}

void RecordReader::readItem(std::string& out) {
  const char* data = text_.data();
  const std::size_t size = text_.size();
  skipBlanks();
  // Empty lines between records separate nothing: pass over them, unless a
  // comma came just before (then the line end closes an empty item).
  while (!afterComma_ && atLineEnd()) {
    consumeLineEnd();
    skipBlanks();
  }
  if (pos_ >= size) {
    afterComma_ = false;
    throw RecordError(RecordError::Kind::ReadPastEnd, name_,
                      "the file ends in the middle of a record");
  }

  if (data[pos_] == '"') {
    // Items are short: a plain scan beats a library call here.
    const char* hit = nullptr;
    for (std::size_t i = pos_ + 1; i < size; ++i) {
      if (data[i] == '"') {
        hit = data + i;
        break;
      }
    }
    if (!hit) {
      // An unterminated quote takes the rest of the file.
      out.assign(data + pos_ + 1, size - pos_ - 1);
      pos_ = size;
      afterComma_ = false;
      return;
    }
    const std::size_t close = static_cast<std::size_t>(hit - data);
    out.assign(data + pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    while (pos_ < size && data[pos_] != ',' && !isLineEndChar(data[pos_])) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < size && data[pos_] != ',' && !isLineEndChar(data[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && isBlank(data[end - 1])) --end;
    out.assign(data + start, end - start);
  }
  if (pos_ < size && data[pos_] == ',') {
    ++pos_;
    afterComma_ = true;
  } else {
    consumeLineEnd();
    afterComma_ = false;
  }
}

Items RecordReader::readRecord(std::size_t k) {
  Items items;
  items.reserve(k);
  for (std::size_t i = 0; i < k; ++i) readItem(items.emplace_back());
  return items;
}

std::vector<Items> RecordReader::readAll(std::size_t k) {
  std::vector<Items> records;
  while (!atEnd()) records.push_back(readRecord(k));
  return records;
}

RecordReader RecordFile::openForReading(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    throw RecordError(RecordError::Kind::Open, path,
                      "could not open " + path.filename().string());
  }
  std::string text;
  text.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  bool ok = true;
  for (;;) {
    if (got == text.size()) text.resize(text.size() + 4096);  // the file grew
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!ok) {
    throw RecordError(RecordError::Kind::Open, path,
                      "could not read " + path.filename().string());
  }
  text.resize(got);
  return RecordReader(std::move(text), path);
}

std::string RecordFile::formatRecord(const Items& items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line += ',';
    line += '"';
    line += items[i];
    line += '"';
  }
  line += "\r\n";
  return line;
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
  int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT, 0644);
  if (fd < 0) {
    int err = errno;
    throw RecordError(RecordError::Kind::Write, path,
                      "could not open " + path.filename().string() + ": " + std::strerror(err));
  }
  auto fail = [&](int err) {
    ::close(fd);
    throw RecordError(RecordError::Kind::Write, path,
                      "could not write " + path.filename().string() + ": " + std::strerror(err));
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(errno);
  const off_t oldSize = st.st_size;
  if (oldSize > 0) {
    std::string old(static_cast<std::size_t>(oldSize), '\0');
    std::size_t got = 0;
    while (got < old.size()) {
      const ssize_t n = ::pread(fd, old.data() + got, old.size() - got, static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail(errno);
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    old.resize(got);
    if (endSwallowsAppend(old)) {
      ::close(fd);
      throw RecordError(RecordError::Kind::Write, path,
                        "could not append to " + path.filename().string() +
                            ": its last record is not closed");
    }
    // A last record without its line end would swallow the first item of
    // the new one: start it on a line of its own.
    if (!old.empty() && !isLineEndChar(old.back())) content.insert(0, "\r\n");
  }
  const char* data = content.data();
  std::size_t left = content.size();
  bool ok = true;
  int err = 0;
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      err = errno;
      break;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    // Never leave part of a record behind: the file keeps what it held.
    if (::ftruncate(fd, oldSize) == 0) ::fsync(fd);
    fail(err);
  }
  ::close(fd);
}

}  // namespace marnolt
