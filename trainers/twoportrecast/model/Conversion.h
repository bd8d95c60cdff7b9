#pragma once
// Y <-> S parameters of a linear two-port with complex reference impedances
// Z1 (source) and Z2 (load), the polar form of S, and the Y parameters of a
// bipolar transistor from its physical data.
#include <optional>

#include "shell/core/Complx.h"

namespace twoportrecast {

using lab::Complex;

// π and 2π as this program writes them, shorter than the suite's lab::kPi:
// π in every degree conversion, 2π in the transistor's ω.
inline constexpr double kPiAsWritten = 3.1415926536;
inline constexpr double kTwoPiAsWritten = 6.2831853072;

struct YParams {
    Complex Y11, Y12, Y21, Y22;  // siemens
};
struct SParams {
    Complex S11, S12, S21, S22;
};

// Nothing when a divisor is zero (Δ = 0).
std::optional<SParams> ConvertYToS(const YParams& y, const Complex& Z1, const Complex& Z2);
// Nothing when Z1, Z2 or Δ' is zero.
std::optional<YParams> ConvertSToY(const SParams& s, const Complex& Z1, const Complex& Z2);

// Angle of z in degrees, -180 … 180 (0 for z = 0).
double AngleDegrees(const Complex& z);
// Abs · (cos + j sin) of an angle in degrees.
Complex FromPolar(double abs, double angleDegrees);

// Transistor data as entered: tk, ps; h21; Fгр, MHz; f, MHz; Cк, pF; Iэ, mA.
struct TransistorData {
    float tk = 10, h21 = 100, Fgr = 1000, f = 10, Ck = 5, Ie = 5;
};
// Y parameters of the transistor; nothing when the data leave a zero divisor.
// Y12 keeps both parts positive and Y21 = t + j x t, as the course has them.
std::optional<YParams> TransistorY(const TransistorData& d);

}  // namespace twoportrecast
