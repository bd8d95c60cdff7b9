// R8's knob range in its two modes, the switch positions by number, and the
// regime warning left standing at power-off.
#include <gtest/gtest.h>

#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;

TEST(R8Knob, PressFlipsOnlyOnArgumentZeroAndKeepsTheSetting)
{
    AM_Module m = envdetectorstest::loaded();
    // The load's mode is fine: the knob's range is 0 … 470.
    EXPECT_EQ(m.R8KnobMode, -1);
    EXPECT_EQ(m.R8KnobRange().maximum, 470);
    m.TurnR8(235, -1);
    ASSERT_EQ(m.R8Setting, 2350.0f);
    struct Step {
        int argument;
        int mode;
        double maximum, position;
    };
    const Step steps[] = {{0, 1, 4700, 2350}, {1, 1, 4700, 2350}, {0, -1, 470, 235}, {2, -1, 470, 235}, {0, 1, 4700, 2350}};
    for (const Step& s : steps) {
        const AM_Module::KnobRange r = m.PressR8(s.argument);
        EXPECT_EQ(m.R8KnobMode, s.mode) << s.argument;
        EXPECT_EQ(r.maximum, s.maximum);
        EXPECT_EQ(r.position, s.position);
        EXPECT_EQ(m.R8Setting, 2350.0f);
    }
    // Fine: a tenth of R8, in single precision.
    m.TurnR8(4699, 1);
    m.PressR8(0);
    EXPECT_EQ(m.R8KnobRange().position, double(4699.0f / 10));
}

TEST(Switches, PositionByNumber)
{
    AM_Module m = envdetectorstest::loaded();
    m.ClickSwitch(6);
    m.ClickSwitch(6);
    m.ClickSwitch(1);
    const int expected[10] = {0, 2, 1, 1, 1, 1, 3, 2, 1, 1};
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(m.Position(k), expected[k]) << k;
    EXPECT_EQ(m.Position(10), 0);
}

TEST(PowerOff, LeavesTheRegimeWarningShown)
{
    AM_Module m = envdetectorstest::powered(2);
    m.SA2Position = 2;
    m.GeneratorLevel = 1e-5f;
    m.UpdateBench();
    ASSERT_TRUE(m.Label66Visible);
    m.PowerOff();
    EXPECT_TRUE(m.Label66Visible);
    EXPECT_EQ(m.Label39Caption, "0");
}

}  // namespace
