// One "Расчет": the working point and both swept curves.
#include <benchmark/benchmark.h>

#include "trainers/twoportmodel/model/TwoPortProgram.h"

static void BM_Calculation(benchmark::State& state)
{
    twoportmodel::TwoPortProgram prog;
    const auto texts = twoportmodel::defaultTexts();
    for (auto _ : state) {
        auto out = prog.Command1_Click(texts, 9645, 5985, '.');
        benchmark::DoNotOptimize(out.plot.data());
    }
}
BENCHMARK(BM_Calculation);
