/*
 * Computes the libraries' samples: tone with harmonics and noise, plain sine with noise, and a
 * recursive band-pass. Values are worked out in floating point and reduced by wrap16, which wraps
 * round instead of clipping. Each synthesised sample draws one random number, so the same seed and
 * the same calls give the same buffer.
 */
#include "sound/core/ToneSynthesis.h"

#include <algorithm>
#include <cmath>

namespace lab::sound {

double randomInt(int r, double a, double b) {
    // With a = -5 and b = 5, r = 0 gives -5, r = 32766 gives 4 and r = 32767 gives 5.
    return std::trunc(r / 32767.0 * (b - a) + a);
}

std::int16_t wrap16(double value) {
    // In this range the conversion to 32 bits is defined; 40000 then wraps to -25536.
    if (std::fabs(value) < 2147483648.0) {
        return static_cast<std::int16_t>(
            static_cast<std::uint16_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(value))));
    }
    if (!std::isfinite(value)) {
        return 0;
    }
    // The remainder keeps the sign of value, hence the signed step before the unsigned one.
    const double low = std::fmod(std::trunc(value), 65536.0);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int64_t>(low)));
}

void synthesizeTone(std::span<std::int16_t> out, double f, double snr, double v, double kg,
                    CrtRandom& random) {
    const double bound = 32767.0 / (2.0 * snr);
    // Noise bound and sine amplitude add up to 32767: snr 1 gives 16383.5 to each, snr 0.5 leaves
    // no sine at all.
    const double A = 32767.0 - bound;
    const double lo = std::trunc(-bound);
    const double hi = std::trunc(bound);
    // kg = 10 gives 0.2, so the third harmonic has 0.2 / 3 of the fundamental's amplitude.
    const double weight = 2.0 * kg / 100.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // sin 3x, 5x and 7x from sin x by the multiple-angle identities.
        const double x = 2.0 * kPiAsWritten * f * static_cast<double>(i) / 16000.0;
        const double s = std::sin(x);
        const double s2 = s * s;
        const double s3 = s * (3.0 - 4.0 * s2);
        const double s5 = s * (5.0 + s2 * (-20.0 + 16.0 * s2));
        const double s7 = s * (7.0 + s2 * (-56.0 + s2 * (112.0 - 64.0 * s2)));
        // The running sum is rounded to float after each term; keeping it in double could change
        // some samples.
        float h = static_cast<float>(s3 / 3.0);
        h = static_cast<float>(h + s5 / 5.0);
        h = static_cast<float>(h + s7 / 7.0);
        const double N = randomInt(random.next(), lo, hi);
        out[i] = wrap16((N + A * (s + weight * h)) * v);
    }
}

void synthesizeBeep(std::span<std::int16_t> out, double f, double snr, double v, CrtRandom& random) {
    const double d = 32767.0 / (2.0 * snr);
    const double lo = std::trunc(-d);
    const double hi = std::trunc(d);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double N = randomInt(random.next(), lo, hi);
        const double x = 2.0 * kPiAsWritten * f * static_cast<double>(i) / 32000.0;
        out[i] = wrap16((N + (32767.0 - d) * std::sin(x)) * v);
    }
}

std::size_t beepLoopLength(double f, int sampleRate, std::size_t capacity) {
    // 4000 Hz at 32000 samples per second gives 8000 samples.
    const double length = std::trunc(sampleRate * 1000.0 / f);
    if (!(length >= 1.0)) {
        return 1;
    }
    if (length >= static_cast<double>(capacity)) {
        return capacity;
    }
    return static_cast<std::size_t>(length);
}

void bandPass(std::span<const std::int16_t> x, std::span<std::int16_t> y, double F, double B) {
    const double c = std::cos(2.0 * kPiAsWritten * F);
    const double R = 1.0 - 3.0 * B;
    // K makes the gain zero at 0 Hz, while the gain at F stays 1. F must not be 0, as the divisor
    // would vanish.
    const double K = (1.0 - 2.0 * R * c + R * R) / (2.0 - 2.0 * c);
    const double a0 = 1.0 - K;
    const double a1 = 2.0 * (K - R) * c;
    const double a2 = R * R - K;
    const double b1 = 2.0 * R * c;
    const double b2 = -R * R;
    const std::size_t n = std::min(x.size(), y.size());
    // Clears y before x is read, so the two must not share memory.
    for (std::size_t i = 0; i < n; ++i) {
        y[i] = 0;
    }
    for (std::size_t i = 2; i < n; ++i) {
        // The recursion feeds back the stored 16-bit outputs, not the exact sums.
        y[i] = wrap16(a0 * x[i] + a1 * x[i - 1] + a2 * x[i - 2] + b1 * y[i - 1] + b2 * y[i - 2]);
    }
}

}  // namespace lab::sound
