// The bench update: the start state, the table-button rules, the reading of
// each unit, the digital display and the needle.
#include <gtest/gtest.h>

#include <cmath>

#include "trainers/anglemodunits/tests/model_fixture.h"

namespace {

using namespace fmtest;
using anglemodunits::FM;

TEST(ModelBenchUpdate, StartStateAsTheFormLoadsIt)
{
    const FM m = loaded();
    EXPECT_EQ(m.UnitUnderStudy, 1);
    EXPECT_EQ(m.BiasChoice, 1);
    EXPECT_EQ(m.PowerSwitch, 2);
    EXPECT_EQ(m.SupplyVoltage, 0);
    EXPECT_EQ(m.GeneratorFrequency, 300000);
    EXPECT_EQ(m.GeneratorLevel, 1e-6f);
    EXPECT_EQ(m.ModulationFrequency, 100);
    EXPECT_EQ(m.FrequencyDeviation, 0);
    EXPECT_EQ(m.ResponseSpan, 100000);
    EXPECT_EQ(m.ResponseCentre, 1000000);
    EXPECT_EQ(m.SpectrumSensitivity, 0);
    EXPECT_EQ(m.SpectrumGain, 1);
    EXPECT_EQ(m.SpectrumKnobMode, -1);
    EXPECT_EQ(m.NeedlePivotX, 1728);
    EXPECT_EQ(m.NeedlePivotY, 2405);
    EXPECT_EQ(m.VoltmeterMode, "Alternate");
    EXPECT_EQ(m.ResonanceLimiter, 0);
    EXPECT_EQ(m.LimiterCurrent, 0);
    // The needle at the left end of the arc (45° up to the left).
    FM n = m;
    const auto needle = n.DrawVoltmeterNeedle();
    EXPECT_EQ(needle.X2, 243);
    EXPECT_EQ(needle.Y2, 920);
}

TEST(ModelBenchUpdate, TableButtonsFollowTheUnitAndTheTenMillivoltLevel)
{
    struct Case {
        int unit;
        float level;
        std::set<int> enabled;
    };
    const Case cases[] = {
        {1, 1e-6f, {1}},    {1, 0.5f, {1}},   {2, 0.01f, {2, 3}}, {2, 0.0099f, {3}}, {2, 0.0101f, {3}},
        {3, 0.01f, {}},     {4, 0.01f, {4, 5}}, {4, 0.0099f, {5}}, {4, 0.0101f, {5}},
    };
    for (const Case& c : cases) {
        FM m = powered(std::int16_t(c.unit));
        m.GeneratorLevel = c.level;
        RecordingView v;
        m.UpdateBench(v);
        EXPECT_EQ(v.enabled, c.enabled) << c.unit << " " << c.level;
    }
    // The level the generator forms for 10 mV (10000 µV on ×1) is the exact
    // single 0.01.
    EXPECT_EQ(lab::bench::generatorLevel(10000, 1), 0.01f);
}

TEST(ModelBenchUpdate, HiddenVoltmetersKeepTheReadingAndEnableNothing)
{
    FM m = powered(2);
    m.GeneratorLevel = 0.01f;
    m.GeneratorFrequency = m.ResonanceDiscriminator + 40e3f;
    m.VoltmeterMode = "Direct";
    RecordingView v;
    m.UpdateBench(v);
    const float reading = m.VoltmeterReading;
    m.AnalogVisible = m.DigitalVisible = false;
    m.AnalyserVisible = true;
    for (int unit = 1; unit <= 4; ++unit) {
        m.UnitUnderStudy = std::int16_t(unit);
        v.clear();
        m.UpdateBench(v);
        EXPECT_TRUE(v.enabled.empty()) << unit;
        EXPECT_EQ(m.VoltmeterReading, reading);
    }
}

TEST(ModelBenchUpdate, ReadingsOfTheFourUnits)
{
    FM m = powered(1);
    RecordingView v;
    m.GeneratorLevel = 0.005f;
    m.GeneratorFrequency = m.ResonanceLimiter;
    m.UpdateBench(v);
    const float Um = float(0.005f * std::sqrt(2.0));
    EXPECT_FLOAT_EQ(m.VoltmeterReading, float(m.LimiterOutput(Um, m.LimiterLoadGain(m.GeneratorFrequency)) / std::sqrt(2.0)));
    // The same in DC: the limiter reads its RMS output either way.
    m.VoltmeterMode = "Direct";
    m.DcPressed = true;
    const float ac = m.VoltmeterReading;
    m.UpdateBench(v);
    EXPECT_EQ(m.VoltmeterReading, ac);
    // Discriminator DC: the static output; AC: the first harmonic's RMS.
    m.UnitUnderStudy = 2;
    m.GeneratorFrequency = m.ResonanceDiscriminator + 30e3f;
    m.UpdateBench(v);
    EXPECT_EQ(m.VoltmeterReading, m.PhaseDiscriminatorOutput(m.GeneratorFrequency, Um));
    m.VoltmeterMode = "Alternate";
    m.DcPressed = false;
    m.FrequencyDeviation = 50000;
    m.ModulationFrequency = 1000;
    m.UpdateBench(v);
    EXPECT_FLOAT_EQ(m.VoltmeterReading, float(std::fabs(m.HarmonicAmplitude[1]) / std::sqrt(2.0)));
    EXPECT_GT(m.VoltmeterReading, 0);
    // Unit 3 reads the discriminator behind the limiter.
    m.UnitUnderStudy = 3;
    m.VoltmeterMode = "Direct";
    m.UpdateBench(v);
    const float Ul = float(m.LimiterOutput(Um, m.LimiterLoadGain(m.GeneratorFrequency)));
    EXPECT_EQ(m.VoltmeterReading, m.PhaseDiscriminatorOutput(m.GeneratorFrequency, Ul));
}

TEST(ModelBenchUpdate, DigitalDisplayText)
{
    struct Case {
        float reading;
        int multiplier;
        const char* text;
    };
    const Case cases[] = {{0.123456f, 1, " .12346"}, {3.1f, 1, " 3.1"}, {-0.0451f, 1, "-.0451"},
                          {0.123456789f, 1000, " 123.456"}, {0, 1, " 0"}};
    for (const Case& c : cases) {
        FM m = loaded();
        m.NeedleValue = c.reading;
        m.DigitalMultiplier = std::int16_t(c.multiplier);
        EXPECT_EQ(m.DigitalText(), c.text) << c.reading;
    }
}

TEST(ModelBenchUpdate, NeedleSwingsAndRests)
{
    FM m = powered(2);
    m.GeneratorLevel = 0.01f;
    m.VoltmeterMode = "Direct";
    m.DcPressed = true;
    m.FullScale = 0.01f;
    // Detuned below resonance: a negative output.
    m.GeneratorFrequency = m.ResonanceDiscriminator - 60e3f;
    RecordingView v;
    m.UpdateBench(v);
    ASSERT_LT(m.VoltmeterReading, 0);
    EXPECT_EQ(v.digital->front(), '-');
    EXPECT_NEAR(needleDegrees(*v.needle), 45 - 10, 0.05);  // at most 10° left of the arc
    m.MinusPressed = true;
    m.UpdateBench(v);
    EXPECT_GT(needleDegrees(*v.needle), 45);
    // Twice the full scale stops at 1.1 × full scale, 99° along the arc.
    m.FullScale = std::fabs(m.VoltmeterReading) / 2;
    m.UpdateBench(v);
    EXPECT_NEAR(needleDegrees(*v.needle), 45 + 99, 0.05);
    // The limiter in DC rests at the arc's start; the display still reads.
    FM l = powered(1);
    l.GeneratorLevel = 0.01f;
    l.GeneratorFrequency = l.ResonanceLimiter;
    l.VoltmeterMode = "Direct";
    l.DcPressed = true;
    l.UpdateBench(v);
    EXPECT_NEAR(needleDegrees(*v.needle), 45, 0.05);
    EXPECT_NE(*v.digital, " 0");
    // Supply off: the needle to 0, the display keeps its last text.
    v.digital.reset();
    l.PowerOff(v);
    EXPECT_NEAR(needleDegrees(*v.needle), 45, 0.05);
    EXPECT_FALSE(v.digital.has_value());
    EXPECT_EQ(l.NeedleValue, 0);
}

TEST(ModelBenchUpdate, ResonancesOnlyWhileTheSupplyIsOn)
{
    FM m = powered();
    const float f0 = m.ResonanceDiscriminator;
    EXPECT_NEAR(f0, 1 / (2 * M_PI * std::sqrt(12e-6 * (51e-12 + 0.25 * m.DiscriminatorC22))), 1);
    RecordingView v;
    m.PowerOff(v);
    EXPECT_EQ(m.ResonanceDiscriminator, f0);  // kept while off
    EXPECT_EQ(m.ResonanceRatioDetector, m.ResonanceDiscriminator);
}

}  // namespace
