#pragma once
// The pictures of the newest draw's balls: which bitmap each of the six
// picture boxes shows.

#include <array>
#include <filesystem>
#include <string>
#include <optional>
#include <string_view>

#include "files/file_io.h"
#include "mainwindow/display_files.h"

namespace marnolt {

// "#05.bmp" for a white ball, "%05.bmp" for the Mega Ball; empty when the
// value is not one of the two-character texts "01" to "99".
std::string ballPictureName(std::string_view value, bool megaBall);

struct BallPicture {
  std::string value;            // the ball as read
  std::filesystem::path path;   // the picture file; empty when the value has no name
  // The name a message gives for this picture: the file's name, or for a
  // value without a picture name the prefix, the value as read and ".bmp".
  std::string name;
};

// The six pictures of the newest draw (first record of the recent-draws
// file) in box order: ball1..ball5, then the Mega Ball. Picture paths are
// resolved without regard to case. When the draw file is missing or its first
// record is incomplete, the file is noted in `failures` and there are none.
std::optional<std::array<BallPicture, 6>> newestDrawPictures(const std::filesystem::path& base,
                                                             FileFailures& failures);

// The bytes of a picture's file, read as every file of the installation is
// (a regular file, within the size cap); nothing when the value has no
// picture name or the file cannot be read. Read one at a time, as the boxes
// are filled: each may take up to the cap.
std::optional<FileText> readBallPicture(const BallPicture& picture);

}  // namespace marnolt
