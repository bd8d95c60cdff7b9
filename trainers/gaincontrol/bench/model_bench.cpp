// Speed of the gain-control model: the start-up calculation of every
// reference table (what the progress form covers at power-on; its sweeps in
// the machine's cores, in one thread and in four), one bench
// event (an R8 step through the update with SA3 = 2 and with an AGC
// variant), one chain evaluation and one tuning-peak search.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "trainers/gaincontrol/model/AgcModule.h"
#include "trainers/gaincontrol/model/ReferenceCalc.h"

namespace {

using gaincontrol::AgcModule;

AgcModule poweredOn()
{
    lab::SeededRandom rnd(2024);
    AgcModule m;
    gaincontrol::ReportRecord rec;
    m.LoadBench(rnd, rec);
    m.SwitchSA7 = 1;
    m.SupplyVoltage = m.DrawnSupplyVoltage;
    m.GeneratorLevel = 1e-3f;
    m.GeneratorFrequency = 465000;
    m.ModulationDepth = 0.3f;
    return m;
}

void BM_ReferenceTables(benchmark::State& state)
{
    const AgcModule start = poweredOn();
    const lab::TableFlags filled(gaincontrol::kTableCount);
    for (auto _ : state) {
        AgcModule m = start;
        gaincontrol::ReportRecord rec;
        gaincontrol::CalcReferenceTables(m, rec, {1e-3f, 0.3f, 6800}, filled, nullptr, int(state.range(0)));
        benchmark::DoNotOptimize(rec.Kreg_komb_P);
    }
}
// range(0): threads of the sweeps (0: the machine's cores, at most 8).
BENCHMARK(BM_ReferenceTables)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// One R8 step: manual regulation (SA3 = 2, the nested search), the
// controlled attenuator with SA3 = 2 (the nested search and a loop), or the
// combined AGC (two loop solutions).
void BM_BenchEvent(benchmark::State& state)
{
    AgcModule m = poweredOn();
    if (state.range(0) == 0) {
        m.SwitchSA2 = 2;
        m.SwitchSA3 = 2;
        m.SwitchSA5 = 2;
    } else if (state.range(0) == 1) {
        m.SwitchSA1 = 2;
        m.SwitchSA2 = 2;
        m.SwitchSA3 = 2;
        m.SwitchSA5 = 2;
    } else {
        m.SwitchSA1 = 2;
        m.SwitchSA2 = 2;
        m.SwitchSA5 = 2;
        m.SwitchSA6 = 2;
    }
    m.ApplySwitchValues();
    const lab::TableFlags filled(gaincontrol::kTableCount);
    int n = 0;
    for (auto _ : state) {
        m.R8Setting = static_cast<float>(10 * (n++ % 681));
        m.UpdateBench(filled);
        benchmark::DoNotOptimize(m.VoltmeterReading);
    }
}
BENCHMARK(BM_BenchEvent)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_ChainGain(benchmark::State& state)
{
    AgcModule m = poweredOn();
    m.CalcOperatingPoints();
    float f = 465000;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.CalcChainGain(f));
}
BENCHMARK(BM_ChainGain);

void BM_TuningPeak(benchmark::State& state)
{
    AgcModule m = poweredOn();
    m.CalcOperatingPoints();
    for (auto _ : state) {
        m.FindTuningPeak();
        benchmark::DoNotOptimize(m.PeakGain);
    }
}
BENCHMARK(BM_TuningPeak)->Unit(benchmark::kMicrosecond);

}  // namespace
