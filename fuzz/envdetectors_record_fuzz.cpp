// Any bytes as the detector trainer's report file (RecordFuzz.h), and of a
// record taken: every number shown in every form, and both parts' review
// fill and check over it as the parts run them: the fill gives a text for
// every cell, the check colours the cells in its order up to the first
// finite value too large for it, which ends the check (the cells after it
// stay uncoloured), a damaged value (no finite single) red and unjudged, and
// only an entry off by more than 10 % of a positive expected value raises
// the mismatch.
#include "fuzz/RecordFuzz.h"
#include "shell/core/ReviewValue.h"
#include "trainers/envdetectors/forms/report/PartTables.h"
#include "trainers/envdetectors/model/ReportRecord.h"

namespace {

using envdetectors::ReportRecord;

void reviewParts(ReportRecord& r)
{
    // The parts and their cells bound once, for every input.
    static const auto parts = envdetectors::partConfigs();
    static const auto bound = [] {
        std::vector<lab::BoundCells> b;
        for (const auto& part : parts) b.emplace_back(part.cells, ReportRecord::layout());
        return b;
    }();
    static const lab::TableFlags none(envdetectors::kTableCount);  // review ignores the flags
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const auto& part = parts[k];
        const lab::BoundCells& cells = bound[k];
        const auto filled = lab::runFill(cells, part.reviewFill, &r, none, ',');
        FUZZ_REQUIRE(filled.size() == part.reviewFill.order.size());
        for (const lab::FilledCell& f : filled) {
            FUZZ_REQUIRE(!f.enteredText.empty() && !f.expectedText.empty());
            FUZZ_REQUIRE(f.damaged ==
                         (lab::isDamagedValue(cells.expected(&r, f.visit)) || lab::isDamagedValue(cells.entered(&r, f.visit))));
        }
        const lab::PartCheck c = lab::runCheck(cells, part.reviewCheck, &r, none, part.rule);
        const auto& order = part.reviewCheck.order;
        FUZZ_REQUIRE(c.colors.size() <= order.size());
        FUZZ_REQUIRE(c.failed || c.colors.size() == order.size());
        bool mismatch = false;
        for (std::size_t i = 0; i < c.colors.size(); ++i) {
            FUZZ_REQUIRE(c.colors[i].visit == order[i]);
            const int colour = c.colors[i].color;
            FUZZ_REQUIRE(colour == lab::kColorLightGreen || colour == lab::kColorLightRed);
            const float p = cells.expected(&r, order[i]);
            if (!(p > 0)) FUZZ_REQUIRE(colour == lab::kColorLightRed);
            // A damaged value is red, never judged, never the mismatch.
            const bool damaged = lab::isDamagedValue(p) || lab::isDamagedValue(cells.entered(&r, order[i]));
            if (damaged) FUZZ_REQUIRE(colour == lab::kColorLightRed);
            if (colour == lab::kColorLightRed && p > 0 && !damaged) mismatch = true;
        }
        FUZZ_REQUIRE(c.mismatch == mismatch);
        // Only a finite value too large for the check stops it.
        if (c.failed) {
            const lab::CellVisit at = order[c.colors.size()];
            FUZZ_REQUIRE(!lab::isDamagedValue(cells.expected(&r, at)) && !lab::isDamagedValue(cells.entered(&r, at)));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return labfuzz::fuzzReportRecord<envdetectors::ReportState>(data, size, [](ReportRecord& r, const std::string&) {
        labfuzz::showEveryNumber(ReportRecord::layout(), &r);
        reviewParts(r);
    });
}
