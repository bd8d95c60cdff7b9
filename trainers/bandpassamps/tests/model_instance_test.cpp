// The random circuit instance: draws, their order and rounding, the fixed
// values, the record's model block, and what a seed reproduces.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/RandomSource.h"
#include "trainers/bandpassamps/model/Ifamp.h"

namespace {

using bandpassamps::Ifamp;
using bandpassamps::ModelParameters;

// Runs the bench's random circuit against scripted and seeded sources and compares its members
// with the ModelParameters block that the same call fills. Scripted draws pin an instance to whole
// numbers worked out in advance; seeded ones show that a seed repeats and that successive
// power-ons vary. A reading run starts at power-on, steps SA3 through three modes and folds the
// record and all readings into one value that is compared as a whole. A random source keeps its
// position between calls, so runs meant to match each need a source of their own.
struct DrawCase {
    const char* name;
    std::vector<double> r;  // L2, Cbk, R5, R6, R7, Roe2, Ek, G11
    // Worked out by hand: nint(A + W r), halves to the even number.
    int L2_uH, Cbk_pF, R5, R6, R7, Roe2_k, Ek, G11_ohm;
};

// The zero row gives the lower bounds A. The top row reaches A + W only through rounding: L2 is 20
// + 5 * 0.99999 = 24.99995, so 25. The halves are binary fractions, so 500 + 1000 * 0.0625 is
// exactly 562.5 and no representation error decides the direction.
const DrawCase kDraws[] = {
    {"bottom", {0, 0, 0, 0, 0, 0, 0, 0}, 20, 5, 3500, 2200, 620, 500, 9, 2500},
    // 22.5 → 22, 17.5 → 18, 10.5 → 10, 562.5 → 562: halves to even.
    {"halves", {0.5, 0.5, 0.25, 0.75, 0.125, 0.0625, 0.25, 0.875}, 22, 18, 3625, 2425, 645, 562, 10, 3025},
    // 1437.5 → 1438, 13.5 → 14.
    {"mixed", {0.875, 0.1875, 0.5, 0.5, 0.5, 0.9375, 0.75, 0}, 24, 10, 3750, 2350, 720, 1438, 14, 2500},
    {"top", {0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999}, 25, 30, 4000, 2500, 820,
     1500, 15, 3100},
};

TEST(ModelInstance, DrawsInTheirOrderWithHalvesToEven)
{
    for (const DrawCase& c : kDraws) {
        SCOPED_TRACE(c.name);
        lab::ScriptedRandom rnd(c.r);
        Ifamp m;
        ModelParameters rec;
        m.RandomizeCircuit(rnd, rec);
        // The draws are positional, so one too many or too few would shift every later part onto
        // its neighbour's number.
        EXPECT_EQ(rnd.drawsTaken(), 8u);
        EXPECT_EQ(rnd.reseedCount(), 1u);  // seeded once per instance, not before every step
        // The product is formed in double and narrowed once. The comparison is exact, so a product
        // taken in float could miss by the last bit.
        EXPECT_EQ(m.L2, float(c.L2_uH * 1e-6));
        EXPECT_EQ(m.Cbk, float(c.Cbk_pF * 1e-12));
        EXPECT_EQ(m.R5, float(c.R5));
        EXPECT_EQ(m.R6, float(c.R6));
        EXPECT_EQ(m.R7, float(c.R7));
        EXPECT_EQ(m.Roe2, float(c.Roe2_k * 1000));
        EXPECT_EQ(m.Ek, float(c.Ek));
        // Drawn as a resistance but held as a conductance: 2500 ohm gives 0.0004 S. The rounding
        // applies to the ohms, before the reciprocal.
        EXPECT_EQ(m.G11, float(1.0 / c.G11_ohm));
        EXPECT_EQ(rec.ModelL2, m.L2);
        EXPECT_EQ(rec.ModelCbk, m.Cbk);
        EXPECT_EQ(rec.ModelR5, m.R5);
        EXPECT_EQ(rec.ModelR6, m.R6);
        EXPECT_EQ(rec.ModelR7, m.R7);
        EXPECT_EQ(rec.ModelRoe2, m.Roe2);
        EXPECT_EQ(rec.ModelEk, m.Ek);
        EXPECT_EQ(rec.ModelG11, m.G11);
    }
}

TEST(ModelInstance, FixedValuesAndTheStartUpModelValues)
{
    lab::ScriptedRandom rnd({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    Ifamp m;
    ModelParameters rec;
    // Set beforehand to a value other than zero, so that even a write of zero would show.
    rec.ModelSpare = 7;
    m.RandomizeCircuit(rnd, rec);
    EXPECT_EQ(rec.ModelL, float(250e-6));
    for (float v : {rec.ModelL3, rec.ModelL4, rec.ModelL5, rec.ModelL6, rec.ModelL7})
        EXPECT_EQ(v, float(250e-6));
    EXPECT_EQ(rec.ModelCn1, float(3.3 * 1e-12));
    EXPECT_EQ(rec.ModelCn2, float(22e-12));
    EXPECT_EQ(rec.ModelCn3, float(56e-12));
    EXPECT_EQ(rec.ModelCn4, float(91e-12));
    EXPECT_EQ(rec.ModelCn5, float(160e-12));
    EXPECT_EQ(rec.ModelCcAdd, float(7.5e-12));
    EXPECT_EQ(rec.ModelCc, float(15e-12));
    EXPECT_EQ(rec.ModelCload1, float(24e-12));
    EXPECT_EQ(rec.ModelCload2, float(100e-12));
    EXPECT_EQ(rec.ModelCload3, float(360e-12));
    EXPECT_EQ(rec.ModelSpare, 7);  // nothing writes it

    // The model values of the start-up positions, the supply off.
    EXPECT_EQ(m.NeutralisationCapacitance, rec.ModelCn1);
    EXPECT_EQ(m.NeutralisationOn, 0);
    EXPECT_EQ(m.CollectorTap, 1.0f);
    EXPECT_EQ(m.CouplingCapacitance, rec.ModelCc);
    EXPECT_EQ(m.LoadTap, 0.3f);
    // The one start-up value here that follows a draw: R5 at 0.5 is 3500 + 500 * 0.5 = 3750.
    EXPECT_EQ(m.LoadResistance, m.R5);
    EXPECT_EQ(m.LoadCapacitance, rec.ModelCload1);
    EXPECT_EQ(m.CircuitInductance, float(250e-6));
    EXPECT_EQ(m.CircuitCapacitance, float(470e-12));
    EXPECT_EQ(m.FilterCouplingCapacitance[1], float(5.1e-12));
    EXPECT_EQ(m.FilterCouplingCapacitance[2], float(5.1e-12));
    EXPECT_EQ(m.SourceConductance, 0.02f);
    EXPECT_EQ(m.CouplingFactor, 0.9f);
    EXPECT_EQ(m.NominalTransconductance, 0.1f);
    // Zero although the nominal value is already 0.1: the circuit is drawn, but PowerOn has not
    // been called.
    EXPECT_EQ(m.Transconductance, 0.0f);
    EXPECT_EQ(m.OutputConductance, 0.0f);
}

// The instance and everything measured on it from one seed.
struct Measured {
    ModelParameters rec;
    std::vector<float> gains;
    // Compares the record, then the gains element by element with exact float equality, so a NaN
    // reading would make a run unequal even to its own repeat.
    bool operator==(const Measured&) const = default;
};

// Builds a new source and a new bench on each call, so nothing carries over and two calls with one
// seed can differ only if the model does.
Measured measure(std::uint64_t seed)
{
    lab::SeededRandom rnd(seed);
    Ifamp m;
    Measured out;
    m.PowerOn(rnd, out.rec);
    for (int mode = 1; mode <= 3; ++mode) {
        // Mode 1 is taken as power-on leaves it; each later pass clicks SA3 once, two clicks in
        // all.
        if (mode > 1)
            m.ClickSwitch(3);
        for (float f : {200.0f, 455.5f, 465.0f, 800.0f})
            out.gains.push_back(m.StageGain(f));
        // Set again on every pass, so each UpdateBench starts from the same generator whatever the
        // click before it changed. Each mode adds five readings, fifteen in a run.
        m.GeneratorFrequency = 465;
        m.GeneratorLevel = 0.01f;
        out.gains.push_back(m.UpdateBench(lab::TableFlags(6)));
    }
    return out;
}

TEST(ModelInstance, AFixedSeedReproducesTheInstanceAndItsReadings)
{
    EXPECT_EQ(measure(2027), measure(2027));
    EXPECT_NE(measure(2027).rec, measure(2028).rec);
}

TEST(ModelInstance, EveryPowerOnDrawsANewInstanceFromTheSameSource)
{
    // Declared outside the loop on purpose: a source seeded anew for each pass would give six
    // equal instances.
    lab::SeededRandom rnd(5);
    Ifamp m;
    std::vector<ModelParameters> seen;
    for (int k = 0; k < 6; ++k) {
        ModelParameters rec;
        m.PowerOn(rnd, rec);
        m.PowerOff();
        // Read after PowerOff, so the drawn values must outlast it. Scaling a float by 1e6 need
        // not land on a whole number, hence the added 0.5 before truncation and the tolerant
        // comparison; R5 is held in whole ohms and is compared exactly.
        EXPECT_FLOAT_EQ(m.L2 * 1e6f, float(int(m.L2 * 1e6f + 0.5f)));  // whole µH
        EXPECT_EQ(m.R5, float(int(m.R5)));
        EXPECT_EQ(m.Roe2, 1000 * float(int(m.Roe2 / 1000)));
        seen.push_back(rec);
    }
    // Six records give five neighbouring pairs. Asking for four leaves room for one chance repeat,
    // since rounding makes the set of instances finite.
    int distinct = 0;
    for (std::size_t i = 1; i < seen.size(); ++i)
        distinct += !(seen[i] == seen[i - 1]);
    EXPECT_GE(distinct, 4);
}

}  // namespace
