/*
 * Builds the two report parts as plain data, together with the menu entries that lead from one
 * part to the other. Each part first lists its cells; from then on a cell is known only by its
 * position in that list, which the frames, the fill order and the check order all use. FrameLayout
 * turns a table's columns into coordinates and adds headings and cell places to a local frame,
 * which is then copied into the part. Inserting or moving a cell therefore means renumbering the
 * value() calls and both orders of that part. Last, the client height is raised where a frame
 * reaches lower.
 */
#include "trainers/envdetectors/forms/report/PartTables.h"

#include <algorithm>
#include <string>

namespace envdetectors {

namespace {

using lab::CellVisit;
using lab::DisplayForm;
using lab::ReportCell;
using lab::reports2::CellPlace;
using lab::reports2::EntryHeading;
using lab::reports2::PartFrame;
using lab::reports2::ReportPartConfig;

constexpr int kHead = 1200;   // the row heading's width
constexpr int kValue = 1000;  // a П or Э cell
constexpr int kRow = 495;
constexpr int kHeading = 420;  // a column heading over its cells
constexpr int kPair = 345;     // the "П" / "Э" sub-headings
constexpr int kTop = 270;      // below the frame caption (18 px with its descenders)
constexpr int kTitleLeft = 3900;  // the long title centred over the page

// n is the number of rows held under one stem: 4 gives indices 1 to 4, while 0 gives the single
// index 0, a cell without rows. The indices passed to value() and to columnByColumn must follow
// the same rule.
ReportCell cell(const char* stem, int n, int table, DisplayForm form = DisplayForm::Fixed1,
                const char* prefix = "Label_")
{
    ReportCell c;
    c.stem = stem;
    c.first = n > 0 ? 1 : 0;
    c.last = n;
    c.table = table;
    c.form = form;
    c.labelPrefix = prefix;
    return c;
}

// A frame laid out as a row heading and columns of П/Э pairs, centred.
class FrameLayout {
public:
    // The label counter belongs to the caller and is shared by the layouts of one part, so heading
    // numbers run on from frame to frame. The frame is held by reference too and must outlive the
    // layout.
    FrameLayout(PartFrame& f, int pairs, int& label) : f_(f), label_(label)
    {
        // Half of what the columns leave free goes to the left: in table 4.1, (5565 - 1200 - 4000)
        // / 2 = 182. A frame narrower than its columns would give a negative margin and push the
        // row headings outside it.
        left_ = (f.width - kHead - 2 * kValue * pairs) / 2;
    }
    // x of pair p (0-based), y of a heading level or a value row.
    int pairX(int p) const { return left_ + kHead + 2 * kValue * p; }
    int headX() const { return left_; }
    void heading(const QString& text, int x, int y, int w, int h)
    {
        // The counter is raised before use, so a part starts at Label33(1). Table 4.1 takes 12
        // headings, and table 4.2 goes on at 13; adding a heading shifts the names of those after
        // it.
        f_.headings.push_back(EntryHeading{text, x, y, w, h, QStringLiteral("Label33(%1)").arg(++label_)});
    }
    // The "П" and "Э" sub-headings over pair p at y.
    void pe(int p, int y)
    {
        heading(QStringLiteral("П"), pairX(p), y, kValue, kPair);
        heading(QStringLiteral("Э"), pairX(p) + kValue, y, kValue, kPair);
    }
    // cellIndex is the position in the part's cell list and index the row within that cell, 0 for
    // a single one. One call places both the П and the Э box; h is raised only for a cell that
    // spans several rows.
    void value(int cellIndex, int index, int p, int y, int h = kRow)
    {
        f_.cells.push_back(CellPlace{CellVisit{cellIndex, index}, pairX(p), pairX(p) + kValue, y, kValue, h});
    }

private:
    PartFrame& f_;
    int& label_;
    int left_ = 0;
};

// Returns a frame with its place and caption only; headings and cells are added afterwards through
// FrameLayout. n is the table's second number, so 3 stands for table 4.3.
PartFrame frame(int n, const char* caption, int left, int top, int width, int height)
{
    return PartFrame{QStringLiteral("FrameТаблица(%1)").arg(n), QString::fromUtf8(caption), left, top, width, height};
}

// Rows of a table: the row headings in the heading column from y, one per row.
void rowHeadings(FrameLayout& l, std::initializer_list<const char*> rows, int y)
{
    for (const char* r : rows) {
        l.heading(QString::fromUtf8(r), l.headX(), y, kHead, kRow);
        // Steps by the same kRow as the value rows, so a heading stays level with its values as
        // long as both start from the same y.
        y += kRow;
    }
}

ReportPartConfig part1()
{
    ReportPartConfig c;
    c.formName = QStringLiteral("FrmОтчет2");
    c.title = QStringLiteral("Отчёт по лабораторной работе \"Детекторы АМ сигналов\". Часть 1");
    c.clientWidth = kPartWidth - 120;
    // A lower bound of 10725, not the final height: holdingItsFrames raises it to 10765 for table
    // 4.3.
    c.clientHeight = kPart1Height - 255;  // room for table 4.3's frame
    c.attributes = lab::reports2::defaultPartAttributes();  // no caption, fixed, close only, centred
    c.reportMenuName = QStringLiteral("MnuОтчет");
    c.header[0] = {kTitleLeft, 0};
    c.headerOnOneLine = true;  // centred on the screen at load, as every part
    c.cells = {
        cell("High_Io_SA6_2", 4, 1), cell("High_Io_SA6_3", 4, 1),                       // 0, 1
        cell("High_UoutF_exp", 0, 2), cell("High_Kd_exp", 0, 2),                        // 2, 3
        cell("High_Uout_F_SA4_1", 8, 3), cell("High_Uout_F_SA4_2", 8, 3),               // 4, 5
        cell("High_Kg_m_10", 0, 4), cell("High_Kg_m_40", 0, 4), cell("High_Mkrit1", 0, 4),  // 6 .. 8
    };
    // Each row of table 4.5 is a cell of its own here, not an index of one cell. Group g (from 0)
    // and row i land at 9 + 4g + (i - 1), so High_Kg_m_90_SA6_3 is cell 15. The character at
    // position 5 is K or M and picks the spelling of the label prefix.
    for (const char* g : {"High_Kg_m_20_SA6_", "High_Kg_m_90_SA6_", "High_Mkrit2_SA6_"})  // 9 .. 20
        for (int i = 1; i <= 4; ++i)
            c.cells.push_back(cell((std::string(g) + std::to_string(i)).c_str(), 0, 5, DisplayForm::Fixed1,
                                   g[5] == 'M' ? "label_" : "Label_"));
    int label = 0;
    {
        PartFrame f = frame(1, "Таблица 4.1. Детекторная характеристика", 810, 1260, 5565, 3750);
        FrameLayout l(f, 2, label);
        // The levels come to 270, 690, 1110 and 1455. Four rows of 495 then end at 3435, inside
        // the frame's height of 3750.
        const int y1 = kTop, y2 = y1 + kHeading, y3 = y2 + kHeading, y4 = y3 + kPair;
        // Spans every heading level down to the first value row, as the row heading has no
        // sub-headings.
        l.heading(QStringLiteral("Umc, В"), l.headX(), y1, kHead, y4 - y1);
        l.heading(QStringLiteral("Io, мкА"), l.pairX(0), y1, 4 * kValue, kHeading);
        l.heading(QStringLiteral("SA6 - \"2\""), l.pairX(0), y2, 2 * kValue, kHeading);
        l.heading(QStringLiteral("SA6 - \"3\""), l.pairX(1), y2, 2 * kValue, kHeading);
        l.pe(0, y3);
        l.pe(1, y3);
        rowHeadings(l, {"0,5", "1,0", "2,0", "3,0"}, y4);
        for (int i = 1; i <= 4; ++i) {
            // Rows count from 1 in the cell but from 0 on the screen, hence i - 1: row 4 lies at
            // 1455 + 3 * 495 = 2940.
            l.value(0, i, 0, y4 + (i - 1) * kRow);
            l.value(1, i, 1, y4 + (i - 1) * kRow);
        }
        // Copies the frame, so this must come after the last heading and value; anything added
        // through the layout later would reach only the local frame.
        c.frames.push_back(f);
    }
    {
        PartFrame f = frame(2, "Таблица 4.2. Коэффициент передачи детектора", 7770, 1260, 5685, 2295);
        FrameLayout l(f, 2, label);
        const int y1 = kTop, y2 = y1 + kHeading, y3 = y2 + kHeading, y4 = y3 + kPair;
        l.heading(QStringLiteral("Umc, В"), l.headX(), y1, kHead, y4 - y1);
        l.heading(QStringLiteral("Измерение"), l.pairX(0), y1, 4 * kValue, kHeading);
        l.heading(QStringLiteral("Uвых.F, мВ"), l.pairX(0), y2, 2 * kValue, kHeading);
        l.heading(QStringLiteral("Кд"), l.pairX(1), y2, 2 * kValue, kHeading);
        l.pe(0, y3);
        l.pe(1, y3);
        rowHeadings(l, {"3,0"}, y4);
        l.value(2, 0, 0, y4);
        l.value(3, 0, 1, y4);
        c.frames.push_back(f);
    }
    {
        // The lowest frame of this part: it ends at 5010 + 5695 = 10705, which decides the client
        // height.
        PartFrame f = frame(3, "Таблица 4.3. Частотная характеристика детектора", 570, 5010, 5925, 5695);
        FrameLayout l(f, 2, label);
        const int y1 = kTop, y2 = y1 + kHeading, y3 = y2 + kHeading, y4 = y3 + kPair;
        l.heading(QStringLiteral("F, Гц"), l.headX(), y1, kHead, y4 - y1);
        l.heading(QStringLiteral("Uвых.F, мВ"), l.pairX(0), y1, 4 * kValue, kHeading);
        l.heading(QStringLiteral("SA4-\"1\""), l.pairX(0), y2, 2 * kValue, kHeading);
        l.heading(QStringLiteral("SA4-\"2\""), l.pairX(1), y2, 2 * kValue, kHeading);
        l.pe(0, y3);
        l.pe(1, y3);
        rowHeadings(l, {"50", "100", "200", "500", "1000", "2000", "5000", "10000"}, y4);
        for (int i = 1; i <= 8; ++i) {
            l.value(4, i, 0, y4 + (i - 1) * kRow);
            l.value(5, i, 1, y4 + (i - 1) * kRow);
        }
        c.frames.push_back(f);
    }
    {
        PartFrame f = frame(4, "Таблица 4.4.  Инерционность нагрузки", 7950, 3600, 5295, 2265);
        FrameLayout l(f, 2, label);
        // With one heading level above the П/Э pairs there is no y2, and the values start at 1035
        // instead of 1455.
        const int y1 = kTop, y3 = y1 + kHeading, y4 = y3 + kPair;
        l.heading(QStringLiteral("m, %"), l.headX(), y1, kHead, y4 - y1);
        l.heading(QStringLiteral("kг, %"), l.pairX(0), y1, 2 * kValue, kHeading);
        l.heading(QStringLiteral("mкр1, %"), l.pairX(1), y1, 2 * kValue, kHeading);
        l.pe(0, y3);
        l.pe(1, y3);
        rowHeadings(l, {"10", "40"}, y4);
        l.value(6, 0, 0, y4);
        l.value(7, 0, 0, y4 + kRow);
        l.value(8, 0, 1, y4, 2 * kRow);  // one cell beside both rows
        c.frames.push_back(f);
    }
    {
        PartFrame f = frame(5, "Таблица 4.5. Влияние нагрузки по переменному току", 6720, 5970, 7695, 3825);
        FrameLayout l(f, 3, label);
        const int y1 = kTop, y2 = y1 + kHeading, y3 = y2 + kHeading, y4 = y3 + kPair;
        l.heading(QStringLiteral("SA6"), l.headX(), y1, kHead, y4 - y1);
        l.heading(QStringLiteral("kг, %"), l.pairX(0), y1, 4 * kValue, kHeading);
        l.heading(QStringLiteral("m=20 %"), l.pairX(0), y2, 2 * kValue, kHeading);
        l.heading(QStringLiteral("m=90 %"), l.pairX(1), y2, 2 * kValue, kHeading);
        // Not divided by m, so it covers both heading levels and ends at 1110, where the П/Э row
        // begins.
        l.heading(QStringLiteral("mкр2, %"), l.pairX(2), y1, 2 * kValue, 2 * kHeading);
        for (int p = 0; p < 3; ++p) l.pe(p, y3);
        rowHeadings(l, {"1", "2", "3", "4"}, y4);
        // Each pair p is a run of four cells and i the row in it: p = 1, i = 2 gives cell 9 + 4 +
        // 2 = 15. This relies on the order in which the loop above appended them.
        for (int i = 0; i < 4; ++i)
            for (int p = 0; p < 3; ++p) l.value(9 + 4 * p + i, 0, p, y4 + i * kRow);
        c.frames.push_back(f);
    }
    using lab::cellByCell;
    using lab::columnByColumn;
    // Goes through table 4.5 row by row, hence 9, 13, 17 and then 10, 14, 18. The cell list is
    // passed in, so it must be complete by now.
    c.fill = {cellByCell(c.cells, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 17, 10, 14, 18, 11, 15, 19, 12, 16, 20}), true};
    // Differs from the fill order: table 4.3 comes before table 4.2, and table 4.5 goes down its
    // columns, 9 to 12 first. The ranges 1 to 4 and 1 to 8 must match the row counts given to
    // cell().
    c.check = {columnByColumn({0, 1}, 1, 4) + columnByColumn({4, 5}, 1, 8) + cellByCell(c.cells, {2, 3}) +
                   cellByCell(c.cells, {6, 7, 8}) +
                   cellByCell(c.cells, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
               true};
    // The review twins copy the orders just built, so they must be set after fill and check; only
    // the flag differs.
    c.reviewFill = {c.fill.order, false};
    c.reviewCheck = {c.check.order, false};
    return c;
}

ReportPartConfig part2()
{
    ReportPartConfig c;
    c.formName = QStringLiteral("FrmОтчет1");
    c.title = QStringLiteral("Отчёт по лабораторной работе \"Детекторы АМ сигналов\". Часть 2");
    c.clientWidth = kPartWidth - 120;
    // A lower bound again: 10800 here, raised to 10815 for table 4.8.
    c.clientHeight = kPart2Height - 60;  // room for table 4.8's frame
    c.attributes = lab::reports2::defaultPartAttributes();
    c.reportMenuName = QStringLiteral("MnuОтчет");
    c.header[0] = {kTitleLeft, 0};
    c.headerOnOneLine = true;  // centred on the screen at load, as every part
    c.cells = {
        cell("Low_Uin_SA5_1", 5, 6), cell("Low_Uin_SA5_2", 5, 6),                                       // 0, 1
        cell("Low_Uout_SA5_1", 5, 6), cell("Low_Uout_SA5_2", 5, 6),                                     // 2, 3
        cell("Low_Kd_SA5_1", 5, 6, DisplayForm::Fixed2), cell("Low_Kd_SA5_2", 5, 6, DisplayForm::Fixed2),  // 4, 5
        cell("Kg_low_m_40_exp", 0, 7, DisplayForm::Fixed1, "label_"),                                   // 6
        cell("Kg_low_m_60_exp", 0, 7, DisplayForm::Fixed1, "label_"),                                   // 7
        cell("Kg_low_m_40_theory", 0, 7, DisplayForm::Fixed1, "label_"),                                // 8
        cell("Kg_low_m_60_theory", 0, 7, DisplayForm::Fixed1, "label_"),                                // 9
        cell("Low_Uin_SA3_1", 0, 8, DisplayForm::Fixed1, "label_"),                                     // 10
        cell("Low_Uin_SA3_2", 0, 8, DisplayForm::Fixed1, "label_"),                                     // 11
        cell("Low_Kg_SA3_1", 0, 8), cell("Low_Kg_SA3_2", 0, 8),                                         // 12, 13
        cell("Uout_Uin_tranzistor", 5, 9),                                                              // 14
        cell("Kd_Uin_tranzistor", 5, 9, DisplayForm::Fixed1, "label_"),                                 // 15
        cell("Kg_Uin_tranzistor", 5, 9, DisplayForm::Fixed1, "label_"),                                 // 16
    };
    // Starts afresh, so heading names are unique within a part but repeat between the two parts.
    int label = 0;
    {
        PartFrame f = frame(6, "Таблица 4.6. Зависимость Кд(Uвх)", 270, 1080, 14025, 4395);
        FrameLayout l(f, 6, label);
        const int y1 = kTop, y2 = y1 + kHeading, y3 = y2 + kHeading, y4 = y3 + kPair;
        l.heading(QStringLiteral("Uгсв, мВ"), l.headX(), y1, kHead, y4 - y1);
        const QString groups[] = {QStringLiteral("Uвх, мВ"), QStringLiteral("Uвых.F, мВ"), QStringLiteral("Кд")};
        // Each quantity takes two neighbouring pairs, 2g for SA5 position 1 and 2g + 1 for
        // position 2; the Кд group, g = 2, takes pairs 4 and 5.
        for (int g = 0; g < 3; ++g) {
            l.heading(groups[g], l.pairX(2 * g), y1, 4 * kValue, kHeading);
            l.heading(QStringLiteral("SA5-\"1\""), l.pairX(2 * g), y2, 2 * kValue, kHeading);
            l.heading(QStringLiteral("SA5-\"2\""), l.pairX(2 * g + 1), y2, 2 * kValue, kHeading);
        }
        for (int p = 0; p < 6; ++p) l.pe(p, y3);
        rowHeadings(l, {"2", "4", "8", "16", "32"}, y4);
        // Cells 0 to 5 were listed in column order, so the pair number serves as the cell index
        // too.
        for (int i = 1; i <= 5; ++i)
            for (int p = 0; p < 6; ++p) l.value(p, i, p, y4 + (i - 1) * kRow);
        c.frames.push_back(f);
    }
    {
        PartFrame f = frame(7, "Таблица 4.7  НИ в режиме слабого сигнала", 270, 5550, 5595, 2805);
        FrameLayout l(f, 2, label);
        const int y1 = kTop, y2 = y1 + kHeading, y3 = y2 + kHeading, y4 = y3 + kPair;
        l.heading(QStringLiteral("m, %"), l.headX(), y1, kHead, y4 - y1);
        l.heading(QStringLiteral("kг, %"), l.pairX(0), y1, 4 * kValue, kHeading);
        l.heading(QStringLiteral("Измерение"), l.pairX(0), y2, 2 * kValue, kHeading);
        l.heading(QStringLiteral("Расчёт"), l.pairX(1), y2, 2 * kValue, kHeading);
        l.pe(0, y3);
        l.pe(1, y3);
        rowHeadings(l, {"40", "60"}, y4);
        // Measured values, cells 6 and 7, go in the left pair and calculated ones, 8 and 9, in the
        // right, with m = 40 above m = 60.
        l.value(6, 0, 0, y4);
        l.value(7, 0, 0, y4 + kRow);
        l.value(8, 0, 1, y4);
        l.value(9, 0, 1, y4 + kRow);
        c.frames.push_back(f);
    }
    {
        PartFrame f = frame(8, "Таблица 4.8  Влияние степени связи АД с УСПЧ на НИ", 240, 8460, 6315, 2295);
        FrameLayout l(f, 2, label);
        const int y1 = kTop, y3 = y1 + kHeading, y4 = y3 + kPair;
        l.heading(QStringLiteral("SA3"), l.headX(), y1, kHead, y4 - y1);
        l.heading(QStringLiteral("Uвх, мВ"), l.pairX(0), y1, 2 * kValue, kHeading);
        l.heading(QStringLiteral("kг, %"), l.pairX(1), y1, 2 * kValue, kHeading);
        l.pe(0, y3);
        l.pe(1, y3);
        rowHeadings(l, {"1", "2"}, y4);
        l.value(10, 0, 0, y4);
        l.value(11, 0, 0, y4 + kRow);
        l.value(12, 0, 1, y4);
        l.value(13, 0, 1, y4 + kRow);
        c.frames.push_back(f);
    }
    {
        PartFrame f = frame(9, "Таблица 4.9.  Транзисторный детектор", 6750, 5670, 7665, 3885);
        FrameLayout l(f, 3, label);
        const int y1 = kTop, y3 = y1 + kHeading, y4 = y3 + kPair;
        l.heading(QStringLiteral("Uгсв, мВ"), l.headX(), y1, kHead, y4 - y1);
        l.heading(QStringLiteral("Uвых.F, мВ"), l.pairX(0), y1, 2 * kValue, kHeading);
        l.heading(QStringLiteral("Кд"), l.pairX(1), y1, 2 * kValue, kHeading);
        l.heading(QStringLiteral("kг, %"), l.pairX(2), y1, 2 * kValue, kHeading);
        for (int p = 0; p < 3; ++p) l.pe(p, y3);
        rowHeadings(l, {"5", "10", "20", "40", "80"}, y4);
        for (int i = 1; i <= 5; ++i)
            for (int p = 0; p < 3; ++p) l.value(14 + p, i, p, y4 + (i - 1) * kRow);
        c.frames.push_back(f);
    }
    using lab::cellByCell;
    using lab::columnByColumn;
    c.fill = {cellByCell(c.cells, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), true};
    // The tables with five rows, 4.6 and 4.9, come first, then the single cells of 4.7 and 4.8,
    // whereas the fill keeps to table order.
    c.check = {columnByColumn({0, 1, 2, 3, 4, 5}, 1, 5) + columnByColumn({14, 15, 16}, 1, 5) +
                   cellByCell(c.cells, {6, 7, 8, 9}) + cellByCell(c.cells, {10, 11, 12, 13}),
               true};
    c.reviewFill = {c.fill.order, false};
    c.reviewCheck = {c.check.order, false};
    return c;
}

// Picture1 (the client area) holds every frame: tables 4.3 and 4.8 reach
// 10705 and 10755 twips, below the forms' heights less their title bars.
ReportPartConfig holdingItsFrames(ReportPartConfig c)
{
    // Leaves 60 twips below the lowest frame: 8460 + 2295 + 60 = 10815 for table 4.8. The height
    // is never reduced, and a part without frames keeps its own.
    for (const PartFrame& f : c.frames) c.clientHeight = std::max(c.clientHeight, f.top + f.height + 60);
    return c;
}

}  // namespace

std::vector<ReportPartConfig> partConfigs() { return {holdingItsFrames(part1()), holdingItsFrames(part2())}; }

// Keys and targets are part numbers counted from 1, so target 2 is the second element of
// partConfigs(). Reordering that vector means changing both entries here.
std::map<int, std::vector<lab::reports2::PartSwitch>> partSwitches()
{
    return {{1, {{QStringLiteral("2 Часть"), QStringLiteral("MnuЧасть"), 2}}},
            {2, {{QStringLiteral("1 Часть"), QStringLiteral("MnuЧасть"), 1}}}};
}

}  // namespace envdetectors
