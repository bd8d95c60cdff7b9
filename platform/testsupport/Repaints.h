#pragma once
// Runs the event loop until the repaints of the events so far are on screen:
// a child widget shown posts its update from one pass of the loop and is
// painted in the next, so one pass is not enough.
#include <QCoreApplication>
#include <QEvent>

namespace lab {

inline void deliverRepaints() {
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
}

// Deletes the forms unloaded so far, as the program's event loop does once
// the handler that unloaded them returns.  A benchmark's loop runs outside
// any event loop, where processEvents never deletes them: every window it
// unloads would stay alive, hidden, and each later window activation, which
// walks all widgets, would grow slower with each round.
inline void deleteUnloadedForms() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// After an unload, what the program does before the user's next click: the
// unloaded forms deleted and the event loop idle (report parts are built
// ahead then).
inline void idleAfterUnload() {
    deleteUnloadedForms();
    deliverRepaints();
}

}  // namespace lab
