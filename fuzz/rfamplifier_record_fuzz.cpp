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
    // Each family's members located once (as lab::cellValue finds them).
    struct Members {
        const lab::RecordField *p, *e, *p2, *e2;
    };
    static const std::vector<Members> members = [&] {
        std::vector<Members> v;
        for (const lab::ReportCellFamily& f : spec.families)
            v.push_back({layout.find(f.expectedMember), layout.find(f.enteredMember),
                         f.isBandEdgePair() ? layout.find(f.upperExpectedMember) : nullptr,
                         f.isBandEdgePair() ? layout.find(f.upperEnteredMember) : nullptr});
        return v;
    }();
    const auto value = [&r](const lab::RecordField* m, int i) {
        FUZZ_REQUIRE(m && m->type == lab::FieldType::Single);
        const float* first = static_cast<const float*>(m->locate(&r));
        if (m->count == 1 && (i == 0 || i == 1)) return *first;
        FUZZ_REQUIRE(i >= 1 && i <= m->count);
        return first[i - 1];
    };
    for (std::size_t k = 0; k < spec.families.size(); ++k) {
        const lab::ReportCellFamily& f = spec.families[k];
        const Members& m = members[k];
        for (int i = f.firstIndex(); i <= f.lastIndex(); ++i) {
            const float p = value(m.p, i);
            const float e = value(m.e, i);
            const float p2 = f.isBandEdgePair() ? value(m.p2, i) : 0;
            const float e2 = f.isBandEdgePair() ? value(m.e2, i) : 0;
            // A cell's review is a function of its values: values this cell
            // has shown before (most inputs change a few bytes) are not
            // reviewed again.
            std::uint64_t digest = labfuzz::mixDigest(labfuzz::kDigestStart, float(k * 64 + std::size_t(i)));
            for (const float v : {p, e, p2, e2}) digest = labfuzz::mixDigest(digest, v);
            if (!labfuzz::firstTime(digest)) continue;
            if (f.isBandEdgePair()) {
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
            // A damaged value is never taken for one a student typed.
            if (lab::isDamagedValue(e)) FUZZ_REQUIRE(!shown.typeable);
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
