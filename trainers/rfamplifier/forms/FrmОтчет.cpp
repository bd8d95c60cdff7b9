/*
 * Builds the report form, which shows five tables of expected and entered values plus the
 * finalisation checks, and steers the change between it and the bench. The build methods lay out
 * captions and cells by twip arithmetic; each cell is addressed by a stem and an index, which must
 * match a family in reportFormSpec. A table button reaches tablePressed, which loads the form,
 * locks every table, lets pressTable pick the boxes to open and then swaps the bench for the form.
 * The way back runs through the form's overrides, which pass finalisations, entered currents and
 * the return request to the bench side through ReportForms.
 */
#include "trainers/rfamplifier/forms/FrmОтчет.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sound.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappingButton.h"
#include "trainers/rfamplifier/forms/FormResearch.h"
#include "trainers/rfamplifier/model/ReportForm.h"
#include "trainers/rfamplifier/model/ReportRecord.h"
#include "trainers/rfamplifier/model/Rfamp.h"

#include <QPushButton>

namespace rfamplifier {

namespace {

QFont tnr(double points, bool bold = false) { return lab::vbFont(QStringLiteral("Times New Roman"), points, bold); }

// A caption cell of a table head.
using lab::tableCaption;

// The "П" and "Э" heads of a column pair.
void pairHeads(QWidget* parent, int left, int top, int width, int height, double points = 12)
{
    // The width is that of one half, not of the pair: table 1 passes 1650 / 2 = 825, so the second
    // head starts 825 twips right of the first.
    tableCaption(parent, QStringLiteral("П"), left, top, width, height, points);
    tableCaption(parent, QStringLiteral("Э"), left + width, top, width, height, points);
}

// Turns a row or column number into the last part of a stem, so "Fo_B2_" + n(2) names the family
// "Fo_B2_2".
std::string n(int i) { return std::to_string(i); }

constexpr int kRow = 405;  // a cell's height

}  // namespace

FrmОтчет::FrmОтчет(ReportForms& owner, QWidget* parent)
    : lab::TableReportPart(owner.services(), reportFormSpec(), parent), owner_(owner)
{
    using namespace reportlayout;
    setObjectName(QStringLiteral("FrmОтчет"));
    // No caption; a blank keeps Qt from showing the program's name.
    lab::FormAttributes form;
    form.caption = QStringLiteral(" ");
    form.border = lab::BorderStyle::None;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(kFormWidth, kFormHeight);
    setAttributes(form);
    addPicture(0, 0, kPictureWidth, kPictureHeight);
    addHeader({QStringLiteral("Отчёт по лабораторной работе \"Исследование УРЧ\""),
               {4740, 60},
               {QPoint(3015, 375), QPoint(6360, 375), QPoint(9225, 375), QPoint(6150, 675)},
               {QPoint(4170, 375), QPoint(6990, 375), QPoint(10380, 375), QPoint(7200, 675)}});
    addModelLabel(kLabel36.left, kLabel36.top, kLabel36.width, kLabel36.height);
    buildTable1();
    buildTable2();
    buildTable3();
    buildTable4();
    buildTable5();
    buildFinalisation();
    Picture1->raise();
}

// The current takes the first column, then a frequency and a gain column follow for each of three
// phase points. Seven columns of 1650 from 1065 end at 12615, just inside the frame's 12675;
// widening kPair or adding a column means widening the frame in kFrames as well.
void FrmОтчет::buildTable1()
{
    const auto& b = reportlayout::kFrames[1];
    lab::LabFrame* fr = addFrame(
        1, QStringLiteral("Таблица 1. Влияние режима работы транзистора на резонансный коэффициент передачи"), b.left,
        b.top, b.width, b.height);
    constexpr int kPair = 1650, kFirst = 1065, kHead = 285, kHeadHeight = 600, kPe = 270;
    tableCaption(fr, QString(), 60, kHead, kFirst - 60, kHeadHeight + kPe);
    tableCaption(fr, QStringLiteral("Iк, мА"), kFirst, kHead, kPair, kHeadHeight);
    const QString heads[] = {QStringLiteral("Fмин, кГц   (180 градусов)"),
                             QStringLiteral("     Fср, кГц      (90 градусов)"),
                             QStringLiteral("    Fмакс, кГц    (0 градусов)")};
    for (int k = 1; k <= 3; ++k) {
        // Each phase point takes two columns after the current, so k = 1, 2, 3 start at 2715, 6015
        // and 9315. The cell loop below repeats this formula and must change with it, or the cells
        // leave their heads.
        const int x = kFirst + kPair + (k - 1) * 2 * kPair;
        tableCaption(fr, heads[k - 1], x, kHead, kPair, kHeadHeight);
        tableCaption(fr, QStringLiteral("Ко"), x + kPair, kHead, kPair, kHeadHeight);
    }
    for (int c = 0; c < 7; ++c) pairHeads(fr, kFirst + c * kPair, kHead + kHeadHeight, kPair / 2, kPe);
    const int rowTop = kHead + kHeadHeight + kPe;
    for (int r = 1; r <= 2; ++r) {
        const int top = rowTop + (r - 1) * kRow;
        tableCaption(fr, QStringLiteral("SA2-\"%1\"").arg(r), 60, top, kFirst - 60, kRow);
        addCell(fr, "Ik", r, kFirst, top);
        for (int k = 1; k <= 3; ++k) {
            const int x = kFirst + kPair + (k - 1) * 2 * kPair;
            // Here the stem carries the SA2 row and the index the phase point: row 2, point 3 is
            // "Fo_B2_2" with index 3.
            addCell(fr, "Fo_B2_" + n(r), k, x, top);
            addCell(fr, "Ko_B2_" + n(r), k, x + kPair, top);
        }
    }
}

// One cell holds both band edges as a pair, so a column needs a single family "F_B5_k" and the
// seven levels are its indices. Eight half columns of 900 from 600 end at 7800, within the frame's
// 7905.
void FrmОтчет::buildTable2()
{
    const auto& b = reportlayout::kFrames[2];
    lab::LabFrame* fr =
        addFrame(2, QStringLiteral("Таблица 2. Исследование резонансной характеристики"), b.left, b.top, b.width, b.height);
    constexpr int kFirst = 600, kCell = 900, kHead = 285, kHeadRow = 225;
    constexpr double kPoints = 9.75;
    tableCaption(fr, QString(), 60, kHead, kFirst - 60, 3 * kHeadRow, kPoints);
    tableCaption(fr, QStringLiteral("SA5 -"), kFirst, kHead, 8 * kCell, kHeadRow, kPoints);
    const char* const levels[] = {"1", "0,9", "0,8", "0,7", "0,5", "0,3", "0,1"};
    // The switch positions run from 4 on the left to 1 on the right: k = 4 starts at 600 and k = 1
    // at 600 + 3 * 1800 = 6000. The cells below use the same reversed order, while the index in
    // the stem stays the switch position itself.
    for (int k = 4; k >= 1; --k) {
        const int x = kFirst + (4 - k) * 2 * kCell;
        tableCaption(fr, QString::number(k), x, kHead + kHeadRow, 2 * kCell, kHeadRow, kPoints);
        pairHeads(fr, x, kHead + 2 * kHeadRow, kCell, kHeadRow, kPoints);
    }
    const int rowTop = kHead + 3 * kHeadRow;
    for (int r = 1; r <= 7; ++r) {
        const int top = rowTop + (r - 1) * kRow;
        // The level is only a caption; the cells know the row by r alone, so the order of levels
        // must agree with the order in which the model numbers its seven rows.
        tableCaption(fr, QString::fromUtf8(levels[r - 1]), 60, top, kFirst - 60, kRow);
        for (int k = 4; k >= 1; --k) {
            const std::string stem = "F_B5_" + n(k);
            // The size given is that of one half; the expected label and the entry box together
            // take the 1800 twips of the column.
            addCell(fr, stem, r, kFirst + (4 - k) * 2 * kCell, top, {kCell, kRow});
            // Table 2 is written smaller and from the left: "1234-1301".
            // A box holds its widest pair, "5000-10000", in a size smaller
            // still, close to its frame.
            // The expected pair in 9 points: "4999-9999" in 9.75 fills
            // the 900-twip cell to its borders.
            expectedLabel(stem, r)->setFont(tnr(9));
            expectedLabel(stem, r)->setAlignmentVb(0);
            // From the left, but a pixel clear of the border line.
            expectedLabel(stem, r)->setContentsMargins(2, 0, 2, 0);
            lab::TextCell* box = entryBox(stem, r);
            box->setFont(tnr(8.25));
            box->setAlignmentVb(0);
            box->setTextMargins(-1, 0, -1, 0);
        }
    }
}

// Each SA4 position is a block of two rows, the gain above and the angle below, with one frequency
// cell beside both. Blocks start at 960 and 960 + 2 * 405 = 1770 and end at 2580, within the
// frame's 2745.
void FrmОтчет::buildTable3()
{
    const auto& b = reportlayout::kFrames[3];
    lab::LabFrame* fr = addFrame(3, QStringLiteral("Таблица 3. Влияние нагрузки на резонансный коэффициент передачи"),
                                 b.left, b.top, b.width, b.height);
    constexpr int kBlock = 60, kN1 = 1425, kSub = 2205, kFo = 2805, kSa5 = 4245, kCell = 720;
    constexpr int kHead = 285, kHeadRow = 225;
    tableCaption(fr, QStringLiteral("SA4"), kBlock, kHead, kN1 - kBlock, 3 * kHeadRow);
    tableCaption(fr, QStringLiteral("n1"), kN1, kHead, kSub - kN1, 3 * kHeadRow);
    tableCaption(fr, QString(), kSub, kHead, kFo - kSub, 3 * kHeadRow);
    tableCaption(fr, QStringLiteral("Fo, кГц"), kFo, kHead, 2 * kCell, 2 * kHeadRow);
    pairHeads(fr, kFo, kHead + 2 * kHeadRow, kCell, kHeadRow, 9.75);
    tableCaption(fr, QStringLiteral("SA5 - \"\""), kSa5, kHead, 8 * kCell, kHeadRow, 9.75);
    for (int s = 4; s >= 1; --s) {
        const int x = kSa5 + (4 - s) * 2 * kCell;
        tableCaption(fr, QString::number(s), x, kHead + kHeadRow, 2 * kCell, kHeadRow, 9.75);
        pairHeads(fr, x, kHead + 2 * kHeadRow, kCell, kHeadRow, 9.75);
    }
    const int rowTop = kHead + 3 * kHeadRow;
    const QString blocks[] = {QStringLiteral("SA4 - \"1\""), QStringLiteral("SA4 - \"2\"")};
    const QString n1[] = {QStringLiteral("0,5"), QStringLiteral("0,2")};
    const QString gains[] = {QStringLiteral("Ko"), QStringLiteral("Ко")};
    const QString angles[] = {QStringLiteral("Cк"), QStringLiteral("Ск")};
    for (int blk = 1; blk <= 2; ++blk) {
        const int top = rowTop + (blk - 1) * 2 * kRow;
        tableCaption(fr, blocks[blk - 1], kBlock, top, kN1 - kBlock, 2 * kRow);
        tableCaption(fr, n1[blk - 1], kN1, top, kSub - kN1, 2 * kRow);
        tableCaption(fr, gains[blk - 1], kSub, top, kFo - kSub, kRow);
        tableCaption(fr, angles[blk - 1], kSub, top + kRow, kFo - kSub, kRow);
        // The frequency does not depend on SA5, so the family has one cell for each block, indexed
        // by the SA4 position and made two rows high.
        addCell(fr, "Fo_B4", blk, kFo, top, {kCell, 2 * kRow});
        for (int s = 4; s >= 1; --s) {
            const int x = kSa5 + (4 - s) * 2 * kCell;
            // The stem names the SA4 block and the index the SA5 position: block 2, position 4 is
            // "Ko_B4_2_B5" with index 4. As in table 2, position 4 stands leftmost.
            addCell(fr, "Ko_B4_" + n(blk) + "_B5", s, x, top, {kCell, kRow});
            addCell(fr, "Ck_B4_" + n(blk) + "_B5", s, x, top + kRow, {kCell, kRow});
        }
        // Both SA5 "4" angles read 180 by design.
        expectedLabel("Ck_B4_" + n(blk) + "_B5", 4)->setCaption(QStringLiteral("180"));
    }
}

// Every cell here is a family of its own with count 0, a single control without an array index, so
// addCell gets index 0.
void FrmОтчет::buildTable4()
{
    const auto& b = reportlayout::kFrames[4];
    lab::LabFrame* fr =
        addFrame(4, QStringLiteral("Таблица 4. Селективность по зеркальному каналу"), b.left, b.top, b.width, b.height);
    constexpr int kFirst = 1410, kPair = 1650, kHead = 285, kHeadRow = 270;
    // "Преселектор" in 11.25 points: in 12 it fills the 1350 twips to both borders.
    tableCaption(fr, QStringLiteral("Преселектор"), 60, kHead, kFirst - 60, 2 * kHeadRow, 11.25);
    const QString heads[] = {QStringLiteral("Uвых(fo), мВ"), QStringLiteral("Uвых(fзк), мВ"), QStringLiteral("Sзк, дБ")};
    for (int c = 0; c < 3; ++c) {
        tableCaption(fr, heads[c], kFirst + c * kPair, kHead, kPair, kHeadRow);
        pairHeads(fr, kFirst + c * kPair, kHead + kHeadRow, kPair / 2, kHeadRow);
    }
    const int rowTop = kHead + 2 * kHeadRow;
    // Rows are the amplifier and the preselector, columns follow heads. The stems are not formed
    // alike, since the selectivity ones put the row's name first, so they are listed in full
    // instead of being joined from parts.
    const char* const rows[2][3] = {{"U_fo_Rfamp", "U_fзк_Rfamp", "Rfamp_Sзк"}, {"U_fo_PRC", "U_fзк_PRC", "PRC_Sзк"}};
    const QString names[] = {QStringLiteral("УРЧ"), QStringLiteral("Преселектор")};
    for (int r = 0; r < 2; ++r) {
        const int top = rowTop + r * kRow;
        tableCaption(fr, names[r], 60, top, kFirst - 60, kRow, 11.25);
        for (int c = 0; c < 3; ++c) addCell(fr, rows[r][c], 0, kFirst + c * kPair, top);
    }
}

// The stem carries the column (the SA3 position) and the index the frequency row, the reverse of
// table 1: position 4 at 1000 кГц is "K_B3_4" with index 2.
void FrmОтчет::buildTable5()
{
    const auto& b = reportlayout::kFrames[5];
    lab::LabFrame* fr =
        addFrame(5, QStringLiteral("Таблица 5. Исследование апериодического УРЧ"), b.left, b.top, b.width, b.height);
    constexpr int kFirst = 960, kCell = 720, kHead = 285, kHeadRow = 255;
    tableCaption(fr, QStringLiteral("SA3 - \" \""), 60, kHead, kFirst - 60, 2 * kHeadRow, 9.75);
    for (int k = 1; k <= 4; ++k) {
        const int x = kFirst + (k - 1) * 2 * kCell;
        tableCaption(fr, QString::number(k), x, kHead, 2 * kCell, kHeadRow);
        pairHeads(fr, x, kHead + kHeadRow, kCell, kHeadRow);
    }
    const int rowTop = kHead + 2 * kHeadRow;
    const QString rows[] = {QStringLiteral("525 кГц"), QStringLiteral("1000 кГц"), QStringLiteral("1605 кГц")};
    for (int j = 1; j <= 3; ++j) {
        const int top = rowTop + (j - 1) * kRow;
        tableCaption(fr, rows[j - 1], 60, top, kFirst - 60, kRow, 9.75);
        for (int k = 1; k <= 4; ++k) addCell(fr, "K_B3_" + n(k), j, kFirst + (k - 1) * 2 * kCell, top, {kCell, kRow});
    }
}

// The checks stand 360 twips apart from 330, so the fifth starts at 1770 and ends at 2070, which
// leaves 60 twips before the button at 2130. A sixth check would run into the button.
void FrmОтчет::buildFinalisation()
{
    const auto& b = reportlayout::kFrames[6];
    lab::LabFrame* f6 = addFinalisationFrame(b.left, b.top, b.width, b.height, QStringLiteral("Финализация ввода данных"));
    for (int t = 1; t <= kTableCount; ++t) addCheck(t, 240, 330 + (t - 1) * 360, 2500, 300);
    auto* c1 = new lab::WrappingButton(QStringLiteral("Вернуться к эксперименту"), f6);
    c1->setFont(tnr(12));
    lab::setTwipsGeometry(c1, 240, 2130, 3135, 510);
    setNavigationButtons(c1, nullptr);
}

QString FrmОтчет::modelParameterText() const
{
    // The qualified name is needed: inside the class the member of the same name hides the free
    // function, and an unqualified call would not compile.
    return QString::fromStdString(rfamplifier::modelParameterText(owner_.state().ReportRecord.Model));
}

void FrmОтчет::showBench() { owner_.showBench(); }

// Finalising any one table is enough to enable the report button on the bench, which is why the
// number goes unused. Without a loaded bench there is nothing to enable.
void FrmОтчет::tableFinalised(int)
{
    if (FormResearch* b = owner_.bench())
        if (QPushButton* view = b->viewReportButton()) view->setEnabled(true);
}

void FrmОтчет::playChime()
{
    if (owner_.playSound) owner_.playSound(QStringLiteral("tada.WAV"));
}

// Called for stored entries of every family, so it filters on the stem. The index counts from 1
// and EnteredIk from 0: entry 2 goes to element 1. The range check keeps the subtraction from
// running outside the two currents.
void FrmОтчет::entryStored(const lab::ReportCellFamily& f, int i, float value)
{
    // The bench keeps the entered currents of table 1 as well.
    if (f.stem == "Ik" && (i == 1 || i == 2)) owner_.model().EnteredIk[static_cast<std::size_t>(i - 1)] = value;
}

// ---------------------------------------------------------------------------

ReportForms::ReportForms(Rfamp& model, ReportState& state, const lab::ReportPartServices& services,
                         std::function<FormResearch*()> bench, std::function<void()> showBench)
    : model_(model),
      state_(state),
      services_(services),
      bench_(std::move(bench)),
      showBench_(std::move(showBench)),
      parts_({{[this] { return new FrmОтчет(*this); }, 1, kTableCount}})
{
    // Only a default: playChime reads the hook at each call, so a replacement set later takes
    // effect at once, and an empty one means silence.
    playSound = [](const QString& f) { lab::playSound(f); };
}

ReportForms::~ReportForms() = default;

// The cast holds because the one factory given to parts_ makes a FrmОтчет; a second kind of part
// would need its own accessor.
FrmОтчет* ReportForms::form() { return static_cast<FrmОтчет*>(parts_.part(1)); }
// Unlike form(), this does not load anything; a null result passes through the cast as null, so
// callers must check it.
FrmОтчет* ReportForms::peek() const { return static_cast<FrmОтчет*>(parts_.peek(1)); }

void ReportForms::tablePressed(int table)
{
    // Checked before the form is touched, so a wrong number neither loads it nor hides the bench.
    if (table < 1 || table > kTableCount) return;
    // The first reference loads the form, whose opening locks everything.
    form();
    for (int t = 1; t <= kTableCount; ++t) parts_.setTableEnabled(t, false);
    // The tick is read from the form, so this has to follow the load above.
    const TablePress press = pressTable(table, model_, parts_.isTableTicked(table));
    // When the press does not open the table, the form is still shown below, with all five tables
    // locked. Boxes in neither list are not touched here.
    if (press.opens) {
        parts_.setTableEnabled(table, true);
        for (const std::string& b : press.disable) parts_.setBoxEnabled(1, b, false);
        for (const std::string& b : press.enable) parts_.setBoxEnabled(1, b, true);
    }
    if (FormResearch* b = bench()) b->hide();
    parts_.showPart(1);
}

void ReportForms::viewReport()
{
    // The bench is looked up when the callback runs, not when it is made, so a bench unloaded by
    // then is simply skipped.
    parts_.viewPart(1, [this] {
        if (FormResearch* b = bench()) b->hide();
    });
}

}  // namespace rfamplifier
