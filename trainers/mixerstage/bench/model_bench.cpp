// Benchmarks of the converter model: a knob step through UpdateBench with the
// oscilloscope hidden and shown, and a power-on's eleven tables.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "trainers/mixerstage/model/MixrModule.h"
#include "trainers/mixerstage/model/ReferenceTables.h"

namespace {

using namespace mixerstage;

Mixr_Module powered(Integer mode)
{
    Mixr_Module m;
    lab::SeededRandom rnd(20);
    m.LoadBench(rnd);
    m.ApplyPowerOn(rnd);
    m.SA1Position = m.ConverterMode = mode;
    m.HScrFPosition = 4650;
    m.SignalVoltage = 0.003f;
    m.LoVoltage = 0.1f;
    m.LoFrequency = 930000;
    m.R5Setting = 2000;
    m.R5Resistance = 20000;
    return m;
}

struct Scope : BenchView {
    bool shown = false;
    lab::Drawing last;
    bool scopeShown() const override { return shown; }
    void scopeDrawn(const lab::Drawing& d) override { last = d; }
};

void BM_KnobStepAndUpdateBench(benchmark::State& state)
{
    Mixr_Module m = powered(static_cast<Integer>(state.range(0)));
    Scope scope;
    scope.shown = state.range(1) != 0;
    m.ScopePower = true;
    m.View = &scope;
    int a = 0;
    for (auto _ : state) {
        m.Knob1Position = a;
        m.UpdateBench();
        benchmark::DoNotOptimize(m.VoltmeterReading);
        a = a == 1800 ? 0 : a + 1;
    }
}
// Mode 1 amplifier, 2 separate LO, 3 autodyne; scope hidden (0) or shown (1).
BENCHMARK(BM_KnobStepAndUpdateBench)->Args({1, 0})->Args({2, 0})->Args({3, 0})->Args({2, 1})->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_CalcReferenceTables(benchmark::State& state)
{
    Mixr_Module m = powered(1);
    ReportRecord record;
    for (auto _ : state) {
        CalcReferenceTables(m, record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_CalcReferenceTables)->Unit(benchmark::kMillisecond);

}  // namespace
