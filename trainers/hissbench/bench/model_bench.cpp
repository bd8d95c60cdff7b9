// Speed of one bench event of the noise trainer: a switch, knob or mode
// change followed by the bench update (exact parameters, voltmeter input,
// selective response, display texts).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/core/RandomSource.h"
#include "trainers/hissbench/model/NoiseBench.h"

namespace {

using hissbench::NoiseBench;

NoiseBench startedBench()
{
    lab::SeededRandom rnd(2026);
    NoiseBench b;
    b.ApplyStartSettings();
    b.RandomizeCircuit(rnd);
    b.UpdateBench();
    return b;
}

// A switch click: the twelve settings in turn.
void BM_SwitchEvent(benchmark::State& state)
{
    NoiseBench b = startedBench();
    int i = 0;
    for (auto _ : state) {
        b.SwitchSA1 = static_cast<std::int16_t>(1 + i % 2);
        b.SwitchSA2 = static_cast<std::int16_t>(1 + (i / 2) % 3);
        b.SwitchSA3 = static_cast<std::int16_t>(1 + (i / 6) % 2);
        ++i;
        benchmark::DoNotOptimize(b.UpdateBench());
    }
}
BENCHMARK(BM_SwitchEvent);

// A tuning knob turned across the range, digital instrument shown.
void BM_TuningEvent(benchmark::State& state)
{
    NoiseBench b = startedBench();
    b.AnalogVoltmeterShown = false;
    b.SwitchSA3 = 1;
    b.SwitchSA2 = 3;
    float position = 100;
    for (auto _ : state) {
        b.TuningFrequency = 1000 * position;
        position = position < 10000 ? position + 1 : 100;
        benchmark::DoNotOptimize(b.UpdateBench());
    }
}
BENCHMARK(BM_TuningEvent);

// A resistor knob in noise mode (the generator panel shows kT0).
void BM_ResistorEventNoiseMode(benchmark::State& state)
{
    NoiseBench b = startedBench();
    b.GeneratorMode = "Noise";
    b.SwitchSA1 = 1;
    b.SwitchSA2 = 3;
    b.SwitchSA3 = 1;
    float r = 1;
    for (auto _ : state) {
        b.R1 = r;
        r = r < 10000 ? r + 1 : 1;
        benchmark::DoNotOptimize(b.UpdateBench());
    }
}
BENCHMARK(BM_ResistorEventNoiseMode);

// The results check of a filled table.
void BM_CheckResults(benchmark::State& state)
{
    NoiseBench b = startedBench();
    std::array<std::string, hissbench::ResultColumns> entries;
    for (int c = 1; c <= hissbench::ResultColumns; ++c)
        entries[c - 1] = b.AnswerText(c);
    for (auto _ : state)
        benchmark::DoNotOptimize(b.CheckResults(entries));
}
BENCHMARK(BM_CheckResults);

}  // namespace
