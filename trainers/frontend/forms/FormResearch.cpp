/*
 * Builds the window of the input-circuit bench and passes what the student does to the circuit
 * model. A switch, the C15 knob, the generator or a voltmeter range stores its new setting in the
 * model; UpdateBench then asks the model for readings and shows them on the digital display and
 * the needle. The constructor only creates controls and wires callbacks, while Form_Load gives the
 * bench and the controls their starting state. A table button leaves the bench: it hides the form,
 * has the model compute the table and opens the matching report part. The model, the report state
 * and the random source are shared by reference, and the report parts may be null.
 */
#include "trainers/frontend/forms/FormResearch.h"

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/App.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ShellMenus.h"
#include "shell/ui/benchkit/BenchControls.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "platform/ui/WrappingButton.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/InputCircuitExpected.h"
#include "trainers/frontend/model/ReportRecord.h"

#include <QDir>
#include <QFont>
#include <QMenuBar>
#include <QPushButton>

namespace frontend {

namespace {

// The switches: place on the form, pictures per position, fragments per position.
lab::bench::SwitchBankSpec switchBank() {
    // All seven switches share one size in twips. Rows follow switch order, so the first row is
    // SA1 and the last SA7. In each row the picture list and the fragment list run in parallel by
    // position: SA4 at position 2 uses picture 42 and fragments 13, 16 and 20.
    constexpr int w = 1185, h = 1665;
    lab::bench::SwitchBankSpec spec;
    spec.switches = {
        {5190, 6930, w, h, {27, 28}, {{2}, {3}}},
        {6630, 6930, w, h, {30, 32}, {{4}, {5}}},
        {8070, 6930, w, h, {33, 34}, {{6}, {7}}},
        {9510, 6930, w, h, {41, 42, 43}, {{12, 15, 19}, {13, 16, 20}, {14, 17, 18}}},
        {5190, 8820, w, h, {35, 36}, {{10}, {11}}},
        {6630, 8820, w, h, {37, 38}, {{8}, {9}}},
        {8040, 8820, w, h, {40, 39, 29}, {{21}, {22}, {23}}},
    };
    spec.frames = true;
    return spec;
}

// A named caption label.
lab::LabLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return lab::bench::addLabel(parent, name, caption, l, t, w, h);
}

}  // namespace

// With null parts the bench still works, and the table and report-view buttons simply do nothing.
FormResearch::FormResearch(InputCircuitBench& bench, ReportState& report, const lab::Shell& shell,
                           lab::RandomSource& random, ReportParts* parts, QWidget* parent)
    : LabForm(parent), bench_(bench), shell_(shell), random_(random), report_(report), parts_(parts) {
    setObjectName(QStringLiteral("FormResearch"));
    buildMenus();
    // The client area holds every control at its place, the frames of the lowest switches included.
    lab::FormAttributes form;
    form.caption = QStringLiteral("Виртуальная лабораторная работа \"Исследование входных цепей радиоприёмника\"");
    form.border = lab::BorderStyle::FixedSingle;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    // The lowest switches end at 8820 + 1665 = 10485 twips, so a height of 10590 leaves 105 twips
    // below them for their frames. The width equals that of the schematic.
    form.clientTwips = QSize(14655, 10590);
    setAttributes(form);
    // VB colours are written blue, green, red: this one is red 236, green 233, blue 216.
    setBackColor(lab::vbColor(0x00D8E9EC));
    buildSchematic();
    buildButtons();
    buildSwitches();
    buildTuning();
    buildGenerator();
    buildVoltmeters();
}

FormResearch::~FormResearch() = default;

QString FormResearch::asset(const QString& relative) const { return lab::assetPath(relative); }

// ---------------------------------------------------------------- building

void FormResearch::buildMenus() {
    QMenuBar* bar = menuBar();
    lab::bench::buildMenuBar(bar, this, lab::bench::menuHandlers(this), [&] {
        stages_.buildMenu(bar, this, stageMenuSpec());
        voltmeters_.buildMenu(bar);
    });
}

void FormResearch::buildSchematic() {
    Picture1 = new lab::SchematicOverlay(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Принципиальная электрическая схема макета"));
    Picture1->loadSchematic(asset(QStringLiteral("pictures/Picture1.svg")));
    lab::setTwipsGeometry(Picture1, 0, 0, 14655, 6870);
    // This is where the switch kit receives the bank description; buildSwitches passes only the
    // parent widget, so the schematic has to be built first.
    switches_.addFragments(Picture1, switchBank());

    // Hint labels with the start-up switch settings of each stage.
    stages_.buildHints(client());
}

void FormResearch::buildButtons() {
    // Table buttons on the schematic: 1, 2, 3; then 4, 5, 6; then 7 under 5.
    const int left[8] = {0, 11350, 12450, 13550, 11350, 12450, 13550, 12450};
    // Slot 0 is a filler that lets the table number index both arrays directly: table 7 lands at
    // left 12450, top 1500, one row below table 5.
    const int top[8] = {0, 300, 300, 300, 900, 900, 900, 1500};
    for (int n = 1; n <= 7; ++n) {
        // n is captured by value so that each button keeps its own table number after the loop
        // ends.
        Command[size_t(n)] =
            lab::bench::addTableButton(client(), this, n, left[n], top[n], 1000, 495, [this, n] { Command_Click(n); });
    }
    Command1 = new lab::WrappingButton(QStringLiteral("Посмотреть  часть 1 отчёта"), client());
    Command1->setObjectName(QStringLiteral("Command1"));
    lab::setTwipsGeometry(Command1, 11350, 2150, 1500, 495);
    connect(Command1, &QPushButton::clicked, this, &FormResearch::Command1_Click);
    Command2 = new lab::WrappingButton(QStringLiteral("Посмотреть  часть 2 отчёта"), client());
    Command2->setObjectName(QStringLiteral("Command2"));
    lab::setTwipsGeometry(Command2, 13050, 2150, 1500, 495);
    connect(Command2, &QPushButton::clicked, this, &FormResearch::Command2_Click);
}

void FormResearch::buildSwitches() {
    switches_.build(client());
    // The model takes the new position before the update runs, otherwise the readings would still
    // belong to the old circuit. The previous position is not needed here.
    switches_.onSwitch = [this](int sw, int now, int) {
        bench_.SetSwitch(sw, int16_t(now));
        UpdateBench();
    };
}

void FormResearch::buildTuning() {
    auto* box = new QWidget(client());
    box->setObjectName(QStringLiteral("Picture24"));
    lab::setTwipsGeometry(box, 9700, 8940, 735, 585);
    Knob1 = new lab::Knob(QStringLiteral("Knob1"), box);
    Knob1->setToolTip(QStringLiteral("C15"));
    Knob1->setup(0, 180, 0);
    lab::setTwipsGeometry(Knob1, 0, 0, 735, 585);
    // Connected only after setup, because the handler writes to Label11, which is created further
    // down.
    Knob1->onKnobTurned = [this](short) { Knob1_KnobTurned(); };

    auto* l19 = addLabel(client(), QStringLiteral("Label19"), QStringLiteral("C15"), 9700, 9540, 735, 240);
    l19->setAlignmentVb(2);
    l19->setFont(lab::vbFont("MS Sans Serif", 8.25, true));
    // Between SA7's frame and the angle display, right-aligned against the display.
    auto* l10 = addLabel(client(), QStringLiteral("Label10"), QStringLiteral("Угол поворота"), 9330, 9840, 1110, 240);
    l10->setFont(lab::vbFont("MS Sans Serif", 7.5, false));
    l10->setWordWrap(false);
    l10->setAlignmentVb(1);
    Label11 = addLabel(client(), QStringLiteral("Label11"), QStringLiteral("0"), 10470, 9840, 330, 240);
    Label11->setToolTip(QStringLiteral("Угол поворота С15 в градусах"));
    Label11->setFont(lab::vbFont("MS Sans Serif", 8.25, true));
    // The label carries the angle to the model: whatever changes its caption also changes
    // C15Angle. Its initial "0" is set before this hook exists, so Form_Load reads the caption
    // itself.
    Label11->onChange = [this] { Label11_Change(); };
}

void FormResearch::buildGenerator() {
    lab::bench::GeneratorSpec spec;
    spec.left = 60;
    spec.top = 6930;
    spec.bands = lab::bench::kBandsInKHz;
    spec.bandRule = lab::bench::kKHzValueInHz;
    generator_.build(client(), spec);
    // The frequency and level callbacks only store their value; recalculation is left to onUpdate.
    generator_.onFrequency = [this](float f) { bench_.GeneratorFrequency = f; };
    generator_.onLevel = [this](float v) { bench_.GeneratorLevel = v; };
    generator_.onUpdate = [this] { UpdateBench(); };
}

void FormResearch::buildVoltmeters() {
    lab::bench::VoltmeterSpec spec;
    spec.left = 10800;
    spec.top = 6930;
    spec.ranges = lab::bench::kSevenRanges;
    spec.dialPicture = asset(QStringLiteral("pictures/VOLTMETER.svg"));
    spec.displayTooltip = "Уровень сигнала";
    voltmeters_.build(client(), spec);
    voltmeters_.onRange = [this](float fullScale) {
        bench_.FullScale = fullScale;
        bench_.ScaleStart = 0;
        // A new range does not call UpdateBench here; the refresh is left to the generator's level
        // handler, run as if the level bar had moved.
        generator_.HScrU_Change();
    };
    voltmeters_.onDigitalRange = [this](int16_t multiplier) {
        bench_.DigitalMultiplier = multiplier;
        generator_.HScrU_Change();
    };
}

// ---------------------------------------------------------------- start-up

void FormResearch::Form_Load() {
    // Relative paths resolve against the program's folder from here on, for the whole process.
    QDir::setCurrent(lab::programDir());
    bench_.C15Angle = float(lab::vbVal(Label11->caption().toStdString()));
    bench_.CircuitMode = 1;
    stages_.hideHints();
    // UpdateBench only ever enables these buttons, so each load has to start with all of them off.
    for (int n = 1; n <= 7; ++n) Command[size_t(n)]->setEnabled(false);

    // A review locks the switches and opens the report-view buttons at once; a normal session
    // starts with every switch at position 1 and those buttons off.
    const bool review = report_.ReviewMode == 1;
    for (int sw = 1; sw <= 7; ++sw) {
        if (review)
            switches_.setEnabled(sw, false);
        else
            switches_.stack(sw)->setPosition(1);
    }
    setReportViewEnabled(review);

    // The pivot's coordinates are the dial's full width and height, which puts it in the lower
    // right corner.
    bench_.SetNeedlePivot(float(lab::bench::VoltmeterPanels::kDialWidth),
                          float(lab::bench::VoltmeterPanels::kDialHeight));
    bench_.FullScale = 3.16f;
    bench_.ScaleStart = 0;
    bench_.NeedleLength = 2100;
    bench_.VoltmeterReading = 0;
    generator_.AttenuatorMultiplier = 1;
    generator_.showDisplays();

    for (int sw = 1; sw <= 7; ++sw) switches_.showFragments(sw, 1);

    voltmeters_.analogPanel()->show();
    voltmeters_.digitalPanel()->hide();

    // The order matters: the components are drawn first, then copied into the report record so
    // that it describes this very instance, and only then is the starting set-up applied.
    bench_.DrawInstance(random_);
    CopyModelParameters(bench_, report_.ReportRecord.ModelParameters);
    bench_.SetInitialSetup();

    // Read straight from the panel, so the model starts with the values on its controls without
    // waiting for the student to move one.
    bench_.GeneratorLevel = generator_.level();
    bench_.GeneratorFrequency = generator_.frequency();

    bench_.DigitalMultiplier = 1;
    voltmeters_.showStart();

    // Only the needle is drawn, at the zero reading set above. UpdateBench is not called, so
    // loading by itself enables no table button.
    DrawVoltmeterNeedle();
}

// Closing through the window's control menu is cancelled and sent through the exit command
// instead; any other kind of unload goes ahead.
void FormResearch::Form_QueryUnload(short& Cancel, short UnloadMode) {
    if (UnloadMode != lab::vbFormControlMenu) return;
    Cancel = 1;
    mnuВыход_Click();
}

// ---------------------------------------------------------------- bench update

void FormResearch::UpdateBench() {
    // The tables already filled are an input to the model's choice of buttons to offer. A false
    // flag leaves its button as it was, so a button once enabled stays enabled when the set-up
    // changes.
    const BenchReadings view = bench_.UpdateBench(report_.TableFilled);
    for (int n = 1; n <= 7; ++n)
        if (view.EnableCommand[size_t(n)]) Command[size_t(n)]->setEnabled(true);
    voltmeters_.setDigitalText(view.DigitalDisplay);
    DrawVoltmeterNeedle();
}

void FormResearch::DrawVoltmeterNeedle() {
    // The model works out the needle's position and the panel paints it. Since the form is shown
    // afterwards, a call made after hiding the bench would bring it back over a report part.
    voltmeters_.drawNeedle(bench_.DrawVoltmeterNeedle());
    // Every redraw brings the bench back on screen.
    show();
}

// ---------------------------------------------------------------- switches and knob

void FormResearch::SwitchChanged(int sw, int newPosition, int oldPosition) {
    // Fragments swapped by the kit, then the model and the update (onSwitch).
    switches_.switchChanged(sw, newPosition, oldPosition);
}

// Setting the caption passes the angle to the model through Label11_Change, so it must precede the
// update. A turn to 37 gives the caption "37", then C15Angle 37, then new readings. The model
// therefore sees whole degrees only.
void FormResearch::Knob1_KnobTurned() {
    const int16_t angle = lab::cint(Knob1->knobPosition());
    Label11->setCaption(QString::number(angle));
    UpdateBench();
}

void FormResearch::Label11_Change() { bench_.C15Angle = float(lab::vbVal(Label11->caption().toStdString())); }

bool FormResearch::isFragmentVisible(int pictureNumber) const {
    return Picture1->isFragmentVisible(lab::bench::pictureName(pictureNumber));
}

// ---------------------------------------------------------------- menus

void FormResearch::MnuЭтап_Click(int Index) {
    // Stages are numbered 1 to 5 and the menu entry is found by its name, so index 3 becomes
    // "MnuЭтап(3)"; other indexes are ignored.
    if (Index < 1 || Index > 5) return;
    stages_.click(QStringLiteral("MnuЭтап(%1)").arg(Index));
}

void FormResearch::mnuВыход_Click() {
    lab::exitFromBench(this, shell_, report_.ReviewMode);
}

void FormResearch::mnuЛит_Click() { lab::showLiterature(this, shell_.texts.literatureBench); }

void FormResearch::MnuСправка_Click() { lab::showHelp(shell_.texts); }

void FormResearch::MnuПрограмма_Click() { lab::showAbout(shell_.texts); }

// ---------------------------------------------------------------- table buttons

void FormResearch::Command_Click(int Index) {
    // Checked before hide(), so that without report parts the bench does not vanish with nothing
    // to replace it.
    if (Index < 1 || Index > 7 || !parts_) return;
    hide();
    // Both parts must be loaded before the calls below, which read and set the state of their
    // tables.
    parts_->loadBothHidden();
    // Every table is locked first, so at most the pressed one ends up open. For table 2, all seven
    // are locked and 2 is reopened only if the model sets OpenTable.
    for (int t = 1; t <= 7; ++t) parts_->setTableEnabled(t, false);
    // Runs the table's computation on the present bench set-up, with the report record to work on.
    // The result names the part to show and the boxes to enable or disable.
    const TablePress press = PressTableButton(bench_, report_.ReportRecord, Index, parts_->isTableTicked(Index));
    if (press.OpenTable) parts_->setTableEnabled(Index, true);
    for (const BoxState& b : press.Boxes) parts_->setBoxEnabled(press.Part, b.Box, b.Enabled);
    // Shown last, once its tables and boxes are in their final state.
    parts_->showPart(press.Part);
}

void FormResearch::Command1_Click() {
    if (parts_) parts_->viewPart(1);
}

void FormResearch::Command2_Click() {
    if (parts_) parts_->viewPart(2);
}

QPushButton* FormResearch::tableButton(int table) const {
    // Numbers outside 1 to 7 give null, including 0, whose slot holds no button; callers must
    // check.
    return table >= 1 && table <= 7 ? Command[size_t(table)] : nullptr;
}

void FormResearch::setReportViewEnabled(bool enabled) {
    Command1->setEnabled(enabled);
    Command2->setEnabled(enabled);
}

}  // namespace frontend
