// Bench events as the student makes them, through the RF amplifier bench
// form: a click on each switch SA1..SA6 (SA3 and SA5 stepping through all
// their positions), a C11 knob step and a step of the generator's level
// bar, each with the handler, the model update, the needle and the repaint
// the event loop then delivers on the offscreen platform.  Built beside the
// program so the form loads its pictures.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/rfamplifier/forms/FormResearch.h"
#include "trainers/rfamplifier/forms/FormResearchTexts.h"
#include "trainers/rfamplifier/model/ReportRecord.h"
#include "trainers/rfamplifier/model/Rfamp.h"

#include <QCoreApplication>

namespace {

struct Bench {
    Bench()
    {
        shell.texts = rfamplifier::shellTexts();
        shell.endProgram = [] {};
        form = std::make_unique<rfamplifier::FormResearch>(bench, report, shell, random);
        form->sound = [](const QString&) {};
        form->show();
        QCoreApplication::processEvents();
        // Powered, 10 mV, SA5 at 4: the needle moves with every event.
        lab::testinput::clickMiddle(form->powerSwitch()->visiblePicture());
        form->generator().LabelAtt_Click(5);
        click(5);
        QCoreApplication::processEvents();
    }
    lab::PictureStack* stack(int sw) const { return form->findChild<lab::PictureStack*>(QStringLiteral("SA%1").arg(sw)); }
    void click(int sw) { lab::testinput::clickMiddle(stack(sw)->visiblePicture()); }

    lab::SeededRandom random{2026};
    rfamplifier::Rfamp bench;
    rfamplifier::ReportState report;
    lab::Shell shell;
    std::unique_ptr<rfamplifier::FormResearch> form;
};

void BM_SwitchClick(benchmark::State& state)
{
    lab::benchApplication("rfamplifier");
    Bench b;
    const int sw = int(state.range(0));
    if (!b.stack(sw)) {
        state.SkipWithError("switch not found");
        return;
    }
    lab::timeRepeated(state, [&] { b.click(sw); });
}
BENCHMARK(BM_SwitchClick)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

void BM_KnobStep(benchmark::State& state)
{
    lab::benchApplication("rfamplifier");
    Bench b;
    lab::Knob* knob = b.form->knob(1);
    lab::timeKnobSteps(state, knob);
}
BENCHMARK(BM_KnobStep)->Unit(benchmark::kMicrosecond);

void BM_LevelStep(benchmark::State& state)
{
    lab::benchApplication("rfamplifier");
    Bench b;
    lab::LabScrollBar* bar = b.form->generator().HScrU;
    lab::timeScrollSteps(state, bar);
}
BENCHMARK(BM_LevelStep)->Unit(benchmark::kMicrosecond);

}  // namespace
