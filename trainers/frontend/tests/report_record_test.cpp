// The input-circuit trainer's record against its table of offsets, a saved
// file checked byte by byte, the cell families, and the model-parameter text.
#include "platform/core/VbRuntime.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

namespace frontend {
namespace {

// Pins the binary form of a 1200-byte report record and the tables that name its cells. A layout
// object turns a record into bytes and back; the first tests hold it to a fixed table of offsets,
// to a file written through ReportState and to random bytes. The family tests then follow a cell's
// stem to its expected member (P_) and its entered one (E_), and count the boxes reached by the
// check orders and recheck groups. The last test compares the model text character by character.
// Each test builds its own record or state, so their order does not matter.
struct Offset {
    int offset;
    // Size of the whole member, array elements included: the 28 of P_Fmax is seven singles of 4
    // bytes.
    int bytes;
    const char* member;
};

// Offset, size and member of every one of the 137 members, in file order.
const Offset kOffsets[] = {
    {0, 20, "Surname"}, {20, 20, "FirstName"}, {40, 20, "Patronymic"}, {60, 10, "Group"}, {70, 2, "SavedFlag"},
    {72, 12, "P_1_Fo_B1_1_B5_1"}, {84, 12, "P_1_Fo_B1_1_B5_2"}, {96, 12, "P_1_Fo_B1_2_B5_1"},
    {108, 12, "P_1_Fo_B1_2_B5_2"}, {120, 12, "E_1_Fo_B1_1_B5_1"}, {132, 12, "E_1_Fo_B1_1_B5_2"},
    {144, 12, "E_1_Fo_B1_2_B5_1"}, {156, 12, "E_1_Fo_B1_2_B5_2"}, {168, 12, "P_1_Ko_B1_1_B5_1"},
    {180, 12, "P_1_Ko_B1_1_B5_2"}, {192, 12, "P_1_Ko_B1_2_B5_1"}, {204, 12, "P_1_Ko_B1_2_B5_2"},
    {216, 12, "E_1_Ko_B1_1_B5_1"}, {228, 12, "E_1_Ko_B1_1_B5_2"}, {240, 12, "E_1_Ko_B1_2_B5_1"},
    {252, 12, "E_1_Ko_B1_2_B5_2"}, {264, 16, "P_2_Foa"}, {280, 16, "E_2_Foa"}, {296, 12, "P_2_Fo_B1_1_B3_1"},
    {308, 12, "P_2_Fo_B1_1_B3_2"}, {320, 12, "P_2_Fo_B1_2_B3_1"}, {332, 12, "P_2_Fo_B1_2_B3_2"},
    {344, 12, "P_2_Ko_B1_1_B3_1"}, {356, 12, "P_2_Ko_B1_1_B3_2"}, {368, 12, "P_2_Ko_B1_2_B3_1"},
    {380, 12, "P_2_Ko_B1_2_B3_2"}, {392, 12, "E_2_Fo_B1_1_B3_1"}, {404, 12, "E_2_Fo_B1_1_B3_2"},
    {416, 12, "E_2_Fo_B1_2_B3_1"}, {428, 12, "E_2_Fo_B1_2_B3_2"}, {440, 12, "E_2_Ko_B1_1_B3_1"},
    {452, 12, "E_2_Ko_B1_1_B3_2"}, {464, 12, "E_2_Ko_B1_2_B3_1"}, {476, 12, "E_2_Ko_B1_2_B3_2"},
    {488, 12, "P_3_Fo_B1_1"}, {500, 12, "P_3_Fo_B1_2"}, {512, 12, "E_3_Fo_B1_1"}, {524, 12, "E_3_Fo_B1_2"},
    {536, 12, "P_3_Ko_B1_1"}, {548, 12, "P_3_Ko_B1_2"}, {560, 12, "E_3_Ko_B1_1"}, {572, 12, "E_3_Ko_B1_2"},
    {584, 8, "P_3_Foa"}, {592, 8, "E_3_Foa"}, {600, 16, "P_4_Foa"}, {616, 16, "E_4_Foa"},
    {632, 12, "P_4_Fo_B1_1_B3_1"}, {644, 12, "P_4_Fo_B1_1_B3_2"}, {656, 12, "P_4_Fo_B1_2_B3_1"},
    {668, 12, "P_4_Fo_B1_2_B3_2"}, {680, 12, "P_4_Ko_B1_1_B3_1"}, {692, 12, "P_4_Ko_B1_1_B3_2"},
    {704, 12, "P_4_Ko_B1_2_B3_1"}, {716, 12, "P_4_Ko_B1_2_B3_2"}, {728, 12, "E_4_Fo_B1_1_B3_1"},
    {740, 12, "E_4_Fo_B1_1_B3_2"}, {752, 12, "E_4_Fo_B1_2_B3_1"}, {764, 12, "E_4_Fo_B1_2_B3_2"},
    {776, 12, "E_4_Ko_B1_1_B3_1"}, {788, 12, "E_4_Ko_B1_1_B3_2"}, {800, 12, "E_4_Ko_B1_2_B3_1"},
    {812, 12, "E_4_Ko_B1_2_B3_2"}, {824, 28, "P_Fmax"}, {852, 28, "E_Fmax"}, {880, 28, "P_Fmin"},
    {908, 28, "E_Fmin"}, {936, 4, "E_Uzk_fo_Fomax_B1_1"}, {940, 4, "P_Uzk_fo_Fomax_B1_1"},
    {944, 4, "E_Uzk_fzk_Fomax_B1_1"}, {948, 4, "P_Uzk_fzk_Fomax_B1_1"}, {952, 4, "E_Szk_Fomax_B1_1"},
    {956, 4, "P_Szk_Fomax_B1_1"}, {960, 4, "E_Uzk_fo_Fomin_B1_1"}, {964, 4, "P_Uzk_fo_Fomin_B1_1"},
    {968, 4, "E_Uzk_fzk_Fomin_B1_1"}, {972, 4, "P_Uzk_fzk_Fomin_B1_1"}, {976, 4, "E_Szk_Fomin_B1_1"},
    {980, 4, "P_Szk_Fomin_B1_1"}, {984, 4, "E_Uzk_fo_Fomax_B1_2"}, {988, 4, "P_Uzk_fo_Fomax_B1_2"},
    {992, 4, "E_Uzk_fzk_Fomax_B1_2"}, {996, 4, "P_Uzk_fzk_Fomax_B1_2"}, {1000, 4, "E_Szk_Fomax_B1_2"},
    {1004, 4, "P_Szk_Fomax_B1_2"}, {1008, 4, "E_Uzk_fo_Fomin_B1_2"}, {1012, 4, "P_Uzk_fo_Fomin_B1_2"},
    {1016, 4, "E_Uzk_fzk_Fomin_B1_2"}, {1020, 4, "P_Uzk_fzk_Fomin_B1_2"}, {1024, 4, "E_Szk_Fomin_B1_2"},
    {1028, 4, "P_Szk_Fomin_B1_2"}, {1032, 4, "P_Uzk_fo_Fomax"}, {1036, 4, "E_Uzk_fo_Fomax"},
    {1040, 4, "P_Uzk_fo_Fomin"}, {1044, 4, "E_Uzk_fo_Fomin"}, {1048, 4, "P_Upk_fo_B2_2"}, {1052, 4, "E_Upk_fo_B2_2"},
    {1056, 4, "P_Upk_fo_B2_1"}, {1060, 4, "E_Upk_fo_B2_1"}, {1064, 4, "P_Uzk_fzk_Fomax"},
    {1068, 4, "E_Uzk_fzk_Fomax"}, {1072, 4, "P_Uzk_fzk_Fomin"}, {1076, 4, "E_Uzk_fzk_Fomin"},
    {1080, 4, "P_Upk_fpk_B2_2"}, {1084, 4, "E_Upk_fpk_B2_2"}, {1088, 4, "P_Upk_fpk_B2_1"},
    {1092, 4, "E_Upk_fpk_B2_1"}, {1096, 4, "P_Fomax_Szk"}, {1100, 4, "E_Fomax_Szk"}, {1104, 4, "P_Fomin_Szk"},
    {1108, 4, "E_Fomin_Szk"}, {1112, 4, "P_B2_2_Spk"}, {1116, 4, "E_B2_2_Spk"}, {1120, 4, "P_B2_1_Spk"},
    {1124, 4, "E_B2_1_Spk"}, {1128, 4, "L2"}, {1132, 4, "L3"}, {1136, 4, "L4"}, {1140, 4, "L5"}, {1144, 4, "L6"},
    {1148, 4, "C1"}, {1152, 4, "C2"}, {1156, 4, "C4"}, {1160, 4, "C7"}, {1164, 4, "C8"}, {1168, 4, "C16"},
    {1172, 4, "C17"}, {1176, 4, "C18"}, {1180, 4, "R1"}, {1184, 4, "R2"}, {1188, 4, "R3"}, {1192, 4, "R4"},
    {1196, 4, "R5"},
};

TEST(InputCircuitRecord, EveryMemberSitsAtItsOffset)
{
    const auto& l = ReportRecord::layout();
    // Stops the test on a count mismatch, because the loop below indexes fields() by positions in
    // the table and would run past the end of a shorter list.
    ASSERT_EQ(l.fields().size(), std::size(kOffsets));
    EXPECT_EQ(l.length(), 1200);
    for (std::size_t i = 0; i < std::size(kOffsets); ++i) {
        const Offset& o = kOffsets[i];
        // Comparing names by position fixes the order too: the 4-byte E_ and P_ cells from 936 on
        // have equal sizes, so sizes alone would not show a swap.
        EXPECT_EQ(l.fields()[i].name, o.member);
        EXPECT_EQ(l.offsetOf(o.member), o.offset) << o.member;
        EXPECT_EQ(l.fields()[i].size(), o.bytes) << o.member;
    }
}

// Copies the bits with memcpy, since reading a float through an integer pointer is undefined in
// C++; 1.5f gives 0x3FC00000.
std::uint32_t floatBits(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// Shifts the low byte out first, so the result does not depend on the machine's byte order:
// 0x3FC00000 becomes 00 00 C0 3F.
std::string le32(std::uint32_t u)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return s;
}

// A saved file as a hex dump would show it.
TEST(InputCircuitRecord, SavedFileBytes)
{
    // The process id keeps test processes running at the same time from writing to one another's
    // file.
    const std::string path = (std::filesystem::temp_directory_path() / ("frontend_record_" + std::to_string(::getpid()) + ".pes")).string();
    ReportState s;
    s.startNewWork({"Иванов", "Сергей", "Петрович", "РТ-31"}, path);
    s.ReportRecord.SavedFlag = -1;
    s.ReportRecord.E_Fmin[1] = 1.5f;
    s.ReportRecord.E_Uzk_fo_Fomax_B1_1 = 2.0f;
    s.ReportRecord.P_Uzk_fo_Fomax_B1_1 = 3.0f;
    // Elements count from 1, so the fourth of P_2_Foa lies at 264 + 3 * 4 = 276, the offset
    // checked below.
    s.ReportRecord.P_2_Foa[4] = 700;
    s.ReportRecord.ModelParameters.R5 = 3000;
    s.ReportRecord.ModelParameters.L2 = 20e-6f;
    ASSERT_EQ(s.writeReport(), lab::RecordFileStatus::Ok);
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), {});
    // Removed before the checks on the bytes, so that a failure among them leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(b.size(), 1200u);
    // Names are stored in Windows-1251, one byte a letter, and padded with blanks: 6 letters + 14
    // blanks fill the 20 bytes. In UTF-8 the same surname would take 12 bytes.
    EXPECT_EQ(b.substr(0, 20), std::string("\xC8\xE2\xE0\xED\xEE\xE2") + std::string(14, ' '));
    EXPECT_EQ(b.substr(20, 6), "\xD1\xE5\xF0\xE3\xE5\xE9");
    EXPECT_EQ(b.substr(60, 10), std::string("\xD0\xD2-31") + std::string(5, ' '));
    EXPECT_EQ(b.substr(70, 2), "\xFF\xFF");
    // The explicit length is needed because the expected bytes begin with zeros; a string built
    // from the bare literal would end at the first one and be empty.
    EXPECT_EQ(b.substr(908, 4), std::string("\x00\x00\xC0\x3F", 4));
    EXPECT_EQ(b.substr(936, 4), le32(floatBits(2.0f)));  // in table 3 the entered value comes first
    EXPECT_EQ(b.substr(940, 4), le32(floatBits(3.0f)));
    EXPECT_EQ(b.substr(276, 4), le32(floatBits(700.0f)));
    EXPECT_EQ(b.substr(1196, 4), le32(floatBits(3000.0f)));
    EXPECT_EQ(b.substr(1128, 4), le32(floatBits(20e-6f)));
    // Everything else is zero.
    std::set<int> set;
    for (int o : {0, 20, 60, 70, 908, 936, 940, 276, 1196, 1128}) set.insert(o);
    // Starts just past the flag and goes by 4, since from 72 to the end the record is made up of
    // singles: (1200 - 72) / 4 = 282 of them, two for each of the 132 cells and 18 model
    // parameters.
    for (int i = 72; i < 1200; i += 4)
        if (!set.count(i)) { EXPECT_EQ(b.substr(static_cast<std::size_t>(i), 4), std::string(4, '\0')) << i; }
}

// A fixed-length name that was never set must stay zero bytes, unlike an assigned one, which is
// padded with blanks. The 70 bytes are the three names and the group.
TEST(InputCircuitRecord, NamesNeverAssignedAreZeroBytes)
{
    ReportRecord r;
    const std::string b = ReportRecord::layout().write(&r);
    EXPECT_EQ(b.substr(0, 70), std::string(70, '\0'));
}

// Random bytes produce NaN patterns, odd flags and names with zeros or control characters, and
// each must survive the trip through a record. The fixed seed makes a failure repeatable.
TEST(InputCircuitRecord, FuzzedBytesReadBackBitForBit)
{
    std::mt19937 rng(137);
    for (int n = 0; n < 2000; ++n) {
        std::string bytes(1200, '\0');
        for (auto& c : bytes) c = static_cast<char>(rng());
        ReportRecord r;
        ReportRecord::layout().read(bytes, &r);
        // Compares bytes and not records, because a NaN is unequal to itself and would fail even
        // when its bits were kept.
        ASSERT_EQ(ReportRecord::layout().write(&r), bytes);
    }
}

TEST(InputCircuitFamilies, CountsIndicesAndMembers)
{
    // Indexed directly by part, 1 or 2; slot 0 stays at zero.
    int families[3] = {0, 0, 0}, cells[3] = {0, 0, 0};
    std::set<std::string> members;
    for (const auto& f : cellFamilies()) {
        ++families[f.part];
        // A count of 0 marks a lone cell without an index, which still adds one box to the total.
        cells[f.part] += f.count == 0 ? 1 : f.count;
        EXPECT_EQ(f.part, f.table <= 4 ? 1 : 2) << f.stem;
        EXPECT_TRUE(ReportRecord::layout().offsetOf(std::string("P_") + f.stem).has_value()) << f.stem;
        EXPECT_TRUE(ReportRecord::layout().offsetOf(std::string("E_") + f.stem).has_value()) << f.stem;
        members.insert(f.stem);
    }
    EXPECT_EQ(families[1], 31);
    EXPECT_EQ(families[2], 26);
    EXPECT_EQ(cells[1], 78);
    EXPECT_EQ(cells[2], 54);
    // 31 + 26 = 57, so no stem occurs twice. With an expected and an entered member each, they
    // make 114 of the 137 members.
    EXPECT_EQ(members.size(), 57u);
}

TEST(InputCircuitFamilies, ElementsReachTheirOwnMembers)
{
    ReportRecord r;
    const CellFamily& fmin = *findFamily("Fmin");
    // The accessors return references into the record, so assigning through one changes the member
    // itself, and a wrong mapping shows up in the member read next.
    enteredValue(r, fmin, 7) = 12;
    EXPECT_EQ(r.E_Fmin[7], 12);
    // A lone cell is addressed with index 0, the very index that an array family such as Fmin
    // refuses.
    expectedValue(r, *findFamily("Szk_Fomin_B1_2"), 0) = 4;
    EXPECT_EQ(r.P_Szk_Fomin_B1_2, 4);
    EXPECT_THROW(enteredValue(r, fmin, 8), std::out_of_range);
    EXPECT_THROW(enteredValue(r, fmin, 0), std::out_of_range);
    // An array cell carries its index in brackets in the control's name; a lone cell, as on the
    // next line, has none.
    EXPECT_EQ(entryBoxName(fmin, 3), "Text_Fmin_E(3)");
    EXPECT_EQ(labelName(*findFamily("B2_1_Spk"), 0), "Label_B2_1_Spk_P");
}

TEST(InputCircuitFamilies, RangesAndCheckCoverage)
{
    for (const auto& f : cellFamilies()) {
        // Held as a string so that == compares characters; on the raw stem it would compare
        // pointers.
        const std::string s = f.stem;
        const float max = s == "2_Foa" || s == "3_Foa" || s == "4_Foa" ? 10000.0f : 5000.0f;
        EXPECT_EQ(entryRange(f).max, max) << s;
        EXPECT_EQ(entryRange(f).min, 0.0f) << s;
    }
    // The finalised-table checks cover 130 boxes: all but table 6's two Fоа boxes.
    std::set<std::string> checked;
    for (int t = 1; t <= 7; ++t)
        for (const CheckStep& c : finalisationCheckOrder(t)) {
            EXPECT_EQ(c.family->table, t);
            checked.insert(entryBoxName(*c.family, c.index));
        }
    // Boxes are gathered in a set, so one checked twice counts once and cannot hide a missing one.
    // The 132 cells less the two of 3_Foa leave 130.
    EXPECT_EQ(checked.size(), 130u);
    EXPECT_FALSE(checked.count("Text_3_Foa_E(1)"));
    // The recheck compares 78 and 52 cells and enables all 132.
    for (int part : {1, 2}) {
        std::set<std::string> compared, enabled;
        for (const RecheckGroup& g : recheckGroups(part))
            for (const CellFamily* f : g.families)
                for (int i = g.count == 0 ? 0 : 1; i <= g.count; ++i) {
                    enabled.insert(entryBoxName(*f, i));
                    // A group with compare off still enables its boxes, which is why part 2 has 54
                    // enabled but 52 compared.
                    if (g.compare) compared.insert(entryBoxName(*f, i));
                }
        EXPECT_EQ(compared.size(), part == 1 ? 78u : 52u);
        EXPECT_EQ(enabled.size(), part == 1 ? 78u : 54u);
    }
}

// Parameters are held in base units and shown scaled, so 200e-12 becomes 200 пФ, and a value below
// one loses its leading zero, as 0.5 does in ".5". The uneven blanks are part of the expected
// text.
TEST(InputCircuitModelText, UnitsBlanksAndLetters)
{
    ModelParametersT m;
    m.L2 = 20e-6f;  // not exact as a single, still shown as 20
    m.L3 = 1e-6f;
    m.C1 = 200e-12f;
    m.C2 = 10e-12f;
    m.R5 = 3000;
    m.R1 = 0.5f;
    const std::string t = modelParameterText(m);
    EXPECT_EQ(t, std::string("Параметры модели:    L2= 20 мкГн; L3= 1 мкГн;  L4= 0 мкГн; L5= 0 мкГн; L6= 0 мкГн; "
                      "\u04211= 200 пФ;  C2= 10 пФ;  C4= 0 пФ;  \u04217= 0 пФ;  \u04218= 0 пФ;  \u042116= 0 пФ; "
                      "\u042117= 0 пФ; \u042118= 0 пФ; R1= .5 Ом; R2= 0 Ом;  R3= 0 Ом;  R4= 0 Ом; R5= 3000 Ом"));
}

}  // namespace
}  // namespace frontend
