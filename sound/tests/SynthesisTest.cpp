/*
 * Runs the synthesis functions directly on buffers the tests own and compares the result with the
 * same formulas worked out again here. Samples are predicted from their index, the noise share
 * taken off full scale, the volume and the odd harmonics, and then cut to 16 bits. Where noise
 * makes single samples unpredictable, the tests check bounds, mean and rms instead. The random
 * generators get fixed seeds, and buffers are often filled with a nonzero value first so that
 * samples left unwritten stand out.
 */
#include "sound/core/ToneSynthesis.h"
#include "sound/tests/SignalMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using namespace lab::sound;
using soundtest::amplitudeAt;

TEST(RandomInt, MapsTheGeneratorRangeOntoTheBoundsTruncatingTowardZero) {
    struct Case {
        int r;
        double a, b, expected;
    };
    // The expected values follow a + (b - a) * r / 32767. For r = 16383 on -10 to 10 that is -10 +
    // 9.9997, which truncates to 0.
    const Case cases[] = {
        {0, -10, 10, -10},         {32767, -10, 10, 10},
        {32766, -10, 10, 9},       // 9.9994 truncated: b only at the top value
        {16383, -10, 10, 0},       // -0.0003 truncated toward zero, not down to -1
        {8000, -1638, 1638, -838}, // -838.16 toward zero
        {1, 0, 32767, 1},          {12345, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(randomInt(c.r, c.a, c.b), c.expected) << "r=" << c.r << " a=" << c.a << " b=" << c.b;
    }
}

TEST(RandomInt, CrtGeneratorStaysIn15BitsAndCoversThem) {
    CrtRandom random(12345);
    // Both start outside the generator's range, so the first draw replaces them.
    int low = 40000, high = -1;
    // 200000 draws over 32768 values are about six for each value, enough to come within 10 of
    // both ends.
    for (int i = 0; i < 200000; ++i) {
        const int r = random.next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_LT(low, 10);
    EXPECT_GT(high, 32757);
}

TEST(Wrap16, KeepsTheLow16BitsOfTheTruncatedValue) {
    // Too large for 32 bits, so the conversion has to go through a wider integer. 1e12 is 4096
    // above a multiple of 65536, so the low bits here hold 4103.
    const double big = 1e12 + 7.0;
    const auto bigLow = static_cast<std::int16_t>(static_cast<std::uint16_t>(
        static_cast<std::int64_t>(big) & 0xffff));
    struct Case {
        double value;
        std::int16_t expected;
    };
    // 40000.7 truncates to 40000, and 40000 - 65536 = -25536. Going the other way, -32769 + 65536
    // = 32767.
    const Case cases[] = {
        {0.0, 0},          {-0.9, 0},         {32767.9, 32767},   {32768.0, -32768},
        {-32768.5, -32768}, {-32769.0, 32767}, {40000.7, -25536}, {-40000.7, 25536},
        {3 * 65536.0 + 5.5, 5}, {big, bigLow}, {-big, static_cast<std::int16_t>(-bigLow)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrap16(c.value), c.expected) << c.value;
    }
    // C++ leaves the conversion of NaN or infinity to an integer undefined, so these need a result
    // of their own.
    EXPECT_EQ(wrap16(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(wrap16(std::numeric_limits<double>::infinity()), 0);
}

// Five seconds at kToneRate, so a whole number of periods fits for any frequency in whole hertz,
// as amplitudeAt needs.
constexpr std::size_t kToneLength = 80000;
constexpr double kToneRate = 16000.0;

// The volume v runs from 0 to 1 here, where the library's SN takes 0 to 1000; kg is in percent.
// The fill value 1234 exposes samples that synthesizeTone does not write.
std::vector<std::int16_t> tone(double f, double snr, double v, double kg, std::uint32_t seed = 3) {
    std::vector<std::int16_t> buffer(kToneLength, 1234);
    CrtRandom random(seed);
    synthesizeTone(buffer, f, snr, v, kg, random);
    return buffer;
}

TEST(ToneSynthesis, ZeroVolumeGivesSilenceWhateverTheNoise) {
    for (const double snr : {0.5, 3.0, 1e6}) {
        EXPECT_TRUE(soundtest::allZero(tone(1000.0, snr, 0.0, 30.0))) << snr;
    }
}

class CleanTone : public ::testing::TestWithParam<double> {};

TEST_P(CleanTone, HighRatioWithoutDistortionIsAPureSineOfThatFrequency) {
    const double f = GetParam();
    const auto x = tone(f, 1e9, 1.0, 0.0);
    const double A = 32767.0 - 32767.0 / 2e9;
    for (std::size_t i = 0; i < x.size(); i += 7) {
        const double expected = std::trunc(A * std::sin(2.0 * std::numbers::pi * f * i / kToneRate));
        // A product very close to a whole number may truncate to either neighbour, hence the
        // tolerance of one.
        ASSERT_NEAR(x[i], expected, 1.0) << "sample " << i;
    }
    const int periods = static_cast<int>(f * kToneLength / kToneRate);
    EXPECT_NEAR(soundtest::upwardCrossings(x), periods, 1.0);
    EXPECT_GT(soundtest::sineSnrDb(x, A, f, kToneRate), 80.0);
    EXPECT_NEAR(amplitudeAt(x, f, kToneRate), A, 1.0);
    for (const int k : {3, 5, 7}) {
        EXPECT_LT(amplitudeAt(x, k * f, kToneRate), 1.0) << "harmonic " << k;
    }
}

// 1111 Hz has a period of about 14.4 samples, so a tone built from a rounded period would drift
// away from the formula. Its seventh harmonic, 7777 Hz, still lies below half the sample rate.
INSTANTIATE_TEST_SUITE_P(Frequencies, CleanTone, ::testing::Values(100.0, 440.0, 1000.0, 1111.0));

TEST(ToneSynthesis, OddHarmonicsFollowTheDistortionFigure) {
    struct Case {
        double f, kg, v;
    };
    // The volumes leave room for the harmonics, so no sample wraps and disturbs the amplitudes.
    // For 200 Hz, A is 16383.5 and the factor 0.2, which puts the third harmonic at about 1092.
    const Case cases[] = {{200.0, 10.0, 0.5}, {400.0, 25.0, 0.3}, {1000.0, 5.0, 0.8}};
    for (const auto& c : cases) {
        const auto x = tone(c.f, 1e9, c.v, c.kg);
        const double A = 32767.0 * c.v;
        EXPECT_NEAR(amplitudeAt(x, c.f, kToneRate), A, 0.002 * A) << c.f;
        for (const int k : {3, 5, 7}) {
            const double expected = A * (2.0 * c.kg / 100.0) / k;
            EXPECT_NEAR(amplitudeAt(x, k * c.f, kToneRate), expected, 0.01 * expected + 1.0)
                << "f=" << c.f << " harmonic " << k;
        }
        for (const int k : {2, 4, 6}) {
            EXPECT_LT(amplitudeAt(x, k * c.f, kToneRate), 1.0) << "f=" << c.f << " component " << k;
        }
    }
}

TEST(ToneSynthesis, NoiseStaysInsideItsBoundAroundTheTone) {
    struct Case {
        double snr, v;
    };
    const Case cases[] = {{0.5, 1.0}, {0.5, 0.25}, {2.0, 1.0}, {10.0, 0.6}};
    for (const auto& c : cases) {
        // Noise and tone share full scale. A ratio of 2 gives the noise 8191.75 and the tone
        // 24575.25, together 32767; a ratio of 0.5 leaves the tone nothing.
        const double bound = 32767.0 / (2.0 * c.snr);
        const double A = 32767.0 - bound;
        const auto x = tone(500.0, c.snr, c.v, 0.0);
        double widest = 0.0, sum = 0.0, squares = 0.0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Dividing by the volume undoes the scaling but also enlarges the rounding error,
            // which is why the tolerance below is 2 / v.
            const double noise = x[i] / c.v - A * std::sin(2.0 * std::numbers::pi * 500.0 * i / kToneRate);
            ASSERT_LE(std::fabs(noise), std::trunc(bound) + 2.0 / c.v) << "snr " << c.snr << " sample " << i;
            widest = std::max(widest, std::fabs(noise));
            sum += noise;
            squares += noise * noise;
        }
        const double n = static_cast<double>(x.size());
        // The upper bound alone would also pass with no noise at all, so the widest value must
        // come close to it.
        EXPECT_GT(widest, 0.99 * bound) << c.snr;
        EXPECT_NEAR(sum / n, 0.0, 0.02 * bound) << c.snr;
        // Uniform on (-bound, bound): rms bound / sqrt(3).
        EXPECT_NEAR(std::sqrt(squares / n), bound / std::sqrt(3.0), 0.02 * bound) << c.snr;
    }
}

TEST(ToneSynthesis, SamplesBeyondTheRangeKeepTheirLow16Bits) {
    // A distortion of 100 doubles the harmonic sum, which pushes the peaks past 16 bits.
    const double kg = 100.0;
    const auto x = tone(300.0, 1e9, 1.0, kg);
    const double A = 32767.0 - 32767.0 / 2e9;
    int wrapped = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double w = 2.0 * std::numbers::pi * 300.0 * i / kToneRate;
        const double h = std::sin(3 * w) / 3 + std::sin(5 * w) / 5 + std::sin(7 * w) / 7;
        const auto full = static_cast<std::int64_t>(std::trunc(A * (std::sin(w) + 2.0 * kg / 100.0 * h)));
        // A wrapped sample differs from the full value by a multiple of 65536, so the remainder is
        // 0. One unit of rounding makes it 1 or 65535 in size: full 40000 stored as -25535 differs
        // by -65535, and % keeps the sign.
        const std::int64_t difference = (static_cast<std::int64_t>(x[i]) - full) % 65536;
        ASSERT_TRUE(difference == 0 || std::llabs(difference) == 1 || std::llabs(difference) == 65535)
            << "sample " << i << " stored " << x[i] << " full " << full;
        if (full > 32767 || full < -32768) {
            ++wrapped;
        }
    }
    // Without enough wrapped samples the loop above would pass and prove nothing about wrapping.
    EXPECT_GT(wrapped, 1000);
}

TEST(BeepSynthesis, PureSineAt32000SamplesPerSecond) {
    for (const double f : {1000.0, 4000.0, 250.0}) {
        std::vector<std::int16_t> x(32000, 77);
        CrtRandom random(5);
        synthesizeBeep(x, f, 1e9, 0.5, random);
        const double A = (32767.0 - 32767.0 / 2e9) * 0.5;
        EXPECT_NEAR(amplitudeAt(x, f, 32000.0), A, 1.0) << f;
        EXPECT_GT(soundtest::sineSnrDb(x, A, f, 32000.0), 75.0) << f;
        // The buffer lasts exactly one second, so the number of periods equals the frequency.
        EXPECT_NEAR(soundtest::upwardCrossings(x), f, 1.0) << f;
    }
}

TEST(BeepSynthesis, NoiseAloneAtTheLowestRatio) {
    std::vector<std::int16_t> x(32000);
    CrtRandom random(9);
    synthesizeBeep(x, 1000.0, 0.5, 1.0, random);
    // At a ratio of 0.5 the tone's amplitude is zero. Random noise still leaves roughly 200 in any
    // one component over 32000 samples, so the limit cannot be near zero.
    EXPECT_LT(amplitudeAt(x, 1000.0, 32000.0), 500.0);
    double squares = 0.0;
    for (const auto s : x) {
        squares += double(s) * s;
    }
    EXPECT_NEAR(std::sqrt(squares / x.size()), 32767.0 / std::sqrt(3.0), 400.0);
}

TEST(BeepSynthesis, LoopHoldsAThousandPeriods) {
    struct Case {
        double f;
        std::size_t samples;
    };
    // The length is 1000 * 32000 / f, cut to a whole number and kept between 1 and 32000. 3000 Hz
    // gives 10666.67 and so 10666, 999 Hz would need 32032 and is capped, and 1e9 Hz is raised to
    // 1.
    const Case cases[] = {{1000.0, 32000}, {4000.0, 8000},  {2000.0, 16000}, {3000.0, 10666},
                          {999.0, 32000},  {500.0, 32000},  {32000.0, 1000}, {1e9, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(beepLoopLength(c.f, 32000, 32000), c.samples) << c.f;
    }
}

// Steady-state gain of the band-pass recursion for a sine of `hz`.
double bandPassGain(double f0, double bw, double hz) {
    constexpr double rate = 16000.0, amplitude = 8000.0;
    std::vector<std::int16_t> x(48000), y(48000);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = static_cast<std::int16_t>(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / rate));
    }
    // The filter takes its centre and width as fractions of the sample rate: 1000 Hz becomes 0.5 *
    // 1000 / 8000 = 0.0625.
    bandPass(x, y, 0.5 * f0 / 8000.0, 0.5 * bw / 8000.0);
    // Skips the first 16000 samples, one second, so that the filter's start-up does not count in
    // the gain.
    return amplitudeAt(std::span<const std::int16_t>(y).last(32000), hz, rate) / amplitude;
}

TEST(BandPass, UnityAtTheCentreHalfPowerAtTheBandEdgesAndStopsFarAway) {
    struct Case {
        double f0, bw;
    };
    const Case cases[] = {{1000.0, 100.0}, {3000.0, 400.0}, {500.0, 50.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(bandPassGain(c.f0, c.bw, c.f0), 1.0, 0.02) << c.f0;
        // Averages the gains at both edges, so one may lie a little above 0.707 and the other
        // below.
        const double edge = 0.5 * (bandPassGain(c.f0, c.bw, c.f0 - c.bw / 2) +
                                   bandPassGain(c.f0, c.bw, c.f0 + c.bw / 2));
        EXPECT_NEAR(edge, std::sqrt(0.5), 0.08) << c.f0;
        EXPECT_LT(bandPassGain(c.f0, c.bw, c.f0 * 2.5), 0.1) << c.f0;
    }
}

TEST(BandPass, OutputStartsWithTwoZeros) {
    std::vector<std::int16_t> x(100), y(100, 5);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The cosine starts at its peak, so zeros at the start of y cannot come from a silent
        // input, and the fill value 5 shows that bandPass wrote them.
        x[i] = static_cast<std::int16_t>(20000.0 * std::cos(0.6 * static_cast<double>(i)));
    }
    bandPass(x, y, 0.1, 0.01);
    EXPECT_EQ(y[0], 0);
    EXPECT_EQ(y[1], 0);
    EXPECT_NE(y[2], 0);
}

}  // namespace
