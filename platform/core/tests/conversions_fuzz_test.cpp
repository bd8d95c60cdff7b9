// Random input for the number and text conversions: no crash, and each
// result agrees with an independent reading of the same text or number.
#include "platform/core/Cp1251.h"
#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string>

namespace {

constexpr int kRounds = 100000;

int pick(lab::RandomSource& r, int n) { return static_cast<int>(r.next() * n); }

std::string randomText(lab::RandomSource& r, std::string_view alphabet, int maxLength)
{
    std::string s;
    for (int n = pick(r, maxLength + 1); n > 0; --n)
        s += alphabet[static_cast<std::size_t>(pick(r, static_cast<int>(alphabet.size())))];
    return s;
}

// Any double: spread over the whole exponent range, both signs, with some
// zeros, integers, halves and non-finite values among them.
double randomDouble(lab::RandomSource& r)
{
    switch (pick(r, 8)) {
    case 0: return 0.0;
    case 1: return std::round((r.next() - 0.5) * 2e6) / 2;  // integers and halves
    case 2: return std::numeric_limits<double>::infinity() * (r.next() < 0.5 ? -1 : 1);
    case 3: return std::numeric_limits<double>::quiet_NaN();
    default: return (r.next() - 0.5) * std::pow(10.0, pick(r, 620) - 310);
    }
}

// The leading number as the old Val read it, by a regular expression: blanks,
// a sign, digits with at most one point; no exponent.
double referenceVal(const std::string& text)
{
    static const std::regex number(R"(^[ \t\r\n]*([+-]?)([0-9]+\.?[0-9]*|\.[0-9]+))");
    std::smatch m;
    if (!std::regex_search(text, m, number))
        return 0.0;
    const double v = std::strtod(m[2].str().c_str(), nullptr);
    return m[1] == "-" ? -v : v;
}

TEST(ConversionsFuzz, ValReadsTheSameNumberAsAnIndependentParser)
{
    lab::SeededRandom r(2024);
    for (int i = 0; i < kRounds; ++i) {
        const std::string text = randomText(r, " \t+-..0123456789eE,x", 24);
        const double want = referenceVal(text);
        const double got = lab::vbVal(text);
        if (std::isinf(want))
            EXPECT_EQ(got, want) << '"' << text << '"';
        else
            EXPECT_NEAR(got, want, 1e-15 * std::fabs(want)) << '"' << text << '"';
    }
}

TEST(ConversionsFuzz, StrAndFormatReadBackAsTheNumberShown)
{
    lab::SeededRandom r(77);
    for (int i = 0; i < kRounds; ++i) {
        const double v = randomDouble(r);
        const std::string s = lab::vbStr(v);
        const std::string f3 = lab::vbFormat(v, "0.000", '.');
        const std::string f0 = lab::vbFormat(v, "###", '.');
        ASSERT_FALSE(s.empty()) << v;
        if (!std::isfinite(v))
            continue;
        EXPECT_EQ(s[0] == '-', v < 0) << s;
        const double a = std::fabs(v);
        if (a == 0 || (a >= 1e-4 && a < 1e15)) {
            // Plain digits, 15 of them at most: read back to 15 digits.
            EXPECT_EQ(s.find('E'), std::string::npos) << s;
            EXPECT_NEAR(lab::vbVal(s), v, 6e-15 * a) << s;
        } else if (a >= 1e15 || a < 1e-5) {
            EXPECT_NE(s.find('E'), std::string::npos) << s;
            EXPECT_NEAR(std::strtod(s.c_str(), nullptr), v, 6e-15 * a) << s;
        }
        // Formats never use the exponent form: read back within half a unit
        // of the last decimal (and the 15 digits kept).
        EXPECT_EQ(f3.find_first_not_of("-0123456789."), std::string::npos) << f3;
        EXPECT_NEAR(std::strtod(f3.c_str(), nullptr), v, 0.0005 + 1e-14 * a) << f3;
        EXPECT_NEAR(f0.empty() ? 0.0 : std::strtod(f0.c_str(), nullptr), v, 0.5 + 1e-14 * a) << f0;
    }
}

TEST(ConversionsFuzz, SingleStrKeepsSevenDigits)
{
    lab::SeededRandom r(5);
    for (int i = 0; i < kRounds; ++i) {
        const float v = static_cast<float>((r.next() - 0.5) * std::pow(10.0, pick(r, 76) - 38));
        const std::string s = lab::vbStr(v);
        const double back = std::strtod(s.c_str(), nullptr);
        EXPECT_NEAR(back, v, 5.1e-7 * std::fabs(v)) << s;
        const std::size_t digits = s.substr(0, s.find('E')).find_last_of("0123456789") + 1 -
                                   s.find_first_of("123456789");
        EXPECT_LE(digits, 8u) << s;  // seven digits, perhaps with a point among them
    }
}

TEST(ConversionsFuzz, IntegerConversionsEitherFitOrThrow)
{
    lab::SeededRandom r(9);
    for (int i = 0; i < kRounds; ++i) {
        const double v = randomDouble(r);
        try {
            const int n = lab::cint(v);
            EXPECT_LE(std::fabs(n - v), 0.5) << v;
        } catch (const lab::OverflowError&) {
            EXPECT_FALSE(std::fabs(v) < 32767.5) << v;
        }
        try {
            const long n = lab::clng(v);
            EXPECT_LE(std::fabs(static_cast<double>(n) - v), 0.5) << v;
        } catch (const lab::OverflowError&) {
            EXPECT_FALSE(std::fabs(v) < 2147483647.5) << v;
        }
    }
}

// Any bytes: decoding gives valid UTF-8 that encodes back to the same bytes
// (the one unassigned byte aside); any text encodes without a crash.
TEST(ConversionsFuzz, CodePageRoundTripsAndSurvivesBrokenText)
{
    lab::SeededRandom r(1251);
    for (int i = 0; i < kRounds / 4; ++i) {
        std::string bytes;
        for (int n = pick(r, 40); n > 0; --n)
            bytes += static_cast<char>(pick(r, 256));
        const std::string utf8 = lab::cp1251ToUtf8(bytes);
        std::string expected = bytes;
        for (char& c : expected)
            if (c == '\x98')
                c = '?';
        EXPECT_EQ(lab::utf8ToCp1251(utf8), expected);
        // The same bytes read as (mostly broken) UTF-8: one byte at most per byte.
        const std::string encoded = lab::utf8ToCp1251(bytes);
        EXPECT_LE(encoded.size(), bytes.size());
        EXPECT_EQ(lab::utf8ToCp1251(lab::cp1251ToUtf8(encoded)), encoded);
    }
}

}  // namespace
