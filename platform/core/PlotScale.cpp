/*
 * Maps a time and a value linearly to 16-bit picture coordinates, with the two flags choosing
 * guards, clamping or a single-precision path before the common formula. Both methods only read
 * the scale, so its axis members must be set first.
 */
#include "platform/core/PlotScale.h"

#include "platform/core/VbRuntime.h"

#include <cmath>

namespace lab {

std::int16_t PlotScale::ToPixelX(double x) const
{
    if (ZeroOnNonPositiveAxis) {
        if (!(TimeAxisEnd > 0) || TimeAxisEnd == TimeAxisStart)
            return 0;
        const auto width = static_cast<float>(static_cast<std::int16_t>(PixelRight - PixelLeft));
        const float p = (static_cast<float>(x) - TimeAxisStart) * width / (TimeAxisEnd - TimeAxisStart) + PixelLeft;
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
    // The difference is taken in double, so a width beyond 16 bits reaches cint unwrapped.
    const std::int16_t d = cint(static_cast<double>(PixelRight) - PixelLeft);
    const double p = (x - TimeAxisStart) * d / (static_cast<double>(TimeAxisEnd) - TimeAxisStart) + PixelLeft;
    return cint(p);
}

std::int16_t PlotScale::ToPixelY(double y) const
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
    // With bottom 200, top 0 and an axis from 0 to 10, y = 2.5 gives 200 - 2.5 * 200 / 10 = 150.
    const double p = PixelBottom - (y - ValueAxisBottom) * d / (ValueAxisTop - ValueAxisBottom);
    return cint(p);
}

}  // namespace lab
