// The bench update, the needle and the oscillogram: the table buttons per
// mode, the readings at both measuring points, the displays, the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "platform/core/VbRuntime.h"
#include "trainers/mixerstage/forms/BenchReadouts.h"
#include "trainers/mixerstage/model/MixrModule.h"
#include "trainers/mixerstage/tests/model_fixture.h"

namespace {

using mixerstage::Mixr_Module;

// Lists the numbers of the enabled table buttons in ascending order. The flags are indexed by
// table number, so the loop runs from 1 to 11.
std::vector<int> enabled(const Mixr_Module& m)
{
    std::vector<int> v;
    for (int n = 1; n <= 11; ++n)
        if (m.CommandEnabled[static_cast<std::size_t>(n)]) v.push_back(n);
    return v;
}

// Goes through the three converter modes and checks which tables can be filled in each: 1 to 3, 4
// to 8 and 9 to 11, less those already finalised.
TEST(ConverterBench, TableButtonsFollowTheModeAndTheFinalisedTables)
{
    Mixr_Module m = fixture::workedExample();
    // Finalising Table 2 takes its button away, so 1 and 3 remain of the first mode's buttons.
    m.TableFilled[2] = 1;
    m.UpdateBench();
    EXPECT_EQ(enabled(m), (std::vector<int>{1, 3}));
    m.SA4Position = 1;  // the input side leaves them
    m.UpdateBench();
    EXPECT_EQ(enabled(m), (std::vector<int>{1, 3}));
    m.SA4Position = 2;
    // The switch position and the mode are separate fields. The test bypasses the switch event, so
    // it has to keep them equal itself.
    m.SA1Position = m.ConverterMode = 2;
    m.UpdateBench();
    EXPECT_EQ(enabled(m), (std::vector<int>{4, 5, 6, 7, 8}));
    m.SA1Position = m.ConverterMode = 3;
    m.TableFilled[10] = 1;
    m.UpdateBench();
    EXPECT_EQ(enabled(m), (std::vector<int>{9, 11}));
    // Power off leaves the buttons to the power switch.
    m.ApplyPowerOff();
    // Switching off also clears the finalised marks, as the next line checks for Table 10.
    EXPECT_TRUE(enabled(m).empty());
    EXPECT_EQ(m.TableFilled[10], 0);
}

TEST(ConverterBench, PowerOffReadingsAndTheNeedleAtRest)
{
    Mixr_Module m = fixture::loadedBench();
    m.SignalVoltage = 0.01f;
    m.UpdateBench();
    EXPECT_EQ(m.VoltmeterReading, 0);
    // The display takes at most eight characters of the formatted value; a shorter text passes
    // through substr unchanged.
    EXPECT_EQ(mixerstage::digitalVoltmeterText(m), lab::vbFormat(0.0, "0.00000").substr(0, 8));
    // At rest the needle points up and to the left, 45 degrees.
    const auto& n = m.NeedleDrawn;
    // Equal differences in X and Y mean 45 degrees, with 2 units allowed for rounding. X1 greater
    // than X2 puts the second end on the left, and the equality then puts it above as well, since
    // screen Y grows downwards.
    EXPECT_NEAR(n.X1 - n.X2, n.Y1 - n.Y2, 2);
    EXPECT_GT(n.X1, n.X2);
    // The input side in the autodyne mode still shows the input circuit's output.
    m.SA4Position = 1;
    m.SA1Position = m.ConverterMode = 3;
    m.UpdateBench();
    EXPECT_GT(m.VoltmeterReading, 0);
    // The input circuit needs no supply, so even with the bench off the reading is the 0.01 V
    // signal times that circuit's gain.
    EXPECT_FLOAT_EQ(m.VoltmeterReading, 0.01f * m.InputCircuitGain(m.SignalFrequency));
}

TEST(ConverterBench, AutodyneWithTheOscillatorStoppedAmplifiesAtTheSignalFrequency)
{
    Mixr_Module m = fixture::workedExample();
    m.SA1Position = m.ConverterMode = 3;
    m.SA2Position = 3;
    // Preset to a nonzero value, so that the 0.0 expected after the update cannot be a leftover.
    m.LoFrequencyReading = 1.0f;
    // The scroll bar counts in steps of 100 Hz: 4765 is the 476500 Hz used in the gains below.
    m.HScrFPosition = 4765;
    m.SignalVoltage = 0.003f;
    m.UpdateBench();
    EXPECT_EQ(mixerstage::loFrequencyText(m), "0.0");
    // Called for its effect on the output stage gain, which the limiter needs; the returned
    // reading is not used.
    m.Out(0);
    // The limiter works on amplitudes while the voltmeter shows rms, so the signal is multiplied
    // by √2 before it and divided by √2 after it. With no oscillation there is no mixing, and both
    // gains are taken at the signal frequency.
    const double want = m.ApplyOutputLimiter(std::sqrt(2.0) * 0.003f * m.InputCircuitGain(476500) *
                                             m.IfFilterGain(476500, m.Slope1)) / std::sqrt(2.0);
    EXPECT_FLOAT_EQ(m.VoltmeterReading, static_cast<float>(want));
    // The input side shows the oscillator's frequency in kHz.
    m.SA2Position = 1;
    m.SA4Position = 1;
    m.UpdateBench();
    EXPECT_EQ(mixerstage::loFrequencyText(m), lab::vbFormat(m.LoFrequency / 1000.0, "0.000"));
    // The resonance formula 1/(2π√(LC)) with a 210 µH coil: 537 pF, for example, would give about
    // 474 kHz.
    EXPECT_NEAR(m.LoFrequency, 1 / (2 * M_PI * std::sqrt(210e-6 * m.LoCapacitance)), 1);
}

TEST(ConverterBench, ALargeReadingFillsTheDisplayAndStopsTheNeedle)
{
    Mixr_Module m = fixture::workedExample();
    m.SA4Position = 1;
    m.SignalVoltage = 5;
    // The needle stops at 1.1 times full scale, 3.476 V here, while the digital display still
    // shows the full 5 V.
    m.FullScale = 3.16f;
    m.DigitalMultiplier = 1;
    m.UpdateBench();
    EXPECT_EQ(mixerstage::digitalVoltmeterText(m), lab::vbFormat(5.0, "0.00000").substr(0, 8));
    EXPECT_FLOAT_EQ(m.VoltmeterReading, 1.1f * 3.16f);
    m.DigitalMultiplier = 1000;
    m.UpdateBench();
    // With the multiplier at 1000 the number has more digits before the point, yet the text must
    // still be exactly eight characters long.
    EXPECT_EQ(mixerstage::digitalVoltmeterText(m).size(), 8u);
}

// Stands in for the bench form. The model asks scopeShown and hands over its drawing through
// scopeDrawn; the drawing is copied, because the reference need not outlive the call.
struct Scope : mixerstage::BenchView {
    bool shown = true;
    int drawn = 0;
    lab::Drawing last;
    bool scopeShown() const override { return shown; }
    void scopeDrawn(const lab::Drawing& d) override
    {
        ++drawn;
        last = d;
    }
};

// Picks the trace out of a drawing. It consists of DrawLineTo items, each ending at a point, while
// the grid uses DrawLine and is passed over.
std::vector<float> traceYs(const lab::Drawing& d)
{
    std::vector<float> ys;
    for (const auto& item : d)
        if (const auto* l = std::get_if<lab::DrawLineTo>(&item)) ys.push_back(l->y);
    return ys;
}

TEST(ConverterScope, OffDrawsNothingOnDrawsGridAndTrace)
{
    Mixr_Module m = fixture::workedExample();
    Scope scope;
    m.View = &scope;
    m.UpdateBench();
    EXPECT_EQ(scope.drawn, 1);
    // Switched off and hidden are told apart: off, the view is called with an empty drawing;
    // hidden, it is not called at all, so the count below stays at 1.
    EXPECT_TRUE(scope.last.empty());  // off: the screen keeps what it shows
    m.ScopePower = true;
    scope.shown = false;
    m.UpdateBench();
    EXPECT_EQ(scope.drawn, 1);  // hidden: not drawn
    scope.shown = true;
    m.UpdateBench();
    int grid = 0;
    for (const auto& item : scope.last)
        if (const auto* l = std::get_if<lab::DrawLine>(&item)) grid += l->color == 6;
    EXPECT_EQ(grid, 22);
    const auto ys = traceYs(scope.last);
    EXPECT_GE(ys.size(), 5000u);
    EXPECT_LE(ys.size(), 5001u);
}

TEST(ConverterScope, PowerOffAmplifierIsTheZeroLineAndLargeInputsRunAlongTheEdges)
{
    Mixr_Module m = fixture::loadedBench();
    m.ScopePower = true;
    m.SignalVoltage = 0.01f;
    const auto flat = traceYs(m.DrawOscillogram());
    const float zero = m.Axes.ToPixelY(0);
    // Exact equality holds because every sample is zero and goes through the same ToPixelY
    // conversion as the reference value.
    for (float y : flat) EXPECT_EQ(y, zero);
    // Input side, 1 V on the 10 mV per division screen.
    m.SA4Position = 1;
    m.SignalVoltage = 1;
    // The generator amplitude is a peak value, so 1 V rms becomes 1.414 V. At 10 mV per division
    // that is about 141 divisions, far beyond the screen on both sides.
    m.Gen1Amplitude = static_cast<float>(std::sqrt(2.0));
    const auto big = traceYs(m.DrawOscillogram());
    int top = 0, bottom = 0;
    for (float y : big) {
        top += y == m.Axes.PixelTop;
        bottom += y == m.Axes.PixelBottom;
        // Pixel Y grows downwards, so the top edge is the smaller number and the trace must lie
        // between the two.
        EXPECT_GE(y, m.Axes.PixelTop);
        EXPECT_LE(y, m.Axes.PixelBottom);
    }
    EXPECT_GT(top, 100);
    EXPECT_GT(bottom, 100);
}

TEST(ConverterScope, AnOverdrivenStageFlattensAtBothLimits)
{
    Mixr_Module m = fixture::workedExample();
    m.ScopePower = true;
    m.ScopeScaleTop = 50;
    m.ScopeScaleBottom = -50;
    // The time base counts in tenths of a microsecond per division, so 200 is 20 µs, or 200 µs
    // over ten divisions. At 476.5 kHz that is about 95 carrier periods, enough for many points at
    // both limits.
    m.ScopeTimeBase = 200;
    m.HScrFPosition = 4765;
    m.SignalVoltage = 0.5f;
    m.Gen1Amplitude = static_cast<float>(0.5 * std::sqrt(2.0));
    m.UpdateBench();
    const auto ys = traceYs(m.DrawOscillogram());
    m.Out(0);
    // The largest output amplitude is half the distance from supply to base voltage: (11 − 1.434)
    // / 2 = 4.78 V.
    const double Ym = (static_cast<double>(m.DrawnSupplyVoltage) - m.AmpBaseVoltage) / 2;
    // hi is the upper limit on the screen and so the smaller pixel value, which is why every y
    // must be at least hi and at most lo.
    const float hi = m.Axes.ToPixelY(Ym), lo = m.Axes.ToPixelY(-Ym);
    int atHi = 0, atLo = 0;
    for (float y : ys) {
        atHi += y == hi;
        atLo += y == lo;
        EXPECT_GE(y, hi);
        EXPECT_LE(y, lo);
    }
    EXPECT_GT(atHi, 200);
    EXPECT_GT(atLo, 200);
}

TEST(ConverterScope, AFastSweepShowsLessThanOneCarrierPeriod)
{
    Mixr_Module m = fixture::workedExample();
    m.ScopePower = true;
    m.ScopeTimeBase = 2;  // 0.2 µs per division
    m.SA4Position = 1;
    m.HScrFPosition = 4650;
    m.SignalVoltage = 0.01f;
    m.Gen1Amplitude = static_cast<float>(0.01 * std::sqrt(2.0));
    // Without modulation the amplitude stays constant, and every turn of the trace comes from the
    // carrier.
    m.ModulationDepth[1] = 0;
    m.UpdateBench();
    const auto ys = traceYs(m.DrawOscillogram());
    // 2 µs of a 465 kHz carrier: 0.93 of a period, one minimum inside.
    // Turns of the trace's direction, flat pixel runs skipped.
    int turns = 0, last = 0;
    for (std::size_t i = 1; i < ys.size(); ++i) {
        const int d = ys[i] > ys[i - 1] ? 1 : (ys[i] < ys[i - 1] ? -1 : 0);
        if (d != 0 && last != 0 && d != last) ++turns;
        // Remembers the last real direction, so level steps between a rise and a fall do not hide
        // the turn: +, 0, 0, − counts as one.
        if (d != 0) last = d;
    }
    EXPECT_EQ(turns, 1);
    // Y grows downwards, so a larger last value lies lower on the screen. After 0.93 of a period
    // the cosine is back to about 0.9 of its crest.
    EXPECT_GT(ys.back(), ys.front());  // not yet back at the crest
}

}  // namespace
