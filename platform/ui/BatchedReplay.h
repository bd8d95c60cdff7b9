#pragma once
// A drawing list replayed on a picture box with the same pixels as
// lab::drawPicture, faster where it holds thousands of dots: a plot of
// points, or lines that leave their band as a point per step.
#include "platform/core/Drawing.h"

namespace lab {

class Canvas;

// The same pixels and the same box state afterwards as drawPicture(canvas,
// drawing).  Within a run of consecutive polylines of width 1 and one colour
// every pixel the run touches ends in that opaque colour whatever the
// order, so the run's one-point polylines are set in one layer after its
// longer lines.  A run of points (DrawPoint) is painted with one painter on
// a copy of the box's picture, which then replaces it whole, when the
// picture is opaque (an opaque back colour) and drawn in copy mode.
void drawPictureBatched(Canvas* canvas, const Drawing& drawing);

}  // namespace lab
