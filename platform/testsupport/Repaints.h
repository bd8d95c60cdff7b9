#pragma once
// Runs the event loop until the repaints of the events so far are on screen:
// a child widget shown posts its update from one pass of the loop and is
// painted in the next, so one pass is not enough.
#include <QCoreApplication>

namespace lab {

inline void deliverRepaints() {
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
}

}  // namespace lab
