// The 10 % check of one cell, its runs over lists of cells, and the display
// forms of the report cells.
#include "shell/core/Check.h"
#include "platform/core/VbRuntime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using lab::checkCell;
using lab::kColorBlack;
using lab::kColorLightGreen;
using lab::kColorLightRed;

// Red and mismatch are separate columns because neither follows from the other: an expected value
// of 0 or below turns the cell red without raising the flag, as {5, 0} and {-5, -5} show. The
// colour is that of the finalisation check.
struct CellCase {
    float entered;
    float expected;
    int colorAtFinalisation;
    bool mismatch;
};

class TenPercent : public ::testing::TestWithParam<CellCase> {};

TEST_P(TenPercent, ColourAndFlag)
{
    const CellCase& c = GetParam();
    lab::CellVerdict f = checkCell(c.entered, c.expected, lab::kFinalisationCheck);
    EXPECT_EQ(f.color, c.colorAtFinalisation);
    EXPECT_EQ(f.mismatch, c.mismatch);
    // The recheck differs only in the colour of a pass.
    lab::CellVerdict r = checkCell(c.entered, c.expected, lab::kRecheck);
    // A pass turns from light green to black, so the recheck colour can be computed from the
    // table; the flag must agree in both checks.
    EXPECT_EQ(r.color, c.colorAtFinalisation == kColorLightGreen ? kColorBlack : kColorLightRed);
    EXPECT_EQ(r.mismatch, c.mismatch);
}

// The border is inclusive: 11 against 10 deviates by exactly 10 % and passes, 111 against 100 by
// 11 % and fails. Single literals decide the close cases: 1.1f is about 1.10000002, so its
// deviation of 10.0000024 % stays above 10 even as a single.
INSTANTIATE_TEST_SUITE_P(
    Cells, TenPercent,
    ::testing::Values(CellCase{11, 10, kColorLightGreen, false},   // exactly 10 % passes
                      CellCase{9, 10, kColorLightGreen, false},
                      CellCase{110, 100, kColorLightGreen, false},
                      CellCase{90, 100, kColorLightGreen, false},
                      CellCase{55, 50, kColorLightGreen, false},
                      CellCase{111, 100, kColorLightRed, true},
                      CellCase{1.1f, 1, kColorLightRed, true},     // single 1.1 lies above 1.1
                      CellCase{0.9f, 1, kColorLightRed, true},     // single 0.9 lies below 0.9
                      CellCase{3.3f, 3, kColorLightGreen, false},  // 9.999998
                      CellCase{0, 465, kColorLightRed, true},      // never typed
                      CellCase{5, 0, kColorLightRed, false},       // never measured
                      CellCase{0, 0, kColorLightRed, false},
                      CellCase{-5, -5, kColorLightRed, false}));   // negative expected value

TEST(TenPercent, DeviationBeyondSingleRangeIsAnError)
{
    // The expected value is positive, so the rule for 0 and below does not catch it. 3e38 over
    // about 1.4e-45 is near 2e83, far past the largest single of about 3.4e38.
    float tiny = std::numeric_limits<float>::denorm_min();
    EXPECT_THROW(checkCell(3e38f, tiny, lab::kFinalisationCheck), lab::ArithmeticError);
}

// The same rule with the deviation kept in double precision, against the
// report checks' single rounding, at the borders where they part.
TEST(TenPercent, DeviationInDoublePrecision)
{
    // Tolerance and pass colour equal those of the finalisation check, so a differing verdict
    // comes from the rounding of the deviation.
    constexpr lab::CheckRule kDouble{10, kColorLightGreen, false};
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double entered;
        float expected;
        // Singles between 8 and 16 lie about 9.5e-7 apart. A deviation of 10.00000001 % therefore
        // rounds to 10 and passes in single, while 10.000001 % rounds to the next single above 10
        // and fails in both.
        bool passesInDouble;
        bool passesInSingle;
    } cases[] = {
        {110, 100, true, true},
        {90, 100, true, true},
        {110.00000001, 100, false, true},  // 10.00000001 %: 10 once a single
        {89.99999999, 100, false, true},
        {110.000001, 100, false, false},
        {109.99999999, 100, true, true},
        {1.1, 1, false, true},             // 10.000000000000009 %
        {1.1f, 1, false, false},           // the single 1.1: 10.0000024 %
        {0, 465, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        const lab::CellVerdict d = checkCell(c.entered, c.expected, kDouble);
        EXPECT_EQ(d.color, c.passesInDouble ? kColorLightGreen : kColorLightRed);
        // The flag is the plain opposite of a pass here because each row has a positive expected
        // value.
        EXPECT_EQ(d.mismatch, !c.passesInDouble);
        EXPECT_EQ(checkCell(c.entered, c.expected, lab::kFinalisationCheck).color,
                  c.passesInSingle ? kColorLightGreen : kColorLightRed);
    }
    // No positive expected value: red without the flag, as always.
    EXPECT_EQ(checkCell(5, 0, kDouble).color, kColorLightRed);
    EXPECT_FALSE(checkCell(5, 0, kDouble).mismatch);
    // A deviation that is no finite number fails instead of throwing.
    for (double e : {inf, -inf, nan, 1e300}) {
        // Declared outside the macro so that the verdict assigned inside it can be read
        // afterwards.
        lab::CellVerdict v;
        EXPECT_NO_THROW(v = checkCell(e, 100, kDouble)) << e;
        EXPECT_EQ(v.color, kColorLightRed) << e;
    }
    // Infinity less 100, over infinity, is NaN; the cell must end red and not slip through as a
    // pass.
    EXPECT_EQ(checkCell(100, std::numeric_limits<float>::infinity(), kDouble).color, kColorLightRed);
    EXPECT_THROW(checkCell(1e300, 100, lab::kFinalisationCheck), lab::ArithmeticError);
}

TEST(CheckRun, StopsAtErrorKeepingEarlierVerdicts)
{
    float tiny = std::numeric_limits<float>::denorm_min();
    std::vector<lab::CheckedCell> cells = {
        {100, 100, true}, {0, 50, true}, {7, 7, false}, {3e38f, tiny, true}, {1, 1, true}};
    lab::CheckRun run = lab::checkCells(cells, lab::kRecheck);
    EXPECT_TRUE(run.failed);
    EXPECT_TRUE(run.mismatch);
    // 100 passes and is black in a recheck, 0 against 50 is red and sets the flag, and the
    // unchecked cell leaves -1 so that later colours keep their index. The fourth cell overflows
    // and ends the run without a colour, so the last one is not reached.
    EXPECT_EQ(run.colors, (std::vector<int>{kColorBlack, kColorLightRed, -1}));
}

TEST(CheckRun, PassingRunRaisesNoFlag)
{
    // 4 against 0 is red without being a mismatch, so the flag of a run cannot be worked out from
    // its colours.
    std::vector<lab::CheckedCell> cells = {{100, 100, true}, {4, 0, true}};
    lab::CheckRun run = lab::checkCells(cells, lab::kFinalisationCheck);
    EXPECT_FALSE(run.failed);
    EXPECT_FALSE(run.mismatch);
    EXPECT_EQ(run.colors, (std::vector<int>{kColorLightGreen, kColorLightRed}));
}

TEST(CheckColours, PaletteEntries)
{
    EXPECT_EQ(lab::verdictRgb(kColorLightGreen), (lab::Rgb{0, 255, 0}));
    EXPECT_EQ(lab::verdictRgb(kColorLightRed), (lab::Rgb{255, 0, 0}));
    EXPECT_EQ(lab::verdictRgb(kColorBlack), (lab::Rgb{0, 0, 0}));
}

TEST(DisplayForms, Table)
{
    using F = lab::DisplayForm;
    // The integer forms round halves to the even neighbour: 465.5 gives 466 but 464.5 gives 464.
    // The fixed forms round halves away from zero, so 12.25 gives 12.3. IntegerSpaced puts a blank
    // where a minus sign would stand.
    struct Row {
        float v;
        F form;
        char sep;
        const char* text;
    } rows[] = {
        {465.5f, F::IntegerSpaced, '.', " 466"}, {464.5f, F::IntegerSpaced, '.', " 464"},
        {465.5f, F::Integer, '.', "466"},        {464.5f, F::Integer, '.', "464"},
        {-3, F::IntegerSpaced, '.', "-3"},       {-3, F::Integer, '.', "-3"},
        {0, F::IntegerSpaced, '.', " 0"},        {0, F::Integer, '.', "0"},
        {0, F::Fixed1, '.', "0.0"},              {0, F::Fixed2, ',', "0,00"},
        {0, F::Fixed3, '.', "0.000"},            {0.35f, F::Fixed2, '.', "0.35"},
        {0.35f, F::Fixed2, ',', "0,35"},         {1.234f, F::Fixed2, '.', "1.23"},
        {12.25f, F::Fixed1, '.', "12.3"},        {0.8765f, F::Fixed3, '.', "0.877"},
        // The number format "0": halves away from zero, no 16-bit bound.
        {464.5f, F::Fixed0, '.', "465"},         {2.5f, F::Fixed0, ',', "3"},
        {40000.4f, F::Fixed0, '.', "40000"},     {-0.4f, F::Fixed0, '.', "0"},
    };
    for (const auto& r : rows) EXPECT_EQ(lab::displayValue(r.v, r.form, r.sep), r.text) << r.v;
    // The integer forms are bound to -32768 to 32767, while Fixed0 takes 40000.4 in the table
    // above.
    EXPECT_THROW(lab::displayValue(40000, F::IntegerSpaced, '.'), lab::OverflowError);
    EXPECT_THROW(lab::displayValue(-32769, F::Integer, '.'), lab::OverflowError);
}

}  // namespace

namespace {

// A check without the P <= 0 rule: an expected 0 is a run-time error.
TEST(CheckRules, ZeroExpectedValueFailsWhereTheRuleSaysSo)
{
    lab::CheckRule review{.tolerance = 10, .passColor = lab::kColorBlack, .zeroExpectedFails = true};
    EXPECT_THROW(lab::checkCell(5, 0.0f, review), lab::DivisionByZeroError);
    // With signed expected values -21 against -20 is 5 % off and passes, and -23 is 15 % off and
    // fails. Zero stays an error, as there is still nothing to divide by.
    review.signedExpected = true;
    EXPECT_THROW(lab::checkCell(5, 0.0f, review), lab::DivisionByZeroError);
    EXPECT_EQ(lab::checkCell(-21, -20.0f, review).color, lab::kColorBlack);
    EXPECT_EQ(lab::checkCell(-23, -20.0f, review).color, lab::kColorLightRed);
    // Without the option the old verdict stays.
    EXPECT_EQ(lab::checkCell(5, 0.0f, lab::kRecheck).color, lab::kColorLightRed);
}

}  // namespace
