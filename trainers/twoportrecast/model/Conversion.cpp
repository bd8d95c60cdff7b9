/*
 * Converts between Y and S parameters in closed form and computes Y parameters from transistor
 * data, keeping no state between calls. The conversions work in siemens and ohms, while
 * TransistorY scales the entered units itself. Both conversions use the same principal root of
 * Z1·Z2, which is what lets one undo the other. They test zero divisors before dividing, turn
 * thrown arithmetic errors into an empty result, and end with a finite check against overflow.
 */
#include "trainers/twoportrecast/model/Conversion.h"

#include <cmath>

namespace twoportrecast {

using lab::ComplexAddReal;
using lab::ComplexDivDirect;
using lab::ComplexMul;
using lab::ComplexScale;
using lab::ComplexSqrt;
using lab::ComplexSub;
using lab::RealSubComplex;

namespace {

// An exact test: a divisor that is merely tiny passes and is left to the finite check on the
// results.
bool isZero(const Complex& z) { return z.Re == 0 && z.Im == 0; }

bool finite(const Complex& z) { return std::isfinite(z.Re) && std::isfinite(z.Im); }

// Member pointers let YParams and SParams share this check; one infinite or NaN part rejects the
// whole set.
template <class P>
bool allFinite(const P& p, Complex P::*a, Complex P::*b, Complex P::*c, Complex P::*d)
{
    return finite(p.*a) && finite(p.*b) && finite(p.*c) && finite(p.*d);
}

}  // namespace

// With a = Y11·Z1, b = Y22·Z2 and p = Y12·Z1·Y21·Z2, Δ is (1 + a)(1 + b) - p. For Y11 = Y22 =
// 0.02, no coupling and 50 Ω at both ports, a = b = 1, Δ = 4 and S11 = S22 = 0. A zero impedance
// is accepted because Z1 and Z2 are factors here, not divisors.
std::optional<SParams> ConvertYToS(const YParams& y, const Complex& Z1, const Complex& Z2)
{
    try {
        const Complex a = ComplexMul(y.Y11, Z1);
        const Complex b = ComplexMul(y.Y22, Z2);
        const Complex p = ComplexMul(ComplexMul(y.Y12, Z1), ComplexMul(y.Y21, Z2));
        const Complex delta = ComplexSub(ComplexMul(ComplexAddReal(a, 1), ComplexAddReal(b, 1)), p);
        if (isZero(delta)) return std::nullopt;
        const Complex root = ComplexSqrt(ComplexMul(Z1, Z2));
        SParams s;
        s.S11 = ComplexDivDirect(
            lab::ComplexAdd(ComplexMul(RealSubComplex(1, a), ComplexAddReal(b, 1)), p), delta);
        s.S12 = ComplexDivDirect(ComplexMul(ComplexScale(y.Y12, -2), root), delta);
        s.S21 = ComplexDivDirect(ComplexMul(ComplexScale(y.Y21, -2), root), delta);
        s.S22 = ComplexDivDirect(
            lab::ComplexAdd(ComplexMul(ComplexAddReal(a, 1), RealSubComplex(1, b)), p), delta);
        if (!allFinite(s, &SParams::S11, &SParams::S12, &SParams::S21, &SParams::S22))
            return std::nullopt;
        return s;
    } catch (const lab::ArithmeticError&) {
        return std::nullopt;
    }
}

// Δ' is (1 + S11)(1 + S22) - S12·S21. Z1 and Z2 are divisors here, hence the test ahead of the
// formulas. With zero S values and 50 Ω at both ports, Δ' = 1 and Y11 = 1 / 50 = 0.02 siemens.
std::optional<YParams> ConvertSToY(const SParams& s, const Complex& Z1, const Complex& Z2)
{
    if (isZero(Z1) || isZero(Z2)) return std::nullopt;
    try {
        const Complex q = ComplexMul(s.S12, s.S21);
        const Complex delta =
            ComplexSub(ComplexMul(ComplexAddReal(s.S11, 1), ComplexAddReal(s.S22, 1)), q);
        if (isZero(delta)) return std::nullopt;
        const Complex root = ComplexSqrt(ComplexMul(Z1, Z2));
        const Complex rootDelta = ComplexMul(root, delta);
        YParams y;
        y.Y11 = ComplexDivDirect(
            lab::ComplexAdd(ComplexMul(RealSubComplex(1, s.S11), ComplexAddReal(s.S22, 1)), q),
            ComplexMul(Z1, delta));
        y.Y22 = ComplexDivDirect(
            lab::ComplexAdd(ComplexMul(RealSubComplex(1, s.S22), ComplexAddReal(s.S11, 1)), q),
            ComplexMul(Z2, delta));
        y.Y12 = ComplexDivDirect(ComplexScale(s.S12, -2), rootDelta);
        y.Y21 = ComplexDivDirect(ComplexScale(s.S21, -2), rootDelta);
        if (!allFinite(y, &YParams::Y11, &YParams::Y12, &YParams::Y21, &YParams::Y22))
            return std::nullopt;
        return y;
    } catch (const lab::ArithmeticError&) {
        return std::nullopt;
    }
}

double AngleDegrees(const Complex& z)
{
    // Settled apart because Im / Re would divide by zero.
    if (z.Re == 0) return z.Im > 0 ? 90 : (z.Im < 0 ? -90 : 0);
    const double a = std::atan(z.Im / z.Re) * 180 / kPiAsWritten;
    if (z.Re > 0) return a;
    // atan covers just -90 to 90, so the left half-plane is shifted by half a turn: -1 + j gives
    // -45 + 180 = 135, and -1 - j gives 45 - 180 = -135. A negative real number gets 180.
    return z.Im >= 0 ? a + 180 : a - 180;
}

Complex FromPolar(double abs, double angleDegrees)
{
    const double r = angleDegrees * kPiAsWritten / 180;
    return {abs * std::cos(r), abs * std::sin(r)};
}

std::optional<YParams> TransistorY(const TransistorData& d)
{
    // Stored in single precision, computed in double.
    const auto sng = [](double v) { return static_cast<float>(v); };
    const float tau = sng(d.tk * 1e-12);
    const float beta = d.h21;
    const float Fgr = sng(d.Fgr * 1000000.0);
    const float f = sng(d.f * 1000000.0);
    const float Ck = sng(d.Ck * 1e-12);
    const float Ie = sng(d.Ie * 0.001);
    // Divisors of the formulas below, in the order they are used.
    if (Fgr == 0 || Ie == 0 || Ck == 0) return std::nullopt;
    // The default data give nu = 0.01, re = 0.026 / 0.005 = 5.2, rb = 10 ps / 5 pF = 2, Fp = (0.02
    // + 5.2) · 1e9 / 2 = 2.61e9 and x ≈ 0.00383.
    const float nu = sng(static_cast<double>(f) / Fgr);
    const float re = sng(0.026 / Ie);
    const float rb = sng(static_cast<double>(tau) / Ck);
    // rb is zero when tk is zero.
    if (rb == 0 || beta == 0) return std::nullopt;
    const float Fp = sng((static_cast<double>(rb) / beta + re) * Fgr / rb);
    // h21 = -1 is refused because Y21 divides by beta + 1.
    if (Fp == 0 || beta + 1 == 0) return std::nullopt;
    const float x = sng(static_cast<double>(f) / Fp);

    const double w = f * kTwoPiAsWritten;
    const double x21 = static_cast<double>(x) * x + 1;
    const double D = x21 * beta * re;
    if (D == 0 || re == 0) return std::nullopt;
    YParams y;
    y.Y11 = {(static_cast<double>(x) * beta * nu + 1) / D, (static_cast<double>(nu) * beta - x) / D};
    y.Y22 = {w * tau * x / (x21 * re) + Ie / 100.0, w * tau / (x21 * re) + w * Ck};
    y.Y12 = {(static_cast<double>(nu) * beta - x) * w * tau / D,
             ((static_cast<double>(nu) * beta * x + 1) * w * tau / D + w * Ck)};
    const double t = (static_cast<double>(beta) / (beta + 1.0)) / (x21 * re);
    y.Y21 = {t, x * t};
    if (!allFinite(y, &YParams::Y11, &YParams::Y12, &YParams::Y21, &YParams::Y22))
        return std::nullopt;
    return y;
}

}  // namespace twoportrecast
