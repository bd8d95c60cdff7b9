// The start-up calculation bit for bit: every single of the record and the
// results the module is left with, for circuits of several seeds and both
// start set-ups, hashed and compared with the hashes the calculation gave
// when every sweep step ran in order with its own stage-1 search and peak
// search (the kept stage-1 points and the top-down choice of the regulation
// tables must not change a bit).
#include "platform/core/RandomSource.h"
#include "trainers/gaincontrol/model/ReferenceCalc.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

using gaincontrol::AgcModule;
using gaincontrol::ReportRecord;

struct Fnv {
    std::uint64_t h = 14695981039346656037ull;
    void bytes(const void* p, std::size_t n)
    {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
    }
    template <class T>
    void add(T v)
    {
        bytes(&v, sizeof v);
    }
};

std::uint64_t calculated(std::uint64_t seed, bool agcSetUp, int threads)
{
    AgcModule m;
    ReportRecord rec;
    lab::SeededRandom rnd(seed);
    m.LoadBench(rnd, rec);
    if (agcSetUp) {
        m.SwitchSA1 = m.SwitchSA2 = m.SwitchSA3 = m.SwitchSA5 = m.SwitchSA6 = 2;
        m.ApplySwitchValues();
    }
    m.SwitchSA7 = 1;
    m.SupplyVoltage = m.DrawnSupplyVoltage;
    m.GeneratorFrequency = 465000;
    gaincontrol::CalcReferenceTables(m, rec, {1e-3f, 0.3f, 6800}, lab::TableFlags(11), nullptr, threads);
    Fnv f;
    for (const lab::RecordField& field : ReportRecord::layout().fields())
        if (field.type == lab::FieldType::Single) f.bytes(field.locate(&rec), 4 * static_cast<std::size_t>(field.count));
    for (int stage = 1; stage <= 3; ++stage) f.add(m.EmitterCurrent[stage]);
    for (float v : {m.R8Setting, m.GeneratorLevel, m.PeakGain, m.PeakFrequency, m.InputGain, m.Stage1Gain,
                    m.Stage2Gain, m.Stage3Gain, m.Stage1Transconductance, m.Stage2Transconductance,
                    m.Stage1InputCapacitance, m.Stage1OutputConductance, m.DistortionValue, m.RegulatedLfOutput})
        f.add(v);
    for (double v : {m.HfAmplitude, m.LfAmplitude, m.VoltmeterReading}) f.add(v);
    f.add(m.Stage1OuterIterations);
    f.add(m.Stage1Converged);
    return f.h;
}

struct Case {
    std::uint64_t seed;
    bool agcSetUp;
    std::uint64_t hash;
};

TEST(ReferenceBits, RecordAndModuleAsTheCalculationInOrderGaveThem)
{
    const Case cases[] = {
        {3u, false, 0x55d358140a79b0a1ull},
        {3u, true, 0x8c9573137e0d758eull},
        {17u, false, 0x7b0f43e3ad7e0afeull},
        {17u, true, 0xec9c7f42a5804342ull},
        {2024u, false, 0x17723fba5aac93a8ull},
        {2024u, true, 0x503886af1c7e1310ull},
        {2026u, false, 0xcfcf17c228665982ull},
        {2026u, true, 0x964c4be279baf3c3ull},
        {77u, false, 0x49c509577684691aull},
        {77u, true, 0xdad58b7bf45c9ceeull},
        {5u, false, 0xd268604c841cf145ull},
        {5u, true, 0x7a28c85d4ffea5deull},
    };
    for (const Case& c : cases)
        for (int threads : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "seed " << c.seed << (c.agcSetUp ? ", AGC set-up" : "") << ", threads "
                                            << threads);
            EXPECT_EQ(calculated(c.seed, c.agcSetUp, threads), c.hash);
        }
}

}  // namespace
