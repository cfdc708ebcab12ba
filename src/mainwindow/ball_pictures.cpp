/*
 * Picks the bitmap for each of the newest draw's six balls and reads its bytes. newestDrawPictures
 * reads the first record of the recent-draws file and gives each white ball and the Mega Ball a
 * message name and, when ballPictureName accepts its value, a path in the pictures folder.
 * readBallPicture then reads one picture at a time.
 */
#include "mainwindow/ball_pictures.h"

#include "files/paths.h"
#include "files/record_error.h"
#include "records/record_file.h"
#include "records/records.h"

namespace marnolt {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string ballPictureName(std::string_view value, bool megaBall) {
  // "05" gives "#05.bmp"; "00", "5" and "5a" give an empty name.
  if (value.size() != 2 || !isDigit(value[0]) || !isDigit(value[1]) || value == "00") return {};
  std::string name(megaBall ? "%" : "#");
  name.append(value).append(".bmp");
  return name;
}

std::optional<std::array<BallPicture, 6>> newestDrawPictures(const std::filesystem::path& base,
                                                             FileFailures& failures) {
  DrawRecord newest;
  try {
    RecordReader reader = RecordFile::openForReading(resolvePath(base, files::kRecentDraws));
    // As views first: a garbage file's one endless item is not copied.
    std::array<std::string_view, DrawRecord::kItems> items;
    reader.readRecord(items, kDrawRecordShape);
    newest = DrawRecord::fromItems(items);
  } catch (const std::exception& error) {
    failures.addUnreadable(bareName(files::kRecentDraws), error);
    return std::nullopt;
  }
  std::array<BallPicture, 6> pictures;
  for (std::size_t i = 0; i < 6; ++i) {
    // The sixth box, index 5, holds the Mega Ball and takes the "%" prefix.
    const bool mega = i == 5;
    pictures[i].value = mega ? newest.megaBall : newest.balls[i];
    const std::string name = ballPictureName(pictures[i].value, mega);
    // With no picture name, the message still names the value as read: a Mega Ball of "5" reads
    // "%5.bmp".
    pictures[i].name = name.empty() ? (mega ? "%" : "#") + pictures[i].value + ".bmp" : name;
    if (!name.empty()) {
      std::string relative(files::kPicturesFolder);
      relative.append("/").append(name);
      pictures[i].path = resolvePath(base, relative);
      // The resolved file's own name replaces the built one, so messages spell it as the folder
      // does.
      pictures[i].name = pictures[i].path.filename().string();
    }
  }
  return pictures;
}

std::optional<FileText> readBallPicture(const BallPicture& picture) {
  if (picture.path.empty()) return std::nullopt;
  try {
    return FileText::read(picture.path);
  } catch (const RecordError&) {
    return std::nullopt;
  }
}

}  // namespace marnolt
