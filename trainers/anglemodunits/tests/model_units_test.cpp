// The unit characteristics: the detector characteristic's symmetry and
// slope, the supply limits, where the discriminator's RC filter applies, and
// the limiter's cubic amplitude characteristic.
#include <gtest/gtest.h>

#include <cmath>

#include "trainers/anglemodunits/tests/model_fixture.h"

namespace {

using namespace fmtest;
using anglemodunits::DetectorPhi;
using anglemodunits::DetectorPhiSlope;
using anglemodunits::FM;

TEST(ModelUnits, PhiIsOddAndItsSlopeIsTheDerivative)
{
    // The same two values of η = kQ as in the ngspice comparison: with the factor 20 used there, k
    // = 0.04 gives 0.8 and k = 0.1 gives 2.0.
    for (double eta : {0.8, 2.0}) {
        EXPECT_EQ(DetectorPhi(0, eta), 0.0);
        // Steps of 0.37 from -6 pass over zero (-0.08, then 0.29), so the value at 0 is checked on
        // its own above.
        for (double xi = -6; xi <= 6; xi += 0.37) {
            EXPECT_NEAR(DetectorPhi(-xi, eta), -DetectorPhi(xi, eta), 1e-15) << xi;
            const double h = 1e-5;
            const double central = (DetectorPhi(xi + h, eta) - DetectorPhi(xi - h, eta)) / (2 * h);
            // The slope passes through zero at the extremes of the characteristic, where a purely
            // relative tolerance would shrink to nothing; the floor of 1e-3 keeps it at 1e-9 or
            // more.
            EXPECT_NEAR(DetectorPhiSlope(xi, eta), central, 1e-6 * std::max(1e-3, std::fabs(central))) << xi;
        }
    }
}

TEST(ModelUnits, DetectorOutputsAreZeroAtResonanceAndOppositeForOppositeDetuning)
{
    FM m = powered(2);
    const float fd = m.ResonanceDiscriminator, fr = m.ResonanceRatioDetector;
    EXPECT_EQ(m.PhaseDiscriminatorOutput(fd, 0.01f), 0.0f);
    EXPECT_EQ(m.RatioDetectorOutput(fr, 0.01f), 0.0f);
    for (float d : {20e3f, 100e3f, 400e3f}) {
        // With x = f/fd - fd/f, the mirror frequency is fd²/f, not fd - d: for a resonance of 6.5
        // MHz and d = 100 kHz it lies about 98.5 kHz below. The product is formed in double, but g
        // is rounded to float, so the outputs mirror only within a tolerance.
        const float f = fd + d, g = float(double(fd) * fd / f);  // equal and opposite x
        const float a = m.PhaseDiscriminatorOutput(f, 0.01f), b = m.PhaseDiscriminatorOutput(g, 0.01f);
        EXPECT_GT(a, 0);
        EXPECT_NEAR(b, -a, 2e-4 * std::fabs(a)) << d;
        const float rf = fr + d, rg = float(double(fr) * fr / rf);
        EXPECT_NEAR(m.RatioDetectorOutput(rg, 0.01f), -m.RatioDetectorOutput(rf, 0.01f),
                    2e-4 * std::fabs(m.RatioDetectorOutput(rf, 0.01f)));
    }
}

TEST(ModelUnits, SupplyLimitsOfTheTwoDetectors)
{
    FM m = powered(2);
    const float f = m.ResonanceDiscriminator + 60e3f;
    // Large inputs: the outputs stop growing once U1 passes the limit; the
    // slopes keep growing linearly.
    EXPECT_EQ(m.PhaseDiscriminatorOutput(f, 1.0f), m.PhaseDiscriminatorOutput(f, 2.0f));
    EXPECT_EQ(m.RatioDetectorOutput(f, 1.0f), m.RatioDetectorOutput(f, 2.0f));
    EXPECT_NEAR(m.PhaseDiscriminatorSlope(f, 2.0f), 2 * m.PhaseDiscriminatorSlope(f, 1.0f),
                1e-6 * std::fabs(m.PhaseDiscriminatorSlope(f, 1.0f)));
    // Bench off: the ratio detector gives 0 everywhere, the discriminator
    // still uses the 12 V limit.
    const float disc = m.PhaseDiscriminatorOutput(f, 1.0f);
    // Only the voltage is cleared, without PowerOff, which would also change the stages' currents
    // and slopes; the discriminator can therefore be compared exactly with its powered value.
    m.SupplyVoltage = 0;
    for (float g : {5e6f, 6.2e6f, 6.5e6f, 7e6f})
        EXPECT_EQ(m.RatioDetectorOutput(g, 0.5f), 0.0f);
    EXPECT_EQ(m.PhaseDiscriminatorOutput(f, 1.0f), disc);
}

TEST(ModelUnits, DiscriminatorFilterOnlyForUnits2And3WithTheScopeShown)
{
    FM m = powered(2);
    m.ModulationFrequency = 1000;
    const float f = m.ResonanceDiscriminator + 50e3f;
    m.ScopePanelVisible = false;
    const float open = m.PhaseDiscriminatorOutput(f, 0.01f);
    // 6.28 · 1000 · 3000 · 0.03e-6 = 0.5652, so the factor is about 1.1487. A full 2π would raise
    // it by about 1.2e-4, far beyond the 1e-6 tolerance below.
    const double factor = std::sqrt(std::pow(6.28 * 1000 * 3000 * 0.03e-6, 2) + 1);
    struct Case {
        int unit;
        bool scope;
        bool filtered;
    };
    // Unit 2 with the scope hidden tests the scope condition alone; units 1 and 4 have it shown,
    // so only the unit number can keep the filter off.
    for (const Case c : {Case{2, true, true}, Case{3, true, true}, Case{2, false, false}, Case{1, true, false},
                         Case{4, true, false}}) {
        m.UnitUnderStudy = std::int16_t(c.unit);
        m.ScopePanelVisible = c.scope;
        const float out = m.PhaseDiscriminatorOutput(f, 0.01f);
        EXPECT_NEAR(out, c.filtered ? open / factor : open, 1e-6 * open) << c.unit << c.scope;
    }
    // The ratio detector always divides, by 1.2244 at 1 kHz.
    m.ScopePanelVisible = false;
    const float r = m.RatioDetectorOutput(m.ResonanceRatioDetector + 50e3f, 0.01f);
    // A frequency this close to zero makes the divisor practically 1, so the quotient below is the
    // divisor at 1 kHz.
    m.ModulationFrequency = 1e-9f;
    EXPECT_NEAR(m.RatioDetectorOutput(m.ResonanceRatioDetector + 50e3f, 0.01f) / r, 1.2244, 1e-4);
}

TEST(ModelUnits, LimiterCubicIsContinuousAndSaturatesAtTwoVolts)
{
    const FM m = powered();
    for (float K : {0.5f, 20.0f, 169.5f}) {
        const double a = float(m.TapN * K / m.TapM);
        // The cubic ends where a times the input reaches 6, so ten times the gain gives a tenth of
        // the edge.
        const float edge = float(6 / a);
        EXPECT_NEAR(m.LimiterOutput(edge * (1 - 1e-6f), K), 2.0, 1e-5) << K;
        EXPECT_EQ(m.LimiterOutput(edge * 1.001f, K), 2.0);
        EXPECT_EQ(m.LimiterOutput(edge * 10, K), 2.0);
        // Small inputs: the stage's gain.
        const float small = edge * 1e-3f;
        // At a thousandth of the edge the cubic term's share of the output is a millionth of its
        // share at the edge, well inside 1e-5.
        EXPECT_NEAR(m.LimiterOutput(small, K), K * small, 1e-5 * K * small) << K;
        // Rising all the way up to the edge.
        double prev = 0;
        for (int i = 1; i <= 100; ++i) {
            const double y = m.LimiterOutput(edge * float(i) / 100, K);
            // Equality is allowed because the curve may flatten near the edge, where neighbouring
            // steps can round alike.
            EXPECT_GE(y, prev);
            prev = y;
        }
    }
}

TEST(ModelUnits, DetectorLfAmplitudeIgnoresItsFrequency)
{
    FM m = powered(2);
    m.GeneratorFrequency = m.ResonanceDiscriminator;
    m.FrequencyDeviation = 50000;
    m.ModulationFrequency = 1000;
    const float a = m.DetectorLfAmplitude(1e6f, 0.014f);
    const float b = m.DetectorLfAmplitude(6e6f, 0.014f);
    EXPECT_EQ(a, b);
    EXPECT_GT(a, 0);
    // Read after the second call, so the stored first harmonic matches the returned amplitude for
    // either frequency argument.
    EXPECT_EQ(a, m.HarmonicAmplitude[1]);
}

}  // namespace
