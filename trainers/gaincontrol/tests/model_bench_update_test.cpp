// The model side of the bench update: the variant each switch set-up is
// recognised as, the table buttons it shows and enables, the scaling after
// a solved loop, the power-off readings.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/core/VbRuntime.h"

#include "trainers/gaincontrol/tests/model_fixture.h"

namespace {

using gaincontrol::AgcModule;
using gaincontrol::Variant;

// Drives one bench of the gain-control model per switch set-up through UpdateBench and checks what
// it leaves in the public fields. Each row gives the switch positions and the expected variant and
// button sets; benchFor turns it into a powered bench, and on turns the flag arrays into
// comparable sets. Later tests pick rows by index, so the order of kRows matters: 0 is manual, 1
// simple, 4 relay and 5 amplified two stages.
struct Row {
    const char* name;
    int sa1, sa2, sa3, sa4, sa6;
    Variant variant;
    std::set<int> shown;
    std::set<int> enabled;
};

// SA5 = 2 throughout; SA8 = 1.
const Row kRows[] = {
    {"manual", 1, 2, 2, 1, 1, Variant::Manual, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}},
    {"simple", 1, 1, 1, 1, 1, Variant::SimpleAgc, {1, 2, 3, 4, 5, 6}, {5, 6}},
    {"simple SA4 2", 1, 1, 1, 2, 1, Variant::SimpleAgc, {1, 2, 3, 4, 5, 6}, {5, 6}},
    {"amplified one stage", 1, 2, 1, 1, 1, Variant::AmplifiedOneStage, {1, 2, 3, 4, 5, 7}, {7}},
    {"relay", 1, 1, 1, 1, 2, Variant::Relay, {1, 2, 3, 4, 5, 7, 8}, {8}},
    {"amplified two stages", 1, 2, 1, 1, 2, Variant::AmplifiedTwoStages, {9, 10, 11}, {9}},
    {"attenuator SA2 1", 2, 1, 1, 1, 1, Variant::Attenuator, {9, 10, 11}, {10}},
    {"attenuator SA3 2", 2, 2, 2, 1, 1, Variant::Attenuator, {9, 10, 11}, {10}},
    {"combined", 2, 2, 1, 1, 2, Variant::Combined, {9, 10, 11}, {11}},
};

// Collects the numbers of the buttons whose flag is set. Buttons count from 1 to 11, so element 0
// of the array is skipped and a flag set there would go unnoticed.
std::set<int> on(const std::array<bool, 12>& a)
{
    std::set<int> s;
    for (int i = 1; i <= 11; ++i)
        if (a[static_cast<std::size_t>(i)])
            s.insert(i);
    return s;
}

// Two calls with the same arguments give equal benches, because the circuit comes from fixed
// draws; the scaling test relies on this when it compares an updated bench with a fresh one.
AgcModule benchFor(const Row& r, int sa5 = 2)
{
    AgcModule m = gaincontroltest::exampleWith(r.sa1, r.sa2, r.sa3, r.sa4, sa5, r.sa6, 1);
    m.GeneratorFrequency = 465000;
    m.GeneratorLevel = 0.01f;
    m.ModulationDepth = 0.3f;
    m.R8Setting = 3000;
    return m;
}

TEST(BenchUpdate, VariantsShowAndEnableTheirButtons)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        AgcModule m = benchFor(r);
        m.UpdateBench(lab::TableFlags(11));
        EXPECT_EQ(m.LastVariant, r.variant);
        EXPECT_EQ(on(m.CommandVisible), r.shown);
        EXPECT_EQ(on(m.CommandEnabled), r.enabled);
        EXPECT_TRUE(std::isfinite(m.VoltmeterReading));
        EXPECT_GT(m.VoltmeterReading, 0);
    }
}

// A table button is enabled only while its table is still open. For the relay row, filled[8] = 1
// takes away the one enabled button. With SA5 at 1 the flags are all clear, yet nothing may be
// enabled while the shown set stays as it was; the manual row is left out of that half.
TEST(BenchUpdate, FinalisedTablesAndSA5InPosition1KeepButtonsDisabled)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        lab::TableFlags filled(11);
        for (int t : r.enabled)
            filled[t] = 1;
        AgcModule m = benchFor(r);
        m.UpdateBench(filled);
        EXPECT_TRUE(on(m.CommandEnabled).empty());
        if (r.variant != Variant::Manual) {
            AgcModule s = benchFor(r, 1);
            s.UpdateBench(lab::TableFlags(11));
            EXPECT_TRUE(on(s.CommandEnabled).empty());
            EXPECT_EQ(on(s.CommandVisible), r.shown);
        }
    }
}

TEST(BenchUpdate, ASetUpOfNoVariantKeepsTheButtonsShownAndEnablesNone)
{
    AgcModule m = benchFor(kRows[1]);
    m.UpdateBench(lab::TableFlags(11));
    const auto shown = on(m.CommandVisible);
    // From the simple row this gives SA1 to SA4 and SA6 as 1, 2, 1, 2, 2, which matches no row of
    // the table. The switches are plain fields, so ApplySwitchValues has to follow before the
    // update.
    m.SwitchSA2 = 2;
    m.SwitchSA4 = 2;
    m.SwitchSA6 = 2;
    m.ApplySwitchValues();
    // Zeroed as a marker: the first update may have left a voltage here, and only a solved loop
    // would overwrite the 0.
    m.ControlVoltage = 0;
    m.UpdateBench(lab::TableFlags(11));
    EXPECT_EQ(m.LastVariant, Variant::None);
    EXPECT_EQ(on(m.CommandVisible), shown);
    EXPECT_TRUE(on(m.CommandEnabled).empty());
    EXPECT_EQ(m.ControlVoltage, 0);  // no loop solved
}

TEST(BenchUpdate, RelayScalesTheStage2TransconductanceButNotItsCurrent)
{
    AgcModule m = benchFor(kRows[4]);
    m.UpdateBench(lab::TableFlags(11));
    ASSERT_GT(m.ControlVoltage, 0);
    AgcModule fresh = benchFor(kRows[4]);
    fresh.CalcOperatingPoints();
    EXPECT_EQ(m.EmitterCurrent[2], fresh.EmitterCurrent[2]);
    // The ratio of unregulated to regulated gain. If regulation took a gain from 20 to 10, the
    // ratio would be 2 and the transconductance half that of the fresh bench.
    const double r2 = double(m.Stage2Gain) / m.RegulatedStage2Gain;
    EXPECT_NEAR(m.Stage2Transconductance, fresh.Stage2Transconductance / r2, 1e-6 * m.Stage2Transconductance);
    const double r1 = double(m.Stage1Gain) / m.RegulatedStage1Gain;
    EXPECT_NEAR(m.EmitterCurrent[1], fresh.EmitterCurrent[1] / r1, 1e-6 * m.EmitterCurrent[1]);
    // The two-stage variant scales the stage-2 current too.
    AgcModule t = benchFor(kRows[5]);
    // Only this bench gets ten times the level set by benchFor; tf keeps 0.01, so the comparison
    // also needs operating currents that do not depend on the level.
    t.GeneratorLevel = 0.1f;
    t.UpdateBench(lab::TableFlags(11));
    AgcModule tf = benchFor(kRows[5]);
    tf.CalcOperatingPoints();
    ASSERT_GT(t.ControlVoltage, 0);
    EXPECT_NEAR(t.EmitterCurrent[2], tf.EmitterCurrent[2] / (double(t.Stage2Gain) / t.RegulatedStage2Gain),
                1e-6 * tf.EmitterCurrent[2]);
}

TEST(BenchUpdate, PowerOffReadsZero)
{
    AgcModule m = benchFor(kRows[0]);
    m.UpdateBench(lab::TableFlags(11));
    // Taken while the supply is on. With no emitter current the drop across the emitter resistor
    // vanishes, and the base reading must equal this kept value rather than 0.
    const float Ube = m.Stage1BaseEmitterVoltage;
    m.SwitchSA7 = 2;
    m.SupplyVoltage = 0;
    m.UpdateBench(lab::TableFlags(11));
    EXPECT_TRUE(on(m.CommandEnabled).empty());
    EXPECT_EQ(m.VoltmeterReading, 0);
    EXPECT_EQ(m.EmitterCurrent[1], 0);
    EXPECT_EQ(m.MilliammeterValue(), 0);
    EXPECT_EQ(m.CollectorReading(), 0);  // Ub ≥ Uc: the emitter's 0 V
    EXPECT_EQ(m.BaseVoltage(), Ube);
}

}  // namespace

namespace {

TEST(BenchUpdate, ReadingTexts)
{
    AgcModule m = benchFor(kRows[1]);
    m.UpdateBench(lab::TableFlags(11));
    const double mA = double(m.EmitterCurrent[1]) * 1000;
    EXPECT_EQ(m.MilliammeterText(','), lab::vbFormat(mA, "0.000", ','));
    EXPECT_NE(m.MilliammeterText(',').find(','), std::string::npos);
    // Uб = Re1·Iэ + Uбэ; Uк = Eк − (Iб + Iэ)·Rc1 (above Uб here).
    const float Ub = float(910.0 * m.EmitterCurrent[1] + m.Stage1BaseEmitterVoltage);
    const float Uc = float(12 - (double(m.Stage1BaseCurrent) + m.EmitterCurrent[1]) * 2400);
    // The collector formula holds only while the base is below the collector; otherwise the
    // reading is the emitter's voltage, so the test stops here.
    ASSERT_LT(Ub, Uc);
    EXPECT_EQ(m.BaseText('.'), "Uб=-" + lab::vbFormat(Ub, "0.0", '.'));
    EXPECT_EQ(m.CollectorText('.'), "Uк=-" + lab::vbFormat(Uc, "0.0", '.'));
    EXPECT_EQ(m.DistortionText(','), "0,0");  // SA8 = 1: the meter reads 0
    m.SwitchSA8 = 2;
    m.UpdateBench(lab::TableFlags(11));
    ASSERT_GT(m.DistortionReading, 0);
    EXPECT_EQ(m.DistortionText('.'), lab::vbFormat(m.DistortionValue, "0.0", '.'));
    m.SwitchSA7 = 2;
    m.SupplyVoltage = 0;
    m.UpdateBench(lab::TableFlags(11));
    EXPECT_EQ(m.MilliammeterText('.'), "0.000");
    // The minus sign belongs to the fixed prefix, so it stays even at a reading of zero.
    EXPECT_EQ(m.CollectorText(','), "Uк=-0,0");
}

}  // namespace

