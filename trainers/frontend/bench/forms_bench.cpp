// Bench events as the student makes them, through the bench form: a click on
// each switch SA1..SA7, a step of the C15 knob and of the generator's
// frequency bar, each with the handler, the model update and the repaint the
// event loop then delivers on the offscreen platform.  Per event: median and
// worst time, paint events and painted pixels.  Built beside the program so
// the form loads its pictures.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/frontend/forms/FormResearch.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <QCoreApplication>

namespace {

struct Bench {
    Bench() {
        shell.texts = frontend::shellTexts();
        shell.endProgram = [] {};
        form = std::make_unique<frontend::FormResearch>(bench, report, shell, random);
        form->show();
        QCoreApplication::processEvents();
    }
    template <class T>
    T* child(const QString& name) const { return form->findChild<T*>(name); }

    lab::SeededRandom random{2026};
    frontend::InputCircuitBench bench;
    frontend::ReportState report;
    lab::Shell shell;
    std::unique_ptr<frontend::FormResearch> form;
};

void BM_SwitchClick(benchmark::State& state) {
    lab::benchApplication("frontend");
    Bench b;
    auto* sw = b.child<lab::PictureStack>(QStringLiteral("SA%1").arg(state.range(0)));
    if (!sw) {
        state.SkipWithError("switch not found");
        return;
    }
    lab::timeRepeated(state, [&] { lab::testinput::clickMiddle(sw->visiblePicture()); });
}
BENCHMARK(BM_SwitchClick)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

void BM_KnobStep(benchmark::State& state) {
    lab::benchApplication("frontend");
    Bench b;
    auto* knob = b.child<lab::Knob>(QStringLiteral("Knob1"));
    if (!knob) {
        state.SkipWithError("Knob1 not found");
        return;
    }
    lab::timeKnobSteps(state, knob);
}
BENCHMARK(BM_KnobStep)->Unit(benchmark::kMicrosecond);

void BM_GeneratorStep(benchmark::State& state) {
    lab::benchApplication("frontend");
    Bench b;
    auto* bar = b.child<lab::LabScrollBar>(QStringLiteral("HScrF"));
    if (!bar) {
        state.SkipWithError("HScrF not found");
        return;
    }
    lab::timeScrollSteps(state, bar);
}
BENCHMARK(BM_GeneratorStep)->Unit(benchmark::kMicrosecond);

}  // namespace
