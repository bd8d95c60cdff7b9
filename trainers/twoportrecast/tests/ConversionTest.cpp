// Y <-> S against the wave definitions computed here with std::complex
// matrices, the angle rule, and the transistor's Y parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "trainers/twoportrecast/model/Conversion.h"

namespace twoportrecast {
namespace {

using cd = std::complex<double>;

// A small 2×2 complex matrix, so the expected values come from matrix algebra and not from the
// closed formulas under test.
struct M2 {
    cd a, b, c, d;  // [a b; c d]
};
M2 operator*(const M2& x, const M2& y)
{
    return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d};
}
M2 operator+(const M2& x, const M2& y) { return {x.a + y.a, x.b + y.b, x.c + y.c, x.d + y.d}; }
M2 operator-(const M2& x, const M2& y) { return {x.a - y.a, x.b - y.b, x.c - y.c, x.d - y.d}; }
// x must have a nonzero determinant. Otherwise the division leaves non-finite entries, and the
// comparisons built on them fail.
M2 inverse(const M2& x)
{
    const cd det = x.a * x.d - x.b * x.c;
    return {x.d / det, -x.b / det, -x.c / det, x.a / det};
}
const M2 I2{1.0, 0.0, 0.0, 1.0};

cd toStd(const Complex& z) { return {z.Re, z.Im}; }
Complex fromStd(cd z) { return {z.real(), z.imag()}; }

// Waves a = (V + Z I) / (2 r), b = (V - Z I) / (2 r) at each port, with
// r1² = Z1, r2² = Z2 and r1·r2 the principal root of Z1·Z2; I = Y V, so
// S = R⁻¹ (1 - Z Y)(1 + Z Y)⁻¹ R.
M2 wavesS(const M2& y, cd z1, cd z2)
{
    const cd r1 = std::sqrt(z1);
    // Taking r2 from the root of the product ties its sign to r1. The opposite sign would leave
    // S11 and S22 alone but flip S12 and S21.
    const cd r2 = std::sqrt(z1 * z2) / r1;
    const M2 Z{z1, 0.0, 0.0, z2};
    const M2 R{r1, 0.0, 0.0, r2};
    // The factors don't commute. R⁻¹ on the left and R on the right scale S12 by r2 / r1 and S21
    // by r1 / r2, and leave the diagonal as it is.
    return inverse(R) * (I2 - Z * y) * inverse(I2 + Z * y) * R;
}

struct Case {
    const char* name;
    cd y11, y12, y21, y22;  // mS
    cd z1, z2;              // Ω
};

// The reactive pairs exercise the complex root: 200j · 700j = -140000 has an imaginary root, while
// 200j · -700j = 140000 has a real one. A new row must keep Δ and Δ' away from zero, because the
// tests below require a result.
const Case kCases[] = {
    {"RealMatched", {20, 0}, {0, 0}, {0, 0}, {20, 0}, {50, 0}, {50, 0}},
    {"TransistorLike", {1.93, 1.92}, {-0.0012, -0.315}, {190.4, -0.73}, {0.05, 0.435}, {1000, 0}, {5000, 0}},
    {"ComplexReferences", {2, 1}, {-0.1, -0.3}, {40, -5}, {0.2, 0.6}, {300, 120}, {800, -450}},
    {"ReactiveSameSign", {1, 2}, {0.01, -0.02}, {15, 3}, {0.3, -0.1}, {0, 200}, {0, 700}},
    {"ReactiveOppositeSign", {1, -2}, {-0.05, 0.01}, {-8, 2}, {0.7, 0.4}, {0, 200}, {0, -700}},
    {"CapacitiveSource", {5, 0}, {0.2, 0.2}, {-30, 10}, {1, 1}, {75, -75}, {50, 25}},
    {"Reciprocal", {3, -1}, {-0.5, 0.25}, {-0.5, 0.25}, {2, 2}, {150, 40}, {150, 40}},
};

// Scales the table's mS to the siemens that ConvertYToS expects.
YParams yOf(const Case& c)
{
    return {fromStd(c.y11 * 0.001), fromStd(c.y12 * 0.001), fromStd(c.y21 * 0.001),
            fromStd(c.y22 * 0.001)};
}

// Carries one row of kCases; the TEST_P bodies below run once per row.
class ConversionCase : public testing::TestWithParam<Case> {};

TEST_P(ConversionCase, YToSAgreesWithTheWaveDefinitions)
{
    const Case& c = GetParam();
    const auto s = ConvertYToS(yOf(c), fromStd(c.z1), fromStd(c.z2));
    ASSERT_TRUE(s);
    const M2 ref = wavesS({c.y11 * 0.001, c.y12 * 0.001, c.y21 * 0.001, c.y22 * 0.001}, c.z1, c.z2);
    // Used as tol · (1 + |ref|), which is absolute near zero and relative for large values.
    // RealMatched needs the absolute part, since its expected S11 is 0.
    const double tol = 1e-12;
    EXPECT_LT(std::abs(toStd(s->S11) - ref.a), tol * (1 + std::abs(ref.a)));
    EXPECT_LT(std::abs(toStd(s->S12) - ref.b), tol * (1 + std::abs(ref.b)));
    EXPECT_LT(std::abs(toStd(s->S21) - ref.c), tol * (1 + std::abs(ref.c)));
    EXPECT_LT(std::abs(toStd(s->S22) - ref.d), tol * (1 + std::abs(ref.d)));
}

TEST_P(ConversionCase, YToSToYGivesTheInputBack)
{
    const Case& c = GetParam();
    const YParams y = yOf(c);
    const auto s = ConvertYToS(y, fromStd(c.z1), fromStd(c.z2));
    ASSERT_TRUE(s);
    const auto back = ConvertSToY(*s, fromStd(c.z1), fromStd(c.z2));
    ASSERT_TRUE(back);
    const Complex in[4] = {y.Y11, y.Y12, y.Y21, y.Y22};
    const Complex out[4] = {back->Y11, back->Y12, back->Y21, back->Y22};
    // The error is measured against the largest Y entry. In TransistorLike Y21 is about 0.19 and
    // Y12 about 0.0003 siemens, so a purely relative limit on the small entry would be much
    // stricter.
    double scale = 0;
    for (const Complex& v : in) scale = std::max(scale, std::abs(toStd(v)));
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(std::abs(toStd(out[i]) - toStd(in[i])), 1e-12 * scale) << "Y" << i;
}

TEST_P(ConversionCase, SToYAgreesWithTheInverseWaveDefinitions)
{
    // Y = R⁻¹ (1 - S)(1 + S)⁻¹ R⁻¹ for an S matrix made up here.
    const Case& c = GetParam();
    // The table's Y numbers are reused as dimensionless S values. The divisors bring the large
    // entries down: 190.4 / 400 = 0.476 for S21 in TransistorLike.
    const M2 s{c.y11 / 40.0, c.y12, c.y21 / 400.0, c.y22 / 3.0};
    const cd r1 = std::sqrt(c.z1);
    const cd r2 = std::sqrt(c.z1 * c.z2) / r1;
    const M2 Rinv{1.0 / r1, 0.0, 0.0, 1.0 / r2};
    const M2 ref = Rinv * (I2 - s) * inverse(I2 + s) * Rinv;
    const auto y = ConvertSToY({fromStd(s.a), fromStd(s.b), fromStd(s.c), fromStd(s.d)},
                               fromStd(c.z1), fromStd(c.z2));
    ASSERT_TRUE(y);
    const cd got[4] = {toStd(y->Y11), toStd(y->Y12), toStd(y->Y21), toStd(y->Y22)};
    const cd want[4] = {ref.a, ref.b, ref.c, ref.d};
    // The 1e-6 term keeps the limit above zero where the expected entry is 0, as for Y12 in
    // RealMatched.
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(std::abs(got[i] - want[i]), 1e-12 * (std::abs(want[i]) + 1e-6)) << "Y" << i;
}

// The row's name becomes part of the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, ConversionCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Conversion, ZeroAndMatchedAdmittances)
{
    // Nothing connected: total reflection at both ports, no transmission.
    const auto open = ConvertYToS({}, {300, 40}, {50, -10});
    ASSERT_TRUE(open);
    EXPECT_DOUBLE_EQ(open->S11.Re, 1);
    EXPECT_DOUBLE_EQ(open->S11.Im, 0);
    EXPECT_DOUBLE_EQ(open->S22.Re, 1);
    // Compared exactly, because Y12 = 0 is a factor of the numerator and no rounding can enter.
    EXPECT_EQ(std::abs(toStd(open->S12)), 0);
    EXPECT_EQ(std::abs(toStd(open->S21)), 0);
    // 20 mS across a 50 Ω port matches it.
    const auto matched = ConvertYToS({{0.02, 0}, {}, {}, {}}, {50, 0}, {50, 0});
    ASSERT_TRUE(matched);
    // Y11·Z1 = 0.02 · 50 = 1 makes the factor 1 - a vanish. Port 2 has Y22 = 0, so S22 = 2 · 1 / 2
    // = 1.
    EXPECT_NEAR(std::abs(toStd(matched->S11)), 0, 1e-15);
    EXPECT_DOUBLE_EQ(matched->S22.Re, 1);
}

// Here a = 2, b = 1.5 and p = -25, so Δ = 3 · 2.5 + 25 = 32.5. A positive Y21 then gives a
// negative real S21 of about -6.88, whose angle must come out as 180.
TEST(Conversion, RealValuesGiveRealTransmission)
{
    const auto s = ConvertYToS({{0.002, 0}, {-0.0001, 0}, {0.05, 0}, {0.0003, 0}}, {1000, 0}, {5000, 0});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->S12.Im, 0);
    EXPECT_EQ(s->S21.Im, 0);
    EXPECT_LT(s->S21.Re, 0);
    EXPECT_DOUBLE_EQ(AngleDegrees(s->S21), 180);
}

TEST(Conversion, ZeroDivisorsAreRefused)
{
    // Y11·Z1 = -1 makes Δ zero.
    EXPECT_FALSE(ConvertYToS({{-0.01, 0}, {}, {}, {}}, {100, 0}, {50, 0}));
    // The same zero Δ reached through imaginary values: 0.01j · 100j = -1.
    EXPECT_FALSE(ConvertYToS({{0, 0.01}, {}, {}, {}}, {0, 100}, {50, 0}));
    // Δ' = 1.5 · (1.3 + 0.1j) - 0.2 is not zero, so the two refusals below come from the
    // impedances alone.
    const SParams s{{0.5, 0}, {0.1, 0}, {2, 0}, {0.3, 0.1}};
    EXPECT_TRUE(ConvertSToY(s, {50, 0}, {50, 0}));
    EXPECT_FALSE(ConvertSToY(s, {0, 0}, {50, 0}));
    EXPECT_FALSE(ConvertSToY(s, {50, 0}, {0, 0}));
    // S11 = -1 with S12·S21 = 0 makes Δ' zero.
    EXPECT_FALSE(ConvertSToY({{-1, 0}, {}, {0.5, 0}, {0.2, 0}}, {50, 0}, {50, 0}));
}

// The rows cover the axes, the four quadrants and the origin. The one with Im = -1e-9 lies just
// below the negative real axis, where the angle must jump from 180 to nearly -180.
TEST(Conversion, AngleRule)
{
    struct {
        Complex z;
        double degrees;
    } cases[] = {{{1, 0}, 0},      {{1, 1}, 45},     {{0, 2}, 90},     {{0, -2}, -90},
                 {{0, 0}, 0},      {{-1, 0}, 180},   {{-1, 1}, 135},   {{-1, -1}, -135},
                 {{-3, -1e-9}, -180 + 1e-9 / 3 * 180 / kPiAsWritten}, {{2, -2}, -45}};
    for (const auto& c : cases) {
        EXPECT_NEAR(AngleDegrees(c.z), c.degrees, 1e-9) << c.z.Re << " " << c.z.Im;
        const double a = AngleDegrees(c.z);
        EXPECT_GE(a, -180);
        EXPECT_LE(a, 180);
        // Back to the algebraic form: exact but for the course's rounded π,
        // which leaves 2e-11 of the modulus at the right angles.
        const double m = std::hypot(c.z.Re, c.z.Im);
        // Uses the returned angle, so FromPolar is checked as the inverse of AngleDegrees,
        // including at the origin, where both sides are zero.
        const Complex back = FromPolar(m, a);
        EXPECT_NEAR(back.Re, c.z.Re, 3e-11 * m);
        EXPECT_NEAR(back.Im, c.z.Im, 3e-11 * m);
    }
}

// The expected values are in mS, so the results are multiplied by 1000. Both parts of Y12 and Y21
// are expected positive, which pins down the signs TransistorY uses.
TEST(Transistor, DefaultDataGiveTheCourseValues)
{
    const auto y = TransistorY({});
    ASSERT_TRUE(y);
    // A relative limit, so no expected value may be zero.
    const auto sig5 = [](double mS, double want) { return std::abs(mS - want) / std::abs(want) < 5e-5; };
    const struct {
        Complex v;
        double re, im;
    } cases[] = {{y->Y11, 1.9304, 1.9157},
                 {y->Y12, 0.0012037, 0.31537},
                 {y->Y21, 190.40, 0.72951},
                 {y->Y22, 0.050463, 0.43499}};
    for (const auto& c : cases) {
        EXPECT_TRUE(sig5(c.v.Re * 1000, c.re)) << c.v.Re * 1000 << " vs " << c.re;
        EXPECT_TRUE(sig5(c.v.Im * 1000, c.im)) << c.v.Im * 1000 << " vs " << c.im;
    }
}

// Each row changes one field of the default data. tk = 0 is caught through rb = tau / Ck, and h21
// = -1 through beta + 1; the others are divisors themselves.
TEST(Transistor, ZeroDivisorsAreRefused)
{
    struct {
        const char* name;
        TransistorData d;
    } cases[] = {{"tk", {0, 100, 1000, 10, 5, 5}},   {"h21", {10, 0, 1000, 10, 5, 5}},
                 {"Fgr", {10, 100, 0, 10, 5, 5}},    {"Ck", {10, 100, 1000, 10, 0, 5}},
                 {"Ie", {10, 100, 1000, 10, 5, 0}},  {"h21MinusOne", {10, -1, 1000, 10, 5, 5}}};
    for (const auto& c : cases) EXPECT_FALSE(TransistorY(c.d)) << c.name;
}

}  // namespace
}  // namespace twoportrecast
