// Bench events as the student makes them, through the band-pass bench form:
// a click on each switch SA1..SA10 (SA3 cycling the topologies, SA9 the
// power with its new instance) and a step of the generator's frequency bar,
// each with the handler, the model update, the needle and the repaint the
// event loop then delivers on the offscreen platform.  Built beside the
// program so the form loads its pictures.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/bandpassamps/forms/Program.h"
#include "trainers/bandpassamps/forms/FormResearch.h"
#include "trainers/bandpassamps/forms/FormResearchTexts.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ReportRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct Bench {
    Bench()
    {
        shell.texts = bandpassamps::shellTexts();
        shell.endProgram = [] {};
        form = std::make_unique<bandpassamps::FormResearch>(bench, report, shell, random);
        form->show();
        QCoreApplication::processEvents();
        // Powered, at 465 kHz and 10 mV: the needle moves with every event.
        click(9);
        form->generator().LabelF_Click(2);
        form->generator().HScrF->setValue(4650);
        form->generator().LabelAtt_Click(5);
        QCoreApplication::processEvents();
    }
    lab::PictureStack* stack(int sw) const { return form->findChild<lab::PictureStack*>(QStringLiteral("SA%1").arg(sw)); }
    void click(int sw) { lab::testinput::clickMiddle(stack(sw)->visiblePicture()); }

    lab::SeededRandom random{2026};
    bandpassamps::Ifamp bench;
    bandpassamps::ReportState report;
    lab::Shell shell;
    std::unique_ptr<bandpassamps::FormResearch> form;
};

void BM_SwitchClick(benchmark::State& state)
{
    state.SetLabel("event");
    lab::benchApplication("bandpassamps");
    Bench b;
    const int sw = int(state.range(0));
    if (!b.stack(sw)) {
        state.SkipWithError("switch not found");
        return;
    }
    lab::timeRepeated(state, [&] { b.click(sw); });
}
BENCHMARK(BM_SwitchClick)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

void BM_GeneratorStep(benchmark::State& state)
{
    state.SetLabel("event");
    lab::benchApplication("bandpassamps");
    Bench b;
    lab::LabScrollBar* bar = b.form->generator().HScrF;
    lab::timeScrollSteps(state, bar);
}
BENCHMARK(BM_GeneratorStep)->Unit(benchmark::kMicrosecond);

// SA9 to "on": a new instance, the update, the needle and the repaint (the
// switch-off after each is not timed).
void BM_PowerOn(benchmark::State& state)
{
    state.SetLabel("power-on");
    lab::benchApplication("bandpassamps");
    Bench b;
    b.click(9);  // off
    lab::deliverRepaints();
    lab::EventTimes times(state);
    for (auto _ : state) {
        times.time([&] { b.click(9); });
        state.PauseTiming();
        b.click(9);
        lab::deliverRepaints();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PowerOn)->Unit(benchmark::kMicrosecond);

// The whole program, the bench powered and set up for table 1 (SA5 "1") or
// table 6 (three-circuit filter, 10 mV).
struct Program {
    explicit Program(int table)
    {
        shell.texts = bandpassamps::shellTexts();
        shell.endProgram = [] {};
        program = std::make_unique<bandpassamps::Program>(shell, random);
        program->parts.playSound = [](const QString&) {};
        program->report.ReportFileName = QDir(dir.path()).filePath(QStringLiteral("r.dat")).toStdString();
        form = program->benchForm.get();
        form->show();
        set(9, 1);
        if (table == 1) {
            set(3, 1), set(1, 1), set(8, 1), set(4, 2), set(10, 1), set(5, 1);
        } else {
            set(3, 3), set(8, 1);
            form->generator().LabelAtt_Click(5);
        }
        QCoreApplication::processEvents();
    }
    void set(int sw, int p)
    {
        for (int guard = 0; guard < 5 && program->bench.Position(sw) != p; ++guard)
            lab::testinput::clickMiddle(
                form->findChild<lab::PictureStack*>(QStringLiteral("SA%1").arg(sw))->visiblePicture());
    }

    QTemporaryDir dir;
    lab::SeededRandom random{2026};
    lab::Shell shell;
    std::unique_ptr<bandpassamps::Program> program;
    bandpassamps::FormResearch* form = nullptr;
};

// A table button end to end: the rescan, the band-edge sweep, the expected
// values stored, the part's boxes set and the part shown with its repaint.
void BM_TablePressShowsPart(benchmark::State& state)
{
    state.SetLabel("open");
    lab::benchApplication("bandpassamps");
    const int table = int(state.range(0));
    lab::MessageBoxRecorder boxes;
    Program p(table);
    QPushButton* button = p.form->tableButton(table);
    if (!button || !button->isEnabled()) {
        state.SkipWithError("table button not available");
        return;
    }
    lab::timeRepeated(state, [&] { button->click(); });
}
BENCHMARK(BM_TablePressShowsPart)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

// A review's report-view button: the part loaded afresh, the saved file
// read, labels and boxes filled and the whole part rechecked (part 2: 122 cells).
void BM_ReviewLoadsPart(benchmark::State& state)
{
    state.SetLabel("open");
    lab::benchApplication("bandpassamps");
    const int part = int(state.range(0));
    lab::MessageBoxRecorder boxes;  // the save's confirmation, the review's warning
    Program p(part == 1 ? 1 : 6);
    p.form->tableButton(part == 1 ? 1 : 6)->click();
    p.program->parts.part(part)->MnuСохр_Click();
    p.program->parts.unloadAll();
    p.program->report.ReviewMode = 1;
    p.program->report.SavedReportFileName = p.program->report.ReportFileName;
    lab::EventTimes times(state);
    for (auto _ : state) {
        p.program->parts.unloadAll();
        lab::idleAfterUnload();
        times.time([&] { p.program->parts.viewPart(part); });
    }
}
BENCHMARK(BM_ReviewLoadsPart)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
