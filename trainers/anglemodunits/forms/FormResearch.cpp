/*
 * Builds the FM bench window control by control and links it to the model held in bench_. The
 * constructor creates the schematic, switches, generator and instrument panels in a fixed order,
 * and Form_Load then puts them and the model in their starting state. A control's handler writes
 * its value to bench_ and ends in UpdateBench, which copies the remaining control states over with
 * mirrorView and runs the model. The model answers by calling back the show... methods here, since
 * the form passes itself as the view. While loading_ is set UpdateBench does nothing, so
 * half-initialised controls do not start a calculation.
 */
#include "trainers/anglemodunits/forms/FormResearch.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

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
#include "platform/ui/VbColor.h"
#include "shell/ui/ShellMenus.h"
#include "shell/ui/benchkit/BenchControls.h"
#include "trainers/anglemodunits/forms/FormResearchTexts.h"

namespace anglemodunits {

namespace {

// Folder part put before every drawing name; picture() adds the extension, so callers pass bare
// names such as SA1_1_3.
const QString kPictures = QStringLiteral("pictures/");

QString picture(const QString& name) { return lab::assetPath(kPictures + name + QStringLiteral(".svg")); }

// The FM generator's bands: LabelF(3..5), 300 kHz to 10 MHz.
constexpr std::array<lab::bench::BandStep, 3> kFmBands = {{{1, 300, 1000, 300}, {1, 1000, 3000, 1000}, {1, 3000, 10000, 3000}}};

// The schematic's contact drawings per switch: SA1 three groups of four,
// SA2 one group of four, SA3 the on and off drawings.
std::vector<QString> contactNames(int sw, int position)
{
    // SA1 moves three contact groups at once, so position 3 gives SA1_1_3, SA1_2_3 and SA1_3_3.
    // These names are both the drawing files and the keys of the schematic's fragments.
    if (sw == 1)
        return {QStringLiteral("SA1_1_%1").arg(position), QStringLiteral("SA1_2_%1").arg(position),
                QStringLiteral("SA1_3_%1").arg(position)};
    if (sw == 2)
        return {QStringLiteral("SA2_1_%1").arg(position)};
    // Any switch number other than 1 and 2 ends here; SA3_1 is the contact closed, SA3_2 open.
    return {QStringLiteral("SA3_%1").arg(position)};
}
// Number of positions per switch, indexed by the switch number itself; entry 0 is a filler. The
// contact drawings and the handle pictures both loop up to these counts, so a new position needs a
// drawing of each kind.
constexpr std::array<int, 4> kPositions = {0, 4, 4, 2};

// One row of a knob table. The panels' build methods loop over such rows, and all distances are in
// twips.
struct KnobSpec {
    // Serves both as the index into the Knob array and as the suffix of the object name, so it
    // must be unique across the two panels that have knobs.
    int n;
    const char* frame;  // caption above the knob
    const char* tip;
    double min, max, start;
    int top;
};

// Adds a label through the common helper and then replaces its font, which is how the panel texts
// get their size and weight; without the last two arguments the text is 8.25 points and bold.
lab::LabLabel* caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                       int height, double points = 8.25, bool bold = true)
{
    auto* l = lab::bench::addLabel(parent, name, text, left, top, width, height);
    l->setFont(lab::vbFont("MS Sans Serif", points, bold));
    return l;
}

}  // namespace

FormResearch::FormResearch(FM& bench, ReportState& report, const lab::Shell& shell, QWidget* parent)
    : LabForm(parent), bench_(bench), report_(report), shell_(shell)
{
    setObjectName(QStringLiteral("FormResearch"));
    // Kept as a replaceable function. The switches look it up at the moment of the click, so a
    // function assigned after construction is the one that runs.
    sound = [](const QString& file) { lab::playSound(file); };
    // The stage and instrument menus are added inside a callback, which leaves it to buildMenuBar
    // at what point among its own menus they are inserted.
    lab::bench::buildMenuBar(menuBar(), this, lab::bench::menuHandlers(this), [this] {
        stages_.buildMenu(menuBar(), this, stageMenuSpec());
        buildInstrumentMenu();
    });
    lab::FormAttributes form;
    form.caption = kBenchCaption;
    form.border = lab::BorderStyle::FixedSingle;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    form.clientTwips = QSize(layout::kFormWidth, layout::kFormHeight);
    setAttributes(form);
    setBackColor(lab::vbColor(0x00E0E0E0));
    // The order of the build steps matters: buildWires looks panels up by name and buildHints is
    // given the schematic, so both must come after the steps that create these.
    buildSchematic();
    buildHandles();
    buildGenerator();
    buildVoltmeters();
    buildScope();
    buildAnalyser();
    buildSpectrum();
    buildWires();
    buildButtons();
    stages_.buildHints(Picture1);
    // Runs last, when every control it could refer to exists.
    wireInstruments();
}

FormResearch::~FormResearch() = default;

// ---------------------------------------------------------------- building

void FormResearch::buildSchematic()
{
    Picture1 = new lab::SchematicOverlay(client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Схема"));
    Picture1->setBackColor(Qt::white);
    Picture1->loadSchematic(picture(QStringLiteral("Picture1")));
    lab::setTwipsGeometry(Picture1, layout::kSchematicLeft, 0, layout::kSchematicWidth, layout::kSchematicHeight);
    // All contact drawings are loaded once, 3 x 4 for SA1, 4 for SA2 and 2 for SA3, 18 in total.
    // showContacts later only changes their visibility, so turning a switch loads no file.
    for (int sw = 1; sw <= 3; ++sw)
        for (int p = 1; p <= kPositions[size_t(sw)]; ++p)
            for (const QString& name : contactNames(sw, p))
                Picture1->addFragment(name, picture(name), false);
}

void FormResearch::buildHandles()
{
    struct Place {
        int left, top, width, height;
        const char* name;
    };
    // Entry 0 is empty so that the switch number can be used directly as the index, as in
    // kPositions.
    const Place places[4] = {{}, {11520, 120, 1185, 1665, "SA1"}, {12840, 120, 1185, 1665, "SA2"},
                             {14160, 240, 465, 1305, "SA3"}};
    for (int sw = 1; sw <= 3; ++sw) {
        // The pictures must be added in the order of the positions: the stack numbers them from 1,
        // and that number is what arrives in switchChanged.
        std::vector<lab::PictureSource> pictures;
        for (int p = 1; p <= kPositions[size_t(sw)]; ++p) {
            const QString name = QStringLiteral("PicSA%1_%2").arg(sw).arg(p);
            pictures.push_back({name, picture(name)});
        }
        auto* stack = new lab::PictureStack(client(), pictures);
        stack->setObjectName(QString::fromUtf8(places[sw].name));
        lab::setTwipsGeometry(stack, places[sw].left, places[sw].top, places[sw].width, places[sw].height);
        stack->setCursorFolder(lab::programDir());
        SA[size_t(sw)] = stack;
        static const char* const kTips[4] = {nullptr, "Переключение исследуемых узлов", "Режимы работы ограничителя",
                                             nullptr};
        // SA1 and SA2 carry one tip for all their positions, while SA3 has a separate text for on
        // and off. The null entry for SA3 in kTips is therefore not read.
        for (int p = 1; p <= kPositions[size_t(sw)]; ++p)
            stack->picture(p)->setToolTip(sw < 3 ? QString::fromUtf8(kTips[sw])
                                                 : p == 1 ? QStringLiteral("Выкл. питание макета")
                                                          : QStringLiteral("Вкл. питание макета"));
        stack->clickSound = [this] { sound(QStringLiteral("click.WAV")); };
        // The switch number is captured by value because sw is the loop variable; the handler's
        // second argument is not used.
        stack->onPositionChanged = [this, sw](int now, int) { switchChanged(sw, now); };
        // The name goes 30 twips under the handle: for SA1 the top is 120 + 1665 + 30 = 1815.
        auto* name = caption(client(), QStringLiteral("LabelSA%1").arg(sw), QString::fromUtf8(places[sw].name),
                             places[sw].left, places[sw].top + places[sw].height + 30, places[sw].width, 270, 9.75);
        name->setAlignmentVb(2);
        name->setForeColor(lab::vbColor(0x00FF0000));
    }
    auto* on = caption(client(), QStringLiteral("LabelSA3On"), QStringLiteral("\"Вкл\""), 14640, 960, 720, 270, 9.75);
    on->setForeColor(lab::vbColor(0x000000FF));
    lab::bench::PowerLampSpec lamp;
    lamp.name = QStringLiteral("Shape4");
    lamp.left = 14760;
    lamp.top = 420;
    lamp.fill = lab::vbColor(0x0000FF00);
    lamp_.build(client(), lamp);
}

void FormResearch::buildGenerator()
{
    lab::bench::GeneratorSpec spec;
    spec.left = layout::kGeneratorLeft;
    spec.top = layout::kGeneratorTop;
    spec.panelName = "Generator";
    spec.thirdRow = {"Девиация", "Девиация частоты", "кГц", 0, 500, 1, 10, 0};
    spec.bands = kFmBands;
    spec.bandRule = lab::bench::kKHzValueInHz;
    // The three bands of kFmBands take the button numbers 3, 4 and 5, so generator handlers such
    // as LabelF_Click expect these numbers and not 0 to 2.
    spec.firstBand = 3;
    spec.outputSocket = true;
    generator_.build(client(), spec);
    // The level display reaches 1000000 µV on +20 дБ.
    generator_.Label9->setShrinkToFit(true);
    // The frequency and level callbacks only store the value; nothing is recalculated until
    // onUpdate. Deviation and modulation frequency have no callback here, mirrorView reads them
    // from their scroll bars.
    generator_.onFrequency = [this](float f) { bench_.GeneratorFrequency = f; };
    generator_.onLevel = [this](float v) { bench_.GeneratorLevel = v; };
    generator_.onUpdate = [this] { UpdateBench(); };
}

void FormResearch::buildVoltmeters()
{
    lab::bench::VoltmeterSpec spec;
    spec.left = layout::kPanelsLeft;
    spec.top = layout::kPanelsTop;
    spec.dialPicture = picture(QStringLiteral("VOLTMETER"));
    spec.displayTooltip = "Уровень НЧ сигнала";
    spec.inputLabels = true;
    spec.analogName = "VoltmeterAnal";
    spec.digitalName = "VoltmeterDig";
    spec.modeAndPolarity = true;
    voltmeters_.build(client(), spec);
    // The new scale is stored first and the generator's level handler called afterwards, so that
    // whatever this handler sets off already sees the new range.
    voltmeters_.onRange = [this](float fullScale) {
        bench_.FullScale = fullScale;
        bench_.ScaleLow = 0;
        generator_.HScrU_Change();
    };
    voltmeters_.onDigitalRange = [this](std::int16_t multiplier) {
        bench_.DigitalMultiplier = multiplier;
        generator_.HScrU_Change();
    };
}

QWidget* FormResearch::screenPanel(const char* name, const char* tooltip, const char* title)
{
    // Oscilloscope, response analyser and spectrum analyser all get the same rectangle, so they
    // lie on top of each other. The object name given here is the key by which panel() finds them
    // for the wires.
    QWidget* p = lab::addInstrumentPanel(client(), QString::fromUtf8(name), QString::fromUtf8(tooltip),
                                         layout::kPanelsLeft, layout::kPanelsTop, layout::kPanelWidth,
                                         layout::kPanelHeight);
    auto* t = caption(p, QString::fromUtf8(name) + QStringLiteral("Title"), QString::fromUtf8(title), 600, 45, 4380,
                      240, 9.75);
    t->setAlignmentVb(2);
    // The two input jacks: from the generator's side and from the unit's output.
    for (int side = 0; side < 2; ++side) {
        auto* jack = new lab::LabShape(QString::fromUtf8(name) + QStringLiteral("Jack%1").arg(side + 1), p);
        jack->setShape(3);
        jack->setBackStyle(1);
        jack->setBackColor(Qt::black);
        jack->setBorderColor(lab::vbColor(0x00C0C0C0));
        // The jack is 180 twips wide, so starting at x - 90 centres it on x. Vertically kJackY is
        // its top edge, not its centre.
        const int x = side == 0 ? layout::kSourceSideX : layout::kOutputSideX;
        lab::setTwipsGeometry(jack, x - 90, layout::kJackY, 180, 180);
    }
    // Panels start hidden because they share one place.
    p->hide();
    return p;
}

namespace {
lab::Canvas* makeScreen(QWidget* panel, const char* name, int width, int height)
{
    // Same place and colours as the oscilloscope screen described in buildScope, so the picture
    // does not jump when one instrument replaces another.
    auto* c = new lab::Canvas(QString::fromUtf8(name), panel);
    lab::setTwipsGeometry(c, 600, 330, width, height);
    c->setBackColor(Qt::black);
    c->setForeColor(lab::qbColor(9));
    return c;
}

lab::LabLabel* powerButton(QWidget* panel, const char* name)
{
    caption(panel, QString::fromUtf8(name) + QStringLiteral("Caption"), QStringLiteral("Сеть"), 5100, 420, 600, 225);
    // The button is a label with blank text and a filled background. buildScope repeats these
    // coordinates in its own specification, so moving one button means moving the other too.
    auto* b = lab::bench::addLabel(panel, QString::fromUtf8(name), QStringLiteral("   "), 5160, 690, 450, 285);
    b->setToolTip(QStringLiteral("Кнопка включения питания прибора"));
    b->setBackColor(lab::vbColor(0x000000FF));
    b->setBackStyle(1);
    lab::setHandCursor(b);
    return b;
}
}  // namespace

void FormResearch::buildScope()
{
    PictureОсц = screenPanel("PictureОсц", "Осциллограф", "ВЧ ОСЦИЛЛОГРАФ");
    lab::bench::ScopeSpec spec;
    spec.screen = {QStringLiteral("PicОсц"), 600, 330, int(kScopeWidth), int(kScopeHeight), Qt::black,
                   lab::qbColor(9), QString(), true};
    spec.power.text = QStringLiteral("   ");
    spec.power.left = 5160;
    spec.power.top = 690;
    spec.power.width = 450;
    spec.power.height = 285;
    spec.power.toolTip = QStringLiteral("Кнопка включения питания прибора");
    // Six time bases, two to a line.
    lab::bench::ScopeRowSpec bases;
    bases.name = QStringLiteral("LabelHigh");
    bases.count = 6;
    // A button is 255 wide in a column of 540, and (540 - 255) / 2 rounded down is 142, the offset
    // that centres it under its caption.
    bases.left = 4920 + 142, bases.top = 1590, bases.width = 255, bases.height = 225;
    bases.dx = 540, bases.dy = 600, bases.columns = 2;
    // Counted from 1 like the captions below, button 5 is the 10 µs time base.
    bases.pressed = 5;
    spec.rows = {bases};
    scope_.build(PictureОсц, spec);
    // These pointers refer to controls that scope_ has just created, so they can be fetched only
    // after build.
    PicОсц = scope_.screen();
    LblTurn1 = scope_.powerButton();
    LabelHigh = scope_.row(0);
    Label44 = caption(PictureОсц, QStringLiteral("Label44"), QStringLiteral("Y   20 мВ/дел"), 600, 3210, 2000, 240);
    Label44->hide();
    caption(PictureОсц, QStringLiteral("LblTurn1Caption"), QStringLiteral("Сеть"), 5100, 420, 600, 225);
    caption(PictureОсц, QStringLiteral("LabelHighUnit"), QStringLiteral("мкс"), 5100, 1080, 600, 225);
    const char* captions[6] = {"1000", "300", "100", "30", "10", "3"};
    for (int i = 1; i <= 6; ++i) {
        // Captions follow the buttons' grid, two to a line and 240 twips above them. Number 4
        // falls in the second column of the second line: left 4920 + 540 = 5460, top 1350 + 600 =
        // 1950, with its button at 2190.
        auto* c = caption(PictureОсц, QStringLiteral("LabelHighCaption(%1)").arg(i), QString::fromUtf8(captions[i - 1]),
                          4920 + ((i - 1) % 2) * 540, 1350 + ((i - 1) / 2) * 600, 540, 225, 7.5, false);
        c->setAlignmentVb(2);
    }
}

void FormResearch::buildAnalyser()
{
    Analizator = screenPanel("Analizator", "Анализатор АЧХ", "АНАЛИЗАТОР АЧХ");
    PicHighF = makeScreen(Analizator, "PicHighF", int(kResponseWidth), int(kResponseHeight));
    PicHighF->setFastWidePen(true);  // the 1001-point response, two pixels wide
    responseScreen_.attach(PicHighF);
    Label43 = caption(Analizator, QStringLiteral("Label43"), QStringLiteral("Y   75 мВ/дел"), 600, 3210, 2000, 240);
    // On this instrument the jack at the generator's side is an output and the one at the unit's
    // side an input: it feeds the unit and measures what comes out.
    for (int side = 0; side < 2; ++side)
        caption(Analizator, QStringLiteral("AnalizatorJackName%1").arg(side + 1),
                side == 0 ? QStringLiteral("Out") : QStringLiteral("In"),
                (side == 0 ? layout::kSourceSideX : layout::kOutputSideX) + 120, 90, 330, 225, 7.5);
    // Knobs 3 and 4 are missing here because they belong to the spectrum analyser. Knob 1 turns in
    // tenths of a millivolt: its starting position 1000 appears as 100 in Form_Load.
    const KnobSpec knobs[3] = {{1, "Уровень, мВ", "Уровень сигнала", 1, 1000, 1000, 360},
                               {2, "Полоса, кГц", "Полоса частот", 1, 100, 1, 1380},
                               {5, "Частота, кГц", "Центральная частота", 10, 100, 10, 2400}};
    const char* displays[3] = {"Label8", "Label10", "Label83"};
    // Addresses of the member pointers, so that the loop can fill them. This array, displays and
    // knobs are matched by index and must keep the same order.
    lab::LabLabel** outs[3] = {&Label8, &Label10, &Label83};
    for (int k = 0; k < 3; ++k) {
        const KnobSpec& s = knobs[k];
        auto* f = caption(Analizator, QStringLiteral("KnobFrame%1").arg(s.n), QString::fromUtf8(s.frame), 4920,
                          s.top, 1080, 255, 7.5, false);
        f->setWordWrap(false);
        f->setAlignmentVb(2);
        auto* knob = new lab::Knob(QStringLiteral("Knob%1").arg(s.n), Analizator);
        knob->setup(s.min, s.max, s.start);
        knob->setToolTip(QString::fromUtf8(s.tip));
        lab::setTwipsGeometry(knob, 5235, s.top + 255, 480, 420);
        lab::setHandCursor(knob);
        Knob[size_t(s.n)] = knob;
        auto* d = lab::bench::addLabel(Analizator, QString::fromUtf8(displays[k]), QString(), 5040, s.top + 690, 900,
                                       255);
        lab::bench::makeDisplay(d, 8.25);
        *outs[k] = d;
    }
}

void FormResearch::buildSpectrum()
{
    PictureSpectr = screenPanel("PictureSpectr", "Анализатор спектра", "СПЕКТРОАНАЛИЗАТОР");
    PicSpectr = makeScreen(PictureSpectr, "PicSpectr", int(kResponseWidth), int(kResponseHeight));
    spectrumScreen_.attach(PicSpectr);
    LblYСА = caption(PictureSpectr, QStringLiteral("LblYСА"), QStringLiteral("Y   мВ"), 600, 3000, 1800, 225);
    LblХСА = caption(PictureSpectr, QStringLiteral("LblХСА"), QStringLiteral("X  10 кГц/дел"), 2700, 3000, 2200, 225);
    LblYСА->hide();
    LblХСА->hide();
    Label61 = caption(PictureSpectr, QStringLiteral("Label61"), QString::fromUtf8(kLabel61Text), 600, 3210, 4380, 330,
                      7.5);
    Label61->setForeColor(lab::vbColor(0x000000FF));
    Label61->hide();
    // A child of the screen and not of the panel, so its coordinates count from the screen's
    // corner and it is cut off at the screen's edge.
    Label45 = lab::bench::addLabel(PicSpectr, QStringLiteral("Label45"), QString(), 0, 0, 1500, 225);
    Label45->setForeColor(Qt::white);
    Label45->hide();
    LblTurn2 = powerButton(PictureSpectr, "LblTurn2");
    // Form_Load passes the position of knob 4 to LoadBench, but not that of knob 3.
    const KnobSpec knobs[2] = {{3, "Диапазон", "Диапазон анализа", 10, 50, 10, 1170},
                               {4, "Амплитуда", "Чувствительность", 0, 99, 0, 2190}};
    for (const KnobSpec& s : knobs) {
        auto* f = caption(PictureSpectr, QStringLiteral("KnobLabel%1").arg(s.n), QString::fromUtf8(s.frame), 4950,
                          s.top, 1050, 255, 7.5);
        f->setWordWrap(false);
        f->setAlignmentVb(2);
        auto* knob = new lab::Knob(QStringLiteral("Knob%1").arg(s.n), PictureSpectr);
        knob->setup(s.min, s.max, s.start);
        knob->setToolTip(QString::fromUtf8(s.tip));
        lab::setTwipsGeometry(knob, 5220, s.top + 240, 540, 480);
        lab::setHandCursor(knob);
        Knob[size_t(s.n)] = knob;
    }
}

void FormResearch::buildWires()
{
    for (const layout::Wire& w : layout::kWires) {
        // A wire without a panel name is drawn on the form itself. A name that matches no panel
        // gives a null parent, and the line would then not appear inside the bench, so the names
        // in kWires must equal the panels' object names.
        QWidget* parent = w.panel ? panel(w.panel) : client();
        auto* line = new lab::LabLine(QStringLiteral("Line%1").arg(w.number), parent);
        line->setLineTwips(w.x1, w.y1, w.x2, w.y2);
        line->setBorderColor(lab::vbColor(0x00800000));
        line->setBorderWidth(2);
        line->setVisible(w.visible);
        // Stored under its own number, which Form_Load uses to show and hide wires; the number
        // must lie within the array.
        Line[size_t(w.number)] = line;
    }
}

// One column at the bench's right edge: the five table buttons, then the
// two report buttons.
void FormResearch::buildButtons()
{
    constexpr int kLeft = 11300, kWidth = 1200, kHeight = 400;
    for (int n = 1; n <= 5; ++n) {
        // The column has a step of 405, so button 5 starts at 6360 + 4 x 405 = 7980. The handler
        // is looked up on each press, so it may be set after construction, and with none set a
        // press has no effect.
        auto* b = lab::bench::addTableButton(client(), this, n, kLeft, 6360 + (n - 1) * 405, kWidth, kHeight, [this, n] {
            if (onTablePress)
                onTablePress(n);
        });
        // Stays disabled until the model calls enableTable or the report side calls
        // setTableButtonEnabled.
        b->setEnabled(false);
        Command[size_t(n)] = b;
    }
    const char* reports[2] = {"Отчёт1", "Отчёт2"};
    const int tops[2] = {8640, 9045};
    QPushButton** outs[2] = {&Command1, &Command2};
    for (int k = 0; k < 2; ++k) {
        auto* b = new QPushButton(QString::fromUtf8(reports[k]), client());
        b->setObjectName(QStringLiteral("Command%1").arg(k + 1));
        lab::setTwipsGeometry(b, kLeft, tops[k], kWidth, kHeight);
        b->setToolTip(QStringLiteral("Открыть отчет"));
        b->setEnabled(false);
        // k counts from 0 and report parts from 1, hence k + 1.
        connect(b, &QPushButton::clicked, this, [this, k] {
            if (onViewPart)
                onViewPart(k + 1);
        });
        *outs[k] = b;
    }
}

void FormResearch::showContacts(int sw, int position)
{
    // Goes through all positions instead of only the old and the new one, so the result does not
    // depend on what was visible before. With SA2 at 3, SA2_1_3 is shown and the other three are
    // hidden.
    for (int p = 1; p <= kPositions[size_t(sw)]; ++p)
        for (const QString& name : contactNames(sw, p))
            Picture1->setFragmentVisible(name, p == position);
}

void FormResearch::switchChanged(int sw, int position)
{
    // The schematic follows the handle for each switch, whether or not the bench has power.
    showContacts(sw, position);
    if (sw == 1) {
        bench_.UnitUnderStudy = Integer(position);
    } else if (sw == 2) {
        bench_.BiasChoice = Integer(position);
        // The resistor has to be stored before CalcLimiterBias, which works out the operating
        // point from it. The position, 1 to 4, is the index into BiasResistors.
        bench_.LimiterBaseResistor = bench_.BiasResistors[size_t(position)];
        bench_.CalcLimiterBias();
        // Position 1 also recalculates the bias of the other two units; positions 2 to 4 leave
        // theirs as it was.
        if (position == 1) {
            bench_.CalcDiscriminatorBias();
            bench_.CalcRatioDetectorBias();
        }
    } else {
        lamp_.setOn(position == 1);
        // This branch returns before UpdateBench, which otherwise copies the control states, so
        // they are copied here for PowerOn and PowerOff to see.
        mirrorView();
        if (position == 1)
            bench_.PowerOn(*this, &report_.ReportRecord);
        else
            bench_.PowerOff(*this);
        return;
    }
    UpdateBench();
}

// ---------------------------------------------------------------- start-up

void FormResearch::Form_Load()
{
    // Relative file names used from here on are resolved against the program's folder.
    QDir::setCurrent(lab::programDir());
    // Holds back UpdateBench while the controls are being set; it is cleared only when all of them
    // agree with the model.
    loading_ = true;
    // The model starts from the knobs' actual positions, so it must be loaded before the span and
    // centre are read back for the displays below.
    bench_.LoadBench(Knob[1]->knobPosition(), Knob[2]->knobPosition(), Knob[4]->knobPosition(),
                     Knob[5]->knobPosition());
    PictureОсц->hide();
    PictureSpectr->hide();
    voltmeters_.analogPanel()->show();
    voltmeters_.digitalPanel()->hide();
    Analizator->hide();
    Label8->setCaption(QString::fromStdString(shortNumberText(Knob[1]->knobPosition() / 10, "0")));
    Label10->setCaption(QString::fromStdString(shortNumberText(bench_.ResponseSpan / 1000, "0")));
    Label83->setCaption(QString::fromStdString(shortNumberText(bench_.ResponseCentre / 1000, "0")));
    generator_.panel()->show();
    for (int n : {12, 13, 20})
        Line[size_t(n)]->show();
    for (int n : {18, 24, 25, 26, 27, 28, 29, 30, 31, 32})
        Line[size_t(n)]->hide();
    for (int sw = 1; sw <= 3; ++sw) {
        // SA1 and SA2 start at their first position, SA3 at its second, which is off.
        const int start = sw == 3 ? 2 : 1;
        SA[size_t(sw)]->setPosition(start);
        // Called explicitly, so the schematic is right even if the handle was already at this
        // position and reports no change.
        showContacts(sw, start);
    }
    lamp_.setOn(false);
    generator_.showDisplays();
    MnuАналоговый->setChecked(true);
    for (QAction* a : {MnuЦифровой, MnuАнализатор2, MnuАнализатор, MnuОсциллограф})
        a->setChecked(false);
    voltmeters_.digitalRow()->showPressed(2);
    voltmeters_.setDigitalText("U");
    stages_.hideHints();
    for (int n = 1; n <= 5; ++n)
        Command[size_t(n)]->setEnabled(false);
    // In review mode the report buttons are available at once. The handle pictures shown at the
    // start, including the off picture of SA3, are disabled, so a click on them cannot leave the
    // starting position or switch the power on.
    const bool review = report_.ReviewMode != 0;
    Command1->setEnabled(review);
    Command2->setEnabled(review);
    SA[1]->picture(1)->setEnabled(!review);
    SA[2]->picture(1)->setEnabled(!review);
    SA[3]->picture(2)->setEnabled(!review);
    // The menu is found by its object name; if there is none, the step is skipped.
    if (QMenu* order = menuBar()->findChild<QMenu*>(QStringLiteral("MnuПорядок")))
        order->menuAction()->setEnabled(!review);
    loading_ = false;
    // No update ran during loading, so the needle is drawn once directly from the model.
    showNeedle(bench_.DrawVoltmeterNeedle());
}

// ---------------------------------------------------------------- bench update

void FormResearch::mirrorView()
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // whole form is not on the screen, and the model would then take an open instrument for a
    // closed one.
    bench_.ScopePanelVisible = !PictureОсц->isHidden();
    bench_.SpectrumPanelVisible = !PictureSpectr->isHidden();
    bench_.AnalyserVisible = !Analizator->isHidden();
    bench_.AnalogVisible = !voltmeters_.analogPanel()->isHidden();
    bench_.DigitalVisible = !voltmeters_.digitalPanel()->isHidden();
    bench_.DcPressed = lab::ButtonRow::looksPressed(voltmeters_.modeRow()->button(1));
    bench_.MinusPressed = lab::ButtonRow::looksPressed(voltmeters_.polarityRow()->button(1));
    bench_.ModulationFrequency = Single(generator_.HScrFmod->value());
    // The scroll bar counts kHz and the model takes Hz: 50 gives 0.5 and then 50000. The quotient
    // is rounded to single precision before the multiplication, so merging the two steps could
    // change the last digit.
    bench_.FrequencyDeviation = Single(Single(generator_.HScrM->value() / 100.0) * 100000.0);
}

void FormResearch::UpdateBench()
{
    if (loading_)
        return;
    // The model decides by these flags which instruments to serve, so they must be current before
    // it runs.
    mirrorView();
    bench_.UpdateBench(*this);
}

void FormResearch::enableTable(int n)
{
    // Only ever enables a button; numbers outside 1 to 5 are ignored.
    if (n >= 1 && n <= 5)
        Command[size_t(n)]->setEnabled(true);
}

void FormResearch::showNeedle(const lab::bench::NeedleLine& needle) { voltmeters_.drawNeedle(needle); }

void FormResearch::showDigitalText(const std::string& text) { voltmeters_.setDigitalText(text); }

void FormResearch::showScope(const ScopeScreen& s)
{
    // An undrawn result leaves the previous picture and caption in place. showResponse has no such
    // test and replaces its picture on each call.
    if (!s.drawn)
        return;
    scope_.show(s.drawing);
    Label44->setCaption(QString::fromStdString(s.Label44));
}

void FormResearch::showResponse(const ResponseScreen& s)
{
    responseScreen_.show(s.drawing);
    Label43->setCaption(QString::fromStdString(s.Label43));
}

void FormResearch::showSpectrum(const SpectrumScreen& s)
{
    if (!s.drawn)
        return;
    // The screen takes the model's coordinate window before the drawing is replayed, because the
    // limits come with each result and may differ from the last one.
    PicSpectr->setScale(s.left, s.top, s.right, s.bottom);
    spectrumScreen_.show(s.drawing, s.gridItems);
    LblYСА->setCaption(QString::fromStdString(s.LblYСА));
    LblХСА->setCaption(QString::fromStdString(s.LblХСА));
    Label61->setVisible(s.Label61Visible);
}

// ---------------------------------------------------------------- menus

void FormResearch::mnuВыход_Click() { lab::exitFromBench(this, shell_, report_.ReviewMode); }

void FormResearch::mnuЛит_Click()
{
    lab::showLiterature(this, benchLiteratureTexts(shell_.texts), shell_.texts.literatureBench);
}

void FormResearch::MnuСправка_Click() { lab::showHelp(shell_.texts); }

void FormResearch::MnuПрограмма_Click() { lab::showAbout(shell_.texts); }

void FormResearch::MnuЭтап_Click(int Index) { stages_.click(QStringLiteral("MnuЭтап%1").arg(Index)); }

void FormResearch::Form_QueryUnload(short& Cancel, short UnloadMode)
{
    // Only a close requested by the user through the window is intercepted; other reasons for
    // unloading pass through unchanged.
    if (UnloadMode != lab::vbFormControlMenu)
        return;
    // The close is cancelled first and handed to the exit command, so both ways out follow the
    // same path, including its handling of review mode.
    Cancel = 1;
    mnuВыход_Click();
}

// ---------------------------------------------------------------- report bench

void FormResearch::setTableButtonEnabled(int table, bool enabled)
{
    // tableButton returns null for a number outside 1 to 5, so such a call has no effect.
    if (QPushButton* b = tableButton(table))
        b->setEnabled(enabled);
}

// Both arguments are ignored; on this form a table's state is seen only from its button being
// enabled.
void FormResearch::setTableLamp(int, int) {}

void FormResearch::showViewButtons()
{
    for (QPushButton* b : {Command1, Command2}) {
        b->show();
        b->setEnabled(true);
    }
}

void FormResearch::showBench() { show(); }

void FormResearch::hideBench() { hide(); }

// ---------------------------------------------------------------- for tests

QPushButton* FormResearch::tableButton(int n) const { return n >= 1 && n <= 5 ? Command[size_t(n)] : nullptr; }

lab::PictureStack* FormResearch::handles(int sw) const { return sw >= 1 && sw <= 3 ? SA[size_t(sw)] : nullptr; }

lab::LabLine* FormResearch::wire(int number) const
{
    // The limit comes from the array's size, so it follows if more wires are added; a number
    // outside gives null.
    return number >= 0 && number < int(Line.size()) ? Line[size_t(number)] : nullptr;
}

QWidget* FormResearch::panel(const char* name) const
{
    // Searches only the direct children of the client area, so a panel nested deeper would not be
    // found. buildWires relies on this lookup during construction.
    return client()->findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

// Numbers 1, 2 and 5 are the response analyser's knobs, 3 and 4 the spectrum analyser's; any other
// number gives null.
lab::Knob* FormResearch::knob(int n) const { return n >= 1 && n <= 5 ? Knob[size_t(n)] : nullptr; }

}  // namespace anglemodunits
