#pragma once
// The attenuation of n identical resonant stages (a preselector, an IF
// filter) at generalised detuning x = Q·(f/f0 − f0/f): 20·lg √((x²)ⁿ + 1)
// dB, the response of an order-n Butterworth band-pass; 0 for no stage.
// Computed in double (x² first, then the power, plus 1, the square root,
// the natural logarithm over that of 10) and returned in single precision.
#include <cmath>

namespace lab {

inline float stagesAttenuationDb(float x, int n)
{
    if (n == 0) return 0.0f;
    const double x2 = static_cast<double>(x) * static_cast<double>(x);
    return static_cast<float>(20.0 * (std::log(std::sqrt(std::pow(x2, n) + 1.0)) / std::log(10.0)));
}

}  // namespace lab
