// Bench events through the FM bench form: a click on SA1 (through its four
// units) and a step of the generator's level bar with the analog voltmeter
// in AC, powered, at the discriminator's resonance with 50 kHz deviation, each
// with the handler, the model update, the needle and the repaint the event
// loop then delivers on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/anglemodunits/forms/FormResearch.h"
#include "trainers/anglemodunits/forms/FormResearchTexts.h"

namespace {

struct Bench {
    Bench()
    {
        shell.texts = anglemodunits::shellTexts();
        shell.endProgram = [] {};
        form = std::make_unique<anglemodunits::FormResearch>(state, report, shell);
        form->show();
        QCoreApplication::processEvents();
        lab::testinput::clickMiddle(form->handles(3)->visiblePicture());
        form->generator().LabelAtt_Click(5);
        form->generator().HScrM->setValue(50);
        form->generator().HScrFmod->setValue(1000);
        form->generator().LabelF_Click(5);
        form->generator().HScrF->setValue(6389);
        QCoreApplication::processEvents();
    }
    anglemodunits::FM state;
    anglemodunits::ReportState report;
    lab::Shell shell;
    std::unique_ptr<anglemodunits::FormResearch> form;
};

void BM_SwitchClickSA1(benchmark::State& state)
{
    lab::benchApplication("anglemodunits");
    Bench b;
    lab::timeRepeated(state, [&] { lab::testinput::clickMiddle(b.form->handles(1)->visiblePicture()); });
}
BENCHMARK(BM_SwitchClickSA1)->Unit(benchmark::kMicrosecond);

void BM_LevelStep(benchmark::State& state)
{
    lab::benchApplication("anglemodunits");
    Bench b;
    lab::timeScrollSteps(state, b.form->generator().HScrU);
}
BENCHMARK(BM_LevelStep)->Unit(benchmark::kMicrosecond);

// A turn of the response analyser's span knob with its 1001-point sweep and
// the repaint, the discriminator at its resonance.
void BM_AnalyserKnobStep(benchmark::State& state)
{
    lab::benchApplication("anglemodunits");
    Bench b;
    lab::testinput::clickMiddle(b.form->handles(1)->visiblePicture());
    b.form->MnuАнализатор_Click();
    b.form->Knob5_KnobTurned(64);
    QCoreApplication::processEvents();
    lab::timeKnobSteps(state, b.form->knob(2));
}
BENCHMARK(BM_AnalyserKnobStep)->Unit(benchmark::kMicrosecond);

}  // namespace
