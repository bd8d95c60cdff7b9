/*
 * Answers a press of a table button: which entry boxes to open or close, and which expected values
 * go into the report record. PressTableButton refreshes the resonances, tests the set-up and hands
 * a Press to the routine for that table. The routine names its boxes in any case, while values
 * reach the record only if the set-up holds and the table is not ticked. CopyModelParameters
 * separately saves the drawn components with the report.
 */
#include "trainers/frontend/model/InputCircuitExpected.h"

#include <stdexcept>

namespace frontend {

namespace {

const CellFamily& family(const std::string& stem)
{
    const CellFamily* f = findFamily(stem);
    // Stems are put together from literals in this code, so an unknown one is a mismatch with the
    // family table, not bad user input.
    if (!f)
        throw std::logic_error("no report cell family " + stem);
    return *f;
}

// Collects the boxes of one press and stores its values when allowed.
class Press {
public:
    // Boxes are collected even when write is false; value() then drops what it is given, so the
    // cell routines need no test of their own.
    Press(ReportRecord& record, TablePress& out, bool write) : record_(record), out_(out), write_(write) {}

    void box(const std::string& stem, int i, bool enabled)
    {
        out_.Boxes.push_back({entryBoxName(family(stem), i), enabled});
    }
    void value(const std::string& stem, int i, float v)
    {
        if (!write_)
            return;
        expectedValue(record_, family(stem), i) = v;
        out_.ValuesWritten = true;
    }
    // A row of three single cells: voltage at fo, at the spurious frequency, selectivity.
    void tripleBoxes(const std::string (&stems)[3], bool enabled)
    {
        for (const auto& s : stems)
            box(s, 0, enabled);
    }
    void tripleValues(const std::string (&stems)[3], const SelectivityTriple& t)
    {
        value(stems[0], 0, t.AtFo);
        value(stems[1], 0, t.AtSpurious);
        value(stems[2], 0, t.Selectivity);
    }

private:
    ReportRecord& record_;
    TablePress& out_;
    bool write_;
};

// The C15 column of the three-column families: 180° → 1, 90° → 2, 0° → 3.
int angleColumn(float angle)
{
    if (angle == 180.0f)
        return 1;
    if (angle == 90.0f)
        return 2;
    if (angle == 0.0f)
        return 3;
    // Any other angle, such as 45°, has no column. The comparisons are exact, so the angle has to
    // be precisely one of the three.
    return 0;
}

// Tables 1, 4, 6, 7: resonance frequency and gain at three C15 angles.
struct ResonanceTable {
    const char* prefix;              // "1_", "2_", "3_", "4_"
    std::vector<const char*> rows;   // row keys, row r = index + 1
    int secondSwitch;                // 5 (SA5), 3 (SA3) or 0 (rows by SA1 only)
    int maximum;                     // maximum for Fo and Ko
    int antennaMaximum;              // maximum for Foa, 0: no Foa column
};

const ResonanceTable& resonanceTable(int table)
{
    // Rows must stay in the order resonanceCells computes, with SA1 varying slowest. Maxima are
    // numbered by rising frequency: in tables 4 and 7 the antenna peak is the first and the tuned
    // circuit's the second, while in table 6 it is the other way round.
    static const ResonanceTable t1{"1_", {"B1_1_B5_1", "B1_1_B5_2", "B1_2_B5_1", "B1_2_B5_2"}, 5, 1, 0};
    static const ResonanceTable t4{"2_", {"B1_1_B3_1", "B1_1_B3_2", "B1_2_B3_1", "B1_2_B3_2"}, 3, 2, 1};
    static const ResonanceTable t6{"3_", {"B1_1", "B1_2"}, 0, 1, 2};
    static const ResonanceTable t7{"4_", {"B1_1_B3_1", "B1_1_B3_2", "B1_2_B3_1", "B1_2_B3_2"}, 3, 2, 1};
    switch (table) {
    case 1: return t1;
    case 4: return t4;
    case 6: return t6;
    default: return t7;
    }
}

void resonanceCells(const InputCircuitBench& b, Press& p, const ResonanceTable& t)
{
    const std::string prefix = t.prefix;
    // Closes the Fo and Ko boxes of the whole table first; the current pair is appended as open
    // further down. The same box can thus appear twice in Boxes, and the later entry has to win.
    for (const char* row : t.rows)
        for (int c = 1; c <= 3; ++c) {
            p.box(prefix + "Fo_" + row, c, false);
            p.box(prefix + "Ko_" + row, c, false);
        }
    int r = b.SA1 == 2 ? 2 : 1;
    // With SA1 at 2 and the second switch at 1, r = (2 − 1) × 2 + 1 = 3, which is the third row
    // key. Table 6 has no second switch and uses the SA1 row as it is.
    if (t.secondSwitch != 0)
        r = (r - 1) * 2 + (b.Position(t.secondSwitch) == 2 ? 2 : 1);
    const std::string row = t.rows[size_t(r - 1)];
    // Foa belongs to the row and not to an angle column, so it is handled before the return for
    // angles without a column.
    if (t.antennaMaximum != 0) {
        p.box(prefix + "Foa", r, true);
        p.value(prefix + "Foa", r, b.ResonanceFrequency[t.antennaMaximum]);
    }
    const int c = angleColumn(b.C15Angle);
    if (c == 0)
        return;
    p.box(prefix + "Fo_" + row, c, true);
    p.box(prefix + "Ko_" + row, c, true);
    p.value(prefix + "Ko_" + row, c, b.ResonanceGain[t.maximum]);
    p.value(prefix + "Fo_" + row, c, b.ResonanceFrequency[t.maximum]);
}

void curveCells(const InputCircuitBench& b, ReportRecord& record, Press& p, bool write)
{
    for (int i = 1; i <= 7; ++i) {
        p.box("Fmin", i, true);
        p.box("Fmax", i, true);
    }
    // The sweep writes straight into the record and bypasses Press, hence the explicit test. A
    // band edge that is not found keeps the value the record already had.
    if (write)
        b.ResonanceCurveSweep(record.P_Fmin, record.P_Fmax);
}

void imageCells(const InputCircuitBench& b, Press& p)
{
    struct Test {
        float angle;
        int16_t sa1;
        std::string stems[3];
    };
    static const Test tests[] = {
        {0, 1, {"Uzk_fo_Fomax_B1_1", "Uzk_fzk_Fomax_B1_1", "Szk_Fomax_B1_1"}},
        {180, 1, {"Uzk_fo_Fomin_B1_1", "Uzk_fzk_Fomin_B1_1", "Szk_Fomin_B1_1"}},
        {0, 2, {"Uzk_fo_Fomax_B1_2", "Uzk_fzk_Fomax_B1_2", "Szk_Fomax_B1_2"}},
        {180, 2, {"Uzk_fo_Fomin_B1_2", "Uzk_fzk_Fomin_B1_2", "Szk_Fomin_B1_2"}},
    };
    // At most one entry matches. At 90°, for example, none does, and the press yields neither
    // boxes nor values.
    for (const Test& t : tests)
        if (b.C15Angle == t.angle && b.SA1 == t.sa1) {
            p.tripleBoxes(t.stems, true);
            p.tripleValues(t.stems, b.ImageTriple(1));
        }
}

void inductiveSelectivityCells(const InputCircuitBench& b, Press& p)
{
    static const std::string fomax[3] = {"Uzk_fo_Fomax", "Uzk_fzk_Fomax", "Fomax_Szk"};
    static const std::string fomin[3] = {"Uzk_fo_Fomin", "Uzk_fzk_Fomin", "Fomin_Szk"};
    static const std::string b22[3] = {"Upk_fo_B2_2", "Upk_fpk_B2_2", "B2_2_Spk"};
    static const std::string b21[3] = {"Upk_fo_B2_1", "Upk_fpk_B2_1", "B2_1_Spk"};
    const bool at0 = b.C15Angle == 0.0f, at180 = b.C15Angle == 180.0f;
    // Each combination of angle and trap position opens its own rows; an angle other than 0° or
    // 180° changes nothing. The tuned circuit's peak is maximum 2 here, as in table 4.
    if (at0 && b.SA2 == 2) {
        p.tripleBoxes(fomax, true);
        p.tripleBoxes(fomin, false);
        p.tripleBoxes(b22, false);
        p.tripleValues(fomax, b.ImageTriple(2));
    }
    // No row is measured at 0° with the trap in circuit, so this case only closes boxes.
    if (at0 && b.SA2 == 1) {
        p.tripleBoxes(fomin, false);
        p.tripleBoxes(fomax, false);
        p.tripleBoxes(b22, false);
    }
    // One set-up serves two rows: the image channel at this end of the tuning range, and the
    // direct channel with the trap bridged.
    if (at180 && b.SA2 == 2) {
        p.tripleBoxes(fomin, true);
        p.tripleBoxes(b22, true);
        p.tripleBoxes(fomax, false);
        p.tripleValues(fomin, b.ImageTriple(2));
        p.tripleValues(b22, b.DirectTriple(2));
    }
    // The direct channel again, now with the trap in circuit, as the counterpart of the B2_2 row.
    if (at180 && b.SA2 == 1) {
        p.tripleBoxes(b21, true);
        p.tripleBoxes(fomin, false);
        p.tripleBoxes(fomax, false);
        p.tripleValues(b21, b.DirectTriple(2));
    }
}

}  // namespace

int ReportPartOf(int table)
{
    return table <= 4 ? 1 : 2;
}

TablePress PressTableButton(InputCircuitBench& bench, ReportRecord& record, int table, bool ticked)
{
    if (table < 1 || table > 7)
        throw std::out_of_range("table " + std::to_string(table));
    TablePress out;
    out.Table = table;
    out.Part = ReportPartOf(table);
    // Has to precede the cell routines, which read the stored maxima; those left from an earlier
    // set-up would otherwise go into the report.
    bench.FindResonances();
    // A ticked table does not open, which keeps its expected values from being overwritten by a
    // later press.
    out.OpenTable = bench.TableSetupHolds(table) && !ticked;
    Press p(record, out, out.OpenTable);
    switch (table) {
    case 2:
        curveCells(bench, record, p, out.OpenTable);
        // Set by hand because curveCells does not store through Press::value.
        out.ValuesWritten = out.OpenTable;
        break;
    case 3: imageCells(bench, p); break;
    case 5: inductiveSelectivityCells(bench, p); break;
    default: resonanceCells(bench, p, resonanceTable(table)); break;
    }
    return out;
}

// Copies exactly the components that DrawInstance draws at random. L1, C3, C6 and the other fixed
// values are the same in each instance and are left out; a newly drawn component needs a line here
// too.
void CopyModelParameters(const InputCircuitBench& b, ModelParametersT& m)
{
    m.L2 = b.L2;
    m.L3 = b.L3;
    m.L4 = b.L4;
    m.L5 = b.L5;
    m.L6 = b.L6;
    m.C1 = b.C1;
    m.C2 = b.C2;
    m.C4 = b.C4;
    m.C7 = b.C7;
    m.C8 = b.C8;
    m.C16 = b.C16;
    m.C17 = b.C17;
    m.C18 = b.C18;
    m.R1 = b.R1;
    m.R2 = b.R2;
    m.R3 = b.R3;
    m.R4 = b.R4;
    m.R5 = b.R5;
}

}  // namespace frontend
