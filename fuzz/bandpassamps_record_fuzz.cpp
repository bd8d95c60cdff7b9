// Any bytes as the band-pass trainer's report file (RecordFuzz.h), and of a
// record taken: every number is shown in every form, each entry family
// reaches its own members' bytes and its cells are checked without a fault,
// and the power-off's ResetReportRecord clears the tables and the saved flag
// and keeps the names and the model block, bit for bit.
#include "fuzz/RecordFuzz.h"
#include "trainers/bandpassamps/model/ReportRecord.h"

#include <vector>

namespace {

using bandpassamps::ReportRecord;

void checkFamilies(ReportRecord& r, const std::string& bytes)
{
    const lab::RecordLayout& layout = ReportRecord::layout();
    for (const bandpassamps::EntryFamily& f : bandpassamps::entryFamilies()) {
        const auto p0 = layout.offsetOf(f.expected), e0 = layout.offsetOf(f.entered);
        FUZZ_REQUIRE(p0 && e0);
        std::vector<lab::CheckedCell> cells;
        for (int i = 1; i <= f.count; ++i) {
            const float p = bandpassamps::expectedValue(r, f, i);
            const float e = bandpassamps::enteredValue(r, f, i);
            FUZZ_REQUIRE(std::memcmp(&p, bytes.data() + *p0 + 4 * (i - 1), 4) == 0);
            FUZZ_REQUIRE(std::memcmp(&e, bytes.data() + *e0 + 4 * (i - 1), 4) == 0);
            cells.push_back({e, p, true});
        }
        for (const lab::CheckRule& rule : {lab::kFinalisationCheck, lab::kRecheck}) {
            const lab::CheckRun run = lab::checkCells(cells, rule);
            FUZZ_REQUIRE(run.colors.size() <= cells.size());
            FUZZ_REQUIRE(run.failed || run.colors.size() == cells.size());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return labfuzz::fuzzReportRecord<bandpassamps::ReportState>(
        data, size, [](ReportRecord& r, const std::string& bytes) {
            labfuzz::showEveryNumber(ReportRecord::layout(), &r);
            checkFamilies(r, bytes);
            ReportRecord off = r;
            bandpassamps::ResetReportRecord(off);
            FUZZ_REQUIRE(ReportRecord::layout().write(&off) ==
                         labfuzz::zeroed(bytes, lab::kSavedFlagOffset, bandpassamps::kModelOffset));
        });
}
