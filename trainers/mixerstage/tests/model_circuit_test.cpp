// The converter's circuit model: operating points, filters, limiter, mixer
// spectrum and random instance, each against an independent calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/core/VbRuntime.h"
#include "trainers/mixerstage/forms/BenchReadouts.h"
#include "trainers/mixerstage/model/MixrModule.h"
#include "trainers/mixerstage/tests/model_fixture.h"

namespace {

using mixerstage::Mixr_Module;

// Checks the bias of both transistors for one fixed circuit against values worked out by hand,
// before other tests build on the same circuit.
TEST(ConverterModel, WorkedOperatingPoint)
{
    Mixr_Module m = fixture::workedExample();
    EXPECT_FLOAT_EQ(m.DrawnSupplyVoltage, 11.0f);
    EXPECT_NEAR(m.IfInductance, 134e-6, 1e-10);
    // The base divider: 11 V × 1600 / 22600 = 0.7788 V.
    const double Ub = 11.0 * 1600 / 22600;
    EXPECT_NEAR(Ub, 0.7788, 1e-4);
    EXPECT_NEAR(m.EmitterCurrent1, 0.555e-3, 0.001e-3);
    // The current satisfies the square law it was solved from: I = b (Ub − 0.4 − R I)².
    const double x = Ub - 0.4 - 470 * m.EmitterCurrent1;
    // With 0.555 mA the 470 Ω resistor drops 0.261 V, leaving x = 0.118 V, and 0.04 x² gives 0.555
    // mA again. The same 0.118 V above 0.4 V is the base-emitter voltage of 0.518 V checked next.
    EXPECT_NEAR(m.EmitterCurrent1, 0.04 * x * x, 1e-12);
    EXPECT_NEAR(m.MixerBaseEmitterVoltage, 0.518, 0.001);
    EXPECT_NEAR(m.EmitterCurrent2[0], 1.248e-3, 0.001e-3);
    // Follows from the current just checked: 1.248 V across 1000 Ω plus a junction voltage of
    // 0.026 ln(1248), about 0.185 V.
    EXPECT_NEAR(m.AmpBaseVoltage, 1.434, 0.001);
    // Out has to run first, because the gain read on the next line is worked out there.
    m.Out(0);
    EXPECT_NEAR(m.OutputStageGain, 22.6, 0.05);
    EXPECT_NEAR((m.DrawnSupplyVoltage - m.AmpBaseVoltage) / 2, 4.78, 0.01);
    EXPECT_EQ(mixerstage::milliammeterText(m), lab::vbFormat(m.EmitterCurrent1 * 1000, "0.000"));
}

// The bias loop residual of VT2, solved by bisection to 1e-9 A.
double bisectedAmplifierCurrent(const Mixr_Module& m)
{
    auto F = [&](double I) {
        return (m.SupplyVoltage - I * 47000 / 101.0) / (47000 / 7500.0 + 1) - I * 1000 -
               0.026 * std::log((1e-6 + I) / 1e-6);
    };
    double lo = 0, hi = 1;
    // A fixed number of halvings instead of a tolerance: 200 go well past the resolution of a
    // double.
    for (int i = 0; i < 200; ++i) {
        // A positive residual here means that the root lies higher, so the lower bound moves up to
        // mid, otherwise the upper bound moves down. The conditional expression below selects the
        // variable that is assigned.
        const double mid = (lo + hi) / 2;
        (F(mid) > 0 ? lo : hi) = mid;
    }
    return lo;
}

TEST(ConverterModel, AmplifierBiasAgreesWithBisectionAtEverySupply)
{
    for (float E : {9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f}) {
        Mixr_Module m = fixture::loadedBench();
        // SupplyVoltage is what the circuit has at present, 0 when off, and DrawnSupplyVoltage is
        // the value drawn for the instance. Both are set because the bias is calculated here
        // without the power switch.
        m.SupplyVoltage = m.DrawnSupplyVoltage = E;
        m.CalcAmplifierBias();
        const double I = bisectedAmplifierCurrent(m);
        // The tolerance is relative, 0.01 % of the current, so it is equally strict at each
        // supply.
        EXPECT_NEAR(m.EmitterCurrent2[0], I, 1e-4 * I) << E;
        EXPECT_FLOAT_EQ(m.Slope2, static_cast<float>(m.EmitterCurrent2[0] / 0.026f));
    }
}

TEST(ConverterModel, PowerOffStateAndCutOffMixer)
{
    Mixr_Module m = fixture::loadedBench();
    EXPECT_EQ(m.SupplyVoltage, 0);
    EXPECT_EQ(m.EmitterCurrent1, 0);
    EXPECT_EQ(m.Slope1, 0);
    EXPECT_EQ(m.EmitterResistance1, 1e6f);
    // Without supply the second stage keeps a residual 1 µA instead of zero, so its slope stays
    // above zero too.
    EXPECT_EQ(m.EmitterCurrent2[0], 1e-6f);
    EXPECT_FLOAT_EQ(m.Slope2, 1e-6f / 0.026f);
    EXPECT_EQ(mixerstage::milliammeterText(m), "0.000");
    // Powered, but R5 so large that the base stays below 0.4 V.
    m.SupplyVoltage = 11;
    m.SA3Position = 1;
    m.R5Resistance = 47000;
    m.CalcMixerBias();
    EXPECT_EQ(m.EmitterCurrent1, 0);
    EXPECT_EQ(mixerstage::milliammeterText(m), "0.000");
    // With no current the slope is zero, and the filter gain must then be exactly zero, not just
    // small.
    EXPECT_EQ(m.IfFilterGain(465000, m.Slope1), 0.0f);
}

TEST(ConverterModel, AutodyneHoldsTheMixerAt04mAWithoutTheDivider)
{
    Mixr_Module m = fixture::workedExample();
    m.SA1Position = m.ConverterMode = 3;
    for (float R5 : {0.0f, 20000.0f, 47000.0f}) {
        m.R5Resistance = R5;
        m.CalcMixerBias();
        // Exact equality, since in this mode the current is a set constant and not the result of a
        // solution that depends on R5.
        EXPECT_EQ(m.EmitterCurrent1, 0.0004);
        EXPECT_EQ(mixerstage::milliammeterText(m), lab::vbFormat(0.4, "0.000"));
        // 0.026 V / 0.4 mA is 65 Ω, so the input resistance is 10 + 101 × 65 = 6575 Ω and the
        // conductance about 0.152 mS.
        const double g = 1 / (10 + 101 * 0.026f / 0.0004);
        EXPECT_FLOAT_EQ(m.MixerInputConductance, static_cast<float>(g));
    }
}

TEST(ConverterModel, FindIfResonanceOfTheWorkedExample)
{
    Mixr_Module m = fixture::workedExample();
    // Must not be zero: the peak gain checked below is the voltmeter reading divided by this
    // voltage.
    m.SignalVoltage = 0.003f;
    m.FindIfResonance();
    EXPECT_EQ(m.IfResonance, 476500.0f);
    EXPECT_NEAR(m.IfFilterGain(476500, m.Slope1), 2.53, 0.01);
    // The peak of the 500 Hz grid: both neighbours lower.
    EXPECT_LT(m.IfFilterGain(476000, m.Slope1), m.IfFilterGain(476500, m.Slope1));
    EXPECT_LT(m.IfFilterGain(477000, m.Slope1), m.IfFilterGain(476500, m.Slope1));
    EXPECT_FLOAT_EQ(m.IfPeakGain, m.VoltmeterReading / m.SignalVoltage);
    // Far from the IF the gain is small but not zero.
    const float far = m.IfFilterGain(200000, m.Slope1);
    EXPECT_GT(far, 0);
    EXPECT_LT(far, 1e-2 * m.IfFilterGain(476500, m.Slope1));
}

TEST(ConverterModel, FindIfResonanceRunsToItsEndWithShortCoilsAndStopsAtOnceWhenCutOff)
{
    Mixr_Module m = fixture::workedExample();
    // A smaller coil raises the resonance: from 476.5 kHz at 134 µH to roughly 476.5 × √(134 /
    // 114) ≈ 517 kHz. That is above the end of the search, so the result is the last frequency
    // tried, 500 kHz.
    m.IfInductance = 114e-6f;
    m.SignalVoltage = 0.003f;
    m.FindIfResonance();
    EXPECT_EQ(m.IfResonance, 500000.0f);
    // A marker value that the search could not produce. Finding it unchanged shows that with zero
    // slope no frequency is stored.
    m.IfResonance = 123;
    m.Slope1 = 0;
    m.FindIfResonance();
    EXPECT_EQ(m.IfPeakGain, 0);
    EXPECT_EQ(m.IfResonance, 123.0f);
}

TEST(ConverterModel, LimiterVertexAndSymmetry)
{
    Mixr_Module m = fixture::workedExample();
    m.Out(0);
    const double k = m.OutputStageGain;
    const double Ym = (static_cast<double>(m.DrawnSupplyVoltage) - m.AmpBaseVoltage) / 2;
    // A curve k·u − c·u³ that levels off at the vertex reaches two thirds of k times the vertex
    // there. Setting this equal to Ym gives 3 Ym / (2 k), about 0.317 V for 4.78 V and a gain of
    // 22.6.
    const double vertex = 3 * Ym / (2 * k);
    // Just inside the vertex the curved part must meet the limit, and beyond it the output must
    // equal the limit, so the two branches join without a step.
    EXPECT_NEAR(m.ApplyOutputLimiter(vertex * (1 - 1e-9)), Ym, 1e-6 * Ym);
    EXPECT_DOUBLE_EQ(m.ApplyOutputLimiter(vertex * 1.5), Ym);
    // Zero slope at the vertex: a central difference just below it.
    const double h = 1e-4 * vertex;
    // Both points, at one and three h below the vertex, lie on the curved part. A point above the
    // vertex would bring in the flat branch and hide a wrong slope.
    const double slope = (m.ApplyOutputLimiter(vertex - h) - m.ApplyOutputLimiter(vertex - 3 * h)) / (2 * h);
    EXPECT_LT(std::fabs(slope), 1e-3 * k);
    EXPECT_NEAR((m.ApplyOutputLimiter(1e-6) / 1e-6), k, 1e-6 * k);
    // The first three inputs lie below the vertex at about 0.317 V and the last two above it, so
    // symmetry is tested on both branches.
    for (double u : {0.01, 0.1, 0.2, 1.0, 100.0}) EXPECT_DOUBLE_EQ(m.ApplyOutputLimiter(-u), -m.ApplyOutputLimiter(u));
    // An rms reading through the limiter never exceeds Ym / √2.
    EXPECT_LE(m.Out(1000), Ym / std::sqrt(2.0) + 1e-6);
}

// S0 and S1 of the piecewise-linear slope s(u) = G (u − 0.4)⁺ under u = Ube + Um cos x,
// by quadrature over one LO period.
std::pair<double, double> quadratureSlopes(double Ube, double Um)
{
    // The slope at 0.4 mA divided by the 0.1 V above 0.4 V at which the square law gives that
    // current: 0.04 × 0.1² = 0.0004.
    const double G = (0.0004 / 0.026) / 0.1;
    const int n = 200000;
    double s0 = 0, s1 = 0;
    for (int i = 0; i < n; ++i) {
        // Samples the middle of each of the n intervals, so the ends of the period are not counted
        // twice.
        const double x = 2 * M_PI * (i + 0.5) / n;
        const double s = std::max(0.0, G * (Ube + Um * std::cos(x) - 0.4));
        s0 += s;
        s1 += s * std::cos(x);
    }
    // The mean of s·cos x is half the first harmonic's amplitude, hence the factor 2 for S1 only.
    return {s0 / n, 2 * s1 / n};
}

TEST(ConverterModel, MixerSlopesAgreeWithQuadrature)
{
    // S0 is the mean of s, S1 the amplitude of its first harmonic: G Um (θ − sinθ cosθ)/π.
    struct Case {
        double current;
        float lo;
    };
    // The currents put the bias 0.056, 0.1, 0.224 and 0.1 V above the 0.4 V threshold, each with a
    // different oscillator voltage, so that the conducting share of the period varies.
    for (const Case c : {Case{0.000125, 0.05f}, Case{0.0004, 0.1f}, Case{0.002, 0.4f}, Case{0.0004, 0.025f}}) {
        Mixr_Module m = fixture::workedExample();
        m.SA1Position = m.ConverterMode = 2;
        m.EmitterCurrent1 = c.current;
        // The current is set by hand and not by CalcMixerBias, so the slope, the resistance and
        // the base voltage that follow from it have to be brought into line here.
        m.Slope1 = static_cast<float>(c.current / 0.026);
        m.EmitterResistance1 = 1 / m.Slope1;
        m.MixerBaseEmitterVoltage = static_cast<float>(std::sqrt(c.current / 0.04) + 0.4);
        m.LoVoltage = c.lo;
        m.MixerInputVoltage = 0.003f;
        m.SignalFrequency = 200000;
        // 676500 − 200000 = 476500 Hz, so the difference component falls on the peak of the
        // filter.
        m.LoFrequency = 676500;
        m.CalcMixerSpectrum();
        const auto [s0, s1] = quadratureSlopes(m.MixerBaseEmitterVoltage, m.LoAmplitude);
        // Component 1 carries S0 at U, component 3 (the difference) S1 at U / 2.
        const float k1 = m.IfFilterGain(m.SignalFrequency, static_cast<float>(s0));
        EXPECT_NEAR(m.Mixer.ComponentAmplitude[1], 0.003 * k1, 2e-3 * 0.003 * k1) << c.current;
        // Multiplying two cosines splits the product equally between the sum and the difference
        // frequency, which is why only half the input voltage appears below.
        const float k3 = m.IfFilterGain(476500, static_cast<float>(s1));
        EXPECT_NEAR(m.Mixer.ComponentAmplitude[3], 0.003 / 2 * k3, 2e-3 * 0.003 / 2 * k3) << c.current;
    }
}

TEST(ConverterModel, EqualOscillatorAndSignalSkipTheZeroFrequencyComponents)
{
    Mixr_Module m = fixture::workedExample();
    m.SA1Position = m.ConverterMode = 2;
    m.LoVoltage = 0.1f;
    m.MixerInputVoltage = 0.003f;
    // Equal frequencies make the difference 0 Hz. Components there must be left at zero, and the
    // reading must stay finite.
    m.SignalFrequency = m.LoFrequency = 465000;
    m.CalcMixerSpectrum();
    EXPECT_EQ(m.Mixer.ComponentFrequency[3], 0);
    EXPECT_EQ(m.Mixer.ComponentAmplitude[3], 0);
    EXPECT_EQ(m.Mixer.ComponentAmplitude[7], 0);
    EXPECT_TRUE(std::isfinite(m.VoltmeterReading));
    float largest = 0;
    for (int i = 1; i <= 10; ++i) largest = std::max(largest, m.Mixer.ComponentAmplitude[i]);
    // The voltmeter shows the largest of the ten components, not their sum.
    EXPECT_EQ(m.VoltmeterReading, largest);
    EXPECT_GT(largest, 0);
}

TEST(ConverterModel, DrawsAreWholeUnitsWithTheEndsHalfAsLikely)
{
    // A fixed seed makes the draws the same in every run, so the statistical limits below give a
    // repeatable verdict.
    lab::SeededRandom rnd(20261231);
    Mixr_Module m = fixture::loadedBench();
    std::map<int, int> L, Lif, E;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        m.RandomizeCircuit(rnd);
        const double l = m.InputInductance * 1e6, lif = m.IfInductance * 1e6;
        // Scaling a float from henries to microhenries leaves a small error, so whole units are
        // checked to within 0.001 before lround counts them.
        ASSERT_NEAR(l, std::round(l), 1e-3);
        ASSERT_NEAR(lif, std::round(lif), 1e-3);
        ++L[static_cast<int>(std::lround(l))];
        ++Lif[static_cast<int>(std::lround(lif))];
        ++E[static_cast<int>(m.DrawnSupplyVoltage)];
        ASSERT_EQ(m.DrawnSupplyVoltage, std::round(m.DrawnSupplyVoltage));
    }
    // χ² against whole units over [lo, hi], the two ends half as likely.
    auto chi2 = [&](const std::map<int, int>& counts, int lo, int hi) {
        EXPECT_EQ(counts.begin()->first, lo);
        EXPECT_EQ(counts.rbegin()->first, hi);
        const double width = hi - lo;
        double x = 0;
        for (int v = lo; v <= hi; ++v) {
            // Rounding an even draw over [lo, hi] gives each end only half an interval. For 9 to
            // 14 the width is 5: the ends get 0.1 each and the four inner values 0.2, which adds
            // up to 1.
            const double p = (v == lo || v == hi) ? 0.5 / width : 1 / width;
            const double want = p * n;
            // Looked up with find, because the map is const and a value that was never drawn has
            // no entry; it must count as 0 and add its full share to the sum.
            const auto it = counts.find(v);
            const double got = it == counts.end() ? 0 : it->second;
            x += (got - want) * (got - want) / want;
        }
        return x;
    };
    // Degrees of freedom 400, 40, 5: the 99.9 % points are about 493, 73.4, 20.5.
    EXPECT_LT(chi2(L, 2028, 2428), 493);
    EXPECT_LT(chi2(Lif, 114, 154), 73.4);
    EXPECT_LT(chi2(E, 9, 14), 20.5);
}

}  // namespace
