#include "records/play_files.h"

#include <gtest/gtest.h>

namespace marnolt {
namespace {

TEST(PlayDrawnBy, ComparesYearThenMonthThenDay) {
  struct Case {
    const char* play;
    bool drawn;
  };
  // The newest draw is 12-30-2019.
  const Case cases[] = {{"12-30-2019", true},  {"12-27-2019", true},  {"11-30-2019", true},
                        {"01-02-2019", true},  {"12-31-2019", false}, {"01-02-2020", false},
                        {"01-01-2021", false}, {"12-30-2020", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(playDrawnBy(c.play, "12", "30", "2019"), c.drawn) << c.play;
  }
}

}  // namespace
}  // namespace marnolt
