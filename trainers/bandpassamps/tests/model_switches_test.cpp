// Switches, SA3's locks, power on and off, and the model side of a bench
// update: table button availability and the voltmeter reading.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/RandomSource.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/tests/model_fixture.h"

namespace {

using bandpassamps::Ifamp;
using bandpassamps::ModelParameters;
using bandpasstest::clickTo;
using bandpasstest::poweredOn;

// Binary fractions, so each draw is exact. Benches powered on with this same script get the same
// instance, which lets the tests compare them with exact equality.
const std::vector<double> kDraws = {0.5, 0.5, 0.25, 0.75, 0.125, 0.0625, 0.25, 0.875};

TEST(ModelSwitches, EveryStackCyclesThroughItsPositions)
{
    Ifamp m = poweredOn(kDraws);
    // Each sequence starts one click after the power-up position and ends back on it: SA4 and SA6
    // start at 2, the others at 1. SA1, SA4 and SA10 are clicked while SA3 is at 1, because
    // positions 2 and 3 lock them.
    const std::vector<std::pair<int, std::vector<int>>> cycles = {
        {1, {2, 1}}, {2, {2, 3, 4, 5, 1}}, {4, {1, 2}}, {5, {2, 1}}, {6, {1, 2}},
        {7, {2, 1}}, {8, {2, 3, 1}}, {10, {2, 1}}, {3, {2, 3, 1}},
    };
    for (const auto& [sw, seq] : cycles)
        for (int pos : seq) {
            EXPECT_TRUE(m.ClickSwitch(sw));
            EXPECT_EQ(m.Position(sw), pos) << "SA" << sw;
        }
    EXPECT_FALSE(m.ClickSwitch(9));  // power goes through PowerOn / PowerOff
    EXPECT_FALSE(m.ClickSwitch(11));
}

TEST(ModelSwitches, ModelValuesOfEachPosition)
{
    Ifamp m = poweredOn(kDraws);
    for (int k = 1; k <= 5; ++k) {
        clickTo(m, 2, k);
        EXPECT_EQ(m.NeutralisationCapacitance, m.NeutralisationCapacitorValues[k]);
    }
    // From here each switch first leaves its starting position and then returns, so that both
    // values are produced by a click: SA4 starts at 2, goes to 1, then back to 2.
    clickTo(m, 4, 1);
    EXPECT_EQ(m.NeutralisationOn, 1);
    clickTo(m, 4, 2);
    EXPECT_EQ(m.NeutralisationOn, 0);
    clickTo(m, 5, 2);
    EXPECT_EQ(m.CollectorTap, 0.1f);
    clickTo(m, 5, 1);
    EXPECT_EQ(m.CollectorTap, 1.0f);
    clickTo(m, 6, 1);
    EXPECT_EQ(m.CouplingCapacitance, float(15e-12) + float(7.5e-12));  // the single-precision sum
    clickTo(m, 6, 2);
    EXPECT_EQ(m.CouplingCapacitance, float(15e-12));
    clickTo(m, 7, 2);
    EXPECT_EQ(m.LoadTap, 0.1f);
    clickTo(m, 7, 1);
    EXPECT_EQ(m.LoadTap, 0.3f);
    // Element 0 is filler, because SA8 positions count from 1. The resistors belong to the drawn
    // instance, so they are read from the bench instead of written as constants.
    const float R[4] = {0, m.R5, m.R6, m.R7};
    for (int k : {2, 3, 1}) {
        clickTo(m, 8, k);
        EXPECT_EQ(m.LoadResistance, R[k]);
        EXPECT_EQ(m.LoadCapacitance, m.LoadCapacitanceValues[k]);
    }
}

TEST(ModelSwitches, FilterTopologyLocksAndForcesSA1SA4SA10)
{
    Ifamp m = poweredOn(kDraws);
    // All three switches are put opposite to the positions the filters force (1, 2, 1), so the
    // checks after the SA3 click see a real change.
    clickTo(m, 1, 2);
    clickTo(m, 4, 1);
    clickTo(m, 10, 2);
    ASSERT_EQ(m.NeutralisationOn, 1);
    ASSERT_TRUE(m.ClickSwitch(3));  // to 2
    EXPECT_EQ(m.CircuitMode, 2);
    EXPECT_EQ(m.SwitchSA1, 1);
    EXPECT_EQ(m.SwitchSA4, 2);
    EXPECT_EQ(m.NeutralisationOn, 0);
    EXPECT_EQ(m.SwitchSA10, 1);
    for (int sw : {1, 4, 10}) {
        EXPECT_TRUE(m.IsLocked(sw));
        EXPECT_FALSE(m.ClickSwitch(sw));
    }
    EXPECT_EQ(m.SwitchSA1, 1);
    ASSERT_TRUE(m.ClickSwitch(3));  // to 3: still locked
    EXPECT_EQ(m.CircuitMode, 3);
    EXPECT_FALSE(m.ClickSwitch(4));
    // Spoil the value, so that the check below passes only if returning to topology 1 writes it
    // again.
    m.CircuitCapacitance = 0;
    ASSERT_TRUE(m.ClickSwitch(3));  // back to 1
    EXPECT_EQ(m.CircuitMode, 1);
    EXPECT_EQ(m.CircuitCapacitance, m.CircuitCapacitanceValue);
    EXPECT_EQ(m.CircuitInductance, m.CircuitInductanceValue);
    // The forced positions remain; the earlier 2, 1, 2 is not restored when the lock opens.
    EXPECT_EQ(m.SwitchSA1, 1);
    EXPECT_EQ(m.SwitchSA4, 2);
    EXPECT_EQ(m.SwitchSA10, 1);
    for (int sw : {1, 4, 10})
        EXPECT_FALSE(m.IsLocked(sw));
    EXPECT_TRUE(m.ClickSwitch(4));
    EXPECT_EQ(m.NeutralisationOn, 1);
}

// Switches set while the bench was off: the power-on must measure the
// circuit they show, the same as clicking them after the power-on.
TEST(ModelSwitches, PowerOnTakesTheModelValuesFromThePositionsShown)
{
    // Each position differs from the starting one, so a power-on that kept the starting model
    // values would fail.
    const std::pair<int, int> shown[] = {{2, 4}, {4, 1}, {5, 2}, {6, 1}, {7, 2}, {8, 3}};  // (switch, position)
    Ifamp before;
    for (auto [sw, pos] : shown)
        clickTo(before, sw, pos);
    ModelParameters rec;
    lab::ScriptedRandom rnd(kDraws);
    before.PowerOn(rnd, rec);

    Ifamp after = poweredOn(kDraws);
    for (auto [sw, pos] : shown)
        clickTo(after, sw, pos);

    EXPECT_EQ(before.NeutralisationCapacitance, after.NeutralisationCapacitance);
    EXPECT_EQ(before.NeutralisationOn, 1);
    EXPECT_EQ(before.CollectorTap, 0.1f);
    EXPECT_EQ(before.CouplingCapacitance, after.CouplingCapacitance);
    EXPECT_EQ(before.LoadTap, 0.1f);
    EXPECT_EQ(before.LoadResistance, after.R7);
    EXPECT_EQ(before.LoadCapacitance, after.LoadCapacitance);
    for (int mode : {1, 2, 3}) {
        // Both benches start in mode 1, so one SA3 click per later pass leads to 2 and then 3.
        if (mode > 1) {
            before.ClickSwitch(3);
            after.ClickSwitch(3);
        }
        for (float f : {300.0f, 465.0f, 700.0f})
            EXPECT_EQ(before.StageGain(f), after.StageGain(f)) << mode << " " << f;
    }
}

TEST(ModelSwitches, PowerOffClearsTheSupplyAndAPowerCycleTheLoadResistor)
{
    Ifamp m = poweredOn(kDraws);
    EXPECT_EQ(m.SwitchSA9, 1);
    EXPECT_EQ(m.Transconductance, 0.1f);
    EXPECT_EQ(m.OutputConductance, 1e-4f);
    clickTo(m, 8, 2);
    m.PowerOff();
    EXPECT_EQ(m.SwitchSA9, 2);
    EXPECT_EQ(m.Transconductance, 0.0f);
    EXPECT_EQ(m.OutputConductance, 0.0f);
    EXPECT_EQ(m.SwitchSA8, 2);  // no switch moves
    ModelParameters rec;
    lab::ScriptedRandom rnd({0, 0, 0, 0.5, 0, 0, 0, 0});
    // SA8 still stands at 2, so this power-on has to load the new R6 without a click. Leaving
    // position 2 and returning then checks that the click path uses the new resistor too.
    m.PowerOn(rnd, rec);
    EXPECT_EQ(m.R6, 2350.0f);
    EXPECT_EQ(m.LoadResistance, 2350.0f);  // the new instance's R6
    clickTo(m, 8, 3);
    clickTo(m, 8, 2);
    EXPECT_EQ(m.LoadResistance, 2350.0f);
}

// Enabling rows: switch positions that open each table (others as at start).
struct EnableCase {
    int table;
    std::vector<std::pair<int, int>> set;  // (switch, position), in click order
};

const EnableCase kEnable[] = {
    {1, {}},
    {2, {{4, 1}}},
    {3, {{10, 2}}},
    {4, {{1, 2}}},
    {4, {{1, 2}, {4, 1}, {5, 2}}},
    {5, {{3, 2}, {7, 2}}},
    {5, {{3, 2}, {7, 2}, {8, 3}, {6, 1}, {5, 2}}},  // table 5 ignores SA4, SA5, SA6, SA8
    {6, {{3, 3}}},
    {6, {{3, 3}, {7, 2}, {5, 2}, {2, 3}}},
};

TEST(ModelUpdate, EachTableButtonBecomesAvailableByItsRow)
{
    for (const EnableCase& c : kEnable) {
        SCOPED_TRACE(c.table);
        // A fresh bench for every row, because availability lasts until power-off and would carry
        // over from an earlier row.
        Ifamp m = poweredOn(kDraws);
        for (auto [sw, pos] : c.set)
            clickTo(m, sw, pos);
        m.UpdateBench(lab::TableFlags(6));
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(m.CommandEnabled[n], n == c.table) << "Command(" << n << ")";
    }
}

TEST(ModelUpdate, ButtonsStayAvailableUntilPowerOff)
{
    Ifamp m = poweredOn(kDraws);
    lab::TableFlags filled(6);
    m.UpdateBench(filled);
    ASSERT_TRUE(m.CommandEnabled[1]);
    // SA4 at 1 leaves table 1's set-up and makes table 2's, so button 2 joins button 1.
    clickTo(m, 4, 1);
    m.UpdateBench(filled);
    EXPECT_TRUE(m.CommandEnabled[1]);  // its set-up is gone, it stays
    EXPECT_TRUE(m.CommandEnabled[2]);
    filled[2] = 1;                     // finalised after it became available
    m.UpdateBench(filled);
    EXPECT_TRUE(m.CommandEnabled[2]);
    // The three-circuit filter also forces SA4 back to 2, so the set-ups of tables 1 and 2 are
    // both gone while their buttons remain.
    clickTo(m, 3, 3);
    m.UpdateBench(filled);
    EXPECT_TRUE(m.CommandEnabled[1] && m.CommandEnabled[2] && m.CommandEnabled[6]);
    m.PowerOff();
    m.UpdateBench(filled);
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(m.CommandEnabled[n]);
    EXPECT_EQ(m.VoltmeterReading, 0.0f);
}

TEST(ModelUpdate, AFinalisedTableIsNotMadeAvailable)
{
    Ifamp m = poweredOn(kDraws);
    clickTo(m, 4, 1);
    lab::TableFlags filled(6);
    // Marked before the first update, unlike in the test above: finalising blocks a button that is
    // not yet available but does not withdraw one that is.
    filled[2] = 1;
    m.UpdateBench(filled);
    EXPECT_FALSE(m.CommandEnabled[2]);
}

TEST(ModelUpdate, ReadingIsTheGainAtTheGeneratorTimesItsLevel)
{
    Ifamp m;
    m.GeneratorFrequency = 465;
    m.GeneratorLevel = 0.001f;
    EXPECT_EQ(m.UpdateBench(lab::TableFlags(6)), 0.0f);  // off, no instance yet
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(m.CommandEnabled[n]);
    // The assignment replaces the whole bench, so the generator settings have to be entered again.
    m = poweredOn(kDraws);
    m.GeneratorFrequency = 465;
    m.GeneratorLevel = 0.001f;
    const float K = m.StageGain(465.0f);
    EXPECT_EQ(m.UpdateBench(lab::TableFlags(6)), K * 0.001f);
    EXPECT_EQ(m.VoltmeterReading, K * 0.001f);
    m.DigitalMultiplier = 1000;
    EXPECT_EQ(m.DigitalValue(), 1000.0f * m.VoltmeterReading);
    // The single circuit's gain can stay above zero without supply, so the zero reading has to
    // come from the power state and not from StageGain.
    m.PowerOff();
    EXPECT_EQ(m.UpdateBench(lab::TableFlags(6)), 0.0f);
}

}  // namespace
