// One bench event as the student makes it: a click on a switch picture or a
// turn of the tuning knob, through the form's handler, the model update and
// the repaint the event loop then delivers (needle, displays, pictures), on
// the offscreen platform.  Per event: median and worst time, paint events and
// painted pixels.  Built beside the program so its pictures are loaded.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventTimes.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/PictureStack.h"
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

}  // namespace
