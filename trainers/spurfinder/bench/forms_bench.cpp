// What the student does in both windows, through the forms with the repaint
// the event loop then delivers on the offscreen platform: the nomogram
// (pressed again, and for a new set-up at every press), the
// zone boundaries and the spectral diagram (small and largest harmonic
// limits), a step of the working-frequency bar, the pointer over the diagram
// with the readout on, a keystroke in a limit box, opening the
// affected-frequency window and its "Расчёт", and the pointer over its
// picture.  Labels: "event" for an action on a window, "open" for a window
// opened.
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "trainers/spurfinder/forms/Form1.h"
#include "trainers/spurfinder/forms/Form2.h"

#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

using namespace spurfinder;

// The main window shown, type `type`, limits n = m = `limit`, the nomogram,
// the zones and the diagram of zone 1 drawn.
struct Main {
    Main(int type, int limit)
    {
        lab::benchApplication("spurfinder");
        state.DecimalSeparator = '.';
        form = std::make_unique<Form2>(state, shell);
        form->load();
        form->show();
        form->Option1[std::size_t(type)]->setValue(true);
        form->Text1->setText(QStringLiteral("2"));
        form->Text1->setText(QString::number(limit));
        form->Text3->setText(QString::number(limit));
        form->Command1->click();
        form->Command3->click();
        form->Command2->click();
        lab::deliverRepaints();
    }
    bool reached() const { return form->isVisible() && form->Command2->isEnabled(); }

    lab::MessageBoxRecorder boxes;
    SpurState state;
    lab::Shell shell{shellTexts(), [] {}};
    std::unique_ptr<Form2> form;
};

// range(0): conversion type, range(1): the harmonic limits.
void BM_Nomogram(benchmark::State& state)
{
    state.SetLabel("event");
    Main m(int(state.range(0)), int(state.range(1)));
    if (!m.reached()) return state.SkipWithError("main window not reached");
    lab::timeRepeated(state, [&] { m.form->Command1->click(); });
}
BENCHMARK(BM_Nomogram)->Args({1, 1})->Args({1, 9})->Args({4, 9})->Unit(benchmark::kMicrosecond);

// The nomogram of a new set-up at every press: the limit m typed between
// `limit` and `limit` - 1 (the typing not timed).
void BM_NomogramNewSetUp(benchmark::State& state)
{
    state.SetLabel("event");
    const int limit = int(state.range(1));
    Main m(int(state.range(0)), limit);
    if (!m.reached()) return state.SkipWithError("main window not reached");
    lab::EventTimes times(state);
    bool lower = true;
    for (auto _ : state) {
        state.PauseTiming();
        m.form->Text3->setText(QString::number(lower ? limit - 1 : limit));
        lower = !lower;
        lab::deliverRepaints();
        state.ResumeTiming();
        times.time([&] { m.form->Command1->click(); });
    }
}
BENCHMARK(BM_NomogramNewSetUp)->Args({1, 2})->Args({1, 9})->Args({4, 9})->Unit(benchmark::kMicrosecond);

void BM_ZoneBoundaries(benchmark::State& state)
{
    state.SetLabel("event");
    Main m(int(state.range(0)), int(state.range(1)));
    if (!m.reached()) return state.SkipWithError("main window not reached");
    lab::timeRepeated(state, [&] { m.form->Command3->click(); });
}
BENCHMARK(BM_ZoneBoundaries)->Args({1, 1})->Args({1, 9})->Args({4, 9})->Unit(benchmark::kMicrosecond);

void BM_SpectralDiagram(benchmark::State& state)
{
    state.SetLabel("event");
    Main m(int(state.range(0)), int(state.range(1)));
    if (!m.reached()) return state.SkipWithError("main window not reached");
    lab::timeRepeated(state, [&] { m.form->Command2->click(); });
}
BENCHMARK(BM_SpectralDiagram)->Args({1, 1})->Args({1, 9})->Args({4, 9})->Unit(benchmark::kMicrosecond);

void BM_WorkingFrequencyStep(benchmark::State& state)
{
    state.SetLabel("event");
    Main m(1, 9);
    if (!m.reached()) return state.SkipWithError("main window not reached");
    lab::timeScrollSteps(state, m.form->HScroll4);
}
BENCHMARK(BM_WorkingFrequencyStep)->Unit(benchmark::kMicrosecond);

// The pointer over the diagram with "Включить" ticked: the readout follows it.
void BM_DiagramMouseMove(benchmark::State& state)
{
    state.SetLabel("event");
    Main m(1, 9);
    if (!m.reached()) return state.SkipWithError("main window not reached");
    m.form->Check1->setValue(lab::vbChecked);
    QWidget* picture = m.form->Picture6;
    lab::timeMouseSweep(state, picture);
}
BENCHMARK(BM_DiagramMouseMove)->Unit(benchmark::kMicrosecond);

// A digit typed into the limit box n and taken out again.
void BM_LimitKeystroke(benchmark::State& state)
{
    state.SetLabel("event");
    Main m(1, 9);
    if (!m.reached()) return state.SkipWithError("main window not reached");
    lab::TextCell* box = m.form->Text1;
    box->setText(QString());
    box->setFocus();
    lab::timeKeystrokes(state, box);
}
BENCHMARK(BM_LimitKeystroke)->Unit(benchmark::kMicrosecond);

// "Поражённые частоты" from the main window: the window made once, then
// shown modally and painted; "Вернуться" back to the main window inside
// the timed event (the modal loop ends there).
void BM_OpenAffectedWindow(benchmark::State& state)
{
    state.SetLabel("open");
    Main m(1, 9);
    if (!m.reached()) return state.SkipWithError("main window not reached");
    bool shown = false;
    auto openAndReturn = [&] {
        QTimer::singleShot(0, m.form.get(), [&] {
            Form1* f = m.form->affectedForm();
            shown = f && f->isVisible();
            if (!f) return;
            f->repaint();
            f->NReturn_Click();
        });
        m.form->NF_Click();
    };
    openAndReturn();
    if (!shown) return state.SkipWithError("affected-frequency window not reached");
    lab::timeRepeated(state, openAndReturn);
}
BENCHMARK(BM_OpenAffectedWindow)->Unit(benchmark::kMicrosecond);

// The affected-frequency window at the largest limits (180 frequencies).
struct Affected {
    Affected()
    {
        lab::benchApplication("spurfinder");
        state.SignalHarmonicCount = 9;
        state.LoHarmonicCount = 9;
        form = std::make_unique<Form1>(state);
        form->load();
        form->show();
        form->HScroll3->setValue(35);
        form->HScroll2->setValue(200);
        form->Command1_Click();
        lab::deliverRepaints();
    }
    lab::MessageBoxRecorder boxes;
    SpurState state;
    std::unique_ptr<Form1> form;
};

void BM_AffectedCalculationShown(benchmark::State& state)
{
    state.SetLabel("event");
    Affected a;
    if (!a.form->isVisible()) return state.SkipWithError("affected-frequency window not reached");
    lab::timeRepeated(state, [&] { a.form->Command1->click(); });
}
BENCHMARK(BM_AffectedCalculationShown)->Unit(benchmark::kMicrosecond);

void BM_AffectedMouseMove(benchmark::State& state)
{
    state.SetLabel("event");
    Affected a;
    if (!a.form->isVisible()) return state.SkipWithError("affected-frequency window not reached");
    QWidget* picture = a.form->Picture6;
    lab::timeMouseSweep(state, picture);
}
BENCHMARK(BM_AffectedMouseMove)->Unit(benchmark::kMicrosecond);

void BM_AffectedWindowStep(benchmark::State& state)
{
    state.SetLabel("event");
    Affected a;
    if (!a.form->isVisible()) return state.SkipWithError("affected-frequency window not reached");
    lab::timeScrollSteps(state, a.form->HScroll3);
}
BENCHMARK(BM_AffectedWindowStep)->Unit(benchmark::kMicrosecond);

}  // namespace
