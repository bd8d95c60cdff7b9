#pragma once
// Shared helpers of the model tests: a bench with a given two-port and the
// Butterworth attenuation computed from the prototype's poles.
#include <cmath>
#include <complex>
#include <cstdint>

#include "trainers/hissbench/model/NoiseBench.h"

namespace hissbench::testing {

// The bench as the form starts it, with the two-port given instead of drawn.
inline NoiseBench benchWith(std::int16_t h21, float ik, std::int16_t rb)
{
    NoiseBench b;
    b.DecimalSeparator = '.';
    b.ApplyStartSettings();
    b.H21 = h21;
    b.Ik = ik;
    b.Rb = rb;
    return b;
}

// 1/|H(jx)| of the n-th order Butterworth low-pass prototype, from its poles
// s_k = exp(jπ(2k + n − 1)/(2n)); with x the band-pass detuning
// Q (f/f0 − f0/f) it is the band-pass filter's attenuation at f.
inline double butterworthLoss(double x, int n)
{
    const double pi = std::acos(-1.0);
    std::complex<double> h = 1.0;
    for (int k = 1; k <= n; ++k)
        h *= std::complex<double>(0, x) - std::polar(1.0, pi * (2 * k + n - 1) / (2 * n));
    return std::abs(h);
}

inline double detuning(double q, double f, double f0) { return q * (f / f0 - f0 / f); }

// Relative closeness for values that may be tiny.
inline bool near(double actual, double expected, double rel)
{
    return std::fabs(actual - expected) <= rel * std::fabs(expected);
}

}  // namespace hissbench::testing
