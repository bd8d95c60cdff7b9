// Any bytes as the RF amplifier trainer's report file (RecordFuzz.h), and
// of a record taken: every number is shown in every form, each expected
// member and its entered one are checked as cells without a fault, and the
// power-on's clearTables zeroes the five tables and keeps the head and the
// model block, bit for bit.
#include "fuzz/RecordFuzz.h"
#include "trainers/rfamplifier/model/ReportRecord.h"

#include <string_view>
#include <vector>

namespace {

using rfamplifier::ReportRecord;

// The table cells pair by name: "X_P" holds the expected values of "X_E".
void checkCells(ReportRecord& r)
{
    const lab::RecordLayout& layout = ReportRecord::layout();
    int pairs = 0;
    for (const lab::RecordField& p : layout.fields()) {
        const std::string_view name = p.name;
        if (p.type != lab::FieldType::Single || !name.ends_with("_P")) continue;
        const lab::RecordField* e = layout.find(std::string(name.substr(0, name.size() - 2)) + "_E");
        FUZZ_REQUIRE(e && e->type == lab::FieldType::Single && e->count == p.count);
        const auto* pv = static_cast<const float*>(p.locate(&r));
        const auto* ev = static_cast<const float*>(e->locate(&r));
        std::vector<lab::CheckedCell> cells;
        for (int i = 0; i < p.count; ++i) cells.push_back({ev[i], pv[i], true});
        for (const lab::CheckRule& rule : {lab::kFinalisationCheck, lab::kRecheck}) {
            const lab::CheckRun run = lab::checkCells(cells, rule);
            FUZZ_REQUIRE(run.colors.size() <= cells.size());
            FUZZ_REQUIRE(run.failed || run.colors.size() == cells.size());
        }
        ++pairs;
    }
    FUZZ_REQUIRE(2 * pairs + 5 + 10 == rfamplifier::kRecordMemberCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr int kModelOffset = rfamplifier::kRecordLength - rfamplifier::kModelParametersLength;
    return labfuzz::fuzzReportRecord<rfamplifier::ReportState>(
        data, size, [](ReportRecord& r, const std::string& bytes) {
            labfuzz::showEveryNumber(ReportRecord::layout(), &r);
            checkCells(r);
            ReportRecord cleared = r;
            cleared.clearTables();
            FUZZ_REQUIRE(ReportRecord::layout().write(&cleared) ==
                         labfuzz::zeroed(bytes, lab::kSavedFlagOffset + 2, kModelOffset));
        });
}
