/*
 * Turns a band number and a tracking mode into slider ranges, draws the random band limits and
 * formats slider values. Two constant tables hold one row per band, and both lookups clamp the
 * number before using it as an index. The range functions pick a table entry by mode and scale its
 * step to SI units while keeping the display step beside it.
 */
#include "trainers/tracking/model/Bands.h"

#include "platform/core/VbRuntime.h"

#include <algorithm>
#include <cmath>

namespace tracking {

namespace {

constexpr std::array<BandConstants, kBandCount> kBands = {{
    {7, 145, 7, 285, 1e-6},
    {25, 510, 80, 1550, 1e-7},
    {25, 510, 80, 1000, 1e-7},
    {25, 1000, 80, 1550, 1e-8},
    {200, 3850, 50, 12075, 1e-9},
    {200, 3850, 300, 5800, 1e-9},
    {50, 5925, 50, 6175, 1e-9},
    {50, 7075, 50, 7275, 1e-9},
    {50, 9475, 50, 9775, 1e-9},
    {50, 11675, 50, 12075, 1e-9},
}};

// A draw as the old single-precision Rnd gave it: below 1 even after the
// narrowing.
double singleDraw(lab::RandomSource& random)
{
    float r = static_cast<float>(random.next());
    // Narrowing can round a draw such as 0.99999999 up to 1.0f. The next lower float keeps the
    // floor in DrawGivenBand at a + b - 1 at most.
    if (r >= 1.0f)
        r = std::nextafter(1.0f, 0.0f);
    return r;
}

SliderRange inductance(int min, int max, double microhenry)
{
    return {min, max, microhenry * 1e-6, microhenry};
}

SliderRange capacitance(int min, int max, double picofarad)
{
    return {min, max, picofarad * 1e-12, picofarad};
}

}  // namespace

const BandConstants& Band(int band)
{
    return kBands[static_cast<std::size_t>(std::clamp(band, 1, kBandCount) - 1)];
}

void DrawGivenBand(TrackingState& s, lab::RandomSource& random)
{
    const BandConstants& b = Band(s.CurrentBand);
    random.reseed();
    const double r1 = singleDraw(random);
    const double r2 = singleDraw(random);
    // For band 1 with both draws at 0.5, floor(3.5 + 145) gives 148000 Hz and floor(3.5 + 285)
    // gives 288000 Hz. Swapping the two draws would change the limits a given random sequence
    // produces.
    s.GivenFmin = 1000 * std::floor(r1 * b.a + b.b);
    s.GivenFmax = 1000 * std::floor(r2 * b.c + b.d);
}

SliderRange LcRange(int band)
{
    const double step = Band(band).lcStep;
    // Band 2 has a step of 1e-7 H, shown as 0.1 µH, so its slider covers 10 to 1000 µH.
    return {kLcSliderMin, kLcSliderMax, step, step * 1e6};
}

namespace {

// Slider rows of the oscillator elements per band: min, max, step in µH or pF.
struct Row {
    // Slider positions, not physical values: the real limits are these times step.
    int min, max;
    double step;
};
struct OscillatorRows {
    Row lgSeries;    // Lг in the series two-point mode
    Row lgOther;     // Lг in every other mode
    Row cserSeries;  // Cпосл in the series two-point mode
    Row cserThree;   // Cпосл with three points
};
constexpr std::array<OscillatorRows, kBandCount> kOscillatorRows = {{
    {{100, 5000, 1}, {100, 5000, 0.1}, {10, 30000, 0.1}, {100, 10000, 1}},            // ДВ
    {{100, 5000, 1}, {100, 5000, 0.1}, {10, 30000, 0.1}, {100, 10000, 1}},            // СВ
    {{100, 5000, 1}, {100, 5000, 0.1}, {10, 30000, 0.1}, {100, 10000, 1}},            // СВ1
    {{100, 5000, 1}, {1000, 10000, 0.01}, {300, 30000, 0.01}, {200, 20000, 1}},       // СВ2
    {{3000, 30000, 0.001}, {3000, 30000, 0.001}, {100, 10000, 1}, {300, 30000, 1}},   // КВ
    {{3000, 30000, 0.01}, {1000, 10000, 0.001}, {100, 5000, 0.1}, {1000, 7000, 1}},   // КВ1
    {{1000, 10000, 0.01}, {1000, 10000, 0.001}, {100, 5000, 0.1}, {1000, 7000, 1}},   // КВ2
    {{1000, 10000, 0.01}, {1000, 10000, 0.001}, {100, 5000, 0.1}, {1000, 7000, 1}},   // КВ3
    {{1000, 10000, 0.01}, {1000, 10000, 0.001}, {100, 5000, 0.1}, {1000, 7000, 1}},   // КВ4
    {{500, 10000, 0.001}, {500, 10000, 0.001}, {100, 5000, 0.1}, {1000, 7000, 1}},    // КВ5
}};

const OscillatorRows& oscillatorRows(int band)
{
    return kOscillatorRows[static_cast<std::size_t>(std::clamp(band, 1, kBandCount) - 1)];
}

}  // namespace

SliderRange LgRange(int band, TrackingMode mode)
{
    const OscillatorRows& r = oscillatorRows(band);
    // In band 1 the series two-point mode spans 100 to 5000 µH, while the other modes use a tenth
    // of the step and span 10 to 500 µH.
    const Row& row = mode.seriesTwoPoint() ? r.lgSeries : r.lgOther;
    return inductance(row.min, row.max, row.step);
}

std::optional<SliderRange> CserRange(int band, TrackingMode mode)
{
    if (!mode.usesSeries())
        return std::nullopt;
    const OscillatorRows& r = oscillatorRows(band);
    const Row& row = mode.seriesTwoPoint() ? r.cserSeries : r.cserThree;
    return capacitance(row.min, row.max, row.step);
}

std::optional<SliderRange> CparRange(int band, TrackingMode mode)
{
    if (!mode.usesParallel())
        return std::nullopt;
    // Only this combination gets the wide range, 1 to 1000 pF; the other parallel cases run from 1
    // to 300 pF.
    if (band == 1 && mode.parallelTwoPoint())
        return capacitance(10, 10000, 0.1);
    return capacitance(100, 30000, 0.01);
}

UnusedLabels UnusedCapacitorLabels(TrackingMode mode)
{
    switch (mode.points) {
    case 1:
        return {true, true};
    case 2:
        // With two points exactly one capacitor is in use, so the flags are always opposite: a
        // selected series element marks the parallel one as unused.
        return {!mode.series, mode.series};
    default:
        return {false, false};
    }
}

std::string PlainNumber(double v)
{
    std::string t = lab::vbStr(v);
    if (!t.empty() && t.front() == ' ')
        t.erase(t.begin());
    return t;
}

std::string SliderValueText(int position, double displayStep)
{
    return PlainNumber(position * displayStep);
}

}  // namespace tracking
