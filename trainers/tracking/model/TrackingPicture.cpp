/*
 * Turns the tracking state into drawing items, a knob marker, a cursor readout and captions.
 * BuildPicture comes first: it stores the plot rectangle and the scales in the state, and the
 * coordinate conversions and the other builders read them from there. One Painter draws grid,
 * curves and markers in that order, so later items lie over earlier ones. The error graph and the
 * frequency graph share this path but differ in vertical scale, curves and markers.
 */
#include "trainers/tracking/model/TrackingPicture.h"

#include "platform/core/VbRuntime.h"
#include "trainers/tracking/model/Bands.h"
#include "trainers/tracking/model/Sweep.h"
#include "trainers/tracking/model/Tracking.h"

#include <cmath>

namespace tracking {

namespace {

std::int16_t toInt16(double v) { return static_cast<std::int16_t>(lab::roundHalfEven(v)); }

constexpr double kGridFontSize = 8;
constexpr double kMarkerFontSize = 14;

// A line of the picture: one wider than a pixel goes on in the polyline it
// starts from (not in a dot).
void appendLine(lab::Drawing& d, float x1, float y1, float x2, float y2, int color, int width)
{
    if (width <= 1) {
        lab::append(d, lab::DrawLine{x1, y1, x2, y2, color, width});
        return;
    }
    auto* run = d.empty() ? nullptr : std::get_if<lab::DrawPolyline>(&d.back());
    // The end point is compared exactly, which works because consecutive curve segments pass on
    // the same converted coordinates. Needing two points keeps a single-point dot as an item of
    // its own.
    if (run && run->points.size() >= 2 && run->color == color && run->width == width &&
        run->points.back() == std::pair{x1, y1}) {
        run->points.emplace_back(x2, y2);
        return;
    }
    lab::append(d, lab::DrawPolyline{{{x1, y1}, {x2, y2}}, color, width});
}

struct Painter {
    // Not const, because curve moves CkSweep in the shared state while it draws.
    TrackingState& s;
    lab::Drawing& items;
    int width = 1;

    void line(double x1, double y1, double x2, double y2, int color)
    {
        appendLine(items, float(x1), float(y1), float(x2), float(y2), color, width);
    }
    // A line between two points of the graph (capacitance, frequency).
    void graphLine(double c1, double f1, double c2, double f2, int color)
    {
        line(CapacitanceToX(s, c1), FrequencyToY(s, f1), CapacitanceToX(s, c2),
             FrequencyToY(s, f2), color);
    }
    void text(double x, double y, std::string t)
    {
        lab::append(items, lab::DrawText{float(x), float(y), std::move(t), kLightRed, kGridFontSize});
    }

    // One curve over the capacitor range; a point without a value breaks it.
    template <typename F>
    void curve(F frequencyAt, int color)
    {
        const double step = (s.CkMax - s.CkMin) / 200;
        bool havePrevious = false;
        double px = 0, py = 0;
        s.CkSweep = s.CkMin;
        const double f0 = frequencyAt(s.CkSweep);
        if (std::isfinite(f0)) {
            px = CapacitanceToX(s, s.CkSweep);
            py = FrequencyToY(s, f0);
            // Leaves a dot at the first point, so a curve that has a value only there is still
            // visible.
            lab::append(items, lab::DrawPolyline{{{float(px), float(py)}}, color, width});
            havePrevious = true;
        }
        // The sweep visits CkMin again, so the first segment has zero length. It opens a new
        // polyline beside the dot, and the following segments extend that one.
        SweepCapacitor(s.CkMin, s.CkMax, step, s.CkSweep, [&](double ck) {
            const double f = frequencyAt(ck);
            if (!std::isfinite(f)) {
                // The next point with a value only sets px and py, which leaves a gap instead of a
                // line across the missing part.
                havePrevious = false;
                return;
            }
            const double x = CapacitanceToX(s, ck), y = FrequencyToY(s, f);
            if (havePrevious)
                line(px, py, x, y, color);
            px = x, py = y;
            havePrevious = true;
        });
    }

    void grid(const char* pattern, bool errorGraph)
    {
        const char sep = s.DecimalSeparator;
        const float xStep = (s.PlotRight - s.PlotLeft) / 10.0f;
        const float cStep = (s.ScaleXMax - s.ScaleXMin) / 10.0f;
        // c advances in step with x, so each vertical line carries the capacitance at its
        // position.
        float c = s.ScaleXMin;
        for (float x = s.PlotLeft; x <= s.PlotRight; x += xStep) {
            line(x, s.PlotBottom, x, s.PlotTop, kBlack);
            text(x, s.PlotBottom - 150, lab::vbFormat(c * 1e12, "0.0", sep) + " ");
            c += cStep;
            // Without a positive step x would not advance and the loop would not end; one line is
            // drawn and the loop stops.
            if (!(xStep > 0))
                break;
        }
        const float yStep = (s.PlotBottom - s.PlotTop) / 10.0f;
        const double vStep = (s.ScaleYMax - s.ScaleYMin) / 10;
        // Starts at the maximum because y grows downward while the values fall.
        double v = s.ScaleYMax;
        for (float y = s.PlotTop; y <= s.PlotBottom; y += yStep) {
            if (y < s.PlotBottom)
                line(s.PlotLeft, y, s.PlotRight, y, kBlack);
            // The frequency graph labels only positive values. The error graph also needs negative
            // ones and leaves out just the bottom label.
            const bool shown = errorGraph ? v > s.ScaleYMin : v > 0;
            if (shown)
                text(s.PlotLeft, y + s.PlotTop, lab::vbFormat(v / 1000, pattern, sep) + " ");
            v -= vStep;
            if (!(yStep > 0))
                break;
        }
    }
};

void calculatedLimitMarkers(Painter& p)
{
    TrackingState& s = p.s;
    const double fminCalc = ResonantFrequency(s.Lc, s.CdPlusCkMax);
    const double fmaxCalc = ResonantFrequency(s.Lc, s.CdPlusCkMin);
    // The vertical line starts at frequency 0, which can lie below ScaleYMin; the conversion
    // therefore runs with ClampToPlot set.
    p.graphLine(s.CkMin, 0, s.CkMin, fmaxCalc, kLightGreen);
    p.graphLine(s.CkMax, 0, s.CkMax, fminCalc, kLightGreen);
    p.line(s.PlotLeft, FrequencyToY(s, fminCalc), CapacitanceToX(s, s.CkMax),
           FrequencyToY(s, fminCalc), kLightGreen);
    p.line(s.PlotLeft, FrequencyToY(s, fmaxCalc), CapacitanceToX(s, s.CkMin),
           FrequencyToY(s, fmaxCalc), kLightGreen);
}

// Cк at which the real signal circuit tunes to f.
double capacitanceForSignal(const TrackingState& s, double f)
{
    const double d = std::pow(TwoPi * f, 2) * s.Lc;
    // With Lc = 100 µH and f = 1 MHz the circuit needs about 253.3 pF, so a Cd of 20 pF leaves
    // 233.3 pF. The result is negative when Cd alone exceeds the need.
    return d > 0 && std::isfinite(d) ? 1 / d - s.Cd : std::nan("");
}

WarningChange givenLimitMarkers(Painter& p)
{
    TrackingState& s = p.s;
    s.CkAtGivenFmax = capacitanceForSignal(s, s.GivenFmax);
    s.CkAtGivenFmin = capacitanceForSignal(s, s.GivenFmin);
    const auto pair = [&](double ck, double f) {
        p.graphLine(ck, 0, ck, f, kLightGreen);
        p.line(s.PlotLeft, FrequencyToY(s, f), CapacitanceToX(s, ck), FrequencyToY(s, f), kLightGreen);
    };
    WarningChange w = WarningChange::Keep;
    // Named after the frequencies: upper belongs to GivenFmax and is normally the smaller
    // capacitance.
    const double upper = s.CkAtGivenFmax, lower = s.CkAtGivenFmin;
    if (upper >= s.CkMin) {
        w = WarningChange::Hide;
        pair(upper, s.GivenFmax);
    }
    // Below CkMin the marker is drawn only on a fixed scale, where that capacitance may still be
    // within the plot.
    if (upper >= 0 && upper < s.CkMin && s.AutoScaleX == 0) {
        w = WarningChange::Hide;
        pair(upper, s.GivenFmax);
    }
    if (lower <= s.CkMax) {
        w = WarningChange::Hide;
        pair(lower, s.GivenFmin);
    }
    if (lower > s.CkMax && s.AutoScaleX == 0)
        pair(lower, s.GivenFmin);
    // On an automatic scale the plot ends at CkMax, so this setting has no place on the axis and
    // only the frequency line is drawn, across the full width.
    if (lower > s.CkMax && s.AutoScaleX == 1)
        p.line(s.PlotLeft, FrequencyToY(s, s.GivenFmin), s.PlotRight, FrequencyToY(s, s.GivenFmin),
               kLightGreen);
    const auto pf = [](double c) { return lab::roundHalfEven(c * 1e12); };
    // Comes last because it overrides an earlier Hide. Rounding to whole picofarads tolerates
    // small deviations: with CkMin at 10 pF, 9.8 rounds to 10 and passes, while 9.3 rounds to 9
    // and shows the warning.
    if (pf(upper) < pf(s.CkMin) || pf(lower) > pf(s.CkMax))
        w = WarningChange::Show;
    return w;
}

}  // namespace

lab::PlotScale PlotScaleOf(const TrackingState& s)
{
    // Built anew from the state on each conversion, so a change to the plot or scale fields takes
    // effect at once.
    lab::PlotScale p = lab::plotScaleFrom(s);
    p.ClampToPlot = true;
    return p;
}

std::int16_t CapacitanceToX(const TrackingState& s, double C) { return PlotScaleOf(s).ToPixelX(C); }

std::int16_t FrequencyToY(const TrackingState& s, double f) { return PlotScaleOf(s).ToPixelY(f); }

TrackingPicture BuildPicture(TrackingState& s, int pictureWidth, int pictureHeight,
                             const VerticalScales& v)
{
    TrackingPicture pic;
    s.PlotLeft = 25;
    s.PlotRight = toInt16(pictureWidth - 100);
    s.PlotTop = 25;
    s.PlotBottom = toInt16(pictureHeight - 100);
    // In any other mode the horizontal scale keeps the values already in the state.
    if (s.AutoScaleX == 1) {
        s.ScaleXMin = static_cast<float>(s.CkMin);
        s.ScaleXMax = static_cast<float>(s.CkMax);
    }
    Painter p{s, pic.items, 1};

    if (s.ErrorGraphMode == 1) {
        pic.errorGraph = true;
        pic.warning = WarningChange::Hide;
        // The slider works in reverse, 100 Hz per position: a maximum of 50 and a value of 20 give
        // a scale of ±3000 Hz.
        s.ScaleYMax = (v.vscroll2Max - v.vscroll2Value) * 100.0;
        s.ScaleYMin = -s.ScaleYMax;
        p.grid("0.00", true);
        // Set after the grid, so grid lines remain thin separate items while the curve segments
        // join into polylines.
        p.width = 4;
        p.curve([&](double ck) { return RealLoFrequency(s, ck) - RealSignalFrequency(s, ck) - s.Fif; },
                kLightBlue);
        return pic;
    }

    s.ScaleYMax = (v.vscroll1Max - v.vscroll1Value) * 1000.0;
    s.ScaleYMin = (v.vscroll3Max - v.vscroll3Value) * 1000.0;
    p.grid("0.0", false);
    p.width = 4;
    p.curve([&](double ck) { return RealLoFrequency(s, ck); }, kLightBlue);
    p.curve([&](double ck) { return RealSignalFrequency(s, ck); }, kLightBlue);
    // Signal frequency plus Fif is the ideal oscillator curve; tracking is exact where the real
    // oscillator curve crosses it.
    p.curve([&](double ck) { return RealSignalFrequency(s, ck) + s.Fif; }, kLightRed);
    p.width = 2;
    // This branch leaves pic.warning untouched, since only the given limits can fall outside the
    // capacitor's range.
    if (s.LimitsMode == "Real")
        calculatedLimitMarkers(p);
    else
        pic.warning = givenLimitMarkers(p);
    return pic;
}

KnobMarker BuildKnobMarker(const TrackingState& s, double knobPosition)
{
    KnobMarker m;
    const char sep = s.DecimalSeparator;
    m.Label18 = PlainNumber(knobPosition / 10);
    // The knob counts tenths of a picofarad: position 1234 is 123.4 pF.
    const double C = knobPosition / 10 * 1e-12;
    m.fSignal = ResonantFrequency(s.Lc, s.Cd + C);
    m.fLo = ResonantFrequency(s.Lg, RealLoCapacitance(s, C));
    // The caption and both frequencies are already filled in here; only the drawing items are left
    // out.
    if (!std::isfinite(m.fSignal) || !std::isfinite(m.fLo))
        return m;
    const double x = CapacitanceToX(s, C);
    // In the right half the text moves 2100 units left, which leaves it room before the plot edge.
    const double textX = x < s.PlotRight / 2.0 ? x : x - 2100;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        appendLine(m.items, float(x1), float(y1), float(x2), float(y2), kYellow, 2);
    };
    // In the picture's text colour, at a larger size.
    const auto text = [&](double tx, double ty, std::string t) {
        lab::append(m.items, lab::DrawText{float(tx), float(ty), std::move(t), kLightRed, kMarkerFontSize});
    };
    if (s.ErrorGraphMode != 1) {
        const double yLo = FrequencyToY(s, m.fLo), ys = FrequencyToY(s, m.fSignal);
        line(s.PlotLeft, yLo, x, yLo);
        line(x, ys, x, yLo);
        line(s.PlotLeft, ys, x, ys);
        // Placed midway between the two levels: ys = 4000 and yLo = 1000 give 2500.
        text(textX, (ys - yLo) / 2 + yLo,
             "  Fпч = " + lab::vbFormat((m.fLo - m.fSignal) / 1000, "0.00", sep) + " кГц");
    } else {
        const double d = m.fLo - m.fSignal - s.Fif;
        const double y = FrequencyToY(s, d);
        line(s.PlotLeft, y, x, y);
        line(x, y, x, s.PlotBottom);
        text(textX, y, "  dF = " + lab::vbFormat(d / 1000, "0.00", sep) + " кГц");
    }
    return m;
}

CursorReadout BuildCursorReadout(const TrackingState& s, double x, double y)
{
    CursorReadout r;
    const char sep = s.DecimalSeparator;
    // The left and top edges are excluded, while the right and bottom edges count as inside.
    const bool inside = x > s.PlotLeft && x <= s.PlotRight && y > s.PlotTop && y <= s.PlotBottom;
    r.visible = s.MeasureMode == 1 && inside;
    if (s.MeasureMode != 1)
        return r;
    const double width = s.PlotRight - s.PlotLeft;
    const double height = s.PlotBottom - s.PlotTop;
    // Inverse of the horizontal scale: between 25 and 5025, x = 2525 is halfway, so a scale of 10
    // to 510 pF reads 260 pF. A plot of zero width falls back to ScaleXMin.
    const double C = width != 0 ? s.ScaleXMin + (static_cast<double>(s.ScaleXMax) - s.ScaleXMin) *
                                                     (x - s.PlotLeft) / width
                                : s.ScaleXMin;
    double v = s.ScaleYMin;
    // At or below the bottom edge the value stays at ScaleYMin; the height test prevents a
    // division by zero.
    if (y < s.PlotBottom && height != 0)
        v = s.ScaleYMin + (s.ScaleYMax - s.ScaleYMin) * (s.PlotBottom - y) / height;
    const std::string cText = "C = " + lab::vbFormat(C * 1e12, "0", sep) + " пФ";
    if (s.ErrorGraphMode != 1) {
        r.text = "F = " + lab::vbFormat(v / 1000, "0.0", sep) + " кГц; " + cText;
    } else {
        const double fs = ResonantFrequency(s.Lc, s.Cd + C);
        const std::string fsText = std::isfinite(fs) ? lab::vbFormat(fs / 1000, "0.0", sep) : kNoValue;
        r.text = "dF = " + lab::vbFormat(v / 1000, "0.00", sep) + " кГц; " + "Fc =" + fsText +
                 " кГц; " + cText;
    }
    return r;
}

ReadoutPlace PlaceCursorReadout(const TrackingState& s, double x, double y, double width,
                                double height)
{
    ReadoutPlace p{};
    // The readout goes right of the cursor in the left half and mostly left of it in the right
    // half: x = 4000 with a width of 1000 starts at 3050.
    if (x < s.PlotRight / 2.0)
        p.left = std::max(x + 50, static_cast<double>(s.PlotLeft));
    else
        p.left = x - width + 50;
    // Below the cursor in the upper half and above it in the lower half, which keeps the readout
    // toward the middle of the plot.
    p.top = y <= s.PlotBottom / 2.0 ? y + height : y - height;
    return p;
}

std::vector<CaptionLine> PictureCaptions(const TrackingState& s, const std::string& surname,
                                         const std::string& group)
{
    const char sep = s.DecimalSeparator;
    const auto f = [sep](double v) { return lab::vbFormat(v, "0.0", sep); };
    // Needs PlotLeft from BuildPicture, which makes this 775. The last caption also needs
    // RealMaxError, so the error sweep must have run before.
    const double x = s.PlotLeft + 750;
    return {
        {x, 150, "Сопряжение настроек контуров гетеродина и сигнала"},
        {x, 350, surname + "; Группа № " + group},
        {x, 550,
         "Диапазон: №" + lab::vbFormat(s.CurrentBand, "0", sep) + "; Lc = " + f(1e6 * s.Lc) +
             " мкГн; Cmax = " + f(1e12 * s.CkMax) + " пФ; Cmin = " + f(1e12 * s.CkMin) +
             " пФ; Cд = " + f(1e12 * s.Cd) + " пФ;"},
        {x, 750,
         "Lг = " + f(1e6 * s.Lg) + " мкГн; Cпосл = " + f(1e12 * s.Cser) + " пФ; Cпар = " +
             f(1e12 * s.Cpar) + " пФ; ошибка: dF = " + f(s.RealMaxError / 1000) + " кГц."},
    };
}

}  // namespace tracking
