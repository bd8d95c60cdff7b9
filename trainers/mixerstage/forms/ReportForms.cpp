/*
 * Describes the three report parts as data: frames, headings and cell places in twips, measured
 * inside each frame. Each cell carries a pair (cell, index) that ties its place to a value of the
 * part's record, so the numbers here must agree with the part's cell functions. Settings common to
 * the parts come from one builder, and two helpers lay out the repeated П/Э columns, one for wide
 * tables and one for tables of few columns. Each part's frames are copied into its configuration
 * last, so they must be complete by then.
 */
#include "trainers/mixerstage/forms/ReportForms.h"

#include "trainers/mixerstage/model/ReportCells.h"

namespace mixerstage {

namespace {

using lab::reports2::CellPlace;
using lab::reports2::EntryHeading;
using lab::reports2::PartFrame;
using lab::reports2::PartSwitch;
using lab::reports2::ReportPartConfig;

// A head's position fixes its index: entry i - 1 stands over the cells with index i, so reordering
// this list without the record would put values under the wrong channel.
const char* const kChannels[10] = {"fс", "fпч", "fзк", "fc/2", "fпч/2", "fзк/2", "f 'c1", "f 'c2", "f 'c3", "f 'c4"};
const char* const kAngles[10] = {"180", "120", "60", "40", "30", "20", "15", "10", "5", "0"};
const char* const kInputs[7] = {"1", "2", "4", "8", "16", "32", "64"};

// The Cyrillic heads are plain char literals, so their bytes must be UTF-8 for this to decode
// them.
QString u(const char* s) { return QString::fromUtf8(s); }

// Fills in what does not depend on the layout, with the part's own cell functions taken from
// cells. The caller still has to set the client size and the frames.
ReportPartConfig common(int part, const PartCells& cells)
{
    ReportPartConfig c;
    c.formName = QStringLiteral("FrmОтчет%1").arg(part);
    c.title = QStringLiteral("Отчёт по лабораторной работе \"Преобразователь частоты\". Часть %1").arg(part);
    c.attributes = lab::reports2::defaultPartAttributes();  // no caption, fixed, close only, centred
    c.exitName = QStringLiteral("mnuOK");
    c.reportMenuName = QStringLiteral("MnuОтчет");
    c.experimentName = QStringLiteral("MnuExp");
    c.experimentCaption = QStringLiteral("К эсперименту");
    c.cells = cells.cells;
    c.fill = cells.fill;
    c.check = cells.check;
    c.reviewFill = cells.reviewFill;
    c.reviewCheck = cells.reviewCheck;
    c.rule = kPartCheck;
    c.reviewRule = kReviewCheck;
    // Each load clears MismatchFound before any check runs: the colours
    // carry the verdict, the warning stays unseen.
    c.clearMismatchOnLoad = true;
    c.warnOnLoad = true;
    c.disableFramesAfterOpening = true;
    c.headerOnOneLine = true;
    c.header = {{4740, 60},  {3015, 375}, {4170, 375},  {6360, 375}, {6990, 375},
                {9225, 375}, {10380, 375}, {6150, 675}, {7200, 675}};
    return c;
}

// A table of column pairs: a head column, then `columns` pairs of "П" and
// "Э" cells under their headings, one row per cell of `rows`.
void columnPairs(PartFrame& f, const std::vector<int>& rows, const std::vector<QString>& rowHeads,
                 const char* const* columnHeads, int columns, int headWidth, int cellWidth, int top, int rowHeight)
{
    const int x0 = 60;
    for (int i = 1; i <= columns; ++i) {
        // Pair i spans two cells. With table 8's head of 1200 and cells of 680, pair 1 starts at
        // 1260, pair 2 at 2620 and pair 10 at 13500, ending at 14860 inside the 14980 frame.
        const int left = x0 + headWidth + (i - 1) * 2 * cellWidth;
        f.headings.push_back({u(columnHeads[i - 1]), left, top, 2 * cellWidth, 300});
        f.headings.push_back({QStringLiteral("П"), left, top + 300, cellWidth, 300});
        f.headings.push_back({QStringLiteral("Э"), left + cellWidth, top + 300, cellWidth, 300});
    }
    // rowHeads is indexed along with rows without a check, so it needs at least as many entries.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The 600 covers the two heading lines of 300 each, the column head and then П and Э.
        const int y = top + 600 + static_cast<int>(r) * rowHeight;
        f.headings.push_back({rowHeads[r], x0, y, headWidth, rowHeight});
        for (int i = 1; i <= columns; ++i) {
            const int left = x0 + headWidth + (i - 1) * 2 * cellWidth;
            // The index i counts from 1, while rows[r] is the record's cell number and need not
            // start at 0: table 9 passes 3 to 6. The two lefts put П and Э side by side on one
            // line.
            f.cells.push_back(CellPlace{{rows[r], i}, left, left + cellWidth, y, cellWidth, rowHeight});
        }
    }
}

}  // namespace

ReportPartConfig partTwoConfig()
{
    ReportPartConfig c = common(2, partTwoCells());
    c.clientWidth = 15150;
    c.clientHeight = 10170;

    PartFrame t7{QStringLiteral("Table7"), QStringLiteral("Таблица 7. Зависимость Uвых(Uвх)"), 120, 1050, 9000, 1650};
    t7.headings.push_back({QStringLiteral("Uвх, мВ"), 120, 345, 1200, 405});
    t7.headings.push_back({QStringLiteral("Uвых, мВ"), 120, 750, 700, 810});
    t7.headings.push_back({QStringLiteral("П"), 820, 750, 500, 405});
    t7.headings.push_back({QStringLiteral("Э"), 820, 1155, 500, 405});
    for (int i = 1; i <= 7; ++i) {
        // Seven columns of 1050 start at 1320, after the head column; the last runs from 7620 to
        // 8670, within the 9000 frame.
        const int left = 1320 + (i - 1) * 1050;
        t7.headings.push_back({u(kInputs[i - 1]), left, 345, 1050, 405});
        CellPlace p{{0, i}, left, left, 750, 1050, 405};
        // In this table П stands above Э, not beside it: both lefts are equal and the entered
        // value gets its own top, one row of 405 below 750.
        p.enteredTop = 1155;
        t7.cells.push_back(p);
    }

    PartFrame t8{QStringLiteral("Table8"), QStringLiteral("Таблица 8. Дополнительные каналы приема"), 60, 2850, 14980,
                 1950};
    columnPairs(t8, {1, 2}, {QStringLiteral("f, кГц"), QStringLiteral("Uвх, мВ")}, kChannels, 10, 1200, 680, 345, 405);
    // Cells in 10.5 points: in 12 a four-digit value with its decimal
    // ("1465,0") fills the 680-twip cell to both borders.
    t8.cellPoints = 10.5;
    // columnPairs leaves the corner above the row heads empty; this heading fills it, as wide as
    // the head column and as high as the two heading lines.
    t8.headings.insert(t8.headings.begin(), {QStringLiteral("Канал"), 60, 345, 1200, 600});

    PartFrame t9{QStringLiteral("Table9"), QStringLiteral("Таблица 9. Характеристики входной цепи автодинного ПЧ"),
                 60, 4950, 14980, 3750};
    // The top is 645 and not 345, which leaves 300 for the angle heading above the pairs. The rows
    // then start at 1245, and four rows of 600 end at 3645, within the 3750 frame.
    columnPairs(t9, {3, 4, 5, 6},
                {QStringLiteral("fсo, кГц"), QStringLiteral("Uвых. вц, мВ"), QStringLiteral("Пвц, кГц"),
                 QStringLiteral("dfдоп, кГц")},
                kAngles, 10, 1200, 680, 645, 600);
    t9.headings.insert(t9.headings.begin(), {QStringLiteral(" Пара-  метр"), 60, 345, 1200, 900});
    t9.cellPoints = 10.5;  // the same 680-twip cells as table 8
    // The width 13600 is ten pairs of two 680 cells, so this heading spans exactly the angle
    // columns. A change of the cell width must be repeated here.
    t9.headings.insert(t9.headings.begin() + 1, {QStringLiteral("Угол С3, С18, град."), 1260, 345, 13600, 300});

    c.frames = {t7, t8, t9};
    return c;
}

namespace {

// A table of rows under a head column: each row one П/Э pair per value column.
struct RowTable {
    // A reference to the caller's frame: headings and rows are added to it directly, so the helper
    // must finish before the frame is copied into the configuration.
    PartFrame& f;
    int headWidth, expectedWidth, enteredWidth, rowHeight, top;
    int x0 = 120;
    // Left edge of value column c, counted from 0. In table 2 column 0 starts at 120 + 2745 = 2865
    // and column 1 at 2865 + 1650 = 4515.
    int column(int c) const { return x0 + headWidth + c * (expectedWidth + enteredWidth); }
    void headings(const std::vector<QString>& columnHeads, const QString& corner, const QString& over = {})
    {
        // A common heading over the columns is optional; when given, it adds a line of 300 and
        // pushes the column heads down by as much.
        const int h = over.isEmpty() ? 0 : 300;
        if (!over.isEmpty())
            f.headings.push_back({over, column(0), top, static_cast<int>(columnHeads.size()) * (expectedWidth + enteredWidth), 300});
        f.headings.push_back({corner, x0, top, headWidth, h + 600});
        for (std::size_t c = 0; c < columnHeads.size(); ++c) {
            const int x = column(static_cast<int>(c));
            f.headings.push_back({columnHeads[c], x, top + h, expectedWidth + enteredWidth, 300});
            f.headings.push_back({QStringLiteral("П"), x, top + h + 300, expectedWidth, 300});
            f.headings.push_back({QStringLiteral("Э"), x + expectedWidth, top + h + 300, enteredWidth, 300});
        }
        // Moves top past the heading block, so headings must be called once and before the first
        // row. Table 1 goes from 345 to 945, table 2 with its common heading to 1245.
        top += h + 600;
    }
    // Row r: its caption and, per value column, the cell (cell, index).
    void row(int r, const QString& caption, const std::vector<lab::CellVisit>& cells)
    {
        // r counts from 0 below the headings: row 3 of table 1 lies at 945 + 3 * 495 = 2430.
        const int y = top + r * rowHeight;
        f.headings.push_back({caption, x0, y, headWidth, rowHeight});
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const int x = column(static_cast<int>(c));
            f.cells.push_back(CellPlace{cells[c], x, x + expectedWidth, y, expectedWidth, rowHeight});
        }
    }
};

const char* const kLevels[7] = {"1", "0,9", "0,8", "0,7", "0,5", "0,3", "0,1"};
const char* const kCurrents[5] = {"0,125", "0,25", "0,5", "1,0", "2,0"};
const char* const kLoLevels[5] = {"25", "50", "100", "200", "400"};

ReportPartConfig partOneConfig()
{
    ReportPartConfig c = common(1, partOneCells());
    c.clientWidth = 15150;
    c.clientHeight = 10290;
    const QString param = QStringLiteral("Параметр"), value = QStringLiteral("Значение");
    const QString uout = QStringLiteral("Uвых, мВ");

    PartFrame t1{QStringLiteral("Table1"), QStringLiteral("Таблица 1. Ко в режиме усиления"), 120, 1200, 3975, 3255};
    RowTable r1{t1, 1200, 1005, 990, 495, 345};
    r1.headings({value}, param);
    const char* rows1[4] = {"Fпч, кГц", "Uвх, мВ", "Uвых, мВ", "Кус"};
    // Each row is a single value with a cell number of its own, 0 to 3, so the index is 0.
    for (int r = 0; r < 4; ++r) r1.row(r, u(rows1[r]), {{r, 0}});

    PartFrame t2{QStringLiteral("Table2"), QStringLiteral("Таблица 2. АЧХ смесителя в режиме усиления"), 4230, 1200, 6495,
                 4215};
    RowTable r2{t2, 2745, 825, 825, 405, 345};
    r2.headings({QStringLiteral("fмин"), QStringLiteral("fмакс")}, QStringLiteral("Нормированный   уровень АЧХ"),
                QStringLiteral("Частота, кГц"));
    // Cells 4 and 5 hold the lower and upper frequency, indexed by level from 1: the row "0,8"
    // shows (4, 3) and (5, 3).
    for (int r = 0; r < 7; ++r) r2.row(r, u(kLevels[r]), {{4, r + 1}, {5, r + 1}});

    PartFrame t3{QStringLiteral("Table3"), QStringLiteral("Таблица 3. Зависимость Uвых(Iэ)"), 10920, 1200, 3855, 3795};
    RowTable r3{t3, 1200, 1005, 990, 495, 345};
    r3.headings({uout}, QStringLiteral("Iэ, мА"));
    for (int r = 0; r < 5; ++r) r3.row(r, u(kCurrents[r]), {{6, r + 1}});

    PartFrame t4{QStringLiteral("Table4"), QStringLiteral("Таблица 4. Кпч в режиме ПЧ"), 270, 5640, 3765, 3765};
    RowTable r4{t4, 1200, 1005, 990, 495, 345};
    r4.headings({value}, param);
    const char* rows4[5] = {"Fс, кГц", "Fг, кГц", "Uвх, мВ", "Uвых, мВ", "Кпч"};
    // Single values again, continuing the numbering with cells 7 to 11.
    for (int r = 0; r < 5; ++r) r4.row(r, u(rows4[r]), {{7 + r, 0}});

    PartFrame t5{QStringLiteral("Table5"), QStringLiteral("Таблица 5. Зависимость Uвых(Iэ) при ПЧ"), 4470, 5640, 5475,
                 4275};
    RowTable r5{t5, 1200, 1005, 990, 495, 345};
    r5.headings({QStringLiteral("Uг = 50 мВ"), QStringLiteral("Uг = 100 мВ")}, QStringLiteral("Iэ, мА"), uout);
    // The two oscillator voltages are separate cells, 12 and 13, on a common current index: the
    // row "1,0" shows (12, 4) and (13, 4).
    for (int r = 0; r < 5; ++r) r5.row(r, u(kCurrents[r]), {{12, r + 1}, {13, r + 1}});

    PartFrame t6{QStringLiteral("Table6"), QStringLiteral("Таблица 6. Зависимость Uвых(Uг)"), 10290, 5640, 3975, 3795};
    RowTable r6{t6, 1200, 1005, 990, 495, 345};
    r6.headings({uout}, QStringLiteral("Uг, мВ"));
    for (int r = 0; r < 5; ++r) r6.row(r, u(kLoLevels[r]), {{14, r + 1}});

    c.frames = {t1, t2, t3, t4, t5, t6};
    return c;
}

ReportPartConfig partThreeConfig()
{
    ReportPartConfig c = common(3, partThreeCells());
    c.clientWidth = 15150;
    c.clientHeight = 10170;

    PartFrame t10{QStringLiteral("Table10"), QStringLiteral("Таблица 10. Сопряжение контуров гетеродина и входной цепи"),
                  90, 1230, 15015, 4800};
    // The head column is as wide as a value cell, so the table is 21 widths of 705 and ends at
    // 14895, inside the 15015 frame.
    const int w = 705, x0 = 90;
    for (int i = 1; i <= 10; ++i) {
        const int x = x0 + w + (i - 1) * 2 * w;
        t10.headings.push_back({u(kAngles[i - 1]), x, 375, 2 * w, 315});
        t10.headings.push_back({QStringLiteral("П"), x, 690, w, 315});
        t10.headings.push_back({QStringLiteral("Э"), x + w, 690, w, 315});
    }
    t10.headings.push_back({QString(), x0, 375, w, 630});
    const char* rows10[6] = {"fс, кГц", "Uвых, мВ", "угол С9, град", "С9, пФ", "С9-С6, пФ", "df, кГц"};
    // The first six heights belong to the paired rows and the seventh to the С6 row. The uneven
    // heights are why this table is laid out by hand: columnPairs takes one height for every row.
    const int heights[7] = {405, 600, 600, 600, 600, 405, 405};
    int y = 1005;
    for (int r = 0; r < 6; ++r) {
        t10.headings.push_back({u(rows10[r]), x0, y, w, heights[r], {}, 9});
        for (int i = 1; i <= 10; ++i) {
            const int x = x0 + w + (i - 1) * 2 * w;
            t10.cells.push_back(CellPlace{{r, i}, x, x + w, y, w, heights[r]});
        }
        y += heights[r];
    }
    // The loop has left y at 4215, just below the last paired row. С6 is one value for all angles,
    // so it gets one pair with index 0 instead of ten.
    t10.headings.push_back({QStringLiteral("С6, пФ"), x0, y, w, heights[6], {}, 9});
    t10.cells.push_back(CellPlace{{6, 0}, x0 + w, x0 + 2 * w, y, w, heights[6]});

    PartFrame t11{QStringLiteral("Table11"), QStringLiteral("Таблица 11. Характеристики избирательности"), 3600, 6060, 8145,
                  3765};
    const int cw = 1350;
    // The last column, col(4), starts at 6690 and ends at 8040, inside the 8145 frame.
    auto col = [&](int k) { return 1290 + k * cw; };  // 0 Канал, 1 Uвх П, 2 Uвх Э, 3 S П, 4 S Э
    t11.headings.push_back({QStringLiteral("Частота"), 90, 375, 1200, 825});
    t11.headings.push_back({QStringLiteral("Канал"), col(0), 375, cw, 825});
    t11.headings.push_back({QStringLiteral("Uвх, мВ"), col(1), 375, 2 * cw, 405});
    t11.headings.push_back({QStringLiteral("S, дБ"), col(3), 375, 2 * cw, 405});
    for (int k = 1; k <= 4; ++k) t11.headings.push_back({k % 2 ? QStringLiteral("П") : QStringLiteral("Э"), col(k), 780, cw, 420});
    const char* channels[3] = {"fc", "fпч", "fзк"};
    for (int block = 0; block < 2; ++block) {
        const int top = 1200 + block * 3 * 405;
        t11.headings.push_back({block == 0 ? QStringLiteral("fмакс") : QStringLiteral("fмин"), 90, top, 1200, 3 * 405});
        // Each block takes five consecutive cell numbers: 7 to 11 for fмакс, 12 to 16 for fмин.
        const int base = 7 + block * 5;  // Uin_fc, Uin_fp, Spk, Uin_fz, Szk
        // Voltages and selectivities are interleaved in the record, hence the offsets 0, 1, 3 here
        // and 2, 4 below. In the second block fпч reads cells 13 and 14, and fзк cells 15 and 16.
        const int voltage[3] = {base, base + 1, base + 3};
        const int selectivity[3] = {-1, base + 2, base + 4};
        for (int r = 0; r < 3; ++r) {
            const int yy = top + r * 405;
            t11.headings.push_back({u(channels[r]), col(0), yy, cw, 405});
            t11.cells.push_back(CellPlace{{voltage[r], 0}, col(1), col(2), yy, cw, 405});
            // The fc row has no selectivity cell, marked by -1; both its S columns show a fixed 0
            // as headings, which the record neither fills nor checks.
            if (selectivity[r] < 0) {
                t11.headings.push_back({QStringLiteral("0"), col(3), yy, cw, 405});
                t11.headings.push_back({QStringLiteral("0"), col(4), yy, cw, 405});
            } else {
                t11.cells.push_back(CellPlace{{selectivity[r], 0}, col(3), col(4), yy, cw, 405});
            }
        }
    }
    c.frames = {t10, t11};
    return c;
}

}  // namespace

std::vector<ReportPartConfig> partConfigs() { return {partOneConfig(), partTwoConfig(), partThreeConfig()}; }

// Keyed by the part whose menu it is; each entry gives the caption, the menu name and the part to
// open. A part does not list itself.
std::map<int, std::vector<PartSwitch>> partSwitches()
{
    return {
        {1, {{QStringLiteral("2 Часть"), QStringLiteral("MnuЧасть2"), 2}, {QStringLiteral("3 Часть"), QStringLiteral("MnuЧасть3"), 3}}},
        {2, {{QStringLiteral("1 Часть"), QStringLiteral("MnuЧасть1"), 1}, {QStringLiteral("3 Часть"), QStringLiteral("MnuЧасть3"), 3}}},
        {3, {{QStringLiteral("1 Часть"), QStringLiteral("MnuЧасть1"), 1}, {QStringLiteral("2 Часть"), QStringLiteral("MnuЧасть2"), 2}}},
    };
}

}  // namespace mixerstage
