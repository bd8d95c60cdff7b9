// The FM model's heavy paths: one bench update with a voltmeter shown in AC
// (a one-period simulation for units 2 to 4), and a redraw of each screen.
#include <benchmark/benchmark.h>

#include "trainers/anglemodunits/model/FM.h"

namespace {

using anglemodunits::FM;

struct NullView : anglemodunits::BenchView {
    void enableTable(int) override {}
    void showNeedle(const lab::bench::NeedleLine&) override {}
    void showDigitalText(const std::string&) override {}
    void showScope(const anglemodunits::ScopeScreen&) override {}
    void showResponse(const anglemodunits::ResponseScreen&) override {}
    void showSpectrum(const anglemodunits::SpectrumScreen&) override {}
};

FM powered(int unit)
{
    FM m;
    m.LoadBench();
    m.UnitUnderStudy = std::int16_t(unit);
    NullView v;
    m.PowerOn(v);
    m.GeneratorLevel = 0.01f;
    m.GeneratorFrequency = m.ResonanceDiscriminator + 20e3f;
    m.FrequencyDeviation = 50000;
    m.ModulationFrequency = 1000;
    return m;
}

void BM_UpdateBenchVoltmeterAc(benchmark::State& state)
{
    FM m = powered(int(state.range(0)));
    NullView v;
    for (auto _ : state) {
        m.UpdateBench(v);
        benchmark::DoNotOptimize(m.VoltmeterReading);
    }
}
BENCHMARK(BM_UpdateBenchVoltmeterAc)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

void BM_FrequencyResponse(benchmark::State& state)
{
    FM m = powered(int(state.range(0)));
    m.ResponseCentre = m.ResonanceDiscriminator;
    m.ResponseSpan = 1e6f;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.DrawFrequencyResponse());
}
BENCHMARK(BM_FrequencyResponse)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_Oscillogram(benchmark::State& state)
{
    FM m = powered(int(state.range(0)));
    m.ScopePower = "On";
    m.ScopeAtOutput = "Yes";
    m.ScopeTimeBase = 1000;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.DrawOscillogram());
}
BENCHMARK(BM_Oscillogram)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// Line spectrum: range(0) the deviation in kHz at F = 10 Hz (β = 100 Δf),
// range(1) 1 at the limiter's output.
void BM_Spectrum(benchmark::State& state)
{
    FM m = powered(1);
    m.SpectrumPower = "On";
    m.SpectrumRange = 50;
    m.ModulationFrequency = 10;
    m.FrequencyDeviation = float(state.range(0) * 1000);
    m.SpectrumAtOutput = state.range(1) ? "Yes" : "No";
    for (auto _ : state)
        benchmark::DoNotOptimize(m.DrawSpectrum());
}
BENCHMARK(BM_Spectrum)->Args({1, 0})->Args({10, 0})->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMillisecond);

void BM_FindDetectorPeaks(benchmark::State& state)
{
    FM m = powered(int(state.range(0)));
    for (auto _ : state) {
        m.FindDetectorPeaks();
        benchmark::DoNotOptimize(m.DiscriminatorMaxFrequency);
    }
}
BENCHMARK(BM_FindDetectorPeaks)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// Power-on's table computation: two peak searches, 22 distortion runs, 40
// limiter points and the set-up and restore around them.
void BM_CalcReferenceTables(benchmark::State& state)
{
    FM m = powered(1);
    anglemodunits::ReportRecord r;
    for (auto _ : state) {
        m.CalcReferenceTables(r);
        benchmark::DoNotOptimize(r.Kg_SA1_2_P[11]);
    }
}
BENCHMARK(BM_CalcReferenceTables)->Unit(benchmark::kMicrosecond);

}  // namespace
