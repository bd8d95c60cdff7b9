// Any bytes as the frequency-converter trainer's 1520-byte report file
// (RecordFuzz.h), and of a record taken: every number is shown in every
// form, and the fills and checks of its three report parts run over it, as
// opened from the bench and in review, without a fault: a check ends judged
// or stopped by its message, a fill gives a text for every cell.
#include "fuzz/RecordFuzz.h"
#include "shell/core/ReportCellRuns.h"
#include "shell/core/ReviewValue.h"
#include "trainers/mixerstage/model/ReportCells.h"
#include "trainers/mixerstage/model/ReportRecord.h"

namespace {

using mixerstage::ReportRecord;

void runParts(ReportRecord& r)
{
    static const lab::TableFlags filled = [] {
        lab::TableFlags f(11);
        for (int t = 1; t <= 11; ++t) f[t] = 1;
        return f;
    }();
    // The parts' cells bound once, for every input.
    static const lab::BoundCells parts[] = {{mixerstage::partCells(1).cells, ReportRecord::layout()},
                                            {mixerstage::partCells(2).cells, ReportRecord::layout()},
                                            {mixerstage::partCells(3).cells, ReportRecord::layout()}};
    for (int part = 1; part <= 3; ++part) {
        const mixerstage::PartCells& cells = mixerstage::partCells(part);
        const lab::BoundCells& bound = parts[part - 1];
        // The fill's texts are a function of the values it visits: a part
        // whose values a fill has already shown (most inputs change a few
        // bytes of one part) is not filled again.
        if (labfuzz::firstTime(labfuzz::valuesHash(bound, cells.reviewFill.order, &r) ^ unsigned(part)))
            for (const auto& f : lab::runFill(bound, cells.reviewFill, &r, filled, '.'))
                FUZZ_REQUIRE(!f.expectedText.empty() && !f.enteredText.empty());
        const auto normal = lab::runCheck(bound, cells.check, &r, filled, mixerstage::kPartCheck);
        FUZZ_REQUIRE(normal.failed || normal.colors.size() == cells.check.order.size());
        const auto review = lab::runCheck(bound, cells.reviewCheck, &r, filled, mixerstage::kReviewCheck);
        FUZZ_REQUIRE(review.failed || review.colors.size() == cells.reviewCheck.order.size());
        for (const auto& v : review.colors) {
            FUZZ_REQUIRE(v.color == lab::kColorBlack || v.color == lab::kColorLightRed);
            if (lab::isDamagedValue(bound.expected(&r, v.visit)) || lab::isDamagedValue(bound.entered(&r, v.visit)))
                FUZZ_REQUIRE(v.color == lab::kColorLightRed);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return labfuzz::fuzzReportRecord<mixerstage::ReportState>(data, size, [](ReportRecord& r, const std::string&) {
        labfuzz::showEveryNumber(ReportRecord::layout(), &r);
        runParts(r);
    });
}
