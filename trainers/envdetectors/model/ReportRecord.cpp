/*
 * Builds the name, type, count and address table of the record's members on first use. The same
 * X-macro that declares the cells fills it, so both keep one order, and a total other than 824
 * bytes or 81 fields throws instead of being used.
 */
#include "trainers/envdetectors/model/ReportRecord.h"

#include <stdexcept>

namespace envdetectors {

namespace {

// This overload pair lets one macro body take the first element's address for a plain single and
// an array alike.
float* firstOf(float& v) { return &v; }
template <int N>
float* firstOf(lab::VbArray<float, N>& a) { return a.data(); }

}  // namespace

const lab::RecordLayout& ReportRecord::layout()
{
    static const lab::RecordLayout l = [] {
        lab::RecordLayoutOf<ReportRecord> b;
        lab::addRecordHead(b);
#define ENVDET_LAYOUT_CELL(name, n) \
    b.custom(#name, lab::FieldType::Single, n, 0, [](ReportRecord& r) -> void* { return firstOf(r.name); });
        ENVDET_RECORD_CELLS(ENVDET_LAYOUT_CELL)
#undef ENVDET_LAYOUT_CELL
        lab::RecordLayout built = b.build();
        if (built.length() != kRecordLength || static_cast<int>(built.fields().size()) != 5 + kRecordBodyMembers)
            throw std::logic_error("detector record is not 76 members in 824 bytes");
        return built;
    }();
    return l;
}

}  // namespace envdetectors
