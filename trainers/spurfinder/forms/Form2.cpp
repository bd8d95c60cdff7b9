/*
 * Builds the trainer's main window in code and runs its calculations on one SpurState, which it
 * shares with the affected-frequency window. Boxes, scroll bars and option buttons write their
 * values into that state; the command handlers pass it to the model and show the result in Text2,
 * the frequency labels and two pictures that take turns in one place. The normal order is
 * nomogram, zone boundaries, spectral diagram: the nomogram run enables the boundary button, and
 * the diagram needs the boundaries that button stores. Changing the conversion type or a harmonic
 * number disables the later buttons again. Finished nomograms are kept and put back when the same
 * set-up returns.
 */
#include "trainers/spurfinder/forms/Form2.h"

#include "platform/core/Kept.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/App.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureSaver.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/core/Validation.h"
#include "shell/ui/ReportPartEntry.h"
#include "shell/ui/ShellMenus.h"
#include "platform/ui/BatchedReplay.h"
#include "trainers/spurfinder/forms/Form1.h"
#include "trainers/spurfinder/forms/KeptReplay.h"
#include "trainers/spurfinder/forms/NomogramReplay.h"
#include "trainers/spurfinder/model/Nomogram.h"
#include "trainers/spurfinder/model/Readout.h"
#include "trainers/spurfinder/model/WorkerPool.h"
#include "trainers/spurfinder/model/Zones.h"

#include <QFont>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace spurfinder {

namespace {

const QString kTitle = QStringLiteral("Расчёт комбинационных частот");
const QString kZoneMessage = QStringLiteral("Анализируй границы и номера зон!");

// The model returns std::string; fromStdString reads it as UTF-8, so Cyrillic captions come
// through whole.
QString q(const std::string& s) { return QString::fromStdString(s); }

void setTimesFont(QWidget* w, double size, bool bold = false)
{
    w->setFont(lab::vbFont(QStringLiteral("Times New Roman"), size, bold));
}

// A caption wider than its button goes on to a second line at the blank
// nearest its middle, as the old command buttons wrapped theirs.
void wrapCaption(QPushButton* b)
{
    // Compares against the button's present font and width, so both must be set before this is
    // called. The 8 pixels leave room for the button's edges.
    const QString text = b->text();
    const QFontMetrics fm(b->font());
    if (fm.horizontalAdvance(text) <= b->width() - 8) return;
    int best = -1;
    // The strict comparison keeps the earlier blank when two lie equally far from the middle.
    // "Спектральная диаграмма" has 22 characters, so the middle is 11 and its one blank, at index
    // 12, is taken.
    for (int i = text.indexOf(' '); i >= 0; i = text.indexOf(' ', i + 1))
        if (best < 0 || std::abs(i - int(text.size()) / 2) < std::abs(best - int(text.size()) / 2)) best = i;
    // Without a blank best stays -1 and the caption is left on one line. The line break takes the
    // blank's place, so the second line doesn't start with a space.
    if (best >= 0) b->setText(text.left(best) + QLatin1Char('\n') + text.mid(best + 1));
}

// Position and size are in twips relative to the parent, here and in the helpers below, so a label
// placed on a frame or picture moves with it.
lab::LabLabel* label(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h = 255,
                     double size = 12, bool bold = false)
{
    auto* lb = new lab::LabLabel(name, parent);
    setTimesFont(lb, size, bold);
    lb->setCaption(text);
    lab::setTwipsGeometry(lb, l, t, w, h);
    return lb;
}

lab::LabScrollBar* hscroll(QWidget* parent, const QString& name, int l, int t, int w, int value)
{
    auto* sb = new lab::LabScrollBar(Qt::Horizontal, name, parent);
    sb->setup(0, 10000, value, 1, 10);
    lab::setTwipsGeometry(sb, l, t, w, 315);
    return sb;
}

lab::TextCell* textBox(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h,
                       double size, const QString& tip = {})
{
    auto* tb = new lab::TextCell(name, parent);
    setTimesFont(tb, size);
    tb->setText(text);
    lab::setTwipsGeometry(tb, l, t, w, h);
    if (!tip.isEmpty()) tb->setToolTip(tip);
    return tb;
}

// An empty asset name leaves the canvas blank, which is how the two drawing pictures are made; the
// formula pictures name a file.
lab::Canvas* picture(QWidget* parent, const QString& name, const QString& asset, int l, int t, int w, int h)
{
    auto* p = new lab::Canvas(name, parent);
    lab::setTwipsGeometry(p, l, t, w, h);
    if (!asset.isEmpty()) p->loadPicture(lab::assetPath(asset));
    return p;
}

// The letter a with a subscript, as the a-axis and working-zone readouts
// show it.
void subscriptA(QWidget* parent, const QString& aName, const QString& subName, const QString& sub, int l, int t,
                lab::LabLabel** a = nullptr, lab::LabLabel** s = nullptr)
{
    lab::LabLabel* la = label(parent, aName, QStringLiteral("a"), l, t, 200, 360, 15.75, true);
    lab::LabLabel* ls = label(parent, subName, sub, l + 200, t + 150, 600, 255, 9.75, true);
    // With back style 0 the parent's face shows behind both letters. The subscript begins where
    // the 200-twip "a" ends and sits 150 twips lower.
    la->setBackStyle(0);
    ls->setBackStyle(0);
    // The out-pointers may be null: the "Изменить a средн" pair is created without being stored in
    // members.
    if (a) *a = la;
    if (s) *s = ls;
}

}  // namespace

lab::ShellTexts shellTexts()
{
    lab::ShellTexts t;
    t.trainerTitle = kTitle;
    t.helpPage = QString::fromUtf8(kHelpDocument);
    t.aboutPicture = QStringLiteral("about.svg");
    return t;
}

// form1_ receives a function that makes the second window, not the window itself. That window
// works on the same state object, so values set in either window are seen by both. Its onReturn
// shows this window again after NF_Click has hidden it.
Form2::Form2(SpurState& state, const lab::Shell& shell, QWidget* parent)
    : lab::LabForm(parent), s_(state), shell_(shell), form1_([this] {
          auto* f = new Form1(s_);
          f->onReturn = [this] { show(); };
          return f;
      })
{
    setObjectName(QStringLiteral("Form2"));
    // Set before the controls exist, because the scroll bar handlers format their numbers with
    // this separator.
    s_.DecimalSeparator = lab::decimalSeparator();
    build();
}

Form2::~Form2() = default;

void Form2::buildMenu()
{
    QMenuBar* bar = menuBar();
    // The actions sit directly on the menu bar without submenus, and the lambda stores each one in
    // its member so that it can be connected below.
    const auto item = [&](QAction*& a, const char* name, const QString& text) {
        a = bar->addAction(text);
        a->setObjectName(QString::fromUtf8(name));
    };
    item(NВыход, "NВыход", QStringLiteral("Выход"));
    item(Nhelp, "Nhelp", QStringLiteral("Справка"));
    item(NGr, "NGr", QStringLiteral("Сохранить график"));
    item(NF, "NF", QStringLiteral("Поражённые частоты"));
    item(Nhelp2, "Nhelp2", QStringLiteral("О программе"));
    connect(NВыход, &QAction::triggered, this, &Form2::NВыход_Click);
    connect(Nhelp, &QAction::triggered, this, &Form2::Nhelp_Click);
    connect(NGr, &QAction::triggered, this, &Form2::NGr_Click);
    connect(NF, &QAction::triggered, this, &Form2::NF_Click);
    connect(Nhelp2, &QAction::triggered, this, &Form2::Nhelp2_Click);
}

// Creates the controls first and attaches the handlers last, so the starting texts and bar
// positions set here don't run handlers that reach for controls not yet made.
void Form2::build()
{
    buildMenu();
    lab::FormAttributes form;
    form.caption = kTitle;
    form.border = lab::BorderStyle::FixedSingle;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(14250, 10215);
    setAttributes(form);
    QWidget* c = client();
    setTimesFont(c, 9.75);

    // wrapCaption comes last because it measures the caption with the font and width set just
    // before it.
    const auto button = [&](QPushButton*& b, const char* name, const QString& text, int l, int t, int h) {
        b = new QPushButton(text, c);
        b->setObjectName(QString::fromUtf8(name));
        setTimesFont(b, 14.25);
        lab::setTwipsGeometry(b, l, t, 2415, h);
        wrapCaption(b);
    };
    button(Command1, "Command1", QStringLiteral("Расчёт номограммы"), 150, 120, 800);

    // --- the a axis of the nomogram ---
    subscriptA(c, QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("min"), 360, 1080, &Label1, &Label2);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("= 0.0000"), 1080, 1110, 1200, 315, 12, true);
    // The two bars start at opposite ends, 0 and 10000, matching the captions "= 0.0000" and "=
    // 1.0000" and the limits that Form_Load writes into the state.
    HScroll1 = hscroll(c, QStringLiteral("HScroll1"), 360, 1560, 1815, 0);
    subscriptA(c, QStringLiteral("Label4"), QStringLiteral("Label5"), QStringLiteral("max"), 360, 1980, &Label4, &Label5);
    Label6 = label(c, QStringLiteral("Label6"), QStringLiteral("= 1.0000"), 1080, 2010, 1200, 315, 12, true);
    HScroll2 = hscroll(c, QStringLiteral("HScroll2"), 360, 2460, 1815, 10000);

    button(Command3, "Command3", QStringLiteral("Границы зон"), 135, 2880, 800);
    button(Command2, "Command2", QStringLiteral("Спектральная диаграмма"), 135, 3780, 795);

    // Shared by two calculations: Command1_Click fills it with the nomogram's text and
    // Command3_Click replaces that with the zone list.
    Text2 = new lab::TextArea(QStringLiteral("Text2"), c);
    setTimesFont(Text2, 12);
    Text2->setToolTip(QStringLiteral("Отображение рабочих зон"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lab::setTwipsGeometry(Text2, 120, 4680, 2415, 2385);

    // --- the two overlapping pictures ---
    const QString pictureTip = QStringLiteral("Отображение результата расчета номограммы и спектральной диаграммы");
    // Both pictures get the same place, size and font. The click handlers hide one whenever they
    // show the other, and shownPicture relies on that.
    for (lab::Canvas** p : {&Picture1, &Picture6}) {
        *p = picture(c, p == &Picture1 ? QStringLiteral("Picture1") : QStringLiteral("Picture6"), {}, 2670, 120,
                     kPictureWidth, kPictureHeight);
        (*p)->setToolTip(pictureTip);
        (*p)->setBorderStyle(1);
        (*p)->setFontName(QStringLiteral("Times New Roman"));
        (*p)->setFontSize(9.75);
        (*p)->setFontBold(true);
    }
    // Without tracking Qt reports moves only while a button is held down, and the readout has to
    // follow a free pointer.
    Picture6->setMouseTracking(true);
    // A child of Picture6, so its position is in that picture's own twips and it disappears with
    // the picture. Auto size makes its width follow the caption, which Picture6_MouseMove measures
    // before placing it.
    Label14 = label(Picture6, QStringLiteral("Label14"), QString(), 0, 0, 300, 255, 9.75, true);
    Label14->setBorderStyle(1);
    Label14->setAutoSize(true);

    // --- formulas ---
    for (int k = 0; k < 4; ++k) {
        // The four formulas lie on top of each other in one place. Entry k belongs to conversion
        // type k + 1, so this order must match the option captions in buildFrames.
        static const char* const texts[] = {
            "Fпч.н = Fпч/Fв = (Fг - Fс)/Fв = 1 - a; Fг > Fс; Fв = Fг; a = Fс/Fг",
            "Fпч.н = Fпч/Fв = (Fг-Fс)/Fв = 1- a;  Fс > Fг; Fв = Fс; a = Fг/Fс",
            "Fпч.н = Fпч/Fв = (Fг + Fс)/Fв = 1 + a; Fг > Fс; Fв = Fг; a = Fс/Fг",
            "Fпч.н = Fпч/Fв = (Fг + Fс)/Fв = 1 + a; Fс > Fг; Fв = Fс; a = Fг/Fс",
        };
        lab::LabLabel* l = label(c, QStringLiteral("Label%1").arg(7 + k), QString::fromUtf8(texts[k]), 5310, 7245,
                                 5085, 735, 15.75);
        // VB colours hold red in the lowest byte, so 0x000000FF is pure red.
        l->setForeColor(lab::vbColor(0x000000FF));
        l->setBorderStyle(1);
        l->setAlignmentVb(2);
        l->setWordWrap(true);
        FormulaLabels[std::size_t(k)] = l;
    }
    Picture2 = picture(c, QStringLiteral("Picture2"), QStringLiteral("formula2.svg"), 10740, 7245, 3405, 720);
    // The two harmonic numbers are typed straight into the formula: both boxes are children of
    // Picture2 and are placed over its drawing.
    Text1 = textBox(Picture2, QStringLiteral("Text1"), QStringLiteral("1"), 1320, 25, 375, 585, 20.25);
    Text3 = textBox(Picture2, QStringLiteral("Text3"), QStringLiteral("1"), 2400, 25, 375, 585, 20.25);
    for (lab::TextCell* t : {Text1, Text3}) t->setAlignmentVb(2);
    // Picture3 and Picture4 share nearly the same place; Option1_Click shows the one that fits the
    // conversion type and hides the other.
    Picture3 = picture(c, QStringLiteral("Picture3"), QStringLiteral("formula3.svg"), 10740, 8010, 3405, 720);
    Picture4 = picture(c, QStringLiteral("Picture4"), QStringLiteral("formula4.svg"), 10770, 8010, 3405, 720);

    buildFrames();
    attachHandlers();
}

void Form2::buildFrames()
{
    QWidget* c = client();
    // Frames are placed on the client area, while the controls made with a frame as parent count
    // their twips from that frame's corner.
    const auto frame = [&](const char* name, const QString& caption, int l, int t, int w, int h, double size) {
        auto* f = new lab::LabFrame(QString::fromUtf8(name), caption, c);
        setTimesFont(f, size);
        lab::setTwipsGeometry(f, l, t, w, h);
        return f;
    };

    // --- working zone ---
    Frame2 = frame("Frame2", QStringLiteral("Установка параметров рабочей зоны"), 180, 7290, 4845, 2820, 14.25);
    Label13 = label(Frame2, QStringLiteral("Label13"), QStringLiteral("Номер"), 150, 480, 800, 315);
    // Starts empty, so the first selectZoneOne finds a text other than "1" and its setText raises
    // the change that fits the zone.
    Text6 = textBox(Frame2, QStringLiteral("Text6"), QString(), 1080, 420, 600, 405, 12,
                    QStringLiteral("Ввести номер рабочей зоны"));
    subscriptA(Frame2, QStringLiteral("Label11"), QStringLiteral("Label12"), QStringLiteral("средн"), 150, 1020,
               &Label11, &Label12);
    Text4 = textBox(Frame2, QStringLiteral("Text4"), QStringLiteral("0"), 1080, 1020, 1365, 405, 12,
                    QStringLiteral("Среднее значение нормированной частоты в рабочей зоне"));
    Picture5 = picture(Frame2, QStringLiteral("Picture5"), QStringLiteral("formula5.svg"), 2640, 400, 2085, 600);
    Text5 = textBox(Frame2, QStringLiteral("Text5"), QStringLiteral("0"), 3150, 1020, 1230, 405, 12,
                    QStringLiteral("Отклонение частоты от среднего значения"));
    Label16 = label(Frame2, QStringLiteral("Label16"), QStringLiteral("Изменить "), 150, 1740, 1110, 315);
    subscriptA(Frame2, QStringLiteral("Label18"), QStringLiteral("Label19"), QStringLiteral("средн"), 1260, 1620);
    // The full range is a starting value; fitWorkingZone narrows this bar and HScroll3 to the
    // chosen zone.
    HScroll4 = hscroll(Frame2, QStringLiteral("HScroll4"), 1080, 2115, 1365, 0);
    Label17 = label(Frame2, QStringLiteral("Label17"), QStringLiteral("Изменить"), 2580, 1740, 1110, 315);
    Picture7 = picture(Frame2, QStringLiteral("Picture7"), QStringLiteral("delta.svg"), 3720, 1680, 330, 360);
    HScroll3 = hscroll(Frame2, QStringLiteral("HScroll3"), 3150, 2115, 1230, 10000);

    // --- measurement ---
    Frame3 = frame("Frame3", QStringLiteral("Измерение"), 5100, 8100, 2355, 1995, 14.25);
    Check1 = new lab::LabCheckBox(QStringLiteral("Check1"), QStringLiteral("Включить"), Frame3);
    setTimesFont(Check1, 12);
    lab::setTwipsGeometry(Check1, 150, 360, 2000, 315);
    // Indexes run from 1, as the handlers expect, so slot 0 isn't filled. The tops are 720 and
    // 1080, continuing the 360-twip spacing from the check box.
    for (int k = 1; k <= 2; ++k) {
        auto* o = new lab::LabOptionButton(QStringLiteral("Option2(%1)").arg(k),
                                           k == 1 ? QStringLiteral("Нормировать") : QStringLiteral("Денормировать:"),
                                           Frame3);
        setTimesFont(o, 12);
        lab::setTwipsGeometry(o, 150, 360 + 360 * k, 2100, 315);
        Option2[std::size_t(k)] = o;
    }
    Label20 = label(Frame3, QStringLiteral("Label20"), QStringLiteral("Fc ="), 150, 1530, 600, 315);
    Text7 = textBox(Frame3, QStringLiteral("Text7"), QStringLiteral("1"), 720, 1440, 1000, 420, 14.25,
                    QStringLiteral("Ввести значение рабочей частоты"));
    Text7->setAlignmentVb(2);
    Label15 = label(Frame3, QStringLiteral("Label15"), QStringLiteral("кГц"), 1770, 1530, 500, 315);

    // --- conversion type ---
    Frame1 = frame("Frame1", QStringLiteral("Выбор преобразования"), 7530, 8100, 3180, 2010, 14.25);
    static const char* const types[] = {"Верхнее вниз", "Нижнее вниз", "Верхнее вверх", "Нижнее вверх"};
    // k is both the button's index and the number stored as ConversionType, while the caption
    // table counts from 0. The tops come out at 330, 720, 1110 and 1500.
    for (int k = 1; k <= 4; ++k) {
        auto* o = new lab::LabOptionButton(QStringLiteral("Option1(%1)").arg(k), QString::fromUtf8(types[k - 1]),
                                           Frame1);
        setTimesFont(o, 12);
        lab::setTwipsGeometry(o, 240, 330 + 390 * (k - 1), 2800, 315);
        Option1[std::size_t(k)] = o;
    }

    // --- signal frequencies ---
    Frame4 = frame("Frame4", QStringLiteral("Частоты сигналов"), 10800, 8790, 3345, 1305, 9.75);
    // Each row holds the addresses of two members, so the loop below can fill Label21 to Label26
    // although their numbers don't follow the order on screen.
    const struct {
        const char* name;
        const char* text;
        const char* valueName;
        lab::LabLabel** caption;
        lab::LabLabel** value;
    } rows[] = {
        {"Label22", "Fпч =", "Label23", &Label22, &Label23},
        {"Label24", "Fc =", "Label21", &Label24, &Label21},
        {"Label26", "Fг =", "Label25", &Label26, &Label25},
    };
    for (int r = 0; r < 3; ++r) {
        const int y = 270 + 330 * r;
        *rows[r].caption = label(Frame4, QString::fromUtf8(rows[r].name), QString::fromUtf8(rows[r].text), 150, y,
                                 800, 315, 12, true);
        *rows[r].value = label(Frame4, QString::fromUtf8(rows[r].valueName), QString(), 1000, y, 2250, 315, 12, true);
    }
    // Labels on a frame show the frame's own face, as they did on the old
    // forms, where both had the same colour.
    for (lab::LabFrame* f : {Frame2, Frame3, Frame4})
        for (lab::LabLabel* l : f->findChildren<lab::LabLabel*>()) l->setBackStyle(0);
}

// Buttons and menu items use Qt signals, the lab controls plain callbacks. The numeric boxes hand
// their handlers an accepted number, whereas Text6 reports every change of text and Text6_Change
// does its own checking against the zones.
void Form2::attachHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    HScroll1->onChange = [this] { HScroll1_Change(); };
    HScroll2->onChange = [this] { HScroll2_Change(); };
    HScroll3->onChange = [this] { HScroll3_Change(); };
    HScroll4->onChange = [this] { HScroll4_Change(); };
    // n and m are harmonic numbers: whole numbers only.
    lab::attachNumericEntry(Text1, lab::rulesReceiverCount(0, 9, "1"), [this](float v) { Text1_Accepted(v); });
    lab::attachNumericEntry(Text3, lab::rulesReceiverCount(0, 9, "1"), [this](float v) { Text3_Accepted(v); });
    lab::attachNumericEntry(Text4, lab::rulesReceiver(0, 5000, "0"), [this](float v) { Text4_Accepted(v); });
    lab::attachNumericEntry(Text5, lab::rulesReceiver(0, 5000, "0"), [this](float v) { Text5_Accepted(v); });
    lab::attachNumericEntry(Text7, lab::rulesReceiver(0, 15000, "1"), [this](float v) { Text7_Accepted(v); });
    Text6->onChange = [this] { Text6_Change(); };
    // k is captured by value, since the loop variable is gone by the time a button is clicked.
    for (int k = 1; k <= 4; ++k) Option1[std::size_t(k)]->onClick = [this, k] { Option1_Click(k); };
    for (int k = 1; k <= 2; ++k) Option2[std::size_t(k)]->onClick = [this, k] { Option2_Click(k); };
    Picture6->onMouseMove = [this](int, int, double x, double y) { Picture6_MouseMove(x, y); };
}

// Sets the starting position: the whole a axis from 0 to 1, the first conversion type, normalised
// readout and an empty nomogram picture in front.
void Form2::Form_Load()
{
    s_.AMax = 1;
    s_.AMin = 0;
    Option1[1]->setValue(true);
    Option2[1]->setValue(true);
    Text7->setEnabled(false);
    // The counts are read from the boxes, so state and screen agree from the start; with the texts
    // from build both are 1.
    s_.SignalHarmonicCount = lab::cint(lab::vbVal(Text1->text().toStdString()));
    s_.LoHarmonicCount = lab::cint(lab::vbVal(Text3->text().toStdString()));
    FormulaLabels[0]->show();
    Picture3->show();
    for (int k = 1; k < 4; ++k) FormulaLabels[std::size_t(k)]->hide();
    Picture4->hide();
    Picture6->hide();
    // The buttons open in steps: a harmonic number above 0 enables Command1, a nomogram enables
    // Command3, and zone boundaries enable Command2.
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    // Zone settings open once boundaries have been calculated. Measuring opens with the spectral
    // diagram and closes again when a nomogram is drawn, as it reads from Picture6.
    Frame2->setInputEnabled(false);
    Frame3->setInputEnabled(false);
    Check1->setValue(lab::vbUnchecked);
    Label14->hide();
}

// isHidden looks at the picture's own hide flag, so the answer stays right even while the whole
// window is hidden; isVisible would then be false for both pictures.
lab::Canvas* Form2::shownPicture() const { return Picture1->isHidden() ? Picture6 : Picture1; }

bool Form2::denormalised() const { return Option2[2]->value(); }

// A zone lies between two neighbouring boundaries, so n boundaries give n - 1 zones and two are
// the least that make one.
bool Form2::zonesExist() const { return s_.ZoneBoundaries.size() >= 2; }

// The diagram needs a zone: with none there is nothing to draw.
void Form2::enableDiagramButton() { Command2->setEnabled(zonesExist()); }

void Form2::showFrequencies(const FrequencyLabels& l)
{
    Label23->setCaption(q(l.intermediate));
    Label21->setCaption(q(l.signal));
    Label25->setCaption(q(l.lo));
}

// --- the checked boxes ---

void Form2::Text1_Accepted(float value)
{
    // A new harmonic number outdates the zones, so Command3 waits for the next nomogram run. A
    // value of 0 leaves Command1 as it was.
    s_.SignalHarmonicCount = lab::cint(value);
    if (s_.SignalHarmonicCount > 0) Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

void Form2::Text3_Accepted(float value)
{
    // The same steps as Text1_Accepted, for the other harmonic number.
    s_.LoHarmonicCount = lab::cint(value);
    if (s_.LoHarmonicCount > 0) Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

void Form2::Text4_Accepted(float value)
{
    // A typed mean is also taken as the signal frequency and copied to Text7. HScroll4 isn't
    // moved, so state and bar may differ from here on; fitWorkingZone allows for that.
    s_.WorkingFrequency = value;
    s_.SignalFrequency = value;
    Text7->setText(q(lab::vbStr(value)));
    enableDiagramButton();
}

void Form2::Text5_Accepted(float value)
{
    // As with Text4, the matching bar, HScroll3, stays where it is.
    s_.FrequencyDeviation = value;
    enableDiagramButton();
}

void Form2::Text7_Accepted(float value)
{
    // In denormalised mode the typed number is passed on as the signal frequency; the normalised
    // readout is made from the state alone.
    showFrequencies(denormalised() ? DenormalisedReadout(s_, value, "0.000") : NormalisedReadout(s_));
}

// --- scroll bars ---

void Form2::HScroll1_Change()
{
    // The lower limit must stay under the upper one or the axis has no width. With AMax at 0.5,
    // position 5000 gives 0.5, which is pulled back one step to 0.4999.
    s_.AMin = float(HScroll1->value() / 10000.0);
    if (s_.AMin >= s_.AMax) s_.AMin = float(double(s_.AMax) - 0.0001);
    // Each bar limits the other: HScroll2 can't be moved below this position, and HScroll2_Change
    // caps this bar in the same way.
    HScroll2->setMin(HScroll1->value());
    Label3->setCaption(QStringLiteral("= ") + q(lab::vbFormat(s_.AMin, "0.0000", s_.DecimalSeparator)));
    s_.ScaleXMin = s_.AMin;
}

void Form2::HScroll2_Change()
{
    // Mirror of HScroll1_Change: with AMin at 0.5, position 5000 gives 0.5 and is pushed up one
    // step to 0.5001.
    s_.AMax = float(HScroll2->value() / 10000.0);
    if (s_.AMax <= s_.AMin) s_.AMax = float(double(s_.AMin) + 0.0001);
    HScroll1->setMax(HScroll2->value());
    s_.ScaleXMax = s_.AMax;
    Label6->setCaption(QStringLiteral("= ") + q(lab::vbFormat(s_.AMax, "0.0000", s_.DecimalSeparator)));
}

void Form2::HScroll3_Change()
{
    // Position 250 gives a deviation of 0.025, shown in Text5 with four decimals and the system's
    // decimal separator.
    s_.FrequencyDeviation = float(HScroll3->value() / 10000.0);
    Text5->setText(q(lab::vbFormat(s_.FrequencyDeviation, "0.0000", s_.DecimalSeparator)));
}

void Form2::HScroll4_Change()
{
    s_.WorkingFrequency = float(HScroll4->value() / 10000.0);
    Text4->setText(q(lab::vbFormat(s_.WorkingFrequency, "0.0000", s_.DecimalSeparator)));
}

// --- working zone ---

void Form2::Text6_Change()
{
    // A number beyond 16 bits is no zone either (instead of an overflow).
    // The zone number is read whole: "2abc" or "1.5" is no zone number
    // either (an empty box is zone 0).
    const lab::EntryReading read = lab::readEntryWhole(Text6->text().toStdString(), {.wholeOnly = true});
    const bool number = read.ok() || read.problem == lab::EntryProblem::Empty;
    // 1e300 stands for "not a number" and fails the range test below, so unreadable text and
    // numbers that are too large are refused in the same way.
    const double v = number ? read.value : 1e300;
    // Tested before the cast, because converting a double outside the 16-bit range is undefined.
    // "40000" is refused here and WorkingZone keeps its earlier value.
    const bool fits = std::abs(v) < 32768;
    if (fits) s_.WorkingZone = static_cast<std::int16_t>(v);
    // The order matters: zoneExists runs only when the number fitted and was stored just above.
    if (!fits || !zoneExists(s_.ZoneBoundaries, s_.WorkingZone)) {
        lab::MsgBox(kZoneMessage);
        // Changing the text to "1" raises this handler again, and that nested run fits zone 1; the
        // outer one has nothing left to do and returns.
        Text6->setText(QStringLiteral("1"));
        return;
    }
    Command2->setEnabled(true);
    fitWorkingZone();
}

// Moves both bars to the current zone, and through their handlers the state and the boxes Text4
// and Text5. WorkingZone must already have passed zoneExists, because it is used as an index
// without a check.
void Form2::fitWorkingZone()
{
    // Zones count from 1 and boundaries from 0: zone 1 lies between boundaries 0 and 1, zone 3
    // between 2 and 3.
    const ZoneFit z = fitZone(s_.ZoneBoundaries[s_.WorkingZone - 1], s_.ZoneBoundaries[s_.WorkingZone]);
    // Limits go in before the value, so that the value is set against the new zone's range and not
    // the previous one's.
    HScroll4->setMin(z.h4Min);
    HScroll4->setMax(z.h4Max);
    HScroll4->setValue(z.h4Value);
    HScroll3->setMin(z.h3Min);
    HScroll3->setMax(z.h3Max);
    HScroll3->setValue(z.h3Value);
    // A bar already at the middle raised no change: the values typed since
    // then still go back to the zone's middle and half width.
    if (s_.WorkingFrequency != float(z.h4Value / 10000.0)) HScroll4_Change();
    // The exact comparison of floats works because both sides come from the same division by
    // 10000.0 and the same narrowing as in the handler.
    if (s_.FrequencyDeviation != float(z.h3Value / 10000.0)) HScroll3_Change();
}

// Setting a text equal to the present one raises no change. When the box already says "1" the
// handler is called directly, or new boundaries would leave the bars fitted to the old zone 1.
void Form2::selectZoneOne()
{
    if (Text6->text() != QStringLiteral("1"))
        Text6->setText(QStringLiteral("1"));
    else
        Text6_Change();
}

// --- options ---

void Form2::Option1_Click(int index)
{
    // The frequencies shown belong to the previous conversion type; Command2_Click shows the frame
    // again with new ones.
    Frame4->hide();
    s_.ConversionType = static_cast<std::int16_t>(index);
    // Type 3 shows FormulaLabels[2] and hides the other three.
    for (int k = 1; k <= 4; ++k) FormulaLabels[std::size_t(k - 1)]->setVisible(k == index);
    const bool signalA = signalTimesA(index);
    Picture3->setVisible(signalA);
    Picture4->setVisible(!signalA);
    // Zones and diagram depend on the conversion type, so the user has to start again from the
    // nomogram.
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

void Form2::Option2_Click(int index)
{
    // Read first, because both branches overwrite Text7: SignalFrequency takes what stood in the
    // box before the switch.
    s_.SignalFrequency = float(lab::vbVal(Text7->text().toStdString()));
    if (index == 2) {
        Text7->setText(QStringLiteral("1"));
        Text7->setEnabled(true);
        Label15->show();
        showFrequencies(DenormalisedReadout(s_, s_.SignalFrequency, "0.00"));
    } else {
        // A normalised frequency has no unit, so the kHz label goes, and the locked Text7 just
        // repeats the zone mean from Text4.
        Text7->setEnabled(false);
        Text7->setText(Text4->text());
        Label15->hide();
        showFrequencies(NormalisedReadout(s_));
    }
}

// Shows the readout while measuring is switched on and the model returns a text for the pointer's
// X; otherwise the label is hidden. Y takes part in placing the label but not in choosing its
// text.
void Form2::Picture6_MouseMove(double X, double Y)
{
    if (Check1->value() != lab::vbChecked) {
        Label14->hide();
        return;
    }
    const float fc = float(lab::vbVal(Text7->text().toStdString()));
    const std::optional<std::string> text = CursorReadoutText(s_, X, denormalised(), fc);
    if (!text) {
        Label14->hide();
        return;
    }
    Label14->show();
    // The caption is set before the geometry is read, since the label resizes itself to the text
    // and the placing needs the new width and height.
    Label14->setCaption(q(*text));
    const QRect g = lab::twipsGeometry(Label14);
    const LabelPlace p = PlaceCursorReadout(s_, X, Y, kPictureWidth, g.width(), g.height());
    // Halves go to the even neighbour, as in VB: 2.5 becomes 2 and 3.5 becomes 4.
    lab::moveTwips(Label14, int(lab::roundHalfEven(p.left)), int(lab::roundHalfEven(p.top)));
}

// --- the three calculations ---

void Form2::Command1_Click()
{
    // Measuring reads the spectral diagram, which this run hides.
    Frame3->setInputEnabled(false);
    Picture1->show();
    Picture6->hide();
    // Lifts the limit that Command2_Click may have put on this bar.
    HScroll2->setMax(10000);
    Command3->setEnabled(true);
    // The nomogram is a function of the conversion type, the limits, the a
    // axis and the font size: the same set-up again gives the same scale,
    // list and picture, drawn from the same box state on the same base.
    NomogramSetUp setUp{s_.ConversionType, s_.SignalHarmonicCount, s_.LoHarmonicCount, s_.AMin, s_.AMax,
                        s_.DecimalSeparator, picture1FontSize_, Picture1->drawFont(), Picture1->foreColor(),
                        Picture1->backColor(), Picture1->size(), Picture1->devicePixelRatioF(),
                        Picture1->drawMode(), Picture1->drawStyle()};
    // The whole set-up must be equal for a hit. Any further input the drawing comes to depend on
    // has to join NomogramSetUp, or an outdated picture would be put back.
    const auto* kept =
        lab::findKept(nomograms_, [&](const std::unique_ptr<NomogramShown>& k) { return k->setUp == setUp; });
    Picture1->cls();
    if (kept) {
        // A hit restores everything a fresh drawing would leave behind, not just the image: the
        // scale and list in the state, Text2, and the canvas's font size, colour, pen width and
        // position, which later drawing carries on from.
        const NomogramShown& n = **kept;
        // Assigns just the PlotScale part of the state, so zones, harmonic numbers and the working
        // frequency keep their values.
        static_cast<PlotScale&>(s_) = n.plot;
        s_.CombinationList = n.list;
        Picture1->putOpaqueImage(n.image);
        Picture1->setFontSize(n.fontSize);
        Picture1->setForeColor(n.foreColor);
        Picture1->setDrawWidth(n.drawWidth);
        Picture1->setCurrentX(n.x);
        Picture1->setCurrentY(n.y);
        Text2->setText(n.text2);
        return;
    }
    // The plot's foot on the foot of the drawing area, inside the picture's
    // sunken border (2 pixels a side): at the box's outer 6975 twips the
    // a-axis labels, 250 above the foot, were cut at the bottom.
    const int drawnHeight = lab::pixelsToTwips(Picture1->clientRect().height());
    WorkerPool& pool = WorkerPool::shared();
    // Text2 is filled while the lines are painted.
    QString text2;
    // The line storage is lent to the call by move and taken back below, so nomogramLines_ must
    // not be read in between. The callback fills the local text2 through a reference, and the kept
    // copy needs it afterwards.
    CompactNomogram pic = buildAndDrawNomogram(Picture1, s_, kPictureWidth, drawnHeight, picture1FontSize_, pool,
                                               std::move(nomogramLines_), &nomogramLayers_,
                                               [&](const CompactNomogram& n) {
                                                   text2 = q(n.text2);
                                                   Text2->setText(text2);
                                               },
                                               &nomogramGrids_);
    nomogramLines_ = std::move(pic.lines);
    // Only an opaque picture in copy mode can be put back whole.
    if (setUp.back.alpha() == 255 && setUp.drawMode == 13) {
        // Stored before NGr_Click can print its captions on the picture, so a kept nomogram comes
        // back without a student's name on it.
        lab::newKept(nomograms_, kNomogramsKept) = std::make_unique<NomogramShown>(NomogramShown{
            setUp, static_cast<const PlotScale&>(s_), s_.CombinationList, Picture1->image(), text2,
            Picture1->drawFont().pointSizeF(), Picture1->foreColor(), Picture1->drawWidth(), Picture1->currentX(),
            Picture1->currentY()});
    }
}

// Boundaries depend on the conversion type and the two harmonic numbers, not on the limits of the
// a axis.
void Form2::Command3_Click()
{
    const ZoneBoundaryList z =
        BuildZoneBoundaries(s_.ConversionType, s_.SignalHarmonicCount, s_.LoHarmonicCount, s_.DecimalSeparator);
    s_.ZoneBoundaries = z.boundaries;
    s_.LastZoneBoundary = z.last;
    Text2->setText(q(z.text2));
    // Must follow the storing of the boundaries: it leads to Text6_Change, which checks and fits
    // zone 1 against them.
    selectZoneOne();
    Frame2->setInputEnabled(true);
    // Comes last so that it decides the button's final state: with fewer than two boundaries it
    // ends up disabled.
    enableDiagramButton();
}

void Form2::Command2_Click()
{
    // Checked before anything is hidden or cleared, so a refusal leaves the present picture
    // standing.
    if (!zonesExist()) {
        lab::MsgBox(kZoneMessage);
        Command2->setEnabled(false);
        return;
    }
    Frame3->setInputEnabled(true);
    Frame4->show();
    Picture1->hide();
    Picture6->show();
    Picture6->cls();
    // A readout belongs to the diagram it was read from.
    Label14->hide();
    Frame2->setInputEnabled(true);
    // Falling back to zone 1 works because the check at the top has made sure that there is at
    // least one zone. selectZoneOne also brings the box and the bars into line.
    if (!zoneExists(s_.ZoneBoundaries, s_.WorkingZone)) {
        lab::MsgBox(kZoneMessage);
        s_.WorkingZone = 1;
        selectZoneOne();
    }
    // When nothing is found the bar keeps its limit. The deviation is taken from the text in Text5
    // and not from the state.
    if (const std::optional<int> max = FindNearestCombination(s_, float(lab::vbVal(Text5->text().toStdString()))))
        HScroll2->setMax(*max);
    // The model describes the diagram in the picture's own twips and diagrams_ draws it. The zone
    // and the bars are settled above because the description is built from the state.
    diagrams_.draw(Picture6, BuildSpectralDiagram(s_, kPictureWidth, kPictureHeight));
    Picture6->setDrawWidth(1);
    Picture6->setFontSize(10);
    showFrequencies(ZoneMeanReadout(s_, denormalised(), float(lab::vbVal(Text7->text().toStdString()))));
}

// --- menu ---

void Form2::NВыход_Click()
{
    // Calling an empty std::function throws, so without a callback from the shell the menu item
    // does nothing.
    if (shell_.endProgram) shell_.endProgram();
}

void Form2::Nhelp_Click() { lab::ShowHelpPage(QString::fromUtf8(kHelpDocument)); }

// Redraws the shown picture, prints the captions onto it and saves the result. The redraw clears
// the picture first, so captions from an earlier save don't pile up.
void Form2::NGr_Click()
{
    const std::optional<lab::PictureOwner> owner = lab::askPictureOwnerOrCancel(lab::AskRule::UntilChanged);
    // Cancelling leaves before anything has been redrawn.
    if (!owner) return;
    const std::string surname = owner->surname.toStdString();
    const std::string group = owner->group.toStdString();
    std::vector<CaptionLine> captions;
    // Just one of the two branches does the work: Command2_Click leaves Picture1 hidden, so the
    // second test then fails.
    if (!Picture6->isHidden()) {
        Picture6->setFontSize(10);
        Command2_Click();
        captions = SpectralCaptions(s_, surname, group, denormalised());
    }
    if (!Picture1->isHidden()) {
        // The size is part of the nomogram's set-up, so a picture kept at another size isn't
        // reused. It stays 10 for later runs too.
        picture1FontSize_ = 10;
        Command1_Click();
        captions = NomogramCaptions(s_, surname, group);
    }
    lab::Canvas* shown = shownPicture();
    // Set again after the redraw, which may have left another font size and colour on the canvas.
    shown->setFontSize(10);
    shown->setForeColor(lab::qbColor(kBlack));
    lab::printCaptions(shown, captions);
    const lab::PictureSaveResult saved = lab::savePicture(shown->image(), owner->group, owner->surname);
    if (!saved) lab::MsgBox(saved.error, lab::MsgButtons::OK, lab::MsgIcon::Critical, QStringLiteral("Ошибка!"));
}

void Form2::NF_Click()
{
    // The second window is obtained before this one hides. Its "Вернуться" calls onReturn, which
    // shows this window again.
    Form1* f = form1_.get();
    hide();
    f->showModal();
}

void Form2::Nhelp2_Click() { lab::showAbout(shell_.texts); }

}  // namespace spurfinder
