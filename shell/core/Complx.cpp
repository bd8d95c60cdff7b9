/*
 * Complex arithmetic that tests results as they arise, so a NaN, an overflow or a zero divisor
 * throws at the operation concerned instead of spreading through later results. The public
 * functions are built from small checked helpers for sums, products, quotients and roots. Modulus
 * and division come in two forms: one scales by the larger component to keep intermediates in
 * range, the other works directly from squares. No state is kept between calls.
 */
#include "shell/core/Complx.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace lab {

namespace {

// One checked floating-point step: NaN is an invalid operation, an infinity
// an overflow.
[[noreturn, gnu::noinline, gnu::cold]] void fail(double v)
{
    if (std::isnan(v))
        throw InvalidOperationError("Invalid floating-point operation");
    throw OverflowError("Overflow");
}

inline double step(double v)
{
    if (!std::isfinite(v)) [[unlikely]]
        fail(v);
    return v;
}

inline double add(double x, double y) { return step(x + y); }
inline double sub(double x, double y) { return step(x - y); }
inline double mul(double x, double y) { return step(x * y); }

[[noreturn, gnu::noinline, gnu::cold]] void failDivision(double x)
{
    // Only a nonzero numerator counts as division by zero; 0 / 0 and NaN / 0 are invalid
    // operations.
    if (x == 0 || std::isnan(x))
        throw InvalidOperationError("Invalid floating-point operation (0 / 0)");
    throw DivisionByZeroError("Division by zero");
}

inline double div(double x, double y)
{
    if (y == 0) [[unlikely]]
        failDivision(x);
    return step(x / y);
}

inline double root(double x)
{
    // Written as a negation so that NaN is refused together with negative numbers.
    if (!(x >= 0)) [[unlikely]]
        fail(std::nan(""));  // square root of a negative number
    return std::sqrt(x);
}

[[noreturn, gnu::noinline, gnu::cold]] void failComparison()
{
    throw InvalidOperationError("Comparison with an invalid number");
}

// Comparisons with NaN are false, so without this test MaxOf and MinOf would silently return b and
// the divisions would pick a branch by accident.
inline void ordered(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) [[unlikely]]
        failComparison();
}

}  // namespace

double MaxOf(double a, double b)
{
    ordered(a, b);
    return a > b ? a : b;
}

double MinOf(double a, double b)
{
    ordered(a, b);
    return a < b ? a : b;
}

double Square(double x) { return mul(x, x); }

double Log10(double x)
{
    if (!(x > 0)) [[unlikely]]
        throw InvalidOperationError("Logarithm of a number that is not positive");
    // NaN has already been refused above; step turns an infinite argument into an overflow.
    return div(std::log(step(x)), std::log(10.0));
}

double Pi() { return kPi; }

double ComplexAbs(const Complex& z)
{
    const double p = std::fabs(z.Re);
    const double q = std::fabs(z.Im);
    const double hi = MaxOf(p, q);
    const double lo = MinOf(p, q);
    // Returning here avoids 0 / 0 when both parts are zero.
    if (lo == 0)
        return step(hi);
    // Squaring only the ratio, at most 1, avoids overflow in the squares. For 3 + 4j: 0.75 squared
    // plus 1 is 1.5625, its root 1.25, times 4 gives 5.
    return mul(root(add(Square(div(lo, hi)), 1)), hi);
}

// Squares the parts themselves, so parts beyond about 1.3e154 throw OverflowError even where
// ComplexAbs still has a result.
double ComplexAbsDirect(const Complex& z)
{
    return root(add(mul(z.Re, z.Re), mul(z.Im, z.Im)));
}

Complex ComplexAdd(const Complex& z1, const Complex& z2)
{
    return {add(z1.Re, z2.Re), add(z1.Im, z2.Im)};
}

Complex ComplexSub(const Complex& z1, const Complex& z2)
{
    return {sub(z1.Re, z2.Re), sub(z1.Im, z2.Im)};
}

Complex ComplexMul(const Complex& z1, const Complex& z2)
{
    const double a = z1.Re, b = z1.Im, c = z2.Re, d = z2.Im;
    return {sub(mul(a, c), mul(d, b)), add(mul(b, c), mul(d, a))};
}

Complex ComplexSquare(const Complex& z)
{
    const double b2 = Square(z.Im);
    return {sub(Square(z.Re), b2), mul(add(z.Re, z.Re), z.Im)};
}

// The imaginary part takes no part in the sum but is still tested, so a NaN or infinity there
// throws too.
Complex ComplexAddReal(const Complex& z, double x) { return {add(x, z.Re), step(z.Im)}; }
Complex ComplexSubReal(const Complex& z, double x) { return {sub(z.Re, x), step(z.Im)}; }
Complex RealSubComplex(double x, const Complex& z) { return {sub(x, z.Re), step(-z.Im)}; }
Complex ComplexScale(const Complex& z, double x) { return {mul(x, z.Re), mul(x, z.Im)}; }

Complex ComplexDiv(const Complex& z1, const Complex& z2)
{
    const double a = z1.Re, b = z1.Im, c = z2.Re, d = z2.Im;
    ordered(c, d);
    // Divides through by the larger part of z2, so that no square of c or d is formed. For (1 +
    // 2j) / (3 + 4j) the second branch gives r = 0.75, den = 6.25 and the result 0.44 + 0.08j. A
    // zero z2 also lands there and throws InvalidOperationError from 0 / 0.
    if (std::fabs(c) > std::fabs(d)) {
        const double r = div(d, c);
        const double den = add(c, mul(r, d));
        return {div(add(a, mul(b, r)), den), div(sub(b, mul(a, r)), den)};
    }
    const double r = div(c, d);
    const double den = add(d, mul(r, c));
    return {div(add(mul(a, r), b), den), div(sub(mul(b, r), a), den)};
}

Complex RealDivComplex(double x, const Complex& z)
{
    const double c = z.Re, d = z.Im;
    ordered(c, d);
    // The scaling of ComplexDiv with a zero imaginary numerator. For 1 / 2j, r is 0 and den is 2,
    // giving -0.5j.
    if (std::fabs(c) > std::fabs(d)) {
        const double r = div(d, c);
        const double den = add(c, mul(r, d));
        return {div(x, den), -div(mul(r, x), den)};
    }
    const double r = div(c, d);
    const double den = add(d, mul(r, c));
    return {div(mul(r, x), den), -div(x, den)};
}

Complex ComplexDivDirect(const Complex& z1, const Complex& z2)
{
    const double a = z1.Re, b = z1.Im, c = z2.Re, d = z2.Im;
    // Both squares can underflow to zero for a tiny nonzero z2, and the divisions then throw.
    const double den = add(mul(d, d), mul(c, c));
    return {div(add(mul(d, b), mul(c, a)), den), div(sub(mul(c, b), mul(d, a)), den)};
}

Complex ComplexSqrt(const Complex& z)
{
    const double a = z.Re, b = z.Im;
    // The negative real axis: the principal root j sqrt(|a|), exactly.
    if (b == 0 && a < 0)
        return {0.0, root(-a)};
    // The parts of the root are sqrt((m + a) / 2) and sqrt((m - a) / 2), the second taking the
    // sign of b. For 3 - 4j, m is 5 and the sums are 8 and 2, giving 2 - 1j.
    const double m = ComplexAbsDirect(z);
    const double s2 = std::sqrt(2.0);
    // Sign of b, with +1 on the real axis: the principal root there too.
    const double s = b < 0 ? -1.0 : 1.0;
    // m >= |a| but for squares that underflowed: such a loss of precision
    // is no fault, so a sum below zero counts as zero.
    const double plus = std::max(0.0, add(m, a));
    const double minus = std::max(0.0, sub(m, a));
    return {div(root(plus), s2), mul(s, div(root(minus), s2))};
}

ComplexSingle ComplexDivReal(const ComplexSingle& z, double x)
{
    // Divides in double and narrows each part once, at the end.
    return {cSng(div(z.Re, x)), cSng(div(z.Im, x))};
}

}  // namespace lab
