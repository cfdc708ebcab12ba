/*
 * Converts between Windows-1252 bytes and QString one character per byte: bytes 0x80-0x9F go
 * through a 32-entry table, every other byte becomes the code point of the same value.
 * toWindows1252 reverses this, searching the table.
 */
#include "platform/windows1252.h"

#include <array>
#include <cstddef>

namespace marnolt {

namespace {

// The code points of 0x80-0x9F in Windows-1252; the five unassigned bytes map
// to the C1 control of the same value, so that every byte round-trips.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString fromWindows1252(std::string_view bytes) {
  QString text;
  // Each byte gives exactly one QChar, so the reservation is the final size.
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte <= 0x9F) {
      text += QChar(kHighControls[byte - 0x80]);
    } else {
      text += QChar(static_cast<char16_t>(byte));
    }
  }
  return text;
}

namespace {
template <typename Lines>
QStringList convertLines(const Lines& lines) {
  QStringList result;
  result.reserve(static_cast<qsizetype>(lines.size()));
  // Both overloads share this loop; each element is read as a string_view.
  for (std::string_view line : lines) result.append(fromWindows1252(line));
  return result;
}
}  // namespace

QStringList fromWindows1252Lines(const std::vector<std::string>& lines) {
  return convertLines(lines);
}

QStringList fromWindows1252Lines(const LineTable& lines) { return convertLines(lines); }

std::string toWindows1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar ch : text) {
    const char16_t code = ch.unicode();
    // These codes are their own byte, the inverse of the identity branch in fromWindows1252.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      bytes += static_cast<char>(code);
      continue;
    }
    char mapped = '?';
    // Any other code is searched for in the table; its position gives the byte, and a code not
    // found stays '?'.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
      if (kHighControls[i] == code) {
        mapped = static_cast<char>(0x80 + i);
        break;
      }
    }
    bytes += mapped;
  }
  return bytes;
}

}  // namespace marnolt
