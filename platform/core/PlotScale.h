#pragma once
// Linear mapping of a time (x) and a value (y) to picture coordinates, as
// every plot of the suite uses it.  Each program holds one PlotScale in its
// state object and sets the eight axis members before it draws.
#include <cstdint>

namespace lab {

struct PlotScale {
    float TimeAxisStart = 0;      // x mapped to PixelLeft
    float TimeAxisEnd = 0;        // x mapped to PixelRight
    double ValueAxisBottom = 0;   // y mapped to PixelBottom
    double ValueAxisTop = 0;      // y mapped to PixelTop
    std::int16_t PixelLeft = 0;
    std::int16_t PixelRight = 0;
    std::int16_t PixelBottom = 0; // picture y grows downwards: bottom > top
    std::int16_t PixelTop = 0;

    // (x - start) * (right - left) / (end - start) + left, halves to even.
    // An empty x range or a result outside 16 bits throws lab::OverflowError
    // (the old runtime's overflow), which the caller may catch to skip the
    // point.
    std::int16_t ToPixelX(float x) const;
    // bottom - (y - yBottom) * (bottom - top) / (yTop - yBottom), halves to
    // even; 0 when ValueAxisTop == ValueAxisBottom.  A result outside 16 bits
    // throws lab::OverflowError.
    std::int16_t ToPixelY(double y) const;
};

}  // namespace lab
