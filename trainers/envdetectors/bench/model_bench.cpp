// Benchmarks of the detector model: one bench event (a switch click through
// UpdateBench and the needle) with a voltmeter shown, and the same with the
// distortion meter shown (15600 steps, a diode solve in each), and one
// oscilloscope redraw.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/RandomSource.h"
#include "trainers/envdetectors/model/AmModule.h"

namespace {

envdetectors::AM_Module powered(int sa1)
{
    envdetectors::AM_Module m;
    lab::SeededRandom rnd(20);
    m.LoadBench(rnd);
    while (m.SA1Position != sa1)
        m.ClickSwitch(1);
    m.PowerOn(rnd);
    m.SA2Position = 2;
    m.GeneratorLevel = 0.3f;
    m.ModulationDepth = 0.6f;
    m.GeneratorFrequency = 480000;
    return m;
}

void BM_SwitchClickVoltmeter(benchmark::State& state)
{
    envdetectors::AM_Module m = powered(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        m.ClickSwitch(9);
        benchmark::DoNotOptimize(m.NeedleDrawn);
    }
}
BENCHMARK(BM_SwitchClickVoltmeter)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_SwitchClickDistortionMeter(benchmark::State& state)
{
    envdetectors::AM_Module m = powered(static_cast<int>(state.range(0)));
    m.DistortionMeterShown = true;
    for (auto _ : state) {
        m.ClickSwitch(8);  // SA8 moves; SA9 stays at the output, so each click measures
        benchmark::DoNotOptimize(m.DistortionFactor);
    }
}
BENCHMARK(BM_SwitchClickDistortionMeter)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// A level step with the distortion meter shown: the detector input changes,
// so the sweep's samples are formed anew.  range(1): SolveThreads.
void BM_LevelStepDistortionMeter(benchmark::State& state)
{
    envdetectors::AM_Module m = powered(static_cast<int>(state.range(0)));
    m.DistortionMeterShown = true;
    m.SolveThreads = static_cast<int>(state.range(1));
    int step = 0;
    for (auto _ : state) {
        m.GeneratorLevel = 0.3f + 0.001f * static_cast<float>(++step % 50);
        m.UpdateBench();
        benchmark::DoNotOptimize(m.DistortionFactor);
    }
}
BENCHMARK(BM_LevelStepDistortionMeter)
    ->ArgsProduct({{1, 2, 3}, {1, 8}})
    ->ArgNames({"SA1", "threads"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One redraw of the oscilloscope: 15000 steps, a diode solve in each for the
// diode traces.
void BM_OscilloscopeRedraw(benchmark::State& state)
{
    envdetectors::AM_Module m = powered(static_cast<int>(state.range(0)));
    m.ScopePower = true;
    m.SA9Position = 2;
    m.UpdateBench();
    for (auto _ : state) {
        lab::Drawing d = m.DrawOscillogram();
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_OscilloscopeRedraw)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
