// The distortion meter's and the oscilloscope's diode sweeps solve the whole
// sweep's envelope first, in parts on several threads: every reading, the
// ordinates, the drawing and the state they leave are the bits the sweep gave
// when it solved one step at a time (the fingerprint was taken from that
// model), however many threads share the work.
#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>
#include <variant>

#include "trainers/envdetectors/tests/model_fixture.h"

namespace {

using envdetectors::AM_Module;

struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;
    template <class T>
    void add(T v)
    {
        unsigned char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
    }
};

struct SetUp {
    int sa1, sa3, sa4, sa5, sa6, sa8;
    float level, depth, modulation;
    float r8;
};

// The meter and the oscilloscope's load trace on one set-up.
void sweep(AM_Module& m, const SetUp& s, Fingerprint& f)
{
    while (m.SA1Position != s.sa1) m.ClickSwitch(1);
    if (m.SA2Position != 2) m.ClickSwitch(2);
    while (m.SA3Position != s.sa3) m.ClickSwitch(3);
    while (m.SA4Position != s.sa4) m.ClickSwitch(4);
    while (m.SA5Position != s.sa5) m.ClickSwitch(5);
    while (m.SA6Position != s.sa6) m.ClickSwitch(6);
    while (m.SA8Position != s.sa8) m.ClickSwitch(8);
    while (m.SA9Position != 1) m.ClickSwitch(9);
    m.TurnR8(s.r8, 1);
    m.GeneratorLevel = s.level;
    m.ModulationDepth = s.depth;
    m.ModulationFrequency = s.modulation;
    m.GeneratorFrequency = 480000;
    m.DistortionMeterShown = true;
    m.UpdateBench();
    f.add(m.DistortionFactor);
    for (float o : m.HarmonicOrdinates) f.add(o);
    for (double v : {m.CapacitorVoltage, m.InstantDcVoltage, m.InstantDiodeVoltage, m.EnvelopeSample}) f.add(v);
    f.add(m.OutputDcVoltage);
    for (char c : m.Label30Caption) f.add(c);

    m.DistortionMeterShown = false;
    m.ClickSwitch(9);  // the oscilloscope on the load
    m.ScopePower = true;
    m.ScopeTimeBase = 2000;
    m.ScopeScaleTop = 5;
    const lab::Drawing d = m.DrawOscillogram();
    f.add(d.size());
    for (const lab::DrawItem& it : d)
        std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, lab::DrawLineTo> || std::is_same_v<E, lab::DrawPoint>) {
                    f.add(e.x);
                    f.add(e.y);
                    f.add(e.color);
                } else if constexpr (std::is_same_v<E, lab::DrawLine>) {
                    f.add(e.x1);
                    f.add(e.y1);
                    f.add(e.x2);
                    f.add(e.y2);
                }
            },
            it);
    for (double v : {m.CapacitorVoltage, m.OutputSample, m.TraceDcLevel, m.InstantDcVoltage, m.EnvelopeSample})
        f.add(v);
    m.ScopePower = false;
}

const SetUp kSetUps[] = {
    {2, 1, 1, 1, 1, 1, 0.8f, 0.1f, 1000, 0},   {2, 1, 2, 1, 1, 1, 0.8f, 0.4f, 1000, 0},
    {2, 1, 1, 1, 2, 1, 0.8f, 0.2f, 1000, 0},   {2, 1, 1, 1, 3, 1, 0.8f, 0.2f, 1000, 0},
    {2, 1, 1, 1, 4, 2, 0.8f, 0.2f, 1000, 0},   {2, 1, 2, 1, 4, 2, 2.0f, 0.6f, 5000, 0},
    {3, 2, 1, 1, 1, 1, 0.008f, 0.4f, 1000, 500}, {3, 2, 1, 2, 1, 1, 0.008f, 0.6f, 1000, 800},
    {3, 1, 1, 1, 1, 1, 0.002f, 0.3f, 100, 0},  {3, 2, 1, 1, 1, 1, 0.032f, 0.9f, 20000, 4700},
};

std::uint64_t fingerprint(int threads)
{
    Fingerprint f;
    for (const SetUp& s : kSetUps) {
        AM_Module m = envdetectorstest::powered(s.sa1, 31);
        m.SolveThreads = threads;
        sweep(m, s, f);
    }
    return f.h;
}

TEST(DiodeSweeps, BitsAsWhenSolvedStepByStep)
{
    EXPECT_EQ(fingerprint(8), 0x7ff00f65e97a1875ull) << std::hex << fingerprint(8);
}

TEST(DiodeSweeps, TheSameOnAnyNumberOfThreads)
{
    const std::uint64_t one = fingerprint(1);
    for (int threads : {2, 3, 8, 64}) EXPECT_EQ(fingerprint(threads), one) << threads;
}

}  // namespace

namespace {

// The sweep's solves against SolveInstant's own search, point by point, over
// a wide table of loads, biases, ripples and envelopes: smooth sweeps as the
// meter and the oscilloscope take them, jumps between far values, values
// from microvolts to tens of volts, and zero.
TEST(DiodeSweeps, EachPointIsTheSearchsOwn)
{
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> u(0, 1);
    long points = 0;
    for (int setUp = 0; setUp < 160; ++setUp) {
        AM_Module m = envdetectorstest::powered(setUp % 2 ? 2 : 3, 31);
        m.LoadResistance = static_cast<float>(std::pow(10.0, 2 + 3.5 * u(gen)));  // 100 Ω … 300 kΩ
        m.LoadCapacitance = static_cast<float>(std::pow(10.0, -10.5 + 3 * u(gen)));
        m.GeneratorFrequency = static_cast<float>(1e5 + 3e7 * u(gen));
        m.BiasVoltage = setUp % 3 == 0 ? 0.0f : static_cast<float>(0.01 * std::round(100 * 2 * u(gen)));
        m.SolveThreads = 1 + setUp % 4;
        std::vector<double> envelope;
        const double centre = std::pow(10.0, -5 + 6.5 * u(gen)), depth = u(gen);
        for (int i = 0; i < 2000; ++i)
            envelope.push_back(centre * (1 + depth * std::cos(6.283185307179586 * i / 2000.0)));
        for (int i = 0; i < 300; ++i)
            envelope.push_back(std::pow(10.0, -6 + 7.5 * u(gen)));
        envelope.push_back(0);
        envelope.push_back(centre);
        const std::vector<AM_Module::InstantPoint> sweep = m.SolveInstantSweep(envelope);
        ASSERT_EQ(sweep.size(), envelope.size());
        for (std::size_t i = 0; i < envelope.size(); ++i) {
            const AM_Module::InstantPoint own = m.SolveInstant(envelope[i]);
            ASSERT_EQ(std::memcmp(&own.DiodeVoltage, &sweep[i].DiodeVoltage, sizeof(double)), 0)
                << setUp << " " << i << " Um " << envelope[i];
            ASSERT_EQ(std::memcmp(&own.DcVoltage, &sweep[i].DcVoltage, sizeof(double)), 0) << setUp << " " << i;
            ++points;
        }
    }
    EXPECT_GT(points, 300000);
}

// The sweep's starts come from the roots just solved: envelopes on which
// those starts are far off or exact, on loads and biases from small to large,
// each point held to SolveInstant's own search, however the sweep is shared
// out.
TEST(DiodeSweeps, EachPointIsTheSearchsOwnWhereTheStartsMislead)
{
    struct Shape {
        const char* name;
        double (*at)(int i, double centre);
    };
    const Shape shapes[] = {
        {"still", [](int i, double c) { return c * (1 + 1e-12 * i); }},
        {"scope sweep",
         [](int i, double c) {
             float t = 0;
             for (int k = 0; k < i; ++k) t = t + 20e-6f / 15000;
             return c * (1 + 0.3 * std::cos(6.283185307179586 * 100.0f * t));
         }},
        {"fast", [](int i, double c) { return c * (1 + 0.9 * std::cos(6.283185307179586 * i / 37)); }},
        {"jumps", [](int i, double c) { return i % 3 == 0 ? c * 1e3 : (i % 3 == 1 ? c * 1e-3 : c); }},
        {"steps", [](int i, double c) { return c * (1 + (i / 11) % 4); }},
        {"zeros", [](int i, double c) { return i % 5 == 2 ? 0.0 : c * (1 + 1e-6 * i); }},
        {"repeated", [](int, double c) { return c; }},
        {"ramp down", [](int i, double) { return 30 * std::pow(1e-7 / 30, i / 1000.0); }},
        {"tiny", [](int i, double) { return 1e-7 * (1 + 0.5 * std::sin(0.01 * i)); }},
    };
    long points = 0;
    for (const Shape& shape : shapes)
        for (float R : {100.0f, 4464.0f, 100000.0f, 300000.0f})
            for (float Ub : {0.0f, 0.3f, 1.2f})
                for (double centre : {0.002, 0.7, 9.0}) {
                    AM_Module m = envdetectorstest::powered(3, 31);
                    m.LoadResistance = R;
                    m.BiasVoltage = Ub;
                    std::vector<double> envelope;
                    for (int i = 0; i < 1001; ++i)
                        envelope.push_back(shape.at(i, centre));
                    std::vector<AM_Module::InstantPoint> own;
                    for (double Um : envelope)
                        own.push_back(m.SolveInstant(Um));
                    for (int threads : {1, 3, 8}) {
                        m.SolveThreads = threads;
                        const std::vector<AM_Module::InstantPoint> sweep = m.SolveInstantSweep(envelope);
                        ASSERT_EQ(sweep.size(), envelope.size());
                        for (std::size_t i = 0; i < envelope.size(); ++i) {
                            ASSERT_EQ(std::memcmp(&own[i].DiodeVoltage, &sweep[i].DiodeVoltage, sizeof(double)), 0)
                                << shape.name << " R " << R << " Ub " << Ub << " centre " << centre << " threads "
                                << threads << " point " << i << " Um " << envelope[i];
                            ASSERT_EQ(std::memcmp(&own[i].DcVoltage, &sweep[i].DcVoltage, sizeof(double)), 0)
                                << shape.name << " point " << i;
                            ++points;
                        }
                    }
                }
    EXPECT_GT(points, 900000);
}

}  // namespace

namespace {

void addDrawing(Fingerprint& f, const lab::Drawing& d)
{
    f.add(d.size());
    for (const lab::DrawItem& it : d)
        std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, lab::DrawPolyline>) {
                    f.add(e.color);
                    for (const auto& [x, y] : e.points) {
                        f.add(x);
                        f.add(y);
                    }
                } else if constexpr (std::is_same_v<E, lab::DrawPoint>) {
                    f.add(e.x);
                    f.add(e.y);
                    f.add(e.color);
                } else if constexpr (std::is_same_v<E, lab::DrawLine>) {
                    f.add(e.x1);
                    f.add(e.y1);
                    f.add(e.x2);
                    f.add(e.y2);
                }
            },
            it);
}

// The meter and every trace of the oscilloscope (input, load; the collector
// detector too) with every polyline point, and the state they leave.
void everyTrace(AM_Module& m, Fingerprint& f)
{
    m.DistortionMeterShown = true;
    if (m.SA9Position != 1) m.ClickSwitch(9);
    m.UpdateBench();
    f.add(m.DistortionFactor);
    for (float o : m.HarmonicOrdinates) f.add(o);
    for (double v : {m.CapacitorVoltage, m.InstantDcVoltage, m.OutputSample}) f.add(v);
    for (char c : m.Label30Caption) f.add(c);
    m.DistortionMeterShown = false;
    m.ScopePower = true;
    for (float base : {20.0f, 2000.0f}) {
        m.ScopeTimeBase = base;
        addDrawing(f, m.DrawOscillogram());  // input trace
        m.ClickSwitch(9);
        for (int dc : {0, -1}) {
            m.ScopeDcInput = static_cast<envdetectors::Integer>(dc);
            addDrawing(f, m.DrawOscillogram());
            for (double v : {m.CapacitorVoltage, m.OutputSample, m.TraceDcLevel, m.InstantDcVoltage}) f.add(v);
        }
        m.ClickSwitch(9);
    }
    m.ScopePower = false;
}

std::uint64_t everyTraceFingerprint()
{
    Fingerprint f;
    for (int sa1 : {1, 2, 3})
        for (float level : {0.01f, 0.3f, 2.0f})
            for (float depth : {0.3f, 0.8f}) {
                AM_Module m = envdetectorstest::powered(sa1, 41);
                if (sa1 == 2 && m.SA2Position != 2) m.ClickSwitch(2);
                m.GeneratorLevel = level;
                m.ModulationDepth = depth;
                m.ModulationFrequency = 1000;
                m.GeneratorFrequency = 465000;
                m.ScopeScaleTop = 2;
                everyTrace(m, f);
            }
    return f.h;
}

// Taken from the sweeps as they were formed one step at a time.
TEST(DiodeSweeps, EveryTraceAndTheCollectorsAsBefore)
{
    EXPECT_EQ(everyTraceFingerprint(), 0xdf5dff4d9b86a16aull) << std::hex << everyTraceFingerprint();
}

}  // namespace

namespace {

// A sweep keeps its samples for the next sweep over the same inputs: a bench
// that has swept and then has one input changed reads and draws what its copy
// (which keeps no samples) reads and draws with the same change.
TEST(DiodeSweeps, KeptSamplesFollowEveryInput)
{
    using Change = void (*)(AM_Module&);
    const Change changes[] = {
        [](AM_Module&) {},
        [](AM_Module& m) { m.GeneratorLevel *= 1.5f; m.UpdateBench(); },
        [](AM_Module& m) { m.DetectorInputAmplitude *= 1.0000001; },
        [](AM_Module& m) { m.ModulationDepth = 0.7f; },
        [](AM_Module& m) { m.ModulationFrequency = 400; },
        [](AM_Module& m) { m.GeneratorFrequency = 1.2e6f; },
        [](AM_Module& m) { m.LoadResistance *= 2; },
        [](AM_Module& m) { m.LoadCapacitance *= 3; },
        [](AM_Module& m) { m.ThermalVoltage = 0.025f; },
        [](AM_Module& m) { m.BiasVoltage += 0.2f; },
        [](AM_Module& m) { m.CouplingFactor = m.CouplingFactor == 1.0f ? 0.1f : 1.0f; },
        [](AM_Module& m) { m.SupplyVoltage += 1; },
        [](AM_Module& m) { m.EmitterCurrent *= 1.1f; },
        [](AM_Module& m) { m.TransistorBiasLower += 100; },
        [](AM_Module& m) { m.TransistorEmitterResistance += 100; },
        [](AM_Module& m) { m.ClickSwitch(1); },
        [](AM_Module& m) { m.ClickSwitch(8); },
    };
    for (int sa1 : {1, 2, 3}) {
        AM_Module cold = envdetectorstest::powered(sa1, 43);
        if (sa1 == 2 && cold.SA2Position != 2) cold.ClickSwitch(2);
        cold.GeneratorLevel = 0.2f;
        cold.ModulationFrequency = 1000;
        cold.ScopeScaleTop = 2;
        cold.UpdateBench();
        int n = 0;
        for (Change change : changes) {
            AM_Module a = cold;
            Fingerprint once;
            everyTrace(a, once);
            AM_Module b = a;  // the same bench without the kept samples
            change(a);
            change(b);
            Fingerprint fa, fb;
            everyTrace(a, fa);
            everyTrace(b, fb);
            EXPECT_EQ(fa.h, fb.h) << "detector " << sa1 << " change " << n;
            ++n;
        }
    }
}

}  // namespace

namespace {

// Redraws of the oscilloscope with kept samples, screen x and input trace:
// each draw, on the bench that kept them, gives the drawing and leaves the
// state that the same draw gives on its copy (which keeps nothing), through
// repeated draws and changes of the scale, the time base, the screen and the
// trace shown.
TEST(DiodeSweeps, RedrawsWithKeptSamplesDrawAlike)
{
    using Step = void (*)(AM_Module&);
    const Step steps[] = {
        [](AM_Module&) {},
        [](AM_Module&) {},
        [](AM_Module& m) { m.ScopeScaleTop = 0.5; },
        [](AM_Module&) {},
        [](AM_Module& m) { m.ScopeTimeBase = 200; },
        [](AM_Module& m) { m.ScreenWidth = 3000; },
        [](AM_Module& m) { m.ClickSwitch(9); },
        [](AM_Module&) {},
        [](AM_Module& m) { m.ScopeDcInput = -1; },
        [](AM_Module& m) { m.ScopeScaleTop = 5; },
        [](AM_Module&) {},
        [](AM_Module& m) { m.ClickSwitch(9); },
        [](AM_Module&) {},
    };
    for (int sa1 : {1, 2, 3}) {
        AM_Module a = envdetectorstest::powered(sa1, 47);
        if (sa1 == 2 && a.SA2Position != 2) a.ClickSwitch(2);
        a.GeneratorLevel = 0.4f;
        a.UpdateBench();
        a.ScopePower = true;
        a.ScopeTimeBase = 20;
        a.ScopeScaleTop = 2;
        int n = 0;
        for (Step step : steps) {
            step(a);
            AM_Module b = a;
            Fingerprint fa, fb;
            addDrawing(fa, a.DrawOscillogram());
            addDrawing(fb, b.DrawOscillogram());
            for (const AM_Module* m : {&a, &b}) {
                Fingerprint& f = m == &a ? fa : fb;
                for (double v : {m->CapacitorVoltage, m->OutputSample, m->TraceDcLevel, m->InstantDcVoltage,
                                 m->EnvelopeSample, m->InstantDiodeVoltage})
                    f.add(v);
            }
            EXPECT_EQ(fa.h, fb.h) << "detector " << sa1 << " step " << n;
            ++n;
        }
    }
}

}  // namespace

namespace {

// The input circuit's search solves the operating point at inputs close to
// one another, each solve started from where the last left off: the gain and
// the operating point it leaves are the bits of solves each started from
// nothing (the fingerprint was taken from those), over both diode detectors,
// levels from microvolts to volts, biases, loads and frequencies.
TEST(InputCircuit, GainAndOperatingPointAsWhenEachSolveStartedAfresh)
{
    Fingerprint f;
    for (int sa1 : {2, 3})
        for (float level : {1e-5f, 0.003f, 0.1f, 0.8f, 3.0f})
            for (float bias : {0.0f, 0.25f, 0.9f})
                for (float R : {300.0f, 4700.0f, 150000.0f})
                    for (float frequency : {150e3f, 465e3f, 1.6e6f}) {
                        AM_Module m = envdetectorstest::powered(sa1, 31);
                        m.GeneratorLevel = level;
                        m.BiasVoltage = bias;
                        m.LoadResistance = R;
                        f.add(m.InputCircuitGain(frequency));
                        for (double v : {m.DiodeVoltage, m.DiodeCurrent, m.DetectorDcVoltage})
                            f.add(v);
                        for (float v : {m.CutoffAngle, m.DetectorInputResistance, m.OutputDcVoltage})
                            f.add(v);
                    }
    EXPECT_EQ(f.h, 0x4cdc4f1722003127ull) << std::hex << f.h;
}

}  // namespace
