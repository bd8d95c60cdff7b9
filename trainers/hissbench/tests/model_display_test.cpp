// What the displays show: the digital readout, the needle, the generator
// panel, the level display, the Nyquist calculators and the hint texts.
#include <gtest/gtest.h>

#include <cmath>

#include "trainers/hissbench/tests/model_fixture.h"

namespace hissbench {
namespace {

using testing::benchWith;

// The reading is held in millivolts and the multiplier applies to volts: 0.000284 mV is 2.84e-7 V,
// times 1000000 gives 0.284.
TEST(DigitalReadout, FiveDecimalsCutToEightCharacters)
{
    struct Case {
        float readingMv;
        std::int32_t multiplier;
        char separator;
        const char* text;
    };
    // The separator counts among the eight characters. 123.45679 loses its last digit and shows
    // "123.4567", where rounding to four decimals would give 123.4568. Shorter texts are not
    // padded: "0.28400" stays at seven characters.
    const Case cases[] = {
        {0.000284f, 1000000, '.', "0.28400"},     // µV
        {0.123456789f, 1000000, '.', "123.4567"}, // 123.45679 cut, not rounded
        {0.123456789f, 1000, '.', "0.12346"},     // mV
        {2.5f, 1000, ',', "2,50000"},
        {0, 1000, '.', "0.00000"},
        {12345.678f, 1000, '.', "12345.67"},  // 12345.67773 cut
    };
    for (const Case& c : cases) {
        NoiseBench b;
        b.VoltmeterReading = c.readingMv;
        b.DigitalMultiplier = c.multiplier;
        b.DecimalSeparator = c.separator;
        EXPECT_EQ(b.DigitalReadoutText(), c.text) << c.readingMv;
    }
}

// Deflection is 90 · volts / full scale, with the ratio held at 1.1, so the needle stops at 99
// degrees.
TEST(Needle, NinetyDegreesForFullScaleClippedAtOneAndATenth)
{
    struct Case {
        float readingMv, fullScale, deflection;
    };
    // Readings are in millivolts, full scales in volts. 1.58 mV on 3.16 mV gives 45 degrees; 3.476
    // mV is just 1.1 of full scale and gives 99, the same as 10 mV, which is far beyond it.
    const Case cases[] = {
        {0, 3.16e-3f, 0},       {3.16f, 3.16e-3f, 90},  {1.58f, 3.16e-3f, 45},
        {0.00316f, 3.16e-6f, 90}, {10, 3.16e-3f, 99},   {3.476f, 3.16e-3f, 99},
        {0.5f, 1e-3f, 45},
    };
    for (const Case& c : cases) {
        NoiseBench b;
        b.VoltmeterReading = c.readingMv;
        b.FullScale = c.fullScale;
        const NeedleReading n = b.DrawVoltmeterNeedle();
        // Volts keeps the unclipped reading, 0.01 V for the 10 mV case, while Clipped stays within
        // 1.1 of full scale.
        EXPECT_FLOAT_EQ(n.Volts, c.readingMv / 1000);
        EXPECT_NEAR(n.Deflection, c.deflection, 1e-4) << c.readingMv << " mV on " << c.fullScale;
        EXPECT_LE(n.Clipped, static_cast<float>(1.1 * c.fullScale));
    }
}

TEST(BenchReadings, OnlyTheShownInstrumentIsRefreshed)
{
    NoiseBench b = benchWith(100, 1e-3f, 100);
    BenchReadings v = b.UpdateBench();
    // The test stops here if the needle is missing, because its optional is dereferenced further
    // down.
    ASSERT_TRUE(v.Needle.has_value());
    EXPECT_FALSE(v.DigitalReadout.has_value());
    // Start: SA3 = 2, SA2 = 1, SA1 = 2: the thermal noise of R1 ∥ R2 = 50 Ω
    // in 100 kHz, √(1.61736e-20 · 50 · 1e5) = 0.28437 µV, generator on fv.
    EXPECT_NEAR(v.VoltmeterReading, 2.8437e-4, 1e-8);
    // The start range is 3.16 mV, so 0.28437 µV moves the needle by only about 0.008 degrees.
    EXPECT_NEAR(v.Needle->Deflection, 90 * 2.8437e-7 / 3.16e-3, 1e-6);

    // Hiding the analogue instrument swaps which of the two optionals is filled. With the
    // multiplier at 1000000 the readout is in microvolts.
    b.AnalogVoltmeterShown = false;
    b.DigitalMultiplier = 1000000;
    v = b.UpdateBench();
    EXPECT_FALSE(v.Needle.has_value());
    ASSERT_TRUE(v.DigitalReadout.has_value());
    EXPECT_EQ(*v.DigitalReadout, "0.28437");
}

TEST(GeneratorPanel, SineShowsKilohertzNoiseShowsTheLevelInkT0)
{
    // The start frequency is 100000 Hz and the panel divides by 1000.
    NoiseBench b = benchWith(100, 1e-3f, 100);
    BenchReadings v = b.UpdateBench();
    EXPECT_FALSE(v.Generator.NoiseMode);
    EXPECT_EQ(v.Generator.LblF, "100");
    EXPECT_EQ(v.Generator.Label6, "кГц");
    b.GeneratorFrequency = 1234000;
    EXPECT_EQ(b.UpdateBench().Generator.LblF, "1234");

    b.GeneratorMode = "Noise";
    b.GeneratorLevel = 1e-4f;
    b.R1 = 100;
    b.R2 = 400;
    b.R3 = 20;
    b.VoltmeterBandwidth = 10000;
    // The generator's share at the stage input by the node equation of the
    // divider, against the thermal share of the source resistance there.
    const double rin = 2700, g = 1 / 100.0 + 1 / 400.0 + 1 / (20 + rin);
    const double vin = (1e-4f / 100.0) / g * rin / (20 + rin);
    const double rg = 20 + 80, atInput = rin / (rg + rin);
    // Rвх loads the generator's share and the thermal share alike and cancels in the ratio.
    // Without load the divider gives 1e-4 · 400/500 = 8e-5 V behind 20 + 80 = 100 Ω, and 6.4e-9 /
    // (5.52e-23 · 100 · 10000 · 293) is about 3.96E+05, the text expected for both positions of
    // SA1.
    const double ratio = vin * vin / (atInput * atInput * 5.52e-23 * rg * 10000) / 293;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.2E", ratio);
    for (std::int16_t sa : {1, 2}) {
        b.SwitchSA1 = sa;  // whatever SA1, except where it cuts the stage off
        b.SwitchSA2 = 3;
        b.SwitchSA3 = 2;
        v = b.UpdateBench();
        EXPECT_TRUE(v.Generator.NoiseMode);
        EXPECT_EQ(v.Generator.Label6, "kTo");
        EXPECT_EQ(v.Generator.LblF, expected);
    }
    // With SA2 = 3 and SA3 = 1, SA1 = 2 disconnects the generator from the stage: its share is
    // zero and so is the display, although the level is unchanged.
    b.SwitchSA1 = 2;
    b.SwitchSA3 = 1;
    EXPECT_EQ(b.UpdateBench().Generator.LblF, "0.00E+00");
}

TEST(ExponentForm, TwoDecimalsSignedTwoDigitExponent)
{
    struct Case {
        double v;
        char sep;
        const char* text;
    };
    // The tie 1.125 goes up to 1.13, where rounding to even would give 1.12. 9.995 rounds up to 10
    // and must carry into the exponent, giving 1.00E+01, while 9.994999 stays at 9.99. Zero has no
    // logarithm and needs a form of its own. Two exponent digits are the least: 1e100 takes three.
    const Case cases[] = {
        {0, '.', "0.00E+00"},        {1234, '.', "1.23E+03"},     {1.125, '.', "1.13E+00"},
        {9.995, '.', "1.00E+01"},    {0.000125, '.', "1.25E-04"}, {-2.5e-7, '.', "-2.50E-07"},
        {1e100, '.', "1.00E+100"},   {5678.9, ',', "5,68E+03"},   {1.0, '.', "1.00E+00"},
        {9.994999, '.', "9.99E+00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatExponent2(c.v, c.sep), c.text) << c.v;
}

TEST(GeneratorLevel, OneDecadePerAttenuatorStep)
{
    struct Case {
        int button, scroll;
        const char* shown;
        const char* unit;
        double volts;
    };
    // Volts are scroll · 1e-9 for button 1 and ten times more for each further button: button 4 at
    // 2500 gives 2500 · 1e-6 = 2.5 mV. The unit changes to millivolts at button 3, and button 2
    // shows two decimals instead of three.
    const Case cases[] = {
        {1, 1000, "1.000", "мкВ", 1e-6},  {1, 10000, "10.000", "мкВ", 1e-5},
        {2, 5000, "50.00", "мкВ", 5e-5},  {3, 1000, "0.100", "мВ", 1e-4},
        {4, 2500, "2.500", "мВ", 2.5e-3}, {5, 10000, "100.000", "мВ", 0.1},
    };
    for (const Case& c : cases) {
        NoiseBench b;
        b.DecimalSeparator = '.';
        // The multiplier must be in place before SetGeneratorLevel, which turns the scroll
        // position into volts with it.
        b.AttenuatorMultiplier = NoiseBench::AttenuatorMultiplierFor(c.button);
        EXPECT_STREQ(NoiseBench::AttenuatorUnitFor(c.button), c.unit);
        const LevelView v = b.SetGeneratorLevel(c.scroll);
        EXPECT_EQ(v.LblU, c.shown);
        EXPECT_EQ(v.LblUU, c.unit);
        // The levels run from 1e-6 to 0.1 V, so the tolerance is relative; one fixed tolerance
        // could not suit both ends.
        EXPECT_NEAR(b.GeneratorLevel, c.volts, 1e-6 * c.volts);
    }
}

TEST(BenchButtons, RangesAndBandwidths)
{
    // Buttons count from 1, in volts of full scale. A number past the last range throws instead of
    // yielding some scale.
    const float scales[] = {3.16e-6f, 1e-5f, 3.16e-5f, 1e-4f, 3.16e-4f, 1e-3f, 3.16e-3f};
    for (int i = 1; i <= 7; ++i)
        EXPECT_FLOAT_EQ(NoiseBench::FullScaleFor(i), scales[i - 1]);
    EXPECT_EQ(NoiseBench::BandwidthFor(1), 1000);
    EXPECT_EQ(NoiseBench::BandwidthFor(3), 100000);
    EXPECT_EQ(NoiseBench::DigitalMultiplierFor(1), 1000000);
    EXPECT_EQ(NoiseBench::DigitalMultiplierFor(2), 1000);
    EXPECT_THROW(NoiseBench::FullScaleFor(8), std::out_of_range);
}

TEST(NyquistCalculators, NoiseOfAResistorAndOfAConductance)
{
    struct Case {
        // Temperature, then resistance or conductance, then the band in kilohertz. Both
        // calculators use the same product under the root, so equal entries give equal numbers.
        const char *t, *x, *df, *voltage, *current;
    };
    // First case: √(293 · 5.52e-23 · 1000 · 10000) = 4.02e-7, shown as 402 in units of 1e-9. A
    // text without a leading number reads 0, which gives the result "0", whereas a negative
    // product gives an empty text.
    const Case cases[] = {
        {"293", "1000", "10", "402", "402"},
        {"293", "R", "dFэф", "0", "0"},       // the start texts read 0
        {"", "", "", "0", "0"},
        {"300", "50", "100", "288", "288"},   // √(300 · 5.52e-23 · 50 · 1e5) = 287.7 nV
        {"293", "1000,5", "10", "402", "402"}, // read up to the comma
        {"293", "-5", "10", "", ""},          // no real root: no result
        {"1e400", "1", "1", "0", "0"},        // "1e400" reads 1: a small number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NyquistVoltage(c.t, c.x, c.df), c.voltage) << c.t << " " << c.x << " " << c.df;
        EXPECT_EQ(NyquistCurrent(c.t, c.x, c.df), c.current) << c.t << " " << c.x << " " << c.df;
    }
    EXPECT_EQ(NyquistVoltage("9" + std::string(400, '9'), "1", "1"), "");  // beyond every number
    // A minus sign is refused once a negative number follows it, including "-0,5", whose part
    // before the comma is merely -0. A lone "-" holds no number yet and is accepted.
    for (const char* refused : {"-5", "-0,5", " -1"}) EXPECT_FALSE(NyquistEntryAccepted(refused)) << refused;
    for (const char* taken : {"0", "10", "dFэф", "", "-", "1,5"}) EXPECT_TRUE(NyquistEntryAccepted(taken)) << taken;
}

TEST(HintTexts, MeasuringFrequencyAndResultsCaption)
{
    NoiseBench b;
    b.MeasuringFrequency = 4321;
    EXPECT_EQ(b.MeasuringFrequencyHint(), "Измерение провести на частоте Fс = 4321 кГц");
    // With no names entered the caption ends after its blank, and the word for the group is left
    // out.
    EXPECT_EQ(b.ResultsCaption(), "Результаты эксперимента. ");
    b.Surname = "Иванов";
    b.FirstName = "Иван";
    b.Patronymic = "Иванович";
    b.Group = "РТ-41";
    EXPECT_EQ(b.ResultsCaption(), "Результаты эксперимента. Иванов Иван Иванович группа РТ-41");
}

}  // namespace
}  // namespace hissbench
