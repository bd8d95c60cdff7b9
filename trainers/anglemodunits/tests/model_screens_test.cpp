// The instrument screens as drawing lists: grids, ranges and captions, the
// response sweep's extent and clipping, the oscillogram's traces, the line
// spectrum's count and heights, the LF harmonics, and finite pictures at
// the extreme settings.
#include <gtest/gtest.h>

#include <cmath>

#include "trainers/anglemodunits/model/Bessel.h"
#include "trainers/anglemodunits/tests/model_fixture.h"

namespace {

using namespace fmtest;
using anglemodunits::FM;

// Line width serves as the selector: the tests read grid lines at width 1 and spectrum lines at
// width 3. The copies keep the drawing order, which the tests rely on when they index the result,
// and they stay valid after a temporary drawing is gone.
std::vector<lab::DrawLine> linesOf(const lab::Drawing& d, int width)
{
    std::vector<lab::DrawLine> out;
    for (const auto& item : d)
        if (const auto* l = std::get_if<lab::DrawLine>(&item); l && l->width == width)
            out.push_back(*l);
    return out;
}

// Returns a pointer into the drawing itself, so the drawing must outlive its use; on a temporary,
// only a comparison within the same expression is possible. A null result means that no trace was
// drawn.
const lab::DrawPolyline* traceOf(const lab::Drawing& d)
{
    for (const auto& item : d)
        if (const auto* p = std::get_if<lab::DrawPolyline>(&item))
            return p;
    return nullptr;
}

// Looks at the coordinates of lines and polylines only; any other kind of item passes unchecked,
// and an empty drawing counts as finite.
bool allFinite(const lab::Drawing& d)
{
    for (const auto& item : d) {
        if (const auto* l = std::get_if<lab::DrawLine>(&item)) {
            if (!std::isfinite(l->x1) || !std::isfinite(l->y1) || !std::isfinite(l->x2) || !std::isfinite(l->y2))
                return false;
        } else if (const auto* p = std::get_if<lab::DrawPolyline>(&item)) {
            for (auto [x, y] : p->points)
                if (!std::isfinite(x) || !std::isfinite(y))
                    return false;
        }
    }
    return true;
}

TEST(ModelScreens, GridsHaveTwentyDivisionsEachWay)
{
    FM m = loaded();
    const auto scope = linesOf(m.DrawScopeGrid(), 1);
    // 20 divisions need 21 lines each way, so 42 in all. The verticals come first at 0 to 20, the
    // horizontals follow at 21 to 41; index 20 is thus the right edge and 41 the last horizontal.
    ASSERT_EQ(scope.size(), 42u);
    EXPECT_FLOAT_EQ(scope[1].x1, 3845.0f / 20);
    EXPECT_FLOAT_EQ(scope[20].x1, 3845);
    EXPECT_FLOAT_EQ(scope[20].y2, 2735);
    EXPECT_FLOAT_EQ(scope[41].y1, 2735);
    for (const auto& l : scope)
        EXPECT_EQ(l.color, 6);
    const auto response = linesOf(m.DrawResponseGrid(), 1);
    ASSERT_EQ(response.size(), 42u);
    EXPECT_FLOAT_EQ(response[20].x1, 4380);
    EXPECT_FLOAT_EQ(response[41].y1, 2555);
}

TEST(ModelScreens, ResponseSweepStartAndSpan)
{
    struct Case {
        float centre, span, start, end;
    };
    // The lower edge is centre minus half the span, held at 0, and the sweep starts 10 Hz above
    // it. For 1 MHz and 4 MHz the edge would be -1 MHz, so the start is 10; for 1 MHz and 100 kHz
    // it is 950000 + 10. The upper edge is centre plus half the span in both cases.
    for (const Case c : {Case{1e6f, 4e6f, 10, 3e6f}, Case{1e6f, 1e5f, 950010, 1050000}}) {
        FM m = powered(2);
        m.ResponseCentre = c.centre;
        m.ResponseSpan = c.span;
        const auto s = m.DrawFrequencyResponse();
        EXPECT_EQ(m.Plot.TimeAxisStart, c.start);
        EXPECT_EQ(m.Plot.TimeAxisEnd, c.end);
        EXPECT_EQ(s.Label43, "Y   5 мВ/дел");
        const auto* t = traceOf(s.drawing);
        ASSERT_NE(t, nullptr);
        // About a thousand sweep steps plus the pen's starting point; the small range leaves room
        // for rounding in the frequency steps.
        EXPECT_GE(t->points.size(), 1000u);
        EXPECT_LE(t->points.size(), 1002u);
        EXPECT_EQ(t->points[0], (std::pair<float, float>{0, 2555.0f / 2}));  // from mid-height at the left edge
        EXPECT_EQ(t->color, 9);
        EXPECT_EQ(t->width, 2);
        for (auto [x, y] : t->points) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, 4380);
            EXPECT_GE(y, 0);
            EXPECT_LE(y, 2555);
        }
    }
}

TEST(ModelScreens, ResponseClipsAtTheGridEdgesAndShowsOnlyTheGridWhenOff)
{
    // The limiter's RMS output stays below 1.5 V (2 V peak at most): never clipped.
    FM m = powered(1);
    m.GeneratorLevel = 0.5f;
    m.ResponseCentre = m.ResonanceLimiter;
    m.ResponseSpan = 1e6f;
    auto s = m.DrawFrequencyResponse();
    EXPECT_EQ(s.Label43, "Y   75 мВ/дел");
    float highest = 2555;
    for (auto [x, y] : traceOf(s.drawing)->points)
        highest = std::min(highest, y);
    // y grows downwards, so the highest point is the smallest y. The full height stands for 20
    // divisions of 75 mV, or 1.5 V; a 2 V peak is 1.414 V RMS, which puts the top of the curve
    // near y = 146.
    EXPECT_NEAR(highest, 2555 - 2555 * (2 / std::sqrt(2.0)) / 1.5, 1);
    // The discriminator at 0.5 V leaves ±0.05 V on both sides of resonance:
    // along the top edge above it, along the bottom below.
    m.UnitUnderStudy = 2;
    // Level and span carry over from the limiter, so the discriminator is driven at 0.5 V over the
    // same 1 MHz, now centred on its own resonance at x = 2190.
    m.ResponseCentre = m.ResonanceDiscriminator;
    s = m.DrawFrequencyResponse();
    int top = 0, bottom = 0;
    for (auto [x, y] : traceOf(s.drawing)->points) {
        // Clipped points lie exactly on an edge, so equality is meaningful here. Each comparison
        // adds 0 or 1, and the x condition ties the edge to the side of resonance, which also
        // checks the sign of the output.
        top += y == 0 && x > 2190;
        bottom += y == 2555 && x < 2190;
    }
    EXPECT_GT(top, 10);
    EXPECT_GT(bottom, 10);
    // Supply off: the grid alone and the last caption.
    RecordingView v;
    // The analyser is made visible before the supply goes off, because the picture examined below
    // is the one PowerOff itself hands to the view.
    m.AnalyserVisible = true;
    m.PowerOff(v);
    ASSERT_TRUE(v.response.has_value());
    EXPECT_EQ(traceOf(v.response->drawing), nullptr);
    EXPECT_EQ(linesOf(v.response->drawing, 1).size(), 42u);
    EXPECT_EQ(v.response->Label43, "Y   5 мВ/дел");
}

TEST(ModelScreens, ScopeRangesAndCaptions)
{
    struct Case {
        int unit;
        const char* at;
        const char* caption;
    };
    // At the input the scale is 200 mV per division whatever the unit; at the output only the
    // limiter keeps it, while units 2 to 4 change to 20 mV.
    const Case cases[] = {{1, "No", "Y  200 мВ/дел"},  {2, "No", "Y  200 мВ/дел"},  {4, "No", "Y  200 мВ/дел"},
                          {1, "Yes", "Y  200 мВ/дел"}, {2, "Yes", "Y   20 мВ/дел"}, {3, "Yes", "Y   20 мВ/дел"},
                          {4, "Yes", "Y   20 мВ/дел"}};
    for (const Case& c : cases) {
        FM m = powered(std::int16_t(c.unit));
        m.ScopePower = "On";
        m.ScopeAtOutput = c.at;
        const auto s = m.DrawOscillogram();
        EXPECT_TRUE(s.drawn);
        EXPECT_EQ(s.Label44, c.caption) << c.unit << c.at;
        EXPECT_NE(traceOf(s.drawing), nullptr) << c.unit << c.at;
    }
    // Switched off: nothing drawn, the screen stays.
    FM m = powered();
    // ScopePower is left as powered() gives it. The direct call reports drawn as false, and the
    // bench update below must then not call showScope even though the panel is visible, so the
    // view's optional stays empty.
    EXPECT_FALSE(m.DrawOscillogram().drawn);
    RecordingView v;
    m.ScopePanelVisible = true;
    m.UpdateBench(v);
    EXPECT_FALSE(v.scope.has_value());
}

TEST(ModelScreens, OscillogramTraces)
{
    // The generator wave: 11 001 points, the pen from the zero line's left end.
    FM m = powered(1);
    m.ScopePower = "On";
    m.GeneratorLevel = 1;
    auto s = m.DrawOscillogram();
    const auto* t = traceOf(s.drawing);
    ASSERT_NE(t, nullptr);
    // 11 001 samples and the pen's starting point make 11 002; the tolerance of 2 allows for
    // rounding in the time steps.
    EXPECT_NEAR(double(t->points.size()), 11002, 2);
    // 1368 is half the screen height of 2735, rounded up.
    EXPECT_EQ(t->points[0], (std::pair<float, float>{0, 1368}));
    // A detector's output over 1000 µs at F = 1000 Hz: one period across the screen.
    m.UnitUnderStudy = 4;
    m.ScopeAtOutput = "Yes";
    // 1000 µs is exactly one period at 1000 Hz, so the trace should close on the level where it
    // began.
    m.ScopeTimeBase = 1000;
    m.ModulationFrequency = 1000;
    m.FrequencyDeviation = 50000;
    m.GeneratorLevel = 0.01f;
    m.GeneratorFrequency = m.ResonanceRatioDetector;
    s = m.DrawOscillogram();
    t = traceOf(s.drawing);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(double(t->points.size()), 15602, 2);
    EXPECT_NEAR(t->points.back().first, 3845, 1);
    // The output starts and ends a period at the carrier: back near the zero line.
    EXPECT_NEAR(t->points[1].second, 1368, 2);
    EXPECT_NEAR(t->points.back().second, 1368, 30);
    // With the supply off only the pen's point is left: no trace.
    RecordingView v;
    m.PowerOff(v);
    EXPECT_EQ(traceOf(m.DrawOscillogram().drawing), nullptr);
}

// The screen item by item, every coordinate to the bit.
void expectSameScreen(const anglemodunits::ScopeScreen& a, const anglemodunits::ScopeScreen& b, const std::string& step)
{
    EXPECT_EQ(a.drawn, b.drawn) << step;
    EXPECT_EQ(a.Label44, b.Label44) << step;
    // The loop indexes both drawings by one counter, so equal sizes must be established first. A
    // failed ASSERT leaves this helper only, and the calling test goes on to its next step.
    ASSERT_EQ(a.drawing.size(), b.drawing.size()) << step;
    for (std::size_t i = 0; i < a.drawing.size(); ++i) {
        // Both items must hold the same alternative before std::get is used below, since it throws
        // on a mismatch.
        ASSERT_EQ(a.drawing[i].index(), b.drawing[i].index()) << step;
        if (const auto* l = std::get_if<lab::DrawLine>(&a.drawing[i])) {
            const auto& r = std::get<lab::DrawLine>(b.drawing[i]);
            EXPECT_TRUE(l->x1 == r.x1 && l->y1 == r.y1 && l->x2 == r.x2 && l->y2 == r.y2 && l->color == r.color &&
                        l->width == r.width)
                << step;
        } else if (const auto* p = std::get_if<lab::DrawPolyline>(&a.drawing[i])) {
            const auto& r = std::get<lab::DrawPolyline>(b.drawing[i]);
            EXPECT_EQ(p->color, r.color) << step;
            EXPECT_EQ(p->width, r.width) << step;
            EXPECT_EQ(p->points, r.points) << step;
        }
    }
}

// The oscilloscope keeps its samples and points between redraws: after any
// control changed, changed back or another changed, the screen is the one a
// bench drawing that set-up for the first time shows.
TEST(ModelScreens, OscillogramAfterEachChangeAsOnAFreshBench)
{
    // The defaults are the starting set-up. One Setup object runs through the whole list, so
    // changes accumulate, and a step named "back" restores only the field it assigns.
    struct Setup {
        int unit = 1;
        const char* at = "Yes";
        int base = 10;
        float level = 0.1f, F = 1000, dev = 50000, f0 = 6389000;
        int bias = 1;
        bool on = true;
    };
    // Brings a bench to the given set-up and draws. Bias and supply are dealt with first and the
    // plain settings are written last, so nothing that PowerOn or PowerOff may do can override
    // them.
    const auto draw = [](FM& m, const Setup& s) {
        RecordingView v;
        // The operating point is recalculated only when the choice differs, as a bias change needs
        // the resistor and CalcLimiterBias together, in this order.
        if (m.BiasChoice != s.bias) {
            m.BiasChoice = std::int16_t(s.bias);
            m.LimiterBaseResistor = m.BiasResistors[size_t(s.bias)];
            m.CalcLimiterBias();
        }
        // The supply is switched only on a transition. Repeating PowerOn for an unchanged supply
        // would put an extra bench update between the redraws being compared.
        if (s.on && !(m.SupplyVoltage > 0))
            m.PowerOn(v);
        if (!s.on && m.SupplyVoltage > 0)
            m.PowerOff(v);
        m.UnitUnderStudy = std::int16_t(s.unit);
        m.ScopeAtOutput = s.at;
        m.ScopeTimeBase = std::int16_t(s.base);
        m.GeneratorLevel = s.level;
        m.ModulationFrequency = s.F;
        m.FrequencyDeviation = s.dev;
        m.GeneratorFrequency = s.f0;
        m.ScopePower = "On";
        return m.DrawOscillogram();
    };
    struct Step {
        const char* name;
        void (*change)(Setup&);
    };
    // The order of the steps matters, because it decides what the kept bench drew before. The time
    // base goes 10, 1000, 10, 1000, 100, 300 and back to 10, so a return is tried both after one
    // other base and after several. Later steps change two controls at once, or change the level
    // while another unit or the input is selected.
    const Step steps[] = {
        {"start", [](Setup&) {}},
        {"level", [](Setup& s) { s.level = 0.5f; }},
        {"level back", [](Setup& s) { s.level = 0.1f; }},
        {"time base", [](Setup& s) { s.base = 1000; }},
        {"time base back", [](Setup& s) { s.base = 10; }},
        {"time base again", [](Setup& s) { s.base = 1000; }},
        {"third time base", [](Setup& s) { s.base = 100; }},
        {"fourth time base", [](Setup& s) { s.base = 300; }},
        {"first time base after three others", [](Setup& s) { s.base = 10; }},
        {"level and time base", [](Setup& s) { s.level = 0.3f, s.base = 100; }},
        {"time base at that level", [](Setup& s) { s.base = 300; }},
        {"level and time base back", [](Setup& s) { s.level = 0.1f, s.base = 10; }},
        {"modulation", [](Setup& s) { s.F = 100; }},
        {"deviation", [](Setup& s) { s.dev = 20000; }},
        {"carrier", [](Setup& s) { s.f0 = 6500000; }},
        {"carrier back", [](Setup& s) { s.f0 = 6389000; }},
        {"bias", [](Setup& s) { s.bias = 3; }},
        {"to the input", [](Setup& s) { s.at = "No"; }},
        {"input level", [](Setup& s) { s.level = 0.02f; }},
        {"to the output", [](Setup& s) { s.at = "Yes"; }},
        {"discriminator", [](Setup& s) { s.unit = 2; }},
        {"discriminator level", [](Setup& s) { s.level = 0.01f; }},
        {"ratio detector", [](Setup& s) { s.unit = 4; }},
        {"limiter again", [](Setup& s) { s.unit = 1; }},
        {"supply off", [](Setup& s) { s.on = false; }},
        {"supply on", [](Setup& s) { s.on = true; }},
        {"limiter and discriminator", [](Setup& s) { s.unit = 3; }},
        {"limiter, time base", [](Setup& s) { s.unit = 1, s.base = 3; }},
        {"input, time base", [](Setup& s) { s.at = "No", s.base = 300; }},
    };
    // This bench lives through all the steps and carries its history along, whereas the one inside
    // the loop is new at each step and has none.
    FM kept = powered(1);
    Setup setup;
    for (const Step& step : steps) {
        step.change(setup);
        const auto shown = draw(kept, setup);
        FM fresh = powered(std::int16_t(setup.unit));
        expectSameScreen(shown, draw(fresh, setup), step.name);
        // Drawn again unchanged: the same screen.
        expectSameScreen(draw(kept, setup), shown, std::string(step.name) + ", again");
    }
}

struct SpectrumCase {
    float deviation, modulation;
    int lines;  // width-3 lines drawn
    // The order of the outermost side line; with the carrier and both sides the count is 2M + 1.
    int M;
    bool limited;
};

TEST(ModelScreens, SpectrumLineCountsAndLabel61)
{
    // The count is ⌊2(β + 1 + √β)⌋, raised to the next odd number if even. β = 0 gives 2, so 3; β
    // = 1 gives 6, so 7; β = 5 gives 16, so 17. At β = 50000 it would exceed 100 000, so the limit
    // of 2001 applies and Label61 appears.
    const SpectrumCase cases[] = {
        {0, 1000, 3, 1, false},         // β = 0
        {1000, 1000, 7, 3, false},      // β = 1
        {5000, 1000, 17, 8, false},     // β = 5
        {500000, 10, 2001, 1000, true}, // β = 50000: 10 Hz apart up to ±10 kHz
    };
    for (const auto& c : cases) {
        FM m = powered();
        m.SpectrumPower = "On";
        m.FrequencyDeviation = c.deviation;
        m.ModulationFrequency = c.modulation;
        const auto s = m.DrawSpectrum();
        const auto lines = linesOf(s.drawing, 3);
        EXPECT_EQ(int(lines.size()), c.lines) << c.deviation;
        EXPECT_EQ(s.Label61Visible, c.limited) << c.deviation;
        EXPECT_EQ(s.LblYСА, "Y   мВ");
        EXPECT_EQ(s.LblХСА, "X  10 кГц");
        float xmax = 0;
        for (const auto& l : lines)
            xmax = std::max(xmax, l.x1);
        // x is the distance from the carrier in kHz: the outermost line is at M times the
        // modulating frequency, for example 8 kHz for β = 5 at 1 kHz.
        EXPECT_NEAR(xmax, c.M * c.modulation / 1000, 1e-3) << c.deviation;
    }
}

TEST(ModelScreens, SpectrumHeightsAreBesselLines)
{
    FM m = powered();
    m.SpectrumPower = "On";
    m.GeneratorLevel = 0.5f;
    m.FrequencyDeviation = 1000;
    m.ModulationFrequency = 1000;
    const auto lines = linesOf(m.DrawSpectrum().drawing, 3);
    ASSERT_EQ(lines.size(), 7u);
    for (const auto& l : lines) {
        // With 1 kHz modulation the distance in kHz is the order itself. β is 1 here, so the
        // carrier should stand at 0.5 · 0.7652 = 0.3826 and the first side lines at 0.5 · 0.4401 =
        // 0.2200.
        const int k = int(std::lround(std::fabs(l.x1)));
        EXPECT_NEAR(l.y2, 0.5 * std::fabs(std::cyl_bessel_j(double(k), 1.0)), 1e-6) << l.x1;
        EXPECT_EQ(l.color, 9);
    }
    // Δf = 0: the carrier at U, clipped at the top grid line G, side lines 0.
    m.FrequencyDeviation = 0;
    m.GeneratorLevel = 2;
    const auto zero = linesOf(m.DrawSpectrum().drawing, 3);
    ASSERT_EQ(zero.size(), 3u);
    // The carrier is the first line in the drawing, ahead of its side lines.
    EXPECT_EQ(zero[0].y2, m.SpectrumGain);
    EXPECT_EQ(zero[1].y2, 0);
    EXPECT_EQ(zero[2].y2, 0);
}

TEST(ModelScreens, LinePowerOfTheDrawnSpectrum)
{
    // The line count ⌊2(β + 1 + √β)⌋ (made odd) keeps at least 0.9992 of the
    // power J0² + 2ΣJk² for β from 0.5 to 300: its worst, 0.99927, lies at
    // β ≈ 0.99 (M = 2), and every β above 5 keeps 0.9996.  (0.9998 would
    // need more lines than that count draws.)
    for (double beta : {0.5, 0.99, 1.0, 1.69, 2.43, 5.62, 7.0, 30.0, 120.0, 300.0}) {
        FM m = powered();
        m.SpectrumPower = "On";
        // The outermost line at β = 300 is number 318, only 3.18 kHz from the carrier at 10 Hz
        // spacing. None is therefore lost to the screen edge or to the line limit, and the sum
        // depends on the count alone.
        m.SpectrumRange = 50;
        m.ModulationFrequency = 10;
        m.FrequencyDeviation = float(beta * 10);
        m.GeneratorLevel = 1e-3f;
        double power = 0;
        for (const auto& l : linesOf(m.DrawSpectrum().drawing, 3))
            power += std::pow(l.y2 / 1e-3, 2);
        EXPECT_GE(power, beta > 5 ? 0.9996 : 0.9992) << beta;
        // The full series sums to 1, so anything above it can only be rounding.
        EXPECT_LE(power, 1.0001) << beta;
    }
}

TEST(ModelScreens, SpectrumGridsForBothRanges)
{
    for (float R : {10.0f, 50.0f}) {
        FM m = powered(2);
        m.SpectrumPower = "On";
        m.SpectrumRange = R;
        auto s = m.DrawSpectrumGrid();
        // The view is 10 % wider than the grid: for R = 10 it runs from -110 to 110 while the
        // vertical lines cover -100 to 100, which makes 21 of them.
        EXPECT_EQ(s.left, -11.0 * R);
        EXPECT_EQ(s.right, 11.0 * R);
        int vertical = 0, red = 0;
        for (const auto& l : linesOf(s.drawing, 1)) {
            vertical += l.x1 == l.x2;
            red += l.color == 12;
        }
        EXPECT_EQ(vertical, int(2 * R + 1)) << R;  // every 10 kHz over ±10R kHz
        int horizontal = 0;
        for (const auto& l : linesOf(s.drawing, 1))
            horizontal += l.y1 == l.y2;
        EXPECT_EQ(horizontal, 12) << R;  // 0 … 1.1 G
        EXPECT_EQ(red, 2);
        // Unit 2 is a detector, so moving the analyser to its output replaces the spectrum around
        // the carrier by the LF display, whose range is 2R plus a margin: 21 for R = 10 and 105
        // for R = 50.
        m.SpectrumAtOutput = "Yes";
        s = m.DrawSpectrumGrid();
        EXPECT_EQ(s.right, 2.0 * R + R / 10);
        EXPECT_EQ(s.top, 2.1);
        vertical = red = horizontal = 0;
        for (const auto& l : linesOf(s.drawing, 1)) {
            vertical += l.x1 == l.x2;
            horizontal += l.y1 == l.y2;
            red += l.color == 12;
        }
        EXPECT_EQ(vertical, int(2 * R + 1)) << R;
        EXPECT_EQ(horizontal, 12) << R;  // 0 … 2.2, the last above the screen
        EXPECT_EQ(red, 2);
    }
    // R = 10 spans ±100 kHz: a side line at exactly 100 kHz is not drawn.
    FM m = powered();
    m.SpectrumPower = "On";
    m.ModulationFrequency = 10000;
    m.FrequencyDeviation = 80000;  // β = 8: N = 23, M = 11
    const auto lines = linesOf(m.DrawSpectrum().drawing, 3);
    EXPECT_EQ(lines.size(), 19u);
    for (const auto& l : lines)
        EXPECT_LT(std::fabs(l.x1), 100);
}

TEST(ModelScreens, LimiterOutputSpectrumAndLfHarmonics)
{
    // At the limiter's output a side line below 0 Hz has height 0.
    FM m = powered(1);
    m.SpectrumPower = "On";
    m.SpectrumAtOutput = "Yes";
    m.GeneratorFrequency = 15000;
    m.ModulationFrequency = 10000;
    m.FrequencyDeviation = 20000;  // β = 2: N = 9, M = 4
    m.GeneratorLevel = 0.01f;
    auto lines = linesOf(m.DrawSpectrum().drawing, 3);
    ASSERT_EQ(lines.size(), 9u);
    for (const auto& l : lines)
        if (l.x1 <= -20) {
            // x counts from the 15 kHz carrier, so the line at -20 would lie at -5 kHz and those
            // further left lower still. The line at -10 is at 5 kHz and is not tested for zero.
            EXPECT_EQ(l.y2, 0) << l.x1;
        }
    // The discriminator's LF display at resonance with no deviation: all
    // amplitudes 0 but the mean's, whose line reaches 2.0.
    FM d = powered(2);
    d.SpectrumPower = "On";
    d.SpectrumAtOutput = "Yes";
    // Detuning by 40 kHz gives a steady output that is not 0, so the mean is the one amplitude
    // with any height; the other six lines are drawn but stay at the bottom.
    d.GeneratorFrequency = d.ResonanceDiscriminator + 40e3f;
    d.GeneratorLevel = 0.01f;
    auto s = d.DrawSpectrum();
    EXPECT_EQ(s.LblYСА, "Y   0.1/дел");
    EXPECT_EQ(s.LblХСА, "X  1 кГц/дел");
    lines = linesOf(s.drawing, 3);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_FLOAT_EQ(lines[0].y2, 2.0f);
    // At resonance: every amplitude 0, no line.
    d.GeneratorFrequency = d.ResonanceDiscriminator;
    // With no amplitude to scale by, the lines are left out altogether rather than drawn at height
    // 0.
    EXPECT_TRUE(linesOf(d.DrawSpectrum().drawing, 3).empty());
    // Supply off at a discriminator's output: the LF grid only.
    RecordingView v;
    d.SpectrumPanelVisible = true;
    // The carrier is detuned again so that lines would appear with the supply on; their absence
    // below is then due to PowerOff and not to the resonance.
    d.GeneratorFrequency = d.ResonanceDiscriminator + 40e3f;
    d.PowerOff(v);
    ASSERT_TRUE(v.spectrum.has_value());
    EXPECT_TRUE(linesOf(v.spectrum->drawing, 3).empty());
    EXPECT_EQ(v.spectrum->top, 2.1);
}

TEST(ModelScreens, ExtremeSettingsDrawFinitePictures)
{
    for (int unit = 1; unit <= 4; ++unit)
        for (bool on : {true, false})
            for (const char* at : {"No", "Yes"}) {
                // The unpowered bench is only loaded, so PowerOn has never run on it; this differs
                // from a bench that was switched on and then off.
                FM m = on ? powered(std::int16_t(unit)) : loaded();
                m.UnitUnderStudy = std::int16_t(unit);
                m.ScopePower = m.SpectrumPower = "On";
                m.ScopeAtOutput = m.SpectrumAtOutput = at;
                m.ScopePanelVisible = m.SpectrumPanelVisible = m.AnalyserVisible = true;
                // 500 kHz at 10 Hz is β = 50000, which drives the spectrum to its line limit, and
                // the response is asked for 5 to 15 MHz.
                m.FrequencyDeviation = 500000;
                m.ModulationFrequency = 10;
                m.ResponseSpan = 10e6f;
                m.ResponseCentre = 10e6f;
                m.GeneratorLevel = 1;
                m.ScopeTimeBase = 3;
                RecordingView v;
                m.UpdateBench(v);
                // Scope, spectrum and needle must be shown for all sixteen combinations, and the
                // assertion comes before the optionals are read. The response is not required, so
                // it is examined only if present.
                ASSERT_TRUE(v.scope && v.spectrum && v.needle) << unit << on << at;
                EXPECT_TRUE(allFinite(v.scope->drawing)) << unit << on << at;
                EXPECT_TRUE(allFinite(v.spectrum->drawing)) << unit << on << at;
                if (v.response) {
                    EXPECT_TRUE(allFinite(v.response->drawing));
                }
                EXPECT_TRUE(std::isfinite(m.VoltmeterReading));
                // Δf = 0 too.
                m.FrequencyDeviation = 0;
                // Clearing the view ensures that the spectrum checked next comes from the second
                // update and is not left over from the first.
                v.clear();
                m.UpdateBench(v);
                EXPECT_TRUE(allFinite(v.spectrum->drawing));
            }
}

}  // namespace
