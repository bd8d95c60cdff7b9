// Bench update: which table buttons a set-up enables, the digital display,
// the needle, the generator level and the needle pivot.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/tests/model_fixture.h"

namespace {

using frontend::InputCircuitBench;

// Checks the bench model by setting its public fields directly and reading back what UpdateBench,
// DrawVoltmeterNeedle, SetNeedlePivot and LevelFor produce. A table-driven suite turns each row of
// switch positions, angle and level into the exact set of table buttons expected. The later tests
// follow one reading from transfer coefficient through level to the display text and the needle,
// where the stored reading is clipped but the displayed one is not. Exact float comparisons are
// deliberate wherever the expected value repeats the same arithmetic.
struct RuleCase {
    const char* name;
    // Slot 0 is filler, so that an index equals the switch number.
    int sa[8];  // [1..7]
    float angle;
    float level;
    std::set<int> enabled;
};

class CommandRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CommandRules, EnablesExactlyTheTablesWhoseSetUpIsReached)
{
    const RuleCase& c = GetParam();
    InputCircuitBench b = modeltest::referenceBench();
    // The positions go in through the fixture, while angle and level are assigned directly. All
    // three must be in place before UpdateBench, which derives the enabled tables from them.
    modeltest::clickInto(b, c.sa);
    b.C15Angle = c.angle;
    b.GeneratorLevel = c.level;
    const lab::TableFlags none(7);
    const frontend::BenchReadings v = b.UpdateBench(none);
    std::set<int> got;
    for (int n = 1; n <= 7; ++n)
        if (v.EnableCommand[n])
            got.insert(n);
    // Comparing whole sets fails on a table that is wrongly enabled as well as on a missing one.
    EXPECT_EQ(got, c.enabled);
    // The loop starts at 1, so a flag raised in the unused slot 0 would otherwise go unnoticed.
    EXPECT_FALSE(v.EnableCommand[0]);
}

const float V1 = 1.0f;
// One scroll step below the top gives 0.9999. With the capacitive set-up this drops table 3, which
// V1 enables, so the level has to reach 1 V and not merely come near it.
const float Vlow = InputCircuitBench::LevelFor(9999, 100);
// Neighbouring rows differ in few inputs, which shows the input that decides: turning the angle
// from 0 to 1 degree removes table 2 and keeps table 1. Row names become test names, so they must
// be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SetUps, CommandRules,
    ::testing::Values(
        RuleCase{"start", {0, 1, 1, 1, 1, 1, 1, 1}, 0, 1e-6f, {}},
        RuleCase{"start_at_1V", {0, 1, 1, 1, 1, 1, 1, 1}, 0, V1, {}},
        RuleCase{"capacitive", {0, 1, 2, 1, 1, 1, 1, 3}, 0, 1e-6f, {1, 2}},
        RuleCase{"capacitive_at_1_degree", {0, 1, 2, 1, 1, 1, 1, 3}, 1, 1e-6f, {1}},
        RuleCase{"capacitive_at_1V", {0, 1, 2, 1, 1, 1, 1, 3}, 0, V1, {1, 2, 3}},
        RuleCase{"capacitive_just_below_1V", {0, 1, 2, 1, 1, 1, 1, 3}, 0, Vlow, {1, 2}},
        RuleCase{"capacitive_C7_at_1V", {0, 1, 2, 1, 1, 2, 1, 3}, 0, V1, {1}},
        RuleCase{"capacitive_antenna_2", {0, 2, 2, 1, 1, 1, 1, 3}, 0, V1, {1, 3}},
        RuleCase{"capacitive_trap_in", {0, 1, 1, 1, 1, 1, 1, 3}, 0, V1, {}},
        RuleCase{"capacitive_load_2", {0, 1, 2, 1, 1, 1, 1, 2}, 0, V1, {}},
        RuleCase{"lengthening", {0, 2, 2, 2, 3, 1, 1, 3}, 90, 1e-6f, {4}},
        RuleCase{"lengthening_at_1V", {0, 1, 2, 1, 3, 1, 1, 3}, 90, V1, {4, 5}},
        RuleCase{"lengthening_trap_in_at_1V", {0, 1, 1, 1, 3, 2, 1, 3}, 180, V1, {5}},
        RuleCase{"lengthening_C4_at_1V", {0, 1, 2, 2, 3, 1, 1, 3}, 0, V1, {4}},
        RuleCase{"shortening", {0, 2, 2, 2, 2, 2, 2, 3}, 45, V1, {6}},
        RuleCase{"shortening_trap_in", {0, 1, 1, 1, 2, 1, 1, 3}, 0, V1, {}},
        RuleCase{"combined", {0, 2, 2, 2, 3, 2, 2, 3}, 0, V1, {7}},
        RuleCase{"combined_load_1", {0, 1, 2, 1, 3, 1, 2, 1}, 0, V1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// This set-up at 1 V enables tables 1, 2 and 3. Each is flagged as filled in turn, and only that
// one may drop out. The same bench is updated three times, so a result must not linger from the
// previous pass.
TEST(BenchUpdate, FinalisedTableIsNeverEnabledOthersStillAre)
{
    InputCircuitBench b = modeltest::referenceBench();
    modeltest::clickInto(b, {0, 1, 2, 1, 1, 1, 1, 3});
    b.GeneratorLevel = 1.0f;
    for (int filledTable = 1; filledTable <= 3; ++filledTable) {
        lab::TableFlags filled(7);
        filled[filledTable] = 1;
        const auto v = b.UpdateBench(filled);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(v.EnableCommand[n], n != filledTable) << filledTable << " " << n;
    }
}

TEST(BenchUpdate, ReadingIsTransferTimesLevelAndTheDisplayShowsItUnclipped)
{
    InputCircuitBench b = modeltest::referenceBench();
    b.GeneratorFrequency = 1.5e6f;
    b.GeneratorLevel = 1.0f;
    b.FullScale = 0.00316f;
    b.DigitalMultiplier = 1;
    const float K = b.TransferCoefficient(b.GeneratorFrequency);
    // Guards the clip check below: any K above 0.1 lies far over the needle limit of 1.1 × 0.00316
    // = 0.003476.
    ASSERT_GT(K, 0.1f);
    const auto v = b.UpdateBench(lab::TableFlags(7));
    EXPECT_EQ(v.Reading, K * 1.0f);
    EXPECT_EQ(v.DigitalDisplay, InputCircuitBench::DigitalDisplayText(K));
    // The needle is pinned at 1.1 × the 3 mV range, and the clipped value stays.
    EXPECT_EQ(b.VoltmeterReading, static_cast<float>(1.1 * 0.00316f));
    EXPECT_NEAR(v.Needle.Deflection, 99.0f, 1e-3f);
}

TEST(BenchUpdate, DigitalDisplayRule)
{
    struct Row {
        float value;
        const char* text;
    };
    const Row rows[] = {
        {1.234567f, " 1.23457"},  {0.5f, " .5"},        {123.4567f, " 123.456"},
        {2500.0f, " 2500"},       {0.000004f, " 0"},    {0.0f, " 0"},
        {0.0000051f, " 1E-05"},   {0.12345f, " .12345"}, {3.16f, " 3.16"},
        {1234.5678f, " 1234.56"}, {1.0f, " 1"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(InputCircuitBench::DigitalDisplayText(r.value), r.text) << r.value;
}

TEST(BenchUpdate, MillivoltRangeMultipliesTheReading)
{
    InputCircuitBench b = modeltest::referenceBench();
    b.GeneratorFrequency = 1.5e6f;
    b.GeneratorLevel = 1.0f;
    b.DigitalMultiplier = 1000;
    const float K = b.TransferCoefficient(b.GeneratorFrequency);
    const auto v = b.UpdateBench(lab::TableFlags(7));
    EXPECT_EQ(v.DigitalDisplay, InputCircuitBench::DigitalDisplayText(1000.0f * K));
    // The count includes the leading blank.
    EXPECT_EQ(v.DigitalDisplay.size(), 8u);
}

// Deflection is 90 × reading / FullScale, limited to 99. The tip angle from the vertical is that
// less 45, so 6.32 on the 3.16 range stops at 99 − 45 = 54 degrees. No pivot is set here, so the
// default one is tested too.
TEST(Needle, DeflectionAndTipAcrossTheScale)
{
    // Pivot 1728, 2405; length 2100.  45° left of vertical at 0, vertical at
    // half scale, 45° right at full scale, 54° right at the clip.
    struct Row {
        float reading;
        float deflection;
        int dx, dy;
    };
    const double s45 = 2100 * std::sqrt(0.5);
    const int d45 = int(std::lround(s45));
    const int d54x = int(std::lround(2100 * std::sin(54 * 3.14159265358979 / 180)));
    const int d54y = int(std::lround(2100 * std::cos(54 * 3.14159265358979 / 180)));
    const Row rows[] = {
        {0.0f, 0, -d45, d45},
        {1.58f, 45, 0, 2100},
        {3.16f, 90, d45, d45},
        {6.32f, 99, d54x, d54y},
    };
    for (const Row& r : rows) {
        InputCircuitBench b;
        b.FullScale = 3.16f;
        b.VoltmeterReading = r.reading;
        const auto n = b.DrawVoltmeterNeedle();
        EXPECT_NEAR(n.Deflection, r.deflection, 1e-4) << r.reading;
        EXPECT_EQ(n.X1, 1728);
        EXPECT_EQ(n.Y1, 2405);
        EXPECT_EQ(n.X2 - n.X1, r.dx) << r.reading;
        // Y grows downwards on the screen, hence the swapped subtraction for a tip above the
        // pivot.
        EXPECT_EQ(n.Y1 - n.Y2, r.dy) << r.reading;
    }
}

// Drawing also changes the model: 0.2 on the 0.1 range is replaced by 0.11. A reading of 0.105 is
// past full scale but under the limit, so it survives.
TEST(Needle, ReadingAboveTheClipIsStoredClipped)
{
    InputCircuitBench b;
    b.FullScale = 0.1f;
    b.VoltmeterReading = 0.2f;
    b.DrawVoltmeterNeedle();
    EXPECT_EQ(b.VoltmeterReading, static_cast<float>(1.1 * 0.1f));
    b.VoltmeterReading = 0.105f;  // within the clip: kept
    b.DrawVoltmeterNeedle();
    EXPECT_EQ(b.VoltmeterReading, 0.105f);
}

// The pivot is 230 below the height and 20 left of half the width, with halves rounded to even:
// 3495 gives 1727.5 and 3497 gives 1728.5, and both become 1728.
TEST(Needle, PivotBelowTheDial)
{
    struct Row {
        float w, h;
        int x, y;
    };
    const Row rows[] = {{3495, 2175, 1728, 2405}, {3497, 2000, 1728, 2230}, {3000, 1000, 1480, 1230}};
    for (const Row& r : rows) {
        InputCircuitBench b;
        b.SetNeedlePivot(r.w, r.h);
        EXPECT_EQ(b.NeedlePivotX, r.x) << r.w;
        EXPECT_EQ(b.NeedlePivotY, r.y) << r.h;
    }
}

// The level is scroll position × attenuator / 1000000, so 10000 × 10 gives 0.1. The top setting
// must equal 1.0f exactly, because the table rules tell it apart from 0.9999.
TEST(Generator, LevelFromScrollBarAndAttenuator)
{
    EXPECT_EQ(InputCircuitBench::LevelFor(10000, 100), 1.0f);
    EXPECT_NE(InputCircuitBench::LevelFor(9999, 100), 1.0f);
    EXPECT_NEAR(InputCircuitBench::LevelFor(9999, 100), 0.9999f, 1e-7f);
    EXPECT_EQ(InputCircuitBench::LevelFor(10000, 10), 0.1f);
    EXPECT_EQ(InputCircuitBench::LevelFor(1, 1), 1e-6f);
    EXPECT_EQ(InputCircuitBench::LevelFor(1000, 1), 0.001f);
}

}  // namespace
