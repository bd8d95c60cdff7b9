// Bench events as the student makes them, through the gain-control bench
// form: an R8 knob step with SA3 = 2 under the controlled-attenuator AGC (the
// nested collector-junction search and the loop at every step), the same in
// the manual set-up, a click on each circuit switch and a step of the
// generator's level bar, each with the handler, the model update, the needle
// and the repaint the event loop then delivers on the offscreen platform;
// and the switch-on with the whole start-up calculation behind the progress
// form.  Built beside the program so the form loads its pictures.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/gaincontrol/forms/FormResearch.h"
#include "trainers/gaincontrol/forms/FormResearchTexts.h"

#include <QCoreApplication>

namespace {

struct Bench {
    explicit Bench(bool powered = true)
    {
        shell.texts = gaincontrol::shellTexts();
        shell.endProgram = [] {};
        form = std::make_unique<gaincontrol::FormResearch>(bench, report, shell, random);
        form->sound = [](const QString&) {};
        form->show();
        QCoreApplication::processEvents();
        if (powered) lab::testinput::clickMiddle(form->powerSwitch()->visiblePicture());
        // 10 mV: the loop regulates and the needle moves with every event.
        form->generator().LabelAtt_Click(5);
        QCoreApplication::processEvents();
    }
    void click(int sa) { lab::testinput::clickMiddle(form->switches().stack(bankIndex(sa))->visiblePicture()); }
    static int bankIndex(int sa) { return sa == 8 ? 7 : sa; }

    lab::SeededRandom random{2026};
    gaincontrol::AgcModule bench;
    gaincontrol::ReportState report;
    lab::Shell shell;
    std::unique_ptr<gaincontrol::FormResearch> form;
};

// range(0): 1 the controlled attenuator with SA3 = 2 (SA1, SA3 at 2), 0 the
// manual set-up (SA2, SA3, SA5 at 2).
void BM_R8Step(benchmark::State& state)
{
    state.SetLabel("event");
    lab::benchApplication("gaincontrol");
    Bench b;
    if (state.range(0) == 1) {
        b.click(1);
        b.click(3);
    } else {
        b.click(2);
        b.click(3);
        b.click(5);
    }
    const bool agc = b.bench.LastVariant == gaincontrol::Variant::Attenuator;
    if ((state.range(0) == 1) != agc || b.bench.SwitchSA3 != 2) {
        state.SkipWithError("set-up not reached");
        return;
    }
    lab::Knob* knob = b.form->knob();
    lab::timeBackAndForth(state, 400, 300, 500, [knob](int p) { knob->turnTo(p); });
}
BENCHMARK(BM_R8Step)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_SwitchClick(benchmark::State& state)
{
    state.SetLabel("event");
    lab::benchApplication("gaincontrol");
    Bench b;
    const int sa = int(state.range(0));
    lab::timeRepeated(state, [&] { b.click(sa); });
}
BENCHMARK(BM_SwitchClick)->DenseRange(1, 6)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_LevelStep(benchmark::State& state)
{
    state.SetLabel("event");
    lab::benchApplication("gaincontrol");
    Bench b;
    lab::timeScrollSteps(state, b.form->generator().HScrU);
}
BENCHMARK(BM_LevelStep)->Unit(benchmark::kMicrosecond);

// Switching on: a new instance, the update, the fifteen steps of the
// start-up calculation with the progress form, the update at its end (the
// switch-off after each is not timed).
void BM_PowerOn(benchmark::State& state)
{
    state.SetLabel("power-on");
    lab::benchApplication("gaincontrol");
    Bench b(false);
    lab::EventTimes times(state);
    for (auto _ : state) {
        times.time([&] { b.form->Picture4_Click(); });
        state.PauseTiming();
        b.form->Picture3_Click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PowerOn)->Unit(benchmark::kMillisecond);

}  // namespace
