// Any bytes as the RF amplifier trainer's report file (RecordFuzz.h), and
// of a record taken: every number is shown in every form, each expected
// member and its entered one are checked as cells without a fault, the
// report form's review of it (the 24 cell families filled and judged as the
// form fills and judges them, table 2's band-edge pairs included, and the
// model-parameter text) runs without a fault, and the power-on's
// clearTables zeroes the five tables and keeps the head and the model
// block, bit for bit.
#include "fuzz/RecordFuzz.h"
#include "shell/core/ReviewValue.h"
#include "trainers/rfamplifier/model/ReportForm.h"
#include "trainers/rfamplifier/model/ReportRecord.h"

#include <string_view>
#include <vector>

namespace {

using rfamplifier::ReportRecord;

// The table cells pair by name: "X_P" holds the expected values of "X_E".
void checkCells(ReportRecord& r)
{
    const int pairs = labfuzz::forEachCellPair(
        ReportRecord::layout(), &r, [](const lab::RecordField& p, const float* pv, const float* ev) {
            std::vector<lab::CheckedCell> cells;
            for (int i = 0; i < p.count; ++i) cells.push_back({ev[i], pv[i], true});
            for (const lab::CheckRule& rule : {lab::kFinalisationCheck, lab::kRecheck}) {
                const lab::CheckRun run = lab::checkCells(cells, rule);
                FUZZ_REQUIRE(run.colors.size() <= cells.size());
                FUZZ_REQUIRE(run.failed || run.colors.size() == cells.size());
            }
        });
    FUZZ_REQUIRE(2 * pairs + 5 + 10 == rfamplifier::kRecordMemberCount);
}

// The report form's review of the record: each cell's label and box text,
// a typeable box text taken again by its box without a message, and the
// verdicts at finalisation and in the recheck.  A band-edge cell never
// faults; another may meet a deviation beyond single precision, which the
// form reports as a check error.
void reviewAsTheFormDoes(ReportRecord& r)
{
    static const lab::ReportPartSpec spec = rfamplifier::reportFormSpec();
    const lab::RecordLayout& layout = ReportRecord::layout();
    for (const lab::ReportCellFamily& f : spec.families) {
        for (int i = f.firstIndex(); i <= f.lastIndex(); ++i) {
            const float p = lab::cellValue(layout, &r, f.expectedMember, i);
            const float e = lab::cellValue(layout, &r, f.enteredMember, i);
            if (f.isBandEdgePair()) {
                const float p2 = lab::cellValue(layout, &r, f.upperExpectedMember, i);
                const float e2 = lab::cellValue(layout, &r, f.upperEnteredMember, i);
                FUZZ_REQUIRE(!lab::bandEdgeText(lab::bandEdgeExpected(p, f.scale), lab::bandEdgeExpected(p2, f.scale),
                                                f.reviewForm)
                                  .empty());
                const lab::ReviewedEntry shown = lab::reviewedBandEdges(e, e2, f.reviewForm, f.entry);
                if (shown.typeable) {
                    const lab::EntryOutcome again = lab::enterText(shown.text, f.entry);
                    FUZZ_REQUIRE(again.messages.empty() && again.text == shown.text);
                }
                for (const lab::CheckRule* rule : {&f.finalCheck, &f.recheck}) {
                    const lab::CellVerdict v = lab::judgeCell(f, *rule, e, p, e2, p2);
                    // A pass needs both edges expected; the flag, one of them.
                    const bool lower = lab::bandEdgeExpected(p, f.scale) > 0;
                    const bool upper = lab::bandEdgeExpected(p2, f.scale) > 0;
                    FUZZ_REQUIRE(v.color != rule->passColor || (lower && upper && !v.mismatch));
                    FUZZ_REQUIRE(!v.mismatch || lower || upper);
                }
                continue;
            }
            const lab::ReviewedEntry shown = lab::reviewedEntry(e, f.reviewForm, f.entry, '.');
            FUZZ_REQUIRE(!shown.text.empty());
            if (shown.typeable) FUZZ_REQUIRE(lab::enterText(shown.text, f.entry).messages.empty());
            for (const lab::CheckRule* rule : {&f.finalCheck, &f.recheck}) {
                try {
                    const lab::CellVerdict v = lab::judgeCell(f, *rule, e, p);
                    FUZZ_REQUIRE(!v.mismatch || p > 0);
                } catch (const lab::OverflowError&) {
                }
            }
        }
    }
    FUZZ_REQUIRE(rfamplifier::modelParameterText(r.Model).starts_with("Параметры модели:"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr int kModelOffset = rfamplifier::kRecordLength - rfamplifier::kModelParametersLength;
    return labfuzz::fuzzReportRecord<rfamplifier::ReportState>(
        data, size, [](ReportRecord& r, const std::string& bytes) {
            labfuzz::showEveryNumber(ReportRecord::layout(), &r);
            checkCells(r);
            reviewAsTheFormDoes(r);
            ReportRecord cleared = r;
            cleared.clearTables();
            FUZZ_REQUIRE(ReportRecord::layout().write(&cleared) ==
                         labfuzz::zeroed(bytes, lab::kSavedFlagOffset + 2, kModelOffset));
        });
}
