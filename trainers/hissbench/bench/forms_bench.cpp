// One bench event as the student makes it: a click on a switch picture or a
// turn of the tuning knob, through the form's handler, the model update and
// the repaint the event loop then delivers (needle, displays, pictures), on
// the offscreen platform.  Per event: median and worst time, paint events and
// painted pixels.  Besides: a click on each switch, a resistor knob step, a
// generator frequency step, a range button of the voltmeter, the menu that
// swaps the analog and the digital instrument, and the results check that
// shows the expected values (the table filled).  Labels: "event" for an
// action on the bench, "open" for the results shown.  Built beside the
// program so its pictures are loaded.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventTimes.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"

#include <QPushButton>
#include "shell/ui/ShellTexts.h"
#include "trainers/hissbench/forms/FormResearch.h"
#include "trainers/hissbench/model/NoiseBench.h"

namespace {

struct Bench {
    Bench() : shell{hissbench::shellTexts(), [] {}}, form(model, random, shell)
    {
        form.load();
        form.show();
        QCoreApplication::processEvents();
    }
    lab::SeededRandom random{2026};
    hissbench::NoiseBench model;
    lab::Shell shell;
    hissbench::FormResearch form;
};

void BM_SwitchClick(benchmark::State& state)
{
    lab::benchApplication("hissbench");
    state.SetLabel("event");
    Bench b;
    auto* sa2 = b.form.findChild<lab::PictureStack*>(QStringLiteral("SA2"));
    if (!sa2) {
        state.SkipWithError("SA2 not found");
        return;
    }
    lab::EventTimes times(state);
    for (auto _ : state) times.time([&] { lab::testinput::clickMiddle(sa2->visiblePicture()); });
}
BENCHMARK(BM_SwitchClick)->Unit(benchmark::kMicrosecond);

void BM_TuningKnobStep(benchmark::State& state)
{
    lab::benchApplication("hissbench");
    state.SetLabel("event");
    Bench b;
    auto* knob = b.form.findChild<lab::Knob*>(QStringLiteral("Knob5"));
    if (!knob) {
        state.SkipWithError("Knob5 not found");
        return;
    }
    lab::EventTimes times(state);
    int step = 0;
    for (auto _ : state) times.time([&] { knob->turnTo(100 + (step++ % 9900)); });
}
BENCHMARK(BM_TuningKnobStep)->Unit(benchmark::kMicrosecond);

void BM_EachSwitchClick(benchmark::State& state)
{
    lab::benchApplication("hissbench");
    state.SetLabel("event");
    Bench b;
    auto* sw = b.form.findChild<lab::PictureStack*>(QStringLiteral("SA%1").arg(state.range(0)));
    if (!sw) return state.SkipWithError("switch not found");
    lab::timeRepeated(state, [&] { lab::testinput::clickMiddle(sw->visiblePicture()); });
}
BENCHMARK(BM_EachSwitchClick)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_ResistorKnobStep(benchmark::State& state)
{
    lab::benchApplication("hissbench");
    state.SetLabel("event");
    Bench b;
    auto* knob = b.form.findChild<lab::Knob*>(QStringLiteral("Knob1"));
    if (!knob) return state.SkipWithError("Knob1 not found");
    lab::timeKnobSteps(state, knob);
}
BENCHMARK(BM_ResistorKnobStep)->Unit(benchmark::kMicrosecond);

void BM_GeneratorStep(benchmark::State& state)
{
    lab::benchApplication("hissbench");
    state.SetLabel("event");
    Bench b;
    auto* bar = b.form.findChild<lab::LabScrollBar*>(QStringLiteral("HScrF"));
    if (!bar) return state.SkipWithError("HScrF not found");
    lab::timeScrollSteps(state, bar);
}
BENCHMARK(BM_GeneratorStep)->Unit(benchmark::kMicrosecond);

// The analog voltmeter's range buttons 3 and 4 in turn.
void BM_VoltmeterRange(benchmark::State& state)
{
    lab::benchApplication("hissbench");
    state.SetLabel("event");
    Bench b;
    int k = 3;
    lab::timeRepeated(state, [&] {
        k = k == 3 ? 4 : 3;
        b.form.LabelVoltmeter_Click(k);
    });
}
BENCHMARK(BM_VoltmeterRange)->Unit(benchmark::kMicrosecond);

// The instrument menu: the digital and the analog instrument in turn.
void BM_InstrumentMenu(benchmark::State& state)
{
    lab::benchApplication("hissbench");
    state.SetLabel("event");
    Bench b;
    bool digital = true;
    lab::timeRepeated(state, [&] {
        if (digital) b.form.MnuЦифровой_Click();
        else b.form.MnuАналоговый_Click();
        digital = !digital;
    });
}
BENCHMARK(BM_InstrumentMenu)->Unit(benchmark::kMicrosecond);

// "Закончить эксперимент и показать отчет" on a filled table: the check,
// the verdict colours and the expected values shown; the table cleared
// again untimed.
void BM_ShowResults(benchmark::State& state)
{
    lab::benchApplication("hissbench");
    state.SetLabel("open");
    lab::MessageBoxRecorder boxes;
    Bench b;
    auto* check = b.form.findChild<QPushButton*>(QStringLiteral("Command1"));
    if (!check) return state.SkipWithError("Command1 not found");
    const auto fill = [&] {
        for (int c = 1; c <= hissbench::ResultColumns; ++c)
            if (auto* box = b.form.findChild<lab::TextCell*>(
                    QString::fromUtf8(hissbench::kResultColumns[std::size_t(c - 1)].Entry)))
                box->setText(QString::fromStdString(b.model.AnswerText(c)));
    };
    fill();
    lab::EventTimes times(state);
    for (auto _ : state) {
        times.time([&] { b.form.Command1_Click(); });
        state.PauseTiming();
        b.form.Command2_Click();
        fill();
        lab::deliverRepaints();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowResults)->Unit(benchmark::kMicrosecond);

}  // namespace
