/*
 * Builds the bench window from shared panels and keeps it in step with the bench model and the
 * report state. The constructor creates the controls and wires the callbacks; Form_Load then
 * resets the model and sets the start-up state. Switch and generator callbacks write user input
 * into the model, and UpdateBench recomputes it and copies the results to the table buttons, the
 * digital display and the needle. A table press rescans the circuit and hands the table's number
 * to the report side. Model and report state are references, so their owner sees each change made
 * here.
 */
#include "trainers/bandpassamps/forms/FormResearch.h"

#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/WrappingButton.h"
#include "shell/core/benchkit/BenchRules.h"
#include "shell/ui/ShellMenus.h"
#include "shell/ui/benchkit/BenchControls.h"
#include "trainers/bandpassamps/forms/FormResearchTexts.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ReportRecord.h"

#include <QDir>
#include <algorithm>
#include <QMenuBar>
#include <QPushButton>

namespace bandpassamps {

namespace {

// Lever stacks carry their name label below them; the knobs have room for
// it inside, under the knob.
constexpr int kLabelHeight = 270;
constexpr int kVoltmeterLeft = 10800;
// The 600-twip label is centred on the 465-twip lever, (600 - 465) / 2 being about 68. The
// right-hand limit is 10800 - 15 - 600 = 10185, so the levers at 10290 get their label at 10185
// instead of 10222, while the one at 9540 keeps 9472.
lab::bench::SwitchSpec lever(int left, int top, std::vector<int> pictures, std::vector<std::vector<int>> fragments)
{
    // 600 twips hold "SA10" in bold Arial 12; the labels at the right end stop short of the voltmeter panel.
    const int nameLeft = std::min(left - 68, kVoltmeterLeft - 15 - 600);
    return {left, top, 465, 1305, std::move(pictures), std::move(fragments), nameLeft, top + 1305 + 30, 600,
            kLabelHeight};
}
lab::bench::SwitchSpec knob(int left, int top, int width, int height, std::vector<int> pictures,
                            std::vector<std::vector<int>> fragments)
{
    // Half the width minus 330 centres the 660-twip label, and its lower edge lies 60 twips above
    // the knob's. For SA2 this gives left 5925 + 787 - 330 = 6382 and top 6555 + 1620 - 270 - 60 =
    // 7845.
    return {left, top, width, height, std::move(pictures), std::move(fragments), left + width / 2 - 330,
            top + height - kLabelHeight - 60, 660, kLabelHeight};
}

// SA1 .. SA10: place on the form, pictures and fragments per position.
lab::bench::SwitchBankSpec switchBank()
{
    lab::bench::SwitchBankSpec spec;
    // The order is the numbering: the first entry is SA1, the tenth SA10, and within an entry the
    // first picture and the first fragment list belong to position 1. Both lists need one element
    // per position, as SA2 has five of each.
    spec.switches = {
        lever(5220, 6555, {57, 56}, {{27, 49}, {28, 50}}),
        knob(5925, 6555, 1575, 1620, {2, 3, 4, 7, 8}, {{34}, {35}, {33}, {30}, {32}}),
        knob(7755, 6555, 1485, 1620, {9, 10, 11}, {{36, 46}, {37, 47}, {29, 48}}),
        lever(9540, 6555, {20, 19}, {{39}, {38}}),
        lever(10290, 6555, {59, 58}, {{41}, {40}}),
        lever(5220, 8745, {22, 21}, {{42}, {43}}),
        lever(6055, 8745, {61, 60}, {{45}, {44}}),
        knob(6885, 8650, 1485, 1620, {17, 16, 18}, {{51}, {52}, {53}}),
        lever(8670, 8745, {24, 23}, {{55}, {54}}),
        lever(10290, 8745, {63, 62}, {{5}, {6}}),
    };
    spec.boxedNames = true;
    return spec;
}

// Start-up positions of SA1 .. SA10 (SA9 2: off).
constexpr std::array<int, 11> kStartPosition = {0, 1, 1, 1, 2, 1, 2, 1, 1, 2, 1};

// SA9 does not go through SetSwitch: the handler in buildSwitches turns position 1 into PowerOn
// and any other into PowerOff.
constexpr int kPowerSwitch = 9;
// The switches SA3 locks while a filter is chosen, with the positions it forces.
constexpr std::array<std::pair<int, int>, 3> kLockedBySA3 = {{{1, 1}, {10, 1}, {4, 2}}};

}  // namespace

// The build order matters. buildMenus gives the stage menu its spec before buildHints, and
// buildSchematic gives the switch bank its spec before buildSwitches; neither later call passes
// one.
FormResearch::FormResearch(Ifamp& bench, ReportState& report, const lab::Shell& shell, lab::RandomSource& random,
                           QWidget* parent)
    : LabForm(parent), bench_(bench), report_(report), shell_(shell), random_(random)
{
    setObjectName(QStringLiteral("FormResearch"));
    buildMenus();
    // The client area holds every control at its place, down to the name
    // labels under the lowest switches.
    lab::FormAttributes form;
    form.caption = QStringLiteral("Виртуальная лабораторная работа \"%1\"").arg(kTrainerTitle);
    form.border = lab::BorderStyle::None;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    // The lowest labels belong to the levers at 8745 and end at 8745 + 1305 + 30 + 270 = 10350,
    // which leaves 90 twips. A control placed lower needs a greater height here.
    form.clientTwips = QSize(layout::kSchematicWidth, 10440);
    setAttributes(form);
    setBackColor(lab::vbColor(0x00E0E0E0));
    buildSchematic();
    buildSwitches();
    buildGenerator();
    buildVoltmeters();
    buildButtons();
    stages_.buildHints(client());
}

FormResearch::~FormResearch() = default;

// ---------------------------------------------------------------- building

void FormResearch::buildMenus()
{
    QMenuBar* bar = menuBar();
    // The lambda captures the local bar by reference, so it may run only during this call.
    lab::bench::buildMenuBar(bar, this, lab::bench::menuHandlers(this), [&] {
        stages_.buildMenu(bar, this, stageMenuSpec());
        voltmeters_.buildMenu(bar);
    });
}

void FormResearch::buildSchematic()
{
    Picture1 = lab::bench::addSchematic(client(), QStringLiteral("Picture1"),
                                        QStringLiteral("Принципиальная электрическая схема макета"),
                                        lab::assetPath(QStringLiteral("pictures/Picture1.svg")), 0, 0,
                                        layout::kSchematicWidth, layout::kSchematicHeight);
    switches_.addFragments(Picture1, switchBank());
}

void FormResearch::buildButtons()
{
    // The table buttons in two columns in the schematic's free upper right
    // corner, the report-view buttons under them.
    for (int n = 1; n <= kTableCount; ++n) {
        // Odd tables go to the left column, even ones to the right, and the integer division puts
        // each pair in one row: tables 3 and 4 both get 120 + 480 * 1 = 600. The third row ends at
        // 1080 + 420 = 1500, just above the view buttons at 1560. The click lambda copies n, since
        // the loop variable is gone by the time of the click.
        auto* b = lab::bench::addTableButton(client(), this, n, (n % 2) ? 12700 : 13680, 120 + 480 * ((n - 1) / 2),
                                             945, 420, [this, n] { Command_Click(n); });
        b->setFont(lab::vbFont("MS Sans Serif", 8.25, false));
        Command[size_t(n)] = b;
    }
    Command1 = new lab::WrappingButton(QStringLiteral("Посмотреть  часть 1 отчёта"), client());
    Command1->setObjectName(QStringLiteral("Command1"));
    lab::setTwipsGeometry(Command1, 12700, 1560, 1925, 450);
    connect(Command1, &QPushButton::clicked, this, &FormResearch::Command1_Click);
    Command2 = new lab::WrappingButton(QStringLiteral("Посмотреть  часть 2 отчёта"), client());
    Command2->setObjectName(QStringLiteral("Command2"));
    lab::setTwipsGeometry(Command2, 12700, 2040, 1925, 450);
    connect(Command2, &QPushButton::clicked, this, &FormResearch::Command2_Click);
}

void FormResearch::buildSwitches()
{
    switches_.build(client());
    switches_.onSwitch = [this](int sw, int now, int) {
        if (sw == kPowerSwitch) {
            if (now == 1) {
                lamp_.setOn(true);
                // The report's Model record is passed in along with the random source, so that the
                // parameters printed in the report are those of the instance now on the bench.
                bench_.PowerOn(random_, report_.ReportRecord.Model);
            } else {
                lamp_.setOn(false);
                bench_.PowerOff();
                // The flags must be cleared before the UpdateBench that ends this handler, because
                // it takes them as input for the table buttons. onPowerOff runs while the report
                // record still holds its values; the reset comes after it.
                report_.TableFilled.clear();
                if (onPowerOff) onPowerOff();
                ResetReportRecord(report_.ReportRecord);
            }
        } else {
            bench_.SetSwitch(sw, int16_t(now));
            if (sw == 3) {
                // A position of SA3 other than 1 locks SA1, SA10 and SA4 and shows them at 1, 1
                // and 2. No SetSwitch call is made for them, so the model has to take up the same
                // positions itself when SA3 changes. Going back to 1 only unlocks them and does
                // not restore their earlier positions.
                setSwitchesLocked(now != 1);
                if (now != 1)
                    for (auto [locked, position] : kLockedBySA3) switches_.showPosition(locked, position);
            }
        }
        UpdateBench();
    };

    lab::bench::PowerLampSpec lamp;
    lamp.left = 9480;
    lamp.top = 8640;
    lamp.fill = lab::vbColor(0x00008000);
    lamp_.build(client(), lamp);
    auto* on = lab::bench::addLabel(client(), QStringLiteral("Label16"), QStringLiteral("\"Вкл\""), 9330, 9075, 675,
                                    255);
    on->setAlignmentVb(2);
    on->setFont(lab::vbFont("MS Sans Serif", 8.25, true));
}

void FormResearch::setSwitchesLocked(bool locked)
{
    for (auto [sw, position] : kLockedBySA3) {
        (void)position;
        switches_.setEnabled(sw, !locked);
    }
}

void FormResearch::buildGenerator()
{
    lab::bench::GeneratorSpec spec;
    spec.left = 60;
    spec.top = 6555;
    spec.bands = lab::bench::kBandsInTenthsKHz;
    spec.bandRule = lab::bench::kTenthsKHzValueInKHz;
    spec.outputSocket = true;
    generator_.build(client(), spec);
    // The first two callbacks only store a value. The reading follows when onUpdate runs, so a
    // change of frequency or level shows on the voltmeter only after that.
    generator_.onFrequency = [this](float f) { bench_.GeneratorFrequency = f; };
    generator_.onLevel = [this](float v) { bench_.GeneratorLevel = v; };
    generator_.onUpdate = [this] { UpdateBench(); };
}

void FormResearch::buildVoltmeters()
{
    lab::bench::VoltmeterSpec spec;
    // lever() uses the same constant as its limit, so moving the panel to the left also shifts the
    // labels of SA5 and SA10.
    spec.left = kVoltmeterLeft;
    spec.top = 6555;
    spec.ranges = lab::bench::kSevenRanges;
    spec.dialPicture = lab::assetPath(QStringLiteral("pictures/VOLTMETER.svg"));
    spec.displayTooltip = "Уровень НЧ сигнала";
    spec.inputLabels = true;
    voltmeters_.build(client(), spec);
    storeVoltmeterRanges(bench_);
}

// ---------------------------------------------------------------- start-up

void FormResearch::Form_Load()
{
    QDir::setCurrent(lab::programDir());
    // The bench starts afresh: start-up positions, no instance, power off.
    bench_ = Ifamp{};
    stages_.hideHints();
    lamp_.setOn(false);

    // The buttons stay disabled until an UpdateBench copies the model's CommandEnabled flags, and
    // loading does not call it.
    for (int n = 1; n <= kTableCount; ++n) Command[size_t(n)]->setEnabled(false);
    const bool review = report_.ReviewMode == 1;
    Command1->setEnabled(review);
    Command2->setEnabled(review);

    generator_.AttenuatorMultiplier = 1;
    generator_.showDisplays();

    // Enabling every switch also lifts a lock that SA3 left before the form was loaded again. The
    // review lock on SA9 has to follow the loop, which would otherwise undo it.
    for (int sw = 1; sw <= kSwitchCount; ++sw) {
        switches_.showPosition(sw, kStartPosition[size_t(sw)]);
        switches_.setEnabled(sw, true);
    }
    // In review mode the bench cannot be switched on.
    if (review) switches_.setEnabled(kPowerSwitch, false);

    // Assigning a fresh Ifamp above discarded the generator's values, so they are read back from
    // the panel here instead of waiting for the next turn of a knob.
    bench_.GeneratorLevel = generator_.level();
    bench_.GeneratorFrequency = generator_.frequency();

    voltmeters_.analogPanel()->show();
    voltmeters_.digitalPanel()->hide();
    bench_.DigitalMultiplier = 1;
    voltmeters_.showStart();

    DrawVoltmeterNeedle();
}

void FormResearch::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    // Only a close from the window's control menu becomes the exit question; other unloads pass
    // unhindered. Cancel keeps the form open, and leaving is then up to exitFromBench.
    if (UnloadMode != lab::vbFormControlMenu) return;
    Cancel = 1;
    mnuВыход_Click();
}

// ---------------------------------------------------------------- bench update

void FormResearch::UpdateBench()
{
    // The model has to be updated first, since everything below reads its results: the button
    // flags, the digital value and, in the needle drawing, the reading and the scale limits.
    bench_.UpdateBench(report_.TableFilled);
    for (int n = 1; n <= kTableCount; ++n) Command[size_t(n)]->setEnabled(bench_.CommandEnabled[size_t(n)]);
    voltmeters_.setDigitalText(
        lab::bench::digitalDisplayText(bench_.DigitalValue(), lab::bench::DigitalRule::StrOfFormatted));
    DrawVoltmeterNeedle();
}

void FormResearch::DrawVoltmeterNeedle()
{
    const lab::bench::NeedlePivot pivot = lab::bench::needlePivot(
        float(lab::bench::VoltmeterPanels::kDialWidth), float(lab::bench::VoltmeterPanels::kDialHeight));
    // Because of the show() below, this method and UpdateBench also reopen a bench that was
    // hidden, for instance by ReportForms::viewPart. Code that must leave the bench hidden can
    // call neither.
    voltmeters_.drawNeedle(lab::bench::needleLine(bench_.VoltmeterReading, bench_.FullScale, bench_.ScaleMinimum,
                                                  2100, pivot, lab::bench::kNeedleDoubleDeflection));
    // Every redraw brings the bench back on screen.
    show();
}

// ---------------------------------------------------------------- switches

void FormResearch::SwitchChanged(int sw, int newPosition, int oldPosition)
{
    // The change enters at the switch bank, and the handler set in buildSwitches does the model's
    // part of it.
    switches_.switchChanged(sw, newPosition, oldPosition);
}

bool FormResearch::isFragmentVisible(int pictureNumber) const
{
    return Picture1->isFragmentVisible(lab::bench::pictureName(pictureNumber));
}

// ---------------------------------------------------------------- menus

void FormResearch::MnuЭтап_Click(const QString& item) { stages_.click(item); }

void FormResearch::mnuВыход_Click() { lab::exitFromBench(this, shell_, report_.ReviewMode); }

void FormResearch::mnuЛит_Click() { lab::showLiterature(this, shell_.texts, shell_.texts.literatureBench); }

void FormResearch::MnuСправка_Click() { lab::showHelp(shell_.texts); }

void FormResearch::MnuПрограмма_Click() { lab::showAbout(shell_.texts); }

// ---------------------------------------------------------------- buttons

void FormResearch::Command_Click(int Index)
{
    // A number outside 1 to 6 is dropped before the scan. The scan must come before the callback,
    // because the report side fills the table from the resonances found for the circuit as it is
    // switched now, not as it was at an earlier press.
    if (Index < 1 || Index > kTableCount) return;
    // Every press rescans the current circuit first.
    bench_.FindResonances();
    if (onTablePress) onTablePress(Index);
}

void FormResearch::Command1_Click()
{
    if (onViewPart) onViewPart(1);
}

void FormResearch::Command2_Click()
{
    if (onViewPart) onViewPart(2);
}

QPushButton* FormResearch::tableButton(int table) const
{
    // Slot 0 of Command is never filled, so valid numbers start at 1; anything outside 1 to 6
    // gives nullptr instead of an access past the array.
    return table >= 1 && table <= kTableCount ? Command[size_t(table)] : nullptr;
}

}  // namespace bandpassamps
