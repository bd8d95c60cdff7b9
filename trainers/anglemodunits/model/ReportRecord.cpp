/*
 * Builds the record's field layout on the first call and returns that same object afterwards. The
 * fields come from the FM_CELLS list that also declares the members, so both change together.
 */
#include "trainers/anglemodunits/model/ReportRecord.h"

#include <stdexcept>

namespace anglemodunits {

namespace {
// The overloads let one macro take single cells and arrays alike.
float* firstOf(float& v) { return &v; }
template <int N>
float* firstOf(lab::VbArray<float, N>& a) { return a.data(); }
}  // namespace

const lab::RecordLayout& ReportRecord::layout()
{
    static const lab::RecordLayout l = [] {
        lab::RecordLayoutOf<ReportRecord> b;
        lab::addRecordHead(b);
        b.single("Spare", &ReportRecord::Spare);
#define FM_LAYOUT_CELL(name, n) \
    b.custom(#name, lab::FieldType::Single, n, 0, [](ReportRecord& r) -> void* { return firstOf(r.name); });
        FM_CELLS(FM_LAYOUT_CELL, E)
        FM_CELLS(FM_LAYOUT_CELL, P)
#undef FM_LAYOUT_CELL
        lab::RecordLayout built = b.build();
        // A throw leaves the static uninitialised, so the next call builds again.
        if (built.length() != kRecordLength)
            throw std::logic_error("FM record is not 1132 bytes");
        return built;
    }();
    return l;
}

}  // namespace anglemodunits
