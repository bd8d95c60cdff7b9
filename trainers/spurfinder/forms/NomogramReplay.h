#pragma once
// The nomogram painted on its picture box from its compact form, with the
// pixels and the box state that lab::drawPicture leaves for its drawing
// list (CompactNomogram::items()).
#include "trainers/spurfinder/model/Nomogram.h"

namespace lab {
class Canvas;
}

namespace spurfinder {

// The lines as drawPicture paints lines.items(): every item of two points
// or more as the box's polyline; the single points (the steps outside the
// band and the first points there) set in one layer afterwards, each on
// the pixel the box's point would cover.  Every pixel either touches ends
// in the lines' one opaque colour whatever the order, so the order does not
// show.  Outside copy mode, a solid pen and a whole device pixel ratio the
// items are replayed through lab::drawPictureBatched.
void drawNomogramLines(lab::Canvas* canvas, const NomogramLines& lines);

// The grid, the lines and the intermediate-frequency line.
void drawNomogram(lab::Canvas* canvas, const CompactNomogram& nomogram);

}  // namespace spurfinder
