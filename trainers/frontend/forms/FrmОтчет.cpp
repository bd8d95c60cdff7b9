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
#include "shell/ui/ReportPartEntry.h"
#include "shell/ui/WindowPlacement.h"
#include "platform/ui/WrappingButton.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>

namespace frontend {

namespace {

constexpr int kCell = 825;       // width of a label or an entry box
constexpr int kPair = 2 * kCell; // an expected/entered pair
constexpr int kRow = 405;

QFont tnr(double points, bool bold = false) { return lab::vbFont(QStringLiteral("Times New Roman"), points, bold); }

QString q(const std::string& s) { return QString::fromStdString(s); }

const QColor kRed = lab::vbColor(0x000000FF);
const QColor kBlue = lab::vbColor(0x00FF0000);

lab::LabLabel* plainLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                          const QColor& color, double points = 12, bool bold = true)
{
    auto* l = new lab::LabLabel(QString::fromUtf8(name), parent);
    l->setFont(tnr(points, bold));
    l->setForeColor(color);
    l->setBackStyle(0);
    l->setWordWrap(false);
    l->setCaption(text);
    lab::moveTwips(l, left, top);
    l->adjustSize();
    return l;
}

// Column captions of the frequency/coefficient groups of tables 1, 4, 6, 7.
const char* const kAngleCaption[] = {"Fмин, кГц   (180 градусов)", "     Fср, кГц      (90 градусов)",
                                     "    Fмакс, кГц    (0 градусов)"};

struct Table1Row {
    const char* caption;
    const char* key;
};
const Table1Row kRowsT1[] = {{"SA1-\"1\", SA5-\"1\"", "B1_1_B5_1"},
                             {"SA1-\"1\",SA5-\"2\"", "B1_1_B5_2"},
                             {"SA1-\"2\",SA5-\"1\"", "B1_2_B5_1"},
                             {"SA1-\"2\",SA5-\"2\"", "B1_2_B5_2"}};
const Table1Row kRowsT4[] = {{"SA1-\"1\", SA3-\"1\"", "B1_1_B3_1"},
                             {"SA1-\"1\", SA3-\"2\"", "B1_1_B3_2"},
                             {"SA1-\"2\", SA3-\"1\"", "B1_2_B3_1"},
                             {"SA1-\"2\", SA3-\"2\"", "B1_2_B3_2"}};
const Table1Row kRowsT6[] = {{"SA1-\"1\"", "B1_1"}, {"SA1-\"2\"", "B1_2"}};
const int kRowTopsT1[] = {1215, 1620, 2010, 2400};

// A table's caption drawn from the top edge of its frame, one text line
// high, so its descenders stay clear of the first row of cells.
class CaptionAtTopStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        if (cc == CC_GroupBox && sc == SC_GroupBoxLabel) {
            r.moveTop(0);
            r.setHeight(opt->fontMetrics.height());
        }
        return r;
    }
};

QStyle* captionAtTopStyle()
{
    static QPointer<CaptionAtTopStyle> style;
    if (!style) {
        style = new CaptionAtTopStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

// ---------------------------------------------------------------------------
// Building the part.

ReportPartBase::ReportPartBase(int part, ReportForms& owner, QWidget* parent)
    : lab::ReportPartForm(owner.services(), parent), part_(part), owner_(owner)
{
    setObjectName(part == 1 ? QStringLiteral("FrmОтчет") : QStringLiteral("FrmОтчет1"));
    // The caption is empty; Qt would show the program's name for an empty
    // title, so the title bar gets a blank.
    setWindowTitle(QStringLiteral(" "));
    setClientSizeTwips(15270, 10740);
    build();
    // The close box goes back to the bench (in review, to the registration form).
    onCloseBox = [this] {
        if (state().ReviewMode == 1) {
            if (services_.returnToRegistration) services_.returnToRegistration();
        } else {
            Command1_Click();
        }
    };
}

ReportState& ReportPartBase::state() const { return owner_.state(); }

lab::LabLabel* ReportPartBase::caption(QWidget* parent, const QString& text, int left, int top, int width,
                                       int height, const char* family, double points)
{
    auto* l = new lab::LabLabel(parent);
    QFont f(QString::fromUtf8(family));
    f.setPointSizeF(points);
    f.setBold(false);
    l->setFont(f);
    l->setBorderStyle(1);
    l->setAlignmentVb(2);
    l->setWordWrap(true);
    l->setBackColor(lab::vbColor(0x80000005));
    l->setForeColor(lab::vbColor(0x80000008));
    l->setCaption(text);
    lab::setTwipsGeometry(l, left, top, width, height);
    return l;
}

void ReportPartBase::addCell(QWidget* parent, const CellFamily& f, int index, int left, int top, bool labelAbove)
{
    auto* label = new lab::LabLabel(q(labelName(f, index)), parent);
    label->setFont(tnr(12, false));
    label->setBorderStyle(1);
    label->setAlignmentVb(2);
    label->setBackColor(lab::vbColor(0x80000005));
    label->setForeColor(lab::vbColor(0x80000008));
    lab::setTwipsGeometry(label, left, top, kCell, kRow);

    auto* box = new lab::TextCell(q(entryBoxName(f, index)), parent);
    box->setFont(tnr(12));
    box->setAlignment(Qt::AlignCenter);
    if (labelAbove) lab::setTwipsGeometry(box, left, top + kRow, kCell, kRow);
    else lab::setTwipsGeometry(box, left + kCell, top, kCell, kRow);

    const std::size_t n = static_cast<std::size_t>(f.count == 0 ? 1 : f.count + 1);
    auto& bv = boxes_[f.stem];
    auto& lv = labels_[f.stem];
    bv.resize(n, nullptr);
    lv.resize(n, nullptr);
    bv[static_cast<std::size_t>(index)] = box;
    lv[static_cast<std::size_t>(index)] = label;

    const EntryRange range = entryRange(f);
    const CellFamily* fam = &f;
    lab::attachNumericEntry(box, lab::rulesForBox(entryArrayName(f), range.min, range.max),
                            [this, fam, index](float v) { enteredValue(state().ReportRecord, *fam, index) = v; });
}

lab::LabFrame* ReportPartBase::addFrame(int table, const QString& text, int left, int top, int width, int height)
{
    auto* fr = new lab::LabFrame(QStringLiteral("Frame(%1)").arg(table), text, Picture1);
    fr->setFont(tnr(12, true));
    fr->setForeColor(kRed);
    fr->setStyle(captionAtTopStyle());
    lab::setTwipsGeometry(fr, left, top, width, height);
    frames_[table] = fr;
    return fr;
}

// Tables 1, 4, 6 and 7: rows of switch set-ups; an optional "Fоа, кГц" pair;
// three column groups of a frequency pair and a coefficient pair.
void ReportPartBase::buildTable1Like(int table, const char* text, int left, int top, int width, int height,
                                     int rows, bool withFoa)
{
    lab::LabFrame* fr = addFrame(table, QString::fromUtf8(text), left, top, width, height);
    const int x0 = 30, capW = 2715;
    caption(fr, QStringLiteral("Положения переключателей"), x0, 270, capW, 945);
    const char* prefix = table == 1 ? "1" : table == 4 ? "2" : table == 6 ? "3" : "4";
    const Table1Row* rowSpec = table == 1 ? kRowsT1 : table == 6 ? kRowsT6 : kRowsT4;
    int x = x0 + capW;
    auto pe = [&](int at) {
        caption(fr, QStringLiteral("П"), at, 810, kCell, kRow, "Times New Roman", 14.25);
        caption(fr, QStringLiteral("Э"), at + kCell, 810, kCell, kRow, "Times New Roman", 14.25);
    };
    if (withFoa) {
        caption(fr, QStringLiteral("Fоа, кГц"), x, 270, kPair, 540);
        pe(x);
        const CellFamily& foa = *findFamily(std::string(prefix) + "_Foa");
        for (int r = 0; r < rows; ++r) addCell(fr, foa, r + 1, x, kRowTopsT1[r]);
        x += kPair;
    }
    for (int k = 1; k <= 3; ++k) {
        const int xf = x + (k - 1) * 2 * kPair;
        caption(fr, QString::fromUtf8(kAngleCaption[k - 1]), xf, 270, kPair, 540);
        caption(fr, QStringLiteral("Ко"), xf + kPair, 270, kPair, 540);
        pe(xf);
        pe(xf + kPair);
        for (int r = 0; r < rows; ++r) {
            const std::string key = rowSpec[r].key;
            addCell(fr, *findFamily(std::string(prefix) + "_Fo_" + key), k, xf, kRowTopsT1[r]);
            addCell(fr, *findFamily(std::string(prefix) + "_Ko_" + key), k, xf + kPair, kRowTopsT1[r]);
        }
    }
    for (int r = 0; r < rows; ++r) caption(fr, QString::fromUtf8(rowSpec[r].caption), x0, kRowTopsT1[r], capW, kRow);
}

void ReportPartBase::buildTable2()
{
    lab::LabFrame* fr = addFrame(2, QStringLiteral("Таблица 2. ВЦ с емкостной связью. Резонансная характеристика"),
                                 1830, 4080, 7215, 2835);
    const int x0 = 60, c1 = 840, c2 = 540, xv = x0 + c1 + c2;
    // The leading blanks of these two captions wrap away, as the old labels
    // did; drawn as plain text they would push the words out of the cell.
    for (lab::LabLabel* l : {caption(fr, QStringLiteral("              Частота"), x0, 300, c1, 2 * kRow,
                                     "Times New Roman", 8.25),
                             caption(fr, QStringLiteral("           Тип данных"), x0 + c1, 300, c2, 2 * kRow,
                                     "Times New Roman", 8.25)})
        l->setTextFormat(Qt::RichText);
    caption(fr, QStringLiteral("Нормированный коэффициент передачи: Kвц/Ko"), xv, 300, 7 * kCell, kRow);
    const char* const levels[] = {"1", "0,9", "0,8", "0,7", "0,5", "0,3", "0,1"};
    for (int k = 1; k <= 7; ++k)
        caption(fr, QString::fromUtf8(levels[k - 1]), xv + (k - 1) * kCell, 300 + kRow, kCell, kRow, "MS Sans Serif",
                12);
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
        const CellFamily& f = *findFamily(r.stem);
        for (int k = 1; k <= 7; ++k) addCell(fr, f, k, xv + (k - 1) * kCell, r.top, true);
    }
}

// Tables 3 and 5: single cells, a row caption column and three column pairs.
void ReportPartBase::buildSelectivityTable(int table)
{
    const bool t3 = table == 3;
    lab::LabFrame* fr =
        t3 ? addFrame(3, QStringLiteral("Таблица 3. ВЦ с емкостной связью. Селективность"), 9090, 4110, 6075, 2805)
           : addFrame(5, QStringLiteral("Таблица 5. ВЦ с индуктивной связью. Селективность"), 300, 1080, 7335, 2595);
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
        for (int c = 0; c < 3; ++c) addCell(fr, *findFamily(rs.stems[c]), 0, x0 + capW + c * kPair, top);
    }
}

void ReportPartBase::build()
{
    const bool p1 = part_ == 1;
    Picture1 = new QWidget(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    if (p1) lab::setTwipsGeometry(Picture1, 60, 0, 15330, 11070);
    else lab::setTwipsGeometry(Picture1, 0, 0, 15300, 11070);

    plainLabel(Picture1, "Label1",
               p1 ? QStringLiteral("Отчёт по лабораторной работе \"Исследование ВЦ\". Часть 1")
                  : QStringLiteral("Отчёт по лабораторной работе \"Исследование ВЦ\". Часть 2"),
               4740, 60, kRed);
    plainLabel(Picture1, "Label2", QStringLiteral("Фамилия:"), 3015, 375, kBlue);
    plainLabel(Picture1, "Label3", QStringLiteral("Имя"), 6360, 375, kBlue);
    plainLabel(Picture1, "Label4", QStringLiteral("Отчество"), 9225, 375, kBlue);
    plainLabel(Picture1, "Label5", QStringLiteral("Группа:"), 6150, 675, kBlue);
    const int fioPlace[5][2] = {{0, 0}, {4170, 375}, {6990, 375}, {10380, 375}, {7200, 675}};
    for (int i = 1; i <= 4; ++i)
        Label_FIO[static_cast<std::size_t>(i)] =
            plainLabel(Picture1, QStringLiteral("Label_FIO(%1)").arg(i).toUtf8().constData(), QString(),
                       fioPlace[i][0], fioPlace[i][1], kRed);

    Label36 = new lab::LabLabel(QStringLiteral("Label36"), Picture1);
    Label36->setFont(tnr(9.75));
    Label36->setBorderStyle(1);
    Label36->setAlignmentVb(2);
    Label36->setWordWrap(true);
    if (p1) lab::setTwipsGeometry(Label36, 12780, 90, 2355, 3825);
    else lab::setTwipsGeometry(Label36, 8280, 1500, 6105, 1935);

    auto* f6 = new lab::LabFrame(QStringLiteral("Frame6"), QStringLiteral("Финализация"), Picture1);
    f6->setFont(tnr(12, true));
    f6->setForeColor(kRed);
    Frame6 = f6;
    if (p1) lab::setTwipsGeometry(f6, 30, 3990, 1755, 3195);
    else lab::setTwipsGeometry(f6, 7770, 8850, 3795, 1785);
    for (int n = firstTable(); n <= lastTable(); ++n) {
        auto* c = new lab::LabCheckBox(QStringLiteral("Check1(%1)").arg(n), QStringLiteral("Таблица %1").arg(n), f6);
        c->setFont(tnr(8.25));
        // Only the frame's caption is red; its boxes keep the window text colour.
        QPalette pal = c->palette();
        pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
        c->setPalette(pal);
        const int i = n - firstTable();
        if (p1) lab::setTwipsGeometry(c, 270, 270 + 300 * i, 1095, 300);
        else lab::setTwipsGeometry(c, 210, 270 + 450 * i, 1095, 465);
        c->onClick = [this, n] { Check1_Click(n); };
        checks_[n] = c;
    }
    if (p1) {
        Command1 = new QPushButton(QStringLiteral("Вернуться "), f6);
        Command1->setFont(tnr(9.75));
        lab::setTwipsGeometry(Command1, 150, 1530, 1305, 510);
        Command3 = new lab::WrappingButton(QStringLiteral("Открыть часть 2 отчета"), f6);
        // The form's font, not the frame's bold caption font.
        Command3->setFont(lab::vbFont(QStringLiteral("MS Sans Serif"), 8.25));
        lab::setTwipsGeometry(Command3, 150, 2580, 1305, 510);
    } else {
        Command1 = new lab::WrappingButton(QStringLiteral("Вернуться к эксперименту"), f6);
        Command1->setFont(tnr(12));
        lab::setTwipsGeometry(Command1, 1920, 240, 1635, 615);
        Command3 = new lab::WrappingButton(QStringLiteral("Открыть часть 1 отчета"), Picture1);
        lab::setTwipsGeometry(Command3, 3390, 9510, 1605, 525);
    }
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command1, &QPushButton::clicked, this, &ReportPartBase::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &ReportPartBase::Command3_Click);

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
    Picture1->raise();
}

// ---------------------------------------------------------------------------
// Controls by name.

lab::LabFrame* ReportPartBase::frame(int table) const
{
    auto it = frames_.find(table);
    return it == frames_.end() ? nullptr : it->second;
}

lab::LabCheckBox* ReportPartBase::check1(int table) const
{
    auto it = checks_.find(table);
    return it == checks_.end() ? nullptr : it->second;
}

lab::TextCell* ReportPartBase::entryBox(const std::string& stem, int index) const
{
    auto it = boxes_.find(stem);
    if (it == boxes_.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return nullptr;
    return it->second[static_cast<std::size_t>(index)];
}

lab::LabLabel* ReportPartBase::expectedLabel(const std::string& stem, int index) const
{
    auto it = labels_.find(stem);
    if (it == labels_.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return nullptr;
    return it->second[static_cast<std::size_t>(index)];
}

lab::TextCell* ReportPartBase::entryBoxByName(const std::string& objectName) const
{
    return findChild<lab::TextCell*>(q(objectName));
}

// ---------------------------------------------------------------------------
// Load, navigation.

void ReportPartBase::showNames()
{
    const ReportRecord& r = state().ReportRecord;
    const auto at = [this](const char* name) { return findChild<lab::LabLabel*>(QString::fromUtf8(name)); };
    const auto px = [](int left, int top) { return QPoint(lab::twips(left), lab::twips(top)); };
    const auto shown = [](const lab::FixedText& t) { return q(t.shown()); };
    // The header's two lines, at the places the form gives them, inside the
    // window (the picture box reaches past its right edge).
    const int width = std::min(Picture1->width(), client()->width() - Picture1->x());
    lab::showHeaderLine({{at("Label2"), Label_FIO[1], px(3015, 375), px(4170, 375), shown(r.Surname)},
                         {at("Label3"), Label_FIO[2], px(6360, 375), px(6990, 375), shown(r.FirstName)},
                         {at("Label4"), Label_FIO[3], px(9225, 375), px(10380, 375), shown(r.Patronymic)}},
                        tnr(12, true), width);
    lab::showHeaderLine({{at("Label5"), Label_FIO[4], px(6150, 675), px(7200, 675), shown(r.Group)}}, tnr(12, true),
                        width);
}

void ReportPartBase::showModelParameters()
{
    Label36->setCaption(q(modelParameterText(state().ReportRecord.ModelParameters)));
}

void ReportPartBase::Form_Load()
{
    ReportState& s = state();
    s.MismatchFound = 0;
    Label36->setVisible(false);
    showModelParameters();
    for (int n = firstTable(); n <= lastTable(); ++n) {
        check1(n)->setEnabled(false);
        frame(n)->setInputEnabled(false);
    }
    showNames();
    for (const auto& f : cellFamilies())
        if (f.part == part_)
            for (lab::TextCell* b : boxes_[f.stem])
                if (b) b->setEnabled(false);
    lab::centreOnScreen(this);
    show();
    if (s.ReviewMode == 1) {
        Command1->setEnabled(false);
        MnuСохр->setEnabled(false);
        lab::LoadReportFile(s);
        Label36->setVisible(true);
        showModelParameters();
        showNames();  // the names of the report just read
        // The fill is not typing: the record keeps the saved values, so the
        // verdicts are the ones given to them.
        fillExpected();
        fillEntered();
        recheckWholePart();
    }
    // A file with values that could not have been typed gives its one
    // message in place of the deviation warning.
    if (!reportDamagedEntries()) warnIfMismatch();
}

void ReportPartBase::Command1_Click()
{
    if (part_ == 2)
        for (int n = 5; n <= 7; ++n) {
            check1(n)->setEnabled(false);
            frame(n)->setInputEnabled(false);
        }
    hide();
    if (owner_.benchLink().showBench) owner_.benchLink().showBench();
}

void ReportPartBase::Command3_Click()
{
    setVisible(false);
    owner_.showPart(part_ == 1 ? 2 : 1);
    ReportPartBase* other = owner_.part(part_ == 1 ? 2 : 1);
    other->recheckWholePart();
}

// ---------------------------------------------------------------------------
// Finalisation, checks, review fill.

void ReportPartBase::Check1_Click(int Index)
{
    ReportState& s = state();
    s.MismatchFound = 0;
    lab::LabCheckBox* box = check1(Index);
    if (!box || box->value() != lab::vbChecked) return;
    try {
        frame(Index)->setInputEnabled(false);
        box->setEnabled(false);
        if (FormResearch* bench = owner_.benchLink().bench ? owner_.benchLink().bench() : nullptr) {
            bench->setReportViewEnabled(true);
            if (QPushButton* b = bench->tableButton(Index)) b->setEnabled(false);
        }
        s.TableFilled[Index] = 1;
        for (const auto& f : cellFamilies()) {
            if (f.table != Index) continue;
            const int lo = f.count == 0 ? 0 : 1, hi = f.count == 0 ? 0 : f.count;
            for (int i = lo; i <= hi; ++i) {
                expectedLabel(f.stem, i)->setCaption(
                    q(lab::displayValue(expectedValue(s.ReportRecord, f, i), f.form)));
                entryBox(f.stem, i)->setEnabled(true);
            }
        }
        checkFinalisedTables();
        bool complete = true;
        for (int n = firstTable(); n <= lastTable(); ++n) complete = complete && check1(n)->value() == lab::vbChecked;
        if (complete) {
            Label36->setVisible(true);
            if (owner_.playSound) owner_.playSound(QStringLiteral("tada.WAV"));
        }
        warnIfMismatch();
    } catch (const lab::ArithmeticError&) {
        lab::MsgBox(lab::reportparttext::finalisationError, lab::MsgButtons::OK, lab::MsgIcon::Critical,
                    lab::reportparttext::errorTitle);
        MnuRet->setVisible(true);
    }
}

void ReportPartBase::checkFinalisedTables()
{
    ReportState& s = state();
    try {
        for (int t = firstTable(); t <= lastTable(); ++t) {
            if (s.TableFilled[t] != 1) continue;
            for (const CheckStep& c : finalisationCheckOrder(t)) {
                lab::CellVerdict v = lab::checkCell(enteredValue(s.ReportRecord, *c.family, c.index),
                                                    expectedValue(s.ReportRecord, *c.family, c.index),
                                                    lab::kFinalisationCheck);
                lab::paintVerdict(entryBox(c.family->stem, c.index), v.color);
                if (v.mismatch) s.MismatchFound = -1;
            }
        }
    } catch (const lab::ArithmeticError&) {
        reportCheckError();
    }
}

void ReportPartBase::enableAndPaint(const CellFamily& f, int index, bool compare, const lab::CheckRule& rule)
{
    if (!compare) return;
    // A saved value that could not have been typed is failed, not compared.
    if (isDamagedEntry(entryBox(f.stem, index))) {
        paintEntry(entryBox(f.stem, index), lab::kColorLightRed);
        return;
    }
    ReportState& s = state();
    lab::CellVerdict v =
        lab::checkCell(enteredValue(s.ReportRecord, f, index), expectedValue(s.ReportRecord, f, index), rule);
    lab::paintVerdict(entryBox(f.stem, index), v.color);
    if (v.mismatch) s.MismatchFound = -1;
}

void ReportPartBase::recheckWholePart()
{
    try {
        for (const RecheckGroup& g : recheckGroups(part_)) {
            const int lo = g.count == 0 ? 0 : 1, hi = g.count == 0 ? 0 : g.count;
            for (int i = lo; i <= hi; ++i) {
                for (const CellFamily* f : g.families) entryBox(f->stem, i)->setEnabled(true);
                for (const CellFamily* f : g.families) enableAndPaint(*f, i, g.compare, lab::kRecheck);
            }
        }
    } catch (const lab::ArithmeticError&) {
        reportCheckError();
    }
}

void ReportPartBase::fillExpected()
{
    ReportRecord& r = state().ReportRecord;
    for (const auto& f : cellFamilies()) {
        if (f.part != part_) continue;
        for (int i = f.count == 0 ? 0 : 1; i <= f.count; ++i)
            fillExpectedLabel(expectedLabel(f.stem, i), expectedValue(r, f, i), f.form);
    }
}

void ReportPartBase::fillEntered()
{
    ReportRecord& r = state().ReportRecord;
    for (const auto& f : cellFamilies()) {
        if (f.part != part_) continue;
        const EntryRange range = entryRange(f);
        const lab::NumericFieldRules rules = lab::rulesForBox(entryArrayName(f), range.min, range.max);
        for (int i = f.count == 0 ? 0 : 1; i <= f.count; ++i) {
            lab::TextCell* b = entryBox(f.stem, i);
            fillEnteredBox(b, enteredValue(r, f, i), f.form, rules);
            b->setEnabled(true);
        }
    }
}

// ---------------------------------------------------------------------------
// Both parts together.

ReportForms::ReportForms(ReportState& state, const lab::ReportPartServices& services, BenchLink bench)
    : state_(state),
      services_(services),
      bench_(std::move(bench)),
      part1_([this] { return new FrmОтчет(*this); }),
      part2_([this] { return new FrmОтчет1(*this); })
{
    playSound = [](const QString& f) { lab::playSound(f); };
}

ReportForms::~ReportForms() = default;

ReportPartBase* ReportForms::part(int n) { return n == 1 ? static_cast<ReportPartBase*>(part1_.get()) : part2_.get(); }

ReportPartBase* ReportForms::peek(int n) const
{
    if (n == 1) return part1_.isLoaded() ? part1_.peek() : nullptr;
    return part2_.isLoaded() ? part2_.peek() : nullptr;
}

FrmОтчет* ReportForms::frmОтчет() { return part1_.get(); }
FrmОтчет1* ReportForms::frmОтчет1() { return part2_.get(); }

void ReportForms::loadBothHidden()
{
    part1_.get();
    part2_.get();
    part1_.peek()->hide();
    part2_.peek()->hide();
}

void ReportForms::setTableEnabled(int table, bool enabled)
{
    ReportPartBase* p = part(table <= 4 ? 1 : 2);
    p->frame(table)->setInputEnabled(enabled);
    p->check1(table)->setEnabled(enabled);
}

bool ReportForms::isTableTicked(int table) const
{
    ReportPartBase* p = peek(table <= 4 ? 1 : 2);
    return p && p->check1(table)->value() == lab::vbChecked;
}

void ReportForms::setBoxEnabled(int partNumber, const std::string& box, bool enabled)
{
    if (lab::TextCell* b = part(partNumber)->entryBoxByName(box)) b->setEnabled(enabled);
}

void ReportForms::showPart(int n) { part(n)->show(); }

void ReportForms::viewPart(int n)
{
    ReportPartBase* p = part(n);
    if (FormResearch* b = bench_.bench ? bench_.bench() : nullptr) b->hide();
    p->show();
    p->recheckWholePart();
}

void ReportForms::unloadBoth()
{
    part1_.unload();
    part2_.unload();
}

}  // namespace frontend
