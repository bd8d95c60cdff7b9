/*
 * Finds the combination components that touch the working zone's two boundaries, works out how far
 * right the diagram must reach, and draws them beside the signal and intermediate bands.
 * Components are recovered from the text of CombinationList: boundsAt picks an entry by its
 * crossing, entryCoefficients reads its numbers, and componentAt evaluates it at both band edges.
 * The list and ZoneBoundaries must therefore be filled for the current conversion type beforehand.
 */
#include "trainers/spurfinder/model/Spectrum.h"

#include "platform/core/VbRuntime.h"
#include "trainers/spurfinder/model/Nomogram.h"
#include "trainers/spurfinder/model/Readout.h"
#include "trainers/spurfinder/model/Zones.h"

#include <cmath>

namespace spurfinder {

// Reads fixed character positions, so each harmonic number must be a single digit. In "2a-1" the
// signed second number is u = -1 and the first is v = 2; "2-3a" gives u = 2 and v = -3. Text
// shorter than four characters yields zeros.
Coefficients entryCoefficients(const std::string& entry)
{
    const std::string_view e(entry);
    if (e.size() < 4) return {};
    if (e[1] == 'a') return {lab::vbVal(e.substr(2, 2)), lab::vbVal(e.substr(0, 1))};
    return {lab::vbVal(e.substr(0, 1)), lab::vbVal(e.substr(1, 2))};
}

// Entries hold the crossing to three decimals while boundaries keep float precision, so equal
// crossings can differ by about 0.0005: 1/3 is 0.33333 in one and 0.333 in the other.
bool boundsAt(const std::string& entry, float boundary)
{
    return std::abs(double(boundary) - entryCrossing(entry)) < 0.001;
}

namespace {

// The component's frequency with the signal at the lower (-) or upper (+)
// edge of the working band, in double precision.
double componentAt(int type, const Coefficients& c, double a, double d, double side)
{
    // With a negative v the lower band edge gives the higher result: "2-3a" at a = 0.5 and d = 0.1
    // gives 0.8 for side -1 and 0.2 for side +1. Callers therefore evaluate both sides.
    if (signalTimesA(type)) return c.u + c.v * (a + side * d);
    return c.u * (1 + side * d) + c.v * a;
}

}  // namespace

std::optional<int> FindNearestCombination(SpurState& s, float text5Value)
{
    const int type = s.ConversionType;
    // Types 1 and 2 start from the oscillator line at 1 and the signal band's top at 1 + Δ. Types
    // 3 and 4 need no such start, because the intermediate band's top, 1 + a + Δ, already reaches
    // past both.
    s.DiagramFrequencyMax = s.ScaleXMin;
    if (type == 1) {
        s.FrequencyDeviation = text5Value;
        s.DiagramFrequencyMax = 1;
    } else if (type == 2) {
        s.DiagramFrequencyMax = 1 + s.FrequencyDeviation;
    }
    const float lower = s.ZoneBoundaries[s.WorkingZone - 1];
    const float upper = s.ZoneBoundaries[s.WorkingZone];
    const double a = s.WorkingFrequency;
    const double d = s.FrequencyDeviation;
    for (const std::string& entry : s.CombinationList) {
        if (!boundsAt(entry, upper) && !boundsAt(entry, lower)) continue;
        const Coefficients c = entryCoefficients(entry);
        for (double side : {1.0, -1.0}) {
            const double f = componentAt(type, c, a, d, side);
            if (f > s.DiagramFrequencyMax) s.DiagramFrequencyMax = float(f);
        }
    }
    const float t = differenceConversion(type) ? float(1 - a + d) : float(a + 1 + d);
    if (t > s.DiagramFrequencyMax) s.DiagramFrequencyMax = t;
    // The scroll bar counts ten-thousandths, so 2.5 becomes 25000. From 3.2767 upwards nothing is
    // returned, yet DiagramFrequencyMax keeps the computed value.
    const float scaled = s.DiagramFrequencyMax * 10000.0f;
    if (scaled < 32767) return int(lab::roundHalfEven(scaled));
    return std::nullopt;
}

namespace {

constexpr float kBandTop = 1.75f;

void appendLine(Drawing& d, const PlotScale& p, float x1, float y1, float x2, float y2, int color)
{
    lab::append(d, DrawLine{ToPixelX(p, x1), ToPixelY(p, y1), ToPixelX(p, x2), ToPixelY(p, y2), color, 4});
}

void appendBand(Drawing& d, const PlotScale& p, float x1, float x2, const std::string& label)
{
    appendLine(d, p, x1, 0, x1, kBandTop, kLightRed);
    appendLine(d, p, x2, 0, x2, kBandTop, kLightRed);
    appendLine(d, p, x1, kBandTop, x2, kBandTop, kLightRed);
    appendLineLabel(d, p, x1, kBandTop, label, kLightRed);
}

}  // namespace

Drawing BuildSpectralDiagram(SpurState& s, int pictureWidth, int pictureHeight)
{
    s.PlotLeft = 0;
    s.PlotRight = static_cast<std::int16_t>(lab::roundHalfEven(pictureWidth - 250.0));
    s.PlotTop = 0;
    s.PlotBottom = static_cast<std::int16_t>(pictureHeight);
    s.ScaleYMin = 0;
    s.ScaleYMax = 2;
    s.ScaleXMin = s.AMin;
    s.ScaleXMax = s.AMax;
    // This is a copy, so every plot and scale member must be set above it; later changes to s
    // would not reach the drawing.
    const PlotScale p = s.mainPlot();
    const int type = s.ConversionType;
    const float a = s.WorkingFrequency;
    const float dev = s.FrequencyDeviation;

    Drawing d;
    const float ifMid = differenceConversion(type) ? 1 - a : 1 + a;
    appendBand(d, p, ifMid - dev, ifMid + dev, "Fпч.н");
    const float lo = signalTimesA(type) ? 1.0f : a;
    appendLine(d, p, lo, 0, lo, kBandTop, kLightRed);
    appendLineLabel(d, p, lo, kBandTop, "Fг.н", kLightRed);
    const float sigMid = signalTimesA(type) ? a : 1.0f;
    appendBand(d, p, sigMid - dev, sigMid + dev, type == 4 ? "Fс.н" : "Fc.н");

    // Guards both boundary reads below. Without a valid zone the bands, the oscillator line and
    // the grid are still drawn.
    if (zoneExists(s.ZoneBoundaries, s.WorkingZone)) {
        const float bounds[] = {s.ZoneBoundaries[s.WorkingZone], s.ZoneBoundaries[s.WorkingZone - 1]};
        float h = 1.9f;
        for (const std::string& entry : s.CombinationList)
            for (float boundary : bounds) {
                if (!boundsAt(entry, boundary)) continue;
                const Coefficients c = entryCoefficients(entry);
                const float f1 = float(componentAt(type, c, a, dev, -1));
                const float f2 = float(componentAt(type, c, a, dev, 1));
                appendLine(d, p, f1, 0, f1, h, kDarkYellow);
                appendLine(d, p, f1, h, f2, h, kDarkYellow);
                appendLine(d, p, f2, h, f2, 0, kDarkYellow);
                appendLineLabel(d, p, f1, h, entry.substr(0, 4), kBlack);
                // Each component gets its own height, which keeps their tops and labels apart:
                // 1.9, 1.815, then 1.73, the first two above the band tops at 1.75.
                h = h - 0.085f;
            }
    }
    appendGrid(d, p, 350, 10, s.DecimalSeparator);
    return d;
}

// Unlike DenormalisedReadout, the denormalised branch also stores the oscillator frequency in kHz,
// the value SpectralCaptions prints.
FrequencyLabels ZoneMeanReadout(SpurState& s, bool denormalised, float text7Value)
{
    if (!denormalised) return NormalisedReadout(s);
    const float a = s.WorkingFrequency;
    s.SignalFrequency = text7Value;
    if (!signalTimesA(s.ConversionType))
        s.LoFrequency = a * s.SignalFrequency;
    else if (a > 0)
        s.LoFrequency = s.SignalFrequency / a;
    const float fb = signalTimesA(s.ConversionType) ? s.LoFrequency : s.SignalFrequency;
    s.IntermediateFrequency = (differenceConversion(s.ConversionType) ? 1 - a : 1 + a) * fb;
    auto kHz = [&](float v) { return lab::vbFormat(v, "0.00", s.DecimalSeparator) + " кГц"; };
    return {kHz(s.IntermediateFrequency), kHz(s.SignalFrequency), kHz(s.LoFrequency)};
}

}  // namespace spurfinder
