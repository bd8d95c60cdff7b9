// Any bytes as the FM receiver units trainer's report file (RecordFuzz.h),
// and of a record taken: every number is shown in every form, and both
// report parts' review fills and checks run over it by the FM rule without a
// fault; a check may only stop at a value too large to judge (the report
// then says "Ошибка при проверке данных!"), with the cells before it judged.
#include "fuzz/RecordFuzz.h"
#include "shell/core/ReportCellRuns.h"
#include "shell/core/ReviewValue.h"
#include "trainers/anglemodunits/model/ReportCells.h"
#include "trainers/anglemodunits/model/ReportRecord.h"

namespace {

using anglemodunits::ReportRecord;

void checkParts(ReportRecord& r)
{
    // The parts and their cells bound once, for every input.
    static const anglemodunits::ReportPartCells parts[] = {anglemodunits::part1Cells(), anglemodunits::part2Cells()};
    static const lab::BoundCells bound[] = {{parts[0].cells, ReportRecord::layout()},
                                            {parts[1].cells, ReportRecord::layout()}};
    static const lab::TableFlags filled(anglemodunits::kTableCount);
    for (int k = 0; k < 2; ++k) {
        const anglemodunits::ReportPartCells& part = parts[k];
        const lab::BoundCells& cells = bound[k];
        const auto shown = lab::runFill(cells, part.reviewFill, &r, filled, ',');
        FUZZ_REQUIRE(shown.size() == part.reviewFill.order.size());
        const lab::PartCheck c = lab::runCheck(cells, part.reviewCheck, &r, filled, anglemodunits::kFmCheck);
        FUZZ_REQUIRE(c.failed || c.colors.size() == part.reviewCheck.order.size());
        for (const lab::CheckedVisit& v : c.colors) {
            FUZZ_REQUIRE(v.color == lab::kColorBlack || v.color == lab::kColorLightRed);
            // A damaged value is red even where the FM rule paints black.
            if (lab::isDamagedValue(cells.expected(&r, v.visit)) || lab::isDamagedValue(cells.entered(&r, v.visit)))
                FUZZ_REQUIRE(v.color == lab::kColorLightRed);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return labfuzz::fuzzReportRecord<anglemodunits::ReportState>(data, size, [](ReportRecord& r, const std::string&) {
        labfuzz::showEveryNumber(ReportRecord::layout(), &r);
        checkParts(r);
    });
}
