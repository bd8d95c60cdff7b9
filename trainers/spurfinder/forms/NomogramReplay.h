#pragma once
// The nomogram painted on its picture box from its compact form, with the
// pixels and the box state that lab::drawPicture leaves for its drawing
// list (CompactNomogram::items()).
#include "trainers/spurfinder/model/Nomogram.h"

#include <QImage>

#include <functional>
#include <vector>

namespace lab {
class Canvas;
}

namespace spurfinder {

class KeptReplay;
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
// `cleared`: kept[0] was made ready for the box by prepareLinesLayer and
// cleared since.  `alongside`: done on the calling thread while the pool
// paints.
void drawNomogramLines(lab::Canvas* canvas, const NomogramLines& lines, WorkerPool* pool = nullptr,
                       std::vector<QImage>* kept = nullptr, bool cleared = false,
                       const std::function<void()>& alongside = {});

// The rows of a layer, cleared in bands from any thread.
struct LayerRows {
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int rows = 0;
    void clear(std::size_t band, std::size_t bands) const;
};
// The one layer the lines are painted on at a pixel ratio of 1, made ready
// ahead in kept[0] (no rows at another ratio), so that it can be cleared
// while the lines are computed.
LayerRows prepareLinesLayer(const lab::Canvas* canvas, std::vector<QImage>& kept);

// The grid, the lines and the intermediate-frequency line.
void drawNomogram(lab::Canvas* canvas, const CompactNomogram& nomogram, WorkerPool* pool = nullptr,
                  std::vector<QImage>* kept = nullptr);

// BuildCompactNomogram and drawNomogram as one, the pool's runs overlapped
// with the calling thread's work: the grid drawn (and the layer cleared)
// while the lines are computed, `whilePainting` (given the nomogram, Text2
// and all) done while they are painted.  `grids`: the grids drawn before
// (one of another limit is the same grid), replayed by lab::drawPicture.
CompactNomogram buildAndDrawNomogram(lab::Canvas* canvas, SpurState& s, int pictureWidth, int pictureHeight,
                                     double fontSize, WorkerPool& pool, NomogramLines spare,
                                     std::vector<QImage>* kept,
                                     const std::function<void(const CompactNomogram&)>& whilePainting = {},
                                     KeptReplay* grids = nullptr);

}  // namespace spurfinder
