#pragma once
// A play's score against a draw, and the score of a winning ticket: the one
// rule that the winning plays of the display and the winning-tickets search
// both go by.

#include <array>
#include <cstddef>
#include <string_view>

#include "records/records.h"

namespace marnolt {

// A play that scores this much or more against the draw of its date is a
// winning ticket.
inline constexpr int kWinningScore = 3;

// The five white balls and the Mega Ball of a play or a draw, in that order:
// as texts, or as codes that are equal exactly where the texts are.
template <typename Number>
using TicketNumbers = std::array<Number, 6>;

// One point for each of the draw's white balls found among the play's white
// balls, five for an equal Mega Ball: 0 to 10. Numbers are compared exactly
// as given.
template <typename Number>
int ticketScore(const TicketNumbers<Number>& play, const TicketNumbers<Number>& draw) {
  int score = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t j = 0; j < 5; ++j) {
      if (play[j] == draw[i]) {
        ++score;
        break;
      }
    }
  }
  if (play[5] == draw[5]) score += 5;
  return score;
}

// The numbers of a play's or a draw's items, as views into them.
inline TicketNumbers<std::string_view> ticketNumbers(const PlayViews& play) {
  return {play[1], play[2], play[3], play[4], play[5], play[6]};
}
inline TicketNumbers<std::string_view> ticketNumbers(const DrawViews& draw) {
  return {draw[3], draw[4], draw[5], draw[6], draw[7], draw[8]};
}

}  // namespace marnolt
