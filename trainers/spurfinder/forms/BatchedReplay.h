#pragma once
// A drawing list replayed on a picture box like lab::drawPicture, with the
// single points of a run of thin lines of one colour set in one pass: the
// nomogram's and the affected-frequency lines leave the plot band as a
// point per step, thousands of one-pixel fills.
#include "platform/core/Drawing.h"

namespace lab {
class Canvas;
}

namespace spurfinder {

// The same pixels as lab::drawPicture(canvas, drawing).  Within a run of
// consecutive polylines of width 1 and one colour every pixel the run
// touches ends in that opaque colour whatever the order, so the run's
// one-point polylines are set in one layer after its longer lines.
void drawPictureBatched(lab::Canvas* canvas, const lab::Drawing& drawing);

}  // namespace spurfinder
