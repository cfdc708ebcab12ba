/*
 * Tests checkSelection on boards built by fixture::boardWith from white and Mega Ball buttons. An
 * accepted board yields six two-digit picks, white numbers in order and the Mega Ball last, and is
 * left as it was. A refused board gets a message and, except after an invalid Mega Ball, is reset.
 */
#include "selection/selection_check.h"

#include <gtest/gtest.h>

#include "selection_fixture.h"

namespace marnolt::selection {
namespace {

using fixture::boardWith;

// One board per case: its white and Mega Ball buttons, and either the expected picks or the
// expected refusal text.
struct CheckCase {
  const char* name;
  std::vector<int> white, mega;
  Picks picks;           // when accepted
  const char* refusal;   // message text; nullptr when accepted
};

TEST(SelectionCheck, OutcomesOfBoards) {
  const std::vector<CheckCase> cases = {
      {"five white, one Mega", {3, 10, 22, 40, 55}, {7}, {"03", "10", "22", "40", "55", "07"}, nullptr},
      {"four white, Mega doubles as white", {3, 10, 22, 40}, {7}, {"03", "07", "10", "22", "40", "07"}, nullptr},
      {"Mega already sixth", {1, 2, 3, 4, 5}, {25}, {"01", "02", "03", "04", "05", "25"}, nullptr},
      {"replayed Mega on 26..42 with one on 01..25", {2, 11, 50, 60}, {7, 30},
       {"02", "07", "11", "50", "60", "30"}, nullptr},
      {"empty board", {}, {}, {}, kNoMegaText},
      {"white only", {3, 10, 22, 40, 55}, {}, {}, kNoMegaText},
      {"many white only", {1, 2, 3, 4, 5, 6, 7, 8}, {}, {}, kNoMegaText},
      {"two Megas", {3, 10}, {7, 19}, {}, kOnlyOneMegaText},
      {"three Megas, seven white", {30, 31, 32, 33, 34, 35, 36}, {1, 2, 3}, {}, kOnlyOneMegaText},
      {"Mega alone", {}, {7}, {}, kSixNumbersText},
      {"Mega and three white", {3, 10, 22}, {7}, {}, kSixNumbersText},
      {"Mega and six white", {3, 10, 22, 40, 55, 66}, {7}, {}, kSixNumbersText},
      {"seven coloured, Mega highest", {1, 2, 3, 4, 5, 6}, {20}, {}, kSixNumbersText},
      {"Mega only on 26..42", {1, 2, 3, 4, 5}, {42}, {}, kNoMegaText},
      // Two Megas (one replayed on 26..42) and two white: counts pass, a place stays empty.
      {"empty place", {2, 11}, {7, 30}, {}, kSixNumbersText},
  };
  // With four white numbers the Mega Ball also fills a white place in order; a second Mega Ball on
  // 26..42 becomes the sixth pick only when another lies on 01..25.
  for (const CheckCase& c : cases) {
    Board board = boardWith(c.white, c.mega);
    // The sellect colour is set on both the checked and the expected board, so equality turns on
    // the other buttons, while a refused board must match a plain reset board.
    board.setSellectColour(kColourButtonFace);
    const CheckResult r = checkSelection(board);
    if (c.refusal == nullptr) {
      EXPECT_TRUE(r.accepted) << c.name;
      EXPECT_EQ(r.picks, c.picks) << c.name;
      EXPECT_FALSE(r.refusal) << c.name;
      EXPECT_EQ(board, [&] {
        Board b = boardWith(c.white, c.mega);
        b.setSellectColour(kColourButtonFace);
        return b;
      }()) << c.name << ": an accepted board is left for the recording to reset";
    } else {
      EXPECT_FALSE(r.accepted) << c.name;
      ASSERT_TRUE(r.refusal) << c.name;
      EXPECT_EQ(*r.refusal, (Message{c.refusal, kSelectTitle, MessageIcon::None})) << c.name;
      Board reset;
      reset.reset();
      EXPECT_EQ(board, reset) << c.name << ": the board is reset";
    }
  }
}

TEST(SelectionCheck, InvalidMegaRemovesOnlyThatButton) {
  struct Case {
    std::vector<int> white, mega;
    int offending;
  };
  const std::vector<Case> cases = {
      {{3, 10, 22, 40, 55}, {44}, 44},
      {{3, 10, 22, 40, 55}, {43}, 43},
      {{3, 10, 22, 40, 55}, {52}, 52},
      {{3}, {7, 19, 45, 50}, 45},  // comes before the Mega count; the first of 43..52 only
  };
  // A Mega Ball on 43..52 is refused with the game title and an exclamation icon, and only that
  // button loses its colour; the other picks stay.
  for (const Case& c : cases) {
    Board board = boardWith(c.white, c.mega);
    const CheckResult r = checkSelection(board);
    EXPECT_FALSE(r.accepted);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(*r.refusal, (Message{kInvalidMegaText, kGameTitle, MessageIcon::Exclamation}));
    Board expected = boardWith(c.white, c.mega);
    expected.setColour(c.offending, kColourNone);
    EXPECT_EQ(board, expected) << c.offending;
  }

  // Pressing "Sellect" again on what is left: no Mega Ball, board emptied.
  Board board = boardWith({3, 10, 22, 40, 55}, {44});
  // The first check clears 44, leaving five white and no Mega Ball, so the second check refuses
  // with kNoMegaText and resets the board.
  ASSERT_TRUE(checkSelection(board).refusal);
  const CheckResult again = checkSelection(board);
  ASSERT_TRUE(again.refusal);
  EXPECT_EQ(again.refusal->text, kNoMegaText);
  Board reset;
  reset.reset();
  EXPECT_EQ(board, reset);
}

}  // namespace
}  // namespace marnolt::selection
