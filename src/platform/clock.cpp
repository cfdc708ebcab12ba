/*
 * Supplies the date, the time and the current moment from the system clock unless tests have fixed
 * them in one static Fixed. Each part is overridden separately, and resetForTesting clears all
 * three.
 */
#include "platform/clock.h"

#include <cstdio>
#include <ctime>

namespace marnolt {

namespace {

struct Fixed {
  std::optional<std::string> today;
  std::optional<std::string> time;
  std::optional<std::chrono::system_clock::time_point> now;
};

Fixed& fixed() {
  static Fixed f;
  return f;
}

std::tm localNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  // The reentrant form writes into the caller's tm rather than a shared buffer.
  localtime_r(&now, &tm);
  return tm;
}

}  // namespace

std::string Clock::today() {
  if (fixed().today) return *fixed().today;
  std::tm tm = localNow();
  char text[48];
  // tm_mon counts from 0 and tm_year from 1900, so tm_mon 2 prints as month "03".
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
  return text;
}

std::string Clock::timeOfDay() {
  if (fixed().time) return *fixed().time;
  std::tm tm = localNow();
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

std::chrono::system_clock::time_point Clock::now() {
  if (fixed().now) return *fixed().now;
  return std::chrono::system_clock::now();
}

void Clock::setNowForTesting(std::optional<std::chrono::system_clock::time_point> now) {
  fixed().now = now;
}

void Clock::setForTesting(std::optional<std::string> today, std::optional<std::string> time) {
  fixed().today = std::move(today);
  fixed().time = std::move(time);
}

void Clock::resetForTesting() { fixed() = Fixed{}; }

}  // namespace marnolt
