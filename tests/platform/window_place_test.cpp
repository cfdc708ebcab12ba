#include "platform/window_place.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/table_rows.h"

namespace marnolt::geometry {
namespace {

struct Row {
  std::string name;
  ScreenRect window;  // the client area where it was placed
  FrameMargins frame;
  ScreenRect available;
  ScreenPoint expected;  // where the client area goes
};

constexpr ScreenRect kScreen{0, 0, 1600, 1000};
// 1920 x 1080 at a scale of 2, and the same with a panel along its top.
constexpr ScreenRect kScaled{0, 0, 960, 540};
constexpr ScreenRect kScaledBelowPanel{0, 28, 960, 512};
constexpr FrameMargins kFrame{2, 30, 2, 2};

class ClientOnScreen : public ::testing::TestWithParam<Row> {};

TEST_P(ClientOnScreen, MovesAWindowOntoTheScreenOnlyAsFarAsItMust) {
  const Row& row = GetParam();
  EXPECT_EQ(clientOnScreen(row.window, row.frame, row.available), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClientOnScreen,
    ::testing::Values(
        // Windows that lie on the screen stay where they were put.
        Row{"fits", {410, 222, 780, 556}, {}, kScreen, {410, 222}},
        Row{"fits with its frame", {410, 222, 780, 556}, kFrame, kScreen, {410, 222}},
        Row{"fills the screen exactly", {0, 0, 1600, 1000}, {}, kScreen, {0, 0}},
        Row{"fits below a panel", {90, 28, 780, 300}, {}, kScaledBelowPanel, {90, 28}},
        // Part of it off the screen: moved onto it, each axis on its own.
        Row{"off the right", {1300, 100, 400, 300}, {}, kScreen, {1200, 100}},
        Row{"off the bottom", {165, 400, 629, 235}, {}, kScaled, {165, 305}},
        Row{"off the bottom with its frame", {165, 400, 629, 235}, kFrame, kScaled, {165, 303}},
        Row{"off the top and the left", {-50, -20, 400, 300}, {}, kScreen, {0, 0}},
        Row{"its title bar above the screen", {100, 10, 400, 300}, kFrame, kScreen, {100, 30}},
        Row{"under a panel", {90, 10, 780, 300}, {}, kScaledBelowPanel, {90, 28}},
        Row{"off a second screen's right", {3400, 100, 400, 300}, {}, {1920, 0, 1600, 1000},
            {3120, 100}},
        // Larger than the screen: its title bar and menus stay on it.
        Row{"higher than the screen", {90, -8, 780, 556}, {}, kScaled, {90, 0}},
        Row{"higher, with a frame, below a panel", {90, -8, 780, 556}, kFrame,
            kScaledBelowPanel, {90, 58}},
        Row{"larger both ways", {-100, 300, 2000, 1200}, kFrame, {0, 0, 1920, 1080}, {2, 30}},
        Row{"of the largest size", {0, 0, INT_MAX, INT_MAX}, kFrame, kScreen, {2, 30}}),
    testing::RowName());

}  // namespace
}  // namespace marnolt::geometry
