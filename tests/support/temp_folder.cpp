/*
 * Creates and removes a per-test folder under the system temporary directory and writes and reads
 * files in it. The free helpers format and read records through the program's RecordFile, so tests
 * see the same bytes and errors the program does.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "records/record_file.h"

namespace marnolt::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "marnolt-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in `pattern` in place and creates the folder, so path_ names a new
  // folder of its own.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::write(std::string_view relative, std::string_view content) const {
  std::filesystem::path file = path_ / std::string(relative);
  std::filesystem::create_directories(file.parent_path());
  // Truncation drops any earlier content, so the file holds exactly `content` afterwards.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return file;
}

std::string TempFolder::read(std::string_view relative) const {
  return readFile(path_ / std::string(relative));
}

bool TempFolder::exists(std::string_view relative) const {
  return std::filesystem::exists(path_ / std::string(relative));
}

std::string recordsText(const std::vector<std::vector<std::string>>& records) {
  std::string text;
  for (const auto& r : records) text += RecordFile::formatRecord(r);
  return text;
}

std::vector<std::vector<std::string>> readRecords(const std::filesystem::path& path, std::size_t k) {
  // Reads records of k items until the reader reports its end; a malformed record throws out of
  // readRecord and no records are returned.
  RecordReader reader = RecordFile::openForReading(path);
  std::vector<std::vector<std::string>> records;
  while (!reader.atEnd()) records.push_back(reader.readRecord(k));
  return records;
}

std::string readFile(const std::filesystem::path& path) {
  // A missing file leaves the stream failed, and the two iterators then yield an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<DrawRecord> readDrawRecords(const std::filesystem::path& path) {
  std::vector<DrawRecord> draws;
  for (const std::vector<std::string>& items : readRecords(path, DrawRecord::kItems)) {
    draws.push_back(DrawRecord::fromItems(items));
  }
  return draws;
}

}  // namespace marnolt::testing
