// The converter's entry validator and the checks of its three report parts,
// run over crafted records.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "shell/core/ReportCellRuns.h"
#include "shell/core/Validation.h"
#include "trainers/mixerstage/model/ReportCells.h"
#include "trainers/mixerstage/model/ReportRecord.h"

namespace {

using namespace mixerstage;

// One row of the entry test. The box name and the range select the rules, the typed text runs
// through them, and the last three members are compared with what comes out.
struct EntryCase {
    const char* box;
    float min, max;
    const char* typed;
    const char* text;      // what the box ends with
    float stored;          // NAN: nothing accepted
    const char* message;   // first message, or ""
};

// The rows with a range of -1000 to 1000 keep a leading minus; the boxes starting at 0 refuse it,
// show "0" and store 0 with a message. A comma turns into a point, and a minus inside the text
// ends the number, so "5-3" stays in the box but stores 5. An empty box stores 0 without a
// message. The range message puts a blank before a bound that isn't negative, hence "Range-1000-
// 1000" beside "Range 0- 10000".
const EntryCase kEntries[] = {
    {"Text_Table10_DF_С3С18_E", -1000, 1000, "-12,5", "-12.5", -12.5f, ""},
    {"Text_Table10_C9C6_С3С18_E", -1000, 1000, "5-3", "5-3", 5.0f, ""},
    {"Text_Table10_Beta_С3С18_E", -1000, 1000, "-137", "-137", -137.0f, ""},
    {"Text_Table10_C9_С3С18_E", -1000, 1000, "-104,7", "-104.7", -104.7f, ""},
    {"Text_Table11_Spk_fcmax_E", -1000, 1000, "-2,5", "-2.5", -2.5f, ""},
    {"Text_Table11_Szk_fcmin_E", -1000, 1000, "-1", "-1", -1.0f, ""},
    {"Text_Table7_Uout_Uin_E", 0, 10000, "-12,5", "0", 0.0f, "   ERROR: Это цифровое поле!"},
    {"Text_Table10_Fc_С3С18_E", 0, 10000, "-1", "0", 0.0f, "   ERROR: Это цифровое поле!"},
    {"Text_Table7_Uout_Uin_E", 0, 10000, "1,2,3", "1.230", 1.23f, ""},
    {"Text_Table7_Uout_Uin_E", 0, 10000, " 12", " 12", 12.0f, ""},
    {"Text_Table7_Uout_Uin_E", 0, 10000, "мВ", "0", 0.0f, "   ERROR: Это цифровое поле!"},
    {"Text_Table7_Uout_Uin_E", 0, 10000, "", "", 0.0f, ""},
    {"Text_Table10_DF_С3С18_E", -1000, 1000, "1500", "0", 0.0f, "   ERROR: Out of Range-1000- 1000"},
    {"Text_Table7_Uout_Uin_E", 0, 10000, "12000", "0", 0.0f, "   ERROR: Out of Range 0- 10000"},
};

TEST(ConverterEntry, ValidatorCases)
{
    for (const EntryCase& c : kEntries) {
        const auto out = lab::enterText(c.typed, entryRules(c.box, c.min, c.max));
        // The expectations below are the same lines for every row, so the trace is what tells
        // which box and text failed.
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
        EXPECT_EQ(out.text, c.text);
        if (std::isnan(c.stored)) EXPECT_FALSE(out.stored);
        else {
            // ASSERT leaves the test here when nothing was stored, so the empty optional isn't
            // dereferenced on the next line.
            ASSERT_TRUE(out.stored);
            EXPECT_FLOAT_EQ(*out.stored, c.stored);
        }
        // This tests the first character: an empty string means that no message at all may appear,
        // not merely that the first one goes unchecked.
        if (*c.message) {
            ASSERT_FALSE(out.messages.empty());
            EXPECT_EQ(out.messages.front(), c.message);
        } else {
            EXPECT_TRUE(out.messages.empty());
        }
    }
}

// A property test: whatever the text, a value that gets stored must be finite and inside the range
// of its box.
TEST(ConverterEntry, RandomKeystrokesAndPastesNeverStoreANonFiniteValue)
{
    // The longer pieces stand for pastes. Five times "99999999" already makes 40 digits, about
    // 1e40, which is beyond the largest single of about 3.4e38.
    const std::string alphabet[] = {"-", ".", ",", " ", "0", "1", "5", "9", "e", "Ж", "1-2", "+", "\t", "99999999"};
    // The seed is fixed and the generator's sequence is standardised, so a failing text comes back
    // on every run.
    std::mt19937 gen(26);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        // Gives 0 to 7 pieces, so the empty text is drawn as well.
        const int n = static_cast<int>(gen() % 8);
        for (int i = 0; i < n; ++i) text += alphabet[gen() % std::size(alphabet)];
        const bool signedBox = gen() % 2;
        const auto rules = signedBox ? entryRules("Text_Table10_DF_С3С18_E", -1000, 1000)
                                     : entryRules("Text_Table8_Uin_F_E", 0, 10000);
        const auto out = lab::enterText(text, rules);
        // Storing nothing is allowed here; only a stored value has to meet the limits.
        if (out.stored) {
            EXPECT_TRUE(std::isfinite(*out.stored)) << text;
            EXPECT_GE(*out.stored, rules.min) << text;
            EXPECT_LE(*out.stored, rules.max) << text;
        }
        // A box that starts at 0 must not even show a minus, whether or not a value was stored.
        if (!signedBox) { EXPECT_EQ(out.text.find('-'), std::string::npos) << text; }
    }
}

// A record whose part-2 cells hold (P, E) pairs.
struct Part2 {
    ReportRecord r;
    lab::TableFlags filled{11};
    // The cells are bound to the record's layout and not to r. The record itself is passed on each
    // run, so a test may change r between two checks.
    lab::BoundCells cells{partTwoCells().cells, ReportRecord::layout()};
    lab::PartCheck check(const lab::PartRoutine& routine, const lab::CheckRule& rule)
    {
        return lab::runCheck(cells, routine, &r, filled, rule);
    }
};

// Finds the colour that a check gave to one cell and index, or -1 if the check never visited it,
// so that a skipped cell doesn't pass for a coloured one.
int colourOf(const lab::PartCheck& c, int cell, int index)
{
    for (const auto& v : c.colors)
        if (v.visit == lab::CellVisit{cell, index}) return v.color;
    return -1;
}

TEST(ConverterChecks, PartTwoColoursByTheTenPercentRule)
{
    Part2 p;
    // Everything else passes.
    for (int i = 1; i <= 7; ++i) p.r.Table7_Uout_Uin_P[i] = 0.01f, p.r.Table7_Uout_Uin_E[i] = 10;
    // The expected members are in hertz and volts, the entered ones in kilohertz and millivolts:
    // 465000 stands against 465, and 0.001 against 1.
    for (int i = 1; i <= 10; ++i) {
        p.r.Table8_F_Uin_P[i] = 465000, p.r.Table8_F_Uin_E[i] = 465;
        p.r.Table8_Uin_F_P[i] = 0.001f, p.r.Table8_Uin_F_E[i] = 1;
        p.r.Table9_Fo_С3С18_P[i] = 465000, p.r.Table9_Fo_С3С18_E[i] = 465;
        p.r.Table9_Uout_С3С18_P[i] = 0.0123f, p.r.Table9_Uout_С3С18_E[i] = 12.3f;
        p.r.Table9_P_С3С18_P[i] = 10000, p.r.Table9_P_С3С18_E[i] = 10;
        p.r.Table9_dF_С3С18_P[i] = 5000, p.r.Table9_dF_С3С18_E[i] = 5;
    }
    // (520 - 465) / 465 is 0.118, so this cell has to turn red.
    p.r.Table8_F_Uin_E[2] = 520;  // 11.8 % off
    // The deviation is 1 / 10. The cell is expected green below, so the limit itself still passes.
    p.r.Table9_P_С3С18_E[3] = 11;  // exactly 10 %
    // With an entered 10 against an expected 0, the normal check colours the cell red and goes on,
    // while the review check stops there.
    p.r.Table7_Uout_Uin_P[4] = 0;  // no expected value
    const auto& cells = partTwoCells();
    const auto normal = p.check(cells.check, kPartCheck);
    EXPECT_FALSE(normal.failed);
    EXPECT_TRUE(normal.mismatch);
    // Seven cells of table 7, two columns of ten in table 8 and four columns of ten in table 9. No
    // flag in filled was set, yet all of them are visited.
    EXPECT_EQ(normal.colors.size(), 7u + 20u + 40u);  // finalised or not
    EXPECT_EQ(colourOf(normal, 1, 2), lab::kColorLightRed);
    EXPECT_EQ(colourOf(normal, 1, 1), lab::kColorLightGreen);
    EXPECT_EQ(colourOf(normal, 4, 1), lab::kColorLightGreen);  // 12.3 mV of 0.0123 V
    EXPECT_EQ(colourOf(normal, 5, 3), lab::kColorLightGreen);
    EXPECT_EQ(colourOf(normal, 0, 4), lab::kColorLightRed);
    // The order: table 7, then per channel frequency before voltage, then table 9 column by column.
    EXPECT_EQ(normal.colors[7].visit, (lab::CellVisit{1, 1}));
    EXPECT_EQ(normal.colors[8].visit, (lab::CellVisit{2, 1}));
    // Tables 7 and 8 take 7 + 20 visits, so position 27 is the first cell of table 9.
    EXPECT_EQ(normal.colors[27].visit, (lab::CellVisit{3, 1}));
    EXPECT_EQ(normal.colors[28].visit, (lab::CellVisit{4, 1}));

    // Review: black for a pass, and the expected 0 ends the check at its cell.
    const auto review = p.check(cells.reviewCheck, kReviewCheck);
    EXPECT_TRUE(review.failed);
    // Elements 1 to 3 of table 7 pass and are coloured; element 4 has the expected 0 and ends the
    // run without a colour of its own.
    EXPECT_EQ(review.colors.size(), 3u);
    EXPECT_EQ(review.colors[0].color, lab::kColorBlack);
}

TEST(ConverterChecks, ReviewOfARecordWithoutExpectedValuesStopsAtTheFirstCell)
{
    for (int part = 1; part <= 3; ++part) {
        // A new record holds 0 in the expected members, so the very first cell of each part has
        // nothing to be divided by.
        ReportRecord r;
        lab::TableFlags filled{11};
        const auto& cells = partCells(part);
        lab::BoundCells bound(cells.cells, ReportRecord::layout());
        const auto c = lab::runCheck(bound, cells.reviewCheck, &r, filled, kReviewCheck);
        EXPECT_TRUE(c.failed) << part;
        EXPECT_TRUE(c.colors.empty()) << part;
    }
}

TEST(ConverterChecks, ValuesTooLargeForTheCheckEndIt)
{
    ReportRecord r;
    lab::TableFlags filled{11};
    // The entered 3e38 mV is 3e35 V, and divided by 1e-30 that gives about 3e65, far beyond single
    // precision. Unlike an expected 0, this ends the normal check as well as the review.
    r.Table7_Uout_Uin_P[1] = 1e-30f;
    r.Table7_Uout_Uin_E[1] = 3e38f;
    const auto& cells = partTwoCells();
    lab::BoundCells bound(cells.cells, ReportRecord::layout());
    EXPECT_TRUE(lab::runCheck(bound, cells.reviewCheck, &r, filled, kReviewCheck).failed);
    EXPECT_TRUE(lab::runCheck(bound, cells.check, &r, filled, kPartCheck).failed);
}

TEST(ConverterChecks, PartThreeJudgesSignedValuesAgainstTheirMagnitude)
{
    ReportRecord r;
    lab::TableFlags filled{11};
    const auto& cells = partThreeCells();
    lab::BoundCells bound(cells.cells, ReportRecord::layout());
    for (int i = 1; i <= 10; ++i) {
        r.Table10_Fc_С3С18_P[i] = 300000, r.Table10_Fc_С3С18_E[i] = 300;
        r.Table10_Uout_С3С18_P[i] = 0.05f, r.Table10_Uout_С3С18_E[i] = 50;
        r.Table10_Beta_С3С18_P[i] = -63, r.Table10_Beta_С3С18_E[i] = -63;
        // -4.25e-11 F is -42.5 pF, so the capacitance cells scale by 1e12 and keep the sign.
        r.Table10_C9_С3С18_P[i] = -4.25e-11f, r.Table10_C9_С3С18_E[i] = -42.5f;
        r.Table10_C9C6_С3С18_P[i] = -1.425e-10f, r.Table10_C9C6_С3С18_E[i] = -142.5f;
        // The deviation is 1 kHz of a magnitude of 20 kHz, 5 %, and passes although both values
        // are negative.
        r.Table10_DF_С3С18_P[i] = -20000, r.Table10_DF_С3С18_E[i] = -21;
    }
    r.Table10_С6_P = 1e-10f, r.Table10_С6_E = 100;
    r.Table11_Uin_fc_fcmax_P = 0.005f, r.Table11_Uin_fc_fcmax_E = 5;
    r.Table11_Spk_fcmax_P = -2.5f, r.Table11_Spk_fcmax_E = -2.6f;
    // fмин block left at 0.
    const auto c = lab::runCheck(bound, cells.check, &r, filled, kPartCheck);
    EXPECT_FALSE(c.failed);
    for (const auto& v : c.colors) {
        // Cells 7 and 9 are the two fмакс cells filled above. Cells 8, 10 and 11 still expect 0
        // and turn red, whereas the fмин cells from 12 on turn black.
        if (v.visit.cell <= 6 || v.visit.cell == 7 || v.visit.cell == 9)
            EXPECT_EQ(v.color, lab::kColorLightGreen) << v.visit.cell << " " << v.visit.index;
        else if (v.visit.cell >= 12)
            EXPECT_EQ(v.color, lab::kColorBlack) << "fмин, expected 0";
        else
            EXPECT_EQ(v.color, lab::kColorLightRed) << "fмакс, expected 0";
    }
    EXPECT_FALSE(c.mismatch);
    // The capacitance rows compare unrounded.
    for (int k : {3, 4, 6}) EXPECT_FALSE(cells.cells[k].singleDeviation);
    // Review: the passing negative entries black.
    r.Table11_Uin_fp_fcmax_P = r.Table11_Uin_fz_fcmax_P = r.Table11_Szk_fcmax_P = 1;
    // The review check would end at an expected 0, so each cell left empty gets a 1 before it
    // runs.
    r.Table11_Uin_fc_fcmin_P = r.Table11_Uin_fp_fcmin_P = r.Table11_Spk_fcmin_P = 1;
    r.Table11_Uin_fz_fcmin_P = r.Table11_Szk_fcmin_P = 1;
    const auto rv = lab::runCheck(bound, cells.reviewCheck, &r, filled, kReviewCheck);
    EXPECT_FALSE(rv.failed);
    EXPECT_EQ(colourOf(rv, 5, 1), lab::kColorBlack);  // df −21 of −20 kHz
}

TEST(ConverterChecks, PartOneOrderAndFinalisedTablesOnly)
{
    ReportRecord r;
    lab::TableFlags filled{11};
    // Only tables 1, 2 and 4 count as finalised; part one passes over the others.
    filled[1] = filled[4] = filled[2] = 1;
    r.Table1_Fo_P = 465000;
    const auto& cells = partOneCells();
    lab::BoundCells bound(cells.cells, ReportRecord::layout());
    const auto c = lab::runCheck(bound, cells.check, &r, filled, kPartCheck);
    // Table 1's four cells, table 4's five, then table 2 row by row, left first.
    ASSERT_EQ(c.colors.size(), 4u + 5u + 14u);
    EXPECT_EQ(c.colors[0].visit, (lab::CellVisit{0, 0}));
    // Table 1 fills positions 0 to 3, so table 4 starts at 4 and, with its five cells, table 2
    // starts at 9.
    EXPECT_EQ(c.colors[4].visit, (lab::CellVisit{7, 0}));
    EXPECT_EQ(c.colors[9].visit, (lab::CellVisit{4, 1}));
    EXPECT_EQ(c.colors[10].visit, (lab::CellVisit{5, 1}));
    const auto fill = lab::runFill(bound, cells.fill, &r, filled, '.');
    ASSERT_FALSE(fill.empty());
    // 465000 Hz is shown in kilohertz with one decimal, using the point passed to runFill.
    EXPECT_EQ(fill[0].expectedText, "465.0");
    EXPECT_EQ(fill[0].enteredText, "0.0");
}

}  // namespace
