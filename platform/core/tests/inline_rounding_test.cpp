// roundHalfEven, cint, clng and the plot scale's two mappings are inline,
// since the oscilloscopes call them for every sample; here against the
// out-of-line forms they replaced, kept below: the same numbers bit for bit
// (the sign of a zero too) and the same overflows with the same messages.
#include "platform/core/PlotScale.h"
#include "platform/core/VbRuntime.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// --- the former forms -------------------------------------------------------------------------

double formerRoundHalfEven(double v)
{
    // 2^52: from here on a double has no bits left for a fraction, so the value is already whole.
    constexpr double kTwo52 = 4503599627370496.0;
    const double a = std::fabs(v);
    // Written as a negated "less than" so that NaN, for which the comparison is false, is returned
    // unchanged along with the huge values and infinities.
    if (!(a < kTwo52))
        return v;
    // Adding 2^52 pushes the fraction out of the mantissa, and the default rounding mode settles
    // ties to even: 2.5 becomes 2^52 + 2, and the subtraction leaves 2. The sign is put back last,
    // so -0.5 gives -0.0.
    return std::copysign((a + kTwo52) - kTwo52, v);
}

template <typename T>
T formerRoundedInto(double v)
{
    // The range is tested on the rounded value: for 16 bits 32767.49 becomes 32767 and fits,
    // 32767.5 becomes 32768 and throws, while -32768.5 goes to the even -32768 and still fits.
    const double r = formerRoundHalfEven(v);
    // NaN compares false with both bounds, so the isfinite test is what catches it.
    if (!std::isfinite(v) || r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        throw lab::OverflowError("Overflow: " + lab::vbStr(v) + " does not fit " + std::to_string(sizeof(T) * 8) +
                                 "-bit integer");
    return static_cast<T>(r);
}

std::int16_t formerCint(double v) { return formerRoundedInto<std::int16_t>(v); }

std::int16_t formerToPixelX(const lab::PlotScale& s, double x)
{
    // This branch returns before the clamping is looked at, so with both flags set x is not
    // clamped.
    if (s.ZeroOnNonPositiveAxis) {
        // The negated comparison also sends a NaN axis end to 0.
        if (!(s.TimeAxisEnd > 0) || s.TimeAxisEnd == s.TimeAxisStart)
            return 0;
        // The width wraps to 16 bits here instead of overflowing: pixels from -30000 to 30000 give
        // 60000 - 65536 = -5536. The plain mapping further down throws for the same screen.
        const auto width = static_cast<float>(static_cast<std::int16_t>(s.PixelRight - s.PixelLeft));
        // All in single precision, one operation at a time; regrouping the terms or widening them
        // to double could change the last bits and with them a rounded half.
        const float p = (static_cast<float>(x) - s.TimeAxisStart) * width / (s.TimeAxisEnd - s.TimeAxisStart) + s.PixelLeft;
        return formerCint(p);
    }
    if (s.ClampToPlot) {
        // Only the clamped mapping gives 0 for an empty axis. Unclamped, the division by zero
        // below yields an infinity or NaN, which ends as an overflow.
        if (s.TimeAxisEnd == s.TimeAxisStart)
            return 0;
        // The axis ends are singles, so x is compared as a single too; a double a hair beyond the
        // end may round onto it and is then mapped, not clamped.
        const float single = static_cast<float>(x);
        if (single > s.TimeAxisEnd)
            return s.PixelRight;
        // NaN fails both comparisons, so it needs its own test; it lands on the left edge.
        if (single < s.TimeAxisStart || std::isnan(single))
            return s.PixelLeft;
    }
    // The difference is taken in double and range-checked, so a width above 32767 throws here,
    // whatever x is.
    const std::int16_t d = formerCint(static_cast<double>(s.PixelRight) - s.PixelLeft);
    const double p = (x - s.TimeAxisStart) * d / (static_cast<double>(s.TimeAxisEnd) - s.TimeAxisStart) + s.PixelLeft;
    return formerCint(p);
}

std::int16_t formerToPixelY(const lab::PlotScale& s, double y)
{
    // Unlike the x axis, an empty value axis gives 0 in every mode, ahead of the other tests.
    if (s.ValueAxisTop == s.ValueAxisBottom)
        return 0;
    if (s.ZeroOnNonPositiveAxis && !(s.ValueAxisTop > 0))
        return 0;
    if (s.ClampToPlot) {
        if (y > s.ValueAxisTop)
            return s.PixelTop;
        // NaN goes to the bottom edge, the counterpart of the left edge for x.
        if (y < s.ValueAxisBottom || std::isnan(y))
            return s.PixelBottom;
    }
    const std::int16_t d = formerCint(static_cast<double>(s.PixelBottom) - s.PixelTop);
    // Subtracted from the bottom because larger values lie higher on the screen. With 0 to 4 over
    // pixels 105 to 100, y = 2 gives 105 - 2 * 5 / 4 = 102.5, which rounds to 102.
    const double p = s.PixelBottom - (y - s.ValueAxisBottom) * d / (s.ValueAxisTop - s.ValueAxisBottom);
    return formerCint(p);
}

// --- the values ---------------------------------------------------------------------------------

// A result or the message of the overflow thrown instead.
struct Outcome {
    // Empty exactly when the call overflowed; the text below is then the exception's message.
    std::optional<std::int64_t> value;
    std::string overflow;
    // Compares value and message together, so two overflows with different wording count as
    // different.
    bool operator==(const Outcome&) const = default;
};

template <class F>
Outcome outcome(F&& f)
{
    try {
        // 64 bits hold the results of both integer widths, so one type serves cint, clng and the
        // pixel mappings.
        return {std::int64_t(f()), {}};
    } catch (const lab::OverflowError& e) {
        // Only the overflow is turned into a result; another exception passes through and fails
        // the test.
        return {std::nullopt, e.what()};
    }
}

// Halves, zeros of both signs, the ends of both integer ranges, 2^52, the
// infinities and NaN, with every quarter over the 16-bit range and beyond
// (`sweep`) and random values of every size.
std::vector<double> edgeValues(bool sweep = true)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // 0.49999999999999994 is the largest double below 0.5: rounding by adding 0.5 and cutting off
    // would make it 1. 4503599627370495.5 is the largest double that still has a fraction.
    std::vector<double> v = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                             std::nextafter(0.5, 1.0), std::nextafter(-2.5, -3.0), 1e-300, -1e-300,
                             std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
                             32766.5, 32767.0, 32767.49999999999, 32767.5, 32768.0, -32767.5, -32768.0,
                             -32768.49999999999, -32768.5, -32769.0, 65535.5, 2147483646.5, 2147483647.0,
                             2147483647.5, -2147483648.0, -2147483648.5, 4503599627370495.5, 4503599627370496.0,
                             -4503599627370497.0, 9007199254740993.0, 1e300, -1e300, inf, -inf, nan, -nan};
    // Quarters are exact in binary, so every second odd step is a true half; the sweep runs to
    // 35000 on both sides, past the 16-bit ends.
    for (int k = -140000; sweep && k <= 140000; ++k)
        v.push_back(k / 4.0);
    // A fixed seed gives the same values in every run, so a failure can be repeated.
    std::mt19937_64 rng(20270101);
    for (int i = 0; i < (sweep ? 20000 : 2000); ++i) {
        // Powers of two from 2^-20 to 2^49, scaled on the next line by a factor from -1 to 1.
        const double magnitude = std::ldexp(1.0, int(rng() % 70) - 20);
        v.push_back((double(rng() % 2000001) / 1000000.0 - 1) * magnitude);
    }
    return v;
}

TEST(InlineRounding, RoundHalfEvenBitForBit)
{
    for (const double v : edgeValues()) {
        const double now = lab::roundHalfEven(v), before = formerRoundHalfEven(v);
        // NaN is checked only as such; its sign and payload bits are not compared.
        if (std::isnan(before))
            EXPECT_TRUE(std::isnan(now)) << v;
        else
            EXPECT_EQ(std::bit_cast<std::uint64_t>(now), std::bit_cast<std::uint64_t>(before)) << v;
    }
}

TEST(InlineRounding, CintAndClngResultsAndOverflows)
{
    int overflows16 = 0, overflows32 = 0;
    for (const double v : edgeValues()) {
        const Outcome c = outcome([&] { return lab::cint(v); });
        EXPECT_EQ(c, outcome([&] { return formerRoundedInto<std::int16_t>(v); })) << v;
        const Outcome l = outcome([&] { return lab::clng(v); });
        EXPECT_EQ(l, outcome([&] { return formerRoundedInto<std::int32_t>(v); })) << v;
        overflows16 += !c.value;
        overflows32 += !l.value;
    }
    // The table reaches both sides of both ranges.
    EXPECT_GT(overflows16, 100);
    EXPECT_GT(overflows32, 10);
}

lab::PlotScale screen(float start, float end, double bottom, double top, int left, int right, int pixelBottom,
                      int pixelTop)
{
    lab::PlotScale s;
    s.TimeAxisStart = start;
    s.TimeAxisEnd = end;
    s.ValueAxisBottom = bottom;
    s.ValueAxisTop = top;
    s.PixelLeft = std::int16_t(left);
    s.PixelRight = std::int16_t(right);
    s.PixelBottom = std::int16_t(pixelBottom);
    s.PixelTop = std::int16_t(pixelTop);
    return s;
}

TEST(InlineRounding, PlotScaleMappingsAsBefore)
{
    std::vector<lab::PlotScale> scales = {
        screen(0, 1e-3f, -0.05, 0.05, 0, 4000, 3000, 0),            // an oscilloscope in twips
        screen(0, 8, 0, 4, 10, 20, 105, 100),                        // 1.25 pixels a unit: halves
        screen(-2.5e-4f, 7.5e-4f, -3, 1, -120, 3845, 2735, 35),      // off-centre axes
        screen(0, 1e-3f, -0.05, 0.05, -30000, 30000, 30000, -30000),  // widths beyond 16 bits
        screen(0.5f, 0.5f, 2, 2, 0, 100, 100, 0),                     // empty axes
        screen(0, -1e-3f, 1, -1, 0, 263, 189, 0),                     // axes the wrong way
    };
    // Taken before the loop appends to the list; with scales.size() as the bound the loop would
    // not end.
    const std::size_t plain = scales.size();
    for (std::size_t i = 0; i < plain; ++i) {
        // A copy, not a reference: push_back may move the elements.
        lab::PlotScale clamped = scales[i];
        clamped.ClampToPlot = true;
        scales.push_back(clamped);
        lab::PlotScale fm = scales[i];
        fm.ZeroOnNonPositiveAxis = true;
        scales.push_back(fm);
    }
    // Without the quarter sweep, as every value runs on all 18 scales.
    std::vector<double> values = edgeValues(false);
    // Samples whose pixels fall on halves: the screens' own fractions.
    for (int k = -1500; k <= 1500; ++k) {
        // Aims at pixel k + 0.5 of the first screen, give or take the error of the decimal
        // factors; the next two lines do the same for the second screen's x and the first one's y.
        values.push_back(1e-3 * (k + 0.5) / 4000);
        values.push_back(8.0 * (k + 0.5) / 10);
        values.push_back(0.1 * (k + 0.5) / 3000 - 0.05);
        values.push_back(float(1e-3 * k / 5000));
    }
    for (const lab::PlotScale& s : scales)
        for (const double v : values) {
            EXPECT_EQ(outcome([&] { return s.ToPixelX(v); }), outcome([&] { return formerToPixelX(s, v); }))
                << "x " << v << " on " << s.TimeAxisStart << " … " << s.TimeAxisEnd << (s.ClampToPlot ? " clamped" : "")
                << (s.ZeroOnNonPositiveAxis ? " FM" : "");
            EXPECT_EQ(outcome([&] { return s.ToPixelY(v); }), outcome([&] { return formerToPixelY(s, v); }))
                << "y " << v << " on " << s.ValueAxisBottom << " … " << s.ValueAxisTop
                << (s.ClampToPlot ? " clamped" : "") << (s.ZeroOnNonPositiveAxis ? " FM" : "");
        }
}

}  // namespace
