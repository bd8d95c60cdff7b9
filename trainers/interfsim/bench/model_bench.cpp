// One recalculation of the selectivity model with its drawing list: three
// scale passes and four sweeps, the effective selectivity on.
#include "trainers/interfsim/model/Selectivity.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RecalculateTraining(benchmark::State& state)
{
    interfsim::SelectivityBench b;
    interfsim::Panel p;
    p.training = true;
    p.checks.fill(true);
    for (auto _ : state) {
        auto r = b.recalculate(p);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RecalculateTraining)->Unit(benchmark::kMicrosecond);

}  // namespace


