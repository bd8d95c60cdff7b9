// Speed of the receiver bench: the model alone and the forms' events with
// the repaint the event loop then delivers.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/EventTimes.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "shell/core/bench/BenchRules.h"
#include "trainers/receivertests/forms/FrmExp.h"
#include "trainers/receivertests/forms/ReceiverTexts.h"
#include "trainers/receivertests/model/ReceiverBench.h"

namespace {

using receivertests::ReceiverBench;

ReceiverBench onBench()
{
    lab::SeededRandom r(5);
    ReceiverBench b;
    b.RandomizeCircuit(r);
    b.PowerState = "On";
    b.TuningFrequency = 200000;
    b.GeneratorFrequency = 200000;
    b.ModulationFrequency = 1000;
    b.ModulationDepth = 0.6f;
    b.GeneratorLevel = 0.001f;
    b.GeneratorAmplitude = 0.001f * 1.41421356f;
    b.VolumeSetting = 0.5f;
    return b;
}

void BM_ModelGeneratorChange(benchmark::State& state)
{
    ReceiverBench b = onBench();
    const auto pivot = lab::bench::needlePivot(3495, 2175);
    int step = 0;
    for (auto _ : state) {
        b.GeneratorFrequency = float(100000 + 1000 * (step++ % 200));
        b.UpdateBench();
        b.NeedleReading = b.OutputVoltage;
        auto line = lab::bench::needleLine(b.NeedleReading, b.FullScale, 0, 2100, pivot, {3.14159, true, false});
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_ModelGeneratorChange)->Unit(benchmark::kMicrosecond);

void BM_ModelPowerOn(benchmark::State& state)
{
    ReceiverBench b = onBench();
    lab::SeededRandom r(9);
    for (auto _ : state) {
        b.RandomizeCircuit(r);
        b.UpdateBench();
        benchmark::DoNotOptimize(b.OutputVoltage);
    }
}
BENCHMARK(BM_ModelPowerOn)->Unit(benchmark::kMicrosecond);

void BM_ModelLfTrace(benchmark::State& state)
{
    ReceiverBench b = onBench();
    b.LfScopePower = "On";
    lab::SeededRandom r(3);
    for (auto _ : state) {
        lab::Drawing d = b.LowScopeGrid();
        b.UpdateBench();
        b.LowScopeTrace(d, r);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ModelLfTrace)->Unit(benchmark::kMicrosecond);

void BM_ModelHfTrace(benchmark::State& state)
{
    ReceiverBench b = onBench();
    b.HfScopePower = "On";
    for (auto _ : state) {
        auto d = b.DrawHighScope(100);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ModelHfTrace)->Unit(benchmark::kMillisecond);

// --- forms ------------------------------------------------------------------

struct NoTone final : receivertests::ToneOutput {
    void SN(double, double, double, double) override {}
    void PlayEnd() override {}
};

struct Form {
    Form() : shell{receivertests::shellTexts(), [] {}}, form(model, report, random, tone, shell)
    {
        form.playSound = [](const QString&) {};
        form.load();
        form.show();
        QCoreApplication::processEvents();
        form.LblTurn3_Click();
        QCoreApplication::processEvents();
    }
    lab::SeededRandom random{2026};
    NoTone tone;
    ReceiverBench model;
    receivertests::ReportState report;
    lab::Shell shell;
    receivertests::FrmExp form;
};

void BM_FormGeneratorStepScopesOff(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    Form f;
    lab::timeScrollSteps(state, f.form.generator().HScrF);
}
BENCHMARK(BM_FormGeneratorStepScopesOff)->Unit(benchmark::kMicrosecond);

void BM_FormTuningKnobStep(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    Form f;
    auto* knob = f.form.findChild<lab::Knob*>(QStringLiteral("Knob2"));
    const int lo = int(knob->knobMinimum()), hi = int(knob->knobMaximum());
    lab::timeBackAndForth(state, lo, lo, hi, [knob](int kHz) { knob->turnTo(kHz); });
}
BENCHMARK(BM_FormTuningKnobStep)->Unit(benchmark::kMicrosecond);

void BM_FormLfScopeRedraw(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    Form f;
    f.form.LblTurn2_Click();
    lab::timeScrollSteps(state, f.form.generator().HScrM);
}
BENCHMARK(BM_FormLfScopeRedraw)->Unit(benchmark::kMicrosecond);

void BM_FormHfScopeRedraw(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    Form f;
    f.form.LblTurn1_Click();
    lab::timeScrollSteps(state, f.form.generator().HScrM);
}
BENCHMARK(BM_FormHfScopeRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
