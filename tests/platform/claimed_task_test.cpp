#include "platform/claimed_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace marnolt {
namespace {

// Whichever thread claims the work, it runs once and its result or its
// failure reaches the caller. Taken at once, then after a pause, so that both
// the caller and the helper get to claim it.
TEST(ClaimedTask, RunsOnceAndHandsOverItsResultOrFailure) {
  for (int round = 0; round < 200; ++round) {
    std::atomic<int> runs{0};
    ClaimedTask<std::string> task([&] {
      ++runs;
      return std::string("drawn");
    });
    EXPECT_TRUE(task.pending());
    if (round % 2 == 1) std::this_thread::yield();
    EXPECT_EQ(task.take(), "drawn");
    EXPECT_FALSE(task.pending());
    EXPECT_EQ(runs.load(), 1);
  }
  for (int round = 0; round < 20; ++round) {
    ClaimedTask<int> failing([]() -> int { throw std::runtime_error("unreadable"); });
    EXPECT_THROW(static_cast<void>(failing.take()), std::runtime_error);
  }
}

}  // namespace
}  // namespace marnolt
