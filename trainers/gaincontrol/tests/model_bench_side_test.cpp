// The bench-side rules of the model: the R8 knob's two modes and their
// bounds, the digital display's text and the analog needle's clip.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "trainers/gaincontrol/model/ReferenceCalc.h"
#include "trainers/gaincontrol/tests/model_fixture.h"

namespace {

using gaincontrol::AgcModule;

// In mode -1 a step is ten ohms, in mode 1 one ohm. The position is rounded to a whole step before
// scaling, halves to the even one: 344.5 becomes 344 and gives 3440, while 345.5 becomes 346 and
// gives 3460. The result is then held within 0 to 6800, so 6800 in mode -1 ends at 6800 and not at
// 68000. A NaN gives 0.
TEST(GainControlR8Knob, PositionsMapToSettingsInsideThePotInBothModes)
{
    struct Case {
        int mode;
        double position;
        float setting;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {-1, 0, 0},       {-1, 680, 6800},  {-1, 345, 3450},   {-1, 344.5, 3440}, {-1, 345.5, 3460},
        {-1, 6800, 6800}, {-1, -3, 0},      {1, 0, 0},         {1, 6800, 6800},   {1, 3450.4, 3450},
        {1, 7000, 6800},  {1, -1, 0},       {1, nan, 0},       {-1, nan, 0},
    };
    for (const Case& c : cases) {
        AgcModule m;
        m.R8KnobMode = static_cast<std::int16_t>(c.mode);
        EXPECT_EQ(m.R8FromKnob(c.position), c.setting) << "mode " << c.mode << " position " << c.position;
    }
}

// The knob's range and position are rescaled so that the resistance stays: 3450 is position 3450
// of 6800 in mode 1 and 345 of 680 in mode -1.
TEST(GainControlR8Knob, PressWithZeroTogglesTheModeAndKeepsTheSetting)
{
    AgcModule m;
    m.R8KnobMode = -1;
    m.R8Setting = 3450;
    gaincontrol::R8KnobRange r = m.PressR8Knob(0);
    EXPECT_EQ(m.R8KnobMode, 1);
    EXPECT_EQ(r.maximum, 6800);
    EXPECT_EQ(r.position, 3450);
    r = m.PressR8Knob(0);
    EXPECT_EQ(m.R8KnobMode, -1);
    EXPECT_EQ(r.maximum, 680);
    EXPECT_EQ(r.position, 345);
    // Another argument keeps the mode and gives its range again.
    r = m.PressR8Knob(1);
    EXPECT_EQ(m.R8KnobMode, -1);
    EXPECT_EQ(r.maximum, 680);
    EXPECT_EQ(m.R8Setting, 3450);
}

TEST(GainControlR8Knob, SwitchOffReturnsTheKnobToTheTenOhmModeAtTheTop)
{
    gaincontrol::ReportRecord record;
    AgcModule m = gaincontroltest::loaded({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, record);
    m.PressR8Knob(0);
    // Moves the knob well off the top in the one-ohm mode, setting 17, so that mode and setting
    // both have something to return from.
    m.R8Setting = m.R8FromKnob(17);
    ASSERT_EQ(m.R8KnobMode, 1);
    lab::ScriptedRandom rnd({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    lab::TableFlags flags(gaincontrol::kTableCount);
    gaincontrol::PowerOff(m, rnd, record, flags);
    EXPECT_EQ(m.R8KnobMode, -1);
    EXPECT_EQ(m.R8Setting, 6800);
    // The start position must fit the mode restored with it: read in ten-ohm steps, it has to give
    // the full 6800 again.
    EXPECT_EQ(m.R8FromKnob(AgcModule::kR8KnobStart.position), 6800);
}

// The reading times the multiplier is rounded to five decimals and written with a leading space
// and no zero before the point. The space counts towards the eight characters, and the cut does
// not round: 1000 times 1.2345678 is 1234.5678, shown as " 1234.56". A NaN shows as zero.
TEST(GainControlDigitalDisplay, FiveDecimalsInThePlainFormCutToEightCharacters)
{
    struct Case {
        int multiplier;
        double reading;
        const char* text;
    };
    const Case cases[] = {
        {1, 0.5, " .5"},           {1, 0.123456, " .12346"}, {1000, 1.2345678, " 1234.56"},
        {1, 0, " 0"},              {1000, 0.0001, " .1"},    {1, 12.5, " 12.5"},
        {1, std::nan(""), " 0"},
    };
    for (const Case& c : cases) {
        AgcModule m;
        m.DigitalMultiplier = static_cast<std::int16_t>(c.multiplier);
        m.VoltmeterReading = c.reading;
        EXPECT_EQ(m.DigitalText(), c.text) << c.reading;
    }
}

// The angle runs from 45° at zero by 90° for a full scale, and the reading is limited to 1.1 times
// the full scale. Here 1.1 × 0.00316 = 0.003476, which gives 45 + 99 = 144°. Drawing also writes
// the limited value back to VoltmeterReading.
TEST(GainControlNeedle, AReadingAboveTheScaleIsClippedAndKept)
{
    AgcModule m;
    m.NeedlePivot = {1727, 2405};
    m.NeedleLength = 2100;
    m.FullScale = 0.00316f;
    m.VoltmeterReading = 1;
    const lab::bench::NeedleLine line = m.DrawVoltmeterNeedle();
    EXPECT_NEAR(m.VoltmeterReading, 0.003476, 1e-9);
    // 144°: the tip right of and above the pivot.
    EXPECT_EQ(line.X2 - line.X1, static_cast<int>(std::lround(-std::cos(144 * M_PI / 180) * 2100)));
    // Y grows downwards, so the tip above the pivot has the smaller Y and the difference is taken
    // the other way round than for X.
    EXPECT_EQ(line.Y1 - line.Y2, static_cast<int>(std::lround(std::sin(144 * M_PI / 180) * 2100)));

    // Zero: the needle at 45° to the left; a full-scale reading at 135°.
    m.FullScale = 3.16f;
    m.VoltmeterReading = 0;
    const lab::bench::NeedleLine low = m.DrawVoltmeterNeedle();
    // 2100 · cos 45° is 1484.9, rounded to 1485; zero and full scale are mirror images about the
    // vertical.
    EXPECT_EQ(low.X2 - low.X1, -1485);
    EXPECT_EQ(low.Y1 - low.Y2, 1485);
    m.VoltmeterReading = 3.16f;
    const lab::bench::NeedleLine full = m.DrawVoltmeterNeedle();
    EXPECT_EQ(full.X2 - full.X1, 1485);
    // The field is a double, so the expected value is the float 3.16f widened; the double 3.16
    // would differ in its last digits.
    EXPECT_EQ(m.VoltmeterReading, double(3.16f));
}

}  // namespace

namespace {

// Every switch set-up at the ends of the generator's level and frequency
// and of R8, on the extreme draws of the instance: no reading, text or
// needle gets an infinity or a NaN.
TEST(GainControlReadings, EverySetUpAtTheEndsGivesFiniteReadings)
{
    for (double draw : {0.0, 0.999999}) {
        gaincontrol::ReportRecord record;
        AgcModule base = gaincontroltest::loaded(std::vector<double>(9, draw), record);
        // Puts the model in the switched-on state by hand, since this test does not go through the
        // power switch.
        base.SupplyVoltage = base.DrawnSupplyVoltage;
        base.SwitchSA7 = 1;
        base.FullScale = 0.00316f;
        base.NeedlePivot = {1727, 2405};
        lab::TableFlags flags(gaincontrol::kTableCount);
        // Seven switches with two positions give 128 set-ups. With two values each for level,
        // frequency, R8 and draw, that makes 2048 runs.
        for (int bits = 0; bits < 128; ++bits)
            for (float level : {1e-6f, 1.0f})
                for (float f : {100000.0f, 3e6f})
                    for (float r8 : {0.0f, 6800.0f}) {
                        // A fresh copy for each run, so that no reading or control voltage carries
                        // over from the set-up before.
                        AgcModule m = base;
                        std::int16_t* sw[] = {&m.SwitchSA1, &m.SwitchSA2, &m.SwitchSA3, &m.SwitchSA4,
                                              &m.SwitchSA5, &m.SwitchSA6, &m.SwitchSA8};
                        // Bit k set means position 2, clear means 1. For bits = 5 that puts SA1
                        // and SA3 at 2 and the others at 1.
                        for (int k = 0; k < 7; ++k) *sw[k] = static_cast<std::int16_t>((bits >> k & 1) + 1);
                        m.ApplySwitchValues();
                        m.GeneratorLevel = level;
                        m.GeneratorFrequency = f;
                        m.ModulationDepth = 1;
                        m.R8Setting = r8;
                        m.UpdateBench(flags);
                        m.DigitalMultiplier = 1000;
                        // The texts are taken before the needle is drawn, because drawing can
                        // replace the reading by its limited value.
                        const std::string texts = m.DigitalText() + m.MilliammeterText('.') + m.CollectorText('.') +
                                                  m.BaseText('.') + m.DistortionText('.');
                        const lab::bench::NeedleLine n = m.DrawVoltmeterNeedle();
                        const bool finite = std::isfinite(m.VoltmeterReading) && std::isfinite(m.EmitterCurrent[1]) &&
                                            std::isfinite(m.DistortionReading) && std::isfinite(m.ControlVoltage);
                        ASSERT_TRUE(finite) << "draw " << draw << " set-up " << bits << " level " << level << " f "
                                            << f << " R8 " << r8;
                        // "nan" and "inf" both contain an n, and a number does not, so one search
                        // over the joined texts finds either.
                        ASSERT_EQ(texts.find_first_of("nN"), std::string::npos) << texts;
                        // The tip can never be further from the pivot than the needle's length.
                        ASSERT_LE(std::abs(n.X2 - n.X1), 2100);
                    }
    }
}

}  // namespace
