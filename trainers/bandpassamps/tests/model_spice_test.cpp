// The stage model against ngspice runs of circuits built from the same node
// admittances (spice/, made once by make_reference.py), for every switch case
// of three instances at the bottom, middle and top of the random ranges.
// With the neutralisation capacitor connected the model's determinant keeps
// the Bx·Bn·F product once, so there it is held against the formula worked
// out in plain Python (single_circuit_formula.py) and, more loosely, against
// the circuit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "trainers/bandpassamps/tests/model_fixture.h"

namespace {

using namespace bandpasstest;

TEST(ModelSpice, StageGainAgreesWithTheCircuitInEverySwitchCase)
{
    const auto inst = instances();
    const auto ref = kSpice.byName("reference.txt");
    const auto formula = kSpice.byName("formula.txt");
    const auto freqs = frequencies();
    ASSERT_GT(freqs.size(), 80u);
    ASSERT_EQ(inst.size(), 3u);
    const auto all = cases();
    ASSERT_EQ(all.size(), 477u);
    std::set<int> modes;
    int formulaCases = 0;
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        modes.insert(c.mode);
        const bandpassamps::Ifamp m = benchFor(c, inst.at(c.instance));
        const auto& k = ref.at(c.name);
        ASSERT_EQ(k.size(), freqs.size());
        const bool ownDeterminant = c.mode == 1 && c.sa[4] == 1;
        const std::vector<double>* py = nullptr;
        if (ownDeterminant) {
            ASSERT_TRUE(formula.count(c.name));
            py = &formula.at(c.name);
            ASSERT_EQ(py->size(), freqs.size());
            ++formulaCases;
        }
        for (std::size_t i = 0; i < freqs.size(); ++i) {
            const float f = static_cast<float>(freqs[i] / 1000);
            const double model = m.StageGain(f);
            if (!ownDeterminant) {
                ASSERT_NEAR(model, k[i], 1e-3 * k[i]) << "at " << freqs[i] << " Hz";
                continue;
            }
            ASSERT_NEAR(model, (*py)[i], 1e-6 * (*py)[i]) << "formula at " << freqs[i] << " Hz";
            const double inBand = (f >= 200 && f <= 800) ? 6e-3 : 2e-2;
            ASSERT_NEAR(model, k[i], inBand * k[i]) << "circuit at " << freqs[i] << " Hz";
        }
    }
    EXPECT_EQ(modes, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(formulaCases, 3 * 2 * 2 * 2 * 3 * 5);
}

// Without the neutralisation capacitor the two expansions agree, so the
// formula file and the circuit meet there too: the SA4 = 1 cases differ
// from the circuit by the one product only, visibly but within 2 %.
TEST(ModelSpice, NeutralisedCasesDifferFromTheCircuitOnlyThroughTheirDeterminant)
{
    const auto inst = instances();
    const auto ref = kSpice.byName("reference.txt");
    const auto freqs = frequencies();
    double worst = 0;
    for (const Case& c : cases()) {
        if (c.mode != 1 || c.sa[4] != 1)
            continue;
        const bandpassamps::Ifamp m = benchFor(c, inst.at(c.instance));
        const auto& k = ref.at(c.name);
        for (std::size_t i = 0; i < freqs.size(); ++i) {
            const double model = m.StageGain(static_cast<float>(freqs[i] / 1000));
            worst = std::max(worst, std::fabs(model - k[i]) / k[i]);
        }
    }
    // The single product is there to see: the model is not the circuit.
    EXPECT_GT(worst, 1e-3);
    EXPECT_LT(worst, 2e-2);
}

}  // namespace
