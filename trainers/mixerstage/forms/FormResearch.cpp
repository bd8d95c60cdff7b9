/*
 * Builds the frequency-converter bench window and keeps its controls, the shared model_ and the
 * readouts in step. The constructor only creates widgets and attaches callbacks; Form_Load then
 * registers the form as the model's View, sets the starting positions and runs the first update.
 * After that a control handler writes its setting into model_, recalculates the dependent bias or
 * capacitances where needed, and calls UpdateBench, which recalculates the model and refreshes the
 * texts and table buttons. needleDrawn and scopeDrawn put the model's results on the instruments.
 * Power-on also fills the reference tables in report_, while table and report buttons only call
 * back to the owner.
 */
#include "trainers/mixerstage/forms/FormResearch.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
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
#include "platform/ui/Sound.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WrappingButton.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ProgressOverForm.h"
#include "shell/ui/ShellMenus.h"
#include "shell/ui/benchkit/BenchControls.h"
#include "trainers/mixerstage/forms/BenchReadouts.h"
#include "trainers/mixerstage/forms/MixerTexts.h"
#include "trainers/mixerstage/model/ReferenceTables.h"

namespace mixerstage {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A number as the readouts show it: no leading blank, no fixed format.
QString plain(double v)
{
    // The value is narrowed to a Single first, so the text has the digits of a Single and not the
    // longer tail of a double. Str leaves a blank in place of the plus sign, and that blank is cut
    // here: 4655 / 10.0 gives "465.5".
    std::string s = lab::vbStr(static_cast<float>(v));
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return q(s);
}

// Handlers work with whole knob positions. nearbyint follows the current rounding mode, by default
// halves to even, so 2.5 gives 2 and 3.5 gives 4.
int positionOf(const lab::Knob* k) { return static_cast<int>(std::nearbyint(k->knobPosition())); }

// The switches: panel pictures "SA<switch>_<position>" (number 10 * switch +
// position) and the schematic's contact pictures "SA<switch>_<section>_<position>"
// (number 100 * switch + 10 * section + position).
lab::bench::SwitchBankSpec switchBank()
{
    lab::bench::SwitchBankSpec spec;
    // Builds one list of contact picture numbers per switch position, with position p at index p -
    // 1. For contacts(1, 4, 3) the first list is 111, 121, 131, 141: the four sections of SA1 in
    // position 1.
    const auto contacts = [](int sw, int sections, int positions) {
        std::vector<std::vector<int>> f(static_cast<std::size_t>(positions));
        for (int p = 1; p <= positions; ++p)
            for (int k = 1; k <= sections; ++k) f[static_cast<std::size_t>(p - 1)].push_back(100 * sw + 10 * k + p);
        return f;
    };
    // The names of SA1 and SA2 in the empty foot of their pictures; those of
    // SA3 and SA4 under the levers.
    spec.switches = {
        {8310, 8550, 1485, 1620, {11, 12, 13}, contacts(1, 4, 3)},
        {8280, 6120, 1485, 1620, {21, 22, 23}, contacts(2, 2, 3)},
        {10065, 6870, 510, 1395, {31, 32}, contacts(3, 1, 2), 10000, 8300, 640, 255},
        {10065, 8790, 510, 1395, {41, 42}, contacts(4, 1, 2), 10000, 10220, 640, 255},
    };
    // Undoes the numbering by digits: 32 gives "SA3_2". This holds only while a switch has at most
    // nine positions.
    spec.pictureName = [](int n) { return QStringLiteral("SA%1_%2").arg(n / 10).arg(n % 10); };
    // The same for three digits: 142 gives "SA1_4_2". Sections and positions must each stay within
    // one digit, or they run into each other.
    spec.fragmentName = [](int n) { return QStringLiteral("SA%1_%2_%3").arg(n / 100).arg(n / 10 % 10).arg(n % 10); };
    return spec;
}

// The attenuator steps of ГСВ1 and ГСВ2: level multiplier, unit, caption and tooltip.
struct AttStep {
    // Level bar value times multiplier is the level in microvolts. With the bar at 1000, the 0 dB
    // step gives 1000 * 1000 = 1 V and the -80 dB step gives 0.1 * 1000 = 100 µV. Neighbouring
    // steps differ by ten times, which is 20 dB.
    float multiplier;
    const char* unit;
    const char* caption;
    const char* tooltip;
};
const AttStep kAtt1[5] = {{0.1f, "мкВ", "-80 дБ", "Ослабление сигнала на 80 дБ"},
                          {1, "мВ", "-60 дБ", "Ослабление сигнала на 60 дБ"},
                          {10, "мВ", "-40 дБ", "Ослабление сигнала на 40 дБ"},
                          {100, "мВ", "-20 дБ", "Ослабление сигнала на 20 дБ"},
                          {1000, "В", "0 дБ", "Ослабление сигнала на 0 дБ"}};
// There is no -80 dB step here, so step 1 means -60 dB and the step numbers of the two generators
// do not correspond. The multipliers must stay whole numbers, because onAttenuator of ГСВ2 casts
// them to Integer.
const AttStep kAtt2[4] = {{1, "мВ", "-60 дБ", "Ослабление сигнала на 60 дБ"},
                          {10, "мВ", "-40 дБ", "Ослабление сигнала на 40 дБ"},
                          {100, "мВ", "-20 дБ", "Ослабление сигнала на 20 дБ"},
                          {1000, "В", "0 дБ", "Ослабление сигнала на 0 дБ"}};

// The level readout of a generator by its unit and multiplier (empty for a pair no step has).
std::string levelReadout(const std::string& unit, float multiplier, int value)
{
    // v is in microvolts and is divided down to the unit shown. Bar 2500 with multiplier 10 is
    // 25000 µV and reads "25.00" in мВ; with multiplier 1000 it is 2.5e6 µV and reads "2.500" in
    // В.
    const double v = static_cast<double>(multiplier) * value;
    if (unit == "мкВ") return lab::vbFormat(v, "0.0");
    if (unit == "мВ") {
        // Comparing floats for equality works because 1, 10 and 100 are exact in a float and come
        // straight from the step tables. A new мВ step with another multiplier needs its own
        // branch here, otherwise its readout is empty.
        if (multiplier == 1.0f) return lab::vbFormat(v / 1000, "0.000");
        if (multiplier == 10.0f) return lab::vbFormat(v / 1000, "0.00");
        if (multiplier == 100.0f) return lab::vbFormat(v / 1000, "0.0");
        return {};
    }
    if (unit == "В") return lab::vbFormat(v / 1e6, "0.000");
    return {};
}

// ГСВ1 (n = 1, Picture25) or ГСВ2 (n = 2, Picture1) on the bench kit's
// generator: 3700 × 3375 twips, the rows HScrF … HScrU (ГСВ2's names with
// "2"), the displays LblF … LblU with the unit LblUU, three bands with their
// numbers on the buttons, five (four) attenuator steps; the carrier in
// tenths of a kHz, the level in the attenuator's unit.
lab::bench::GeneratorSpec generatorSpec(int n)
{
    const bool one = n == 1;
    lab::bench::GeneratorSpec spec;
    spec.left = one ? 570 : 4380;
    spec.top = 6060;
    spec.panelName = one ? "Picture25" : "Picture1";
    spec.levelMin = 1000;
    spec.levelMax = 10000;
    spec.levelValue = 1000;
    spec.bands = std::span(lab::bench::kBandsInTenthsKHz).first(3);
    spec.bandRule = lab::bench::kTenthsKHzValueInHz;
    // The span points into the file-level step tables, so the copy held by the levelDisplay lambda
    // stays valid after this function returns. A table local to the function would leave it
    // dangling.
    const std::span<const AttStep> steps = one ? std::span<const AttStep>(kAtt1) : std::span<const AttStep>(kAtt2);
    spec.attenuatorCount = static_cast<int>(steps.size());
    // The multipliers are the model's (onAttenuator); the steps keep the level bar.
    for (std::size_t i = 0; i < steps.size(); ++i) spec.attenuator[i] = {steps[i].caption, steps[i].tooltip, 1, 0, 0, 0};
    spec.attenuatorKeepsLevel = true;
    spec.reportWhileDragging = true;  // dragging updates continuously
    // The bar counts tenths of a kHz, so 4655 is shown as "465.5".
    spec.frequencyDisplay = [](std::int32_t value, std::int16_t) { return plain(value / 10.0).toStdString(); };
    if (one) spec.thirdRowChangeText = [](std::int32_t value) { return std::to_string(value); };
    // Steps count from 1, so step must lie between 1 and the size of this generator's table. The
    // unit is returned with the number, because it changes with the step: мкВ, мВ or В for ГСВ1.
    spec.levelDisplay = [steps](int step, std::int32_t value, std::int16_t) {
        const AttStep& st = steps[static_cast<std::size_t>(step - 1)];
        return std::pair<std::string, std::string>(levelReadout(st.unit, st.multiplier, value), st.unit);
    };

    lab::bench::GeneratorLayout g;
    g.width = 3700;
    g.height = 3375;
    g.tooltip = one ? "Генератор ВЧ-1 сигналов" : "Генератор ВЧ-2 сигналов";
    g.title = {one ? "LabelTitle1" : "LabelTitle2", one ? "ГЕНЕРАТОР ВЧ СИГНАЛОВ-1" : "ГЕНЕРАТОР ВЧ СИГНАЛОВ-2",
               {60, 30, 3580, 255}, 8.25, true, 2};
    const char* captions[4] = {"Частота ВЧ", "Частота НЧ", "Модуляция", "Амплитуда"};
    const char* units[4] = {"кГц", "Гц", "%", one ? "мкВ" : "мВ"};
    const char* bars[2][4] = {{"HScrF", "HScrFmod", "HScrM", "HScrU"}, {"HScrF2", "HScrFmod2", "HScrM2", "HScrU2"}};
    const char* displays[2][4] = {{"LblF", "LblFmod", "LblM", "LblU"}, {"LblF2", "LblFmod2", "LblM2", "LblU2"}};
    for (int r = 0; r < 4; ++r) {
        // Rows start at 330, 750, 1170 and 1590 twips. The band row at 2010 and the attenuator
        // title at 2520 follow below, so a fifth row or a larger pitch would run into them.
        const int y = 330 + r * 420;
        lab::bench::RowLayout& row = g.rows[static_cast<std::size_t>(r)];
        row.caption = {nullptr, captions[r], {60, y, 1000, 255}, 8.25};
        row.barName = bars[n - 1][r];
        row.bar = {1080, y, 1440, 255};
        // Wide enough for the widest level, "1000.0", "10.000" or "100.00".
        row.display = {displays[n - 1][r], "", {2560, y - 15, 680, 285}, 8.25, true, 2};
        // Just the level unit gets an object name, since it alone changes with the attenuator
        // step. The texts given here are the units of the first step: мкВ for ГСВ1 and мВ for
        // ГСВ2.
        row.unit = {r == 3 ? (one ? "LblUU" : "LblUU2") : nullptr, units[r], {3270, y, 410, 255}, 8.25};
    }
    using Holder = lab::bench::ButtonRowLayout::Holder;
    lab::bench::ButtonRowLayout& att = g.attenuator;
    att.name = one ? "LabelAtt" : "LabelAtt2";
    att.holder = Holder::Panel;
    att.title = {nullptr, "Аттенюатор", {60, 2520, 1300, 255}, 8.25};
    att.captionsOnButtons = true;
    att.firstButton = {60, 2820, 690, 285};
    // Five buttons of 690 at this pitch end at 60 + 4 * 720 + 690 = 3630, just inside the panel
    // width of 3700. Another step needs narrower buttons.
    att.pitch = 720;
    att.othersReleasedAtStart = true;
    lab::bench::ButtonRowLayout& bands = g.bands;
    bands.name = one ? "LabelF" : "LabelF2";
    bands.holder = Holder::Panel;
    bands.title = {nullptr, "Диапазон", {60, 2040, 1000, 255}, 8.25};
    bands.captionsOnButtons = true;
    bands.firstButton = {1080, 2010, 420, 285};
    bands.pitch = 450;
    bands.buttonTip = "Диапазон %1";
    bands.othersReleasedAtStart = true;
    spec.layout = g;
    return spec;
}

// Adds a label in the bench font and returns it, so the caller can align it or turn it into a
// display. Fixed captions that no other code looks up pass an empty name.
lab::LabLabel* caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                       int height, double points = 8.25, bool bold = false)
{
    auto* l = lab::bench::addLabel(parent, name, text, left, top, width, height);
    l->setFont(lab::vbFont(QStringLiteral("MS Sans Serif"), points, bold));
    return l;
}

}  // namespace

FormResearch::FormResearch(Mixr_Module& model, ReportState& report, const lab::Shell& shell, lab::RandomSource& random,
                           QWidget* parent)
    : LabForm(parent), model_(model), report_(report), shell_(shell), random_(random)
{
    setObjectName(QStringLiteral("FormResearch"));
    // No control box: the bench is left through "Выход" or from a report
    // part. The client area holds every control, down to the
    // oscilloscope's foot and out to the stage hints.
    lab::FormAttributes form;
    form.caption = QStringLiteral("Виртуальная лабораторная работа \"Преобразователи частота\"");
    form.border = lab::BorderStyle::FixedSingle;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(layout::kClientWidth, layout::kClientHeight);
    setAttributes(form);
    sound = [](const QString& f) { lab::playSound(f); };
    // The schematic has to come before the switches: buildSchematic hands switches_ its
    // specification together with the contact pictures, and buildSwitches then builds the levers
    // from it without passing one again.
    buildMenus();
    buildSchematic();
    buildGenerators();
    buildSwitches();
    buildKnobs();
    buildInstruments();
    buildButtons();
    stages_.buildHints(client());
    stages_.hideHints();
}

// Form_Load stores this form in the model, so the pointer is cleared here or the model would keep
// one to a destroyed form. The model therefore has to outlive the form.
FormResearch::~FormResearch() { model_.View = nullptr; }

void FormResearch::play(const char* file)
{
    // The sound callback may be replaced or emptied by the owner; an empty one makes the bench
    // silent, where calling it would throw.
    if (sound) sound(QString::fromUtf8(file));
}

// ---------------------------------------------------------------- building

void FormResearch::buildMenus()
{
    QMenuBar* bar = menuBar();
    // The lambda captures the local bar by reference, so it may run only inside buildMenuBar,
    // while the menus are being put together, and must not be stored for later.
    lab::bench::buildMenuBar(bar, this, lab::bench::menuHandlers(this), [&] {
        stages_.buildMenu(bar, this, stageMenuSpec());
        // Item 1 hides every hint before its message.
        if (QAction* purpose = stages_.item(QStringLiteral("MnuЭтап(1)")))
            connect(purpose, &QAction::toggled, this, [this](bool on) {
                // toggled is emitted when the item is switched off as well as on, hence the test:
                // unchecking leaves the hints alone.
                if (on) stages_.hideHints();
            });
        QMenu* kia = bar->addMenu(QStringLiteral("КИА"));
        kia->setObjectName(QStringLiteral("MnuКИА"));
        auto item = [&](const char* name, const char* text, void (FormResearch::*slot)()) {
            QAction* a = kia->addAction(QString::fromUtf8(text));
            a->setObjectName(QString::fromUtf8(name));
            a->setCheckable(true);
            // Connected to triggered and not to toggled, because setChecked emits only the latter.
            // The three handlers and Form_Load can thus set the check marks without starting each
            // other.
            connect(a, &QAction::triggered, this, slot);
            return a;
        };
        MnuОсциллограф = item("MnuОсциллограф", "Осциллограф", &FormResearch::MnuОсциллограф_Click);
        MnuЦифровой = item("MnuЦифровой", "Цифровой вольтметр", &FormResearch::MnuЦифровой_Click);
        MnuАналоговый = item("MnuАналоговый", "Аналоговый вольтметр", &FormResearch::MnuАналоговый_Click);
    });
}

void FormResearch::buildSchematic()
{
    PictureAM = new lab::SchematicOverlay(client());
    PictureAM->setObjectName(QStringLiteral("PictureAM"));
    PictureAM->setToolTip(QStringLiteral("Схема макета"));
    PictureAM->setBackColor(Qt::white);
    PictureAM->loadSchematic(lab::assetPath(QStringLiteral("pictures/PictureAM.svg")));
    lab::setTwipsGeometry(PictureAM, 690, 37, 10770, 5925);
    // The contact pictures first, so the readouts stay above them.
    switches_.addFragments(PictureAM, switchBank());
    caption(PictureAM, QStringLiteral("Label8"), QStringLiteral("Угол поворота С3,С18"), 8600, 4450, 1900, 255)
        ->setAlignmentVb(2);
    // UpdateBench does not refresh Label7 and Label15; the knob handlers write them. Their
    // starting text "0.0" therefore has to match the starting position 0 that buildKnobs gives
    // Knob1 and Knob3.
    Label7 = caption(PictureAM, QStringLiteral("Label7"), QStringLiteral("0.0"), 9100, 4720, 900, 285, 9.75, true);
    caption(PictureAM, QStringLiteral("Label16"), QStringLiteral("Угол поворота С9"), 8600, 5150, 1900, 255)
        ->setAlignmentVb(2);
    Label15 = caption(PictureAM, QStringLiteral("Label15"), QStringLiteral("0.0"), 9100, 5420, 900, 285, 9.75, true);
    Label38 = caption(PictureAM, QStringLiteral("Label38"), QStringLiteral("0"), 2700, 300, 700, 285, 9.75, true);
    Label38->setToolTip(QStringLiteral("Напряжение питания, В"));
    Label39 = caption(PictureAM, QStringLiteral("Label39"), QStringLiteral("0.000"), 4750, 3280, 900, 285, 9.75, true);
    Label39->setToolTip(QStringLiteral("Миллиамперметр"));
    for (auto* l : {Label7, Label15, Label38, Label39}) {
        lab::bench::makeDisplay(l, 9.75);
        l->setAlignmentVb(2);
    }
}

void FormResearch::buildGenerators()
{
    gen1_.build(client(), generatorSpec(1));
    gen2_.build(client(), generatorSpec(2));
    // These are shortcuts to controls the panels own, and they are valid only after build. The
    // callbacks below and SA1_Click read the bars through them.
    Picture25 = gen1_.panel();
    Picture1 = gen2_.panel();
    HScrF = gen1_.HScrF;
    HScrU = gen1_.HScrU;
    HScrF2 = gen2_.HScrF;
    HScrU2 = gen2_.HScrU;
    LabelF = gen1_.bandRow();
    LabelAtt = gen1_.attenuatorRow();
    LabelF2 = gen2_.bandRow();
    LabelAtt2 = gen2_.attenuatorRow();
    // The two modulation bars of ГСВ2 stay off for good. Form_Load later enables or disables the
    // whole panel, but Qt does not bring back a child that was disabled on its own.
    gen2_.HScrFmod->setEnabled(false);
    gen2_.HScrM->setEnabled(false);
    for (lab::bench::GeneratorPanel* g : {&gen1_, &gen2_}) {
        // The form's sound is looked up at each call and not copied, so replacing it later also
        // changes what the generators play.
        g->sound = [this](const QString& f) {
            if (sound) sound(f);
        };
        g->onUpdate = [this] { UpdateBench(); };
    }
    // ГСВ1: the signal.
    gen1_.onFrequency = [this](float) {
        model_.HScrFPosition = HScrF->value();
        // Tenths of a kHz to Hz: bar 4650 is 465.0 kHz, and 4650 * 100 gives 465000. The value is
        // read from the bar itself; the callback's argument is not used.
        model_.SignalFrequency = static_cast<Single>(HScrF->value() * 100.0);
    };
    gen1_.onModulationFrequency = [this](std::int32_t f) { model_.ModulationFrequency = static_cast<Single>(f); };
    gen1_.onModulation = [this](float m) { model_.ModulationDepth[1] = m; };
    // This stores the scale alone. SignalVoltage picks it up when onLevel runs, so a change of
    // step reaches the signal only if onLevel follows it.
    gen1_.onAttenuator = [this](int step) { model_.Gen1LevelScale = kAtt1[step - 1].multiplier; };
    gen1_.onLevel = [this](float) {
        // Bar times scale is in microvolts, and 1e-6 turns it into volts: 5000 * 10 gives 0.05 V.
        // That is the effective value; the amplitude is √2 times larger, about 0.0707 V.
        model_.SignalVoltage = static_cast<Single>(HScrU->value() * static_cast<double>(model_.Gen1LevelScale) * 1e-6);
        model_.Gen1Amplitude = static_cast<Single>(std::sqrt(2.0) * model_.SignalVoltage);
    };
    // ГСВ2: the oscillator while SA1 takes it (positions 1 and 2).
    const auto takesGen2 = [this] { return model_.SA1Position == 1 || model_.SA1Position == 2; };
    gen2_.onFrequency = [this, takesGen2](float) {
        if (takesGen2()) model_.LoFrequency = static_cast<Single>(HScrF2->value() * 100.0);
    };
    gen2_.onModulation = [this](float) { model_.ModulationDepth[2] = gen2_.HScrM->value() / 100.0f; };
    gen2_.onAttenuator = [this](int step) {
        // The scale is stored even while SA1 does not take ГСВ2, because SA1_Click uses it to work
        // out the voltage when the switch comes back to position 1 or 2.
        model_.Gen2LevelScale = static_cast<Integer>(kAtt2[step - 1].multiplier);
    };
    gen2_.onLevel = [this, takesGen2](float) {
        if (!takesGen2()) return;
        model_.LoVoltage = static_cast<Single>(HScrU2->value() * static_cast<double>(model_.Gen2LevelScale) * 1e-6);
        model_.LoAmplitude = static_cast<Single>(std::sqrt(2.0) * model_.LoVoltage);
    };

    // The panel with the oscillator circuit's frequency belongs to SA1 in position 3. It starts
    // hidden, and SA1_Click shows it on entering that position.
    Picture4 = new QWidget(client());
    Picture4->setObjectName(QStringLiteral("Picture4"));
    lab::setTwipsGeometry(Picture4, 930, 9570, 3015, 945);
    caption(Picture4, QString(), QStringLiteral("Частота контура гетеродина"), 60, 60, 2900, 255)->setAlignmentVb(2);
    Label84 = caption(Picture4, QStringLiteral("Label84"), QStringLiteral("0.0"), 600, 420, 1300, 345, 9.75, true);
    lab::bench::makeDisplay(Label84, 9.75);
    Label84->setAlignmentVb(2);
    caption(Picture4, QString(), QStringLiteral("кГц"), 2000, 450, 500, 255);
    Picture4->hide();
}

void FormResearch::buildSwitches()
{
    switches_.build(client());
    for (int sw = 1; sw <= 4; ++sw) switches_.stack(sw)->clickSound = [this] { play("click.WAV"); };
    // The new position is not passed on: each handler reads it from its own stack. The stack must
    // therefore already hold the new position when onSwitch is called.
    switches_.onSwitch = [this](int sw, int, int) {
        if (sw == 1) SA1_Click();
        else if (sw == 2) SA2_Click();
        else if (sw == 3) SA3_Click();
        else SA4_Click();
    };
    lab::bench::PowerLampSpec lamp;
    lamp.name = QStringLiteral("Shape17");
    lamp.left = 10110;
    lamp.top = 6390;
    lamp.fill = lab::vbColor(0x0000C000);
    lamp_.build(client(), lamp);
    caption(client(), QStringLiteral("Label31"), QStringLiteral("\"Вкл\""), 10000, 6120, 600, 255, 8.25, true);
}

void FormResearch::buildKnobs()
{
    struct K {
        const char* holder;
        const char* name;
        const char* tip;
        int left, top;
        double max, pos;
        lab::Knob** out;
    };
    // The capacitor knobs count tenths of a degree, so 1800 is 180.0. The R5 knob starts at the
    // end of a range of 500; its first press replaces that range with 470 or 4700 in Knob2_Event9.
    const K knobs[3] = {{"Picture2", "Knob2", "R5", 4560, 9720, 500, 500, &Knob2},
                        {"Picture9", "Knob1", "КПЕ C3-C18", 5895, 9690, 1800, 0, &Knob1},
                        {"Picture10", "Knob3", "КПЕ C9", 7230, 9690, 1800, 0, &Knob3}};
    for (const K& k : knobs) {
        auto* holder = new QWidget(client());
        holder->setObjectName(QString::fromUtf8(k.holder));
        lab::setTwipsGeometry(holder, k.left, k.top, 660, 600);
        lab::setHandCursor(holder);
        auto* knob = new lab::Knob(QString::fromUtf8(k.name), holder);
        knob->setToolTip(QString::fromUtf8(k.tip));
        lab::setTwipsGeometry(knob, 0, 0, 660, 600);
        // The range is set before the handlers are attached below, so setting up a knob cannot
        // reach the model while the form is still being built.
        knob->setup(0, k.max, k.pos);
        lab::setHandCursor(knob);
        *k.out = knob;
        caption(client(), QString(), QString::fromUtf8(k.tip), k.left - 200, k.top + 630, 1060, 255)->setAlignmentVb(2);
    }
    Knob1->onKnobTurned = [this](short) { Knob1_Event10(); };
    Knob2->onKnobTurned = [this](short) { Knob2_Event10(); };
    Knob3->onKnobTurned = [this](short) { Knob3_Event10(); };
    Knob2->onKnobPressed = [this](short, short& a) { Knob2_Event9(a); };
}

void FormResearch::buildInstruments()
{
    lab::bench::VoltmeterSpec spec;
    spec.left = 10770;
    spec.top = 6630;
    spec.dialPicture = lab::assetPath(QStringLiteral("pictures/VOLTMETER.svg"));
    voltmeters_.build(client(), spec);
    // The range captions on one line each ("100 мВ", "300 мВ" are wider than their places).
    for (int i = 1; i <= 7; ++i)
        if (auto* l = voltmeters_.analogPanel()->findChild<lab::LabLabel*>(QStringLiteral("LabelVoltmeterCaption(%1)").arg(i)))
            l->setShrinkToFit(true);
    // A new range also resets the zero offset, so an offset set on the previous range does not
    // carry over to the new scale.
    voltmeters_.onRange = [this](float fullScale) {
        model_.FullScale = fullScale;
        model_.VoltmeterZero = 0;
        UpdateBench();
    };
    voltmeters_.onDigitalRange = [this](std::int16_t multiplier) {
        model_.DigitalMultiplier = multiplier;
        UpdateBench();
    };

    Picture3 = new QWidget(client());
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setToolTip(QStringLiteral("Осциллограф"));
    // A child widget does not paint its own palette background unless this is on; without it the
    // grey set below would not appear.
    Picture3->setAutoFillBackground(true);
    QPalette pal = Picture3->palette();
    pal.setColor(QPalette::Window, lab::vbColor(0x00C0C0C0));
    Picture3->setPalette(pal);
    // The oscilloscope takes the place given to the voltmeters, so only one instrument can be in
    // view at a time. The three menu handlers keep to this by hiding the other two.
    lab::setTwipsGeometry(Picture3, 10770, 6630, 3570, 4035);
    caption(Picture3, QString(), QStringLiteral("ОСЦИЛЛОГРАФ"), 60, 30, 3450, 255, 8.25, true)->setAlignmentVb(2);
    lab::bench::ScopeSpec scopeSpec;
    scopeSpec.screen = {QStringLiteral("PicHighF"), 172, 300, 3225, 2475, Qt::white, QColor(), QString()};
    scopeSpec.power.left = 560;
    scopeSpec.power.top = 3580;
    scopeSpec.power.width = 400;
    scopeSpec.power.height = 300;
    scopeSpec.power.toolTip = QStringLiteral("Включение сети");
    scopeSpec.power.fontPoints = 8.25;
    scopeSpec.power.handCursor = false;
    lab::bench::ScopeRowSpec high;
    high.name = QStringLiteral("LabelHigh");
    high.count = 4;
    high.left = 520, high.top = 2850, high.width = 570, high.height = 255, high.dx = 600;
    high.captions = {QStringLiteral("200"), QStringLiteral("20"), QStringLiteral("2"), QStringLiteral("0.2")};
    high.toolTips = {QStringLiteral("200 мкС"), QStringLiteral("20 мкС"), QStringLiteral("2 мкС"),
                     QStringLiteral("0,2 мкС")};
    high.handCursor = false;
    high.pressOnClick = true;
    high.pressed = 3;
    // The level row starts as a copy of the time row, so its height, cursor and click behaviour
    // come from there. A field added to high also applies to level unless it is set again below.
    lab::bench::ScopeRowSpec level = high;
    level.name = QStringLiteral("LabelLevel");
    level.count = 5;
    // Wide enough for "10000".
    level.left = 460, level.top = 3200, level.width = 600, level.dx = 610;
    level.captions = {QStringLiteral("10000"), QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("10"),
                      QStringLiteral("1")};
    level.toolTips = {QStringLiteral("10 В"), QStringLiteral("1 В"), QStringLiteral("100 мВ"), QStringLiteral("10 мВ"),
                      QStringLiteral("1 мВ")};
    level.pressed = 4;
    // The order here fixes the row numbers used below: row(0) is the time base and row(1) the
    // level.
    scopeSpec.rows = {high, level};
    scope_.build(Picture3, scopeSpec);
    PicHighF = scope_.screen();
    LblTurn1 = scope_.powerButton();
    LabelHigh = scope_.row(0);
    LabelLevel = scope_.row(1);
    caption(Picture3, QString(), QStringLiteral("мкс"), 60, 2850, 450, 255);
    caption(Picture3, QString(), QStringLiteral("мВ"), 60, 3200, 390, 255);
    caption(Picture3, QString(), QStringLiteral("Сеть"), 60, 3600, 450, 255);
    // The handlers are attached after build, so the buttons pressed at the start do not pass
    // through LabelHigh_Click or LabelLevel_Click. The model's starting time base and scale have
    // to agree with those buttons by themselves.
    LblTurn1->onClick = [this] { LblTurn1_Click(); };
    LabelHigh->onClick = [this](int i) { LabelHigh_Click(i); };
    LabelLevel->onClick = [this](int i) { LabelLevel_Click(i); };
    Picture3->hide();
}

void FormResearch::buildButtons()
{
    for (int n = 1; n <= 11; ++n) {
        auto* b = new QPushButton(QStringLiteral("Таблица 4.%1").arg(n), client());
        b->setObjectName(QStringLiteral("Command(%1)").arg(n));
        b->setToolTip(QStringLiteral("Перейти к заполнению таблицы 4.%1").arg(n));
        // Odd tables go to the left column and even ones to the right, with (n - 1) / 2 as the
        // row: table 6 lands at 13185 across and 1065 + 2 * 615 = 2295 down. Table 11 has no
        // partner and sits between the columns.
        const int left = n == 11 ? 12540 : (n % 2 ? 11940 : 13185);
        const int top = n == 11 ? 4155 : 1065 + ((n - 1) / 2) * 615;
        b->setFont(lab::vbFont(QStringLiteral("MS Sans Serif"), 7.5));
        lab::setTwipsGeometry(b, left, top, 1100, 505);
        connect(b, &QPushButton::clicked, this, [this, n] { Command_Click(n); });
        Command[static_cast<std::size_t>(n)] = b;
    }
    struct View {
        QPushButton** out;
        const char* name;
        int part, top;
    };
    for (const View& v : {View{&Command4, "Command4", 1, 4770}, View{&Command3, "Command3", 2, 5340},
                          View{&Command1, "Command1", 3, 5910}}) {
        // The caption wraps onto a second line, as the old buttons did: on
        // one line it is wider than the button.
        auto* b = new lab::WrappingButton(QStringLiteral("Посмотреть часть %1 отчёта").arg(v.part), client());
        b->setObjectName(QString::fromUtf8(v.name));
        b->setFont(lab::vbFont(QStringLiteral("MS Sans Serif"), 7.5));
        lab::setTwipsGeometry(b, 12090, v.top, 2100, 495);
        // The number is copied for the click handler because v refers to an element of a temporary
        // list that is gone once the loop ends.
        const int part = v.part;
        connect(b, &QPushButton::clicked, this, [this, part] {
            if (onViewPart) onViewPart(part);
        });
        *v.out = b;
    }
}

// ---------------------------------------------------------------- start-up

void FormResearch::Form_Load()
{
    // While this flag is set UpdateBench returns at once, so setting the controls one by one
    // cannot recalculate a half-prepared bench.
    loading_ = true;
    model_.View = this;
    model_.Knob1Position = positionOf(Knob1);
    model_.Knob3Position = positionOf(Knob3);
    model_.LoadBench(random_);
    model_.HScrFPosition = HScrF->value();
    // SA1 and SA2 start in position 1, SA3 and SA4 in position 2. For SA3 that means the supply is
    // off, which agrees with the lamp set just below.
    for (int sw = 1; sw <= 4; ++sw) switches_.showPosition(sw, sw <= 2 ? 1 : 2);
    lamp_.setOn(false);
    Picture3->hide();
    Picture4->hide();
    voltmeters_.analogPanel()->show();
    voltmeters_.digitalPanel()->hide();
    voltmeters_.rangeRow()->showPressed(7);
    voltmeters_.digitalRow()->showPressed(2);
    MnuАналоговый->setChecked(true);
    MnuЦифровой->setChecked(false);
    MnuОсциллограф->setChecked(false);
    gen1_.showDisplays();
    gen2_.showDisplays();
    showScopePower();
    // This holds only until the closing UpdateBench, which sets the table buttons again from the
    // model's CommandEnabled.
    for (int n = 1; n <= 11; ++n) Command[static_cast<std::size_t>(n)]->setEnabled(false);
    // Review: the report-view buttons on, the switches, generators and instruments locked.
    const bool review = report_.ReviewMode == 1;
    setViewButtonsEnabled(review);
    for (QWidget* w : {voltmeters_.analogPanel(), voltmeters_.digitalPanel(), Picture25, Picture1, Picture3})
        w->setEnabled(!review);
    for (int sw = 1; sw <= 4; ++sw) switches_.stack(sw)->setEnabled(!review);
    // The flag has to be cleared before the call below, or the first update would do nothing and
    // the readouts would keep their placeholder texts.
    loading_ = false;
    UpdateBench();
}

void FormResearch::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    // Only closing from the window's own menu is stopped and turned into the "Выход" command.
    // Unloading for another reason goes through without a question.
    if (UnloadMode != lab::vbFormControlMenu) return;
    Cancel = 1;
    mnuВыход_Click();
}

// ---------------------------------------------------------------- bench update

void FormResearch::UpdateBench()
{
    if (loading_) return;
    // The model is recalculated first, since the texts and button states below are read from its
    // results.
    model_.UpdateBench();
    voltmeters_.setDigitalText(digitalVoltmeterText(model_));
    Label39->setCaption(q(milliammeterText(model_)));
    Label84->setCaption(q(loFrequencyText(model_)));
    Label38->setCaption(q(supplyText(model_)));
    for (int n = 1; n <= 11; ++n)
        Command[static_cast<std::size_t>(n)]->setEnabled(model_.CommandEnabled[static_cast<std::size_t>(n)]);
}

// The pointer is tested because the panel does not exist until buildInstruments. isVisible also
// gives false while the form itself is not shown, even if the oscilloscope is the chosen
// instrument.
bool FormResearch::scopeShown() const { return Picture3 && Picture3->isVisible(); }

void FormResearch::scopeDrawn(const lab::Drawing& d)
{
    if (d.empty()) return;  // off: the screen keeps what it shows
    // A trace the screen shows already, at its present size, is not drawn again.
    const bool kept = &d == &model_.Trace.drawing();
    // Measured in device pixels, so moving the window to a screen with another scale counts as a
    // new size: 200 × 150 at a ratio of 1.5 is 300 × 225.
    const QSize pixels = PicHighF->size() * PicHighF->devicePixelRatioF();
    if (kept && scopeRevision_ == model_.Trace.revision() && scopeRevision_ != 0 && pixels == scopePixels_) return;
    scope_.show(d);
    // The revision describes the model's own Trace only. For another drawing 0 is stored, meaning
    // that the screen holds no known trace, so the next Trace is drawn whatever its revision.
    scopeRevision_ = kept ? model_.Trace.revision() : 0;
    scopePixels_ = pixels;
}

void FormResearch::needleDrawn(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    lab::bench::NeedleLine n;
    n.X1 = x1;
    n.Y1 = y1;
    n.X2 = x2;
    n.Y2 = y2;
    voltmeters_.drawNeedle(n);
}

// ---------------------------------------------------------------- switches

void FormResearch::SA1_Click()
{
    const int now = switches_.stack(1)->position();
    model_.SA1Position = model_.ConverterMode = static_cast<Integer>(now);
    // The level of ГСВ2 in volts, by the same scale as its onLevel: bar 2000 with scale 10 gives
    // 2000 * 1e-3 * 10 / 1000 = 0.02. It is worked out again here because onLevel leaves LoVoltage
    // alone in position 3.
    const double lo2 = HScrU2->value() * 1e-3 * model_.Gen2LevelScale / 1000;
    if (now == 2) {
        model_.LoFrequency = static_cast<Single>(HScrF2->value() * 1000.0 / 10);
        model_.LoVoltage = static_cast<Single>(lo2);
    } else if (now == 3) {
        Picture4->show();
        // In position 3 the oscillator works on its own circuit: a fixed 0.1 V, and the frequency
        // from LoTankFrequency in place of the ГСВ2 bar.
        model_.LoVoltage = 0.1f;
        model_.LoFrequency = model_.LoTankFrequency();
        model_.CalcMixerBias();
        model_.CalcAmplifierBias();
    } else {
        Picture4->hide();
        model_.LoFrequencyReading.reset();
        Label84->setCaption(q(loFrequencyText(model_)));
        model_.LoVoltage = static_cast<Single>(lo2);
        model_.CalcMixerBias();
        model_.CalcAmplifierBias();
    }
    // Placed after the branches because each of them sets LoVoltage. In position 3 the amplitude
    // becomes √2 * 0.1, about 0.141 V.
    model_.LoAmplitude = static_cast<Single>(std::sqrt(2.0) * model_.LoVoltage);
    UpdateBench();
}

void FormResearch::SA2_Click()
{
    const int now = switches_.stack(2)->position();
    model_.SA2Position = static_cast<Integer>(now);
    // The steps keep a fixed order: knob positions, then C9 in position 2, then the capacitances,
    // then the bias, and the bench last, so that each works on values already brought up to date.
    model_.Knob1Position = positionOf(Knob1);
    model_.Knob3Position = positionOf(Knob3);
    if (now == 2) model_.SetC9FromKnob();
    model_.UpdateCapacitances();
    model_.CalcMixerBias();
    model_.CalcAmplifierBias();
    UpdateBench();
}

void FormResearch::SA3_Click()
{
    if (switches_.stack(3)->position() == 1) powerOn();
    else powerOff();
}

void FormResearch::powerOn()
{
    lamp_.setOn(true);
    // Draw the new instance, then apply its supply, so the bench and the
    // tables use one instance.
    model_.ApplyPowerOn(random_);
    // Shows the powered bench before the long table calculation starts.
    UpdateBench();
    lab::ProgressOverForm progress(this, 1000);
    progress.setYieldAtBegin(true);
    CalcReferenceTables(model_, report_.ReportRecord, progress);
    // The calculation above works on the same model as the bench, so the readouts are taken again
    // from the state it leaves.
    UpdateBench();
}

void FormResearch::powerOff()
{
    lamp_.setOn(false);
    model_.ApplyPowerOff();
    // Switching off locks the report buttons and tells the owner. Switching on again draws another
    // random instance and recalculates the reference tables, so readings from before and after a
    // power cycle belong to different instances.
    setViewButtonsEnabled(false);
    if (onPowerOff) onPowerOff();
    UpdateBench();
}

void FormResearch::SA4_Click()
{
    model_.SA4Position = static_cast<Integer>(switches_.stack(4)->position());
    model_.CalcMixerBias();
    model_.CalcAmplifierBias();
    UpdateBench();
}

// ---------------------------------------------------------------- generators

void FormResearch::HScrF_Change() { gen1_.HScrF_Change(); }
// These handlers only pass the call to a panel. The model is written in the callbacks set in
// buildGenerators, so a call from code takes the same path as the user's own action. ГСВ2 has none
// for its two disabled modulation bars.
void FormResearch::HScrFmod_Change() { gen1_.HScrFmod_Change(); }
void FormResearch::HScrM_Change() { gen1_.HScrM_Change(); }
void FormResearch::HScrU_Change() { gen1_.HScrU_Change(); }
void FormResearch::LabelF_Click(int Index) { gen1_.LabelF_Click(Index); }
void FormResearch::LabelAtt_Click(int Index) { gen1_.LabelAtt_Click(Index); }
void FormResearch::HScrF2_Change() { gen2_.HScrF_Change(); }
void FormResearch::HScrU2_Change() { gen2_.HScrU_Change(); }
void FormResearch::LabelF2_Click(int Index) { gen2_.LabelF_Click(Index); }
void FormResearch::LabelAtt2_Click(int Index) { gen2_.LabelAtt_Click(Index); }

// ---------------------------------------------------------------- knobs

void FormResearch::Knob1_Event10()
{
    const int p1 = positionOf(Knob1);
    // Position 457 is shown as "45.7", the angle in degrees.
    Label7->setCaption(q(lab::vbFormat(p1 / 10.0, "0.0")));
    model_.Knob1Position = p1;
    // The other knob is read again too, so both positions are current when the capacitances are
    // calculated.
    model_.Knob3Position = positionOf(Knob3);
    model_.UpdateCapacitances();
    UpdateBench();
}

void FormResearch::Knob3_Event10()
{
    const int p3 = positionOf(Knob3);
    Label15->setCaption(q(lab::vbFormat(p3 / 10.0, "0.0")));
    // The position must be stored before SetC9FromKnob, and C9 set before UpdateCapacitances; in
    // another order the bench would lag one turn behind the knob.
    model_.Knob3Position = p3;
    model_.SetC9FromKnob();
    model_.UpdateCapacitances();
    UpdateBench();
}

void FormResearch::Knob2_Event10()
{
    // No pending events here: turns coalesce to the knob's latest position.
    const int p = positionOf(Knob2);
    // In mode 1 the knob position is the setting itself; in the other mode it counts tens.
    // Position 235 then gives a setting of 2350 and a resistance of 23500.
    model_.R5Setting = static_cast<Single>(model_.R5KnobMode == 1 ? p : 10 * p);
    model_.R5Resistance = 10 * model_.R5Setting;
    if (model_.SupplyVoltage > 0) model_.CalcMixerBias();
    UpdateBench();
}

void FormResearch::Knob2_Event9(short a)
{
    // The mode switches between 1 and -1 by its sign, so it must never be 0, which would stay 0.
    // With a non-zero argument the mode stays, but the range and position below are still applied.
    if (a == 0) model_.R5KnobMode = static_cast<Integer>(-model_.R5KnobMode);
    // A reading above the new range (up to 5000 before the first press) is
    // clamped to 4700 first; R5 and the bench then follow as after a turn.
    if (model_.R5Setting > 4700) model_.R5Setting = 4700;
    // The maximum is set before the position, so the new position fits the range. A setting of
    // 3200 becomes 3200 of 4700 or 320 of 470, and both read back as 3200. The coarse range holds
    // only multiples of ten, so 3207 cannot survive the change exactly.
    if (model_.R5KnobMode == 1) {
        Knob2->setKnobMaximum(4700);
        Knob2->setKnobPosition(model_.R5Setting);
    } else {
        Knob2->setKnobMaximum(470);
        Knob2->setKnobPosition(model_.R5Setting / 10);
    }
    Knob2_Event10();
}

// ---------------------------------------------------------------- instruments

void FormResearch::LabelHigh_Click(int Index)
{
    if (Index < 1 || Index > 4) return;
    play("click3.WAV");
    // Each entry is ten times the caption in microseconds: the button "200" gives 2000 and "0.2"
    // gives 2. The order must follow the captions set in buildInstruments.
    const Single base[4] = {2000, 200, 20, 2};
    model_.ScopeTimeBase = base[Index - 1];
    LabelHigh->showPressed(Index);
    UpdateBench();
}

void FormResearch::LabelLevel_Click(int Index)
{
    if (Index < 1 || Index > 5) return;
    play("click3.WAV");
    // The limit is five times the caption, in volts, and the scale is symmetric about zero:
    // "10000" мВ is 10 V and gives 50 and -50, while "10" gives 0.05 and -0.05.
    const double top[5] = {50, 5, 0.5, 0.05, 0.005};
    model_.ScopeScaleTop = top[Index - 1];
    model_.ScopeScaleBottom = -top[Index - 1];
    LabelLevel->showPressed(Index);
    UpdateBench();
}

void FormResearch::showScopePower()
{
    scope_.showPower(model_.ScopePower);
}

void FormResearch::LblTurn1_Click()
{
    play("finish.WAV");
    model_.ScopePower = !model_.ScopePower;
    showScopePower();
    if (model_.ScopePower) {
        UpdateBench();
    } else {
        scope_.clear();
        // Without this reset, switching on again with an unchanged trace would pass for already
        // drawn in scopeDrawn, and the cleared screen would stay empty.
        scopeRevision_ = 0;
    }
}

void FormResearch::MnuОсциллограф_Click()
{
    Picture3->show();
    Picture3->raise();
    voltmeters_.digitalPanel()->hide();
    voltmeters_.analogPanel()->hide();
    // Qt flips a checkable item before triggered is sent, so choosing the current instrument again
    // would uncheck it. Setting all three marks outright keeps exactly one checked.
    MnuОсциллограф->setChecked(true);
    MnuЦифровой->setChecked(false);
    MnuАналоговый->setChecked(false);
    // Brings the screen up to the current trace on opening; scopeDrawn skips the work if that
    // trace is already there, and leaves the screen alone if the drawing is empty.
    scopeDrawn(model_.Oscillogram());
}

void FormResearch::MnuЦифровой_Click()
{
    // No refresh is needed here, unlike for the oscilloscope, because UpdateBench writes the
    // digital text whichever instrument is in view.
    voltmeters_.digitalPanel()->show();
    voltmeters_.digitalPanel()->raise();
    Picture3->hide();
    voltmeters_.analogPanel()->hide();
    MnuОсциллограф->setChecked(false);
    MnuЦифровой->setChecked(true);
    MnuАналоговый->setChecked(false);
}

void FormResearch::MnuАналоговый_Click()
{
    voltmeters_.analogPanel()->show();
    voltmeters_.analogPanel()->raise();
    Picture3->hide();
    voltmeters_.digitalPanel()->hide();
    MnuОсциллограф->setChecked(false);
    MnuЦифровой->setChecked(false);
    MnuАналоговый->setChecked(true);
}

// ---------------------------------------------------------------- menus and buttons

void FormResearch::MnuЭтап_Click(int Index) { stages_.click(QStringLiteral("MnuЭтап(%1)").arg(Index)); }

void FormResearch::mnuВыход_Click() { lab::exitFromBench(this, shell_, report_.ReviewMode); }
void FormResearch::mnuЛит_Click() { lab::showLiterature(this, shell_.texts, shell_.texts.literatureBench); }
void FormResearch::MnuСправка_Click() { lab::showHelp(shell_.texts); }
void FormResearch::MnuПрограмма_Click() { lab::showAbout(shell_.texts); }

void FormResearch::Command_Click(int Index)
{
    if (Index < 1 || Index > 11) return;
    if (onTablePress) onTablePress(Index);
}

void FormResearch::setTableButtonEnabled(int table, bool enabled)
{
    // Numbers outside 1 to 11 are ignored. The setting lasts only until the next UpdateBench,
    // which takes the state from CommandEnabled again, so a lasting change has to be made in the
    // model.
    if (table >= 1 && table <= 11) Command[static_cast<std::size_t>(table)]->setEnabled(enabled);
}

void FormResearch::setViewButtonsEnabled(bool enabled)
{
    for (QPushButton* b : {Command4, Command3, Command1}) b->setEnabled(enabled);
}

QPushButton* FormResearch::viewButton(int part) const
{
    // The button names do not follow the part numbers: part 1 is Command4, part 2 Command3 and
    // part 3 Command1. Another number gives null, which the caller has to test for.
    return part == 1 ? Command4 : part == 2 ? Command3 : part == 3 ? Command1 : nullptr;
}

lab::LabScrollBar* FormResearch::scroll(const char* name) const
{
    // Searches all descendants by object name. The names are unique because ГСВ2's bars end in
    // "2"; an unknown name gives null.
    return findChild<lab::LabScrollBar*>(QString::fromUtf8(name));
}

lab::ButtonRow* FormResearch::row(const char* name) const
{
    const QString n = QString::fromUtf8(name);
    // A row is recognised by the object name of its first button. The bracket is part of the
    // comparison, so "LabelF" does not match "LabelF2(1)".
    for (lab::ButtonRow* r : {LabelF, LabelAtt, LabelF2, LabelAtt2, LabelHigh, LabelLevel})
        if (r && r->button(r->firstIndex())->objectName().startsWith(n + "(")) return r;
    return nullptr;
}

}  // namespace mixerstage
