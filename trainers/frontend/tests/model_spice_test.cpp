// The circuit model against ngspice runs of the same instance (tests/spice/,
// made by make_reference.py): the transfer curve of each set-up within 0.1 %,
// and the maxima the resonance search finds within one sweep step.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "trainers/frontend/model/InputCircuitBench.h"

namespace {

using frontend::InputCircuitBench;

const std::string kDir = std::string(LAB_TEST_DATA_DIR) + "/spice/";

std::vector<std::string> readLines(const std::string& name)
{
    std::ifstream in(kDir + name);
    EXPECT_TRUE(in.good()) << "missing " << kDir + name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

struct SetUp {
    std::string name;
    int sa[8] = {};
    float angle = 0;
};

// The instance of instance.txt, members by name.
InputCircuitBench referenceBench()
{
    InputCircuitBench b;
    std::map<std::string, float*> member = {
        {"L1", &b.L1}, {"L2", &b.L2}, {"L3", &b.L3}, {"L4", &b.L4}, {"L5", &b.L5},
        {"L6", &b.L6}, {"C1", &b.C1}, {"C2", &b.C2}, {"C3", &b.C3}, {"C4", &b.C4},
        {"C6", &b.C6}, {"C7", &b.C7}, {"C8", &b.C8}, {"C16", &b.C16}, {"C17", &b.C17},
        {"C18", &b.C18}, {"R1", &b.R1}, {"R2", &b.R2}, {"R3", &b.R3}, {"R4", &b.R4},
        {"R5", &b.R5}, {"C15Min", &b.C15Min}, {"C15Max", &b.C15Max},
        {"PrimaryBaseC", &b.PrimaryBaseC}, {"L4FixedC", &b.L4FixedC},
        {"L5FixedC", &b.L5FixedC}, {"L6FixedC", &b.L6FixedC},
        {"CouplingK", &b.CouplingK}, {"LoadTap", &b.LoadTap}};
    std::size_t set = 0;
    for (const auto& line : readLines("instance.txt")) {
        std::istringstream is(line);
        std::string name;
        double v = 0;
        is >> name >> v;
        auto it = member.find(name);
        EXPECT_NE(it, member.end()) << name;
        if (it != member.end()) {
            *it->second = static_cast<float>(v);
            ++set;
        }
    }
    EXPECT_EQ(set, member.size());
    b.SetInitialSetup();
    return b;
}

std::vector<SetUp> setUps()
{
    std::vector<SetUp> out;
    for (const auto& line : readLines("cases.txt")) {
        std::istringstream is(line);
        SetUp s;
        is >> s.name;
        for (int i = 1; i <= 7; ++i)
            is >> s.sa[i];
        is >> s.angle;
        out.push_back(s);
    }
    return out;
}

// The bench brought into the set-up by clicking the switches as a student
// would, SA1 first; the model variables then follow from the click handling.
InputCircuitBench benchFor(const SetUp& s)
{
    InputCircuitBench b = referenceBench();
    for (int sw = 1; sw <= 7; ++sw)
        while (b.Position(sw) != s.sa[sw])
            b.ClickSwitch(sw);
    b.C15Angle = s.angle;
    return b;
}

TEST(ModelSpice, TransferCurveOfEverySetUpWithinTenthOfPercent)
{
    std::map<std::string, std::vector<std::pair<double, double>>> curves;
    for (const auto& line : readLines("reference.txt")) {
        std::istringstream is(line);
        std::string name;
        double f = 0, k = 0;
        is >> name >> f >> k;
        curves[name].push_back({f, k});
    }
    const auto cases = setUps();
    ASSERT_GE(cases.size(), 4u);
    for (const auto& s : cases) {
        SCOPED_TRACE(s.name);
        const InputCircuitBench b = benchFor(s);
        const auto& curve = curves[s.name];
        ASSERT_GT(curve.size(), 100u);
        for (const auto& [f, k] : curve) {
            const float ff = static_cast<float>(f);
            const double model = b.TransferCoefficient(ff);
            ASSERT_NEAR(model, k, 1e-3 * k) << "at " << f << " Hz";
        }
    }
}

TEST(ModelSpice, AllFourCouplingModesAreCovered)
{
    std::set<int> modes;
    for (const auto& s : setUps())
        modes.insert(benchFor(s).CircuitMode);
    EXPECT_EQ(modes, (std::set<int>{1, 2, 3, 4}));
}

TEST(ModelSpice, ResonancesAndSpuriousResponsesAgreeWithSimulator)
{
    std::map<std::string, std::vector<double>> peaks;
    for (const auto& line : readLines("peaks.txt")) {
        std::istringstream is(line);
        std::string name;
        is >> name;
        std::vector<double> v(7);
        for (double& x : v)
            is >> x;
        peaks[name] = v;
    }
    for (const auto& s : setUps()) {
        SCOPED_TRACE(s.name);
        InputCircuitBench b = benchFor(s);
        b.FindResonances();
        const auto& p = peaks[s.name];
        ASSERT_EQ(p.size(), 7u);
        const double f1 = p[0], k1 = p[1], f2 = p[2], k2 = p[3];
        const double direct = p[4], image1 = p[5], image2 = p[6];
        EXPECT_NEAR(b.ResonanceFrequency[1], f1, 0.5);
        EXPECT_NEAR(b.ResonanceGain[1], k1, 1e-3 * k1);
        if (f2 == 0) {
            EXPECT_EQ(b.ResonanceFrequency[2], 0.0f);
            EXPECT_EQ(b.ResonanceGain[2], 0.0f);
        } else {
            EXPECT_NEAR(b.ResonanceFrequency[2], f2, 0.5);
            EXPECT_NEAR(b.ResonanceGain[2], k2, 1e-3 * k2);
        }
        // Spurious channels lie off the resonance: a half-step shift of the
        // maximum moves them by far less than 0.5 %.
        const auto d = b.DirectTriple(1);
        EXPECT_NEAR(d.AtSpurious, 1000 * direct, 5e-3 * 1000 * direct);
        EXPECT_NEAR(d.Selectivity, 20 * std::log10(k1 / direct), 0.05);
        const auto i1 = b.ImageTriple(1);
        EXPECT_NEAR(i1.AtFo, 1000 * k1, 1e-3 * 1000 * k1);
        EXPECT_NEAR(i1.AtSpurious, 1000 * image1, 5e-3 * 1000 * image1);
        EXPECT_NEAR(i1.Selectivity, 20 * std::log10(k1 / image1), 0.05);
        if (f2 != 0) {
            const auto i2 = b.ImageTriple(2);
            EXPECT_NEAR(i2.AtSpurious, 1000 * image2, 5e-3 * 1000 * image2);
            EXPECT_NEAR(i2.Selectivity, 20 * std::log10(k2 / image2), 0.05);
        }
    }
}

}  // namespace
