// The distortion meter's and the oscilloscope's diode sweeps solve the whole
// sweep's envelope first, in parts on several threads: every reading, the
// ordinates, the drawing and the state they leave are the bits the sweep gave
// when it solved one step at a time (the fingerprint was taken from that
// model), however many threads share the work.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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
