// The random circuit instance: eighteen draws in ten reseeded groups, whole
// µH / pF / Ω rounded halves to even, and the record's copy.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/RandomSource.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/InputCircuitExpected.h"

namespace {

using frontend::InputCircuitBench;

// A component and its range. A draw r in [0, 1) gives the whole number n nearest to A + r × W, so
// both ends A and A + W can occur, and the member holds n × unit. C2, with A = 45 and W = 10, runs
// from 45 to 55 pF.
struct Drawn {
    const char* name;
    float InputCircuitBench::*member;
    float unit;
    int A, W;
};

// In draw order.
const std::vector<Drawn>& drawOrder()
{
    // The row index is the draw index: the tests below pair row i with scripted draw i and with
    // copies[i], so a row can't move without breaking them.
    static const std::vector<Drawn> d = {
        {"L2", &InputCircuitBench::L2, 1e-6f, 18, 4},
        {"L3", &InputCircuitBench::L3, 1e-6f, 2500, 600},
        {"L4", &InputCircuitBench::L4, 1e-6f, 157, 35},
        {"L5", &InputCircuitBench::L5, 1e-6f, 163, 35},
        {"L6", &InputCircuitBench::L6, 1e-6f, 157, 35},
        {"C1", &InputCircuitBench::C1, 1e-12f, 180, 40},
        {"C2", &InputCircuitBench::C2, 1e-12f, 45, 10},
        {"C4", &InputCircuitBench::C4, 1e-12f, 550, 100},
        {"C7", &InputCircuitBench::C7, 1e-12f, 12, 3},
        {"C8", &InputCircuitBench::C8, 1e-12f, 9, 3},
        {"C16", &InputCircuitBench::C16, 1e-12f, 125, 50},
        {"C17", &InputCircuitBench::C17, 1e-12f, 65, 25},
        {"C18", &InputCircuitBench::C18, 1e-12f, 35, 12},
        {"R1", &InputCircuitBench::R1, 1, 45, 10},
        {"R2", &InputCircuitBench::R2, 1, 180, 45},
        {"R3", &InputCircuitBench::R3, 1, 900, 200},
        {"R4", &InputCircuitBench::R4, 1, 1800, 400},
        {"R5", &InputCircuitBench::R5, 1, 2700, 600},
    };
    return d;
}

// The quotient is in single precision and can miss the whole number by a rounding error, hence the
// tolerant comparisons in the tests.
float inUnits(const InputCircuitBench& b, const Drawn& d)
{
    return b.*d.member / d.unit;
}

TEST(Instance, DrawsEighteenValuesInTenReseededGroups)
{
    // The script holds one value per expected draw; the two counters then show how many were used
    // and how often the source was reseeded.
    lab::ScriptedRandom rnd(std::vector<double>(18, 0.0));
    InputCircuitBench b;
    b.DrawInstance(rnd);
    EXPECT_EQ(rnd.drawsTaken(), 18u);
    EXPECT_EQ(rnd.reseedCount(), 10u);
}

// C18 shows that the sum is rounded and not the product: 35 + 1.5 = 36.5 goes to 36, while
// rounding 1.5 first would give 2 and then 37. Rounding halves up would turn 18.5 into 19 and
// 562.5 into 563.
TEST(Instance, EachComponentTakesItsOwnDrawRoundedHalvesToEven)
{
    // Every draw 0.125: n = A + W/8, worked out by hand.
    const int expected[18] = {18 /*18.5*/, 2575, 161, 167, 161, 185, 46, 562 /*562.5*/, 12, 9,
                              131, 68, 36 /*36.5*/, 46, 186, 925, 1850, 2775};
    lab::ScriptedRandom rnd(std::vector<double>(18, 0.125));
    InputCircuitBench b;
    b.DrawInstance(rnd);
    for (std::size_t i = 0; i < 18; ++i) {
        const Drawn& d = drawOrder()[i];
        EXPECT_FLOAT_EQ(inUnits(b, d), float(expected[i])) << d.name;
    }
}

TEST(Instance, DrawOrderIsTheGroupOrder)
{
    // Draw i gets the value that gives n = A + 1 for component i only.
    for (std::size_t i = 0; i < 18; ++i) {
        std::vector<double> r(18, 0.0);
        const Drawn& d = drawOrder()[i];
        // Component i would stay at A if its draw went elsewhere. For L2 the draw is 1/4; taken by
        // L3 it would add 150 there instead of 0.
        r[i] = 1.0 / d.W;  // r × W = 1
        lab::ScriptedRandom rnd(r);
        InputCircuitBench b;
        b.DrawInstance(rnd);
        for (std::size_t j = 0; j < 18; ++j) {
            const Drawn& e = drawOrder()[j];
            EXPECT_FLOAT_EQ(inUnits(b, e), float(e.A + (i == j ? 1 : 0))) << d.name << " / " << e.name;
        }
    }
}

TEST(Instance, ExtremeDrawsGiveTheRangeEnds)
{
    struct Row {
        double r;
        bool top;
    };
    // 0.9999999 is close enough to 1 even for the widest range: 600 × 0.9999999 = 599.99994 rounds
    // to 600.
    for (const Row row : {Row{0.0, false}, Row{0.9999999, true}}) {
        lab::ScriptedRandom rnd(std::vector<double>(18, row.r));
        InputCircuitBench b;
        b.DrawInstance(rnd);
        for (const Drawn& d : drawOrder())
            EXPECT_FLOAT_EQ(inUnits(b, d), float(d.A + (row.top ? d.W : 0))) << d.name;
    }
}

TEST(Instance, FixedValuesAreSet)
{
    lab::ScriptedRandom rnd(std::vector<double>(18, 0.5));
    InputCircuitBench b;
    b.DrawInstance(rnd);
    struct Row {
        const char* name;
        float got, want;
    };
    // The rows copy the members, so the table has to come after DrawInstance. The draws of 0.5
    // have no part in these values.
    const Row rows[] = {
        {"L1", b.L1, 172e-6f},        {"C3", b.C3, 680e-12f},        {"C6", b.C6, 27e-12f},
        {"PrimaryBaseC", b.PrimaryBaseC, 20e-12f}, {"C15Min", b.C15Min, 12e-12f},
        {"C15Max", b.C15Max, 495e-12f}, {"L4FixedC", b.L4FixedC, 25.3e-12f},
        {"L5FixedC", b.L5FixedC, 40.3e-12f}, {"L6FixedC", b.L6FixedC, 40.3e-12f},
        {"CouplingK", b.CouplingK, 0.2f}, {"LoadTap", b.LoadTap, 0.15f},
    };
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(r.got, r.want) << r.name;
}

TEST(Instance, SeededRunsStayInRangeAndReachBothEnds)
{
    std::vector<bool> low(18), high(18);
    // With uniform draws an end is reached from half a unit only. For W = 600 that is 1 in 1200,
    // or about 2.5 hits in 3000 runs, so another seed or fewer runs could miss an end.
    lab::SeededRandom rnd(12345);
    for (int run = 0; run < 3000; ++run) {
        InputCircuitBench b;
        b.DrawInstance(rnd);
        for (std::size_t i = 0; i < 18; ++i) {
            const Drawn& d = drawOrder()[i];
            const float n = inUnits(b, d);
            // 1e-3 of a unit covers single-precision error (neighbouring floats near 3000 are
            // about 2.4e-4 apart) and is far below the step of 1 between two whole values.
            ASSERT_GE(n, d.A - 1e-3f) << d.name;
            ASSERT_LE(n, d.A + d.W + 1e-3f) << d.name;
            low[i] = low[i] || std::abs(n - d.A) < 1e-3f;
            high[i] = high[i] || std::abs(n - d.A - d.W) < 1e-3f;
        }
    }
    for (std::size_t i = 0; i < 18; ++i) {
        EXPECT_TRUE(low[i]) << drawOrder()[i].name;
        EXPECT_TRUE(high[i]) << drawOrder()[i].name;
    }
}

TEST(Instance, EveryRunDrawsANewInstance)
{
    // Each bench has a source of its own, so two fresh sources that started alike would give equal
    // records and fail the test.
    lab::SystemRandom first, second;
    InputCircuitBench a, b;
    a.DrawInstance(first);
    b.DrawInstance(second);
    frontend::ModelParametersT ma, mb;
    frontend::CopyModelParameters(a, ma);
    frontend::CopyModelParameters(b, mb);
    EXPECT_FALSE(ma == mb);
}

TEST(Instance, RecordHoldsExactlyTheModelValues)
{
    lab::SeededRandom rnd(7);
    InputCircuitBench b;
    b.DrawInstance(rnd);
    frontend::ModelParametersT m;
    frontend::CopyModelParameters(b, m);
    const float copies[18] = {m.L2, m.L3, m.L4, m.L5, m.L6, m.C1, m.C2, m.C4, m.C7,
                              m.C8, m.C16, m.C17, m.C18, m.R1, m.R2, m.R3, m.R4, m.R5};
    // Compared with no tolerance and without conversion to units: the copy must hold the same
    // floats as the bench.
    for (std::size_t i = 0; i < 18; ++i)
        EXPECT_EQ(copies[i], b.*drawOrder()[i].member) << drawOrder()[i].name;
}

TEST(Instance, StartSetUpUsesPositionOneOfEverySwitch)
{
    lab::SeededRandom rnd(3);
    InputCircuitBench b;
    b.DrawInstance(rnd);
    // Comes after DrawInstance, as the working values checked below have to equal components
    // already drawn.
    b.SetInitialSetup();
    EXPECT_EQ(b.CircuitMode, 1);
    EXPECT_EQ(b.AntennaR, b.R1);
    EXPECT_EQ(b.AntennaC, b.C1);
    // L1 is a float, and widening it is exact. The double literal 172e-6 would not compare equal.
    EXPECT_EQ(b.TrapL, double(b.L1));
    EXPECT_EQ(b.TrapC, b.C3);
    EXPECT_EQ(b.CouplingC, b.C6);
    EXPECT_EQ(b.CouplingL, b.L3);
    EXPECT_EQ(b.PrimaryC, b.PrimaryBaseC);
    EXPECT_EQ(b.CircuitL, b.L4);
    EXPECT_EQ(b.CircuitFixedC, b.L4FixedC);
    EXPECT_EQ(b.CombinedC, 0.0f);
    EXPECT_EQ(b.LoadR, b.R3);
    EXPECT_EQ(b.LoadC, b.C16);
    for (int sw = 1; sw <= 7; ++sw)
        EXPECT_EQ(b.Position(sw), 1) << sw;
}

}  // namespace
