#include "platform/testsupport/BenchApplication.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/spurfinder/forms/Form1.h"
#include "trainers/spurfinder/model/Affected.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace spurfinder;

// "Расчёт" at the largest harmonic limits (180 frequencies), window 0 … 2.
AffectedInputs largest()
{
    AffectedInputs in;
    in.SignalHarmonicCount = 9;
    in.LoHarmonicCount = 9;
    in.HScroll2 = 200;
    in.HScroll3 = 35;
    return in;
}

// The calculation and its drawing list, without painting.
void BM_AffectedCalculation(benchmark::State& st)
{
    SpurState s;
    const AffectedInputs in = largest();
    for (auto _ : st) {
        AffectedCalculation r = Command1_Click(s, in);
        benchmark::DoNotOptimize(r.items.data());
    }
}
BENCHMARK(BM_AffectedCalculation)->Unit(benchmark::kMicrosecond);

// The button as the user presses it: the calculation painted on Picture6.
void BM_AffectedCalculationPainted(benchmark::State& st)
{
    lab::benchApplication("spurfinder_bench");
    SpurState s;
    s.SignalHarmonicCount = 9;
    s.LoHarmonicCount = 9;
    auto form = std::make_unique<Form1>(s);
    form->load();
    form->HScroll3->setValue(35);
    form->HScroll2->setValue(200);
    for (auto _ : st)
        form->Command1_Click();
}
BENCHMARK(BM_AffectedCalculationPainted)->Unit(benchmark::kMillisecond);

}  // namespace
