#pragma once
// The pictures of the main window's picture buttons and the ball picture that
// the image boxes show until the newest draw's balls are loaded. They are
// painted, so the program needs no picture files of its own.

#include <QIcon>
#include <QPixmap>

namespace marnolt::icons {

QIcon search();        // a person holding a green pencil
QIcon display();       // a blue upward arrow beside green steps
QIcon nextTab();       // the tab stepper: an arrow past a folder
QIcon update();        // the update: a green arrow down into a tray
QIcon takePlay();      // puts a play on the toggles: an arrow up to a row of balls
QIcon countNumber();   // counts a number: a magnifier over a ball
QIcon winners();       // winning tickets: a ticket with a star
QIcon selection();     // opens the play selection: a board of numbers
QPixmap ball();        // 58 x 57 pixels: a plain white ball

}  // namespace marnolt::icons
