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
#include "platform/ui/Canvas.h"
#include "platform/ui/Knob.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/anglemodunits/forms/FormResearch.h"
#include "trainers/anglemodunits/forms/FormResearchTexts.h"
#include "trainers/anglemodunits/forms/Program.h"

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

// A form that did not come up (no display, missing pictures) reports an
// error instead of a figure.
bool reachable(benchmark::State& state, const Bench& b)
{
    if (b.form->isVisible() && b.form->handles(1) && b.form->scopeScreen() && b.form->spectrumScreen()) return true;
    state.SkipWithError("the bench form or its instruments did not come up");
    return false;
}

void BM_SwitchClickSA1(benchmark::State& state)
{
    lab::benchApplication("anglemodunits");
    state.SetLabel("event");
    Bench b;
    if (!reachable(state, b)) return;
    lab::timeRepeated(state, [&] { lab::testinput::clickMiddle(b.form->handles(1)->visiblePicture()); });
}
BENCHMARK(BM_SwitchClickSA1)->Unit(benchmark::kMicrosecond);

void BM_LevelStep(benchmark::State& state)
{
    lab::benchApplication("anglemodunits");
    state.SetLabel("event");
    Bench b;
    if (!reachable(state, b)) return;
    lab::timeScrollSteps(state, b.form->generator().HScrU);
}
BENCHMARK(BM_LevelStep)->Unit(benchmark::kMicrosecond);

// A turn of the response analyser's span knob with its 1001-point sweep and
// the repaint, the discriminator at its resonance.
void BM_AnalyserKnobStep(benchmark::State& state)
{
    lab::benchApplication("anglemodunits");
    state.SetLabel("event");
    Bench b;
    if (!reachable(state, b)) return;
    lab::testinput::clickMiddle(b.form->handles(1)->visiblePicture());
    b.form->MnuАнализатор_Click();
    b.form->Knob5_KnobTurned(64);
    QCoreApplication::processEvents();
    lab::timeKnobSteps(state, b.form->knob(2));
}
BENCHMARK(BM_AnalyserKnobStep)->Unit(benchmark::kMicrosecond);

// The oscilloscope on the limiter's output (SA1 on the limiter), switched
// on: range(0) 0 a level step, 1 a time-base button (1000 and 10 µs in
// turn), 2 the input moved between the generator and the output.
void BM_Oscilloscope(benchmark::State& state)
{
    lab::benchApplication("anglemodunits");
    state.SetLabel("event");
    Bench b;
    if (!reachable(state, b)) return;
    b.form->MnuОсциллограф_Click();
    b.form->LblTurn1_Click();
    b.form->PictureОсц_Click();
    QCoreApplication::processEvents();
    int step = 0;
    switch (state.range(0)) {
    case 0: lab::timeScrollSteps(state, b.form->generator().HScrU); break;
    case 1: lab::timeRepeated(state, [&] { b.form->LabelHigh_Click(++step % 2 ? 1 : 5); }); break;
    default: lab::timeRepeated(state, [&] { b.form->PictureОсц_Click(); }); break;
    }
}
BENCHMARK(BM_Oscilloscope)->DenseRange(0, 2)->ArgName("control")->Unit(benchmark::kMicrosecond);

// The spectrum analyser switched on at the generator: range(0) 0 a step of
// its range knob, 1 of its sensitivity knob, 2 a mouse move over the screen
// (the read-out label follows the mouse), 3 a level step.
void BM_SpectrumAnalyser(benchmark::State& state)
{
    lab::benchApplication("anglemodunits");
    state.SetLabel("event");
    Bench b;
    if (!reachable(state, b)) return;
    b.form->MnuАнализатор2_Click();
    b.form->LblTurn2_Click();
    QCoreApplication::processEvents();
    lab::Canvas* screen = b.form->spectrumScreen();
    switch (state.range(0)) {
    case 0: lab::timeKnobSteps(state, b.form->knob(3)); break;
    case 1: lab::timeKnobSteps(state, b.form->knob(4)); break;
    case 2: {
        const int w = screen->width(), h = screen->height();
        lab::timeBackAndForth(state, 1, 1, w - 2, [&](int x) {
            const QPointF at = screen->fromPixels(QPointF(x, h / 3 + (x % 7)));
            b.form->PicSpectr_MouseMove(0, 0, at.x(), at.y());
        });
        break;
    }
    default: lab::timeScrollSteps(state, b.form->generator().HScrU); break;
    }
}
BENCHMARK(BM_SpectrumAnalyser)->DenseRange(0, 3)->ArgName("control")->Unit(benchmark::kMicrosecond);

// The instrument menu: the oscilloscope, the spectrum analyser and the
// response analyser brought to the front in turn, each switched on.
void BM_InstrumentMenu(benchmark::State& state)
{
    lab::benchApplication("anglemodunits");
    state.SetLabel("event");
    Bench b;
    if (!reachable(state, b)) return;
    b.form->MnuОсциллограф_Click();
    b.form->LblTurn1_Click();
    b.form->MnuАнализатор2_Click();
    b.form->LblTurn2_Click();
    int step = 0;
    lab::timeRepeated(state, [&] {
        switch (++step % 3) {
        case 0: b.form->MnuОсциллограф_Click(); break;
        case 1: b.form->MnuАнализатор2_Click(); break;
        default: b.form->MnuАнализатор_Click(); break;
        }
    });
}
BENCHMARK(BM_InstrumentMenu)->Unit(benchmark::kMicrosecond);

struct NoDialogs final : lab::PrintDialogs {
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
    bool setUpPage(QPrinter&, QWidget*) override { return false; }
};

// A report part opened from the other (the one hidden, the other shown and
// filled from the record and checked), part 1 and part 2 in turn, with the
// repaint.
void BM_OpenReportPart(benchmark::State& state)
{
    lab::benchApplication("anglemodunits");
    state.SetLabel("open");
    lab::Shell shell{anglemodunits::shellTexts(), [] {}};
    anglemodunits::Program program(shell, std::make_unique<NoDialogs>());
    program.parts.open(1);
    QCoreApplication::processEvents();
    QWidget* form = program.parts.form(1);
    if (!form || !form->isVisible()) {
        state.SkipWithError("the report part did not come up");
        return;
    }
    int step = 0;
    lab::timeRepeated(state, [&] {
        const bool toTwo = ++step % 2;
        program.parts.switchTo(toTwo ? 1 : 2, toTwo ? 2 : 1, true);
    });
}
BENCHMARK(BM_OpenReportPart)->Unit(benchmark::kMicrosecond);

}  // namespace
