/*
 * Describes the two report parts as plain data: which record values each part shows, where they
 * sit on its frames in twips, and in which order they are filled and judged. A cell is known by
 * its position in the part's cell vector; the enumerators name those positions, and the frames and
 * the visiting orders refer to cells through them. The two config functions first build the cells,
 * then the frames and orders that point into them. No values are read from the record here, and
 * apart from one constant row table nothing is kept between calls.
 */
#include "trainers/gaincontrol/forms/report/PartCells.h"

namespace gaincontrol {

namespace {

using lab::CellOrder;
using lab::CellScale;
using lab::CellVisit;
using lab::DisplayForm;
using lab::ReportCell;
using lab::reports2::CellPlace;
using lab::reports2::EntryHeading;
using lab::reports2::HeaderPlace;
using lab::reports2::PartFrame;
using lab::reports2::ReportPartConfig;

constexpr bool kDouble = false;  // the deviation kept in double precision
constexpr bool kSingle = true;   // rounded to single before the comparison

// Leaving first and last at 0 makes a single value, visited with index 0; a row gives its index
// range, such as 1 to 10. The table number is the record's and not the printed one: record table 6
// is captioned "Таблица 5", and record tables 4, 5 and 7 to 11 make up "Таблица 4".
ReportCell cell(const char* stem, int table, CellScale s, DisplayForm form, bool single, int first = 0, int last = 0)
{
    ReportCell c;
    c.stem = stem;
    c.first = first;
    c.last = last;
    c.table = table;
    c.scale = s;
    c.form = form;
    c.singleDeviation = single;
    return c;
}

// The captions are Cyrillic literals, so the text is decoded as UTF-8. Positions are relative to
// the frame and not to the form.
EntryHeading head(const char* text, int left, int top, int width, int height, double points = 12)
{
    EntryHeading h{QString::fromUtf8(text), left, top, width, height};
    h.points = points;
    return h;
}

// A quantity column: its caption over "П" and "Э".
void quantityColumn(PartFrame& f, const char* caption, int left, int width, int top, int height,
                    double points = 12)
{
    f.headings.push_back(head(caption, left, top, width, height, points));
    f.headings.push_back(head("П", left, top + height, width / 2, height, points));
    f.headings.push_back(head("Э", left + width / 2, top + height, width / 2, height, points));
}

// One call places a pair of fields side by side: the first at left, the second at left + width.
// The width is therefore half of the quantity column, so that the pair stands under "П" and "Э".
// For left 1035 and width 675 the second field starts at 1710.
CellPlace place(int c, int index, int left, int top, int width, int height, QString initial = {})
{
    return CellPlace{CellVisit{c, index}, left, left + width, top, width, height, std::move(initial)};
}

// --- part 1 -----------------------------------------------------------------

// Cell positions of part 1 (the cell table's number less one).
enum : int {
    // The order must be that of the vector in partOneCells, because the enumerators are used as
    // indexes into it. cKgForward, for one, is 15 and names the sixteenth entry. A cell added to
    // one list has to be added at the same place in the other, or every later name points at the
    // wrong quantity.
    cUhfRegIe = 0,
    cIeminReg, cIemaxReg, cUinIemin, cUinIemax, cFoIemin, cFoIemax, cDfIemin, cDfIemax, cKgIemin, cKgIemax,
    cIeForward, cUinForward, cFoForward, cDfForward, cKgForward,
    cUlfSa41, cUlfSa42, cKgSa41, cKgSa42,
};

// The scale follows the unit in the heading: kMilli under мА and мВ, kKilo under кГц, kUnscaled
// under %. Voltages and currents keep the deviation in double precision, while frequencies,
// bandwidths and Кг are compared after rounding to single.
std::vector<ReportCell> partOneCells()
{
    using lab::kKilo;
    using lab::kMilli;
    using lab::kUnscaled;
    // Fixed3 is used for two cells of table 2, the minimum emitter current and the input voltage
    // at the maximum current; the rest of part 1 has Fixed1.
    const DisplayForm f1 = DisplayForm::Fixed1, f3 = DisplayForm::Fixed3;
    return {
        cell("Uhf_reg_Ie", 1, kMilli, f1, kDouble, 1, 10),
        cell("Iemin_reg", 2, kMilli, f3, kDouble),
        cell("Iemax_reg", 2, kMilli, f1, kDouble),
        cell("Uin_reg_500_Iemin", 2, kMilli, f1, kDouble),
        cell("Uin_reg_500_Iemax", 2, kMilli, f3, kDouble),
        cell("Fo_reg_500_Iemin", 2, kKilo, f1, kSingle),
        cell("Fo_reg_500_Iemax", 2, kKilo, f1, kSingle),
        cell("DF_reg_500_Iemin", 2, kKilo, f1, kSingle),
        cell("DF_reg_500_Iemax", 2, kKilo, f1, kSingle),
        cell("Kg_reg_500_Iemin", 2, kUnscaled, f1, kSingle),
        cell("Kg_reg_500_Iemax", 2, kUnscaled, f1, kSingle),
        cell("Ie_forward", 3, kMilli, f1, kDouble),
        cell("Uin_forward", 3, kMilli, f1, kDouble),
        cell("Fo_forward", 3, kKilo, f1, kSingle),
        cell("DF_forward", 3, kKilo, f1, kSingle),
        cell("Kg_forward", 3, kUnscaled, f1, kSingle),
        cell("Ulf_simple_SA4_1", 6, kMilli, f1, kDouble, 1, 3),
        cell("Ulf_simple_SA4_2", 6, kMilli, f1, kDouble, 1, 3),
        cell("Kg_simple_SA4_1", 6, kUnscaled, f1, kSingle, 1, 3),
        cell("Kg_simple_SA4_2", 6, kUnscaled, f1, kSingle, 1, 3),
    };
}

// The rows of the frame tops inside a part-1 frame: below the frame's
// caption (Times New Roman 12 bold, 18 px with its descenders), so that
// the heading row's top line leaves it whole; the rows under the headings
// stay where they were.
constexpr int kCaptionTop = 270;

PartFrame frameOne()
{
    PartFrame f{QStringLiteral("Frame(1)"), QStringLiteral("Таблица 1. Исследование РРУ. Зависимость Uвых (Iэ)."),
                0, 1050, 15015, 1425};
    f.headings.push_back(head("Iэ, мА", 30, kCaptionTop, 1005, 960 - kCaptionTop));
    // 11.25 points: at 12 the caption fills the head column to both borders.
    f.headings.push_back(head("Uвых, мВ", 30, 960, 1005, 400, 11.25));
    const char* currents[] = {"0.1", "0.5", "1,0", "1,5", "2,0", "2,5", "3,0", "3,5", "4,0", "4,5"};
    // The loop counts from 1 because i is also the cell's index in the record row, which runs from
    // 1 to 10. The columns are 1350 wide, so the tenth starts at 1035 + 9 * 1350 = 13185 and ends
    // at 14535, inside the frame's 15015.
    for (int i = 1; i <= 10; ++i) {
        const int x = 1035 + 1350 * (i - 1);
        quantityColumn(f, currents[i - 1], x, 1350, kCaptionTop, 600 - kCaptionTop);
        f.cells.push_back(place(cUhfRegIe, i, x, 960, 675, 400));
    }
    return f;
}

// The five quantity columns of tables 2 and 3, from x = 1815.
void fiveColumns(PartFrame& f)
{
    // The start 1815 and the step 1650 are repeated in frameTwo and frameThree, which place the
    // values under these headings, so a change here must be made there too. The fifth column ends
    // at 1815 + 5 * 1650 = 10065, just within the 10125 of table 2's frame.
    int x = 1815;
    for (const char* q : {"Iэ, мА", "Uвх, мВ", "fо, кГц", "П, кГц", "Кг, %"}) {
        quantityColumn(f, q, x, 1650, kCaptionTop, 615 - kCaptionTop);
        x += 1650;
    }
}

PartFrame frameTwo()
{
    PartFrame f{QStringLiteral("Frame(2)"), QStringLiteral("Таблица 2. Исследование РРУ. Обратная  регулировка"),
                2130, 2970, 10125, 1935};
    f.headings.push_back(head("Uвых, мВ", 30, kCaptionTop, 885, 990 - kCaptionTop));
    f.headings.push_back(head("500", 30, 990, 885, 810));
    f.headings.push_back(head("Ток эмиттера", 915, kCaptionTop, 900, 990 - kCaptionTop, 9.75));
    f.headings.push_back(head("Min", 915, 990, 900, 405));
    f.headings.push_back(head("Max", 915, 1395, 900, 405));
    fiveColumns(f);
    // The position k picks the column, so both lists must keep the order of the headings in
    // fiveColumns: Iэ, Uвх, fо, П, Кг. A swapped pair would show a value under another quantity's
    // caption.
    const int minRow[] = {cIeminReg, cUinIemin, cFoIemin, cDfIemin, cKgIemin};
    const int maxRow[] = {cIemaxReg, cUinIemax, cFoIemax, cDfIemax, cKgIemax};
    for (int k = 0; k < 5; ++k) {
        f.cells.push_back(place(minRow[k], 0, 1815 + 1650 * k, 990, 825, 405));
        f.cells.push_back(place(maxRow[k], 0, 1815 + 1650 * k, 1395, 825, 405));
    }
    return f;
}

PartFrame frameThree()
{
    PartFrame f{QStringLiteral("Frame(3)"), QStringLiteral("Таблица 3. Исследование РРУ. Прямая регулировка"), 2040,
                5160, 10245, 1485};
    f.headings.push_back(head("", 105, kCaptionTop, 1695, 990 - kCaptionTop));
    f.headings.push_back(head("Uвых = 500 мВ", 105, 990, 1695, 405));
    fiveColumns(f);
    // The same column order as in table 2, with a single row of values because the output is held
    // at 500 мВ.
    const int row[] = {cIeForward, cUinForward, cFoForward, cDfForward, cKgForward};
    for (int k = 0; k < 5; ++k) f.cells.push_back(place(row[k], 0, 1815 + 1650 * k, 990, 825, 405));
    return f;
}

PartFrame frameSix()
{
    PartFrame f{QStringLiteral("Frame(6)"),
                QStringLiteral("Таблица 5. Простая АРУ. Влияние постоянной времени фильтра"), 3510, 7050, 7605, 2685};
    f.headings.push_back(head("Uвх, мВ", 30, kCaptionTop, 2490, 960 - kCaptionTop));
    f.headings.push_back(head("SA4 - \"1\"", 30, 960, 1245, 810));
    f.headings.push_back(head("SA4 - \"2\"", 30, 1770, 1245, 810));
    // The arrays tops, rows and cells are read with one index r, so they must stay in step. Here
    // Uнч and Кг alternate within each SA4 position, while the enumerators list both Uнч cells
    // first. Each SA4 label is 810 high and covers two lines of 405.
    const int tops[] = {960, 1365, 1770, 2175};
    const char* rows[] = {"Uнч, мВ", "Кг, %", "Uнч, мВ", "Кг, %"};
    const int cells[] = {cUlfSa41, cKgSa41, cUlfSa42, cKgSa42};
    for (int r = 0; r < 4; ++r) f.headings.push_back(head(rows[r], 1275, tops[r], 1245, 405));
    const char* levels[] = {"1", "10", "100"};
    for (int i = 1; i <= 3; ++i) {
        const int x = 2520 + 1650 * (i - 1);
        quantityColumn(f, levels[i - 1], x, 1650, kCaptionTop, 600 - kCaptionTop);
        // The record index i is the input level's number, 1 to 3, for 1, 10 and 100 мВ. Unlike the
        // other frames, these fields are given a blank as their initial text.
        for (int r = 0; r < 4; ++r) f.cells.push_back(place(cells[r], i, x, tops[r], 825, 405, QStringLiteral(" ")));
    }
    return f;
}

// --- part 2 -----------------------------------------------------------------

enum : int {
    // As in part 1, the order must match the vector in partTwoCells. The first eighteen names are
    // rows of nine values and the rest are single values, which decides whether a cell goes
    // through columns or singles below.
    cUhfRegUin = 0, cUlfRegUin, cKgRegUin,
    cUhfSimple, cUlfSimple, cKgSimple, cIeSimple,
    cUlfAmpl, cIeAmpl, cUlfEstafet, cIeEstafet, cUlfAmpl2, cIeAmpl2,
    cUlfAtt, cKgAtt, cUhfKomb, cUlfKomb, cKgKomb,
    cUoutSa11, cUoutSa12, cKregKomb, cUinSimple120, cKgSimple120, cUinReg120, cKgReg120, cIeState,
    cIeStateDouble,  // Ie_state as the review check judges it
};

// Ie_state is listed twice with different precision because a cell has one deviation rule. The
// first entry is rounded to single and is the one placed on the frame; the second keeps double
// precision, has no place on the frame and is used by the review check alone.
std::vector<ReportCell> partTwoCells()
{
    using lab::kMicro;
    using lab::kMilli;
    using lab::kUnscaled;
    const DisplayForm f1 = DisplayForm::Fixed1, f2 = DisplayForm::Fixed2;
    // Fixes the index range at 1 to 9, the nine input levels heading the columns of frameFour and
    // the range that columns visits.
    auto row = [](const char* stem, int table, CellScale s, DisplayForm form, bool single) {
        return cell(stem, table, s, form, single, 1, 9);
    };
    return {
        row("Uhf_reg_Uin", 4, kMilli, f1, kDouble),
        row("Ulf_reg_Uin", 4, kMilli, f1, kDouble),
        row("Kg_reg_Uin", 4, kUnscaled, f1, kSingle),
        row("Uhf_simple", 5, kMilli, f1, kDouble),
        row("Ulf_simple", 5, kMilli, f1, kDouble),
        row("Kg_simple", 5, kUnscaled, f2, kSingle),
        row("Ie_simple", 5, kMilli, f2, kDouble),
        row("Ulf_ampl", 7, kMilli, f1, kDouble),
        row("Ie_ampl", 7, kMilli, f2, kDouble),
        row("Ulf_estafet", 8, kMilli, f1, kDouble),
        row("Ie_estafet", 8, kMilli, f2, kDouble),
        row("Ulf_ampl_2", 9, kMilli, f1, kDouble),
        row("Ie_ampl_2", 9, kMilli, f2, kDouble),
        row("Ulf_att", 10, kMilli, f1, kDouble),
        row("Kg_att", 10, kUnscaled, f1, kSingle),
        row("Uhf_komb", 11, kMilli, f1, kDouble),
        row("Ulf_komb", 11, kMilli, f1, kDouble),
        row("Kg_komb", 11, kUnscaled, f1, kSingle),
        cell("Uout_att_SA1_1", 10, kMilli, f1, kSingle),
        cell("Uout_att_SA1_2", 10, kMilli, f1, kSingle),
        cell("Kreg_komb", 11, kUnscaled, f1, kSingle),
        cell("Uin_simple_120", 5, kMicro, f1, kDouble),
        cell("Kg_simple_120", 5, kUnscaled, f1, kSingle),
        cell("Uin_reg_120", 4, kMicro, f1, kDouble),
        cell("Kg_reg_120", 4, kUnscaled, f1, kSingle),
        cell("Ie_state", 4, kMilli, f2, kSingle),
        cell("Ie_state", 4, kMilli, f2, kDouble),
    };
}

// The row cells of each table of part 2, in table order.
const std::vector<std::vector<int>>& partTwoRows()
{
    // Built once and handed out by reference, since the fill and the review check both walk it.
    // The order of the groups is the order in which the tables are filled.
    static const std::vector<std::vector<int>> rows{
        {cUhfRegUin, cUlfRegUin, cKgRegUin},  {cUhfSimple, cUlfSimple, cKgSimple, cIeSimple},
        {cUlfAmpl, cIeAmpl},                  {cUlfEstafet, cIeEstafet},
        {cUlfAmpl2, cIeAmpl2},                {cUlfAtt, cKgAtt},
        {cUhfKomb, cUlfKomb, cKgKomb},
    };
    return rows;
}

// The index is the outer loop, so a whole input level is visited before the next: for cells a and
// b the order is a1, b1, a2, b2 and so on up to a9, b9. The three rows of table 4.1 give 27
// visits.
CellOrder columns(const std::vector<int>& cells)
{
    CellOrder o;
    for (int i = 1; i <= 9; ++i)
        for (int c : cells) o.push_back({c, i});
    return o;
}

// Index 0 is what cell() gives a value without a range, so row cells must not be passed here.
CellOrder singles(std::initializer_list<int> cells)
{
    CellOrder o;
    for (int c : cells) o.push_back({c, 0});
    return o;
}

// Part 2's frame "Таблица 4": the input levels across, each with "П" and
// "Э"; per table its group title, its rows, then a line of its single
// values.  Every line 255 twips, the labels in 9 points.
constexpr int kLine = 255;
// The row heads start at 60, so this width and kLevelLeft belong together: 60 + 1005 = 1065.
// Changing one without the other opens a gap or an overlap before the first level.
constexpr int kHeadWidth = 1005;
constexpr int kLevelLeft = 1065;
constexpr int kLevelWidth = 1500;
constexpr double kPoints = 9;

// The lambdas below share y and move it down one line per call, so the order of the calls is the
// layout. Two heading lines and 29 further lines of 255 from 270 end at 8175, exactly the frame's
// height; another line needs a higher frame.
PartFrame frameFour()
{
    PartFrame f{QStringLiteral("Frame1"), QStringLiteral("Таблица 4"), 60, 990, 14865, 8175};
    f.cellPoints = kPoints;
    int y = kCaptionTop;  // below the frame caption, as in part 1
    f.headings.push_back(head("Uвх, мВ", 60, y, kHeadWidth, 2 * kLine, kPoints));
    const char* levels[] = {"0.01", "0.1", "1", "2", "5", "10", "20", "50", "100"};
    for (int i = 1; i <= 9; ++i)
        quantityColumn(f, levels[i - 1], kLevelLeft + kLevelWidth * (i - 1), kLevelWidth, y, kLine, kPoints);
    y += 2 * kLine;

    // Makes the titles end where the last level column ends: 1065 + 9 * 1500 - 60 = 14505, which
    // from 60 reaches 14565.
    const int full = kLevelLeft + 9 * kLevelWidth - 60;
    auto title = [&](const char* text) {
        f.headings.push_back(head(text, 60, y, full, kLine, kPoints));
        y += kLine;
    };
    // Adds the row's caption and its nine pairs of fields. Each field is 750 wide, half a level
    // column, so that it stands under the "П" or "Э" set above with the same kLevelWidth.
    auto row = [&](int c, const char* caption) {
        f.headings.push_back(head(caption, 60, y, kHeadWidth, kLine, kPoints));
        for (int i = 1; i <= 9; ++i)
            f.cells.push_back(place(c, i, kLevelLeft + kLevelWidth * (i - 1), y, kLevelWidth / 2, kLine));
        y += kLine;
    };
    // A line of single values: a caption, then "П" and "Э" of each.
    struct Single {
        int cell;
        const char* caption;
    };
    // Each value takes 2400 for its caption, 1500 for its two fields and a gap of 150, so the next
    // begins 4050 further right. Three values without a lead end at 12060; with a lead the first
    // starts at 3210 and two end at 11160. Both fit into the frame.
    auto line = [&](const char* lead, std::initializer_list<Single> values) {
        int x = 60;
        // A null lead means that the line starts with its first value at the left edge; the calls
        // below pass nullptr for that.
        if (lead) {
            f.headings.push_back(head(lead, x, y, 3000, kLine, kPoints));
            x += 3000 + 150;
        }
        for (const Single& s : values) {
            f.headings.push_back(head(s.caption, x, y, 2400, kLine, kPoints));
            f.cells.push_back(place(s.cell, 0, x + 2400, y, kLevelWidth / 2, kLine));
            x += 2400 + kLevelWidth + 150;
        }
        y += kLine;
    };

    title("Нерегулируемый каскад,                Iэ = Iэ.исх");
    row(cUhfRegUin, "Uвых");
    row(cUlfRegUin, "Uнч");
    row(cKgRegUin, "Кг");
    line(nullptr, {{cIeState, "Iэ.исх, мА"},
                   {cUinReg120, "Uвх(Uнч=120 мВ), мкВ"},
                   {cKgReg120, "Kг(Uнч=120 мВ), %"}});
    title("Простая АРУ");
    row(cUhfSimple, "Uвых");
    row(cUlfSimple, "Uнч");
    row(cKgSimple, "Кг");
    row(cIeSimple, "Iэ");
    line(nullptr, {{cUinSimple120, "Uвх(Uнч=120 мВ), мкВ"}, {cKgSimple120, "Kг(Uнч=120 мВ), %"}});
    title("Усиленная АРУ в 1-ом каскаде");
    row(cUlfAmpl, "Uнч");
    row(cIeAmpl, "Iэ");
    title("Эстафетная АРУ");
    row(cUlfEstafet, "Uнч");
    row(cIeEstafet, "Iэ");
    title("Усиленная АРУ в 2-ух каскадах");
    row(cUlfAmpl2, "Uнч");
    row(cIeAmpl2, "Iэ");
    title("Управляемый аттенюатор");
    row(cUlfAtt, "Uнч");
    row(cKgAtt, "Кг");
    line("Начальное затухание при Iэ=Iэ.исх", {{cUoutSa11, "Uвых(SA1=1), мВ"}, {cUoutSa12, "Uвых(SA1=2), мВ"}});
    title("Комбинир. АРУ ");
    row(cUhfKomb, "Uвых");
    row(cUlfKomb, "Uнч");
    row(cKgKomb, "Кг");
    line(nullptr, {{cKregKomb, "kрег, дБ"}});
    return f;
}

}  // namespace

// Both parts: an ordinary sizable window with the system's buttons, no
// caption, centred on the screen when first shown.
static lab::FormAttributes partWindow()
{
    lab::FormAttributes a;
    a.caption = QString();
    a.border = lab::BorderStyle::Sizable;
    a.minButton = true;
    a.maxButton = true;
    a.startUp = lab::StartUpPosition::CenterScreen;
    return a;
}

ReportPartConfig partOneConfig()
{
    using lab::cellByCell;
    using lab::columnByColumn;
    ReportPartConfig c;
    c.formName = QStringLiteral("FrmОтчет2");
    c.title = QStringLiteral("Отчёт по лабораторной работе \"Исследование АРУ\". Часть 1");
    c.titleOnOneLine = true;  // sized to its text, never wrapped under the names
    c.clientWidth = 15045;
    c.clientHeight = 10185;
    c.attributes = partWindow();
    c.exitName = QStringLiteral("mnuОк");
    // Must come before the orders below, because cellByCell reads c.cells to find the index range
    // of each cell it is given.
    c.cells = partOneCells();
    c.frames = {frameOne(), frameTwo(), frameThree(), frameSix()};
    // Runs table by table in printed order: 10 values of table 1, 10 of table 2, 5 of table 3 and
    // 12 of the last table, 37 in all. Its cells come by column, the four quantities at one input
    // level before the next level.
    const CellOrder fill = cellByCell(c.cells, {cUhfRegIe}) +
                           cellByCell(c.cells, {cIeminReg, cIemaxReg, cUinIemin, cUinIemax, cFoIemin, cFoIemax,
                                                cDfIemin, cDfIemax, cKgIemin, cKgIemax}) +
                           cellByCell(c.cells, {cIeForward, cUinForward, cFoForward, cDfForward, cKgForward}) +
                           columnByColumn({cUlfSa41, cUlfSa42, cKgSa41, cKgSa42}, 1, 3);
    // Visits the same 37 values as the fill in another sequence. A cell added to the part has to
    // enter both orders, or it would be shown without being judged, or judged without being shown.
    const CellOrder check = cellByCell(c.cells, {cUinForward, cKgForward, cDfForward, cFoForward, cIeForward}) +
                            cellByCell(c.cells, {cIeminReg, cIemaxReg, cDfIemin, cFoIemin, cKgIemin, cUinIemin,
                                                 cDfIemax, cFoIemax, cKgIemax, cUinIemax}) +
                            columnByColumn({cKgSa42, cKgSa41, cUlfSa42, cUlfSa41}, 1, 3) +
                            columnByColumn({cUhfRegIe}, 1, 10);
    // The fill shows finalised tables only; the check judges every table.
    c.fill = {fill, true};
    c.check = {check, false};
    c.reviewFill = {fill, false};
    c.reviewCheck = {check, false};
    return c;
}

ReportPartConfig partTwoConfig()
{
    ReportPartConfig c;
    c.formName = QStringLiteral("FrmОтчет1");
    c.title = QStringLiteral("Отчёт по лабораторной работе \"Исследование АРУ\". Часть 2");
    c.titleOnOneLine = true;
    c.clientWidth = 14985;
    c.clientHeight = 9285;
    c.attributes = partWindow();
    // The same x as part 1; the title at 60, the names at 375, the group at 675.
    c.header = {{4740, 60},   {3015, 375},  {4170, 375}, {6360, 375}, {6990, 375},
                {9225, 375}, {10380, 375}, {6150, 675}, {7200, 675}};
    c.exitName = QStringLiteral("mnuOk");
    c.cells = partTwoCells();
    c.frames = {frameFour()};
    CellOrder fill;
    // Finishes one table before the next, and within a table goes level by level: eighteen rows of
    // nine values, 162 visits before the eight single values.
    for (const std::vector<int>& rows : partTwoRows()) fill = fill + columns(rows);
    fill = fill + singles({cUoutSa11, cUoutSa12, cKregKomb, cUinSimple120, cKgSimple120, cUinReg120, cKgReg120,
                           cIeState});
    std::vector<int> allRows;
    // Joins the rows of the seven tables into one list, so that columns(allRows) visits the
    // eighteen quantities of level 1 across the tables before it goes on to level 2. The fill,
    // which calls columns once per table, does not mix tables this way.
    for (const std::vector<int>& rows : partTwoRows()) allRows.insert(allRows.end(), rows.begin(), rows.end());
    // Takes the single values first and replaces cIeState by its double-precision twin; the rest
    // are the same cells that the fill shows.
    const CellOrder reviewCheck = singles({cUoutSa11, cUoutSa12, cKregKomb, cUinSimple120, cKgSimple120, cUinReg120,
                                           cKgReg120, cIeStateDouble}) +
                                  columns(allRows);
    // Finalised tables only; the review all of them.
    c.fill = {fill, true};
    // Shares the fill's order and its restriction to finalised tables, whereas part 1's check
    // judges unfinished tables as well.
    c.check = {fill, true};
    c.reviewFill = {fill, false};
    c.reviewCheck = {reviewCheck, false};
    return c;
}

// The key is the part that carries the menu item and the last number is the part it leads to, so
// the two entries point at each other.
std::map<int, std::vector<lab::reports2::PartSwitch>> partSwitches()
{
    return {{1, {{QStringLiteral("2 Часть"), QStringLiteral("Mnu2Часть"), 2}}},
            {2, {{QStringLiteral("1 Часть"), QStringLiteral("Mnu1Часть"), 1}}}};
}

}  // namespace gaincontrol
