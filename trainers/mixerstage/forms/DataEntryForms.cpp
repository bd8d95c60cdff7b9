/*
 * Describes the eleven data-entry tables as lists of headings and boxes, each with its place and
 * size, and configures the window they belong to. entryFrames() calls the builders in table order
 * and returns their frames. A builder creates a frame and mostly lays it out through one of two
 * helpers that hold it by reference: Rows for value columns counted from 0, Grid for ten columns
 * counted from 1. Each box goes through box(), which derives its input rules from its name and
 * limits. No state survives between calls.
 */
#include "trainers/mixerstage/forms/DataEntryForms.h"

#include <string>

#include "trainers/mixerstage/model/ReportCells.h"

namespace mixerstage {

namespace {

using lab::reports2::EntryBox;
using lab::reports2::EntryFrame;
using lab::reports2::EntryHeading;

QString u(const char* s) { return QString::fromUtf8(s); }

// Box indexes start at 1, so the heading over box i is kAngles[i - 1]: box 1 stands under 180, box
// 10 under 0. Reordering the headings changes what each index means.
const char* const kAngles[10] = {"180", "120", "60", "40", "30", "20", "15", "10", "5", "0"};
const char* const kChannels[10] = {"fс", "fпч", "fзк", "fc/2", "fпч/2", "fзк/2", "f 'c1", "f 'c2", "f 'c3", "f 'c4"};
const char* const kCurrents[5] = {"0,125", "0,25", "0,5", "1,0", "2,0"};

// The only place where boxes are made, so name and limits reach entryRules together with the
// geometry.
EntryBox box(const char* name, int index, int left, int top, int width, int height, float min, float max)
{
    EntryBox b;
    b.name = name;
    b.index = index;
    b.left = left;
    b.top = top;
    b.width = width;
    b.height = height;
    b.rules = entryRules(name, min, max);
    return b;
}

// A column of rows: a heading column, then value columns of boxes.
struct Rows {
    // The builder's own frame, filled in place; it has to outlive this helper.
    EntryFrame& f;
    // Builders set these by position, so their order matters: {f, 3000, 2400, 495, 405} means a
    // 3000 heading column, 2400 boxes, 495 rows, starting at 405.
    int headWidth, boxWidth, rowHeight, top;
    int x0 = 120;
    int column(int c) const { return x0 + headWidth + c * boxWidth; }
    // Call once, before caption() and add(): it moves top below the headings, and both count their
    // rows from there. With top at 405, a single heading line leaves 810; with a spanning line
    // above it, 1155.
    void heads(const QString& corner, const std::vector<QString>& columns, const QString& over = {})
    {
        const int h = over.isEmpty() ? 0 : 345;
        if (!over.isEmpty()) f.headings.push_back({over, column(0), top, static_cast<int>(columns.size()) * boxWidth, 345});
        // The corner cell is as tall as both heading lines together, 750 when there is a spanning
        // line and 405 otherwise.
        f.headings.push_back({corner, x0, top, headWidth, h + 405});
        for (std::size_t c = 0; c < columns.size(); ++c)
            f.headings.push_back({columns[c], column(static_cast<int>(c)), top + h, boxWidth, 405});
        top += h + 405;
    }
    void caption(int r, const QString& text) { f.headings.push_back({text, x0, top + r * rowHeight, headWidth, rowHeight}); }
    // r and c are zero-based places in the layout, while index is the number the box carries: 0
    // for a box with its own name, 1 upwards for boxes sharing a name.
    void add(int r, int c, const char* name, int index, float min, float max)
    {
        f.boxes.push_back(box(name, index, column(c), top + r * rowHeight, boxWidth, rowHeight, min, max));
    }
};

EntryFrame table1()
{
    EntryFrame f{1, QStringLiteral("Таблица 1. Коэффициент передачи каскада в режиме усиления"), 7305, 3105};
    Rows r{f, 3000, 2400, 495, 405};
    r.heads(QStringLiteral("Параметр"), {QStringLiteral("Значение")});
    const char* names[4] = {"Text_Table1_Fo_E", "Text_Table1_Uin_E", "Text_Table1_Uout_E", "Text_Table1_Kus_E"};
    const char* heads[4] = {"Fпч, кГц", "Uвх, мВ", "Uвых, мВ", "Кус"};
    const float max[4] = {1000, 100, 1000, 1000};
    // Each quantity has its own box name, hence index 0 throughout; the three arrays are read in
    // step and must stay in the same order.
    for (int i = 0; i < 4; ++i) {
        r.caption(i, u(heads[i]));
        r.add(i, 0, names[i], 0, 0, max[i]);
    }
    return f;
}

EntryFrame table2()
{
    EntryFrame f{2, QStringLiteral("Таблица 2.  АЧХ каскада в режиме усиления"), 6195, 5085};
    Rows r{f, 1800, 2000, 495, 405};
    r.heads(QStringLiteral("Уровень"), {QStringLiteral("Fмин"), QStringLiteral("Fмакс")}, QStringLiteral("Частота, кГц"));
    const char* levels[7] = {"1,0", "0,9", "0,8", "0,707", "0,5", "0,3", "0,1"};
    // Here i is the box index and i - 1 the row, so both boxes of level "0,707" have index 4 and
    // lie in row 3.
    for (int i = 1; i <= 7; ++i) {
        r.caption(i - 1, u(levels[i - 1]));
        r.add(i - 1, 0, "Text_Table2_Fmin_E", i, 0, 10000);
        r.add(i - 1, 1, "Text_Table2_Fmax_E", i, 0, 10000);
    }
    return f;
}

// Builds the tables with one value column. rows must hold at least count captions, as nothing
// checks it; the boxes share name and are numbered 1 to count.
EntryFrame columnTable(int n, const char* caption, int width, int height, const char* corner, const char* column,
                       const char* const* rows, int count, const char* name, float max)
{
    EntryFrame f{n, u(caption), width, height};
    // Heading and value columns each take half the width left after a margin of 120 on either
    // side: 3945 gives 1852 each, the odd unit being dropped.
    Rows r{f, (width - 240) / 2, (width - 240) / 2, 495, 405};
    r.heads(u(corner), {u(column)});
    for (int i = 1; i <= count; ++i) {
        r.caption(i - 1, u(rows[i - 1]));
        r.add(i - 1, 0, name, i, 0, max);
    }
    return f;
}

EntryFrame table4()
{
    EntryFrame f{4, QStringLiteral("Таблица 4. Кпч в режиме ПЧ"), 3465, 3585};
    Rows r{f, 1500, 1700, 495, 405};
    r.heads(QStringLiteral("Параметр"), {QStringLiteral("Значение")});
    const char* names[5] = {"Text_Table4_Fc_E", "Text_Table4_Fg_E", "Text_Table4_Uin_E", "Text_Table4_Uout_E",
                            "Text_Table4_Kconv_E"};
    const char* heads[5] = {"Fс, кГц", "Fг, кГц", "Uвх, мВ", "Uвых, мВ", "Кпч"};
    const float max[5] = {1000, 1000, 1000, 10000, 100};
    for (int i = 0; i < 5; ++i) {
        r.caption(i, u(heads[i]));
        r.add(i, 0, names[i], 0, 0, max[i]);
    }
    return f;
}

EntryFrame table5()
{
    EntryFrame f{5, QStringLiteral("Таблица 5. Зависимость Uвых(Iэ) при ПЧ"), 4785, 3945};
    Rows r{f, 1200, 1700, 495, 405};
    r.heads(QStringLiteral("Iэ, мА"), {QStringLiteral("Uг = 50 мВ"), QStringLiteral("Uг = 100 мВ")},
            QStringLiteral("Uвых, мВ"));
    for (int i = 1; i <= 5; ++i) {
        r.caption(i - 1, u(kCurrents[i - 1]));
        r.add(i - 1, 0, "Text_Table5_Uout_Ie_50_E", i, 0, 10000);
        r.add(i - 1, 1, "Text_Table5_Uout_Ie_100_E", i, 0, 1000);
    }
    return f;
}

// Columns of boxes under angle or channel headings, one row per quantity.
struct Grid {
    EntryFrame& f;
    int headWidth, boxWidth, rowHeight, top;
    int x0 = 120;
    // Counts from 1 to match the box indexes, unlike Rows::column. In table 8, column(1) is 1320
    // and column(10) is 13470, ending at 14820 within the frame's 15015.
    int column(int i) const { return x0 + headWidth + (i - 1) * boxWidth; }
};

EntryFrame table8()
{
    EntryFrame f{8, QStringLiteral("Таблица 8. Дополнительные каналы приема"), 15015, 2025};
    Grid g{f, 1200, 1350, 405, 345};
    f.headings.push_back({QStringLiteral("Канал"), g.x0, g.top, g.headWidth, 405});
    for (int i = 1; i <= 10; ++i) f.headings.push_back({u(kChannels[i - 1]), g.column(i), g.top, g.boxWidth, 405});
    // The quantities run down and the channels across: the frequency row starts at 750, the
    // voltage row at 1155.
    const int y1 = g.top + 405, y2 = y1 + g.rowHeight;
    f.headings.push_back({QStringLiteral("f, кГц"), g.x0, y1, g.headWidth, g.rowHeight});
    f.headings.push_back({QStringLiteral("Uвх, мВ"), g.x0, y2, g.headWidth, g.rowHeight});
    for (int i = 1; i <= 10; ++i) {
        f.boxes.push_back(box("Text_Table8_F_Uin_E", i, g.column(i), y1, g.boxWidth, g.rowHeight, 0, 10000));
        f.boxes.push_back(box("Text_Table8_Uin_F_E", i, g.column(i), y2, g.boxWidth, g.rowHeight, 0, 1000));
    }
    return f;
}

// One quantity of an angle table; its ten boxes share the name and limits and differ by index.
struct GridRow {
    const char* caption;
    const char* name;
    float min, max;
};

// Shared by tables 9 and 10. The frame's height is not computed from rows, so a further quantity
// needs 405 more from the caller.
EntryFrame angleTable(int n, const char* caption, int width, int height, const std::vector<GridRow>& rows, int headWidth,
                      int boxWidth)
{
    EntryFrame f{n, u(caption), width, height};
    Grid g{f, headWidth, boxWidth, 405, 345};
    f.headings.push_back({QStringLiteral("Угол поворота С3, С18"), g.column(1), g.top, 10 * g.boxWidth, 345});
    f.headings.push_back({QString(), g.x0, g.top, g.headWidth, 750});
    for (int i = 1; i <= 10; ++i) f.headings.push_back({u(kAngles[i - 1]), g.column(i), g.top + 345, g.boxWidth, 405});
    // 750 is the spanning line of 345 plus the angle line of 405, the same height as the blank
    // corner cell.
    const int y0 = g.top + 750;
    for (std::size_t r = 0; r < rows.size(); ++r)
        f.headings.push_back({u(rows[r].caption), g.x0, y0 + static_cast<int>(r) * g.rowHeight, g.headWidth, g.rowHeight});
    // Boxes are appended angle by angle: all quantities for 180 come first, then all for 120. The
    // captions above go by row only.
    for (int i = 1; i <= 10; ++i)
        for (std::size_t r = 0; r < rows.size(); ++r)
            f.boxes.push_back(box(rows[r].name, i, g.column(i), y0 + static_cast<int>(r) * g.rowHeight, g.boxWidth,
                                  g.rowHeight, rows[r].min, rows[r].max));
    return f;
}

EntryFrame table10()
{
    // The С in С3С18 is Cyrillic, though it looks like the Latin letter; a name retyped in Latin
    // is a different string.
    EntryFrame f = angleTable(10, "Таблица 10. Сопряжение контуров гетеродина и входной цепи", 14925, 4065,
                              {{"fc, кГц", "Text_Table10_Fc_С3С18_E", 0, 10000},
                               {"Uвых, мВ", "Text_Table10_Uout_С3С18_E", 0, 1000},
                               {"Угол С9, град", "Text_Table10_Beta_С3С18_E", -1000, 1000},
                               {"С9, пФ", "Text_Table10_C9_С3С18_E", -1000, 1000},
                               {"C9-C6, пФ", "Text_Table10_C9C6_С3С18_E", -1000, 1000},
                               {"df, кГц", "Text_Table10_DF_С3С18_E", -1000, 1000}},
                              1800, 1290);
    // "C6, пФ": one box across the table, validated and stored like the others.
    const int y = 345 + 750 + 6 * 405 + 60;
    // y comes to 3585, which is 60 below the six rows. The 6, the 1800 and the 1290 repeat the
    // arguments above, so a change to the rows or widths there must be made here too.
    f.headings.push_back({QStringLiteral("C6, пФ"), 120, y, 1800, 405});
    f.boxes.push_back(box("Text_Table10_С6_E", 0, 1920, y, 1290, 405, 0, 1000));
    return f;
}

EntryFrame table11()
{
    EntryFrame f{11, QStringLiteral("Таблица 11. Характеристики избирательности"), 5445, 3345};
    // The columns start at 120, 1120, 2120 and 3620; the last ends at 5120.
    const int x0 = 120, w0 = 1000, w1 = 1000, w = 1500, top = 345;
    f.headings.push_back({QStringLiteral("Частота"), x0, top, w0, 405});
    f.headings.push_back({QStringLiteral("Канал"), x0 + w0, top, w1, 405});
    f.headings.push_back({QStringLiteral("Uвх, мВ"), x0 + w0 + w1, top, w, 405});
    f.headings.push_back({QStringLiteral("S, дБ"), x0 + w0 + w1 + w, top, w, 405});
    const char* blocks[2] = {"fмакc", "fмин"};
    const char* suffix[2] = {"fcmax", "fcmin"};
    const char* channels[3] = {"fc", "fпч", "fзк"};
    // The two blocks are alike, three rows of 405 each: the first starts at 750, the second at
    // 1965.
    for (int b = 0; b < 2; ++b) {
        const int y0 = top + 405 + b * 3 * 405;
        f.headings.push_back({u(blocks[b]), x0, y0, w0, 3 * 405});
        for (int r = 0; r < 3; ++r) f.headings.push_back({u(channels[r]), x0 + w0, y0 + r * 405, w1, 405});
        // The first row's selectivity is a fixed "0" heading instead of an input, so a block has
        // five boxes for its six value cells.
        f.headings.push_back({QStringLiteral("0"), x0 + w0 + w1 + w, y0, w, 405});
        auto name = [&](const char* stem) { return std::string("Text_Table11_") + stem + "_" + suffix[b] + "_E"; };
        const std::string names[5] = {name("Uin_fc"), name("Uin_fp"), name("Spk"), name("Uin_fz"), name("Szk")};
        // Places box k in its cell: k = 2 is Spk, column 1, row 1, so in the first block it lies
        // at 3620, 1155.
        const int col[5] = {0, 0, 1, 0, 1}, row[5] = {0, 1, 1, 2, 2};
        for (int k = 0; k < 5; ++k) {
            const bool selectivity = col[k] == 1;
            const float max = (b == 1 && k == 3) ? 10000 : 1000;
            // Selectivity boxes also accept negative values, down to -1000; the voltage boxes
            // start at 0.
            EntryBox e = box(names[k].c_str(), 0, x0 + w0 + w1 + col[k] * w, y0 + row[k] * 405, w, 405,
                             selectivity ? -1000 : 0, max);
            f.boxes.push_back(e);
        }
    }
    return f;
}

}  // namespace

lab::reports2::DataEntryConfig dataEntryConfig()
{
    // Fields not assigned below keep what DataEntryConfig starts with.
    lab::reports2::DataEntryConfig c;
    // No control box; centred on the screen when first shown.
    c.attributes.caption = QStringLiteral("Форма для заполнения таблиц");
    c.attributes.startUp = lab::StartUpPosition::CenterScreen;
    c.frameName = QStringLiteral("Table");
    c.widthMargin = 200;
    c.heightMargin = 1000;
    c.lightLamp = false;
    c.disableTableButton = true;
    c.viewButtonsBeforeMessage = true;
    c.storeBoxesOnFinalise = true;
    c.hideWhenAllFinalised = true;
    return c;
}

// Builds all the frames afresh on each call; the frame at position k describes table k + 1.
std::vector<EntryFrame> entryFrames()
{
    // The row counts passed below (5, 5 and 7) are written by hand: a longer caption list needs
    // its count raised, and a count above the list's length reads past its end.
    const char* rows3[5] = {"0,125", "0,25", "0,5", "1,0", "2,0"};
    const char* rows6[5] = {"25", "50", "100", "200", "400"};
    const char* rows7[7] = {"1", "2", "4", "8", "16", "32", "64"};
    return {
        table1(),
        table2(),
        columnTable(3, "Таблица 3. Зависимость Uвых(Iэ) в режиме усиления", 6195, 3615, "Iэ, мА", "Uвых, мВ", rows3, 5,
                    "Text_Table3_Uout_Ie_E", 1000),
        table4(),
        table5(),
        columnTable(6, "Таблица 6. Зависимость Uвых(Uг) ", 3945, 3615, "Uг, мВ", "Uвых, мВ", rows6, 5,
                    "Text_Table6_Uout_Ug_E", 10000),
        columnTable(7, "Таблица 7. Зависимость Uвых(Uвх) ", 3945, 4485, "Uвх, мВ", "Uвых, мВ", rows7, 7,
                    "Text_Table7_Uout_Uin_E", 10000),
        table8(),
        angleTable(9, "Таблица 9. Характеристики входной цепи ПЧ с совмещенным гетеродином", 12840, 2955,
                   {{"fo, кГц", "Text_Table9_Fo_С3С18_E", 0, 10000},
                    {"Uвых.вц, мВ", "Text_Table9_Uout_С3С18_E", 0, 1000},
                    {"Пвц, кГц", "Text_Table9_P_С3С18_E", 0, 1000},
                    {"dfдоп, кГц", "Text_Table9_dF_С3С18_E", 0, 10000}},
                   1500, 1110),
        table10(),
        table11(),
    };
}

}  // namespace mixerstage
