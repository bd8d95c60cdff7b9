// A table button's press: which boxes it opens, which expected values it
// stores, when it stores nothing, and agreement with the ngspice reference.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "trainers/frontend/model/InputCircuitExpected.h"
#include "trainers/frontend/tests/model_fixture.h"

namespace {

using frontend::InputCircuitBench;
using frontend::PressTableButton;
using frontend::ReportRecord;
using frontend::TablePress;

// Entry-box states as the report parts keep them across presses.
using Boxes = std::map<std::string, bool>;

// Only the boxes that the press lists are changed. A box it does not mention keeps its state from
// earlier presses, and the tests with two presses depend on this.
void applyPress(Boxes& boxes, const TablePress& p)
{
    for (const auto& b : p.Boxes)
        boxes[b.Box] = b.Enabled;
}

// The names come out in the map's sorted order, so an expected list must be sorted before it is
// compared.
std::vector<std::string> enabledOf(const Boxes& boxes)
{
    std::vector<std::string> out;
    for (const auto& [name, on] : boxes)
        if (on)
            out.push_back(name);
    return out;
}

// Distinct non-zero values in every P_ member, to see which ones a press changes.
ReportRecord markedRecord()
{
    // Every cell starts non-zero, so a press that stores 0 still counts as a change.
    ReportRecord r;
    float v = 1000;
    for (const auto& f : frontend::cellFamilies()) {
        // A count of 0 marks a single value, reached with index 0. Otherwise the family is an
        // array with indices 1 to count.
        const int n = f.count == 0 ? 1 : f.count;
        for (int i = 1; i <= n; ++i)
            frontend::expectedValue(r, f, f.count == 0 ? 0 : i) = v++;
    }
    return r;
}

// The P_ cells whose value differs between two records, as "stem(i)".
std::vector<std::string> changedCells(ReportRecord a, ReportRecord b)
{
    // The records are taken by value because expectedValue hands out a reference that can be
    // written through. Cells are compared exactly, so any stored value that differs from the
    // marker is reported, for example as 1_Foa(2) or Szk_Fomax_B1_1.
    std::vector<std::string> out;
    for (const auto& f : frontend::cellFamilies()) {
        const int n = f.count == 0 ? 1 : f.count;
        for (int i = 1; i <= n; ++i) {
            const int idx = f.count == 0 ? 0 : i;
            if (frontend::expectedValue(a, f, idx) != frontend::expectedValue(b, f, idx))
                out.push_back(std::string(f.stem) + (f.count == 0 ? "" : "(" + std::to_string(i) + ")"));
        }
    }
    return out;
}

// SA1..SA7 clicked into place, C15 at the angle.
InputCircuitBench benchAt(const std::vector<int>& sa, float angle)
{
    InputCircuitBench b = modeltest::referenceBench();
    // Element 0 stays unused so that the index equals the switch number. The list may hold at most
    // seven positions, since an eighth would write past the array.
    int pos[8] = {};
    int i = 1;
    for (int p : sa)
        pos[i++] = p;
    modeltest::clickInto(b, pos);
    // Set last and directly, so the angle need not be one that a table has a column for.
    b.C15Angle = angle;
    return b;
}

struct ResonanceCase {
    const char* name;
    int table;
    std::vector<int> sa;  // SA1..SA7
    float angle;
    const char* row;      // stem tail of the row, e.g. "1_Fo_B1_2_B5_1" → row "B1_2_B5_1"
    const char* prefix;   // "1_", "2_", "3_", "4_"
    // Columns 1, 2 and 3 belong to C15 at 180, 90 and 0 degrees. At another angle the table still
    // opens but offers no Fo or Ko cell.
    int column;           // 0: no column
    int maximum;
    int foaIndex;         // 0: no antenna-circuit cell
    // The antenna circuit shows as the other maximum: where the tuned circuit is the second, this
    // is the first, and the reverse.
    int foaMaximum;
};

class ResonanceColumns : public ::testing::TestWithParam<ResonanceCase> {};

TEST_P(ResonanceColumns, OpensOneCellPairAndStoresItsMaximum)
{
    const ResonanceCase& c = GetParam();
    InputCircuitBench b = benchAt(c.sa, c.angle);
    // The untouched copy is the reference for finding which cells the press wrote.
    const ReportRecord before = markedRecord();
    ReportRecord r = before;
    const TablePress p = PressTableButton(b, r, c.table, false);
    EXPECT_TRUE(p.OpenTable);
    EXPECT_EQ(p.Part, c.table <= 4 ? 1 : 2);

    Boxes boxes;
    applyPress(boxes, p);
    const std::string pre = c.prefix;
    std::vector<std::string> wantOpen, wantChanged;
    // The antenna-circuit cell is expected whatever the column, so at 30 degrees in table 4 it is
    // the only one opened.
    if (c.foaIndex) {
        wantOpen.push_back("Text_" + pre + "Foa_E(" + std::to_string(c.foaIndex) + ")");
        wantChanged.push_back(pre + "Foa(" + std::to_string(c.foaIndex) + ")");
    }
    if (c.column) {
        const std::string col = "(" + std::to_string(c.column) + ")";
        wantOpen.push_back("Text_" + pre + "Fo_" + c.row + "_E" + col);
        wantOpen.push_back("Text_" + pre + "Ko_" + c.row + "_E" + col);
        wantChanged.push_back(pre + "Fo_" + c.row + col);
        wantChanged.push_back(pre + "Ko_" + c.row + col);
    }
    // Both lists are sorted because the enabled boxes come out in name order, while the
    // expectations were added in the order of the conditions. Equality then also rules out any
    // extra box or cell.
    std::sort(wantOpen.begin(), wantOpen.end());
    std::sort(wantChanged.begin(), wantChanged.end());
    EXPECT_EQ(enabledOf(boxes), wantOpen);
    auto changed = changedCells(before, r);
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, wantChanged);

    // The row is looked up even when no column applies, so a misspelt row name in a case fails
    // here and does not go unnoticed.
    const auto* fo = frontend::findFamily(pre + "Fo_" + c.row);
    const auto* ko = frontend::findFamily(pre + "Ko_" + c.row);
    ASSERT_TRUE(fo && ko);
    if (c.column) {
        // Exact equality is intended: the press leaves its search results in the bench and the
        // record must hold the same numbers, unrounded.
        EXPECT_EQ(frontend::expectedValue(r, *fo, c.column), b.ResonanceFrequency[c.maximum]);
        EXPECT_EQ(frontend::expectedValue(r, *ko, c.column), b.ResonanceGain[c.maximum]);
    }
    if (c.foaIndex) {
        const auto* foa = frontend::findFamily(pre + "Foa");
        EXPECT_EQ(frontend::expectedValue(r, *foa, c.foaIndex), b.ResonanceFrequency[c.foaMaximum]);
    }
    // Every Fo / Ko box of the table is listed: 3 columns × rows × 2.
    int listedFoKo = 0;
    // rfind with position 0 matches only at the start of the name, so it serves as a prefix test.
    for (const auto& bs : p.Boxes)
        if (bs.Box.rfind("Text_" + pre + "Fo_", 0) == 0 || bs.Box.rfind("Text_" + pre + "Ko_", 0) == 0)
            ++listedFoKo;
    // Table 6 has two rows, so 3 × 2 × 2 = 12 boxes. The other resonance tables have four rows and
    // 24 boxes. Closed boxes must be listed too, or an earlier column would stay open.
    EXPECT_GE(listedFoKo, c.table == 6 ? 12 : 24);
}

// In table 1 the row follows SA1 and SA5, in tables 4 and 7 SA1 and SA3, and in table 6 SA1 alone.
// For tables 4 and 7 the antenna index is (SA1 - 1) · 2 + SA3, so SA1 at 2 with SA3 at 1 gives 3.
// Some rows also put switches that the table does not use at 2, such as SA3 and SA6 in t1_row4, to
// show that they do not keep it from opening.
INSTANTIATE_TEST_SUITE_P(
    Presses, ResonanceColumns,
    ::testing::Values(
        ResonanceCase{"t1_row1_0deg", 1, {1, 2, 1, 1, 1, 1, 3}, 0, "B1_1_B5_1", "1_", 3, 1, 0, 0},
        ResonanceCase{"t1_row2_90deg", 1, {1, 2, 1, 1, 2, 1, 3}, 90, "B1_1_B5_2", "1_", 2, 1, 0, 0},
        ResonanceCase{"t1_row3_180deg", 1, {2, 2, 1, 1, 1, 1, 3}, 180, "B1_2_B5_1", "1_", 1, 1, 0, 0},
        ResonanceCase{"t1_row4_0deg", 1, {2, 2, 2, 1, 2, 2, 3}, 0, "B1_2_B5_2", "1_", 3, 1, 0, 0},
        ResonanceCase{"t1_no_column_at_45deg", 1, {1, 2, 1, 1, 1, 1, 3}, 45, "B1_1_B5_1", "1_", 0, 1, 0, 0},
        ResonanceCase{"t4_row2_0deg", 4, {1, 2, 2, 3, 1, 1, 3}, 0, "B1_1_B3_2", "2_", 3, 2, 2, 1},
        ResonanceCase{"t4_row3_180deg", 4, {2, 2, 1, 3, 2, 1, 3}, 180, "B1_2_B3_1", "2_", 1, 2, 3, 1},
        ResonanceCase{"t4_foa_only_at_30deg", 4, {2, 2, 2, 3, 1, 1, 3}, 30, "B1_2_B3_2", "2_", 0, 2, 4, 1},
        ResonanceCase{"t6_row1_90deg", 6, {1, 2, 1, 2, 1, 1, 3}, 90, "B1_1", "3_", 2, 1, 1, 2},
        ResonanceCase{"t6_row2_180deg", 6, {2, 2, 2, 2, 2, 2, 3}, 180, "B1_2", "3_", 1, 1, 2, 2},
        ResonanceCase{"t6_foa_only_at_100deg", 6, {2, 2, 1, 2, 1, 1, 3}, 100, "B1_2", "3_", 0, 1, 2, 2},
        ResonanceCase{"t7_row1_0deg", 7, {1, 2, 1, 3, 1, 2, 3}, 0, "B1_1_B3_1", "4_", 3, 2, 1, 1},
        ResonanceCase{"t7_row4_90deg", 7, {2, 2, 2, 3, 2, 2, 3}, 90, "B1_2_B3_2", "4_", 2, 2, 4, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TablePressing, SecondPressMovesTheOpenColumnAndKeepsTheFirstValues)
{
    InputCircuitBench b = benchAt({1, 2, 1, 1, 1, 1, 3}, 180);
    ReportRecord r;
    Boxes boxes;
    applyPress(boxes, PressTableButton(b, r, 1, false));
    // Kept from the first press, to show later that the second one leaves the 180-degree column's
    // value alone.
    const float fo180 = r.P_1_Fo_B1_1_B5_1[1];
    b.C15Angle = 90;
    applyPress(boxes, PressTableButton(b, r, 1, false));
    // Only the 90-degree column is open, so the second press must have listed the boxes of column
    // 1 as closed. Their stored values remain.
    EXPECT_EQ(enabledOf(boxes), (std::vector<std::string>{"Text_1_Fo_B1_1_B5_1_E(2)", "Text_1_Ko_B1_1_B5_1_E(2)"}));
    EXPECT_EQ(r.P_1_Fo_B1_1_B5_1[1], fo180);
    EXPECT_GT(r.P_1_Fo_B1_1_B5_1[2], fo180);  // less C15: higher resonance
    EXPECT_GT(r.P_1_Ko_B1_1_B5_1[1], 0.0f);
    EXPECT_GT(r.P_1_Ko_B1_1_B5_1[2], 0.0f);
}

TEST(TablePressing, AntennaCircuitBoxOfAnEarlierPressStaysOpen)
{
    InputCircuitBench b = benchAt({1, 2, 1, 3, 1, 1, 3}, 0);
    ReportRecord r;
    Boxes boxes;
    applyPress(boxes, PressTableButton(b, r, 4, false));
    // SA1 goes from 1 to 2, which moves the antenna-circuit cell from index 1 to (2 - 1) · 2 + 1 =
    // 3.
    b.ClickSwitch(1);  // row 3
    applyPress(boxes, PressTableButton(b, r, 4, false));
    // A press does not close the antenna boxes of other rows, unlike the Fo and Ko boxes. A box
    // that was never listed reads as false here and fails the check.
    EXPECT_TRUE(boxes["Text_2_Foa_E(1)"]);
    EXPECT_TRUE(boxes["Text_2_Foa_E(3)"]);
}

struct TripleCase {
    const char* name;
    int table;
    std::vector<int> sa;
    float angle;
    // An empty list means that no box may be enabled after the press, not that the check is left
    // out.
    std::vector<std::string> open;     // boxes enabled after the press
    std::vector<std::string> changed;  // P_ cells written
};

class SelectivityRows : public ::testing::TestWithParam<TripleCase> {};

TEST_P(SelectivityRows, OpensAndWritesTheRowsOfTheAngleAndSwitch)
{
    const TripleCase& c = GetParam();
    InputCircuitBench b = benchAt(c.sa, c.angle);
    const ReportRecord before = markedRecord();
    ReportRecord r = before;
    Boxes boxes;
    applyPress(boxes, PressTableButton(b, r, c.table, false));
    // Copied because the parameter is const and the list has to be sorted to match the map's
    // order.
    auto want = c.open;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(enabledOf(boxes), want);
    auto changed = changedCells(before, r);
    auto wantChanged = c.changed;
    std::sort(changed.begin(), changed.end());
    std::sort(wantChanged.begin(), wantChanged.end());
    EXPECT_EQ(changed, wantChanged);
}

// Each group names the three cells of one measurement: the output at resonance, the output at the
// unwanted frequency and the selectivity between them. This group is for antenna 1 with C15 at 0,
// the next for antenna 2 at 180 degrees.
const std::vector<std::string> kT3a = {"Uzk_fo_Fomax_B1_1", "Uzk_fzk_Fomax_B1_1", "Szk_Fomax_B1_1"};
const std::vector<std::string> kT3d = {"Uzk_fo_Fomin_B1_2", "Uzk_fzk_Fomin_B1_2", "Szk_Fomin_B1_2"};
const std::vector<std::string> kFomax = {"Uzk_fo_Fomax", "Uzk_fzk_Fomax", "Fomax_Szk"};
const std::vector<std::string> kFomin = {"Uzk_fo_Fomin", "Uzk_fzk_Fomin", "Fomin_Szk"};
// The direct-channel cells with the trap bridged, SA2 at 2. The group after it is for the trap in
// circuit, SA2 at 1.
const std::vector<std::string> kB22 = {"Upk_fo_B2_2", "Upk_fpk_B2_2", "B2_2_Spk"};
const std::vector<std::string> kB21 = {"Upk_fo_B2_1", "Upk_fpk_B2_1", "B2_1_Spk"};

// Turns cell names into box names: Szk_Fomax_B1_1 becomes Text_Szk_Fomax_B1_1_E.
std::vector<std::string> boxesOf(std::initializer_list<std::vector<std::string>> groups)
{
    std::vector<std::string> out;
    for (const auto& g : groups)
        for (const auto& s : g)
            out.push_back("Text_" + s + "_E");
    return out;
}
// Joins the groups without changing the names, since changedCells reports a single value by its
// bare stem.
std::vector<std::string> cellsOf(std::initializer_list<std::vector<std::string>> groups)
{
    std::vector<std::string> out;
    for (const auto& g : groups)
        out.insert(out.end(), g.begin(), g.end());
    return out;
}

// Table 3 needs an end position of C15, and SA1 chooses the antenna's row. In table 5 the trap
// decides as well: at 180 degrees a bridged trap fills two groups in one press and a trap in
// circuit fills one, while at 0 degrees only the bridged trap gives anything. At 90 degrees
// neither table opens a box or stores a value.
INSTANTIATE_TEST_SUITE_P(
    Presses, SelectivityRows,
    ::testing::Values(
        TripleCase{"t3_a_0deg_antenna1", 3, {1, 2, 1, 1, 1, 1, 3}, 0, boxesOf({kT3a}), cellsOf({kT3a})},
        TripleCase{"t3_d_180deg_antenna2", 3, {2, 2, 1, 1, 1, 1, 3}, 180, boxesOf({kT3d}), cellsOf({kT3d})},
        TripleCase{"t3_nothing_at_90deg", 3, {1, 2, 1, 1, 1, 1, 3}, 90, {}, {}},
        TripleCase{"t5_a_0deg_bridged", 5, {1, 2, 1, 3, 1, 1, 3}, 0, boxesOf({kFomax}), cellsOf({kFomax})},
        TripleCase{"t5_b_0deg_trap_in", 5, {1, 1, 1, 3, 1, 1, 3}, 0, {}, {}},
        TripleCase{"t5_c_180deg_bridged", 5, {1, 2, 1, 3, 1, 1, 3}, 180, boxesOf({kFomin, kB22}), cellsOf({kFomin, kB22})},
        TripleCase{"t5_d_180deg_trap_in", 5, {1, 1, 1, 3, 1, 1, 3}, 180, boxesOf({kB21}), cellsOf({kB21})},
        TripleCase{"t5_nothing_at_90deg", 5, {1, 2, 1, 3, 1, 1, 3}, 90, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TablePressing, BothDirectChannelRowsEndOpen)
{
    InputCircuitBench b = benchAt({1, 2, 1, 3, 1, 1, 3}, 180);
    ReportRecord r;
    Boxes boxes;
    applyPress(boxes, PressTableButton(b, r, 5, false));
    // SA2 has two positions, so the click from 2 wraps to 1.
    b.ClickSwitch(2);  // trap in
    applyPress(boxes, PressTableButton(b, r, 5, false));
    for (const auto& name : boxesOf({kB22, kB21}))
        EXPECT_TRUE(boxes[name]) << name;
    // The second press closes the image rows that the first one opened, while the direct-channel
    // row stays open. The two kinds of row therefore follow different rules within one table.
    for (const auto& name : boxesOf({kFomin, kFomax}))
        EXPECT_FALSE(boxes[name]) << name;
    // The direct channel is rejected far better with the trap in circuit.
    EXPECT_GT(r.P_B2_1_Spk, r.P_B2_2_Spk + 10);
}

TEST(TablePressing, ResonanceCurveIsSweptOnlyForAnOpenTable)
{
    struct Row {
        const char* name;
        std::vector<int> sa;
        float angle;
        bool ticked;
        bool swept;
    };
    // The first row meets every condition and each of the others breaks one. Turning C15 by a
    // single degree is enough to stop the sweep.
    const Row rows[] = {
        {"set_up_holds", {1, 2, 1, 1, 1, 1, 3}, 0, false, true},
        {"ticked", {1, 2, 1, 1, 1, 1, 3}, 0, true, false},
        {"C15_turned", {1, 2, 1, 1, 1, 1, 3}, 1, false, false},
        {"C7_coupling", {1, 2, 1, 1, 2, 1, 3}, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InputCircuitBench b = benchAt(row.sa, row.angle);
        const ReportRecord before = markedRecord();
        ReportRecord r = before;
        const TablePress p = PressTableButton(b, r, 2, row.ticked);
        EXPECT_EQ(p.OpenTable, row.swept);
        EXPECT_EQ(p.ValuesWritten, row.swept);
        Boxes boxes;
        applyPress(boxes, p);
        // All fourteen boxes are enabled in every row, even when nothing is swept. For this table,
        // open boxes alone do not mean that values were stored.
        EXPECT_EQ(enabledOf(boxes).size(), 14u);
        const bool changed = !(r.P_Fmin == before.P_Fmin && r.P_Fmax == before.P_Fmax);
        EXPECT_EQ(changed, row.swept);
        if (row.swept) {
            // The first level is the peak itself, so both sides meet at one frequency.
            EXPECT_EQ(r.P_Fmin[1], r.P_Fmax[1]);
            // The sweep's peak may lie slightly below the maximum that the search found, by less
            // than 1, but not above it.
            EXPECT_LE(r.P_Fmin[1], b.ResonanceFrequency[1]);
            EXPECT_GT(r.P_Fmin[1], b.ResonanceFrequency[1] - 1);
            for (int k = 2; k <= 7; ++k) {
                EXPECT_LE(r.P_Fmin[k], r.P_Fmin[k - 1]) << k;  // lower levels lie further out
                EXPECT_GE(r.P_Fmax[k], r.P_Fmax[k - 1]) << k;
            }
        }
    }
}

TEST(TablePressing, PressAfterLeavingTheSetUpWritesNothing)
{
    struct Row {
        const char* name;
        int table;
        std::vector<int> sa;
        float angle;
        bool ticked;
    };
    // Each row spoils one condition of its table: the coupling mode, the tick, the trap, the load
    // or the antenna. The rest of the set-up stays valid, so the refusal can come only from that
    // condition.
    const Row rows[] = {
        {"t1_now_inductive", 1, {1, 2, 1, 2, 1, 1, 3}, 0, false},
        {"t1_finalised", 1, {1, 2, 1, 1, 1, 1, 3}, 0, true},
        {"t3_trap_in", 3, {1, 1, 1, 1, 1, 1, 3}, 0, false},
        {"t4_load_2", 4, {1, 2, 1, 3, 1, 1, 2}, 0, false},
        {"t5_antenna_2", 5, {2, 2, 1, 3, 1, 1, 3}, 180, false},
        {"t6_trap_in", 6, {1, 1, 1, 2, 1, 1, 3}, 90, false},
        {"t7_not_combined", 7, {1, 2, 1, 3, 1, 1, 3}, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InputCircuitBench b = benchAt(row.sa, row.angle);
        const ReportRecord before = markedRecord();
        ReportRecord r = before;
        const TablePress p = PressTableButton(b, r, row.table, row.ticked);
        EXPECT_FALSE(p.OpenTable);
        EXPECT_FALSE(p.ValuesWritten);
        // The flags alone would not show a stray write, so the whole record is compared with its
        // markers.
        EXPECT_TRUE(changedCells(before, r).empty());
        // The part number is filled in for a refused press too.
        EXPECT_EQ(p.Part, row.table <= 4 ? 1 : 2);
    }
}

TEST(TablePressing, NoMaximumAndNoResponseEndInZerosNotAFault)
{
    // A circuit that passes nothing: no maximum at all, no selectivity to take.
    InputCircuitBench b = benchAt({1, 2, 1, 1, 1, 1, 3}, 0);
    // Mode 0 gives K = 0 at every frequency, so the search finds no maximum and the selectivity
    // would be a ratio of two zeros.
    b.CircuitMode = 0;
    ReportRecord r = markedRecord();
    ASSERT_NO_THROW(PressTableButton(b, r, 3, false));
    // The record was filled with markers, so a zero here was written by the press and was not
    // simply left over.
    EXPECT_EQ(r.P_Uzk_fo_Fomax_B1_1, 0.0f);
    EXPECT_EQ(r.P_Uzk_fzk_Fomax_B1_1, 0.0f);
    EXPECT_EQ(r.P_Szk_Fomax_B1_1, 0.0f);
    // Uses the same bench and record for a resonance table, where column 3 belongs to C15 at 0.
    ASSERT_NO_THROW(PressTableButton(b, r, 1, false));
    EXPECT_EQ(r.P_1_Fo_B1_1_B5_1[3], 0.0f);
    EXPECT_EQ(r.P_1_Ko_B1_1_B5_1[3], 0.0f);
}

TEST(TablePressing, MissingSecondMaximumWritesZeroNotAStaleGain)
{
    InputCircuitBench b = benchAt({1, 2, 1, 3, 1, 1, 3}, 0);
    // This first search leaves a real gain in the second place. Without it, the zero expected at
    // the end would prove nothing about old values being cleared.
    b.FindResonances();
    ASSERT_GT(b.ResonanceGain[2], 0.0f);
    // Make the curve a single falling slope: the next search finds no second maximum.
    b.CircuitL = 1.0f;
    ReportRecord r = markedRecord();
    PressTableButton(b, r, 4, false);
    // The frequency and the gain must both be cleared, since the press copies both into the
    // record.
    EXPECT_EQ(b.ResonanceFrequency[2], 0.0f);
    EXPECT_EQ(b.ResonanceGain[2], 0.0f);
    EXPECT_EQ(r.P_2_Fo_B1_1_B3_1[3], 0.0f);
    EXPECT_EQ(r.P_2_Ko_B1_1_B3_1[3], 0.0f);
}

TEST(TablePressing, OutOfRangeTableIsRefused)
{
    InputCircuitBench b = modeltest::referenceBench();
    ReportRecord r;
    // Tables run from 1 to 7, so 0 and 8 are the nearest numbers outside on either side.
    EXPECT_THROW(PressTableButton(b, r, 0, false), std::out_of_range);
    EXPECT_THROW(PressTableButton(b, r, 8, false), std::out_of_range);
}

// --- agreement with the simulator ------------------------------------------

struct SpicePeaks {
    // Frequencies are in kHz and all other values are plain K. The record's voltage cells hold
    // 1000 times K, which is why the selectivity checks multiply by 1000.
    double f1, k1, f2, k2, direct, image1, image2;
};

std::map<std::string, SpicePeaks> spicePeaks()
{
    std::map<std::string, SpicePeaks> out;
    for (const auto& line : modeltest::kSpice.lines("peaks.txt")) {
        std::istringstream is(line);
        std::string name;
        // Zeroed first, so a line with too few numbers leaves the missing ones at 0. The fields
        // are read in the order of the file's columns.
        SpicePeaks p{};
        is >> name >> p.f1 >> p.k1 >> p.f2 >> p.k2 >> p.direct >> p.image1 >> p.image2;
        out[name] = p;
    }
    return out;
}

InputCircuitBench benchForCase(const std::string& name)
{
    for (const auto& s : modeltest::spiceSetUps())
        if (s.name == name)
            return modeltest::benchFor(s);
    // This marks the test as failed but does not stop it, so a usable bench still has to be
    // returned.
    ADD_FAILURE() << "no set-up " << name;
    return modeltest::referenceBench();
}

TEST(ExpectedValuesAgainstSimulator, ResonanceTablesWithinOneSweepStep)
{
    const auto peaks = spicePeaks();
    struct Row {
        const char* setUp;
        int table;
        // foa is left empty for table 1, which has no antenna-circuit cell.
        std::function<float(const ReportRecord&)> fo, ko, foa;
        bool circuitIsSecond;  // the tuned circuit is the simulator's second maximum
    };
    const Row rows[] = {
        {"capacitive", 1, [](const ReportRecord& r) { return r.P_1_Fo_B1_1_B5_1[3]; },
         [](const ReportRecord& r) { return r.P_1_Ko_B1_1_B5_1[3]; }, nullptr, false},
        {"lengthening", 4, [](const ReportRecord& r) { return r.P_2_Fo_B1_1_B3_2[3]; },
         [](const ReportRecord& r) { return r.P_2_Ko_B1_1_B3_2[3]; },
         [](const ReportRecord& r) { return r.P_2_Foa[2]; }, true},
        {"shortening", 6, [](const ReportRecord& r) { return r.P_3_Fo_B1_1[2]; },
         [](const ReportRecord& r) { return r.P_3_Ko_B1_1[2]; },
         [](const ReportRecord& r) { return r.P_3_Foa[1]; }, false},
        {"combined", 7, [](const ReportRecord& r) { return r.P_4_Fo_B1_2_B3_1[1]; },
         [](const ReportRecord& r) { return r.P_4_Ko_B1_2_B3_1[1]; },
         [](const ReportRecord& r) { return r.P_4_Foa[3]; }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.setUp);
        InputCircuitBench b = benchForCase(row.setUp);
        ReportRecord r;
        const TablePress p = PressTableButton(b, r, row.table, false);
        ASSERT_TRUE(p.OpenTable);
        // at() throws on an unknown name, where operator[] on a non-const map would quietly
        // compare with zeros.
        const SpicePeaks& s = peaks.at(row.setUp);
        // The simulator lists its maxima by position, not by meaning, so the flag says which is
        // the tuned circuit. The antenna circuit is then the other one.
        const double fCircuit = row.circuitIsSecond ? s.f2 : s.f1;
        const double kCircuit = row.circuitIsSecond ? s.k2 : s.k1;
        const double fAntenna = row.circuitIsSecond ? s.f1 : s.f2;
        // 0.5 kHz is one step of the model's sweep, so the model can miss the simulator's peak by
        // that much without being wrong. The gain is flat near a peak and can be held to 0.1 %.
        EXPECT_NEAR(row.fo(r), fCircuit, 0.5);
        EXPECT_NEAR(row.ko(r), kCircuit, 1e-3 * kCircuit);
        if (row.foa) {
            EXPECT_NEAR(row.foa(r), fAntenna, 0.5);
        }
    }
}

TEST(ExpectedValuesAgainstSimulator, SelectivityTables)
{
    const auto peaks = spicePeaks();
    {
        InputCircuitBench b = benchForCase("capacitive");  // SA1 1, C15 at 0: test a of table 3
        ReportRecord r;
        PressTableButton(b, r, 3, false);
        const SpicePeaks& s = peaks.at("capacitive");
        // Allows 0.1 % at resonance. The unwanted frequency gets 0.5 %, because K there lies on a
        // slope and a small shift in frequency changes it more.
        EXPECT_NEAR(r.P_Uzk_fo_Fomax_B1_1, 1000 * s.k1, 1e-3 * 1000 * s.k1);
        EXPECT_NEAR(r.P_Uzk_fzk_Fomax_B1_1, 1000 * s.image1, 5e-3 * 1000 * s.image1);
        // A ratio of 10 gives 20 dB. The 0.05 dB allowed corresponds to about 0.6 % in the ratio,
        // in line with the limits on the two voltages.
        EXPECT_NEAR(r.P_Szk_Fomax_B1_1, 20 * std::log10(s.k1 / s.image1), 0.05);
    }
    {
        InputCircuitBench b = benchForCase("lengthening_trap");  // C15 at 180, trap in: test d of table 5
        ReportRecord r;
        PressTableButton(b, r, 5, false);
        const SpicePeaks& s = peaks.at("lengthening_trap");
        // With this coupling the tuned circuit is the second maximum, so the reference is k2 and
        // not k1 as in the capacitive case.
        EXPECT_NEAR(r.P_Upk_fo_B2_1, 1000 * s.k2, 1e-3 * 1000 * s.k2);
        EXPECT_NEAR(r.P_Upk_fpk_B2_1, 1000 * s.direct, 5e-3 * 1000 * s.direct);
        EXPECT_NEAR(r.P_B2_1_Spk, 20 * std::log10(s.k2 / s.direct), 0.05);
    }
    {
        InputCircuitBench b = benchForCase("lengthening_open");  // C15 at 180, trap bridged: test c
        ReportRecord r;
        // One press fills two groups here, the image cells and the direct-channel cells, and both
        // are checked from the same record.
        PressTableButton(b, r, 5, false);
        const SpicePeaks& s = peaks.at("lengthening_open");
        EXPECT_NEAR(r.P_Uzk_fo_Fomin, 1000 * s.k2, 1e-3 * 1000 * s.k2);
        EXPECT_NEAR(r.P_Uzk_fzk_Fomin, 1000 * s.image2, 5e-3 * 1000 * s.image2);
        EXPECT_NEAR(r.P_Fomin_Szk, 20 * std::log10(s.k2 / s.image2), 0.05);
        // The same resonance as in Uzk_fo_Fomin, so both cells are compared with 1000 · k2. Only
        // the unwanted frequency differs between the groups.
        EXPECT_NEAR(r.P_Upk_fo_B2_2, 1000 * s.k2, 1e-3 * 1000 * s.k2);
        EXPECT_NEAR(r.P_Upk_fpk_B2_2, 1000 * s.direct, 5e-3 * 1000 * s.direct);
        EXPECT_NEAR(r.P_B2_2_Spk, 20 * std::log10(s.k2 / s.direct), 0.05);
    }
}

}  // namespace
