/*
 * Checks that Clock gives a date of two, two and four digits and a time of hh:mm:ss, and that
 * tests can fix and reset both.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <regex>

namespace marnolt {
namespace {

TEST(Clock, RealTextsHaveTheirFormAndTestsCanFixThem) {
  EXPECT_TRUE(std::regex_match(Clock::today(), std::regex(R"(\d\d-\d\d-\d{4})")));
  EXPECT_TRUE(std::regex_match(Clock::timeOfDay(), std::regex(R"(\d\d:\d\d:\d\d)")));
  Clock::setForTesting("12-30-2026", "17:59:59");
  EXPECT_EQ(Clock::today(), "12-30-2026");
  EXPECT_EQ(Clock::timeOfDay(), "17:59:59");
  Clock::resetForTesting();
  // After the reset the real date comes back.
  EXPECT_NE(Clock::today(), "12-30-2026");
}

}  // namespace
}  // namespace marnolt
