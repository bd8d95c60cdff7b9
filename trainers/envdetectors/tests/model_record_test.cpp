// The report record against its file table: every member's offset, type
// and count in the stored order (table 4.5's row 2 before row 1, the E/P
// interleaving of tables 4.2, 4.4, 4.7), the length, the bytes of a save.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/ui/testsupport/RecordTable.h"
#include "trainers/envdetectors/model/ReportRecord.h"

namespace {

using envdetectors::ReportRecord;
using lab::FieldType;

using Member = lab::shelltest::RecordMember;

// Short names keep each row of the table below readable as name, offset, type and count.
constexpr auto S = FieldType::Single;
constexpr auto I = FieldType::Int16;
constexpr auto T = FieldType::Text;

// Offsets are in bytes from the start of the record, and the last column counts elements, not
// bytes. A Single takes 4 bytes and an Int16 takes 2: High_Io_SA6_2_P starts at 72 and holds four
// values, so the next member starts at 72 + 4·4 = 88. A text has count 1 whatever its width, which
// shows only in the next offset: Group runs from 60 to 70. The offsets are written out rather than
// taken from layout(), so a member moved or resized there fails the test instead of changing the
// expectation with it.
const Member kFileTable[] = {
    {"Surname", 0, T, 1}, {"FirstName", 20, T, 1}, {"Patronymic", 40, T, 1}, {"Group", 60, T, 1},
    {"SavedFlag", 70, I, 1},
    // 4.1
    {"High_Io_SA6_2_P", 72, S, 4}, {"High_Io_SA6_2_E", 88, S, 4}, {"High_Io_SA6_3_P", 104, S, 4},
    {"High_Io_SA6_3_E", 120, S, 4},
    // 4.2
    {"High_UoutF_exp_E", 136, S, 1}, {"High_UoutF_exp_P", 140, S, 1}, {"High_Kd_exp_E", 144, S, 1},
    {"High_Kd_exp_P", 148, S, 1},
    // 4.3
    {"High_Uout_F_SA4_1_E", 152, S, 8}, {"High_Uout_F_SA4_1_P", 184, S, 8}, {"High_Uout_F_SA4_2_E", 216, S, 8},
    {"High_Uout_F_SA4_2_P", 248, S, 8},
    // 4.4
    {"High_Kg_m_10_E", 280, S, 1}, {"High_Kg_m_10_P", 284, S, 1}, {"High_Kg_m_40_E", 288, S, 1},
    {"High_Kg_m_40_P", 292, S, 1}, {"High_Mkrit1_E", 296, S, 1}, {"High_Mkrit1_P", 300, S, 1},
    // 4.5
    {"High_Kg_m_20_SA6_2_E", 304, S, 1}, {"High_Kg_m_20_SA6_1_E", 308, S, 1}, {"High_Kg_m_20_SA6_3_E", 312, S, 1},
    {"High_Kg_m_20_SA6_4_E", 316, S, 1}, {"High_Kg_m_90_SA6_1_E", 320, S, 1}, {"High_Kg_m_90_SA6_2_E", 324, S, 1},
    {"High_Kg_m_90_SA6_3_E", 328, S, 1}, {"High_Kg_m_90_SA6_4_E", 332, S, 1}, {"High_Mkrit2_SA6_1_E", 336, S, 1},
    {"High_Mkrit2_SA6_2_E", 340, S, 1}, {"High_Mkrit2_SA6_3_E", 344, S, 1}, {"High_Mkrit2_SA6_4_E", 348, S, 1},
    {"High_Kg_m_20_SA6_1_P", 352, S, 1}, {"High_Kg_m_20_SA6_2_P", 356, S, 1}, {"High_Kg_m_20_SA6_3_P", 360, S, 1},
    {"High_Kg_m_20_SA6_4_P", 364, S, 1}, {"High_Kg_m_90_SA6_1_P", 368, S, 1}, {"High_Kg_m_90_SA6_2_P", 372, S, 1},
    {"High_Kg_m_90_SA6_3_P", 376, S, 1}, {"High_Kg_m_90_SA6_4_P", 380, S, 1}, {"High_Mkrit2_SA6_1_P", 384, S, 1},
    {"High_Mkrit2_SA6_2_P", 388, S, 1}, {"High_Mkrit2_SA6_3_P", 392, S, 1}, {"High_Mkrit2_SA6_4_P", 396, S, 1},
    // 4.6
    {"Low_Uin_SA5_1_E", 400, S, 5}, {"Low_Uin_SA5_2_E", 420, S, 5}, {"Low_Uout_SA5_1_E", 440, S, 5},
    {"Low_Uout_SA5_2_E", 460, S, 5}, {"Low_Kd_SA5_1_E", 480, S, 5}, {"Low_Kd_SA5_2_E", 500, S, 5},
    {"Low_Uin_SA5_1_P", 520, S, 5}, {"Low_Uin_SA5_2_P", 540, S, 5}, {"Low_Uout_SA5_1_P", 560, S, 5},
    {"Low_Uout_SA5_2_P", 580, S, 5}, {"Low_Kd_SA5_1_P", 600, S, 5}, {"Low_Kd_SA5_2_P", 620, S, 5},
    // 4.7
    {"Kg_low_m_40_exp_E", 640, S, 1}, {"Kg_low_m_40_exp_P", 644, S, 1}, {"Kg_low_m_60_exp_E", 648, S, 1},
    {"Kg_low_m_60_exp_P", 652, S, 1}, {"Kg_low_m_40_theory_E", 656, S, 1}, {"Kg_low_m_40_theory_P", 660, S, 1},
    {"Kg_low_m_60_theory_E", 664, S, 1}, {"Kg_low_m_60_theory_P", 668, S, 1},
    // 4.8
    {"Low_Uin_SA3_1_E", 672, S, 1}, {"Low_Uin_SA3_2_E", 676, S, 1}, {"Low_Kg_SA3_1_E", 680, S, 1},
    {"Low_Kg_SA3_2_E", 684, S, 1}, {"Low_Uin_SA3_1_P", 688, S, 1}, {"Low_Uin_SA3_2_P", 692, S, 1},
    {"Low_Kg_SA3_1_P", 696, S, 1}, {"Low_Kg_SA3_2_P", 700, S, 1},
    // 4.9
    {"Uout_Uin_tranzistor_E", 704, S, 5}, {"Kd_Uin_tranzistor_E", 724, S, 5}, {"Kg_Uin_tranzistor_E", 744, S, 5},
    {"Uout_Uin_tranzistor_P", 764, S, 5}, {"Kd_Uin_tranzistor_P", 784, S, 5}, {"Kg_Uin_tranzistor_P", 804, S, 5},
};

TEST(ModelRecord, EveryMemberSitsWhereTheFileTableSaysInStoredOrder)
{
    const lab::RecordLayout& l = ReportRecord::layout();
    // The last member starts at 804 and holds five Singles, so the record ends at 804 + 20 = 824.
    // The loop below stops one member short, having no next offset to compare with, and leaves
    // that end to this check.
    ASSERT_EQ(l.length(), 824);
    // Fatal on purpose: the loop below indexes the layout's fields by the table's row numbers,
    // which needs equal lengths.
    ASSERT_EQ(l.fields().size(), std::size(kFileTable));
    // Five members of the head and 76 of the report's tables.
    ASSERT_EQ(l.fields().size(), 5u + 76u);
    lab::shelltest::expectMembersInOrder(l, kFileTable);
    // Packed without a gap: each member ends where the next begins.
    for (std::size_t k = 0; k + 1 < std::size(kFileTable); ++k)
        EXPECT_EQ(kFileTable[k].offset + l.fields()[k].size(), kFileTable[k + 1].offset) << kFileTable[k].name;
}

// Copies the four bytes instead of casting the pointer, since the text's buffer promises no float
// object at that place. The bytes are taken in the machine's own order. The offset is not checked:
// offset + 4 must not pass the end of the bytes.
float floatAt(const std::string& bytes, int offset)
{
    float v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// The bytes of a record: the head in code page 1251 padded with blanks, the
// values as typed (12.5 stays 12.5), table 4.5's row 2 before row 1, an
// array element 4·(k − 1) bytes after element 1; and back bit for bit.
TEST(ModelRecord, BytesOnFileAndBack)
{
    ReportRecord r;
    r.Surname = "Петров";
    r.Group = "РТ-41";
    r.SavedFlag = -1;
    // The two rows get different values, so storing them in the other order would fail below. The
    // fractions used here are exact in binary, which allows comparison with EXPECT_EQ.
    r.High_Kg_m_20_SA6_1_E = 12.5f;
    r.High_Kg_m_20_SA6_2_E = 7.25f;
    r.High_Io_SA6_3_E[4] = 305.5f;
    r.Kg_Uin_tranzistor_P[5] = 3.75f;
    const std::string b = ReportRecord::layout().write(&r);
    // Must hold before the reads below, the furthest of which ends at byte 824.
    ASSERT_EQ(b.size(), 824u);
    // Six letters take one byte each in the code page, and 14 blanks fill the field to 20.
    EXPECT_EQ(b.substr(0, 20), std::string("\xcf\xe5\xf2\xf0\xee\xe2") + std::string(14, ' '));
    EXPECT_EQ(b.substr(60, 10), std::string("\xd0\xd2-41") + std::string(5, ' '));
    // Zero bytes, not blanks, mark a text left unset. The count is given explicitly because a
    // literal would end at its first zero.
    EXPECT_EQ(b.substr(20, 20), std::string(20, '\0'));  // a name never assigned
    // The cast matters where char is signed: there the byte 0xff would compare as -1. The flag's
    // -1 sets every bit of both its bytes.
    EXPECT_EQ(static_cast<unsigned char>(b[70]), 0xff);
    EXPECT_EQ(static_cast<unsigned char>(b[71]), 0xff);
    EXPECT_EQ(floatAt(b, 304), 7.25f);
    EXPECT_EQ(floatAt(b, 308), 12.5f);
    // Element 4 lies 4·(4 − 1) = 12 bytes after element 1.
    EXPECT_EQ(floatAt(b, 120 + 12), 305.5f);
    // Element 5 is the record's last: 804 + 16 = 820, four bytes before the end.
    EXPECT_EQ(floatAt(b, 804 + 16), 3.75f);
    ReportRecord back;
    // Reads into a second record, so a value that read fails to fill cannot pass by still standing
    // in r.
    ReportRecord::layout().read(b, &back);
    EXPECT_EQ(back, r);
}

}  // namespace
