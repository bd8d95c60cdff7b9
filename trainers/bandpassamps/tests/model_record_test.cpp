// The model block of the record: members, types and offsets as the 1690-byte
// report record holds them from offset 1592, and its bytes on file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/core/RecordLayout.h"
#include "trainers/bandpassamps/model/ModelParameters.h"

namespace {

using bandpassamps::ModelParameters;

// Offsets in the report record.
const std::pair<const char*, int> kOffsets[] = {
    {"ModelL", 1592}, {"ModelL2", 1596}, {"ModelL3", 1600}, {"ModelL4", 1604}, {"ModelL5", 1608},
    {"ModelL6", 1612}, {"ModelL7", 1616}, {"ModelCn1", 1620}, {"ModelCn2", 1624}, {"ModelCn3", 1628},
    {"ModelCn4", 1632}, {"ModelCn5", 1636}, {"ModelCcAdd", 1640}, {"ModelCc", 1644},
    {"ModelCload1", 1648}, {"ModelCload2", 1652}, {"ModelCload3", 1656}, {"ModelSpare", 1660},
    {"ModelCbk", 1662}, {"ModelR5", 1666}, {"ModelR6", 1670}, {"ModelR7", 1674}, {"ModelRoe2", 1678},
    {"ModelG11", 1682}, {"ModelEk", 1686},
};

// A stand-in for the report record: the head, 1520 bytes of table members,
// then the block.
struct Record : lab::RecordHead {
    // 380 floats of 4 bytes are the 1520 bytes between the 72-byte head and the block: 72 + 1520 =
    // 1592. Another length here would move every offset in kOffsets.
    lab::VbArray<float, 380> Tables{};
    ModelParameters Model;
};

// Adds the members in file order: head, tables, block. The block comes from the same
// addModelParameters that the model supplies, so the test checks that function and not a copy of
// its list.
lab::RecordLayout recordLayout()
{
    lab::RecordLayoutOf<Record> b;
    lab::addRecordHead(b);
    b.array("Tables", &Record::Tables);
    bandpassamps::addModelParameters(b, &Record::Model);
    return b.build();
}

TEST(ModelRecord, BlockSitsAtItsOffsetsInTheRecord)
{
    const lab::RecordLayout l = recordLayout();
    EXPECT_EQ(l.length(), 1690);
    for (const auto& [name, offset] : kOffsets) {
        // An assertion that stops the test, because the next line dereferences the result.
        ASSERT_TRUE(l.offsetOf(name)) << name;
        EXPECT_EQ(*l.offsetOf(name), offset) << name;
        // The block's own layout counts from zero, so ModelL2 at 1596 in the record is at 4 here.
        EXPECT_EQ(*ModelParameters::layout().offsetOf(name), offset - 1592) << name;
    }
    // 24 floats and one 16-bit integer: 24 * 4 + 2 = 98, and 1592 + 98 = 1690.
    EXPECT_EQ(ModelParameters::layout().length(), 98);
    EXPECT_EQ(ModelParameters::layout().fields().size(), 25u);
    EXPECT_EQ(l.find("ModelSpare")->type, lab::FieldType::Int16);
}

TEST(ModelRecord, BytesOnFileAndBack)
{
    Record r;
    r.Model.ModelCbk = 1.8e-11f;
    r.Model.ModelEk = 12;
    r.Model.ModelSpare = -2;
    r.Model.ModelL = 2.5e-4f;
    const lab::RecordLayout l = recordLayout();
    const std::string bytes = l.write(&r);
    ASSERT_EQ(bytes.size(), 1690u);
    float cbk = 0, ek = 0, L = 0;
    std::int16_t spare = 0;
    // Copied out byte by byte, since 1662 is not a multiple of 4: the two bytes of ModelSpare
    // before it leave the later floats unaligned on file, without padding.
    std::memcpy(&cbk, bytes.data() + 1662, 4);
    std::memcpy(&ek, bytes.data() + 1686, 4);
    std::memcpy(&L, bytes.data() + 1592, 4);
    std::memcpy(&spare, bytes.data() + 1660, 2);
    EXPECT_EQ(cbk, 1.8e-11f);
    EXPECT_EQ(ek, 12.0f);
    EXPECT_EQ(L, 2.5e-4f);
    EXPECT_EQ(spare, -2);
    Record back;
    l.read(bytes, &back);
    // Compares the whole block, so the members left at their defaults must survive the trip too.
    EXPECT_EQ(back.Model, r.Model);
}

}  // namespace
