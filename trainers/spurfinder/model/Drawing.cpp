/*
 * Appends the grid and the line labels shared by the pictures behind whatever the caller's drawing
 * already holds, placing them by a PlotScale that must be set beforehand.
 */
#include "trainers/spurfinder/model/Drawing.h"

#include "trainers/spurfinder/model/Formats.h"
#include "trainers/spurfinder/model/SpurState.h"

namespace spurfinder {

void appendLineLabel(Drawing& d, const PlotScale& p, float x, float height, const std::string& text, int color,
                     bool atEdge)
{
    float cx = ToPixelX(p, x);
    const float cy = ToPixelY(p, height) - 350;
    if (cx == float(p.PlotRight)) cx = float(p.PlotRight) - 500;
    if (atEdge ? cx >= 0 : cx > 0) lab::append(d, DrawText{cx, cy, text, color, 14});
}

void appendGrid(Drawing& d, const PlotScale& p, float labelOffset, double fontSize, char sep)
{
    const double xStep = (p.PlotRight - p.PlotLeft) / 10.0;
    float v = p.ScaleXMin;
    const float dv = (p.ScaleXMax - p.ScaleXMin) / 10;
    for (double x = p.PlotLeft; x <= p.PlotRight; x += xStep) {
        lab::append(d, DrawLine{float(x), float(p.PlotBottom), float(x), 0, kBlack, 1});
        lab::append(d, DrawText{float(x), p.PlotBottom - labelOffset, " " + formatUpTo4(v, sep), kLightRed, fontSize});
        v = v + dv;
        // An empty plot has step 0 and x would stay at PlotRight forever; one line is drawn and
        // the loop ends.
        if (xStep <= 0) break;
    }
    const double yStep = (p.PlotBottom - p.PlotTop) / 10.0;
    // The labels count down from 2 in tenths of the plot height without reading ScaleYMin or
    // ScaleYMax, so they fit only plots scaled 0 to 2.
    float w = 2;
    for (double y = p.PlotTop; y <= p.PlotBottom; y += yStep) {
        lab::append(d, DrawLine{float(p.PlotLeft), float(y), float(p.PlotRight), float(y), kBlack, 1});
        lab::append(d, DrawText{50, float(y), " " + formatUpTo4(w, sep), kLightRed, fontSize});
        w = w - 0.2f;
        if (yStep <= 0) break;
    }
}

}  // namespace spurfinder
