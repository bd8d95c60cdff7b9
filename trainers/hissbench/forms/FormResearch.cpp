/*
 * Builds and runs the main window of a noise-measurement trainer: a circuit diagram, switches,
 * resistor knobs, an RF generator, two microvoltmeters, Nyquist calculators and a results table.
 * The constructor makes the widgets; Form_Load then gives them and the bench model their start
 * values. After that a bench control's handler writes its setting to bench_ and calls UpdateBench,
 * whose readings showView puts on the instruments. Checking the table locks it and reveals the
 * expected values; repeating clears it and draws a new circuit. The calculators work on their own
 * text boxes and leave the bench alone.
 */
#include "trainers/hissbench/forms/FormResearch.h"

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/App.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Knob.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/NeedleMeter.h"
#include "platform/ui/PictureSaver.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Sound.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ShellMenus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <exception>

namespace hissbench {

namespace {

const QString kTitle = QStringLiteral("Измерение шумовых параметров четырехполюсника");
// Shared by the shell's texts and the help menu item, so both open the same page.
const QString kHelpPage = QStringLiteral("Шумы.htm");

// The model speaks UTF-8 std::string and the widgets QString; these two overloads and text() below
// are the crossing points between them.
QString utf8(const std::string& s) { return QString::fromStdString(s); }
QString utf8(const char* s) { return QString::fromUtf8(s); }
std::string text(const QString& s) { return s.toStdString(); }

QFont makeFont(double points, bool bold) { return lab::vbFont(QStringLiteral("MS Sans Serif"), points, bold); }

// A named caption label.
lab::LabLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h,
                        int alignment = 0) {
    // The object name matters as much as the caption: findChild looks widgets up by it, as
    // buildGenerator does for Label37. The parent widget owns the label, so the returned pointer
    // must not be deleted by the caller.
    auto* lb = lab::captionLabel(parent, caption, l, t, w, h);
    lb->setObjectName(name);
    lb->setAlignmentVb(alignment);
    return lb;
}

// Geometry is in twips (1440 to the inch), like the other positions in this form. The Qt parent
// deletes the frame.
lab::LabFrame* addFrame(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* f = new lab::LabFrame(name, caption, parent);
    lab::setTwipsGeometry(f, l, t, w, h);
    return f;
}

// A display: green digits on black.
void makeDisplay(lab::LabLabel* lb, double points) {
    // Wrapping is switched off after the display style is applied, so that a long reading stays on
    // one line instead of breaking inside the small field.
    lab::makeDigitalDisplay(lb, makeFont(points, true));
    lb->setWordWrap(false);
}

// A row of label buttons with a caption above each member.
lab::ButtonRow* addButtonRow(QWidget* parent, const QString& base, const std::vector<QString>& captions, int left,
                             int captionTop, int pitch) {
    // Lays the members out from left to right, one pitch apart, with names and indexes counted
    // from 1. The row does not press itself on a click: PressButton does that once it has checked
    // the index, so a click and a direct call of the handler look the same.
    auto* row = new lab::ButtonRow(parent, base, int(captions.size()));
    row->setPressOnClick(false);
    for (int i = 1; i <= row->count(); ++i) {
        // Member i starts at left + (i - 1) * pitch. With left 120 and pitch 560, the third member
        // starts at 1240.
        const int x = left + (i - 1) * pitch;
        auto* cap = addLabel(parent, QStringLiteral("%1Caption(%2)").arg(base).arg(i), captions[size_t(i - 1)], x,
                             captionTop, pitch, 225, 2);
        cap->setWordWrap(false);
        cap->setFont(makeFont(7.5, false));
        lab::LabLabel* b = row->button(i);
        // Centres the 255-twip button under its caption, which is one pitch wide. For a pitch of
        // 560 the margin is (560 - 255) / 2 = 152 in whole numbers.
        lab::setTwipsGeometry(b, x + (pitch - 255) / 2, captionTop + 270, 255, 225);
        lab::setHandCursor(b);
    }
    return row;
}

// An instrument's tuning knob (kHz) with its display, and its bandwidth row.
struct TuningControls {
    lab::Knob* knob;
    lab::LabLabel* display;
    lab::ButtonRow* band;
};

// Both microvoltmeters get the same controls at the same place in their panels, under different
// object names. The handlers are left to the caller, because each instrument has its own knob,
// display and row to wire.
TuningControls addTuningAndBand(QWidget* panel, const char* tuningFrame, const char* knobName, const char* displayName,
                                const char* bandFrame, const char* bandRow) {
    auto* tuning = addFrame(panel, utf8(tuningFrame), QStringLiteral("Частота, кГц"), 3735, 60, 1920, 1440);
    auto* knob = new lab::Knob(utf8(knobName), tuning);
    // The knob position is a frequency in kHz, matching the frame's caption; TuningFromKnob
    // multiplies it by 1000 for the bench.
    knob->setup(100, 10000, 100);
    knob->setSmallStep(1);
    knob->setLargeStep(100);
    knob->setToolTip(QStringLiteral("Настройка микровольтметра"));
    lab::setTwipsGeometry(knob, 540, 225, 840, 840);
    auto* display = addLabel(tuning, utf8(displayName), QStringLiteral("100"), 300, 1080, 1320, 300);
    makeDisplay(display, 9.75);
    auto* band = addFrame(panel, utf8(bandFrame), QStringLiteral("Полоса, кГц"), 3735, 1545, 1920, 780);
    auto* row = addButtonRow(band, utf8(bandRow), {QStringLiteral("1 "), QStringLiteral("10 "), QStringLiteral("100 ")},
                             120, 240, 560);
    return {knob, display, row};
}

// Runs a function on a left click (press and release inside) of a widget
// that has no click event of its own.
class ClickFilter : public QObject {
public:
    // The filter is a child of the widget it watches, so it lives exactly as long as that widget
    // and callers can create it with new and keep no pointer.
    ClickFilter(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }

protected:
    // Acts on the release. Qt sends the release to the widget that took the press, so a press that
    // is dragged off still arrives here and is dropped by the rectangle test.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* w = static_cast<QWidget*>(o);
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) f_();
        }
        // Returning false lets the widget handle the event as well; a text box, for instance,
        // still places its cursor.
        return false;
    }

private:
    std::function<void()> f_;
};

// Switches: objectName stem, positions, place of the large picture.
struct SwitchPlace {
    // Number of positions, counted from 1. It sets how many pictures and diagram fragments are
    // loaded, so a change here needs matching picture files.
    int positions;
    int left;
    const char* caption;     // caption label's name
};
// Entry 0 is a blank filler, so that the index is the switch number itself. Loops over this table
// therefore run from 1 to 3.
constexpr std::array<SwitchPlace, 4> kSwitches = {{
    {0, 0, ""},
    {2, 60, "Label30"},
    {3, 5260, "Label74"},
    {2, 6560, "Label28"},
}};

// Resistor knobs: knob, its box, caption label, caption, left edge of the column.
struct ResistorPlace {
    // Object names of the knob and of the plain widget that holds it. Their numbers do not follow
    // the resistor number (R3 has Knob4 in Picture3), so the code goes by the table index.
    const char* knob;
    const char* box;
    const char* caption;
    const char* name;
    int left;
    // Lower end of the knob's travel in ohms. The typed entry has its own lower limit, chosen by
    // zeroAllowed.
    double minimum;
    // The entry box and the value label on the diagram.
    const char* entry;
    // Name of the label that shows the resistance on the diagram; a click on it opens the entry
    // box laid over it.
    const char* value;
    int valueLeft, valueTop;
    const char* message;  // out of range
    // Chooses the lower limit of a typed value in ResistorTyped: v >= 0 when true, v > 0 when
    // false.
    bool zeroAllowed;
};
// Indexed by resistor number with a blank entry 0, in step with resistorKnobs_, resistorLabels_
// and resistorBoxes_, which are filled from it.
constexpr std::array<ResistorPlace, 4> kResistors = {{
    {},
    {"Knob1", "Picture1", "Label7", "R1", 1360, 1, "Text17", "Label9", 1900, 720, "ERROR:  Min>0, Max=10000!!!",
     false},
    {"Knob2", "Picture2", "Label24", "R2", 2660, 1, "Text18", "Label8", 3420, 2040, "ERROR:  Min=0, Max=10000!!!",
     true},
    {"Knob4", "Picture3", "Label73", "R3", 3960, 0, "Text19", "Label75", 3700, 720, "ERROR:  Min=0, Max=10000!!!",
     true},
}};

// These are twips. The switch and knob builders both place their parts relative to this line, so
// changing it moves the whole strip.
constexpr int kStripTop = 4500;      // captions of the switches and knobs
// The generator and both microvoltmeter panels start at this left edge and share the width below.
constexpr int kRightColumn = 7980;   // generator and instruments
constexpr int kRightWidth = 5775;
// The generator's one range, 100 kHz … 10 MHz: the scroll value in kHz.
constexpr std::array<lab::bench::BandStep, 1> kGeneratorBand = {{{1, 100, 10000, 100}}};

}  // namespace

// A free function, so that the shell can be made before the form that takes it as a constructor
// argument.
lab::ShellTexts shellTexts() {
    lab::ShellTexts t;
    t.trainerTitle = kTitle;
    t.helpPage = kHelpPage;
    t.aboutPicture = QStringLiteral("pictures/FrmAbout_Picture4.svg");
    return t;
}

// The builders only create and wire widgets; the start state comes later, in Form_Load. Buttons,
// labels and knobs used there must therefore all exist by the end of this constructor.
FormResearch::FormResearch(NoiseBench& bench, lab::RandomSource& random, const lab::Shell& shell, QWidget* parent)
    : LabForm(parent), bench_(bench), random_(random), shell_(shell) {
    setObjectName(QStringLiteral("FormResearch"));
    buildMenus();
    lab::FormAttributes form;
    form.caption = QStringLiteral("Шумовые параметры четырехполюсника");
    form.border = lab::BorderStyle::FixedSingle;
    form.controlBox = false;
    form.startUp = lab::StartUpPosition::CenterScreen;
    // The two numbers are the size of the whole form, so they are converted to the client area
    // before being used as the client size.
    form.clientTwips = QSize(lab::clientFromFormTwips(13935, 10245, true));
    setAttributes(form);
    setBackColor(lab::vbColor(0x00D8E9EC));
    buildSchematic();
    buildSwitches();
    buildKnobs();
    buildGenerator();
    buildAnalogVoltmeter();
    buildDigitalVoltmeter();
    buildCalculators();
    buildResults();
    // The check goes through a replaceable callable rather than straight to the bench.
    // Command1_Click calls whatever is stored here and handles a std::exception thrown from it.
    checkResults = [this](const std::array<std::string, ResultColumns>& entries) {
        return bench_.CheckResults(entries);
    };
}

FormResearch::~FormResearch() = default;

// A label button: its sound, then the row's look.  False for an index outside the row.
bool FormResearch::PressButton(lab::ButtonRow* row, int Index) {
    // The index is tested before anything is heard or shown. In a row that starts at 1 with seven
    // buttons, 1 to 7 pass while 0 and 8 are refused. Handlers return on false, so a bad index
    // never reaches the model's lookup of a range, unit or bandwidth.
    if (Index < row->firstIndex() || Index >= row->firstIndex() + row->count()) return false;
    playSound(QStringLiteral("click.WAV"));
    row->showPressed(Index);
    return true;
}

// ---------------------------------------------------------------- building

void FormResearch::buildMenus() {
    QMenuBar* bar = menuBar();
    auto* Mnu5 = bar->addAction(QStringLiteral("Выход"));
    Mnu5->setObjectName(QStringLiteral("Mnu5"));
    connect(Mnu5, &QAction::triggered, this, &FormResearch::Mnu5_Click);
    auto* Mnu1 = bar->addAction(QStringLiteral("Справка"));
    Mnu1->setObjectName(QStringLiteral("Mnu1"));
    connect(Mnu1, &QAction::triggered, this, &FormResearch::Mnu1_Click);

    QMenu* Mnu4 = bar->addMenu(QStringLiteral("КИА"));
    Mnu4->setObjectName(QStringLiteral("Mnu4"));
    MnuАналоговый = Mnu4->addAction(QStringLiteral("Аналоговый вольтметр"));
    MnuАналоговый->setObjectName(QStringLiteral("MnuАналоговый"));
    // Qt flips a checkable item by itself on a click, so a second click on the current instrument
    // would clear its tick. The handlers set both ticks explicitly, which keeps exactly one of the
    // two on.
    MnuАналоговый->setCheckable(true);
    connect(MnuАналоговый, &QAction::triggered, this, &FormResearch::MnuАналоговый_Click);
    MnuЦифровой = Mnu4->addAction(QStringLiteral("Цифровой вольтметр"));
    MnuЦифровой->setObjectName(QStringLiteral("MnuЦифровой"));
    MnuЦифровой->setCheckable(true);
    connect(MnuЦифровой, &QAction::triggered, this, &FormResearch::MnuЦифровой_Click);

    auto* Mnu3 = bar->addAction(QStringLiteral("Сохранить"));
    Mnu3->setObjectName(QStringLiteral("Mnu3"));
    connect(Mnu3, &QAction::triggered, this, &FormResearch::Mnu3_Click);
    auto* Mnu2 = bar->addAction(QStringLiteral("О программе"));
    Mnu2->setObjectName(QStringLiteral("Mnu2"));
    connect(Mnu2, &QAction::triggered, this, &FormResearch::Mnu2_Click);
}

void FormResearch::buildSchematic() {
    // The diagram is a base picture with one overlay fragment per switch position, 2 + 3 + 2 = 7
    // in all. The resistor labels, their entry boxes and the frequency hint are children of it and
    // move with it.
    Picture7 = new lab::SchematicOverlay(client());
    Picture7->setObjectName(QStringLiteral("Picture7"));
    Picture7->setToolTip(QStringLiteral("Схема измерения шумовых параметров четырехполюсника"));
    Picture7->loadSchematic(lab::assetPath(QStringLiteral("pictures/Picture7.svg")));
    lab::setTwipsGeometry(Picture7, 60, 60, 7800, 4380);
    for (int sw = 1; sw <= 3; ++sw)
        for (int p = 1; p <= kSwitches[size_t(sw)].positions; ++p) {
            // The name, such as SA2_3s, is both the file stem and the key by which Form_Load and
            // SwitchChanged show or hide the fragment. All three places must build it in the same
            // way.
            const QString name = QStringLiteral("SA%1_%2s").arg(sw).arg(p);
            Picture7->addFragment(name, lab::assetPath(QStringLiteral("pictures/%1.svg").arg(name)));
        }
    // A click on the diagram puts away any open resistor box.
    new ClickFilter(Picture7, [this] { Picture7_Click(); });

    for (int r = 1; r <= 3; ++r) {
        const ResistorPlace& rp = kResistors[size_t(r)];
        auto* value = addLabel(Picture7, utf8(rp.value), QString(), rp.valueLeft, rp.valueTop, 800, 285, 2);
        value->setWordWrap(false);
        value->setFont(makeFont(9.75, true));
        value->setForeColor(lab::vbColor(0x00FF0000));
        value->setToolTip(QStringLiteral("Щёлкните, чтобы ввести сопротивление %1 в омах").arg(utf8(rp.name)));
        lab::setHandCursor(value);
        resistorLabels_[size_t(r)] = value;
        auto* box = new lab::TextCell(utf8(rp.entry), Picture7);
        box->setAlignmentVb(2);
        box->setFont(makeFont(9.75, true));
        // The box lies over its value label, 15 twips higher and 30 taller, so it covers the old
        // value while a new one is typed.
        lab::setTwipsGeometry(box, rp.valueLeft, rp.valueTop - 15, 800, 315);
        resistorBoxes_[size_t(r)] = box;
    }
    resistorLabels_[1]->onClick = [this] { Label9_Click(); };
    resistorLabels_[2]->onClick = [this] { Label8_Click(); };
    resistorLabels_[3]->onClick = [this] { Label75_Click(); };
    // A box reports each change of its text, so the value is applied while the student types, with
    // no confirming key.
    resistorBoxes_[1]->onChange = [this] { Text17_Change(); };
    resistorBoxes_[2]->onChange = [this] { Text18_Change(); };
    resistorBoxes_[3]->onChange = [this] { Text19_Change(); };
    // A box hides when the student moves on to another control of the bench;
    // the focus leaving for a message box or another window keeps it open, so
    // a rejected value can be typed again at once.
    for (int r = 1; r <= 3; ++r) {
        lab::TextCell* box = resistorBoxes_[size_t(r)];
        box->onLostFocus = [box] {
            // With no active window focusWidget() is null, and for a message box window() is a
            // different one. In both cases the test fails and the box stays.
            const QWidget* now = QApplication::focusWidget();
            if (now && now->window() == box->window()) box->hide();
        };
    }

    // Blank until ShowMeasuringFrequency fills it with the bench's hint, which happens at start
    // and after each repeat of the experiment.
    Label88 = addLabel(Picture7, QStringLiteral("Label88"), QString(), 240, 3900, 7320, 300, 2);
    Label88->setFont(makeFont(9.75, true));
    Label88->setForeColor(lab::vbColor(0x000000FF));
}

void FormResearch::buildSwitches() {
    for (int sw = 1; sw <= 3; ++sw) {
        const SwitchPlace& s = kSwitches[size_t(sw)];
        auto* cap = addLabel(client(), utf8(s.caption), QStringLiteral("SA%1").arg(sw), s.left, kStripTop, 1240, 240, 2);
        cap->setFont(makeFont(9.75, true));
        cap->setForeColor(lab::vbColor(0x00FF0000));

        std::vector<lab::PictureSource> sources;
        for (int p = 1; p <= s.positions; ++p) {
            // The large pictures are named without the closing "s" that marks the diagram's
            // fragments: SA2_3 here, SA2_3s there.
            const QString name = QStringLiteral("SA%1_%2").arg(sw).arg(p);
            sources.push_back({name, lab::assetPath(QStringLiteral("pictures/%1.svg").arg(name))});
        }
        auto* stack = new lab::PictureStack(client(), sources);
        stack->setObjectName(QStringLiteral("SA%1").arg(sw));
        lab::setTwipsGeometry(stack, s.left + 90, kStripTop + 270, 1065, 1350);
        // A stack has one picture view per position, so the tooltip and the mouse handlers go on
        // each of them.
        for (int p = 1; p <= stack->count(); ++p) {
            lab::PictureView* v = stack->picture(p);
            v->setToolTip(QStringLiteral("Переключатель SA%1: щёлкните, чтобы переключить").arg(sw));
            // The icons as the bench names them, read at every press and release.
            v->onMouseDown = [v](int, int, double, double) {
                lab::setCursorIcon(v, lab::programFolder() + QStringLiteral("/HandTake.ico"));
            };
            v->onMouseUp = [v](int, int, double, double) {
                lab::setCursorIcon(v, lab::programFolder() + QStringLiteral("/Hand.ico"));
            };
        }
        stack->clickSound = [this] { playSound(QStringLiteral("Finish.wav")); };
        // The switch number is captured by value, because the loop variable is gone by the time a
        // switch is clicked. The handler needs just the new position; the old one is ignored.
        stack->onPositionChanged = [this, sw](int now, int) { SwitchChanged(sw, now); };
        switches_[size_t(sw)] = stack;
    }
}

void FormResearch::buildKnobs() {
    for (int r = 1; r <= 3; ++r) {
        const ResistorPlace& rp = kResistors[size_t(r)];
        auto* cap = addLabel(client(), utf8(rp.caption), utf8(rp.name), rp.left, kStripTop, 1240, 240, 2);
        cap->setFont(makeFont(9.75, true));
        cap->setForeColor(lab::vbColor(0x00FF0000));
        auto* box = new QWidget(client());
        box->setObjectName(utf8(rp.box));
        lab::setTwipsGeometry(box, rp.left + 60, kStripTop + 300, 1125, 1125);
        auto* knob = new lab::Knob(utf8(rp.knob), box);
        // The lower end differs between resistors: R1 and R2 start at 1 ohm and R3 at 0.
        knob->setup(rp.minimum, 10000, 100);
        knob->setSmallStep(1);
        knob->setLargeStep(100);
        knob->setToolTip(QStringLiteral("Сопротивление %1, Ом").arg(utf8(rp.name)));
        lab::setTwipsGeometry(knob, 0, 0, 1125, 1125);
        resistorKnobs_[size_t(r)] = knob;
    }
    // The position passed by the knob is ignored; ResistorFromKnob reads it from the knob itself.
    // Note that Knob4 serves resistor 3.
    resistorKnobs_[1]->onKnobTurned = [this](short) { Knob1_KnobTurned(); };
    resistorKnobs_[2]->onKnobTurned = [this](short) { Knob2_KnobTurned(); };
    resistorKnobs_[3]->onKnobTurned = [this](short) { Knob4_KnobTurned(); };
}

// The RF generator on the bench kit's panel: a frequency row in kHz and a
// level row, five attenuator steps in the frame Frame1 that keep the level's
// scroll bar, no bands; the model forms the level and its text.  The mode
// frame Frame4 (Sin / Noise) and the noise source's texts Label38, Label87
// are this bench's own, in the panel's free places.
lab::bench::GeneratorSpec FormResearch::generatorSpec() {
    // Describes the panel as data: limits and steps first, then the widget layout. The object
    // names given here are looked up again in buildGenerator.
    lab::bench::GeneratorSpec spec;
    spec.left = kRightColumn;
    spec.top = 60;
    spec.bands = kGeneratorBand;
    spec.bandRule = lab::bench::kKHzValueInHz;
    // Scroll units of the level bar. Form_Load shows the value divided by 1000, so the start value
    // 1000 reads as 1.0.
    spec.levelMin = 1000;
    spec.levelMax = 10000;
    spec.levelValue = 1000;
    const char* steps[5] = {"-80 дБ", "-60 дБ", "-40 дБ", "-20 дБ", "0 дБ"};
    spec.attenuatorCount = 5;
    for (int i = 0; i < 5; ++i) spec.attenuator[size_t(i)] = {steps[i], "", 1, 0, 0, 0};
    spec.attenuatorKeepsLevel = true;
    // The scroll value is already in kHz, so it is shown as it stands, without a unit.
    spec.frequencyDisplay = [](std::int32_t value, std::int16_t) { return std::to_string(value); };
    // This does more than format: asking for the text also sets the level in the bench, which
    // hands back the number and its unit. The lambda holds this, so the generator panel must not
    // use it after the form is gone.
    spec.levelDisplay = [this](int, std::int32_t value, std::int16_t) {
        const LevelView level = bench_.SetGeneratorLevel(value);
        return std::pair<std::string, std::string>(level.LblU, level.LblUU);
    };

    lab::bench::GeneratorLayout g;
    g.width = kRightWidth;
    g.height = 2700;
    g.title = {"LabelGenTitle", "ГЕНЕРАТОР ВЧ СИГНАЛОВ", {0, 60, kRightWidth, 270}, 9.75, true, 2};
    lab::bench::RowLayout& f = g.rows[0];
    f.caption = {"Label37", "Частота ВЧ", {1620, 420, 2400, 225}};
    f.barName = "HScrF";
    f.bar = {1620, 690, 2400, 255};
    f.barTip = "Частота генератора, кГц";
    f.display = {"LblF", "100", {4140, 540, 1200, 375}, 12, true, -1, false};
    f.unit = {"Label6", "кГц", {5400, 600, 375, 240}, 0, false, -1, false};
    // Of the four rows the panel can have, this bench uses row 0 for the frequency and row 3 for
    // the level.
    g.rows[1].present = false;
    g.rows[2].present = false;
    lab::bench::RowLayout& u = g.rows[3];
    u.caption = {"Label5", "Уровень, эфф.", {1620, 1080, 2400, 225}};
    u.barName = "HScrU";
    u.bar = {1620, 1350, 2400, 255};
    u.barTip = "Уровень выходного сигнала генератора";
    u.display = {"LblU", "", {4140, 1200, 1200, 375}, 12, true, -1, false};
    u.unit = {"LblUU", "мкВ", {5400, 1260, 375, 240}, 0, false, -1, false};
    lab::bench::ButtonRowLayout& att = g.attenuator;
    att.name = "LabelAtt";
    att.holder = lab::bench::ButtonRowLayout::Holder::Frame;
    att.frame = {"Frame1", "Аттенюатор", {120, 1680, 5535, 900}};
    att.title.text = nullptr;
    att.stepCaption = {"LabelAttCaption(%1)", "", {60, 270, 1080, 225}, 7.5, false, 2, false};
    // Centres the button under its 1080-wide caption: 60 + (1080 - 255) / 2 = 472. Later steps are
    // one pitch further on, so the third is at 472 + 2160 = 2632.
    att.firstButton = {60 + (1080 - 255) / 2, 540, 255, 225};
    att.pitch = 1080;
    g.bandsPresent = false;
    spec.layout = g;
    return spec;
}

void FormResearch::buildGenerator() {
    // The panel must be built first: the widget pointers fetched below are taken from it.
    generator_.build(client(), generatorSpec());
    generator_.sound = [this](const QString& file) { playSound(file); };
    // The handler reads the HScrF member when it runs, not now, so it can be set before that
    // member is assigned a few lines below. The bar counts kHz and the bench Hz: 100 becomes
    // 100000.
    generator_.onFrequency = [this](float) { bench_.GeneratorFrequency = float(1000.0 * HScrF->value()); };
    generator_.onAttenuator = [this](int step) {
        bench_.AttenuatorMultiplier = NoiseBench::AttenuatorMultiplierFor(step);
    };
    // The panel's other callbacks store a setting; this one recalculates the bench and shows the
    // result.
    generator_.onUpdate = [this] { UpdateBench(); };
    QWidget* gen = generator_.panel();
    HScrF = generator_.HScrF;
    HScrU = generator_.HScrU;
    LblF = generator_.LblF;
    // The panel calls its level display Label9. That is not the form's own Label9, which shows R1
    // on the diagram.
    LblU = generator_.Label9;
    LblUU = generator_.levelUnit();
    attRow_ = generator_.attenuatorRow();
    // These names must match the ones given in generatorSpec. If they differ, findChild returns
    // null and showView, which uses both labels, fails.
    Label37 = gen->findChild<lab::LabLabel*>(QStringLiteral("Label37"));
    Label6 = gen->findChild<lab::LabLabel*>(QStringLiteral("Label6"));

    auto* Frame4 = addFrame(gen, QStringLiteral("Frame4"), QStringLiteral("Режим"), 120, 390, 1380, 1140);
    auto* l36 = addLabel(Frame4, QStringLiteral("Label36"), QStringLiteral("Sin"), 90, 300, 600, 225, 2);
    auto* l31 = addLabel(Frame4, QStringLiteral("Label31"), QStringLiteral("Noise"), 690, 300, 600, 225, 2);
    l36->setWordWrap(false);
    l31->setWordWrap(false);
    sinNoiseRow_ = new lab::ButtonRow(Frame4, QStringLiteral("LabelSinNoise"), 2);
    sinNoiseRow_->setPressOnClick(false);
    for (int i = 1; i <= 2; ++i) {
        lab::LabLabel* b = sinNoiseRow_->button(i);
        // Centres each 255-wide button under its 600-wide caption; 172 is half the difference. The
        // two buttons start at 262 and 862.
        lab::setTwipsGeometry(b, 90 + (i - 1) * 600 + 172, 600, 255, 225);
        b->setToolTip(i == 1 ? QStringLiteral("Синусоидальный сигнал") : QStringLiteral("Шумовой сигнал"));
        lab::setHandCursor(b);
    }
    sinNoiseRow_->onClick = [this](int i) { LabelSinNoise_Click(i); };

    // Narrow enough that the range goes whole onto the second line.
    Label38 = addLabel(gen, QStringLiteral("Label38"), QStringLiteral("Диапазон частот: 100 кГц -10 МГц"), 1620, 300, 1860,
                       420);
    // This text and Label38 overlap the place of the frequency caption and its bar. showView shows
    // one pair or the other, depending on the generator mode.
    Label87 = addLabel(gen, QStringLiteral("Label87"), QStringLiteral("Шумовая температура"), 1620, 735, 2460, 240, 1);
}

void FormResearch::buildAnalogVoltmeter() {
    // Occupies the same rectangle as the digital instrument's panel. Form_Load and the instrument
    // menu keep one of the two visible.
    Picture26 = lab::addInstrumentPanel(client(), QStringLiteral("Picture26"),
                                        QStringLiteral("Селективный микровольтметр"), kRightColumn, 2820, kRightWidth,
                                        3300);
    VOLTMETER = new lab::NeedleMeter(QStringLiteral("VOLTMETER"), Picture26);
    lab::setTwipsGeometry(VOLTMETER, 120, 120, kDialWidth, kDialHeight);
    VOLTMETER->loadDial(lab::assetPath(QStringLiteral("pictures/VOLTMETER.svg")));
    VOLTMETER->setDrawWidth(2);
    // A provisional length; Form_Load replaces it with the one the bench gives for this dial size.
    VOLTMETER->setNeedleLength(2100);
    auto* l52 = addLabel(Picture26, QStringLiteral("Label52"), QStringLiteral("ДИАПАЗОН ИЗМЕРЕНИЯ"), 120, 2355,
                         kRightWidth - 240, 225, 2);
    l52->setFont(makeFont(8.25, true));
    rangeRow_ = addButtonRow(Picture26, QStringLiteral("LabelVoltmeter"),
                             {QStringLiteral("3 мкВ"), QStringLiteral("10 мкВ"), QStringLiteral("30 мкВ"),
                              QStringLiteral("100 мкВ"), QStringLiteral("300 мкВ"), QStringLiteral("1 мВ"),
                              QStringLiteral("3 мВ")},
                             120, 2610, (kRightWidth - 240) / 7);
    // Marks the 3 mV button as the starting range, without the click sound and without going
    // through the handler. The bench's FullScale is not written here, so the mark has to agree
    // with its start value.
    rangeRow_->markPressed(7);
    rangeRow_->onClick = [this](int i) { LabelVoltmeter_Click(i); };

    const TuningControls t = addTuningAndBand(Picture26, "Frame8", "Knob5", "Label83", "Frame9", "LabelRPU2");
    Knob5 = t.knob;
    Label83 = t.display;
    rpu2Row_ = t.band;
    Knob5->onKnobTurned = [this](short) { Knob5_KnobTurned(); };
    rpu2Row_->onClick = [this](int i) { LabelRPU2_Click(i); };
}

void FormResearch::buildDigitalVoltmeter() {
    Picture31 = lab::addInstrumentPanel(client(), QStringLiteral("Picture31"),
                                        QStringLiteral("Цифровой микровольтметр"), kRightColumn, 2820, kRightWidth, 3300);
    auto* title = addLabel(Picture31, QStringLiteral("LabelDigTitle"), QStringLiteral("ЦИФРОВОЙ МИКРОВОЛЬТМЕТР"), 120,
                           180, kDialWidth, 270, 2);
    title->setFont(makeFont(9.75, true));
    // Shows its placeholder until showView receives a digital readout.
    Label22 = addLabel(Picture31, QStringLiteral("Label22"), QStringLiteral("U"), 240, 600, 3255, 900);
    makeDisplay(Label22, 24);
    Label22->setToolTip(QStringLiteral("Показание микровольтметра"));
    digRow_ = new lab::ButtonRow(Picture31, QStringLiteral("LabelDigVoltmeter"), 2);
    digRow_->setPressOnClick(false);
    // Element 0 is blank in both arrays, so that i is at once the array index and the button
    // number.
    const char* captions[3] = {"", "Label27", "Label26"};
    const char* units[3] = {"", "мкВ", "мВ"};
    for (int i = 1; i <= 2; ++i) {
        // Columns are 1200 apart, at 900 and 2100. The 222 added for the button centres it under
        // the 700-wide caption.
        const int x = 900 + (i - 1) * 1200;
        auto* cap = addLabel(Picture31, utf8(captions[i]), utf8(units[i]), x, 1800, 700, 225, 2);
        cap->setWordWrap(false);
        lab::LabLabel* b = digRow_->button(i);
        lab::setTwipsGeometry(b, x + 222, 2070, 255, 225);
        lab::setHandCursor(b);
    }
    digRow_->onClick = [this](int i) { LabelDigVoltmeter_Click(i); };

    const TuningControls t = addTuningAndBand(Picture31, "Frame5", "Knob3", "Label39", "Frame2", "LabelRPU");
    Knob3 = t.knob;
    Label39 = t.display;
    rpuRow_ = t.band;
    Knob3->onKnobTurned = [this](short) { Knob3_KnobTurned(); };
    rpuRow_->onClick = [this](int i) { LabelRPU_Click(i); };
}

void FormResearch::buildCalculators() {
    // The two option buttons choose between two calculators that occupy the same place, voltage
    // for U and current for I.
    for (int i = 1; i <= 2; ++i) {
        auto* o = new lab::LabOptionButton(QStringLiteral("Option1(%1)").arg(i), i == 1 ? QStringLiteral("U")
                                                                                        : QStringLiteral("I"),
                                           client());
        o->setFont(makeFont(9.75, true));
        lab::setTwipsGeometry(o, 120, 6480 + (i - 1) * 480, 540, 315);
        o->onClick = [this, i] { Option1_Click(i); };
        Option1[size_t(i)] = o;
    }
    Option1[1]->setToolTip(QStringLiteral("Шумовое напряжение"));
    Option1[2]->setToolTip(QStringLiteral("Шумовой ток"));

    // Describes one calculator. The frame, boxes and result entries point at the form's members,
    // so one loop can build both calculators and store the widgets where the handlers expect them.
    struct Calc {
        lab::LabFrame** frame;
        const char* frameName;
        // Four places for three boxes: index 0 is unused, so the array index equals the number in
        // the object name, as in Text12(2).
        std::array<lab::TextCell*, 4>* boxes;
        const char* boxName;
        const char* formula;
        std::array<const char*, 3> texts;
        std::array<const char*, 3> units;
        lab::LabLabel** result;
        const char* resultName;
        const char* resultCaption;
        const char* resultUnit;
    };
    const Calc calcs[2] = {
        {&Frame6, "Frame6", &Text12, "Text12", "Uш = √(4k·T·R·dFэф)", {"293", "R", "dFэф"}, {"К", "Ом", "кГц"}, &Label59,
         "Label59", "Uш", "нВ"},
        {&Frame7, "Frame7", &Text16, "Text16", "Iш = √(4k·T·G·dFэф)", {"293", "G", "dFэф"}, {"К", "мкСм", "кГц"},
         &Label80, "Label80", "Iш", "пА"},
    };
    for (const Calc& c : calcs) {
        auto* f = addFrame(client(), utf8(c.frameName), QStringLiteral("Формула Найквиста"), 720, 6240, 7140, 1440);
        *c.frame = f;
        addLabel(f, QStringLiteral("%1Formula").arg(utf8(c.frameName)), utf8(c.formula), 120, 330, 6900, 255);
        const int boxLeft[3] = {120, 1560, 3000};
        for (int i = 1; i <= 3; ++i) {
            auto* box = new lab::TextCell(QStringLiteral("%1(%2)").arg(utf8(c.boxName)).arg(i), f);
            // The start texts name the quantity to be typed, apart from the temperature, which
            // starts as the number 293.
            box->setText(utf8(c.texts[size_t(i - 1)]));
            box->setAlignmentVb(2);
            lab::setTwipsGeometry(box, boxLeft[i - 1], 780, 900, 315);
            (*c.boxes)[size_t(i)] = box;
            auto* unit = addLabel(f, QStringLiteral("%1Unit(%2)").arg(utf8(c.boxName)).arg(i),
                                  utf8(c.units[size_t(i - 1)]), boxLeft[i - 1] + 960, 810, 540, 255);
            unit->setWordWrap(false);
        }
        addLabel(f, QStringLiteral("%1Equals").arg(utf8(c.frameName)), QStringLiteral("="), 4440, 810, 240, 255, 2);
        auto* result = addLabel(f, utf8(c.resultName), utf8(c.resultCaption), 4740, 780, 1200, 315);
        makeDisplay(result, 9.75);
        *c.result = result;
        auto* unit = addLabel(f, QStringLiteral("%1Unit").arg(utf8(c.resultName)), utf8(c.resultUnit), 6000, 810, 480,
                              255);
        unit->setWordWrap(false);
    }
    // The handlers are connected after all boxes are made and filled. Connected earlier, setting a
    // start text would run the calculation, which reads all three boxes while some of their
    // pointers are not yet set.
    for (int i = 1; i <= 3; ++i) {
        Text12[size_t(i)]->onChange = [this, i] { Text12_Change(i); };
        Text16[size_t(i)]->onChange = [this, i] { Text16_Change(i); };
        // A click empties the box, so the student need not delete the start text first.
        new ClickFilter(Text12[size_t(i)], [this, i] { Text12_Click(i); });
        new ClickFilter(Text16[size_t(i)], [this, i] { Text16_Click(i); });
    }
}

void FormResearch::buildResults() {
    Frame3 = addFrame(client(), QStringLiteral("Frame3"), QStringLiteral("Результаты эксперимента"), 60, 7860, 13695,
                      1500);
    // A dark table, so that its yellow caption reads.
    Frame3->setBackColor(lab::vbColor(0x00604020));
    Frame3->setFont(makeFont(8.25, true));
    for (int c = 1; c <= ResultColumns; ++c) {
        // Columns are numbered from 1 in object names and model calls, but the table and the two
        // widget arrays count from 0, hence c - 1.
        const ResultColumn& col = kResultColumns[size_t(c - 1)];
        // Columns are 960 apart and 930 wide, leaving a gap of 30. Column 3 starts at 120 + 2 *
        // 960 = 2040.
        const int x = 120 + (c - 1) * 960;
        auto* header = addLabel(Frame3, QStringLiteral("Header(%1)").arg(c), utf8(col.Header), x, 270, 930, 435, 2);
        header->setFont(makeFont(8.25, false));
        header->setForeColor(Qt::white);
        auto* entry = new lab::TextCell(utf8(col.Entry), Frame3);
        entry->setAlignmentVb(2);
        entry->setToolTip(QStringLiteral("Введите данные"));
        entry->setFont(makeFont(8.25, true));
        lab::setTwipsGeometry(entry, x, 735, 930, 315);
        entries_[size_t(c - 1)] = entry;
        // The expected value sits under the student's entry. Its text is refreshed at each bench
        // update, but Form_Load hides it and it appears after a check.
        auto* answer = addLabel(Frame3, utf8(col.Answer), QString(), x, 1110, 930, 285, 2);
        answer->setBackStyle(1);
        answer->setBackColor(Qt::white);
        answer->setForeColor(Qt::black);
        answer->setFont(makeFont(8.25, false));
        answer->setWordWrap(false);
        answers_[size_t(c - 1)] = answer;
    }

    Command1 = new QPushButton(QStringLiteral("Закончить эксперимент и показать отчет"), client());
    Command1->setObjectName(QStringLiteral("Command1"));
    lab::setTwipsGeometry(Command1, 8460, 6630, 4815, 555);
    connect(Command1, &QPushButton::clicked, this, &FormResearch::Command1_Click);
    Command2 = new QPushButton(QStringLiteral("Повторить эксперимент"), client());
    Command2->setObjectName(QStringLiteral("Command2"));
    // The same rectangle as Command1: the two buttons take turns, one to finish the experiment and
    // one to repeat it.
    lab::setTwipsGeometry(Command2, 8460, 6630, 4815, 555);
    connect(Command2, &QPushButton::clicked, this, &FormResearch::Command2_Click);

    Picture4 = new QWidget(client());
    Picture4->setObjectName(QStringLiteral("Picture4"));
    lab::setTwipsGeometry(Picture4, 13560, 6240, 140, 110);
    Picture4->hide();
}

// ---------------------------------------------------------------- start-up

void FormResearch::Form_Load() {
    // Relative file names used from here on are resolved from the program's folder, wherever it
    // was started from.
    QDir::setCurrent(lab::programDir());
    show();

    Command1->show();
    Command2->hide();
    Frame3->setForeColor(lab::qbColor(14));
    Frame3->setTitle(utf8(bench_.ResultsCaption()));

    for (int r = 1; r <= 3; ++r) resistorBoxes_[size_t(r)]->hide();

    // The model's defaults come first. The lines after it overwrite tuning, generator frequency
    // and resistors with what the controls really show, so calling it later would undo them.
    bench_.ApplyStartSettings();
    // Knob5 belongs to the analog instrument, the one shown at start, so its position sets the
    // bench's tuning frequency.
    bench_.TuningFrequency = float(1000.0 * Knob5->knobPosition());
    bench_.GeneratorFrequency = float(1000.0 * HScrF->value());
    Label83->setCaption(utf8(lab::vbFormat(Knob5->knobPosition(), "0")));
    resistorLabels_[3]->setCaption(utf8(lab::vbFormat(resistorKnobs_[3]->knobPosition(), "0")));

    Label38->hide();
    Label87->hide();
    HScrF->setEnabled(true);
    sinNoiseRow_->markPressed(1);
    // Marks the third bandwidth button, 100 kHz, in both instruments, since both rows stand for
    // the one bandwidth of the bench.
    rpuRow_->markPressed(3);
    rpu2Row_->markPressed(3);

    Frame6->show();
    Frame7->hide();
    Option1[1]->setChecked(true);
    for (lab::LabLabel* a : answers_) a->hide();

    for (int sw = 1; sw <= 3; ++sw) {
        // SA1 and SA3 start in position 2 and SA2 in position 1. The bench's own switch settings
        // have to agree with these, as this loop does not write them itself.
        const int start = sw == 2 ? 1 : 2;
        switches_[size_t(sw)]->setPosition(start);
        for (int p = 1; p <= kSwitches[size_t(sw)].positions; ++p)
            Picture7->setFragmentVisible(QStringLiteral("SA%1_%2s").arg(sw).arg(p), p == start);
    }

    // The model takes its resistances from the knobs, so that knob, label and calculation start
    // from the same number.
    bench_.R1 = float(resistorKnobs_[1]->knobPosition());
    bench_.R2 = float(resistorKnobs_[2]->knobPosition());
    bench_.R3 = float(resistorKnobs_[3]->knobPosition());
    resistorLabels_[1]->setCaption(utf8(lab::vbFormat(resistorKnobs_[1]->knobPosition(), "0")));
    resistorLabels_[2]->setCaption(utf8(lab::vbFormat(resistorKnobs_[2]->knobPosition(), "0")));

    Picture31->hide();
    Picture26->show();
    MnuАналоговый->setChecked(true);
    MnuЦифровой->setChecked(false);
    digRow_->markPressed(2);

    // The bench works out the pivot and needle length from the dial size, so this call must come
    // before the two lines that pass them to the meter.
    bench_.SetNeedlePivot(float(kDialWidth), float(kDialHeight));
    VOLTMETER->setPivot({bench_.NeedlePivotX, bench_.NeedlePivotY});
    VOLTMETER->setNeedleLength(lab::cint(bench_.NeedleLength));

    LblU->setCaption(utf8(lab::vbFormat(HScrU->value() / 1000.0, "0.0")));
    LblUU->setCaption(QStringLiteral("мкВ"));

    // The circuit is drawn first, so that the hint and the readings that follow belong to the new
    // circuit. Command2_Click keeps the same order.
    bench_.RandomizeCircuit(random_);
    ShowMeasuringFrequency();
    UpdateBench();
}

void FormResearch::Form_QueryUnload(short&, short UnloadMode) {
    // Closing the window by its own control goes the same way as the exit menu item. Other reasons
    // for unloading need nothing here.
    if (UnloadMode == lab::vbFormControlMenu) Mnu5_Click();
}

void FormResearch::ShowMeasuringFrequency() { Label88->setCaption(utf8(bench_.MeasuringFrequencyHint())); }

// ---------------------------------------------------------------- bench update

void FormResearch::UpdateBench() { showView(bench_.UpdateBench()); }

void FormResearch::showView(const BenchReadings& view) {
    // An update feeds at most one instrument: the needle if there is a needle reading, otherwise
    // the digital display if there is a readout. With neither, both keep what they last showed.
    if (view.Needle) {
        try {
            VOLTMETER->drawNeedle(view.Needle->Volts, bench_.FullScale);
        } catch (const std::exception&) {
            // No finite reading: the needle stays where it was.
        }
    } else if (view.DigitalReadout) {
        Label22->setCaption(utf8(*view.DigitalReadout));
    }
    const GeneratorView& g = view.Generator;
    // In noise mode the frequency caption and bar give way to the range and noise temperature
    // texts; in sine mode it is the reverse.
    Label37->setVisible(!g.NoiseMode);
    HScrF->setVisible(!g.NoiseMode);
    Label38->setVisible(g.NoiseMode);
    Label87->setVisible(g.NoiseMode);
    LblF->setCaption(utf8(g.LblF));
    Label6->setCaption(utf8(g.Label6));
    // The expected values are written even while their labels are hidden, so that they follow
    // every change of the bench settings.
    for (int c = 0; c < ResultColumns; ++c) answers_[size_t(c)]->setCaption(utf8(view.AnswerTexts[size_t(c)]));
}

// ---------------------------------------------------------------- switches

void FormResearch::SwitchChanged(int sw, int newPosition) {
    if (sw < 1 || sw > 3) return;
    // Leaves exactly one fragment of this switch visible. For SA2 moved to 3, SA2_1s and SA2_2s
    // are hidden and SA2_3s is shown.
    for (int p = 1; p <= kSwitches[size_t(sw)].positions; ++p)
        Picture7->setFragmentVisible(QStringLiteral("SA%1_%2s").arg(sw).arg(p), p == newPosition);
    const auto pos = std::int16_t(newPosition);
    // The range test above makes the last branch safe to read as switch 3.
    if (sw == 1) bench_.SwitchSA1 = pos;
    else if (sw == 2) bench_.SwitchSA2 = pos;
    else bench_.SwitchSA3 = pos;
    UpdateBench();
}

// ---------------------------------------------------------------- resistors

void FormResearch::ResistorFromKnob(int r) {
    // Lets waiting repaints through, so the knob is seen to move before the recalculation. User
    // input is held back, because another turn handled here would enter this method again before
    // it had finished.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    lab::Knob* knob = resistorKnobs_[size_t(r)];
    // Read after the events have run, and made a whole number once, so the label and the bench get
    // the same value.
    const std::int16_t v = lab::cint(knob->knobPosition());
    Resistor(r) = float(v);
    resistorLabels_[size_t(r)]->setCaption(utf8(lab::vbFormat(v, "0")));
    UpdateBench();
}

void FormResearch::Knob1_KnobTurned() { ResistorFromKnob(1); }
void FormResearch::Knob2_KnobTurned() { ResistorFromKnob(2); }
void FormResearch::Knob4_KnobTurned() { ResistorFromKnob(3); }

void FormResearch::ShowResistorBox(int r) {
    // The box opens with the text it last held. Giving it the focus lets the student type at once,
    // and losing that focus is what later hides it.
    resistorBoxes_[size_t(r)]->show();
    resistorBoxes_[size_t(r)]->setFocus();
}

void FormResearch::Label9_Click() { ShowResistorBox(1); }
void FormResearch::Label8_Click() { ShowResistorBox(2); }
void FormResearch::Label75_Click() { ShowResistorBox(3); }

// Returns a reference into the bench, so callers can assign through it. Anything other than 1 or 2
// means R3, so callers must keep r within 1 to 3.
float& FormResearch::Resistor(int r) { return r == 1 ? bench_.R1 : (r == 2 ? bench_.R2 : bench_.R3); }

void FormResearch::ResistorTyped(int r) {
    const ResistorPlace& rp = kResistors[size_t(r)];
    lab::TextCell* box = resistorBoxes_[size_t(r)];
    // The text is read in the manner of Visual Basic's Val, which takes the leading number and
    // gives 0 when there is none.
    const double v = lab::vbVal(text(box->text()));
    // The upper limit is inclusive: 10000 is taken and 10001 refused. Zero passes where the table
    // allows it.
    const bool accepted = (rp.zeroAllowed ? v >= 0 : v > 0) && v <= 10000;
    if (!accepted) {
        lab::MsgBox(utf8(rp.message));
        box->setText(QString());
        return;
    }
    resistorLabels_[size_t(r)]->setCaption(box->text());
    lab::Knob* knob = resistorKnobs_[size_t(r)];
    knob->setKnobPosition(v);
    // The value is read back from the knob after it has been set, so the bench works with the
    // position the knob really took, as a whole number.
    Resistor(r) = float(lab::cint(knob->knobPosition()));
    UpdateBench();
}

void FormResearch::Text17_Change() { ResistorTyped(1); }
void FormResearch::Text18_Change() { ResistorTyped(2); }
void FormResearch::Text19_Change() { ResistorTyped(3); }

void FormResearch::Picture7_Click() {
    // Hides the boxes without touching their text or the resistances already applied.
    for (int r = 1; r <= 3; ++r) resistorBoxes_[size_t(r)]->hide();
}

// ---------------------------------------------------------------- generator

void FormResearch::LabelSinNoise_Click(int Index) {
    if (!PressButton(sinNoiseRow_, Index)) return;
    // PressButton has limited the index to 1 or 2, so anything other than 2 is the sine mode. The
    // bench recognises the mode by these exact words.
    bench_.GeneratorMode = Index == 2 ? "Noise" : "Sin";
    UpdateBench();
}

// This and the two handlers below pass straight to the generator panel, which reports back through
// the callbacks set in buildGenerator.
void FormResearch::HScrF_Change() { generator_.HScrF_Change(); }

void FormResearch::HScrU_Change() { generator_.HScrU_Change(); }

void FormResearch::LabelAtt_Click(int Index) { generator_.LabelAtt_Click(Index); }

// ---------------------------------------------------------------- microvoltmeters

void FormResearch::LabelVoltmeter_Click(int Index) {
    if (!PressButton(rangeRow_, Index)) return;
    // showView also reads FullScale when it draws the needle, so the range must be stored before
    // the update.
    bench_.FullScale = NoiseBench::FullScaleFor(Index);
    UpdateBench();
}

void FormResearch::LabelDigVoltmeter_Click(int Index) {
    if (!PressButton(digRow_, Index)) return;
    // Picks the factor for the chosen unit, microvolts for button 1 and millivolts for button 2.
    bench_.DigitalMultiplier = NoiseBench::DigitalMultiplierFor(Index);
    UpdateBench();
}

// Both rows set the one bandwidth; each shows its own last choice.
void FormResearch::LabelRPU_Click(int Index) { BandwidthChosen(rpuRow_, Index); }
void FormResearch::LabelRPU2_Click(int Index) { BandwidthChosen(rpu2Row_, Index); }

void FormResearch::BandwidthChosen(lab::ButtonRow* row, int Index) {
    if (!PressButton(row, Index)) return;
    bench_.VoltmeterBandwidth = NoiseBench::BandwidthFor(Index);
    UpdateBench();
}


void FormResearch::TuningFromKnob(lab::Knob* knob, lab::LabLabel* display) {
    // As in ResistorFromKnob: repaint first, and keep further knob turns out until this one is
    // done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const std::int16_t position = lab::cint(knob->knobPosition());
    // The multiplication is done in double, because the result does not fit the 16-bit position:
    // 10000 kHz becomes 10000000 Hz.
    bench_.TuningFrequency = float(1000.0 * position);
    display->setCaption(utf8(lab::vbFormat(position, "0")));
    UpdateBench();
}

// Both knobs write the same tuning frequency, so the one turned last decides it, and switching
// instruments does not bring back the other knob's setting.
void FormResearch::Knob3_KnobTurned() { TuningFromKnob(Knob3, Label39); }
void FormResearch::Knob5_KnobTurned() { TuningFromKnob(Knob5, Label83); }

void FormResearch::MnuАналоговый_Click() {
    Picture26->show();
    Picture31->hide();
    MnuАналоговый->setChecked(true);
    MnuЦифровой->setChecked(false);
    // The flag must be set before the update. An update writes to one instrument, so the one that
    // was hidden needs a fresh reading as it appears.
    bench_.AnalogVoltmeterShown = true;
    UpdateBench();
}

void FormResearch::MnuЦифровой_Click() {
    Picture31->show();
    Picture26->hide();
    MnuЦифровой->setChecked(true);
    MnuАналоговый->setChecked(false);
    // Mirrors the analog case: with the flag cleared first, the update below is made for the
    // digital instrument.
    bench_.AnalogVoltmeterShown = false;
    UpdateBench();
}

// ---------------------------------------------------------------- Nyquist calculators

// A negative entry: the calculator's message, and the box starts again
// empty (its change shows the result of the other two boxes).
bool FormResearch::NyquistEntryRefused(lab::TextCell* box) {
    // Returns false when the entry is fine, so the caller goes on to calculate.
    if (NyquistEntryAccepted(text(box->text()))) return false;
    lab::MsgBox(utf8(kNyquistEntryMessage));
    // Emptying the box runs its change handler again, nested in this call. That inner run shows
    // the result; the outer one gets true and stops, so nothing is calculated twice.
    box->setText(QString());
    return true;
}

void FormResearch::Text12_Change(int Index) {
    if (NyquistEntryRefused(Text12[size_t(Index)])) return;
    // Whichever box changed, all three are read again. The texts go to the model as typed, and the
    // conversion to numbers is done there.
    Label59->setCaption(utf8(NyquistVoltage(text(Text12[1]->text()), text(Text12[2]->text()), text(Text12[3]->text()))));
}

void FormResearch::Text16_Change(int Index) {
    if (NyquistEntryRefused(Text16[size_t(Index)])) return;
    Label80->setCaption(utf8(NyquistCurrent(text(Text16[1]->text()), text(Text16[2]->text()), text(Text16[3]->text()))));
}

void FormResearch::Text12_Click(int Index) {
    // Clearing also runs Text12_Change, so the result is recalculated for the empty box straight
    // away.
    if (Index >= 1 && Index <= 3) Text12[size_t(Index)]->setText(QString());
}

void FormResearch::Text16_Click(int Index) {
    if (Index >= 1 && Index <= 3) Text16[size_t(Index)]->setText(QString());
}

void FormResearch::Option1_Click(int Index) {
    // One index drives both calls, so the two frames, which share one place, are not shown
    // together.
    Frame6->setVisible(Index == 1);
    Frame7->setVisible(Index == 2);
}

// ---------------------------------------------------------------- menus

void FormResearch::Mnu5_Click() {
    // The callback may be empty, and calling an empty std::function throws, hence the test.
    if (shell_.endProgram) shell_.endProgram();
}

void FormResearch::Mnu1_Click() { lab::ShowHelpPage(kHelpPage); }

void FormResearch::Mnu2_Click() { lab::showAbout(shell_.texts); }

void FormResearch::Mnu3_Click() {
    // No value means the student cancelled the question about group and surname; nothing is saved
    // and no message appears.
    const std::optional<lab::PictureOwner> owner = lab::askPictureOwnerOrCancel(lab::AskRule::Once);
    if (!owner) return;
    const lab::PictureSaveResult saved = lab::saveWindowPicture(this, owner->group, owner->surname);
    // On failure the reason from the save is shown and the method ends, so the success message
    // below follows a real save.
    if (!saved.ok) {
        lab::MsgBox(saved.error, lab::MsgButtons::OK, lab::MsgIcon::Critical, QStringLiteral("Ошибка!"));
        return;
    }
    lab::MsgBox(QStringLiteral("Файл отчёта '*.bmp' успешно сохранён!"), lab::MsgButtons::OK,
                lab::MsgIcon::Information, QStringLiteral("Запись файла"));
}

// ---------------------------------------------------------------- results table

void FormResearch::Command1_Click() {
    // Entries are collected as raw text; judging them is left to checkResults.
    std::array<std::string, ResultColumns> typed;
    for (int c = 0; c < ResultColumns; ++c) typed[size_t(c)] = text(entries_[size_t(c)]->text());
    CheckOutcome outcome;
    try {
        outcome = checkResults(typed);
    } catch (const std::exception&) {
        // The entries and the check button stay, so the student can mend and check again.
        lab::MsgBox(QStringLiteral("Ошибка при проверке данных!"), lab::MsgButtons::OK, lab::MsgIcon::Critical,
                    QStringLiteral("Ошибка!"));
        return;
    }
    // Reached when the check has returned normally. Until then the buttons, colours and answers
    // are untouched.
    Command1->hide();
    Command2->show();
    for (int c = 0; c < ResultColumns; ++c) {
        const ColumnVerdict& v = outcome.Columns[size_t(c)];
        // The verdict is a QBasic colour number, which qbColor turns into the colour of the
        // student's own text.
        entries_[size_t(c)]->setForeColor(lab::qbColor(v.Color));
        answers_[size_t(c)]->setCaption(utf8(v.ExpectedText));
    }
    // The table is locked so that the marked entries stay as they were judged. Command2_Click
    // unlocks it.
    Frame3->setInputEnabled(false);
    // The answers are revealed last, after their texts have been set in the loop above.
    for (lab::LabLabel* a : answers_) a->show();
}

void FormResearch::ClearResultsTable() {
    // Clears the model's results together with the widgets, so that the two do not disagree about
    // what has been entered.
    bench_.ClearResults();
    for (lab::TextCell* e : entries_) e->setText(QString());
    for (lab::LabLabel* a : answers_) a->hide();
    Frame3->setInputEnabled(true);
}

void FormResearch::Command2_Click() {
    Command1->show();
    Command1->setEnabled(true);
    Command2->hide();
    Frame3->setInputEnabled(true);
    ClearResultsTable();
    // A new attempt gets a new circuit, so the earlier answers no longer apply. Form_Load is not
    // run again: switches, knobs and generator stay where the student left them.
    bench_.RandomizeCircuit(random_);
    ShowMeasuringFrequency();
    // Also rewrites the hidden expected values for the new circuit, ready for the next check.
    UpdateBench();
}

}  // namespace hissbench
