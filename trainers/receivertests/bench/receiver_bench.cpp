// Speed of the receiver bench: the model alone and the forms' events with
// the repaint the event loop then delivers.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/EventTimes.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/testsupport/Repaints.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "shell/core/benchkit/BenchRules.h"
#include "trainers/receivertests/forms/FrmExp.h"
#include "trainers/receivertests/forms/Program.h"
#include "trainers/receivertests/forms/ReceiverTexts.h"
#include "trainers/receivertests/model/ReceiverBench.h"
#include "trainers/receivertests/model/ReceiverRecord.h"
#include "trainers/receivertests/model/ReportTable.h"

namespace {

using receivertests::ReceiverBench;

// Gives the model benchmarks their common starting point: a receiver drawn from a fixed seed, so
// every run times the same circuit, switched on and tuned to the generator's 200 kHz. UpdateBench
// is not called here; a benchmark that needs the derived values calls it itself.
ReceiverBench onBench()
{
    lab::SeededRandom r(5);
    ReceiverBench b;
    // Drawn before the settings below are written, so the draw cannot replace any of them.
    b.RandomizeCircuit(r);
    b.PowerState = "On";
    b.TuningFrequency = 200000;
    b.GeneratorFrequency = 200000;
    b.ModulationFrequency = 1000;
    b.ModulationDepth = 0.6f;
    b.GeneratorLevel = 0.001f;
    // √2 times the level above, about 0.001414; the two have to be changed together.
    b.GeneratorAmplitude = 0.001f * 1.41421356f;
    b.VolumeSetting = 0.5f;
    return b;
}

// Times one generator step in the model: the update and the pointer line worked out from the new
// output voltage, with no widget involved.
void BM_ModelGeneratorChange(benchmark::State& state)
{
    ReceiverBench b = onBench();
    // The pivot does not depend on the reading, so it is worked out once, outside the timing.
    const auto pivot = lab::bench::needlePivot(3495, 2175);
    int step = 0;
    for (auto _ : state) {
        // Walks 200 frequencies from 100000 to 299000 in steps of 1000 and starts again, so
        // consecutive passes never see the same input.
        b.GeneratorFrequency = float(100000 + 1000 * (step++ % 200));
        b.UpdateBench();
        b.NeedleReading = b.OutputVoltage;
        auto line = lab::bench::needleLine(b.NeedleReading, b.FullScale, 0, 2100, pivot, {3.14159, true, false});
        // Nothing reads the line, so without this the compiler could drop the work being measured.
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_ModelGeneratorChange)->Unit(benchmark::kMicrosecond);

// Times drawing a new circuit and updating the bench for it. The random source lives outside the
// loop, so passes go on through one sequence, and its fixed seed repeats that sequence in every
// run.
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

// Times a full LF picture: the grid is made first, the bench updated, and the trace then handed
// the same drawing.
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

// Times the HF drawing alone. The bench is not updated in the loop, so each pass draws from the
// same state.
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
    // Does nothing, so the form benchmarks neither sound a tone nor count the time of one.
    void SN(double, double, double, double) override {}
    void PlayEnd() override {}
};

// A shown bench form with the mains already on and everything it works with. Members are built in
// the order they are declared and destroyed in reverse, so form has to stay last: its constructor
// takes the others.
struct Form {
    Form() : shell{receivertests::shellTexts(), [] {}}, form(model, report, random, tone, shell)
    {
        // Replaced before load and the mains click, so neither can play a sound.
        form.playSound = [](const QString&) {};
        form.load();
        form.show();
        // Events left by showing the form are handled here, and those of the mains click below, so
        // they do not fall into the first timed step.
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

    // A form that did not come up (no display, missing pictures) reports an
    // error instead of a figure.
    bool reachable(benchmark::State& state) const
    {
        // Checks Knob2 as well as visibility, which lets the tuning benchmark use that knob
        // without its own check. A caller that gets false must return before timing anything.
        if (form.isVisible() && form.findChild<lab::Knob*>(QStringLiteral("Knob2"))) return true;
        state.SkipWithError("the bench form did not come up");
        return false;
    }
};

// The oscilloscopes' time-base buttons (two in turn), each scope on:
// range(0) 0 the HF one, 1 the LF one.
void BM_FormScopeTimeBase(benchmark::State& state)
{
    // Qt widgets need an application object, so this comes before the Form in every form
    // benchmark.
    lab::benchApplication("receivertests");
    state.SetLabel("event");
    Form f;
    if (!f.reachable(state)) return;
    const bool hf = state.range(0) == 0;
    if (hf)
        f.form.LblTurn1_Click();
    else
        f.form.LblTurn2_Click();
    int step = 0;
    lab::timeRepeated(state, [&] {
        // The count is raised first, so the clicks go 2, 3, 2, 3 and each one really changes the
        // time base.
        const int i = ++step % 2 ? 2 : 3;
        if (hf)
            f.form.LabelHigh_Click(i);
        else
            f.form.LabelLow_Click(i);
    });
}
BENCHMARK(BM_FormScopeTimeBase)->Arg(0)->Arg(1)->ArgName("lf")->Unit(benchmark::kMicrosecond);

// A band button of the receiver (the seven in turn): new band edges, the
// tuning knob and slider set, the LF oscilloscope on.
void BM_FormBandButton(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    state.SetLabel("event");
    Form f;
    if (!f.reachable(state)) return;
    f.form.LblTurn2_Click();
    int step = 0;
    // Buttons count from 1: steps 0 to 6 press 1 to 7, and step 7 presses 1 again.
    lab::timeRepeated(state, [&] { f.form.LabelReceiver_Click(1 + step++ % 7); });
}
BENCHMARK(BM_FormBandButton)->Unit(benchmark::kMicrosecond);

// A step of the volume knob with the LF oscilloscope on.
void BM_FormVolumeKnobStep(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    state.SetLabel("event");
    Form f;
    if (!f.reachable(state)) return;
    // With the LF oscilloscope on, each knob step has a trace to redraw as well.
    f.form.LblTurn2_Click();
    auto* knob = f.form.findChild<lab::Knob*>(QStringLiteral("Knob1"));
    if (!knob) {
        state.SkipWithError("the volume knob is missing");
        return;
    }
    lab::timeKnobSteps(state, knob);
}
BENCHMARK(BM_FormVolumeKnobStep)->Unit(benchmark::kMicrosecond);

// A keystroke in a result box (Text2, Ep), its check and repaint, the band
// chosen so the boxes take input.
void BM_FormEntryKeystroke(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    state.SetLabel("event");
    Form f;
    if (!f.reachable(state)) return;
    f.form.LabelReceiver_Click(2);
    auto* box = f.form.findChild<lab::TextCell*>(QStringLiteral("Text2"));
    if (!box) {
        state.SkipWithError("the result boxes are missing");
        return;
    }
    lab::timeRepeated(state, [&] {
        // Puts the box back to two characters before each key; otherwise the text would grow from
        // pass to pass and later keystrokes would measure something else. This reset is inside the
        // timed step.
        box->setText(QStringLiteral("12"));
        lab::testinput::typeKeys(box, QStringLiteral("3"));
    });
}
BENCHMARK(BM_FormEntryKeystroke)->Unit(benchmark::kMicrosecond);

// The receiver's mains on: a new receiver drawn, the update, the pointer
// and both oscilloscopes redrawn; off again untimed.
void BM_FormPowerOn(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    state.SetLabel("power-on");
    Form f;
    if (!f.reachable(state)) return;
    // Both oscilloscopes are switched on once, before the loop, so that every power-on has them to
    // redraw.
    f.form.LblTurn1_Click();
    f.form.LblTurn2_Click();
    lab::EventTimes times(state);
    for (auto _ : state) {
        state.PauseTiming();
        // Form leaves the mains on, so this click switches them off and the timed one switches
        // them on again, which is the state the next pass expects.
        f.form.LblTurn3_Click();  // off
        // Repaints caused by switching off are delivered while the clock is stopped; left waiting,
        // they would be counted with the power-on.
        lab::deliverRepaints();
        state.ResumeTiming();
        times.time([&] { f.form.LblTurn3_Click(); });
    }
}
BENCHMARK(BM_FormPowerOn)->Unit(benchmark::kMicrosecond);

// Times a generator frequency step with neither oscilloscope switched on, leaving the form's work
// without a trace.
void BM_FormGeneratorStepScopesOff(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    state.SetLabel("event");
    Form f;
    if (!f.reachable(state)) return;
    lab::timeScrollSteps(state, f.form.generator().HScrF);
}
BENCHMARK(BM_FormGeneratorStepScopesOff)->Unit(benchmark::kMicrosecond);

void BM_FormTuningKnobStep(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    state.SetLabel("event");
    Form f;
    if (!f.reachable(state)) return;
    auto* knob = f.form.findChild<lab::Knob*>(QStringLiteral("Knob2"));
    // The limits are read from the knob once, before the timing, and the steps then run up and
    // down between them.
    const int lo = int(knob->knobMinimum()), hi = int(knob->knobMaximum());
    lab::timeBackAndForth(state, lo, lo, hi, [knob](int kHz) { knob->turnTo(kHz); });
}
BENCHMARK(BM_FormTuningKnobStep)->Unit(benchmark::kMicrosecond);

// Moves HScrM instead of HScrF, with the LF oscilloscope alone switched on.
void BM_FormLfScopeRedraw(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    state.SetLabel("event");
    Form f;
    if (!f.reachable(state)) return;
    f.form.LblTurn2_Click();
    lab::timeScrollSteps(state, f.form.generator().HScrM);
}
BENCHMARK(BM_FormLfScopeRedraw)->Unit(benchmark::kMicrosecond);

// The same movement as in the LF benchmark with the HF oscilloscope on instead, so the two figures
// can be set side by side. This one is reported in milliseconds.
void BM_FormHfScopeRedraw(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    state.SetLabel("event");
    Form f;
    if (!f.reachable(state)) return;
    f.form.LblTurn1_Click();
    lab::timeScrollSteps(state, f.form.generator().HScrM);
}
BENCHMARK(BM_FormHfScopeRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// "Дальше..." with seven fixed bands: grid, 3 500 fidelity evaluations and
// both tables, as the model computes them.
void BM_ModelReportSevenBands(benchmark::State& state)
{
    ReceiverBench b = onBench();
    receivertests::ReceiverRecord r;
    receivertests::EntryTexts texts;
    // Bands count from 1. They are fixed before the loop, so the figure covers the report and not
    // the fixing.
    for (int k = 1; k <= 7; ++k)
        receivertests::FixBand(b, r, k, texts);
    for (auto _ : state) {
        auto grid = receivertests::DrawFidelityGrid(b.Plot);
        auto curves = receivertests::DrawFidelityCurves(b, r);
        auto fill = receivertests::FillReportTable(r, b.BandFixed);
        benchmark::DoNotOptimize(grid);
        benchmark::DoNotOptimize(curves);
        benchmark::DoNotOptimize(fill);
    }
}
BENCHMARK(BM_ModelReportSevenBands)->Unit(benchmark::kMillisecond);

// Times a round trip of the record through its byte form, with three of the seven bands fixed.
void BM_RecordWriteRead(benchmark::State& state)
{
    ReceiverBench b = onBench();
    receivertests::ReceiverRecord r;
    // Clears the record before any band is fixed; the other way round, the fixed results would be
    // at risk of being cleared.
    receivertests::ClearResults(b, r);
    receivertests::EntryTexts texts;
    for (int k = 1; k <= 3; ++k)
        receivertests::FixBand(b, r, k, texts);
    const auto& l = receivertests::ReceiverRecord::layout();
    for (auto _ : state) {
        const std::string bytes = l.write(&r);
        // Made anew in each pass, so reading never starts from the values of the pass before.
        receivertests::ReceiverRecord back;
        l.read(bytes, &back);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_RecordWriteRead)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Answers false at once without opening anything, so a benchmark run never waits for somebody to
// close a dialog.
struct NoDialogs final : lab::PrintDialogs {
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
    bool setUpPage(QPrinter&, QWidget*) override { return false; }
};

// "Дальше..." on the forms with seven fixed bands: the report shown, its
// chart drawn, both tables filled, and the repaint.
void BM_FormReportSevenBands(benchmark::State& state)
{
    lab::benchApplication("receivertests");
    state.SetLabel("open");
    lab::SeededRandom random(7);
    NoTone tone;
    // The shell, the random source and the tone are declared before program, so they outlive it.
    const lab::Shell shell{receivertests::shellTexts(), [] {}};
    receivertests::Program program(shell, random, tone, std::make_unique<NoDialogs>());
    // A plain pointer for convenience; program keeps the ownership, so it must not be deleted
    // here.
    receivertests::FrmExp* bench = program.benchForm.get();
    if (!bench) {
        state.SkipWithError("the bench form did not come up");
        return;
    }
    bench->playSound = [](const QString&) {};
    bench->show();
    bench->LblTurn3_Click();
    receivertests::EntryTexts texts;
    // The bands are fixed directly in the program's own model and record, with no typing into the
    // form, so the report finds seven finished bands.
    for (int k = 1; k <= 7; ++k)
        receivertests::FixBand(program.bench, program.report.ReportRecord, k, texts);
    lab::EventTimes times(state);
    for (auto _ : state)
        times.time([&] { program.showReport(); });
}
BENCHMARK(BM_FormReportSevenBands)->Unit(benchmark::kMillisecond);

}  // namespace
