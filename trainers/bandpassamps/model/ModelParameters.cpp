/*
 * Keeps one ordered table of the model block's members and builds the block's packed layout from
 * it. The record layout walks the same table through addModelParameters, so the block has the same
 * member order alone and inside a report.
 */
#include "trainers/bandpassamps/model/ModelParameters.h"

#include <array>
#include <stdexcept>

namespace bandpassamps {

namespace {

using P = ModelParameters;
using lab::FieldType;

#define SINGLE(name) ModelParameterMember{#name, FieldType::Single, &P::name, nullptr}

// Order here is file order: 17 singles take 68 bytes and the Int16 two more, so ModelCbk lands at
// offset 70. Each entry sets just the member pointer that matches its type.
const std::array<ModelParameterMember, 25> kMembers = {
    SINGLE(ModelL), SINGLE(ModelL2), SINGLE(ModelL3), SINGLE(ModelL4), SINGLE(ModelL5),
    SINGLE(ModelL6), SINGLE(ModelL7),
    SINGLE(ModelCn1), SINGLE(ModelCn2), SINGLE(ModelCn3), SINGLE(ModelCn4), SINGLE(ModelCn5),
    SINGLE(ModelCcAdd), SINGLE(ModelCc),
    SINGLE(ModelCload1), SINGLE(ModelCload2), SINGLE(ModelCload3),
    ModelParameterMember{"ModelSpare", FieldType::Int16, nullptr, &P::ModelSpare},
    SINGLE(ModelCbk), SINGLE(ModelR5), SINGLE(ModelR6), SINGLE(ModelR7), SINGLE(ModelRoe2),
    SINGLE(ModelG11), SINGLE(ModelEk),
};

#undef SINGLE

}  // namespace

std::span<const ModelParameterMember> modelParameterMembers()
{
    return kMembers;
}

const lab::RecordLayout& ModelParameters::layout()
{
    static const lab::RecordLayout l = [] {
        lab::RecordLayoutOf<ModelParameters> b;
        for (const ModelParameterMember& m : modelParameterMembers()) {
            if (m.type == FieldType::Int16)
                b.custom(m.name, m.type, 1, 0, [p = m.int16](ModelParameters& r) -> void* { return &(r.*p); });
            else
                b.custom(m.name, m.type, 1, 0, [p = m.single](ModelParameters& r) -> void* { return &(r.*p); });
        }
        lab::RecordLayout built = b.build();
        // 24 singles and one Int16 give 24 × 4 + 2 = 98; adding or dropping an entry makes the
        // first call throw.
        if (built.length() != kModelParametersLength)
            throw std::logic_error("model block is not 98 bytes");
        return built;
    }();
    return l;
}

}  // namespace bandpassamps
