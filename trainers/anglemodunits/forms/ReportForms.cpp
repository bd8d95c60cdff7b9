/*
 * Describes the data-entry form and both report parts as plain data for the report machinery. The
 * table layout is defined once, in entryFrames(); partFrame reuses its headings and box positions
 * for the report and links each box to a report cell through the box's name. Moving a column or
 * renaming a box therefore affects the entry form and the report together. The opening rule in
 * dataEntryConfig also finds the boxes of table 1 by name.
 */
#include "trainers/anglemodunits/forms/ReportForms.h"

#include "platform/ui/TextCell.h"
#include "shell/core/Validation.h"
#include "trainers/anglemodunits/model/ReportCells.h"

namespace anglemodunits {

namespace {

using lab::reports2::EntryBox;
using lab::reports2::EntryFrame;
using lab::reports2::EntryHeading;

// Row r of a table lies at kHeaderTop + r * kRowStep and column i at its first left edge + kColumn
// * (i - 1). Row 2 is at 1390, and column 3 of a table starting at 1410 is at 3810.
constexpr int kHeaderTop = 400, kRowStep = 495, kColumn = 1200;

QString dfColumn(int i)
{
    // Column 6 is the centre: i = 1 gives "-0,5Пчд", 6 gives "0" and 11 gives "0,5Пчд". The sign
    // is placed separately because the digit is taken from the absolute value.
    const int k = i - 6;
    if (k == 0)
        return QStringLiteral("0");
    return QStringLiteral("%1%2Пчд").arg(k < 0 ? QStringLiteral("-") : QString()).arg(QStringLiteral("0,%1").arg(std::abs(k)));
}

void arrayRow(EntryFrame& f, const char* name, int count, int firstLeft, int top, const lab::NumericFieldRules& rules)
{
    // The boxes of a row share one name and differ in an index that starts at 1; dataEntryConfig
    // looks them up as "name(index)".
    for (int i = 1; i <= count; ++i)
        f.boxes.push_back({.name = name, .index = i, .left = firstLeft + kColumn * (i - 1), .top = top, .rules = rules});
}

void rowTitle(EntryFrame& f, const char* text, int left, int top, int width)
{
    f.headings.push_back({QString::fromUtf8(text), left, top, width, 500, {}, 11});
}

// Tables 2 and 4: F, Uвых, Пчд and Sчд rows under the dF columns.
EntryFrame frequencyTable(int table, const char* caption, int width, int height, int firstLeft, const char* header,
                          const char* f, const char* u, const char* dF, const char* s)
{
    EntryFrame t{table, QString::fromUtf8(caption), width, height, {}, {}};
    t.headings.push_back({QString::fromUtf8(header), 120, kHeaderTop, firstLeft - 150, 500});
    for (int i = 1; i <= 11; ++i)
        t.headings.push_back({dfColumn(i), firstLeft + kColumn * (i - 1), kHeaderTop});
    // The titles have to stay in the order of the box rows below: titles[r] stands on row r + 1,
    // where f, u, dF and s follow one another.
    const char* titles[4] = {"F, кГц", "Uвых, мВ", "Пчд, кГц", "Sчд, мВ/кГц"};
    for (int r = 0; r < 4; ++r)
        rowTitle(t, titles[r], 30, kHeaderTop + kRowStep * (r + 1), firstLeft - 45);
    arrayRow(t, f, 11, firstLeft, kHeaderTop + kRowStep, lab::rulesSignsEverywhere(0, 15000));
    // Uвых is the one row of this table that accepts negative values; the other three start at 0.
    arrayRow(t, u, 11, firstLeft, kHeaderTop + 2 * kRowStep, lab::rulesSignsEverywhere(-5000, 5000));
    // This quantity has one value for the whole table, so a single box spans all eleven columns:
    // 11 * 1200 = 13200.
    t.boxes.push_back({.name = dF, .left = firstLeft, .top = kHeaderTop + 3 * kRowStep, .width = 13200,
                       .rules = lab::rulesSignsEverywhere(0, 5000)});
    t.boxes.push_back({.name = s, .left = firstLeft, .top = kHeaderTop + 4 * kRowStep, .width = 13200,
                       .rules = lab::rulesSignsEverywhere(0, 5000)});
    return t;
}

// Tables 3 and 5: Uвых and Кг under dF = 0 … 500 kHz.
EntryFrame distortionTable(int table, const char* caption, const char* u, const char* kg)
{
    EntryFrame t{table, QString::fromUtf8(caption), 14715, 2010, {}, {}};
    constexpr int first = 1305;
    t.headings.push_back({QStringLiteral("dF, кГц"), 120, kHeaderTop, first - 150, 500});
    // The headings run from 0 to 500 in steps of 50, so column 1 is the zero deviation.
    for (int i = 1; i <= 11; ++i)
        t.headings.push_back({QString::number(50 * (i - 1)), first + kColumn * (i - 1), kHeaderTop});
    rowTitle(t, "Uвых, мВ", 120, kHeaderTop + kRowStep, first - 150);
    rowTitle(t, "Кг, %", 120, kHeaderTop + 2 * kRowStep, first - 150);
    arrayRow(t, u, 11, first, kHeaderTop + kRowStep, lab::rulesSignsEverywhere(0, 5000));
    arrayRow(t, kg, 11, first, kHeaderTop + 2 * kRowStep, lab::rulesSignsEverywhere(0, 15000));
    return t;
}

}  // namespace

std::vector<EntryFrame> entryFrames()
{
    EntryFrame t1{1, QStringLiteral("Таблица 1. Амплитудная характеристика транзисторного ограничителя Uвых (Uвх)"),
                  14655, 3075, {}, {}};
    // The first column starts further right than in the other tables to leave room for two title
    // columns: the common title takes 120 to 1200 and the SA2 titles 1230 to 2310.
    constexpr int first1 = 2340;
    t1.headings.push_back({QStringLiteral("Uвх, мВ"), 120, kHeaderTop, first1 - 150, 500});
    for (int i = 1; i <= 10; ++i)
        t1.headings.push_back({QString::number(10 * i), first1 + kColumn * (i - 1), kHeaderTop});
    // One title serves all four rows, hence the height of four row steps.
    t1.headings.push_back(
        {QStringLiteral("                Uвых, мВ"), 120, kHeaderTop + kRowStep, 1080, 4 * kRowStep, {}, 9});
    // The number after SA2_ is the switch position, and dataEntryConfig builds the same names when
    // it enables a row. A renamed box would no longer be found there and would stay as it is.
    const char* rows[4] = {"Text_Uout_Uin_SA2_1_E", "Text_Uout_Uin_SA2_2_E", "Text_Uout_Uin_SA2_3_E",
                           "Text_Uout_Uin_SA2_4_E"};
    for (int k = 1; k <= 4; ++k) {
        rowTitle(t1, k == 1 ? "SA2-1" : k == 2 ? "SA2-2" : k == 3 ? "SA2-3" : "SA2-4", 1230, kHeaderTop + kRowStep * k,
                 first1 - 1230 - 30);
        arrayRow(t1, rows[k - 1], 10, first1, kHeaderTop + kRowStep * k, lab::rulesSignsEverywhere(0, 5000));
    }
    // The order matters: reportPartConfigs takes table n from index n - 1.
    return {
        t1,
        frequencyTable(2, "Таблица 2. Частотная характеристика дискриминатора Uвых (F)", 14880, 3015, 1410, "dF",
                       "Text_F_SA1_2_E", "Text_Uout_F_SA1_2_E", "Text_dF_SA1_2_E", "Text_S_SA1_2_E"),
        distortionTable(3,
                        "Таблица 3. Линейность детекторной характеристики Кг(dF) частотно-фазового дискриминатора",
                        "Text_Uout_SA1_2_E", "Text_Kg_SA1_2_E"),
        frequencyTable(4, "Таблица 4. Частотная характеристика дробного детектора Uвых (F)", 14715, 2970, 1305,
                       "dF, кГц", "Text_F_SA1_4_E", "Text_Uout_F_SA1_4_E", "Text_dF_SA1_4_E", "Text_S_SA1_4_E"),
        distortionTable(5, "Таблица 5. Линейность детекторной характеристики Кг (dF) дробного детектора",
                        "Text_Uout_SA1_4_E", "Text_Kg_SA1_4_E"),
    };
}

lab::reports2::DataEntryConfig dataEntryConfig(std::function<int()> biasChoice, std::function<void()> unitButton)
{
    lab::reports2::DataEntryConfig c;
    // No control box, where the system puts new windows.
    c.attributes.caption = QStringLiteral("Результаты эксперимента");
    c.finalisedMessage = QStringLiteral("Результаты измерений внесены в электронный отчёт!");
    c.finalisedTitle = QStringLiteral("Запись данных");
    c.disableTableButton = false;
    c.lightLamp = false;
    // Both functions are captured by value, since the handler is kept in the returned config and
    // runs after this call has ended.
    c.onOpen = [biasChoice, unitButton](lab::reports2::DataEntryForm& form, int) {
        if (unitButton)
            unitButton();
        // Without a biasChoice function row 1 is open. The position is read each time the handler
        // runs, so it follows the switch.
        const int row = biasChoice ? biasChoice() : 1;
        // All forty boxes are set, not just the open row, so a row enabled earlier is closed
        // again. Position 3 leaves the ten SA2_3 boxes enabled; a position outside 1 to 4 would
        // disable all of them. Boxes that are not found are skipped.
        for (int k = 1; k <= 4; ++k)
            for (int i = 1; i <= 10; ++i)
                if (lab::TextCell* box = form.box("Text_Uout_Uin_SA2_" + std::to_string(k) + "_E(" +
                                                  std::to_string(i) + ")"))
                    box->setEnabled(k == row);
    };
    return c;
}

namespace {

// A part's frame from the data-entry frame of the same table: the same
// headings, one label per box at the box's place.
lab::reports2::PartFrame partFrame(const EntryFrame& e, int number, int left, int top, const QString& caption,
                                   const std::vector<lab::ReportCell>& cells)
{
    lab::reports2::PartFrame f;
    // The number counts frames within one report part, not tables: table 4 is frame 1 of the
    // second part.
    f.name = QStringLiteral("FrameТаблица(%1)").arg(number);
    f.caption = caption;
    f.left = left;
    f.top = top;
    f.width = e.width;
    f.height = e.height;
    f.headings = e.headings;
    for (const EntryBox& b : e.boxes) {
        // "Text_F_SA1_2_E" has 14 characters, so 7 are taken from offset 5, giving "F_SA1_2". Each
        // box name must carry both the prefix and the suffix, or the stem comes out wrong.
        const std::string stem = b.name.substr(5, b.name.size() - 7);  // "Text_" … "_E"
        // The label stores the cell's position in this list, so the part's own cells must be the
        // same list in the same order. A box whose stem matches no cell gets no label.
        for (std::size_t c = 0; c < cells.size(); ++c)
            if (cells[c].stem == stem)
                f.cells.push_back({{int(c), b.index}, 0, b.left, b.top, b.width, b.height});
    }
    return f;
}

}  // namespace

std::vector<lab::reports2::ReportPartConfig> reportPartConfigs()
{
    const auto frames = entryFrames();
    const ReportPartCells c1 = part1Cells(), c2 = part2Cells();
    lab::reports2::ReportPartConfig p1;
    p1.formName = QStringLiteral("FrmОтчет1");
    p1.title = QStringLiteral("Отчёт 1  по лабораторной работе \"Функциональные узлы ЧМ приёмников\"");
    p1.clientWidth = 14970;
    p1.clientHeight = 9660;
    p1.attributes = lab::reports2::defaultPartAttributes();  // no caption, fixed, close only, centred
    p1.exitName = QStringLiteral("mnuОк");
    p1.experimentName = QStringLiteral("MnuExp");
    // The tops leave a gap under each frame: the first ends at 1050 + 3075 = 4125 and the second
    // starts at 4320. If a table grows in entryFrames(), the tops here and the client height must
    // follow.
    p1.frames = {
        partFrame(frames[0], 1, 90, 1050, frames[0].caption, c1.cells),
        partFrame(frames[1], 2, 30, 4320, frames[1].caption, c1.cells),
        partFrame(frames[2], 3, 60, 7515,
                  QStringLiteral("Таблица 3. Линейность детекторной характеристики частотно-фазового дискриминатора. "
                                 "Зависимость Кг(dF) "),
                  c1.cells),
    };
    p1.cells = c1.cells;
    p1.fill = c1.fill;
    p1.check = c1.check;
    p1.reviewFill = c1.reviewFill;
    p1.reviewCheck = c1.reviewCheck;
    p1.expectedLabels = false;
    p1.expectedTooltipOnFail = true;
    p1.rule = kFmCheck;
    p1.titleOnOneLine = true;
    p1.header = {{1500, 0}, {600, 375}, {1800, 375}, {4800, 375}, {5400, 375},
                 {7800, 375}, {9100, 375}, {600, 675}, {1800, 675}};
    p1.clearMismatchOnLoad = true;
    p1.warnOnLoad = false;

    // The second part starts as a copy and then replaces its names, title, height, frames, cells
    // and functions. A setting meant for both parts belongs above this line; presetA4 is set after
    // the copy and so applies to the first part only.
    lab::reports2::ReportPartConfig p2 = p1;
    p1.presetA4 = true;
    p2.formName = QStringLiteral("FrmОтчет2");
    p2.title = QStringLiteral("Отчёт 2  по лабораторной работе \"Функциональные узлы ЧМ приёмников\"");
    p2.clientHeight = 6735;
    p2.experimentName = QStringLiteral("Mnu");
    p2.frames = {
        partFrame(frames[3], 1, 45, 1320, frames[3].caption, c2.cells),
        partFrame(frames[4], 2, 90, 4470,
                  QStringLiteral("Таблица 5. Линейность детекторной характеристики дробного детектора. Зависимость "
                                 "Кг(dF) "),
                  c2.cells),
    };
    p2.cells = c2.cells;
    p2.fill = c2.fill;
    p2.check = c2.check;
    p2.reviewFill = c2.reviewFill;
    p2.reviewCheck = c2.reviewCheck;
    return {p1, p2};
}

std::map<int, std::vector<lab::reports2::PartSwitch>> reportPartSwitches()
{
    // The map key is the part that carries the menu item, and the number inside the entry is the
    // part it opens, so each part leads to the other.
    return {{1, {{QStringLiteral("Открыть отчет 2"), QStringLiteral("MnuОтчет2"), 2, true}}},
            {2, {{QStringLiteral("Открыть отчет 1"), QStringLiteral("MnuОтчет1"), 1, true}}}};
}

}  // namespace anglemodunits
