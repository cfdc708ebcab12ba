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
inline constexpr std::size_t kTicketMegaBall = 5;

// One point for each of the draw's white balls found among the play's white
// balls, five for an equal Mega Ball: 0 to 10. Numbers are compared exactly
// as given.
template <typename Number>
int ticketScore(const TicketNumbers<Number>& play, const TicketNumbers<Number>& draw) {
  int score = 0;
  for (std::size_t i = 0; i < kTicketMegaBall; ++i) {
    for (std::size_t j = 0; j < kTicketMegaBall; ++j) {
      if (play[j] == draw[i]) {
        ++score;
        break;
      }
    }
  }
  if (play[kTicketMegaBall] == draw[kTicketMegaBall]) score += 5;
  return score;
}

// The numbers of a play's or a draw's items, as views into them.
template <typename Record, typename Views>
TicketNumbers<std::string_view> ticketNumbersOf(const Views& items) {
  TicketNumbers<std::string_view> numbers;
  for (std::size_t i = 0; i < kTicketMegaBall; ++i) numbers[i] = items[Record::kFirstBall + i];
  numbers[kTicketMegaBall] = items[Record::kMegaBall];
  return numbers;
}
inline TicketNumbers<std::string_view> ticketNumbers(const PlayViews& play) {
  return ticketNumbersOf<PlayRecord>(play);
}
inline TicketNumbers<std::string_view> ticketNumbers(const DrawViews& draw) {
  return ticketNumbersOf<DrawRecord>(draw);
}

}  // namespace marnolt
