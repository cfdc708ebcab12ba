#pragma once
// Today's date and the time of day as the program compares them: texts.

#include <chrono>
#include <optional>
#include <string>

namespace marnolt {

class Clock {
 public:
  // Today's local date, "mm-dd-yyyy".
  static std::string today();
  // The local time of day, "hh:mm:ss" (24 hours).
  static std::string timeOfDay();
  // The current moment, for spans of time (expiry of a connection).
  static std::chrono::system_clock::time_point now();

  // Tests fix the clock; an unset part follows the real clock.
  static void setForTesting(std::optional<std::string> today, std::optional<std::string> time);
  // Tests fix the current moment; empty follows the real clock.
  static void setNowForTesting(std::optional<std::chrono::system_clock::time_point> now);
  // Unfixes all of the clock.
  static void resetForTesting();
};

}  // namespace marnolt
