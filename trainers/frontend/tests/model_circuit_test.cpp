// Circuit model: the bench's worked example, the trap, the coupling modes'
// trends across the band, and what each switch position sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/tests/model_fixture.h"

namespace {

using frontend::InputCircuitBench;

// All switches at 1 with the worked example's L4, C1, R1, R3, C16.
InputCircuitBench workedExample()
{
    InputCircuitBench b = modeltest::referenceBench();
    b.L4 = 175e-6f;
    b.C1 = 200e-12f;
    b.R1 = 50;
    b.R3 = 1000;
    b.C16 = 150e-12f;
    // The set-up comes after the replaced parts, so that the switched circuit variables are taken
    // from the new values.
    b.SetInitialSetup();
    return b;
}

struct Peak {
    float fKHz = 0;
    float k = 0;
};

// Walks 100 to 10000 kHz in steps of 0.5, which a float holds exactly, so the last point is
// included. On equal values the lower frequency stays, and a curve that never rises above zero
// returns {0, 0}.
Peak highest(const InputCircuitBench& b)
{
    Peak p;
    for (float f = 100; f <= 10000; f += 0.5f) {
        const float k = b.TransferCoefficient(1000.0f * f);
        if (k > p.k)
            p = {f, k};
    }
    return p;
}

TEST(CircuitModel, WorkedExampleResonatesWhereTheBenchDoes)
{
    struct Row {
        float angle;
        float fKHz, fTol, k, kTol;
    };
    // Turning C15 from 0 to 180 degrees moves the highest peak from about 1510 down to about 516
    // kHz, and K at the peak falls to roughly a third.
    const Row rows[] = {{0, 1510, 10, 0.93f, 0.01f}, {180, 516, 3, 0.29f, 0.01f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.angle);
        InputCircuitBench b = workedExample();
        b.C15Angle = r.angle;
        const Peak p = highest(b);
        EXPECT_NEAR(p.fKHz, r.fKHz, r.fTol);
        EXPECT_NEAR(p.k, r.k, r.kTol);
    }
}

TEST(CircuitModel, TrapRejectsTheIntermediateFrequencyAndBridgingRemovesIt)
{
    struct Row {
        int16_t sa2;
        float k, tol;
    };
    // At 465 kHz the expected K rises from 0.0071 with the trap in circuit to 0.029 with it
    // bridged, about four times. The tolerances are far smaller than that gap, so the two
    // positions cannot be confused.
    const Row rows[] = {{1, 0.0071f, 0.0001f}, {2, 0.029f, 0.0005f}};
    for (const Row& r : rows) {
        InputCircuitBench b = workedExample();
        b.C15Angle = 180;
        b.SetSwitch(2, r.sa2);
        const float f = 465000;
        EXPECT_NEAR(b.TransferCoefficient(f), r.k, r.tol) << "SA2 " << r.sa2;
    }
}

TEST(CircuitModel, BridgedTrapStaysFiniteAcrossTheBand)
{
    InputCircuitBench b = workedExample();
    b.SetSwitch(2, 2);
    // Checks the values that stand for a bridged trap: no capacitance, but an inductance still
    // above zero. The loop then shows that this tiny value brings no infinity, NaN or zero into K.
    ASSERT_EQ(b.TrapC, 0.0f);
    ASSERT_GT(b.TrapL, 0.0);
    for (float f : {100e3f, 465e3f, 1e6f, 10e6f}) {
        const float k = b.TransferCoefficient(f);
        EXPECT_TRUE(std::isfinite(k) && k > 0) << f;
    }
}

TEST(CircuitModel, InvertedCouplingWithoutCombinedCapacitorIsModeThree)
{
    // M → −M alone is the same circuit; only the 1e-9 S across the series
    // branch differs: a few parts in 10^6 to some 10^-5.
    for (float angle : {0.0f, 90.0f, 180.0f}) {
        InputCircuitBench b = modeltest::referenceBench();
        // SA4 is stepped through position 2, as clicks would do it, because what a switch leaves
        // behind can depend on the path taken.
        b.SetSwitch(4, 2);
        b.SetSwitch(4, 3);
        b.C15Angle = angle;
        ASSERT_EQ(b.CircuitMode, 3);
        // The copy shares all values with b, so only the mode and the zero CombinedC can cause a
        // difference.
        InputCircuitBench c = b;
        c.CircuitMode = 4;
        c.CombinedC = 0;
        double worst = 0;
        // The steps are proportional, about 460 points over the two decades, so the low end is
        // covered as closely as the high end.
        for (float f = 100e3f; f <= 10e6f; f *= 1.01f) {
            const double k3 = b.TransferCoefficient(f), k4 = c.TransferCoefficient(f);
            // The difference is relative to mode 3, so the 1e-4 limit means the same at a peak as
            // far down a slope.
            worst = std::max(worst, std::abs(k4 - k3) / k3);
        }
        EXPECT_LT(worst, 1e-4) << angle << " deg";
    }
}

TEST(CircuitModel, CouplingModesTrendAcrossTheBandAsDesigned)
{
    // Resonant gain of the tuned circuit at 180, 90 and 0 degrees (rising
    // tuning frequency); modes 3 and 4 tune the circuit at their second maximum.
    struct Row {
        const char* name;
        int16_t sa4, sa6;
        int maximum;
    };
    // The order matters: the last check takes spread[3] as the combined mode.
    const Row rows[] = {{"capacitive", 1, 1, 1}, {"shortening", 2, 1, 1},
                        {"lengthening", 3, 1, 2}, {"combined", 3, 2, 2}};
    std::vector<double> spread;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InputCircuitBench b = modeltest::referenceBench();
        b.SetSwitch(2, 2);
        b.SetSwitch(7, 3);
        // SA6 is set while SA4 is still at 1 and takes effect in the mode once SA4 reaches 3,
        // which gives mode 4 for the combined row.
        b.SetSwitch(6, r.sa6);
        for (int16_t p = 2; p <= r.sa4; ++p)
            b.SetSwitch(4, p);
        std::vector<float> gain, freq;
        for (float angle : {180.0f, 90.0f, 0.0f}) {
            b.C15Angle = angle;
            b.FindResonances();
            gain.push_back(b.ResonanceGain[r.maximum]);
            freq.push_back(b.ResonanceFrequency[r.maximum]);
        }
        EXPECT_LT(freq[0], freq[1]);
        EXPECT_LT(freq[1], freq[2]);
        // Gain rises with frequency in the capacitive and shortening rows and falls in the
        // lengthening row. The combined row has no direction to check, only its small spread.
        if (r.sa4 < 3) {
            EXPECT_LT(gain[0], gain[1]);
            EXPECT_LT(gain[1], gain[2]);
        } else if (r.sa6 == 1) {
            EXPECT_GT(gain[0], gain[1]);
            EXPECT_GT(gain[1], gain[2]);
        }
        // The ratio of the largest to the smallest gain over the three angles. A perfectly even
        // response gives 1.
        spread.push_back(*std::max_element(gain.begin(), gain.end()) /
                         *std::min_element(gain.begin(), gain.end()));
    }
    EXPECT_LT(spread[3], std::min({spread[0], spread[1], spread[2]}));
}

TEST(CircuitModel, UnknownCouplingModeGivesZero)
{
    for (int16_t mode : {int16_t(0), int16_t(5), int16_t(-1)}) {
        InputCircuitBench b = modeltest::referenceBench();
        // The mode is written directly, since the switches set only modes 1 to 4. The result must
        // be exactly zero, not merely small.
        b.CircuitMode = mode;
        const float f = 1e6f;
        EXPECT_EQ(b.TransferCoefficient(f), 0.0f) << mode;
    }
}

// --- switches -------------------------------------------------------------

struct Expect {
    int16_t mode;
    // All in henries and farads. The fields are filled by position in the cases below, so their
    // order must not change.
    float circuitL, fixedC, couplingL, primaryC, combinedC;
};

struct SwitchCase {
    const char* name;
    std::vector<int> clicks;  // switch numbers, clicked in order
    Expect expect;
};

class SwitchSequence : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchSequence, ModelFollowsTheVisibleSetUp)
{
    const SwitchCase& c = GetParam();
    InputCircuitBench b = modeltest::referenceBench();
    // Each click moves a switch one position on and wraps at the end, so the order in the list
    // decides which path the bench takes to its set-up.
    for (int sw : c.clicks)
        b.ClickSwitch(sw);
    EXPECT_EQ(b.CircuitMode, c.expect.mode);
    // These comparisons allow a few units in the last place, because a product such as 175 * uH
    // may round differently from the value the model holds.
    EXPECT_FLOAT_EQ(b.CircuitL, c.expect.circuitL);
    EXPECT_FLOAT_EQ(b.CircuitFixedC, c.expect.fixedC);
    EXPECT_FLOAT_EQ(b.CouplingL, c.expect.couplingL);
    EXPECT_FLOAT_EQ(b.PrimaryC, c.expect.primaryC);
    EXPECT_FLOAT_EQ(b.CombinedC, c.expect.combinedC);
}

// Instance values: L2 20, L3 2800, L4 175, L5 180, L6 170 µH; C4 600, C8 10,
// PrimaryBaseC 20 pF; fixed circuit capacitances 25.3, 40.3, 40.3 pF.
constexpr float uH = 1e-6f, pF = 1e-12f;
// Two sums recur in the cases. With SA3 at 2 the primary capacitance is 20 + 600 = 620 pF, and in
// the combined mode the fixed capacitance drops by C8, 40.3 - 10 = 30.3 pF. SA3 takes effect only
// with SA4 at 3, and its 620 pF then stays when SA4 goes on to 1. In the full cycle, five clicks
// take SA4 through 2, 3, 1, 2 and 3. The names become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Clicks, SwitchSequence,
    ::testing::Values(
        SwitchCase{"start", {}, {1, 175 * uH, 25.3f * pF, 2800 * uH, 20 * pF, 0}},
        SwitchCase{"SA4_to_2", {4}, {2, 180 * uH, 40.3f * pF, 20 * uH, 0, 0}},
        SwitchCase{"SA4_to_3", {4, 4}, {3, 170 * uH, 40.3f * pF, 2800 * uH, 20 * pF, 0}},
        SwitchCase{"SA4_round_trip", {4, 4, 4}, {1, 175 * uH, 25.3f * pF, 2800 * uH, 20 * pF, 0}},
        SwitchCase{"SA6_first_then_SA4_to_3", {6, 4, 4}, {4, 170 * uH, 30.3f * pF, 2800 * uH, 20 * pF, 10 * pF}},
        SwitchCase{"SA6_at_SA4_1_only_sets_C8", {6}, {1, 175 * uH, 25.3f * pF, 2800 * uH, 20 * pF, 10 * pF}},
        SwitchCase{"SA6_back_at_SA4_1", {6, 6}, {1, 175 * uH, 25.3f * pF, 2800 * uH, 20 * pF, 0}},
        SwitchCase{"SA6_at_SA4_3", {4, 4, 6}, {4, 170 * uH, 30.3f * pF, 2800 * uH, 20 * pF, 10 * pF}},
        SwitchCase{"SA6_back_at_SA4_3", {4, 4, 6, 6}, {3, 170 * uH, 40.3f * pF, 2800 * uH, 20 * pF, 0}},
        SwitchCase{"SA3_at_SA4_1_waits", {3}, {1, 175 * uH, 25.3f * pF, 2800 * uH, 20 * pF, 0}},
        SwitchCase{"SA3_at_SA4_2_waits", {4, 3}, {2, 180 * uH, 40.3f * pF, 20 * uH, 0, 0}},
        SwitchCase{"SA3_then_SA4_to_3", {3, 4, 4}, {3, 170 * uH, 40.3f * pF, 2800 * uH, 620 * pF, 0}},
        SwitchCase{"SA3_at_SA4_3", {4, 4, 3}, {3, 170 * uH, 40.3f * pF, 2800 * uH, 620 * pF, 0}},
        SwitchCase{"SA3_back_at_SA4_3", {4, 4, 3, 3}, {3, 170 * uH, 40.3f * pF, 2800 * uH, 20 * pF, 0}},
        SwitchCase{"SA4_3_to_1_keeps_coupling_coil", {4, 4, 3, 4}, {1, 175 * uH, 25.3f * pF, 2800 * uH, 620 * pF, 0}},
        SwitchCase{"combined_through_a_full_cycle", {6, 4, 4, 4, 4, 4}, {4, 170 * uH, 30.3f * pF, 2800 * uH, 20 * pF, 10 * pF}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Switches, SmallSwitchesSelectAntennaTrapCouplingAndLoad)
{
    // {switch, clicks, then the variables that must hold}
    struct Row {
        int sw;
        int clicks;
        std::function<void(const InputCircuitBench&)> check;
    };
    // One click from position 1 selects position 2, so the last row of each switch returns to the
    // start and proves that position 1 sets its values again. The first SA2 row is the bridged
    // trap, with the tiny inductance.
    const Row rows[] = {
        {1, 1, [](const InputCircuitBench& b) { EXPECT_EQ(b.AntennaR, b.R2); EXPECT_EQ(b.AntennaC, b.C2); }},
        {1, 2, [](const InputCircuitBench& b) { EXPECT_EQ(b.AntennaR, b.R1); EXPECT_EQ(b.AntennaC, b.C1); }},
        {2, 1, [](const InputCircuitBench& b) { EXPECT_EQ(b.TrapL, 1e-150); EXPECT_EQ(b.TrapC, 0.0f); }},
        {2, 2, [](const InputCircuitBench& b) { EXPECT_EQ(b.TrapL, double(b.L1)); EXPECT_EQ(b.TrapC, b.C3); }},
        {5, 1, [](const InputCircuitBench& b) { EXPECT_EQ(b.CouplingC, b.C7); }},
        {5, 2, [](const InputCircuitBench& b) { EXPECT_EQ(b.CouplingC, b.C6); }},
        {7, 1, [](const InputCircuitBench& b) { EXPECT_EQ(b.LoadR, b.R4); EXPECT_EQ(b.LoadC, b.C17); }},
        {7, 2, [](const InputCircuitBench& b) { EXPECT_EQ(b.LoadR, b.R5); EXPECT_EQ(b.LoadC, b.C18); }},
        {7, 3, [](const InputCircuitBench& b) { EXPECT_EQ(b.LoadR, b.R3); EXPECT_EQ(b.LoadC, b.C16); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("SA" + std::to_string(r.sw) + " x" + std::to_string(r.clicks));
        InputCircuitBench b = modeltest::referenceBench();
        int16_t pos = 1;
        for (int i = 0; i < r.clicks; ++i)
            pos = b.ClickSwitch(r.sw);
        EXPECT_EQ(b.Position(r.sw), pos);
        // For SA7 with three positions, three clicks give 3 % 3 + 1 = 1. For a two-position switch
        // one click gives 1 % 2 + 1 = 2.
        EXPECT_EQ(pos, (r.clicks % InputCircuitBench::PositionCount(r.sw)) + 1);
        r.check(b);
    }
}

}  // namespace
