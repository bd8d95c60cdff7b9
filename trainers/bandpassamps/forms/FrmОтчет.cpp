/*
 * Lays out the two halves of the lab report, tables 1 to 3 and 4 to 6, and connects them to the
 * bench. One form class serves both halves and picks its layout by part number; a coordinator
 * holds the report state, creates the parts and brings up the bench or the other part for them. A
 * table press from the bench is turned into stored values and lists of entry boxes, which are then
 * locked or opened on the part that holds the table. Positions are in twips, with headings and
 * cells computed from the same offsets so that they line up.
 */
#include "trainers/bandpassamps/forms/FrmОтчет.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappingButton.h"
#include "trainers/bandpassamps/forms/FormResearch.h"
#include "trainers/bandpassamps/model/ReportParts.h"
#include "trainers/bandpassamps/model/ReportRecord.h"
#include "trainers/bandpassamps/model/TableButtons.h"

#include <QFont>
#include <QPushButton>

namespace bandpassamps {

namespace {

QFont tnr(double points, bool bold = false) { return lab::vbFont(QStringLiteral("Times New Roman"), points, bold); }

// A caption cell of a table head.
using lab::tableCaption;

// For example, sa(5, 2) gives SA5 "2".
QString sa(int sw, int position) { return QStringLiteral("SA%1 \"%2\"").arg(sw).arg(position); }
// The parameter n of part, peek and viewPart hides this helper; tablePressed, which needs it,
// calls its own parameter table.
std::string n(int i) { return std::to_string(i); }

// Part 1 rows and part 2 rows in twips.
constexpr int kRow1 = 360;
// Part 2 needs the lower rows to fit: the seven double rows of table 5 take 7 * 2 * 300 = 4200
// twips. At 360 they would take 5040, and table 6, which now ends at 10695, would run past the
// form's 10740.
constexpr int kRow2 = 300;
constexpr int kHead2 = 225;

}  // namespace

// Any number other than 1 gets the object name and layout of part 2. The owner is kept by
// reference and asked for the state later, so it must outlive its parts.
BandPassPart::BandPassPart(int part, ReportForms& owner, QWidget* parent)
    : lab::TableReportPart(owner.services(), reportPartSpec(part), parent), part_(part), owner_(owner)
{
    setObjectName(part == 1 ? QStringLiteral("FrmОтчет") : QStringLiteral("FrmОтчет1"));
    // No caption; a blank keeps Qt from showing the program's name.
    lab::FormAttributes form;
    form.caption = QStringLiteral(" ");
    form.border = lab::BorderStyle::FixedSingle;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(15270, 10740);
    setAttributes(form);
    // The picture has to exist before the tables are built, because buildPart2 uses Picture1 as
    // the parent of a button.
    addPicture(0, 0, 15270, 10740);
    addHeader({part == 1 ? QStringLiteral("Отчёт по лабораторной работе \"Транзисторные полосовые усилители\".  Часть 1")
                         : QStringLiteral("Отчёт по лабораторной работе \"Транзисторные полосовые усилители\". Часть 2"),
               {3000, 60},
               {QPoint(3015, 375), QPoint(6360, 375), QPoint(9225, 375), QPoint(6150, 675)},
               {QPoint(4170, 375), QPoint(6990, 375), QPoint(10380, 375), QPoint(7200, 675)}});
    if (part == 1) buildPart1();
    else buildPart2();
    Picture1->raise();
}

ReportState& BandPassPart::state() const { return owner_.state(); }

void BandPassPart::buildPart1()
{
    // Table 1: seven levels; SA5 "1" and "2", each fмин and fмакс.
    lab::LabFrame* t1 = addFrame(
        1, QStringLiteral("Таблица 1. Одноконтурный УПЧ. Исследование резонансного коэффициента передачи"), 60, 990, 9530,
        3900);
    // The first heading row 30 twips below the frame's top (part 2's 270):
    // at 240 its top line cut the descenders of the frame's caption.  The
    // corner caption in 9 points: at 9.75 "Нормированный" fills its 1410
    // twips to both borders.
    tableCaption(t1, QStringLiteral("Нормированный   уровень АЧХ"), 60, 270, 1410, 1050, 9);
    tableCaption(t1, QStringLiteral("Частота, кГц"), 1470, 270, 8000, 240, 9.75);
    const char* const levels[] = {"1", "0,9", "0,8", "0,7", "0,5", "0,3", "0,1"};
    for (int g = 0; g < 2; ++g) {
        // Each SA5 position takes 4000 twips, split into fмин and fмакс of 2000 and these into П
        // and Э of 1000. The last column ends at 1470 + 8000 = 9470, 60 short of the frame's
        // width.
        const int x = 1470 + g * 4000;
        tableCaption(t1, sa(5, g + 1), x, 510, 4000, 270, 9.75);
        tableCaption(t1, QStringLiteral("fмин"), x, 780, 2000, 270, 9.75);
        tableCaption(t1, QStringLiteral("fмакс"), x + 2000, 780, 2000, 270, 9.75);
        for (int c = 0; c < 2; ++c) {
            tableCaption(t1, QStringLiteral("П"), x + c * 2000, 1050, 1000, 270, 9.75);
            tableCaption(t1, QStringLiteral("Э"), x + c * 2000 + 1000, 1050, 1000, 270, 9.75);
        }
    }
    // The index i is 1-based for addCell, hence i - 1 for the level. Row 7 starts at 1320 + 6 *
    // 360 = 3480 and ends at 3840, 60 above the frame's lower edge. The names in cols must stay in
    // the order of the headings above: both limits for SA5 "1", then both for "2".
    for (int i = 1; i <= 7; ++i) {
        const int top = 1320 + (i - 1) * kRow1;
        tableCaption(t1, QString::fromUtf8(levels[i - 1]), 60, top, 1410, kRow1);
        const char* const cols[] = {"1_F_SA5_1_min", "1_F_SA5_1_max", "1_F_SA5_2_min", "1_F_SA5_2_max"};
        for (int c = 0; c < 4; ++c) addCell(t1, cols[c], i, 1470 + c * 2000, top, {1000, kRow1});
    }

    addModelLabel(9660, 1050, 2730, 3840);

    lab::LabFrame* f6 = addFinalisationFrame(12480, 990, 2700, 3900);
    // Check numbers are table numbers, 1 to 3 here and 4 to 6 in buildPart2. They must agree with
    // the table ranges given to parts_ in the ReportForms constructor.
    for (int t = 1; t <= 3; ++t) addCheck(t, 240, 300 + (t - 1) * 420, 2200, 330);
    auto* c1 = new QPushButton(QStringLiteral("Вернуться "), f6);
    c1->setFont(tnr(9.75));
    lab::setTwipsGeometry(c1, 240, 1740, 2220, 510);
    auto* c3 = new lab::WrappingButton(QStringLiteral("Открыть часть 2 отчета"), f6);
    c3->setFont(lab::vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    lab::setTwipsGeometry(c3, 240, 2460, 2220, 720);
    setNavigationButtons(c1, c3);

    // Tables 2 and 3: rows SA5 "1" and "2"; five column groups of two
    // columns, each cell a label above its box.
    struct Wide {
        int table;
        const char* frameCaption;
        const char* head;
        const char* cols[2];
        const char* stems[2];  // "2_Fo" + "_SA5_1"
        int top;
    } const wide[] = {
        {2, "Таблица 2. Исследование влияния цепи нейтрализации на параметры УПЧ", "SA2", {"fо, кГц", "Kо"},
         {"2_Fo", "2_Ko"}, 4950},
        {3, "Таблица 3. Исследование влияния внутренней обратной связи на входное сопротивление УПЧ ",
         "Напряжение на базе транзистора, мВ", {"f, кГц", "U, мВ"}, {"3_F", "3_U"}, 7560},
    };
    // Tables 2 and 3 differ only in their texts, cell names and top, so one loop builds both.
    // Table 2 ends at 4950 + 2550 = 7500, 60 above table 3.
    for (const Wide& w : wide) {
        lab::LabFrame* fr = addFrame(w.table, QString::fromUtf8(w.frameCaption), 60, w.top, 15120, 2550);
        tableCaption(fr, QStringLiteral("SA5"), 60, 270, 900, 780);  // below the caption, as table 1
        tableCaption(fr, QString::fromUtf8(w.head), 960, 270, 14100, 240, 9.75);
        for (int k = 1; k <= 5; ++k) {
            const int x = 960 + (k - 1) * 2820;
            tableCaption(fr, QString::number(k), x, 510, 2820, 270, 9.75);
            for (int c = 0; c < 2; ++c)
                tableCaption(fr, QString::fromUtf8(w.cols[c]), x + c * 1410, 780, 1410, 270, 9.75);
        }
        for (int r = 0; r < 2; ++r) {
            const int top = 1050 + r * 2 * kRow1;
            tableCaption(fr, QString::number(r + 1), 60, top, 600, 2 * kRow1);
            tableCaption(fr, QStringLiteral("П"), 660, top, 300, kRow1);
            tableCaption(fr, QStringLiteral("Э"), 660, top + kRow1, 300, kRow1);
            // The name is joined from the stem and the SA5 row, with k as the index: in table 3, r
            // = 1 and c = 0 give 3_F_SA5_2. The final true stacks the label over the box, in the П
            // and Э rows, which is why a table row is 2 * kRow1 high. For k = 5 the second column
            // runs from 13650 to 15060, 60 short of the frame's width.
            for (int k = 1; k <= 5; ++k)
                for (int c = 0; c < 2; ++c)
                    addCell(fr, std::string(w.stems[c]) + "_SA5_" + n(r + 1), k, 960 + (k - 1) * 2820 + c * 1410, top,
                            {1410, kRow1}, true);
        }
    }
}

void BandPassPart::buildPart2()
{
    // Table 4: rows by SA4 and, within it, SA5; five SA2 columns.
    lab::LabFrame* t4 = addFrame(
        4, QStringLiteral("Таблица 4.Определение оптимальной емкости конденсатора цепи нейтрализации"), 60, 990, 9570,
        2205);
    tableCaption(t4, QStringLiteral("SA4"), 60, 270, 600, 675, 9.75);
    tableCaption(t4, QStringLiteral("SA5"), 660, 270, 600, 675, 9.75);
    tableCaption(t4, QStringLiteral("Напряжение на базе транзистора при различных положениях SA2, мВ"), 1260, 270, 8250,
            kHead2, 9.75);
    for (int k = 1; k <= 5; ++k) {
        const int x = 1260 + (k - 1) * 1650;
        tableCaption(t4, QString::number(k), x, 495, 1650, kHead2, 9.75);
        tableCaption(t4, QStringLiteral("П"), x, 720, 825, kHead2, 9.75);
        tableCaption(t4, QStringLiteral("Э"), x + 825, 720, 825, kHead2, 9.75);
    }
    for (int a = 1; a <= 2; ++a) {
        tableCaption(t4, QString::number(a), 60, 945 + (a - 1) * 2 * kRow2, 600, 2 * kRow2, 9.75);
        for (int b = 1; b <= 2; ++b) {
            // SA4 and SA5 together number the four rows: a = 2 and b = 1 give (2 - 1) * 2 + 1 - 1
            // = 2 and the top 945 + 600 = 1545, level with the SA4 caption for 2.
            const int top = 945 + ((a - 1) * 2 + b - 1) * kRow2;
            tableCaption(t4, QString::number(b), 660, top, 600, kRow2, 9.75);
            // Without the last argument the label and the box lie side by side, two halves of 825
            // filling the 1650 of an SA2 column.
            for (int k = 1; k <= 5; ++k)
                addCell(t4, "4_U_SA4_" + n(a) + "_SA5_" + n(b), k, 1260 + (k - 1) * 1650, top, {825, kRow2});
        }
    }

    addModelLabel(9780, 1050, 5400, 2145);

    // Table 5: points f1 to f7; SA8 "1" to "3", each SA6 "1" and "2", each f and U.
    lab::LabFrame* t5 =
        addFrame(5, QStringLiteral("Таблица 5. Исследование двухконтурного каскада УПЧ"), 60, 3240, 15120, 5430);
    tableCaption(t5, QString(), 60, 270, 600, 900, 9.75);
    tableCaption(t5, QStringLiteral("Значения координат точки АЧХ по осям"), 660, 270, 14400, kHead2, 9.75);
    for (int g = 1; g <= 3; ++g) {
        const int xg = 660 + (g - 1) * 4800;
        tableCaption(t5, sa(8, g), xg, 495, 4800, kHead2, 9.75);
        for (int s = 1; s <= 2; ++s) {
            // Three SA8 groups of 4800 hold two SA6 groups of 2400 each. For g = 3 and s = 2 this
            // is 660 + 9600 + 2400 = 12660, so the U column runs from 13860 to 15060, just inside
            // the frame.
            const int xs = xg + (s - 1) * 2400;
            tableCaption(t5, sa(6, s), xs, 720, 2400, kHead2, 9.75);
            tableCaption(t5, QStringLiteral("f, кГц"), xs, 945, 1200, kHead2, 9.75);
            tableCaption(t5, QStringLiteral("U, мВ"), xs + 1200, 945, 1200, kHead2, 9.75);
            for (int i = 1; i <= 7; ++i) {
                // Each point takes two rows, the label over its box, so the step is 600: point 7
                // starts at 1170 + 3600 = 4770 and ends at 5370. The loop for the point captions
                // after the groups repeats this formula and must change with it.
                const int top = 1170 + (i - 1) * 2 * kRow2;
                const std::string tail = "_SA8_" + n(g) + "_SA6_" + n(s);
                addCell(t5, "5_F" + tail, i, xs, top, {1200, kRow2}, true);
                addCell(t5, "5_U" + tail, i, xs + 1200, top, {1200, kRow2}, true);
            }
        }
    }
    for (int i = 1; i <= 7; ++i)
        tableCaption(t5, QStringLiteral("f%1").arg(i), 60, 1170 + (i - 1) * 2 * kRow2, 600, 2 * kRow2);

    // Table 6: points f1 to f9 in columns; frequency and level rows.
    lab::LabFrame* t6 =
        addFrame(6, QStringLiteral("Таблица 6.  Исследование трёхконтурного УПЧ"), 60, 8715, 10620, 1980);
    tableCaption(t6, QString(), 60, 270, 1500, 2 * kHead2, 9.75);
    tableCaption(t6, QStringLiteral("Точка АЧХ"), 1560, 270, 9000, kHead2, 9.75);
    for (int k = 1; k <= 9; ++k)
        tableCaption(t6, QStringLiteral("f%1").arg(k), 1560 + (k - 1) * 1000, 495, 1000, kHead2, 9.75);
    const char* const rows[] = {"Частота, кГц", "Уровень, мВ"};
    const char* const stems[] = {"6_F", "6_U"};
    // Here the points run across and the quantities down, so r picks the stem and k is the index.
    // The level row starts at 720 + 600 = 1320, and its second half ends at 1920, 60 above the
    // frame's edge.
    for (int r = 0; r < 2; ++r) {
        const int top = 720 + r * 2 * kRow2;
        tableCaption(t6, QString::fromUtf8(rows[r]), 60, top, 1200, 2 * kRow2, 9.75);
        tableCaption(t6, QStringLiteral("П"), 1260, top, 300, kRow2, 9.75);
        tableCaption(t6, QStringLiteral("Э"), 1260, top + kRow2, 300, kRow2, 9.75);
        for (int k = 1; k <= 9; ++k) addCell(t6, stems[r], k, 1560 + (k - 1) * 1000, top, {1000, kRow2}, true);
    }

    lab::LabFrame* f6 = addFinalisationFrame(10740, 8715, 4440, 1425);
    for (int t = 4; t <= 6; ++t) addCheck(t, 150, 270 + (t - 4) * 360, 1500, 330);
    auto* c1 = new lab::WrappingButton(QStringLiteral("Вернуться к эксперименту"), f6);
    c1->setFont(tnr(12));
    lab::setTwipsGeometry(c1, 1800, 300, 2490, 900);
    // This button is a child of the picture, not of the finalisation frame, which ends at 8715 +
    // 1425 = 10140; the button follows below it at 10200.
    auto* c3 = new lab::WrappingButton(QStringLiteral("Открыть часть 1 отчета"), Picture1);
    lab::setTwipsGeometry(c3, 10740, 10200, 4440, 450);
    setNavigationButtons(c1, c3);
}

QString BandPassPart::modelParameterText() const
{
    // The namespace must be written out: inside the class the plain name finds this member, which
    // takes no argument, and hides the free function.
    return QString::fromStdString(bandpassamps::modelParameterText(state().ReportRecord.Model));
}

void BandPassPart::showBench() { owner_.showBench(); }

lab::TableReportPart* BandPassPart::showOtherPart()
{
    // Part 1 leads to 2 and part 2 back to 1. The other part is shown first and then returned to
    // the caller.
    const int other = part_ == 1 ? 2 : 1;
    owner_.showPart(other);
    return owner_.part(other);
}

void BandPassPart::playChime()
{
    // An empty playSound makes the chime silent; the ReportForms constructor sets it to the
    // platform's player, and it can be replaced.
    if (owner_.playSound) owner_.playSound(QStringLiteral("tada.WAV"));
}

// ---------------------------------------------------------------------------

ReportForms::ReportForms(ReportState& state, const lab::ReportPartServices& services,
                         std::function<FormResearch*()> bench, std::function<void()> showBench)
    : state_(state),
      services_(services),
      bench_(std::move(bench)),
      showBench_(std::move(showBench)),
      parts_({{[this] { return new FrmОтчет(*this); }, 1, 3}, {[this] { return new FrmОтчет1(*this); }, 4, 6}})
{
    playSound = [](const QString& f) { lab::playSound(f); };
}

ReportForms::~ReportForms() = default;

// The parts come from the two factories given to parts_ in the constructor, and the cast holds
// only while both create BandPassPart forms. The factories capture this, so the object must stay
// at its address.
BandPassPart* ReportForms::part(int n) { return static_cast<BandPassPart*>(parts_.part(n)); }
BandPassPart* ReportForms::peek(int n) const { return static_cast<BandPassPart*>(parts_.peek(n)); }

void ReportForms::tablePressed(Ifamp& bench, int table)
{
    // A table that belongs to neither part gives 0, and the press is ignored before anything is
    // written to the record.
    const int p = parts_.partOfTable(table);
    if (p == 0) return;
    // The values go into the record here, from the resonance scan that FormResearch::Command_Click
    // has just made. A caller taking another way must run FindResonances first. The table's tick
    // is passed in as well, for PressTable to take into account.
    const TablePress press = PressTable(table, bench, state_.ReportRecord, parts_.isTableTicked(table));
    // The part is loaded (its load locks everything) before the press opens it.
    parts_.part(press.part);
    if (press.unlockFinalisation) parts_.setTableEnabled(table, true);
    // A box is addressed by its family's name and its index in brackets, such as "(3)" for index
    // 3. The disable list goes first, so a box that stood in both lists would end up enabled.
    for (const EntryBox& b : press.disable)
        parts_.setBoxEnabled(press.part, std::string(b.family->box) + "(" + n(b.index) + ")", false);
    for (const EntryBox& b : press.enable)
        parts_.setBoxEnabled(press.part, std::string(b.family->box) + "(" + n(b.index) + ")", true);
    // The part is shown last, when its boxes are already in their final state.
    parts_.showPart(press.part);
}

void ReportForms::viewPart(int n)
{
    // The bench is hidden through a hook given to parts_. Both an unset bench_ and one that
    // returns null are allowed, and then nothing is hidden.
    parts_.viewPart(n, [this] {
        if (FormResearch* b = bench_ ? bench_() : nullptr) b->hide();
    });
}

}  // namespace bandpassamps
