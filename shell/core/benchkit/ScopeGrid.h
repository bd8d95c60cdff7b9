#pragma once
// The graticule of an oscilloscope or response screen as lines of a picture
// (platform/core/Drawing.h), in the screen's twips: the vertical lines
// first, left to right, then the horizontal ones, top to bottom.  The
// benches place their lines three ways, and a line lost to rounding at the
// far edge stays lost, so the rule keeps each way as it is.
#include <cstdint>

#include "platform/core/Drawing.h"

namespace lab::bench {

enum class GridStepping : std::uint8_t {
    Multiplied,     // left + k (right - left) / n, k = 0 … n, in double
    AddedInDouble,  // from left, (right - left) / n added in double while ≤ right
    AddedInSingle,  // the same in single precision
};

struct GridRule {
    int divisions = 10;
    GridStepping stepping = GridStepping::AddedInDouble;
    int color = 6;
    int width = 1;
    // The vertical lines reach this far beyond the top and bottom edges, and
    // the horizontal ones start this far above the top and end as far below
    // the bottom (the LF screen's lines run into its margins).
    double overhang = 0;
};

// The area whose width and height the divisions split (PixelLeft …
// PixelBottom of the screen's plot scale).
struct GridArea {
    double left, top, right, bottom;
};

// Appends the lines; returns how many.
int appendGrid(Drawing& d, const GridArea& area, const GridRule& rule);

// True when the picture starts with exactly the lines appendGrid gives
// (a screen that keeps its graticule drawn need not draw them again).
bool startsWithGrid(const Drawing& d, const GridArea& area, const GridRule& rule);

}  // namespace lab::bench
