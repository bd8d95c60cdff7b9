// Properties of the stage model that hold for every instance, and what each
// topology does not read.
#include <gtest/gtest.h>

#include <vector>

#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/tests/model_fixture.h"

namespace {

using bandpassamps::Ifamp;
using bandpasstest::clickTo;
using bandpasstest::poweredOn;

// Each row scripts the eight random draws of one power-on. The first three rows put all draws at
// the bottom, middle and top of the range; the last two mirror each other, 0 against 0.99999, with
// the seventh draw held at 0.5, so that opposite extremes are also combined.
const std::vector<std::vector<double>> kInstances = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
    {0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999, 0.99999},
    {0.99999, 0, 0.99999, 0, 0.99999, 0, 0.5, 0.99999},
    {0, 0.99999, 0, 0.99999, 0, 0.99999, 0.5, 0},
};

TEST(ModelStage, SingleCircuitPeakByCollectorTap)
{
    for (const auto& d : kInstances)
        for (int load = 1; load <= 3; ++load)
            for (int tap = 1; tap <= 2; ++tap) {
                Ifamp m = poweredOn(d);
                clickTo(m, 8, load);
                clickTo(m, 5, tap);
                // Scanned after both clicks, so that slot 1 describes the circuit the switches now
                // show.
                m.FindResonances();
                SCOPED_TRACE(::testing::Message() << "Cbk " << m.Cbk << " L2 " << m.L2 << " load " << load);
                if (tap == 2) {
                    EXPECT_GE(m.ResonanceFrequency[1], 450.0f);
                    EXPECT_LE(m.ResonanceFrequency[1], 464.0f);
                } else {
                    EXPECT_GE(m.ResonanceFrequency[1], 385.0f);
                    EXPECT_LE(m.ResonanceFrequency[1], 450.0f);
                }
            }
}

// PowerOff zeroes the transconductance, yet the single circuit keeps a positive gain with SA4 at 2
// and at 1, while both filters give exactly zero. SA4 is clicked before SA3, which locks it in
// modes 2 and 3.
TEST(ModelStage, WithoutSupplyTheFiltersAreSilentAndTheSingleCircuitPassesThrough)
{
    Ifamp m = poweredOn(kInstances[1]);
    m.PowerOff();
    EXPECT_GT(m.StageGain(465.0f), 0.0f);
    clickTo(m, 4, 1);
    EXPECT_GT(m.StageGain(465.0f), 0.0f);
    clickTo(m, 3, 2);
    EXPECT_EQ(m.StageGain(465.0f), 0.0f);
    clickTo(m, 3, 3);
    EXPECT_EQ(m.StageGain(465.0f), 0.0f);
}

TEST(ModelStage, AnUnknownTopologyGivesZero)
{
    Ifamp m = poweredOn(kInstances[1]);
    // Written directly, because SA3 cycles only through 1, 2 and 3.
    m.CircuitMode = 4;
    EXPECT_EQ(m.StageGain(465.0f), 0.0f);
}

TEST(ModelStage, WhatEachTopologyDoesNotRead)
{
    for (int mode : {2, 3}) {
        Ifamp m = poweredOn(kInstances[2]);
        clickTo(m, 3, mode);
        const float k0 = m.StageGain(458.0f);
        // SA1, SA10 and the neutralisation flag are assigned, not clicked, since the filter modes
        // lock their switches.
        m.SwitchSA1 = 2;
        m.SwitchSA10 = 2;
        m.NeutralisationOn = 1;
        clickTo(m, 2, 5);
        clickTo(m, 5, 2);
        EXPECT_EQ(m.StageGain(458.0f), k0) << mode;
        if (mode == 3) {
            clickTo(m, 6, 1);
            clickTo(m, 7, 2);
            EXPECT_EQ(m.StageGain(458.0f), k0);
        }
    }
    Ifamp m = poweredOn(kInstances[2]);
    const float k0 = m.StageGain(440.0f);
    clickTo(m, 2, 5);  // neutralisation disconnected: the capacitor does nothing
    EXPECT_EQ(m.StageGain(440.0f), k0);
    clickTo(m, 6, 1);
    clickTo(m, 7, 2);
    EXPECT_EQ(m.StageGain(440.0f), k0);
}

TEST(ModelStage, TwoCircuitMaximaLieFurtherApartWithTheLargerCoupling)
{
    for (const auto& d : kInstances) {
        // Indexed by the SA6 position, so element 0 is unused. Position 1 couples through 22.5 pF,
        // position 2 through 15 pF.
        float spread[3] = {};
        for (int sa6 : {1, 2}) {
            Ifamp m = poweredOn(d);
            clickTo(m, 3, 2);
            clickTo(m, 6, sa6);
            m.FindResonances();
            // An unused slot holds 0, which would make the spread negative, so the test stops here
            // first.
            ASSERT_NE(m.ResonanceFrequency[2], 0.0f);
            EXPECT_EQ(m.ResonanceFrequency[3], 0.0f);
            EXPECT_LT(m.ResonanceFrequency[1], 465.0f + 20);
            EXPECT_GT(m.ResonanceFrequency[2], 465.0f - 20);
            spread[sa6] = m.ResonanceFrequency[2] - m.ResonanceFrequency[1];
        }
        EXPECT_GT(spread[1], spread[2]);
    }
}

}  // namespace
