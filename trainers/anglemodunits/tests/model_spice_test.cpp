// The operating points, the limiter's tuned stage and the detector
// characteristic against ngspice (spice/run_spice.py wrote the netlists and
// the tables; see its header for the circuits).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "trainers/anglemodunits/tests/model_fixture.h"

namespace {

using namespace fmtest;
using anglemodunits::FM;

double rel(double a, double b)
{
    return std::fabs(a - b) / std::fabs(b);
}

TEST(ModelSpice, LimiterOperatingPointForEachBaseResistor)
{
    const auto op = kSpice.byName("op.txt");
    FM m = powered();
    for (int choice = 1; choice <= 4; ++choice) {
        m.LimiterBaseResistor = m.BiasResistors[choice];
        m.CalcLimiterBias();
        const auto name = "limiter_op_" + std::to_string(int(m.LimiterBaseResistor));
        ASSERT_EQ(op.count(name), 1u) << name;
        const auto& r = op.at(name);  // Ie, V(N), Ub, Uc, C22
        EXPECT_LT(rel(m.LimiterCurrent, r[0]), 1e-4) << name;
        EXPECT_LT(rel(m.LimiterUbe, r[2]), 1e-4) << name;
        EXPECT_LT(rel(m.LimiterUce, r[3]), 1e-4) << name;
        EXPECT_LT(rel(m.LimiterC22, r[4]), 1e-4) << name;
        EXPECT_LT(rel(m.LimiterS, r[0] / 0.026), 1e-4) << name;
        EXPECT_LT(rel(m.LimiterG22, r[0] / 40), 1e-4) << name;
    }
}

TEST(ModelSpice, DetectorStagesOperatingPoints)
{
    const auto op = kSpice.byName("op.txt");
    const FM m = powered();
    const auto& d = op.at("discriminator_op");
    const auto& r = op.at("ratio_op");
    EXPECT_LT(rel(m.DiscriminatorS, d[0] / 0.026), 1e-4);
    EXPECT_LT(rel(m.DiscriminatorC22, d[4]), 1e-4);
    EXPECT_LT(rel(m.RatioDetectorS, r[0] / 0.026), 1e-4);
    EXPECT_LT(rel(m.RatioDetectorC22, r[4]), 1e-4);
}

TEST(ModelSpice, SupplyOffGivesTheFixedSmallCurrent)
{
    FM m = powered();
    RecordingView v;
    m.PowerOff(v);
    EXPECT_EQ(m.LimiterCurrent, 1e-8f);
    EXPECT_EQ(m.DiscriminatorC22, 10e-12f);
    EXPECT_EQ(m.RatioDetectorC22, 10e-12f);
    EXPECT_NEAR(m.DiscriminatorS, 3.8e-7, 0.1e-7);
    EXPECT_NEAR(m.LimiterS, 3.8e-7, 0.1e-7);
    // SA2 with the supply off leaves the limiter at 1e-8 A.
    m.LimiterBaseResistor = m.BiasResistors[4];
    m.CalcLimiterBias();
    EXPECT_EQ(m.LimiterCurrent, 1e-8f);
}

TEST(ModelSpice, LimiterLoadGainIsTheReferredCollectorNode)
{
    std::map<std::string, std::vector<std::pair<double, double>>> ac;
    for (const auto& line : kSpice.lines("limiter_ac.txt")) {
        std::istringstream is(line);
        std::string c;
        double f, k;
        is >> c >> f >> k;
        ac[c].push_back({f, k});
    }
    ASSERT_EQ(ac.size(), 2u);
    for (const auto& [name, rows] : ac) {
        FM m = powered();
        m.LimiterBaseResistor = name == "rb51000" ? 51000.0f : 250000.0f;
        m.CalcLimiterBias();
        double peakF = 0, peak = 0;
        for (const auto& [f, k] : rows) {
            EXPECT_LT(rel(m.LimiterLoadGain(float(f)), k), 1e-3) << name << " " << f;
            if (k > peak)
                peak = k, peakF = f;
        }
        // The resonance of the update against the circuit's and ngspice's peak
        // (the 16.7 kHz grid of the run).
        RecordingView v;
        m.UpdateBench(v);
        const double f0 = 1 / (2 * M_PI * std::sqrt(12e-6 * (51e-12 + 0.25 * m.LimiterC22)));
        EXPECT_LT(rel(m.ResonanceLimiter, f0), 1e-6) << name;
        EXPECT_NEAR(m.ResonanceLimiter, peakF, 16.7e3) << name;
    }
}

// The model's detector characteristic against two coupled tanks in ngspice:
// the model's closed form takes the coupling as a pure η = kQ and neglects
// the detuning the mutual inductance itself brings, so only the extremes are
// held: their values to 5 %, their frequencies to 1 % of f0 (at k = 0.1 the
// humps' distance from f0 differs by about 6 %, the neglected detuning).
TEST(ModelSpice, DetectorCharacteristicShapeAgainstCoupledTanks)
{
    double f0 = 0;
    std::map<std::string, std::vector<std::pair<double, double>>> rows;
    for (const auto& line : kSpice.lines("tanks.txt")) {
        std::istringstream is(line);
        std::string c;
        is >> c;
        if (c == "f0") {
            is >> f0;
            continue;
        }
        double f, d;
        is >> f >> d;
        rows[c].push_back({f, d});
    }
    ASSERT_GT(f0, 0);
    const std::pair<const char*, double> cases[] = {{"k0.04", 0.8}, {"k0.1", 2.0}};
    for (const auto& [name, eta] : cases) {
        const auto& r = rows.at(name);
        ASSERT_FALSE(r.empty());
        auto lo = r.front(), hi = r.front();
        auto mlo = std::pair{0.0, 1e9}, mhi = std::pair{0.0, -1e9};
        for (const auto& [f, d] : r) {
            if (d < lo.second) lo = {f, d};
            if (d > hi.second) hi = {f, d};
            const double xi = 20 * (f / f0 - f0 / f);
            const double phi = anglemodunits::DetectorPhi(xi, eta);
            if (phi < mlo.second) mlo = {f, phi};
            if (phi > mhi.second) mhi = {f, phi};
        }
        EXPECT_LT(rel(mhi.second, hi.second), 0.05) << name;
        EXPECT_LT(rel(mlo.second, lo.second), 0.05) << name;
        EXPECT_LT(std::fabs(mhi.first - hi.first) / f0, 0.01) << name;
        EXPECT_LT(std::fabs(mlo.first - lo.first) / f0, 0.01) << name;
        EXPECT_LT(lo.first, f0);
        EXPECT_GT(hi.first, f0);
    }
}

}  // namespace
