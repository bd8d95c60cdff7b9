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

// The oscillogram drawn anew for a time base switched between 200 and 20 µs
// (every sample time new: the envelope, each carrier, the values, both
// pixels), in each mode at the bench's 0.1 V oscillator, 3 mV, 50 mV screen.
void BM_OscillogramNewTimeBase(benchmark::State& state)
{
    Mixr_Module m = powered(static_cast<Integer>(state.range(0)));
    Scope scope;
    scope.shown = true;
    m.ScopePower = true;
    m.ScopeScaleTop = 0.05;
    m.ScopeScaleBottom = -0.05;
    m.View = &scope;
    m.UpdateBench();
    bool slow = false;
    for (auto _ : state) {
        m.ScopeTimeBase = slow ? 200.0f : 20.0f;
        slow = !slow;
        benchmark::DoNotOptimize(m.Oscillogram().size());
    }
}
BENCHMARK(BM_OscillogramNewTimeBase)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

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
