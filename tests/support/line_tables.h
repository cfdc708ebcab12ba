#pragma once
// Line tables as tests look at them: as strings, compared with a list of
// strings and printed when a check fails.

#include <ostream>
#include <string>
#include <vector>

#include "platform/line_table.h"

namespace marnolt {

inline LineTable tableOf(const std::vector<std::string>& lines) {
  LineTable table;
  for (const std::string& line : lines) table.push_back(line);
  return table;
}

inline std::vector<std::string> linesOf(const LineTable& table) {
  return {table.begin(), table.end()};
}

inline bool operator==(const LineTable& a, const std::vector<std::string>& b) {
  return linesOf(a) == b;
}
inline bool operator==(const LineTable& a, const LineTable& b) { return linesOf(a) == linesOf(b); }

inline std::ostream& operator<<(std::ostream& out, const LineTable& table) {
  out << "{";
  for (std::size_t i = 0; i < table.size(); ++i) out << (i ? ", \"" : " \"") << table[i] << '"';
  return out << " }";
}

}  // namespace marnolt
