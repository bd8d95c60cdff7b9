// The oscillogram kept between bench updates: after any run of control
// changes (one changed, changed back, another changed) the trace is the one
// a module that never drew before computes for the same bench, bit for bit,
// and the drawing's revision moves exactly when the drawing does.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "trainers/mixerstage/model/MixrModule.h"
#include "trainers/mixerstage/tests/model_fixture.h"

namespace {

using mixerstage::Mixr_Module;
using mixerstage::Single;

// Every item of a drawing as bit patterns, so a difference in any bit shows.
std::vector<std::uint32_t> itemBits(const lab::Drawing& d)
{
    std::vector<std::uint32_t> out;
    // Comparing bits is stricter than comparing floats: 0 and -0 count as different, while two
    // NaNs with the same bits count as equal.
    auto put = [&](float v) { out.push_back(std::bit_cast<std::uint32_t>(v)); };
    for (const auto& item : d) {
        // The kind goes in first, because a point and a line-to with the same coordinates and
        // colour would otherwise give the same words.
        out.push_back(static_cast<std::uint32_t>(item.index()));
        if (const auto* l = std::get_if<lab::DrawLine>(&item)) {
            put(l->x1), put(l->y1), put(l->x2), put(l->y2);
            out.push_back(static_cast<std::uint32_t>(l->color));
        } else if (const auto* p = std::get_if<lab::DrawPoint>(&item)) {
            put(p->x), put(p->y);
            out.push_back(static_cast<std::uint32_t>(p->color));
        } else if (const auto* t = std::get_if<lab::DrawLineTo>(&item)) {
            put(t->x), put(t->y);
            out.push_back(static_cast<std::uint32_t>(t->color));
        }
    }
    return out;
}

// The same bench with nothing kept of earlier sweeps.
lab::Drawing freshOscillogram(const Mixr_Module& m)
{
    // Works on a copy, so the caller's kept trace and its revision stay as they were and can still
    // be checked afterwards.
    Mixr_Module fresh = m;
    fresh.Trace = mixerstage::OscillogramTrace{};
    return fresh.DrawOscillogram();
}

// One bench control with a move away and a move back. Both write fixed values instead of
// remembering the earlier one, so where bench() sets the same control, back has to repeat its
// number, such as 20 for the time base or 4650 for the carrier.
struct Control {
    const char* name;
    std::function<void(Mixr_Module&)> change, back;
};

void setLevel(Mixr_Module& m, Single v)
{
    m.SignalVoltage = v;
    m.Gen1Amplitude = static_cast<Single>(std::sqrt(2.0) * v);
}

// The resistance is ten times the setting, so 1500 gives 15000 and 2000 gives 20000.
void setR5(Mixr_Module& m, Single setting)
{
    m.R5Setting = setting;
    m.R5Resistance = 10 * setting;
}

// Keeps the oscillator's voltage and amplitude in step as setLevel does for the signal: 0.1 gives
// about 0.141.
void setLo(Mixr_Module& m, Single volts)
{
    m.LoVoltage = volts;
    m.LoAmplitude = static_cast<Single>(std::sqrt(2.0) * volts);
}

// The list is built once and lives to the end of the run, so the test can hold pointers to its
// functions.
const std::vector<Control>& controls()
{
    static const std::vector<Control> c = {
        {"time base", [](Mixr_Module& m) { m.ScopeTimeBase = 200; }, [](Mixr_Module& m) { m.ScopeTimeBase = 20; }},
        {"sensitivity",
         [](Mixr_Module& m) { m.ScopeScaleTop = 0.005, m.ScopeScaleBottom = -0.005; },
         [](Mixr_Module& m) { m.ScopeScaleTop = 0.05, m.ScopeScaleBottom = -0.05; }},
        {"R5", [](Mixr_Module& m) { setR5(m, 1500); }, [](Mixr_Module& m) { setR5(m, 2000); }},
        {"tuning", [](Mixr_Module& m) { m.Knob1Position = 900; }, [](Mixr_Module& m) { m.Knob1Position = 0; }},
        {"C9", [](Mixr_Module& m) { m.Knob3Position = 1200, m.SetC9FromKnob(); },
         [](Mixr_Module& m) { m.Knob3Position = 0, m.SetC9FromKnob(); }},
        {"level", [](Mixr_Module& m) { setLevel(m, 0.004f); }, [](Mixr_Module& m) { setLevel(m, 0.003f); }},
        {"depth", [](Mixr_Module& m) { m.ModulationDepth[1] = 0.3f; },
         [](Mixr_Module& m) { m.ModulationDepth[1] = 0.6f; }},
        {"modulation", [](Mixr_Module& m) { m.ModulationFrequency = 1000; },
         [](Mixr_Module& m) { m.ModulationFrequency = 100; }},
        {"carrier", [](Mixr_Module& m) { m.HScrFPosition = 4700; }, [](Mixr_Module& m) { m.HScrFPosition = 4650; }},
        {"LO frequency", [](Mixr_Module& m) { m.LoFrequency = 940000; },
         [](Mixr_Module& m) { m.LoFrequency = 930000; }},
        {"LO level", [](Mixr_Module& m) { setLo(m, 0.05f); }, [](Mixr_Module& m) { setLo(m, 0.1f); }},
        {"SA4", [](Mixr_Module& m) { m.SA4Position = 1; }, [](Mixr_Module& m) { m.SA4Position = 2; }},
    };
    return c;
}

// Amplifier, separate oscillator, autodyne, the autodyne's stopped
// oscillator, each with the screen at 20 µs and 50 mV.
Mixr_Module bench(int mode, int sa2)
{
    Mixr_Module m = fixture::workedExample();
    // The switch and the mode get the same number, so the bench never runs in a mode its switch
    // does not show.
    m.SA1Position = m.ConverterMode = static_cast<mixerstage::Integer>(mode);
    m.SA2Position = static_cast<mixerstage::Integer>(sa2);
    m.HScrFPosition = 4650;
    setLevel(m, 0.003f);
    setLo(m, 0.1f);
    m.LoFrequency = 930000;
    m.ScopePower = true;
    m.ScopeTimeBase = 20;
    m.ScopeScaleTop = 0.05;
    m.ScopeScaleBottom = -0.05;
    // Comes after all the settings, so that what the bench derives from them is current. The tests
    // repeat this call after changing a control and before drawing.
    m.UpdateBench();
    return m;
}

// Runs 5 benches, 12 first controls and 4 steps, 240 drawings in all, each compared with one from
// a copy that has nothing kept. Every first control starts from a new module, so no change leaks
// into the next run.
TEST(ConverterScopeCache, AnyRunOfControlChangesDrawsWhatAFreshBenchDraws)
{
    struct Case {
        int mode, sa2;
    };
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{3, 2}, Case{3, 3}}) {
        const auto& list = controls();
        for (std::size_t first = 0; first < list.size(); ++first) {
            // The second control lies 1 to 5 places further on, wrapping at the end, so with 12
            // entries it is never the first one. Entry 7 pairs with 7 + 1 + 2 = 10, and entry 11
            // with 13 % 12 = 1.
            const Control& other = list[(first + 1 + first % 5) % list.size()];
            Mixr_Module m = bench(c.mode, c.sa2);
            // Drawing once before the steps leaves a kept trace for the first change to meet;
            // otherwise that step would test nothing but a first drawing.
            lab::Drawing shown = m.DrawOscillogram();
            std::uint64_t revision = m.Trace.revision();
            // The second step returns to a state already drawn, where an old trace may be used
            // again. The last repeats the first change with the other control moved as well, where
            // the trace from step one may no longer fit.
            const std::pair<const char*, const std::function<void(Mixr_Module&)>*> steps[] = {
                {"changed", &list[first].change}, {"back", &list[first].back}, {"other changed", &other.change},
                {"first again", &list[first].change}};
            for (const auto& [what, step] : steps) {
                SCOPED_TRACE(testing::Message() << "mode " << c.mode << " SA2 " << c.sa2 << ", " << list[first].name
                                                << " " << what << " (other: " << other.name << ")");
                (*step)(m);
                m.UpdateBench();
                const lab::Drawing now = m.DrawOscillogram();
                const auto bits = itemBits(now);
                ASSERT_EQ(bits, itemBits(freshOscillogram(m)));
                // Two empty drawings would also compare equal. A line takes six words and a point
                // four, so this asks for well over 800 items.
                ASSERT_GT(bits.size(), 5000u);
                // The revision moves with the picture and only with it.
                EXPECT_EQ(m.Trace.revision() != revision, bits != itemBits(shown));
                shown = now;
                revision = m.Trace.revision();
            }
        }
    }
}

TEST(ConverterScopeCache, AScreenSwitchedOffAndOnAgainDrawsTheSameTrace)
{
    Mixr_Module m = bench(2, 1);
    const auto before = itemBits(m.DrawOscillogram());
    m.ScopePower = false;
    // No UpdateBench comes between the switch and this call, so drawing itself has to heed the
    // power switch.
    EXPECT_TRUE(m.DrawOscillogram().empty());
    // R5 goes away and returns to 2000 while nothing is drawn, so the bench ends where it began
    // and the trace must match the first one bit for bit.
    setR5(m, 1000);
    m.UpdateBench();
    setR5(m, 2000);
    m.UpdateBench();
    m.ScopePower = true;
    EXPECT_EQ(itemBits(m.DrawOscillogram()), before);
}

// Time bases visited in turn, more of them than are kept, with a level and a
// sensitivity changed between visits: each visit draws what a fresh bench
// draws, and the revision moves exactly when the drawing does.
TEST(ConverterScopeCache, TimeBasesVisitedInTurnDrawWhatAFreshBenchDraws)
{
    for (const int mode : {1, 2, 3}) {
        Mixr_Module m = bench(mode, 1);
        auto shown = itemBits(m.DrawOscillogram());
        std::uint64_t revision = m.Trace.revision();
        // The repeats matter: 50 returns at visit 5 after the level changed at visit 4, 20 returns
        // at visit 8 after the sensitivity changed at visit 7, and 100 returns at visit 9 after
        // both. A trace kept from the earlier visit must not appear unchanged there.
        const Single bases[] = {50, 100, 50, 200, 2000, 50, 20, 2, 20, 100};
        for (std::size_t i = 0; i < std::size(bases); ++i) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", visit " << i << " at " << bases[i] << " µs");
            m.ScopeTimeBase = bases[i];
            // Both changes stay in force for the remaining visits.
            if (i == 4) setLevel(m, 0.004f);
            if (i == 7) m.ScopeScaleTop = 0.1, m.ScopeScaleBottom = -0.1;
            m.UpdateBench();
            const auto bits = itemBits(m.DrawOscillogram());
            ASSERT_EQ(bits, itemBits(freshOscillogram(m)));
            EXPECT_EQ(m.Trace.revision() != revision, bits != shown);
            shown = bits;
            revision = m.Trace.revision();
        }
    }
}

}  // namespace
