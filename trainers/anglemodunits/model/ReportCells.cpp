/*
 * Builds each report part's cell list and the four orders its routines take the cells in. The
 * orders name cells by position in that list, so inserting or moving an entry means renumbering
 * the orders of that part.
 */
#include "trainers/anglemodunits/model/ReportCells.h"

namespace anglemodunits {

namespace {

// A count of 0 gives a single cell with first and last both 0; a count of 11 gives elements 1 to
// 11.
lab::ReportCell cell(const char* stem, int count, int table, bool signedExpected = false)
{
    lab::ReportCell c;
    c.stem = stem;
    c.first = count > 0 ? 1 : 0;
    c.last = count;
    c.table = table;
    c.form = lab::DisplayForm::Fixed3;
    c.signedExpected = signedExpected;
    return c;
}

}  // namespace

ReportPartCells part1Cells()
{
    using lab::cellByCell;
    using lab::columnByColumn;
    ReportPartCells p;
    p.cells = {
        cell("Uout_Uin_SA2_1", 10, 1), cell("Uout_Uin_SA2_2", 10, 1), cell("Uout_Uin_SA2_3", 10, 1),
        cell("Uout_Uin_SA2_4", 10, 1), cell("dF_SA1_2", 0, 2),        cell("S_SA1_2", 0, 2),
        cell("F_SA1_2", 11, 2),        cell("Uout_F_SA1_2", 11, 2, true), cell("Uout_SA1_2", 11, 3),
        cell("Kg_SA1_2", 11, 3),
    };
    // Tables 2 and 3 go before table 1: 2 single cells, 4 rows of 11 and 4 rows of 10 cover all
    // 86.
    const lab::CellOrder fill =
        cellByCell(p.cells, {4, 5}) + columnByColumn({6, 7, 8, 9}, 1, 11) + columnByColumn({0, 1, 2, 3}, 1, 10);
    p.fill = {fill, true};
    p.check = {cellByCell(p.cells, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), true};
    p.reviewFill = {fill, false};
    // The signed row, entry 7, is left to the end here, unlike in check.
    p.reviewCheck = {cellByCell(p.cells, {4, 5, 0, 1, 2, 3, 6, 8, 9, 7}), false};
    return p;
}

ReportPartCells part2Cells()
{
    using lab::cellByCell;
    using lab::columnByColumn;
    ReportPartCells p;
    p.cells = {
        cell("dF_SA1_4", 0, 4),   cell("S_SA1_4", 0, 4),    cell("F_SA1_4", 11, 4),
        cell("Uout_F_SA1_4", 11, 4, true), cell("Uout_SA1_4", 11, 5), cell("Kg_SA1_4", 11, 5),
    };
    const lab::CellOrder fill = cellByCell(p.cells, {0, 1}) + columnByColumn({2, 3, 4, 5}, 1, 11);
    p.fill = {fill, true};
    p.check = {cellByCell(p.cells, {0, 1, 2, 3, 4, 5}), true};
    p.reviewFill = {fill, false};
    // Entry 3, the signed row, again comes last.
    p.reviewCheck = {cellByCell(p.cells, {0, 1, 2, 4, 5, 3}), false};
    return p;
}

}  // namespace anglemodunits
