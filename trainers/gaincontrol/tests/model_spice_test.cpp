// The IF chain against ngspice AC runs of the same node network (spice/):
// every formula of the chain is circuit theory (a generator behind 50 Ω,
// transconductances into tuned nodes, coupled windings, a coupling
// capacitor), so the simulator is the independent reference.  Each stage's
// transfer and the chain gain at the collector must agree within 0.1 %.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "trainers/gaincontrol/tests/model_fixture.h"
#include "trainers/gaincontrol/tests/spice_chain.h"

namespace {

using gaincontrol::AgcModule;
using gaincontroltest::chainOf;

TEST(ChainSpice, StageTransfersAndChainGainMatchTheSimulator)
{
    const auto cases = gaincontroltest::kSpice.byName("cases.txt");
    ASSERT_EQ(cases.size(), 3u);
    int compared = 0;
    for (const auto& line : gaincontroltest::kSpice.lines("reference.txt")) {
        std::istringstream is(line);
        std::string name;
        double f, vin, vd, vs2, vf;
        is >> name >> f >> vin >> vd >> vs2 >> vf;
        ASSERT_TRUE(cases.count(name)) << name;
        AgcModule m = chainOf(cases.at(name));
        const float F = float(f);
        const double K = m.CalcChainGain(F);
        SCOPED_TRACE(name + " at " + std::to_string(f));
        EXPECT_NEAR(m.InputGain, vin, 1e-3 * vin);
        EXPECT_NEAR(m.Stage1Gain, vd / vin, 1e-3 * vd / vin);
        EXPECT_NEAR(m.Stage2Gain, vs2 / vd, 1e-3 * vs2 / vd);
        EXPECT_NEAR(m.Stage3Gain, vf / vs2, 1e-3 * vf / vs2);
        // The collector voltage: the detector winding's over M3/Le.
        const double n = 0.9 * std::sqrt(2.0 * m.Transformer1PrimaryL * m.Transformer3PrimaryL) / m.Transformer3PrimaryL;
        EXPECT_NEAR(K, vf / n, 1e-3 * vf / n);
        ++compared;
    }
    EXPECT_EQ(compared, 183);
}

TEST(ChainSpice, TuningPeakMatchesADenseSweep)
{
    // One hump over 200 … 800 kHz: the peak search against a 0.1 kHz sweep.
    const auto cases = gaincontroltest::kSpice.byName("cases.txt");
    for (const auto& [name, v] : cases) {
        AgcModule m = chainOf(v);
        double best = 0, at = 0;
        for (int i = 0; i <= 6000; ++i) {
            const float f = float(1000 * (200 + 0.1 * i));
            const double k = m.CalcChainGain(f);
            if (k > best) {
                best = k;
                at = f;
            }
        }
        m.FindTuningPeak();
        EXPECT_NEAR(m.PeakFrequency, at, 100) << name;
        // The reversing search lands finer than the sweep's grid.
        EXPECT_GE(m.PeakGain, best * (1 - 1e-7)) << name;
        EXPECT_LE(m.PeakGain, best * (1 + 1e-4)) << name;
    }
}

TEST(ChainSpice, SlopesAndMutualAsDefined)
{
    AgcModule m = chainOf(gaincontroltest::kSpice.byName("cases.txt").at("mid_sa5_2"));
    m.AttenuatorSlope = 0;
    const float f = 465000;
    m.CalcChainGain(f);
    EXPECT_EQ(m.AttenuatorSlope, 0.7f);  // every call resets it
    EXPECT_NEAR(m.Stage1Slope, m.Stage1Gain / (910 * m.Stage1Transconductance * 0.026), 1e-6 * m.Stage1Slope);
    EXPECT_NEAR(m.Stage2Slope, m.Stage2Gain / (510 * m.Stage2Transconductance * 0.026), 1e-6 * m.Stage2Slope);
    EXPECT_NEAR(m.Transformer3Mutual, 0.9 * std::sqrt(145e-6 * 114e-6), 1e-10);
}

TEST(ChainSpice, AFlatResponsePeaksAt200kHz)
{
    // No transconductance in stage 1: the gain is 0 at every frequency, no
    // point exceeds its predecessor.  The search used to leave the peak of
    // the previous call in place; it now starts from 200 kHz.
    AgcModule m = chainOf(gaincontroltest::kSpice.byName("cases.txt").at("high_sa5_2"));
    m.Stage1Transconductance = 0;
    m.PeakGain = 123;
    m.PeakFrequency = 1;
    m.FindTuningPeak();
    EXPECT_EQ(m.PeakFrequency, 200000.0f);
    EXPECT_EQ(m.PeakGain, 0.0f);
    EXPECT_TRUE(std::isfinite(m.Stage1Slope));
}

TEST(ChainSpice, TheWalkDownwardsStopsAbove0Hz)
{
    // Tuned to a few hundred hertz, the gain keeps rising as the search
    // walks down in 2.5 kHz steps; it used to reach 0 Hz and divide by 0.
    AgcModule m = chainOf(gaincontroltest::kSpice.byName("cases.txt").at("high_sa5_2"));
    m.TuningCapacitance = 1e-3f;
    EXPECT_NO_THROW(m.FindTuningPeak());
    EXPECT_GT(m.PeakFrequency, 0);
    EXPECT_LT(m.PeakFrequency, 200000);
    EXPECT_TRUE(std::isfinite(m.PeakGain));
}

}  // namespace
