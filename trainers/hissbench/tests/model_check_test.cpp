// The results check: the 10 % rule per column, entries read by their
// leading number, and a defined verdict for anything the table may hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "trainers/hissbench/tests/model_fixture.h"

namespace hissbench {
namespace {

using Entries = std::array<std::string, ResultColumns>;

// Gives every column the same text, so that one CheckResults call judges an entry against all the
// columns at once.
Entries allEntries(const std::string& text)
{
    Entries e;
    e.fill(text);
    return e;
}

// Every column's quantity set so that its expected value is 100 in the
// header's unit.
NoiseBench hundredEverywhere()
{
    NoiseBench b;
    b.DecimalSeparator = '.';
    b.Rin = b.GainK = b.UoutEsh = b.Rsh = b.UoutIsh = b.UoutCor = b.RgOpt = b.Ksh = b.KshMin = b.Tsh = 100;
    // Esh, Gsh, Ish and Gcor are held in base units and scaled for the table by 1e9, 1e6, 1e12 and
    // 1e3; the fields set to a plain 100 above are already in their header's unit.
    b.Esh = 100e-9f;
    b.Gsh = 100e-6f;
    b.Ish = 100e-12f;
    b.Gcor = 100e-3f;
    return b;
}

// Each quantity gets a value of its own, so two columns swapped in the table show up as a wrong
// text. Columns 12 and 13 have two decimals (2.346 reads "2.35"), the others one (431.66 nV reads
// "431.7").
TEST(ResultColumns, EachColumnShowsItsOwnQuantityInTheHeadersUnit)
{
    NoiseBench b;
    b.DecimalSeparator = '.';
    b.Rin = 2700;
    b.GainK = 57.69f;
    b.UoutEsh = 24.9f;
    b.Rsh = 115.2f;
    b.Esh = 431.66e-9f;
    b.UoutIsh = 87.5f;
    b.Gsh = 197.7e-6f;
    b.Ish = 565.5e-12f;
    b.UoutCor = 25.1f;
    b.Gcor = 24.49e-3f;
    b.RgOpt = 223.4f;
    b.Ksh = 2.346f;
    b.KshMin = 1.876f;
    b.Tsh = 394.1f;
    const char* texts[] = {"2700.0", "57.7", "24.9", "115.2", "431.7", "87.5", "197.7",
                           "565.5", "25.1", "24.5", "223.4", "2.35", "1.88", "394.1"};
    const char* headers[] = {"Rвх, Ом", "К", "Uвых.eш, мкВ", "Rш, Ом", "Eш, нВ", "Uвых.iш, мкВ", "Gш, мкСм",
                             "Iш, пА", "Uвых.кор, мкВ", "Gкор, мСм", "Rг.опт, Ом", "Кш", "Кш.мин", "Тш, К"};
    // Columns are numbered from 1 in AnswerText and ExpectedValue, while kResultColumns and the
    // arrays here start at 0, hence the c - 1.
    for (int c = 1; c <= ResultColumns; ++c) {
        EXPECT_EQ(b.AnswerText(c), texts[c - 1]) << "column " << c;
        EXPECT_STREQ(kResultColumns[c - 1].Header, headers[c - 1]);
    }
    // The separator is applied when the text is made, so changing it needs no new calculation.
    b.DecimalSeparator = ',';
    EXPECT_EQ(b.AnswerText(13), "1,88");
}

TEST(CheckResults, TenPerCentEitherWayPasses)
{
    const NoiseBench b = hundredEverywhere();
    struct Case {
        const char* entry;
        bool passes;
    };
    // Several entries pin down how the number is read. "110,5" fails because the comma is a
    // decimal point: cut at the comma it would be 110 and pass. "1e2" fails because no exponent is
    // read: as 100 it would pass. "95x" passes on its leading 95, and leading blanks are skipped.
    // Both limits belong to the passing range.
    const Case cases[] = {
        {"100", true},     {"110", true},       {"90", true},      {" 110", true},
        {"110.0001", false}, {"89.9999", false}, {"111", false},   {"0", false},
        {"", false},       {"abc", false},      {"-100", false},   {"95x", true},
        {"105,7", true},   {"110,5", false},  {"1e400", false},   {"1e2", false},      {"  99.5  ", true},
        // Just beyond 10 % in double precision, 10 % exactly once rounded to
        // single: the entry and the deviation stay doubles here.
        {"110.00000001", false}, {"89.99999999", false}, {"110.000000000001", false},
        {"109.99999999", true}, {"90.00000001", true},
    };
    // The limit cases hold only if the expected value is 100 exactly after scaling in single
    // precision; a last-digit error in, say, 100e-9f · 1e9 could turn the verdict on "110" or
    // "90". The test therefore stops here if a column is off.
    for (int col = 1; col <= ResultColumns; ++col)
        ASSERT_EQ(b.ExpectedValue(col), 100.0f) << "column " << col;
    for (const Case& c : cases) {
        const CheckOutcome out = b.CheckResults(allEntries(c.entry));
        for (int col = 0; col < ResultColumns; ++col) {
            SCOPED_TRACE(::testing::Message() << "entry '" << c.entry << "' column " << col + 1);
            EXPECT_EQ(out.Columns[col].Passed, c.passes);
            EXPECT_EQ(out.Columns[col].Color, c.passes ? ColorLightGreen : ColorLightRed);
        }
    }
}

// Under Russian settings the answer labels show "1,88"; typed as read, the
// comma counts as the point.
TEST(CheckResults, ACommaTypedAsShownIsTheDecimalPoint)
{
    // Only column 13, index 12, changes; the other columns keep 100 and the matching entry.
    NoiseBench b = hundredEverywhere();
    b.KshMin = 1.876f;
    b.DecimalSeparator = ',';
    ASSERT_EQ(b.AnswerText(13), "1,88");
    Entries e = allEntries("100");
    e[12] = b.AnswerText(13);
    // Read as 1.88 the entry is 0.2 % above 1.876 and passes. Cut at the comma it would be 1,
    // about 47 % too low, which is the failing entry tried next.
    EXPECT_TRUE(b.CheckResults(e).Columns[12].Passed);
    e[12] = "1";
    EXPECT_FALSE(b.CheckResults(e).Columns[12].Passed);
    EXPECT_EQ(NyquistVoltage("293", "100", "10"), NyquistVoltage("293", "100", "10,0"));
    EXPECT_EQ(NyquistVoltage("293", "100,5", "10"), NyquistVoltage("293", "100.5", "10"));
}

TEST(CheckResults, AnEntryBeyondEveryNumberFails)
{
    const NoiseBench b = hundredEverywhere();
    CheckOutcome out;
    // A 1 with 400 zeros exceeds the largest double, about 1.8e308. A conversion that reports
    // overflow by an exception must not let it escape; the entry simply fails in each column. The
    // outcome is declared outside the macro so that the loop below can read it.
    EXPECT_NO_THROW(out = b.CheckResults(allEntries("1" + std::string(400, '0'))));
    for (const ColumnVerdict& v : out.Columns)
        EXPECT_EQ(v.Color, ColorLightRed);
}

TEST(CheckResults, ComparesTheSinglePrecisionValue)
{
    NoiseBench b;
    b.KshMin = 1.3f;  // stored as 1.29999995…
    Entries e;
    e[12] = "1.43";   // 10.0000038 % above the stored value
    // Widening to double keeps the rounding error of the stored 1.3f. The limits therefore lie
    // slightly lower than those of 1.3, at about 1.42999995 and 1.16999996, which puts 1.43
    // outside and 1.17 inside.
    const double P = b.KshMin;
    ASSERT_GT(std::fabs(1.43 - P) * 100 / P, 10);
    EXPECT_FALSE(b.CheckResults(e).Columns[12].Passed);
    e[12] = "1.17";   // 9.99999… % below it
    EXPECT_TRUE(b.CheckResults(e).Columns[12].Passed);
}

TEST(CheckResults, NoPositiveFiniteExpectedValueFailsWhateverTheEntry)
{
    // A percentage of zero, NaN or infinity has no meaning, and with a negative value the sign of
    // the quotient turns round, so these expected values must fail before the 10 % comparison can
    // decide.
    const float bad[] = {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (float P : bad) {
        NoiseBench b = hundredEverywhere();
        b.Rin = P;
        b.UoutCor = P;
        Entries e = allEntries("100");
        // For 0 and -5 the entry repeats the expected value itself, so the deviation is nil and
        // only the check on the expected value can make it fail. NaN and the infinities are met
        // with "inf". Column 9 keeps the entry "100".
        e[0] = std::isfinite(P) ? std::to_string(P) : "inf";
        CheckOutcome out;
        EXPECT_NO_THROW(out = b.CheckResults(e));
        EXPECT_FALSE(out.Columns[0].Passed) << P;
        EXPECT_FALSE(out.Columns[8].Passed) << P;
        EXPECT_EQ(out.Columns[0].Color, ColorLightRed);
        // The other columns are judged as always.
        EXPECT_TRUE(out.Columns[1].Passed);
        EXPECT_TRUE(out.Columns[13].Passed);
    }
}

TEST(CheckResults, EmptyTableAfterARepetitionIsAllRedWithZeroAnswers)
{
    NoiseBench b = testing::benchWith(100, 1e-3f, 100);
    // With SA3 = 1 the update captures Uвых.eш. The assertion that it is above zero makes the
    // zeros after ClearResults meaningful, as the column was not empty beforehand.
    b.SwitchSA3 = 1;
    b.UpdateBench();
    ASSERT_GT(b.UoutEsh, 0);
    b.ClearResults();
    for (int c = 1; c <= ResultColumns; ++c)
        EXPECT_EQ(b.ExpectedValue(c), 0) << "column " << c;
    // Empty entries meet expected values of zero: nothing typed against nothing measured must not
    // count as a match.
    const CheckOutcome out = b.CheckResults(Entries{});
    for (const ColumnVerdict& v : out.Columns) {
        EXPECT_FALSE(v.Passed);
        EXPECT_EQ(v.Color, ColorLightRed);
    }
    EXPECT_EQ(out.Columns[2].ExpectedText, "0.0");
}

TEST(CheckResults, ExactValuesOfTheMomentAndTheirDisplayForms)
{
    NoiseBench b = testing::benchWith(100, 1e-3f, 100);
    // Noise voltage goes with the square root of the bandwidth, so 1 kHz instead of 100 kHz gives
    // √(1/100) = 0.1 of Eш, about 43.17 nV.
    b.VoltmeterBandwidth = 1000;
    b.UpdateBench();
    // Rвх = 100 · 26 Ω + 100 Ω; Eш at 1 kHz a tenth of 431.65 nV.
    Entries e;
    // 2450 is 250 below 2700, or 9.3 %, and passes; 47.6 is about 10.3 % above 43.17 and fails.
    e[0] = "2450";
    e[4] = "47.6";
    const CheckOutcome out = b.CheckResults(e);
    EXPECT_EQ(out.Columns[0].ExpectedText, "2700.0");
    EXPECT_FLOAT_EQ(out.Columns[0].Expected, 2700);
    EXPECT_TRUE(out.Columns[0].Passed);
    EXPECT_EQ(out.Columns[4].ExpectedText, "43.2");
    EXPECT_FALSE(out.Columns[4].Passed);
    // Uвых.* never measured: red.
    EXPECT_FALSE(out.Columns[5].Passed);
    EXPECT_FALSE(out.Columns[8].Passed);
}

}  // namespace
}  // namespace hissbench
