#pragma once
// The ball pictures of the installation: "#01.bmp" to "#70.bmp" (white balls)
// and "%01.bmp" to "%25.bmp" (the gold Mega Ball), 58 x 57 pixels each.
// Drawing needs a QGuiApplication.

#include <filesystem>

#include <QImage>

namespace marnolt::sample {

inline constexpr int kPictureWidth = 58;
inline constexpr int kPictureHeight = 57;
inline constexpr int kWhiteBallPictures = 70;
inline constexpr int kMegaBallPictures = 25;

// One ball: a shaded ball on a light background with its number in bold.
QImage ballPicture(int number, bool megaBall);

// Writes every picture into `folder` (created when missing), replacing files
// of the same names in any letter case. Returns how many were written; throws
// std::runtime_error naming the file that could not be saved.
int writeBallPictures(const std::filesystem::path& folder);

}  // namespace marnolt::sample
