/*
 * Builds the layout of the nine data-entry tables: a frame for each, filled with headings and
 * input boxes at computed twip positions, plus the settings of the form that shows them. A
 * FrameBuilder turns column and row numbers into coordinates and appends to the frame it was
 * given, and one label counter runs through all the tables. Table 2 has wider cells and computes
 * its own columns, but shares the rows and the counter. The frames are built once, on the first
 * call of entryFrames, and shared after that.
 */
#include "trainers/envdetectors/forms/report/EntryTables.h"

#include <string>

namespace envdetectors {

namespace {

using lab::reports2::EntryBox;
using lab::reports2::EntryFrame;
using lab::reports2::EntryHeading;

constexpr int kCol = 1200;  // a cell's width
constexpr int kRow = 495;   // a cell's height
constexpr int kTop = 360;   // the first heading row, below the frame caption

// Places cells on the frame's grid: columns of 1200 twips centred in the
// frame, rows of 495 below the caption; headings numbered as one Label33
// array across the form.
class FrameBuilder {
public:
    // Needs f.width already set, because the left edge is computed here and not updated later.
    // Table 1, 5085 wide with 3 columns, gives (5085 - 3600) / 2 = 742, the half twip dropped.
    FrameBuilder(EntryFrame& f, int columns, int& labelIndex)
        : f_(f), left_((f.width - columns * kCol) / 2), next_(labelIndex)
    {
    }
    int x(int col) const { return left_ + col * kCol; }
    // Static so that table 2, which has no builder, can use the same rows. Row 0 is at 360, row 2
    // at 360 + 2 * 495 = 1350.
    static int y(int row) { return kTop + row * kRow; }
    // A heading over `cols` columns and `rows` rows.
    void heading(const QString& text, int col, int row, int cols = 1, int rows = 1, double points = 12)
    {
        // The number is raised before use, so the first heading is Label33(1). Names follow the
        // order of the calls: inserting or moving a heading renames those after it, in later
        // tables too.
        f_.headings.push_back(EntryHeading{text, x(col), y(row), cols * kCol, rows * kRow,
                                           QStringLiteral("Label33(%1)").arg(++next_), points});
    }
    // Index 0 is passed for a box that stands alone under its name; column passes 1 to n for boxes
    // sharing one name.
    void box(const std::string& name, int index, int col, int row, float max, int width = kCol, int rows = 1)
    {
        EntryBox b;
        b.name = name;
        b.index = index;
        b.left = x(col);
        b.top = y(row);
        b.width = width;
        b.height = rows * kRow;
        // The lower limit is 0 for each box, so a caller gives only the upper one.
        b.rules = lab::rulesForBox(name, 0, max);
        f_.boxes.push_back(b);
    }
    // A column of boxes Name(1..n) from row `first`.
    void column(const std::string& name, int n, int col, int first, float max)
    {
        // Box 1 lands in row `first` itself. With n = 8 and first = 2 the boxes fill rows 2 to 9,
        // the last at 360 + 9 * 495 = 4815.
        for (int i = 1; i <= n; ++i) box(name, i, col, first + i - 1, max);
    }

private:
    // The caller's frame, not a copy: it must outlive the builder, and cells have to be added
    // before the frame is copied into the list.
    EntryFrame& f_;
    int left_;
    // A reference to the counter in build(), so numbering goes on from table to table; a plain int
    // would start again at 1 in each.
    int& next_;
};

EntryFrame frame(int table, const char* caption, int left, int top, int width, int height)
{
    EntryFrame f;
    f.table = table;
    f.caption = QString::fromUtf8(caption);
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    return f;
}

std::vector<EntryFrame> build()
{
    std::vector<EntryFrame> v;
    // Table 1 takes numbers 1 to 8, table 2 goes on with 9 to 12.
    int label = 0;
    {
        EntryFrame f = frame(1, "Таблица 4.1. Детекторная характеристика", 30, 30, 5085, 3435);
        FrameBuilder b(f, 3, label);
        b.heading(QStringLiteral("Uвх, В"), 0, 0, 1, 2);
        b.heading(QStringLiteral("Io, мкА"), 1, 0, 2);
        b.heading(QStringLiteral("SA6 - \"2\""), 1, 1);
        b.heading(QStringLiteral("SA6 - \"3\""), 2, 1);
        // Rows 0 and 1 hold the two-level heading, so values start at row 2. The captions and the
        // columns' count and first row must agree, or boxes stand beside the wrong input voltage.
        int r = 2;
        for (const char* u : {"0,5", "1,0", "2,0", "3,0"}) b.heading(QString::fromUtf8(u), 0, r++);
        b.column("Text_High_Io_SA6_2_E", 4, 1, 2, 10000);
        b.column("Text_High_Io_SA6_3_E", 4, 2, 2, 10000);
        v.push_back(f);
    }
    {
        // Two boxes 2000 wide beside the row heading.
        EntryFrame f = frame(2, "Таблица 4.2. Коэффициент передачи детектора", 0, 0, 5475, 1545);
        // (5475 - 1200 - 4000) / 2 = 137, so the boxes start at 1337 and 3337 and the last ends at
        // 5337, inside the frame.
        const int left = (f.width - kCol - 2 * 2000) / 2;
        auto h = [&](const QString& t, int x, int row, int w) {
            // Raises the shared counter directly, which keeps table 3's headings from reusing
            // these names.
            f.headings.push_back(EntryHeading{t, x, FrameBuilder::y(row), w, kRow, QStringLiteral("Label33(%1)").arg(++label)});
        };
        h(QStringLiteral("Umc, В"), left, 0, kCol);
        h(QStringLiteral("Um.F, мВ"), left + kCol, 0, 2000);
        h(QStringLiteral("Кд"), left + kCol + 2000, 0, 2000);
        h(QStringLiteral("3,0"), left, 1, kCol);
        auto box = [&](const char* name, int x, float max) {
            EntryBox b;
            b.name = name;
            b.left = x;
            b.top = FrameBuilder::y(1);
            b.width = 2000;
            b.height = kRow;
            b.rules = lab::rulesForBox(name, 0, max);
            f.boxes.push_back(b);
        };
        box("Text_High_UoutF_exp_E", left + kCol, 10000);
        box("Text_High_Kd_exp_E", left + kCol + 2000, 10);
        v.push_back(f);
    }
    {
        EntryFrame f = frame(3, "Таблица 4.3. Частотная характеристика детектора", 0, 30, 5925, 5625);
        FrameBuilder b(f, 3, label);
        b.heading(QStringLiteral("F, Гц"), 0, 0, 1, 2);
        b.heading(QStringLiteral("Uвых.F, мВ"), 1, 0, 2);
        b.heading(QStringLiteral("SA4-\"1\""), 1, 1);
        b.heading(QStringLiteral("SA4-\"2\""), 2, 1);
        int r = 2;
        // Eight frequencies for the two columns of eight boxes below; a new one needs both counts
        // raised and a taller frame, as row 9 already ends at 5310 of 5625.
        for (const char* F : {"50", "100", "200", "500", "1000", "2000", "5000", "10000"})
            b.heading(QString::fromUtf8(F), 0, r++);
        b.column("Text_High_Uout_F_SA4_1_E", 8, 1, 2, 10000);
        b.column("Text_High_Uout_F_SA4_2_E", 8, 2, 2, 10000);
        v.push_back(f);
    }
    {
        EntryFrame f = frame(4, "Таблица 4.4.  Инерционность нагрузки", 0, 0, 4695, 2175);
        FrameBuilder b(f, 3, label);
        b.heading(QStringLiteral("m, %"), 0, 0);
        b.heading(QStringLiteral("kг, %"), 1, 0);
        b.heading(QStringLiteral("mкр1, %"), 2, 0);
        b.heading(QStringLiteral("10"), 0, 1);
        b.heading(QStringLiteral("40"), 0, 2);
        b.box("Text_High_Kg_m_10_E", 0, 1, 1, 100);
        b.box("Text_High_Kg_m_40_E", 0, 1, 2, 100);
        b.box("Text_High_Mkrit1_E", 0, 2, 1, 100, kCol, 2);  // one box beside both rows
        v.push_back(f);
    }
    {
        EntryFrame f = frame(5, "Таблица 4.5. Влияние нагрузки по переменному току", 0, 30, 6375, 3855);
        FrameBuilder b(f, 4, label);
        b.heading(QStringLiteral("SA6"), 0, 0, 1, 2);
        b.heading(QStringLiteral("kг, %"), 1, 0, 2);
        b.heading(QStringLiteral("m=20 %"), 1, 1);
        b.heading(QStringLiteral("m=90 %"), 2, 1);
        b.heading(QStringLiteral("mкр2, %"), 3, 0, 1, 2);
        // The switch position is part of the box name here, not an index, and position 1 falls in
        // row 2, below the double heading.
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            b.heading(QString::number(i), 0, 1 + i);
            b.box("Text_High_Kg_m_20_SA6_" + n + "_E", 0, 1, 1 + i, 100);
            b.box("Text_High_Kg_m_90_SA6_" + n + "_E", 0, 2, 1 + i, 100);
            b.box("Text_High_Mkrit2_SA6_" + n + "_E", 0, 3, 1 + i, 100);
        }
        v.push_back(f);
    }
    {
        EntryFrame f = frame(6, "Таблица 4.6. Зависимость Кд(Uвх)", 30, 30, 9165, 4065);
        FrameBuilder b(f, 7, label);
        b.heading(QStringLiteral("Uгсв, мВ"), 0, 0, 1, 2);
        const QString groups[] = {QStringLiteral("Uвх, мВ"), QStringLiteral("Uвых.F, мВ"), QStringLiteral("Кд")};
        const char* stems[] = {"Text_Low_Uin_SA5_", "Text_Low_Uout_SA5_", "Text_Low_Kd_SA5_"};
        // Each quantity takes a pair of columns after the first: g = 0 gives 1 and 2, g = 2 gives
        // 5 and 6, filling the seven-column grid.
        for (int g = 0; g < 3; ++g) {
            b.heading(groups[g], 1 + 2 * g, 0, 2);
            b.heading(QStringLiteral("SA5-\"1\""), 1 + 2 * g, 1);
            b.heading(QStringLiteral("SA5-\"2\""), 2 + 2 * g, 1);
        }
        int r = 2;
        for (const char* u : {"2", "4", "8", "16", "32"}) b.heading(QString::fromUtf8(u), 0, r++);
        for (int g = 0; g < 3; ++g) {
            // The stem is completed by the SA5 position, as in Text_Low_Uin_SA5_1_E, with boxes 1
            // to 5 for the five generator levels. The column arithmetic must match the headings
            // above.
            b.column(std::string(stems[g]) + "1_E", 5, 1 + 2 * g, 2, 10000);
            b.column(std::string(stems[g]) + "2_E", 5, 2 + 2 * g, 2, 10000);
        }
        v.push_back(f);
    }
    {
        EntryFrame f = frame(7, "Таблица 4.7  Нелинейные искажения в режиме слабого сигнала", 0, 0, 7335, 2445);
        FrameBuilder b(f, 3, label);
        b.heading(QStringLiteral("m, %"), 0, 0, 1, 2);
        b.heading(QStringLiteral("kг, %"), 1, 0, 2);
        b.heading(QStringLiteral("Измерение"), 1, 1);
        b.heading(QStringLiteral("Расчёт"), 2, 1);
        b.heading(QStringLiteral("40"), 0, 2);
        b.heading(QStringLiteral("60"), 0, 3);
        b.box("Text_Kg_low_m_40_exp_E", 0, 1, 2, 100);
        b.box("Text_Kg_low_m_60_exp_E", 0, 1, 3, 100);
        b.box("Text_Kg_low_m_40_theory_E", 0, 2, 2, 100);
        b.box("Text_Kg_low_m_60_theory_E", 0, 2, 3, 100);
        v.push_back(f);
    }
    {
        EntryFrame f = frame(8, "Таблица 4.8  Влияние степени связи АД с УСПЧ на нелинейные искажения ", 0, 0, 8625, 2025);
        FrameBuilder b(f, 3, label);
        b.heading(QStringLiteral("SA3"), 0, 0);
        b.heading(QStringLiteral("Uвх, мВ"), 1, 0);
        b.heading(QStringLiteral("kг, %"), 2, 0);
        b.heading(QStringLiteral("1"), 0, 1);
        b.heading(QStringLiteral("2"), 0, 2);
        b.box("Text_Low_Uin_SA3_1_E", 0, 1, 1, 10000);
        b.box("Text_Low_Uin_SA3_2_E", 0, 1, 2, 10000);
        b.box("Text_Low_Kg_SA3_1_E", 0, 2, 1, 10000);  // 0 to 10000, as the other cells
        b.box("Text_Low_Kg_SA3_2_E", 0, 2, 2, 10000);
        v.push_back(f);
    }
    {
        EntryFrame f = frame(9, "Таблица 4.9.  Транзисторный детектор", 150, 60, 5205, 3585);
        FrameBuilder b(f, 4, label);
        b.heading(QStringLiteral("Uгсв, мВ"), 0, 0);
        // 11.25 points: in 12 the caption fills its one column to both borders.
        b.heading(QStringLiteral("Uвых.F, мВ"), 1, 0, 1, 1, 11.25);
        b.heading(QStringLiteral("Кд"), 2, 0);
        b.heading(QStringLiteral("kг, %"), 3, 0);
        // The heading takes a single row here, so values start at row 1, as do the three columns
        // below.
        int r = 1;
        for (const char* u : {"5", "10", "20", "40", "80"}) b.heading(QString::fromUtf8(u), 0, r++);
        b.column("Text_Uout_Uin_tranzistor_E", 5, 1, 1, 10000);
        b.column("Text_Kd_Uin_tranzistor_E", 5, 2, 1, 10000);
        b.column("Text_Kg_Uin_tranzistor_E", 5, 3, 1, 100);
        v.push_back(f);
    }
    return v;
}

}  // namespace

const std::vector<EntryFrame>& entryFrames()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<EntryFrame> v = build();
    return v;
}

lab::reports2::DataEntryConfig entryConfig()
{
    lab::reports2::DataEntryConfig c;
    // No control box, where the system puts new windows.
    c.attributes.caption = QStringLiteral("Форма заполнения таблиц");
    // Added to the frame's size to get the form's: table 1, 5085 by 3435, gives 5285 by 4435
    // twips.
    c.widthMargin = 200;
    c.heightMargin = 1000;
    c.lightLamp = false;  // the bench has no table lamps
    c.storeBoxesOnFinalise = true;
    // Finalisation enables both report-view buttons before its message.
    c.viewButtonsBeforeMessage = true;
    return c;
}

}  // namespace envdetectors
