/*
 * Checks ticketScore on one fixed play against draws with varied balls. Each side is turned into
 * numbers through viewsOf and ticketNumbers, and the draw is built by DrawRecord::fromItems.
 */
#include "mainwindow/ticket_score.h"

#include <gtest/gtest.h>

#include "display_fixture.h"

namespace marnolt {
namespace {

using testing::drawItems;

TEST(TicketScore, WhiteBallsAndMegaBall) {
  struct Case {
    const char* drawBalls;
    const char* drawMega;
    int score;
  };
  const PlayRecord play{"01-15-2020", {"05", "12", "23", "34", "45"}, "07", "21111000"};
  // From these cases, each matching white counts 1 and a matching Mega Ball 5, so 05 12 with 07
  // gives 7. Balls compare as texts: "5" matches no "05".
  for (const Case& c : {Case{"45 34 05 60 61", "10", 3}, Case{"05 12 60 61 62", "07", 7},
                        Case{"05 12 60 61 62", "10", 2}, Case{"60 61 62 63 64", "07", 5},
                        Case{"05 12 23 34 45", "07", 10}, Case{"07 61 62 63 64", "05", 0},
                        Case{"5 12 60 61 62", "7", 1}}) {
    const DrawRecord draw = DrawRecord::fromItems(drawItems("01-15-2020", c.drawBalls, c.drawMega));
    EXPECT_EQ(ticketScore(ticketNumbers(viewsOf(play)), ticketNumbers(viewsOf(draw))), c.score)
        << c.drawBalls << " / " << c.drawMega;
  }
}

}  // namespace
}  // namespace marnolt
