// The report record against its file table: every member's offset, type and
// count, the length, and the power-on's clearing of the tables only.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/RandomSource.h"
#include "shell/ui/testsupport/RecordTable.h"
#include "trainers/rfamplifier/model/ReportRecord.h"
#include "trainers/rfamplifier/model/Rfamp.h"

#include <filesystem>
#include <unistd.h>

namespace {

using lab::FieldType;
using rfamplifier::ReportRecord;

using Member = lab::shelltest::RecordMember;

constexpr auto S = FieldType::Single;
constexpr auto I = FieldType::Int16;
// A Text row counts as one element whatever its width. The width shows only in the gap to the next
// offset: 20 bytes each for Surname, FirstName and Patronymic, 10 for Group (60 to 70).
constexpr auto T = FieldType::Text;

// Offset, type and elements of each member as the file table lists them.
const Member kFileTable[] = {
    {"Surname", 0, T, 1}, {"FirstName", 20, T, 1}, {"Patronymic", 40, T, 1}, {"Group", 60, T, 1},
    {"SavedFlag", 70, I, 1},
    {"Ik_P", 72, S, 2}, {"Ik_E", 80, S, 2},
    {"Fo_B2_1_P", 88, S, 3}, {"Fo_B2_1_E", 100, S, 3}, {"Fo_B2_2_P", 112, S, 3}, {"Fo_B2_2_E", 124, S, 3},
    {"Ko_B2_1_P", 136, S, 3}, {"Ko_B2_1_E", 148, S, 3}, {"Ko_B2_2_P", 160, S, 3}, {"Ko_B2_2_E", 172, S, 3},
    {"F_B5_1_Upper_P", 184, S, 7}, {"F_B5_1_Lower_P", 212, S, 7}, {"F_B5_2_Upper_P", 240, S, 7},
    {"F_B5_2_Lower_P", 268, S, 7}, {"F_B5_3_Upper_P", 296, S, 7}, {"F_B5_3_Lower_P", 324, S, 7},
    {"F_B5_4_Upper_P", 352, S, 7}, {"F_B5_4_Lower_P", 380, S, 7},
    {"F_B5_1_Upper_E", 408, S, 7}, {"F_B5_1_Lower_E", 436, S, 7}, {"F_B5_2_Upper_E", 464, S, 7},
    {"F_B5_2_Lower_E", 492, S, 7}, {"F_B5_3_Upper_E", 520, S, 7}, {"F_B5_3_Lower_E", 548, S, 7},
    {"F_B5_4_Upper_E", 576, S, 7}, {"F_B5_4_Lower_E", 604, S, 7},
    {"Fo_B4_P", 632, S, 2}, {"Fo_B4_E", 640, S, 2},
    {"Ko_B4_1_B5_P", 648, S, 4}, {"Ko_B4_1_B5_E", 664, S, 4}, {"Ko_B4_2_B5_P", 680, S, 4},
    {"Ko_B4_2_B5_E", 696, S, 4}, {"Ck_B4_1_B5_P", 712, S, 4}, {"Ck_B4_1_B5_E", 728, S, 4},
    {"Ck_B4_2_B5_P", 744, S, 4}, {"Ck_B4_2_B5_E", 760, S, 4},
    {"K_B3_1_P", 776, S, 3}, {"K_B3_1_E", 788, S, 3}, {"K_B3_2_P", 800, S, 3}, {"K_B3_2_E", 812, S, 3},
    {"K_B3_3_P", 824, S, 3}, {"K_B3_3_E", 836, S, 3}, {"K_B3_4_P", 848, S, 3}, {"K_B3_4_E", 860, S, 3},
    {"PRC_Sзк_P", 872, S, 1}, {"PRC_Sзк_E", 876, S, 1}, {"Rfamp_Sзк_P", 880, S, 1}, {"Rfamp_Sзк_E", 884, S, 1},
    {"U_fo_PRC_P", 888, S, 1}, {"U_fo_PRC_E", 892, S, 1}, {"U_fo_Rfamp_P", 896, S, 1},
    {"U_fo_Rfamp_E", 900, S, 1}, {"U_fзк_PRC_P", 904, S, 1}, {"U_fзк_PRC_E", 908, S, 1},
    {"U_fзк_Rfamp_P", 912, S, 1}, {"U_fзк_Rfamp_E", 916, S, 1},
    {"SupplyVoltageSetting", 920, I, 1}, {"BaseResistance", 922, I, 1}, {"CurrentGain", 924, I, 1},
    {"TankInductance", 926, S, 1}, {"LoadCapacitance1", 930, S, 1}, {"LoadCapacitance2", 934, S, 1},
    {"CorrectionInductance", 938, S, 1}, {"OutputCapacitance", 942, S, 1}, {"OutputConductance", 946, S, 1},
    {"TankQ", 950, I, 1},
};

// The table holds literal offsets, so moving, resizing or inserting a member shifts the rows after
// it and fails here. Members are packed without padding: three Int16 values at 920, 922 and 924
// put TankInductance at 926, which is not a multiple of 4.
TEST(ModelRecord, EveryMemberSitsWhereTheFileTableSaysInFileOrder)
{
    const lab::RecordLayout& l = ReportRecord::layout();
    // The last member, TankQ, starts at 950 and takes 2 bytes, which gives 952.
    ASSERT_EQ(l.length(), 952);
    // A differing count ends the test before the member by member comparison. The literal 71 also
    // pins the table itself, so dropping a member from both the layout and the table still fails.
    ASSERT_EQ(l.fields().size(), std::size(kFileTable));
    ASSERT_EQ(l.fields().size(), 71u);
    lab::shelltest::expectMembersInOrder(l, kFileTable);
}

// Writing puts each member's bytes at its offset: table 5 before table 4,
// a negated upper edge kept with its sign, the model block at the end.
TEST(ModelRecord, MembersReachTheirBytesAndReadBackBitForBit)
{
    // The values are spread over the head, tables 2, 4 and 5 and the model block, and differ from
    // each other apart from the sign, so a value written at another member's offset shows up.
    ReportRecord r;
    r.Surname = "Иванов";
    r.SavedFlag = -1;
    r.F_B5_1_Lower_E[3] = 1000;
    r.F_B5_1_Upper_E[3] = -1050;
    r.K_B3_4_E[3] = 90.25f;
    r.PRC_Sзк_P = 39.0f;
    r.U_fзк_Rfamp_E = 40.8f;
    r.Model.SupplyVoltageSetting = 14;
    r.Model.TankInductance = 315e-6f;
    r.Model.TankQ = 51;
    const std::string bytes = ReportRecord::layout().write(&r);
    ASSERT_EQ(bytes.size(), 952u);
    // Copying the bytes out avoids reading a float through a misaligned pointer, as offset 926
    // would need. The bits are unchanged, so exact comparison is right even for 40.8f, which a
    // single cannot hold exactly.
    auto singleAt = [&](int off) {
        float v;
        std::memcpy(&v, bytes.data() + off, 4);
        return v;
    };
    auto int16At = [&](int off) {
        std::int16_t v;
        std::memcpy(&v, bytes.data() + off, 2);
        return v;
    };
    EXPECT_EQ(int16At(70), -1);
    // Indices start at 1, so element 3 lies (3 − 1) · 4 = 8 bytes into its array: 436 + 8 = 444
    // here.
    EXPECT_EQ(singleAt(436 + 8), 1000.0f);
    EXPECT_EQ(singleAt(408 + 8), -1050.0f);
    // This element occupies bytes 868 to 871, directly before PRC_Sзк_P at 872.
    EXPECT_EQ(singleAt(860 + 8), 90.25f);
    EXPECT_EQ(singleAt(872), 39.0f);
    EXPECT_EQ(singleAt(916), 40.8f);
    EXPECT_EQ(int16At(920), 14);
    EXPECT_EQ(singleAt(926), 315e-6f);
    EXPECT_EQ(int16At(950), 51);

    // Reading into a fresh record means every value that differs from the default has to come from
    // the bytes. The whole-record comparison also covers the members left unset above.
    ReportRecord back;
    ReportRecord::layout().read(bytes, &back);
    EXPECT_EQ(back, r);
}

// The yardstick is a fresh record given only the head and model values. Comparing whole records
// catches both a table member left uncleared and a head or model value wiped by mistake.
TEST(ModelRecord, ClearingTheTablesLeavesTheHeadAndTheModelBlock)
{
    ReportRecord r;
    r.Surname = "Петров";
    r.SavedFlag = -1;
    r.Ik_P[1] = 2e-3f;
    r.Ck_B4_2_B5_P[4] = 180;
    r.F_B5_4_Upper_E[7] = -2694;
    r.U_fзк_Rfamp_E = 40;
    r.Model.TankQ = 51;
    r.Model.OutputConductance = 6e-5f;
    ReportRecord expected;
    expected.Surname = "Петров";
    expected.SavedFlag = -1;
    // Copied before the clearing, so that a model block lost in clearTables cannot reach both
    // sides of the comparison.
    expected.Model = r.Model;
    r.clearTables();
    EXPECT_EQ(r, expected);
}

}  // namespace

namespace {

// The program's report state carries this record with five table flags.
TEST(ModelRecord, ReportStateWritesAndReadsTheWholeRecord)
{
    rfamplifier::ReportState s;
    EXPECT_EQ(s.TableFilled.size(), 5);
    // Within ReportState, ReportRecord is a data member with the same name as its type; the
    // ReportRecord{} at the end of this test is the type.
    s.ReportRecord.Group = "РТ-31";
    s.ReportRecord.Ck_B4_1_B5_P[4] = 180;
    s.ReportRecord.Model.CurrentGain = 92;
    const std::string bytes = s.recordBytes();
    ASSERT_EQ(bytes.size(), 952u);
    rfamplifier::ReportState t;
    t.setRecordBytes(bytes);
    EXPECT_EQ(t.ReportRecord, s.ReportRecord);
    // One byte short of 952 is refused with an exception, and the record read before it must stay
    // as it was.
    EXPECT_THROW(t.setRecordBytes(bytes.substr(0, 951)), std::invalid_argument);
    EXPECT_EQ(t.ReportRecord, s.ReportRecord);
    // Unlike clearTables, this empties the head and the model block too, so Group and CurrentGain
    // must be gone as well.
    t.clearRecord();
    EXPECT_EQ(t.ReportRecord, ReportRecord{});
}

}  // namespace

namespace {

// N is deduced from the reference array alone, and the record's array must then have that same
// length.
template <std::size_t N>
void expectSame(const std::array<float, N>& ref, const lab::VbArray<float, static_cast<int>(N)>& saved,
                const char* name)
{
    // The reference array counts from 0 and the record's from 1: ref[0] is held against saved[1],
    // and a failure is labelled as in "Ik_P(1)".
    for (std::size_t i = 0; i < N; ++i)
        EXPECT_EQ(saved[static_cast<int>(i + 1)], ref[i]) << name << "(" << i + 1 << ")";
}

// Until the report form saves it, the saved file of a power-on is the
// record as the model left it: the instance drawn and every expected value,
// read back bit for bit.
TEST(ModelRecord, ASavedPowerOnHoldsTheInstanceAndEveryExpectedValue)
{
    // The process id in the name keeps test processes running at the same time from writing to one
    // another's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rfamp-saved-" + std::to_string(::getpid()) + ".pes");
    rfamplifier::Rfamp m;
    rfamplifier::ReportState s;
    s.startNewWork(lab::StudentName{"Иванов", "Иван", "Иванович", "РТ-31"}, file.string());
    lab::SeededRandom rnd(2026);
    m.PowerOn(rnd, s.ReportRecord);
    s.ReportRecord.SavedFlag = -1;  // as the save command marks it
    ASSERT_EQ(s.writeReport(), lab::RecordFileStatus::Ok);

    // A second state does the reading, so its record can match only through what the file holds.
    rfamplifier::ReportState t;
    t.startReview(file.string());
    ASSERT_EQ(t.readReport(), lab::RecordFileStatus::Ok);
    std::filesystem::remove(file);
    EXPECT_EQ(t.ReportRecord, s.ReportRecord);
    const ReportRecord& r = t.ReportRecord;

    // The comparison above ties the file to the first state's record; these tie it to the model's
    // own members, which are held apart from the record.
    EXPECT_EQ(r.Model.SupplyVoltageSetting, m.SupplyVoltageSetting);
    EXPECT_EQ(r.Model.TankInductance, m.TankInductance);
    EXPECT_EQ(r.Model.LoadCapacitance1, m.LoadCapacitance1);
    EXPECT_EQ(r.Model.LoadCapacitance2, m.LoadCapacitance2);
    EXPECT_EQ(r.Model.CorrectionInductance, m.CorrectionInductance);
    EXPECT_EQ(r.Model.OutputCapacitance, m.OutputCapacitance);
    // Guards against an empty match: if power-on had computed nothing, zeros would equal zeros in
    // the comparisons below.
    EXPECT_GT(r.Ik_P[1], 0);

    expectSame(m.RefIk, r.Ik_P, "Ik_P");
    expectSame(m.RefFo_B2_1, r.Fo_B2_1_P, "Fo_B2_1_P");
    expectSame(m.RefFo_B2_2, r.Fo_B2_2_P, "Fo_B2_2_P");
    expectSame(m.RefKo_B2_1, r.Ko_B2_1_P, "Ko_B2_1_P");
    expectSame(m.RefKo_B2_2, r.Ko_B2_2_P, "Ko_B2_2_P");
    expectSame(m.RefFo_B4, r.Fo_B4_P, "Fo_B4_P");
    expectSame(m.RefKo_B4_1_B5, r.Ko_B4_1_B5_P, "Ko_B4_1_B5_P");
    expectSame(m.RefKo_B4_2_B5, r.Ko_B4_2_B5_P, "Ko_B4_2_B5_P");
    expectSame(m.RefCk_B4_1_B5, r.Ck_B4_1_B5_P, "Ck_B4_1_B5_P");
    expectSame(m.RefCk_B4_2_B5, r.Ck_B4_2_B5_P, "Ck_B4_2_B5_P");
    EXPECT_EQ(r.U_fo_Rfamp_P, m.RefU_fo_Rfamp);
    EXPECT_EQ(r.U_fo_PRC_P, m.RefU_fo_PRC);
    EXPECT_EQ(r.U_fзк_Rfamp_P, m.RefU_fзк_Rfamp);
    EXPECT_EQ(r.U_fзк_PRC_P, m.RefU_fзк_PRC);
    EXPECT_EQ(r.Rfamp_Sзк_P, m.RefRfamp_Sзк);
    EXPECT_EQ(r.PRC_Sзк_P, m.RefPRC_Sзк);
}

}  // namespace
