// The 2246-byte report record: every member at its file offset with its
// type and element count, its bytes on file and back, and the clearing of
// the expected values before a run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "trainers/gaincontrol/model/ReportRecord.h"

namespace {

using gaincontrol::ReportRecord;
using lab::FieldType;

// Pins the binary layout of the report record, so that a moved, renamed, retyped or resized member
// fails a test. The table is compared with the record's own layout entry by entry; the next test
// writes a record and reads chosen offsets from the raw bytes before reading it back. The last one
// checks which members clearExpected resets. Arrays in the record are indexed from 1, while byte
// offsets count from 0.
struct Member {
    int offset;
    const char* name;
    FieldType type;
    int count;
};

// The record's member table: offset, member, type, elements.
const Member kMembers[] = {
    {0, "Surname", FieldType::Text, 1},
    {20, "FirstName", FieldType::Text, 1},
    {40, "Patronymic", FieldType::Text, 1},
    {60, "Group", FieldType::Text, 1},
    {70, "SavedFlag", FieldType::Int16, 1},
    {72, "Uin_reg_500_Iemax_P", FieldType::Single, 1},
    {76, "Uin_reg_500_Iemax_E", FieldType::Single, 1},
    {80, "Kg_reg_500_Iemax_P", FieldType::Single, 1},
    {84, "Kg_reg_500_Iemax_E", FieldType::Single, 1},
    {88, "Fo_reg_500_Iemax_P", FieldType::Single, 1},
    {92, "Fo_reg_500_Iemax_E", FieldType::Single, 1},
    {96, "DF_reg_500_Iemax_P", FieldType::Single, 1},
    {100, "DF_reg_500_Iemax_E", FieldType::Single, 1},
    {104, "Uin_reg_500_Iemin_P", FieldType::Single, 1},
    {108, "Uin_reg_500_Iemin_E", FieldType::Single, 1},
    {112, "Kg_reg_500_Iemin_P", FieldType::Single, 1},
    {116, "Kg_reg_500_Iemin_E", FieldType::Single, 1},
    {120, "Fo_reg_500_Iemin_P", FieldType::Single, 1},
    {124, "Fo_reg_500_Iemin_E", FieldType::Single, 1},
    {128, "DF_reg_500_Iemin_P", FieldType::Single, 1},
    {132, "DF_reg_500_Iemin_E", FieldType::Single, 1},
    {136, "RegPointCurrent", FieldType::Single, 10},
    {176, "RegPointFrequency", FieldType::Single, 10},
    {216, "Iemax_reg_P", FieldType::Single, 1},
    {220, "Iemax_reg_E", FieldType::Single, 1},
    {224, "Iemin_reg_P", FieldType::Single, 1},
    {228, "Iemin_reg_E", FieldType::Single, 1},
    {232, "Uhf_reg_Ie_P", FieldType::Single, 10},
    {272, "Uhf_reg_Ie_E", FieldType::Single, 10},
    {312, "Uin_reg_120_P", FieldType::Single, 1},
    {316, "Uin_reg_120_E", FieldType::Single, 1},
    {320, "Kg_reg_120_P", FieldType::Single, 1},
    {324, "Kg_reg_120_E", FieldType::Single, 1},
    {328, "Uhf_reg_Uin_P", FieldType::Single, 11},
    {372, "Uhf_reg_Uin_E", FieldType::Single, 11},
    {416, "Ulf_reg_Uin_P", FieldType::Single, 11},
    {460, "Ulf_reg_Uin_E", FieldType::Single, 11},
    {504, "Kg_reg_Uin_P", FieldType::Single, 11},
    {548, "Kg_reg_Uin_E", FieldType::Single, 11},
    {592, "Ie_forward_P", FieldType::Single, 1},
    {596, "Fo_forward_P", FieldType::Single, 1},
    {600, "DF_forward_P", FieldType::Single, 1},
    {604, "Kg_forward_P", FieldType::Single, 1},
    {608, "Uin_forward_P", FieldType::Single, 1},
    {612, "Ie_forward_E", FieldType::Single, 1},
    {616, "Fo_forward_E", FieldType::Single, 1},
    {620, "DF_forward_E", FieldType::Single, 1},
    {624, "Kg_forward_E", FieldType::Single, 1},
    {628, "Uin_forward_E", FieldType::Single, 1},
    {632, "Ie_state_P", FieldType::Single, 1},
    {636, "Ie_state_E", FieldType::Single, 1},
    {640, "Uin_simple_120_P", FieldType::Single, 1},
    {644, "Uin_simple_120_E", FieldType::Single, 1},
    {648, "Kg_simple_120_P", FieldType::Single, 1},
    {652, "Kg_simple_120_E", FieldType::Single, 1},
    {656, "Ulf_simple_SA4_1_P", FieldType::Single, 3},
    {668, "Ulf_simple_SA4_1_E", FieldType::Single, 3},
    {680, "Ulf_simple_SA4_2_P", FieldType::Single, 3},
    {692, "Ulf_simple_SA4_2_E", FieldType::Single, 3},
    {704, "Kg_simple_SA4_1_P", FieldType::Single, 3},
    {716, "Kg_simple_SA4_1_E", FieldType::Single, 3},
    {728, "Kg_simple_SA4_2_P", FieldType::Single, 3},
    {740, "Kg_simple_SA4_2_E", FieldType::Single, 3},
    {752, "Uhf_simple_P", FieldType::Single, 11},
    {796, "Uhf_simple_E", FieldType::Single, 11},
    {840, "Ulf_simple_P", FieldType::Single, 11},
    {884, "Ulf_simple_E", FieldType::Single, 11},
    {928, "Kg_simple_P", FieldType::Single, 11},
    {972, "Kg_simple_E", FieldType::Single, 11},
    {1016, "Ie_simple_P", FieldType::Single, 11},
    {1060, "Ie_simple_E", FieldType::Single, 11},
    {1104, "Ulf_ampl_P", FieldType::Single, 11},
    {1148, "Ulf_ampl_E", FieldType::Single, 11},
    {1192, "Ie_ampl_P", FieldType::Single, 11},
    {1236, "Ie_ampl_E", FieldType::Single, 11},
    {1280, "Ulf_estafet_P", FieldType::Single, 11},
    {1324, "Ulf_estafet_E", FieldType::Single, 11},
    {1368, "Ie_estafet_P", FieldType::Single, 11},
    {1412, "Ie_estafet_E", FieldType::Single, 11},
    {1456, "Ulf_ampl_2_P", FieldType::Single, 11},
    {1500, "Ulf_ampl_2_E", FieldType::Single, 11},
    {1544, "Ie_ampl_2_P", FieldType::Single, 11},
    {1588, "Ie_ampl_2_E", FieldType::Single, 11},
    {1632, "Ulf_att_P", FieldType::Single, 11},
    {1676, "Ulf_att_E", FieldType::Single, 11},
    {1720, "Kg_att_P", FieldType::Single, 11},
    {1764, "Kg_att_E", FieldType::Single, 11},
    {1808, "Uout_att_SA1_1_P", FieldType::Single, 1},
    {1812, "Uout_att_SA1_2_P", FieldType::Single, 1},
    {1816, "Uout_att_SA1_1_E", FieldType::Single, 1},
    {1820, "Uout_att_SA1_2_E", FieldType::Single, 1},
    {1824, "Kreg_komb_E", FieldType::Single, 1},
    {1828, "Kreg_komb_P", FieldType::Single, 1},
    {1832, "Uhf_komb_P", FieldType::Single, 11},
    {1876, "Uhf_komb_E", FieldType::Single, 11},
    {1920, "Ulf_komb_P", FieldType::Single, 11},
    {1964, "Ulf_komb_E", FieldType::Single, 11},
    {2008, "Kg_komb_P", FieldType::Single, 11},
    {2052, "Kg_komb_E", FieldType::Single, 11},
    {2096, "CircuitL1", FieldType::Single, 1},
    {2100, "CircuitL2", FieldType::Single, 1},
    {2104, "CircuitC1", FieldType::Single, 1},
    {2108, "CircuitC2", FieldType::Single, 1},
    {2112, "CircuitC3", FieldType::Single, 1},
    {2116, "TransistorBeta", FieldType::Int16, 1},
    {2118, "CircuitInts", FieldType::Int16, 9},
    {2136, "CircuitR", FieldType::Single, 27},
    {2244, "SupplyEk", FieldType::Int16, 1},
};

// Offsets and counts check each other: RegPointCurrent starts at 136 and holds 10 singles of 4
// bytes, so the next member starts at 176. At the end, CircuitR takes 2136 + 27 · 4 = 2244, and
// the 2 bytes of SupplyEk complete the 2246. Text members have a count of 1, so their widths show
// only in the offset of the member that follows, such as 20 bytes for Surname.
TEST(Record, EveryMemberAtItsOffset)
{
    const lab::RecordLayout& l = ReportRecord::layout();
    EXPECT_EQ(l.length(), 2246);
    // Has to stop the test on a mismatch, since the loop indexes the layout's fields by the length
    // of this table and could run past their end.
    ASSERT_EQ(l.fields().size(), std::size(kMembers));
    for (std::size_t i = 0; i < std::size(kMembers); ++i) {
        const Member& m = kMembers[i];
        // Taken by position while the offset is looked up by name, so both the order of the fields
        // and the lookup are tested.
        const lab::RecordField& f = l.fields()[i];
        EXPECT_EQ(f.name, m.name) << i;
        // An unknown name gives an empty result, which must not be dereferenced on the next line.
        ASSERT_TRUE(l.offsetOf(m.name)) << m.name;
        EXPECT_EQ(*l.offsetOf(m.name), m.offset) << m.name;
        EXPECT_EQ(f.type, m.type) << m.name;
        EXPECT_EQ(f.count, m.count) << m.name;
    }
}

// The chosen members sit where the order is easy to get wrong. Kreg_komb has its E value before
// its P value, unlike most pairs; the two Uout_att P values come before both E values; and the
// forward block holds five P values, then five E values. Different numbers in each make a swap
// visible.
TEST(Record, BytesOnFileAndBack)
{
    ReportRecord r;
    r.Surname = "Иванов";
    r.Kreg_komb_E = 36.5f;
    r.Kreg_komb_P = 38.25f;
    r.Uout_att_SA1_2_P = 0.125f;
    r.Ie_forward_P = 2.5e-3f;
    r.Uin_forward_E = 7.0f;
    r.CircuitInts[2] = 17;
    r.CircuitR[17] = 12345;
    r.SupplyEk = 13;
    const std::string bytes = ReportRecord::layout().write(&r);
    // The readers below copy from fixed offsets without a bounds check, so a short string has to
    // end the test first.
    ASSERT_EQ(bytes.size(), 2246u);
    auto single = [&](int at) {
        float v;
        // Copied bytewise because an offset into the string need not be aligned for a float. The
        // bytes are taken in the host's order.
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto int16 = [&](int at) {
        std::int16_t v;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    };
    EXPECT_EQ(single(1824), 36.5f);
    EXPECT_EQ(single(1828), 38.25f);
    EXPECT_EQ(single(1812), 0.125f);
    EXPECT_EQ(single(592), 2.5e-3f);
    EXPECT_EQ(single(628), 7.0f);
    // Element 2 of an array indexed from 1 lies one 2-byte integer past the start, at 2120. In the
    // same way CircuitR[17] lies 16 singles past 2136, at 2200.
    EXPECT_EQ(int16(2118 + 2), 17);
    EXPECT_EQ(single(2136 + 16 * 4), 12345.0f);
    EXPECT_EQ(int16(2244), 13);
    ReportRecord back;
    ReportRecord::layout().read(bytes, &back);
    // Compares whole records, so members left at their defaults and the surname, whose bytes are
    // not looked at above, must survive the round trip too.
    EXPECT_EQ(back, r);
}

// Sets members of each kind to nonzero values, so that both a missed reset and one that goes too
// far show up. The P values are cleared and the E values kept, but the suffix alone does not
// decide: RegPointCurrent and RegPointFrequency have none and are cleared, while the circuit
// values and the surname also have none and stay.
TEST(Record, ClearExpectedKeepsEntriesHeadAndCircuit)
{
    ReportRecord r;
    r.Surname = "Петров";
    // Element 10 is the last of the array, so a reset that stops one short, as a loop counting
    // from 0 might, leaves the 1 in place.
    r.Uhf_reg_Ie_P[10] = 1;
    r.Uhf_reg_Ie_E[10] = 2;
    r.RegPointCurrent[3] = 3;
    r.RegPointFrequency[4] = 4;
    // Here E comes before P in the record, so a reset that assumed P first in each pair would
    // clear the wrong one.
    r.Kreg_komb_P = 5;
    r.Kreg_komb_E = 6;
    r.Ie_forward_P = 7;
    r.Ie_forward_E = 8;
    r.CircuitL1 = 9;
    r.SupplyEk = 10;
    gaincontrol::clearExpected(r);
    EXPECT_EQ(r.Uhf_reg_Ie_P[10], 0);
    EXPECT_EQ(r.RegPointCurrent[3], 0);
    EXPECT_EQ(r.RegPointFrequency[4], 0);
    EXPECT_EQ(r.Kreg_komb_P, 0);
    EXPECT_EQ(r.Ie_forward_P, 0);
    EXPECT_EQ(r.Uhf_reg_Ie_E[10], 2);
    EXPECT_EQ(r.Kreg_komb_E, 6);
    EXPECT_EQ(r.Ie_forward_E, 8);
    EXPECT_EQ(r.CircuitL1, 9);
    EXPECT_EQ(r.SupplyEk, 10);
    // Trimmed before comparing, so that padding in the fixed-width text does not count as a
    // difference.
    EXPECT_EQ(r.Surname.trimmed(), "Петров");
}

}  // namespace
