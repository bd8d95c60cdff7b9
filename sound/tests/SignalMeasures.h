#pragma once
// Measures on sample buffers shared by the sound tests.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <span>

namespace soundtest {

// Amplitude of the component at `hz` over the whole buffer (a whole number
// of its periods fits the buffer in every test).
inline double amplitudeAt(std::span<const std::int16_t> x, double hz, double rate) {
    std::complex<double> sum = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        sum += static_cast<double>(x[i]) * std::polar(1.0, -phase);
    }
    return 2.0 * std::abs(sum) / static_cast<double>(x.size());
}

// Ratio in dB of the power of a sine of amplitude `a` at `hz` to the power
// of what is left when that sine is taken away.
inline double sineSnrDb(std::span<const std::int16_t> x, double a, double hz, double rate) {
    double residual = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double ideal = a * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate);
        residual += (x[i] - ideal) * (x[i] - ideal);
    }
    residual /= static_cast<double>(x.size());
    return 10.0 * std::log10((a * a / 2.0) / residual);
}

// A buffer that should hold one of two full-scale sines whole, never a mix:
// the ratio of the better fit.
inline double oneOfTwoSinesSnrDb(std::span<const std::int16_t> x, double hzA, double hzB, double rate) {
    return std::max(sineSnrDb(x, 32767.0, hzA, rate), sineSnrDb(x, 32767.0, hzB, rate));
}

// Sign changes from negative to non-negative: one per period of a sine.
inline int upwardCrossings(std::span<const std::int16_t> x) {
    int count = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        if (x[i - 1] < 0 && x[i] >= 0) {
            ++count;
        }
    }
    return count;
}

inline bool allZero(std::span<const std::int16_t> x) {
    for (const auto s : x) {
        if (s != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace soundtest
