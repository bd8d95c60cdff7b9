// The circuit model against ngspice runs of the same instance (tests/spice/,
// made by make_reference.py): the transfer curve of each set-up within 0.1 %,
// and the maxima the resonance search finds within one sweep step.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/tests/model_fixture.h"

namespace {

using frontend::InputCircuitBench;
using modeltest::benchFor;
using modeltest::kSpice;
using modeltest::spiceSetUps;

TEST(ModelSpice, TransferCurveOfEverySetUpWithinTenthOfPercent)
{
    // Set-up name to its points (frequency in Hz, coefficient), in file order.
    std::map<std::string, std::vector<std::pair<double, double>>> curves;
    for (const auto& line : kSpice.lines("reference.txt")) {
        std::istringstream is(line);
        std::string name;
        double f = 0, k = 0;
        is >> name >> f >> k;
        curves[name].push_back({f, k});
    }
    const auto cases = spiceSetUps();
    ASSERT_GE(cases.size(), 4u);
    for (const auto& s : cases) {
        SCOPED_TRACE(s.name);
        const InputCircuitBench b = benchFor(s);
        // operator[] makes an empty curve for a name the reference lacks; the size check below
        // then fails, so the loop can't pass with nothing compared.
        const auto& curve = curves[s.name];
        ASSERT_GT(curve.size(), 100u);
        for (const auto& [f, k] : curve) {
            const float ff = static_cast<float>(f);
            const double model = b.TransferCoefficient(ff);
            // The tolerance is relative: at k = 0.5 the model may be off by 0.0005. ASSERT ends
            // the whole test at the first bad point, so later set-ups go unreported.
            ASSERT_NEAR(model, k, 1e-3 * k) << "at " << f << " Hz";
        }
    }
}

TEST(ModelSpice, AllFourCouplingModesAreCovered)
{
    std::set<int> modes;
    for (const auto& s : spiceSetUps())
        modes.insert(benchFor(s).CircuitMode);
    // Equality of the sets fails on a missing mode and on a number outside 1 to 4 alike.
    EXPECT_EQ(modes, (std::set<int>{1, 2, 3, 4}));
}

TEST(ModelSpice, ResonancesAndSpuriousResponsesAgreeWithSimulator)
{
    auto peaks = kSpice.byName("peaks.txt");
    for (const auto& s : spiceSetUps()) {
        SCOPED_TRACE(s.name);
        InputCircuitBench b = benchFor(s);
        b.FindResonances();
        const auto& p = peaks[s.name];
        ASSERT_EQ(p.size(), 7u);
        // Maxima in kHz with their coefficients, then the coefficients at the spurious channels;
        // f2 = 0 marks a set-up with one maximum.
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
        // The triple holds 1000 times the coefficient: a direct value of 0.002 is expected as 2,
        // give or take 0.01.
        EXPECT_NEAR(d.AtSpurious, 1000 * direct, 5e-3 * 1000 * direct);
        // In decibels. An error of 0.5 % in the ratio is 20 × log10(1.005) = 0.043 dB, which fits
        // inside 0.05.
        EXPECT_NEAR(d.Selectivity, 20 * std::log10(k1 / direct), 0.05);
        const auto i1 = b.ImageTriple(1);
        EXPECT_NEAR(i1.AtFo, 1000 * k1, 1e-3 * 1000 * k1);
        EXPECT_NEAR(i1.AtSpurious, 1000 * image1, 5e-3 * 1000 * image1);
        EXPECT_NEAR(i1.Selectivity, 20 * std::log10(k1 / image1), 0.05);
        // Without a second maximum there is no k2 to form the ratio from.
        if (f2 != 0) {
            const auto i2 = b.ImageTriple(2);
            EXPECT_NEAR(i2.AtSpurious, 1000 * image2, 5e-3 * 1000 * image2);
            EXPECT_NEAR(i2.Selectivity, 20 * std::log10(k2 / image2), 0.05);
        }
    }
}

}  // namespace
