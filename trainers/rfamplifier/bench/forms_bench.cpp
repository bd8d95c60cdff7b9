// Bench events as the student makes them, through the RF amplifier bench
// form: a click on each switch SA1..SA6 (SA3 and SA5 stepping through all
// their positions), a C11 knob step and a step of the generator's level
// bar, each with the handler, the model update, the needle and the repaint
// the event loop then delivers on the offscreen platform; and the report
// form's finalisation, "Посмотреть отчёт" and a review's opening.  Built
// beside the program so the form loads its pictures.
#include <benchmark/benchmark.h>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/Knob.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "trainers/rfamplifier/forms/Program.h"
#include "trainers/rfamplifier/forms/FormResearch.h"
#include "trainers/rfamplifier/forms/FormResearchTexts.h"
#include "trainers/rfamplifier/model/ReportRecord.h"
#include "trainers/rfamplifier/model/Rfamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct Bench {
    Bench()
    {
        shell.texts = rfamplifier::shellTexts();
        shell.endProgram = [] {};
        form = std::make_unique<rfamplifier::FormResearch>(bench, report, shell, random);
        form->sound = [](const QString&) {};
        form->show();
        QCoreApplication::processEvents();
        // Powered, 10 mV, SA5 at 4: the needle moves with every event.
        lab::testinput::clickMiddle(form->powerSwitch()->visiblePicture());
        form->generator().LabelAtt_Click(5);
        click(5);
        QCoreApplication::processEvents();
    }
    lab::PictureStack* stack(int sw) const { return form->findChild<lab::PictureStack*>(QStringLiteral("SA%1").arg(sw)); }
    void click(int sw) { lab::testinput::clickMiddle(stack(sw)->visiblePicture()); }

    lab::SeededRandom random{2026};
    rfamplifier::Rfamp bench;
    rfamplifier::ReportState report;
    lab::Shell shell;
    std::unique_ptr<rfamplifier::FormResearch> form;
};

void BM_SwitchClick(benchmark::State& state)
{
    state.SetLabel("event");
    lab::benchApplication("rfamplifier");
    Bench b;
    const int sw = int(state.range(0));
    if (!b.stack(sw)) {
        state.SkipWithError("switch not found");
        return;
    }
    lab::timeRepeated(state, [&] { b.click(sw); });
}
BENCHMARK(BM_SwitchClick)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

void BM_KnobStep(benchmark::State& state)
{
    state.SetLabel("event");
    lab::benchApplication("rfamplifier");
    Bench b;
    lab::Knob* knob = b.form->knob(1);
    lab::timeKnobSteps(state, knob);
}
BENCHMARK(BM_KnobStep)->Unit(benchmark::kMicrosecond);

void BM_LevelStep(benchmark::State& state)
{
    state.SetLabel("event");
    lab::benchApplication("rfamplifier");
    Bench b;
    lab::LabScrollBar* bar = b.form->generator().HScrU;
    lab::timeScrollSteps(state, bar);
}
BENCHMARK(BM_LevelStep)->Unit(benchmark::kMicrosecond);

// The power switch on: a new instance, the expected values of every table,
// the update and the repaint (the switch-off after each is not timed).
void BM_PowerOn(benchmark::State& state)
{
    state.SetLabel("power-on");
    lab::benchApplication("rfamplifier");
    Bench b;
    lab::PictureStack* power = b.form->powerSwitch();
    lab::testinput::clickMiddle(power->visiblePicture());  // off
    lab::deliverRepaints();
    lab::EventTimes times(state);
    for (auto _ : state) {
        times.time([&] { lab::testinput::clickMiddle(power->visiblePicture()); });
        state.PauseTiming();
        lab::testinput::clickMiddle(power->visiblePicture());
        lab::deliverRepaints();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PowerOn)->Unit(benchmark::kMicrosecond);

// The whole program, powered at its start set-up, every table finalised
// once, so that a finalisation's check and "Посмотреть отчёт" take all 78
// cells; the report form open on table 3.
struct Program {
    Program()
    {
        shell.texts = rfamplifier::shellTexts();
        shell.endProgram = [] {};
        program = std::make_unique<rfamplifier::Program>(shell, random);
        program->forms.playSound = [](const QString&) {};
        program->report.ReportFileName = QDir(dir.path()).filePath(QStringLiteral("r.pes")).toStdString();
        form = program->benchForm.get();
        form->sound = [](const QString&) {};
        form->show();
        lab::testinput::clickMiddle(form->powerSwitch()->visiblePicture());
        for (int t = 1; t <= rfamplifier::kTableCount; ++t) program->report.TableFilled[t] = 1;
        form->tableButton(3)->click();
        QCoreApplication::processEvents();
    }
    rfamplifier::FrmОтчет* report() { return program->forms.peek(); }

    QTemporaryDir dir;
    lab::SeededRandom random{2026};
    lab::Shell shell;
    std::unique_ptr<rfamplifier::Program> program;
    rfamplifier::FormResearch* form = nullptr;
};

// Ticking "Таблица 3": the table locked, its labels written, every
// finalised table checked, the 78 boxes enabled, with the repaint; the sound
// left out.
void BM_Finalisation(benchmark::State& state)
{
    state.SetLabel("event");
    lab::benchApplication("rfamplifier");
    lab::MessageBoxRecorder boxes;
    Program p;
    lab::LabCheckBox* box = p.report()->check1(3);
    lab::EventTimes times(state);
    for (auto _ : state) {
        p.report()->frame(3)->setInputEnabled(true);
        box->setEnabled(true);
        box->setValue(0);
        times.time([&] { box->click(); });
    }
}
BENCHMARK(BM_Finalisation)->Unit(benchmark::kMillisecond);

// "Посмотреть отчёт" on the bench: the form shown, the bench hidden, the
// check of all five tables, with the repaint.
void BM_ViewReport(benchmark::State& state)
{
    state.SetLabel("open");
    lab::benchApplication("rfamplifier");
    lab::MessageBoxRecorder boxes;
    Program p;
    p.report()->check1(3)->click();
    QPushButton* view = p.form->viewReportButton();
    lab::EventTimes times(state);
    for (auto _ : state) {
        p.report()->Command1_Click();
        times.time([&] { view->click(); });
    }
}
BENCHMARK(BM_ViewReport)->Unit(benchmark::kMillisecond);

// A table button from the bench: every table locked, table 3 opened with
// its boxes, the bench hidden and the form shown, with the repaint.
void BM_TablePress(benchmark::State& state)
{
    state.SetLabel("open");
    lab::benchApplication("rfamplifier");
    lab::MessageBoxRecorder boxes;
    Program p;
    QPushButton* button = p.form->tableButton(3);
    lab::EventTimes times(state);
    for (auto _ : state) {
        p.report()->Command1_Click();
        times.time([&] { button->click(); });
    }
}
BENCHMARK(BM_TablePress)->Unit(benchmark::kMillisecond);

// A keystroke in an entry box (a digit, then its removal), with the
// validation, the record's value and the repaint; table 2's band-edge box
// and a gain box of table 3.
void BM_Keystroke(benchmark::State& state)
{
    state.SetLabel("event");
    lab::benchApplication("rfamplifier");
    lab::MessageBoxRecorder boxes;
    Program p;
    p.report()->Command1_Click();
    p.form->tableButton(int(state.range(0)))->click();
    lab::TextCell* box = p.report()->entryBox(state.range(0) == 2 ? "F_B5_4" : "Ko_B4_2_B5", 1);
    box->setEnabled(true);
    box->setText(state.range(0) == 2 ? QStringLiteral("1200-130") : QStringLiteral("12.3"));
    box->setFocus();
    lab::timeKeystrokes(state, box);
}
BENCHMARK(BM_Keystroke)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// A review's opening: the form loaded afresh, the saved file read, every
// label and box filled, all five tables checked, the form shown.
void BM_ReviewOpening(benchmark::State& state)
{
    state.SetLabel("open");
    lab::benchApplication("rfamplifier");
    lab::MessageBoxRecorder boxes;  // the save's confirmation, the review's warning
    Program p;
    p.report()->MnuСохр_Click();
    p.program->forms.unloadAll();
    p.program->report.ReviewMode = 1;
    p.program->report.SavedReportFileName = p.program->report.ReportFileName;
    lab::EventTimes times(state);
    for (auto _ : state) {
        p.program->forms.unloadAll();
        lab::idleAfterUnload();
        times.time([&] { p.program->forms.form(); });
    }
}
BENCHMARK(BM_ReviewOpening)->Unit(benchmark::kMillisecond);

}  // namespace
