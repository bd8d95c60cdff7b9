// Y -> S -> Y of one two-port, and a conversion through the twenty boxes.
#include <benchmark/benchmark.h>

#include "trainers/twoportrecast/model/RecastForm.h"

// Times the bare conversion there and back on fixed parameters, and separately the Y to S
// conversion of the form object, which works through its text boxes.
static void BM_RoundTrip(benchmark::State& state)
{
    using namespace twoportrecast;
    const YParams y{{1.9e-3, 1.9e-3}, {1.2e-6, 3.1e-4}, {0.19, 7.3e-4}, {5e-5, 4.3e-4}};
    for (auto _ : state) {
        auto s = ConvertYToS(y, {1000, 0}, {5000, 0});
        auto back = ConvertSToY(*s, {1000, 0}, {5000, 0});
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_RoundTrip);

static void BM_ThroughTheBoxes(benchmark::State& state)
{
    twoportrecast::RecastForm f;
    f.Form_Load();
    // Done once outside the timed loop, so only the conversion is measured.
    f.Command2_Click();
    for (auto _ : state) {
        f.ConvertYToS();
        benchmark::DoNotOptimize(f.S21);
    }
}
BENCHMARK(BM_ThroughTheBoxes);
