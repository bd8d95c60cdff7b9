// Bench events as the student makes them, through the bench form: a click on
// each switch SA1..SA7, a step of the C15 knob and of the generator's
// frequency bar, each with the handler, the model update and the repaint the
// event loop then delivers on the offscreen platform.  Per event: median and
// worst time, paint events and painted pixels.  Through the whole program: a
// table button (the sweep, the part shown), a report-view button, a review
// loading a saved part.  Labels: "event" for an action on the bench, "open"
// for a report part opened or filled.  Built beside the program so the form
// loads its pictures.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/MessageBox.h"
#include "trainers/frontend/forms/FormResearch.h"
#include "trainers/frontend/forms/Program.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct Bench {
    Bench() {
        shell.texts = frontend::shellTexts();
        shell.endProgram = [] {};
        form = std::make_unique<frontend::FormResearch>(bench, report, shell, random);
        form->show();
        QCoreApplication::processEvents();
    }
    template <class T>
    T* child(const QString& name) const { return form->findChild<T*>(name); }

    lab::SeededRandom random{2026};
    frontend::InputCircuitBench bench;
    frontend::ReportState report;
    lab::Shell shell;
    std::unique_ptr<frontend::FormResearch> form;
};

void BM_SwitchClick(benchmark::State& state) {
    lab::benchApplication("frontend");
    state.SetLabel("event");
    Bench b;
    auto* sw = b.child<lab::PictureStack>(QStringLiteral("SA%1").arg(state.range(0)));
    if (!sw) {
        state.SkipWithError("switch not found");
        return;
    }
    lab::timeRepeated(state, [&] { lab::testinput::clickMiddle(sw->visiblePicture()); });
}
BENCHMARK(BM_SwitchClick)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

void BM_KnobStep(benchmark::State& state) {
    lab::benchApplication("frontend");
    state.SetLabel("event");
    Bench b;
    auto* knob = b.child<lab::Knob>(QStringLiteral("Knob1"));
    if (!knob) {
        state.SkipWithError("Knob1 not found");
        return;
    }
    lab::timeKnobSteps(state, knob);
}
BENCHMARK(BM_KnobStep)->Unit(benchmark::kMicrosecond);

void BM_GeneratorStep(benchmark::State& state) {
    lab::benchApplication("frontend");
    state.SetLabel("event");
    Bench b;
    auto* bar = b.child<lab::LabScrollBar>(QStringLiteral("HScrF"));
    if (!bar) {
        state.SkipWithError("HScrF not found");
        return;
    }
    lab::timeScrollSteps(state, bar);
}
BENCHMARK(BM_GeneratorStep)->Unit(benchmark::kMicrosecond);

// The whole program at its start set-up, its record file in a scratch folder.
struct Whole {
    Whole() {
        shell.texts = frontend::shellTexts();
        shell.endProgram = [] {};
        program = std::make_unique<frontend::Program>(shell, random);
        program->parts.playSound = [](const QString&) {};
        program->report.ReportFileName = QDir(dir.path()).filePath(QStringLiteral("r.pes")).toStdString();
        form = program->benchForm.get();
        form->show();
        QCoreApplication::processEvents();
    }
    // Switches to the set-up of table 1 (SA2 2, SA4 1, SA7 3) or 6 (SA4 2).
    void setUp(int table) {
        set(2, 2), set(4, table == 6 ? 2 : 1), set(7, 3);
        lab::deliverRepaints();
    }
    void set(int sw, int p) {
        for (int guard = 0; guard < 5 && program->bench.Position(sw) != p; ++guard)
            lab::testinput::clickMiddle(
                form->findChild<lab::PictureStack*>(QStringLiteral("SA%1").arg(sw))->visiblePicture());
    }
    // Set up for table 1 or 6: its button, or null (the benchmark skipped)
    // when the bench does not offer it.
    QPushButton* tableButtonReady(benchmark::State& state, int table) {
        setUp(table);
        QPushButton* button = form->tableButton(table);
        if (!button || !button->isEnabled()) {
            state.SkipWithError("table button not available");
            return nullptr;
        }
        return button;
    }
    // Back to the bench with every part hidden (untimed between events).
    void backToBench() {
        for (int n = 1; n <= 2; ++n)
            if (auto* p = program->parts.peek(n)) p->hide();
        form->show();
        lab::deliverRepaints();
    }

    QTemporaryDir dir;
    lab::SeededRandom random{2026};
    lab::Shell shell;
    std::unique_ptr<frontend::Program> program;
    frontend::FormResearch* form = nullptr;
};

// A table button: the sweep, the table's values, the part shown with its repaint.
void BM_TablePressShowsPart(benchmark::State& state) {
    lab::benchApplication("frontend");
    state.SetLabel("open");
    lab::MessageBoxRecorder boxes;
    Whole w;
    QPushButton* button = w.tableButtonReady(state, int(state.range(0)));
    if (!button) return;
    lab::EventTimes times(state);
    for (auto _ : state) {
        times.time([&] { button->click(); });
        state.PauseTiming();
        w.backToBench();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TablePressShowsPart)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

// A report-view button after table 1 (or 6) was pressed: the bench hidden, the part
// shown and rechecked.
void BM_ViewPart(benchmark::State& state) {
    lab::benchApplication("frontend");
    state.SetLabel("open");
    lab::MessageBoxRecorder boxes;
    Whole w;
    const int part = int(state.range(0));
    QPushButton* button = w.tableButtonReady(state, part == 1 ? 1 : 6);
    if (!button) return;
    button->click();
    w.backToBench();
    lab::EventTimes times(state);
    for (auto _ : state) {
        times.time([&] { w.program->parts.viewPart(part); });
        state.PauseTiming();
        w.backToBench();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ViewPart)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A review's report-view button: the part loaded afresh, the saved file read,
// filled and rechecked.
void BM_ReviewLoadsPart(benchmark::State& state) {
    lab::benchApplication("frontend");
    state.SetLabel("open");
    lab::MessageBoxRecorder boxes;
    Whole w;
    const int part = int(state.range(0));
    QPushButton* button = w.tableButtonReady(state, part == 1 ? 1 : 6);
    if (!button) return;
    button->click();
    w.program->parts.part(part)->MnuСохр_Click();
    w.program->parts.unloadBoth();
    w.program->report.ReviewMode = 1;
    w.program->report.SavedReportFileName = w.program->report.ReportFileName;
    lab::EventTimes times(state);
    for (auto _ : state) {
        w.program->parts.unloadBoth();
        lab::idleAfterUnload();
        times.time([&] { w.program->parts.viewPart(part); });
    }
}
BENCHMARK(BM_ReviewLoadsPart)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
