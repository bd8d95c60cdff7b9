// What the student does in the parameter window, through the form with the
// repaint the event loop then delivers on the offscreen platform: Y to S and
// S to Y, the transistor's Y parameters, a switch of the mode, a keystroke
// in a box, and a help picture opened.  Labels: "event" for an action on the
// window, "open" for a window opened.
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/MessageBox.h"
#include "trainers/twoportrecast/forms/Form1.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace twoportrecast;

struct Window {
    Window()
    {
        lab::benchApplication("twoportrecast");
        form = std::make_unique<Form1>();
        form->load();
        form->show();
        lab::deliverRepaints();
    }
    bool reached() const { return form->isVisible(); }
    lab::MessageBoxRecorder boxes;
    std::unique_ptr<Form1> form;
};

// range(0): 1 Y to S, 4 S to Y, 2 the transistor's Y parameters.
void BM_Conversion(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.reached()) return state.SkipWithError("window not reached");
    const int n = int(state.range(0));
    if (n == 4) w.form->Option1[1]->click();
    if (n == 2) w.form->option2[1]->click();
    QPushButton* button = n == 1 ? w.form->Command1 : n == 4 ? w.form->Command4 : w.form->Command2;
    if (!button->isEnabled() || !button->isVisibleTo(w.form.get())) return state.SkipWithError("button not available");
    lab::timeRepeated(state, [&] { button->click(); });
}
BENCHMARK(BM_Conversion)->Arg(1)->Arg(4)->Arg(2)->Unit(benchmark::kMicrosecond);

// The Y/S mode switched back and forth (the frames enabled and disabled).
void BM_ModeSwitch(benchmark::State& state)
{
    state.SetLabel("event");
    Window w;
    if (!w.reached()) return state.SkipWithError("window not reached");
    int i = 0;
    lab::timeRepeated(state, [&] {
        i = 1 - i;
        w.form->Option1[i]->click();
    });
}
BENCHMARK(BM_ModeSwitch)->Unit(benchmark::kMicrosecond);

void BM_BoxKeystroke(benchmark::State& state)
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
BENCHMARK(BM_BoxKeystroke)->Unit(benchmark::kMicrosecond);

// "?" of the Y frame: the help window with its picture (hidden again untimed).
void BM_OpenHelpPicture(benchmark::State& state)
{
    state.SetLabel("open");
    Window w;
    if (!w.reached()) return state.SkipWithError("window not reached");
    w.form->Command3->click();
    if (!w.form->helpForm() || !w.form->helpForm()->isVisible()) return state.SkipWithError("help window not reached");
    lab::EventTimes times(state);
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.form->helpForm()->hide();
        lab::deliverRepaints();
        state.ResumeTiming();
        times.time([&] { (k++ % 2 ? w.form->Command5 : w.form->Command3)->click(); });
    }
}
BENCHMARK(BM_OpenHelpPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
