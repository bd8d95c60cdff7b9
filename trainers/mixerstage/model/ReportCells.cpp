/*
 * Turns the report's tables into data that the fill, check and review runs can walk. Each part
 * builder lists its cells first, then writes the orders as positions in that list, and withReview
 * copies those orders for the review. The three part accessors keep one built instance each, and
 * partCells picks among them by number. Entry validation takes a separate path: entryRules hands
 * the box name and its range, together with the list of boxes that accept a minus, to the shared
 * rule maker.
 */
#include "trainers/mixerstage/model/ReportCells.h"

#include <array>
#include <stdexcept>

namespace mixerstage {

namespace {

using lab::cellByCell;
using lab::columnByColumn;
using lab::DisplayForm;
using lab::kKilo;
using lab::kMilli;
using lab::kUnscaled;
using lab::ReportCell;

// A cell judged with the entry brought to the record's unit, against |P|.
ReportCell cell(const char* stem, int first, int last, int table, lab::CellScale scale, bool single = true,
                int nonPositiveColor = -1)
{
    // The stem joined with _P or _E gives the record member's name, so its spelling has to match
    // the struct letter for letter; С3С18 is written in Cyrillic letters there and here.
    ReportCell c{stem, first, last, table, scale, DisplayForm::Fixed1, single, lab::ScaledComparison::InRecordUnit};
    c.signedExpected = true;
    // -1 stays for the cells that pass no colour of their own; table 11's fcmin cells pass black.
    c.nonPositiveColor = nonPositiveColor;
    return c;
}

// Has to run after fill and check are set, since it copies their orders; called earlier it would
// leave the review with empty ones. The false flag takes tables whether or not they are finalised.
void withReview(PartCells& p)
{
    p.reviewFill = {p.fill.order, false};
    p.reviewCheck = {p.check.order, false};
}

PartCells buildOne()
{
    PartCells p;
    p.cells = {
        cell("Table1_Fo", 0, 0, 1, kKilo),          // 0
        cell("Table1_Uin", 0, 0, 1, kMilli),        // 1
        cell("Table1_Uout", 0, 0, 1, kMilli),       // 2
        cell("Table1_Kus", 0, 0, 1, kUnscaled),     // 3
        cell("Table2_Fmin", 1, 7, 2, kKilo),        // 4
        cell("Table2_Fmax", 1, 7, 2, kKilo),        // 5
        cell("Table3_Uout_Ie", 1, 5, 3, kMilli),    // 6
        cell("Table4_Fc", 0, 0, 4, kKilo),          // 7
        cell("Table4_Fg", 0, 0, 4, kKilo),          // 8
        cell("Table4_Uin", 0, 0, 4, kMilli),        // 9
        cell("Table4_Uout", 0, 0, 4, kMilli),       // 10
        cell("Table4_Kconv", 0, 0, 4, kUnscaled),   // 11
        cell("Table5_Uout_Ie_50", 1, 5, 5, kMilli), // 12
        cell("Table5_Uout_Ie_100", 1, 5, 5, kMilli),// 13
        cell("Table6_Uout_Ug", 1, 5, 6, kMilli),    // 14
    };
    p.fill = {cellByCell(p.cells, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), true};
    // Positions 0-3 are table 1, 7-11 table 4, 4-5 table 2, 6 table 3, 12-13 table 5 and 14 table
    // 6, so each of the fifteen cells appears once. columnByColumn is not given the cells, so its
    // row range must be kept equal to theirs by hand.
    p.check = {cellByCell(p.cells, {0, 1, 2, 3, 7, 8, 9, 10, 11}) + columnByColumn({4, 5}, 1, 7) +
                   cellByCell(p.cells, {6}) + columnByColumn({12, 13}, 1, 5) + cellByCell(p.cells, {14}),
               true};
    withReview(p);
    return p;
}

PartCells buildTwo()
{
    PartCells p;
    p.cells = {
        cell("Table7_Uout_Uin", 1, 7, 7, kMilli),     // 0
        cell("Table8_F_Uin", 1, 10, 8, kKilo),        // 1
        cell("Table8_Uin_F", 1, 10, 8, kMilli),       // 2
        cell("Table9_Fo_С3С18", 1, 10, 9, kKilo),     // 3
        cell("Table9_Uout_С3С18", 1, 10, 9, kMilli),  // 4
        cell("Table9_P_С3С18", 1, 10, 9, kKilo),      // 5
        cell("Table9_dF_С3С18", 1, 10, 9, kKilo),     // 6
    };
    // Table 7 has seven rows and the other columns ten, so it runs on its own.
    p.fill = {cellByCell(p.cells, {0}) + columnByColumn({1, 2}, 1, 10) + columnByColumn({3, 4, 5, 6}, 1, 10), true};
    // Every table, finalised or not.
    p.check = {p.fill.order, false};
    withReview(p);
    return p;
}

PartCells buildThree()
{
    PartCells p;
    const int black = lab::kColorBlack;
    p.cells = {
        cell("Table10_Fc_С3С18", 1, 10, 10, kKilo),  // 0
        cell("Table10_Uout_С3С18", 1, 10, 10, kMilli),                          // 1
        cell("Table10_Beta_С3С18", 1, 10, 10, kUnscaled),                       // 2
        cell("Table10_C9_С3С18", 1, 10, 10, kPico, false),                      // 3
        cell("Table10_C9C6_С3С18", 1, 10, 10, kPico, false),                    // 4
        cell("Table10_DF_С3С18", 1, 10, 10, kKilo),                             // 5
        cell("Table10_С6", 0, 0, 10, kPico, false),                             // 6
        cell("Table11_Uin_fc_fcmax", 0, 0, 11, kMilli),                         // 7
        cell("Table11_Uin_fp_fcmax", 0, 0, 11, kMilli),                         // 8
        cell("Table11_Spk_fcmax", 0, 0, 11, kUnscaled),                         // 9
        cell("Table11_Uin_fz_fcmax", 0, 0, 11, kMilli),                         // 10
        cell("Table11_Szk_fcmax", 0, 0, 11, kUnscaled),                         // 11
        cell("Table11_Uin_fc_fcmin", 0, 0, 11, kMilli, true, black),            // 12
        cell("Table11_Uin_fp_fcmin", 0, 0, 11, kMilli, true, black),            // 13
        cell("Table11_Spk_fcmin", 0, 0, 11, kUnscaled, true, black),            // 14
        cell("Table11_Uin_fz_fcmin", 0, 0, 11, kMilli, true, black),            // 15
        cell("Table11_Szk_fcmin", 0, 0, 11, kUnscaled, true, black),            // 16
    };
    // Shared by fill and check: table 10's six columns over ten rows, then the single С6 value and
    // table 11.
    const lab::CellOrder order = columnByColumn({0, 1, 2, 3, 4, 5}, 1, 10) +
                                 cellByCell(p.cells, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    p.fill = {order, true};
    p.check = {order, false};
    withReview(p);
    return p;
}

// Full box names, not stems: Text_ in front and _E behind.
constexpr std::array<std::string_view, 8> kSignedBoxes = {
    "Text_Table10_C9C6_С3С18_E", "Text_Table10_DF_С3С18_E", "Text_Table10_Beta_С3С18_E",
    "Text_Table10_C9_С3С18_E",   "Text_Table11_Spk_fcmax_E", "Text_Table11_Szk_fcmax_E",
    "Text_Table11_Spk_fcmin_E",  "Text_Table11_Szk_fcmin_E",
};

}  // namespace

const PartCells& partOneCells()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const PartCells p = buildOne();
    return p;
}
const PartCells& partTwoCells()
{
    static const PartCells p = buildTwo();
    return p;
}
const PartCells& partThreeCells()
{
    static const PartCells p = buildThree();
    return p;
}
const PartCells& partCells(int part)
{
    switch (part) {
    case 1: return partOneCells();
    case 2: return partTwoCells();
    case 3: return partThreeCells();
    default: throw std::out_of_range("the converter has report parts 1 to 3");
    }
}

std::span<const std::string_view> signedBoxes() { return kSignedBoxes; }

lab::NumericFieldRules entryRules(std::string_view boxName, float min, float max)
{
    return lab::rulesForListedBoxes(boxName, signedBoxes(), min, max);
}

}  // namespace mixerstage
