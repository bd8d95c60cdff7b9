// Benchmarks of the RF amplifier model: one bench event (a C11 knob step,
// the bench update with the needle) and a power-on's expected values.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "trainers/rfamplifier/model/Rfamp.h"

namespace {

// The caller's record is filled as a side effect while the model itself is returned by value. The
// fixed seed gives PowerOn the same random sequence on each call, so the benchmarks that start
// here measure the same instance.
rfamplifier::Rfamp poweredOn(rfamplifier::ReportRecord& record)
{
    rfamplifier::Rfamp m;
    lab::SeededRandom rnd(20);
    m.PowerOn(rnd, record);
    return m;
}

void BM_KnobStepAndBenchUpdate(benchmark::State& state)
{
    rfamplifier::ReportRecord record;
    rfamplifier::Rfamp m = poweredOn(record);
    m.SwitchSA5 = 3;
    m.GeneratorFrequency = 800000;
    int angle = 0;
    for (auto _ : state) {
        m.TurnKnob(1, angle);
        m.UpdateBench();
        benchmark::DoNotOptimize(m.Needle);
        // Sweeps 0, 1, … 180 and wraps to 0, so after the first iteration TurnKnob gets an angle
        // different from the one before.
        angle = angle == 180 ? 0 : angle + 1;
    }
}
BENCHMARK(BM_KnobStepAndBenchUpdate);

void BM_CalcReferenceTables(benchmark::State& state)
{
    rfamplifier::ReportRecord record;
    rfamplifier::Rfamp m = poweredOn(record);
    for (auto _ : state) {
        m.CalcReferenceTables(record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_CalcReferenceTables)->Unit(benchmark::kMicrosecond);

void BM_PowerOn(benchmark::State& state)
{
    rfamplifier::ReportRecord record;
    rfamplifier::Rfamp m;
    // Created outside the loop, so successive power-ons read on through the sequence instead of
    // repeating one instance.
    lab::SeededRandom rnd(7);
    for (auto _ : state) {
        m.PowerOn(rnd, record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_PowerOn)->Unit(benchmark::kMicrosecond);

}  // namespace
