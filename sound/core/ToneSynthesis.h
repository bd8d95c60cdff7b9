#pragma once
// Sample synthesis of the tone libraries: pure functions that fill a buffer.

#include <cstddef>
#include <cstdint>
#include <span>

namespace lab::sound {

// π as the synthesis formulas write it, shorter than the suite's lab::kPi.
inline constexpr double kPiAsWritten = 3.14159265359;

// Whole values uniform in 0..32767, the C runtime's linear congruential
// generator (multiplier 214013, increment 2531011, bits 16..30).
class CrtRandom {
public:
    explicit CrtRandom(std::uint32_t seed = 1) : state_(seed) {}
    void seed(std::uint32_t seed) { state_ = seed; }
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7fffu);
    }

private:
    std::uint32_t state_;
};

// trunc(r / 32767 * (b - a) + a): a..b, b only for r = 32767.
double randomInt(int r, double a, double b);

// Low 16 bits of trunc(value), as a signed sample; NaN gives 0.
std::int16_t wrap16(double value);

// One pass of the test tone at 16000 samples per second: a fundamental f
// with the odd harmonics 3, 5 and 7 weighted by kg (%), uniform noise bounded
// by 32767 / (2 snr), scaled by v (0..1). snr must be at least 0.5.
void synthesizeTone(std::span<std::int16_t> out, double f, double snr, double v, double kg,
                    CrtRandom& random);

// The simple tone at 32000 samples per second: a sine f with noise bounded
// by 32767 / (2 snr), scaled by v (0..1). snr must be at least 0.5.
void synthesizeBeep(std::span<std::int16_t> out, double f, double snr, double v, CrtRandom& random);

// Samples looped by the simple tone: 1000 periods of f (truncated), at most
// `capacity` and at least one sample.
std::size_t beepLoopLength(double f, int sampleRate, std::size_t capacity);

// Two-pole band-pass recursion over x (centre f0, bandwidth bw, both as
// fractions of the sample rate): y has x's length, y[0] = y[1] = 0.
void bandPass(std::span<const std::int16_t> x, std::span<std::int16_t> y, double F, double B);

}  // namespace lab::sound
