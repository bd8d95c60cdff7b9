#include "trainers/mixerstage/forms/ReportForms.h"

#include "trainers/mixerstage/model/ReportCells.h"

namespace mixerstage {

namespace {

using lab::reports2::CellPlace;
using lab::reports2::EntryHeading;
using lab::reports2::PartFrame;
using lab::reports2::PartSwitch;
using lab::reports2::ReportPartConfig;

const char* const kChannels[10] = {"fс", "fпч", "fзк", "fc/2", "fпч/2", "fзк/2", "f 'c1", "f 'c2", "f 'c3", "f 'c4"};
const char* const kAngles[10] = {"180", "120", "60", "40", "30", "20", "15", "10", "5", "0"};
const char* const kInputs[7] = {"1", "2", "4", "8", "16", "32", "64"};

QString u(const char* s) { return QString::fromUtf8(s); }

ReportPartConfig common(int part, const PartCells& cells)
{
    ReportPartConfig c;
    c.formName = QStringLiteral("FrmОтчет%1").arg(part);
    c.title = QStringLiteral("Отчёт по лабораторной работе \"Преобразователь частоты\". Часть %1").arg(part);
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
    // Label1 centred over the names; the names' row, then the group's.
    c.header = {{3150, 30},  {2700, 360},  {3855, 360},  {6200, 360}, {6830, 360},
                {9225, 360}, {10380, 360}, {6150, 660},  {7200, 660}};
    return c;
}

// A table of column pairs: a head column, then `columns` pairs of "П" and
// "Э" cells under their headings, one row per cell of `rows`.
void columnPairs(PartFrame& f, const std::vector<int>& rows, const std::vector<QString>& rowHeads,
                 const char* const* columnHeads, int columns, int headWidth, int cellWidth, int top, int rowHeight)
{
    const int x0 = 60;
    for (int i = 1; i <= columns; ++i) {
        const int left = x0 + headWidth + (i - 1) * 2 * cellWidth;
        f.headings.push_back({u(columnHeads[i - 1]), left, top, 2 * cellWidth, 300});
        f.headings.push_back({QStringLiteral("П"), left, top + 300, cellWidth, 300});
        f.headings.push_back({QStringLiteral("Э"), left + cellWidth, top + 300, cellWidth, 300});
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = top + 600 + static_cast<int>(r) * rowHeight;
        f.headings.push_back({rowHeads[r], x0, y, headWidth, rowHeight});
        for (int i = 1; i <= columns; ++i) {
            const int left = x0 + headWidth + (i - 1) * 2 * cellWidth;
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
        const int left = 1320 + (i - 1) * 1050;
        t7.headings.push_back({u(kInputs[i - 1]), left, 345, 1050, 405});
        CellPlace p{{0, i}, left, left, 750, 1050, 405};
        p.enteredTop = 1155;
        t7.cells.push_back(p);
    }

    PartFrame t8{QStringLiteral("Table8"), QStringLiteral("Таблица 8. Дополнительные каналы приема"), 60, 2850, 14980,
                 1950};
    columnPairs(t8, {1, 2}, {QStringLiteral("f, кГц"), QStringLiteral("Uвх, мВ")}, kChannels, 10, 1200, 680, 345, 405);
    t8.headings.insert(t8.headings.begin(), {QStringLiteral("Канал"), 60, 345, 1200, 600});

    PartFrame t9{QStringLiteral("Table9"), QStringLiteral("Таблица 9. Характеристики входной цепи автодинного ПЧ"),
                 60, 4950, 14980, 3750};
    columnPairs(t9, {3, 4, 5, 6},
                {QStringLiteral("fсo, кГц"), QStringLiteral("Uвых. вц, мВ"), QStringLiteral("Пвц, кГц"),
                 QStringLiteral("dfдоп, кГц")},
                kAngles, 10, 1200, 680, 645, 600);
    t9.headings.insert(t9.headings.begin(), {QStringLiteral(" Пара-  метр"), 60, 345, 1200, 900});
    t9.headings.insert(t9.headings.begin() + 1, {QStringLiteral("Угол С3, С18, град."), 1260, 345, 13600, 300});

    c.frames = {t7, t8, t9};
    return c;
}

std::vector<ReportPartConfig> partConfigs()
{
    ReportPartConfig one = common(1, partOneCells());
    one.clientWidth = 15150;
    one.clientHeight = 10290;
    ReportPartConfig three = common(3, partThreeCells());
    three.clientWidth = 15150;
    three.clientHeight = 10170;
    return {one, partTwoConfig(), three};
}

std::map<int, std::vector<PartSwitch>> partSwitches()
{
    return {
        {1, {{QStringLiteral("2 Часть"), QStringLiteral("MnuЧасть2"), 2}, {QStringLiteral("3 Часть"), QStringLiteral("MnuЧасть3"), 3}}},
        {2, {{QStringLiteral("1 Часть"), QStringLiteral("MnuЧасть1"), 1}, {QStringLiteral("3 Часть"), QStringLiteral("MnuЧасть3"), 3}}},
        {3, {{QStringLiteral("1 Часть"), QStringLiteral("MnuЧасть1"), 1}, {QStringLiteral("2 Часть"), QStringLiteral("MnuЧасть2"), 2}}},
    };
}

}  // namespace mixerstage
