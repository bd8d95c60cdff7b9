/*
 * Lays out two report parts as captioned tables of entry cells and answers the table-report
 * engine's questions about this program. ReportPartBase builds itself in its constructor, choosing
 * geometry and tables by part number, and later reaches the report state, the bench and the sound
 * through the ReportForms that owns it. ReportForms hands two factories with their table ranges to
 * parts_ and forwards requests by part or table number. A cell is registered by a stem and an
 * index put together here, so those strings tie the layout to the code that looks cells up, and
 * changing one breaks the link silently.
 */
#include "trainers/frontend/forms/FrmОтчет.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Sound.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/core/Check.h"
#include "platform/ui/WrappingButton.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QPushButton>

namespace frontend {

namespace {

constexpr int kCell = 825;       // width of a label or an entry box
constexpr int kPair = 2 * kCell; // an expected/entered pair
// All positions and sizes here are twips, 15 to a pixel at 96 dpi, so a cell of 825 by 405 is 55
// by 27 pixels.
constexpr int kRow = 405;
constexpr lab::CellSize kCellSize{kCell, kRow};

QFont tnr(double points, bool bold = false) { return lab::vbFont(QStringLiteral("Times New Roman"), points, bold); }

QString q(const std::string& s) { return QString::fromStdString(s); }

// Column captions of the frequency/coefficient groups of tables 1, 4, 6, 7.
const char* const kAngleCaption[] = {"Fмин, кГц   (180 градусов)", "     Fср, кГц      (90 градусов)",
                                     "    Fмакс, кГц    (0 градусов)"};

// One switch set-up: the text shown at the left of the row and the tail of its cell names. With
// prefix "1" and key "B1_1_B5_2" the frequency cells get the stem "1_Fo_B1_1_B5_2" and the
// coefficient cells "1_Ko_B1_1_B5_2".
struct Table1Row {
    const char* caption;
    const char* key;
};
const Table1Row kRowsT1[] = {{"SA1-\"1\", SA5-\"1\"", "B1_1_B5_1"},
                             {"SA1-\"1\",SA5-\"2\"", "B1_1_B5_2"},
                             {"SA1-\"2\",SA5-\"1\"", "B1_2_B5_1"},
                             {"SA1-\"2\",SA5-\"2\"", "B1_2_B5_2"}};
// Serves table 7 as well as table 4; the prefix, "2" or "4", keeps the stems of the two tables
// apart.
const Table1Row kRowsT4[] = {{"SA1-\"1\", SA3-\"1\"", "B1_1_B3_1"},
                             {"SA1-\"1\", SA3-\"2\"", "B1_1_B3_2"},
                             {"SA1-\"2\", SA3-\"1\"", "B1_2_B3_1"},
                             {"SA1-\"2\", SA3-\"2\"", "B1_2_B3_2"}};
// Has two entries, so a caller building table 6 must pass rows = 2; a larger count would read past
// the end.
const Table1Row kRowsT6[] = {{"SA1-\"1\"", "B1_1"}, {"SA1-\"2\"", "B1_2"}};
// The first row starts where the caption column's heading ends, 270 + 945 = 1215. The steps are
// 405, 390 and 390, so these tops can't be replaced by a multiple of kRow without moving the lower
// rows. Four entries also cap the row count at four.
const int kRowTopsT1[] = {1215, 1620, 2010, 2400};

}  // namespace

// ---------------------------------------------------------------------------
// Building the part.

ReportPartBase::ReportPartBase(int part, ReportForms& owner, QWidget* parent)
    : lab::TableReportPart(owner.services(), reportPartSpec(part), parent), part_(part), owner_(owner)
{
    setObjectName(part == 1 ? QStringLiteral("FrmОтчет") : QStringLiteral("FrmОтчет1"));
    // The caption is empty; Qt would show the program's name for an empty
    // title, so the title bar gets a blank.
    lab::FormAttributes form;
    form.caption = QStringLiteral(" ");
    form.border = lab::BorderStyle::FixedSingle;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(15270, 10740);
    setAttributes(form);
    // Comes last because build() branches on part_, which the initialiser list has set by now, and
    // adds its children to a form whose attributes are in place.
    build();
}

ReportState& ReportPartBase::state() const { return owner_.state(); }

// Makes one bordered, centred, wrapping table label. The label belongs to its Qt parent, so
// callers may drop the returned pointer; buildTable2 uses it to name a label or change its text
// format.
lab::LabLabel* ReportPartBase::caption(QWidget* parent, const QString& text, int left, int top, int width,
                                       int height, const char* family, double points)
{
    auto* l = new lab::LabLabel(parent);
    QFont f(QString::fromUtf8(family));
    // The floating-point setter is needed because sizes such as 8.25 and 14.25 are passed;
    // setPointSize would take whole points.
    f.setPointSizeF(points);
    f.setBold(false);
    l->setFont(f);
    l->setBorderStyle(1);
    // Visual Basic numbering, where 2 means centred. It is not a Qt alignment flag, where the same
    // number means right.
    l->setAlignmentVb(2);
    l->setWordWrap(true);
    l->setBackColor(lab::vbColor(0x80000005));
    l->setForeColor(lab::vbColor(0x80000008));
    l->setCaption(text);
    lab::setTwipsGeometry(l, left, top, width, height);
    return l;
}

// Tables 1, 4, 6 and 7: rows of switch set-ups; an optional "Fоа, кГц" pair;
// three column groups of a frequency pair and a coefficient pair.
void ReportPartBase::buildTable1Like(int table, const char* text, int left, int top, int width, int height,
                                     int rows, bool withFoa)
{
    // The widths are tight: without the Fоа pair the columns end at 30 + 2715 + 6 * 1650 = 12645
    // in a frame of 12675; with it they end at 14295 in 14565. Widening a cell means widening the
    // frame in build() too.
    lab::LabFrame* fr = addFrame(table, QString::fromUtf8(text), left, top, width, height);
    const int x0 = 30, capW = 2715;
    caption(fr, QStringLiteral("Положения переключателей"), x0, 270, capW, 945);
    // Cell prefixes count just the tables of this shape, so they differ from the table numbers:
    // tables 1, 4, 6 and 7 give "1", "2", "3" and "4".
    const char* prefix = table == 1 ? "1" : table == 4 ? "2" : table == 6 ? "3" : "4";
    const Table1Row* rowSpec = table == 1 ? kRowsT1 : table == 6 ? kRowsT6 : kRowsT4;
    int x = x0 + capW;
    // Puts the П and Э headings over the two halves of a pair starting at `at`, the second one
    // kCell further right.
    auto pe = [&](int at) {
        caption(fr, QStringLiteral("П"), at, 810, kCell, kRow, "Times New Roman", 14.25);
        caption(fr, QStringLiteral("Э"), at + kCell, 810, kCell, kRow, "Times New Roman", 14.25);
    };
    if (withFoa) {
        caption(fr, QStringLiteral("Fоа, кГц"), x, 270, kPair, 540);
        pe(x);
        // Here the index is the row, counted from 1, under one common stem: table 4 gets "2_Foa"
        // with 1 to 4. The Fо and Kо cells below do the reverse, with the row in the stem and the
        // column group as index.
        for (int r = 0; r < rows; ++r) addCell(fr, std::string(prefix) + "_Foa", r + 1, x, kRowTopsT1[r], kCellSize);
        // Moves the three column groups right by the pair just placed; without the Fоа pair they
        // start directly after the caption column.
        x += kPair;
    }
    for (int k = 1; k <= 3; ++k) {
        // A group is a frequency pair followed by a coefficient pair, 3300 twips in all, so the
        // third group starts 6600 to the right of x.
        const int xf = x + (k - 1) * 2 * kPair;
        caption(fr, QString::fromUtf8(kAngleCaption[k - 1]), xf, 270, kPair, 540);
        caption(fr, QStringLiteral("Ко"), xf + kPair, 270, kPair, 540);
        pe(xf);
        pe(xf + kPair);
        for (int r = 0; r < rows; ++r) {
            const std::string key = rowSpec[r].key;
            addCell(fr, std::string(prefix) + "_Fo_" + key, k, xf, kRowTopsT1[r], kCellSize);
            addCell(fr, std::string(prefix) + "_Ko_" + key, k, xf + kPair, kRowTopsT1[r], kCellSize);
        }
    }
    for (int r = 0; r < rows; ++r) caption(fr, QString::fromUtf8(rowSpec[r].caption), x0, kRowTopsT1[r], capW, kRow);
}

void ReportPartBase::buildTable2()
{
    lab::LabFrame* fr = addFrame(2, QStringLiteral("Таблица 2. ВЦ с емкостной связью. Резонансная характеристика"),
                                 1830, 4080, 7215, 2835);
    // The value columns start at 60 + 840 + 540 = 1440, and seven cells of 825 bring the right
    // edge to 7215, exactly the width of the frame. Any widening here needs a wider frame.
    const int x0 = 60, c1 = 840, c2 = 540, xv = x0 + c1 + c2;
    // The leading blanks of these two captions wrap away, as the old labels
    // did; drawn as plain text they would push the words out of the cell.
    for (lab::LabLabel* l : {caption(fr, QStringLiteral("              Частота"), x0, 300, c1, 2 * kRow,
                                     "Times New Roman", 8.25),
                             // 7.5 points: in 8.25 "данных" fills the 540 twips to both borders.
                             caption(fr, QStringLiteral("           Тип данных"), x0 + c1, 300, c2, 2 * kRow,
                                     "Times New Roman", 7.5)})
        l->setTextFormat(Qt::RichText);
    caption(fr, QStringLiteral("Нормированный коэффициент передачи: Kвц/Ko"), xv, 300, 7 * kCell, kRow);
    const char* const levels[] = {"1", "0,9", "0,8", "0,7", "0,5", "0,3", "0,1"};
    for (int k = 1; k <= 7; ++k)
        caption(fr, QString::fromUtf8(levels[k - 1]), xv + (k - 1) * kCell, 300 + kRow, kCell, kRow, "MS Sans Serif",
                12);
    // One measured quantity: its caption, the cell stem, the object names given to its П and Э
    // labels, and its top. Each takes two kRow heights, so the tops are 1110 and 1920.
    struct RowSpec {
        const char* caption;
        const char* stem;
        const char* pName;
        const char* eName;
        int top;
    } rows[] = {{"   F1min, кГц", "Fmin", "Label_F_B5_4_P(0)", "Label_F_B5_4_E(0)", 300 + 2 * kRow},
                {"   F2max, кГц", "Fmax", "Label_F_B5_3_P(0)", "Label_F_B5_3_E(0)", 300 + 4 * kRow}};
    for (const auto& r : rows) {
        caption(fr, QString::fromUtf8(r.caption), x0, r.top, c1, 2 * kRow, "Times New Roman", 9.75);
        caption(fr, QStringLiteral("П"), x0 + c1, r.top, c2, kRow)->setObjectName(QString::fromUtf8(r.pName));
        caption(fr, QStringLiteral("Э"), x0 + c1, r.top + kRow, c2, kRow)->setObjectName(QString::fromUtf8(r.eName));
        // The columns advance by one kCell, not by a kPair as in the other tables, because П and Э
        // stand one above the other here; the final true goes with that arrangement. The index k
        // is the level column, 1 for "1" up to 7 for "0,1".
        for (int k = 1; k <= 7; ++k) addCell(fr, r.stem, k, xv + (k - 1) * kCell, r.top, kCellSize, true);
    }
}

// Tables 3 and 5: single cells, a row caption column and three column pairs.
void ReportPartBase::buildSelectivityTable(int table)
{
    const bool t3 = table == 3;
    lab::LabFrame* fr =
        t3 ? addFrame(3, QStringLiteral("Таблица 3. ВЦ с емкостной связью. Селективность"), 9090, 4110, 6075, 2805)
           : addFrame(5, QStringLiteral("Таблица 5. ВЦ с индуктивной связью. Селективность"), 300, 1080, 7335, 2595);
    // Table 3 uses rows of 450, so its four rows run from 990 to 2790 within a frame of 2805. The
    // cells keep the common height of 405.
    const int x0 = t3 ? 30 : 60, capW = t3 ? 1050 : 2175, rowH = t3 ? 450 : kRow;
    const int top0 = 270, rows0 = top0 + 2 * 360;
    if (t3) caption(fr, QStringLiteral("Частота ВЦ"), x0, top0, capW, 720, "Times New Roman", 9.75);
    else caption(fr, QStringLiteral("Побочный канал"), x0, top0, capW, 720);
    const char* const cols3[] = {"Uвых(fo), мВ", "Uвых(fзк), мВ", "Sзк, дБ"};
    const char* const cols5[] = {"Uвых(fo), мВ", "Uвых(fпк), мВ", "Sпк, дБ"};
    for (int c = 0; c < 3; ++c) {
        const int x = x0 + capW + c * kPair;
        caption(fr, QString::fromUtf8(t3 ? cols3[c] : cols5[c]), x, top0, kPair, 360);
        caption(fr, QStringLiteral("П"), x, top0 + 360, kCell, 360);
        caption(fr, QStringLiteral("Э"), x + kCell, top0 + 360, kCell, 360);
    }
    // A row caption and the stems of its three cells, in the order of the column headings: two
    // voltages, then the selectivity in dB. The stems of table 5 put the parts of the name in
    // another order ("Fomax_Szk" against "Szk_Fomax_B1_1"), so they are spelled out and not
    // composed.
    struct RowSpec {
        const char* caption;
        const char* stems[3];
    };
    const RowSpec rows3[] = {
        {"SA1-\"1\" Fomax", {"Uzk_fo_Fomax_B1_1", "Uzk_fzk_Fomax_B1_1", "Szk_Fomax_B1_1"}},
        {"SA1-\"1\" Fomin", {"Uzk_fo_Fomin_B1_1", "Uzk_fzk_Fomin_B1_1", "Szk_Fomin_B1_1"}},
        {"SA1-\"2\"  Fomax ", {"Uzk_fo_Fomax_B1_2", "Uzk_fzk_Fomax_B1_2", "Szk_Fomax_B1_2"}},
        {"SA1-\"2\" Fomin", {"Uzk_fo_Fomin_B1_2", "Uzk_fzk_Fomin_B1_2", "Szk_Fomin_B1_2"}}};
    const RowSpec rows5[] = {{"Зеркальный, Fomax", {"Uzk_fo_Fomax", "Uzk_fzk_Fomax", "Fomax_Szk"}},
                             {"Зеркальный, Fomin", {"Uzk_fo_Fomin", "Uzk_fzk_Fomin", "Fomin_Szk"}},
                             {"Прямой, SA2-\"2\"", {"Upk_fo_B2_2", "Upk_fpk_B2_2", "B2_2_Spk"}},
                             {"Прямой, SA2-\"1\"", {"Upk_fo_B2_1", "Upk_fpk_B2_1", "B2_1_Spk"}}};
    for (int r = 0; r < 4; ++r) {
        const RowSpec& rs = t3 ? rows3[r] : rows5[r];
        const int top = rows0 + r * rowH;
        caption(fr, QString::fromUtf8(rs.caption), x0, top, capW, rowH, "Times New Roman", t3 ? 9.75 : 12);
        // Index 0 is passed because each stem already names one cell; the stems of the other
        // tables are shared by several cells counted from 1.
        for (int c = 0; c < 3; ++c) addCell(fr, rs.stems[c], 0, x0 + capW + c * kPair, top, kCellSize);
    }
}

void ReportPartBase::build()
{
    const bool p1 = part_ == 1;
    if (p1) addPicture(60, 0, 15330, 11070);
    else addPicture(0, 0, 15300, 11070);

    addHeader({p1 ? QStringLiteral("Отчёт по лабораторной работе \"Исследование ВЦ\". Часть 1")
                  : QStringLiteral("Отчёт по лабораторной работе \"Исследование ВЦ\". Часть 2"),
               {4740, 60},
               {QPoint(3015, 375), QPoint(6360, 375), QPoint(9225, 375), QPoint(6150, 675)},
               {QPoint(4170, 375), QPoint(6990, 375), QPoint(10380, 375), QPoint(7200, 675)}});

    if (p1) addModelLabel(12780, 90, 2355, 3825);
    else addModelLabel(8280, 1500, 6105, 1935);

    lab::LabFrame* f6 = p1 ? addFinalisationFrame(30, 3990, 1755, 3195) : addFinalisationFrame(7770, 8850, 3795, 1785);
    // Tick boxes are placed by their position within the part, while n stays the table number used
    // across both parts. On part 2 table 7 has i = 2 and top 270 + 900 = 1170.
    for (int n = firstTable(); n <= lastTable(); ++n) {
        const int i = n - firstTable();
        if (p1) addCheck(n, 270, 270 + 300 * i, 1095, 300);
        else addCheck(n, 210, 270 + 450 * i, 1095, 465);
    }
    QPushButton* c1 = nullptr;
    QPushButton* c3 = nullptr;
    if (p1) {
        c1 = new QPushButton(QStringLiteral("Вернуться "), f6);
        c1->setFont(tnr(9.75));
        lab::setTwipsGeometry(c1, 150, 1530, 1305, 510);
        c3 = new lab::WrappingButton(QStringLiteral("Открыть часть 2 отчета"), f6);
        // The form's font, not the frame's bold caption font.
        c3->setFont(lab::vbFont(QStringLiteral("MS Sans Serif"), 8.25));
        lab::setTwipsGeometry(c3, 150, 2580, 1305, 510);
    } else {
        c1 = new lab::WrappingButton(QStringLiteral("Вернуться к эксперименту"), f6);
        c1->setFont(tnr(12));
        lab::setTwipsGeometry(c1, 1920, 240, 1635, 615);
        // Part 2 puts this button on the picture, outside the finalisation frame, so its
        // coordinates are relative to Picture1.
        c3 = new lab::WrappingButton(QStringLiteral("Открыть часть 1 отчета"), Picture1);
        lab::setTwipsGeometry(c3, 3390, 9510, 1605, 525);
    }
    // The order carries the meaning: first the button that returns to the bench, then the one that
    // opens the other part. Both are set in either branch above.
    setNavigationButtons(c1, c3);

    if (p1) {
        buildTable1Like(1, "Таблица 1. ВЦ с емкостной связью. Исследование резонансного коэффициента передачи", 30,
                        990, 12675, 2865, 4, false);
        buildTable2();
        buildSelectivityTable(3);
        buildTable1Like(4,
                        "Таблица 4. ВЦ с индуктивной связью в режиме удлинения. Резонансный коэффициент передачи",
                        270, 7380, 14565, 2865, 4, true);
    } else {
        buildSelectivityTable(5);
        buildTable1Like(6, "Таблица 6. ВЦ с индуктивной связью в режиме укорочения. ", 300, 3750, 14565, 2085, 2,
                        true);
        buildTable1Like(7, "Таблица 7. ВЦ с комбинированной связью", 300, 5880, 14565, 2865, 4, true);
    }
    // Raised after everything is built, since Qt stacks later siblings above earlier ones; the
    // picture's own children move up with it.
    Picture1->raise();
}

// ---------------------------------------------------------------------------
// What the engine asks of this program.

QString ReportPartBase::modelParameterText() const
{
    // The frontend:: qualifier is required: inside the class the plain name finds this member,
    // which takes no argument and hides the free function.
    return q(frontend::modelParameterText(state().ReportRecord.ModelParameters));
}

void ReportPartBase::showBench()
{
    // The link may have no callback, and then the request does nothing.
    if (owner_.benchLink().showBench) owner_.benchLink().showBench();
}

lab::TableReportPart* ReportPartBase::showOtherPart()
{
    // Swaps 1 and 2. The other part is shown first and then returned, so the caller receives a
    // part that has already been asked to appear.
    const int other = part_ == 1 ? 2 : 1;
    owner_.showPart(other);
    return owner_.part(other);
}

void ReportPartBase::tableFinalised(int table)
{
    // Two things may be absent, the getter itself and the bench it returns; in both cases the
    // bench is left alone. Otherwise each finalised table enables the report-view buttons again,
    // which is harmless after the first time, and disables its own table button on the bench.
    if (FormResearch* bench = owner_.benchLink().bench ? owner_.benchLink().bench() : nullptr) {
        bench->setReportViewEnabled(true);
        if (QPushButton* b = bench->tableButton(table)) b->setEnabled(false);
    }
}

void ReportPartBase::playChime()
{
    // Goes through the owner's replaceable function; an empty one makes the chime silent.
    if (owner_.playSound) owner_.playSound(QStringLiteral("tada.WAV"));
}

// ---------------------------------------------------------------------------
// Both parts together.

ReportForms::ReportForms(ReportState& state, const lab::ReportPartServices& services, BenchLink bench)
    : state_(state),
      services_(services),
      bench_(std::move(bench)),
      parts_({{[this] { return new FrmОтчет(*this); }, 1, 4}, {[this] { return new FrmОтчет1(*this); }, 5, 7}})
{
    // Default player, set so that playSound is callable from the start; whoever holds the forms
    // can assign another function or clear it.
    playSound = [](const QString& f) { lab::playSound(f); };
}

ReportForms::~ReportForms() = default;

// Any number other than 1 selects part 2. The cast is unchecked and relies on the constructor's
// factories creating nothing but the two report form classes.
ReportPartBase* ReportForms::part(int n) { return static_cast<ReportPartBase*>(parts_.part(n == 1 ? 1 : 2)); }

ReportPartBase* ReportForms::peek(int n) const { return static_cast<ReportPartBase*>(parts_.peek(n == 1 ? 1 : 2)); }

// These casts to the concrete classes depend on the factory order in the constructor: FrmОтчет
// first, FrmОтчет1 second. Reordering the factories would make both casts wrong without a compile
// error.
FrmОтчет* ReportForms::frmОтчет() { return static_cast<FrmОтчет*>(parts_.part(1)); }
FrmОтчет1* ReportForms::frmОтчет1() { return static_cast<FrmОтчет1*>(parts_.part(2)); }

void ReportForms::loadBothHidden() { parts_.loadAllHidden(); }

// Takes a table number and no part: the ranges 1 to 4 and 5 to 7 given in the constructor say
// which part holds it, so table 5 belongs to part 2.
void ReportForms::setTableEnabled(int table, bool enabled) { parts_.setTableEnabled(table, enabled); }

bool ReportForms::isTableTicked(int table) const { return parts_.isTableTicked(table); }

void ReportForms::setBoxEnabled(int partNumber, const std::string& box, bool enabled)
{
    parts_.setBoxEnabled(partNumber, box, enabled);
}

// Passes n on as it is, without the mapping done in part(), so callers must give 1 or 2.
void ReportForms::showPart(int n) { parts_.showPart(n); }

// Unlike showPart, this supplies a step that hides the bench. The bench is looked up when that
// step runs, not when it is handed over, and a missing getter or bench is skipped.
void ReportForms::viewPart(int n)
{
    parts_.viewPart(n, [this] {
        if (FormResearch* b = bench_.bench ? bench_.bench() : nullptr) b->hide();
    });
}

void ReportForms::unloadBoth() { parts_.unloadAll(); }

}  // namespace frontend
