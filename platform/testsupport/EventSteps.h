#pragma once
// The event loops of the form benchmarks, timed by EventTimes: one event
// repeated, or a control stepped one unit at a time back and forth over its
// range (a scroll bar, a knob's 0 … 180 degrees), so every event changes
// the reading, or keys typed into an entry box and taken out.
#include "platform/testsupport/EventTimes.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"

#include <benchmark/benchmark.h>

namespace lab {

// The same event at every iteration.
template <class Event>
void timeRepeated(benchmark::State& state, Event&& event) {
    EventTimes times(state);
    for (auto _ : state) times.time(event);
}

// set(v) at every iteration, v one step on from start, turning back at lo and hi.
template <class Set>
void timeBackAndForth(benchmark::State& state, int start, int lo, int hi, Set&& set) {
    EventTimes times(state);
    int value = start, dir = 1;
    for (auto _ : state) {
        if (value + dir < lo || value + dir > hi) dir = -dir;
        value += dir;
        times.time([&] { set(value); });
    }
}

inline void timeScrollSteps(benchmark::State& state, LabScrollBar* bar) {
    timeBackAndForth(state, bar->value(), bar->min(), bar->max(), [bar](int v) { bar->setValue(v); });
}

inline void timeKnobSteps(benchmark::State& state, Knob* knob) {
    timeBackAndForth(state, 0, 0, 180, [knob](int angle) { knob->turnTo(angle); });
}

// The pointer moved across the middle of a picture 3 pixels at a time,
// starting again at its left edge: every event a move that follows the mouse.
inline void timeMouseSweep(benchmark::State& state, QWidget* picture) {
    const int width = picture->width();
    int x = 0;
    timeRepeated(state, [&] {
        x = (x + 3) % width;
        testinput::moveMouse(picture, x, picture->height() / 2);
    });
}

// A digit typed at the box's cursor, then taken out again with Backspace,
// in turn: every event a keystroke, the box back where it began.
inline void timeKeystrokes(benchmark::State& state, TextCell* box) {
    bool add = true;
    timeRepeated(state, [&] {
        if (add) testinput::typeKeys(box, QStringLiteral("5"));
        else box->backspace();
        add = !add;
    });
}

}  // namespace lab
