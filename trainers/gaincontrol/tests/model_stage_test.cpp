// Operating points of the three stages: the worked example, the supply-off
// rules, the small-signal relations, and the bias network's star–delta
// reductions against a nodal solution of the same network.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "trainers/gaincontrol/model/StageNetwork.h"
#include "trainers/gaincontrol/tests/model_fixture.h"

namespace {

using gaincontrol::AgcModule;
using gaincontroltest::exampleWith;

TEST(Stage, WorkedExampleFixedBias)
{
    AgcModule m = exampleWith(1, 1, 1, 1, 1, 1, 1);
    ASSERT_EQ(m.SupplyVoltage, 12);
    ASSERT_EQ(m.CurrentGainBeta, 100);
    ASSERT_EQ(m.BaseResistance, 15);
    ASSERT_EQ(m.BiasResistorR, 12000);
    m.CalcOperatingPoints();
    EXPECT_NEAR(m.EmitterCurrent[1], 1.20e-3, 0.005e-3);
    EXPECT_NEAR(m.Stage1CollectorVoltage, 8.98, 0.005);
    EXPECT_NEAR(m.Stage1Transconductance, 0.0227, 0.00005);
    EXPECT_NEAR(m.EmitterCurrent[2], 2.06e-3, 0.005e-3);
    EXPECT_NEAR(m.EmitterCurrent[3], 5.99e-3, 0.005e-3);
    EXPECT_TRUE(m.Stage1Converged);
}

TEST(Stage, WorkedExampleNetworkBias)
{
    AgcModule m = exampleWith(1, 2, 1, 1, 1, 1, 1);
    m.CalcStage1OperatingPoint();
    EXPECT_NEAR(m.EmitterCurrent[1], 1.41e-3, 0.005e-3);
}

TEST(Stage, FixedBiasCarriesNoCollectorJunctionCurrent)
{
    AgcModule m = exampleWith(1, 1, 1, 1, 1, 1, 1);
    m.CalcStage1OperatingPoint();
    // βэф = β, base current I/(β+1).
    EXPECT_FLOAT_EQ(m.Stage1BaseCurrent * 101.0f, m.EmitterCurrent[1]);
    const double phi = 0.026, Ube = m.Stage1BaseEmitterVoltage;
    const double Ucb = double(m.Stage1CollectorVoltage) - (m.Stage1EmitterVoltage + Ube);
    const double g11 = 1 / (15 + 101 * phi / (1e-6 * (std::exp(Ube / phi) + std::exp(-Ucb / phi))));
    EXPECT_NEAR(m.Stage1Transconductance, g11 * 100 / 2, 1e-6);
    EXPECT_NEAR(m.Stage1InputConductance, g11 + 1 / 110000.0 + 1 / 2000.0, 1e-7);
}

TEST(Stage, SupplyOffStoresTheFixedCurrents)
{
    AgcModule m = exampleWith(1, 1, 1, 1, 1, 1, 1);
    m.CalcOperatingPoints();
    const float gm1 = m.Stage1Transconductance;
    m.SupplyVoltage = 0;
    m.CalcOperatingPoints();
    EXPECT_EQ(m.EmitterCurrent[1], 1e-8f);
    EXPECT_EQ(m.Stage1Transconductance, gm1);  // stage 1 leaves the rest
    EXPECT_EQ(m.EmitterCurrent[2], 1e-6f);
    EXPECT_EQ(m.EmitterCurrent[3], 1e-6f);
    // Stage 2 from 1 µA: Uкб2 = (0 − Rc2·α·I2) − (Uбэ2 + Uэ2).
    const double Ucb2 =
        -2200 * (100.0 / 101) * 1e-6 - (0.026 * std::log(1 - 100.0 * 100 / (101.0 * 101)) + 510 * 1e-6);
    EXPECT_NEAR(m.Stage2Transconductance, (1 - 0.1 / (Ucb2 * Ucb2 + 0.1)) * 1e-6 / (4 * 0.026) + 0.001, 1e-10);
    EXPECT_NEAR(m.Stage2OutputCapacitance, 75e-12 / std::sqrt(Ucb2 + 1), 1e-18);
    EXPECT_NEAR(m.Stage3Transconductance, 1e-6 / 0.026 / 4, 1e-12);
}

TEST(Stage, R8BiasFollowsThePot)
{
    // The stage-1 current falls as the wiper moves towards the supply end
    // (x grows), and the nested search settles at every setting.
    AgcModule m = exampleWith(1, 2, 2, 1, 2, 1, 1);
    float last = 1;
    for (float x : {100.f, 1000.f, 3000.f, 5000.f, 6500.f}) {
        m.R8Setting = x;
        m.CalcStage1OperatingPoint();
        EXPECT_LT(m.EmitterCurrent[1], last) << x;
        EXPECT_GT(m.EmitterCurrent[1], 0) << x;
        EXPECT_TRUE(m.Stage1Converged) << x;
        EXPECT_LT(m.Stage1OuterIterations, 20000) << x;
        last = m.EmitterCurrent[1];
    }
}

// Nodal solution of the bias network with the supply at 1 V: the Thevenin
// resistance seen from a base node and its open-circuit voltage give the
// supply-side and ground-side resistances Rtop = Rth / Uoc and
// Rbot = Rth / (1 − Uoc).
struct Edge {
    int a, b;  // nodes; 0 ground, 1 supply
    double r;
};

std::array<double, 2> thevenin(const std::vector<Edge>& edges, int nodes, int at)
{
    // Unknowns: nodes 2..nodes-1.  Solve twice: open circuit, and with
    // 1 A drawn from `at` with the supply at 0 (for Rth).
    auto solve = [&](double supply, double inject) {
        const int n = nodes - 2;
        std::vector<std::vector<double>> A(n, std::vector<double>(n + 1, 0));
        for (const Edge& e : edges) {
            const double g = 1 / e.r;
            for (int s = 0; s < 2; ++s) {
                const int p = s ? e.b : e.a, q = s ? e.a : e.b;
                if (p < 2)
                    continue;
                A[p - 2][p - 2] += g;
                if (q >= 2)
                    A[p - 2][q - 2] -= g;
                else if (q == 1)
                    A[p - 2][n] += g * supply;
            }
        }
        A[at - 2][n] += inject;
        for (int c = 0; c < n; ++c) {
            int piv = c;
            for (int r = c + 1; r < n; ++r)
                if (std::fabs(A[r][c]) > std::fabs(A[piv][c]))
                    piv = r;
            std::swap(A[c], A[piv]);
            for (int r = 0; r < n; ++r) {
                if (r == c)
                    continue;
                const double f = A[r][c] / A[c][c];
                for (int k = c; k <= n; ++k)
                    A[r][k] -= f * A[c][k];
            }
        }
        return A[at - 2][n] / A[at - 2][at - 2];
    };
    return {solve(1, 0), solve(0, 1)};
}

gaincontrol::StageNetworkResistors network()
{
    return {22000, 6800, 4700, 9100, 2700, 22000, 30000, 6200, 2000, 510000, 910, 100};
}

// The bias network: nodes 0 ground, 1 supply, 2 and 3 the inner nodes,
// 4 the node that feeds both bases, 5 the stage-1 base, 6 the stage-2 base,
// 7 between C and D.  The stage-1 base hangs on node 4 through Rb1 unless
// it is on R8 (SA3 = 2); the stage-2 base on node 4 through G, and on the
// supply through Rs2.
std::vector<Edge> networkEdges(const gaincontrol::StageNetworkResistors& r)
{
    return {{1, 2, r.A}, {2, 7, r.C}, {7, 3, r.D}, {2, 0, r.B}, {1, 3, r.E},
            {3, 4, r.F}, {4, 6, r.G}, {1, 6, r.Rs2}, {4, 0, r.H}};
}

void expectBias(const gaincontrol::StageBias& b, const std::array<double, 2>& th, const char* what)
{
    const double Uoc = th[0], Rth = th[1];
    EXPECT_NEAR(b.Rtop, Rth / Uoc, 1e-9 * b.Rtop) << what;
    EXPECT_NEAR(b.Rbot, Rth / (1 - Uoc), 1e-9 * b.Rbot) << what;
}

TEST(StageNetwork, ReductionsMatchTheNodalSolution)
{
    const auto r = network();
    // Stage 1 (SA3 = 1): Thevenin form at its base, the stage-2 base open.
    auto e1 = networkEdges(r);
    e1.push_back({4, 5, r.Rb1});
    expectBias(gaincontrol::Stage1NetworkBias(r), thevenin(e1, 8, 5), "stage 1");
    // Stage 2, stage-1 base on the network: loaded by Rb1 + β·Re1.
    auto e2 = networkEdges(r);
    e2.push_back({4, 5, r.Rb1});
    e2.push_back({5, 0, r.beta * r.Re1});
    expectBias(gaincontrol::Stage2NetworkBias(r), thevenin(e2, 8, 6), "stage 2, SA3 = 1");
    // Stage 2, stage-1 base on R8: nothing else on node 4.
    auto e3 = networkEdges(r);
    e3.push_back({5, 0, 1e6});  // node 5 kept in the system, off the network
    expectBias(gaincontrol::Stage2NetworkBiasR8(r), thevenin(e3, 8, 6), "stage 2, SA3 = 2");
}

}  // namespace

namespace {

TEST(Stage, R8AtBothEndsSettlesWithFiniteValues)
{
    // Wiper at the supply end (x = 6800: nothing from the supply) and at
    // the ground end (x = 0: the base on the supply through Rb1), for the
    // three supplies' ends: the nested search ends, within its bound, and
    // leaves finite parameters.
    for (int Ek : {10, 15}) {
        for (float x : {0.0f, 1.0f, 6799.0f, 6800.0f}) {
            gaincontrol::AgcModule m = gaincontroltest::exampleWith(1, 2, 2, 1, 2, 1, 1);
            m.SupplyVoltage = static_cast<std::int16_t>(Ek);
            m.R8Setting = x;
            m.CalcOperatingPoints();
            SCOPED_TRACE(std::to_string(Ek) + " V, x = " + std::to_string(x));
            EXPECT_LE(m.Stage1OuterIterations, 20000);
            for (float v : {m.EmitterCurrent[1], m.Stage1Transconductance, m.Stage1InputConductance,
                            m.Stage1OutputConductance, m.Stage1InputCapacitance, m.Stage1CollectorVoltage})
                EXPECT_TRUE(std::isfinite(v)) << v;
            EXPECT_GE(m.EmitterCurrent[1], -1e-6);
        }
    }
}

}  // namespace
