/*
 * Pins the Visual Basic style runtime functions: number to text (vbStr, vbFormat), text to number
 * (the vbVal family), the locale's decimal separator, and the rounding conversions to 16-bit,
 * 32-bit and single. Mostly tables of input and exact result, with the edge of each range on both
 * sides. Two rounding rules live side by side: vbFormat takes halves away from zero, while
 * roundHalfEven, cint and clng take them to the even neighbour.
 */
#include "platform/core/VbRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#include <limits>

namespace {

using lab::cint;
using lab::clng;
using lab::OverflowError;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct StrCase {
    double v;
    const char* text;
};

TEST(VbStr, DoubleGeneralForm)
{
    // A number that is not negative gets a space in the sign's place, and the zero before the
    // point is dropped. Fifteen significant digits are kept; whole numbers turn to the exponent
    // form at 1E+15, small ones below .0001 when written this way: .00012 stays plain, 0.00001
    // does not.
    const StrCase cases[] = {
        {0.5, " .5"},
        {-0.5, "-.5"},
        {0.0, " 0"},
        {-0.0, " 0"},
        {1.0, " 1"},
        {-3.0, "-3"},
        {2.25, " 2.25"},
        {0.1, " .1"},                      // 15 digits hide the binary error
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {123456789012345.0, " 123456789012345"},
        {1e14, " 100000000000000"},
        {1e15, " 1E+15"},
        {1.5e16, " 1.5E+16"},
        {-2.5e20, "-2.5E+20"},
        {1e100, " 1E+100"},
        {0.0001, " .0001"},
        {0.00012, " .00012"},
        {0.00001, " 1E-05"},
        {-1.25e-7, "-1.25E-07"},
        {999999999999999.4, " 999999999999999"},
        {999999999999999.9, " 1E+15"},      // rounding carries into the exponent form
        {1e-300, " 1E-300"},
        {465.5, " 465.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::vbStr(c.v), c.text) << "value " << c.v;
}

TEST(VbStr, SingleKeepsSevenDigits)
{
    // The float overload keeps seven digits, so the exponent form begins at eight whole digits:
    // 9999999 is written out, 12345678 is rounded to 1.234568E+07.
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {0.5f, " .5"},
        {0.1f, " .1"},
        {1.0f / 3.0f, " .3333333"},
        {-2.0f / 3.0f, "-.6666667"},
        {1234567.0f, " 1234567"},
        {9999999.0f, " 9999999"},
        {10000000.0f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {0.0001f, " .0001"},
        {0.00001f, " 1E-05"},
        {3.16f, " 3.16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::vbStr(c.v), c.text) << "value " << c.v;
}

TEST(VbStr, IntegersAndNonFinite)
{
    EXPECT_EQ(lab::vbStr(0), " 0");
    // The braces keep the argument a 16-bit integer, and the L below makes it a long, so different
    // integer types are exercised.
    EXPECT_EQ(lab::vbStr(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(lab::vbStr(2147483647L), " 2147483647");
    EXPECT_EQ(lab::vbStr(kNaN), "NaN");
    EXPECT_EQ(lab::vbStr(kInf), " Inf");
    EXPECT_EQ(lab::vbStr(-kInf), "-Inf");
}

struct FormatCase {
    double v;
    const char* pattern;
    const char* text;
};

TEST(VbFormat, PatternsRoundHalvesAwayFromZero)
{
    // A '0' always prints a digit, a '#' only a significant one, so 0 as "###" is empty text and 5
    // as "##.#" is "5.". Digits before the point are never cut to the pattern's length. A negative
    // number that rounds to zero loses its minus.
    const FormatCase cases[] = {
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},           // away from zero, not to even
        {-2.5, "0", "-3"},
        {0.4, "0", "0"},
        {-0.4, "0", "0"},          // no "-0"
        {3.14159, "0.0", "3.1"},
        {0.05, "0.0", "0.1"},
        {0.25, "0.0", "0.3"},
        {2.675, "0.00", "2.68"},   // binary 2.67499999... read at 15 digits
        {1.005, "0.00", "1.01"},
        {-1.005, "0.00", "-1.01"},
        {0.0, "0.00", "0.00"},
        {-0.004, "0.00", "0.00"},
        {9.995, "0.00", "10.00"},  // carry into a new digit
        {99.9996, "0.000", "100.000"},
        {1234.5678, "0.000", "1234.568"},
        {0.000005, "0.00000", "0.00001"},
        {0.000004, "0.00000", "0.00000"},
        {12.0, "0.00000", "12.00000"},
        {0.0, "###", ""},
        {0.4, "###", ""},
        {0.5, "###", "1"},
        {465.5, "###", "466"},
        {-12.5, "###", "-13"},
        {1234567.0, "###", "1234567"},
        {1e20, "0", "100000000000000000000"},
        {123456789.123456789, "0.00", "123456789.12"},
        {-66.02, "##.#", "-66."},  // '#' decimals drop trailing zeros, the point stays
        {12.34, "##.#", "12.3"},
        {0.0, "##.#", "."},
        {-0.04, "##.#", "."},
        {5.0, "##.#", "5."},
        {99.96, "##.#", "100."},
        {1.25, "0.0#", "1.25"},
        {1.2, "0.0#", "1.2"},
        // '#' decimals: shown where significant, the separator always kept.
        {45.0, "##.#", "45."},
        {0.0, "##.#", "."},
        {0.04, "###.#", "."},
        {45.25, "##.#", "45.3"},
        {45.96, "##.#", "46."},
        {123.45, "###.#", "123.5"},
        {-3.5, "##.#", "-3.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::vbFormat(c.v, c.pattern, '.'), c.text) << c.v << " as " << c.pattern;
}

TEST(VbFormat, UsesTheGivenSeparatorAndRejectsUnknownPatterns)
{
    // The separator changes only the output; the pattern itself is written with a point, which is
    // why "0,00" is refused below.
    EXPECT_EQ(lab::vbFormat(1.25, "0.00", ','), "1,25");
    EXPECT_EQ(lab::vbFormat(-0.5, "0.0", ','), "-0,5");
    EXPECT_EQ(lab::vbFormat(kNaN, "0.00", '.'), "NaN");
    EXPECT_EQ(lab::vbFormat(-kInf, "0.00", '.'), "-Inf");
    // Also refused are an empty pattern, a point with no place after it and a '0' following a '#'
    // in the decimals.
    for (const char* bad : {"", "0.", "0.#0", "x", "0,00", "0.0e"})
        EXPECT_THROW(lab::vbFormat(1.0, bad, '.'), std::invalid_argument) << bad;
}

TEST(DecimalSeparator, LocaleNames)
{
    // Encoding and modifier after the name do not matter, but the territory does: de_DE has a
    // comma, de_CH a point. An unknown or empty name falls back to the point.
    const struct {
        const char* name;
        char sep;
    } cases[] = {
        {"ru_RU.UTF-8", ','}, {"ru_RU", ','},       {"uk_UA.KOI8-U", ','}, {"de_DE@euro", ','},
        {"de_CH.UTF-8", '.'}, {"en_US.UTF-8", '.'}, {"en_GB", '.'},        {"C", '.'},
        {"C.UTF-8", '.'},     {"POSIX", '.'},       {"", '.'},             {"xx_YY", '.'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::decimalSeparatorForLocale(c.name), c.sep) << c.name;
    // The result depends on the machine running the test, so either separator is accepted; what
    // must hold is that a second call agrees.
    const char s = lab::decimalSeparator();
    EXPECT_TRUE(s == '.' || s == ',');
    EXPECT_EQ(lab::decimalSeparator(), s);  // read once, stable
}

struct ValCase {
    const char* text;
    double v;
};

TEST(VbVal, ReadsTheLeadingNumberOnly)
{
    // Leading blanks, one sign, digits and one point are read, and the first character that does
    // not fit ends the number. There is no exponent, so "1e3" is 1, and a blank after the sign
    // ends the reading, so "- 5" is 0. Text without digits gives 0, not an error.
    const ValCase cases[] = {
        {"", 0},           {"   ", 0},        {"abc", 0},         {"12abc", 12},
        {"  42", 42},      {"\t7", 7},        {"-3.5", -3.5},     {"+2", 2},
        {".5", 0.5},       {"-.25", -0.25},   {"5.", 5},          {".", 0},
        {"-", 0},          {"1e3", 1},        {"1E3", 1},         {"2,5", 2},
        {"1.2.3", 1.2},    {"0012.50", 12.5}, {"- 5", 0},         {"&H10", 0},
        {"3 4", 3},        {"465.5", 465.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lab::vbVal(c.text), c.v) << '"' << c.text << '"';
}

// A number typed as read on screen: the regional comma is the point.
TEST(VbVal, CommaVariantReadsTheCommaAsThePoint)
{
    // The point is still understood as well. Whichever comes first is the decimal point and the
    // next one ends the number: "1,2,3" gives 1.2.
    const ValCase cases[] = {
        {"2,5", 2.5}, {"1,88", 1.88}, {"1.5", 1.5}, {"1,2,3", 1.2}, {",5", 0.5}, {"12abc", 12}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lab::vbValComma(c.text), c.v) << '"' << c.text << '"';
}

// Whether the reading stopped before the end of what was typed.
TEST(VbVal, ReadsWholeOnlyWhenNothingButBlanksFollowsTheNumber)
{
    // "1E3" is not whole because the reading stops at the E. Empty text, blanks and a lone "-"
    // count as whole although they hold no digit: nothing is left over after them.
    const struct {
        const char* text;
        bool whole;
    } cases[] = {
        {"1.5", true},   {" 2", true},    {"3 ", true},   {"-5", true},    {"+.5", true},  {"0", true},
        {"", true},      {"  ", true},    {"1.", true},   {"1e40", false}, {"1E3", false}, {"12abc", false},
        {"1.2.3", false}, {"1,5", false}, {"1 2", false}, {"--1", false},  {"x", false},  {"-", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::vbValReadsWhole(c.text), c.whole) << '"' << c.text << '"';
}

TEST(VbVal, HugeAndTinyNumbersHaveDefinedResults)
{
    // 1E400, beyond the largest double of about 1.8E308: the result is an infinity, not an
    // exception.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(lab::vbVal(huge), kInf);
    EXPECT_EQ(lab::vbVal("-" + huge), -kInf);
    // Too small for even a denormal, so it becomes 0, with or without extra zeros in front.
    EXPECT_EQ(lab::vbVal("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(lab::vbVal("000." + std::string(400, '0') + "1"), 0.0);
    EXPECT_DOUBLE_EQ(lab::vbVal("123456789012345678901234567890"), 1.2345678901234568e29);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double v, r;
    } cases[] = {
        {465.5, 466}, {464.5, 464}, {0.5, 0},   {1.5, 2},   {2.5, 2},     {-0.5, 0},
        {-1.5, -2},   {-2.5, -2},   {2.4, 2},   {2.6, 3},   {-2.6, -3},   {0.49999999999999994, 0},
        {4503599627370497.0, 4503599627370497.0},
    };
    // Here -0.0 equals 0, so the sign of a rounded -0.5 goes unnoticed; the bitwise test below
    // covers it.
    for (const auto& c : cases)
        EXPECT_EQ(lab::roundHalfEven(c.v), c.r) << c.v;
    // NaN is unequal to itself, so it cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(lab::roundHalfEven(kNaN)));
    EXPECT_EQ(lab::roundHalfEven(kInf), kInf);
}

// The nearest whole number with halves to even, as trunc and round give it,
// bit for bit (the sign of zero too) over halves, near-halves, negatives,
// tiny and huge numbers.
TEST(RoundHalfEven, MatchesTruncAndRoundToTheBits)
{
    // An independent reference. std::round takes halves away from zero, so an exact half is
    // rounded at half its size and doubled: 2.5 gives 1.25, then 1, then 2, and 3.5 gives 1.75,
    // then 2, then 4.
    auto byRound = [](double v) {
        if (!std::isfinite(v))
            return v;
        if (std::fabs(v - std::trunc(v)) == 0.5)
            return 2.0 * std::round(v / 2.0);
        return std::round(v);
    };
    std::vector<double> values = {0.0, -0.0, 1e-320, -1e-320, 0.3, -0.3, 4503599627370495.5, -4503599627370495.5,
                                  4503599627370496.0, 9007199254740993.0, 1e300, -1e300};
    for (int k = -4000; k <= 4000; ++k) {
        const double half = k + 0.5;
        // Each half is joined by its nearest doubles on both sides, which must go to the nearest
        // whole number and not be treated as ties.
        values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9), k * 0.1, k * 1.37e9});
    }
    std::uint64_t state = 1;
    for (int i = 0; i < 20000; ++i) {
        // A linear congruential step; unsigned arithmetic wraps modulo 2^64, and the fixed start
        // repeats the same values in every run.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        double v;
        // Taking the 64 bits as a double spreads the values over all magnitudes instead of one
        // range; infinities and NaNs are dropped below.
        std::memcpy(&v, &state, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    for (double v : values) {
        const double a = lab::roundHalfEven(v), b = byRound(v);
        // Compares bytes because == would take -0.0 and 0.0 for the same.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << v;
    }
}

TEST(Cint, RoundsHalvesToEvenWithinSixteenBits)
{
    const struct {
        double v;
        int r;
    } cases[] = {
        {465.5, 466},   {464.5, 464},     {-465.5, -466},  {0.5, 0},        {-0.5, 0},
        {32767.0, 32767}, {32767.4, 32767}, {-32768.0, -32768}, {-32768.5, -32768},
        {1e-300, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cint(c.v), c.r) << c.v;
    // The ends are not symmetric: 32767.5 goes to the even 32768 and overflows, whereas -32768.5
    // goes to the even -32768 and fits, so the first bad value below is past it.
    for (double bad : {32767.5, 32768.0, -32769.0, -32768.6, 1e10, kNaN, kInf, -kInf})
        EXPECT_THROW(cint(bad), OverflowError) << bad;
}

TEST(Clng, RoundsHalvesToEvenWithinThirtyTwoBits)
{
    EXPECT_EQ(clng(2147483647.0), 2147483647);
    // Written as a difference because 2147483648 does not fit a 32-bit int, and negating it would
    // give a wider type.
    EXPECT_EQ(clng(-2147483648.0), -2147483647 - 1);
    // The tie goes down to the even 2147483646; one higher, 2147483647.5 rounds to 2147483648 and
    // throws.
    EXPECT_EQ(clng(2147483646.5), 2147483646);
    EXPECT_EQ(clng(100000.5), 100000);
    EXPECT_EQ(clng(100001.5), 100002);
    for (double bad : {2147483647.5, 2147483648.0, -2147483649.0, 1e300, kNaN, kInf})
        EXPECT_THROW(clng(bad), OverflowError) << bad;
}

TEST(CSng, KeepsSinglePrecisionAndRefusesOverflow)
{
    EXPECT_EQ(lab::cSng(0.1), 0.1f);
    EXPECT_EQ(lab::cSng(-3.4e38), -3.4e38f);
    EXPECT_EQ(lab::cSng(1e-50), 0.0f);  // underflow is no fault
    // 1e39 is above the largest single, about 3.4E38. NaN and infinity are refused too, although a
    // float could hold them.
    for (double bad : {1e39, -1e39, kNaN, kInf})
        EXPECT_THROW(lab::cSng(bad), OverflowError) << bad;
}

TEST(ArithmeticErrors, ShareOneBaseForCallers)
{
    // A caller can catch ArithmeticError once and cover overflow, division by zero and invalid
    // operation.
    EXPECT_THROW(cint(1e9), lab::ArithmeticError);
    EXPECT_THROW(throw lab::DivisionByZeroError("x"), lab::ArithmeticError);
    EXPECT_THROW(throw lab::InvalidOperationError("x"), lab::ArithmeticError);
}

}  // namespace
