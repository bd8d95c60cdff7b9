// The bench kit's Qt-free rules with the parameter sets of the input-circuit
// bench (bands in kHz, frequency in Hz) and of the band-pass bench (bands in
// tenths of a kHz with a band multiplier, frequency in kHz).
#include "shell/core/benchkit/BenchRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lab::bench;

namespace {

// Levels are compared with EXPECT_EQ, not a tolerance, because a level that is one float step off
// would already fail an exact comparison with 1 V.
TEST(BenchGenerator, LevelIsFormedInDoubleAndRoundedOnce)
{
    struct Case {
        int value, multiplier;
        float level;
        const char* text;
    };
    // The 0.1 V rows reach 100000 µV by two routes, 10000 × 10 and 1000 × 100, and both must round
    // to the same float. The texts start with a blank, the place the Str form keeps for a sign.
    const Case cases[] = {
        {1, 1, 1e-6f, " 1"},           {1000, 1, 0.001f, " 1000"},    {10000, 10, 0.1f, " 100000"},
        {1000, 100, 0.1f, " 100000"}, {10000, 100, 1.0f, " 1000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(generatorLevel(c.value, c.multiplier), c.level) << c.value << " x " << c.multiplier;
        EXPECT_EQ(levelText(c.value, c.multiplier), c.text);
    }
    // One below the top of "+20 дБ" is not the 1 V the table buttons ask for.
    EXPECT_NE(generatorLevel(9999, 100), 1.0f);
    // The expected value repeats the order of the rule: 9999 × 10^-6 is formed first, then
    // multiplied by 100 in double, and only the product, about 0.9999, is rounded to single.
    EXPECT_EQ(generatorLevel(9999, 100), static_cast<float>(0.009999 * 100));
}

// Checks the table of six steps and that the caption argument changes the last caption and nothing
// else that is compared here.
TEST(BenchGenerator, AttenuatorStepsAndTheirLastCaption)
{
    const auto steps = attenuatorSteps();
    const int multipliers[6] = {1, 1, 1, 1, 10, 100};
    const int mins[6] = {1, 10, 100, 1000, 1000, 1000};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(steps[i].multiplier, multipliers[i]) << i;
        EXPECT_EQ(steps[i].min, mins[i]) << i;
        EXPECT_EQ(steps[i].value, mins[i]) << i;
        // The maximum is ten times the minimum in each step: 1 to 10, 10 to 100, 100 to 1000, then
        // 1000 to 10000 three times. Those last three steps share one scroll range and differ by
        // their multipliers 1, 10 and 100.
        EXPECT_EQ(steps[i].max, mins[i] == 1000 ? 10000 : 10 * mins[i]) << i;
    }
    EXPECT_STREQ(steps[5].caption, "+20 дБ");
    EXPECT_STREQ(steps[4].tooltip, "Нет ослабления");
    const auto other = attenuatorSteps("+10 дБ");
    EXPECT_STREQ(other[5].caption, "+10 дБ");
    EXPECT_EQ(other[5].multiplier, 100);
    EXPECT_STREQ(other[5].tooltip, steps[5].tooltip);
    EXPECT_STREQ(other[0].caption, "-80 дБ");
}

// One scroll position on one bench. The rule and band table are pointers to the header's
// constants, so the test follows any edit made there; band counts from 1, as on the bench.
struct FrequencyCase {
    const char* bench;
    const BandRule* rule;
    const std::array<BandStep, 5>* bands;
    int band, value;
    float frequency;     // in the bench's unit
    const char* text;    // the display, point separator
};

TEST(BenchGenerator, FrequencyOfEachBenchFromItsBandTable)
{
    // Worked rows: input circuit, band 5: 30000 × 1 / 1 = 30000 kHz, times 1000 gives 3.0e7 Hz.
    // Band-pass, band 2: 4651 × 1 / 10 = 465.1 kHz, kept in kHz. The fractional expectations are
    // cast from double, so they are rounded to single once, like the result.
    const FrequencyCase cases[] = {
        {"input circuit", &kKHzValueInHz, &kBandsInKHz, 1, 100, 100000.0f, "100"},
        {"input circuit", &kKHzValueInHz, &kBandsInKHz, 1, 273, 273000.0f, "273"},
        {"input circuit", &kKHzValueInHz, &kBandsInKHz, 5, 30000, 3.0e7f, "30000"},
        {"band-pass", &kTenthsKHzValueInKHz, &kBandsInTenthsKHz, 1, 1000, 100.0f, "100"},
        {"band-pass", &kTenthsKHzValueInKHz, &kBandsInTenthsKHz, 2, 4651, static_cast<float>(465.1), "465.1"},
        {"band-pass", &kTenthsKHzValueInKHz, &kBandsInTenthsKHz, 2, 3000, 300.0f, "300"},
        // Band 2 at its bottom, then band 4: the scroll value stays, the multiplier makes it 3000 kHz.
        {"band-pass", &kTenthsKHzValueInKHz, &kBandsInTenthsKHz, 4, 3000, 3000.0f, "3000"},
        {"band-pass", &kTenthsKHzValueInKHz, &kBandsInTenthsKHz, 5, 30000, 30000.0f, "30000"},
        {"band-pass", &kTenthsKHzValueInKHz, &kBandsInTenthsKHz, 3, 10001, static_cast<float>(1000.1), "1000.1"},
    };
    for (const FrequencyCase& c : cases) {
        const BandStep& b = (*c.bands)[size_t(c.band - 1)];
        // Guards the case list itself: a value outside the band's scroll range could not be set on
        // the bench.
        EXPECT_GE(c.value, b.min) << c.bench;
        EXPECT_LE(c.value, b.max) << c.bench;
        EXPECT_EQ(generatorFrequency(*c.rule, c.value, b.multiplier), c.frequency) << c.bench << " " << c.value;
        // The text is built from bandKHz with an explicit point, because frequencyText takes no
        // separator and would make the result depend on the user's locale.
        EXPECT_EQ(defaultNumberText(bandKHz(*c.rule, c.value, b.multiplier), '.'), c.text) << c.bench;
    }
}

TEST(BenchGenerator, BandTablesCoverTheSameRanges)
{
    // Both benches tune 100 kHz .. 30 MHz in the same five bands.
    for (int i = 0; i < 5; ++i) {
        const BandStep& a = kBandsInKHz[size_t(i)];
        const BandStep& b = kBandsInTenthsKHz[size_t(i)];
        // Exact equality holds because the quotients are whole numbers: band 4 gives 3000 × 1 / 1
        // on one bench and 3000 × 10 / 10 on the other. Changing a limit in one table means
        // changing the other too.
        EXPECT_EQ(bandKHz(kKHzValueInHz, a.min, a.multiplier), bandKHz(kTenthsKHzValueInKHz, b.min, b.multiplier));
        EXPECT_EQ(bandKHz(kKHzValueInHz, a.max, a.multiplier), bandKHz(kTenthsKHzValueInKHz, b.max, b.multiplier));
        // Choosing a band puts the scroll bar at the bottom of that band.
        EXPECT_EQ(a.value, a.min);
        EXPECT_EQ(b.value, b.min);
    }
}

TEST(BenchGenerator, DefaultNumberText)
{
    EXPECT_EQ(defaultNumberText(100.0, '.'), "100");
    EXPECT_EQ(defaultNumberText(100.5, ','), "100,5");
    EXPECT_EQ(defaultNumberText(0.5, '.'), "0.5");
    EXPECT_EQ(defaultNumberText(-0.5, ','), "-0,5");
    EXPECT_EQ(defaultNumberText(0.0, '.'), "0");
}

TEST(BenchDigitalVoltmeter, DisplayTextByRule)
{
    struct Case {
        float value;
        DigitalRule rule;
        char separator;
        const char* text;
    };
    // The same 123.4567 shows how the rules differ. Formatted cuts "123.45670" to the 8 characters
    // "123.4567"; StrOfFormatted reads that text back as a number, and the leading blank of "
    // 123.4567" uses up one place, leaving " 123.456". The comma rows show that the separator
    // reaches only the Formatted rule.
    const Case cases[] = {
        {1.234567f, DigitalRule::StrOfFormatted, '.', " 1.23457"},
        {0.5f, DigitalRule::StrOfFormatted, '.', " .5"},
        {123.4567f, DigitalRule::StrOfFormatted, '.', " 123.456"},
        {0.000004f, DigitalRule::StrOfFormatted, '.', " 0"},
        {0.0f, DigitalRule::StrOfFormatted, ',', " 0"},
        // 0.0123456 V in the range "мВ".
        {1000 * 0.0123456f, DigitalRule::StrOfFormatted, ',', " 12.3456"},
        {1.234567f, DigitalRule::Formatted, '.', "1.23457"},
        {12.3456f, DigitalRule::Formatted, '.', "12.34560"},
        {123.4567f, DigitalRule::Formatted, ',', "123,4567"},
        {0.0f, DigitalRule::Formatted, '.', "0.00000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(digitalDisplayText(c.value, c.rule, c.separator), c.text) << c.value;
}

TEST(BenchAnalogVoltmeter, PivotBelowTheDial)
{
    struct Case {
        float w, h;
        int x, y;
    };
    // The odd widths fix how halves are rounded, to the even neighbour: 3495 / 2 − 20 = 1727.5
    // becomes 1728, 0.5 becomes 0 and 1.5 becomes 2. Rounding halves up would break the width 41
    // row.
    const Case cases[] = {{3495, 2175, 1728, 2405}, {3000, 2000, 1480, 2230}, {41, 0, 0, 230}, {43, 0, 2, 230}};
    for (const Case& c : cases) {
        const NeedlePivot p = needlePivot(c.w, c.h);
        EXPECT_EQ(p.X, c.x) << c.w;
        EXPECT_EQ(p.Y, c.y) << c.h;
    }
}

// Runs the same readings through three needle rules, which must agree on the angle and differ in
// what they leave in the caller's reading.
TEST(BenchAnalogVoltmeter, NeedleAngleClipAndWriteBack)
{
    struct Rule {
        const char* name;
        NeedleRule rule;
    };
    const Rule rules[] = {{"single deflection", kNeedleSingleDeflection},
                          {"double deflection", kNeedleDoubleDeflection},
                          {"short π, no write-back", kNeedleShortPiUnclipped}};
    const NeedlePivot pivot{1728, 2405};
    for (const Rule& r : rules) {
        struct Case {
            float reading, fullScale;
            double degrees;  // angle of the needle from the left
        };
        // The angle is 45 + 90 × reading / full scale, so half scale stands upright at 90. The
        // last two rows lie over the limit of 1.1 × full scale and stop at 45 + 99 = 144.
        const Case cases[] = {{0, 3.16f, 45}, {3.16f, 3.16f, 135}, {0.5f, 1.0f, 90}, {0.1f, 0.00316f, 144},
                              {2.0f, 1.0f, 144}};
        for (const Case& c : cases) {
            // needleLine takes the reading by reference and may overwrite it, so each case works
            // on a copy.
            float reading = c.reading;
            const NeedleLine n = needleLine(reading, c.fullScale, 0, 2100, pivot, r.rule);
            const double th = c.degrees * M_PI / 180;
            EXPECT_NEAR(n.Deflection, c.degrees - 45, 1e-3) << r.name << " " << c.reading;
            EXPECT_EQ(n.X1, 1728);
            EXPECT_EQ(n.Y1, 2405);
            // Both tip coordinates are subtracted because the needle starts from the left and y
            // grows downwards. The tolerance of one twip absorbs rounding to whole twips and the
            // shorter π.
            EXPECT_NEAR(n.X2, 1728 - 2100 * std::cos(th), 1.0) << r.name << " " << c.reading;
            EXPECT_NEAR(n.Y2, 2405 - 2100 * std::sin(th), 1.0) << r.name << " " << c.reading;
            // Rounded to single just as the rule does it, since the stored value is compared
            // exactly below.
            const float limit = static_cast<float>(1.1 * c.fullScale);
            if (c.reading > limit)
                EXPECT_EQ(reading, r.rule.writeBackClip ? limit : c.reading) << r.name;
            else
                EXPECT_EQ(reading, c.reading) << r.name;
        }
    }
    // The range "3 мВ" with 0.1 V: the stored reading is 0.003476.
    float reading = 0.1f;
    needleLine(reading, kSevenRanges[0].fullScale, 0, 2100, pivot, kNeedleDoubleDeflection);
    EXPECT_NEAR(reading, 0.003476f, 1e-9f);
}

TEST(BenchAnalogVoltmeter, WhereTheDeflectionIsRoundedDecidesATip)
{
    // 0.000352292642 V on "3 мВ": dx is -1203.500006 with the deflection
    // rounded to single first and -1203.499992 in double (worked out apart).
    const float r = 0x1.7167d6p-12f;
    struct Case {
        const char* name;
        NeedleRule rule;
        int x2, y2;
    };
    // The tip's x lies next to a half: 1728 − 1203.500006 rounds to 524 and 1728 − 1203.499992 to
    // 525. The y, near 684.07, is far from a half and agrees. An exact comparison is needed here,
    // as a tolerance of one twip would hide the difference.
    const Case cases[] = {{"single deflection", kNeedleSingleDeflection, 524, 684},
                          {"double deflection", kNeedleDoubleDeflection, 525, 684}};
    for (const Case& c : cases) {
        float reading = r;
        const NeedleLine n = needleLine(reading, 0.00316f, 0, 2100, {1728, 2405}, c.rule);
        EXPECT_EQ(n.X2, c.x2) << c.name;
        EXPECT_EQ(n.Y2, c.y2) << c.name;
    }
}

TEST(BenchAnalogVoltmeter, SevenRangesInTheOneThreeTenSequence)
{
    ASSERT_EQ(kSevenRanges.size(), 7u);
    // Ranges two places apart differ by a factor of ten; the loop visits the ranges 3 mV, 30 mV
    // and 300 mV and compares each with its successor.
    for (size_t i = 0; i + 2 < kSevenRanges.size(); i += 2)
        EXPECT_NEAR(kSevenRanges[i + 2].fullScale / kSevenRanges[i].fullScale, 10.0, 1e-6);
    EXPECT_EQ(kSevenRanges[6].fullScale, 3.16f);
    EXPECT_STREQ(kSevenRanges[0].caption, "3 мВ");
}

}  // namespace

namespace {

TEST(BenchAnalogVoltmeter, LeftSwingLimitAndRestAtStart)
{
    const lab::bench::NeedlePivot pivot{1728, 2405};
    struct Case {
        float reading;
        bool rest;
        float degrees;  // from the arc's start
    };
    // Full scale 1 V: −0.05 V swings 4.5° left, −0.5 V stops at 10° left; a
    // positive reading is as before; resting keeps 0 whatever the reading.
    const Case cases[] = {{-0.05f, false, -4.5f}, {-0.5f, false, -10}, {0.5f, false, 45},
                          {-0.5f, true, 0},       {0.7f, true, 0}};
    for (const Case& c : cases) {
        // The preset is a constant, so the resting variant is made on a copy; its limit of 10°
        // stays in force for the rows that do not rest.
        lab::bench::NeedleRule rule = lab::bench::kNeedleLeftSwing10;
        rule.restAtStart = c.rest;
        float reading = c.reading;
        const auto n = lab::bench::needleLine(reading, 1.0f, 0, 2100, pivot, rule);
        EXPECT_NEAR(n.Deflection, c.degrees, 1e-4) << c.reading;
        const double th = (c.degrees + 45) * M_PI / 180;
        EXPECT_NEAR(n.X2, 1728 - 2100 * std::cos(th), 1.0) << c.reading;
        EXPECT_NEAR(n.Y2, 2405 - 2100 * std::sin(th), 1.0) << c.reading;
    }
    // Without the limit the same reading swings freely (−45°).
    float reading = -0.5f;
    // This preset leaves leftSwingLimit at its default 0, which means no limit.
    EXPECT_NEAR(lab::bench::needleLine(reading, 1.0f, 0, 2100, pivot, lab::bench::kNeedleSingleDeflection).Deflection,
                -45, 1e-4);
    // The clip above still holds while resting: the reading is stored clipped.
    lab::bench::NeedleRule rest = lab::bench::kNeedleLeftSwing10;
    rest.restAtStart = true;
    reading = 5;
    lab::bench::needleLine(reading, 1.0f, 0, 2100, pivot, rest);
    EXPECT_FLOAT_EQ(reading, 1.1f);
}

}  // namespace
