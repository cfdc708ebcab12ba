// Fuzz target: the two readers of a server's folder listing, MLSD and LIST
// (Unix and DOS lines), over any text. Neither may touch memory outside the
// listing, and what they give must be sound: no name that runs over a line
// (a lone carriage return inside a name is the plan's to refuse), a size that is either unknown (-1) or a whole number of bytes, and from
// LIST no entry for the current or the parent folder. (MLSD names are taken
// as listed, whatever they are; the download's plan judges them.)

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "update/ftp_names.h"

namespace {

void check(const std::vector<marnolt::update::ListedEntry>& entries, bool fromList) {
  for (const marnolt::update::ListedEntry& item : entries) {
    const std::string& name = item.entry.name;
    if (fromList && (name == "." || name == "..")) std::abort();
    if (name.find('\n') != std::string::npos) std::abort();
    if (item.size < -1) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view listing(reinterpret_cast<const char*>(data), size);
  check(marnolt::update::parseMlsd(listing), false);
  check(marnolt::update::parseList(listing), true);
  return 0;
}
