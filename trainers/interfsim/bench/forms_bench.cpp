// Bench events through the form, with the repaint the event loop then
// delivers on the offscreen platform: a scroll-bar step of F1 (the box's
// validation, the whole recalculation and the redraw) with the training
// view and every product bar on, and a switch of the conversion type.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/interfsim/forms/FormResearch.h"

#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

struct Bench {
    Bench()
    {
        form = std::make_unique<interfsim::FormResearch>(random, shell, interfsim::Student{"Иванов", "", "", "РТ-11"},
                                                         dir.path());
        form->show();
        form->mnu23->trigger();  // training: the effective-selectivity curve
        form->mnu28->trigger();
        for (int n = 1; n <= 10; ++n) form->Check[std::size_t(n)]->setValue(lab::vbChecked);
        QCoreApplication::processEvents();
    }
    lab::MessageBoxRecorder boxes;
    QTemporaryDir dir;
    lab::SeededRandom random{2026};
    lab::Shell shell{interfsim::shellTexts(), [] {}};
    std::unique_ptr<interfsim::FormResearch> form;
};

void BM_InterfererStep(benchmark::State& state)
{
    lab::benchApplication("interfsim");
    Bench b;
    lab::timeScrollSteps(state, b.form->HScroll[2]);
}
BENCHMARK(BM_InterfererStep)->Unit(benchmark::kMicrosecond);

void BM_ConversionType(benchmark::State& state)
{
    lab::benchApplication("interfsim");
    Bench b;
    int k = 0;
    lab::timeRepeated(state, [&] {
        k = (k + 1) % 3;
        b.form->Option5[std::size_t(k)]->click();
    });
}
BENCHMARK(BM_ConversionType)->Unit(benchmark::kMicrosecond);

}  // namespace
