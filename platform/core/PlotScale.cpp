#include "platform/core/PlotScale.h"

#include "platform/core/VbRuntime.h"

namespace lab {

std::int16_t PlotScale::ToPixelX(float x) const
{
    const std::int16_t d = cint(static_cast<double>(PixelRight) - PixelLeft);
    const double p = (static_cast<double>(x) - TimeAxisStart) * d /
                         (static_cast<double>(TimeAxisEnd) - TimeAxisStart) +
                     PixelLeft;
    return cint(p);
}

std::int16_t PlotScale::ToPixelY(double y) const
{
    if (ValueAxisTop == ValueAxisBottom)
        return 0;
    const std::int16_t d = cint(static_cast<double>(PixelBottom) - PixelTop);
    const double p = PixelBottom - (y - ValueAxisBottom) * d / (ValueAxisTop - ValueAxisBottom);
    return cint(p);
}

}  // namespace lab
