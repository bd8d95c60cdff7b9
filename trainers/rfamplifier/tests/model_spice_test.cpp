// The stage model against ngspice runs of its circuits (spice/, made once by
// make_reference.py) on three instances at the bottom, middle and top of the
// random ranges.  Every gain formula here is exact circuit theory for the
// circuit it names (ideal taps, the tank loss as Q·√(L/C'), the transistor
// as a current S·Ub into its output, the base current neglected in the
// bias), so each is held to 0.1 %; only the 2π written as 6.28318 (8.5e-7
// low) and single-precision component values stand between them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "trainers/rfamplifier/tests/model_fixture.h"

namespace {

using namespace rfamptest;
using rfamplifier::Rfamp;

struct Case {
    std::string name, kind, instance;
    int sa[7] = {};
    int c11 = 0, c1 = 0;
};

std::vector<Case> cases()
{
    std::vector<Case> out;
    for (const auto& line : kSpice.lines("cases.txt")) {
        std::istringstream is(line);
        Case c;
        is >> c.name >> c.kind >> c.instance;
        for (int sw = 1; sw <= 6; ++sw) is >> c.sa[sw];
        is >> c.c11 >> c.c1;
        out.push_back(c);
    }
    return out;
}

// A bench of the case's instance, powered on, in the case's set-up.
Rfamp benchFor(const Case& c, const std::map<std::string, std::vector<double>>& draws)
{
    Bench b = poweredOn(draws.at(c.instance));
    Rfamp m = b.m;
    setSwitches(m, c.sa[1], c.sa[2], c.sa[3], c.sa[4], c.sa[5], c.sa[6]);
    m.TurnKnob(1, c.c11);
    m.TurnKnob(2, c.c1);
    m.CollectorCurrent();
    m.ResonantFrequency(0);  // a tap selection: the 1 MHz gains take Rн and Cн from the last one
    return m;
}

TEST(ModelSpice, OperatingPointIsTheDividerBiasedStage)
{
    const auto draws = instanceDraws();
    const auto op = kSpice.byName("op.txt");
    int n = 0;
    for (const Case& c : cases()) {
        if (c.kind != "op")
            continue;
        SCOPED_TRACE(c.name);
        Rfamp m = benchFor(c, draws);
        const double Ik = m.CollectorCurrent();
        ASSERT_EQ(op.at(c.name).size(), 1u);
        EXPECT_NEAR(Ik, op.at(c.name)[0], 1e-6 * op.at(c.name)[0]);
        ++n;
    }
    EXPECT_EQ(n, 6);
}

TEST(ModelSpice, GainsAgreeWithTheCircuitsWithinATenthOfAPercent)
{
    const auto draws = instanceDraws();
    const auto ref = kSpice.byName("reference.txt");
    std::map<std::string, int> kinds;
    std::map<std::string, double> worst;
    for (const Case& c : cases()) {
        if (c.kind == "op")
            continue;
        SCOPED_TRACE(c.name);
        Rfamp m = benchFor(c, draws);
        const auto& k = ref.at(c.name);
        ASSERT_EQ(k.size(), 162u);
        ++kinds[c.kind];
        for (std::size_t i = 0; i < k.size(); i += 2) {
            const double f = k[i], spice = k[i + 1];
            double model = 0;
            if (c.kind == "res" || c.kind == "aper") model = m.AmplifierGain(f);
            else if (c.kind == "pre") model = m.PreselectorGain(f);
            else if (c.kind == "amp1mhz") model = m.AmplifierGainAt1MHz(f);
            else if (c.kind == "pre1mhz") model = m.PreselectorGainAt1MHz(f);
            else FAIL() << "unknown kind " << c.kind;
            if (c.kind == "res" && c.sa[5] == 5) {  // no load tap: nothing passes
                ASSERT_EQ(model, 0) << f;
                ASSERT_LT(spice, 1e-12) << f;
                continue;
            }
            ASSERT_NEAR(model, spice, 1e-3 * spice) << "at " << f << " Hz";
            worst[c.kind] = std::max(worst[c.kind], std::fabs(model - spice) / spice);
        }
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{
                         {"res", 240}, {"aper", 48}, {"pre", 18}, {"amp1mhz", 12}, {"pre1mhz", 6}}));
    for (const auto& [kind, w] : worst) {
        RecordProperty("worst_" + kind, std::to_string(w));
        // The circuits are those of the formulas: far closer than the 0.1 %.
        EXPECT_LT(w, 1e-4) << kind;
    }
}

}  // namespace
