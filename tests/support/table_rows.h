#pragma once
// Rows of a table test run as tests of their own (TEST_P), so that ctest runs
// them side by side and names the row that fails. A row type has a `name`.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace marnolt::testing {

// A row's name as GoogleTest takes it in a test's name: "a 40 MiB history"
// becomes "A40MiBHistory".
inline std::string rowName(std::string_view name) {
  std::string out;
  bool upper = true;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return out;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for rows with a `name`.
struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return rowName(info.param.name);
  }
};

}  // namespace marnolt::testing
