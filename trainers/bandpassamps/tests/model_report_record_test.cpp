// The 1690-byte report record: every member at its file offset, its bytes,
// the entry families' members, and what power-off clears and keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "trainers/bandpassamps/model/ReportRecord.h"

namespace {

using bandpassamps::ReportRecord;

// Checks the report record against a table of byte offsets, then writes records to bytes, inspects
// them at those offsets and reads them back. Array members are indexed from 1, so element i of a
// float member lies at its offset plus 4 * (i - 1). The entry families tie a text box to its
// expected and entered members by name, and the layout turns those names into offsets, so both
// must spell them alike. The reset test fills the table bytes directly on file, which reaches
// every member without naming it.
struct Member {
    const char* name;
    int offset;
    // Number of elements, not bytes: a name field of 20 bytes counts as 1.
    int count;
};

// The head and the six tables, in file order.
const Member kMembers[] = {
    {"Surname", 0, 1}, {"FirstName", 20, 1}, {"Patronymic", 40, 1}, {"Group", 60, 1}, {"SavedFlag", 70, 1},
    {"T1_F_SA5_1_min_P", 72, 7}, {"T1_F_SA5_2_min_P", 100, 7}, {"T1_F_SA5_1_max_P", 128, 7},
    {"T1_F_SA5_2_max_P", 156, 7}, {"T1_F_SA5_1_min_E", 184, 7}, {"T1_F_SA5_2_min_E", 212, 7},
    {"T1_F_SA5_1_max_E", 240, 7}, {"T1_F_SA5_2_max_E", 268, 7},
    {"T2_Fo_SA5_1_P", 296, 5}, {"T2_Ko_SA5_1_P", 316, 5}, {"T2_Fo_SA5_2_P", 336, 5}, {"T2_Ko_SA5_2_P", 356, 5},
    {"T2_Fo_SA5_1_E", 376, 5}, {"T2_Ko_SA5_1_E", 396, 5}, {"T2_Fo_SA5_2_E", 416, 5}, {"T2_Ko_SA5_2_E", 436, 5},
    {"T3_F_SA5_1_P", 456, 5}, {"T3_U_SA5_1_P", 476, 5}, {"T3_F_SA5_2_P", 496, 5}, {"T3_U_SA5_2_P", 516, 5},
    {"T3_F_SA5_1_E", 536, 5}, {"T3_U_SA5_1_E", 556, 5}, {"T3_F_SA5_2_E", 576, 5}, {"T3_U_SA5_2_E", 596, 5},
    {"T4_U_SA4_1_SA5_1_P", 616, 5}, {"T4_U_SA4_1_SA5_2_P", 636, 5}, {"T4_U_SA4_2_SA5_1_P", 656, 5},
    {"T4_U_SA4_2_SA5_2_P", 676, 5}, {"T4_U_SA4_1_SA5_1_E", 696, 5}, {"T4_U_SA4_1_SA5_2_E", 716, 5},
    {"T4_U_SA4_2_SA5_1_E", 736, 5}, {"T4_U_SA4_2_SA5_2_E", 756, 5},
    {"T5_F_SA8_1_SA6_1_P", 776, 7}, {"T5_F_SA8_1_SA6_2_P", 804, 7}, {"T5_F_SA8_2_SA6_1_P", 832, 7},
    {"T5_F_SA8_2_SA6_2_P", 860, 7}, {"T5_F_SA8_3_SA6_1_P", 888, 7}, {"T5_F_SA8_3_SA6_2_P", 916, 7},
    {"T5_U_SA8_1_SA6_1_P", 944, 7}, {"T5_U_SA8_1_SA6_2_P", 972, 7}, {"T5_U_SA8_2_SA6_1_P", 1000, 7},
    {"T5_U_SA8_2_SA6_2_P", 1028, 7}, {"T5_U_SA8_3_SA6_1_P", 1056, 7}, {"T5_U_SA8_3_SA6_2_P", 1084, 7},
    {"T5_F_SA8_1_SA6_1_E", 1112, 7}, {"T5_F_SA8_1_SA6_2_E", 1140, 7}, {"T5_F_SA8_2_SA6_1_E", 1168, 7},
    {"T5_F_SA8_2_SA6_2_E", 1196, 7}, {"T5_F_SA8_3_SA6_1_E", 1224, 7}, {"T5_F_SA8_3_SA6_2_E", 1252, 7},
    {"T5_U_SA8_1_SA6_1_E", 1280, 7}, {"T5_U_SA8_1_SA6_2_E", 1308, 7}, {"T5_U_SA8_2_SA6_1_E", 1336, 7},
    {"T5_U_SA8_2_SA6_2_E", 1364, 7}, {"T5_U_SA8_3_SA6_1_E", 1392, 7}, {"T5_U_SA8_3_SA6_2_E", 1420, 7},
    {"T6_F_P", 1448, 9}, {"T6_U_P", 1484, 9}, {"T6_F_E", 1520, 9}, {"T6_U_E", 1556, 9},
    {"ModelL", 1592, 1}, {"ModelCload3", 1656, 1}, {"ModelSpare", 1660, 1}, {"ModelCbk", 1662, 1},
    {"ModelEk", 1686, 1},
};

TEST(ReportRecord, EveryMemberAtItsOffset)
{
    const lab::RecordLayout& l = ReportRecord::layout();
    EXPECT_EQ(l.length(), 1690);
    for (const Member& m : kMembers) {
        const lab::RecordField* f = l.find(m.name);
        // Stops the test on an unknown name, since the pointer is dereferenced below.
        ASSERT_TRUE(f) << m.name;
        EXPECT_EQ(l.offsetOf(m.name), m.offset) << m.name;
        EXPECT_EQ(f->count, m.count) << m.name;
        // The range 72 to 1591 is the tables, all of them floats. The head and the block are left
        // out because they hold other types as well.
        if (m.offset >= 72 && m.offset < 1592) { EXPECT_EQ(f->type, lab::FieldType::Single) << m.name; }
    }
    // Head, 60 table members, 25 model members: nothing else.
    EXPECT_EQ(l.fields().size(), 5u + 60u + 25u);
}

// A value put into element i of a member lands at offset + 4 (i - 1) and
// reads back there; nothing else on file moves.
TEST(ReportRecord, TableElementsOnFileAndBack)
{
    // First and last elements are used, where an index off by one would land in a neighbouring
    // member or outside the tables.
    ReportRecord r;
    r.T1_F_SA5_1_min_P[1] = 455.5f;
    r.T2_Ko_SA5_2_E[5] = 12.25f;
    r.T5_U_SA8_3_SA6_2_E[7] = 4999.0f;
    r.T6_U_E[9] = -1.5f;
    r.Model.ModelCbk = 1.7e-11f;
    const std::string bytes = ReportRecord::layout().write(&r);
    ASSERT_EQ(bytes.size(), 1690u);
    // Reads four bytes as a float through a copy, because offsets such as 1662 are not aligned.
    auto at = [&](int off) {
        float v;
        std::memcpy(&v, bytes.data() + off, 4);
        return v;
    };
    EXPECT_EQ(at(72), 455.5f);
    // Element 5 lies 4 * (5 - 1) = 16 bytes into its member, at 452.
    EXPECT_EQ(at(436 + 16), 12.25f);
    EXPECT_EQ(at(1420 + 24), 4999.0f);
    EXPECT_EQ(at(1556 + 32), -1.5f);
    EXPECT_EQ(at(1662), 1.7e-11f);
    // The offsets written above, in bytes from the start of the record. The sweep below then
    // expects zero in each of the other table floats; 1662 lies past its end.
    std::set<int> set = {72, 452, 1444, 1588, 1662};
    for (int off = 72; off < 1592; off += 4)
        if (!set.count(off)) { EXPECT_EQ(at(off), 0.0f) << off; }
    ReportRecord back;
    ReportRecord::layout().read(bytes, &back);
    EXPECT_EQ(back, r);
}

TEST(ReportRecord, EntryFamiliesNameTheirMembers)
{
    const auto& fams = bandpassamps::entryFamilies();
    ASSERT_EQ(fams.size(), 30u);
    const lab::RecordLayout& l = ReportRecord::layout();
    int boxes = 0;
    for (const auto& f : fams) {
        SCOPED_TRACE(f.box);
        // Compares addresses, so the lookup must return this very entry. Two families with the
        // same box name would fail here for one of them.
        EXPECT_EQ(bandpassamps::findEntryFamily(f.box), &f);
        EXPECT_EQ(l.find(f.expected)->count, f.count);
        EXPECT_EQ(l.find(f.entered)->count, f.count);
        EXPECT_EQ(f.part, bandpassamps::reportPartOf(f.table));
        // Element i of the accessors is the member's element on file.
        ReportRecord r;
        // The accessors return references that are written through. The last entered and the first
        // expected element are set to different values, so swapped members or a wrong index base
        // would show in the bytes.
        bandpassamps::enteredValue(r, f, f.count) = 7.0f;
        bandpassamps::expectedValue(r, f, 1) = 3.0f;
        const std::string bytes = l.write(&r);
        float e, p;
        std::memcpy(&e, bytes.data() + *l.offsetOf(f.entered) + 4 * (f.count - 1), 4);
        std::memcpy(&p, bytes.data() + *l.offsetOf(f.expected), 4);
        EXPECT_EQ(e, 7.0f);
        EXPECT_EQ(p, 3.0f);
        // Index 0 and count + 1 are the nearest invalid ones and must throw, not reach into the
        // neighbouring member.
        EXPECT_THROW(bandpassamps::enteredValue(r, f, 0), std::out_of_range);
        EXPECT_THROW(bandpassamps::enteredValue(r, f, f.count + 1), std::out_of_range);
        boxes += f.count;
    }
    EXPECT_EQ(boxes, 190);
    // The result is null for an unknown box, so it is asserted before the next line uses it.
    ASSERT_TRUE(bandpassamps::findEntryFamily("text_2_Ko_SA5_1_E"));
    EXPECT_STREQ(bandpassamps::findEntryFamily("text_2_Ko_SA5_1_E")->label, "label_2_Ko_SA5_1_P");
    EXPECT_STREQ(bandpassamps::findEntryFamily("Text_1_F_SA5_2_max_E")->entered, "T1_F_SA5_2_max_E");
    EXPECT_STREQ(bandpassamps::findEntryFamily("Text_1_F_SA5_2_max_E")->label, "Label_1_F_SA5_2_max_P");
    // Differs from a real box only in its capital T: the lookup is case-sensitive and gives null
    // when nothing matches.
    EXPECT_EQ(bandpassamps::findEntryFamily("Text_2_Fo_SA5_1_E"), nullptr);
}

// Power-off: tables and SavedFlag cleared, the student's names and the model
// block kept.
TEST(ReportRecord, PowerOffClearsTablesAndSavedFlagKeepsNames)
{
    ReportRecord r;
    r.Surname = "Иванов";
    r.FirstName = "Иван";
    r.Patronymic = "Иванович";
    r.Group = "РТ-11";
    // Any value other than zero would do; the reset has to bring it back to 0.
    r.SavedFlag = -1;
    r.Model.ModelL2 = 2.2e-5f;
    r.Model.ModelSpare = 3;
    // Every byte of the tables non-zero: the eight SA8 "3" members of table 5 too.
    std::string bytes = ReportRecord::layout().write(&r);
    // Four bytes of 0x41 read as a float of about 12.08, an ordinary finite number, so the fill
    // passes through read and write as a normal value.
    for (int off = 72; off < 1592; ++off) bytes[size_t(off)] = char(0x41);
    ReportRecord::layout().read(bytes, &r);
    // Confirms that the fill reached the last member of table 5; otherwise the zeros found later
    // would prove nothing.
    ASSERT_NE(r.T5_U_SA8_3_SA6_2_E[7], 0.0f);

    bandpassamps::ResetReportRecord(r);

    const std::string after = ReportRecord::layout().write(&r);
    // Checked as bytes, so a member missed by the reset shows up with its offset, and a negative
    // zero would not pass as cleared.
    for (int off = 72; off < 1592; ++off) ASSERT_EQ(after[size_t(off)], 0) << off;
    EXPECT_EQ(r.SavedFlag, 0);
    // Trimmed because the names are held at a fixed width with padding.
    EXPECT_EQ(r.Surname.trimmed(), "Иванов");
    EXPECT_EQ(r.FirstName.trimmed(), "Иван");
    EXPECT_EQ(r.Patronymic.trimmed(), "Иванович");
    EXPECT_EQ(r.Group.trimmed(), "РТ-11");
    EXPECT_EQ(r.Model.ModelL2, 2.2e-5f);
    EXPECT_EQ(r.Model.ModelSpare, 3);
    // Stops at 70 to leave out the two bytes of SavedFlag, which must change. The names and the
    // block are compared with the bytes taken before the reset, padding included.
    EXPECT_EQ(after.substr(0, 70), bytes.substr(0, 70));
    EXPECT_EQ(after.substr(1592), bytes.substr(1592));
}

}  // namespace
