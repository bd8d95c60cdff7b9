// The receiver's response against independent references: ngspice for the
// selective circuits and the high-pass, a plain-Python recomputation (with a
// bisection for the AGC) for UpdateBench and the output stage, a DFT for the
// LF stage.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/VbRuntime.h"
#include "trainers/receivertests/tests/model_fixture.h"

using namespace receivertests;
using namespace receivertests::test;

TEST(Attenuation, EqualsButterworthBandPassLadderInSpice)
{
    const auto rows = readTable("attenuation.txt");
    // A missing table would come back empty and the loop would pass without checking anything; the
    // count prevents that.
    ASSERT_EQ(rows.size(), 150u);
    for (const auto& r : rows) {
        const int n = int(r[0]);
        const double q = r[1], ratio = r[2];
        // The detuning the function expects, zero at resonance. For Q 15 at f/f0 = 1.1 it is 15 *
        // (1.1 - 0.9091) = 2.864, and with n = 2 the attenuation is 10 log10(1 + 2.864^4), about
        // 18.3 dB.
        const float x = float(q * (ratio - 1 / ratio));
        EXPECT_NEAR(AttenuationDb(x, std::int16_t(n)), r[3], 0.01) << "n " << n << " Q " << q << " f/f0 " << ratio;
    }
}

TEST(Attenuation, ThreeDecibelsAtUnitDetuningForEveryOrder)
{
    for (std::int16_t n = 1; n <= 10; ++n) {
        // At a detuning of 1 every power of it is 1, so 10 log10(2) = 3.0103 dB comes out whatever
        // the order. The sign must not matter, since only even powers enter.
        EXPECT_NEAR(AttenuationDb(1.0f, n), 3.0103, 1e-4) << n;
        EXPECT_NEAR(AttenuationDb(-1.0f, n), 3.0103, 1e-4) << n;
        EXPECT_EQ(AttenuationDb(0.0f, n), 0.0f);
    }
}

TEST(Fidelity, HighPassEqualsRcInSpice)
{
    // Each row is a frequency and its reference gain. The quotient is compared, so the tolerance
    // is relative even where the gain is small.
    for (const auto& r : readTable("highpass.txt"))
        EXPECT_NEAR(FidelityHighPass(r[0]) / r[1], 1.0, 1e-3) << "F " << r[0];
}

TEST(Fidelity, ResponseIsHighPassTimesSideFrequencySelectivity)
{
    ReceiverBench b = onBench();
    const float F = 3000, f0 = 200000;
    // The side frequency passes both filters, so their decibels add. The IF filter has to be asked
    // at the difference from the local oscillator, not at the radio frequency.
    const double S = b.PreselectorDb(f0 + F, f0) + b.IfFilterDb(std::fabs(f0 + F - b.LocalOscillator(f0)));
    EXPECT_NEAR(b.FidelityResponse(F, f0), FidelityHighPass(F) * std::pow(10, -S / 20), 1e-6);
    EXPECT_LT(b.FidelityResponse(0.01f, f0), 1e-3);
}

TEST(Response, AgreesWithPlainRecomputation)
{
    const auto rows = readTable("response.txt");
    ASSERT_FALSE(rows.empty());
    // These names, the got array and table columns 13 to 25 share one order; columns 0 to 12 are
    // the inputs. A change to one has to be made in all.
    const char* names[] = {"Kreg", "Ssk", "Szk", "Spk", "U", "K", "ind", "LfOut", "Uout", "Kg", "vol", "Pnom", "Pmax"};
    for (const auto& r : rows) {
        ReceiverBench b;
        setReceiver(b, {int(r[0]), int(r[1]), int(r[2]), int(r[3]), int(r[4]), r[5], r[6]});
        b.TuningFrequency = float(r[7]);
        b.GeneratorFrequency = float(r[8]);
        b.ModulationFrequency = float(r[9]);
        b.ModulationDepth = float(r[10]);
        b.GeneratorLevel = float(r[11]);
        b.VolumeSetting = float(r[12]);
        b.PowerState = "On";
        ASSERT_TRUE(b.UpdateBench());
        const double got[] = {b.AgcRegulation, b.AdjacentSelectivity, b.ImageSelectivity, b.IfChannelSelectivity,
                              b.EffectiveInput, b.AgcGain, b.AgcIndicator, b.LfOut, b.OutputVoltage,
                              b.OutputDistortion, b.SoundVolume, b.NominalPower, b.MaximumPower};
        for (int k = 0; k < 13; ++k) {
            const double want = r[13 + size_t(k)];
            // The absolute part matters where the reference is at or near zero and a relative
            // tolerance vanishes. The AGC indicator, k = 6, gets a wider one.
            EXPECT_NEAR(got[k], want, 2e-5 * std::fabs(want) + (k == 6 ? 1e-6 : 1e-9))
                << names[k] << " at instance Qp " << r[0] << " f0 " << r[7] << " fg " << r[8] << " Ug " << r[11];
        }
    }
}

TEST(Response, PowerOffChangesNothing)
{
    ReceiverBench b = onBench();
    ASSERT_TRUE(b.UpdateBench());
    const ReceiverBench before = b;
    b.PowerState = "Off";
    // Both inputs change, so any recomputation would show in the values compared below.
    b.GeneratorLevel = 0.5f;
    b.TuningFrequency = 250000;
    EXPECT_FALSE(b.UpdateBench());
    EXPECT_EQ(b.OutputVoltage, before.OutputVoltage);
    EXPECT_EQ(b.AgcGain, before.AgcGain);
    EXPECT_EQ(b.AdjacentSelectivity, before.AdjacentSelectivity);
}

TEST(Response, AgcContinuousAtThreshold)
{
    ReceiverBench b = onBench();
    b.GeneratorFrequency = b.TuningFrequency;
    b.GeneratorLevel = 1e-6f;
    ASSERT_TRUE(b.UpdateBench());
    const double K0 = b.AgcGain;  // far below the threshold
    EXPECT_EQ(b.AgcIndicator, 0.0f);
    // The level that gives exactly 0.7 V at the detector: gain K0 there.
    const double Uthr = 0.7 / K0;
    // The input at the detector grows in proportion to the generator level, so one scaling reaches
    // the threshold. If K0 were 1000, Uthr would be 0.7 mV.
    b.GeneratorLevel = float(b.GeneratorLevel * Uthr / b.EffectiveInput);
    b.UpdateBench();
    EXPECT_NEAR(b.AgcGain / K0, 1.0, 1e-5);
    EXPECT_NEAR(b.AgcIndicator, 0.0, 1e-4);
    // A tenth of a percent over the threshold: the gain must already fall and the indicator rise,
    // but without a jump.
    b.GeneratorLevel *= 1.001f;
    b.UpdateBench();
    EXPECT_LT(b.AgcGain, K0);
    EXPECT_GT(b.AgcIndicator, 0.0f);
    EXPECT_LT(b.AgcIndicator, 0.01f);
    b.GeneratorLevel = 1.0f;
    b.UpdateBench();
    EXPECT_GT(b.AgcIndicator, 7.0f);
    EXPECT_LT(b.AgcIndicator, 8.0f);
}

TEST(Response, AdjacentIsTheSmallerSideAndIfChannelThePreselectorAlone)
{
    ReceiverBench b = onBench();
    b.UpdateBench();
    const double f0 = b.TuningFrequency, lo = b.LocalOscillator(f0);
    // The two sides differ because the preselector and the IF filter are not symmetrical in plain
    // frequency, so both have to be worked out.
    const double up = b.PreselectorDb(f0 + 10000, f0) + b.IfFilterDb(std::fabs(f0 + 10000 - lo));
    const double dn = b.PreselectorDb(f0 - 10000, f0) + b.IfFilterDb(std::fabs(f0 - 10000 - lo));
    EXPECT_FLOAT_EQ(b.AdjacentSelectivity, float(std::min(up, dn)));
    EXPECT_GT(b.AdjacentSelectivity, 0);
    // A signal at the intermediate frequency sits at the centre of the IF filter, which does
    // nothing against it.
    EXPECT_FLOAT_EQ(b.IfChannelSelectivity, b.PreselectorDb(b.IfFrequency, f0));
}

// The LF stage driven at X cos θ, by a DFT over one period.
static void harmonics(double X, double h[4])
{
    // L must equal the linear gain of the stage under test. Only h[1] to h[3] are filled; h[0] is
    // left unset.
    const double L = 10, a2 = LfStageA2(), c = LfStageCubic();
    const int N = 4096;
    for (int k = 1; k <= 3; ++k) {
        double re = 0, im = 0;
        for (int i = 0; i < N; ++i) {
            const double th = 2 * M_PI * i / N;
            const double x = X * std::cos(th);
            const double y = L * x + a2 * x * x - c * x * x * x;
            re += y * std::cos(k * th);
            im += y * std::sin(k * th);
        }
        // The factor 2 / N turns the sums into peak amplitudes. The curve is a cubic, so nothing
        // above the third harmonic exists to fold back into these three.
        h[k] = 2 * std::hypot(re, im) / N;
    }
}

TEST(OutputStage, FirstHarmonicByDft)
{
    ReceiverBench b = onBench();
    for (double X : {0.001, 0.05, 0.2, 0.5}) {
        double h[4];
        harmonics(X, h);
        // CalcOutputStage takes OutputVoltage as its input and overwrites it with the result. It
        // is an effective value, so a peak X goes in as X / sqrt(2), and full volume passes it on
        // undiminished.
        b.OutputVoltage = float(X / std::sqrt(2.0));
        b.VolumeSetting = 1;
        b.CalcOutputStage();
        EXPECT_NEAR(b.OutputVoltage / (h[1] / std::sqrt(2.0)), 1.0, 1e-6) << X;
    }
}

TEST(OutputStage, SmallDriveHarmonicRatiosAreTheLeadingTerms)
{
    const double L = 10;
    for (double X : {0.001, 0.005, 0.02}) {
        double h[4];
        harmonics(X, h);
        // The leading terms hold only while the first harmonic is close to L * X, so the drive has
        // to stay in the range below 1 %.
        ASSERT_LT(100 * std::hypot(h[2], h[3]) / h[1], 1.0);
        // The square term gives a second harmonic of a2 X^2 / 2 and the cubic a third of c X^3 /
        // 4; dividing by L X leaves these ratios.
        const double K2n = 100 * X * 0.5 * LfStageA2() / L;
        const double K3n = 100 * X * X * 0.25 * LfStageCubic() / L;
        EXPECT_NEAR(100 * h[2] / h[1], K2n, 0.01 * K2n) << X;
        EXPECT_NEAR(100 * h[3] / h[1], K3n, 0.01 * K3n) << X;
    }
}

TEST(OutputStage, DriveForDistortionInvertsIt)
{
    // A round trip through both functions, from half a percent to ten, with a relative tolerance.
    for (double k : {0.5, 2.0, 3.7, 5.0, 10.0})
        EXPECT_NEAR(LfStageDistortion(LfStageDriveFor(k)), k, 1e-9 * k) << k;
}

TEST(OutputStage, SquareWaveCapByDirectSummation)
{
    // The figure equals the odd harmonics 3 to 19 at amplitudes 1/n: their squares add up to
    // 0.20872, whose root is 0.45686.
    EXPECT_NEAR(squareWaveDistortion(), 45.686, 5e-4);
    ReceiverBench b = onBench();
    b.GeneratorLevel = 1.0f;
    b.VolumeSetting = 1.0f;
    b.UpdateBench();
    // Compared exactly, because an overdriven stage must return the cap itself and not a value
    // near it.
    EXPECT_EQ(b.OutputDistortion, squareWaveDistortion());
    EXPECT_EQ(b.SoundVolume, 1000.0f);
    EXPECT_EQ(lab::vbFormat(b.OutputDistortion, "0.0", '.'), "45.7");
}

TEST(OutputStage, VolumeZeroGivesNoDistortionAndNoVolume)
{
    ReceiverBench b = onBench();
    b.VolumeSetting = 0;
    b.UpdateBench();
    // With no drive the ratio of the harmonics to the first would be 0 / 0, so the stage has to
    // give a plain zero and not a NaN.
    EXPECT_EQ(b.OutputDistortion, 0.0);
    EXPECT_EQ(b.SoundVolume, 0.0f);
    EXPECT_EQ(b.OutputVoltage, 0.0f);
}
