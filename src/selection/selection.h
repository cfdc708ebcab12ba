#pragma once
// The play-selection window's data side, in one include:
//   board.h            the number board's colours, clicks and ResetBoard
//   replay_clear.h     "Replay" and "Clear" on the board's colours
//   selection_check.h  "Sellect" stage one: the check and its refusals
//   play_dating.h      the draw calendar and dating a play
//   record_selection.h "Sellect" stage two, and sellect() for one whole click
//   draw_count.h       the draw-count caption of Label1 ("## Draws")
//   commit.h           "Done": committing the plays, backup, status texts
//   play_lists.h       list texts of the play files and the window load
//   selection_message.h the messages the window shows

#include "selection/board.h"
#include "selection/commit.h"
#include "selection/draw_count.h"
#include "selection/play_dating.h"
#include "selection/play_lists.h"
#include "selection/record_selection.h"
#include "selection/replay_clear.h"
#include "selection/selection_check.h"
#include "selection/selection_message.h"
