/*
 * Runs the gain-control bench window: it builds the controls, passes their settings to the model
 * and shows what the model computes. The constructor builds; loadStep then puts model and controls
 * into one start state, and power-off runs it again. A switch, the knob or the generator writes
 * its value into bench_ and calls UpdateBench, which runs the model and goes on to showReadings
 * and the needle. Power-on also draws a new circuit and runs the start-up calculation. loading_
 * holds updates back while controls are being set, and calculating_ turns away power clicks and
 * closing during the calculation.
 */
#include "trainers/gaincontrol/forms/FormResearch.h"

#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/App.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ProgressForm.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/WrappingButton.h"
#include "shell/core/benchkit/BenchRules.h"
#include "shell/ui/ProgressOverForm.h"
#include "shell/ui/ShellMenus.h"
#include "shell/ui/benchkit/BenchControls.h"
#include "trainers/gaincontrol/forms/FormResearchTexts.h"
#include "trainers/gaincontrol/forms/report/EntryCells.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>

namespace gaincontrol {

namespace {

// Button numbers in the rows count from 1, so a table lookup takes one off: range button 7 reads
// kEightRanges[6].
constexpr int kAttenuatorStart = 1;  // "-80 дБ"
constexpr int kRangeStart = 7;       // "3 В"
constexpr int kDigitalStart = 2;     // "В"
constexpr int kPowerOnFragment = 23, kPowerOffFragment = 24;
constexpr std::uint32_t kLampRed = 0x000000FF;

// The circuit switches in bank order: SA1 … SA6, SA8.
constexpr std::array<int, 7> kSwitchNumbers = {1, 2, 3, 4, 5, 6, 8};

// k is the zero-based place in the row and number the SA number; they part at the end, where place
// 6 holds SA8. The inner list at index i of fragments belongs to switch position i + 1.
lab::bench::SwitchSpec switchAt(int k, int number, std::vector<int> pictures, std::vector<std::vector<int>> fragments)
{
    const int left = layout::kSwitchLeft + layout::kSwitchPitch * k;
    lab::bench::SwitchSpec s{left,
                             layout::kSwitchTop,
                             layout::kSwitchWidth,
                             layout::kSwitchHeight,
                             std::move(pictures),
                             std::move(fragments),
                             left - 60,
                             layout::kSwitchTop + layout::kSwitchHeight + 105,
                             layout::kSwitchWidth + 120,
                             255};
    s.number = number;
    return s;
}

// Each switch has one picture and one set of schematic fragments per position. SA2 changes four
// places at once: 7, 15, 17 and 21 in position 1 give way to 8, 16, 18 and 22 in position 2. SA4
// and SA8 list the higher number first, so position 1 of SA4 goes with fragment 14.
lab::bench::SwitchBankSpec switchBank()
{
    lab::bench::SwitchBankSpec spec;
    spec.switches = {
        switchAt(0, 1, {11, 12}, {{5}, {6}}),
        switchAt(1, 2, {21, 22}, {{7, 15, 17, 21}, {8, 16, 18, 22}}),
        switchAt(2, 3, {31, 32}, {{9}, {10}}),
        switchAt(3, 4, {41, 42}, {{14}, {13}}),
        switchAt(4, 5, {51, 52}, {{11}, {12}}),
        switchAt(5, 6, {61, 62}, {{19}, {20}}),
        switchAt(6, 8, {71, 72}, {{28}, {27}}),
    };
    spec.frames = true;
    spec.pictureName = [](int n) { return QStringLiteral("Pictures%1").arg(n); };
    return spec;
}

// Returns a reference, so the caller assigns straight into the model. Every number other than 1 to
// 6 lands on SwitchSA8, so pass entries of kSwitchNumbers and nothing else; 7 would change SA8.
std::int16_t& switchVariable(AgcModule& m, int sa)
{
    switch (sa) {
    case 1: return m.SwitchSA1;
    case 2: return m.SwitchSA2;
    case 3: return m.SwitchSA3;
    case 4: return m.SwitchSA4;
    case 5: return m.SwitchSA5;
    case 6: return m.SwitchSA6;
    default: return m.SwitchSA8;
    }
}

// Turns an SA number into the bank's one-based index: 3 gives 3, 8 gives 7. SA7 is the power
// switch with a stack of its own, so it gives 0, like any number not in the bank.
int bankIndex(int sa)
{
    for (int k = 0; k < int(kSwitchNumbers.size()); ++k)
        if (kSwitchNumbers[size_t(k)] == sa) return k + 1;
    return 0;
}

lab::LabLabel* readout(QWidget* parent, const char* name, const char* tip, int left, int top, int width)
{
    auto* l = lab::bench::addLabel(parent, QString::fromUtf8(name), QString(), left, top, width, 300);
    l->setFont(lab::vbFont("MS Sans Serif", 9.75, true));
    l->setBackColor(Qt::white);
    l->setBackStyle(1);
    l->setBorderStyle(1);
    l->setAlignmentVb(2);
    if (tip) l->setToolTip(QString::fromUtf8(tip));
    return l;
}

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Builds the controls without putting them in their start state; that is left to loadStep.
// PictureARU has to exist before the readouts, table buttons and stage hints, which are placed on
// it.
FormResearch::FormResearch(AgcModule& bench, ReportState& report, const lab::Shell& shell, lab::RandomSource& random,
                           QWidget* parent)
    : LabForm(parent), bench_(bench), report_(report), shell_(shell), random_(random)
{
    // A replaceable function that the handlers look up at each click, so a caller can silence the
    // form after construction.
    sound = [](const QString& file) { lab::playSound(file); };
    setObjectName(QStringLiteral("FormResearch"));
    buildMenus();
    lab::FormAttributes form;
    form.caption = kBenchCaption;
    form.border = lab::BorderStyle::FixedSingle;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(layout::kFormWidth, layout::kFormHeight);
    setAttributes(form);
    setBackColor(lab::vbColor(0x00E0E0E0));
    buildSchematic();
    buildSwitches();
    buildPower();
    buildKnob();
    buildGenerator();
    buildVoltmeters();
    buildButtons();
    stages_.buildHints(PictureARU);
}

FormResearch::~FormResearch() = default;

// ---------------------------------------------------------------- building

void FormResearch::buildMenus()
{
    QMenuBar* bar = menuBar();
    lab::bench::buildMenuBar(bar, this, lab::bench::menuHandlers(this), [&] {
        stages_.buildMenu(bar, this, stageMenuSpec());
        voltmeters_.buildInstrumentMenu(bar);
    });
}

void FormResearch::buildSchematic()
{
    PictureARU = lab::bench::addSchematic(client(), QStringLiteral("PictureARU"),
                                          QStringLiteral("Схема принципиальная электрическая"),
                                          lab::assetPath(QStringLiteral("pictures/PictureARU.svg")), 0, 0,
                                          layout::kSchematicWidth, layout::kSchematicHeight);
    PictureARU->setBackColor(Qt::white);
    // The bank gets its specification here; buildSwitches later calls build with the parent alone,
    // so the schematic must be built first.
    switches_.addFragments(PictureARU, switchBank());
    for (int n : {kPowerOnFragment, kPowerOffFragment})
        PictureARU->addFragment(lab::bench::pictureName(n), lab::bench::pictureAsset(QStringLiteral("pictures/"), n),
                                false);
    buildReadouts();
}

void FormResearch::buildReadouts()
{
    // In the free places the drawing keeps for them.
    Label8 = readout(PictureARU, "Label8", "Напряжение источника питания", 11700, 120, 1500);
    Label30 = readout(PictureARU, "Label30", "Миллиамперметр", 2850, 3250, 1020);
    Label32 = readout(PictureARU, "Label32", "Величина сопротивления R8", 300, 5100, 840);
    Label33 = readout(PictureARU, "Label33", nullptr, 3150, 1150, 1260);
    Label34 = readout(PictureARU, "Label34", nullptr, 700, 1750, 1260);
    for (lab::LabLabel* l : {Label30, Label32}) l->setForeColor(lab::vbColor(0x00800000));
}

void FormResearch::buildButtons()
{
    // Along the schematic's foot, each lamp above its button; captions and
    // tooltips as the data-entry form names the tables.
    for (int n = 1; n <= kTableCount; ++n) {
        // The pitch of 1110 leaves 60 twips between buttons 1050 wide: button 3 starts at 120 + 2
        // * 1110 = 2340. The lamp, 210 wide and set in by 420, sits over the button's middle.
        const int left = 120 + (n - 1) * 1110;
        auto* b = lab::bench::addTableButton(PictureARU, this, n, left, 6240, 1050, 390, [this, n] { Command_Click(n); });
        b->setText(tableCaption(n));
        b->setToolTip(tableButtonTooltip(n));
        // 7.5 points: in 8.25 "Таблица 4.1" fills the 1050-twip button to its edges.
        b->setFont(lab::vbFont("MS Sans Serif", 7.5, false));
        b->setEnabled(false);
        Command[size_t(n)] = b;
        auto* lamp = lab::bench::addLabel(PictureARU, QStringLiteral("Check1(%1)").arg(n), QString(),
                                          left + 420, 5910, 210, 210);
        lamp->setBackColor(lab::vbColor(kLampRed));
        lamp->setBackStyle(1);
        lamp->setBorderStyle(1);
        lamp->setToolTip(QStringLiteral("Таблица заполнена"));
        Check1[size_t(n)] = lamp;
    }
    const char* const view[2] = {"Посмотреть  часть 1 отчёта", "Посмотреть  часть 2 отчёта"};
    for (int part = 1; part <= 2; ++part) {
        auto* b = new lab::WrappingButton(QString::fromUtf8(view[part - 1]), client());
        b->setObjectName(QStringLiteral("Command%1").arg(part + 2));
        b->setFont(lab::vbFont("MS Sans Serif", 8.25, false));
        lab::setTwipsGeometry(b, 14010, 6960 + (part - 1) * 900, 1260, 780);
        b->hide();
        connect(b, &QPushButton::clicked, this, part == 1 ? &FormResearch::Command3_Click : &FormResearch::Command4_Click);
        (part == 1 ? Command3 : Command4) = b;
    }
}

void FormResearch::buildSwitches()
{
    switches_.build(client());
    for (int k = 1; k <= switches_.count(); ++k) {
        lab::PictureStack* st = switches_.stack(k);
        st->clickSound = [this] { sound(QStringLiteral("click.WAV")); };
        const int sa = kSwitchNumbers[size_t(k - 1)];
        for (int p = 1; p <= st->count(); ++p)
            st->picture(p)->setToolTip(QStringLiteral("Переключатель SA%1").arg(sa));
    }
    switches_.onSwitch = [this](int k, int now, int) {
        // The position goes into the model first, then the values that depend on the switches, and
        // the update comes last. In another order the readings would belong to the previous
        // position.
        switchVariable(bench_, kSwitchNumbers[size_t(k - 1)]) = std::int16_t(now);
        bench_.ApplySwitchValues();
        UpdateBench();
    };
}

void FormResearch::buildPower()
{
    const QString folder = QStringLiteral("pictures/");
    // The names run against the positions: Picture3 is position 1, shown while the bench is on,
    // and Picture4 is position 2, shown while it is off. Each picture therefore carries the
    // tooltip of what a click on it will do.
    power_ = new lab::PictureStack(
        client(), {{QStringLiteral("Picture3"), lab::assetPath(folder + QStringLiteral("Picture3.svg"))},
                   {QStringLiteral("Picture4"), lab::assetPath(folder + QStringLiteral("Picture4.svg"))}});
    power_->setObjectName(QStringLiteral("SA7"));
    auto* frame = new QWidget(client());
    frame->setObjectName(QStringLiteral("FrameSA7"));
    frame->setStyleSheet(QStringLiteral("#FrameSA7 { border: 5px solid #808080; }"));
    frame->setAttribute(Qt::WA_StyledBackground, true);
    lab::setTwipsGeometry(frame, layout::kPowerLeft - 75, layout::kPowerTop - 75, layout::kSwitchWidth + 150,
                          layout::kSwitchHeight + 150);
    // The frame is created after the stack and would lie over it, so it goes to the bottom and
    // shows as a surround 75 twips wide.
    frame->lower();
    lab::setTwipsGeometry(power_, layout::kPowerLeft, layout::kPowerTop, layout::kSwitchWidth, layout::kSwitchHeight);
    power_->picture(1)->setToolTip(QStringLiteral("Выключение макета"));
    power_->picture(2)->setToolTip(QStringLiteral("Включение макета"));
    power_->setPosition(2);
    // The power switch sounds "finish.WAV" in its own steps.
    power_->clickSound = [] {};
    // The handler gets the position just reached, so arriving at 1 means Picture4 was clicked and
    // the power goes on. It is attached after setPosition(2), so the initial position cannot reach
    // either power handler.
    power_->onPositionChanged = [this](int now, int) {
        if (now == 1)
            Picture4_Click();
        else
            Picture3_Click();
    };
    auto* name = lab::bench::addLabel(client(), QStringLiteral("LabelSA7"), QStringLiteral("SA7"),
                                      layout::kPowerLeft - 60, layout::kPowerTop + layout::kSwitchHeight + 105,
                                      layout::kSwitchWidth + 120, 255);
    name->setFont(lab::vbFont("MS Sans Serif", 9.75, true));
    name->setForeColor(lab::vbColor(0x00FF0000));
    name->setAlignmentVb(2);

    lab::bench::PowerLampSpec lamp;
    lamp.name = QStringLiteral("Shape19");
    lamp.left = 6240;
    lamp.top = 9660;
    lamp.fill = lab::vbColor(0x0000C000);
    lamp.background = lab::vbColor(kLampRed);
    lamp_.build(client(), lamp);
    auto* on = lab::bench::addLabel(client(), QStringLiteral("Label36"), QStringLiteral("\"Вкл\""), 5970, 9240, 915,
                                    330);
    on->setAlignmentVb(2);
    on->setFont(lab::vbFont("Arial", 12, true));
    on->setForeColor(lab::vbColor(0x000000FF));
}

void FormResearch::buildKnob()
{
    auto* holder = new QWidget(client());
    holder->setObjectName(QStringLiteral("Picture2"));
    lab::setTwipsGeometry(holder, 8460, 9000, 765, 765);
    lab::setHandCursor(holder);
    Knob2 = new lab::Knob(QStringLiteral("Knob2"), holder);
    Knob2->setup(0, AgcModule::kR8KnobStart.maximum, AgcModule::kR8KnobStart.position);
    Knob2->setToolTip(QStringLiteral("R8"));
    Knob2->setGeometry(holder->rect());
    lab::setHandCursor(Knob2);
    Knob2->onKnobTurned = [this](short) { Knob2_KnobTurned(); };
    // The handler takes second by value, so it leaves the knob's argument unchanged and sets the
    // new range through Knob2 itself.
    Knob2->onKnobPressed = [this](short, short& second) { Knob2_KnobPressed(second); };
    auto* name = lab::bench::addLabel(client(), QStringLiteral("Label35"), QStringLiteral("R8"), 9300, 9240, 480, 300);
    name->setFont(lab::vbFont("Arial", 12, true));
    name->setForeColor(lab::vbColor(0x00FF0000));
}

void FormResearch::buildGenerator()
{
    lab::bench::GeneratorSpec spec;
    spec.left = 0;
    spec.top = layout::kInstrumentsTop;
    spec.attenuator = lab::bench::attenuatorSteps();
    spec.bands = lab::bench::kBandsInTenthsKHzRepeated;
    spec.bandRule = lab::bench::kTenthsKHzValueInHz;
    spec.outputSocket = true;
    generator_.build(client(), spec);
    // The first three callbacks store a value in the model and nothing more; the recalculation
    // comes from onUpdate.
    generator_.onFrequency = [this](float f) { bench_.GeneratorFrequency = f; };
    generator_.onLevel = [this](float v) { bench_.GeneratorLevel = v; };
    generator_.onModulation = [this](float m) { bench_.ModulationDepth = m; };
    generator_.onUpdate = [this] { UpdateBench(); };
}

void FormResearch::buildVoltmeters()
{
    lab::bench::VoltmeterSpec spec;
    spec.left = layout::kInstrumentsLeft;
    spec.top = layout::kInstrumentsTop;
    spec.ranges = lab::bench::kEightRanges;
    spec.dialPicture = lab::assetPath(QStringLiteral("pictures/VOLTMETER.svg"));
    spec.displayTooltip = "Уровень НЧ сигнала";
    spec.inputLabels = true;
    spec.distortionMeter = true;
    voltmeters_.build(client(), spec);
    storeVoltmeterRanges(bench_);
}

// ---------------------------------------------------------------- loading

void FormResearch::Form_Load() { loadStep(); }

// Brings model and controls to one start state, on loading and after each power-off. ReviewMode
// decides here whether the view buttons or the power switch can be used.
void FormResearch::loadStep()
{
    QDir::setCurrent(lab::programDir());
    // Setting the controls below may call back into UpdateBench; with the flag up it returns at
    // once, so the model is not run on a half-set bench.
    loading_ = true;
    Label8->hide();
    voltmeters_.MnuАналоговый_Click();

    const bool review = report_.ReviewMode == 1;
    for (QPushButton* b : {Command3, Command4}) {
        b->setVisible(review);
        b->setEnabled(review);
    }
    power_->picture(2)->setEnabled(!review);

    stages_.hideHints();
    for (int n = 1; n <= kTableCount; ++n) Command[size_t(n)]->setEnabled(false);
    Label30->hide();

    // The model at its start: positions 1, power off, the constants, a new
    // instance; the knob back at 680 of 680 in its 10-Ω mode.
    bench_.LoadBench(random_, report_.ReportRecord);
    // LoadBench has just reset the model, so the pictures are brought to the same position 1. The
    // values written into bench_ from here on have to come after that call, or the reset could
    // undo them.
    for (int k = 1; k <= switches_.count(); ++k) switches_.showPosition(k, 1);
    showPower(false);

    bench_.FullScale = lab::bench::kEightRanges[kRangeStart - 1].fullScale;
    bench_.ScaleMinimum = 0;
    voltmeters_.rangeRow()->showPressed(kRangeStart);
    bench_.NeedlePivot =
        lab::bench::needlePivot(lab::bench::VoltmeterPanels::kDialWidth, lab::bench::VoltmeterPanels::kDialHeight);
    bench_.NeedleLength = 2100;
    bench_.VoltmeterReading = 0;

    generator_.AttenuatorMultiplier = 1;
    generator_.showDisplays();
    // The bar counts in percent and the model in fractions: 30 becomes 0.30. The bar is read where
    // it stands and is not moved back.
    bench_.ModulationDepth = static_cast<float>(generator_.HScrM->value() / 100.0);

    Knob2->setKnobMaximum(AgcModule::kR8KnobStart.maximum);
    Knob2->setKnobPosition(AgcModule::kR8KnobStart.position);
    bench_.R8Setting = bench_.R8FromKnob(Knob2->knobPosition());
    // The readout runs against the setting: 6800 shows 0, and 1000 shows 5800.
    Label32->setCaption(fromStd(lab::vbFormat(6800 - bench_.R8Setting, "0")));

    bench_.GeneratorLevel = generator_.level();
    bench_.GeneratorFrequency = generator_.frequency();

    bench_.DigitalMultiplier = 1;
    voltmeters_.showStart();
    voltmeters_.digitalRow()->showPressed(kDigitalStart);
    loading_ = false;

    DrawVoltmeterNeedle();
}

// Changes the pictures, the schematic and the lamp but not the model, so the callers set SwitchSA7
// and SupplyVoltage themselves. It also puts the switch back after a refused click.
void FormResearch::showPower(bool on)
{
    power_->setPosition(on ? 1 : 2);
    PictureARU->setFragmentVisible(lab::bench::pictureName(kPowerOnFragment), on);
    PictureARU->setFragmentVisible(lab::bench::pictureName(kPowerOffFragment), !on);
    lamp_.setOn(on);
}

void FormResearch::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    // Other kinds of unloading go through. A close from the window itself is always cancelled and
    // handed to the exit menu item; during the start-up calculation it is dropped, since the
    // calculation still uses this form.
    if (UnloadMode != lab::vbFormControlMenu) return;
    Cancel = 1;
    if (calculating_) return;
    mnuВыход_Click();
}

// ---------------------------------------------------------------- bench update

void FormResearch::UpdateBench()
{
    if (loading_) return;
    bench_.UpdateBench(report_.TableFilled);
    showReadings();
}

void FormResearch::showReadings()
{
    // Visibility follows the variant the update recognised; a set-up that
    // matches none keeps what the last one showed.
    const bool matched = bench_.LastVariant != Variant::None;
    for (int n = 1; n <= kTableCount; ++n) {
        if (matched) Command[size_t(n)]->setVisible(bench_.CommandVisible[size_t(n)]);
        // Copied even when no variant matched, so a button that stays visible from the last set-up
        // can still be greyed or enabled by the model.
        Command[size_t(n)]->setEnabled(bench_.CommandEnabled[size_t(n)]);
    }
    const char sep = lab::decimalSeparator();
    Label30->setCaption(fromStd(bench_.MilliammeterText(sep)));
    Label33->setCaption(fromStd(bench_.CollectorText(sep)));
    Label34->setCaption(fromStd(bench_.BaseText(sep)));
    voltmeters_.setDigitalText(bench_.DigitalText());
    voltmeters_.setDistortionText(bench_.DistortionText(sep));
    DrawVoltmeterNeedle();
}

void FormResearch::DrawVoltmeterNeedle()
{
    voltmeters_.drawNeedle(bench_.DrawVoltmeterNeedle());
    // Every redraw brings the bench back on screen, except while the
    // start-up calculation holds it.
    if (!calculating_ && !isVisible()) show();
}

// ---------------------------------------------------------------- power

BenchInputs FormResearch::benchInputs() const
{
    BenchInputs in;
    in.GeneratorLevel = generator_.level();
    in.ModulationDepth = static_cast<float>(generator_.HScrM->value() / 100.0);
    in.R8Setting = bench_.R8FromKnob(Knob2->knobPosition());
    return in;
}

void FormResearch::Picture4_Click()
{
    // A click has already moved the picture by now, so a refused one is undone by showing the
    // state SwitchSA7 holds. Direct calls come here too, which is why the accepted path sets the
    // picture itself.
    if (report_.ReviewMode == 1 || calculating_) {
        showPower(bench_.SwitchSA7 == 1);
        return;
    }
    sound(QStringLiteral("finish.WAV"));
    bench_.SwitchSA7 = 1;
    Label30->show();
    showPower(true);
    Command3->hide();
    Command4->hide();

    // Each switch-on draws a new circuit. The draw comes before the switch values and the supply
    // voltage, and all three before the update, so that the readings belong to the new circuit.
    bench_.RandomizeCircuit(random_, report_.ReportRecord);
    bench_.ApplySwitchValues();
    bench_.SupplyVoltage = bench_.DrawnSupplyVoltage;
    Label8->setCaption(QStringLiteral("Eк= -") + fromStd(lab::vbFormat(bench_.SupplyVoltage, "0.0")));
    Label8->show();
    UpdateBench();
    runStartUpCalculation();
}

// Fills the report record's expected values for the current circuit and control settings. The
// progress form lets window messages through, so handlers can run in the middle of it;
// Picture3_Click, Picture4_Click and Form_QueryUnload check calculating_ for that reason.
void FormResearch::runStartUpCalculation()
{
    // Every expected value behind the progress form; the bench takes no
    // input meanwhile, and the calculation ends with the bench update.
    calculating_ = true;
    // The bench is painted once at the end: disabled without a repaint (an
    // old form's children kept their look while it was disabled).
    setUpdatesEnabled(false);
    {
        lab::ProgressOverForm progress(this, 680);
        progress.setBarInterval(20);   // the bar at a screen's pace
        progress.setYieldInterval(5);  // window messages likewise
        progress.afterYield = onCalculationStep;
        progress.begin();
        CalcReferenceTables(bench_, report_.ReportRecord, benchInputs(), report_.TableFilled, &progress);
        progress.end();
    }
    setUpdatesEnabled(true);
    // Has to drop before showReadings, whose needle redraw shows a hidden form only when no
    // calculation is running.
    calculating_ = false;
    showReadings();
}

void FormResearch::Picture3_Click()
{
    // The click has turned the switch to off while the calculation still runs, so it is turned
    // back.
    if (calculating_) {
        showPower(true);
        return;
    }
    sound(QStringLiteral("finish.WAV"));
    bench_.SwitchSA7 = 2;
    showPower(false);
    bench_.SupplyVoltage = 0;
    Label8->hide();
    report_.TableFilled.clear();
    for (int n = 1; n <= kTableCount; ++n) setTableLamp(n, -1);
    // The report side is told before loadStep, so loadStep has the last word on the table and view
    // buttons.
    if (onPowerOff) onPowerOff();
    loadStep();
    // loadStep itself presses no attenuator button, so the first step is chosen here. loading_ is
    // down again by now, so UpdateBench no longer turns back a call that this brings about.
    generator_.LabelAtt_Click(kAttenuatorStart);
}

void FormResearch::ClickSwitch(int sa)
{
    if (lab::PictureStack* st = switches_.stack(bankIndex(sa))) st->advance();
}

// ---------------------------------------------------------------- knob

void FormResearch::Knob2_KnobPressed(short argument)
{
    const R8KnobRange r = bench_.PressR8Knob(argument);
    Knob2->setKnobMaximum(r.maximum);
    Knob2->setKnobPosition(r.position);
}

void FormResearch::Knob2_KnobTurned()
{
    // Pending events run first, and a further turn among them can nest another call of this
    // handler. The position is read afterwards, so the outer call also works with the knob's
    // latest position and not an outdated one.
    QCoreApplication::processEvents();
    bench_.R8Setting = bench_.R8FromKnob(Knob2->knobPosition());
    Label32->setCaption(fromStd(lab::vbFormat(6800 - bench_.R8Setting, "0")));
    UpdateBench();
}

// ---------------------------------------------------------------- menus

void FormResearch::MnuЭтап_Click(int Index) { stages_.click(QStringLiteral("MnuЭтап(%1)").arg(Index)); }

void FormResearch::mnuВыход_Click() { lab::exitFromBench(this, shell_, report_.ReviewMode); }

void FormResearch::mnuЛит_Click()
{
    // A copy, so the bench's own first item shows in this window and the shell's texts stay as
    // they were.
    lab::ShellTexts bench = shell_.texts;
    bench.literatureItem1 = kBenchLiteratureItem1;
    lab::showLiterature(this, bench, bench.literatureBench);
}

void FormResearch::MnuСправка_Click() { lab::showHelp(shell_.texts); }

void FormResearch::MnuПрограмма_Click() { lab::showAbout(shell_.texts); }

// ---------------------------------------------------------------- buttons

void FormResearch::Command_Click(int Index)
{
    if (Index < 1 || Index > kTableCount) return;
    if (onTablePress) onTablePress(Index);
}

void FormResearch::Command3_Click()
{
    if (onViewPart) onViewPart(1);
}

void FormResearch::Command4_Click()
{
    if (onViewPart) onViewPart(2);
}

// ---------------------------------------------------------------- ReportBench

void FormResearch::setTableButtonEnabled(int table, bool enabled)
{
    // Holds until the next showReadings, which copies CommandEnabled from the model over it. A
    // table number out of range gives a null button and is ignored.
    if (QPushButton* b = tableButton(table)) b->setEnabled(enabled);
}

void FormResearch::setTableLamp(int table, int paletteColor)
{
    // -1: the lamp's own red.
    if (lab::LabLabel* l = tableLamp(table))
        l->setBackColor(paletteColor < 0 ? lab::vbColor(kLampRed) : lab::qbColor(paletteColor));
}

void FormResearch::showViewButtons()
{
    // They stay until the next power-on, or until loadStep finds the report not under review.
    for (QPushButton* b : {Command3, Command4}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
}

void FormResearch::showBench() { show(); }

// Lasts until the next needle redraw outside the calculation, which shows the form again.
void FormResearch::hideBench() { hide(); }

// ---------------------------------------------------------------- for tests

QPushButton* FormResearch::tableButton(int table) const
{
    return table >= 1 && table <= kTableCount ? Command[size_t(table)] : nullptr;
}

QPushButton* FormResearch::viewButton(int part) const { return part == 1 ? Command3 : part == 2 ? Command4 : nullptr; }

lab::LabLabel* FormResearch::tableLamp(int table) const
{
    return table >= 1 && table <= kTableCount ? Check1[size_t(table)] : nullptr;
}

bool FormResearch::isFragmentVisible(int pictureNumber) const
{
    return PictureARU->isFragmentVisible(lab::bench::pictureName(pictureNumber));
}

}  // namespace gaincontrol
