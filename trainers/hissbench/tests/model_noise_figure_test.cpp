// The noise factor against the source resistance: scanned over the source
// resistances the bench can set, its smallest value lies at Rг.опт and
// equals Кш.мин; Тш follows Кш.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "trainers/hissbench/tests/model_fixture.h"

namespace hissbench {
namespace {

using testing::benchWith;

struct TwoPort {
    std::int16_t h21;
    float ik;
    std::int16_t rb;
};

class NoiseFigureMinimum : public ::testing::TestWithParam<TwoPort> {};

// Кш at source resistance rg: R1 = R2 = 2 Ω (1 Ω in parallel) and R3 the rest.
double noiseFactorAt(NoiseBench& b, double rg)
{
    b.R1 = 2;
    b.R2 = 2;
    b.R3 = static_cast<float>(rg - 1);
    b.CalcNoiseParameters();
    return b.Ksh;
}

TEST_P(NoiseFigureMinimum, LiesAtTheOptimalSourceResistance)
{
    const TwoPort p = GetParam();
    NoiseBench b = benchWith(p.h21, p.ik, p.rb);

    // Coarse logarithmic scan over 1 Ω .. 10 kΩ, then a golden-section
    // search around the best point, all on the noise factor as computed.
    double bestRg = 1, bestK = INFINITY;
    for (int i = 0; i <= 4000; ++i) {
        const double rg = std::pow(10.0, 4.0 * i / 4000);
        const double k = noiseFactorAt(b, rg);
        if (k < bestK) {
            bestK = k;
            bestRg = rg;
        }
    }
    double lo = bestRg / 1.01, hi = bestRg * 1.01;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 60; ++i) {
        const double a = hi - g * (hi - lo), c = lo + g * (hi - lo);
        if (noiseFactorAt(b, a) < noiseFactorAt(b, c))
            hi = c;
        else
            lo = a;
    }
    const double scannedRg = (lo + hi) / 2;
    const double scannedMin = noiseFactorAt(b, scannedRg);

    b.CalcNoiseParameters();
    ASSERT_GT(b.RgOpt, 1.0f);
    ASSERT_LT(b.RgOpt, 10000.0f);
    // Кш is kept in single precision, flat at its minimum: the argument of
    // the minimum is found to a fraction of a per cent.
    EXPECT_NEAR(scannedRg, b.RgOpt, 0.01 * b.RgOpt);
    EXPECT_NEAR(scannedMin, b.KshMin, 2e-6 * b.KshMin);
    EXPECT_NEAR(noiseFactorAt(b, b.RgOpt), b.KshMin, 2e-6 * b.KshMin);

    // Nowhere on the scan is the factor below its stated minimum.
    for (int i = 0; i <= 400; ++i) {
        const double rg = std::pow(10.0, 4.0 * i / 400);
        EXPECT_GE(noiseFactorAt(b, rg), b.KshMin * (1 - 1e-6)) << "Rг " << rg;
    }
}

INSTANTIATE_TEST_SUITE_P(TwoPorts, NoiseFigureMinimum,
                         ::testing::Values(TwoPort{100, 1e-3f, 100}, TwoPort{50, 0.5e-3f, 10},
                                           TwoPort{200, 2e-3f, 160}, TwoPort{50, 2e-3f, 160},
                                           TwoPort{200, 0.5e-3f, 10}, TwoPort{137, 1.3e-3f, 42}));

// The noise-generator method on the bench: stage input on the source network
// (SA2 = 3), voltmeter at the output (SA3 = 1), generator in noise mode.  The
// level at which switching the generator in (SA1 = 1) doubles the output
// power reads Кш on the generator's kT0 display: the reading, the display and
// Кш come from three separate computations that must agree.
struct SourceNetwork {
    float r1, r2, r3, bandwidth;
};

class NoiseGeneratorMethod : public ::testing::TestWithParam<std::tuple<TwoPort, SourceNetwork>> {};

TEST_P(NoiseGeneratorMethod, TheLevelThatDoublesTheOutputPowerReadsTheNoiseFactor)
{
    const auto [p, net] = GetParam();
    NoiseBench b = benchWith(p.h21, p.ik, p.rb);
    b.GeneratorMode = "Noise";
    b.R1 = net.r1;
    b.R2 = net.r2;
    b.R3 = net.r3;
    b.VoltmeterBandwidth = net.bandwidth;
    b.SwitchSA2 = 3;
    b.SwitchSA3 = 1;
    b.SwitchSA1 = 2;
    const double off = b.UpdateBench().VoltmeterReading;
    ASSERT_GT(off, 0);

    // Bisection on the level (logarithmic) for on² = 2·off².
    b.SwitchSA1 = 1;
    double lo = std::log(1e-12), hi = std::log(1.0);
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        b.GeneratorLevel = static_cast<float>(std::exp(mid));
        const double on = b.UpdateBench().VoltmeterReading;
        (on * on < 2 * off * off ? lo : hi) = mid;
    }
    b.GeneratorLevel = static_cast<float>(std::exp((lo + hi) / 2));
    const BenchReadings v = b.UpdateBench();
    EXPECT_NEAR(v.VoltmeterReading / off, std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(b.GeneratorNoiseTemperatureRatio(), b.Ksh, 1e-4 * b.Ksh);
    EXPECT_NEAR(std::stod(v.Generator.LblF), b.Ksh, 0.006 * b.Ksh) << v.Generator.LblF;
    EXPECT_NEAR(b.Tsh, (b.GeneratorNoiseTemperatureRatio() - 1) * 293, 1e-4 * b.Tsh);
}

INSTANTIATE_TEST_SUITE_P(
    TwoPortsAndSources, NoiseGeneratorMethod,
    ::testing::Combine(::testing::Values(TwoPort{100, 1e-3f, 100}, TwoPort{50, 0.5e-3f, 10},
                                         TwoPort{200, 2e-3f, 160}),
                       ::testing::Values(SourceNetwork{100, 100, 100, 100000}, SourceNetwork{1, 10000, 0, 1000},
                                         SourceNetwork{4000, 25, 1200, 10000},
                                         SourceNetwork{10000, 10000, 10000, 100000})));

TEST(NoiseFigure, TemperatureAndDependenceOnTheResistors)
{
    NoiseBench b = benchWith(100, 1e-3f, 100);
    b.CalcNoiseParameters();
    const NoiseBench before = b;
    EXPECT_NEAR(b.Tsh, (b.Ksh - 1) * 293.0, 1e-4 * b.Tsh);
    EXPECT_FLOAT_EQ(b.Rg, 100 + 50);

    b.R1 = 1000;
    b.R2 = 4000;
    b.R3 = 0;
    b.CalcNoiseParameters();
    EXPECT_FLOAT_EQ(b.Rg, 800);
    EXPECT_NE(b.Ksh, before.Ksh);
    EXPECT_NE(b.Tsh, before.Tsh);
    EXPECT_NEAR(b.Tsh, (b.Ksh - 1) * 293.0, 1e-4 * b.Tsh);
    // The instance alone decides these.
    for (auto m : {&NoiseBench::Rin, &NoiseBench::GainK, &NoiseBench::Rsh, &NoiseBench::Gsh,
                   &NoiseBench::Gcor, &NoiseBench::RgOpt, &NoiseBench::KshMin, &NoiseBench::Esh,
                   &NoiseBench::Ish})
        EXPECT_EQ(b.*m, before.*m);
}

TEST(NoiseFigure, NarrowerBandTakesATenthOfTheNoiseSources)
{
    NoiseBench b = benchWith(137, 1.3e-3f, 42);
    b.VoltmeterBandwidth = 100000;
    b.CalcNoiseParameters();
    const NoiseBench wide = b;
    b.VoltmeterBandwidth = 1000;
    b.CalcNoiseParameters();
    EXPECT_NEAR(b.Esh, 0.1 * wide.Esh, 1e-6 * wide.Esh);
    EXPECT_NEAR(b.Ish, 0.1 * wide.Ish, 1e-6 * wide.Ish);
    EXPECT_EQ(b.Ksh, wide.Ksh);
    EXPECT_EQ(b.RgOpt, wide.RgOpt);
}

}  // namespace
}  // namespace hissbench
