/*
 * Tests how a bench instance gets its component values. Repeated draws are checked for range,
 * whole units and distribution, scripted random numbers pin the exact results, and equal seeds
 * must give equal circuits. The last test follows new values through power-on into the load fields
 * selected by the switches. One table of member pointers describes the drawn fields, so the same
 * loops serve them all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;

struct Drawn {
    const char* name;
    float AM_Module::*member;
    // The size of one step in the field's own unit; lo and hi count such steps, so 500 with 1e-12
    // means 500 pF.
    double unit;
    int lo, hi;
};

const Drawn kDrawn[] = {
    {"InputCapacitance", &AM_Module::InputCapacitance, 1e-12, 500, 700},
    {"IfCapacitance", &AM_Module::IfCapacitance, 1e-12, 500, 700},
    {"TransistorLoadCapacitance", &AM_Module::TransistorLoadCapacitance, 1e-9, 15, 25},
    {"WeakLoadCapacitance", &AM_Module::WeakLoadCapacitance, 1e-12, 900, 1100},
    {"TransistorLoadResistance", &AM_Module::TransistorLoadResistance, 1, 2200, 2700},
    {"WeakLoadResistance1", &AM_Module::WeakLoadResistance1, 1, 4300, 4800},
    {"WeakLoadResistance2", &AM_Module::WeakLoadResistance2, 1, 9000, 9500},
    {"SupplyVoltage", &AM_Module::SupplyVoltage, 1, 9, 14},
};

TEST(RandomizeCircuit, WholeUnitsInRangeWithEndsHalfAsLikely)
{
    AM_Module m;
    lab::SeededRandom rnd(2024);
    constexpr int kDraws = 100000;
    std::map<int, int> counts[std::size(kDrawn)];
    for (int i = 0; i < kDraws; ++i) {
        m.RandomizeCircuit(rnd);
        for (std::size_t d = 0; d < std::size(kDrawn); ++d) {
            const double v = (m.*kDrawn[d].member) / kDrawn[d].unit;
            const long n = std::lround(v);
            ASSERT_NEAR(v, n, 1e-4 * n) << kDrawn[d].name;
            // Exact equality holds only if the value is the whole number times its unit, computed
            // in double and then rounded once to float.
            ASSERT_EQ(m.*kDrawn[d].member, static_cast<float>(n * kDrawn[d].unit)) << kDrawn[d].name;
            ASSERT_GE(n, kDrawn[d].lo) << kDrawn[d].name;
            ASSERT_LE(n, kDrawn[d].hi) << kDrawn[d].name;
            ++counts[d][static_cast<int>(n)];
        }
        ASSERT_EQ(m.StrongLoadCapacitance1, 130e-12f);
        ASSERT_EQ(m.StrongLoadCapacitance2, 6800e-12f);
        ASSERT_EQ(m.StrongLoadResistance1, 100000);
        ASSERT_EQ(m.StrongLoadResistance2, 10000);
        ASSERT_EQ(m.NextStageResistanceInit, 100000);
    }
    // χ² against inner values of weight 1 and ends of weight 1/2.
    for (std::size_t d = 0; d < std::size(kDrawn); ++d) {
        const int span = kDrawn[d].hi - kDrawn[d].lo;
        double chi2 = 0;
        for (int v = kDrawn[d].lo; v <= kDrawn[d].hi; ++v) {
            // Rounding to whole units gives each end only half an interval. For 500 to 700 the
            // span is 200, so an inner value is expected 500 times in 100000 draws and an end 250
            // times. The weights add up to 1.
            const double p = (v == kDrawn[d].lo || v == kDrawn[d].hi ? 0.5 : 1.0) / span;
            const double e = p * kDraws;
            // A value that was never drawn reads as 0 and so adds its full expected count to the
            // sum.
            const double o = counts[d][v];
            chi2 += (o - e) * (o - e) / e;
        }
        // span degrees of freedom; mean span, sd √(2·span): 5 sd above.
        EXPECT_LT(chi2, span + 5 * std::sqrt(2.0 * span) + 10) << kDrawn[d].name;
    }
}

TEST(RandomizeCircuit, AFixedSeedReproducesAndDrawsDiffer)
{
    AM_Module a, b;
    lab::SeededRandom ra(5), rb(5);
    a.RandomizeCircuit(ra);
    b.RandomizeCircuit(rb);
    for (const Drawn& d : kDrawn)
        EXPECT_EQ(a.*d.member, b.*d.member) << d.name;
    // One stream: the two capacitances of one call are separate draws.
    int equal = 0;
    for (int i = 0; i < 200; ++i) {
        a.RandomizeCircuit(ra);
        equal += a.InputCapacitance == a.IfCapacitance;
    }
    // Two independent draws agree about once in 200 calls, so 20 leaves a wide margin, while a
    // shared draw would agree all 200 times.
    EXPECT_LT(equal, 20);
}

TEST(RandomizeCircuit, ExactDraws)
{
    // u = 0.5 gives the middles (halves to even: 600, 20, 1000, 2450, 4550, 9250, 11.5 → 12).
    lab::ScriptedRandom rnd({0.5, 0.0, 0.999, 0.5, 0.5, 0.5, 0.5, 0.5});
    AM_Module m;
    // Takes one number per field in a fixed order. The 0.0 and 0.999 land on the second and third
    // fields, so a changed order would show up as wrong values.
    m.RandomizeCircuit(rnd);
    EXPECT_EQ(m.InputCapacitance, 600e-12f);
    EXPECT_EQ(m.IfCapacitance, 500e-12f);
    EXPECT_EQ(m.TransistorLoadCapacitance, 25e-9f);
    EXPECT_EQ(m.WeakLoadCapacitance, 1000e-12f);
    EXPECT_EQ(m.TransistorLoadResistance, 2450);
    EXPECT_EQ(m.WeakLoadResistance1, 4550);
    EXPECT_EQ(m.WeakLoadResistance2, 9250);
    EXPECT_EQ(m.SupplyVoltage, 12);
}

TEST(PowerOn, CopiesTheSelectedLoadFromTheNewDraw)
{
    for (int sa1 : {1, 2, 3}) {
        for (int sa5 : {1, 2}) {
            // Loaded from a different seed than the one used at power-on, so that load values left
            // over from loading can be told apart from the new draw.
            AM_Module m = envdetectorstest::loaded(7);
            while (m.SA1Position != sa1)
                m.ClickSwitch(1);
            if (m.SA5Position != sa5)
                m.ClickSwitch(5);
            m.ClickSwitch(3);  // SA3 to 2: coupling 0.1
            lab::SeededRandom rnd(99);
            m.PowerOn(rnd);
            AM_Module fresh;
            lab::SeededRandom again(99);
            // Repeats the draw from the same seed on a bare model. This matches only while
            // power-on takes the circuit values first from its random source.
            fresh.RandomizeCircuit(again);
            if (sa1 == 1) {
                EXPECT_EQ(m.LoadResistance, fresh.TransistorLoadResistance);
                EXPECT_EQ(m.LoadCapacitance, fresh.TransistorLoadCapacitance);
            } else if (sa1 == 3) {
                EXPECT_EQ(m.LoadResistance, sa5 == 2 ? fresh.WeakLoadResistance2 : fresh.WeakLoadResistance1);
                EXPECT_EQ(m.LoadCapacitance, fresh.WeakLoadCapacitance);
            } else {
                EXPECT_EQ(m.LoadResistance, 100000);
                EXPECT_EQ(m.LoadCapacitance, 130e-12f);
            }
            // The coupling comes from a switch and not from the draw, so it must survive power-on.
            EXPECT_EQ(m.CouplingFactor, 0.1f);
            EXPECT_EQ(m.SupplyVoltage, fresh.SupplyVoltage);
        }
    }
}

}  // namespace
