// The random instance: the ten draws in their order from one seeding, the
// nearest integer with halves to even, the scaling to SI units, the fixed
// values and the copy into the record's model block.
#include <gtest/gtest.h>

#include "trainers/rfamplifier/tests/model_fixture.h"

namespace {

using namespace rfamptest;
using rfamplifier::ModelParameters;
using rfamplifier::Rfamp;

struct Drawn {
    const char* what;
    std::vector<double> draws;
    // Eк rb h21 Lк(µH) C13(pF) C14(pF) L2(µH) C22(pF) G22(1e-5 S) Q, by hand.
    int Ek, rb, h21, Lk, C13, C14, L2, C22, G22, Q;
};

// Worked by hand: r × width + low, nearest integer, halves to even.  With
// r = 0.5 Eк (12.5), rb (17.5), C22 (12.5) and Q (47.5) fall on halves:
// 12, 18, 12 and 48.  In "near halves" each r × width + low would be a
// half, but r is a single: 0.1 lies just above (Eк 10.5000000075 → 11), the
// others just below (rb 5.4999999888 → 5, h21 → 140, Lк → 374, C13 → 75,
// L2 → 400, C22 → 15, G22 → 4).
const Drawn kDrawn[] = {
    {"bottom", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 5, 50, 250, 50, 150, 400, 5, 1, 25},
    {"top", std::vector<double>(10, 0.9999), 15, 30, 150, 500, 150, 250, 800, 20, 11, 70},
    {"halves", std::vector<double>(10, 0.5), 12, 18, 100, 375, 100, 200, 600, 12, 6, 48},
    {"near halves", {0.1, 0.02, 0.905, 0.498, 0.255, 0.9949, 0.00125, 0.7, 0.35, 0.01},
     11, 5, 140, 374, 75, 249, 400, 15, 4, 25},
};

TEST(ModelInstance, TenDrawsInTheirOrderGiveTheHandWorkedInstance)
{
    for (const Drawn& d : kDrawn) {
        SCOPED_TRACE(d.what);
        Rfamp m;
        ModelParameters rec;
        lab::ScriptedRandom rnd(d.draws);
        m.RandomizeCircuit(rnd, rec);
        EXPECT_EQ(rnd.drawsTaken(), 10u);
        EXPECT_EQ(rnd.reseedCount(), 1u);
        EXPECT_EQ(m.SupplyVoltageSetting, d.Ek);
        EXPECT_EQ(m.BaseResistance, float(d.rb));
        EXPECT_EQ(m.CurrentGain, float(d.h21));
        EXPECT_EQ(m.TankInductance, float(d.Lk * 1e-6));
        EXPECT_EQ(m.LoadCapacitance1, float(d.C13 * 1e-12));
        EXPECT_EQ(m.LoadCapacitance2, float(d.C14 * 1e-12));
        EXPECT_EQ(m.CorrectionInductance, float(d.L2 * 1e-6));
        EXPECT_EQ(m.OutputCapacitance, float(d.C22 * 1e-12));
        EXPECT_EQ(m.OutputConductance, float(d.G22 * 1e-5));
        EXPECT_EQ(m.TankQ, d.Q);
        // The record: Eк, rb, h21 and Q whole, the others in SI units.
        EXPECT_EQ(rec.SupplyVoltageSetting, d.Ek);
        EXPECT_EQ(rec.BaseResistance, d.rb);
        EXPECT_EQ(rec.CurrentGain, d.h21);
        EXPECT_EQ(rec.TankInductance, m.TankInductance);
        EXPECT_EQ(rec.LoadCapacitance1, m.LoadCapacitance1);
        EXPECT_EQ(rec.LoadCapacitance2, m.LoadCapacitance2);
        EXPECT_EQ(rec.CorrectionInductance, m.CorrectionInductance);
        EXPECT_EQ(rec.OutputCapacitance, m.OutputCapacitance);
        EXPECT_EQ(rec.OutputConductance, m.OutputConductance);
        EXPECT_EQ(rec.TankQ, d.Q);
    }
}

TEST(ModelInstance, FixedValuesAndStartTapsAreSetWithEveryInstance)
{
    Rfamp m;
    ModelParameters rec;
    lab::ScriptedRandom rnd(std::vector<double>(10, 0.5));
    m.RandomizeCircuit(rnd, rec);
    EXPECT_EQ(m.AperiodicResistances, (std::array<float, 5>{0, 300, 1200, 3600, 3600}));
    EXPECT_EQ(m.BiasResistances, (std::array<float, 3>{0, 33000, 110000}));
    EXPECT_EQ(m.LoadResistances, (std::array<float, 3>{0, 2000, 1000}));
    EXPECT_EQ(m.DividerLowerResistance, 10000);
    EXPECT_EQ(m.FilterResistance, 470);
    EXPECT_EQ(m.EmitterResistance, 1000);
    EXPECT_EQ(m.GeneratorResistance, 50);
    EXPECT_EQ(m.CollectorTap, 0.2f);
    EXPECT_EQ(m.LoadTap, 0.08f);
    EXPECT_EQ(m.PreselectorInputTap, 0.1f);
    EXPECT_EQ(m.PreselectorOutputTap, 0.25f);
    EXPECT_EQ(m.DividerUpperResistance, 33000);
    EXPECT_EQ(m.LoadResistance, 2000);
    EXPECT_EQ(m.LoadCapacitance, m.LoadCapacitance1);
}

// One stream for a run: two power-ons from one seeded source give two
// instances, and the same seed gives the same pair again.
TEST(ModelInstance, EveryPowerOnDrawsANewInstanceAndASeedRepeatsThem)
{
    auto twoPowerOns = [](std::uint64_t seed) {
        lab::SeededRandom rnd(seed);
        Rfamp m;
        rfamplifier::ReportRecord r1, r2;
        m.PowerOn(rnd, r1);
        m.PowerOff();
        m.PowerOn(rnd, r2);
        return std::pair{r1.Model, r2.Model};
    };
    const auto [a, b] = twoPowerOns(11);
    EXPECT_NE(a, b);
    EXPECT_EQ(twoPowerOns(11), std::pair(a, b));
    // Every value within its range.
    for (const ModelParameters& p : {a, b}) {
        EXPECT_GE(p.SupplyVoltageSetting, 10);
        EXPECT_LE(p.SupplyVoltageSetting, 15);
        EXPECT_GE(p.TankQ, 25);
        EXPECT_LE(p.TankQ, 70);
        EXPECT_GE(p.TankInductance, 250e-6f);
        EXPECT_LE(p.TankInductance, 500e-6f);
        EXPECT_GE(p.OutputConductance, 1e-5f);
        EXPECT_LE(p.OutputConductance, 11e-5f);
    }
}

}  // namespace
