#pragma once
// Today's date and the time of day as the program compares them: texts.

#include <optional>
#include <string>

namespace marnolt {

class Clock {
 public:
  // Today's local date, "mm-dd-yyyy".
  static std::string today();
  // The local time of day, "hh:mm:ss" (24 hours).
  static std::string timeOfDay();

  // Tests fix the clock; an unset part follows the real clock.
  static void setForTesting(std::optional<std::string> today, std::optional<std::string> time);
  static void resetForTesting();
};

}  // namespace marnolt
