#pragma once
// The nomogram painted on its picture box from its compact form, with the
// pixels and the box state that lab::drawPicture leaves for its drawing
// list (CompactNomogram::items()).
#include "trainers/spurfinder/model/Nomogram.h"

#include <QImage>

#include <vector>

namespace lab {
class Canvas;
}

namespace spurfinder {

class WorkerPool;

// The lines as drawPicture paints lines.items(): every pixel an item
// touches ends in the lines' one opaque colour whatever the order, so the
// items are painted on transparent layers, shared out among the pool's
// threads, and the layers laid on the box at once: an item of two points or
// more with the box's polyline pen (the box's painter set up as for its
// polyline), a single point (a step outside the band, a first point there)
// on the pixel the box's point covers.  Outside copy mode, a solid pen and
// a whole device pixel ratio the items are replayed through
// lab::drawPictureBatched.  `kept`: layers kept from the last call for the
// next (fresh memory costs a page fault every few pixels).
void drawNomogramLines(lab::Canvas* canvas, const NomogramLines& lines, WorkerPool* pool = nullptr,
                       std::vector<QImage>* kept = nullptr);

// The grid, the lines and the intermediate-frequency line.
void drawNomogram(lab::Canvas* canvas, const CompactNomogram& nomogram, WorkerPool* pool = nullptr,
                  std::vector<QImage>* kept = nullptr);

}  // namespace spurfinder
