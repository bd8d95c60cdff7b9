// The detector report's events: opening part 1 and part 2 with every table
// finalised (show, fill and check of all cells, with the repaint), one
// keystroke in an entry box (validation, store, repaint), and power-on's
// expected-value calculation (19 distortion runs and the searches).
#include "../../tests/report/report_support.h"
#include "trainers/envdetectors/tests/model_fixture.h"

#include "platform/testsupport/BenchApplication.h"
#include "platform/testsupport/EventSteps.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OpenPart(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("open");
    lab::MessageBoxRecorder boxes;
    envdetectorstest::Rig rig;
    for (int t = 1; t <= 9; ++t) rig.state.TableFilled[t] = 1;
    rig.report->calculate({1e-5f, 0.6f, 100}, nullptr);
    const int part = static_cast<int>(state.range(0));
    rig.report->openPart(part);
    if (!rig.report->part(part) || !rig.report->part(part)->isVisible()) {
        state.SkipWithError("the report part did not come up");
        return;
    }
    for (auto _ : state) {
        rig.report->openPart(part);
        rig.report->part(part)->repaint();
    }
}
BENCHMARK(BM_OpenPart)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Keystroke(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("event");
    lab::MessageBoxRecorder boxes;
    envdetectorstest::Rig rig;
    rig.report->openTable(6);
    lab::TextCell* box = rig.box(QStringLiteral("Text_Low_Uout_SA5_1_E(3)"));
    if (!box) {
        state.SkipWithError("the entry box of table 6 did not come up");
        return;
    }
    box->setText(QStringLiteral("12"));
    for (auto _ : state) {
        lab::testinput::typeKeys(box, QStringLiteral("3"));
        box->repaint();
        state.PauseTiming();
        box->setText(QStringLiteral("12"));
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(rig.state.ReportRecord.Low_Uout_SA5_1_E[3]);
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

// A table button: the data-entry form shown with that table's boxes, two
// tables in turn, with the repaint.
void BM_TablePress(benchmark::State& state)
{
    lab::benchApplication("envdetectors");
    state.SetLabel("open");
    lab::MessageBoxRecorder boxes;
    envdetectorstest::Rig rig;
    rig.report->openTable(6);
    if (!rig.box(QStringLiteral("Text_Low_Uout_SA5_1_E(3)"))) {
        state.SkipWithError("the data-entry form did not come up");
        return;
    }
    int step = 0;
    lab::timeRepeated(state, [&] { rig.report->openTable(++step % 2 ? 2 : 6); });
}
BENCHMARK(BM_TablePress)->Unit(benchmark::kMicrosecond);

void BM_PowerOnCalculation(benchmark::State& state)
{
    envdetectors::AM_Module m = envdetectorstest::powered(2);
    envdetectors::ReportRecord r;
    for (auto _ : state) envdetectors::CalcReferenceTables(m, r, {1e-5f, 0.6f, 100});
    benchmark::DoNotOptimize(r.Kg_Uin_tranzistor_P[5]);
}
BENCHMARK(BM_PowerOnCalculation)->Unit(benchmark::kMillisecond);

}  // namespace
