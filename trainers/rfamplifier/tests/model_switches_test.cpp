// Switch steps, the table buttons row by row, and what a bench update shows
// (supply caption, digital display, needle) with the power on and off.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/VbRuntime.h"
#include "trainers/rfamplifier/tests/model_fixture.h"

namespace {

using namespace rfamptest;
using rfamplifier::Rfamp;
namespace bench = lab::bench;

TEST(ModelSwitches, TwoPositionSwitchesToggleAndSA3SA5StepDownward)
{
    Rfamp m;
    for (int sw : {1, 2, 4, 6}) {
        const std::int16_t p = m.Position(sw);
        m.ClickSwitch(sw);
        EXPECT_EQ(m.Position(sw), 3 - p) << "SA" << sw;
        m.ClickSwitch(sw);
        EXPECT_EQ(m.Position(sw), p) << "SA" << sw;
    }
    for (int sw : {3, 5}) {
        std::vector<int> seen;
        for (int n = 0; n < 6; ++n) {
            seen.push_back(m.Position(sw));
            m.ClickSwitch(sw);
        }
        EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1, 5})) << "SA" << sw;
    }
}

struct ButtonCase {
    const char* what;
    int sa1, sa2, sa3, sa4, sa5, sa6;
    bool on;
    float level;      // V
    float frequency;  // Hz
    int knob;         // C11, degrees
    bool enabled[6];  // Command(1..5), element 0 unused
};

const float k10mV = bench::generatorLevel(10000, 1);  // "-20 дБ" at the top of its bar
const float k10mVx10 = bench::generatorLevel(1000, 10);  // "0 дБ" at the bottom
const float k20mV = bench::generatorLevel(2000, 10);
const float k9mV = bench::generatorLevel(9000, 1);
const float k1MHz = bench::generatorFrequency(bench::kKHzValueInHz, 1000, 1);
const float k999kHz = bench::generatorFrequency(bench::kKHzValueInHz, 999, 1);
const float k1001kHz = bench::generatorFrequency(bench::kKHzValueInHz, 1001, 1);

const ButtonCase kButtons[] = {
    {"table 1, SA2 1", 1, 1, 5, 2, 4, 1, true, k10mV, 500000, 90, {0, 1, 0, 1, 0, 0}},
    {"table 1, SA2 2", 1, 2, 5, 2, 4, 1, true, k10mVx10, 500000, 90, {0, 1, 0, 0, 0, 0}},
    {"table 1 and 2 set-up at 10 mV, C11 0°", 1, 1, 5, 2, 4, 1, true, k10mV, 500000, 0, {0, 1, 0, 1, 0, 0}},
    {"table 1 set-up at 9 mV", 1, 1, 5, 2, 4, 1, true, k9mV, 500000, 90, {0, 0, 0, 1, 0, 0}},
    {"table 1 set-up, power off", 1, 1, 5, 2, 4, 1, false, k10mV, 500000, 0, {0, 0, 0, 0, 0, 0}},
    {"table 2 at 9 mV, C11 0°, SA5 1", 1, 1, 5, 2, 1, 1, true, k9mV, 500000, 0, {0, 0, 1, 1, 0, 0}},
    {"table 2 at 9 mV, C11 0°, SA5 5", 1, 1, 5, 2, 5, 1, true, k9mV, 500000, 0, {0, 0, 1, 1, 0, 0}},
    {"table 2 set-up, C11 1°", 1, 1, 5, 2, 1, 1, true, k9mV, 500000, 1, {0, 0, 0, 1, 0, 0}},
    {"table 2 set-up, SA4 1", 1, 1, 5, 1, 1, 1, true, k9mV, 500000, 0, {0, 0, 0, 1, 0, 0}},
    {"table 2 set-up, SA2 2", 1, 2, 5, 2, 1, 1, true, k9mV, 500000, 0, {0, 0, 0, 0, 0, 0}},
    {"table 3, SA4 1 SA5 3", 1, 1, 5, 1, 3, 1, true, k20mV, 700000, 40, {0, 0, 0, 1, 0, 0}},
    {"table 3 set-up, SA6 2", 1, 1, 5, 1, 3, 2, true, k20mV, 700000, 40, {0, 0, 0, 0, 0, 0}},
    {"table 3 set-up, SA1 2", 2, 1, 5, 1, 3, 1, true, k20mV, 700000, 40, {0, 0, 0, 0, 0, 0}},
    {"table 4, amplifier alone", 1, 1, 5, 2, 4, 1, true, k20mV, k1MHz, 60, {0, 0, 0, 1, 1, 0}},
    {"table 4, preselector", 2, 1, 5, 2, 4, 1, true, k20mV, k1MHz, 60, {0, 0, 0, 0, 1, 0}},
    {"table 4 at 999 kHz", 2, 1, 5, 2, 4, 1, true, k20mV, k999kHz, 60, {0, 0, 0, 0, 0, 0}},
    {"table 4 at 1001 kHz", 1, 1, 5, 2, 4, 1, true, k20mV, k1001kHz, 60, {0, 0, 0, 1, 0, 0}},
    {"table 4 at 10 mV", 1, 1, 5, 2, 4, 1, true, k10mV, k1MHz, 60, {0, 1, 0, 1, 0, 0}},
    {"table 4 set-up, SA5 3", 2, 1, 5, 2, 3, 1, true, k20mV, k1MHz, 60, {0, 0, 0, 0, 0, 0}},
    {"table 5, SA3 1", 1, 1, 1, 2, 4, 1, true, k10mV, 500000, 0, {0, 0, 0, 0, 0, 1}},
    {"table 5, SA3 4, SA4 1 SA5 5", 1, 1, 4, 1, 5, 1, true, k10mVx10, 1500000, 0, {0, 0, 0, 0, 0, 1}},
    {"table 5 set-up at 20 mV", 1, 1, 2, 2, 4, 1, true, k20mV, 500000, 0, {0, 0, 0, 0, 0, 0}},
    {"table 5 set-up, SA2 2", 1, 2, 3, 2, 4, 1, true, k10mV, 500000, 0, {0, 0, 0, 0, 0, 0}},
    {"table 5 set-up, SA1 2", 2, 1, 3, 2, 4, 1, true, k10mV, 500000, 0, {0, 0, 0, 0, 0, 0}},
};

TEST(ModelSwitches, TableButtonsFollowTheirSetUpRowByRow)
{
    ASSERT_EQ(k10mV, 0.01f);
    ASSERT_EQ(k10mVx10, 0.01f);
    ASSERT_EQ(k20mV, 0.02f);
    ASSERT_EQ(double(k1MHz), 1000000.0);
    Bench b = poweredOn(kWorkedExampleDraws);
    Rfamp& m = b.m;
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.what);
        setSwitches(m, c.sa1, c.sa2, c.sa3, c.sa4, c.sa5, c.sa6);
        m.SwitchPower = c.on ? 1 : 2;
        m.GeneratorLevel = c.level;
        m.GeneratorFrequency = c.frequency;
        m.TurnKnob(1, c.knob);
        m.CommandEnabled.fill(true);
        m.UpdateBench();
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(m.CommandEnabled[static_cast<std::size_t>(n)], c.enabled[n]) << "Таблица " << n;
    }
}

std::string withSeparator(std::string s)
{
    for (char& c : s)
        if (c == '.') c = lab::decimalSeparator();
    return s;
}

// Eк 10 V: "Eк= + 10 В".  The digital display: the first 8 characters of
// "0.00000" (3.16 V on the мВ range shows 3160.000).  The needle: π as
// 3.14159, clipped at 1.1 × full scale while the reading keeps its value.
TEST(ModelSwitches, BenchUpdateShowsSupplyDigitsAndNeedle)
{
    Bench b = poweredOn(std::vector<double>(10, 0));
    Rfamp& m = b.m;
    EXPECT_EQ(m.Label12, "Eк= + 10 В");
    EXPECT_EQ(m.SupplyVoltage, 10);

    // Aperiodic 300 Ω at 1 MHz with 10 mV, the gain of table 5.
    setSwitches(m, 1, 1, 1, 2, 4, 1);
    m.GeneratorLevel = 0.01f;
    m.GeneratorFrequency = 1000000;
    m.UpdateBench();
    const float reading = static_cast<float>(double(b.record.K_B3_1_P[2]) * 0.01f);
    EXPECT_NEAR(m.VoltmeterReading, reading, 1e-6f * reading);
    EXPECT_EQ(m.Label22, withSeparator(lab::vbFormat(m.VoltmeterReading, "0.00000", '.')));
    m.DigitalMultiplier = 1000;
    m.UpdateBench();
    EXPECT_EQ(m.Label22.size(), 8u);
    EXPECT_EQ(m.Label22, withSeparator(lab::vbFormat(1000 * m.VoltmeterReading, "0.00000", '.').substr(0, 8)));

    EXPECT_EQ(bench::digitalDisplayText(1000 * 3.16f, bench::DigitalRule::Formatted, '.'), "3160.000");

    // Past the end of the 1 V range the needle stops at 1.1 V, 144°.
    setSwitches(m, 1, 1, 4, 2, 4, 1);
    m.FullScale = 1;
    m.GeneratorLevel = 0.1f;
    m.GeneratorFrequency = 500000;
    m.UpdateBench();
    ASSERT_GT(m.VoltmeterReading, 5);
    EXPECT_FLOAT_EQ(m.Needle.Deflection, 99);
    const double a = 3.14159 * 99 / 180 + 3.14159 / 4;
    EXPECT_EQ(m.Needle.X2 - m.Needle.X1, lab::clng(-std::cos(a) * 2100));
    EXPECT_EQ(m.Needle.Y1 - m.Needle.Y2, lab::clng(2100 * std::sin(a)));
    EXPECT_EQ(m.Needle.X1, 1728);  // 3495 / 2 − 20, halves to even
    EXPECT_EQ(m.Needle.Y1, 2175 + 230);
    EXPECT_GT(m.VoltmeterReading, 5);  // not written back
}

// Power off: no button, no supply caption, "мА", the entered currents
// cleared; the reading, the digits and the needle stay.
TEST(ModelSwitches, PowerOffKeepsTheLastReadingAndClearsTheRest)
{
    Bench b = poweredOn(kWorkedExampleDraws);
    Rfamp& m = b.m;
    setSwitches(m, 1, 1, 5, 2, 3, 1);
    m.GeneratorLevel = 0.01f;
    m.GeneratorFrequency = 1900000;
    m.UpdateBench();
    ASSERT_TRUE(m.CommandEnabled[3]);
    m.EnteredIk = {2.4f, 0.7f};
    m.Label20 = "";
    const float reading = m.VoltmeterReading;
    const std::string digits = m.Label22;
    const bench::NeedleLine needle = m.Needle;
    const rfamplifier::ReportRecord record = b.record;
    m.PowerOff();
    EXPECT_EQ(m.CommandEnabled, (std::array<bool, 6>{}));
    EXPECT_EQ(m.Label12, "");
    EXPECT_EQ(m.Label20, "мА");
    EXPECT_EQ(m.EnteredIk, (std::array<float, 2>{}));
    EXPECT_EQ(m.SupplyVoltage, 0);
    EXPECT_EQ(m.VoltmeterReading, reading);
    EXPECT_EQ(m.Label22, digits);
    EXPECT_EQ(m.Needle.X2, needle.X2);
    EXPECT_EQ(b.record, record);  // power-off leaves the record
    // Switches still work with the power off; the buttons stay off.
    m.ClickSwitch(5);
    m.UpdateBench();
    EXPECT_EQ(m.Position(5), 2);
    EXPECT_EQ(m.CommandEnabled, (std::array<bool, 6>{}));
}

// Power-on returns the switches to their start, and also the level to the
// attenuator's first step (1 µV), the range to 3 V and both knobs to 0°
// (C11 = C1 = 20 pF), so the model agrees with the controls the form
// resets; the record's tables are cleared before the new values.
TEST(ModelSwitches, PowerOnStartsFromTheStartSetUpWithControlsReset)
{
    Bench b = poweredOn(kWorkedExampleDraws);
    Rfamp& m = b.m;
    for (int sw : {1, 2, 3, 4, 6}) m.ClickSwitch(sw);
    m.TurnKnob(1, 90.5);  // halves to even: 90
    m.TurnKnob(2, 120);
    EXPECT_EQ(m.KnobAngle[1], 90);
    EXPECT_EQ(m.TankCapacitance, float(110e-12));
    m.GeneratorLevel = 0.01f;
    m.FullScale = 0.1f;
    m.DigitalMultiplier = 1000;
    b.record.Ik_E[1] = 2.4f;
    b.record.F_B5_2_Upper_E[3] = -1050;
    m.PowerOff();

    lab::ScriptedRandom rnd(std::vector<double>(10, 0.5));
    m.PowerOn(rnd, b.record);
    EXPECT_EQ(m.SwitchPower, 1);
    for (int sw = 1; sw <= 6; ++sw)
        EXPECT_EQ(m.Position(sw), (std::array<int, 7>{0, 1, 1, 5, 2, 5, 1})[sw]) << "SA" << sw;
    EXPECT_EQ(m.KnobAngle[1], 0);
    EXPECT_EQ(m.KnobAngle[2], 0);
    EXPECT_EQ(m.TankCapacitance, 20e-12f);
    EXPECT_EQ(m.PreselectorCapacitance, 20e-12f);
    EXPECT_EQ(m.GeneratorLevel, 1e-6f);
    EXPECT_EQ(m.FullScale, 3.16f);
    EXPECT_EQ(m.DigitalMultiplier, 1);
    EXPECT_EQ(b.record.Ik_E[1], 0);
    EXPECT_EQ(b.record.F_B5_2_Upper_E[3], 0);
    EXPECT_EQ(b.record.Model.SupplyVoltageSetting, 12);
    EXPECT_EQ(b.record.Ck_B4_2_B5_P[4], 180);
    EXPECT_EQ(m.Label12, "Eк= + 12 В");
    // At the start set-up (SA5 5) the resonant stage passes nothing.
    EXPECT_EQ(m.VoltmeterReading, 0);
    EXPECT_EQ(m.CommandEnabled, (std::array<bool, 6>{false, false, true, true, false, false}));
}

}  // namespace
