// What the student does in the tracking window, through the form with the
// repaint the event loop then delivers on the offscreen platform: the
// pointer over the tuning picture (curves and, with "Измерение", the
// readout), a turn of the tuning knob, a step of an element slider and of a
// range slider, a band button, a tracking-mode button, the error graph
// button.  Label "event": an action on the window.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Knob.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/tracking/forms/Form1.h"

#include <benchmark/benchmark.h>

#include <QPushButton>

#include <memory>

namespace {

using namespace tracking;

struct Window {
    explicit Window(bool errorGraph = false)
    {
        lab::benchApplication("tracking");
        form = std::make_unique<Form1>(s, random, shell);
        form->load();
        form->show();
        if (errorGraph) form->Command1->click();
        lab::deliverRepaints();
    }
    lab::MessageBoxRecorder boxes;
    TrackingState s;
    lab::SeededRandom random{5};
    lab::Shell shell{shellTexts(), [] {}};
    std::unique_ptr<Form1> form;
};

// range(0): 0 the tuning curves, 1 the error graph; range(1): "Измерение" ticked.
void BM_TuningPictureMouseMove(benchmark::State& state)
{
    state.SetLabel("event");
    Window w(state.range(0) == 1);
    if (!w.form->isVisible()) return state.SkipWithError("window not reached");
    if (state.range(1) == 1) w.form->Check1->setValue(lab::vbChecked);
    QWidget* picture = w.form->Picture8;
    lab::timeMouseSweep(state, picture);
}
BENCHMARK(BM_TuningPictureMouseMove)->Args({0, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);

void BM_TuningKnobStep(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.form->isVisible()) return state.SkipWithError("window not reached");
    lab::Knob* knob = w.form->Knob1;
    const int lo = int(knob->knobMinimum()), hi = int(knob->knobMaximum());
    lab::timeBackAndForth(state, hi, lo, hi, [knob](int p) { knob->turnTo(p); });
}
BENCHMARK(BM_TuningKnobStep)->Unit(benchmark::kMicrosecond);

// range(0): 1 the trimmer Cд (HScroll1), 5 the inductance Lc (HScroll5), 2 Cк min.
void BM_SliderStep(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.form->isVisible()) return state.SkipWithError("window not reached");
    lab::LabScrollBar* bar = state.range(0) == 1 ? w.form->HScroll1 : state.range(0) == 5 ? w.form->HScroll5 : w.form->HScroll2;
    lab::timeScrollSteps(state, bar);
}
BENCHMARK(BM_SliderStep)->Arg(1)->Arg(5)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_BandButton(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.form->isVisible()) return state.SkipWithError("window not reached");
    int band = 1;
    lab::timeRepeated(state, [&] {
        band = band % 10 + 1;
        w.form->Option4[std::size_t(band)]->click();
    });
}
BENCHMARK(BM_BandButton)->Unit(benchmark::kMicrosecond);

void BM_TrackingPointsButton(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.form->isVisible()) return state.SkipWithError("window not reached");
    int points = 1;
    lab::timeRepeated(state, [&] {
        points = points % 3 + 1;
        w.form->Option2[std::size_t(points)]->click();
    });
}
BENCHMARK(BM_TrackingPointsButton)->Unit(benchmark::kMicrosecond);

// "График ошибки" and back, in turn.
void BM_ErrorGraphButton(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.form->isVisible()) return state.SkipWithError("window not reached");
    lab::timeRepeated(state, [&] {
        if (w.form->Command1->isVisible()) w.form->Command1->click();
        else w.form->Command2->click();
    });
}
BENCHMARK(BM_ErrorGraphButton)->Unit(benchmark::kMicrosecond);

}  // namespace
