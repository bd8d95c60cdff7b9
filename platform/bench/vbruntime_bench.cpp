/*
 * Times lab::vbStr, vbFormat and vbVal, one call per iteration; DoNotOptimize keeps the unused
 * results from being optimised away.
 */
#include "platform/core/VbRuntime.h"

#include <benchmark/benchmark.h>

namespace {

void BM_VbStrDouble(benchmark::State& state)
{
    double v = 0.000123;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lab::vbStr(v));
        v *= 1.37;
        // Wrapping keeps v finite: about 175 magnitudes per cycle.
        if (v > 1e20)
            v = 0.000123;
    }
}
BENCHMARK(BM_VbStrDouble);

void BM_VbFormat(benchmark::State& state)
{
    double v = 0.001;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lab::vbFormat(v, "0.00", ','));
        v *= 1.37;
        // Here a cycle is about 88 values.
        if (v > 1e9)
            v = 0.001;
    }
}
BENCHMARK(BM_VbFormat);

void BM_VbVal(benchmark::State& state)
{
    // Fixed input, so every iteration does equal work.
    for (auto _ : state)
        benchmark::DoNotOptimize(lab::vbVal("  -1234.5678xyz"));
}
BENCHMARK(BM_VbVal);

}  // namespace
