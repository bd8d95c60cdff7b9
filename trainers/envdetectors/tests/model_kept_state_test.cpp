// The bench keeps what its sweeps, its operating point and the oscilloscope's
// traces are formed from (the times, the cosines of the modulation and the
// carrier, the AM signal, the diode's solves, the load's recursion, the
// screen's points) with the bits of their inputs.  A kept value that outlived
// a change would show as a reading or a trace that differs from a fresh
// bench's: here one bench goes through a student's run of changes (a control
// changed, changed back, another changed, the screen's own controls between),
// and after each change it reads and draws what its copy (which keeps
// nothing) reads and draws after the same change.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;

// Every bit of what a student sees and what the model leaves behind.
struct Bits {
    std::vector<unsigned char> bytes;
    template <class T>
    void add(const T& v)
    {
        unsigned char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        bytes.insert(bytes.end(), b, b + sizeof v);
    }
    void add(const std::string& s)
    {
        add(s.size());
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    void add(const lab::Drawing& d)
    {
        add(d.size());
        for (const lab::DrawItem& it : d) {
            add(it.index());
            std::visit(
                [&](const auto& e) {
                    using E = std::decay_t<decltype(e)>;
                    if constexpr (std::is_same_v<E, lab::DrawPolyline>) {
                        add(e.color);
                        add(e.points.size());
                        for (const auto& [x, y] : e.points) {
                            add(x);
                            add(y);
                        }
                    } else if constexpr (std::is_same_v<E, lab::DrawText>) {
                        add(e.text);
                    } else if constexpr (std::is_same_v<E, lab::DrawLine>) {
                        for (float v : {e.x1, e.y1, e.x2, e.y2}) add(v);
                        add(e.color);
                    } else {
                        add(e.x);
                        add(e.y);
                        add(e.color);
                    }
                },
                it);
        }
    }
};

// The meter's reading (with the meter shown or not: the meter leaves its own
// load voltage for the oscilloscope's divider), the voltmeters, the
// oscilloscope's screen and the state the model leaves.
Bits look(AM_Module& m, bool meter)
{
    Bits b;
    m.DistortionMeterShown = meter;
    m.UpdateBench();
    b.add(m.DistortionFactor);
    for (float o : m.HarmonicOrdinates) b.add(o);
    for (const std::string* s : {&m.Label30Caption, &m.Label22Caption, &m.Label39Caption, &m.Label38Caption})
        b.add(*s);
    b.add(m.VoltmeterReading);
    b.add(m.NeedleDrawn.X2);
    b.add(m.NeedleDrawn.Y2);
    m.DistortionMeterShown = false;
    b.add(m.DrawOscillogram());
    for (double v : {m.CapacitorVoltage, m.OutputSample, m.TraceDcLevel, m.InstantDcVoltage, m.InstantDiodeVoltage,
                     m.EnvelopeSample, m.DiodeVoltage, m.DiodeCurrent, m.DetectorDcVoltage, m.DetectorInputAmplitude,
                     m.OutputLevelHigh, m.OutputLevelLow})
        b.add(v);
    for (float v : {m.OutputDcVoltage, m.CutoffAngle, m.DetectorInputResistance}) b.add(v);
    return b;
}

using Change = void (*)(AM_Module&);

// A student's run: each control changed and changed back, others between,
// the screen's time base, scale and DC input among them.
const Change kRun[] = {
    [](AM_Module& m) { m.GeneratorLevel *= 1.5f; },
    [](AM_Module& m) { m.GeneratorLevel /= 1.5f; },
    [](AM_Module& m) { m.ScopeTimeBase = 200; },
    [](AM_Module& m) { m.ScopeScaleTop = 0.5; },
    [](AM_Module& m) { m.ScopeTimeBase = 20; },
    [](AM_Module& m) { m.ScopeDcInput = -1; },
    [](AM_Module& m) { m.ScopeScaleTop = 2; },
    [](AM_Module& m) { m.ScopeDcInput = 0; },
    [](AM_Module& m) { m.ClickSwitch(8); },
    [](AM_Module& m) { m.ClickSwitch(8); },
    [](AM_Module& m) { m.ModulationDepth = 0.8f; },
    [](AM_Module& m) { m.GeneratorLevel *= 0.7f; },
    [](AM_Module& m) { m.ModulationDepth = 0.3f; },
    [](AM_Module& m) { m.ModulationFrequency = 400; },
    [](AM_Module& m) { m.ModulationFrequency = 1000; },
    [](AM_Module& m) { m.GeneratorFrequency = 1.2e6f; },
    [](AM_Module& m) { m.ScopeTimeBase = 2; },
    [](AM_Module& m) { m.GeneratorFrequency = 465000; },
    [](AM_Module& m) { m.ScopeTimeBase = 20; },
    [](AM_Module& m) { m.TurnR8(300, 1); },
    [](AM_Module& m) { m.TurnR8(0, 1); },
    [](AM_Module& m) { m.TurnR8(300, 1); },
    [](AM_Module& m) { m.ClickSwitch(9); },
    [](AM_Module& m) { m.GeneratorLevel *= 1.2f; },
    [](AM_Module& m) { m.ClickSwitch(9); },
    [](AM_Module& m) { m.ClickSwitch(4); },
    [](AM_Module& m) { m.ClickSwitch(4); },
    [](AM_Module& m) { m.ClickSwitch(5); },
    [](AM_Module& m) { m.ClickSwitch(6); },
    [](AM_Module& m) { m.ClickSwitch(3); },
    [](AM_Module& m) { m.ScreenWidth = 3000; },
    [](AM_Module& m) { m.ClickSwitch(3); },
    [](AM_Module& m) { m.ScreenWidth = 3225; },
    [](AM_Module& m) { m.ClickSwitch(6); },
    [](AM_Module& m) { m.ClickSwitch(6); },  // the tapped load (SA6 at 4) …
    [](AM_Module& m) { m.ClickSwitch(8); },  // … read from its tap
    [](AM_Module& m) { m.GeneratorLevel *= 1.3f; },
    [](AM_Module&) {},
    [](AM_Module& m) { m.GeneratorLevel /= 1.3f; },
    [](AM_Module& m) { m.ScopeDcInput = -1; },
    [](AM_Module& m) { m.ClickSwitch(4); },
    [](AM_Module& m) { m.ScopeDcInput = 0; },
    [](AM_Module& m) { m.ClickSwitch(8); },
    [](AM_Module& m) { m.ClickSwitch(1); },
    [](AM_Module& m) { m.ClickSwitch(1); },
    [](AM_Module& m) { m.ClickSwitch(1); },
    [](AM_Module& m) {},
};

TEST(KeptState, EveryChangeReadsAndDrawsAsAFreshBench)
{
    for (int sa1 : {1, 2, 3})
        for (int sa9 : {1, 2}) {
            AM_Module a = envdetectorstest::powered(sa1, 53);
            if (a.SA2Position != 2) a.ClickSwitch(2);
            while (a.SA9Position != sa9) a.ClickSwitch(9);
            a.GeneratorLevel = 0.3f;
            a.ModulationDepth = 0.5f;
            a.ModulationFrequency = 1000;
            a.GeneratorFrequency = 465000;
            a.ScopePower = true;
            a.ScopeTimeBase = 20;
            a.ScopeScaleTop = 2;
            look(a, true);
            int n = 0;
            for (Change change : kRun) {
                change(a);
                AM_Module fresh = a;  // the same bench, nothing kept
                const bool meter = n % 3 != 0;
                const Bits kept = look(a, meter);
                const Bits anew = look(fresh, meter);
                EXPECT_EQ(kept.bytes, anew.bytes) << "detector " << sa1 << " SA9 " << sa9 << " change " << n;
                // A redraw of the unchanged bench, the meter shown or not.
                EXPECT_EQ(look(a, !meter).bytes, look(fresh, !meter).bytes)
                    << "detector " << sa1 << " SA9 " << sa9 << " redraw after " << n;
                ++n;
            }
        }
}

// Set-ups gone back and forth between, more of them than the bench keeps:
// each visit finds its samples and traces kept, or forms them in the room of
// the set-up used longest ago (on its own grid or another's), and reads and
// draws as a fresh bench does.
TEST(KeptState, SetUpsToggledBetweenReadAndDrawAsAFreshBench)
{
    struct SetUp {
        float timeBase, level, depth;
        bool otherLoad;  // SA5 (weak-signal) or SA4 (strong-signal) moved
    };
    const SetUp setUps[] = {
        {20, 0.3f, 0.5f, false}, {200, 0.3f, 0.5f, false}, {20, 0.45f, 0.5f, false},
        {2, 0.3f, 0.5f, true},   {200, 0.45f, 0.3f, true}, {2000, 0.3f, 0.5f, false},
    };
    const int visits[] = {0, 1, 0, 1, 2, 0, 3, 1, 4, 5, 0, 2, 4, 3, 5, 1, 0, 0, 4, 2};
    for (int sa1 : {1, 2, 3})
        for (int sa9 : {1, 2}) {
            AM_Module a = envdetectorstest::powered(sa1, 61);
            if (a.SA2Position != 2) a.ClickSwitch(2);
            while (a.SA9Position != sa9) a.ClickSwitch(9);
            a.ModulationFrequency = 1000;
            a.GeneratorFrequency = 465000;
            a.ScopePower = true;
            a.ScopeScaleTop = 2;
            bool moved = false;
            int n = 0;
            for (int v : visits) {
                const SetUp& u = setUps[v];
                a.ScopeTimeBase = u.timeBase;
                a.GeneratorLevel = u.level;
                a.ModulationDepth = u.depth;
                if (u.otherLoad != moved) {
                    a.ClickSwitch(sa1 == 3 ? 5 : 4);
                    moved = u.otherLoad;
                }
                AM_Module fresh = a;
                const bool meter = n % 2 != 0;
                EXPECT_EQ(look(a, meter).bytes, look(fresh, meter).bytes)
                    << "detector " << sa1 << " SA9 " << sa9 << " visit " << n << " set-up " << v;
                ++n;
            }
        }
}

// The bench's operating point (the input circuit's search and the detector's
// DC output) is the diode search's own result: the same diode voltage and
// load voltage as SolveInstant's plain search, over loads, biases and
// amplitudes from microvolts to volts, negative ones too.
TEST(KeptState, OperatingPointIsTheSearchsOwn)
{
    int solved = 0;
    for (int sa1 : {2, 3}) {
        AM_Module m = envdetectorstest::powered(sa1, 59);
        for (float R : {100.0f, 1800.0f, 10000.0f, 100000.0f, 330000.0f})
            for (float bias : {0.0f, 0.05f, 0.3f, 1.2f})
                for (double Um : {-0.8, -0.01, 0.0, 1e-6, 3e-4, 0.02, 0.3, 1.0, 4.0, 25.0}) {
                    m.LoadResistance = R;
                    m.BiasVoltage = bias;
                    const AM_Module::InstantPoint own = m.SolveInstant(Um);
                    m.SolveDiodeOperatingPoint(Um);
                    if (Um == 0 && bias == 0) continue;  // no search: the load voltage is set to 0
                    EXPECT_EQ(std::memcmp(&own.DiodeVoltage, &m.DiodeVoltage, sizeof(double)), 0)
                        << R << " " << bias << " " << Um;
                    EXPECT_EQ(std::memcmp(&own.DcVoltage, &m.DetectorDcVoltage, sizeof(double)), 0)
                        << R << " " << bias << " " << Um;
                    ++solved;
                }
    }
    EXPECT_GT(solved, 350);
}

}  // namespace
