/*
 * Builds the RF amplifier's bench window and keeps it in step with the Rfamp model. Callbacks from
 * the switches, knobs and generator write the new setting into bench_, and UpdateBench then lets
 * the model recompute and copies its results to the table buttons, captions and voltmeters.
 * loadStep puts model and controls back to the start position, with loading_ holding updates off
 * meanwhile; both Form_Load and PowerOn go through it. Table presses, report viewing and power-off
 * are passed on through onTablePress, onViewReport and onPowerOff when these are set.
 */
#include "trainers/rfamplifier/forms/FormResearch.h"

#include "platform/core/Cp1251.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Sound.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/core/benchkit/BenchRules.h"
#include "shell/ui/ShellMenus.h"
#include "shell/ui/benchkit/BenchControls.h"
#include "trainers/rfamplifier/forms/FormResearchTexts.h"
#include "trainers/rfamplifier/model/Rfamp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>

namespace rfamplifier {

namespace {

// Switches are numbered from 1, so the arrays sized kSwitchCount + 1 keep an unused slot 0 and are
// indexed by the switch number directly.
constexpr int kSwitchCount = 6;
constexpr int kAttenuatorStart = 1;    // "-80 дБ"
constexpr int kRangeStart = 7;         // "3 В"
constexpr qint64 kDescriptionLimit = 1 << 20;  // a description is a page or two; more is not read

// The stacks' order of positions: SA3 and SA5 step downward 5 → 4 → … → 1 →
// 5, so their stacks hold the positions 5, 4, …, 1 and advance as any
// other stack does.
bool stepsDownward(int sw) { return sw == 3 || sw == 5; }
// 6 - position maps 1..5 onto 5..1 and is its own inverse, so switchPosition uses the same
// formula. SA3 at model position 5 is stack position 1; one step on is stack position 2, and 6 - 2
// = 4 is the model's next position. The 6 holds for five-position switches only; a two-position
// one stepping downward would need 3.
int stackPosition(int sw, int position) { return stepsDownward(sw) ? 6 - position : position; }
int switchPosition(int sw, int stackPos) { return stepsDownward(sw) ? 6 - stackPos : stackPos; }

// The label is 600 twips wide, so it starts 300 left of the frame's middle. For SA1 that is 5130 +
// 742 - 300 = 5572 across (the half width is an integer division) and 6480 + 1575 + 90 = 8145
// down.
lab::bench::SwitchSpec stack(int left, int top, int width, int height, std::vector<int> pictures,
                             std::vector<std::vector<int>> fragments)
{
    // The name label under the stack's frame, centred.
    return {left, top, width, height, std::move(pictures), std::move(fragments), left + width / 2 - 300,
            top + height + 90, 600, 285};
}

// SA1 .. SA6: place, pictures and fragments in stack order.
lab::bench::SwitchBankSpec switchBank()
{
    // The order of the entries is the switch number, SA1 first. Within SA3 and SA5 the first
    // picture belongs to model position 5: picture 35 with fragments 4 and 11 is SA3 = 5, picture
    // 49 with fragments 8 and 15 is SA3 = 1. Reordering a list without changing stackPosition
    // would show a picture for a position the model does not hold.
    lab::bench::SwitchBankSpec spec;
    spec.switches = {
        stack(5130, 6480, 1485, 1575, {38, 52}, {{2}, {3}}),
        stack(6735, 6480, 1485, 1575, {50, 55}, {{9}, {10}}),
        stack(8340, 6450, 1575, 1620, {35, 42, 43, 44, 49}, {{4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15}}),
        stack(5130, 8580, 1485, 1575, {46, 32}, {{22}, {21}}),
        stack(6735, 8550, 1575, 1620, {39, 40, 41, 53, 54}, {{20}, {16}, {17}, {18}, {19}}),
        stack(8430, 8550, 1485, 1575, {34, 48}, {{23}, {24}}),
    };
    spec.frames = true;
    spec.boxedNames = true;
    return spec;
}

// The name labels of SA1 .. SA6 as the form names them.
constexpr std::array<const char*, kSwitchCount + 1> kNameLabels = {"", "Label24", "Label28", "Label30",
                                                                   "Label31", "Label32", "Label33"};

// Start positions SA1 .. SA6.
constexpr std::array<int, kSwitchCount + 1> kStartPosition = {0, 1, 1, 5, 2, 5, 1};

// A tip is tied to a fragment's picture number, not to a switch position. An entry whose fragment
// is not on the schematic is skipped when the tips are set.
struct FragmentTip {
    int picture;
    const char* tip;
};
// What the next click of the fragment's switch does.
constexpr FragmentTip kFragmentTips[] = {
    {2, "Включить режим \"преселектор\""},
    {3, "Включить режим \"одноконтурный резонансный каскад\""},
    {9, "Изменить режим работы транзистора по постоянному току"},
    {10, "Изменить режим работы транзистора по постоянному току"},
    {8, "Включить резонансную нагрузку"},
    {7, "Изменение апериодической нагрузки"},
    {6, "Изменение апериодической нагрузки"},
    {5, "Включить апериодическую  нагрузку без коррекции"},
    {4, "Включить апериодическую нагрузку с цепью коррекции"},
    {15, "Включить режим \"Резонансный УРЧ\""},
    {14, "Включён режим \"Апериодический УРЧ\""},
    {13, "Включён режим \"Апериодический УРЧ\""},
    {12, "Включён режим \"Апериодический УРЧ\""},
    {11, "Включить режим \"Апериодический УРЧ\""},
    {21, "Изменение коэффициента включения транзистора"},
    {22, "Изменение коэффициента включения транзистора"},
    {16, "Изменение коэффициента включения нагрузки"},
    {17, "Изменение коэффициента включения нагрузки"},
    {18, "Изменение коэффициента включения нагрузки"},
    {19, "Изменение коэффициента включения нагрузки"},
    {20, "Изменение коэффициента включения нагрузки"},
    {23, "Изменить параметры нагрузки"},
    {24, "Изменить параметры нагрузки"},
    {27, "Включить источник питания"},
    {30, "Выключить источник питания"},
};

// The pictures belong to the power switch's own stack, the fragments to the schematic. The names
// give the state they show, while a fragment's tip tells what to do next: 30 is visible with the
// power on and its tip speaks of switching off.
constexpr int kPowerOnPicture = 51, kPowerOffPicture = 36;
constexpr int kPowerOnFragment = 30, kPowerOffFragment = 27;

lab::LabLabel* knobTitle(QWidget* parent, const char* name, const char* caption, int left, int top, int width)
{
    auto* l = lab::bench::addLabel(parent, QString::fromUtf8(name), QString::fromUtf8(caption), left, top, width, 540);
    l->setWordWrap(true);
    l->setForeColor(lab::vbColor(0x000000FF));
    l->setBackColor(Qt::white);
    l->setBackStyle(1);
    l->setFont(lab::vbFont("Times New Roman", 11.25, false));
    l->setAlignmentVb(2);
    return l;
}

lab::LabLabel* angleDisplay(QWidget* parent, const char* name, const char* tip, int left, int top)
{
    auto* l = lab::bench::addLabel(parent, QString::fromUtf8(name), QStringLiteral("0"), left, top, 855, 390);
    l->setFont(lab::vbFont("MS Sans Serif", 13.5, false));
    l->setBorderStyle(1);
    l->setBackColor(Qt::white);
    l->setBackStyle(1);
    l->setAlignmentVb(2);
    l->setToolTip(QString::fromUtf8(tip));
    return l;
}

}  // namespace

FormResearch::FormResearch(Rfamp& bench, ReportState& report, const lab::Shell& shell, lab::RandomSource& random,
                           QWidget* parent)
    : LabForm(parent), bench_(bench), report_(report), shell_(shell), random_(random)
{
    // The form's click and power sounds go through the sound member, which is looked up at the
    // moment of playing, so replacing it later redirects them all.
    descriptionFile = QDir(lab::programDir()).filePath(QStringLiteral("Описание.txt"));
    sound = [](const QString& file) { lab::playSound(file); };
    setObjectName(QStringLiteral("FormResearch"));
    buildMenus();
    // The client area holds every control, down to the stage hints under
    // the voltmeters.
    lab::FormAttributes form;
    form.caption = kBenchCaption;
    form.border = lab::BorderStyle::None;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(layout::kFormWidth, 10680);
    setAttributes(form);
    setBackColor(lab::vbColor(0x00E0E0E0));
    // The schematic has to be first: it creates Picture1, the parent of the buttons made in
    // buildButtons, and it hands switchBank() to switches_ before buildSwitches calls build().
    buildSchematic();
    buildSwitches();
    buildPower();
    buildKnobs();
    buildGenerator();
    buildVoltmeters();
    buildButtons();
    stages_.buildHints(client());

    // The description box lies at the right edge and starts hidden. Only the stage menu's item 1
    // changes its visibility; loadStep refills the text and leaves the box shown or hidden as it
    // was.
    Text1 = new lab::TextArea(QStringLiteral("Text1"), client());
    Text1->setLocked(true);
    Text1->setForeColor(lab::vbColor(0x000000FF));
    Text1->setBackColor(lab::vbColor(0x00E0E0E0));
    Text1->setFont(lab::vbFont("Times New Roman", 12, true));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lab::setTwipsGeometry(Text1, 12270, 0, 2925, 6285);
    Text1->hide();
}

FormResearch::~FormResearch() = default;

// ---------------------------------------------------------------- building

void FormResearch::buildMenus()
{
    QMenuBar* bar = menuBar();
    lab::bench::buildMenuBar(bar, this, lab::bench::menuHandlers(this), [&] {
        // The menus are built before the constructor has created Text1. The handler below captures
        // this and reads Text1 only when the item is triggered; capturing the pointer's value at
        // this point would keep one that does not yet point to the box.
        stages_.buildMenu(bar, this, stageMenuSpec());
        // Item 1 shows or hides the description as its mark says.
        if (QAction* item1 = stages_.item(QStringLiteral("MnuЭтап(1)")))
            connect(item1, &QAction::triggered, this, [this, item1] { Text1->setVisible(item1->isChecked()); });
        voltmeters_.buildMenu(bar);
    });
}

void FormResearch::buildSchematic()
{
    Picture1 = lab::bench::addSchematic(client(), QStringLiteral("Picture1"),
                                        QStringLiteral("Схема принципиальная электрическая"),
                                        lab::assetPath(QStringLiteral("pictures/Picture1.svg")), layout::kSchematicLeft,
                                        0, layout::kSchematicWidth, layout::kSchematicHeight);
    Picture1->setBackColor(lab::vbColor(0x00E0E0E0));
    switches_.addFragments(Picture1, switchBank());
    // Both power fragments are added ahead of the tip loop, since that loop finds fragments by
    // name and would pass over 27 and 30 if they came later.
    for (int n : {kPowerOnFragment, kPowerOffFragment})
        Picture1->addFragment(lab::bench::pictureName(n), lab::bench::pictureAsset(QStringLiteral("pictures/"), n),
                              false);
    for (const FragmentTip& t : kFragmentTips)
        if (QWidget* f = Picture1->fragment(lab::bench::pictureName(t.picture)))
            f->setToolTip(QString::fromUtf8(t.tip));

    // Angle displays of the tuning capacitors and the supply display.
    // In the schematic's free places: the angles between the input circuit
    // and the table buttons, the supply under the title.
    knobTitle(Picture1, "Label10", "Угол поворота С11", 2640, 4560, 1380);
    Label11 = angleDisplay(Picture1, "Label11", "Угол поворота С11 ", 2902, 5160);
    knobTitle(Picture1, "Label6", "Угол поворота С1", 4080, 4560, 1260);
    Label8 = angleDisplay(Picture1, "Label8", "Угол поворота С1 ", 4282, 5160);
    Label12 = lab::bench::addLabel(Picture1, QStringLiteral("Label12"), QString(), 3900, 1200, 1560, 300);
    Label12->setFont(lab::vbFont("MS Sans Serif", 9.75, true));
    Label20 = lab::bench::addLabel(Picture1, QStringLiteral("Label20"), QStringLiteral("мА"), 5520, 1200, 450, 300);
    Label20->setFont(lab::vbFont("MS Sans Serif", 9.75, true));
}

void FormResearch::buildButtons()
{
    // On the schematic, in its free lower middle.
    constexpr std::array<std::pair<int, int>, kTableCount + 1> places = {
        {{0, 0}, {5400, 4890}, {6960, 4890}, {5400, 5340}, {6960, 5340}, {6090, 5790}}};
    // Slot 0 of places is a filler, so the button number is the index: button 4 stands at 6960,
    // 5340.
    for (int n = 1; n <= kTableCount; ++n) {
        auto* b = lab::bench::addTableButton(Picture1, this, n, places[size_t(n)].first, places[size_t(n)].second, 1425,
                                             345, [this, n] { Command_Click(n); });
        b->setFont(lab::vbFont("MS Sans Serif", 8.25, false));
        // Buttons start disabled and loadStep disables them again; only UpdateBench enables one,
        // when the model's CommandEnabled for that table says so.
        b->setEnabled(false);
        Command[size_t(n)] = b;
    }
    Command1 = new QPushButton(QStringLiteral("Посмотреть отчёт"), Picture1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(lab::vbFont("MS Sans Serif", 8.25, false));
    lab::setTwipsGeometry(Command1, 5970, 4380, 1725, 435);
    Command1->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &FormResearch::Command1_Click);
}

void FormResearch::buildSwitches()
{
    // The name labels exist only after build(), which is why they are renamed here. LabelSA3, for
    // instance, becomes Label30, and a later search for "LabelSA3" no longer finds it.
    switches_.build(client());
    for (int sw = 1; sw <= kSwitchCount; ++sw)
        if (auto* name = client()->findChild<lab::LabLabel*>(QStringLiteral("LabelSA%1").arg(sw)))
            name->setObjectName(QString::fromUtf8(kNameLabels[size_t(sw)]));
    // SA4 is silent while SA3 holds the resonant tank.
    for (int sw = 1; sw <= kSwitchCount; ++sw)
        switches_.stack(sw)->clickSound = [this, sw] {
            if (sw != 4 || bench_.SwitchSA3 != 5) sound(QStringLiteral("click.WAV"));
        };
    // The stack reports its own position, which is turned into the model's before comparing. The
    // model is moved by clicks, not by assignment, so whatever ClickSwitch does on a step is done
    // here too. If SA3's stack goes to 2, the target is 6 - 2 = 4, and clicking stops as soon as
    // Position(3) is 4. The guard ends the loop after five clicks, a full round of the largest
    // switch, should the position never be reached.
    switches_.onSwitch = [this](int sw, int now, int) {
        const int position = switchPosition(sw, now);
        for (int guard = 0; guard < 5 && bench_.Position(sw) != position; ++guard) bench_.ClickSwitch(sw);
        UpdateBench();
    };
}

void FormResearch::buildPower()
{
    const QString folder = QStringLiteral("pictures/");
    power_ = new lab::PictureStack(
        client(), {{lab::bench::pictureName(kPowerOnPicture), lab::bench::pictureAsset(folder, kPowerOnPicture)},
                   {lab::bench::pictureName(kPowerOffPicture), lab::bench::pictureAsset(folder, kPowerOffPicture)}});
    power_->setObjectName(QStringLiteral("SAPower"));
    lab::setTwipsGeometry(power_, 10245, 7280, 465, 1305);
    power_->picture(1)->setToolTip(QStringLiteral("Выключение макета"));
    power_->picture(2)->setToolTip(QStringLiteral("Включение макета"));
    // Set before onPositionChanged is assigned, so putting the switch at "off" during construction
    // cannot run PowerOff on a half-built form.
    power_->setPosition(2);
    // The power switch sounds "finish.WAV" in its own steps.
    power_->clickSound = [] {};
    // Stack position 1 is power on and 2 is power off. showPower and the review lock in loadStep
    // rely on the same numbering.
    power_->onPositionChanged = [this](int now, int) {
        if (now == 1)
            PowerOn();
        else
            PowerOff();
    };

    lab::bench::PowerLampSpec lamp;
    lamp.left = 10290;
    lamp.top = 6810;
    lamp.fill = lab::vbColor(0x0000C000);
    lamp_.build(client(), lamp);
    auto* on = lab::bench::addLabel(client(), QStringLiteral("Label34"), QStringLiteral("\"Вкл\""), 10020, 6480, 855,
                                    300);
    on->setAlignmentVb(2);
    on->setFont(lab::vbFont("Arial", 12, true));
    on->setForeColor(lab::vbColor(0x000000FF));
    on->setBackColor(Qt::white);
    on->setBackStyle(1);
}

void FormResearch::buildKnobs()
{
    // out points at the form's member for the knob, so the loop below fills Knob1 and Knob2
    // itself. The handlers are attached after the loop because both members must be set by then.
    struct KnobPlace {
        const char* holder;
        const char* knob;
        const char* label;
        const char* caption;
        int top;
        lab::Knob** out;
    };
    const KnobPlace places[] = {
        {"Picture29", "Knob1", "Label35", "C11", 8640, &Knob1},
        {"Picture28", "Knob2", "Label37", "C1", 9660, &Knob2},
    };
    for (const KnobPlace& p : places) {
        auto* holder = new QWidget(client());
        holder->setObjectName(QString::fromUtf8(p.holder));
        lab::setTwipsGeometry(holder, 10050, p.top, 765, 540);
        lab::setHandCursor(holder);
        auto* knob = new lab::Knob(QString::fromUtf8(p.knob), holder);
        knob->setup(0, 180, 0);
        knob->setToolTip(QString::fromUtf8(p.caption));
        knob->setGeometry(holder->rect());
        lab::setHandCursor(knob);
        *p.out = knob;
        auto* name = lab::bench::addLabel(client(), QString::fromUtf8(p.label), QString::fromUtf8(p.caption), 10050,
                                          p.top + 555, 765, 270);
        name->setAlignmentVb(2);
        name->setFont(lab::vbFont("Arial", 9.75, true));
        name->setForeColor(lab::vbColor(0x00FF0000));
    }
    // The reported value is ignored; knobTurned reads the position from the knob, so both knobs
    // share one path.
    Knob1->onKnobTurned = [this](short) { Knob1_KnobTurned(); };
    Knob2->onKnobTurned = [this](short) { Knob2_KnobTurned(); };
}

void FormResearch::buildGenerator()
{
    lab::bench::GeneratorSpec spec;
    spec.left = 0;
    spec.top = 6480;
    spec.attenuator = lab::bench::attenuatorSteps("+10 дБ");
    spec.bands = lab::bench::kBandsInKHz;
    spec.bandRule = lab::bench::kKHzValueInHz;
    spec.outputSocket = true;
    generator_.build(client(), spec);
    // Frequency and level are only stored in the model here. The recalculation is left to
    // onUpdate, so a control that changes a value without raising onUpdate leaves the displayed
    // results as they were.
    generator_.onFrequency = [this](float f) { bench_.GeneratorFrequency = f; };
    generator_.onLevel = [this](float v) { bench_.GeneratorLevel = v; };
    generator_.onUpdate = [this] { UpdateBench(); };
}

void FormResearch::buildVoltmeters()
{
    lab::bench::VoltmeterSpec spec;
    spec.left = 10920;
    spec.top = 6510;
    spec.ranges = lab::bench::kSevenRanges;
    spec.dialPicture = lab::assetPath(QStringLiteral("pictures/VOLTMETER.svg"));
    spec.displayTooltip = "Уровень сигнала";
    spec.inputLabels = true;
    voltmeters_.build(client(), spec);
    storeVoltmeterRanges(bench_);
}

// ---------------------------------------------------------------- start-up

void FormResearch::Form_Load() { loadStep(); }

void FormResearch::readDescription()
{
    // A missing, unreadable or oversized file leaves the box empty; the
    // lines run on without their line ends.
    QString text;
    QFile f(descriptionFile);
    // The limit is inclusive: a file of exactly 1048576 bytes is read, one byte more gives an
    // empty text. The size is checked before readAll, so an oversized file is never loaded into
    // memory.
    if (f.open(QIODevice::ReadOnly) && f.size() <= kDescriptionLimit) {
        QByteArray bytes = f.readAll();
        // Line ends are removed from the raw bytes. CP1251 uses one byte per character, so this
        // cannot cut a letter in two.
        bytes.replace("\r", "");
        bytes.replace("\n", "");
        text = QString::fromStdString(lab::cp1251ToUtf8(std::string_view(bytes.constData(), size_t(bytes.size()))));
    }
    // Set even when nothing was read, so a description from an earlier load does not stay in the
    // box.
    Text1->setText(text);
}

// Resets in a fixed order: the model first, then the controls, then the generator's values read
// back into the model. The needle is drawn last from the model as it stands, without a bench
// update.
void FormResearch::loadStep()
{
    QDir::setCurrent(lab::programDir());
    // While this is set UpdateBench returns at once, so a control that raises its callback during
    // the reset cannot trigger a calculation from half-reset settings. A return added before the
    // flag is cleared would leave the bench without updates.
    loading_ = true;
    stages_.hideHints();
    const bool review = report_.ReviewMode == 1;
    // Enabled for a review but not disabled otherwise: outside review mode the button keeps its
    // state, and PowerOn is what turns it off.
    if (review) Command1->setEnabled(true);
    for (int n = 1; n <= kTableCount; ++n) Command[size_t(n)]->setEnabled(false);

    bench_.LoadStep(report_.ReportRecord);
    readDescription();

    // The controls back at the start as the model is: attenuator "-80 дБ"
    // with 1 µV, range "3 В", both knobs at 0°.
    const lab::bench::AttenuatorStep att = lab::bench::attenuatorSteps("+10 дБ")[kAttenuatorStart - 1];
    // The step comes from index kAttenuatorStart - 1 = 0, as the buttons count from 1 and the list
    // from 0. Multiplier and scroll range are set before the value, so the value is applied
    // against the new step and not the previous one.
    generator_.AttenuatorMultiplier = att.multiplier;
    generator_.HScrU->setMax(att.max);
    generator_.HScrU->setMin(att.min);
    generator_.HScrU->setValue(att.value);
    generator_.attenuatorRow()->showPressed(kAttenuatorStart);
    voltmeters_.rangeRow()->showPressed(kRangeStart);
    for (lab::Knob* k : {Knob1, Knob2}) k->setKnobPosition(0);
    Label11->setCaption(QStringLiteral("0"));
    Label8->setCaption(QStringLiteral("0"));

    // Start positions are written as the model counts them and converted for the stacks: SA3's 5
    // becomes stack position 1, while SA4's 2 stays 2. kStartPosition has to agree with the
    // positions bench_.LoadStep leaves in the model.
    for (int sw = 1; sw <= kSwitchCount; ++sw)
        switches_.showPosition(sw, stackPosition(sw, kStartPosition[size_t(sw)]));
    showPower(false);
    // In review mode the bench cannot be switched on.
    power_->picture(2)->setEnabled(!review);

    // Read only after the generator's controls are back at the start; taken earlier, the model
    // would get the level and frequency of the previous session.
    bench_.GeneratorLevel = generator_.level();
    bench_.GeneratorFrequency = generator_.frequency();
    generator_.showDisplays();

    voltmeters_.analogPanel()->show();
    voltmeters_.digitalPanel()->hide();
    bench_.DigitalMultiplier = 1;
    voltmeters_.showStart();
    voltmeters_.setDigitalText(bench_.Label22);
    loading_ = false;

    DrawVoltmeterNeedle();
}

// Changes only what is seen: the switch picture and the one of the two schematic fragments that
// fits. The lamp and the model's power state are set by the callers.
void FormResearch::showPower(bool on)
{
    power_->setPosition(on ? 1 : 2);
    Picture1->setFragmentVisible(lab::bench::pictureName(kPowerOnFragment), on);
    Picture1->setFragmentVisible(lab::bench::pictureName(kPowerOffFragment), !on);
}

void FormResearch::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    // Only closing from the window's control menu is held back and sent through the exit command.
    // Other unload modes leave Cancel untouched.
    if (UnloadMode != lab::vbFormControlMenu) return;
    Cancel = 1;
    mnuВыход_Click();
}

// ---------------------------------------------------------------- bench update

void FormResearch::UpdateBench()
{
    // Control callbacks may come here freely during loadStep; nothing is calculated or redrawn
    // until the flag is cleared.
    if (loading_) return;
    // The model has to be updated first, since the button states, captions and needle below are
    // read from its results.
    bench_.UpdateBench();
    for (int n = 1; n <= kTableCount; ++n) Command[size_t(n)]->setEnabled(bench_.CommandEnabled[size_t(n)]);
    Label12->setCaption(QString::fromStdString(bench_.Label12));
    Label20->setCaption(QString::fromStdString(bench_.Label20));
    voltmeters_.setDigitalText(bench_.Label22);
    DrawVoltmeterNeedle();
}

void FormResearch::DrawVoltmeterNeedle()
{
    // Because of the show() that follows, UpdateBench and loadStep also make a hidden form
    // visible. Code that hides the bench must do so after its last update.
    voltmeters_.drawNeedle(bench_.Needle);
    // Every redraw brings the bench back on screen.
    show();
}

// ---------------------------------------------------------------- knobs

void FormResearch::knobTurned(int n)
{
    // Knob 1 is C11 with Label11, knob 2 is C1 with Label8. The caption is taken from the model's
    // KnobAngle after TurnKnob, so it shows the angle the calculation uses and not the widget's
    // own reading.
    lab::Knob* k = knob(n);
    bench_.TurnKnob(n, k->knobPosition());
    (n == 1 ? Label11 : Label8)->setCaption(QString::number(bench_.KnobAngle[size_t(n)]));
    UpdateBench();
}

void FormResearch::Knob1_KnobTurned() { knobTurned(1); }
void FormResearch::Knob2_KnobTurned() { knobTurned(2); }

// ---------------------------------------------------------------- power

void FormResearch::PowerOn()
{
    // Each power-on starts from the initial set-up, so switch, knob and generator settings made
    // while the power was off are lost. loadStep also shows the power as off, which is why
    // showPower(true) must come after it, and the model is powered on only after its reset.
    loadStep();
    showPower(true);
    lamp_.setOn(true);
    sound(QStringLiteral("finish.WAV"));
    Command1->setEnabled(false);
    // Power on, tables cleared, a new instance, every expected value, the update.
    bench_.PowerOn(random_, report_.ReportRecord);
    // loadStep has cleared loading_ by now, so this update takes effect and brings the new
    // instance's results to the screen.
    UpdateBench();
}

void FormResearch::PowerOff()
{
    // Set ahead of the callback, so onPowerOff finds SwitchPower already at 2 while
    // bench_.PowerOff() has not yet run. Switches and knobs stay where they are until the next
    // power-on resets them.
    bench_.SwitchPower = 2;
    showPower(false);
    lamp_.setOn(false);
    sound(QStringLiteral("finish.WAV"));
    if (onPowerOff) onPowerOff();
    bench_.PowerOff();
    // The update follows bench_.PowerOff(), so the buttons, captions and needle show the model's
    // switched-off state.
    UpdateBench();
}

// ---------------------------------------------------------------- menus

void FormResearch::MnuЭтап_Click(int Index)
{
    const QString name = QStringLiteral("MnuЭтап(%1)").arg(Index);
    // The click comes first because the item's mark is read afterwards: for item 1 the description
    // box follows the mark as the click left it. A missing item changes nothing in the box.
    stages_.click(name);
    if (Index == 1)
        if (QAction* item = stages_.item(name)) Text1->setVisible(item->isChecked());
}

void FormResearch::mnuВыход_Click() { lab::exitFromBench(this, shell_, report_.ReviewMode); }

void FormResearch::mnuЛит_Click() { lab::showLiterature(this, shell_.texts, shell_.texts.literatureBench); }

void FormResearch::MnuСправка_Click() { lab::showHelp(shell_.texts); }

void FormResearch::MnuПрограмма_Click() { lab::showAbout(shell_.texts); }

// ---------------------------------------------------------------- buttons

void FormResearch::Command_Click(int Index)
{
    // Numbers outside 1..kTableCount are dropped here, so an onTablePress handler can use its
    // argument as a table number without checking the range.
    if (Index < 1 || Index > kTableCount) return;
    if (onTablePress) onTablePress(Index);
}

void FormResearch::Command1_Click()
{
    if (onViewReport) onViewReport();
}

QPushButton* FormResearch::tableButton(int table) const
{
    // The range test stands before the indexing. Table 0 and kTableCount + 1 both give nullptr, so
    // callers must check the result.
    return table >= 1 && table <= kTableCount ? Command[size_t(table)] : nullptr;
}

bool FormResearch::isFragmentVisible(int pictureNumber) const
{
    return Picture1->isFragmentVisible(lab::bench::pictureName(pictureNumber));
}

}  // namespace rfamplifier
