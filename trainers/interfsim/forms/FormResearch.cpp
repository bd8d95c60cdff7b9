/*
 * Builds the trainer's window and turns what the student sets into recalculations and saved stage
 * pictures. The text boxes hold the numbers: a scroll bar writes its box, an accepted text moves
 * the bar and leads through Command1_Click to recalculate, which reads the panel, runs bench_ and
 * applies the returned labels and drawing. The constructor only builds the widgets; Form_Load then
 * gives them and bench_ their starting state. Saving and viewing stage pictures share
 * GraphicsMode, CurrentStage and LastSavedStage, while the menu marks choose what the training
 * view shows.
 */
#include "trainers/interfsim/forms/FormResearch.h"

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/core/RecordLayout.h"
#include "shell/core/Validation.h"
#include "shell/ui/FrmAbout.h"
#include "shell/ui/ReportPartEntry.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>

#include <cmath>

namespace interfsim {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The literals keep red in the low byte and blue in the third, so 0x000000FF is red and 0x00FF0000
// is blue.
const QColor kRed = lab::vbColor(0x000000FF);
const QColor kWhite = lab::vbColor(0x00FFFFFF);
const QColor kNotDone = lab::vbColor(0x008080FF);
const QColor kDone = lab::vbColor(0x00C0FFC0);
const QColor kBlue = lab::vbColor(0x00FF0000);

// A box: its range, the value written when it refuses a text, the text at
// design, and the scroll bar that follows it.
struct BoxRule {
    float min, max, reset;
    const char* design;
    int scroll;  // HScroll index, 0: none
};
// The index is the box number, so entry 0 only fills the gap. The starting text and the reset
// value are independent: box 11 starts at "1" but falls back to 400. Boxes 5 and 6 get their
// starting text from literals in buildPanel, so a change to it belongs in both places. The scroll
// column must stay the inverse of boxOf in attachHandlers.
const std::array<BoxRule, 14> kBoxes = {{
    {0, 0, 0, "", 0},
    {10, 2000, 100, "100", 0},      // Text1 Fмин
    {10, 4100, 1100, "1100", 0},    // Text2 Fмакс
    {1, 10, 4, "10", 0},            // Text3 ФСИ stages
    {0, 10, 1, "1", 0},             // Text4 preselector stages
    {10, 2000, 250, "250", 1},      // Text5 f0
    {100, 2000, 465, "465", 5},     // Text6 fпч
    {1, 4000, 310, "310", 2},       // Text7 F1
    {1, 4000, 280, "280", 3},       // Text8 F2
    {1, 100, 5, "5", 0},            // Text9 Q1
    {1, 100, 25, "20", 0},          // Text10 Q2
    {1, 4000, 400, "1", 4},         // Text11 Fс
    {1, 1000, 50, "50", 0},         // Text12 Uр
    {0.0001f, 0.9f, 0.1f, "0.1", 0},  // Text13 Кбл
}};

// Position and size are in twips relative to the parent, which owns the label and deletes it.
lab::LabLabel* label(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h)
{
    auto* lb = new lab::LabLabel(name, parent);
    lb->setCaption(text);
    lab::setTwipsGeometry(lb, l, t, w, h);
    return lb;
}

double textValue(const lab::TextCell* t) { return lab::vbVal(t->text().toStdString()); }

}  // namespace

lab::NumericFieldRules boxRules(int box)
{
    // at() throws for a box outside 0 to 13 instead of reading past the table.
    const BoxRule& r = kBoxes.at(std::size_t(box));
    return lab::rulesReceiver(r.min, r.max, lab::vbStr(r.reset));
}

lab::ShellTexts shellTexts()
{
    lab::ShellTexts t = lab::benchShellTexts(kTrainerTitle);
    t.helpPage = kHelpPage;
    t.literatureTitleForm = QStringLiteral("2. Лабораторная работа '") + kTrainerTitle + QStringLiteral("'");
    t.literatureItem1 = QStringLiteral("1. Тальвенов Конспект лекций по дисциплине РПрУ. Часть 1 ");
    return t;
}

lab::ShellTexts titleFormTexts()
{
    // Starts from shellTexts(), so the help page and the literature entries stay shared; the title
    // form differs in its long title, and the about box keeps the short one.
    lab::ShellTexts t = shellTexts();
    t.trainerTitle = QStringLiteral("ИССЛЕДОВАНИЕ ЭФФЕКТИВНОЙ ИЗБИРАТЕЛЬНОСТИ СУПЕРГЕТЕРОДИННОГО РПрУ");
    t.aboutTitle = kTrainerTitle;
    return t;
}

FormResearch::FormResearch(lab::RandomSource& random, const lab::Shell& shell, const Student& student,
                           const QString& picturesFolder, QWidget* parent)
    : lab::LabForm(parent), random_(random), shell_(shell), student_(student)
{
    setObjectName(QStringLiteral("FormResearch"));
    PicturesFolder = picturesFolder;
    // StudentName: the surname as the record keeps it, 20 characters, blank-padded.
    lab::FixedText name(20);
    name = student.surname;
    StudentName = name.utf8();
    // A replaceable function, so the way a picture is written can be exchanged without touching
    // savePictureTo. QSaveFile writes to a temporary file and replaces the target only in
    // commit(), so a failed save leaves an earlier picture as it was. The format is named because
    // a device gives QImage no file suffix to go by. Failing to open, encode or commit all give
    // false.
    writePicture = [](const QImage& image, const QString& path) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return false;
        if (!image.save(&f, "BMP")) {
            f.cancelWriting();
            return false;
        }
        return f.commit();
    };
    build();
}

FormResearch::~FormResearch() = default;

// ------------------------------------------------------------------ building

void FormResearch::buildMenus()
{
    QMenuBar* bar = menuBar();
    h1 = bar->addAction(QStringLiteral("Help"));
    h1->setObjectName(QStringLiteral("h1"));
    mnu21 = bar->addMenu(QStringLiteral("Обучение"));
    mnu21->setObjectName(QStringLiteral("mnu21"));
    // The new action goes out through the reference into the form's own member, which the handlers
    // and panel() use later.
    const auto item = [](QMenu* m, QAction*& a, const char* name, const QString& text) {
        a = m->addAction(text);
        a->setObjectName(QString::fromUtf8(name));
        a->setCheckable(true);
    };
    item(mnu21, mnu23, "mnu23", QStringLiteral("Приступить к обучению"));
    item(mnu21, mnu24, "mnu24", QStringLiteral("Закончить обучение"));
    item(mnu21, mnu25, "mnu25", QStringLiteral("Линейное поражение по зеркальному каналу"));
    mnu26 = mnu21->addMenu(QStringLiteral("Нелинейное поражение"));
    mnu26->setObjectName(QStringLiteral("mnu26"));
    item(mnu26, mnu27, "mnu27", QStringLiteral("по зеркальному каналу"));
    item(mnu26, mnu28, "mnu28", QStringLiteral("по основному каналу"));
    mnu22 = bar->addMenu(QStringLiteral("Выполнение"));
    mnu22->setObjectName(QStringLiteral("mnu22"));
    QMenu* tasks = mnu22->addMenu(QStringLiteral("Задание"));
    tasks->setObjectName(QStringLiteral("mnu"));
    for (int s = 1; s <= kStages; ++s) {
        QAction* a = tasks->addAction(QStringLiteral("Этап %1").arg(s));
        // The index in MnuStage is the stage number, counted from 1, while the object name is ten
        // higher: stage 1 is Mnu11.
        a->setObjectName(QStringLiteral("Mnu%1").arg(10 + s));
        a->setCheckable(true);
        MnuStage[std::size_t(s)] = a;
        // A checkable item's own toggle is undone: the handlers set the marks.
        connect(a, &QAction::triggered, this, [a](bool on) { a->setChecked(!on); });
        // Must be connected after the lambda above: slots run in the order of connection, so the
        // mark is first put back and then set by the handler. Clicking an unmarked item gives on =
        // true, the lambda unmarks it, and StageItem_Click marks it at its end. setChecked does
        // not emit triggered, so undoing the toggle starts no second round.
        connect(a, &QAction::triggered, this, [this, s] { StageItem_Click(s); });
    }
    mnu2 = bar->addAction(QStringLiteral("Выход"));
    mnu2->setObjectName(QStringLiteral("mnu2"));
    h2 = bar->addAction(QStringLiteral("О программе"));
    h2->setObjectName(QStringLiteral("h2"));
    // This loop has to come before the handler connections below, for the same reason as with the
    // stage items. panel() reads four of these marks during a recalculation, so they must already
    // show the handler's choice and not Qt's toggle.
    for (QAction* a : {mnu23, mnu24, mnu25, mnu27, mnu28}) {
        connect(a, &QAction::triggered, this, [a](bool on) { a->setChecked(!on); });
    }
    connect(h1, &QAction::triggered, this, &FormResearch::h1_Click);
    connect(h2, &QAction::triggered, this, &FormResearch::h2_Click);
    connect(mnu2, &QAction::triggered, this, &FormResearch::mnu2_Click);
    connect(mnu23, &QAction::triggered, this, &FormResearch::mnu23_Click);
    connect(mnu24, &QAction::triggered, this, &FormResearch::mnu24_Click);
    connect(mnu25, &QAction::triggered, this, &FormResearch::mnu25_Click);
    connect(mnu27, &QAction::triggered, this, &FormResearch::mnu27_Click);
    connect(mnu28, &QAction::triggered, this, &FormResearch::mnu28_Click);
    // Opening the menu is enough to set TrainingView to -1, before an item is picked. That
    // assignment redraws nothing by itself; the next recalculation works with it.
    connect(mnu21, &QMenu::aboutToShow, this, &FormResearch::mnu21_Opened);
}

// The hints, the channel labels and the readout are children of Picture1, so their coordinates are
// relative to the plot. Label19 to Label21 and the axis titles belong to the client area and use
// the form's coordinates.
void FormResearch::buildPlot()
{
    QWidget* c = client();
    Picture1 = new lab::Canvas(QStringLiteral("Picture1"), c);
    lab::setTwipsGeometry(Picture1, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    Picture1->setBackColor(palette().color(QPalette::Base));
    Picture1->setDrawWidth(kPen);
    // The four 500-point curves and the bars in the 4-pixel pen, filled
    // directly: Qt's stroker took most of a recalculation's time.
    Picture1->setFastWidePen(true);
    Picture1->setFontName(QStringLiteral("MS Sans Serif"));
    // Without tracking Qt reports moves only while a button is held, and the readout would not
    // follow a free pointer.
    Picture1->setMouseTracking(true);

    const QFont hintFont = lab::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Label12 = label(Picture1, QStringLiteral("Label12"), QStringLiteral("Основной канал"), 2490, 3840, 795, 375);
    Label13 = label(Picture1, QStringLiteral("Label13"), QStringLiteral("Зеркальный канал"), 4170, 3840, 1065, 465);
    for (lab::LabLabel* l : {Label12, Label13}) {
        l->setAlignmentVb(2);
        l->setWordWrap(true);
        l->setBackStyle(0);
    }
    // Makes a hidden label without text. The caption and visibility come later from applyResult,
    // which also centres these labels, so the x passed here is only a starting position.
    const auto hint = [&](lab::LabLabel*& l, const char* name, int x, int y, int w, const QFont& f) {
        l = label(Picture1, QString::fromUtf8(name), QString(), x, y, w, 255);
        l->setFont(f);
        l->setAlignmentVb(2);
        l->setAutoSize(true);
        l->setBackStyle(0);
        l->hide();
    };
    hint(Label29, "Label29", 2010, 180, 8655, hintFont);
    hint(Label30, "Label30", 2040, 180, 8655, hintFont);
    hint(Label31, "Label31", 5925, 210, 6000, hintFont);
    const QFont listFont = lab::vbFont(QStringLiteral("Times New Roman"), 9.75, true);
    hint(Label33, "Label33", 5985, 675, 6000, listFont);
    hint(Label34, "Label34", 5985, 675, 6000, listFont);
    hint(Label32, "Label32", 6135, 870, 6000, hintFont);
    Label18 = label(Picture1, QStringLiteral("Label18"), QStringLiteral("дБ"), 0, 0, 400, 255);
    Label18->setAutoSize(true);
    Label18->setBorderStyle(1);
    Label18->hide();

    const QFont fl = lab::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const auto under = [&](lab::LabLabel*& l, const char* name, const QString& text) {
        l = label(c, QString::fromUtf8(name), text, 0, 5760, 300, 255);
        l->setFont(fl);
        l->setForeColor(kBlue);
        l->setBackStyle(0);
    };
    under(Label19, "Label19", QStringLiteral("f1"));
    under(Label20, "Label20", QStringLiteral("f2"));
    under(Label21, "Label21", QStringLiteral("fc"));
    const QFont axis = lab::vbFont(QStringLiteral("Times New Roman"), 12, true);
    // No member keeps these two labels: nothing changes them after this, and their parent deletes
    // them.
    for (auto [name, text, x, y, w] : {std::tuple{"Label15", "Частота, кГц", 13620, 6000, 1500},
                                       std::tuple{"Label16", "Затухание, дБ", 1050, 30, 1700}}) {
        lab::LabLabel* l = label(c, QString::fromUtf8(name), QString::fromUtf8(text), x, y, w, 300);
        l->setFont(axis);
        l->setForeColor(kBlue);
        l->setBackStyle(0);
    }

    // The legend, hidden until "Легенда".
    Picture2 = new lab::Canvas(QStringLiteral("Picture2"), c);
    lab::setTwipsGeometry(Picture2, 11400, 450, 3615, 4110);
    Picture2->setDrawWidth(9);
    Picture2->setBorderStyle(1);
    static const struct {
        const char* name;
        const char* text;
        int x, y;
    } legend[] = {
        {"Label160", "Затухание ФОС", 2100, 180},
        {"Label170", "Затухание ВЦ", 2115, 405},
        {"Label180", "Эффективная избирательность", 2130, 645},
        {"Label220", "Односигнальная избирательность", 2115, 1065},
        {"Label230", "Сигналы на входе ВЦ", 975, 1845},
        {"Label240", "Сигналы на выходе ПЧ", 990, 2295},
        {"Label250", "Продукты интермодуляции и гармоники на входе ПЧ", 990, 2730},
        {"Label260", "Сигнал гетеродина", 990, 3300},
    };
    // The width runs to 60 twips before the legend's right edge: for Label160 it is 3615 - 2100 -
    // 60 = 1455. Longer texts wrap within it.
    for (const auto& e : legend) {
        lab::LabLabel* l = label(Picture2, QString::fromUtf8(e.name), QString::fromUtf8(e.text), e.x, e.y,
                                 3615 - e.x - 60, 480);
        l->setWordWrap(true);
        l->setBackStyle(0);
    }
    Picture2->hide();
}

void FormResearch::buildPanel()
{
    QWidget* c = client();
    // Files the frame under its number as well as returning it, because locking and unlocking
    // address the frames by number.
    const auto frame = [&](int n, const QString& caption, QWidget* parent, int l, int t, int w, int h) {
        auto* f = new lab::LabFrame(QStringLiteral("Frame%1").arg(n), caption, parent);
        lab::setTwipsGeometry(f, l, t, w, h);
        Frame[std::size_t(n)] = f;
        return f;
    };
    // The box begins where its caption ends. In frame 4 that is 120 + 1320 = 1440, and with a
    // width of 1080 it ends at 2520; the 1680 and 720 of frames 1 and 2 end at the same 2520, so
    // the right edges line up.
    const auto box = [&](int n, QWidget* parent, const QString& caption, int y, int captionWidth, int boxWidth) {
        label(parent, QStringLiteral("LabelText%1").arg(n), caption, 120, y + 45, captionWidth, 255)->setBackStyle(0);
        auto* t = new lab::TextCell(QStringLiteral("Text%1").arg(n), parent);
        t->setText(QString::fromUtf8(kBoxes[std::size_t(n)].design));
        lab::setTwipsGeometry(t, 120 + captionWidth, y, boxWidth, 315);
        Text[std::size_t(n)] = t;
    };
    // The ranges passed by the callers equal the kBoxes ranges of the linked boxes, such as 100 to
    // 2000 for bar 5 and box 6. Change both together, or the bar offers values that its box
    // refuses.
    const auto scroll = [&](int n, QWidget* parent, int l, int t, int w, int min, int max, int value) {
        auto* sb = new lab::LabScrollBar(Qt::Horizontal, QStringLiteral("HScroll%1").arg(n), parent);
        sb->setup(min, max, value, 1, 10);
        lab::setTwipsGeometry(sb, l, t, w, 255);
        HScroll[std::size_t(n)] = sb;
    };

    // Left column: band, preselector, IF filter.
    lab::LabFrame* f4 = frame(4, QStringLiteral("Диапазон частот"), c, 60, 330, 2640, 1020);
    box(1, f4, QStringLiteral("Fмин, кГц ="), 270, 1320, 1080);
    box(2, f4, QStringLiteral("Fмакс, кГц ="), 630, 1320, 1080);
    lab::LabFrame* f1 = frame(1, QStringLiteral("Параметры преселектора"), c, 60, 1410, 2640, 1740);
    box(4, f1, QStringLiteral("Число звеньев:"), 270, 1680, 720);
    box(9, f1, QStringLiteral("Добротность:"), 630, 1680, 720);
    label(f1, QStringLiteral("Label5"), QStringLiteral("Частота настройки, кГц:"), 120, 1035, 2400, 255)->setBackStyle(0);
    auto* t5 = new lab::TextCell(QStringLiteral("Text5"), f1);
    t5->setText(QStringLiteral("250"));
    lab::setTwipsGeometry(t5, 120, 1290, 1000, 315);
    Text[5] = t5;
    scroll(1, f1, 1200, 1320, 1320, 10, 2000, 10);
    lab::LabFrame* f2 = frame(2, QStringLiteral("Параметры ФСИ"), c, 60, 3210, 2640, 1740);
    box(3, f2, QStringLiteral("Число звеньев:"), 270, 1680, 720);
    box(10, f2, QStringLiteral("Добротность:"), 630, 1680, 720);
    label(f2, QStringLiteral("Label6"), QStringLiteral("Частота, кГц:"), 120, 1035, 2400, 255)->setBackStyle(0);
    auto* t6 = new lab::TextCell(QStringLiteral("Text6"), f2);
    t6->setText(QStringLiteral("465"));
    lab::setTwipsGeometry(t6, 120, 1290, 1000, 315);
    Text[6] = t6;
    scroll(5, f2, 1200, 1320, 1320, 100, 2000, 465);

    const auto button = [&](QPushButton*& b, const char* name, const QString& text, int l, int t, int w) {
        b = new QPushButton(text, c);
        b->setObjectName(QString::fromUtf8(name));
        lab::setTwipsGeometry(b, l, t, w, 405);
    };
    button(Command1, "Command1", QStringLiteral("Расчет"), 60, 5040, 1260);
    // 1350 wide: at 1320 "Метки каналов" runs a pixel into the button's edge.
    button(Command5, "Command5", QStringLiteral("Метки каналов"), 1380, 5040, 1350);
    // Both buttons take the same rectangle, so the one that is visible and on top is the one the
    // user can press.
    button(Command3, "Command3", QStringLiteral("Спрятать"), 60, 5520, 2640);
    button(Command2, "Command2", QStringLiteral("Легенда"), 60, 5520, 2640);
    Command3->hide();
    Command2->raise();

    // Signals and interferers, with the product switches.
    lab::LabFrame* f3 = frame(3, QStringLiteral("Сигналы и помехи"), c, 60, 6120, 6780, 3810);
    // Unlike the other linked boxes, n and sb differ by no fixed rule: box 7 goes with bar 2, box
    // 8 with bar 3 and box 11 with bar 4. The pairs must agree with kBoxes and boxOf.
    const auto signal = [&](int n, int sb, const QString& caption, int y) {
        label(f3, QStringLiteral("LabelText%1").arg(n), caption, 120, y + 45, 1000, 255)->setBackStyle(0);
        auto* t = new lab::TextCell(QStringLiteral("Text%1").arg(n), f3);
        t->setText(QString::fromUtf8(kBoxes[std::size_t(n)].design));
        lab::setTwipsGeometry(t, 1140, y, 900, 315);
        Text[std::size_t(n)] = t;
        scroll(sb, f3, 2160, y + 30, 4500, 1, 4000, 1);
    };
    signal(7, 2, QStringLiteral("F1, кГц ="), 300);
    signal(8, 3, QStringLiteral("F2, кГц ="), 690);
    signal(11, 4, QStringLiteral("Fс, кГц ="), 1080);
    lab::LabFrame* f7 = frame(7, QStringLiteral("Порядок продукта"), f3, 120, 1500, 6540, 2190);
    // The number is the index panel() uses in Panel::checks, not the place on the screen. Checks 2
    // and 3 stand for the product orders; 1, 4 and 5 are the second-order products and 6 to 10 the
    // third-order ones.
    const auto check = [&](int n, QWidget* parent, const QString& caption, int l, int t, int w) {
        auto* cb = new lab::LabCheckBox(QStringLiteral("Check%1").arg(n), caption, parent);
        lab::setTwipsGeometry(cb, l, t, w, 285);
        Check[std::size_t(n)] = cb;
    };
    check(2, f7, QStringLiteral("n = 2"), 150, 270, 1200);
    check(3, f7, QStringLiteral("n = 3"), 3330, 270, 1200);
    lab::LabFrame* f8 = frame(8, QStringLiteral("Показать"), f7, 120, 600, 3060, 1470);
    check(1, f8, QStringLiteral("2F"), 150, 270, 1300);
    check(4, f8, QStringLiteral("F1 - F2"), 150, 630, 1300);
    check(5, f8, QStringLiteral("F1+F2"), 150, 990, 1300);
    lab::LabFrame* f9 = frame(9, QStringLiteral("Показать"), f7, 3300, 600, 3120, 1470);
    check(6, f9, QStringLiteral("3F"), 150, 270, 1300);
    check(7, f9, QStringLiteral("2F1 - F2"), 150, 630, 1300);
    check(8, f9, QStringLiteral("2F1+F2"), 150, 990, 1300);
    check(9, f9, QStringLiteral("F1 - 2F2"), 1620, 630, 1400);
    check(10, f9, QStringLiteral("F1+2F2"), 1620, 990, 1400);

    lab::LabFrame* f5 = frame(5, QStringLiteral("Реальная чувствительность"), c, 6960, 6120, 2640, 720);
    box(12, f5, QStringLiteral("Uр, мкВ ="), 300, 1200, 1080);
    lab::LabFrame* f6 = frame(6, QStringLiteral("Коэффициент блокирования"), c, 6960, 6900, 2640, 720);
    box(13, f6, QStringLiteral("Кбл ="), 300, 1200, 1080);
    lab::LabFrame* f12 = frame(12, QStringLiteral("Выбор преобразования"), c, 6960, 7680, 2640, 2250);
    static const char* const types[] = {"Вниз верхнее", "Вниз нижнее", "Вверх"};
    for (int k = 0; k < 3; ++k) {
        auto* o = new lab::LabOptionButton(QStringLiteral("Option5(%1)").arg(k), QString::fromUtf8(types[k]), f12);
        lab::setTwipsGeometry(o, 150, 390 + 570 * k, 2400, 285);
        Option5[std::size_t(k)] = o;
    }
    lab::LabFrame* f11 = frame(11, QStringLiteral("Измерение"), c, 9720, 9270, 5400, 660);
    static const char* const modes[] = {"Подавление", "Амплитуда", "Отключить"};
    // Holds the addresses of the three members, so one loop can create the buttons and still fill
    // Option2, Option3 and Option4.
    lab::LabOptionButton** readout[] = {&Option2, &Option3, &Option4};
    for (int k = 0; k < 3; ++k) {
        *readout[k] = new lab::LabOptionButton(QStringLiteral("Option%1").arg(2 + k), QString::fromUtf8(modes[k]), f11);
        lab::setTwipsGeometry(*readout[k], 150 + 1750 * k, 270, 1700, 285);
    }
}

void FormResearch::buildStagePanel()
{
    QWidget* c = client();
    Frame10 = new lab::LabFrame(QStringLiteral("Frame10"), QStringLiteral("Сохранить графику"), c);
    // Its top 180 twips under "Частота, кГц" (13620, 6000) beside the plot,
    // whose letters its top line would cross at 6120; its foot where it was,
    // above the caption of the frame "Измерение".
    lab::setTwipsGeometry(Frame10, 9720, 6300, 5400, 2910);
    Frame[10] = Frame10;
    lab::LabLabel* done = label(Frame10, QStringLiteral("Label40"), QStringLiteral("Выполнено"), 150, 270, 2000, 255);
    done->setBackStyle(0);
    // Two rows of five: i = 7 lands at left 150 + 1040 * 2 = 2230 and top 570 + 390 = 960, and is
    // labelled 8. The index counts from 0 and the label from 1, as with CurrentStage and the stage
    // numbers.
    for (int i = 0; i < 10; ++i) {
        auto* o = new lab::LabOptionButton(QStringLiteral("Option1(%1)").arg(i), q(lab::vbStr(i + 1)), Frame10);
        lab::setTwipsGeometry(o, 150 + 1040 * (i % 5), 570 + 390 * (i / 5), 960, 330);
        o->setBackColor(kNotDone);
        Option1[std::size_t(i)] = o;
    }
    Command4 = new QPushButton(QStringLiteral("Save"), Frame10);
    Command4->setObjectName(QStringLiteral("Command4"));
    lab::setTwipsGeometry(Command4, 150, 1410, 1500, 405);
    GraphicsModeSwitch = new lab::LabCheckBox(QStringLiteral("GraphicsModeSwitch"), QStringLiteral("Просмотр"), Frame10);
    lab::setTwipsGeometry(GraphicsModeSwitch, 1800, 1470, 1500, 285);
    StagePictureList = new lab::FileListBox(QStringLiteral("StagePictureList"), Frame10);
    lab::setTwipsGeometry(StagePictureList, 150, 1830, 5100, 1020);
    StagePictureList->hide();
}

void FormResearch::build()
{
    buildMenus();
    // A tool window (no task-bar entry) without control box: "Выход" is the way out.
    lab::FormAttributes form;
    form.caption = QStringLiteral("Form1");
    form.border = lab::BorderStyle::FixedToolWindow;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(15180, 9990);
    setAttributes(form);
    client()->setFont(lab::vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    client()->setMouseTracking(true);
    // Child events sent while the panels are being built already pass through eventFilter. It
    // touches Label18 for mouse moves only, so the label need not exist yet.
    client()->installEventFilter(this);
    buildPlot();
    buildPanel();
    buildStagePanel();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &FormResearch::Timer1_Timer);
    // Last, because it dereferences the boxes, bars, checks and buttons that the build steps
    // before it create.
    attachHandlers();
}

void FormResearch::attachHandlers()
{
    for (int n = 1; n <= 13; ++n) {
        // accepted() receives the box number and the checked value, so one handler serves all
        // thirteen boxes.
        lab::attachNumericEntry(Text[std::size_t(n)], boxRules(n), [this, n](float v) { accepted(n, v); });
    }
    // The box behind each bar, the reverse of the scroll column in kBoxes: bar 5 leads to box 6,
    // and box 6 names bar 5. It is static because the handlers read it long after this function
    // has returned.
    static const int boxOf[6] = {0, 5, 7, 8, 11, 6};
    for (int s = 1; s <= 5; ++s) {
        // A bar does not touch bench_. It only writes the text, so a value from the bar takes the
        // same path through validation and accepted() as a typed one.
        HScroll[std::size_t(s)]->onChange = [this, s] {
            Text[std::size_t(boxOf[s])]->setText(q(lab::vbStr(HScroll[std::size_t(s)]->value())));
        };
    }
    for (int n = 1; n <= 10; ++n) Check[std::size_t(n)]->onClick = [this] { recalculate(); };
    for (auto* o : Option5) o->onClick = [this] { recalculate(); };
    // "No" selects attenuation in Picture1_MouseMove. Option4 needs no handler, since the mouse
    // handler asks for its value directly.
    Option2->onClick = [this] { readoutMode_ = QStringLiteral("No"); };
    Option3->onClick = [this] { readoutMode_ = QStringLiteral("Yes"); };
    for (int i = 0; i < 10; ++i) Option1[std::size_t(i)]->onClick = [this, i] { Option1_Click(i); };
    connect(Command1, &QPushButton::clicked, this, &FormResearch::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FormResearch::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FormResearch::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &FormResearch::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &FormResearch::Command5_Click);
    GraphicsModeSwitch->onClick = [this] { SwitchGraphicsMode(); };
    Picture1->onMouseMove = [this](int, int, double x, double y) { Picture1_MouseMove(x, y); };
}

bool FormResearch::eventFilter(QObject* watched, QEvent* e)
{
    // The mouse over the bare form hides the readout.
    if (watched == client() && e->type() == QEvent::MouseMove) Label18->hide();
    return lab::LabForm::eventFilter(watched, e);
}

// ------------------------------------------------------------------- start-up

void FormResearch::Form_Load()
{
    // The value is the zero-based index of the last accepted stage; -1 means none, and makes
    // Command4_Click start from stage index 0.
    LastSavedStage = -1;
    Label18->hide();
    mnu25->setEnabled(false);
    mnu26->setEnabled(false);
    for (lab::LabLabel* l : {Label29, Label30, Label31}) l->hide();
    bench_.TrainingView = 0;
    mnu22->setEnabled(false);
    Command4->setEnabled(false);
    Option4->setValue(true);
    // The stage counts are copied before the random filter is drawn, because each of its writes
    // already runs a recalculation. The fields below are read after it, so IntermediateFreq and
    // FilterQ take the drawn values and not the starting texts.
    bench_.PreselectorStages = lab::cint(textValue(Text[4]));
    bench_.FilterStages = lab::cint(textValue(Text[3]));
    // A random IF filter for the bench; each write recalculates.
    drawRandomFilter();
    bench_.PreselectorF0 = static_cast<Single>(textValue(Text[5]));
    bench_.IntermediateFreq = static_cast<Single>(textValue(Text[6]));
    bench_.FilterQ = lab::cint(textValue(Text[10]));
    bench_.InterfererF1 = static_cast<Single>(textValue(Text[7]));
    bench_.InterfererF2 = static_cast<Single>(textValue(Text[8]));
    bench_.SignalFc = static_cast<Single>(textValue(Text[11]));
    // The sum uses the drawn intermediate frequency: with f0 at 250 and a drawn 465 it is 715.
    bench_.LocalOscFreq = bench_.PreselectorF0 + bench_.IntermediateFreq;
    bench_.PlotFmin = static_cast<Single>(textValue(Text[1]));
    bench_.PlotFmax = static_cast<Single>(textValue(Text[2]));
    // 4 is the mode that saves stage pictures and 5 the one that shows them; SwitchGraphicsMode
    // moves between the two.
    GraphicsMode = 4;
    // The stage pictures already saved: an indicator is green when its
    // picture exists.
    QDir().mkpath(PicturesFolder);
    listStagePictures();
    for (int i = 0; i < 10; ++i) paintIndicator(i, pictureExists(i));
    Option1[0]->setValue(true);
    Option5[0]->setValue(true);
    Timer1->start();
}

// The order of the two draws matters with a seeded source: swapping them would give other values
// for the same seed. Both go through the boxes, so the texts, the bar of box 6, bench_ and the
// plot follow together.
void FormResearch::drawRandomFilter()
{
    setBox(10, q(lab::vbStr(drawFilterQ(random_))));
    setBox(6, q(lab::vbStr(drawIntermediateFreq(random_))));
}

void FormResearch::Form_QueryUnload(short&, short UnloadMode)
{
    // Only a close from the window's control menu is turned into the exit command; for other
    // reasons nothing is done here.
    if (UnloadMode == lab::vbFormControlMenu) mnu2_Click();
}

// ---------------------------------------------------------------- the panel

void FormResearch::setBox(int box, const QString& text) { Text[std::size_t(box)]->setText(text); }

// Runs for a value that has passed the box's rules. Boxes 10 and 6 also have a copy in bench_,
// which is brought up to date before the recalculation.
void FormResearch::accepted(int box, float value)
{
    if (box == 10) bench_.FilterQ = lab::cint(value);
    if (box == 6) bench_.IntermediateFreq = value;
    const int sb = kBoxes[std::size_t(box)].scroll;
    // The bar holds whole numbers, and halves go to the even neighbour: 250.5 becomes 250 and
    // 251.5 becomes 252.
    if (sb != 0) HScroll[std::size_t(sb)]->setValue(static_cast<int>(lab::roundHalfEven(value)));
    Command1_Click();
}

// Takes a fresh snapshot of the widgets for one recalculation. The stage counts of boxes 3 and 4
// are not part of it: Command1_Click copies them to bench_, so calling recalculate() alone after
// changing those boxes would use the old counts.
Panel FormResearch::panel() const
{
    Panel p;
    p.fmin = textValue(Text[1]);
    p.fmax = textValue(Text[2]);
    p.q1 = textValue(Text[9]);
    p.f0 = textValue(Text[5]);
    p.q2 = textValue(Text[10]);
    p.fif = textValue(Text[6]);
    p.f1 = textValue(Text[7]);
    p.f2 = textValue(Text[8]);
    p.fc = textValue(Text[11]);
    p.urMicrovolts = textValue(Text[12]);
    p.kbl = textValue(Text[13]);
    // Option 0 is the fallback, so the result is also DownUpper when no option is chosen.
    p.conversion = Option5[1]->value() ? Conversion::DownLower
                                       : (Option5[2]->value() ? Conversion::Up : Conversion::DownUpper);
    for (int n = 1; n <= 10; ++n) p.checks[std::size_t(n)] = Check[std::size_t(n)]->value() == lab::vbChecked;
    p.training = mnu23->isChecked();
    p.linearImage = mnu25->isChecked();
    p.nonlinearImage = mnu27->isChecked();
    p.nonlinearMain = mnu28->isChecked();
    return p;
}

// The full calculation: it refreshes what panel() does not carry, resets the surroundings of the
// plot and then recalculates. Check boxes and conversion options call recalculate() directly,
// since they change none of this.
void FormResearch::Command1_Click()
{
    bench_.PreselectorStages = lab::cint(textValue(Text[4]));
    bench_.FilterStages = lab::cint(textValue(Text[3]));
    Command2->show();
    Command2->raise();
    // These are defaults for the pass. recalculate() has to come after them, because applyResult
    // may set the same labels' visibility from the model's result.
    Label12->setVisible(bench_.TrainingView != 0);
    Label13->setVisible(bench_.TrainingView != 0);
    for (lab::LabLabel* l : {Label19, Label20, Label21}) l->show();
    // Without a picture the box is only cleared, as the recalculation clears it.
    if (Picture1->hasPicture()) Picture1->clearPicture();
    recalculate();
}

void FormResearch::recalculate()
{
    const PlotResult r = bench_.recalculate(panel());
    applyResult(r);
}

// Carries the model's result over to the widgets. The hints and lists come first, so they are
// brought up to date even when the band is empty and the function returns before the replay and
// the labels of the channels and signals.
void FormResearch::applyResult(const PlotResult& r)
{
    // An absent field leaves that property alone, so a state can hide a label without losing its
    // place. left and top are handled separately, each keeping the other coordinate, and are
    // rounded to whole twips: 1200.6 becomes 1201.
    const auto apply = [](lab::LabLabel* l, const LabelState& s, double dx = 0) {
        if (s.caption) l->setCaption(q(*s.caption));
        if (s.left) lab::moveTwips(l, int(std::lround(*s.left + dx)), lab::twipsGeometry(l).y());
        if (s.top) lab::moveTwips(l, lab::twipsGeometry(l).x(), int(std::lround(*s.top)));
        if (s.visible) l->setVisible(*s.visible);
    };
    apply(Label29, r.hintLinearImage);
    apply(Label30, r.hintNonlinearImage);
    apply(Label33, r.listImage);
    apply(Label31, r.hintNonlinearMain);
    apply(Label34, r.listMain);
    apply(Label32, r.planWarning);
    // The hints size themselves to their text, centred over the plot.
    for (lab::LabLabel* l : {Label29, Label30, Label31, Label32, Label33, Label34}) {
        const QRect g = lab::twipsGeometry(l);
        lab::moveTwips(l, std::max(0, (kPictureWidth - g.width()) / 2), g.y());
    }
    if (r.emptyBand) {
        Picture1->cls();
        lab::MsgBox(QString::fromUtf8(kEmptyBandMessage), lab::MsgButtons::OK, lab::MsgIcon::Information,
                    QString::fromUtf8(kEmptyBandTitle));
        return;
    }
    // curveItems tells the replay how many leading items are curves; only those may come from a
    // kept image.
    plotReplay_.clearAndDraw(Picture1, r.drawing, r.curveItems);
    apply(Label12, r.mainLabel);
    apply(Label13, r.imageLabel);
    apply(Label19, r.f1Label);
    apply(Label20, r.f2Label);
    apply(Label21, r.fcLabel);
}

void FormResearch::Picture1_MouseMove(double x, double y)
{
    if (Option4->value()) {
        Label18->hide();
        return;
    }
    Label18->show();
    // Every mode other than "No" gives the amplitude readout.
    const bool attenuation = readoutMode_ == QStringLiteral("No");
    // The caption first, so the label has its size.
    const auto r0 = bench_.readout(x, y, attenuation, 0, 0);
    Label18->setCaption(q(r0.caption));
    const QRect g = lab::twipsGeometry(Label18);
    // The second call places the label with its measured size. The first was made with a size of
    // 0, so only its caption is used.
    const auto r = bench_.readout(x, y, attenuation, g.width(), g.height());
    lab::setTwipsGeometry(Label18, int(std::lround(r.left)), int(std::lround(r.top)), g.width(), g.height());
}

void FormResearch::Command2_Click()
{
    Picture2->show();
    Picture2->raise();
    Command3->show();
    Command2->hide();
    // Must equal the width given to Picture2 in buildPlot. Horizontal samples then run from 3615 -
    // 3000 = 615 to 1615, left of their captions, and vertical ones stand at 615.
    const double w = 3615;
    static const struct {
        double y1, y2;
        bool vertical;
        int color;
    } strokes[] = {
        {250, 250, false, 10}, {550, 550, false, 11}, {850, 850, false, 12}, {1300, 1300, false, 7},
        {1800, 2000, true, 9}, {2300, 2500, true, 12}, {2800, 3000, true, 13}, {3300, 3500, true, 10},
    };
    for (const auto& s : strokes) {
        if (s.vertical)
            Picture2->line(w - 3000, s.y1, w - 3000, s.y2, lab::qbColor(s.color));
        else
            Picture2->line(w - 3000, s.y1, w - 2000, s.y2, lab::qbColor(s.color));
    }
}

void FormResearch::Command3_Click()
{
    Picture2->hide();
    Command3->hide();
    Command2->show();
}

// Switches each channel label separately. A visible one is simply hidden; a hidden one appears
// only if its candidate position lies strictly inside the plot, so a channel outside the band
// stays without a label. For example, an x of 3000 gives Label12 the candidate 2600. Only
// visibility changes here; the position is the one applyResult left.
void FormResearch::Command5_Click()
{
    const auto toggle = [&](lab::LabLabel* l, double candidate) {
        if (l->isVisible()) {
            l->hide();
        } else if (candidate > bench_.PlotLeft && candidate < bench_.PlotRight) {
            l->show();
        }
    };
    toggle(Label12, bench_.FunXV(bench_.PreselectorF0) - 400.0);
    toggle(Label13, bench_.FunXV(bench_.ImageFreq) - 600.0);
}

// ------------------------------------------------------------------ training

void FormResearch::mnu21_Opened() { bench_.TrainingView = -1; }

// Enters training: opens the inputs that a stage may have disabled, removes the preselector and
// redraws with the training view on.
void FormResearch::mnu23_Click()
{
    mnu22->setEnabled(false);
    // Set before the redraw, because panel() takes the training flag from this mark.
    mnu23->setChecked(true);
    mnu25->setVisible(true);
    mnu25->setEnabled(true);
    mnu26->menuAction()->setVisible(true);
    mnu26->setEnabled(true);
    Timer1->start();
    for (int n : {7, 8, 11}) Text[std::size_t(n)]->setEnabled(true);
    for (int s : {2, 3, 4}) HScroll[std::size_t(s)]->setEnabled(true);
    // The box is written along with the field: Command1_Click reads the count back from box 4, so
    // setting the field alone would be undone by the old text. Zero is the lower limit of box 4
    // and is therefore accepted.
    bench_.PreselectorStages = 0;
    setBox(4, QStringLiteral("0"));
    // Repeated here because an action triggered from code does not open the menu, so mnu21_Opened
    // may not have run. It must precede Command1_Click, which decides the visibility of the
    // channel labels by it.
    bench_.TrainingView = -1;
    mnu24->setChecked(false);
    Command1_Click();
    Command4->setEnabled(false);
    Frame[2]->setInputEnabled(true);
    // Shown after the redraw, so the training plot is already drawn when the messages appear.
    lab::MsgBox(kTrainingMessage1);
    lab::MsgBox(kTrainingMessage2);
}

// Leaves training and opens the stage tasks. The flag and the mark of mnu23 are cleared before
// Command1_Click, so the redraw no longer uses the training view.
void FormResearch::mnu24_Click()
{
    mnu22->setEnabled(true);
    mnu23->setChecked(false);
    mnu25->setVisible(false);
    mnu26->menuAction()->setVisible(false);
    for (lab::LabLabel* l : {Label29, Label30, Label31, Label32}) l->hide();
    bench_.TrainingView = 0;
    mnu24->setChecked(true);
    Command1_Click();
    // Holds back the student's input to the IF filter. Writes from code still go through:
    // drawRandomFilter() below puts new values into boxes 10 and 6 of this very frame.
    Frame[2]->setInputEnabled(false);
    Check[2]->setValue(lab::vbUnchecked);
    Check[3]->setValue(lab::vbUnchecked);
    bench_.PreselectorStages = 1;
    setBox(4, QStringLiteral("1"));
    drawRandomFilter();
    Timer1->stop();
    // LastSavedStage counts from 0 and the menu from 1: a value of 2 marks stages 1 to 3, and -1
    // marks none. The second bound keeps the index inside the menu's stages.
    for (int s = 1; s <= LastSavedStage + 1 && s <= kStages; ++s) MnuStage[std::size_t(s)]->setChecked(true);
    for (int i = 0; i < 10; ++i) {
        Option1[std::size_t(i)]->setEnabled(false);
        paintIndicator(i, i <= LastSavedStage);
    }
}

void FormResearch::mnu25_Click()
{
    // The three views exclude one another, and nothing but these handlers enforces it. All three
    // marks are set before recalculate(), since panel() reads them.
    mnu25->setChecked(true);
    mnu27->setChecked(false);
    mnu28->setChecked(false);
    recalculate();
}

void FormResearch::mnu27_Click()
{
    mnu25->setChecked(false);
    mnu27->setChecked(true);
    mnu28->setChecked(false);
    // Both product orders are switched on, since the nonlinear views deal with them; the linear
    // view in mnu25_Click leaves the check boxes as they are.
    Check[2]->setValue(lab::vbChecked);
    Check[3]->setValue(lab::vbChecked);
    recalculate();
}

void FormResearch::mnu28_Click()
{
    mnu25->setChecked(false);
    mnu27->setChecked(false);
    mnu28->setChecked(true);
    Check[2]->setValue(lab::vbChecked);
    Check[3]->setValue(lab::vbChecked);
    recalculate();
}

void FormResearch::Timer1_Timer()
{
    // Blinks the visible hints: with the 250 ms interval the colour changes four times a second. A
    // colour other than kRed turns red on the first tick, so the label's initial colour needs no
    // special case. Hidden hints keep the colour they had.
    for (lab::LabLabel* l : {Label29, Label30, Label31, Label32}) {
        if (!l->isVisible()) continue;
        l->setForeColor(l->foreColor() == kRed ? kWhite : kRed);
    }
}

// ------------------------------------------------------------------- stages

void FormResearch::prepareInputs(StageInputs kind, bool textsAfterDisabling)
{
    // A box and its bar must be switched together, or a locked value could still be changed
    // through the bar: boxes 7 and 8 go with bars 2 and 3, box 11 with bar 4.
    const auto enable = [&](std::initializer_list<int> boxes, std::initializer_list<int> bars, bool on) {
        for (int n : boxes) Text[std::size_t(n)]->setEnabled(on);
        for (int s : bars) HScroll[std::size_t(s)]->setEnabled(on);
    };
    if (kind == StageInputs::Signal) {
        if (!textsAfterDisabling) {
            setBox(7, QStringLiteral("1"));
            setBox(8, QStringLiteral("1"));
        }
        enable({7, 8}, {2, 3}, false);
        if (textsAfterDisabling) {
            setBox(7, QStringLiteral("1"));
            setBox(8, QStringLiteral("1"));
        }
        enable({11}, {4}, true);
    } else {
        setBox(11, QStringLiteral("1"));
        enable({11}, {4}, false);
        enable({7, 8}, {2, 3}, true);
    }
}

// Sets up the chosen stage and shows its task. It does not touch CurrentStage, so the stage
// checked by Command4_Click is still the one that follows the last accepted stage.
void FormResearch::StageItem_Click(int stage)
{
    const StageTask& t = stageTask(stage);
    prepareInputs(t.inputs, stage == 10);
    bench_.TrainingView = 0;
    lab::MsgBox(q(t.text));
    // Only stages that ask for it get a new intermediate frequency. Writing the box also
    // recalculates, through accepted().
    if (t.newIntermediateFreq) setBox(6, q(lab::vbStr(drawIntermediateFreq(random_))));
    Command4->setEnabled(true);
    MnuStage[std::size_t(stage)]->setChecked(true);
}

// The index counts from 0, so stage 1 has its picture under index 0. The name contains the
// blank-padded StudentName, which keeps the students' pictures apart in one folder.
QString FormResearch::stagePicturePath(int index) const
{
    return QDir(PicturesFolder).filePath(q(stagePictureName(StudentName, index)));
}

bool FormResearch::pictureExists(int index) const { return QFileInfo(stagePicturePath(index)).isFile(); }

void FormResearch::paintIndicator(int i, bool done) { Option1[std::size_t(i)]->setBackColor(done ? kDone : kNotDone); }

void FormResearch::listStagePictures()
{
    StagePictureList->setPath(PicturesFolder);
    // The question mark stands for exactly one character after the student's stem, which is enough
    // for the ten indices 0 to 9.
    StagePictureList->setPattern(q(stagePictureStem(StudentName)) + QStringLiteral("?.bmp"));
}

bool FormResearch::savePictureTo(const QString& path)
{
    StagePicturePath = path;
    // An empty writer counts as a failed save, where calling it would throw. StagePicturePath is
    // set before the attempt and keeps the path even when the save fails.
    const bool ok = writePicture && writePicture(Picture1->image(), path);
    if (!ok) lab::MsgBox(kCannotWrite, lab::MsgButtons::OK, lab::MsgIcon::Critical, QStringLiteral("Ошибка!"));
    return ok;
}

void FormResearch::printCaption(int stage)
{
    const std::string line = studentLine(student_.surname, student_.firstName, student_.patronymic, student_.group);
    lab::printCaptions(Picture1, stageCaption(stage, bench_, line));
}

// Checks the stage at CurrentStage, and on success captions and saves the plot and moves on.
// CurrentStage counts from 0 while stage counts from 1: with CurrentStage at 3, stage 4 is
// checked, and if accepted its item is marked and disabled, item 5 is enabled and CurrentStage
// becomes 4. A failed check shows the stage's message and leaves CurrentStage where it was.
void FormResearch::Command4_Click()
{
    if (LastSavedStage == -1) CurrentStage = 0;
    // After the tenth stage CurrentStage is 10, which would lie past the last indicator.
    if (CurrentStage > 9) return;
    Option1[std::size_t(CurrentStage)]->setValue(true);
    // The current and all later indicators go back to not done; those of accepted stages before it
    // keep their colour.
    for (int i = CurrentStage; i <= 9; ++i) {
        Option1[std::size_t(i)]->setEnabled(false);
        paintIndicator(i, false);
    }
    if (GraphicsMode != 4) return;
    Picture1->setFontSize(10);
    const int stage = CurrentStage + 1;
    if (stageReproduced(stage, bench_)) {
        paintIndicator(CurrentStage, true);
        // The caption is printed on Picture1 itself, so it has to come before the save to be in
        // the stored picture.
        printCaption(stage);
        // Every accepted stage also keeps its picture under its own index,
        // where the viewer looks for it.
        savePictureTo(stagePicturePath(CurrentStage));
        if (stage < kStages) {
            MnuStage[std::size_t(stage)]->setChecked(true);
            ++CurrentStage;
            MnuStage[std::size_t(stage)]->setEnabled(false);
            MnuStage[std::size_t(stage + 1)]->setEnabled(true);
        } else {
            MnuStage[std::size_t(kStages)]->setChecked(true);
            Command4->setEnabled(false);
            lab::MsgBox(QString::fromUtf8(kAllStagesDone));
            ++CurrentStage;
            MnuStage[std::size_t(kStages)]->setEnabled(false);
        }
    } else {
        lab::MsgBox(q(stageFailure(stage)));
    }
    savePictureTo(stagePicturePath(CurrentStage));
    // Follows from CurrentStage in both outcomes: if stage index 3 is accepted, CurrentStage is 4
    // and this becomes 3; if it fails, this stays 2. A failure on the very first stage gives -1
    // again.
    LastSavedStage = CurrentStage - 1;
}

// In the saving mode a click only records the path. In the viewing mode it also selects the file
// in the list and shows it in place of the plot.
void FormResearch::Option1_Click(int Index)
{
    StagePicturePath = stagePicturePath(Index);
    if (GraphicsMode != 5) return;
    const QString name = QFileInfo(StagePicturePath).fileName();
    int entry = -1;
    for (int i = 0; i < StagePictureList->listCount(); ++i)
        if (StagePictureList->list(i) == name) entry = i;
    if (entry < 0) {
        lab::MsgBox(kCannotOpen, lab::MsgButtons::OK, lab::MsgIcon::Critical, QStringLiteral("Ошибка!"));
    } else {
        StagePictureList->setListIndex(entry);
    }
    const QImage image(StagePicturePath);
    // A missing or unreadable file gives a null image; returning here leaves what Picture1 shows
    // untouched.
    if (image.isNull()) {
        lab::MsgBox(kCannotOpen, lab::MsgButtons::OK, lab::MsgIcon::Critical, QStringLiteral("Ошибка!"));
        return;
    }
    // From here the box has a picture, so CurveLayer takes its plain path until Command1_Click
    // clears the picture.
    Picture1->setPicture(QPixmap::fromImage(image));
}

namespace {

// The boxes of a frame the view mode locks take the frame's grey face, so
// they no longer look editable; released, they take their own colour back.
void showLocked(lab::LabFrame* frame, bool locked)
{
    static const char* const kOwnColour = "interfsimOwnBackColor";
    // The search also reaches boxes nested deeper inside the frame.
    for (lab::TextCell* t : frame->findChildren<lab::TextCell*>()) {
        if (locked) {
            // Stored on the first lock only; a second lock without a release would otherwise
            // record the grey as the box's own colour. Setting an invalid QVariant on release
            // removes the property, so the next lock records the colour afresh.
            if (!t->property(kOwnColour).isValid()) t->setProperty(kOwnColour, t->backColor());
            t->setBackColor(frame->palette().color(QPalette::Window));
        } else if (t->property(kOwnColour).isValid()) {
            t->setBackColor(t->property(kOwnColour).value<QColor>());
            t->setProperty(kOwnColour, QVariant());
        }
    }
}

}  // namespace

void FormResearch::SwitchGraphicsMode()
{
    // Frame 10 must stay out of this list, as it holds GraphicsModeSwitch and locking it would bar
    // the way back. Frames 8 and 9 lie inside frame 7.
    static const int locked[] = {1, 2, 3, 4, 5, 6, 7, 12};
    if (GraphicsModeSwitch->value() == lab::vbChecked) {
        GraphicsMode = 5;
        Frame10->setTitle(QStringLiteral("Показать графику"));
        listStagePictures();
        StagePictureList->show();
        StagePictureList->refresh();
        // Finds the lowest index with a picture while the indicators are refreshed; it stays -1
        // when the student has none, and then no picture is opened.
        int first = -1;
        for (int i = 0; i < 10; ++i) {
            const bool exists = pictureExists(i);
            paintIndicator(i, exists);
            Option1[std::size_t(i)]->setEnabled(exists);
            if (exists && first < 0) first = i;
        }
        for (int n : locked) {
            Frame[std::size_t(n)]->setInputEnabled(false);
            showLocked(Frame[std::size_t(n)], true);
        }
        Command1->setEnabled(false);
        for (lab::LabLabel* l : {Label12, Label13, Label18, Label19, Label20, Label21}) l->hide();
        if (first >= 0) {
            // Setting an option that is already chosen changes nothing, so its handler is called
            // directly in that case; otherwise choosing the option leads to Option1_Click.
            // GraphicsMode is already 5 here, which the handler needs to open the file.
            if (Option1[std::size_t(first)]->value())
                Option1_Click(first);
            else
                Option1[std::size_t(first)]->setValue(true);
        }
        Command4->setEnabled(false);
    } else {
        // Returning to the bench draws a new IF filter. Its writes lead to Command1_Click, which
        // also removes the stage picture from the plot.
        drawRandomFilter();
        StagePictureList->hide();
        // Has to be 4 before an option is chosen below, or Option1_Click would open a stage
        // picture again.
        GraphicsMode = 4;
        Frame10->setTitle(QStringLiteral("Сохранить графику"));
        for (int i = 0; i < 10; ++i) {
            Option1[std::size_t(i)]->setEnabled(false);
            paintIndicator(i, i <= LastSavedStage);
        }
        // With nothing accepted yet LastSavedStage is -1, and the first option is taken instead of
        // a negative index.
        Option1[std::size_t(LastSavedStage < 0 ? 0 : LastSavedStage)]->setValue(true);
        for (int n : locked) {
            Frame[std::size_t(n)]->setInputEnabled(true);
            showLocked(Frame[std::size_t(n)], false);
        }
        // The loop above released every locked frame, but the IF filter may be edited only during
        // training, so its state is set again from the mark of mnu23.
        Frame[2]->setInputEnabled(mnu23->isChecked());
        Command1->setEnabled(true);
        Label12->setVisible(bench_.TrainingView != 0);
        Label13->setVisible(bench_.TrainingView != 0);
        for (lab::LabLabel* l : {Label18, Label19, Label20, Label21}) l->show();
        // Comes after the boxes are released and the labels shown, so the plot and the label
        // states match the restored panel.
        Command1_Click();
        for (int s = 1; s <= LastSavedStage + 1 && s <= kStages; ++s) MnuStage[std::size_t(s)]->setChecked(true);
    }
}

// ------------------------------------------------------------------- menus

void FormResearch::h1_Click() { lab::ShowHelpPage(kHelpPage); }

void FormResearch::h2_Click()
{
    // Modeless from the bench: one about box, closed by its own button.
    static QPointer<lab::FrmAbout> about;
    if (!about) {
        about = new lab::FrmAbout(shell_.texts);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->load();
    }
    about->show();
    about->raise();
}

void FormResearch::mnu2_Click()
{
    // Without an endProgram function the command does nothing; calling an empty one would throw.
    if (shell_.endProgram) shell_.endProgram();
}

}  // namespace interfsim
