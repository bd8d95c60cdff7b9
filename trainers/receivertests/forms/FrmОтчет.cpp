/*
 * Builds the report window and fills it from the shared report state. The constructor lays out the
 * fixed parts on Picture1, and the show methods then write captions and draw on them. Table cells
 * are not kept as pointers: buildTables gives them object names made from the column specs, and
 * cell() finds them again by those names. showGrid clears the chart, so showCurves must come after
 * it. The menu handlers print, save, end the program or hand control back through onBench and
 * onRegistration.
 */
#include "trainers/receivertests/forms/FrmОтчет.h"

#include <QFontMetrics>

#include <QMenu>
#include <QMenuBar>

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ReportPart.h"
#include "shell/core/ReportSession.h"

namespace receivertests {

namespace {

// The model keeps its text as UTF-8 in std::string, which fromStdString decodes.
QString utf8(const std::string& s) { return QString::fromStdString(s); }

// A caption without border or wrapping, on a transparent back (style 0). The parent owns the
// label; it is returned so that the caller can align it or keep it.
lab::LabLabel* textLabel(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h,
                         const QColor& color, double points = 12, bool bold = true)
{
    auto* lb = new lab::LabLabel(name, parent);
    lb->setCaption(text);
    lb->setBackStyle(0);
    lb->setForeColor(color);
    lb->setFont(lab::vbFont(QStringLiteral("MS Sans Serif"), points, bold));
    lb->setWordWrap(false);
    lab::setTwipsGeometry(lb, l, t, w, h);
    return lb;
}

// A bordered, centred cell. Its name is the key by which cell() finds it later, so names must be
// unique under Picture1.
lab::LabLabel* tableCell(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h)
{
    auto* lb = new lab::LabLabel(name, parent);
    lb->setCaption(text);
    lb->setBorderStyle(1);
    lb->setAlignmentVb(2);
    lb->setFont(lab::vbFont(QStringLiteral("Times New Roman"), 12, false));
    lb->setWordWrap(true);
    lab::setTwipsGeometry(lb, l, t, w, h);
    return lb;
}

// Index 0 is blank so that band numbers 1 to 7 index the array directly.
const char* const kBandNames[] = {"", "ДВ", "СВ", "КВ1", "КВ2", "КВ3", "КВ4", "КВ5"};

// The results table's columns left to right, and the power table's.
struct TableColumn {
    const char* heading;
    Column column;
};
constexpr TableColumn kResultColumns[] = {
    {"Fмин, кГц", Column::Fmin}, {"Fмакс, кГц", Column::Fmax}, {"Fо, кГц", Column::Fo},
    {"Ep, мкВ", Column::Ep},     {"Sск, дБ", Column::Ssk},      {"Sзк, дБ", Column::Szk},
    {"Sпк, дБ", Column::Spk},    {"Полоса, Гц", Column::Band},  {"Kрег АРУ, дБ", Column::Kreg},
};

// The reference points into columnSpecs(), so that list must be lasting storage. Each column
// placed in the tables needs an entry there: for an absent one the first entry is returned, and
// the cells would take its names.
const ColumnSpec& specOf(Column c)
{
    for (const ColumnSpec& s : columnSpecs())
        if (s.column == c)
            return s;
    return columnSpecs()[0];
}

}  // namespace

FrmОтчет::FrmОтчет(ReportState& report, lab::PrintService& printer, const lab::Shell& shell, QWidget* parent)
    : LabForm(parent), report_(report), printer_(printer), shell_(shell)
{
    setObjectName(QStringLiteral("FrmОтчет"));
    buildMenus();
    lab::FormAttributes form;
    form.caption = QStringLiteral("Отчет ");
    form.border = lab::BorderStyle::FixedSingle;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(lab::clientFromFormTwips(15210, 11550, true));
    setAttributes(form);
    // Made after setAttributes because its size is taken from the client area, and before
    // buildTables because the cells are its children.
    Picture1 = new lab::Canvas(QStringLiteral("Picture1"), client());
    const QSize c = clientSizeTwips();
    lab::setTwipsGeometry(Picture1, 0, 0, c.width(), c.height());
    Picture1->setBackColor(QWidget::palette().color(QPalette::Window));

    // These colours keep red in the low byte and blue in the high one, so 0x000000FF is red and
    // not blue.
    textLabel(Picture1, QStringLiteral("Label18"), QStringLiteral("Результаты метрических испытаний РПрУ"), 4200, 60,
              7000, 360, lab::vbColor(0x000000FF), 13.5)
        ->setAlignmentVb(2);
    const QColor green = lab::vbColor(0x0000C000);
    // The captions of these four labels are placeholders until showHead replaces them.
    Label26 = textLabel(Picture1, QStringLiteral("Label26"), QStringLiteral("Фамилия:"), 300, 450, 6000, 300, green, 10);
    Label28 = textLabel(Picture1, QStringLiteral("Label28"), QStringLiteral("Имя"), 6600, 450, 4200, 300, green, 10);
    Label34 =
        textLabel(Picture1, QStringLiteral("Label34"), QStringLiteral("Отчество"), 6600, 750, 4200, 300, green, 10);
    Label27 = textLabel(Picture1, QStringLiteral("Label27"), QStringLiteral("Группа:"), 300, 750, 6000, 300, green, 10);

    buildTables();

    const QColor red = lab::vbColor(0x000000FF);
    textLabel(Picture1, QStringLiteral("Label42"), QStringLiteral("Сложность селективных цепей в преселекторе и УПЧ"),
              150, 9650, 6150, 300, red, 9.75, false);
    textLabel(Picture1, QStringLiteral("Label43"), QStringLiteral("Приведенные к входу шумы"), 150, 10200, 6150, 300,
              red, 9.75, false);
    // The first two receiver labels stand side by side under Label42, the third under Label43: i =
    // 2 gives Label23 at 600, 10480.
    const int lineX[3] = {600, 2400, 600};
    const int lineY[3] = {9930, 9930, 10480};
    for (int i = 0; i < 3; ++i)
        receiverLabels_[size_t(i)] = textLabel(Picture1, QStringLiteral("Label%1").arg(21 + i), QString(), lineX[i],
                                               lineY[i], 1700, 300, Qt::black, 10);

    textLabel(Picture1, QStringLiteral("Label19(0)"), QStringLiteral("Характеристика верности"), kFidLeft, 5600,
              kFidWidth, 330, red, 12)
        ->setAlignmentVb(2);
    // The chart is a separate canvas inside Picture1, so the curves can be cleared without
    // touching the axis labels, which are printed on Picture1.
    PicFid = new lab::Canvas(QStringLiteral("PicFid"), Picture1);
    PicFid->setBackColor(Qt::white);
    lab::setTwipsGeometry(PicFid, kFidLeft, kFidTop, kFidWidth, kFidHeight);
}

FrmОтчет::~FrmОтчет() = default;

void FrmОтчет::buildMenus()
{
    QMenuBar* bar = menuBar();
    // With a null m the action goes straight on the bar, otherwise into that menu. The handler is
    // called through a lambda, which needs no moc slot, and the form as context ends the
    // connection when the form is destroyed.
    auto item = [this](QMenuBar* b, QMenu* m, const char* name, const char* caption, void (FrmОтчет::*h)()) {
        QAction* a = m ? m->addAction(QString::fromUtf8(caption)) : b->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, [this, h] { (this->*h)(); });
        return a;
    };
    item(bar, nullptr, "mnuПеч", "Печать", &FrmОтчет::mnuПеч_Click);
    item(bar, nullptr, "mnuOK", "Выход", &FrmОтчет::mnuOK_Click);
    MnuExp = item(bar, nullptr, "MnuExp", "К эксперименту", &FrmОтчет::MnuExp_Click);
    item(bar, nullptr, "MnuRet", "На регистрационную форму", &FrmОтчет::MnuRet_Click);
    QMenu* otchet = bar->addMenu(QStringLiteral("Отчет"));
    otchet->setObjectName(QStringLiteral("MnuOtchet"));
    MnuСохр = item(bar, otchet, "MnuСохр", "Сохранить", &FrmОтчет::MnuСохр_Click);
}

// Columns advance by a П and Э pair of 2 * 700 twips from x = 1450, so the third quantity has П at
// 4250 and Э at 4950. Rows start at 2085 in steps of 495, and the seventh ends at 5550, just above
// the chart's title at 5600. The power table below has its own row height and column width.
void FrmОтчет::buildTables()
{
    // Results table: "Диапазон", then a "П" and an "Э" cell per quantity.
    const int left = 150, bandW = 1300, cellW = 700;
    tableCell(Picture1, QStringLiteral("Label1(0)"), QStringLiteral("Диапазон"), left, 1095, bandW, 990);
    int x = left + bandW;
    int n = 0;
    for (const TableColumn& c : kResultColumns) {
        const ColumnSpec& s = specOf(c.column);
        lab::LabLabel* head = tableCell(Picture1, QStringLiteral("LabelHead(%1)").arg(n++),
                                        QString::fromUtf8(c.heading), x, 1095, 2 * cellW, 495);
        // A heading as wide as its 1400 twips ("Kрег АРУ, дБ") in 11.25
        // points, clear of its borders; the others in 12.
        if (QFontMetrics(head->font()).horizontalAdvance(head->text()) > head->width() - 4)
            head->setFont(lab::vbFont(QStringLiteral("Times New Roman"), 11.25, false));
        // Index 0 of each cell array is the П or Э heading. Values use 1 to 7, so showTable does
        // not overwrite the headings.
        tableCell(Picture1, QStringLiteral("%1(0)").arg(QString::fromUtf8(s.pName)), QStringLiteral("П"), x, 1590,
                  cellW, 495);
        tableCell(Picture1, QStringLiteral("%1(0)").arg(QString::fromUtf8(s.eName)), QStringLiteral("Э"), x + cellW,
                  1590, cellW, 495);
        for (int k = 1; k <= 7; ++k) {
            const int y = 2085 + (k - 1) * 495;
            tableCell(Picture1, QStringLiteral("%1(%2)").arg(QString::fromUtf8(s.pName)).arg(k), QString(), x, y,
                      cellW, 495);
            tableCell(Picture1, QStringLiteral("%1(%2)").arg(QString::fromUtf8(s.eName)).arg(k), QString(),
                      x + cellW, y, cellW, 495);
        }
        x += 2 * cellW;
    }
    for (int k = 1; k <= 7; ++k)
        tableCell(Picture1, QStringLiteral("Label1(%1)").arg(k), QString::fromUtf8(kBandNames[k]), left,
                  2085 + (k - 1) * 495, bandW, 495);

    // Power table.
    const int rowH = 390;
    // The height, 2 * 390 + 15 = 795, equals the 405 of the heading plus the 390 of the П and Э
    // row, so the first band row starts at 6795.
    tableCell(Picture1, QStringLiteral("Label1(12)"), QStringLiteral("Диапазон"), left, 6000, bandW, 2 * rowH + 15);
    // Each power quantity takes two cells of 900, so Pном starts at 1450 and Pмакс at 3250.
    const struct {
        const char* head;
        Column c;
        int x;
    } powers[] = {{"Label45", Column::Pnom, left + bandW}, {"Label44", Column::Pmax, left + bandW + 2 * 900}};
    const char* headText[] = {"Pном, мВт", "Pмакс, мВт"};
    for (int i = 0; i < 2; ++i) {
        const ColumnSpec& s = specOf(powers[i].c);
        const int px = powers[i].x;
        tableCell(Picture1, QString::fromUtf8(powers[i].head), QString::fromUtf8(headText[i]), px, 6000, 1800, 405);
        tableCell(Picture1, QStringLiteral("%1(0)").arg(QString::fromUtf8(s.pName)), QStringLiteral("П"), px, 6405,
                  900, rowH);
        tableCell(Picture1, QStringLiteral("%1(0)").arg(QString::fromUtf8(s.eName)), QStringLiteral("Э"), px + 900,
                  6405, 900, rowH);
        for (int k = 1; k <= 7; ++k) {
            const int y = 6795 + (k - 1) * rowH;
            tableCell(Picture1, QStringLiteral("%1(%2)").arg(QString::fromUtf8(s.pName)).arg(k), QString(), px, y, 900,
                      rowH);
            tableCell(Picture1, QStringLiteral("%1(%2)").arg(QString::fromUtf8(s.eName)).arg(k), QString(), px + 900,
                      y, 900, rowH);
        }
    }
    // The power table's band names: elements 13, 14, 15 (ДВ, СВ, КВ1) and 8..11 (КВ2..КВ5).
    const int element[] = {0, 13, 14, 15, 8, 9, 10, 11};
    // The numbers keep clear of Label1(0) to Label1(7) in the results table and of the heading
    // Label1(12). For k = 3, КВ1 becomes Label1(15) at y = 6795 + 2 * 390 = 7575.
    for (int k = 1; k <= 7; ++k)
        tableCell(Picture1, QStringLiteral("Label1(%1)").arg(element[k]), QString::fromUtf8(kBandNames[k]), left,
                  6795 + (k - 1) * rowH, bandW, rowH);
}

// Searches the children of Picture1 for a name such as "array(3)"; k = 0 gives the heading. The
// result is null when no label has that name, so callers must check it.
lab::LabLabel* FrmОтчет::cell(const char* array, int k) const
{
    return Picture1->findChild<lab::LabLabel*>(QStringLiteral("%1(%2)").arg(QString::fromUtf8(array)).arg(k));
}

// Rewrites each caption whole, prefix included, so that it can run at every opening without text
// piling up.
void FrmОтчет::showHead()
{
    const ReceiverRecord& r = report_.ReportRecord;
    Label26->setCaption(QStringLiteral("Фамилия: ") + utf8(r.Surname.shown()));
    Label27->setCaption(QStringLiteral("Группа: ") + utf8(r.Group.shown()));
    Label28->setCaption(QStringLiteral("Имя: ") + utf8(r.FirstName.shown()));
    Label34->setCaption(QStringLiteral("Отчество: ") + utf8(r.Patronymic.shown()));
    const auto line = receiverLine(r);
    for (int i = 0; i < 3; ++i)
        receiverLabels_[size_t(i)]->setCaption(utf8(line[size_t(i)]));
}

// The plot is passed by non-const reference, and the caller then computes the curves from the
// bench that owns it, so the grid must come first. Clearing PicFid also removes curves drawn
// earlier.
void FrmОтчет::showGrid(lab::PlotScale& plot)
{
    const FidelityGrid g = DrawFidelityGrid(plot);
    PicFid->cls();
    PicFid->setDrawWidth(1);
    lab::drawPicture(PicFid, g.grid);
    // The axis labels once: leaving the report clears them.
    Picture1->cls();
    lab::printCaptions(Picture1, g.labels);
    labelsPrinted_ = int(g.labels.size());
}

// Draws over whatever the chart holds without clearing it; a second call adds to the first.
void FrmОтчет::showCurves(const lab::Drawing& curves) { lab::drawPicture(PicFid, curves); }

// fill.cells and columnSpecs() run in the same order: index ci must mean the same quantity in
// both. Only the entered value is coloured, and its colour is set on every call, so one from an
// earlier fill does not stay.
void FrmОтчет::showTable(const ReportFill& fill)
{
    const auto& specs = columnSpecs();
    for (int ci = 0; ci < kColumns; ++ci)
        for (int k = 1; k <= 7; ++k) {
            const CellPair& c = fill.cells[size_t(ci)][size_t(k)];
            lab::LabLabel* p = cell(specs[size_t(ci)].pName, k);
            lab::LabLabel* e = cell(specs[size_t(ci)].eName, k);
            // A quantity without a pair of cells on the form is skipped.
            if (!p || !e)
                continue;
            p->setCaption(utf8(c.p));
            e->setCaption(utf8(c.e));
            e->setForeColor(lab::qbColor(c.eColor));
        }
}

void FrmОтчет::setBenchItemsEnabled(bool on)
{
    MnuExp->setEnabled(on);
    MnuСохр->setEnabled(on);
}

// Only the window's own close button is intercepted; other unloads, such as those by the program,
// go through. The close is cancelled and turned into a menu command: exit in a review, back to the
// bench otherwise.
void FrmОтчет::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    if (UnloadMode != lab::vbFormControlMenu)
        return;
    Cancel = 1;
    if (report_.ReviewMode == 1)
        mnuOK_Click();
    else
        MnuExp_Click();
}

void FrmОтчет::mnuПеч_Click()
{
    if (lab::MsgBox(lab::reportparttext::printQuestion, lab::MsgButtons::YesNo, lab::MsgIcon::None,
                    lab::reportparttext::printTitle) != lab::MsgResult::Yes)
        return;
    // Any outcome other than Failed ends without a message.
    if (printer_.printWindow(this) == lab::PrintOutcome::Failed)
        lab::MsgBox(lab::reportparttext::printFailed, lab::MsgButtons::OK, lab::MsgIcon::Critical,
                    lab::reportparttext::errorTitle);
}

void FrmОтчет::mnuOK_Click()
{
    // A review exits without the question, because the first test already decides the condition.
    if (report_.ReviewMode != 1 &&
        lab::MsgBox(lab::reportparttext::exitQuestion, lab::MsgButtons::YesNo, lab::MsgIcon::None,
                    lab::reportparttext::exitTitle) != lab::MsgResult::Yes)
        return;
    if (shell_.endProgram)
        shell_.endProgram();
}

void FrmОтчет::MnuExp_Click()
{
    // Wipes the axis labels printed on Picture1 and resets their count. The form is hidden, not
    // unloaded, and showGrid prints them anew at the next opening.
    Picture1->cls();
    labelsPrinted_ = 0;
    hide();
    if (onBench)
        onBench();
}

void FrmОтчет::MnuRet_Click()
{
    if (report_.ReviewMode != 1 &&
        lab::MsgBox(lab::reportparttext::returnQuestion, lab::MsgButtons::YesNo, lab::MsgIcon::None,
                    lab::reportparttext::returnTitle) != lab::MsgResult::Yes)
        return;
    // Program's handler unloads this form, so the call must stay last and nothing after it may use
    // a member.
    if (onRegistration)
        onRegistration();
}

void FrmОтчет::MnuСохр_Click()
{
    // Set before the save so that SaveReportFile gets the record with the flag in it; -1 is True
    // in Visual Basic. The confirmation appears only if the save reports success.
    report_.ReportRecord.SavedFlag = -1;
    if (lab::SaveReportFile(report_))
        lab::MsgBox(QString::fromUtf8(lab::reporttext::kSaved), lab::MsgButtons::OK, lab::MsgIcon::Information,
                    QStringLiteral("Запись файла"));
}

}  // namespace receivertests
