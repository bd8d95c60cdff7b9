// Bench events through the form, with the repaint the event loop then
// delivers on the offscreen platform: a scroll-bar step of F1 (the box's
// validation, the whole recalculation and the redraw) with the training
// view and every product bar on, a switch of the conversion type, a
// product bar ticked and unticked, the pointer over the plot with its
// readout, and the legend shown and hidden.  Label "event": an action on the
// window.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/interfsim/forms/FormResearch.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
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
    state.SetLabel("event");
    Bench b;
    lab::timeScrollSteps(state, b.form->HScroll[2]);
}
BENCHMARK(BM_InterfererStep)->Unit(benchmark::kMicrosecond);

void BM_ConversionType(benchmark::State& state)
{
    lab::benchApplication("interfsim");
    state.SetLabel("event");
    Bench b;
    int k = 0;
    lab::timeRepeated(state, [&] {
        k = (k + 1) % 3;
        b.form->Option5[std::size_t(k)]->click();
    });
}
BENCHMARK(BM_ConversionType)->Unit(benchmark::kMicrosecond);

// The tenth product bar ticked and unticked in turn (the whole recalculation).
void BM_ProductCheck(benchmark::State& state)
{
    lab::benchApplication("interfsim");
    state.SetLabel("event");
    Bench b;
    lab::LabCheckBox* box = b.form->Check[10];
    lab::timeRepeated(state, [&] { box->click(); });
}
BENCHMARK(BM_ProductCheck)->Unit(benchmark::kMicrosecond);

void BM_PlotMouseMove(benchmark::State& state)
{
    lab::benchApplication("interfsim");
    state.SetLabel("event");
    Bench b;
    QWidget* plot = b.form->Picture1;
    lab::timeMouseSweep(state, plot);
}
BENCHMARK(BM_PlotMouseMove)->Unit(benchmark::kMicrosecond);

// "Легенда" and "Спрятать" in turn.
void BM_Legend(benchmark::State& state)
{
    lab::benchApplication("interfsim");
    state.SetLabel("event");
    Bench b;
    lab::timeRepeated(state, [&] {
        if (b.form->Command2->isVisible()) b.form->Command2->click();
        else b.form->Command3->click();
    });
}
BENCHMARK(BM_Legend)->Unit(benchmark::kMicrosecond);

}  // namespace
