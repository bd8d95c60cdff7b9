// Speed of the band-pass model: one stage-gain evaluation per topology, one
// bench event's model part (a switch click and the update), one resonance
// scan (1202 evaluations) and a table press's computation (the scan and the
// 49 875-point band-edge sweep).
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "trainers/bandpassamps/model/ExpectedValues.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/TableButtons.h"

namespace {

using bandpassamps::Ifamp;

Ifamp poweredOn(int mode)
{
    lab::SeededRandom rnd(2024);
    Ifamp m;
    bandpassamps::ModelParameters rec;
    m.PowerOn(rnd, rec);
    while (m.SwitchSA3 != mode)
        m.ClickSwitch(3);
    m.GeneratorLevel = 0.01f;
    m.GeneratorFrequency = 465;
    return m;
}

void BM_StageGain(benchmark::State& state)
{
    const Ifamp m = poweredOn(int(state.range(0)));
    float f = 465;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.StageGain(f));
}
BENCHMARK(BM_StageGain)->DenseRange(1, 3);

void BM_BenchEvent(benchmark::State& state)
{
    Ifamp m = poweredOn(1);
    const lab::TableFlags filled(6);
    for (auto _ : state) {
        m.ClickSwitch(5);
        benchmark::DoNotOptimize(m.UpdateBench(filled));
    }
}
BENCHMARK(BM_BenchEvent);

void BM_FindResonances(benchmark::State& state)
{
    Ifamp m = poweredOn(int(state.range(0)));
    for (auto _ : state) {
        m.FindResonances();
        benchmark::DoNotOptimize(m.ResonanceGain);
    }
}
BENCHMARK(BM_FindResonances)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// A table press at its set-up: the scan and PressTable (the table's values
// into the report record, the boxes listed); tables 1, 5 and 6 sweep.
void BM_TablePress(benchmark::State& state)
{
    const int table = int(state.range(0));
    Ifamp m = poweredOn(table == 5 ? 2 : table == 6 ? 3 : 1);
    if (table == 5)
        m.ClickSwitch(7);
    bandpassamps::ReportRecord r;
    for (auto _ : state) {
        m.FindResonances();
        const bandpassamps::TablePress p = bandpassamps::PressTable(table, m, r, false);
        if (!p.stored) state.SkipWithError("the set-up is not the table's");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_TablePress)->Arg(1)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
