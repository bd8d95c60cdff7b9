#pragma once
// The reference for the HF screen's trace without its repeats: a point that
// repeats the one before it on a one-pixel polyline adds no pixel (Qt's thin
// line draws the same pixels without it), and at the short time bases more
// than half of the 53 000 steps repeat their neighbour in twips.  The bench
// asks the model for its trace so (TracePoints::RepeatsLeftOut); the tests
// hold that against the whole list with these points taken out.
#include <algorithm>

#include "platform/core/Drawing.h"

namespace receivertests {

inline void dropRepeatedPoints(lab::Drawing& drawing)
{
    for (lab::DrawItem& item : drawing) {
        auto* p = std::get_if<lab::DrawPolyline>(&item);
        if (!p || p->width != 1)
            continue;
        auto& pts = p->points;
        const auto end = std::unique(pts.begin(), pts.end());
        // A trace of one point repeated is left whole (the box draws no
        // polyline of fewer than two points).
        if (end - pts.begin() >= 2)
            pts.erase(end, pts.end());
    }
}

}  // namespace receivertests
