// Any bytes as the input-circuit trainer's report file (RecordFuzz.h), and
// of a record taken, every value the review shows and checks is shown in
// its cell's form and checked without a fault (an integer form may report
// its overflow).
#include "fuzz/RecordFuzz.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <vector>

namespace {

void showAndCheck(frontend::ReportRecord& r)
{
    for (const frontend::CellFamily& f : frontend::cellFamilies()) {
        std::vector<lab::CheckedCell> cells;
        const int n = f.count == 0 ? 1 : f.count;
        for (int i = 1; i <= n; ++i) {
            const float p = frontend::expectedValue(r, f, i);
            const float e = frontend::enteredValue(r, f, i);
            labfuzz::showValueOnce(p, f.form);
            labfuzz::showValueOnce(e, f.form);
            cells.push_back({e, p, true});
        }
        const lab::CheckRun run = lab::checkCells(cells, lab::kRecheck);
        FUZZ_REQUIRE(run.colors.size() <= cells.size());
        FUZZ_REQUIRE(run.failed || run.colors.size() == cells.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return labfuzz::fuzzReportRecord<frontend::ReportState>(
        data, size, [](frontend::ReportRecord& r, const std::string&) { showAndCheck(r); });
}
