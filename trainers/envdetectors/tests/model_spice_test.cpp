// The input networks of InputCircuitGain against ngspice AC runs of the same
// circuits (tests/spice/run_ac.py, its netlists and input_networks.txt).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "trainers/envdetectors/tests/input_networks.h"
#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;

using envdetectorstest::findInputNetworkCase;
using envdetectorstest::inputNetworkBench;
using envdetectorstest::InputNetworkCase;

TEST(InputNetworks, AgreeWithNgspiceAcRuns)
{
    std::ifstream in(std::string(LAB_TEST_DATA_DIR) + "/spice/input_networks.txt");
    ASSERT_TRUE(in);
    std::string line;
    int points = 0;
    std::map<std::string, int> seen;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::string name;
        double f = 0, v = 0;
        s >> name >> f >> v;
        ASSERT_TRUE(s) << line;
        const InputNetworkCase* c = findInputNetworkCase(name);
        ASSERT_NE(c, nullptr) << name;
        const AM_Module m = inputNetworkBench(*c);
        const double K = m.InputNetworkGain(6.28318530717958 * f, c->g);
        EXPECT_NEAR(K, v, 1e-3 * v) << name << " at " << f << " Hz";
        ++points;
        ++seen[name];
    }
    EXPECT_EQ(seen.size(), std::size(envdetectorstest::kInputNetworkCases));
    EXPECT_GE(points, 500);
}

// One step of the walk uses the network with the detector's own conductance:
// at the end of InputCircuitGain the input voltage x satisfies x − Ub ≈ K·Ug.
TEST(InputCircuitGain, EndsOnTheNetworkWithTheDetectorsConductance)
{
    for (int sa1 : {2, 3}) {
        AM_Module m = envdetectorstest::powered(sa1);
        m.GeneratorLevel = 0.2f;
        m.GeneratorFrequency = 480000;
        const float K = m.InputCircuitGain(m.GeneratorFrequency);
        const double Kn =
            m.InputNetworkGain(6.28318530717958 * m.GeneratorFrequency, 1 / static_cast<double>(m.DetectorInputResistance));
        EXPECT_NEAR(K, Kn, 1e-6 * Kn) << sa1;
        if (sa1 == 2) {
            EXPECT_EQ(m.InputTap, 0.1f);
        }
    }
    // A level so high that the walk reaches its limit: the gain computed there.
    AM_Module h = envdetectorstest::powered(3);
    h.GeneratorLevel = 10;
    h.GeneratorFrequency = 480000;
    const float K = h.InputCircuitGain(h.GeneratorFrequency);
    EXPECT_TRUE(std::isfinite(K));
    EXPECT_GT(K, 0);
}

}  // namespace

namespace {

// Plausibility: U= of a real diode detector in an ngspice transient
// (spice/run_tran.py, diode_tran.txt) within about 5 % of the model for
// amplitudes of 2.8 V and more, and the same ordering over R.
TEST(DiodeDetector, DcOutputNearAnNgspiceTransient)
{
    std::ifstream in(std::string(LAB_TEST_DATA_DIR) + "/spice/diode_tran.txt");
    ASSERT_TRUE(in);
    std::string line;
    std::map<double, std::map<double, std::pair<double, double>>> byUm;  // Um → R → (model, spice)
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        double R = 0, Um = 0, U = 0;
        s >> R >> Um >> U;
        ASSERT_TRUE(s) << line;
        AM_Module m = envdetectorstest::loaded();
        m.DetectorType = envdetectors::StrongSignalDiode;
        m.SA1Position = 2;
        m.LoadResistance = static_cast<float>(R);
        m.LoadCapacitance = 6800e-12f;
        m.GeneratorFrequency = 1e6f;
        m.BiasVoltage = 0;
        m.SolveDiodeOperatingPoint(Um);
        EXPECT_NEAR(m.DetectorDcVoltage, U, 0.05 * U) << "R " << R << " Um " << Um;
        byUm[Um][R] = {m.DetectorDcVoltage, U};
    }
    ASSERT_EQ(byUm.size(), 3u);
    for (const auto& [Um, rows] : byUm) {
        ASSERT_EQ(rows.size(), 3u);
        double lastModel = 0, lastSpice = 0;
        for (const auto& [R, v] : rows) {  // R ascending: U= rises with R in both
            EXPECT_GT(v.first, lastModel) << Um << " " << R;
            EXPECT_GT(v.second, lastSpice) << Um << " " << R;
            lastModel = v.first;
            lastSpice = v.second;
        }
    }
}

}  // namespace

namespace {

// A trend, not an equality: the distortion of a real diode detector in ngspice
// (spice/run_trend.py, diode_trend.txt) and of the model's distortion meter
// both set in where the detector's criteria put it: the load inertia near
// m = 1/√(1 + (ΩRC)²) = 0.707 (10 kΩ ∥ 6800 pF at ΩRC = 1), the DC/AC-load
// clipping near m = R~/R= = 0.5 (100 kΩ with the next stage's 100 kΩ).
TEST(DiodeDetector, DistortionSetsInNearTheCriticalDepths)
{
    std::ifstream in(std::string(LAB_TEST_DATA_DIR) + "/spice/diode_trend.txt");
    ASSERT_TRUE(in);
    std::map<std::string, std::map<double, double>> spice;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::string load;
        double m = 0, kg = 0;
        s >> load >> m >> kg;
        ASSERT_TRUE(s) << line;
        spice[load][m] = kg;
    }
    std::map<std::string, std::map<double, double>> model;
    for (const auto& [load, rows] : spice) {
        for (const auto& [m, kg] : rows) {
            (void)kg;
            AM_Module d = envdetectorstest::powered(2);
            d.SA2Position = 2;
            d.SA4Position = 2;  // 6800 pF
            d.SA6Position = static_cast<std::int16_t>(load == "rc" ? 2 : 1);
            d.ApplyDetectorLoad();
            d.GeneratorFrequency = 1e5f;
            d.ModulationDepth = static_cast<float>(m);
            d.ModulationFrequency =
                static_cast<float>(1 / (6.28318530717958 * static_cast<double>(d.LoadResistance) * 6800e-12));
            d.DetectorInputAmplitude = 4.0;
            d.SA9Position = 1;
            d.MeasureHarmonicDistortion();
            model[load][m] = d.DistortionFactor;
        }
    }
    for (const auto* k : {&spice, &model}) {
        const auto& rc = k->at("rc");
        const auto& cp = k->at("coupled");
        const char* who = k == &spice ? "ngspice" : "model";
        // Inertia: little below the critical depth, several per cent above.
        EXPECT_GT(rc.at(0.9), 0.05) << who;
        EXPECT_GT(rc.at(0.9), 2 * rc.at(0.5)) << who;
        // Clipping: rising from 0.5 on, far above the value at 0.3.
        EXPECT_LT(cp.at(0.3), 0.02) << who;
        EXPECT_GT(cp.at(0.5), 5 * cp.at(0.3)) << who;
        EXPECT_GT(cp.at(0.7), cp.at(0.5)) << who;
        EXPECT_GT(cp.at(0.9), cp.at(0.7)) << who;
    }
    // Where the model's criteria hold, its figures come near the circuit's.
    EXPECT_NEAR(model["rc"][0.9], spice["rc"][0.9], 0.3 * spice["rc"][0.9]);
    for (double m : {0.7, 0.9})
        EXPECT_NEAR(model["coupled"][m], spice["coupled"][m], 0.3 * spice["coupled"][m]) << m;
}

}  // namespace
