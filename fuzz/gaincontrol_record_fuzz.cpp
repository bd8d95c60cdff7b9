// Any bytes as the gain-control trainer's 2246-byte report file
// (RecordFuzz.h), and of a record taken: every number is shown in every
// form; each expected member and its entered one are judged by the scaled
// 10 % rule at each scale and precision the report parts use, without a
// fault beyond the overflow a check reports; clearExpected zeroes exactly
// the expected members and keeps the head, the entries and the instance.
#include "fuzz/RecordFuzz.h"
#include "trainers/gaincontrol/model/ReportRecord.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

using gaincontrol::ReportRecord;

void checkCells(ReportRecord& r)
{
    const int pairs = labfuzz::forEachCellPair(
        ReportRecord::layout(), &r, [](const lab::RecordField& p, const float* pv, const float* ev) {
            for (int i = 0; i < p.count; ++i) {
                // The verdicts are a function of the pair's values: a pair
                // judged before is not judged again.
                const std::uint64_t digest = labfuzz::mixDigest(labfuzz::mixDigest(labfuzz::kDigestStart, pv[i]), ev[i]);
                if (!labfuzz::firstTime(digest)) continue;
                for (const lab::CellScale s : {lab::kMilli, lab::kKilo, lab::kMicro, lab::kUnscaled}) {
                    for (const bool single : {true, false}) {
                        lab::CheckRule rule = lab::kFinalisationCheck;
                        rule.singleDeviation = single;
                        try {
                            const lab::CellVerdict v =
                                lab::checkScaledCell(ev[i], pv[i], s, lab::ScaledComparison::InEntryUnit, rule);
                            FUZZ_REQUIRE(v.color == lab::kColorLightGreen || v.color == lab::kColorLightRed);
                            FUZZ_REQUIRE(!v.mismatch || v.color == lab::kColorLightRed);
                        } catch (const lab::OverflowError&) {
                            FUZZ_REQUIRE(single);  // only a deviation rounded to single overflows
                        }
                    }
                }
            }
        });
    FUZZ_REQUIRE(pairs == 46);  // the 46 boxes or box arrays of the data-entry form
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return labfuzz::fuzzReportRecord<gaincontrol::ReportState>(
        data, size, [](ReportRecord& r, const std::string& bytes) {
            FUZZ_REQUIRE(bytes.size() == std::size_t(gaincontrol::kRecordLength));
            labfuzz::showEveryNumber(ReportRecord::layout(), &r);
            checkCells(r);
            ReportRecord cleared = r;
            gaincontrol::clearExpected(cleared);
            // The byte ranges of the expected members, found once.
            static const std::vector<std::pair<int, int>> expectedRanges = [] {
                std::vector<std::pair<int, int>> v;
                for (const lab::RecordField& f : ReportRecord::layout().fields()) {
                    const std::string_view n = f.name;
                    if (n.ends_with("_P") || n == "RegPointCurrent" || n == "RegPointFrequency") {
                        const int at = *ReportRecord::layout().offsetOf(f.name);
                        v.emplace_back(at, at + f.size());
                    }
                }
                return v;
            }();
            std::string expect = bytes;
            for (const auto& [from, to] : expectedRanges) expect = labfuzz::zeroed(std::move(expect), from, to);
            FUZZ_REQUIRE(ReportRecord::layout().write(&cleared) == expect);
        });
}
