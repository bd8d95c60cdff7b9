// The report record's bytes: every member at its offset for the three data
// ends (cleared, one band fixed, seven fixed), the 816-byte file, the reader
// walking the type codes, band fixing and clearing.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "trainers/receivertests/model/ReceiverRecord.h"
#include "trainers/receivertests/tests/model_fixture.h"

using namespace receivertests;

namespace {

// Offsets of the tail from T, in file order.
const std::pair<const char*, int> kTail[] = {
    {"Band_E", 0},   {"Band_P", 28},  {"Fo_E", 56},    {"Fo_P", 84},    {"Kreg_E", 112}, {"Kreg_P", 140},
    {"Pnom_E", 168}, {"Pmax_E", 196}, {"Pnom_P", 224}, {"Pmax_P", 252}, {"Fmin_E", 280}, {"Fmin_P", 294},
    {"Fmax_E", 308}, {"Fmax_P", 322}, {"Npr", 336},    {"Nfss", 338},   {"Ush", 340},    {"IfHz", 344},
    {"Qpr", 348},    {"Qpch", 350}};
// These offsets hold for any data, since nothing before Spk_E varies in length. The 28-byte steps
// are seven 4-byte singles, bands 1 to 7; element 0 of the arrays is not in the file.
const std::pair<const char*, int> kFixed[] = {{"Surname", 0}, {"FirstName", 20}, {"Patronymic", 40}, {"Group", 60},
                                              {"SavedFlag", 70}, {"Ep_E", 72},  {"Ep_P", 100},       {"Ssk_E", 128},
                                              {"Ssk_P", 156},  {"Szk_E", 184},   {"Szk_P", 212},     {"Spk_E", 240}};

// A record cleared and then fixed for bands 1 to the given number, all from the same entry texts.
// The result depends only on the number, so two calls can be compared.
ReceiverRecord fixedBands(int bands)
{
    ReceiverBench b = test::onBench();
    b.UpdateBench();
    ReceiverRecord r;
    // Clearing turns the self-typed elements from empty into int16 zeros, 4 bytes each instead of
    // 2. Without it the bands left unfixed would be shorter and the whole tail would move.
    ClearResults(b, r);
    EntryTexts t;
    // Each box gets its own number, "11.5" in box 1 and "51.5" in box 5, so a value found in the
    // file tells which box it came from.
    for (int i = 1; i <= 11; ++i)
        t[size_t(i)] = std::to_string(i * 10 + 1) + ".5";
    for (int k = 1; k <= bands; ++k)
        FixBand(b, r, k, t);
    return r;
}

template <class T>
T at(const std::string& bytes, int offset)
{
    // Copied out rather than read through a cast pointer, because offsets such as 242 are not
    // aligned for a double.
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

}  // namespace

TEST(Record, OffsetsForEveryDataEnd)
{
    const auto& l = ReceiverRecord::layout();
    EXPECT_EQ(l.length(), 816);
    EXPECT_EQ(l.fields().size(), 33u);
    struct Case {
        int bands, T;
    } cases[] = {{0, 296}, {1, 304}, {7, 352}};
    // T is 240 plus the lengths of Spk_E and Spk_P. An element is a 2-byte code and its value: 10
    // bytes as a double, 6 as a single, 4 as an int16. With one band fixed Spk_E takes 10 + 6 * 4
    // = 34 and Spk_P 6 + 6 * 4 = 30, so T = 304.
    for (const Case c : cases) {
        const ReceiverRecord r = fixedBands(c.bands);
        for (auto [name, off] : kFixed)
            EXPECT_EQ(l.offsetOf(name, &r), off) << name;
        EXPECT_EQ(l.offsetOf("Spk_P", &r), 240 + (c.bands * 10 + (7 - c.bands) * 4)) << c.bands;
        for (auto [name, off] : kTail)
            EXPECT_EQ(l.offsetOf(name, &r), c.T + off) << name << " with " << c.bands << " bands";
        // The last member, Qpch, starts at T + 350 and takes two bytes.
        EXPECT_EQ(l.dataLength(&r), c.T + 352);
    }
    // Never cleared: every element empty.
    const ReceiverRecord fresh;
    // Empty elements are bare 2-byte codes: 240 + 14 * 2 = 268.
    EXPECT_EQ(l.offsetOf("Band_E", &fresh), 268);
}

TEST(Record, FileBytes)
{
    ReceiverRecord r = fixedBands(1);
    r.Surname = "Иванов";
    r.SavedFlag = -1;
    const std::string bytes = ReceiverRecord::layout().write(&r);
    ASSERT_EQ(bytes.size(), 816u);
    // Text is stored in Windows-1251, one byte to a Cyrillic letter, and an assigned string is
    // filled with spaces to its 20 bytes.
    EXPECT_EQ(bytes.substr(0, 6), "\xC8\xE2\xE0\xED\xEE\xE2");
    EXPECT_EQ(bytes.substr(6, 14), std::string(14, ' '));
    EXPECT_EQ(bytes.substr(20, 20), std::string(20, '\0'));  // never assigned
    EXPECT_EQ(at<std::int16_t>(bytes, 70), -1);
    // Spk_E: a double for band 1, then six int16 zeros; Spk_P a single, then zeros.
    EXPECT_EQ(at<std::int16_t>(bytes, 240), 5);
    EXPECT_EQ(at<double>(bytes, 242), 51.5);
    EXPECT_EQ(at<std::int16_t>(bytes, 250), 2);
    EXPECT_EQ(at<std::int16_t>(bytes, 252), 0);
    EXPECT_EQ(at<std::int16_t>(bytes, 274), 4);
    EXPECT_EQ(at<float>(bytes, 276), r.Spk_P[1].value);
    const int T = 304;
    EXPECT_EQ(at<float>(bytes, T + 56), 11.5f);          // Fo_E
    EXPECT_EQ(at<float>(bytes, T + 84), r.Fo_P[1]);      // Fo_P
    // Box 9 feeds Fmin and box 8 feeds Fmax, so the two must not be swapped.
    EXPECT_EQ(at<std::int16_t>(bytes, T + 280), 92);     // Fmin_E «91.5» to even
    EXPECT_EQ(at<std::int16_t>(bytes, T + 308), 82);     // Fmax_E «81.5»
    EXPECT_EQ(at<std::int32_t>(bytes, T + 344), r.IfHz);
    EXPECT_EQ(at<std::int16_t>(bytes, T + 350), 50);
    // The data ends at 656 here; the remaining 160 bytes are zero filling up to the fixed file
    // length.
    EXPECT_EQ(bytes.substr(size_t(T + 352)), std::string(size_t(816 - T - 352), '\0'));
}

TEST(Record, ReadBackAndRefusals)
{
    const auto& l = ReceiverRecord::layout();
    for (int bands : {0, 1, 7}) {
        ReceiverRecord r = fixedBands(bands);
        const std::string bytes = l.write(&r);
        ReceiverRecord back;
        l.read(bytes, &back);
        EXPECT_EQ(back, r);
        // An older writer that stopped at the data end.
        ReceiverRecord cut;
        l.read(bytes.substr(0, size_t(l.dataLength(&r))), &cut);
        EXPECT_EQ(cut, r);
        // One byte short of the data: refused, record untouched.
        ReceiverRecord keep = fixedBands(2);
        // The target already holds two other bands, so a reader that stored members before finding
        // the data short would show up in the comparison below.
        const ReceiverRecord before = keep;
        try {
            l.read(bytes.substr(0, size_t(l.dataLength(&r) - 1)), &keep);
            ADD_FAILURE() << "short accepted";
        } catch (const lab::RecordFormatError& e) {
            EXPECT_EQ(e.kind, lab::RecordFormatError::Short);
        }
        EXPECT_EQ(keep, before);
    }
    // The cast gives the temporary an address; it lives until the end of the statement, by which
    // time write has returned the bytes.
    std::string bytes = l.write(&static_cast<const ReceiverRecord&>(fixedBands(3)));
    // Elements 1 and 2 take 10 bytes each as doubles, so byte 260 is the low byte of the third
    // type code.
    bytes[240 + 10 + 10] = 7;  // third element of Spk_E
    ReceiverRecord keep;
    try {
        l.read(bytes, &keep);
        ADD_FAILURE() << "foreign accepted";
    } catch (const lab::RecordFormatError& e) {
        EXPECT_EQ(e.kind, lab::RecordFormatError::Foreign);
    }
    EXPECT_EQ(keep, ReceiverRecord{});
}

TEST(Record, RandomBytesNeverReadPastTheEnd)
{
    const auto& l = ReceiverRecord::layout();
    std::mt19937 gen(4);
    const std::string good = l.write(&static_cast<const ReceiverRecord&>(fixedBands(4)));
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 0 to 816, so both the empty and the complete file occur.
        std::string b = good.substr(0, gen() % 817);
        // Up to three bytes become values 0 to 7, a range that holds the codes 2, 4 and 5. A
        // changed code can still be valid and then shifts everything after it.
        for (int flips = int(gen() % 4); flips > 0 && !b.empty(); --flips)
            b[gen() % b.size()] = char(gen() % 8);
        ReceiverRecord r;
        try {
            l.read(b, &r);
            EXPECT_LE(l.dataLength(&r), int(b.size()));
        } catch (const lab::RecordFormatError&) {
            // A refused read must leave the record as it was constructed.
            EXPECT_EQ(r, ReceiverRecord{});
        }
    }
}

TEST(Record, FixingAndClearing)
{
    ReceiverBench b = test::onBench();
    b.BandFmin[3] = 3900;
    b.BandFmax[3] = 5900;
    b.UpdateBench();
    ReceiverRecord r;
    r.Surname = "Петров";
    EntryTexts t;
    // Box 8 goes to Fmax_E, 9 to Fmin_E, 5 to Spk_E and 2 to Ep_E. Halves round to the even
    // number, so 12.5 gives 12 while 13.5 gives 14.
    t[8] = "12.5";
    t[9] = "13.5";
    t[5] = "1.25";
    t[2] = " 5";
    FixBand(b, r, 3, t);
    EXPECT_EQ(b.BandFixed[3], 1);
    EXPECT_EQ(r.Fmax_E[3], 12);
    EXPECT_EQ(r.Fmin_E[3], 14);
    EXPECT_EQ(r.Spk_E[3].code, lab::SelfTyped::kDouble);
    EXPECT_EQ(r.Spk_E[3].value, 1.25);
    EXPECT_EQ(r.Spk_P[3].code, lab::SelfTyped::kSingle);
    EXPECT_EQ(r.Spk_P[3].value, double(b.IfChannelSelectivity));
    EXPECT_EQ(r.Ep_E[3], 5.0f);
    EXPECT_EQ(r.Fo_E[3], 0.0f);  // an empty box
    EXPECT_EQ(r.Fo_P[3], b.TuningFrequency);
    EXPECT_EQ(r.Fmin_P[3], 3900);
    EXPECT_EQ(r.Pnom_P[3], b.NominalPower);
    EXPECT_EQ(r.Npr, b.PreselectorCircuits);
    // Fixing a band leaves its bandwidth at zero; DrawFidelityCurves fills that in.
    EXPECT_EQ(r.Band_P[3], 0.0f);
    ClearResults(b, r);
    EXPECT_EQ(b.BandFixed[3], 0);
    EXPECT_EQ(r.Fo_P[3], 0.0f);
    // Back to a 4-byte int16 zero, not to an empty element, so a cleared record has its tail at
    // 296. The student's name survives the clearing.
    EXPECT_EQ(r.Spk_E[3].code, lab::SelfTyped::kInt16);
    EXPECT_EQ(r.Npr, 0);
    EXPECT_EQ(r.Surname.trimmed(), "Петров");
}
