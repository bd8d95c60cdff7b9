// Bench events as the student makes them, through the converter's forms on
// the offscreen platform, each with its handler, the model update, the
// displays, the needle and the repaint: a tuning-knob step and a level step
// with the analog voltmeter shown, a switch click (SA4 back and forth), a
// keystroke in a data-entry box, and report part 2 opened over a powered
// record.  Built beside the program so the forms find their assets.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/EventTimes.h"
#include "platform/testsupport/Repaints.h"
#include "trainers/mixerstage/forms/Program.h"
#include "trainers/mixerstage/forms/MixerTexts.h"
#include "trainers/mixerstage/forms/ReportForms.h"
#include "trainers/mixerstage/model/ReferenceTables.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/TextCell.h"
#include "shell/ui/Registration.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <variant>
#include <vector>

namespace {

void BM_OpenPartTwo(benchmark::State& state)
{
    lab::benchApplication("mixerstage");
    state.SetLabel("open");
    lab::Shell shell{mixerstage::shellTexts(), [] {}};
    lab::SeededRandom random(2026);
    mixerstage::Program program(shell, random);
    mixerstage::CalcProgress none;
    mixerstage::PowerOn(program.model, program.report.ReportRecord, random, none);
    auto& filled = program.report.TableFilled;
    filled[7] = filled[8] = filled[9] = 1;
    program.parts->open(2);
    QCoreApplication::processEvents();
    if (!program.parts->form(2) || !program.parts->form(2)->isVisible()) {
        state.SkipWithError("report part 2 did not come up");
        return;
    }
    lab::timeRepeated(state, [&] { program.parts->open(2); });
    program.parts->unload(mixerstage::kUnloadOrder);
}
BENCHMARK(BM_OpenPartTwo)->Unit(benchmark::kMicrosecond);

struct Powered {
    Powered()
    {
        program.showRegistration();
        auto* reg = program.registration.peek();
        reg->folder = dir.path();
        reg->TextSurname->setText(QStringLiteral("Иванов"));
        reg->TextFirstName->setText(QStringLiteral("Иван"));
        reg->TextPatronymic->setText(QStringLiteral("Иванович"));
        reg->TextGroup->setText(QStringLiteral("РТ-11"));
        reg->CmdNewWork->click();
        form = program.benchForm.peek();
        form->sound = [](const QString&) {};
        form->switchStack(3)->advance();  // power on
        QCoreApplication::processEvents();
    }
    lab::MessageBoxRecorder boxes;  // no modal box can stop a benchmark
    QTemporaryDir dir;
    lab::Shell shell{mixerstage::shellTexts(), [] {}};
    lab::SeededRandom random{2026};
    mixerstage::Program program{shell, random};
    mixerstage::FormResearch* form = nullptr;

    // A bench that did not come up (no display, missing pictures) reports
    // an error instead of a figure.
    bool reachable(benchmark::State& state) const
    {
        if (form && form->isVisible() && form->switchStack(3) && form->knob(1)) return true;
        state.SkipWithError("the bench form did not come up");
        return false;
    }
};

void BM_BenchEvent(benchmark::State& state)
{
    lab::benchApplication("mixerstage");
    state.SetLabel("event");
    Powered b;
    if (!b.reachable(state)) return;
    const int kind = static_cast<int>(state.range(0));
    int step = 0;
    lab::timeRepeated(state, [&] {
        ++step;
        switch (kind) {
        case 0: b.form->knob(1)->turnTo(step % 1800); break;
        case 1: b.form->scroll("HScrU")->setValue(1000 + step % 9000); break;
        case 2: b.form->switchStack(4)->advance(); break;
        case 3: b.form->switchStack(1)->advance(); break;
        default: b.form->switchStack(2)->advance(); break;
        }
    });
    b.program.returnToRegistration();
}
// 0 tuning knob, 1 ГСВ1 level, 2 SA4 click, 3 SA1 click (four contact
// pictures swapped on the schematic), 4 SA2 click.
BENCHMARK(BM_BenchEvent)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_EntryKeystroke(benchmark::State& state)
{
    lab::benchApplication("mixerstage");
    state.SetLabel("event");
    Powered b;
    if (!b.reachable(state)) return;
    b.form->tableButton(1)->click();
    lab::TextCell* box = b.program.entry->form()->box("Text_Table1_Fo_E");
    lab::timeRepeated(state, [&] {
        box->setText(QStringLiteral("12"));
        lab::testinput::typeKeys(box, "3");
    });
    b.program.returnToRegistration();
}
BENCHMARK(BM_EntryKeystroke)->Unit(benchmark::kMicrosecond);

// The oscilloscope shown and switched on: range(0) 1..3 a step of that knob
// (tuning, R5, the heterodyne's level), 4 a time-base button, 5 a
// sensitivity button (two in turn), each with the trace drawn anew.
void BM_Oscilloscope(benchmark::State& state)
{
    lab::benchApplication("mixerstage");
    state.SetLabel("event");
    Powered b;
    if (!b.reachable(state)) return;
    b.form->MnuОсциллограф_Click();
    b.form->LblTurn1_Click();
    QCoreApplication::processEvents();
    const int control = int(state.range(0));
    int step = 0;
    if (control <= 3) {
        lab::timeKnobSteps(state, b.form->knob(control));
    } else if (control == 4) {
        lab::timeRepeated(state, [&] { b.form->LabelHigh_Click(++step % 2 ? 2 : 3); });
    } else {
        lab::timeRepeated(state, [&] { b.form->LabelLevel_Click(++step % 2 ? 3 : 4); });
    }
    b.program.returnToRegistration();
}
BENCHMARK(BM_Oscilloscope)->DenseRange(1, 5)->ArgName("control")->Unit(benchmark::kMicrosecond);

// The oscilloscope showing a trace that each step moves: ГСВ1 at 465 kHz,
// m = 30 %, 3 mV, R5 23 kΩ, SA4 '2', the screen at 50 mV; range(0) the mode (SA1 '1'
// amplifier, '2' with ГСВ2 at 930 kHz and 0.1 V, '3' autodyne), range(1) the
// control as in BM_Oscilloscope (1 tuning knob, 2 R5 knob, 4 time base,
// 5 sensitivity).  A set-up whose trace is flat reports an error.
void BM_OscilloscopeTrace(benchmark::State& state)
{
    lab::benchApplication("mixerstage");
    state.SetLabel("event");
    Powered b;
    if (!b.reachable(state)) return;
    const int mode = int(state.range(0)), control = int(state.range(1));
    b.form->row("LabelF")->click(2);
    b.form->scroll("HScrF")->setValue(4650);
    b.form->scroll("HScrM")->setValue(30);
    b.form->row("LabelAtt")->click(2);
    b.form->scroll("HScrU")->setValue(3000);
    b.form->row("LabelF2")->click(2);
    b.form->scroll("HScrF2")->setValue(9300);
    b.form->row("LabelAtt2")->click(3);
    b.form->scroll("HScrU2")->setValue(1000);
    b.form->knob(2)->turnTo(230);  // R5 23 kΩ: about 0.4 mA
    for (int i = 1; i < mode; ++i) b.form->switchStack(1)->advance();
    b.form->MnuОсциллограф_Click();
    b.form->LblTurn1_Click();
    b.form->LabelLevel_Click(4);
    QCoreApplication::processEvents();
    std::vector<float> ys;
    for (const auto& item : b.form->model().DrawOscillogram())
        if (const auto* l = std::get_if<lab::DrawLineTo>(&item)) ys.push_back(l->y);
    std::sort(ys.begin(), ys.end());
    if (b.form->model().SA1Position != mode || std::unique(ys.begin(), ys.end()) - ys.begin() < 20) {
        state.SkipWithError("the trace of this set-up is flat");
        return;
    }
    int step = 0;
    if (control <= 3) {
        lab::timeKnobSteps(state, b.form->knob(control));
    } else if (control == 4) {
        lab::timeRepeated(state, [&] { b.form->LabelHigh_Click(++step % 2 ? 2 : 3); });
    } else {
        lab::timeRepeated(state, [&] { b.form->LabelLevel_Click(++step % 2 ? 3 : 4); });
    }
    b.program.returnToRegistration();
}
BENCHMARK(BM_OscilloscopeTrace)
    ->ArgNames({"mode", "control"})
    ->ArgsProduct({{1, 2, 3}, {1, 2, 4, 5}})
    ->Unit(benchmark::kMicrosecond);

// SA3 on: the bench powered with its reference tables computed, and the
// repaint; SA3 off again untimed.
void BM_PowerOn(benchmark::State& state)
{
    lab::benchApplication("mixerstage");
    state.SetLabel("power-on");
    Powered b;
    if (!b.reachable(state)) return;
    lab::EventTimes times(state);
    for (auto _ : state) {
        state.PauseTiming();
        b.form->switchStack(3)->advance();  // off
        lab::deliverRepaints();
        state.ResumeTiming();
        times.time([&] { b.form->switchStack(3)->advance(); });
    }
    b.program.returnToRegistration();
}
BENCHMARK(BM_PowerOn)->Unit(benchmark::kMillisecond);

}  // namespace
