/*
 * Checks the number board and the draw-count captions without any window. Each button family has
 * its own colour cycle: numbers 1 to 25 go white, Mega Ball, none; 26 to 70 go white, none; 71 to
 * 79 never change. A click touches only its own number, and a colour outside a family's cycle is
 * left alone. Reset clears numbers up to kLastReset and the "Sellect" colour. The draw count
 * cycles through ten captions.
 */
#include "selection/board.h"

#include <gtest/gtest.h>

#include "selection/draw_count.h"

namespace marnolt::selection {
namespace {

// `colours` and `returnedToNone` hold one entry per click, in order, and must be the same length.
struct CycleCase {
  int number;
  std::vector<std::uint32_t> colours;  // after each click
  std::vector<bool> returnedToNone;
};

TEST(Board, ClicksFollowEachFamilysCycle) {
  const std::uint32_t N = kColourNone, W = kColourWhiteBall, M = kColourMegaBall;
  // Number 7, clicked four times, goes white, Mega Ball, none, then white again; returnedToNone is
  // set only on the click that reaches none.
  const std::vector<CycleCase> cases = {
      {7, {W, M, N, W}, {false, false, true, false}},
      {1, {W, M, N}, {false, false, true}},
      {25, {W, M, N}, {false, false, true}},
      {26, {W, N, W}, {false, true, false}},
      {40, {W, N, W}, {false, true, false}},
      {70, {W, N}, {false, true}},
      {71, {N, N}, {false, false}},  // hidden: takes no step
      {79, {N}, {false}},
  };
  for (const CycleCase& c : cases) {
    Board board;
    for (std::size_t i = 0; i < c.colours.size(); ++i) {
      const ClickResult r = board.click(c.number);
      EXPECT_EQ(r.colour, c.colours[i]) << c.number << " click " << i + 1;
      EXPECT_EQ(board.colour(c.number), c.colours[i]) << c.number << " click " << i + 1;
      EXPECT_EQ(r.returnedToNone, c.returnedToNone[i]) << c.number << " click " << i + 1;
    }
    // The other numbers must stay none, so a click never colours its neighbours.
    for (int n = kFirstNumber; n <= kLastNumber; ++n) {
      if (n != c.number) {
        EXPECT_EQ(board.colour(n), kColourNone) << "click on " << c.number;
      }
    }
  }
}

TEST(Board, MegaBallOnATwoStateButtonAndUnknownColoursStay) {
  Board board;
  // The Mega Ball is not in number 30's two-state cycle, and number 12 gets a colour no cycle
  // holds, so neither click steps them.
  board.setColour(30, kColourMegaBall);  // as Replay leaves it
  board.setColour(12, 0x000000FF);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(board.click(30).changed);
    EXPECT_FALSE(board.click(12).changed);
  }
  EXPECT_EQ(board.colour(30), kColourMegaBall);
  EXPECT_EQ(board.colour(12), 0x000000FFu);
}

TEST(Board, ResetCoversOneToSeventySixAndSellect) {
  Board board;
  EXPECT_EQ(board.sellectColour(), kColourButtonFace);
  for (int n = kFirstNumber; n <= kLastNumber; ++n) board.setColour(n, kColourWhiteBall);
  board.setColour(5, kColourMegaBall);
  // Numbers above kLastReset keep their white, and the "Sellect" colour goes from button face to
  // none.
  board.reset();
  for (int n = kFirstNumber; n <= kLastReset; ++n) EXPECT_EQ(board.colour(n), kColourNone) << n;
  for (int n = kLastReset + 1; n <= kLastNumber; ++n) {
    EXPECT_EQ(board.colour(n), kColourWhiteBall) << n;
  }
  EXPECT_EQ(board.sellectColour(), kColourNone);
}

TEST(Board, CaptionsAndNumbers) {
  // Captions are two digits, zero-padded.
  EXPECT_EQ(numberCaption(1), "01");
  EXPECT_EQ(numberCaption(79), "79");
  EXPECT_EQ(familyOf(25), ButtonFamily::ThreeState);
  EXPECT_EQ(familyOf(26), ButtonFamily::TwoState);
  EXPECT_EQ(familyOf(70), ButtonFamily::TwoState);
  EXPECT_EQ(familyOf(71), ButtonFamily::Hidden);
}

TEST(DrawCount, CaptionCycleAndCounts) {
  const std::vector<std::string> cycle = {"    ", "   2", "   3", "   4", "   5",
                                          "   6", "   7", "   8", "   9", "  10"};
  // The single-draw caption "    " stands for a count of 1.
  std::string caption{kSingleDraw};
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(caption, cycle[i % 10]) << i;
    // Caption i counts i%10+1: the tenth, "  10", gives 10, and the eleventh press wraps to "
    // ", a count of 1.
    EXPECT_EQ(drawCountOf(caption), static_cast<int>(i % 10) + 1);
    caption = nextDrawCount(caption);
  }
  EXPECT_EQ(caption, "   2");  // the eleventh press
  // A caption outside the cycle comes back unchanged, and one of the wrong width counts as 0.
  EXPECT_EQ(nextDrawCount("2"), "2");
  EXPECT_EQ(nextDrawCount("   1"), "   1");
  EXPECT_EQ(drawCountOf("  2"), 0);
  EXPECT_EQ(drawCountOf(" 10"), 0);
}

}  // namespace
}  // namespace marnolt::selection
