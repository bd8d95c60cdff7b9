// The 1520-byte record: every member at its file offset, and a save through
// the shared writer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/RandomSource.h"
#include "trainers/mixerstage/model/ReferenceTables.h"
#include "trainers/mixerstage/model/ReportRecord.h"

namespace {

using mixerstage::ReportRecord;

// One member of the file record: its name, its first byte, and its number of elements (1 if it
// isn't an array).
struct Offset {
    const char* member;
    int offset;
    int count;
};

// The record table of the converter's report file, member by member.
const Offset kOffsets[] = {
    {"Surname", 0, 1},         {"FirstName", 20, 1},      {"Patronymic", 40, 1},     {"Group", 60, 1},
    {"SavedFlag", 70, 1},      {"Table1_Fo_P", 72, 1},    {"Table1_Fo_E", 76, 1},    {"Table1_Uin_P", 80, 1},
    {"Table1_Uin_E", 84, 1},   {"Table1_Uout_P", 88, 1},  {"Table1_Uout_E", 92, 1},  {"Table1_Kus_P", 96, 1},
    {"Table1_Kus_E", 100, 1},  {"Table2_Fmin_E", 104, 7}, {"Table2_Fmax_E", 132, 7}, {"Table2_Fmin_P", 160, 7},
    {"Table2_Fmax_P", 188, 7}, {"Table3_Uout_Ie_E", 216, 5}, {"Table3_Uout_Ie_P", 236, 5},
    {"Table4_Fc_E", 256, 1},   {"Table4_Fg_E", 260, 1},   {"Table4_Uin_E", 264, 1},  {"Table4_Uout_E", 268, 1},
    {"Table4_Kconv_E", 272, 1}, {"Table4_Fc_P", 276, 1},  {"Table4_Fg_P", 280, 1},   {"Table4_Uin_P", 284, 1},
    {"Table4_Uout_P", 288, 1}, {"Table4_Kconv_P", 292, 1},
    {"Table5_Uout_Ie_50_E", 296, 5}, {"Table5_Uout_Ie_50_P", 316, 5}, {"Table5_Uout_Ie_100_E", 336, 5},
    {"Table5_Uout_Ie_100_P", 356, 5}, {"Table6_Uout_Ug_P", 376, 5}, {"Table6_Uout_Ug_E", 396, 5},
    {"Table7_Uout_Uin_P", 416, 7}, {"Table7_Uout_Uin_E", 444, 7},
    {"Table8_F_Uin_P", 472, 10}, {"Table8_F_Uin_E", 512, 10}, {"Table8_Uin_F_P", 552, 10}, {"Table8_Uin_F_E", 592, 10},
    {"Table9_Fo_С3С18_E", 632, 10}, {"Table9_Uout_С3С18_E", 672, 10}, {"Table9_P_С3С18_E", 712, 10},
    {"Table9_dF_С3С18_E", 752, 10}, {"Table9_Fo_С3С18_P", 792, 10}, {"Table9_Uout_С3С18_P", 832, 10},
    {"Table9_P_С3С18_P", 872, 10}, {"Table9_dF_С3С18_P", 912, 10},
    {"Table10_Fc_С3С18_E", 952, 10}, {"Table10_Uout_С3С18_E", 992, 10}, {"Table10_Beta_С3С18_E", 1032, 10},
    {"Table10_C9_С3С18_E", 1072, 10}, {"Table10_C9C6_С3С18_E", 1112, 10}, {"Table10_DF_С3С18_E", 1152, 10},
    {"Table10_Fc_С3С18_P", 1192, 10}, {"Table10_Uout_С3С18_P", 1232, 10}, {"Table10_Beta_С3С18_P", 1272, 10},
    {"Table10_C9_С3С18_P", 1312, 10}, {"Table10_C9C6_С3С18_P", 1352, 10}, {"Table10_DF_С3С18_P", 1392, 10},
    {"Table10_С6_E", 1432, 1}, {"Table10_С6_P", 1436, 1},
    {"Table11_Uin_fc_fcmax_P", 1440, 1}, {"Table11_Uin_fp_fcmax_P", 1444, 1}, {"Table11_Spk_fcmax_P", 1448, 1},
    {"Table11_Uin_fz_fcmax_P", 1452, 1}, {"Table11_Szk_fcmax_P", 1456, 1}, {"Table11_Uin_fc_fcmin_P", 1460, 1},
    {"Table11_Uin_fp_fcmin_P", 1464, 1}, {"Table11_Spk_fcmin_P", 1468, 1}, {"Table11_Uin_fz_fcmin_P", 1472, 1},
    {"Table11_Szk_fcmin_P", 1476, 1}, {"Table11_Uin_fc_fcmax_E", 1480, 1}, {"Table11_Uin_fp_fcmax_E", 1484, 1},
    {"Table11_Spk_fcmax_E", 1488, 1}, {"Table11_Uin_fz_fcmax_E", 1492, 1}, {"Table11_Szk_fcmax_E", 1496, 1},
    {"Table11_Uin_fc_fcmin_E", 1500, 1}, {"Table11_Uin_fp_fcmin_E", 1504, 1}, {"Table11_Spk_fcmin_E", 1508, 1},
    {"Table11_Uin_fz_fcmin_E", 1512, 1}, {"Table11_Szk_fcmin_E", 1516, 1},
};

// Copies four bytes out as a single, because the string gives no guarantee of alignment for a
// float. There is no range check, so the tests assert the full 1520 bytes before they call it.
float singleAt(const std::string& bytes, int offset)
{
    float v;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// Walks the layout and the table side by side, so the order of the members is checked along with
// their places, counts and total length.
TEST(ConverterRecord, EveryMemberAtItsOffsetAndNothingElse)
{
    const auto& layout = ReportRecord::layout();
    EXPECT_EQ(layout.length(), 1520);
    // This has to be an ASSERT: the loop below indexes the layout's fields by the table's size.
    ASSERT_EQ(layout.fields().size(), std::size(kOffsets));
    int singles = 0;
    for (std::size_t i = 0; i < std::size(kOffsets); ++i) {
        const auto& f = layout.fields()[i];
        EXPECT_EQ(f.name, kOffsets[i].member);
        EXPECT_EQ(layout.offsetOf(kOffsets[i].member), kOffsets[i].offset) << kOffsets[i].member;
        EXPECT_EQ(f.count, kOffsets[i].count) << kOffsets[i].member;
        if (f.type == lab::FieldType::Single) singles += f.count;
    }
    // The singles start at byte 72, and 72 + 362 · 4 is 1520, which leaves no room for a gap or an
    // extra member.
    EXPECT_EQ(singles, 362);
    // The five members taken off are the four texts and the saved flag; the others hold singles.
    EXPECT_EQ(std::size(kOffsets) - 5, 78u);
}

TEST(ConverterRecord, ElementsAndUnitsLandWhereTheReportReadsThem)
{
    ReportRecord r;
    r.Table1_Fo_P = 4.65e5f;
    // The arrays count from 1, so element 1 lies at the member's own offset 160 and element 7 at
    // 160 + 6 · 4 = 184.
    r.Table2_Fmin_P[1] = 1;
    r.Table2_Fmin_P[7] = 7;
    r.Table9_Fo_С3С18_P[1] = 180;
    r.Table10_C9_С3С18_P[10] = 1.2e-10f;
    r.Table11_Szk_fcmin_E = -3.5f;
    const std::string bytes = ReportRecord::layout().write(&r);
    ASSERT_EQ(bytes.size(), 1520u);
    EXPECT_EQ(singleAt(bytes, 72), 4.65e5f);
    EXPECT_EQ(singleAt(bytes, 160), 1.0f);
    EXPECT_EQ(singleAt(bytes, 184), 7.0f);
    EXPECT_EQ(singleAt(bytes, 792), 180.0f);
    // Element 10 lies nine singles, 36 bytes, after the start of its member.
    EXPECT_EQ(singleAt(bytes, 1312 + 36), 1.2e-10f);
    EXPECT_EQ(singleAt(bytes, 1516), -3.5f);

    ReportRecord back;
    ReportRecord::layout().read(bytes, &back);
    // Reading the bytes back must give an equal record, which also covers the members not looked
    // at singly above.
    EXPECT_EQ(back, r);
}

TEST(ConverterRecord, SaveWritesOneRecordOf1520BytesAndAShortFileIsRefused)
{
    const auto dir = std::filesystem::temp_directory_path() / "mixerstage_record_test";
    std::filesystem::create_directories(dir);
    const auto path = dir / "report.pes";
    // A file left by an earlier run would hide a first save that fails to create one.
    std::filesystem::remove(path);
    mixerstage::ReportState s;
    s.ReportRecord.Surname = "Иванов";
    // The flag takes up bytes 70 and 71, and -1 sets every bit of both. It is what marks the file
    // as a saved report when it is read back.
    s.ReportRecord.SavedFlag = -1;
    s.ReportRecord.Table1_Fo_E = 465;
    s.ReportFileName = path.string();
    ASSERT_EQ(s.writeReport(), lab::RecordFileStatus::Ok);
    s.ReportRecord.Table1_Fo_E = 470;
    ASSERT_EQ(s.writeReport(), lab::RecordFileStatus::Ok);  // the second save replaces the first
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Still the length of one record after two saves, so the second one did not append.
    ASSERT_EQ(bytes.size(), 1520u);
    EXPECT_EQ(singleAt(bytes, 76), 470.0f);

    // Review: a short file leaves the record in memory alone.
    const auto shortPath = dir / "short.pes";
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before it is read.
    std::ofstream(shortPath, std::ios::binary) << bytes.substr(0, 1000);
    mixerstage::ReportState r;
    // A value that differs from the 470 in the file, so a refused read that still touched the
    // record would show.
    r.ReportRecord.Table1_Fo_E = 1;
    r.SavedReportFileName = shortPath.string();
    EXPECT_EQ(r.readReport(), lab::RecordFileStatus::Short);
    EXPECT_EQ(r.ReportRecord.Table1_Fo_E, 1.0f);
    // A file of the right length that was never saved as a report is foreign.
    const auto foreignPath = dir / "foreign.pes";
    std::string foreign = bytes;
    // Clears both bytes of the saved flag and leaves the length right, so that only the flag can
    // give the file away.
    foreign[70] = foreign[71] = 0;
    std::ofstream(foreignPath, std::ios::binary) << foreign;
    r.SavedReportFileName = foreignPath.string();
    EXPECT_EQ(r.readReport(), lab::RecordFileStatus::Foreign);
    EXPECT_EQ(r.ReportRecord.Table1_Fo_E, 1.0f);
    r.SavedReportFileName = (dir / "missing.pes").string();
    EXPECT_EQ(r.readReport(), lab::RecordFileStatus::Missing);
    // The same state object reads the good file last, which shows that the refusals before it left
    // nothing behind that blocks a later read.
    r.SavedReportFileName = path.string();
    EXPECT_EQ(r.readReport(), lab::RecordFileStatus::Ok);
    EXPECT_EQ(r.ReportRecord.Table1_Fo_E, 470.0f);
    // The surname has a fixed width of 20 bytes in the record, so its padding is trimmed before
    // the comparison.
    EXPECT_EQ(r.ReportRecord.Surname.trimmed(), "Иванов");
    std::filesystem::remove_all(dir);
}

TEST(ConverterRecord, ASeededPowerOnWritesEveryExpectedValueAtItsOffset)
{
    mixerstage::Mixr_Module m;
    lab::SeededRandom random(2026);
    // The bench is loaded before power-on, and both take their draws from the same generator in
    // that order.
    m.LoadBench(random);
    mixerstage::ReportState s;
    s.ReportRecord.Surname = "Петров";
    mixerstage::CalcProgress none;
    mixerstage::PowerOn(m, s.ReportRecord, random, none);
    const std::string bytes = s.recordBytes();
    ASSERT_EQ(bytes.size(), 1520u);
    EXPECT_EQ(bytes.substr(0, 6), std::string("\xcf\xe5\xf2\xf0\xee\xe2"));  // "Петров" in code page 1251
    const auto& r = s.ReportRecord;
    // The bytes are compared with the record in memory, since the value depends on the draws; the
    // two lines below only bound it.
    EXPECT_EQ(singleAt(bytes, 72), r.Table1_Fo_P);
    EXPECT_GE(r.Table1_Fo_P, 400000.0f);
    EXPECT_LE(r.Table1_Fo_P, 500000.0f);
    EXPECT_EQ(singleAt(bytes, 80), 0.003f);
    EXPECT_EQ(singleAt(bytes, 160), r.Table2_Fmin_P[1]);
    EXPECT_EQ(singleAt(bytes, 188), r.Table2_Fmax_P[1]);
    EXPECT_EQ(singleAt(bytes, 276), 200000.0f);
    // The oscillator lies above the 200 kHz signal by the intermediate frequency: for 465000 Hz it
    // would be 665000 Hz.
    EXPECT_EQ(singleAt(bytes, 280), r.Table1_Fo_P + 200000.0f);
    // Offset 472 + 4 is the second element of the table 8 frequencies.
    EXPECT_EQ(singleAt(bytes, 472 + 4), r.Table1_Fo_P);          // table 8's "fпч"
    EXPECT_EQ(singleAt(bytes, 1436), 100e-12f);                  // C6
    EXPECT_EQ(singleAt(bytes, 1476), r.Table11_Szk_fcmin_P);
    // Every expected member written, every entered member still 0.
    for (const auto& f : mixerstage::ReportRecord::layout().fields()) {
        if (f.type != lab::FieldType::Single) continue;
        // The name comes from the layout itself, so the lookup has a result to dereference.
        const int at = *mixerstage::ReportRecord::layout().offsetOf(f.name);
        for (int i = 0; i < f.count; ++i) {
            const float v = singleAt(bytes, at + 4 * i);
            // Power-on must fill the expected members without touching what the student enters.
            if (f.name.ends_with("_E")) EXPECT_EQ(v, 0.0f) << f.name;
            else EXPECT_TRUE(std::isfinite(v)) << f.name;
        }
    }
}

}  // namespace
