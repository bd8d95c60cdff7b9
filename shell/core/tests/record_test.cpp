// The generic record layout, its writer and reader, and record files on disk.
#include "shell/core/RecordFile.h"
#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// A small record with every member type.
struct Sample : lab::RecordHead {
    // VbArray counts from 1, so the elements are P[1] to P[3].
    lab::VbArray<float, 3> P{};
    std::int32_t Count = 0;
    double Ratio = 0;
    lab::VbArray<std::int16_t, 2> Flags{};
    // Floats compare by value here: 0.0 equals -0.0 and a NaN differs from itself. Tests that need
    // the exact bits look at the sign or at the written bytes instead.
    friend bool operator==(const Sample&, const Sample&) = default;

    // Built once, on the first call. The order of the builder calls sets the offsets in the file,
    // so swapping two of them changes the format even if the struct stays as it is. The head has
    // to come first, since its saved flag is looked for at bytes 70 and 71.
    static const lab::RecordLayout& layout()
    {
        static const lab::RecordLayout l = [] {
            lab::RecordLayoutOf<Sample> b;
            lab::addRecordHead(b).array("P", &Sample::P).int32("Count", &Sample::Count).dbl("Ratio", &Sample::Ratio)
                .array("Flags", &Sample::Flags);
            return b.build();
        }();
        return l;
    }
};
using SampleSession = lab::ReportSessionOf<Sample>;

std::string bytesAt(const std::string& s, int offset, int n) { return s.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(n)); }

TEST(RecordLayout, OffsetsArePackedInDeclarationOrder)
{
    const auto& l = Sample::layout();
    struct Row {
        const char* name;
        int offset;
    } rows[] = {{"Surname", 0}, {"FirstName", 20}, {"Patronymic", 40}, {"Group", 60}, {"SavedFlag", 70},
                {"P", 72},      {"Count", 84},     {"Ratio", 88},      {"Flags", 96}};
    // Each offset is the sum of the sizes before it: the head takes 20 + 20 + 20 + 10 + 2 = 72
    // bytes, three singles bring Count to 84, and its four bytes bring Ratio to 88. Flags then
    // ends at 96 + 4 = 100, the record length.
    for (const auto& r : rows) EXPECT_EQ(l.offsetOf(r.name), r.offset) << r.name;
    EXPECT_EQ(l.length(), 100);
    EXPECT_FALSE(l.offsetOf("Nothing").has_value());
}

TEST(RecordLayout, EncodesLittleEndianAndCp1251PaddedText)
{
    Sample s;
    s.Surname = "Иванов";
    s.FirstName = "Абвгдеёжзийклмнопрстуфх";  // 23 letters: cut to 20
    s.SavedFlag = -1;
    s.P[1] = 1.5f;
    s.Count = -2;
    s.Ratio = 1.0;
    s.Flags[2] = 0x1234;
    std::string b = Sample::layout().write(&s);
    ASSERT_EQ(b.size(), 100u);
    // Six letters take one byte each in the code page, and blanks fill the other 14 bytes of the
    // field.
    EXPECT_EQ(bytesAt(b, 0, 20), std::string("\xC8\xE2\xE0\xED\xEE\xE2") + std::string(14, ' '));
    EXPECT_EQ(bytesAt(b, 20, 20), std::string("\xC0\xE1\xE2\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2"));
    // Patronymic and Group, 20 + 10 bytes. Text that was never assigned is written as zeros,
    // unlike assigned text, which is padded with blanks.
    EXPECT_EQ(bytesAt(b, 40, 30), std::string(30, '\0'));  // never assigned
    EXPECT_EQ(bytesAt(b, 70, 2), "\xFF\xFF");
    // The explicit length is needed because the literal starts with a zero byte, which would
    // otherwise end the string. 1.5f is 0x3FC00000, lowest byte first.
    EXPECT_EQ(bytesAt(b, 72, 4), std::string("\x00\x00\xC0\x3F", 4));
    EXPECT_EQ(bytesAt(b, 84, 4), "\xFE\xFF\xFF\xFF");
    EXPECT_EQ(bytesAt(b, 88, 8), std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8));
    EXPECT_EQ(bytesAt(b, 98, 2), "\x34\x12");
}

TEST(RecordLayout, ReadRestoresEveryMemberBitForBit)
{
    Sample s;
    s.Surname = "Петров";
    s.Group = "РТ-21";
    s.SavedFlag = -1;
    s.P[3] = -0.0f;
    s.Ratio = 3.14159265358979;
    s.Count = 123456789;
    s.Flags[1] = -32768;
    Sample back;
    Sample::layout().read(Sample::layout().write(&s), &back);
    EXPECT_EQ(back, s);
    // The padding written to the file comes back as part of the text; trimmed() is the form
    // without it.
    EXPECT_EQ(back.Surname.utf8(), "Петров              ");
    EXPECT_EQ(back.Surname.trimmed(), "Петров");
    // The comparison above would also accept +0.0, so the sign is checked on its own.
    EXPECT_TRUE(std::signbit(back.P[3]));
}

// A name as the report header shows it: what a damaged record holds in
// place of letters never moves or hides the text around it.
TEST(FixedTextShown, ZerosDroppedOtherControlCharactersBlank)
{
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"\xc8\xe2\xe0\xed", "Иван  "},  // padded with blanks, kept
        {std::string("\xc8\x07\x1b\xed\0\0", 6), "И  н"},
        {"\r\n\t\x7f\xc8 ", "    И "},
        {std::string(6, '\0'), ""},
    };
    for (const auto& c : cases) {
        lab::FixedText t(6);
        t.setCp1251(c.bytes);
        // In the second case the two control bytes become blanks and the two trailing zeros
        // vanish, giving four characters from six bytes. A field of nothing but zeros therefore
        // shows as empty.
        EXPECT_EQ(t.shown(), c.shown);
    }
}

TEST(RecordLayout, ShortBytesAreRefusedAndRecordKept)
{
    Sample s;
    s.Count = 7;
    // One byte less than the 100 the record needs. The length must be judged before the first
    // member is stored, or Count would be overwritten.
    EXPECT_THROW(Sample::layout().read(std::string(99, '\0'), &s), std::invalid_argument);
    EXPECT_EQ(s.Count, 7);
}

TEST(VbArray, IndexOutsideBoundsThrows)
{
    lab::VbArray<float, 3> a;
    EXPECT_NO_THROW(a[1] = 1);
    EXPECT_NO_THROW(a[3] = 3);
    EXPECT_THROW(a[0], std::out_of_range);
    EXPECT_THROW(a[4], std::out_of_range);
}

// Gives each test a folder of its own, named after the process and the test, so that parallel runs
// do not meet. Tests can therefore judge leftovers by listing the whole folder.
class RecordFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("record_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process number may have left after being cut
        // short.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        // A folder without write permission would keep its entries from being removed, so the
        // rights come back first. The error codes keep the cleanup from throwing.
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    std::string path(const char* name) const { return (dir / name).string(); }
    static std::string contents(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void put(const std::string& p, const std::string& bytes)
    {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before the caller goes on. An existing file is truncated.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // The order of a directory listing is unspecified and is not sorted here; compare the result
    // with at most one name, or by size.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
        return v;
    }
    fs::path dir;
};

TEST_F(RecordFiles, NewFileIsExactlyTheRecord)
{
    std::string rec(100, 'x');
    ASSERT_EQ(lab::writeRecordFile(path("a.pes"), rec), lab::RecordFileStatus::Ok);
    EXPECT_EQ(contents(path("a.pes")), rec);
    EXPECT_EQ(entries(), std::vector<std::string>{"a.pes"});  // no temporary left
}

TEST_F(RecordFiles, LongerFileKeepsItsTailShorterFileGrows)
{
    put(path("long.pes"), std::string(150, 'o'));
    put(path("short.pes"), std::string(10, 'o'));
    std::string rec(100, 'n');
    ASSERT_EQ(lab::writeRecordFile(path("long.pes"), rec), lab::RecordFileStatus::Ok);
    ASSERT_EQ(lab::writeRecordFile(path("short.pes"), rec), lab::RecordFileStatus::Ok);
    // The save replaces the first 100 of 150 bytes and keeps the 50 behind them. The 10-byte file
    // has no such tail and ends up as the bare record.
    EXPECT_EQ(contents(path("long.pes")), rec + std::string(50, 'o'));
    EXPECT_EQ(contents(path("short.pes")), rec);
}

TEST_F(RecordFiles, FailuresAreReportedAndLeaveNothingBehind)
{
    EXPECT_EQ(lab::writeRecordFile("", "x"), lab::RecordFileStatus::NoName);
    EXPECT_EQ(lab::writeRecordFile(path("no/such/folder/a.pes"), "x"), lab::RecordFileStatus::WriteFailed);
    EXPECT_EQ(lab::writeRecordFile(dir.string(), "x"), lab::RecordFileStatus::Foreign);  // a folder
    // The superuser is not held back by the mode of a folder, so this part would not fail as
    // expected for it.
    if (::geteuid() != 0) {
        put(path("old.pes"), "old");
        // The file itself stays writable, but no entry can be created or replaced in the folder.
        // The save must then fail with the old contents intact.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(lab::writeRecordFile(path("old.pes"), std::string(100, 'n')), lab::RecordFileStatus::WriteFailed);
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(contents(path("old.pes")), "old");
    }
    // old.pes exists only if the block above ran, so these counts also prove that no failed save
    // left a temporary.
    EXPECT_EQ(entries().size(), geteuid() != 0 ? 1u : 0u);
}

// A read-only report stays as it is, whoever saves over it; its folder is
// writable, so only the file's own mode can refuse.
TEST_F(RecordFiles, ReadOnlyFileIsNotReplaced)
{
    put(path("done.pes"), "submitted");
    fs::permissions(path("done.pes"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // This must hold for the superuser too, whom the system would let write, so the writer has to
    // look at the mode bits itself.
    EXPECT_EQ(lab::writeRecordFile(path("done.pes"), std::string(100, 'n')), lab::RecordFileStatus::WriteFailed);
    EXPECT_EQ(contents(path("done.pes")), "submitted");
    EXPECT_EQ(entries(), std::vector<std::string>{"done.pes"});
    fs::permissions(path("done.pes"), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(lab::writeRecordFile(path("done.pes"), std::string(100, 'n')), lab::RecordFileStatus::Ok);
    EXPECT_EQ(contents(path("done.pes")), std::string(100, 'n'));
}

TEST_F(RecordFiles, ReaderRefusesMissingShortAndForeignFiles)
{
    std::string good(100, '\0');
    // The saved flag, -1 as a 16-bit number. The reader takes a file for a report by these two
    // bytes: the z-filled file has the full length but is refused as foreign.
    good[70] = good[71] = '\xFF';
    put(path("good.pes"), good + "tail");
    // The flag is present, so only the missing last byte can cause the refusal.
    put(path("short.pes"), good.substr(0, 99));
    put(path("foreign.pes"), std::string(100, 'z'));
    struct Row {
        std::string file;
        lab::RecordFileStatus status;
    } rows[] = {{"", lab::RecordFileStatus::NoName},
                {path("none.pes"), lab::RecordFileStatus::Missing},
                {path("short.pes"), lab::RecordFileStatus::Short},
                {path("foreign.pes"), lab::RecordFileStatus::Foreign},
                {dir.string(), lab::RecordFileStatus::Foreign},
                {path("good.pes"), lab::RecordFileStatus::Ok}};
    for (const auto& r : rows) {
        std::string out = "untouched";
        EXPECT_EQ(lab::readRecordFile(r.file, 100, out), r.status) << r.file;
        // A good read returns exactly the 100 bytes asked for, without the tail; a refused one
        // must not touch the output string.
        EXPECT_EQ(out, r.status == lab::RecordFileStatus::Ok ? good : "untouched") << r.file;
    }
}

TEST_F(RecordFiles, SessionSavesTwiceIdenticallyAndReadsBack)
{
    SampleSession a(3);
    a.startNewWork({"Сидоров", "Иван", "Петрович", "РТ-1"}, path("s.pes"));
    // Without the flag the saved file would later be refused as foreign by readReport.
    a.ReportRecord.SavedFlag = -1;
    a.ReportRecord.P[2] = 42.5f;
    ASSERT_EQ(a.writeReport(), lab::RecordFileStatus::Ok);
    std::string first = contents(path("s.pes"));
    ASSERT_EQ(a.writeReport(), lab::RecordFileStatus::Ok);
    // The second save goes over a file of exactly the record's length, so no tail is added and the
    // bytes do not change.
    EXPECT_EQ(contents(path("s.pes")), first);

    SampleSession b(3);
    b.startReview(path("s.pes"));
    ASSERT_EQ(b.readReport(), lab::RecordFileStatus::Ok);
    EXPECT_EQ(b.ReportRecord, a.ReportRecord);
    EXPECT_EQ(b.ReviewMode, 1);
}

TEST(ReportSession, NewWorkResetsRecordFlagsAndMode)
{
    SampleSession s(3);
    s.ReportRecord.P[1] = 9;
    s.ReportRecord.SavedFlag = -1;
    s.TableFilled[2] = 1;
    s.MismatchFound = -1;
    s.ReviewMode = 1;
    s.SavedReportFileName = "old.pes";
    // The session is filled with leftovers beforehand, so each reset below is seen to happen and
    // is not just a default value.
    s.startNewWork({"Кузнецова", "Анна", "Сергеевна", "РТ-12345678901"}, "/tmp/x.pes");
    EXPECT_EQ(s.ReportRecord.P[1], 0);
    EXPECT_EQ(s.ReportRecord.SavedFlag, 0);
    EXPECT_EQ(s.TableFilled[2], 0);
    EXPECT_EQ(s.MismatchFound, 0);
    EXPECT_EQ(s.ReviewMode, 0);
    EXPECT_EQ(s.SavedReportFileName, "");
    EXPECT_EQ(s.ReportFileName, "/tmp/x.pes");
    EXPECT_EQ(s.ReportRecord.Surname.utf8(), "Кузнецова           ");
    // The group field holds ten characters, so the 14 given lose their last four.
    EXPECT_EQ(s.ReportRecord.Group.utf8(), "РТ-1234567");  // cut to 10
}

TEST_F(RecordFiles, RefusedReadLeavesRecordAsItWas)
{
    put(path("short.pes"), std::string(50, '\xFF'));
    SampleSession s(3);
    s.ReportRecord.P[1] = 5;
    s.ReportRecord.Surname = "Оставлен";
    Sample before = s.ReportRecord;
    // No name, a missing file and a file too short to hold a record: three refusals that must each
    // leave the record equal to the copy taken before.
    for (std::string f : {std::string(), path("none.pes"), path("short.pes")}) {
        s.SavedReportFileName = f;
        EXPECT_NE(s.readReport(), lab::RecordFileStatus::Ok);
        EXPECT_EQ(s.ReportRecord, before);
    }
}

// Random bytes of random lengths: the reader never reads past the file,
// refuses what is short or foreign with the record unchanged, and decodes
// the rest so that writing it again gives back the same bytes.
TEST(RecordFuzz, RandomBytesDecodeOrAreRefused)
{
    std::mt19937 rng(1200);
    const auto& l = Sample::layout();
    for (int n = 0; n < 100000; ++n) {
        std::size_t len = rng() % 140;
        std::string bytes(len, '\0');
        for (auto& c : bytes) c = static_cast<char>(rng());
        // The length test keeps the two indexes inside the string. Chance alone would set both
        // bytes about once in 65536 tries.
        if (len >= 72 && rng() % 2) bytes[70] = bytes[71] = '\xFF';
        Sample s;
        s.Count = 99;
        if (len < static_cast<std::size_t>(l.length())) {
            // The view ends exactly at the random length, so the refusal has to rest on the size
            // alone.
            ASSERT_THROW(l.read(std::string_view(bytes.data(), len), &s), std::invalid_argument);
            ASSERT_EQ(s.Count, 99);
            continue;
        }
        // The layout accepts any 100 bytes whatever the flag holds; checking the flag is left to
        // the file reader.
        l.read(bytes, &s);
        // Bytes are compared instead of records because random floats may be NaN, which does not
        // equal itself.
        ASSERT_EQ(l.write(&s), bytes.substr(0, 100));
    }
}

TEST_F(RecordFiles, FuzzedFilesThroughTheSession)
{
    std::mt19937 rng(70);
    for (int n = 0; n < 300; ++n) {
        std::size_t len = rng() % 130;
        std::string bytes(len, '\0');
        for (auto& c : bytes) c = static_cast<char>(rng());
        if (len >= 72 && rng() % 2) bytes[70] = bytes[71] = '\xFF';
        put(path("f.pes"), bytes);
        SampleSession s(1);
        s.ReportRecord.Count = 31;
        s.SavedReportFileName = path("f.pes");
        lab::RecordFileStatus st = s.readReport();
        // Worked out from the bytes and not from the branch above, since random bytes can form the
        // flag by chance as well.
        bool valid = len >= 100 && bytes[70] == '\xFF' && bytes[71] == '\xFF';
        ASSERT_EQ(st == lab::RecordFileStatus::Ok, valid);
        if (!valid) ASSERT_EQ(s.ReportRecord.Count, 31);
        else ASSERT_EQ(s.recordBytes(), bytes.substr(0, 100));
    }
}

}  // namespace

namespace {

// A record with self-typed elements between two fixed members.
struct Typed : lab::RecordHead {
    // An element is stored as a two-byte type code followed by a value whose size depends on the
    // code. The members behind the array therefore have no fixed place in the file.
    lab::VbArray<lab::SelfTyped, 3> V;
    std::int16_t After = 0;
    static const lab::RecordLayout& layout()
    {
        static const lab::RecordLayout l = [] {
            lab::RecordLayoutOf<Typed> d;
            lab::addRecordHead(d).selfTypedArray("V", &Typed::V).int16("After", &Typed::After);
            return d.build();
        }();
        return l;
    }
};

}  // namespace

TEST(RecordLayout, SelfTypedElementsPackByTheirCodes)
{
    const auto& l = Typed::layout();
    // The full length counts 16 bytes for each element, giving 122. The shortest form has bare
    // codes without values, giving 80.
    EXPECT_EQ(l.length(), 72 + 3 * 16 + 2);
    EXPECT_EQ(l.shortestDataLength(), 72 + 3 * 2 + 2);
    Typed t;
    // Fresh elements are empty and take two bytes each: 72 + 6 = 78.
    EXPECT_EQ(l.offsetOf("After", &t), 78);
    t.V[1].setDouble(2.5);
    t.V[2].setInt16(-3);
    t.V[3].setSingle(1.5f);
    t.After = 7;
    // A double takes 2 + 8 bytes, a 16-bit integer 2 + 2 and a single 2 + 4, which moves After to
    // 92. With its own two bytes the data ends at 94.
    EXPECT_EQ(l.offsetOf("After", &t), 72 + 10 + 4 + 6);
    EXPECT_EQ(l.dataLength(&t), 94);
    const std::string b = l.write(&t);
    ASSERT_EQ(b.size(), size_t(l.length()));
    EXPECT_EQ(b.substr(72, 2), std::string("\x05\x00", 2));
    EXPECT_EQ(b.substr(82, 4), std::string("\x02\x00\xFD\xFF", 4));
    EXPECT_EQ(b.substr(86, 2), std::string("\x04\x00", 2));
    EXPECT_EQ(b.substr(92, 2), std::string("\x07\x00", 2));
    // The writer fills the record up to its full length of 122 with zeros, so the file size does
    // not depend on the types held.
    EXPECT_EQ(b.substr(94), std::string(b.size() - 94, '\0'));
    Typed back;
    l.read(b.substr(0, 94), &back);  // a file that ends at its data
    EXPECT_EQ(back.V, t.V);
    EXPECT_EQ(back.After, 7);
    std::string foreign = b;
    // Byte 82 starts the code of V[2], after the ten bytes of V[1]. An unaccepted code must stop
    // the read, because the size of the value, and so the place of what follows, is unknown.
    foreign[82] = 3;
    Typed kept;
    EXPECT_THROW(l.read(foreign, &kept), lab::RecordFormatError);
    // One byte short of the data, so the last member is cut in half.
    EXPECT_THROW(l.read(b.substr(0, 93), &kept), lab::RecordFormatError);
    // Both refusals come after some elements could already be decoded, yet none of them may show
    // up in the record.
    EXPECT_EQ(kept.After, 0);
    EXPECT_EQ(kept.V, Typed{}.V);
}

// A self-typed single that holds a NaN (signalling or quiet, any sign and
// payload) is written back bit for bit after a read, as is an infinity.
TEST(RecordLayout, SelfTypedSinglesRoundTripEveryNaN)
{
    const auto& l = Typed::layout();
    Typed t;
    for (int i = 1; i <= 3; ++i) t.V[i].setSingle(1.0f);
    std::string b = l.write(&t);
    // The first, second and fifth patterns are signalling NaNs. Converting such a single to double
    // and back usually sets the quiet bit, turning 0x7F800001 into 0x7FC00001, so a round trip
    // through the numeric value alone would fail here. The last pattern is infinity.
    for (const std::uint32_t bits : {0x7F800001u, 0xFF80B000u, 0x7FC00000u, 0xFFFFFFFFu, 0x7FA5A5A5u, 0x7F800000u}) {
        const char le[4] = {char(bits), char(bits >> 8), char(bits >> 16), char(bits >> 24)};
        b.replace(74, 4, le, 4);  // V(1): code at 72, value at 74
        Typed back;
        l.read(b, &back);
        EXPECT_TRUE(std::isnan(back.V[1].value) || std::isinf(back.V[1].value)) << std::hex << bits;
        EXPECT_EQ(l.write(&back), b) << std::hex << bits;
    }
}

TEST_F(RecordFiles, SessionReadsARecordShorterThanItsLengthAndRefusesBadCodes)
{
    lab::ReportSessionOf<Typed> s(1);
    s.ReportRecord.SavedFlag = -1;
    s.ReportRecord.V[2].setDouble(4.0);
    const std::string bytes = Typed::layout().write(&s.ReportRecord);
    // V[1] and V[3] are empty, so the data takes 72 + 2 + 10 + 2 + 2 = 88 bytes of the 122. A file
    // cut there must still be read.
    put(path("short.pes"), bytes.substr(0, size_t(Typed::layout().dataLength(&s.ReportRecord))));
    lab::ReportSessionOf<Typed> r(1);
    r.startReview(path("short.pes"));
    EXPECT_EQ(r.readReport(), lab::RecordFileStatus::Ok);
    EXPECT_EQ(r.ReportRecord.V[2].value, 4.0);
    std::string bad = bytes;
    // V[1] is empty and takes bytes 72 and 73, so byte 74 begins the code of V[2].
    bad[74] = 9;
    put(path("bad.pes"), bad);
    lab::ReportSessionOf<Typed> q(1);
    q.startReview(path("bad.pes"));
    EXPECT_EQ(q.readReport(), lab::RecordFileStatus::Foreign);
    EXPECT_EQ(q.ReportRecord.V, Typed{}.V);
    // 76 bytes are fewer than the shortest possible record of 80, so the file counts as short
    // before any code is judged.
    put(path("cut.pes"), bytes.substr(0, 76));
    q.startReview(path("cut.pes"));
    EXPECT_EQ(q.readReport(), lab::RecordFileStatus::Short);
}
