// The detector extremes against an independent golden-section search and the
// harmonic analysis against a direct DFT.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "trainers/anglemodunits/tests/model_fixture.h"

namespace {

using namespace fmtest;
using anglemodunits::FM;

// The detector characteristic's shape in double precision throughout.
double phiOf(double f, double f0, double eta)
{
    const double xi = 20 * (f / f0 - f0 / f);
    const double ap = std::hypot(1.0, xi + eta / 2), am = std::hypot(1.0, xi - eta / 2);
    const double D = std::hypot(1 + eta * eta - xi * xi, 2 * xi);
    return (ap - am) / D;
}

// Golden-section search for the minimum of g on [a, b].
template <class G>
double goldenMinimum(G&& g, double a, double b)
{
    const double r = (std::sqrt(5.0) - 1) / 2;
    double c = b - r * (b - a), d = a + r * (b - a);
    while (b - a > 1e-4) {
        if (g(c) < g(d))
            b = d;
        else
            a = c;
        c = b - r * (b - a);
        d = a + r * (b - a);
    }
    return (a + b) / 2;
}

TEST(ModelPeaks, ExtremesAgainstGoldenSection)
{
    struct Case {
        int unit;
        double eta;
    };
    for (const Case c : {Case{2, 0.8}, Case{4, 2.0}}) {
        FM m = powered(std::int16_t(c.unit));
        m.FindDetectorPeaks();
        const double f0 = c.unit == 4 ? m.ResonanceRatioDetector : m.ResonanceDiscriminator;
        const auto phi = [&](double f) { return phiOf(f, f0, c.eta); };
        const double lo = goldenMinimum(phi, 3.5e6, f0);
        const double hi = goldenMinimum([&](double f) { return -phi(f); }, f0, 7e6);
        const float minF = c.unit == 4 ? m.RatioDetectorMinFrequency : m.DiscriminatorMinFrequency;
        const float maxF = c.unit == 4 ? m.RatioDetectorMaxFrequency : m.DiscriminatorMaxFrequency;
        // The single-precision walk lands where the characteristic's rounding lets it.
        EXPECT_NEAR(minF, lo, 60) << c.unit;
        EXPECT_NEAR(maxF, hi, 60) << c.unit;
        // The same walk in double on the double characteristic.
        const auto low = anglemodunits::walkToExtreme<double>(phi, 3.5e6, false);
        const auto high = anglemodunits::walkToExtreme<double>(phi, low.frequency, true);
        EXPECT_TRUE(low.converged() && high.converged());
        EXPECT_NEAR(low.frequency, lo, 1) << c.unit;
        EXPECT_NEAR(high.frequency, hi, 1) << c.unit;
    }
}

TEST(ModelPeaks, WalkStaysAboveZeroAndEndsWhereNothingStopsIt)
{
    // A characteristic that improves without end downwards: the walk turns at
    // its first step and would run through 0 into negative frequencies.
    const auto w = anglemodunits::walkToExtreme<float>([](float f) { return double(f); }, 3.5e6, false);
    EXPECT_TRUE(w.recorded);
    EXPECT_GT(w.frequency, 0);
    EXPECT_EQ(w.end, lab::StepSearchEnd::LowerBound);
    EXPECT_LT(w.evaluations, 2000);  // 1400 steps of 2.5 kHz down to 0
    // A characteristic that is not a number never improves: 17 turns end it.
    const auto n = anglemodunits::walkToExtreme<float>([](float) { return std::nan(""); }, 3.5e6, false);
    EXPECT_FALSE(n.recorded);
    EXPECT_TRUE(n.converged());
    // A flat one (the ratio detector with the supply off) likewise, and the
    // bench keeps its last extremes.
    FM m = powered(4);
    m.FindDetectorPeaks();
    const float before = m.RatioDetectorMinFrequency;
    m.SupplyVoltage = 0;
    m.FindDetectorPeaks();
    EXPECT_EQ(m.RatioDetectorMinFrequency, before);
}

// y0 … y11 → mean and unfiltered amplitudes of harmonics 1..6 by direct sums.
std::array<double, 7> directDft(const std::array<float, 12>& y)
{
    std::array<double, 7> out{};
    for (int k = 0; k < 12; ++k)
        out[0] += y[k] / 12.0;
    for (int n = 1; n <= 5; ++n) {
        double a = 0, b = 0;
        for (int k = 0; k < 12; ++k) {
            a += y[k] * std::cos(n * k * M_PI / 6) / 6;
            b += y[k] * std::sin(n * k * M_PI / 6) / 6;
        }
        out[n] = std::hypot(a, b);
    }
    double a6 = 0;
    for (int k = 0; k < 12; ++k)
        a6 += (k % 2 ? -y[k] : y[k]) / 12.0;
    out[6] = std::fabs(a6);
    return out;
}

TEST(ModelDistortion, TwelveOrdinatesAgainstDirectDft)
{
    FM m = powered(2);
    m.ModulationFrequency = 1e-12f;  // the RC filter divides by 1
    std::mt19937 gen(28);
    std::uniform_real_distribution<float> u(-1, 1);
    for (int trial = 0; trial < 50; ++trial) {
        for (auto& y : m.OutputOrdinates)
            y = u(gen);
        m.AnalyseOutputOrdinates();
        const auto ref = directDft(m.OutputOrdinates);
        EXPECT_NEAR(m.HarmonicAmplitude[0], ref[0], 1e-6);
        double higher = 0;
        for (int n = 1; n <= 6; ++n) {
            EXPECT_NEAR(m.HarmonicAmplitude[n], ref[n], 2e-6) << n;
            if (n > 1)
                higher += ref[n] * ref[n];
        }
        EXPECT_NEAR(m.DistortionFactor, std::sqrt(higher) / ref[1], 1e-5 * (1 + std::sqrt(higher) / ref[1]));
    }
    // A square wave with equal halves.
    for (int k = 0; k < 12; ++k)
        m.OutputOrdinates[k] = k < 6 ? 1.0f : -1.0f;
    m.AnalyseOutputOrdinates();
    const double square[] = {0, 1.2879, 0, 0.4714, 0, 0.3451, 0};
    for (int n = 0; n <= 6; ++n)
        EXPECT_NEAR(m.HarmonicAmplitude[n], square[n], 1e-4) << n;
}

TEST(ModelDistortion, RcFactorsAtOneKilohertz)
{
    struct Case {
        int unit;
        int harmonic;
        double factor;
    };
    for (const Case c : {Case{4, 1, 1.2244}, Case{4, 6, 4.3554}, Case{2, 1, 1.1487}, Case{3, 1, 1.1487}}) {
        FM m = powered(std::int16_t(c.unit));
        m.ModulationFrequency = 1000;
        for (int k = 0; k < 12; ++k)
            m.OutputOrdinates[k] = c.harmonic == 1 ? float(0.3 * std::sin(2 * M_PI * k / 12)) : (k % 2 ? -0.3f : 0.3f);
        m.AnalyseOutputOrdinates();
        EXPECT_NEAR(0.3 / m.HarmonicAmplitude[c.harmonic], c.factor, 1e-4) << c.unit << " " << c.harmonic;
        EXPECT_NEAR(m.HarmonicAmplitude[0], 0, 1e-7);
        for (int n = 1; n <= 6; ++n)
            if (n != c.harmonic) {
                EXPECT_NEAR(m.HarmonicAmplitude[n], 0, 1e-7) << n;
            }
    }
}

TEST(ModelDistortion, UnmodulatedAndZeroFirstHarmonic)
{
    FM m = powered(2);
    m.GeneratorFrequency = m.ResonanceDiscriminator + 30e3f;
    m.FrequencyDeviation = 0;
    m.MeasureHarmonicDistortion(0.014f, 0);
    const float y = m.PhaseDiscriminatorOutput(m.GeneratorFrequency, 0.014f);
    EXPECT_FLOAT_EQ(m.HarmonicAmplitude[0], y);
    for (int n = 1; n <= 6; ++n)  // single-precision sums of equal ordinates
        EXPECT_NEAR(m.HarmonicAmplitude[n], 0.0f, 1e-6 * y);
    EXPECT_EQ(m.DistortionFactor, 0.0f);
    // Only a second harmonic: A1 = 0, the distortion is 0, not a division by 0.
    for (int k = 0; k < 12; ++k)
        m.OutputOrdinates[k] = float(std::cos(2 * 2 * M_PI * k / 12));
    m.AnalyseOutputOrdinates();
    EXPECT_EQ(m.DistortionFactor, 0.0f);
    EXPECT_TRUE(std::isfinite(m.DistortionFactor));
}

TEST(ModelDistortion, OrdinatesFollowTheInstantaneousFrequency)
{
    // Twelve ordinates at t = kT/12 of f0 + Δ sin(2πFt), each the static
    // characteristic there.
    FM m = powered(4);
    m.GeneratorFrequency = m.ResonanceRatioDetector;
    m.ModulationFrequency = 1000;
    m.FrequencyDeviation = 50000;
    m.MeasureHarmonicDistortion(0.014f, 50000);
    for (int k = 0; k < 12; ++k) {
        const double fi = m.GeneratorFrequency + 50000 * std::sin(2 * M_PI * k / 12);
        EXPECT_NEAR(m.OutputOrdinates[k], m.RatioDetectorOutput(float(fi), 0.014f), 2e-6) << k;
    }
    EXPECT_GT(m.HarmonicAmplitude[1], 0);
    EXPECT_GT(m.DistortionFactor, 0);
    EXPECT_LT(m.DistortionFactor, 0.2);
}

}  // namespace
