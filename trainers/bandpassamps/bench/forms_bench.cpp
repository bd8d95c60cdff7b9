// Bench events as the student makes them, through the band-pass bench form:
// a click on each switch SA1..SA10 (SA3 cycling the topologies, SA9 the
// power with its new instance) and a step of the generator's frequency bar,
// each with the handler, the model update, the needle and the repaint the
// event loop then delivers on the offscreen platform.  Built beside the
// program so the form loads its pictures.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventTimes.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/bandpassamps/forms/FormResearch.h"
#include "trainers/bandpassamps/forms/FormResearchTexts.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ReportRecord.h"

#include <QCoreApplication>

namespace {

struct Bench {
    Bench()
    {
        shell.texts = bandpassamps::shellTexts();
        shell.endProgram = [] {};
        form = std::make_unique<bandpassamps::FormResearch>(bench, report, shell, random);
        form->show();
        QCoreApplication::processEvents();
        // Powered, at 465 kHz and 10 mV: the needle moves with every event.
        click(9);
        form->generator().LabelF_Click(2);
        form->generator().HScrF->setValue(4650);
        form->generator().LabelAtt_Click(5);
        QCoreApplication::processEvents();
    }
    lab::PictureStack* stack(int sw) const { return form->findChild<lab::PictureStack*>(QStringLiteral("SA%1").arg(sw)); }
    void click(int sw) { lab::testinput::clickMiddle(stack(sw)->visiblePicture()); }

    lab::SeededRandom random{2026};
    bandpassamps::Ifamp bench;
    bandpassamps::ReportState report;
    lab::Shell shell;
    std::unique_ptr<bandpassamps::FormResearch> form;
};

void BM_SwitchClick(benchmark::State& state)
{
    lab::benchApplication("bandpassamps");
    Bench b;
    const int sw = int(state.range(0));
    if (!b.stack(sw)) {
        state.SkipWithError("switch not found");
        return;
    }
    lab::EventTimes times(state);
    for (auto _ : state) times.time([&] { b.click(sw); });
}
BENCHMARK(BM_SwitchClick)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

void BM_GeneratorStep(benchmark::State& state)
{
    lab::benchApplication("bandpassamps");
    Bench b;
    lab::LabScrollBar* bar = b.form->generator().HScrF;
    lab::EventTimes times(state);
    int value = bar->value(), dir = 1;
    for (auto _ : state) {
        if (value + dir < bar->min() || value + dir > bar->max()) dir = -dir;
        value += dir;
        times.time([&] { bar->setValue(value); });
    }
}
BENCHMARK(BM_GeneratorStep)->Unit(benchmark::kMicrosecond);

}  // namespace
