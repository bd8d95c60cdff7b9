/*
 * Draws the oscilloscope's screen for benches in known set-ups and checks the returned list of
 * items: the grid, the trace, or the lack of one. Each test starts from scopeOn, alters switches
 * or the screen's controls, calls UpdateBench where the model's levels must follow, and then
 * draws. countLines tells line items apart by colour, and traceOf finds the polyline. Pixel y
 * grows downwards from 0 to 2375 with 0 V at 1187.5, so a lower voltage has the larger y.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;

int countLines(const lab::Drawing& d, int colour)
{
    int n = 0;
    for (const auto& item : d)
        if (const auto* l = std::get_if<lab::DrawLine>(&item); l && l->color == colour)
            ++n;
    return n;
}

// Gives the first polyline, or null when none was drawn. The pointer leads into d, so a caller
// that reads the points must keep the drawing in a variable.
const lab::DrawPolyline* traceOf(const lab::Drawing& d)
{
    for (const auto& item : d)
        if (const auto* p = std::get_if<lab::DrawPolyline>(&item))
            return p;
    return nullptr;
}

AM_Module scopeOn(int sa1)
{
    AM_Module m = envdetectorstest::powered(sa1);
    m.ScopePower = true;
    m.SA2Position = 2;
    m.GeneratorLevel = 0.3f;
    m.ModulationDepth = 0.5f;
    m.ModulationFrequency = 20000;
    // The carrier sits at the input circuit's resonance, 1/(2π√(LC)), worked out in double and
    // narrowed once at the end.
    m.GeneratorFrequency = static_cast<float>(
        1 / (6.28318530717958 * std::sqrt(static_cast<double>(m.InputInductance) * m.InputCapacitance)));
    m.ScopeTimeBase = 200;
    m.UpdateBench();
    return m;
}

TEST(Oscilloscope, OffDrawsNothing)
{
    AM_Module m = scopeOn(2);
    m.ScopePower = false;
    EXPECT_TRUE(m.DrawOscillogram().empty());
}

TEST(Oscilloscope, BenchOffGridAndTheMiddleLine)
{
    AM_Module m = scopeOn(2);
    m.PowerOff();
    const lab::Drawing d = m.DrawOscillogram();
    EXPECT_EQ(countLines(d, 6), 22);
    ASSERT_EQ(countLines(d, 12), 1);
    const auto& mid = std::get<lab::DrawLine>(d.back());
    EXPECT_EQ(mid.y1, 1187.5f);
    EXPECT_EQ(mid.y2, 1187.5f);
    EXPECT_EQ(mid.x1, 0);
    EXPECT_EQ(mid.x2, 3225);
}

TEST(Oscilloscope, InputTraceRunsAlongTheEdgesWhenItLeavesTheScreen)
{
    AM_Module m = scopeOn(2);
    m.SA9Position = 1;
    // The screen spans plus and minus this value, here only 10 mV from edge to edge, so nearly
    // every sample of the input signal falls outside and is drawn on an edge.
    m.ScopeScaleTop = 0.005;
    m.UpdateBench();
    const lab::Drawing d = m.DrawOscillogram();
    const auto* tr = traceOf(d);
    ASSERT_NE(tr, nullptr);
    EXPECT_EQ(tr->color, 9);
    EXPECT_NEAR(static_cast<double>(tr->points.size()), 15001, 20);
    int edge = 0;
    for (std::size_t i = 1; i < tr->points.size(); ++i) {
        const float y = tr->points[i].second;
        EXPECT_GE(y, 0);
        EXPECT_LE(y, 2375);
        edge += y == 0 || y == 2375;
    }
    EXPECT_GT(edge, 0.95 * static_cast<double>(tr->points.size()));
    // The collector detector's input: only the grid.
    AM_Module c = scopeOn(1);
    c.SA9Position = 1;
    EXPECT_EQ(traceOf(c.DrawOscillogram()), nullptr);
}

TEST(Oscilloscope, SwitchesWithoutAnOutputTrace)
{
    AM_Module m = scopeOn(2);
    m.SA9Position = 2;
    m.SA2Position = 1;
    const lab::Drawing d = m.DrawOscillogram();
    EXPECT_EQ(traceOf(d), nullptr);
    EXPECT_EQ(countLines(d, 6), 22);
    // SA8 at 2 with SA6 not at 4: a flat trace at 0 V.
    AM_Module f = scopeOn(2);
    f.SA9Position = 2;
    f.SA8Position = 2;
    f.UpdateBench();
    const lab::Drawing fd = f.DrawOscillogram();
    const auto* tr = traceOf(fd);
    ASSERT_NE(tr, nullptr);
    for (const auto& p : tr->points)
        EXPECT_EQ(p.second, 1188);  // 0 V: 1187.5 to even
}

TEST(Oscilloscope, AcInputShiftsTheStrongSignalTraceByTheMeanLevel)
{
    AM_Module m = scopeOn(2);
    m.SA9Position = 2;
    m.ScopeScaleTop = 5;
    m.UpdateBench();
    m.ScopeDcInput = -1;
    const lab::Drawing dc = m.DrawOscillogram();
    m.ScopeDcInput = 0;
    const lab::Drawing ac = m.DrawOscillogram();
    const auto *a = traceOf(ac), *b = traceOf(dc);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->points.size(), b->points.size());
    // The mean level in pixels: a scale of 5 puts 10 V over 2375 pixels, 237.5 per volt, so a mean
    // of 0.2 V moves the trace down by 47.5.
    const double shift = (m.OutputLevelLow + m.OutputLevelHigh) / 2 * 2375 / 10;
    ASSERT_GT(shift, 10);
    int compared = 0;
    for (std::size_t i = 1; i < a->points.size(); ++i) {
        const float ya = a->points[i].second, yb = b->points[i].second;
        // A point on an edge may have been held there, and its distance to the other trace would
        // then be less than the shift.
        if (ya == 0 || ya == 2375 || yb == 0 || yb == 2375)
            continue;
        // Each y is rounded to a whole pixel, so two of them can differ from the exact shift by up
        // to 1.
        EXPECT_NEAR(ya - yb, shift, 1.01) << i;
        ++compared;
    }
    // Without this the test would pass even if every point had been skipped as an edge point.
    EXPECT_GT(compared, 1000);
}

TEST(Oscilloscope, CollectorTraceStartsAtTheLowLevelOrShifted)
{
    AM_Module m = scopeOn(1);
    m.SA9Position = 2;
    m.ScopeScaleTop = 50;
    m.DetectorDcOutput(0);  // the emitter current
    m.UpdateBench();
    m.ScopeDcInput = -1;
    const lab::Drawing dc = m.DrawOscillogram();
    // Item 22 comes right after the 22 grid lines; std::get throws if it is not a point.
    const auto& p0 = std::get<lab::DrawPoint>(dc[22]);
    EXPECT_EQ(p0.y, m.Axes.ToPixelY(m.OutputLevelLow));
    m.ScopeDcInput = 0;
    const lab::Drawing ac = m.DrawOscillogram();
    const auto& q0 = std::get<lab::DrawPoint>(ac[22]);
    // With levels of 2 and 6 V, say, the mean is 4 and the trace starts at -2 V.
    EXPECT_EQ(q0.y, m.Axes.ToPixelY(m.OutputLevelLow - (m.OutputLevelLow + m.OutputLevelHigh) / 2));
    const auto* tr = traceOf(ac);
    ASSERT_NE(tr, nullptr);
    EXPECT_EQ(tr->color, 12);
}

TEST(Oscilloscope, DiodeTracesAreFiniteForEverySetUp)
{
    for (int sa1 : {2, 3}) {
        for (int sa8 : {1, 2}) {
            for (int sa6 : {1, 4}) {
                AM_Module m = scopeOn(sa1);
                m.SA9Position = 2;
                m.SA8Position = static_cast<std::int16_t>(sa8);
                m.SA6Position = static_cast<std::int16_t>(sa6);
                // SA6 and SA8 were written straight to their members, so the load is applied here
                // by hand before the bench is updated.
                m.ApplyDetectorLoad();
                m.UpdateBench();
                const lab::Drawing d = m.DrawOscillogram();
                const auto* tr = traceOf(d);
                ASSERT_NE(tr, nullptr);
                for (const auto& p : tr->points)
                    ASSERT_TRUE(std::isfinite(p.second) && p.second >= 0 && p.second <= 2375);
            }
        }
    }
}

}  // namespace
