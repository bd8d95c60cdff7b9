// What the student does in the constellation window, through the form with
// the repaint the event loop then delivers on the offscreen platform: the
// noisy picture redrawn ("Созвездие с шумом", 16 and 1024 points), a step
// of the signal-to-noise slider, a click on a symbol row (the point and its
// bits marked), the ordered data and its normalisation.  Label "event": an
// action on the window.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/constellation/forms/Form1.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace {

using namespace constellation;

// The ordered data of 2^k points, normalised, the slider at 30 dB, the
// noisy picture drawn once.
struct Window {
    explicit Window(int k) : bits(k)
    {
        lab::benchApplication("constellation");
        form = std::make_unique<Form1>(random);
        form->load();
        form->show();
        if (auto* combo = child<QComboBox>("Combo1")) {
            combo->setCurrentText(QString::number(k));
            form->Combo1_Click();
        }
        if (auto* bar = child<lab::LabScrollBar>("HScroll1")) bar->setValue(300);
        form->Command2_Click();
        form->Command3_Click();
        form->Command4_Click();
        lab::deliverRepaints();
    }
    template <class T>
    T* child(const char* name) const { return form->findChild<T*>(QString::fromUtf8(name)); }
    bool reached() const
    {
        return form->isVisible() && child<QPushButton>("Command4") && child<lab::LabScrollBar>("HScroll1") &&
               child<QListWidget>("List1") && form->program().BitsPerSymbol == bits;
    }

    int bits;
    lab::MessageBoxRecorder boxes;
    lab::SeededRandom random{5};
    std::unique_ptr<Form1> form;
};

// range(0): bits per symbol (4: 16 points, 10: 1024 points).
void BM_NoisyRedraw(benchmark::State& state)
{
    state.SetLabel("event");
    Window w(int(state.range(0)));
    if (!w.reached()) return state.SkipWithError("window not reached");
    lab::timeRepeated(state, [&] { w.form->Command4_Click(); });
}
BENCHMARK(BM_NoisyRedraw)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_NoiseSliderStep(benchmark::State& state)
{
    state.SetLabel("event");
    Window w(int(state.range(0)));
    if (!w.reached()) return state.SkipWithError("window not reached");
    lab::timeScrollSteps(state, w.child<lab::LabScrollBar>("HScroll1"));
}
BENCHMARK(BM_NoiseSliderStep)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

// A click on the next row of the symbol list.
void BM_SymbolRowClick(benchmark::State& state)
{
    state.SetLabel("event");
    Window w(int(state.range(0)));
    if (!w.reached()) return state.SkipWithError("window not reached");
    auto* list = w.child<QListWidget>("List1");
    if (list->count() == 0) return state.SkipWithError("symbol list empty");
    int row = 0;
    lab::timeRepeated(state, [&] {
        row = (row + 1) % list->count();
        list->setCurrentRow(row);
    });
}
BENCHMARK(BM_SymbolRowClick)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

// "Упорядоченные данные" and "Нормировка" in turn.
void BM_OrderedDataAndNormalisation(benchmark::State& state)
{
    state.SetLabel("event");
    Window w(int(state.range(0)));
    if (!w.reached()) return state.SkipWithError("window not reached");
    bool ordered = true;
    lab::timeRepeated(state, [&] {
        if (ordered) w.form->Command2_Click();
        else w.form->Command3_Click();
        ordered = !ordered;
    });
}
BENCHMARK(BM_OrderedDataAndNormalisation)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
