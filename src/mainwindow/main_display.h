#pragma once
// What the main window shows at start-up and at a display refresh, computed
// without the window, in one include:
//   display_colours.h  the colours of the display's buttons
//   display_files.h    the data files read once per run, the failures, captions
//   calendar_steps.h   today, the calendar, the date lists and the update offer
//   display_steps.h    the lists, buttons and drop-downs, and the whole display

#include "mainwindow/calendar_steps.h"
#include "mainwindow/display_colours.h"
#include "mainwindow/display_files.h"
#include "mainwindow/display_steps.h"
