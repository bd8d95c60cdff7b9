/*
 * Checks the detector mathematics against independent calculations: a closed-form root for the
 * diode voltage, a numerical integral for the input resistance, and hand-written formulas for the
 * collector stage and the modulated signal. The diode tests set the load, frequency and bias
 * directly on a loaded bench and call the solver, which leaves its results in the model's fields.
 * Later tests use powered benches to cover warnings, switch settings that give no output, and the
 * envelope.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;
using envdetectors::kSaturationCurrent;

// U0 of the closed form x = A − φ·W₀((R·Is/φ)·e^{A/φ}), A = Um + Ub + R·Is,
// found by Newton's method on its logarithmic form
// g(x) = x − φ·ln(1 + (A − x)/(R·Is)) = 0 (bracketed first by bisection).
double closedFormU0(double R, double Um, double Ub, double phi)
{
    const double RIs = R * kSaturationCurrent;
    const double A = Um + Ub + RIs;
    // With I = Is·(e^{x/φ} − 1) and x = Um + Ub − R·I, the balance becomes A − x = R·Is·e^{x/φ};
    // its logarithm is the expression used here. It rises steadily with x below A, so there is a
    // single root.
    auto g = [&](double x) { return x - phi * std::log((A - x) / RIs); };
    // The logarithm needs x below A, where the function climbs without bound, so the upper end
    // lies on the positive side.
    double lo = -10, hi = A - 1e-300;
    if (g(lo) > 0)
        lo = -1e3;
    // Far more halvings than a double has bits, so the bracket shrinks to the limit of precision
    // before Newton's steps polish the result.
    for (int i = 0; i < 300; ++i) {
        const double m = (lo + hi) / 2;
        (g(m) < 0 ? lo : hi) = m;
    }
    double x = (lo + hi) / 2;
    // The divisor is the derivative of g, 1 + φ/(A − x).
    for (int i = 0; i < 5; ++i)
        x -= g(x) / (1 + phi / (A - x));
    return x;
}

// The load and bias are written after loading and no switch is applied later, so they stay as
// given. They are stored as float, so an expected value should be computed from the model's fields
// and not from the arguments.
AM_Module diode(double R, double C, double f, double Ub)
{
    AM_Module m = envdetectorstest::loaded();
    m.DetectorType = envdetectors::StrongSignalDiode;
    m.SA1Position = 2;
    m.LoadResistance = static_cast<float>(R);
    m.LoadCapacitance = static_cast<float>(C);
    m.GeneratorFrequency = static_cast<float>(f);
    m.BiasVoltage = static_cast<float>(Ub);
    return m;
}

struct OpCase {
    double R, Um, Ub;
};

TEST(DiodeOperatingPoint, AgreesWithTheClosedForm)
{
    // The first six cases and the last have no bias; the others add one, including a negative and
    // a zero amplitude.
    const OpCase cases[] = {
        {100000, 1, 0},  {100000, 5, 0},   {10000, 0.7, 0}, {10000, 14, 0}, {1000, 2, 0},     {1000, 0.05, 0},
        {4300, 0.01, 0.3}, {9500, 0.2, 0.8}, {4800, 0.4, 0.5}, {9000, -0.1, 0.6}, {4500, 0, 0.4}, {1000, 20, 0},
    };
    for (const OpCase& k : cases) {
        AM_Module m = diode(k.R, 130e-12, 1e6, k.Ub);
        const double c = m.SolveDiodeOperatingPoint(k.Um);
        const double phi = m.ThermalVoltage;
        // Read back to get the float-rounded values the solver worked with; 0.3 as a float differs
        // from 0.3 as a double by more than the tolerance below.
        const double R = m.LoadResistance, Ub = m.BiasVoltage;
        EXPECT_NEAR(m.DiodeVoltage, closedFormU0(R, k.Um, Ub, phi), 1e-9) << k.R << " " << k.Um << " " << k.Ub;
        // The ripple factor, the cut-off angle and the input resistance follow.
        const double w = std::exp(-2 / (4 * 1e6 * R * static_cast<double>(m.LoadCapacitance)));
        const double Id = kSaturationCurrent * (std::exp(m.DiodeVoltage / phi) - 1);
        EXPECT_NEAR(m.DiodeCurrent, Id, 1e-15 + 1e-12 * std::fabs(Id));
        // w is the share of voltage the load capacitor keeps over half a carrier period, and (1 +
        // w)/2 averages its start and end. For 1 kΩ and 130 pF at 1 MHz, 0.5 µs over 0.13 µs gives
        // w ≈ 0.021 and a factor near 0.51.
        EXPECT_NEAR(m.DetectorDcVoltage, R * Id * (1 + w) / 2, 1e-12 * (1 + std::fabs(k.Um)));
        double want = k.Um != 0 ? (m.DetectorDcVoltage - Ub) / std::fabs(k.Um) : -1;
        // The clamp keeps the angle off 0, where θ − sin 2θ / 2 vanishes and the input resistance
        // would be a division by zero.
        want = std::fmin(std::fmax(want, -0.9999999999), 0.9999999999);
        EXPECT_DOUBLE_EQ(c, want);
        // The angle is kept as a float, so the tolerance is about one float rounding step at π.
        EXPECT_NEAR(m.CutoffAngle, std::acos(c), 2e-7 * 3.2);
        const double theta = m.CutoffAngle;
        const double gd = kSaturationCurrent * std::exp(m.DiodeVoltage / phi) / phi * (1 + w) / 2;
        double Rin = 3.14159265358979 / (gd * (theta - std::sin(2 * theta) / 2));
        // When the bias outweighs the detector voltage by more than the amplitude, there is no
        // cut-off, and the resistance comes from the slope S1 and curvature S2 at the operating
        // point. With Um = 0 the term dI is zero and this is simply 1/S1.
        if (Ub > 0 && Ub - m.DetectorDcVoltage > k.Um) {
            const double S1 = kSaturationCurrent * std::exp(m.DiodeVoltage / phi) / phi;
            const double S2 = S1 / phi;
            const double dI = k.Um * k.Um * S2 / (4 * (1 + R * S1));
            Rin = 1 / (S1 + R * dI * S2);
        }
        EXPECT_NEAR(m.DetectorInputResistance, Rin, 1e-6 * Rin) << k.R << " " << k.Um << " " << k.Ub;
        EXPECT_TRUE(std::isfinite(m.DetectorInputResistance));
    }
}

TEST(DiodeOperatingPoint, ZeroAmplitudeAndBias)
{
    AM_Module m = diode(10000, 130e-12, 1e6, 0);
    // Marker values: the voltage must be overwritten with 0, while the angle must survive. 1.25 is
    // exact in float.
    m.DetectorDcVoltage = 7;
    m.CutoffAngle = 1.25f;
    EXPECT_EQ(m.SolveDiodeOperatingPoint(0), 0);
    EXPECT_EQ(m.DetectorDcVoltage, 0);
    EXPECT_EQ(m.CutoffAngle, 1.25f);  // nothing else changes
    // Um = 0 with a bias: c = −1, clamped, θ just below π, all finite.
    AM_Module b = diode(4500, 1e-9, 1e6, 0.4);
    EXPECT_EQ(b.SolveDiodeOperatingPoint(0), -0.9999999999);
    EXPECT_LT(b.CutoffAngle, 3.1416f);
    EXPECT_GT(b.CutoffAngle, 3.14f);
    EXPECT_TRUE(std::isfinite(b.DetectorInputResistance));
}

TEST(DiodeInstantOutput, ZeroEnvelopeWithBiasReturnsZero)
{
    AM_Module m = diode(4500, 1e-9, 1e6, 0.4);
    const double r = m.DiodeInstantOutput(0);
    // The quotient would divide by the zero envelope, so this case has its own result.
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(std::isfinite(m.InstantDcVoltage));
    // Elsewhere it is the unclamped quotient and changes only its own results.
    m.DiodeVoltage = 0.123;
    const double q = m.DiodeInstantOutput(0.3);
    EXPECT_DOUBLE_EQ(q, (m.InstantDcVoltage - m.BiasVoltage) / 0.3);
    // The instant calculation must not disturb the stored operating point; the marker 0.123 would
    // reveal it.
    EXPECT_EQ(m.DiodeVoltage, 0.123);
    AM_Module z = diode(4500, 1e-9, 1e6, 0);
    EXPECT_EQ(z.DiodeInstantOutput(0), 0);
    EXPECT_EQ(z.InstantDcVoltage, 0);
}

TEST(DiodeOperatingPoint, NoRootBelowTheLimitEndsNearIt)
{
    // A huge bias with a negative amplitude: no sign change below 2 V.
    AM_Module m = diode(1000, 130e-12, 1e6, 0);
    m.SolveDiodeOperatingPoint(-50);
    // The accepted band is 1.99 to 2.21, around the point where the search gives up.
    EXPECT_NEAR(m.DiodeVoltage, 2.1, 0.11);
}

TEST(Collector, GainOneAndFixedTransfer)
{
    AM_Module m = envdetectorstest::powered(1);
    ASSERT_EQ(m.DetectorType, envdetectors::CollectorDetector);
    for (float f : {1e5f, 465e3f, 3e7f})
        EXPECT_EQ(m.InputCircuitGain(f), 1.0f);
    m.Label66Visible = true;
    const float a = m.DetectorDcOutput(0.01), b = m.DetectorDcOutput(3);
    EXPECT_EQ(a, b);
    const double R = m.LoadResistance;
    // The transconductance at 26 mV times the load in parallel with 10 kΩ, divided by π. A load of
    // 2450 Ω gives about 1968 Ω in parallel.
    EXPECT_NEAR(a, m.EmitterCurrent / 0.026 * (R * 10000 / (R + 10000)) / 3.14159265358979, 1e-5 * a);
    EXPECT_TRUE(m.Label66Visible);  // not touched
}

TEST(RegimeWarning, StrongSignalThresholdAndWeakSignalRule)
{
    AM_Module s = envdetectorstest::powered(2);
    s.SA2Position = 2;
    s.DetectorInputAmplitude = 0.5;
    s.DetectorDcOutput(0.5);
    EXPECT_FALSE(s.Label66Visible);
    // The largest double below 0.5, which pins the threshold exactly: 0.5 itself raises no
    // warning. The argument stays at 0.5, so the stored amplitude is what decides.
    s.DetectorInputAmplitude = std::nextafter(0.5, 0.0);
    s.DetectorDcOutput(0.5);
    EXPECT_TRUE(s.Label66Visible);
    EXPECT_EQ(s.Label66Caption, envdetectors::kStrongSignalWarning);

    struct Case {
        float Ub;
        double Umc;
        bool shown;
    };
    // The pairs bracket the limit: 0.3 V for a bias of 0.3 V, but 0.5 V for a bias of 0.8 V. This
    // fits a warning above the smaller of the bias and 0.5 V.
    const Case cases[] = {{0, 0.01, true},  {0, 2, true},     {0.3f, 0.29, false}, {0.3f, 0.31, true},
                          {0.8f, 0.49, false}, {0.8f, 0.51, true}, {0.8f, 0.7, true}};
    for (const Case& k : cases) {
        AM_Module w = envdetectorstest::powered(3);
        w.BiasVoltage = k.Ub;
        w.DetectorInputAmplitude = k.Umc;
        w.DetectorDcOutput(k.Umc);
        EXPECT_EQ(w.Label66Visible, k.shown) << k.Ub << " " << k.Umc;
        if (k.shown) {
            EXPECT_EQ(w.Label66Caption, envdetectors::kWeakSignalWarning);
        }
    }
}

TEST(StrongSignal, SwitchesThatGiveNoOutput)
{
    AM_Module m = envdetectorstest::powered(2);
    m.SA2Position = 2;
    m.SA8Position = 2;
    m.SA6Position = 2;
    m.DiodeVoltage = 0.777;
    EXPECT_EQ(m.DetectorDcOutput(1.0), 0);
    // The marker is still there, so no operating point was solved.
    EXPECT_EQ(m.DiodeVoltage, 0.777);
    m.SA2Position = 1;
    m.Label39Caption = "5";
    EXPECT_EQ(m.DetectorDcOutput(1.0), 0);
    EXPECT_EQ(m.Label39Caption, "0");
}

TEST(AmSignal, FullCouplingTermOnlyForTheWeakSignalDiodeAtK1)
{
    AM_Module m = envdetectorstest::powered(3);
    m.DetectorInputAmplitude = 0.2;
    m.ModulationDepth = 0.5f;
    m.ModulationFrequency = 1000;
    const float t = 1e-4f;
    const double cm = std::cos(6.28318530717958 * 1000 * t);
    const double e = 0.2 * (1 + 0.5 * cm);
    m.CouplingFactor = 1.0f;
    // At 0.1 ms of a 1 kHz period the cosine is about 0.809, so e is about 0.281 and the extra
    // term adds about 0.025.
    EXPECT_DOUBLE_EQ(m.AmEnvelope(t), e + 0.5 * cm * e * e / (1 + e));
    m.CouplingFactor = 0.1f;
    EXPECT_DOUBLE_EQ(m.AmEnvelope(t), e);
    m.CouplingFactor = 1.0f;
    m.DetectorType = envdetectors::StrongSignalDiode;
    EXPECT_DOUBLE_EQ(m.AmEnvelope(t), e);
    m.ModulationDepth = 0;
    for (float tt : {0.0f, 1e-5f, 3.3e-4f})
        EXPECT_DOUBLE_EQ(m.AmEnvelope(tt), 0.2);
    // With the modulation depth at 0 the sample is the bare carrier.
    EXPECT_DOUBLE_EQ(m.AmSample(t), 0.2 * std::cos(6.28318530717958 * m.GeneratorFrequency * t));
}

}  // namespace

namespace {

// Rвх = π / (gd·(θ − sin 2θ / 2)) is Um over the first-harmonic current of a
// piecewise-linear diode of slope gd conducting for |φ| < θ:
// i(φ) = gd·Um·(cos φ − cos θ); I1 = (1/π)∫ i(φ) cos φ dφ over −π … π.
TEST(DiodeOperatingPoint, InputResistanceIsThePiecewiseLinearFirstHarmonic)
{
    // No case has a bias, so the cut-off formula applies and not the small-signal one.
    const OpCase cases[] = {{100000, 1, 0}, {10000, 3, 0}, {1000, 2, 0}, {1000, 0.3, 0}};
    for (const OpCase& k : cases) {
        AM_Module m = diode(k.R, 130e-12, 1e6, 0);
        m.SolveDiodeOperatingPoint(k.Um);
        const double phi = m.ThermalVoltage;
        const double w = std::exp(-2 / (4 * 1e6 * static_cast<double>(m.LoadResistance) * m.LoadCapacitance));
        const double gd = kSaturationCurrent * std::exp(m.DiodeVoltage / phi) / phi * (1 + w) / 2;
        const double theta = m.CutoffAngle;
        const int n = 200000;
        double I1 = 0;
        for (int i = 0; i < n; ++i) {  // midpoint rule over −θ … θ
            const double p = -theta + (i + 0.5) * 2 * theta / n;
            I1 += gd * k.Um * (std::cos(p) - std::cos(theta)) * std::cos(p);
        }
        // Applies the step width 2θ/n and the factor 1/π after the loop. The integrand is zero
        // outside ±θ, so nothing is missed there.
        I1 *= 2 * theta / n / 3.14159265358979;
        EXPECT_NEAR(m.DetectorInputResistance, k.Um / I1, 1e-5 * k.Um / I1) << k.R << " " << k.Um;
    }
}

}  // namespace
