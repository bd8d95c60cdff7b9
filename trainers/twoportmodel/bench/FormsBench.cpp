// What the student does in the two-port window, through the form with the
// repaint the event loop then delivers on the offscreen platform: "Расчет"
// (the working point, both curves and the plot), the pointer over the plot
// with its readout, a keystroke in an entry box, and the model picture and
// the about box opened.  Labels: "event" for an action on the window,
// "open" for a window opened.
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/MessageBox.h"
#include "trainers/twoportmodel/forms/Form1.h"

#include <benchmark/benchmark.h>


#include <memory>

namespace {

using namespace twoportmodel;

struct Window {
    Window()
    {
        lab::benchApplication("twoportmodel");
        form = std::make_unique<Form1>();
        form->load();
        form->show();
        form->Command1->click();
        lab::deliverRepaints();
    }
    bool reached() const { return form->isVisible() && boxes.messages().empty(); }
    lab::MessageBoxRecorder boxes;
    std::unique_ptr<Form1> form;
};

void BM_CalculationShown(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.reached()) return state.SkipWithError("window not reached");
    lab::timeRepeated(state, [&] { w.form->Command1->click(); });
}
BENCHMARK(BM_CalculationShown)->Unit(benchmark::kMicrosecond);

// "Расчет" after a new top of the level scale (40 … 79 dB in turn, typed
// untimed): the grid and its labels drawn anew with the curves.
void BM_CalculationNewScale(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.reached()) return state.SkipWithError("window not reached");
    lab::EventTimes times(state);
    int top = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.form->Text[kKmax]->setText(QString::number(40 + top));
        top = (top + 1) % 40;
        lab::deliverRepaints();
        state.ResumeTiming();
        times.time([&] { w.form->Command1->click(); });
    }
    if (!w.reached()) state.SkipWithError("a calculation was refused");
}
BENCHMARK(BM_CalculationNewScale)->Unit(benchmark::kMicrosecond);

void BM_PlotMouseMove(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.reached()) return state.SkipWithError("window not reached");
    QWidget* plot = w.form->PicHighF;
    lab::timeMouseSweep(state, plot);
}
BENCHMARK(BM_PlotMouseMove)->Unit(benchmark::kMicrosecond);

// A digit typed at the end of the first entry box and taken out again.
void BM_EntryKeystroke(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.reached()) return state.SkipWithError("window not reached");
    lab::TextCell* box = w.form->Text[1];
    if (!box) return state.SkipWithError("box not found");
    box->setFocus();
    box->end(false);
    lab::timeKeystrokes(state, box);
}
BENCHMARK(BM_EntryKeystroke)->Unit(benchmark::kMicrosecond);

// The menu's model picture or about box shown (hidden again untimed).
void BM_OpenSideForm(benchmark::State& state)
{
    state.SetLabel("open");
    Window w;
    if (!w.reached()) return state.SkipWithError("window not reached");
    const bool model = state.range(0) == 1;
    auto open = [&] { model ? w.form->Model_Click() : w.form->About_Click(); };
    auto side = [&]() -> QWidget* { return model ? static_cast<QWidget*>(w.form->modelForm()) : w.form->aboutForm(); };
    open();
    if (!side() || !side()->isVisible()) return state.SkipWithError("side window not reached");
    lab::EventTimes times(state);
    for (auto _ : state) {
        state.PauseTiming();
        side()->hide();
        lab::deliverRepaints();
        state.ResumeTiming();
        times.time(open);
    }
}
BENCHMARK(BM_OpenSideForm)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
