// The rotary knob: range pair, events for the user's turns, the press toggle.
#include "platform/ui/Knob.h"
#include "platform/ui/tests/controls_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lab {
namespace {

struct RoundCase {
    double position;
    short event;  // the argument of KnobTurned
};

class KnobRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(KnobRounding, TurnedEventPassesThePositionRoundedHalvesToEven) {
    Knob k;
    k.setup(0, 180, 0);
    std::vector<short> seen;
    k.onKnobTurned = [&](short p) { seen.push_back(p); };
    k.turnTo(GetParam().position);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], GetParam().event);
    EXPECT_DOUBLE_EQ(k.knobPosition(), GetParam().position) << "the position itself stays fractional";
}

INSTANTIATE_TEST_SUITE_P(Halves, KnobRounding,
                         ::testing::Values(RoundCase{90.5, 90}, RoundCase{91.5, 92}, RoundCase{0.5, 0},
                                           RoundCase{1.5, 2}, RoundCase{179.4, 179}, RoundCase{45.6, 46}));

struct ClampCase {
    double min, max, written, readBack;
};

class KnobClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(KnobClamp, PositionOutsideTheRangeReadsBackAsTheNearestEnd) {
    const ClampCase& c = GetParam();
    Knob k;
    k.setup(c.min, c.max, c.min);
    k.setKnobPosition(c.written);
    EXPECT_DOUBLE_EQ(k.knobPosition(), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(Ends, KnobClamp,
                         ::testing::Values(ClampCase{1, 10000, 0, 1}, ClampCase{1, 10000, 20000, 10000},
                                           ClampCase{0, 10000, -5, 0}, ClampCase{100, 10000, 250, 250},
                                           ClampCase{150, 285, 1e9, 285}));

// A model that computes no number must not move or break the knob; a
// position beyond 16 bits passes the nearest 16-bit end.
TEST(Knob, WritesThatAreNoNumberAreIgnored) {
    const double nan = std::nan("");
    const struct {
        const char* what;
        void (*write)(Knob&, double);
    } writes[] = {
        {"position", [](Knob& k, double v) { k.setKnobPosition(v); }},
        {"minimum", [](Knob& k, double v) { k.setKnobMinimum(v); }},
        {"maximum", [](Knob& k, double v) { k.setKnobMaximum(v); }},
        {"turn", [](Knob& k, double v) { k.turnTo(v); }},
        {"turn by", [](Knob& k, double v) { k.turnBy(v); }},
        {"setup", [](Knob& k, double v) { k.setup(v, v, v); }},
    };
    for (const auto& w : writes) {
        Knob k;
        k.setup(10, 200, 55.5);
        k.setRaiseOnProgramChange(true);
        int events = 0;
        k.onKnobTurned = [&](short) { ++events; };
        w.write(k, nan);
        EXPECT_EQ(events, 0) << w.what;
        EXPECT_DOUBLE_EQ(k.knobMinimum(), 10) << w.what;
        EXPECT_DOUBLE_EQ(k.knobMaximum(), 200) << w.what;
        EXPECT_DOUBLE_EQ(k.knobPosition(), 55.5) << w.what;
        EXPECT_EQ(k.roundedPosition(), 56) << w.what;
        EXPECT_DOUBLE_EQ(k.pointerAngle(), -150 + 45.5 / 190 * 300) << w.what;
    }
    Knob wide;
    wide.setup(-1e6, 1e6, 0);
    std::vector<short> seen;
    wide.onKnobTurned = [&](short p) { seen.push_back(p); };
    for (double v : {1e5, -1e5, HUGE_VAL, -HUGE_VAL}) wide.turnTo(v);
    EXPECT_EQ(seen, (std::vector<short>{32767, -32768, 32767, -32768}));
}

TEST(Knob, ProgramWritesRaiseNoTurnedEventUnlessAsked) {
    Knob k;
    k.setup(0, 1000, 0);
    int events = 0;
    k.onKnobTurned = [&](short) { ++events; };
    k.setKnobPosition(500);
    k.setKnobMaximum(100);  // clamps the position to 100
    EXPECT_EQ(events, 0);
    EXPECT_DOUBLE_EQ(k.knobPosition(), 100);
    k.setRaiseOnProgramChange(true);
    k.setKnobPosition(40);
    EXPECT_EQ(events, 1);
}

// A band change: maximum first, then minimum, then position; the pair may
// be inverted between the writes and the end state is the new band.
TEST(Knob, BandChangeWritesMaximumFirst) {
    Knob k;
    k.setup(150, 285, 200);
    k.setKnobMaximum(1600);
    k.setKnobMinimum(520);
    EXPECT_DOUBLE_EQ(k.knobPosition(), 520) << "lifted to the new lower end";
    k.setKnobPosition(1000);
    EXPECT_DOUBLE_EQ(k.knobPosition(), 1000);

    k.setKnobMaximum(285);  // back down: for a moment 520 > 285
    EXPECT_DOUBLE_EQ(k.knobPosition(), 520) << "held inside the inverted pair";
    k.setKnobMinimum(150);
    EXPECT_DOUBLE_EQ(k.knobPosition(), 285);
}

// The coarse/fine toggle of a resistor knob: the handler flips the mode on
// argument 0 and rewrites maximum and position; the rewrite is no turn.
TEST(Knob, PressPassesZeroAndTheHandlerMayRewriteTheRange) {
    Knob k;
    k.setup(0, 470, 235);
    int mode = -1;
    int turned = 0;
    std::vector<short> seconds;
    k.onKnobTurned = [&](short) { ++turned; };
    k.onKnobPressed = [&](short, short& a) {
        seconds.push_back(a);
        if (a == 0) mode = -mode;
        const double reading = mode == 1 ? k.knobPosition() * 10 : k.knobPosition();
        k.setKnobMaximum(mode == 1 ? 4700 : 470);
        k.setKnobPosition(mode == 1 ? reading : reading / 10);
    };
    k.press();
    EXPECT_EQ(seconds, (std::vector<short>{0}));
    EXPECT_EQ(mode, 1);
    EXPECT_DOUBLE_EQ(k.knobMaximum(), 4700);
    EXPECT_DOUBLE_EQ(k.knobPosition(), 2350);
    EXPECT_EQ(turned, 0);
}

TEST(Knob, ClickWithoutTurningPressesIt) {
    Knob k;
    k.resize(49, 39);
    k.setup(0, 100, 10);
    int presses = 0, turns = 0;
    k.onKnobPressed = [&](short, short&) { ++presses; };
    k.onKnobTurned = [&](short) { ++turns; };
    testing::mouseClick(&k);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(turns, 0);
}

// Dragging a quarter turn clockwise round the centre moves the position by
// 90 / 300 of the range.
TEST(Knob, DragAroundTheCentreTurnsIt) {
    Knob k;
    k.resize(100, 100);
    k.setup(0, 300, 100);
    std::vector<short> seen;
    int presses = 0;
    k.onKnobTurned = [&](short p) { seen.push_back(p); };
    k.onKnobPressed = [&](short, short&) { ++presses; };
    const QPointF c(50, 50);
    testing::mousePress(&k, c + QPointF(0, -40));            // straight up
    testing::mouseMoveHeld(&k, c + QPointF(28.28, -28.28));  // 45 degrees
    testing::mouseMoveHeld(&k, c + QPointF(40, 0));          // 90 degrees
    testing::mouseRelease(&k, c + QPointF(40, 0));
    EXPECT_NEAR(k.knobPosition(), 190, 0.5);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 190);
    EXPECT_EQ(presses, 0);
}

TEST(Knob, WheelAndKeysTurnByTheirSteps) {
    Knob k;
    k.setup(0, 180, 90);
    std::vector<short> seen;
    k.onKnobTurned = [&](short p) { seen.push_back(p); };
    testing::wheel(&k, 2);
    testing::typeKey(&k, Qt::Key_Down);
    testing::typeKey(&k, Qt::Key_PageUp);  // a tenth of the range: 18
    testing::typeKey(&k, Qt::Key_End);
    testing::typeKey(&k, Qt::Key_Up);      // already at the end: nothing
    testing::typeKey(&k, Qt::Key_Home);
    EXPECT_EQ(seen, (std::vector<short>{92, 91, 109, 180, 0}));
}

// A resistor knob of 0..10000 ohm would take ten thousand notches at one
// unit each: its wheel step is a 200th of the range.
TEST(Knob, WideRangeTurnsInLargerSteps) {
    Knob k;
    k.setup(0, 10000, 100);
    testing::wheel(&k, 1);
    EXPECT_DOUBLE_EQ(k.knobPosition(), 150);
    k.setSmallStep(1);
    testing::wheel(&k, -1);
    EXPECT_DOUBLE_EQ(k.knobPosition(), 149);
}

TEST(Knob, PointerSweepsFromMinusToPlus150Degrees) {
    Knob k;
    k.setup(100, 10000, 100);
    EXPECT_DOUBLE_EQ(k.pointerAngle(), -150);
    k.setKnobPosition(10000);
    EXPECT_DOUBLE_EQ(k.pointerAngle(), 150);
    k.setKnobPosition(5050);
    EXPECT_NEAR(k.pointerAngle(), 0, 1e-9);
}

}  // namespace
}  // namespace lab
