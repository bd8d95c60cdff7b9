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
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/envdetectors/forms/FormResearch.h"
#include "trainers/envdetectors/forms/FormResearchTexts.h"
#include "trainers/envdetectors/model/AmModule.h"

#include <QCoreApplication>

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

// range(0): SA1 position (1 collector, 2 strong-signal, 3 weak-signal diode);
// range(1): the instrument.
void BM_SwitchClick(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    Bench b(int(state.range(0)), Instrument(state.range(1)));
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
    Bench b(int(state.range(0)), Instrument::Analog);
    lab::timeScrollSteps(state, b.form->generator().HScrU);
}
BENCHMARK(BM_LevelStep)->Arg(1)->Arg(2)->Arg(3)->ArgName("SA1")->Unit(benchmark::kMicrosecond);

void BM_R8Step(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    Bench b(3, Instrument(state.range(0)));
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
    lab::Shell shell{envdetectors::shellTexts(), [] {}};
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

}  // namespace
