// The start-up calculation gives the same record and leaves the same module
// in one thread and in several, for circuits of several seeds.
#include "platform/core/RandomSource.h"
#include "trainers/gaincontrol/model/ReferenceCalc.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

using gaincontrol::AgcModule;
using gaincontrol::ReportRecord;

// Module and record are returned together by value, so runs of the same seed can be set side by
// side after both have ended.
struct Outcome {
    AgcModule m;
    ReportRecord rec;
};

Outcome calculated(std::uint64_t seed, int threads)
{
    Outcome o;
    // The seed alone decides what LoadBench draws: two calls with one seed start from the same
    // circuit, and only the thread count differs.
    lab::SeededRandom rnd(seed);
    o.m.LoadBench(rnd, o.rec);
    // The supply is switched on by hand, since the calculation is called directly here and not
    // through PowerOn.
    o.m.SwitchSA7 = 1;
    o.m.SupplyVoltage = o.m.DrawnSupplyVoltage;
    o.m.GeneratorFrequency = 465000;
    gaincontrol::CalcReferenceTables(o.m, o.rec, {1e-3f, 0.3f, 6800}, lab::TableFlags(11), nullptr, threads);
    return o;
}

TEST(ReferenceThreads, SameRecordAndModuleInOneThreadAndInSeveral)
{
    for (std::uint64_t seed : {3u, 17u, 2024u, 77u}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            // The single-thread run is made once per seed and serves as the reference for both the
            // 2-thread and the 8-thread run.
            Outcome one = calculated(seed, 1);
            for (int threads : {2, 8}) {
                Outcome many = calculated(seed, threads);
                for (const lab::RecordField& f : ReportRecord::layout().fields()) {
                    // The members are read through a float pointer below, so fields of another
                    // type have to be passed over.
                    if (f.type != lab::FieldType::Single) continue;
                    const auto* a = static_cast<const float*>(f.locate(&one.rec));
                    const auto* b = static_cast<const float*>(f.locate(&many.rec));
                    // The bit patterns are compared, not the values: a float comparison would
                    // accept 0 against -0 and would reject a NaN against the same NaN.
                    for (int i = 0; i < f.count; ++i)
                        EXPECT_EQ(std::bit_cast<std::uint32_t>(a[i]), std::bit_cast<std::uint32_t>(b[i]))
                            << f.name << "(" << i + 1 << "), " << threads << " threads";
                }
                const AgcModule &a = one.m, &b = many.m;
                // From here on the module left behind is compared, with plain float equality and
                // no tolerance. Stages are numbered from 1, so element 0 is not looked at.
                for (int stage = 1; stage <= 3; ++stage) EXPECT_EQ(a.EmitterCurrent[stage], b.EmitterCurrent[stage]);
                EXPECT_EQ(a.R8Setting, b.R8Setting);
                EXPECT_EQ(a.GeneratorLevel, b.GeneratorLevel);
                EXPECT_EQ(a.PeakGain, b.PeakGain);
                EXPECT_EQ(a.PeakFrequency, b.PeakFrequency);
                EXPECT_EQ(a.InputGain, b.InputGain);
                EXPECT_EQ(a.Stage1Gain, b.Stage1Gain);
                EXPECT_EQ(a.Stage2Gain, b.Stage2Gain);
                EXPECT_EQ(a.Stage3Gain, b.Stage3Gain);
                EXPECT_EQ(a.Stage1Transconductance, b.Stage1Transconductance);
                EXPECT_EQ(a.Stage2Transconductance, b.Stage2Transconductance);
                EXPECT_EQ(a.DistortionValue, b.DistortionValue);
                EXPECT_EQ(a.HfAmplitude, b.HfAmplitude);
                EXPECT_EQ(a.LfAmplitude, b.LfAmplitude);
                EXPECT_EQ(a.VoltmeterReading, b.VoltmeterReading);
                // The iteration count has to match as well: reaching the same current by a
                // different number of steps would fail here.
                EXPECT_EQ(a.Stage1OuterIterations, b.Stage1OuterIterations);
            }
        }
}

}  // namespace
