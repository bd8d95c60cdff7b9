/*
 * Checks the detector bench model without its window: tests click numbered switches on an
 * AM_Module and read back the fields that change. The first two cover the detector selector and
 * the load switches, whose positions matter only while their detector is selected. The last two
 * pin the pixel rounding of the plot scales and the state the bench starts in. Each test builds
 * its own model or scales, so none depends on another's clicks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;

TEST(Switches, SA1CyclesAndCopiesTheDetectorsLoad)
{
    AM_Module m = envdetectorstest::powered(1);
    m.R8Setting = 2350;
    // Set beforehand so that the later check proves entering the collector detector hides the
    // label.
    m.Label66Visible = true;
    m.ClickSwitch(1);  // → strong-signal diode
    EXPECT_EQ(m.SA1Position, 2);
    EXPECT_EQ(m.DetectorType, envdetectors::StrongSignalDiode);
    EXPECT_EQ(m.LoadResistance, 100000);
    EXPECT_EQ(m.LoadCapacitance, 130e-12f);
    EXPECT_EQ(m.BiasVoltage, 0);
    m.ClickSwitch(1);  // → weak-signal diode: the bias from R8 (power on; off, the update clears it)
    EXPECT_EQ(m.DetectorType, envdetectors::WeakSignalDiode);
    EXPECT_EQ(m.LoadResistance, m.WeakLoadResistance1);
    EXPECT_EQ(m.LoadCapacitance, m.WeakLoadCapacitance);
    // R8 at 2350 gives 235 / 470, half the supply. The tolerance is half of the 0.01 rounding step
    // plus float slack, and the next check pins the rounded value exactly.
    EXPECT_NEAR(m.BiasVoltage, 235 * m.SupplyVoltage / 470, 0.005001);
    EXPECT_EQ(m.BiasVoltage, static_cast<float>(std::round(235 * m.SupplyVoltage / 470 * 100) / 100));
    m.ClickSwitch(1);  // → collector detector
    EXPECT_EQ(m.DetectorType, envdetectors::CollectorDetector);
    EXPECT_FALSE(m.Label66Visible);
    EXPECT_EQ(m.LoadResistance, m.TransistorLoadResistance);
    EXPECT_EQ(m.LoadCapacitance, m.TransistorLoadCapacitance);
    EXPECT_EQ(m.BiasVoltage, 0);
    // With the power off the entry writes the bias and the update clears it.
    m.PowerOff();
    // Two clicks lead from collector through strong to weak, so the selector still turns without
    // power.
    m.ClickSwitch(1);
    m.ClickSwitch(1);
    EXPECT_EQ(m.DetectorType, envdetectors::WeakSignalDiode);
    EXPECT_EQ(m.BiasVoltage, 0);
}

TEST(Switches, LoadSwitchesActOnlyForTheirDetector)
{
    AM_Module m = envdetectorstest::loaded();  // collector detector
    const float R = m.LoadResistance, C = m.LoadCapacitance;
    // These clicks leave the load alone but still advance the positions, which the strong-signal
    // diode picks up on the next SA1 click.
    m.ClickSwitch(4);
    m.ClickSwitch(5);
    m.ClickSwitch(6);
    EXPECT_EQ(m.LoadResistance, R);
    EXPECT_EQ(m.LoadCapacitance, C);
    m.ClickSwitch(1);  // strong: takes SA4 = 2, SA6 = 2
    EXPECT_EQ(m.LoadCapacitance, 6800e-12f);
    EXPECT_EQ(m.LoadResistance, 10000);
    // Positions 2 and 4 share 10000, so only the whole sequence shows the wrap from 4 to 1.
    const float expected[] = {1000, 10000, 100000, 10000};  // SA6 3, 4, 1, 2
    for (float r : expected) {
        m.ClickSwitch(6);
        EXPECT_EQ(m.LoadResistance, r) << m.SA6Position;
    }
    m.ClickSwitch(1);  // weak: SA5 = 2
    EXPECT_EQ(m.LoadResistance, m.WeakLoadResistance2);
    m.ClickSwitch(5);
    EXPECT_EQ(m.LoadResistance, m.WeakLoadResistance1);
    // SA3 writes the coupling whatever the detector.
    m.ClickSwitch(3);
    EXPECT_EQ(m.CouplingFactor, 0.1f);
    m.ClickSwitch(1);
    m.ClickSwitch(3);
    EXPECT_EQ(m.CouplingFactor, 1.0f);
}

// The plot mappings as the oscilloscope uses them.
TEST(PlotMappings, EdgeCases)
{
    lab::PlotScale x;
    x.TimeAxisStart = 0;
    x.TimeAxisEnd = 2;
    x.PixelLeft = 0;
    x.PixelRight = 3225;
    // The exact middle is 1612.5 and gives 1612, while 1187.5 on the value axis below gives 1188:
    // both halves go to the even pixel.
    EXPECT_EQ(x.ToPixelX(1), 1612);
    EXPECT_EQ(x.ToPixelX(2), 3225);
    EXPECT_EQ(x.ToPixelX(0), 0);
    lab::PlotScale y;
    y.ValueAxisBottom = -0.5;
    y.ValueAxisTop = 0.5;
    y.PixelBottom = 2375;
    y.PixelTop = 0;
    EXPECT_EQ(y.ToPixelY(0), 1188);
    EXPECT_EQ(y.ToPixelY(0.5), 0);
    EXPECT_EQ(y.ToPixelY(-0.5), 2375);
    // With both ends at -0.5 the span is zero and cannot be divided by, so values on either side
    // must map to pixel 0.
    y.ValueAxisTop = y.ValueAxisBottom;
    for (double v : {-3.0, 0.0, 7.0})
        EXPECT_EQ(y.ToPixelY(v), 0);
}

TEST(Load, TheBenchLoadState)
{
    AM_Module m = envdetectorstest::loaded();
    EXPECT_EQ(m.SA7Position, 2);
    EXPECT_EQ(m.DetectorType, envdetectors::CollectorDetector);
    EXPECT_EQ(m.NextStageResistance, 100000);
    EXPECT_EQ(m.InputTap, 0.13f);
    EXPECT_EQ(m.FullScale, 3.16f);
    EXPECT_EQ(m.GeneratorFrequency, 100000);
    EXPECT_EQ(m.GeneratorLevel, 10e-6f);
    EXPECT_EQ(m.ModulationDepth, 0.6f);
    EXPECT_EQ(m.ModulationFrequency, 100);
    // Compared with a double literal, unlike the float fields above; a float holding 0.05 would
    // not be equal.
    EXPECT_EQ(m.ScopeScaleTop, 0.05);
    EXPECT_EQ(m.ScopeTimeBase, 20);
    EXPECT_FALSE(m.ScopePower);
    for (int N = 1; N <= 9; ++N)
        EXPECT_FALSE(m.CommandEnabled[N]);
    EXPECT_EQ(m.NeedleDrawn.X2, 243);
}

}  // namespace
