/*
 * Describes how the report record is laid out on file and empties its table cells. The table part
 * comes from the RFAMP_TABLE_CELLS list that also declares the members, so declaration, clearing
 * and layout cannot drift apart. The model part comes from kModelMembers, and layout() joins both
 * behind the record head and checks the total.
 */
#include "trainers/rfamplifier/model/ReportRecord.h"

#include <array>
#include <stdexcept>

namespace rfamplifier {

namespace {

using P = ModelParameters;
using lab::FieldType;

#define INT16(name) ModelParameterMember{#name, FieldType::Int16, &P::name, nullptr}
#define SINGLE(name) ModelParameterMember{#name, FieldType::Single, nullptr, &P::name}

// File order, since layout() adds the members as they stand here. Three Int16, six Single and one
// Int16 make 6 + 24 + 2 = 32 bytes.
const std::array<ModelParameterMember, 10> kModelMembers = {
    INT16(SupplyVoltageSetting), INT16(BaseResistance), INT16(CurrentGain),
    SINGLE(TankInductance), SINGLE(LoadCapacitance1), SINGLE(LoadCapacitance2),
    SINGLE(CorrectionInductance), SINGLE(OutputCapacitance), SINGLE(OutputConductance),
    INT16(TankQ),
};

#undef INT16
#undef SINGLE

// Two overloads because a cell of size 1 is a plain float and a larger one an array.
float* firstOf(float& v) { return &v; }
template <int N>
float* firstOf(lab::VbArray<float, N>& a) { return a.data(); }

}  // namespace

std::span<const ModelParameterMember> modelParameterMembers() { return kModelMembers; }

void ReportRecord::clearTables()
{
#define RFAMP_CLEAR_CELL(name, n) name = Cell<n>{};
    RFAMP_TABLE_CELLS(RFAMP_CLEAR_CELL)
#undef RFAMP_CLEAR_CELL
}

const lab::RecordLayout& ReportRecord::layout()
{
    static const lab::RecordLayout l = [] {
        lab::RecordLayoutOf<ReportRecord> b;
        lab::addRecordHead(b);
#define RFAMP_LAYOUT_CELL(name, n) \
    b.custom(#name, FieldType::Single, n, 0, [](ReportRecord& r) -> void* { return firstOf(r.name); });
        RFAMP_TABLE_CELLS(RFAMP_LAYOUT_CELL)
#undef RFAMP_LAYOUT_CELL
        for (const ModelParameterMember& m : modelParameterMembers()) {
            if (m.type == FieldType::Int16)
                b.custom(m.name, m.type, 1, 0, [p = m.int16](ReportRecord& r) -> void* { return &(r.Model.*p); });
            else
                b.custom(m.name, m.type, 1, 0, [p = m.single](ReportRecord& r) -> void* { return &(r.Model.*p); });
        }
        lab::RecordLayout built = b.build();
        // A cell added to or dropped from either list fails here, at the first call.
        if (built.length() != kRecordLength || static_cast<int>(built.fields().size()) != kRecordMemberCount)
            throw std::logic_error("RF amplifier record is not 71 members in 952 bytes");
        return built;
    }();
    return l;
}

}  // namespace rfamplifier
