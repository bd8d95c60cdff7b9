// The scaled 10 % rule of the second-generation report parts, and the fill
// and check runs over cells as data, on a small made-up two-table record.
#include "shell/core/ReportCellRuns.h"
#include "platform/core/VbRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace lab;

// ---- The rule against an independent recomputation --------------------

struct ScaledCase {
    float e, p;
    CellScale s;
    bool single;
};

// One line each, written from the rule as the reports state it.
bool failsInEntryUnit(const ScaledCase& c)
{
    const double sp = c.s.divides ? double(c.p) / c.s.factor : double(c.p) * c.s.factor;
    const double d = std::fabs(double(c.e) - sp) * 100 / sp;
    return c.single ? static_cast<float>(d) > 10.0f : d > 10.0;
}
bool failsInRecordUnit(const ScaledCase& c)
{
    const double e = c.s.divides ? double(c.e) * c.s.factor : double(c.e) / c.s.factor;
    const double d = std::fabs(e - double(c.p)) * 100 / double(c.p);
    return c.single ? static_cast<float>(d) > 10.0f : d > 10.0;
}

std::vector<ScaledCase> scaledCases()
{
    std::vector<ScaledCase> v;
    const CellScale scales[] = {kMilli, kKilo, kMicro, kUnscaled};
    // Expected values in the record's unit, entries around s * P.
    const float ps[] = {0.5f, 0.00012f, 0.0045f, 465000.f, 0.0001f, 3.5f, 10.f, 0.45f, 1e-9f, 2.2e6f};
    const double ratios[] = {0, 0.5, 0.9, 0.89999, 0.9000001, 1, 1.0999999, 1.1, 1.1000001, 1.11, 2};
    for (const CellScale& s : scales)
        for (float p : ps)
            for (double r : ratios)
                for (bool single : {true, false}) {
                    const double sp = s.divides ? double(p) / s.factor : double(p) * s.factor;
                    v.push_back({static_cast<float>(sp * r), p, s, single});
                }
    return v;
}

TEST(ScaledCheck, AgreesWithTheRuleOverATableOfCases)
{
    for (const ScaledCase& c : scaledCases()) {
        CheckRule rule = kFinalisationCheck;
        rule.singleDeviation = c.single;
        const bool fails = failsInEntryUnit(c);
        const CellVerdict v = checkScaledCell(c.e, c.p, c.s, ScaledComparison::InEntryUnit, rule);
        EXPECT_EQ(v.color, fails ? kColorLightRed : kColorLightGreen)
            << "E=" << c.e << " P=" << c.p << " s=" << c.s.factor << (c.s.divides ? "^-1" : "") << " single=" << c.single;
        EXPECT_EQ(v.mismatch, fails);
        const bool failsThere = failsInRecordUnit(c);
        const CellVerdict w = checkScaledCell(c.e, c.p, c.s, ScaledComparison::InRecordUnit, rule);
        EXPECT_EQ(w.mismatch, failsThere) << "E=" << c.e << " P=" << c.p;
    }
}

struct Pinned {
    float e, p;
    CellScale s;
    bool single;
    int color;
    bool mismatch;
};

class ScaledPinned : public ::testing::TestWithParam<Pinned> {};

TEST_P(ScaledPinned, ColourAndFlag)
{
    const Pinned& c = GetParam();
    CheckRule rule = kFinalisationCheck;
    rule.singleDeviation = c.single;
    const CellVerdict v = checkScaledCell(c.e, c.p, c.s, ScaledComparison::InEntryUnit, rule);
    EXPECT_EQ(v.color, c.color);
    EXPECT_EQ(v.mismatch, c.mismatch);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ScaledPinned,
    ::testing::Values(Pinned{550, 0.5f, kMilli, false, kColorLightGreen, false},     // exactly 10 % passes
                      Pinned{550.1f, 0.5f, kMilli, false, kColorLightRed, true},
                      Pinned{470, 465000, kKilo, true, kColorLightGreen, false},      // 465 kHz held in Hz
                      Pinned{520, 465000, kKilo, true, kColorLightRed, true},
                      Pinned{111, 0.0001f, kMicro, false, kColorLightRed, true},      // 100 uV held in V
                      Pinned{3.8f, 3.5f, kUnscaled, true, kColorLightGreen, false},
                      Pinned{1.4f, 0.00125f, kMilli, false, kColorLightRed, true},    // 12 %
                      Pinned{11, 10, kUnscaled, true, kColorLightGreen, false},
                      Pinned{9, 10, kUnscaled, true, kColorLightGreen, false},
                      Pinned{5, 0, kMilli, true, kColorLightRed, false},              // P <= 0: red, no flag
                      Pinned{-5, -0.005f, kMilli, true, kColorLightRed, false}));

TEST(ScaledCheck, SignedOptionJudgesANegativeExpectedValueAgainstItsMagnitude)
{
    CheckRule rule = kRecheck;
    rule.signedExpected = true;
    // -20 against -21: 5 % off, passes; +20 against -20: 200 %.
    EXPECT_EQ(checkScaledCell(-21, -20, kUnscaled, ScaledComparison::InEntryUnit, rule).color, kColorBlack);
    const CellVerdict far = checkScaledCell(20, -20, kUnscaled, ScaledComparison::InEntryUnit, rule);
    EXPECT_EQ(far.color, kColorLightRed);
    EXPECT_TRUE(far.mismatch);
    // A correct negative entry in mV against an expected value in V.
    EXPECT_FALSE(checkScaledCell(-20.5f, -0.02f, kMilli, ScaledComparison::InEntryUnit, rule).mismatch);
    // Only P = 0 is left unjudged.
    const CellVerdict zero = checkScaledCell(-3, 0, kUnscaled, ScaledComparison::InEntryUnit, rule);
    EXPECT_FALSE(zero.mismatch);
    // Without the option the same negative entry is red and raises nothing.
    const CellVerdict plain = checkScaledCell(-21, -20, kUnscaled, ScaledComparison::InEntryUnit, kRecheck);
    EXPECT_EQ(plain.color, kColorLightRed);
    EXPECT_FALSE(plain.mismatch);
}

TEST(ScaledCheck, ColoursOfTheRuleAreTheTrainers)
{
    // The FM report: black for a pass and for an unjudged cell, red for a fail.
    CheckRule fm = kRecheck;
    fm.nonPositiveColor = kColorBlack;
    EXPECT_EQ(checkScaledCell(3, 0, kUnscaled, ScaledComparison::InEntryUnit, fm).color, kColorBlack);
    EXPECT_EQ(checkScaledCell(11.01f, 10, kUnscaled, ScaledComparison::InEntryUnit, fm).color, kColorLightRed);
    EXPECT_EQ(checkScaledCell(11, 10, kUnscaled, ScaledComparison::InEntryUnit, fm).color, kColorBlack);
}

TEST(ScaledCheck, ADeviationBeyondTheSingleRangeIsARunTimeErrorOnlyWhenRounded)
{
    const float huge = std::numeric_limits<float>::max();
    CheckRule rule = kFinalisationCheck;
    EXPECT_THROW(checkScaledCell(huge, 1e-30f, kMicro, ScaledComparison::InEntryUnit, rule), OverflowError);
    rule.singleDeviation = false;
    EXPECT_TRUE(checkScaledCell(huge, 1e-30f, kMicro, ScaledComparison::InEntryUnit, rule).mismatch);
}

TEST(ScaledCheck, TheUnscaledRuleIsTheFirstGenerationsCheck)
{
    for (float e : {0.f, 9.f, 11.f, 11.01f, 123.f})
        for (float p : {-1.f, 0.f, 10.f, 100.f}) {
            const CellVerdict a = checkCell(e, p, kFinalisationCheck);
            const CellVerdict b = checkScaledCell(e, p, kUnscaled, ScaledComparison::InEntryUnit, kFinalisationCheck);
            EXPECT_EQ(a.color, b.color);
            EXPECT_EQ(a.mismatch, b.mismatch);
        }
}

// ---- Cells as data over a made-up record ------------------------------

// Two tables: table 1 a row of three voltages (mV of V) and a frequency
// (kHz of Hz); table 2 a distortion (%) and a current (mA of A).
struct TwoTables : RecordHead {
    VbArray<float, 4> U_P{}, U_E{};
    float F_P = 0, F_E = 0;
    float Kg_P = 0, Kg_E = 0;
    float I_P = 0, I_E = 0;
    static const RecordLayout& layout()
    {
        static const RecordLayout l = [] {
            RecordLayoutOf<TwoTables> b;
            addRecordHead(b)
                .array("U_P", &TwoTables::U_P)
                .array("U_E", &TwoTables::U_E)
                .single("F_P", &TwoTables::F_P)
                .single("F_E", &TwoTables::F_E)
                .single("Kg_P", &TwoTables::Kg_P)
                .single("Kg_E", &TwoTables::Kg_E)
                .single("I_P", &TwoTables::I_P)
                .single("I_E", &TwoTables::I_E);
            return b.build();
        }();
        return l;
    }
};

std::vector<ReportCell> twoTableCells()
{
    return {
        {"U", 1, 3, 1, kMilli, DisplayForm::Fixed1, false},
        {"F", 0, 0, 1, kKilo, DisplayForm::Fixed1, true},
        {"Kg", 0, 0, 2, kUnscaled, DisplayForm::Fixed2, true},
        {"I", 0, 0, 2, kMilli, DisplayForm::Fixed3, false},
    };
}

TwoTables sampleRecord()
{
    TwoTables r;
    r.U_P[1] = 0.1f, r.U_P[2] = 0.2f, r.U_P[3] = 0.4f, r.U_P[4] = 9;  // element 4 is no cell
    r.U_E[1] = 100, r.U_E[2] = 230, r.U_E[3] = 400, r.U_E[4] = 1;
    r.F_P = 465000, r.F_E = 470;
    r.Kg_P = 0, r.Kg_E = 2.5f;                                           // no expected value
    r.I_P = 0.00012f, r.I_E = 0.12f;
    return r;
}

TEST(ReportCells, NamesOfTheControls)
{
    const auto cells = twoTableCells();
    EXPECT_EQ(cells[0].enteredLabel(3), "Label_U_E(3)");
    EXPECT_EQ(cells[0].expectedLabel(1), "Label_U_P(1)");
    EXPECT_EQ(cells[2].entryBox(0), "Text_Kg_E");
    // A trainer whose labels begin with "label_" names both labels so; the
    // entry box keeps its "Text_".
    ReportCell lower = cells[0];
    lower.labelPrefix = "label_";
    EXPECT_EQ(lower.enteredLabel(2), "label_U_E(2)");
    EXPECT_EQ(lower.expectedLabel(0), "label_U_P");
    EXPECT_EQ(lower.entryBox(1), "Text_U_E(1)");
}

TEST(ReportCells, OrdersCellByCellAndColumnByColumn)
{
    const auto cells = twoTableCells();
    EXPECT_EQ(cellByCell(cells, {1, 0}), (CellOrder{{1, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(columnByColumn({0, 2}, 1, 2), (CellOrder{{0, 1}, {2, 1}, {0, 2}, {2, 2}}));
    EXPECT_EQ(cellByCell(cells, {3}) + cellByCell(cells, {2}), (CellOrder{{3, 0}, {2, 0}}));
}

TEST(ReportCells, BindingRefusesACellTheRecordLacks)
{
    EXPECT_NO_THROW(BoundCells(twoTableCells(), TwoTables::layout()));
    const std::vector<std::vector<ReportCell>> bad = {
        {{"Missing", 0, 0, 1}},
        {{"U", 1, 5, 1}},     // past the array
        {{"Surname", 0, 0, 1}},  // no such pair (and no single)
    };
    for (const auto& cells : bad) EXPECT_THROW(BoundCells(cells, TwoTables::layout()), std::invalid_argument);
}

TEST(ReportCells, FillShowsTheScaledExpectedAndTheStoredEntryOfFinalisedTablesOnly)
{
    const BoundCells cells(twoTableCells(), TwoTables::layout());
    const TwoTables r = sampleRecord();
    TableFlags flags(2);
    flags[1] = 1;
    const PartRoutine fill{cellByCell(cells.cells(), {0, 1, 2, 3}), true};
    auto f = runFill(cells, fill, &r, flags, '.');
    ASSERT_EQ(f.size(), 4u);  // table 1 only
    EXPECT_EQ(f[0].visit, (CellVisit{0, 1}));
    EXPECT_EQ(f[0].expectedText, "100.0");
    EXPECT_EQ(f[0].enteredText, "100.0");
    EXPECT_EQ(f[3].expectedText, "465.0");
    EXPECT_EQ(f[3].enteredText, "470.0");
    // The review fill covers every table, with the locale's separator.
    f = runFill(cells, {fill.order, false}, &r, flags, ',');
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[4].enteredText, "2,50");
    EXPECT_EQ(f[5].expectedText, "0,120");
    EXPECT_EQ(f[5].enteredText, "0,120");
}

TEST(ReportCells, FillShowsAValueItsFormCannotHoldInTheGeneralForm)
{
    std::vector<ReportCell> cells = twoTableCells();
    cells[2].form = DisplayForm::Integer;
    const BoundCells bound(cells, TwoTables::layout());
    TwoTables r = sampleRecord();
    r.Kg_E = 1e6f;                                     // beyond a 16-bit integer
    r.U_P[1] = std::numeric_limits<float>::max();      // scaled beyond a single
    r.U_E[2] = std::numeric_limits<float>::quiet_NaN();
    TableFlags flags(2);
    const auto f = runFill(bound, {cellByCell(bound.cells(), {0, 2}), false}, &r, flags, '.');
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[3].enteredText, vbStr(1e6f));
    EXPECT_EQ(f[0].expectedText, vbStr(double(std::numeric_limits<float>::max()) * 1000));
    EXPECT_EQ(f[1].enteredText, vbStr(std::numeric_limits<float>::quiet_NaN()));
}

TEST(ReportCells, CheckColoursInItsOwnOrderAndOnlyItsTables)
{
    const BoundCells cells(twoTableCells(), TwoTables::layout());
    const TwoTables r = sampleRecord();
    TableFlags flags(2);
    flags[2] = 1;
    const PartRoutine check{cellByCell(cells.cells(), {3, 2}) + columnByColumn({0}, 1, 3), true};
    PartCheck c = runCheck(cells, check, &r, flags, kFinalisationCheck);
    ASSERT_EQ(c.colors.size(), 2u);
    EXPECT_EQ(c.colors[0].visit, (CellVisit{3, 0}));
    EXPECT_EQ(c.colors[0].color, kColorLightGreen);  // 0.120 mA of 0.00012 A
    EXPECT_EQ(c.colors[1].color, kColorLightRed);    // no expected distortion
    EXPECT_FALSE(c.mismatch);
    // Unguarded, as the first part's check and the review check judge.
    c = runCheck(cells, {check.order, false}, &r, flags, kFinalisationCheck);
    ASSERT_EQ(c.colors.size(), 5u);
    EXPECT_EQ(c.colors[3].visit, (CellVisit{0, 2}));
    EXPECT_EQ(c.colors[3].color, kColorLightRed);  // 230 of 200 mV: 15 %
    EXPECT_EQ(c.colors[4].color, kColorLightGreen);
    EXPECT_TRUE(c.mismatch);
    EXPECT_FALSE(c.failed);
}

TEST(ReportCells, ACheckStopsAtARunTimeErrorKeepingWhatItJudged)
{
    const BoundCells cells(twoTableCells(), TwoTables::layout());
    TwoTables r = sampleRecord();
    r.U_E[2] = 500;                                  // fails before the error
    r.F_P = 1e-30f;                                  // its deviation overflows a single
    r.F_E = std::numeric_limits<float>::max();
    TableFlags flags(2);
    const PartRoutine check{cellByCell(cells.cells(), {0, 1, 2}), false};
    const PartCheck c = runCheck(cells, check, &r, flags, kFinalisationCheck);
    EXPECT_TRUE(c.failed);
    ASSERT_EQ(c.colors.size(), 3u);  // the three voltages, then the frequency failed
    EXPECT_TRUE(c.mismatch);
}

TEST(ReportCells, ACellsOwnColourForANonPositiveExpectedValue)
{
    std::vector<ReportCell> list = twoTableCells();
    list[2].nonPositiveColor = kColorBlack;  // Kg: expected 0
    const BoundCells cells(list, TwoTables::layout());
    const TwoTables r = sampleRecord();
    TableFlags flags(2);
    const PartCheck c = runCheck(cells, {cellByCell(cells.cells(), {2}), false}, &r, flags, kFinalisationCheck);
    ASSERT_EQ(c.colors.size(), 1u);
    EXPECT_EQ(c.colors[0].color, kColorBlack);
    EXPECT_FALSE(c.mismatch);
}

// A damaged value (no finite single) in either member is red and unjudged
// under every rule, raises no mismatch, and the check goes on past it to a
// sound cell; the fill marks the same visits, and a sound record none.
TEST(ReportCells, ADamagedValueIsRedAndTheCheckGoesOn)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const BoundCells cells(twoTableCells(), TwoTables::layout());
    TableFlags flags(2);
    const PartRoutine all{cellByCell(cells.cells(), {0, 1, 3}), false};
    const TwoTables sound = sampleRecord();
    for (const auto& v : runFill(cells, all, &sound, flags, '.')) EXPECT_FALSE(v.damaged);
    struct Case {
        float* (*member)(TwoTables&);
        float value;
    } cases[] = {
        {[](TwoTables& r) { return &r.U_E[1]; }, nan},
        {[](TwoTables& r) { return &r.U_E[1]; }, -inf},
        {[](TwoTables& r) { return &r.U_P[1]; }, nan},
        {[](TwoTables& r) { return &r.U_P[1]; }, inf},
    };
    // The FM-like rule paints a non-positive expected value black: never a damaged one.
    const CheckRule black{.tolerance = 10, .passColor = kColorBlack, .nonPositiveColor = kColorBlack};
    const CheckRule zeroFails{.tolerance = 10, .passColor = kColorBlack, .zeroExpectedFails = true};
    for (const Case& k : cases)
        for (const CheckRule& rule : {kFinalisationCheck, kRecheck, black, zeroFails}) {
            TwoTables r = sampleRecord();
            r.U_E[2] = 200;  // a pass after the damaged cell
            *k.member(r) = k.value;
            const auto filled = runFill(cells, all, &r, flags, '.');
            ASSERT_EQ(filled.size(), 5u);
            EXPECT_TRUE(filled[0].damaged);
            for (std::size_t i = 1; i < filled.size(); ++i) EXPECT_FALSE(filled[i].damaged);
            const PartCheck c = runCheck(cells, all, &r, flags, rule);
            EXPECT_FALSE(c.failed);
            EXPECT_EQ(c.damaged, 1);
            ASSERT_EQ(c.colors.size(), 5u);
            EXPECT_EQ(c.colors[0].color, kColorLightRed) << k.value;
            EXPECT_EQ(c.colors[1].color, rule.passColor);
            EXPECT_FALSE(c.mismatch);  // the others pass
        }
}

}  // namespace
