/*
 * Matches the installation's relative names against the disk without regard to ASCII letter case,
 * and checks whether a name can be a file name. resolvePath walks a name part by part, trying the
 * exact spelling before scanning the folder, and fileExists builds on it. isPlayersOwnFile and
 * bareName use the same comparison against the names in paths.h.
 */
#include "files/paths.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace marnolt {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast to unsigned char keeps bytes above 0x7f from reaching tolower as negative values.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::string_view bareName(std::string_view relative) {
  const std::size_t slash = relative.find_last_of("/\\");
  return slash == std::string_view::npos ? relative : relative.substr(slash + 1);
}

bool isPlayersOwnFile(std::string_view name) {
  static constexpr std::string_view kOthers[] = {files::kNextPlaysBackup, files::kPreviousPlaysBackup,
                                                 files::kRollOverMarker, files::kUpdateMarker,
                                                 files::kCompanionProgram};
  for (std::string_view path : kOthers) {
    if (equalsIgnoringCase(name, bareName(path))) return true;
  }
  // QVL6MEG1.PLY to QVL6MEG7.PLY: the plays and the roll-over's work files.
  const std::string_view plays = bareName(files::kNextPlays);  // QVL6MEG1.PLY
  // The size check comes first so that name[7] is in range. The bare name QVL6MEG1.PLY has 12
  // bytes, so "qvl6meg5.ply" passes with '5' as its eighth byte, while QVL6MEG8.PLY fails here.
  if (name.size() != plays.size() || name[7] < '1' || name[7] > '7') return false;
  return equalsIgnoringCase(name.substr(0, 7), plays.substr(0, 7)) &&
         equalsIgnoringCase(name.substr(8), plays.substr(8));
}

std::string fileNameProblem(std::string_view name) {
  if (name.empty()) return "an empty name";
  if (name == "." || name == "..") return "not a file name";
  if (name.size() > kLongestFileName) {
    return "a name longer than " + std::to_string(kLongestFileName) + " bytes";
  }
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\') return "a name with a folder separator";
    if (u < 0x20 || u == 0x7f) return "a name with a control character";
  }
  return {};
}

fs::path resolvePath(const fs::path& base, std::string_view relative) {
  fs::path current = base;
  std::size_t start = 0;
  // The `<=` lets the part after the last separator be read. For "a/b" the loop takes "a", then
  // "b", and start ends at 4.
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    // More parts follow: this one must be a folder.
    const bool folderPart = relative.find_first_not_of("/\\.", start) != std::string_view::npos;
    std::error_code ec;
    if (part == "..") {
      // Step back over the part before, as a path of the installation means
      // it; only a symbolic link is left to the system to follow.
      const fs::path last = current.filename();
      // An empty, "." or ".." last part cannot be stepped back over, so ".." is appended instead.
      // From an empty base, the result starts with "..".
      if (!last.empty() && last != "." && last != ".." && !fs::is_symlink(current, ec)) {
        current = current.parent_path();
      } else {
        current /= "..";
      }
      continue;
    }
    fs::path exact = current / std::string(part);
    // The exact spelling is tried first, so of two entries differing only in case, the one spelled
    // as given wins without a folder scan.
    if (folderPart ? fs::is_directory(exact, ec) : fs::exists(exact, ec)) {
      current = exact;
      continue;
    }
    fs::path found;
    const fs::path folder = current.empty() ? fs::path(".") : current;
    // A folder that cannot be read, or an error partway through, ends the scan; when nothing is
    // found, the spelling given is kept.
    for (fs::directory_iterator it(folder, ec), endIt; !ec && it != endIt; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      std::error_code typeEc;
      if (equalsIgnoringCase(name, part) && (!folderPart || it->is_directory(typeEc))) {
        found = current / name;
        break;
      }
    }
    current = found.empty() ? exact : found;
  }
  return current;
}

bool fileExists(const fs::path& base, std::string_view relative) {
  std::error_code ec;
  return fs::is_regular_file(resolvePath(base, relative), ec);
}

}  // namespace marnolt
