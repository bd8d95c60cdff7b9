/*
 * Puts an AM_Module on screen as a test bench: the constructor builds the menus, diagram,
 * switches, R8 knob and instruments, and Form_Load then brings model and controls to one starting
 * state. Control events write their settings into the model and have it recalculated; showState
 * copies the resulting captions, button states and needle back into the widgets. The oscilloscope
 * trace takes a separate path and is drawn only while that instrument is selected. During loading,
 * loading_ holds back the updates that moving controls would trigger. Power, table and report
 * presses go on to optional hooks.
 */
#include "trainers/envdetectors/forms/FormResearch.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/App.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappingButton.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ShellMenus.h"
#include "shell/ui/benchkit/BenchControls.h"
#include "trainers/envdetectors/forms/FormResearchTexts.h"
#include "trainers/envdetectors/model/AmModule.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <variant>

namespace envdetectors {

namespace {

constexpr int kSwitchCount = 9;
// Position 1 of this switch is on and 2 is off. Its clicks go through PowerOn and PowerOff instead
// of the stepping loop the other switches use.
constexpr int kPowerSwitch = 7;

// The attenuator: multiplier, level scroll bar min … max and position, as
// the steps -100 dB … 0 dB set them.
const std::array<lab::bench::AttenuatorStep, 6> kAttenuator = {{
    {"-100 дБ", "Ослабление сигнала на 100 дБ", 1, 10, 100, 10},
    {"-80 дБ", "Ослабление сигнала на 80 дБ", 1, 100, 1000, 100},
    {"-60 дБ", "Ослабление сигнала на 60 дБ", 1, 1000, 10000, 1000},
    {"-40 дБ", "Ослабление сигнала на 40 дБ", 10, 1000, 10000, 1000},
    {"-20 дБ", "Ослабление сигнала на 20 дБ", 100, 1000, 10000, 1000},
    {"0 дБ", "Уровень сигнала 0 дБ (10 В)", 1000, 1000, 10000, 1000},
}};

// The level display: the unit follows the attenuator step, the format the
// unit and, in millivolts, the multiplier.
std::pair<std::string, std::string> levelDisplay(int step, std::int32_t value, std::int16_t multiplier)
{
    // The scroll value times the multiplier is the level in microvolts. At step 6 the multiplier
    // 1000 and the value 10000 give 10000000 µV, shown as 10 V with three decimals.
    const double uv = double(multiplier) * value;
    if (step <= 2) return {lab::vbFormat(uv, "0"), "мкВ"};
    if (step == 6) return {lab::vbFormat(uv / 1000000, "0.000"), "В"};
    // Each tenfold multiplier drops one decimal, so the last digit shown is one unit of the scroll
    // bar: with multiplier 10, one unit is 10 µV, which is 0.01 mV. Step 4 at value 1000 thus
    // reads 10 mV with two decimals.
    const char* format = multiplier == 1 ? "0.000" : multiplier == 10 ? "0.00" : "0.0";
    return {lab::vbFormat(uv / 1000, format), "мВ"};
}

// Panel pictures are "Pictures<switch><position>", the diagram's contacts
// "Pictureb<…>" and, for SA1.4 and SA9.2, "Picture4" … "Picture8".
QString panelName(int n) { return QStringLiteral("Pictures%1").arg(n); }
QString fragmentName(int n) { return n < 10 ? QStringLiteral("Picture%1").arg(n) : QStringLiteral("Pictureb%1").arg(n); }

constexpr int kRotaryWidth = 900, kLeverWidth = 600;

// The name label starts 75 to the left of the picture and is 150 wider than it, which keeps it
// centred whatever width the switch has.
lab::bench::SwitchSpec panelSwitch(int left, int top, int width, int height, std::vector<int> pictures,
                                   std::vector<std::vector<int>> fragments)
{
    // The name under the grey frame.
    return {left, top, width, height, std::move(pictures), std::move(fragments), left - 75, top + height + 90,
            width + 150, 240};
}

lab::bench::SwitchBankSpec switchBank()
{
    // The order of the entries gives the switch numbers, starting from 1, so an entry must not be
    // moved or inserted in the middle. Each entry lists the panel pictures by position, then the
    // diagram contacts for each of those positions: switch 1 in position 2 has panel picture 12
    // and contacts 112, 122, 132 and 7.
    lab::bench::SwitchBankSpec spec;
    constexpr int row1 = 6720, h1 = 1050, row2 = 8790, h2 = 900;
    spec.switches = {
        panelSwitch(5340, row1, kRotaryWidth, h1, {11, 12, 13}, {{111, 121, 131, 8}, {112, 122, 132, 7}, {113, 123, 133, 6}}),
        panelSwitch(6435, row1, kLeverWidth, h1, {21, 22}, {{21}, {22}}),
        panelSwitch(7225, row1, kLeverWidth, h1, {31, 32}, {{31}, {32}}),
        panelSwitch(8015, row1, kLeverWidth, h1, {41, 42}, {{41}, {42}}),
        panelSwitch(8805, row1, kLeverWidth, h1, {51, 52}, {{51}, {52}}),
        panelSwitch(5325, row2, kRotaryWidth, h2, {61, 62, 63, 64}, {{61}, {62}, {63}, {64}}),
        panelSwitch(6390, row2, kLeverWidth, h2, {71, 72}, {{71}, {72}}),
        panelSwitch(7830, row2, kLeverWidth, h2, {81, 82}, {{81}, {82}}),
        panelSwitch(8775, row2, kLeverWidth, h2, {91, 92}, {{91, 4}, {92, 5}}),
    };
    spec.frames = true;
    spec.pictureName = panelName;
    spec.fragmentName = fragmentName;
    return spec;
}

// What a click on a panel picture does (the tooltips of the pictures).
const char* switchTip(int sw)
{
    // Slot 0 is a filler so that switch numbers index the table directly. A number outside 1 to 9
    // yields an empty tooltip instead of reading past the table.
    static const char* const tips[kSwitchCount + 1] = {
        "",
        "Выбор детектора: 1 - транзисторный, 2 - диодный (сильный сигнал), 3 - диодный (слабый сигнал)",
        "Подключение диода VD1 к входному контуру",
        "Связь диода VD2 с контуром УПЧ: 1 - полная, 2 - частичная",
        "Ёмкость нагрузки VD1: 1 - C9, 2 - C10",
        "Сопротивление нагрузки VD2: 1 - R9, 2 - R11",
        "Сопротивление нагрузки VD1: 1 - R12, 2 - R13, 3 - R16, 4 - R17+R18",
        "Питание макета: 1 - включено, 2 - выключено",
        "Выход детектора сильного сигнала: 1 - вся нагрузка, 2 - часть нагрузки",
        "1: вольтметры на выходе детектора, осциллограф на входе; 2: наоборот",
    };
    return sw >= 1 && sw <= kSwitchCount ? tips[sw] : "";
}

// Scope controls: LabelHigh(1..4) time bases, LabelLevel(1..5) half ranges.
constexpr std::array<float, 5> kTimeBase = {0, 2000, 200, 20, 2};
// Slot 0 of both tables is unused because the button rows count from 1. Each half range is five
// divisions in volts: the button captioned 10000 mV gives 5 × 10 V = 50. Each time base is ten
// divisions in microseconds: the button captioned 200 gives 2000. Captions and tables must
// therefore be changed together.
constexpr std::array<double, 6> kScaleTop = {0, 50, 5, 0.5, 0.05, 0.005};

// Returns the label so that a caller can override the defaults set here, which are centred text on
// a single line.
lab::LabLabel* panelCaption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                            int height, double points = 7.5, bool bold = false)
{
    auto* l = lab::bench::addLabel(parent, name, text, left, top, width, height);
    l->setAlignmentVb(2);
    l->setFont(lab::vbFont("MS Sans Serif", points, bold));
    l->setWordWrap(false);
    return l;
}

// Comparing bit patterns makes a NaN equal to an identical NaN, which == would not. A drawing that
// contains one can still count as unchanged. The price is that 0 and -0 count as different.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Two pictures item by item, every coordinate to the bit.
bool sameDrawing(const lab::Drawing& a, const lab::Drawing& b)
{
    // Order counts: the same items in another sequence are a different drawing, because later
    // items may paint over earlier ones.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // This test must come before the visit, since std::get throws when the two variants hold
        // different kinds.
        if (a[i].index() != b[i].index()) return false;
        const bool same = std::visit(
            [&](const auto& x) {
                using E = std::decay_t<decltype(x)>;
                const E& y = std::get<E>(b[i]);
                if constexpr (std::is_same_v<E, lab::DrawLine>) {
                    return sameBits(x.x1, y.x1) && sameBits(x.y1, y.y1) && sameBits(x.x2, y.x2) &&
                           sameBits(x.y2, y.y2) && x.color == y.color && x.width == y.width;
                } else if constexpr (std::is_same_v<E, lab::DrawPolyline>) {
                    // The byte comparison follows the same bit-for-bit rule as sameBits and relies
                    // on a point type without padding. The empty case is answered first because
                    // data() of an empty vector may be null, which memcmp must not be given.
                    return x.color == y.color && x.width == y.width && x.points.size() == y.points.size() &&
                           (x.points.empty() || std::memcmp(x.points.data(), y.points.data(),
                                                            x.points.size() * sizeof x.points[0]) == 0);
                } else if constexpr (std::is_same_v<E, lab::DrawText>) {
                    return sameBits(x.x, y.x) && sameBits(x.y, y.y) && x.text == y.text && x.color == y.color &&
                           std::bit_cast<std::uint64_t>(x.fontSize) == std::bit_cast<std::uint64_t>(y.fontSize);
                } else {
                    // All remaining kinds of item land here and are compared by these four fields
                    // alone. A new kind with further fields needs its own branch, or a change in
                    // those fields would leave the old picture on the screen.
                    return sameBits(x.x, y.x) && sameBits(x.y, y.y) && x.color == y.color && x.width == y.width;
                }
            },
            a[i]);
        if (!same) return false;
    }
    return true;
}

// Makes one red segment of a connecting wire. It ignores the mouse, so clicks on it reach whatever
// lies underneath.
lab::LabLine* lead(QWidget* parent, const char* name, int x1, int y1, int x2, int y2)
{
    auto* l = new lab::LabLine(QString::fromUtf8(name), parent);
    l->setBorderColor(lab::vbColor(0x000000FF));
    l->setBorderWidth(3);
    l->setLineTwips(x1, y1, x2, y2);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

}  // namespace

// The order of the build calls matters. buildDiagram hands the switch description to switches_
// before buildSwitches builds the panel from it without a description of its own. The leads come
// after the diagram and the instruments, because in Qt a sibling created later is stacked on top.
// All parts must exist before Form_Load, which touches nearly all of them.
FormResearch::FormResearch(AM_Module& bench, const lab::Shell& shell, lab::RandomSource& random, QWidget* parent)
    : LabForm(parent), bench_(bench), shell_(shell), random_(random)
{
    // Sounds are played through this replaceable function. It may also be empty, in which case
    // play() does nothing.
    sound = [](const QString& file) { lab::playSound(file); };
    setObjectName(QStringLiteral("FormResearch"));
    buildMenus();
    lab::FormAttributes form;
    form.caption = kBenchCaption;
    form.border = lab::BorderStyle::FixedSingle;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(layout::kClientWidth, layout::kClientHeight);
    setAttributes(form);
    setBackColor(lab::vbColor(0x00E0E0E0));
    buildDiagram();
    buildSwitches();
    buildKnob();
    buildGenerator();
    buildVoltmeters();
    buildOscilloscope();
    buildDistortionMeter();
    buildLeads();
    buildButtons();
    stages_.buildHints(client());
}

FormResearch::~FormResearch() = default;

// ---------------------------------------------------------------- building

void FormResearch::buildMenus()
{
    QMenuBar* bar = menuBar();
    lab::bench::buildMenuBar(bar, this, lab::bench::menuHandlers(this), [&] {
        stages_.buildMenu(bar, this, stageMenuSpec());
        QMenu* kia = bar->addMenu(QStringLiteral("КИА"));
        kia->setObjectName(QStringLiteral("MnuВольтметр"));
        struct Item {
            QAction** action;
            const char* name;
            const char* caption;
            void (FormResearch::*handler)();
        };
        // Each row carries the address of the member that receives its action, because
        // showInstrument later needs those pointers to set the tick marks.
        const Item items[] = {
            {&MnuОсциллограф, "MnuОсциллограф", "Осциллограф", &FormResearch::MnuОсциллограф_Click},
            {&MnuЦифровой, "MnuЦифровой", "Цифровой вольтметр", &FormResearch::MnuЦифровой_Click},
            {&MnuАналоговый, "MnuАналоговый", "Аналоговый вольтметр", &FormResearch::MnuАналоговый_Click},
            {&MnuИНИ, "MnuИНИ", "ИНИ", &FormResearch::MnuИНИ_Click},
        };
        for (const Item& it : items) {
            QAction* a = kia->addAction(QString::fromUtf8(it.caption));
            a->setObjectName(QString::fromUtf8(it.name));
            a->setCheckable(true);
            // The signal triggered is sent on activation by the user, not by setChecked, so
            // showInstrument can tick the items without calling these handlers again. Qt also
            // flips the tick when an item is chosen; choosing the ticked one again would clear it,
            // and showInstrument puts it back.
            connect(a, &QAction::triggered, this, [this, h = it.handler] { (this->*h)(); });
            *it.action = a;
        }
    });
}

void FormResearch::buildDiagram()
{
    PictureAM = lab::bench::addSchematic(client(), QStringLiteral("PictureAM"),
                                         QStringLiteral("Схема принципиальная электрическая"),
                                         lab::assetPath(QStringLiteral("pictures/PictureAM.svg")), layout::kDiagramLeft,
                                         layout::kDiagramTop, layout::kDiagramWidth, layout::kDiagramHeight);
    PictureAM->setBackColor(Qt::white);
    // The contacts are children of the diagram, while the switch levers are built later on the
    // form itself.
    switches_.addFragments(PictureAM, switchBank());

    // A message box in red that covers the upper part of the diagram. Its text and visibility come
    // from the model through showState.
    Label66 = lab::bench::addLabel(PictureAM, QStringLiteral("Label66"), QString(), 930, 420, 9225, 945);
    Label66->setForeColor(lab::vbColor(0x000000FF));
    Label66->setBackColor(Qt::white);
    Label66->setBackStyle(1);
    Label66->setBorderStyle(1);
    Label66->setAlignmentVb(2);
    Label66->setWordWrap(true);
    Label66->setFont(lab::vbFont("Times New Roman", 15.75, false));
    Label66->hide();

    // The microammeter PA1 in VD1's load and the bias voltmeter PV1 across R8.
    struct Reading {
        lab::LabLabel** label;
        const char* name;
        const char* tip;
        int left, top;
    };
    const Reading readings[] = {{&Label39, "Label39", "Микроамперметр", 3510, 5960},
                                {&Label38, "Label38", "Вольтметр", 9960, 2860}};
    for (const Reading& r : readings) {
        // Both readings start at "0" and afterwards get their text from the model in showState,
        // which writes Label39 and Label38.
        auto* l = lab::bench::addLabel(PictureAM, QString::fromUtf8(r.name), QStringLiteral("0"), r.left, r.top, 780,
                                       285);
        l->setForeColor(lab::vbColor(0x000000FF));
        l->setBackColor(Qt::white);
        l->setBackStyle(1);
        l->setBorderStyle(1);
        l->setAlignmentVb(2);
        l->setFont(lab::vbFont("MS Sans Serif", 9.75, true));
        l->setToolTip(QString::fromUtf8(r.tip));
        *r.label = l;
    }
}

void FormResearch::buildSwitches()
{
    switches_.build(client());
    for (int sw = 1; sw <= kSwitchCount; ++sw) {
        lab::PictureStack* st = switches_.stack(sw);
        // A stack holds one picture per position, and each gets the same tooltip, so the hint
        // stays available whichever position is showing.
        for (int p = 1; p <= st->count(); ++p) st->picture(p)->setToolTip(QString::fromUtf8(switchTip(sw)));
        // The click sound first: the switch moves once it has ended.
        st->clickSound = [this] { play("click.WAV"); };
    }
    // The callback's third argument is not needed: switchClicked compares the new position with
    // the one held by the model.
    switches_.onSwitch = [this](int sw, int now, int) { switchClicked(sw, now); };

    lab::bench::PowerLampSpec lamp;
    lamp.name = QStringLiteral("Shape17");
    lamp.left = 6502;
    lamp.top = 8265;
    lamp.fill = lab::vbColor(0x0000C000);
    lamp.background = lab::vbColor(0x000000FF);
    lamp_.build(client(), lamp);
}

void FormResearch::buildKnob()
{
    auto* holder = new QWidget(client());
    holder->setObjectName(QStringLiteral("Picture2"));
    lab::setTwipsGeometry(holder, 7080, 9780, 660, 600);
    Knob2 = new lab::Knob(QStringLiteral("Knob2"), holder);
    // This range lasts until loading; loadStep and each press on the knob replace the maximum with
    // the one the model gives for R8.
    Knob2->setup(0, 470, 0);
    Knob2->setToolTip(QStringLiteral("Потенциометр R8: нажатие переключает грубую и точную регулировку"));
    lab::setTwipsGeometry(Knob2, 82, 52, 495, 495);
    lab::setHandCursor(Knob2);
    auto* name = lab::bench::addLabel(client(), QStringLiteral("Label42"), QStringLiteral("R8"), 7080, 10395, 660, 255);
    name->setAlignmentVb(2);
    name->setFont(lab::vbFont("Arial", 9.75, true));
    name->setForeColor(lab::vbColor(0x00FF0000));
    Knob2->onKnobPressed = [this](short, short& second) { Knob2_KnobPressed(second); };
    // The position passed by the knob is ignored on purpose, since turns are applied later and
    // turnR8 then reads the latest position from the knob itself.
    Knob2->onKnobTurned = [this](short) { Knob2_KnobTurned(); };
}

void FormResearch::buildGenerator()
{
    lab::bench::GeneratorSpec spec;
    spec.left = 150;
    spec.top = layout::kInstrumentTop;
    spec.attenuator = kAttenuator;
    spec.bands = lab::bench::kBandsInKHz;
    spec.bandRule = lab::bench::kKHzValueInHz;
    spec.outputSocket = true;
    spec.levelDisplay = levelDisplay;
    spec.levelUnitName = "Label7";
    generator_.build(client(), spec);
    // The same limits as attenuator step 1, 10 to 100, which loadStep sets again each time the
    // form is loaded.
    generator_.HScrU->setup(10, 100, 10, 1, 10);
    // "-100 дБ" and the band row's title are wider than their places: one
    // line each, the font as small as it needs.
    QStringList fitted = {QStringLiteral("LabelBandTitle")};
    for (int i = 1; i <= 6; ++i) fitted << QStringLiteral("LabelAttCaption(%1)").arg(i);
    for (const QString& name : fitted)
        if (auto* l = generator_.panel()->findChild<lab::LabLabel*>(name)) l->setShrinkToFit(true);
    // These two callbacks just store the new value. The recalculation is left to onUpdate, so a
    // new setting shows its effect after that call.
    generator_.onFrequency = [this](float f) { bench_.GeneratorFrequency = f; };
    generator_.onLevel = [this](float v) { bench_.GeneratorLevel = v; };
    generator_.onUpdate = [this] {
        // While loadStep moves the scroll bars, the bench is half set up, so nothing is copied or
        // calculated here. loadStep copies the final values itself.
        if (loading_) return;
        bench_.ModulationFrequency = static_cast<Single>(generator_.HScrFmod->value());
        // The scroll bar counts in percent and the model wants a fraction: 60 becomes 0.6.
        // loadStep repeats this conversion, so the two must stay alike.
        bench_.ModulationDepth = static_cast<Single>(generator_.HScrM->value() / 100.0);
        commonTail();
    };
}

void FormResearch::buildVoltmeters()
{
    lab::bench::VoltmeterSpec spec;
    spec.left = layout::kInstrumentLeft;
    spec.top = layout::kInstrumentTop;
    spec.ranges = lab::bench::kSevenRanges;
    spec.dialPicture = lab::assetPath(QStringLiteral("pictures/VOLTMETER.svg"));
    spec.displayTooltip = "Уровень НЧ сигнала";
    spec.inputLabels = true;
    voltmeters_.build(client(), spec);
    // The range captions on one line each ("100 мВ", "300 мВ" are wider than their places).
    for (int i = 1; i <= 7; ++i)
        if (auto* l = voltmeters_.analogPanel()->findChild<lab::LabLabel*>(QStringLiteral("LabelVoltmeterCaption(%1)").arg(i)))
            l->setShrinkToFit(true);
    // A change of the analog range also resets the zero setting, before the recalculation that
    // gives the needle its new place.
    voltmeters_.onRange = [this](float fullScale) {
        bench_.FullScale = fullScale;
        bench_.VoltmeterZero = 0;
        commonTail();
    };
    voltmeters_.onDigitalRange = [this](std::int16_t multiplier) {
        bench_.DigitalMultiplier = multiplier;
        commonTail();
    };
}

void FormResearch::buildOscilloscope()
{
    Picture3 = lab::addInstrumentPanel(client(), QStringLiteral("Picture3"), QStringLiteral("Осциллограф"),
                                       layout::kInstrumentLeft, layout::kInstrumentTop, 3570, 4035);
    panelCaption(Picture3, QStringLiteral("Label6"), QStringLiteral("ОСЦИЛЛОГРАФ"), 180, 60, 2400, 225, 8.25, true)
        ->setAlignmentVb(0);
    lab::bench::ScopeSpec spec;
    spec.screen = {QStringLiteral("PicHighF"), layout::kScreenLeft, layout::kScreenTop, layout::kScreenWidth,
                   layout::kScreenHeight, Qt::white, QColor(), QStringLiteral("Экран осциллографа")};
    spec.power.left = 150;
    spec.power.top = 3120;
    spec.power.width = 165;
    spec.power.height = 195;
    spec.power.toolTip = QStringLiteral("Включение осциллографа");
    // Time base (captions above the buttons) and sensitivity (captions under them).
    lab::bench::ScopeRowSpec high;
    high.name = QStringLiteral("LabelHigh");
    high.count = 4;
    high.left = 900, high.top = 3105, high.width = 375, high.height = 225, high.dx = 430;
    high.toolTips = {QStringLiteral("Длительность развёртки, мкс/дел")};
    high.pressed = 3;
    high.designMark = true;
    // The sensitivity row starts as a copy of the time base row and then changes its name, count,
    // height on the panel, tooltip and pressed button. Moving or resizing the first row therefore
    // moves or resizes the second as well.
    lab::bench::ScopeRowSpec level = high;
    level.name = QStringLiteral("LabelLevel");
    level.count = 5;
    level.top = 3480;
    level.toolTips = {QStringLiteral("Чувствительность, мВ/дел")};
    level.pressed = 4;
    spec.rows = {high, level};
    scope_.build(Picture3, spec);
    PicHighF = scope_.screen();
    LblTurn1 = scope_.powerButton();
    LabelHigh = scope_.row(0);
    LabelLevel = scope_.row(1);

    const char* highCaptions[4] = {"200", "20", "2", "0.2"};
    // The captions repeat the row's start of 900 and spacing of 430 as plain numbers, so these
    // must follow any change to the row. Each is 495 wide against the button's 375 and starts 60
    // earlier, which centres it: caption 4 starts at 900 + 3 × 430 - 60 = 2130, over a button at
    // 2190.
    for (int i = 1; i <= 4; ++i)
        panelCaption(Picture3, QStringLiteral("LabelHighCaption(%1)").arg(i), QString::fromUtf8(highCaptions[i - 1]),
                     900 + (i - 1) * 430 - 60, 2865, 495, 225);
    panelCaption(Picture3, QStringLiteral("LabelHighUnit"), QStringLiteral("мкс"), 450, 3105, 420, 225);
    LabelHigh->onClick = [this](int i) { LabelHigh_Click(i); };
    const char* levelCaptions[5] = {"10000", "1000", "100", "10", "1"};
    for (int i = 1; i <= 5; ++i)
        panelCaption(Picture3, QStringLiteral("LabelLevelCaption(%1)").arg(i), QString::fromUtf8(levelCaptions[i - 1]),
                     900 + (i - 1) * 430 - 60, 3720, 495, 225);
    panelCaption(Picture3, QStringLiteral("LabelLevelUnit"), QStringLiteral("мВ"), 450, 3480, 420, 225);
    LabelLevel->onClick = [this](int i) { LabelLevel_Click(i); };

    panelCaption(Picture3, QStringLiteral("LabelDC"), QStringLiteral("DC"), 2640, 2865, 345, 225);
    LblOscInput = lab::bench::addLabel(Picture3, QStringLiteral("LblOscInput"), QString(), 2700, 3105, 225, 225);
    LblOscInput->setBackColor(lab::vbColor(0x00E0E0E0));
    LblOscInput->setBackStyle(1);
    LblOscInput->setToolTip(QStringLiteral("Открытый вход (DC)"));
    lab::setHandCursor(LblOscInput);
    LblOscInput->onClick = [this] { LblOscInput_Click(); };

    panelCaption(Picture3, QStringLiteral("LabelСеть"), QStringLiteral("Сеть"), 60, 2865, 420, 225);
    LblTurn1->onClick = [this] { LblTurn1_Click(); };

    panelCaption(Picture3, QStringLiteral("LabelY"), QStringLiteral("Y"), 3150, 2820, 300, 240, 8.25, true);
    // The panels are placed at the same spot, so they must not be visible together. showInstrument
    // decides which one appears.
    Picture3->hide();
}

void FormResearch::buildDistortionMeter()
{
    Picture1 = lab::addInstrumentPanel(client(), QStringLiteral("Picture1"),
                                       QStringLiteral("Измеритель нелинейных искажений"), layout::kInstrumentLeft,
                                       layout::kInstrumentTop, 3585, 3560);
    auto* title = panelCaption(Picture1, QStringLiteral("LabelИНИ"), QStringLiteral("ИЗМЕРИТЕЛЬ НЕЛИНЕЙНЫХ ИСКАЖЕНИЙ"),
                               60, 240, 3465, 480, 9.75, true);
    // panelCaption switches wrapping off; this long title needs it back on to fit its width.
    title->setWordWrap(true);
    panelCaption(Picture1, QStringLiteral("LabelKg"), QStringLiteral("Кг ="), 90, 1200, 720, 480, 13.5, true);
    Label30 = lab::bench::addLabel(Picture1, QStringLiteral("Label30"), QStringLiteral("0"), 840, 1020, 2100, 840);
    lab::makeDigitalDisplay(Label30, lab::vbFont("MS Sans Serif", 24, false));
    Label30->setToolTip(QStringLiteral("Коэффициент гармоник"));
    panelCaption(Picture1, QStringLiteral("LabelPercent"), QStringLiteral("%"), 3000, 1200, 450, 480, 13.5, true);
    panelCaption(Picture1, QStringLiteral("LabelDistInput"), QStringLiteral("ВХОД"), 2700, 3150, 700, 225, 8.25, true);
    Picture1->hide();
}

void FormResearch::buildLeads()
{
    // From the diagram's output terminals (X1 at 10380, X2 at 10830 of the
    // diagram, ground at 9480, all at 6250) down to the instrument under them.
    const int x1 = layout::kDiagramLeft + 10380, x2 = layout::kDiagramLeft + 10830, xg = layout::kDiagramLeft + 9480;
    const int y0 = 6310, top = layout::kInstrumentTop;
    // Segments from terminal X1 and ground to whichever meter is shown; the second set runs from
    // X2 to the oscilloscope. Both start at the same ground terminal, and showInstrument shows one
    // set at a time.
    meterLeads_ = {
        lead(client(), "Line9", x1, y0, x1, 6450),
        lead(client(), "Line11", x1, 6450, 13170, 6450),
        lead(client(), "Line12", 13170, 6450, 13170, top),
        lead(client(), "Line14", xg, y0, xg, 6540),
        lead(client(), "Line17", xg, 6540, 12750, 6540),
    };
    scopeLeads_ = {
        lead(client(), "Line20", x2, y0, x2, 6450),
        lead(client(), "Line21", x2, 6450, 13320, 6450),
        lead(client(), "Line22", 13320, 6450, 13320, top),
        lead(client(), "Line24", xg, y0, xg, 6540),
        lead(client(), "Line25", xg, 6540, 12900, 6540),
    };
    for (lab::LabLine* l : scopeLeads_) l->hide();
}

void FormResearch::buildButtons()
{
    constexpr int xs[2] = {12270, 13515};
    constexpr int ys[4] = {1155, 1770, 2385, 3015};
    for (int n = 1; n <= 9; ++n) {
        // Buttons 1 to 8 fill two columns row by row, and the ninth sits between the columns below
        // them. For n = 6 the column is 5 % 2 = 1 and the row 5 / 2 = 2, which gives 13515 and
        // 2385.
        const int left = n == 9 ? 12885 : xs[(n - 1) % 2];
        const int top = n == 9 ? 3645 : ys[(n - 1) / 2];
        auto* b = lab::bench::addTableButton(client(), this, n, left, top, 1100, 505, [this, n] { Command_Click(n); });
        b->setText(QStringLiteral("Таблица 4.%1").arg(n));
        b->setFont(lab::vbFont("MS Sans Serif", 8.25, false));
        // Buttons start disabled; showState enables them as the model's CommandEnabled allows.
        b->setEnabled(false);
        // Buttons are stored under their table number, so the code uses slots 1 to 9 and leaves
        // slot 0 alone.
        Command[size_t(n)] = b;
    }
    struct ReportButton {
        QPushButton** button;
        const char* name;
        const char* caption;
        int top;
        void (FormResearch::*handler)();
    };
    // The numbers run against the report parts: Command4 opens part 1 and sits above Command3,
    // which opens part 2.
    const ReportButton reports[] = {
        {&Command4, "Command4", "Посмотреть  часть 1 отчёта", 4500, &FormResearch::Command4_Click},
        {&Command3, "Command3", "Посмотреть  часть 2 отчёта", 5100, &FormResearch::Command3_Click},
    };
    for (const ReportButton& r : reports) {
        // The caption wraps onto a second line, as the old buttons did: on one
        // line it is wider than the button.
        auto* b = new lab::WrappingButton(QString::fromUtf8(r.caption), client());
        b->setObjectName(QString::fromUtf8(r.name));
        b->setFont(lab::vbFont("MS Sans Serif", 8.25, false));
        lab::setTwipsGeometry(b, 12300, r.top, 2100, 495);
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, [this, h = r.handler] { (this->*h)(); });
        *r.button = b;
    }
}

// ---------------------------------------------------------------- load

void FormResearch::Form_Load() { loadStep(); }

void FormResearch::loadStep()
{
    // The working directory belongs to the whole process, so relative paths opened from here on,
    // by other forms too, start from the program's directory.
    QDir::setCurrent(lab::programDir());
    // From here to the end of the control setup, callbacks from the scroll bars must not start a
    // recalculation. The flag has to be cleared on the way out, or the bench would stop responding
    // to its controls.
    loading_ = true;
    // The model is loaded first because the switch positions and the range of R8 are read back
    // from it below.
    bench_.LoadBench(random_);

    Label66->hide();
    showInstrument(Instrument::Analog);
    for (int sw = 1; sw <= kSwitchCount; ++sw) switches_.showPosition(sw, bench_.Position(sw));
    lamp_.setOn(false);
    stages_.hideHints();

    Knob2->setKnobMaximum(bench_.R8KnobRange().maximum);
    Knob2->setKnobPosition(0);
    // The setting is taken from the knob instead of being written as 0, so model and knob start
    // from the same number.
    bench_.R8Setting = static_cast<Single>(lab::clng(Knob2->knobPosition()));
    bench_.BiasVoltage = 0;

    for (int n = 1; n <= 9; ++n) Command[size_t(n)]->setEnabled(false);
    // In review mode both report parts can be opened at once. The power switch's "off" picture is
    // disabled and gets no clicks, so a bench standing at "off" cannot be powered up.
    const bool review = ReviewMode == 1;
    Command3->setEnabled(review);
    Command4->setEnabled(review);
    switches_.stack(kPowerSwitch)->picture(2)->setEnabled(!review);

    // The generator at its design positions: attenuator step 1, band 1.
    generator_.AttenuatorMultiplier = 1;
    generator_.BandMultiplier = 1;
    // The limits go in before the value, so that the starting value is not measured against the
    // range of a step chosen earlier.
    generator_.HScrU->setMax(kAttenuator[0].max);
    generator_.HScrU->setMin(kAttenuator[0].min);
    generator_.HScrU->setValue(kAttenuator[0].value);
    generator_.attenuatorRow()->showPressed(1);
    generator_.HScrF->setMax(300);
    generator_.HScrF->setMin(100);
    generator_.HScrF->setValue(100);
    generator_.bandRow()->showPressed(1);
    generator_.HScrFmod->setValue(100);
    generator_.HScrM->setValue(60);
    // This must come before the caption below, which overrides the level it shows: for step 1
    // levelDisplay gives "10", while the starting display has three decimals.
    generator_.showDisplays();
    // At load the level shows three decimals in µV.
    generator_.Label9->setCaption(QString::fromStdString(
        lab::vbFormat(double(generator_.AttenuatorMultiplier) * generator_.HScrU->value(), "0.000")));
    generator_.levelUnit()->setCaption(QStringLiteral("мкВ"));
    // The generator's onUpdate returned early during loading, so its settings are copied into the
    // model by hand here.
    bench_.ModulationDepth = static_cast<Single>(generator_.HScrM->value() / 100.0);
    bench_.ModulationFrequency = static_cast<Single>(generator_.HScrFmod->value());
    bench_.GeneratorLevel = generator_.level();
    bench_.GeneratorFrequency = generator_.frequency();

    voltmeters_.rangeRow()->showPressed(7);
    voltmeters_.digitalRow()->showPressed(2);
    // showPressed changes the look of the row without calling the click handler, which calls
    // showPressed itself. The time base and sensitivity held by the model must therefore already
    // agree with buttons 3 and 4.
    LabelHigh->showPressed(3);
    LabelLevel->showPressed(4);
    LblOscInput->setBackColor(lab::vbColor(0x00E0E0E0));
    LblOscInput->setBorderStyle(0);
    scope_.showPower(false);
    clearScreen();
    loading_ = false;

    // The readouts keep their design captions until the first control event.
    voltmeters_.drawNeedle({0, bench_.NeedleDrawn.X1, bench_.NeedleDrawn.Y1, bench_.NeedleDrawn.X2,
                            bench_.NeedleDrawn.Y2});
}

void FormResearch::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    // Only a close from the window's own control menu is intercepted. That close is cancelled and
    // the request goes through the same exit as the menu item; other kinds of unload pass
    // unhindered.
    if (UnloadMode != lab::vbFormControlMenu) return;
    Cancel = 1;
    mnuВыход_Click();
}

// ---------------------------------------------------------------- update

void FormResearch::play(const char* file)
{
    if (sound) sound(QString::fromUtf8(file));
}

void FormResearch::UpdateBench()
{
    // The guard covers callers that reach this through commonTail while loadStep is still setting
    // controls.
    if (loading_) return;
    // The flag is refreshed just before the model calculates, so its results fit the instrument
    // now on the panel. The other paths that make the model calculate do the same.
    bench_.DistortionMeterShown = instrument_ == Instrument::Distortion;
    bench_.UpdateBench();
    showState();
}

// Data goes one way here, from the model to the widgets, and nothing is calculated. Any code that
// changes the model without going through UpdateBench must call this afterwards, or the screen
// keeps the old readings. Switch levers, knob and oscilloscope are not covered.
void FormResearch::showState()
{
    Label66->setCaption(QString::fromStdString(bench_.Label66Caption));
    Label66->setVisible(bench_.Label66Visible);
    Label39->setCaption(QString::fromStdString(bench_.Label39Caption));
    Label38->setCaption(QString::fromStdString(bench_.Label38Caption));
    Label30->setCaption(QString::fromStdString(bench_.Label30Caption));
    voltmeters_.setDigitalText(bench_.Label22Caption);
    // The model has the last word on these buttons: a state given through setTableButtonEnabled
    // holds until the next call of showState.
    for (int n = 1; n <= 9; ++n) Command[size_t(n)]->setEnabled(bench_.CommandEnabled[size_t(n)]);
    voltmeters_.drawNeedle({0, bench_.NeedleDrawn.X1, bench_.NeedleDrawn.Y1, bench_.NeedleDrawn.X2,
                            bench_.NeedleDrawn.Y2});
}

// The usual ending of a control event. The trace is skipped while another instrument is shown, and
// MnuОсциллограф_Click draws it when the oscilloscope is brought back.
void FormResearch::commonTail()
{
    UpdateBench();
    if (instrument_ == Instrument::Oscilloscope) DrawOscillogram();
}

void FormResearch::DrawOscillogram()
{
    // Drawn to its end before any other event runs.
    if (!bench_.ScopePower) return;
    lab::Drawing picture = bench_.DrawOscillogram();
    if (picture.empty()) return;  // the screen stays as it is
    // The screen still shows the same picture (nothing has painted on it
    // since): no redraw.
    if (shownKey_ != 0 && PicHighF->image().cacheKey() == shownKey_ && sameDrawing(picture, shown_)) return;
    // The drawing is shown before it is moved into shown_, because the move leaves picture without
    // usable contents.
    scope_.show(picture);
    shown_ = std::move(picture);
    // Qt gives an image a new cache key when its contents change, so the key is taken after
    // painting. If anything else paints on the screen later, the keys differ and the next call
    // redraws even an identical drawing.
    shownKey_ = PicHighF->image().cacheKey();
}

void FormResearch::clearScreen()
{
    // Forgetting the key matters as much as wiping the screen: it makes the next DrawOscillogram
    // paint even when the drawing is the same as before.
    scope_.clear();
    shownKey_ = 0;
    shown_.clear();
}

// ---------------------------------------------------------------- switches

void FormResearch::switchClicked(int sw, int newPosition)
{
    if (sw == kPowerSwitch) {
        if (newPosition == 1)
            PowerOn();
        else
            PowerOff();
        return;
    }
    // The model steps its switch with its writes and the bench update.
    for (int guard = 0; guard < 4 && bench_.Position(sw) != newPosition; ++guard) {
        // Each pass lets the model move its own switch until it matches the lever. Four passes are
        // enough for the longest switch, which has four positions, and the limit prevents an
        // endless loop if the position is never reached. If the model already agrees, the loop
        // does nothing and the readings are just shown again.
        bench_.DistortionMeterShown = instrument_ == Instrument::Distortion;
        bench_.ClickSwitch(sw);
    }
    showState();
    if (instrument_ == Instrument::Oscilloscope) DrawOscillogram();
}

void FormResearch::PowerOn()
{
    lamp_.setOn(true);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    bench_.DistortionMeterShown = instrument_ == Instrument::Distortion;
    bench_.PowerOn(random_);
    // The widgets are brought up to date before the hook runs, so the hook meets a bench that is
    // already powered and displayed. The trace is drawn last and thus includes whatever the hook
    // changed in the model.
    showState();
    if (onPowerOn) onPowerOn();
    if (instrument_ == Instrument::Oscilloscope) DrawOscillogram();
}

void FormResearch::PowerOff()
{
    lamp_.setOn(false);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    // The position is written before the hook, which therefore sees the switch at "off". The
    // model's own PowerOff runs after the hook, so the hook can still read the other bench values
    // as they stood under power. Swapping the two would take those values away from it.
    bench_.SA7Position = 2;
    if (onPowerOff) onPowerOff();
    bench_.DistortionMeterShown = instrument_ == Instrument::Distortion;
    bench_.PowerOff();
    showState();
    if (instrument_ == Instrument::Oscilloscope) DrawOscillogram();
}

// ---------------------------------------------------------------- R8

void FormResearch::Knob2_KnobPressed(short argument)
{
    // The model decides how a press changes the knob's range and position, and the knob then takes
    // both over. The maximum is set first so that the position belongs to the new range.
    const AM_Module::KnobRange r = bench_.PressR8(argument);
    Knob2->setKnobMaximum(r.maximum);
    Knob2->setKnobPosition(r.position);
}

void FormResearch::Knob2_KnobTurned()
{
    // Turns coalesce: the bench follows the knob's latest position once the
    // events queued now have run.
    if (knobPending_) return;
    // While this flag is set, further turns add no timers. Ten quick turns in a row thus cost one
    // recalculation, with the position after the tenth. The timer is tied to this form, so it does
    // not fire once the form is destroyed.
    knobPending_ = true;
    QTimer::singleShot(0, this, [this] { applyPendingKnobTurn(); });
}

void FormResearch::applyPendingKnobTurn()
{
    // The check lets this be called directly to apply a waiting turn at once; the timer that fires
    // later then finds nothing to do.
    if (!knobPending_) return;
    knobPending_ = false;
    turnR8();
}

void FormResearch::turnR8()
{
    bench_.DistortionMeterShown = instrument_ == Instrument::Distortion;
    // Both the position and the current mode are passed, since a press on the knob switches
    // between coarse and fine setting.
    bench_.TurnR8(Knob2->knobPosition(), bench_.R8KnobMode);
    showState();
    // A turn of R8 redraws the trace for the weak-signal diode detector alone; with the other
    // types the picture on the screen is kept.
    if (bench_.DetectorType == WeakSignalDiode && instrument_ == Instrument::Oscilloscope) DrawOscillogram();
}

// ---------------------------------------------------------------- instruments

QWidget* FormResearch::instrumentPanel(Instrument which) const
{
    // A new instrument needs a case here: showInstrument uses the returned pointer without
    // checking it, and the null at the end would crash it.
    switch (which) {
    case Instrument::Oscilloscope: return Picture3;
    case Instrument::Digital: return voltmeters_.digitalPanel();
    case Instrument::Analog: return voltmeters_.analogPanel();
    case Instrument::Distortion: return Picture1;
    }
    return nullptr;
}

void FormResearch::showInstrument(Instrument which)
{
    // Keeps four things in step: the member, the visible panel with its set of leads, the menu
    // ticks and the model's flag. Selecting an instrument should go through here so that none of
    // them is left behind. Nothing is recalculated.
    instrument_ = which;
    for (Instrument i : {Instrument::Oscilloscope, Instrument::Digital, Instrument::Analog, Instrument::Distortion})
        instrumentPanel(i)->setVisible(i == which);
    const bool scope = which == Instrument::Oscilloscope;
    for (lab::LabLine* l : scopeLeads_) l->setVisible(scope);
    for (lab::LabLine* l : meterLeads_) l->setVisible(!scope);
    MnuОсциллограф->setChecked(which == Instrument::Oscilloscope);
    MnuЦифровой->setChecked(which == Instrument::Digital);
    MnuАналоговый->setChecked(which == Instrument::Analog);
    MnuИНИ->setChecked(which == Instrument::Distortion);
    bench_.DistortionMeterShown = which == Instrument::Distortion;
}

void FormResearch::MnuОсциллограф_Click()
{
    showInstrument(Instrument::Oscilloscope);
    // Changes made while another instrument was shown did not reach the screen, so the trace is
    // brought up to date now.
    DrawOscillogram();
}

// No recalculation is needed for either voltmeter, because showState keeps both of them current
// even while their panels are hidden.
void FormResearch::MnuЦифровой_Click() { showInstrument(Instrument::Digital); }

void FormResearch::MnuАналоговый_Click() { showInstrument(Instrument::Analog); }

void FormResearch::MnuИНИ_Click()
{
    showInstrument(Instrument::Distortion);
    // Distortion is measured on opening the meter only while the power switch is on. Otherwise the
    // display keeps its last text.
    if (bench_.SA7Position == 1) {
        bench_.MeasureHarmonicDistortion();
        Label30->setCaption(QString::fromStdString(bench_.Label30Caption));
    }
}

void FormResearch::LabelHigh_Click(int Index)
{
    if (Index < 1 || Index > 4) return;
    play("click3.WAV");
    // The index is the button's place in the row, not a value: button 2, captioned 20, sets a time
    // base of 200.
    bench_.ScopeTimeBase = kTimeBase[size_t(Index)];
    LabelHigh->showPressed(Index);
    commonTail();
}

void FormResearch::LabelLevel_Click(int Index)
{
    if (Index < 1 || Index > 5) return;
    play("click3.WAV");
    bench_.ScopeScaleTop = kScaleTop[size_t(Index)];
    LabelLevel->showPressed(Index);
    commonTail();
}

void FormResearch::LblOscInput_Click()
{
    play("click3.WAV");
    // The flag is 0 or -1, and the bitwise complement turns one into the other: ~0 is -1 and ~-1
    // is 0. A logical ! would give 1 and fail the comparison with -1 below.
    bench_.ScopeDcInput = static_cast<Integer>(~bench_.ScopeDcInput);
    const bool pressed = bench_.ScopeDcInput == -1;
    LblOscInput->setBackColor(lab::vbColor(pressed ? 0x00C0C0C0 : 0x00E0E0E0));
    LblOscInput->setBorderStyle(pressed ? 1 : 0);
    commonTail();
}

void FormResearch::LblTurn1_Click()
{
    play("finish.WAV");
    if (!bench_.ScopePower) {
        scope_.showPower(true);
        // Power must be recorded before commonTail, since DrawOscillogram returns at once while
        // ScopePower is false and the screen would stay blank until the next event.
        bench_.ScopePower = true;
        commonTail();
    } else {
        // Clearing also drops the remembered drawing, so switching on again paints the trace even
        // if nothing on the bench has changed.
        clearScreen();
        scope_.showPower(false);
        bench_.ScopePower = false;
    }
}

// ---------------------------------------------------------------- buttons and menus

void FormResearch::Command_Click(int Index)
{
    // The table number is checked before it goes to the hook. With no hook connected, the press
    // has no effect.
    if (Index < 1 || Index > 9) return;
    if (onTablePress) onTablePress(Index);
}

void FormResearch::Command3_Click()
{
    if (onReportPart2) onReportPart2();
}

void FormResearch::Command4_Click()
{
    if (onReportPart1) onReportPart1();
}

void FormResearch::MnuЭтап_Click(int Index) { stages_.click(QStringLiteral("MnuЭтап(%1)").arg(Index)); }

void FormResearch::mnuВыход_Click() { lab::exitFromBench(this, shell_, ReviewMode); }

void FormResearch::mnuЛит_Click() { lab::showLiterature(this, shell_.texts, shell_.texts.literatureBench); }

void FormResearch::MnuСправка_Click() { lab::showHelp(shell_.texts); }

void FormResearch::MnuПрограмма_Click() { lab::showAbout(shell_.texts); }

// ---------------------------------------------------------------- ReportBench

void FormResearch::setTableButtonEnabled(int table, bool enabled)
{
    // tableButton returns null for a number outside 1 to 9, so such a call is ignored.
    if (QPushButton* b = tableButton(table)) b->setEnabled(enabled);
}

// This bench does nothing with table lamps, so the call is accepted and has no effect.
void FormResearch::setTableLamp(int, int) {}

void FormResearch::showViewButtons()
{
    for (QPushButton* b : {Command3, Command4}) {
        b->show();
        // Both report buttons stay enabled until the next PowerOn, PowerOff or load, which set
        // them anew; showState does not touch them.
        b->setEnabled(true);
    }
}

void FormResearch::showBench() { show(); }

void FormResearch::hideBench() { hide(); }

QPushButton* FormResearch::tableButton(int table) const
{
    return table >= 1 && table <= 9 ? Command[size_t(table)] : nullptr;
}

bool FormResearch::isFragmentVisible(const QString& name) const { return PictureAM->isFragmentVisible(name); }

}  // namespace envdetectors
