/*
 * Checks the complex arithmetic in two ways: against std::complex over the pairs of a shared
 * sample list, and against values worked by hand where branches, signs or rounding matter. Results
 * pass through a common comparison whose tolerance grows with the modulus. The later tests fix the
 * error contract: overflow, 0 / 0 and NaN operands raise typed errors instead of returning
 * infinities or NaNs, while underflow is tolerated. The tests share constant data alone and can
 * run in any order.
 */
#include "shell/core/Complx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

namespace {

using namespace lab;
using C = std::complex<double>;

C toStd(const Complex& z) { return {z.Re, z.Im}; }

// The tolerance follows the modulus of the whole number, not the single part: for 3 + 4i it is
// 5e-13 for both parts. A part near 0 beside a large one is thus not held to its own size. Below
// modulus 1 the bound is absolute.
void expectNear(const Complex& got, C want, const char* what, double rel = 1e-13)
{
    const double tol = rel * std::max(1.0, std::abs(want));
    EXPECT_NEAR(got.Re, want.real(), tol) << what;
    EXPECT_NEAR(got.Im, want.imag(), tol) << what;
}

// No sample is 0, since each one also serves as a divisor.
const Complex kSamples[] = {
    {3, 4},     {3, -4},  {-7, 0},    {0, 2},      {1, 1},       {-2.5, 0.125},
    {1e-3, -5}, {12, 1e-9}, {-0.75, -0.5}, {1e150, -3e149}, {4, 0},
};

TEST(Complx, ArithmeticAgreesWithStdComplex)
{
    for (const auto& z : kSamples) {
        for (const auto& w : kSamples) {
            const C a = toStd(z), b = toStd(w);
            if (std::abs(a) > 1e100 || std::abs(b) > 1e100)
                continue;  // products would overflow; covered below
            expectNear(ComplexAdd(z, w), a + b, "add");
            expectNear(ComplexSub(z, w), a - b, "sub");
            expectNear(ComplexMul(z, w), a * b, "mul");
            expectNear(ComplexDiv(z, w), a / b, "div");
            expectNear(ComplexDivDirect(z, w), a / b, "divdirect");
        }
        const C a = toStd(z);
        for (double x : {-2.0, 0.5, 3.0}) {
            expectNear(ComplexAddReal(z, x), a + x, "addreal");
            expectNear(ComplexSubReal(z, x), a - x, "subreal");
            expectNear(RealSubComplex(x, z), x - a, "realsub");
            expectNear(ComplexScale(z, x), a * x, "scale");
            expectNear(RealDivComplex(x, z), x / a, "realdiv");
        }
        // Purely relative, without the floor of 1 that expectNear applies; 1e-15 is between four
        // and five times the double epsilon.
        EXPECT_NEAR(ComplexAbs(z), std::abs(a), 1e-15 * std::abs(a));
        if (std::abs(a) < 1e100) {
            expectNear(ComplexSquare(z), a * a, "square");
            EXPECT_NEAR(ComplexAbsDirect(z), std::abs(a), 1e-15 * std::abs(a));
            // m - a cancels for a root near the positive real axis.
            expectNear(ComplexSqrt(z), std::sqrt(a), "sqrt", 1e-7);
        }
    }
}

TEST(Complx, WorkedValues)
{
    EXPECT_EQ(ComplexAbs({3, 4}), 5.0);
    EXPECT_EQ(ComplexAbs({0, 0}), 0.0);
    EXPECT_EQ(ComplexAbs({-7, 0}), 7.0);
    // The squares would be 1e400, beyond double, so this passes only if the modulus is formed
    // without squaring the raw parts.
    EXPECT_NEAR(ComplexAbs({1e200, 1e200}) / 1e200, std::sqrt(2.0), 1e-15);

    // The divisors cover a larger real part, a larger imaginary part and equal parts, so both
    // branches of the division are entered.
    const struct {
        Complex z, w, q;
    } divs[] = {
        {{1, 0}, {0, 1}, {0, -1}},
        {{1, 0}, {1, 1}, {0.5, -0.5}},
        {{5, 5}, {2, 1}, {3, 1}},
        {{-3, 7}, {0, -2}, {-3.5, -1.5}},
    };
    for (const auto& c : divs) {
        const Complex q = ComplexDiv(c.z, c.w);
        EXPECT_DOUBLE_EQ(q.Re, c.q.Re);
        EXPECT_DOUBLE_EQ(q.Im, c.q.Im);
    }
    const Complex r = RealDivComplex(1, {0, 2});
    EXPECT_EQ(r.Re, 0.0);
    EXPECT_EQ(r.Im, -0.5);

    const struct {
        Complex z, root;
    } roots[] = {
        {{3, 4}, {2, 1}},   {{3, -4}, {2, -1}}, {{4, 0}, {2, 0}}, {{0, 0}, {0, 0}},
        {{-4, 0}, {0, 2}},  // principal root on the negative real axis
        {{-9, -0.0}, {0, 3}},
    };
    // The root of {-9, -0.0} is +3i: the sign of a zero imaginary part is ignored. std::sqrt would
    // give -3i there, so that row cannot be compared with the library.
    for (const auto& c : roots) {
        const Complex s = ComplexSqrt(c.z);
        EXPECT_NEAR(s.Re, c.root.Re, 1e-15);
        EXPECT_NEAR(s.Im, c.root.Im, 1e-15);
    }

    EXPECT_NEAR(Log10(1000), 3.0, 1e-15);
    EXPECT_NEAR(Log10(0.01), -2.0, 1e-15);
    EXPECT_EQ(MaxOf(2, 3), 3.0);
    EXPECT_EQ(MinOf(2, 3), 2.0);
    EXPECT_EQ(Square(-1.5), 2.25);
    // Pi() must stay a slightly different double from M_PI; putting M_PI in its place would change
    // the last digits of results built on it.
    EXPECT_NE(Pi(), M_PI);
    EXPECT_NEAR(Pi(), M_PI, 3.2e-15);
}

TEST(Complx, SmithTieBreakAndEvaluationOrder)
{
    // |c| == |d| takes the second branch: r = c / d = -1, den = d + r * c.
    const Complex q = ComplexDiv({2, 0}, {-1, 1});
    // With den = 1 + (-1)(-1) = 2, the real part is (2 * -1 + 0) / 2 = -1 and the imaginary part
    // (0 * -1 - 2) / 2 = -1.
    EXPECT_DOUBLE_EQ(q.Re, -1.0);
    EXPECT_DOUBLE_EQ(q.Im, -1.0);
    // The square of b is subtracted from the square of a; (a + a) * b.
    const Complex s = ComplexSquare({1e-8, 1});
    // Exact equality on purpose of the order: 1e-16 - 1 rounds to the double next to -1, and a
    // factored form such as (a - b) * (a + b) may round elsewhere.
    EXPECT_EQ(s.Re, 1e-16 - 1.0);
    EXPECT_EQ(s.Im, 2e-8);
}

TEST(Complx, SafeFormsAvoidOverflowThatDirectFormsReach)
{
    const Complex big{1e200, 1e200};
    EXPECT_NO_THROW(ComplexAbs(big));
    EXPECT_THROW(ComplexAbsDirect(big), OverflowError);
    // The ratio of the divisor's parts is 1 and the denominator 2e200, so nothing leaves the
    // double range. The direct form needs the sum of squares, about 2e400, and fails even for the
    // numerator 1.
    const Complex q = ComplexDiv({1e200, 0}, big);
    EXPECT_DOUBLE_EQ(q.Re, 0.5);
    EXPECT_DOUBLE_EQ(q.Im, -0.5);
    EXPECT_THROW(ComplexDivDirect({1, 0}, big), OverflowError);
    EXPECT_THROW(ComplexSquare(big), OverflowError);
    EXPECT_THROW(ComplexMul(big, big), OverflowError);
    EXPECT_THROW(ComplexAdd({1.7e308, 0}, {1.7e308, 0}), OverflowError);
}

TEST(Complx, ArithmeticFaultsAreErrorsNotValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(ComplexDiv({1, 0}, {0, 0}), InvalidOperationError);  // 0 / 0 in the ratio
    EXPECT_THROW(RealDivComplex(1, {0, 0}), InvalidOperationError);
    EXPECT_THROW(ComplexDivDirect({1, 1}, {0, 0}), InvalidOperationError);  // numerator 0 too
    EXPECT_THROW(ComplexDivDirect({0, 0}, {0, 0}), InvalidOperationError);
    // A nonzero numerator over 0 is a division by zero; the cases above are 0 / 0 and therefore an
    // invalid operation.
    EXPECT_THROW(ComplexDivReal(ComplexSingle{1, 2}, 0), DivisionByZeroError);
    EXPECT_THROW(Log10(0), ArithmeticError);
    EXPECT_THROW(Log10(-1), ArithmeticError);
    EXPECT_THROW(Log10(nan), ArithmeticError);
    EXPECT_THROW(ComplexAbs({nan, 1}), InvalidOperationError);
    EXPECT_THROW(ComplexAdd({nan, 0}, {1, 1}), InvalidOperationError);
    EXPECT_THROW(MaxOf(nan, 1), InvalidOperationError);
    // The quotient 3e41 fits a double, so the error must come from narrowing the result to single.
    EXPECT_THROW(ComplexDivReal(ComplexSingle{3e38f, 0}, 1e-3), OverflowError);  // beyond single
}

// Parts so small that their squares underflow: the modulus of the formula
// loses precision, which is no fault; the root still has the right sign
// and lies on the right axis.
TEST(Complx, SquareRootOfTinyNumbers)
{
    // 1e-170 squared underflows to 0. With a modulus of 0 the root becomes 1e-85 / sqrt(2), about
    // 7.1e-86, which misses the true 1e-85 by 2.9e-86; hence the bound of 3e-86. On the negative
    // axis the tight bounds demand the accurate root.
    const struct {
        Complex z, root;
        double tol;
    } cases[] = {
        {{-1e-170, 0}, {0, 1e-85}, 1e-100},
        {{-1e-300, 0}, {0, 1e-150}, 1e-165},
        {{-3e-161, -0.0}, {0, std::sqrt(3e-161)}, 1e-95},
        // Off the negative axis the sum of the squares is 0: sqrt(|a|) / sqrt(2).
        {{1e-170, 0}, {1e-85, 0}, 3e-86},
        {{-1e-170, 1e-200}, {0, 1e-85}, 3e-86},
        {{-1e-170, -1e-200}, {0, -1e-85}, 3e-86},
    };
    for (const auto& c : cases) {
        Complex r;
        ASSERT_NO_THROW(r = ComplexSqrt(c.z)) << c.z.Re << " " << c.z.Im;
        EXPECT_NEAR(r.Re, c.root.Re, c.tol) << c.z.Re << " " << c.z.Im;
        EXPECT_NEAR(r.Im, c.root.Im, c.tol) << c.z.Re << " " << c.z.Im;
        EXPECT_GE(r.Re, 0.0);
        // Compares sign bits because the tolerance alone would not tell 0 from -0.
        EXPECT_EQ(std::signbit(r.Im), std::signbit(c.root.Im)) << c.z.Re << " " << c.z.Im;
    }
}

TEST(Complx, SinglePrecisionVariant)
{
    const ComplexSingle z{3, -4};
    EXPECT_EQ(ComplexAbs(z), 5.0);
    const ComplexSingle q = ComplexDivReal(z, 3);
    EXPECT_EQ(q.Re, 1.0f);
    // The quotient is formed in double and rounded to single once.
    EXPECT_EQ(q.Im, static_cast<float>(-4.0 / 3.0));
    // Widening before the modulus: the double modulus of the single parts.
    const ComplexSingle t{0.1f, 0.2f};
    EXPECT_EQ(ComplexAbs(t), ComplexAbs(Complex{0.1f, 0.2f}));
}

}  // namespace
