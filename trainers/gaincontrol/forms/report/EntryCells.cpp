/*
 * Builds the eleven data-entry frames as plain data: captions, headings and entry boxes placed on
 * one grid in twips. Each table function starts from an empty frame of the right size, adds
 * headings and boxes through the row helpers, and returns it. Box names are put together from
 * text, and the range a box accepts is derived from its name, so a changed name can change both.
 * The caption functions at the end read the same table of frames.
 */
#include "trainers/gaincontrol/forms/report/EntryCells.h"

#include <array>
#include <stdexcept>

namespace gaincontrol {

namespace {

using lab::reports2::EntryBox;
using lab::reports2::EntryFrame;
using lab::reports2::EntryHeading;

// The grid of every frame (twips).
constexpr int kHeadTop = 360;
// Rows are 495 apart and boxes 500 high, so a box reaches 5 twips into the next row: 855 + 500 =
// 1355 against 1350.
constexpr std::array<int, 6> kRowTop{855, 1350, 1845, 2340, 2835, 3330};
constexpr int kCaptionLeft = 120;
constexpr int kCell = 1200;
constexpr int kBoxHeight = 500;
// The caption column starts at 120 and is one cell wide, which puts the first data column at 1320
// and the ninth, column(8), at 10920.
constexpr int column(int k) { return 1320 + kCell * k; }  // k = 0: the first data column

// The index is the bench button's number and not the number printed in the caption: index 6 is
// "Таблица 5" and index 7 is "Таблица 4.3".
struct Table {
    int index;
    const char* button;
    const char* frame;
    int width, height;
};

const Table kTables[] = {
    {1, "Таблица 1", "Таблица 1. Исследование РРУ. Зависимость Uвых (Iэ).", 13575, 1605},
    {2, "Таблица 2", "Таблица 2. Исследование РРУ. Обратная  регулировка.", 8595, 1905},
    {3, "Таблица 3", "Таблица 3. Исследование РРУ. Прямая  регулировка.", 7485, 1485},
    {4, "Таблица 4.1", "Таблица 4.1   Исследование РРУ. Зависимость Uвых (Uвх).", 12255, 4035},
    {5, "Таблица 4.2", "Таблица 4.2  Исследование простой АРУ. Зависимость Uвых (Uвх).", 12285, 4035},
    {6, "Таблица 5", "Таблица 5. Простая АРУ. Влияние постоянной времени фильтра", 7515, 2985},
    {7, "Таблица 4.3", "Таблица 4.3  Исследование усиленной АРУ. Зависимость Uвых (Uвх).", 12285, 2025},
    {8, "Таблица 4.4", "Таблица 4.4  Исследование эстафетной АРУ. Зависимость Uвых (Uвх).", 12285, 2025},
    {9, "Таблица 4.5", "Таблица 4.5  Исследование АРУ с  регулировкой в двух каскадах. Зависимость Uвых (Uвх).", 12375,
     2025},
    {10, "Таблица 4.6", "Таблица 4.6  Исследование АРУ АРУ с управляемым аттенюатором. Зависимость Uвых (Uвх).", 12375,
     2955},
    {11, "Таблица 4.7", "Таблица 4.7  Исследование комбинированной АРУ. Зависимость Uвых (Uвх).", 12285, 2955},
};

// Searches by the index field, so the order of kTables does not matter. An index outside 1 to 11
// throws, and so do the caption functions that call this.
const Table& table(int index)
{
    for (const Table& t : kTables)
        if (t.index == index) return t;
    throw std::out_of_range("no gain-control table " + std::to_string(index));
}

QString u(const char* s) { return QString::fromUtf8(s); }

// Takes caption and size from kTables and leaves the lists empty for the caller to fill.
EntryFrame frameOf(int index)
{
    const Table& t = table(index);
    return EntryFrame{index, u(t.frame), t.width, t.height, {}, {}};
}

EntryHeading heading(const char* text, int left, int top, int width = kCell, int height = kBoxHeight,
                     QString name = {})
{
    return EntryHeading{u(text), left, top, width, height, std::move(name)};
}

// Index 0 marks a box that stands alone under its name; members of a row count from 1.
EntryBox box(const std::string& name, int index, int left, int top, int width = kCell)
{
    EntryBox b;
    b.name = name;
    b.index = index;
    b.left = left;
    b.top = top;
    b.width = width;
    b.height = kBoxHeight;
    b.rules = entryRules(name);
    return b;
}

// The heading row: the first caption over the caption column, then one per
// data column (named `array`(0..n) when the frame names them).
void headingRow(EntryFrame& f, std::initializer_list<const char*> texts, const char* array = nullptr)
{
    // k counts texts, not columns. Text 0 goes over the caption column and text k over column(k -
    // 1), so in table 1 the text "0,1" has k = 1, stands at 1320 and is named LabelIreg(1).
    int k = 0;
    for (const char* t : texts) {
        const QString name = array ? QStringLiteral("%1(%2)").arg(u(array)).arg(k) : QString();
        f.headings.push_back(heading(t, k == 0 ? kCaptionLeft : column(k - 1), kHeadTop, kCell, kBoxHeight, name));
        ++k;
    }
}

// A row: its caption and the boxes name(1..n) across the data columns.
void arrayRow(EntryFrame& f, int row, const char* caption, const std::string& name, int n)
{
    f.headings.push_back(heading(caption, kCaptionLeft, kRowTop[row]));
    // Box numbers start at 1 and columns at 0, hence i - 1. With n = 9 the last box ends at 10920
    // + 1200 = 12120.
    for (int i = 1; i <= n; ++i) f.boxes.push_back(box(name, i, column(i - 1), kRowTop[row]));
}

// A row of one wide box: the caption 2400 wide, the box from 2520 on.  The
// caption in 11 points: "Uвх(Uнч=120 мВ), мкВ" is wider than 2400 twips in
// 12 and would wrap out of its 500.
void wideRow(EntryFrame& f, int row, const char* caption, const std::string& name)
{
    EntryHeading h = heading(caption, kCaptionLeft, kRowTop[row], 2 * kCell);
    h.points = 11;
    f.headings.push_back(h);
    // Eight cells from column(1) end at 2520 + 9600 = 12120, level with the ninth box of the rows
    // above.
    f.boxes.push_back(box(name, 0, column(1), kRowTop[row], 8 * kCell));
}

// One caption and nine levels. The rows below these headings are built with n = 9, so a level
// added here needs the same change there.
constexpr std::initializer_list<const char*> kLevels41{"Uвх, мВ", "0,01", "0,1 ", "1,0", "2,0", "5",
                                                        "10",      "20",   "50",   "100"};
// Differs from the list above only in the text of the fifth level, "5,0" in place of "5".
constexpr std::initializer_list<const char*> kLevels43{"Uвх, мВ", "0,01", "0,1 ", "1,0", "2,0", "5,0",
                                                        "10",      "20",   "50",   "100"};

EntryFrame table1()
{
    EntryFrame f = frameOf(1);
    headingRow(f, {"Iэ, мА", "0,1", "0,5 ", "1,0", "1,5", "2,0", "2,5", "3,0", "3,5", "4", "4,5 "}, "LabelIreg");
    // Added by hand and not through arrayRow, because arrayRow gives its caption no name.
    f.headings.push_back(heading("Uвых, мВ", kCaptionLeft, kRowTop[0], kCell, kBoxHeight, "LabelUoutReg"));
    for (int i = 1; i <= 10; ++i) f.boxes.push_back(box("Text_Uhf_reg_Ie_E", i, column(i - 1), kRowTop[0]));
    return f;
}

EntryFrame table2()
{
    EntryFrame f = frameOf(2);
    f.headings.push_back(heading("Uвых, мВ", kCaptionLeft, kHeadTop));
    EntryHeading current = heading("Ток эмиттера", column(0), kHeadTop);
    current.points = 9.75;
    f.headings.push_back(current);
    // Starts at 1 because column(0) already holds the emitter current heading.
    int k = 1;
    for (const char* t : {"Iэ, мА", "Uвх, мВ", "fо, кГц", "П, кГц", "Кг, %"})
        f.headings.push_back(heading(t, column(k++), kHeadTop));
    // One heading beside both rows: its height is 1350 + 500 - 855 = 995.
    f.headings.push_back(heading("500", kCaptionLeft, kRowTop[0], kCell, kRowTop[1] + kBoxHeight - kRowTop[0]));
    const char* rowCaption[] = {"Мин.", "Макс."};
    const char* which[] = {"Iemin", "Iemax"};
    for (int r = 0; r < 2; ++r) {
        f.headings.push_back(heading(rowCaption[r], column(0), kRowTop[r]));
        const std::string w = which[r];
        // The first name has its own pattern. For r = 0 the row gives Text_Iemin_reg_E, then
        // Text_Uin_reg_500_Iemin_E and so on, in the order of the headings above.
        const std::string names[] = {"Text_" + w + "_reg_E", "Text_Uin_reg_500_" + w + "_E",
                                     "Text_Fo_reg_500_" + w + "_E", "Text_DF_reg_500_" + w + "_E",
                                     "Text_Kg_reg_500_" + w + "_E"};
        for (int c = 0; c < 5; ++c) f.boxes.push_back(box(names[c], 0, column(1 + c), kRowTop[r]));
    }
    return f;
}

EntryFrame table3()
{
    EntryFrame f = frameOf(3);
    headingRow(f, {"Uвых, мВ", "Iэ, мА", "Uвх, мВ", "fо, кГц", "П, кГц", "Кг, %"});
    f.headings.push_back(heading("500", kCaptionLeft, kRowTop[0]));
    // The five names follow the headings after "Uвых, мВ", so box c stands under heading c + 1.
    int c = 0;
    for (const char* n : {"Text_Ie_forward_E", "Text_Uin_forward_E", "Text_Fo_forward_E", "Text_DF_forward_E",
                          "Text_Kg_forward_E"})
        f.boxes.push_back(box(n, 0, column(c++), kRowTop[0]));
    return f;
}

EntryFrame table41()
{
    EntryFrame f = frameOf(4);
    headingRow(f, kLevels41);
    arrayRow(f, 0, "Uвых, мВ", "Text_Uhf_reg_Uin_E", 9);
    arrayRow(f, 1, "Uнч, мВ", "Text_Ulf_reg_Uin_E", 9);
    arrayRow(f, 2, "Кг, %", "Text_Kg_reg_Uin_E", 9);
    // The last three rows hold a single value each, so they take one wide box where the rows above
    // have nine.
    wideRow(f, 3, "Iэ=Iисх, мА", "Text_Ie_state_E");
    wideRow(f, 4, "Uвх(Uнч=120 мВ), мкВ", "Text_Uin_reg_120_E");
    wideRow(f, 5, "Кг(Uнч=120 мВ), %", "Text_Kg_reg_120_E");
    return f;
}

EntryFrame table42()
{
    EntryFrame f = frameOf(5);
    headingRow(f, kLevels41);
    arrayRow(f, 0, "Uвых, мВ", "Text_Uhf_simple_E", 9);
    arrayRow(f, 1, "Uнч, мВ", "Text_Ulf_simple_E", 9);
    arrayRow(f, 2, "Кг, %", "Text_Kg_simple_E", 9);
    // Here the current is entered for each level, so it fills a row of nine boxes and only two
    // wide rows follow.
    arrayRow(f, 3, "Iэ, мА", "Text_Ie_simple_E", 9);
    wideRow(f, 4, "Uвх(Uнч=120 мВ), мкВ", "Text_Uin_simple_120_E");
    wideRow(f, 5, "Кг(Uнч=120 мВ), %", "Text_Kg_simple_120_E");
    return f;
}

EntryFrame table5()
{
    EntryFrame f = frameOf(6);
    // Two cells wide, over both the group and the row caption columns; the levels therefore start
    // at column(1).
    f.headings.push_back(heading("Uвх, мВ", kCaptionLeft, kHeadTop, 2 * kCell));
    int k = 1;
    for (const char* t : {"1", "10", "100"}) f.headings.push_back(heading(t, column(k++), kHeadTop));
    const char* group[] = {"SA4 - \"1\"", "SA4 - \"2\""};
    for (int g = 0; g < 2; ++g) {
        // Each group takes two rows: group 0 has rows 0 and 1, group 1 has rows 2 and 3.
        const int r = 2 * g;
        f.headings.push_back(
            heading(group[g], kCaptionLeft, kRowTop[r], kCell, kRowTop[r + 1] + kBoxHeight - kRowTop[r]));
        const std::string n = std::to_string(g + 1);
        f.headings.push_back(heading("Uнч, мВ", column(0), kRowTop[r]));
        f.headings.push_back(heading("Кг, %", column(0), kRowTop[r + 1]));
        // column(i) and not column(i - 1) as in arrayRow, since column(0) carries the row caption.
        for (int i = 1; i <= 3; ++i) f.boxes.push_back(box("Text_Ulf_simple_SA4_" + n + "_E", i, column(i), kRowTop[r]));
        for (int i = 1; i <= 3; ++i)
            f.boxes.push_back(box("Text_Kg_simple_SA4_" + n + "_E", i, column(i), kRowTop[r + 1]));
    }
    return f;
}

// The stem completes both names: "ampl" gives Text_Ulf_ampl_E and Text_Ie_ampl_E, nine boxes each.
EntryFrame twoRows(int index, const std::string& stem)
{
    EntryFrame f = frameOf(index);
    headingRow(f, kLevels43);
    arrayRow(f, 0, "Uнч, мВ", "Text_Ulf_" + stem + "_E", 9);
    arrayRow(f, 1, "Iэ, мА", "Text_Ie_" + stem + "_E", 9);
    return f;
}

EntryFrame table46()
{
    EntryFrame f = frameOf(10);
    headingRow(f, kLevels43, "LabelUin");
    arrayRow(f, 0, "Uнч, мВ", "Text_Ulf_att_E", 9);
    arrayRow(f, 1, "Кг, %", "Text_Kg_att_E", 9);
    f.headings.push_back(heading("Uвых, мВ", kCaptionLeft, kRowTop[2], kCell, kRowTop[3] + kBoxHeight - kRowTop[2]));
    f.headings.push_back(heading("SA1=1", column(0), kRowTop[2]));
    f.headings.push_back(heading("SA1=2", column(0), kRowTop[3]));
    // The column before this box is taken by the SA1 position, so the box starts at column(1) and
    // spans the remaining eight.
    f.boxes.push_back(box("Text_Uout_att_SA1_1_E", 0, column(1), kRowTop[2], 8 * kCell));
    f.boxes.push_back(box("Text_Uout_att_SA1_2_E", 0, column(1), kRowTop[3], 8 * kCell));
    return f;
}

EntryFrame table47()
{
    EntryFrame f = frameOf(11);
    headingRow(f, kLevels43);
    arrayRow(f, 0, "Uвых, мВ", "Text_Uhf_komb_E", 9);
    arrayRow(f, 1, "Uнч, мВ", "Text_Ulf_komb_E", 9);
    arrayRow(f, 2, "Кг, %", "Text_Kg_komb_E", 9);
    // The caption 30 twips under the row's top: at 2325 its text runs under
    // the bottom edge of the "Кг, %" boxes above (they end at 2345).
    f.headings.push_back(heading("kрег, дБ", kCaptionLeft, 2355, 3 * kCell, 470));
    // The caption's three cells end at 120 + 3600 = 3720, which is column(2), and seven cells from
    // there end at 12120 like the rows above. Caption and box share the bottom edge 2825.
    f.boxes.push_back(box("Text_Kreg_komb_E", 0, column(2), 2325, 7 * kCell));
    return f;
}

}  // namespace

// Only the start of the name is tested: Text_Ulf_att_E gets the limit 15000, Text_Kg_att_E and
// Text_Ie_state_E get 5000.
lab::NumericFieldRules entryRules(const std::string& boxName)
{
    // Text_U…: Uhf, Ulf, Uin, Uout, the voltages.
    const bool voltage = boxName.rfind("Text_U", 0) == 0;
    return lab::rulesMinusEverywhere(0, voltage ? 15000 : 5000);
}

std::vector<EntryFrame> entryFrames()
{
    // Listed by index, so table5 comes sixth, between tables 4.2 and 4.3.
    return {table1(),          table2(),  table3(),           table41(), table42(), table5(),
            twoRows(7, "ampl"), twoRows(8, "estafet"), twoRows(9, "ampl_2"), table46(), table47()};
}

lab::reports2::DataEntryConfig dataEntryConfig()
{
    // Caption "Form1", no control box, where the system puts it; the
    // frame's width, its height + 1000, the message and its title, lamp
    // colour 10: the machinery's defaults are this trainer's.
    return lab::reports2::DataEntryConfig{};
}

QString tableCaption(int index) { return u(table(index).button); }
QString frameCaption(int index) { return u(table(index).frame); }
QString tableButtonTooltip(int index)
{
    // Keeps what follows the first space of the button caption: "Таблица 4.1" gives "4.1".
    return QStringLiteral("Перейти к заполнению таблицы ") + tableCaption(index).section(QLatin1Char(' '), 1);
}

}  // namespace gaincontrol
