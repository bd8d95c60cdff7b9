// The gain-control report forms: opening a part from the bench (fill and
// check of all its cells, with the repaint), a table button, and one
// keystroke in an entry box (validation, store, repaint).  Labels: "open"
// for a part or table opened, "event" for the keystroke.
#include "platform/testsupport/EventSteps.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "trainers/gaincontrol/forms/report/GainControlReport.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

struct Bench : lab::reports2::ReportBench {
    void setTableButtonEnabled(int, bool) override {}
    void setTableLamp(int, int) override {}
    void showViewButtons() override {}
    void showBench() override {}
    void hideBench() override {}
};

// Every expected value and entry set, every table finalised (or a review).
void filled(gaincontrol::ReportState& s, bool review)
{
    for (const lab::RecordField& f : gaincontrol::ReportRecord::layout().fields()) {
        if (f.type != lab::FieldType::Single) continue;
        auto* v = static_cast<float*>(f.locate(&s.ReportRecord));
        for (int i = 0; i < f.count; ++i) v[i] = f.name.ends_with("_P") ? 0.0021f : 2.0f + float(i);
    }
    for (int t = 1; t <= 11; ++t) s.TableFilled[t] = review ? 0 : 1;
    s.ReviewMode = review ? 1 : 0;
}

void openPart(benchmark::State& state, int part, bool review)
{
    state.SetLabel("open");
    lab::MessageBoxRecorder boxes;
    gaincontrol::ReportState s;
    filled(s, review);
    Bench bench;
    gaincontrol::GainControlReport report(bench, s, {});
    report.openPart(part);
    lab::deliverRepaints();
    lab::timeRepeated(state, [&] { report.openPart(part); });
}
void BM_OpenPart1(benchmark::State& state) { openPart(state, 1, false); }
void BM_OpenPart2(benchmark::State& state) { openPart(state, 2, false); }
void BM_ReviewPart2(benchmark::State& state) { openPart(state, 2, true); }
BENCHMARK(BM_OpenPart1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenPart2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReviewPart2)->Unit(benchmark::kMicrosecond);

void BM_TableButton(benchmark::State& state)
{
    state.SetLabel("open");
    lab::MessageBoxRecorder boxes;
    gaincontrol::ReportState s;
    Bench bench;
    gaincontrol::GainControlReport report(bench, s, {});
    int t = 0;
    report.openTable(1);
    lab::deliverRepaints();
    lab::timeRepeated(state, [&] { report.openTable(1 + (t++ % 11)); });
}
BENCHMARK(BM_TableButton)->Unit(benchmark::kMicrosecond);

// The same table button again (the form shown on it already).
void BM_SameTableButton(benchmark::State& state)
{
    state.SetLabel("open");
    lab::MessageBoxRecorder boxes;
    gaincontrol::ReportState s;
    Bench bench;
    gaincontrol::GainControlReport report(bench, s, {});
    report.openTable(4);
    lab::deliverRepaints();
    lab::timeRepeated(state, [&] { report.openTable(4); });
}
BENCHMARK(BM_SameTableButton)->Unit(benchmark::kMicrosecond);

// Tables 4.3 and 4.4 in turn: frames of one size, no resize of the form.
void BM_SameSizeTableButtons(benchmark::State& state)
{
    state.SetLabel("open");
    lab::MessageBoxRecorder boxes;
    gaincontrol::ReportState s;
    Bench bench;
    gaincontrol::GainControlReport report(bench, s, {});
    report.openTable(7);
    lab::deliverRepaints();
    int t = 0;
    lab::timeRepeated(state, [&] { report.openTable(7 + (t++ % 2)); });
}
BENCHMARK(BM_SameSizeTableButtons)->Unit(benchmark::kMicrosecond);

// One keystroke: a digit typed into Text_Uhf_simple_E(5), then its removal.
void BM_Keystroke(benchmark::State& state)
{
    state.SetLabel("event");
    lab::MessageBoxRecorder boxes;
    gaincontrol::ReportState s;
    Bench bench;
    gaincontrol::GainControlReport report(bench, s, {});
    report.openTable(5);
    lab::TextCell* box = report.entryForm()->box("Text_Uhf_simple_E(5)");
    box->setText("12");
    box->setFocus();
    box->end(false);
    lab::deliverRepaints();
    bool typed = false;
    lab::timeRepeated(state, [&] {
        if (typed) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(box, &back);
        } else {
            lab::testinput::typeKeys(box, QStringLiteral("3"));
        }
        typed = !typed;
    });
    if (box->text() != "12" && box->text() != "123") state.SkipWithError(("the keystrokes did not reach the box: " + box->text()).toStdString().c_str());
    benchmark::DoNotOptimize(s.ReportRecord.Uhf_simple_E[5]);
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
