// Bench events as the student makes them, through the detector bench form:
// a switch click (SA9 or SA8), a step of the generator's level bar and a
// step of R8, each with the handler, the model update, the instrument shown
// (needle, digital display, distortion meter or oscilloscope screen) and the
// repaint the event loop then delivers on the offscreen platform.  Built
// beside the program so the form loads its pictures.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/Repaints.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/App.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/envdetectors/forms/FormResearch.h"
#include "trainers/envdetectors/forms/FormResearchTexts.h"
#include "trainers/envdetectors/forms/Program.h"
#include "trainers/envdetectors/model/AmModule.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {

using envdetectors::FormResearch;
using Instrument = FormResearch::Instrument;

struct Bench {
    // Powered, the detector of SA1 position `sa1`, 100 mV at 465 kHz, 30 %.
    explicit Bench(int sa1, Instrument instrument)
    {
        shell.texts = envdetectors::shellTexts();
        shell.endProgram = [] {};
        form = std::make_unique<FormResearch>(bench, shell, random);
        form->sound = [](const QString&) {};
        form->show();
        QCoreApplication::processEvents();
        click(7);
        while (bench.SA1Position != sa1) click(1);
        if (sa1 == 2) click(2);
        form->generator().LabelAtt_Click(5);
        form->generator().HScrF->setValue(465);
        form->generator().HScrM->setValue(30);
        switch (instrument) {
        case Instrument::Oscilloscope:
            form->MnuОсциллограф_Click();
            form->LblTurn1_Click();
            break;
        case Instrument::Digital: form->MnuЦифровой_Click(); break;
        case Instrument::Analog: form->MnuАналоговый_Click(); break;
        case Instrument::Distortion: form->MnuИНИ_Click(); break;
        }
        QCoreApplication::processEvents();
    }
    lab::PictureStack* stack(int sw) const
    {
        return form->findChild<lab::PictureStack*>(QStringLiteral("SA%1").arg(sw));
    }
    void click(int sw) { lab::testinput::clickMiddle(stack(sw)->visiblePicture()); }

    lab::SeededRandom random{2026};
    envdetectors::AM_Module bench;
    lab::Shell shell;
    std::unique_ptr<FormResearch> form;
};

// A form that did not come up (no display, missing pictures) reports an
// error instead of a figure.
bool reachable(benchmark::State& state, const Bench& b)
{
    if (b.form->isVisible() && b.stack(1) && b.stack(7) && b.stack(8) && b.stack(9)) return true;
    state.SkipWithError("the bench form or its switches did not come up");
    return false;
}

// range(0): SA1 position (1 collector, 2 strong-signal, 3 weak-signal diode);
// range(1): the instrument.
void BM_SwitchClick(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("event");
    Bench b(int(state.range(0)), Instrument(state.range(1)));
    if (!reachable(state, b)) return;
    // SA9 moves the voltmeters between output and input; the oscilloscope and
    // distortion meter keep their view with SA8 moving.
    const int sw = Instrument(state.range(1)) == Instrument::Analog || Instrument(state.range(1)) == Instrument::Digital
                       ? 9
                       : 8;
    lab::timeRepeated(state, [&] { b.click(sw); });
}
BENCHMARK(BM_SwitchClick)
    ->ArgsProduct({{1, 2, 3}, {int(Instrument::Analog), int(Instrument::Digital), int(Instrument::Distortion),
                               int(Instrument::Oscilloscope)}})
    ->ArgNames({"SA1", "instrument"})
    ->Unit(benchmark::kMicrosecond);

void BM_LevelStep(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("event");
    Bench b(int(state.range(0)), Instrument::Analog);
    if (!reachable(state, b)) return;
    lab::timeScrollSteps(state, b.form->generator().HScrU);
}
BENCHMARK(BM_LevelStep)->Arg(1)->Arg(2)->Arg(3)->ArgName("SA1")->Unit(benchmark::kMicrosecond);

// A level step with the distortion meter or the oscilloscope in front: the
// detector input changes, so the sweep is formed anew at every step.
void BM_LevelStepShown(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("event");
    Bench b(int(state.range(0)), Instrument(state.range(1)));
    if (!reachable(state, b)) return;
    lab::timeScrollSteps(state, b.form->generator().HScrU);
}
BENCHMARK(BM_LevelStepShown)
    ->ArgsProduct({{1, 2, 3}, {int(Instrument::Distortion), int(Instrument::Oscilloscope)}})
    ->ArgNames({"SA1", "instrument"})
    ->Unit(benchmark::kMicrosecond);

// The oscilloscope on the detector load (SA9 at 2): a click on SA8 and a level
// step.
void BM_LoadTrace(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("event");
    Bench b(int(state.range(0)), Instrument::Oscilloscope);
    if (!reachable(state, b)) return;
    b.click(9);
    QCoreApplication::processEvents();
    if (state.range(1) == 0)
        lab::timeRepeated(state, [&] { b.click(8); });
    else
        lab::timeScrollSteps(state, b.form->generator().HScrU);
}
BENCHMARK(BM_LoadTrace)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->ArgNames({"SA1", "levelStep"})
    ->Unit(benchmark::kMicrosecond);

void BM_R8Step(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("event");
    Bench b(3, Instrument(state.range(0)));
    if (!reachable(state, b)) return;
    lab::Knob* knob = b.form->knob();
    lab::timeBackAndForth(state, 0, 0, 470, [&](int v) {
        knob->turnTo(v);
        b.form->applyPendingKnobTurn();
    });
}
BENCHMARK(BM_R8Step)
    ->Arg(int(Instrument::Analog))
    ->Arg(int(Instrument::Oscilloscope))
    ->ArgName("instrument")
    ->Unit(benchmark::kMicrosecond);

// The title form on screen: built with its pictures, shown and painted
// (the first showing, as the program starts).
void BM_TitleFormShown(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("open");
    lab::Shell shell{envdetectors::shellTexts(), [] {}};
    if (!QFile::exists(lab::assetPath(shell.texts.titlePicture))) {
        state.SkipWithError("the title form's pictures are missing");
        return;
    }
    for (auto _ : state) {
        auto title = std::make_unique<lab::FrmBegin>(shell);
        title->show();
        title->repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(title.get());
        state.PauseTiming();
        title.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TitleFormShown)->Unit(benchmark::kMillisecond);

// The oscilloscope's own controls with the collector detector's output on
// the screen: a time-base button, a sensitivity button, the DC input key,
// each pressed in turn back and forth (the trace redrawn every time).
void BM_ScopeControl(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("event");
    Bench b(int(state.range(0)), Instrument::Oscilloscope);
    if (!reachable(state, b)) return;
    b.click(9);
    QCoreApplication::processEvents();
    auto* high = b.form->findChild<lab::LabLabel*>(QStringLiteral("LabelHigh(2)"));
    auto* level = b.form->findChild<lab::LabLabel*>(QStringLiteral("LabelLevel(3)"));
    auto* dc = b.form->findChild<lab::LabLabel*>(QStringLiteral("LblOscInput"));
    if (!high || !level || !dc) {
        state.SkipWithError("the oscilloscope's buttons are missing");
        return;
    }
    const int control = int(state.range(1));
    int step = 0;
    lab::timeRepeated(state, [&] {
        ++step;
        switch (control) {
        case 0: b.form->LabelHigh_Click(step % 2 ? 2 : 3); break;
        case 1: b.form->LabelLevel_Click(step % 2 ? 3 : 4); break;
        default: b.form->LblOscInput_Click(); break;
        }
    });
}
BENCHMARK(BM_ScopeControl)
    ->ArgsProduct({{1, 3}, {0, 1, 2}})
    ->ArgNames({"SA1", "control"})
    ->Unit(benchmark::kMicrosecond);

// The instrument menu: the oscilloscope and the analog voltmeter brought
// to the front in turn, the weak-signal diode on.
void BM_InstrumentMenu(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("event");
    Bench b(3, Instrument::Oscilloscope);
    if (!reachable(state, b)) return;
    int step = 0;
    lab::timeRepeated(state, [&] {
        if (++step % 2)
            b.form->MnuАналоговый_Click();
        else
            b.form->MnuОсциллограф_Click();
    });
}
BENCHMARK(BM_InstrumentMenu)->Unit(benchmark::kMicrosecond);

struct NoDialogs final : lab::PrintDialogs {
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
    bool setUpPage(QPrinter&, QWidget*) override { return false; }
};

// SA7 on through the program: the bench's update and the report's whole
// expected-value calculation behind the progress form, with the repaint;
// SA7 off again untimed.
void BM_PowerOn(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("power-on");
    lab::SeededRandom random{2026};
    lab::Shell shell{envdetectors::shellTexts(), [] {}};
    envdetectors::Program program(shell, random, std::make_unique<NoDialogs>());
    FormResearch* form = program.openBench();
    auto* power = form ? form->findChild<lab::PictureStack*>(QStringLiteral("SA7")) : nullptr;
    if (!form || !form->isVisible() || !power) {
        state.SkipWithError("the bench form did not come up");
        return;
    }
    form->sound = [](const QString&) {};
    QCoreApplication::processEvents();
    lab::EventTimes times(state);
    for (auto _ : state) {
        times.time([&] { lab::testinput::clickMiddle(power->visiblePicture()); });
        state.PauseTiming();
        lab::testinput::clickMiddle(power->visiblePicture());
        lab::deliverRepaints();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PowerOn)->Unit(benchmark::kMillisecond);

}  // namespace
