// Speed of the input-circuit model: one bench event's model part, one
// transfer-coefficient evaluation per coupling mode, and a table button's
// computation (resonance search, and for table 2 the band-edge sweep).
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/InputCircuitExpected.h"

namespace {

using frontend::InputCircuitBench;

InputCircuitBench drawnBench()
{
    lab::SeededRandom rnd(2024);
    InputCircuitBench b;
    b.DrawInstance(rnd);
    b.SetInitialSetup();
    b.SetNeedlePivot(3495, 2175);
    return b;
}

// Switch clicks from the start set-up that reach each coupling mode.
void reachMode(InputCircuitBench& b, int mode)
{
    b.SetSwitch(2, 2);
    b.SetSwitch(7, 3);
    if (mode >= 2)
        b.ClickSwitch(4);
    if (mode >= 3)
        b.ClickSwitch(4);
    if (mode == 4)
        b.ClickSwitch(6);
}

void BM_BenchEvent(benchmark::State& state)
{
    InputCircuitBench b = drawnBench();
    reachMode(b, 1);
    b.GeneratorLevel = 1.0f;
    const lab::TableFlags filled(7);
    float f = 500e3f;
    for (auto _ : state) {
        b.GeneratorFrequency = f;
        f = f < 3e6f ? f + 1000.0f : 500e3f;
        benchmark::DoNotOptimize(b.UpdateBench(filled));
    }
}
BENCHMARK(BM_BenchEvent);

void BM_TransferCoefficient(benchmark::State& state)
{
    InputCircuitBench b = drawnBench();
    reachMode(b, int(state.range(0)));
    float f = 1e6f;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.TransferCoefficient(f));
}
BENCHMARK(BM_TransferCoefficient)->DenseRange(1, 4);

void BM_TableButton(benchmark::State& state)
{
    const int table = int(state.range(0));
    InputCircuitBench b = drawnBench();
    reachMode(b, table <= 3 ? 1 : (table == 6 ? 2 : (table == 7 ? 4 : 3)));
    b.C15Angle = 0;
    frontend::ReportRecord r;
    for (auto _ : state)
        benchmark::DoNotOptimize(frontend::PressTableButton(b, r, table, false));
    state.SetLabel(table == 2 ? "19801 + 4901 evaluations" : "19801 evaluations");
}
BENCHMARK(BM_TableButton)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

}  // namespace
