/*
 * Builds the main window of the tracking trainer and turns the user's moves of sliders, knob,
 * options and menu items into a recalculated plot. The constructor creates the controls, and
 * Form_Load then fills the shared state s_ from the slider positions and makes the first
 * calculation. A handler typically writes its value into s_, refreshes a label and ends in
 * CalcTracking, which runs the model or reuses its last result, then updates Picture8 and the
 * result labels. The heterodyne sliders go through ApplyHeterodyneRanges first, because their
 * limits and steps depend on the band and the tracking mode. Code that draws on Picture8 outside
 * CalcTracking must clear pictureIntact_, otherwise the next calculation may take the marked
 * picture for its own.
 */
#include "trainers/tracking/forms/Form1.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/App.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Knob.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureSaver.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SvgPicture.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ShellMenus.h"

#include <QButtonGroup>

#include <algorithm>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPixmap>
#include <QMenuBar>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>


namespace tracking {

namespace {

// A slider's ends, each set only when it changes (setting one repaints the bar).
void setRange(lab::LabScrollBar* bar, int min, int max)
{
    // The bar is compared before each call, so repeating the same range costs nothing. A new end
    // can push the slider's value, and its onChange then runs before this function returns.
    if (bar->min() != min)
        bar->setMin(min);
    if (bar->max() != max)
        bar->setMax(max);
}

const QString kHelpPage = QStringLiteral("Сопряжение.htm");
const QString kNoneText = QStringLiteral("Нет");

QString q(const std::string& s) { return QString::fromStdString(s); }

// Value labels: framed, red text.
void styleValueLabel(lab::LabLabel* l)
{
    l->setBorderStyle(1);
    // The number has red in its low byte, so 0x000000FF is pure red and not blue.
    l->setForeColor(lab::vbColor(0x000000FF));
    l->setAlignmentVb(2);
}

}  // namespace

lab::ShellTexts shellTexts()
{
    lab::ShellTexts t;
    t.trainerTitle = QStringLiteral("Сопряжение настроек контуров");
    t.helpPage = kHelpPage;
    t.aboutPicture = QStringLiteral("about.svg");
    return t;
}

// The controls stand ready after this, but the element values in s_ are not yet read from the
// sliders; Form_Load does that and must run before the plot means anything.
Form1::Form1(TrackingState& state, lab::RandomSource& random, const lab::Shell& shell, QWidget* parent)
    : lab::LabForm(parent), s_(state), random_(random), shell_(shell)
{
    setObjectName(QStringLiteral("Form1"));
    s_.DecimalSeparator = lab::decimalSeparator();
    build();
}

void Form1::buildMenu()
{
    QMenuBar* bar = menuBar();
    Mnu4 = bar->addAction(QStringLiteral("Выход"));
    Mnu4->setObjectName(QStringLiteral("Mnu4"));
    Mnu1 = bar->addAction(QStringLiteral("Справка"));
    Mnu1->setObjectName(QStringLiteral("Mnu1"));
    Mnu3 = bar->addAction(QStringLiteral("Сохранить рисунок"));
    Mnu3->setObjectName(QStringLiteral("Mnu3"));
    Mnu2 = bar->addAction(QStringLiteral("О программе"));
    Mnu2->setObjectName(QStringLiteral("Mnu2"));
    connect(Mnu4, &QAction::triggered, this, &Form1::Mnu4_Click);
    connect(Mnu1, &QAction::triggered, this, &Form1::Mnu1_Click);
    connect(Mnu3, &QAction::triggered, this, &Form1::Mnu3_Click);
    connect(Mnu2, &QAction::triggered, this, &Form1::Mnu2_Click);
}

// The order matters: controls are created with their starting values, the default options are
// checked, and the handlers are attached last. Attached earlier, they would start calculations
// while later controls do not exist yet.
void Form1::build()
{
    buildMenu();
    lab::FormAttributes form;
    form.caption = QStringLiteral("Сопряжение контуров сигнала и гетеродина");
    form.border = lab::BorderStyle::FixedSingle;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(lab::clientFromFormTwips(13065, 9945, true));
    setAttributes(form);
    QWidget* c = client();
    // Without mouse tracking Qt reports moves only while a button is held. The filter on the next
    // line needs plain moves too, to hide the cursor readout once the pointer has left the plot.
    c->setMouseTracking(true);
    c->installEventFilter(this);

    const auto label = [](QWidget* parent, const QString& name, const QString& text, int l, int t, int w,
                          int h = 255) {
        auto* lb = new lab::LabLabel(name, parent);
        lb->setCaption(text);
        lab::setTwipsGeometry(lb, l, t, w, h);
        return lb;
    };
    const auto valueLabel = [&](QWidget* parent, const QString& name, int l, int t, int w = 870) {
        auto* lb = label(parent, name, QString(), l, t, w, 285);
        styleValueLabel(lb);
        return lb;
    };
    const auto hscroll = [](QWidget* parent, const QString& name, int l, int t, int w, int min, int max,
                            int value) {
        auto* sb = new lab::LabScrollBar(Qt::Horizontal, name, parent);
        sb->setup(min, max, value, 1, 10);
        lab::setTwipsGeometry(sb, l, t, w, 255);
        return sb;
    };
    const auto vscroll = [](QWidget* parent, const QString& name, int l, int t, int h, int min, int max,
                            int value) {
        auto* sb = new lab::LabScrollBar(Qt::Vertical, name, parent);
        sb->setup(min, max, value, 1, 10);
        lab::setTwipsGeometry(sb, l, t, 255, h);
        return sb;
    };

    // --- circuit picture with the tuning knob ---
    Picture7 = new lab::Canvas(QStringLiteral("Picture7"), c);
    lab::setTwipsGeometry(Picture7, 120, 120, 3780, 2880);
    // The filter watches this box's paint events, to notice a change of the screen's pixel ratio
    // and load the circuit again.
    Picture7->installEventFilter(this);
    loadCircuitPicture(QStringLiteral("Схема1.bmp"));
    Picture10 = new QWidget(Picture7);
    Picture10->setObjectName(QStringLiteral("Picture10"));
    lab::setTwipsGeometry(Picture10, 1825, 1860, 720, 720);
    lab::setHandCursor(Picture10);
    Knob1 = new lab::Knob(QStringLiteral("Knob1"), Picture10);
    Knob1->setToolTip(QStringLiteral("Ск"));
    lab::setTwipsGeometry(Knob1, 0, 0, 720, 720);
    // The knob counts tenths of a picofarad: 250 to 2500 is 25 to 250 pF, matching the starting
    // values 25 and 250 of HScroll2 and HScroll6, which later move these ends.
    Knob1->setup(250, 2500, 2500);
    Knob1->setSmallStep(10);
    Label18 = label(Picture7, QStringLiteral("Label18"), QString(), 1825, 2595, 720);
    Label18->setAlignmentVb(2);
    Label18->setBackStyle(0);

    // --- optimal values and errors ---
    Label33 = label(c, QStringLiteral("Label33"), QStringLiteral("Оптимальные параметры контуров:"), 120, 3120, 3780);
    Frame3 = new lab::LabFrame(QStringLiteral("Frame3"), QStringLiteral("Сигнальный"), c);
    lab::setTwipsGeometry(Frame3, 120, 3390, 1870, 1020);
    Frame2 = new lab::LabFrame(QStringLiteral("Frame2"), QStringLiteral("Гетеродинный"), c);
    lab::setTwipsGeometry(Frame2, 2040, 3390, 1940, 1380);
    // One row for each optimum: its frame, its two labels and the address of the member that
    // receives the value label, so the loop fills the members themselves.
    const struct {
        lab::LabFrame* frame;
        const char* captionName;
        const char* caption;
        const char* valueName;
        lab::LabLabel** value;
        int row;
    } results[] = {
        {Frame3, "Label34", "Lс, мкГн", "Label36", &Label36, 0}, {Frame3, "Label35", "Сд, пФ", "Label37", &Label37, 1},
        {Frame2, "Label28", "Lг, мкГн", "Label29", &Label29, 0}, {Frame2, "Label30", "Спар, пФ", "Label31", &Label31, 1},
        {Frame2, "Label27", "Спосл, пФ", "Label32", &Label32, 2},
    };
    for (const auto& r : results) {
        // Rows are 360 apart and a value label is 285 high. Row 2 starts at 1020 and ends at 1305,
        // still inside the 1380 of Frame2; Frame3 is shorter and has room for rows 0 and 1.
        const int y = 300 + 360 * r.row;
        const bool signal = r.frame == Frame3;
        label(r.frame, QString::fromUtf8(r.captionName), QString::fromUtf8(r.caption), signal ? 100 : 90, y + 30,
              signal ? 820 : 990);
        // An optimum of any size stays whole: the label's font shrinks for
        // a value wider than the label.
        *r.value = valueLabel(r.frame, QString::fromUtf8(r.valueName), signal ? 940 : 1090, y, signal ? 860 : 790);
        (*r.value)->setShrinkToFit(true);
    }
    label(c, QStringLiteral("Label21"), QStringLiteral("Теоретическая максимальная ошибка, кГц"), 120, 4850, 2900,
          420)->setWordWrap(true);
    Label22 = valueLabel(c, QStringLiteral("Label22"), 3050, 4900);
    Label22->setShrinkToFit(true);
    label(c, QStringLiteral("Label1"), QStringLiteral("Реальная максимальная ошибка, кГц"), 120, 5330, 2900, 420)
        ->setWordWrap(true);
    Label2 = valueLabel(c, QStringLiteral("Label2"), 3050, 5380);
    Label2->setShrinkToFit(true);

    // --- the plot and its scales ---
    Label24 = label(c, QStringLiteral("Label24"), QStringLiteral("F, кГц"), 4350, 60, 900);
    Picture8 = new lab::Canvas(QStringLiteral("Picture8"), c);
    // CalcTracking hands the model the same two constants, so the coordinates it computes fit this
    // box. Change the size through the constants, not here.
    lab::setTwipsGeometry(Picture8, 4350, 330, kPicture8Width, kPicture8Height);
    Picture8->setBorderStyle(1);
    Picture8->setMouseTracking(true);
    // A child of the plot, so it lies over the curves without being part of their pixels.
    // CalcTracking shows or hides it and Timer1 makes it blink.
    Label26 = label(Picture8, QStringLiteral("Label26"),
                    QStringLiteral("Одна из границ заданного рабочего диапазона расположена за пределами "
                                   "рассчитанного диапазона !!!"),
                    300, 1700, 7995, 1300);
    Label26->setWordWrap(true);
    Label26->setAlignmentVb(2);
    Label26->setBackStyle(0);
    Label26->setForeColor(lab::vbColor(0x000000FF));
    {
        QFont f = Label26->font();
        f.setPointSizeF(14.25);
        f.setBold(true);
        Label26->setFont(f);
    }
    Label26->hide();
    // Being a child of Picture8, it is placed in the plot's own coordinates, the same ones the
    // mouse handler receives.
    Label25 = label(Picture8, QStringLiteral("Label25"), QString(), 0, 0, 1500);
    Label25->setAutoSize(true);  // one line, as wide as the readout
    Label25->setBorderStyle(1);
    Label25->setBackColor(lab::vbColor(0x00E1FFFF));
    Label25->hide();

    // VScroll1 and VScroll2 share one place: the first belongs to the frequency plot, the second
    // to the error graph, and CalcTracking shows one of them.
    VScroll1 = vscroll(c, QStringLiteral("VScroll1"), 4060, 330, 2450, 100, 5000, 100);
    VScroll2 = vscroll(c, QStringLiteral("VScroll2"), 4060, 330, 2450, 100, 30000, 100);
    VScroll2->hide();
    VScroll3 = vscroll(c, QStringLiteral("VScroll3"), 4060, 2935, 2450, 0, 15000, 15000);
    // The two X scale bars have ranges that never meet, 0 to 49 and 50 to 500, so the left end of
    // the scale stays below the right end without a check. HScroll2 and HScroll6 keep the minimum
    // and maximum of the tuning capacitor apart in the same way.
    HScroll3 = hscroll(c, QStringLiteral("HScroll3"), 4350, 5430, 4200, 0, 49, 0);
    HScroll7 = hscroll(c, QStringLiteral("HScroll7"), 8745, 5430, 4200, 50, 500, 500);
    Check2 = new lab::LabCheckBox(QStringLiteral("Check2"), QStringLiteral("Автовыбор масштаба по оси X"), c);
    lab::setTwipsGeometry(Check2, 4350, 5760, 3500, 255);
    Command1 = new QPushButton(QStringLiteral("График ошибки сопряжения"), c);
    Command1->setObjectName(QStringLiteral("Command1"));
    lab::setTwipsGeometry(Command1, 7950, 5715, 2900, 345);
    Command2 = new QPushButton(QStringLiteral("Вернуться"), c);
    // Placed exactly over Command1. Form_Load and the two click handlers keep one of the pair
    // visible.
    Command2->setObjectName(QStringLiteral("Command2"));
    lab::setTwipsGeometry(Command2, 7950, 5715, 2900, 345);
    Check1 = new lab::LabCheckBox(QStringLiteral("Check1"), QStringLiteral("Измерение"), c);
    lab::setTwipsGeometry(Check1, 10900, 5760, 1440, 255);
    Label23 = label(c, QStringLiteral("Label23"), QStringLiteral("С, пФ"), 12380, 5760, 560);

    // --- element sliders ---
    const int rows[] = {6240, 6690, 7140, 7590};
    // Both controls are returned through references to the members. The value label is 30 higher
    // than the bar and starts 15 above it, so their middles agree: in row 0 the bar spans 6240 to
    // 6495 and the label 6225 to 6510.
    const auto sliderRow = [&](int x, int row, const QString& capName, const QString& caption,
                               const QString& scrollName, int min, int max, int value, const QString& valueName,
                               lab::LabScrollBar*& scroll, lab::LabLabel*& value_) {
        label(c, capName, caption, x, rows[row] + 15, 1380);
        scroll = hscroll(c, scrollName, x + 1400, rows[row], 1750, min, max, value);
        value_ = valueLabel(c, valueName, x + 3200, rows[row] - 15, 820);
    };
    sliderRow(120, 0, QStringLiteral("Label3"), QStringLiteral("Lc, мкГн"), QStringLiteral("HScroll5"), 100, 10000,
              1000, QStringLiteral("Label9"), HScroll5, Label9);
    // This slider counts hundredths of a picofarad: its range of 10 to 20000 is 0.1 to 200 pF and
    // the starting 100 is 1 pF.
    sliderRow(120, 1, QStringLiteral("Label4"), QStringLiteral("Cд, пФ"), QStringLiteral("HScroll1"), 10, 20000, 100,
              QStringLiteral("Label10"), HScroll1, Label10);
    sliderRow(120, 2, QStringLiteral("Label5"), QStringLiteral("Cк.мин, пФ"), QStringLiteral("HScroll2"), 1, 49, 25,
              QStringLiteral("Label11"), HScroll2, Label11);
    sliderRow(120, 3, QStringLiteral("Label6"), QStringLiteral("Ск.макс, пФ"), QStringLiteral("HScroll6"), 50, 500,
              250, QStringLiteral("Label12"), HScroll6, Label12);
    sliderRow(4350, 0, QStringLiteral("Label19"), QStringLiteral("Fпч, кГц"), QStringLiteral("HScroll10"), 0, 1000,
              500, QStringLiteral("Label20"), HScroll10, Label20);
    sliderRow(4350, 1, QStringLiteral("Label7"), QStringLiteral("Lг, мкГн"), QStringLiteral("HScroll8"), 100, 10000,
              500, QStringLiteral("Label15"), HScroll8, Label15);
    sliderRow(4350, 2, QStringLiteral("Label8"), QStringLiteral("Cпосл, пФ"), QStringLiteral("HScroll4"), 100, 20000,
              10000, QStringLiteral("Label16"), HScroll4, Label16);
    sliderRow(4350, 3, QStringLiteral("Label13"), QStringLiteral("Cпар, пФ"), QStringLiteral("HScroll9"), 100, 30000,
              1000, QStringLiteral("Label17"), HScroll9, Label17);
    label(c, QStringLiteral("Label40"), QStringLiteral("Fc.мин, кГц"), 120, 8100, 1380);
    Label39 = valueLabel(c, QStringLiteral("Label39"), 1520, 8085, 1000);
    label(c, QStringLiteral("Label41"), QStringLiteral("Fc.макс, кГц"), 120, 8520, 1380);
    Label38 = valueLabel(c, QStringLiteral("Label38"), 1520, 8505, 1000);

    // --- choices ---
    Frame6 = new lab::LabFrame(QStringLiteral("Frame6"), QStringLiteral("Диапазоны"), c);
    lab::setTwipsGeometry(Frame6, 8600, 6150, 4300, 1000);
    for (int k = 1; k <= kBandCount; ++k) {
        auto* o = new lab::LabOptionButton(QStringLiteral("Option4(%1)").arg(k), q(kBandNames[std::size_t(k - 1)]),
                                           Frame6);
        // Five buttons to a row: k = 7 gives column 1, so x = 950, in the second row at y = 630.
        // There is room for ten; an eleventh would land on the sixth.
        lab::setTwipsGeometry(o, 120 + ((k - 1) % 5) * 830, k <= 5 ? 300 : 630, 800, 255);
        // The array is indexed by the band number itself, from 1, and element 0 is not filled
        // here. Option2 and Option3 follow the same rule, while Option1 starts at 0.
        Option4[std::size_t(k)] = o;
    }
    Frame4 = new lab::LabFrame(QStringLiteral("Frame4"), QStringLiteral("Количество точек точного сопряжения"), c);
    lab::setTwipsGeometry(Frame4, 8600, 7250, 4300, 1000);
    for (int k = 1; k <= 3; ++k) {
        auto* o = new lab::LabOptionButton(QStringLiteral("Option2(%1)").arg(k), QString::number(k), Frame4);
        lab::setTwipsGeometry(o, 150 + (k - 1) * 620, 450, 560, 255);
        Option2[std::size_t(k)] = o;
    }
    Frame5 = new lab::LabFrame(QStringLiteral("Frame5"), QString(), Frame4);
    // Its top line at 240, under the descenders of Frame4's caption (at 200
    // it ran through them); its options where they were.
    lab::setTwipsGeometry(Frame5, 2100, 240, 2050, 660);
    Option3[1] = new lab::LabOptionButton(QStringLiteral("Option3(1)"), QStringLiteral("Посл"), Frame5);
    lab::setTwipsGeometry(Option3[1], 150, 260, 850, 255);
    Option3[2] = new lab::LabOptionButton(QStringLiteral("Option3(2)"), QStringLiteral("Пар"), Frame5);
    lab::setTwipsGeometry(Option3[2], 1100, 260, 800, 255);
    Frame1 = new lab::LabFrame(QStringLiteral("Frame1"), QStringLiteral("Границы рабочего диапазона"), c);
    lab::setTwipsGeometry(Frame1, 8600, 8350, 4300, 700);
    Option1[0] = new lab::LabOptionButton(QStringLiteral("Option1(0)"), QStringLiteral("Заданные"), Frame1);
    lab::setTwipsGeometry(Option1[0], 150, 330, 1800, 255);
    Option1[1] = new lab::LabOptionButton(QStringLiteral("Option1(1)"), QStringLiteral("Расчетные"), Frame1);
    lab::setTwipsGeometry(Option1[1], 2200, 330, 1800, 255);

    // Each option array is one group: "Посл"/"Пар" sit inside the points
    // frame, and a button would otherwise count them among its own group (a
    // click on the selected point option then clears it).
    auto* points = new QButtonGroup(Frame4);
    for (int k = 1; k <= 3; ++k)
        points->addButton(Option2[std::size_t(k)]);
    auto* element = new QButtonGroup(Frame5);
    for (int k = 1; k <= 2; ++k)
        element->addButton(Option3[std::size_t(k)]);

    // Design-time selections, before the handlers are attached.
    Option4[1]->setChecked(true);
    // No click handler runs for these selections, so Form_Load has to write the matching values,
    // band 1 and one tracking point, into the state itself.
    Option2[1]->setChecked(true);
    Option3[1]->setChecked(true);
    Option1[0]->setChecked(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each tick flips the warning, so a full blink takes half a second. The timer is not started
    // here; CalcTracking does that when the warning appears.
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    // --- handlers ---
    Check1->onClick = [this] { Check1_Click(); };
    Check2->onClick = [this] { Check2_Click(); };
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    HScroll5->onChange = [this] { HScroll5_Change(); };
    HScroll1->onChange = [this] { HScroll1_Change(); };
    HScroll2->onChange = [this] { HScroll2_Change(); };
    HScroll6->onChange = [this] { HScroll6_Change(); };
    HScroll10->onChange = [this] { HScroll10_Change(); };
    HScroll8->onChange = [this] { HScroll8_Change(); };
    HScroll4->onChange = [this] { HScroll4_Change(); };
    HScroll9->onChange = [this] { HScroll9_Change(); };
    HScroll3->onChange = [this] { HScroll3_Change(); };
    HScroll7->onChange = [this] { HScroll7_Change(); };
    // One handler serves all three bars because it has no value to pass on: CalcTracking reads
    // their positions itself.
    for (lab::LabScrollBar* v : {VScroll1, VScroll2, VScroll3})
        v->onChange = [this] { VScroll_Change(); };
    for (int k = 0; k <= 1; ++k)
        Option1[std::size_t(k)]->onClick = [this, k] { Option1_Click(k); };
    // The index is captured by value. A reference to the loop variable would dangle by the time of
    // the click.
    for (int k = 1; k <= 3; ++k)
        Option2[std::size_t(k)]->onClick = [this, k] { Option2_Click(k); };
    for (int k = 1; k <= 2; ++k)
        Option3[std::size_t(k)]->onClick = [this, k] { Option3_Click(k); };
    for (int k = 1; k <= kBandCount; ++k)
        Option4[std::size_t(k)]->onClick = [this, k] { Option4_Click(k); };
    Knob1->onKnobTurned = [this](short p) { Knob1_KnobTurned(p); };
    Picture8->onMouseMove = [this](int, int, double x, double y) { Picture8_MouseMove(x, y); };
}

void Form1::Form_Load()
{
    // The optimum starts as "no capacitor" until a calculation fills it in.
    s_.CserOpt = NoSeriesCapacitor;
    s_.CparOpt = 0;
    s_.CurrentBand = 1;
    s_.TrackingPoints = 1;
    // The choice between series and parallel has a meaning for two tracking points alone, and the
    // form starts with one.
    Frame5->setInputEnabled(false);
    setNone(Label16);
    setNone(Label17);
    for (lab::LabLabel* l : {Label29, Label32, Label31, Label36, Label37})
        l->hide();
    // Sliders count picofarads and the state holds farads, hence the factor 1e-12: a slider at 500
    // becomes 5e-10.
    s_.ScaleXMin = static_cast<float>(HScroll3->value() * 1e-12);
    s_.ScaleXMax = static_cast<float>(HScroll7->value() * 1e-12);
    // The bar's minimum is at its top, so the value is subtracted from the maximum to make the
    // scale grow upwards: 5000 - 100 = 4900, stored as 4,900,000.
    s_.ScaleYMax = (VScroll1->max() - VScroll1->value()) * 1000.0;
    s_.CkMin = HScroll2->value() * 1e-12;
    Knob1->setKnobMinimum(10.0 * HScroll2->value());
    Label11->setCaption(QString::number(HScroll2->value()));
    s_.CkMax = HScroll6->value() * 1e-12;
    Knob1->setKnobMaximum(10.0 * HScroll6->value());
    Label12->setCaption(QString::number(HScroll6->value()));
    // Set after both ends, so that the position is the final maximum: 2500 with the starting
    // sliders, which the readout shows as 250.
    Knob1->setKnobPosition(Knob1->knobMaximum());
    showKnobPosition();
    s_.Fif = HScroll10->value() * 1000.0;
    Label20->setCaption(QString::number(HScroll10->value()));
    s_.Cd = static_cast<float>(HScroll1->value() / 100.0 * 1e-12);
    Label10->setCaption(q(PlainNumber(HScroll1->value() / 100.0)));
    // Both bars must be disabled before ApplyHeterodyneRanges runs below, since it asks isEnabled
    // to decide which capacitors to read from the sliders.
    HScroll9->setEnabled(false);
    HScroll4->setEnabled(false);
    setNone(Label17);
    setNone(Label16);
    Command1->show();
    Command2->hide();
    // The order of these three calls counts: the band comes first, then the heterodyne values
    // within that band's ranges, then the calculation that uses both.
    SelectBand();
    ApplyHeterodyneRanges();
    CalcTracking();
}

bool Form1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == client() && e->type() == QEvent::MouseMove)
        Form_MouseMove();
    // On a screen of another pixel ratio the circuit is drawn again for it.
    if (watched == Picture7 && e->type() == QEvent::Paint && !circuitPicture_.isEmpty() &&
        Picture7->devicePixelRatioF() != circuitRatio_)
        loadCircuitPicture(circuitPicture_);
    // Neither case above consumes the event, so the move and the paint go on to their usual
    // handling.
    return lab::LabForm::eventFilter(watched, e);
}

void Form1::setNone(lab::LabLabel* label) { label->setCaption(kNoneText); }

// Reads the option buttons rather than s_. The series flag is filled in for one and three points
// too, where Frame5 takes no input and its last choice simply stands.
TrackingMode Form1::mode() const
{
    TrackingMode m;
    m.points = 1;
    for (int k = 1; k <= 3; ++k)
        if (Option2[std::size_t(k)]->value())
            m.points = k;
    m.series = Option3[1]->value();
    return m;
}

void Form1::loadCircuitPicture(const QString& name)
{
    // Read from the program's folder; a missing picture keeps the last one.
    // The box takes the size of its picture.
    // The bitmap's drawing, where it is shipped beside it, is drawn instead:
    // sharp at any scaling of the screen.  Each picture is made once per
    // pixel ratio and put back when chosen again (rendering the drawing's
    // texts is most of a tracking-mode click).
    const qreal ratio = Picture7->devicePixelRatioF();
    auto kept = std::find_if(circuits_.begin(), circuits_.end(),
                             [&](const CircuitPicture& c) { return c.name == name && c.ratio == ratio; });
    if (kept != circuits_.end()) {
        // The box takes the bitmap's size kept in the entry, not that of the shown picture, which
        // may have been rendered at another pixel ratio. It therefore ends up the same size as
        // after the first load.
        lab::resizeTwips(Picture7, lab::pixelsToTwips(kept->pixels.width()), lab::pixelsToTwips(kept->pixels.height()));
        Picture7->setPicture(kept->shown);
        // Name and ratio are noted on this path too. If the ratio stayed old, eventFilter would
        // see a mismatch at every paint and load the picture again each time.
        circuitPicture_ = name;
        circuitRatio_ = ratio;
        return;
    }
    const QPixmap pm(lab::assetPath(name));
    // Leaving before the name is noted keeps circuitPicture_ naming the picture that is still on
    // the box.
    if (pm.isNull())
        return;
    // The resize has to come before the drawing is rendered, because the rendering below takes its
    // size from the box's client area.
    lab::resizeTwips(Picture7, lab::pixelsToTwips(pm.width()), lab::pixelsToTwips(pm.height()));
    const QString drawing = lab::assetPath(QFileInfo(name).completeBaseName() + QStringLiteral(".svg"));
    circuitPicture_ = name;
    circuitRatio_ = ratio;
    // With the cache off the box loads the drawing itself, the bitmap stands in when the drawing
    // is absent or fails to load, and nothing is kept.
    if (!circuitCacheOn_) {
        if (!QFileInfo::exists(drawing) || !Picture7->loadPicture(drawing))
            Picture7->setPicture(pm);
        return;
    }
    // The drawing as the box renders it: over its whole area at its ratio.
    QPixmap shown = pm;
    if (QFileInfo::exists(drawing)) {
        QSvgRenderer svg(drawing);
        // An unreadable drawing leaves the bitmap in place. The size is raised to at least 1 by 1,
        // so a box without area does not ask for an empty image.
        if (svg.isValid())
            shown = lab::renderSvg(svg, Picture7->clientRect().size().expandedTo(QSize(1, 1)), ratio);
    }
    Picture7->setPicture(shown);
    // The search above returns early on a match, so a name and ratio enter the list once. The form
    // uses four circuit names, so it gains at most four entries for each pixel ratio.
    circuits_.push_back({name, ratio, pm.size(), shown});
}

// --- the model procedures on the sliders ---

void Form1::SelectBand()
{
    // Comes first because the labels below, and the scale set in Option4_Click, read GivenFmin and
    // GivenFmax afterwards. CurrentBand must already hold the new band.
    DrawGivenBand(s_, random_);
    // Not covered by applyingRanges_: if the new ends move the slider, HScroll5_Change runs a
    // whole calculation inside this call. The lines below then set the same Lc again.
    setRange(HScroll5, kLcSliderMin, kLcSliderMax);
    const SliderRange r = LcRange(s_.CurrentBand);
    // The range has two steps: step turns the slider's count into the model's value, displayStep
    // into the number on the label.
    s_.Lc = static_cast<float>(HScroll5->value() * r.step);
    Label9->setCaption(q(SliderValueText(HScroll5->value(), r.displayStep)));
    // The state holds hertz and the label shows kilohertz with one decimal: 531500 becomes 531.5,
    // written with the system's decimal separator.
    Label39->setCaption(q(lab::vbFormat(s_.GivenFmin / 1000, "0.0", s_.DecimalSeparator)));
    Label38->setCaption(q(lab::vbFormat(s_.GivenFmax / 1000, "0.0", s_.DecimalSeparator)));
}

void Form1::ApplyHeterodyneRanges()
{
    // Setting a range may move a slider, which raises its change; the
    // ranges are being applied here, so that nested change does nothing.
    applyingRanges_ = true;
    const TrackingMode m = mode();
    const int band = s_.CurrentBand;
    const SliderRange lg = LgRange(band, m);
    // The range is set before the value is read, so Lg comes from the position the slider ends at.
    // A slider at 9000 whose maximum drops to 5000 is read as 5000.
    setRange(HScroll8, lg.min, lg.max);
    s_.Lg = static_cast<float>(HScroll8->value() * lg.step);
    Label15->setCaption(q(SliderValueText(HScroll8->value(), lg.displayStep)));
    // A disabled slider belongs to a capacitor the present scheme lacks, so its value in s_ is
    // left alone. An enabled one is also skipped when the band and mode give no range for it.
    if (HScroll4->isEnabled()) {
        if (const auto r = CserRange(band, m)) {
            setRange(HScroll4, r->min, r->max);
            s_.Cser = static_cast<float>(HScroll4->value() * r->step);
            Label16->setCaption(q(SliderValueText(HScroll4->value(), r->displayStep)));
        }
    }
    if (HScroll9->isEnabled()) {
        if (const auto r = CparRange(band, m)) {
            setRange(HScroll9, r->min, r->max);
            s_.Cpar = static_cast<float>(HScroll9->value() * r->step);
            Label17->setCaption(q(SliderValueText(HScroll9->value(), r->displayStep)));
        }
    }
    // Done last, so that "Нет" replaces any number written to these labels above.
    const UnusedLabels unused = UnusedCapacitorLabels(m);
    if (unused.seriesNone)
        setNone(Label16);
    if (unused.parallelNone)
        setNone(Label17);
    // The flag must be cleared on every way out. An early return added above would leave HScroll8,
    // HScroll4 and HScroll9 without effect from then on.
    applyingRanges_ = false;
}

// Three stages: get the result from the model or from the last run, bring Picture8 up to date by
// drawing or by restoring its state, then set the warning and the labels from the result.
void Form1::CalcTracking()
{
    const VerticalScales v{VScroll1->max(), VScroll1->value(), VScroll2->max(),
                           VScroll2->value(), VScroll3->max(), VScroll3->value()};
    // Written before the states are compared, so that switching between series and parallel counts
    // as a new input.
    s_.SeriesElement = Option3[1]->value();
    ++calculations_;
    // The calculation is a function of the state and the scales: the same
    // input as last time gives the same result and the same state after
    // (a pointer move over an unchanged plot), and an untouched picture drawn
    // from the same canvas state holds the same pixels already.
    const bool sameInput = computed_ && s_ == inputState_ && v == inputScales_;
    if (sameInput) {
        // The calculation also writes into s_, so reusing a result means putting back the state it
        // left as well.
        s_ = outputState_;
    } else {
        // Saved before the model changes s_. If a run turns state A into B, the next call starts
        // from B and calculates once more; when B then stays B, later calls with unchanged scales
        // reuse the result.
        inputState_ = s_;
        inputScales_ = v;
        last_ = tracking::CalcTracking(s_, kPicture8Width, kPicture8Height, v);
        outputState_ = s_;
        computed_ = true;
    }
    // At every calculation with a negative trimmer, except the redraws that
    // follow the mouse over the plot (a box at every mouse step would leave
    // the student no way to the sliders).
    if (s_.CdOpt < 0 && !followingMouse_)
        lab::MsgBox(QStringLiteral("Cд не может быть отрицательной!!! Диапазон изменения Cк требует коррекции!!!"),
                    lab::MsgButtons::OK, lab::MsgIcon::None, QStringLiteral("Сообщение программы!"));

    // Equal input is not enough: a marker or captions drawn over the plot, or a change of font,
    // colour, size or pixel ratio, also calls for a new drawing.
    const bool samePicture = sameInput && pictureIntact_ && Picture8->drawFont() == drawnFont_ &&
                             Picture8->foreColor() == drawnForeColor_ && Picture8->size() == drawnSize_ &&
                             Picture8->devicePixelRatioF() == drawnRatio_;
    // The pixels stay, but the font, colour, line width and pen position must still end up as
    // after a real drawing, because code that draws next starts from them.
    if (samePicture) {
        // The canvas as the drawing would leave it.
        Picture8->setFontSize(afterFontSize_);
        Picture8->setForeColor(afterForeColor_);
        Picture8->setDrawWidth(afterDrawWidth_);
        Picture8->setCurrentX(afterX_);
        Picture8->setCurrentY(afterY_);
    } else {
        // Cleared (cls, draw width 1) and drawn; a picture kept is put back whole.
        drawnFont_ = Picture8->drawFont();
        drawnForeColor_ = Picture8->foreColor();
        drawnSize_ = Picture8->size();
        drawnRatio_ = Picture8->devicePixelRatioF();
        // The drawn values are taken before this call and the after values following it, since
        // drawing itself changes the font and colour. The first set tells whether the picture can
        // be reused, the second is what gets restored.
        layers_.clearAndDraw(Picture8, last_.picture.items);
        pictureIntact_ = true;
        afterFontSize_ = Picture8->drawFont().pointSizeF();
        afterForeColor_ = Picture8->foreColor();
        afterDrawWidth_ = Picture8->drawWidth();
        afterX_ = Picture8->currentX();
        afterY_ = Picture8->currentY();
    }
    VScroll1->setVisible(!last_.picture.errorGraph);
    VScroll2->setVisible(last_.picture.errorGraph);
    // Keep touches neither label nor timer, so a warning that is already blinking goes on
    // undisturbed.
    switch (last_.picture.warning) {
    case WarningChange::Hide:
        Label26->hide();
        Timer1->stop();
        break;
    case WarningChange::Show:
        Label26->show();
        // Starting a running QTimer begins its interval again. With calculations coming faster
        // than every 250 ms it would never fire and the blinking would stop.
        if (!Timer1->isActive())
            Timer1->start();
        break;
    case WarningChange::Keep:
        break;
    }

    const ResultLabels& l = last_.labels;
    Label22->setCaption(q(l.Label22));
    Label2->setCaption(q(l.Label2));
    for (lab::LabLabel* lb : {Label29, Label32, Label31, Label36, Label37})
        lb->setVisible(l.reveal);
    // While the optimum is not to be revealed the labels are hidden with their old texts, so new
    // ones are written only when they are shown.
    if (l.reveal) {
        Label29->setCaption(q(l.Label29));
        Label32->setCaption(q(l.Label32));
        Label31->setCaption(q(l.Label31));
        Label36->setCaption(q(l.Label36));
        Label37->setCaption(q(l.Label37));
        if (l.label17None)
            setNone(Label17);
    }
}

// --- handlers ---

void Form1::Form_MouseMove() { Label25->hide(); }

// A new end of Cк's range moves a knob that stood beyond it; its readout
// follows.
void Form1::showKnobPosition() { Label18->setCaption(q(PlainNumber(Knob1->roundedPosition() / 10.0))); }

// No calculation is started here: Picture8_MouseMove looks at the flag on the next move over the
// plot.
void Form1::Check1_Click() { s_.MeasureMode = Check1->value() == lab::vbChecked ? 1 : 0; }

void Form1::Check2_Click()
{
    if (Check2->value() == lab::vbChecked) {
        s_.AutoScaleX = 1;
    } else {
        s_.AutoScaleX = 0;
        // The automatic scale may have replaced both limits, so switching it off takes them from
        // the bars again.
        s_.ScaleXMin = static_cast<float>(HScroll3->value() * 1e-12);
        s_.ScaleXMax = static_cast<float>(HScroll7->value() * 1e-12);
    }
    CalcTracking();
}

void Form1::Command1_Click()
{
    s_.ErrorGraphMode = 1;
    Command1->hide();
    Command2->show();
    // VScroll3 has no use on the error graph, so it is disabled until Command2_Click returns to
    // the frequency plot.
    VScroll3->setEnabled(false);
    CalcTracking();
}

void Form1::Command2_Click()
{
    s_.ErrorGraphMode = 0;
    Command2->hide();
    Command1->show();
    VScroll3->setEnabled(true);
    CalcTracking();
}

void Form1::HScroll5_Change()
{
    const SliderRange r = LcRange(s_.CurrentBand);
    s_.Lc = static_cast<float>(HScroll5->value() * r.step);
    Label9->setCaption(q(SliderValueText(HScroll5->value(), r.displayStep)));
    CalcTracking();
}

void Form1::HScroll1_Change()
{
    s_.Cd = static_cast<float>(HScroll1->value() / 100.0 * 1e-12);
    Label10->setCaption(q(PlainNumber(HScroll1->value() / 100.0)));
    CalcTracking();
}

void Form1::HScroll2_Change()
{
    // The knob's end moves before the readout is refreshed, because showKnobPosition shows
    // wherever the knob has come to rest.
    Knob1->setKnobMinimum(10.0 * HScroll2->value());
    showKnobPosition();
    Label11->setCaption(QString::number(HScroll2->value()));
    s_.CkMin = HScroll2->value() * 1e-12;
    CalcTracking();
}

void Form1::HScroll6_Change()
{
    Knob1->setKnobMaximum(10.0 * HScroll6->value());
    showKnobPosition();
    Label12->setCaption(QString::number(HScroll6->value()));
    s_.CkMax = HScroll6->value() * 1e-12;
    CalcTracking();
}

void Form1::HScroll10_Change()
{
    s_.Fif = HScroll10->value() * 1000.0;
    Label20->setCaption(QString::number(HScroll10->value()));
    // Zero brings up a message and nothing more: the value stays in s_ and the calculation below
    // still runs with it.
    if (HScroll10->value() == 0)
        lab::MsgBox(QStringLiteral("Промежуточная частота не должна равняться нулю!!!"), lab::MsgButtons::OK,
                    lab::MsgIcon::None, QStringLiteral("Внимание!"));
    CalcTracking();
}

void Form1::HScroll8_Change()
{
    // Here the change comes from ApplyHeterodyneRanges moving the slider itself. That call is
    // still running and reads the new position on its own, so going on would only nest it again.
    if (applyingRanges_)
        return;
    ApplyHeterodyneRanges();
    CalcTracking();
}

// ApplyHeterodyneRanges reads all the enabled heterodyne sliders at once, so a change of any one
// of the three can take the same path.
void Form1::HScroll4_Change() { HScroll8_Change(); }
void Form1::HScroll9_Change() { HScroll8_Change(); }

void Form1::HScroll3_Change()
{
    s_.ScaleXMin = static_cast<float>(HScroll3->value() * 1e-12);
    CalcTracking();
}

void Form1::HScroll7_Change()
{
    s_.ScaleXMax = static_cast<float>(HScroll7->value() * 1e-12);
    CalcTracking();
}

void Form1::VScroll_Change() { CalcTracking(); }

void Form1::Option1_Click(int index)
{
    // The mode is kept as text: index 1, "Расчетные", becomes "Real" and index 0, "Заданные",
    // becomes "Zadanie".
    s_.LimitsMode = index == 1 ? "Real" : "Zadanie";
    CalcTracking();
}

// Enables the slider of the capacitor in use and marks the other as absent. The values follow when
// the caller runs ApplyHeterodyneRanges, which goes by the enabled state set here.
void Form1::showTwoPointScheme(bool parallel)
{
    if (parallel) {
        loadCircuitPicture(QStringLiteral("Схема2b.bmp"));
        setNone(Label16);
        HScroll9->setEnabled(true);
        HScroll4->setEnabled(false);
    } else {
        loadCircuitPicture(QStringLiteral("Схема2a.bmp"));
        setNone(Label17);
        HScroll9->setEnabled(false);
        HScroll4->setEnabled(true);
    }
}

void Form1::Option2_Click(int index)
{
    s_.TrackingPoints = static_cast<std::int16_t>(index);
    switch (index) {
    case 1:
        Frame5->setInputEnabled(false);
        setNone(Label16);
        setNone(Label17);
        HScroll9->setEnabled(false);
        HScroll4->setEnabled(false);
        loadCircuitPicture(QStringLiteral("Схема1.bmp"));
        break;
    case 2:
        Frame5->setInputEnabled(true);
        // Frame5 keeps its last choice while disabled, so coming back to two points brings back
        // the scheme chosen before.
        showTwoPointScheme(Option3[2]->value());
        break;
    default:
        // With three points both capacitors are in the circuit. Any "Нет" left from another mode
        // is overwritten by ApplyHeterodyneRanges once the sliders are enabled.
        loadCircuitPicture(QStringLiteral("Схема3.bmp"));
        Frame5->setInputEnabled(false);
        HScroll9->setEnabled(true);
        HScroll4->setEnabled(true);
        break;
    }
    // Has to follow the switch: the ranges depend on which sliders it enabled and on the circuit
    // mode.
    ApplyHeterodyneRanges();
    CalcTracking();
}

void Form1::Option3_Click(int index)
{
    showTwoPointScheme(index == 2);
    ApplyHeterodyneRanges();
    CalcTracking();
}

void Form1::Option4_Click(int index)
{
    // Set before SelectBand, which takes the band's limits and coil range from it.
    s_.CurrentBand = static_cast<std::int16_t>(index);
    SelectBand();
    // Follows SelectBand because it needs the new GivenFmax. With Fif at 500000 and GivenFmax at
    // 1600000 the bar's maximum becomes (1500000 + 1600000) / 1000 = 3100. If that pushes the
    // bar's value, an extra calculation runs at once.
    setRange(VScroll1, VScroll1->min(), lab::cint((3 * s_.Fif + s_.GivenFmax) / 1000));
    setRange(VScroll2, VScroll2->min(), 30000);
    CalcTracking();
}

void Form1::Knob1_KnobTurned(short position)
{
    Label25->hide();
    KnobMarker m = BuildKnobMarker(s_, position);
    Label18->setCaption(q(m.Label18));
    // Runs before the marker is drawn. The previous marker left pictureIntact_ false, so this call
    // draws the plot anew and wipes it; otherwise markers would pile up as the knob turns.
    CalcTracking();
    keepTextsInside(m.items);
    // The marker is now on the plot, so the next CalcTracking must not take these pixels for its
    // own drawing.
    pictureIntact_ = false;
    lab::drawPicture(Picture8, m.items);
}

// A marker's text near the right edge of the plot is moved left until it
// ends inside the picture, in the size it is printed at.
void Form1::keepTextsInside(lab::Drawing& items) const
{
    const double right = lab::twipsGeometry(Picture8).width();
    for (lab::DrawItem& item : items) {
        auto* t = std::get_if<lab::DrawText>(&item);
        if (!t)
            continue;
        // Each text is measured in its own printed size, on a copy of the font, so the box's font
        // is not changed.
        QFont f = Picture8->drawFont();
        f.setPointSizeF(t->fontSize);
        const double width = QFontMetricsF(f).horizontalAdvance(q(t->text)) * lab::kTwipsPerPixel;
        // Two pixels are left free at the right. In a box 8600 wide, a text of 900 with a margin
        // of 30 starts at 7670 at most. A text wider than the box starts at 0 and runs over the
        // right edge.
        t->x = float(std::max(0.0, std::min(double(t->x), right - width - 2 * lab::kTwipsPerPixel)));
    }
}

void Form1::Picture8_MouseMove(double x, double y)
{
    // Every move enters CalcTracking with the same font size, whatever the last drawing left.
    // Without this the font comparison there could fail and the plot would be drawn again at each
    // step.
    Picture8->setFontSize(8);
    // Holds back the message about a negative trimmer for this one call. It must be reset right
    // after, or the sliders would no longer bring the message up.
    followingMouse_ = true;
    CalcTracking();
    followingMouse_ = false;
    const CursorReadout r = BuildCursorReadout(s_, x, y);
    if (s_.MeasureMode == 1) {
        // The text goes in first: the label sizes itself to it, and the width and height read next
        // are needed to place it beside the pointer.
        Label25->setCaption(q(r.text));
        const QRect g = lab::twipsGeometry(Label25);
        const ReadoutPlace p = PlaceCursorReadout(s_, x, y, g.width(), g.height());
        lab::moveTwips(Label25, lab::roundHalfEven(p.left), lab::roundHalfEven(p.top));
    }
    Label25->setVisible(r.visible);
}

// isHidden tells the label's own setting, whereas isVisible would also be false while the window
// itself is not shown.
void Form1::Timer1_Timer() { Label26->setHidden(!Label26->isHidden()); }

void Form1::Mnu4_Click()
{
    // The callback may be empty, and calling an empty one would throw; the menu item then does
    // nothing.
    if (shell_.endProgram)
        shell_.endProgram();
}

void Form1::Mnu1_Click() { lab::ShowHelpPage(kHelpPage); }

void Form1::Mnu3_Click()
{
    const lab::PictureOwner owner = lab::askPictureOwner(lab::AskRule::Once);
    // The captions are printed straight onto the plot and stay there after saving; clearing the
    // flag makes the next calculation draw over them.
    pictureIntact_ = false;
    // Must precede savePicture, which takes the box's image as it is at that moment, so the file
    // includes the captions.
    lab::printCaptions(Picture8, PictureCaptions(s_, owner.surname.toStdString(), owner.group.toStdString()));
    const lab::PictureSaveResult saved = lab::savePicture(Picture8->image(), owner.group, owner.surname);
    if (!saved)
        lab::MsgBox(saved.error, lab::MsgButtons::OK, lab::MsgIcon::Critical, QStringLiteral("Ошибка!"));
}

void Form1::Mnu2_Click() { lab::showAbout(shell_.texts); }

}  // namespace tracking
