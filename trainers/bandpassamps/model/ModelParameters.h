#pragma once
// The model block of the band-pass trainer's report record: the component
// values of the circuit instance a report was measured on, in SI units, in
// file order.  98 bytes; the 16-bit ModelSpare sits before ModelCbk, so
// ModelCbk starts 2 bytes after a 4-byte boundary.  No Qt.
#include <cstdint>
#include <span>

#include "shell/core/RecordLayout.h"

namespace bandpassamps {

struct ModelParameters {
    float ModelL = 0, ModelL2 = 0, ModelL3 = 0, ModelL4 = 0, ModelL5 = 0, ModelL6 = 0, ModelL7 = 0;
    float ModelCn1 = 0, ModelCn2 = 0, ModelCn3 = 0, ModelCn4 = 0, ModelCn5 = 0;
    float ModelCcAdd = 0, ModelCc = 0;
    float ModelCload1 = 0, ModelCload2 = 0, ModelCload3 = 0;
    std::int16_t ModelSpare = 0;  // nothing writes it
    float ModelCbk = 0, ModelR5 = 0, ModelR6 = 0, ModelR7 = 0, ModelRoe2 = 0, ModelG11 = 0, ModelEk = 0;

    friend bool operator==(const ModelParameters&, const ModelParameters&) = default;

    // The block alone, from offset 0.
    static const lab::RecordLayout& layout();
};

// One member of the block, in file order.
struct ModelParameterMember {
    const char* name;
    lab::FieldType type;  // Single, or Int16 for ModelSpare
    float ModelParameters::*single;
    std::int16_t ModelParameters::*int16;
};

// The 25 members in file order.
std::span<const ModelParameterMember> modelParameterMembers();

inline constexpr int kModelParametersLength = 98;

// Declares the block's members on the layout of a record R that holds the
// block as its member `block`, at the place the call is made.
template <class R>
lab::RecordLayoutOf<R>& addModelParameters(lab::RecordLayoutOf<R>& l, ModelParameters R::*block)
{
    for (const ModelParameterMember& m : modelParameterMembers()) {
        if (m.type == lab::FieldType::Int16)
            l.custom(m.name, m.type, 1, 0, [block, p = m.int16](R& r) -> void* { return &((r.*block).*p); });
        else
            l.custom(m.name, m.type, 1, 0, [block, p = m.single](R& r) -> void* { return &((r.*block).*p); });
    }
    return l;
}

}  // namespace bandpassamps
