#pragma once
// Linear mapping of a time (x) and a value (y) to picture coordinates, as
// every plot of the suite uses it.  Each program holds one PlotScale in its
// state object and sets the eight axis members before it draws (or builds
// one from its own plot variables).
#include "platform/core/VbRuntime.h"

#include <cmath>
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
    // Clamped to the plot area: an x beyond TimeAxisEnd gives PixelRight, one
    // below TimeAxisStart or NaN PixelLeft (x compared in single precision,
    // as the x axis is); a y above ValueAxisTop gives PixelTop, one below
    // ValueAxisBottom or NaN PixelBottom; an empty axis maps to 0.
    bool ClampToPlot = false;
    // The FM bench's variant: ToPixelX gives 0 while TimeAxisEnd ≤ 0 or the
    // x range is empty, and maps in single precision ((x − start) × width /
    // (end − start) + left, the pixel width a single); ToPixelY gives 0 also
    // while ValueAxisTop ≤ 0.
    bool ZeroOnNonPositiveAxis = false;

    // (x - start) * (right - left) / (end - start) + left, halves to even;
    // the pixel width a 16-bit integer first, the rest in double precision.
    // An empty x range or a result outside 16 bits throws lab::OverflowError
    // (the old runtime's overflow), which the caller may catch to skip the
    // point.  The programs map single-precision x; a double is taken as it is.
    // (Inline, as both below: the oscilloscopes map every sample.)
    std::int16_t ToPixelX(double x) const
    {
        if (ZeroOnNonPositiveAxis) {
            if (!(TimeAxisEnd > 0) || TimeAxisEnd == TimeAxisStart)
                return 0;
            const auto width = static_cast<float>(static_cast<std::int16_t>(PixelRight - PixelLeft));
            const float p =
                (static_cast<float>(x) - TimeAxisStart) * width / (TimeAxisEnd - TimeAxisStart) + PixelLeft;
            return cint(p);
        }
        if (ClampToPlot) {
            if (TimeAxisEnd == TimeAxisStart)
                return 0;
            const float single = static_cast<float>(x);
            if (single > TimeAxisEnd)
                return PixelRight;
            if (single < TimeAxisStart || std::isnan(single))
                return PixelLeft;
        }
        const std::int16_t d = cint(static_cast<double>(PixelRight) - PixelLeft);
        const double p = (x - TimeAxisStart) * d / (static_cast<double>(TimeAxisEnd) - TimeAxisStart) + PixelLeft;
        return cint(p);
    }
    // bottom - (y - yBottom) * (bottom - top) / (yTop - yBottom), halves to
    // even; 0 when ValueAxisTop == ValueAxisBottom.  A result outside 16 bits
    // throws lab::OverflowError.
    std::int16_t ToPixelY(double y) const
    {
        if (ValueAxisTop == ValueAxisBottom)
            return 0;
        if (ZeroOnNonPositiveAxis && !(ValueAxisTop > 0))
            return 0;
        if (ClampToPlot) {
            if (y > ValueAxisTop)
                return PixelTop;
            if (y < ValueAxisBottom || std::isnan(y))
                return PixelBottom;
        }
        const std::int16_t d = cint(static_cast<double>(PixelBottom) - PixelTop);
        const double p = PixelBottom - (y - ValueAxisBottom) * d / (ValueAxisTop - ValueAxisBottom);
        return cint(p);
    }

    // The same lines unrounded and all in single precision (the value axis
    // bounds taken as singles), the 16-bit pixel width or height taken
    // first; no guard and no clamp: the caller keeps the axes non-empty.
    // (Inline: the nomograms map a million points.)
    float UnroundedX(float x) const
    {
        const auto width = static_cast<std::int16_t>(PixelRight - PixelLeft);
        return static_cast<float>(PixelLeft) +
               (x - TimeAxisStart) * static_cast<float>(width) / (TimeAxisEnd - TimeAxisStart);
    }
    float UnroundedY(float y) const
    {
        const auto height = static_cast<std::int16_t>(PixelBottom - PixelTop);
        const auto bottom = static_cast<float>(ValueAxisBottom);
        const auto top = static_cast<float>(ValueAxisTop);
        return static_cast<float>(PixelBottom) - (y - bottom) * static_cast<float>(height) / (top - bottom);
    }
};

// The scale of a program's plot variables under the names the programs give
// them: ScaleXMin, ScaleXMax (time axis), ScaleYMin, ScaleYMax (value axis),
// PlotLeft, PlotRight, PlotBottom, PlotTop (picture coordinates); unclamped.
template <class PlotVariables>
PlotScale plotScaleFrom(const PlotVariables& v)
{
    PlotScale p;
    p.TimeAxisStart = v.ScaleXMin;
    p.TimeAxisEnd = v.ScaleXMax;
    p.ValueAxisBottom = v.ScaleYMin;
    p.ValueAxisTop = v.ScaleYMax;
    p.PixelLeft = v.PlotLeft;
    p.PixelRight = v.PlotRight;
    p.PixelBottom = v.PlotBottom;
    p.PixelTop = v.PlotTop;
    return p;
}

}  // namespace lab
