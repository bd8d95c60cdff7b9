// Opening a report part (fill and check of all its cells) and one keystroke
// in an entry box (validation and store), on the made-up two-table report.
#include "../tests/TwoTableReport.h"

#include "platform/testsupport/InputEvents.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OpenPart(benchmark::State& state)
{
    lab::MessageBoxRecorder boxes;
    fixture::Session session{2};
    session.TableFilled[1] = 1;
    fixture::StandInBench bench;
    lab::reports2::ReportParts parts({fixture::partConfig(1), fixture::partConfig(2)}, {}, session, bench, {});
    for (auto _ : state) parts.open(1);
}
BENCHMARK(BM_OpenPart)->Unit(benchmark::kMicrosecond);

void BM_Keystroke(benchmark::State& state)
{
    lab::MessageBoxRecorder boxes;
    fixture::Session session{2};
    fixture::StandInBench bench;
    lab::reports2::DataEntry entry({}, fixture::entryFrames(), session, bench);
    entry.Command_Click(1);
    lab::TextCell* box = entry.form()->box("Text_U_E(1)");
    for (auto _ : state) {
        box->setText("12");
        lab::testinput::typeKeys(box, "3");
    }
    benchmark::DoNotOptimize(session.ReportRecord.U_E[1]);
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
