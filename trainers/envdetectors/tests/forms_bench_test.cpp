// The detector bench form: load state, switches with their pictures and
// contacts, power on and off with the report side's hooks, generator,
// voltmeter ranges, R8, the instrument menu, the oscilloscope's buttons, the
// table and report buttons and the menus.
#include "trainers/envdetectors/tests/forms_support.h"

#include "platform/core/VbRuntime.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/App.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace envdetectors::formtest {
namespace {

using Instrument = FormResearch::Instrument;

// Reads the text the widget shows, not the model's string, so a check against the model's caption
// also proves that the form passed it on. The name goes through UTF-8 because some of the widget
// names are Cyrillic.
QString caption(const Bench& b, const char* name) { return b.child<lab::LabLabel>(QString::fromUtf8(name))->caption(); }

// Positions count from 1 and the pictures from 0: at position 2 of a three-way switch pictures[1]
// and its fragments must be visible and those at 0 and 2 hidden. Checking the hidden ones too
// catches an old picture left standing beside the new one.
void expectShows(const Bench& b, const SwitchPictures& s, int position)
{
    for (size_t i = 0; i < s.pictures.size(); ++i) {
        const bool current = int(i) + 1 == position;
        EXPECT_EQ(b.child(s.pictures[i])->isVisible(), current) << s.pictures[i].toStdString();
        for (const QString& f : s.fragments[i])
            EXPECT_EQ(b.form->isFragmentVisible(f), current) << "SA" << s.sw << " " << f.toStdString();
    }
}

// Collects the buttons as the user sees them. Returned as a set, a mismatch with modelTables
// prints the table numbers on both sides.
std::set<int> enabledTables(const Bench& b)
{
    std::set<int> on;
    for (int n = 1; n <= 9; ++n)
        if (b.form->tableButton(n)->isEnabled()) on.insert(n);
    return on;
}

// The model's side of the comparison: a table can be opened when its row of switch settings holds
// and it has not been filled yet, which TableFilled marks with 1. Both are indexed by the table
// number, so n runs from 1 to 9 without a shift.
std::set<int> modelTables(const AM_Module& m)
{
    std::set<int> on;
    for (int n = 1; n <= 9; ++n)
        if (m.TableRowHolds(n) && m.TableFilled[size_t(n)] != 1) on.insert(n);
    return on;
}

// Pins down a newly opened bench before any input. Tests further down lean on these values, such
// as SA7 being off and R8 starting in its fine range, so a changed default shows here first.
TEST(DetectorBenchForm, LoadState)
{
    Bench b;
    EXPECT_EQ(b.form->windowTitle(),
              QStringLiteral("Виртуальная лабораторная работа \"Исследование амплитудного детектора\""));
    EXPECT_FALSE(b.form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(b.form->clientSizeTwips(), QSize(layout::kClientWidth, layout::kClientHeight));
    // SA7 is the power switch and its position 2 is off; the other switches start at position 1.
    for (const SwitchPictures& s : switchPictures()) expectShows(b, s, s.sw == 7 ? 2 : 1);
    EXPECT_FALSE(b.form->lamp().isOn());
    for (int n = 1; n <= 9; ++n) EXPECT_FALSE(b.form->tableButton(n)->isEnabled()) << n;
    EXPECT_FALSE(b.form->reportButton(1)->isEnabled());
    EXPECT_FALSE(b.form->reportButton(2)->isEnabled());
    EXPECT_TRUE(b.child(QStringLiteral("Pictures72"))->isEnabled());
    EXPECT_FALSE(b.child(QStringLiteral("Label66"))->isVisible());
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(b.form->stages().hint(i)->isVisible());
    EXPECT_EQ(b.form->instrument(), Instrument::Analog);
    EXPECT_TRUE(b.child<QAction>(QStringLiteral("MnuАналоговый"))->isChecked());
    // R8 in its fine range; the level in µV with three decimals until first changed.
    EXPECT_EQ(b.form->knob()->knobMaximum(), 470);
    // The mode is told by its sign: -1 is the fine range with the knob going to 470, 1 the coarse
    // one going to 4700.
    EXPECT_EQ(b.bench.R8KnobMode, -1);
    EXPECT_EQ(caption(b, "Label7"), QStringLiteral("мкВ"));
    // The expected text is built with vbFormat rather than written out, so the decimal separator
    // is the one the form itself gets.
    EXPECT_EQ(caption(b, "Label9"), QString::fromStdString(lab::vbFormat(10.0, "0.000")));
    EXPECT_EQ(caption(b, "LblF"), QStringLiteral("100"));
    // The model holds volts, hertz and a fraction, while the labels show scaled units: 10 µV is
    // 1e-5 V, the "100" in LblF is 100 kHz or 100000 Hz, and a depth of 60 % is 0.6.
    EXPECT_FLOAT_EQ(b.bench.GeneratorLevel, 1e-5f);
    EXPECT_FLOAT_EQ(b.bench.GeneratorFrequency, 100000.0f);
    EXPECT_FLOAT_EQ(b.bench.ModulationDepth, 0.6f);
    EXPECT_FLOAT_EQ(b.bench.ModulationFrequency, 100.0f);
    EXPECT_EQ(caption(b, "Label39"), QStringLiteral("0"));
    EXPECT_EQ(caption(b, "Label38"), QStringLiteral("0"));
}

// With 1 as its first argument the bench opens for looking at finished reports: both report
// buttons work from the start and the power switch is dead. The click on SA7 must neither move it
// from 2 nor run the power-on hook.
TEST(DetectorBenchForm, ReviewModeLocksThePowerSwitch)
{
    Bench b(1);
    EXPECT_FALSE(b.child(QStringLiteral("Pictures72"))->isEnabled());
    EXPECT_TRUE(b.form->reportButton(1)->isEnabled());
    EXPECT_TRUE(b.form->reportButton(2)->isEnabled());
    b.click(7);
    EXPECT_EQ(b.bench.SA7Position, 2);
    EXPECT_EQ(b.powerOns, 0);
}

TEST(DetectorBenchForm, EverySwitchCyclesWithItsPicturesAndContacts)
{
    for (const SwitchPictures& s : switchPictures()) {
        // The power switch is left out: it starts at 2, not 1, and moving it runs the power hooks.
        // Its own tests cover it.
        if (s.sw == 7) continue;
        // A new bench for each switch, so the recorded sounds belong to this switch alone and
        // their count can be compared with n.
        Bench b;
        const int n = int(s.pictures.size());
        for (int k = 1; k <= n; ++k) {
            const int before = b.bench.Position(s.sw);
            b.click(s.sw);
            // Steps forward and wraps at the end: with n = 3, position 1 gives 1 % 3 + 1 = 2 and
            // position 3 gives 3 % 3 + 1 = 1. After n clicks the switch is back where it began.
            const int expected = before % n + 1;
            EXPECT_EQ(b.bench.Position(s.sw), expected) << "SA" << s.sw;
            expectShows(b, s, expected);
        }
        // Every click sounded before its switch moved.
        ASSERT_EQ(b.sounds.size(), n);
        // The position noted at each sound is the one before that click. For a three-way switch
        // starting at 1 the notes are 1, 2, 3; had the switch moved first they would be 2, 3, 1.
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(b.sounds[k], QStringLiteral("click.WAV"));
            EXPECT_EQ(b.positionsAtSound[size_t(k)], k % n + 1) << "SA" << s.sw << " click " << k;
        }
    }
}

TEST(DetectorBenchForm, PowerOnDrawsAndRunsTheReportHookPowerOffClearsTheReadouts)
{
    Bench b;
    // The detector, the level and the carrier are set before the power comes on, so the first
    // computation at power-on already has a signal to show and Label39 can be told from its
    // resting "0".
    b.setSwitch(1, 2);
    b.setSwitch(2, 2);
    b.form->generator().LabelAtt_Click(6);
    b.form->generator().LabelF_Click(2);
    b.form->generator().HScrF->setValue(480);  // near the input circuit's resonance
    b.powerOn();
    EXPECT_TRUE(b.form->lamp().isOn());
    EXPECT_EQ(b.powerOns, 1);
    // The hook ran on the powered bench, after the new draw.
    EXPECT_EQ(b.supplyAtPowerOn, b.bench.SupplyVoltage);
    EXPECT_EQ(b.bench.SA7Position, 1);
    EXPECT_NE(caption(b, "Label39"), QStringLiteral("0"));
    // The report buttons start out disabled. Enabling them here gives the check after power-off
    // something to prove: that switching off disables them again.
    b.form->showViewButtons();
    b.setSwitch(7, 2);
    // The power-off hook runs once for the one change to position 2; the readouts must then show
    // "0" again without any further event.
    EXPECT_EQ(b.powerOffs, 1);
    EXPECT_FALSE(b.form->lamp().isOn());
    for (const char* label : {"Label39", "Label38", "Label22", "Label30"})
        EXPECT_EQ(caption(b, label), QStringLiteral("0")) << label;
    for (int n = 1; n <= 9; ++n) EXPECT_FALSE(b.form->tableButton(n)->isEnabled());
    EXPECT_FALSE(b.form->reportButton(1)->isEnabled());
    EXPECT_FALSE(b.form->reportButton(2)->isEnabled());
    EXPECT_EQ(b.bench.VoltmeterReading, 0.0f);
    // The needle at the scale's start: 45° up to the left of the pivot.
    EXPECT_EQ(b.bench.NeedleDrawn.X1 - b.bench.NeedleDrawn.X2, b.bench.NeedleDrawn.Y1 - b.bench.NeedleDrawn.Y2);
}

TEST(DetectorBenchForm, PowerOnComputesWithTheNewDrawsLoad)
{
    // The collector detector stays selected over the power-on: the load under
    // study is the new draw's, not the one of the bench load.
    Bench b(0, 7);
    // No switch is touched between opening the bench and this power-on, so the load under study
    // can only have been renewed by the power-on itself.
    b.powerOn();
    EXPECT_EQ(b.bench.LoadResistance, b.bench.TransistorLoadResistance);
    EXPECT_EQ(b.bench.LoadCapacitance, b.bench.TransistorLoadCapacitance);
    // Off and on once more: the load has to follow at each power-on, not just at the first.
    b.setSwitch(7, 2);
    b.powerOn();
    EXPECT_EQ(b.bench.LoadResistance, b.bench.TransistorLoadResistance);
}

// The attenuator: unit, display and level as each step leaves them.
struct AttenuatorCase {
    // Number of the LabelAtt button, 1 to 6.
    int step;
    int value;  // HScrU afterwards
    const char* unit;
    // The number in the label, in the unit named above it; level below is the same quantity in
    // volts. Step 4 shows 10 with "мВ", which is a level of 1e-2 V.
    double shown;
    const char* format;
    float level;
};
// Holds no state of its own: each case builds its own bench, so no step inherits the range left by
// another.
class AttenuatorSteps : public ::testing::TestWithParam<AttenuatorCase> {};

// A press puts the level bar at the start of the new range. The top of a range is ten times its
// start, which is where the next step begins: step 3 runs from 1 mV to 10 mV and step 4 starts at
// 10 mV.
TEST_P(AttenuatorSteps, SetTheRangeTheUnitAndTheLevel)
{
    const AttenuatorCase& c = GetParam();
    Bench b;
    b.press(QStringLiteral("LabelAtt(%1)").arg(c.step));
    EXPECT_EQ(b.form->generator().HScrU->value(), c.value);
    EXPECT_EQ(caption(b, "Label7"), QString::fromUtf8(c.unit));
    EXPECT_EQ(caption(b, "Label9"), QString::fromStdString(lab::vbFormat(c.shown, c.format)));
    EXPECT_FLOAT_EQ(b.bench.GeneratorLevel, c.level);
    // And the top of the range.
    b.form->generator().HScrU->setValue(b.form->generator().HScrU->max());
    EXPECT_FLOAT_EQ(b.bench.GeneratorLevel, c.level * 10);
}
// Steps 3 to 6 leave the bar at the same 1000 yet mean 1 mV, 10 mV, 100 mV and 1 V, so the bar's
// value says nothing without the step. Step 1 gives the same 10 µV as a newly opened bench, but
// without the three decimals shown there.
INSTANTIATE_TEST_SUITE_P(DetectorBenchForm, AttenuatorSteps,
                         ::testing::Values(AttenuatorCase{1, 10, "мкВ", 10, "0", 1e-5f},
                                           AttenuatorCase{2, 100, "мкВ", 100, "0", 1e-4f},
                                           AttenuatorCase{3, 1000, "мВ", 1, "0.000", 1e-3f},
                                           AttenuatorCase{4, 1000, "мВ", 10, "0.00", 1e-2f},
                                           AttenuatorCase{5, 1000, "мВ", 100, "0.0", 0.1f},
                                           AttenuatorCase{6, 1000, "В", 1, "0.000", 1.0f}));

TEST(DetectorBenchForm, BandsPutTheCarrierAtTheirLowerEdge)
{
    // Lower edges in kHz, indexed by the band number; element 0 only fills the place. Band 3 gives
    // the caption "1000" and 1000 * 1000 = 1e6 Hz in the model.
    const int lower[6] = {0, 100, 300, 1000, 3000, 10000};
    Bench b;
    // The bands are taken out of order, going up and down, so the result cannot rest on having
    // come from the neighbouring band.
    for (int band : {3, 5, 1, 4, 2}) {
        // Moves the carrier away from the lower edge first; the press itself then has to bring it
        // back.
        b.form->generator().HScrF->setValue(b.form->generator().HScrF->max());
        b.press(QStringLiteral("LabelF(%1)").arg(band));
        EXPECT_FLOAT_EQ(b.bench.GeneratorFrequency, 1000.0f * lower[band]) << band;
        EXPECT_EQ(caption(b, "LblF"), QString::number(lower[band]));
    }
}

TEST(DetectorBenchForm, ModulationBarsReachTheModel)
{
    Bench b;
    // The depth bar counts in percent and the model in fractions, so 30 becomes 0.3; the
    // modulation frequency passes over in hertz unchanged.
    b.form->generator().HScrM->setValue(30);
    b.form->generator().HScrFmod->setValue(1000);
    EXPECT_FLOAT_EQ(b.bench.ModulationDepth, 0.3f);
    EXPECT_FLOAT_EQ(b.bench.ModulationFrequency, 1000.0f);
    // The caption keeps a leading space before the number. It is not padding to a fixed width:
    // full depth reads " 100".
    EXPECT_EQ(caption(b, "Label15"), QStringLiteral(" 30"));
}

TEST(DetectorBenchForm, VoltmeterRangesAndDigitalScale)
{
    // Full scale in volts by button number, with element 0 unused. Neighbouring ranges differ by
    // about the square root of ten, that is 10 dB: 3.16 mV, 10 mV, 31.6 mV and so on up to 3.16 V.
    const float full[8] = {0, 0.00316f, 0.01f, 0.0316f, 0.1f, 0.316f, 1, 3.16f};
    Bench b;
    b.powerOn();
    for (int i = 1; i <= 7; ++i) {
        b.press(QStringLiteral("LabelVoltmeter(%1)").arg(i));
        EXPECT_FLOAT_EQ(b.bench.FullScale, full[i]);
        EXPECT_EQ(b.bench.VoltmeterZero, 0.0f);
    }
    b.press(QStringLiteral("LabelDigVoltmeter(1)"));
    EXPECT_EQ(b.bench.DigitalMultiplier, 1000);
    // The label must already match the model's text right after the press, without another bench
    // event in between.
    EXPECT_EQ(caption(b, "Label22"), QString::fromStdString(b.bench.Label22Caption));
    b.press(QStringLiteral("LabelDigVoltmeter(2)"));
    EXPECT_EQ(b.bench.DigitalMultiplier, 1);
}

TEST(DetectorBenchForm, R8FineAndCoarseAndTheBias)
{
    Bench b;
    // Position 3 of SA1 is the weak-signal diode, the detector on which R8 and its bias are
    // exercised here.
    b.setSwitch(1, 3);
    b.powerOn();
    lab::Knob* k = b.form->knob();
    k->turnTo(470);
    // A turn is only queued by the knob; this applies it at once, so the test need not run the
    // event loop.
    b.form->applyPendingKnobTurn();
    // In the fine range the knob counts tens: position 470 stands for an R8 of 4700. In the coarse
    // range below, position and value are the same number.
    EXPECT_EQ(b.bench.R8Setting, 4700.0f);
    // The bias is the supply times R8 / 4700, so at this end stop it equals the supply, and at
    // 2350 it would be half of it. The model holds it rounded to two decimals, hence the way
    // through the formatted text. The explicit '.' is there for std::stod, which may stop at
    // another separator and lose the fraction.
    const double bias = std::stod(lab::vbFormat(4700.0f / 10 * b.bench.SupplyVoltage / 470, "0.00", '.'));
    EXPECT_FLOAT_EQ(b.bench.BiasVoltage, float(bias));
    EXPECT_EQ(caption(b, "Label38"), QString::fromStdString(lab::vbFormat(4700.0f / 10 * b.bench.SupplyVoltage / 470, "0.00")));
    // The press flips to coarse and keeps R8.
    k->press();
    EXPECT_EQ(b.bench.R8KnobMode, 1);
    EXPECT_EQ(k->knobMaximum(), 4700);
    // The same R8 of 4700 read on the other scale: position 470 in the fine range becomes 4700 in
    // the coarse one.
    EXPECT_EQ(k->knobPosition(), 4700);
    k->turnTo(2350);
    b.form->applyPendingKnobTurn();
    EXPECT_EQ(b.bench.R8Setting, 2350.0f);
    k->press();
    EXPECT_EQ(k->knobMaximum(), 470);
    // Back to tens: 2350 / 10 = 235. A press changes the scale, never the resistance.
    EXPECT_EQ(k->knobPosition(), 235);
}

TEST(DetectorBenchForm, R8TurnsCoalesceToTheLatestPosition)
{
    Bench b;
    b.setSwitch(1, 3);
    b.powerOn();
    // Kept so that the label's text can show that neither R8 nor the bias computed from it moves
    // while turns are waiting.
    const std::string before = b.bench.Label38Caption;
    lab::Knob* k = b.form->knob();
    k->turnTo(100);
    k->turnTo(200);
    k->turnTo(300);
    // Nothing applied while the turns are queued; one update at the latest.
    EXPECT_EQ(b.bench.R8Setting, 0.0f);
    EXPECT_EQ(b.bench.Label38Caption, before);
    // Runs the queued update. It takes the knob's last position, 300, which is 300 * 10 = 3000;
    // the 100 and 200 passed on the way leave no trace in the result.
    QCoreApplication::processEvents();
    EXPECT_EQ(b.bench.R8Setting, 3000.0f);
    EXPECT_NE(b.bench.Label38Caption, before);
}

TEST(DetectorBenchForm, InstrumentMenuShowsOnePanelAndItsLeads)
{
    struct Case {
        const char* item;
        Instrument panel;
        bool scopeLeads;
    };
    // The analog meter is the panel shown at load, so it comes last: by then another panel is up
    // and choosing it has to change something.
    const Case cases[] = {{"MnuОсциллограф", Instrument::Oscilloscope, true},
                          {"MnuЦифровой", Instrument::Digital, false},
                          {"MnuИНИ", Instrument::Distortion, false},
                          {"MnuАналоговый", Instrument::Analog, false}};
    Bench b;
    for (const Case& c : cases) {
        b.child<QAction>(QString::fromUtf8(c.item))->trigger();
        EXPECT_EQ(b.form->instrument(), c.panel) << c.item;
        for (Instrument i : {Instrument::Oscilloscope, Instrument::Digital, Instrument::Analog, Instrument::Distortion})
            EXPECT_EQ(b.form->instrumentPanel(i)->isVisible(), i == c.panel) << c.item;
        // The menu items behave as a choice of one: the chosen item is ticked and the other three
        // lose their tick.
        for (const Case& other : cases)
            EXPECT_EQ(b.child<QAction>(QString::fromUtf8(other.item))->isChecked(), other.panel == c.panel);
        // The oscilloscope has its own set of leads on the drawing, and the three meters share the
        // other set. Both sets are checked each time, so that the two are never drawn together.
        for (const char* l : {"Line20", "Line21", "Line22", "Line24", "Line25"})
            EXPECT_EQ(b.child(QString::fromUtf8(l))->isVisible(), c.scopeLeads) << l;
        for (const char* l : {"Line9", "Line11", "Line12", "Line14", "Line17"})
            EXPECT_EQ(b.child(QString::fromUtf8(l))->isVisible(), !c.scopeLeads) << l;
    }
}

TEST(DetectorBenchForm, DistortionMeterMeasuresWhenChosenWithThePowerOn)
{
    Bench b;
    b.setSwitch(1, 2);
    b.setSwitch(2, 2);
    b.form->generator().LabelAtt_Click(6);
    b.child<QAction>(QStringLiteral("MnuИНИ"))->trigger();
    // Off: shown, nothing measured.
    EXPECT_EQ(caption(b, "Label30"), QStringLiteral("0"));
    // Goes back to another instrument so that the choice after power-on is a real change of panel.
    // That change alone must bring a measurement; no switch or generator control is touched in
    // between.
    b.child<QAction>(QStringLiteral("MnuАналоговый"))->trigger();
    b.powerOn();
    b.child<QAction>(QStringLiteral("MnuИНИ"))->trigger();
    EXPECT_EQ(caption(b, "Label30"), QString::fromStdString(b.bench.Label30Caption));
    EXPECT_NE(caption(b, "Label30"), QStringLiteral("0.1"));
}

// Grabs the widget as painted and stops at the first pixel that is not pure white, so even a
// one-pixel trace counts as a picture. A canvas without any size would count as blank, since there
// is no pixel to look at.
bool screenBlank(lab::Canvas* c)
{
    const QImage img = c->grab().toImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) return false;
    return true;
}

TEST(DetectorBenchForm, OscilloscopeButtons)
{
    Bench b;
    b.powerOn();
    b.child<QAction>(QStringLiteral("MnuОсциллограф"))->trigger();
    EXPECT_TRUE(screenBlank(b.form->screen()));  // off: the screen stays white
    // Time base by button number, element 0 unused; each button is a tenth of the one before. The
    // buttons are pressed while the oscilloscope is still off: they set the model all the same,
    // and the settings are there when it is switched on.
    const float base[5] = {0, 2000, 200, 20, 2};
    for (int i = 1; i <= 4; ++i) {
        b.press(QStringLiteral("LabelHigh(%1)").arg(i));
        EXPECT_EQ(b.bench.ScopeTimeBase, base[i]);
        // The pressed look is asked for right after each press, so the mark has to move along the
        // row with the choice.
        EXPECT_TRUE(lab::ButtonRow::looksPressed(b.child<lab::LabLabel>(QStringLiteral("LabelHigh(%1)").arg(i))));
    }
    // Top of the vertical scale by button number, again a tenth at each step, from 50 down to
    // 0.005.
    const double top[6] = {0, 50, 5, 0.5, 0.05, 0.005};
    for (int i = 1; i <= 5; ++i) {
        b.press(QStringLiteral("LabelLevel(%1)").arg(i));
        EXPECT_EQ(b.bench.ScopeScaleTop, top[i]);
    }
    b.press(QStringLiteral("LblOscInput"));
    // The input switch uses Visual Basic's truth values: -1 for true, 0 for false. Code that tests
    // for 1 would miss the switched-on state.
    EXPECT_EQ(b.bench.ScopeDcInput, -1);
    b.press(QStringLiteral("LblOscInput"));
    EXPECT_EQ(b.bench.ScopeDcInput, 0);
    // The first sound belongs to the bench's power switch and is skipped. The ones after it must
    // come from the instrument's buttons, so choosing the instrument in the menu may not add a
    // different sound.
    for (const QString& s : b.sounds.mid(1)) EXPECT_EQ(s, QStringLiteral("click3.WAV"));
    // Cleared so that the list after the next press holds the oscilloscope's own power sound and
    // nothing else.
    b.sounds.clear();
    b.press(QStringLiteral("LblTurn1"));
    EXPECT_TRUE(b.bench.ScopePower);
    EXPECT_EQ(b.sounds, QStringList{QStringLiteral("finish.WAV")});
    EXPECT_FALSE(screenBlank(b.form->screen()));
    b.press(QStringLiteral("LblTurn1"));
    EXPECT_FALSE(b.bench.ScopePower);
    EXPECT_TRUE(screenBlank(b.form->screen()));
    // While off, a bench change leaves the screen alone.
    b.click(9);
    EXPECT_TRUE(screenBlank(b.form->screen()));
}

// An event that leaves the oscilloscope's picture as it is leaves the screen
// as it is; whatever else painted on the screen since, or any change of the
// picture, has it drawn again: the screen always shows the bench's picture.
TEST(DetectorBenchForm, ScreenRedrawnWhenItsPictureChanges)
{
    // Run on two detectors, since each has its own load trace and the redraw rule has to hold for
    // both.
    for (int sa1 : {1, 3}) {
        Bench b;
        b.powerOn();
        b.setSwitch(1, sa1);
        b.form->generator().LabelAtt_Click(6);
        b.child<QAction>(QStringLiteral("MnuОсциллограф"))->trigger();
        b.press(QStringLiteral("LblTurn1"));
        b.press(QStringLiteral("LabelLevel(3)"));
        b.setSwitch(9, 2);
        // The reference picture. Later images are compared with it pixel by pixel, so drawing the
        // same bench state twice has to give exactly the same image.
        const QImage shown = b.form->screen()->image();
        ASSERT_FALSE(screenBlank(b.form->screen()));
        // SA8 acts on neither detector's load trace.
        b.click(8);
        EXPECT_EQ(b.form->screen()->image(), shown) << sa1;
        // Painted over, then the same picture again: drawn again.
        b.form->screen()->cls();
        // Makes sure the clearing really changed the image; otherwise the comparison after the
        // next click would pass without any redraw.
        ASSERT_NE(b.form->screen()->image(), shown);
        b.click(8);
        EXPECT_EQ(b.form->screen()->image(), shown) << sa1;
        // Other pictures (the DC input, a coarser scale), then the first one
        // again.
        b.press(QStringLiteral("LblOscInput"));
        // Two changes are made and then both are undone. The redraw has to be decided by the
        // current picture against what is on the screen, not by whether the last event was of a
        // kind that usually matters.
        b.press(QStringLiteral("LabelLevel(2)"));
        EXPECT_NE(b.form->screen()->image(), shown) << sa1;
        b.press(QStringLiteral("LblOscInput"));
        b.press(QStringLiteral("LabelLevel(3)"));
        EXPECT_EQ(b.form->screen()->image(), shown) << sa1;
        // A tenth of the level changes the trace; back to it, the first.
        b.form->generator().LabelAtt_Click(5);
        EXPECT_NE(b.form->screen()->image(), shown) << sa1;
        // Step 6 also puts the level bar back to the start of its range, so the level is 1 V
        // again, exactly as when the reference was taken.
        b.form->generator().LabelAtt_Click(6);
        EXPECT_EQ(b.form->screen()->image(), shown) << sa1;
        // Switched off and on: the screen cleared, then the same picture.
        b.press(QStringLiteral("LblTurn1"));
        EXPECT_TRUE(screenBlank(b.form->screen()));
        b.press(QStringLiteral("LblTurn1"));
        EXPECT_EQ(b.form->screen()->image(), shown) << sa1;
    }
}

TEST(DetectorBenchForm, TableButtonsFollowTheNineRowRule)
{
    Bench b;
    b.powerOn();
    b.form->generator().LabelAtt_Click(6);
    // Every setting of SA1, SA2, SA4, SA6, SA8, SA9 at a time: the buttons are
    // the model's rule, whatever the positions.
    int seen = 0;
    // 3 * 2 * 4 * 2 = 48 combinations. After each one the enabled buttons are compared with the
    // rule worked out from the model, so a button left over from the combination before shows up
    // as a mismatch.
    for (int sa1 : {1, 2, 3})
        for (int sa2 : {1, 2})
            for (int sa6 : {1, 2, 3, 4})
                for (int sa9 : {1, 2}) {
                    b.setSwitch(1, sa1);
                    b.setSwitch(2, sa2);
                    b.setSwitch(6, sa6);
                    b.setSwitch(9, sa9);
                    EXPECT_EQ(enabledTables(b), modelTables(b.bench));
                    seen += int(enabledTables(b).size());
                }
    // Two empty sets are equal too. Without this count the loops would pass even if no combination
    // ever enabled a table.
    EXPECT_GT(seen, 0);  // some setting enables a table
    // A press hands the table to the report side.
    for (int n = 1; n <= 9; ++n) b.form->Command_Click(n);
    // The handler is called directly, so the number is passed on whether or not the button is
    // enabled at the moment; the list also fixes the order.
    EXPECT_EQ(b.tables, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(b.form->tableButton(4)->text(), QStringLiteral("Таблица 4.4"));
    EXPECT_EQ(b.form->tableButton(4)->toolTip(), QStringLiteral("Перейти к заполнению таблицы 4"));
}

TEST(DetectorBenchForm, ReportSideDrivesTheButtonsThroughReportBench)
{
    Bench b;
    int part1 = 0, part2 = 0;
    b.form->onReportPart1 = [&] { ++part1; };
    b.form->onReportPart2 = [&] { ++part2; };
    // The report side knows the form only through this interface, so the calls below go through it
    // and not through the form's own type.
    lab::reports2::ReportBench& rb = *b.form;
    rb.setTableButtonEnabled(5, true);
    EXPECT_EQ(enabledTables(b), std::set<int>{5});
    rb.setTableButtonEnabled(5, false);
    rb.setTableButtonEnabled(0, true);  // no such table: nothing
    rb.setTableButtonEnabled(10, true);
    EXPECT_TRUE(enabledTables(b).empty());
    rb.showViewButtons();
    // Asserted rather than expected: a disabled Qt button ignores the mouse, and the counts below
    // would then fail for a reason that is hard to see.
    ASSERT_TRUE(b.form->reportButton(1)->isEnabled());
    ASSERT_TRUE(b.form->reportButton(2)->isEnabled());
    lab::testinput::clickMiddle(b.child(QStringLiteral("Command4")));
    lab::testinput::clickMiddle(b.child(QStringLiteral("Command3")));
    EXPECT_EQ(part1, 1);
    EXPECT_EQ(part2, 1);
    rb.hideBench();
    EXPECT_FALSE(b.form->isVisible());
    rb.showBench();
    EXPECT_TRUE(b.form->isVisible());
}

TEST(DetectorBenchForm, StageMenuHintsAndBoxes)
{
    Bench b;
    // Stands in for the real message boxes. It has to exist before the first click, because a real
    // box would wait for a user.
    lab::MessageBoxRecorder boxes;
    b.form->MnuЭтап_Click(3);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Этап 2"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Information);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral(" 2. Измерение коэффициента передачи АД в режиме сильного сигнала:\r\n\r\nа)")));
    // Three numberings meet here: menu item 3 is titled stage 2 and shows the hint at index 1. The
    // next item, 4, marks stage 3 with the hint at index 2.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(b.form->stages().hint(i)->isVisible(), i == 1);
    // Marking stage 3 replaces the hint; item 1 hides them all.
    b.form->MnuЭтап_Click(4);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(b.form->stages().hint(i)->isVisible(), i == 2);
    b.form->MnuЭтап_Click(1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Назначение"));
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(b.form->stages().hint(i)->isVisible());
    // A second click removes the mark without a box.
    const int n = boxes.count();
    // An item works as a toggle: the box comes with setting the mark, so the number of boxes must
    // not grow when it is taken away.
    b.form->MnuЭтап_Click(1);
    EXPECT_EQ(boxes.count(), n);
    EXPECT_EQ(b.child<QAction>(QStringLiteral("MnuЭтап(6)"))->text(),
              QStringLiteral("6.  Нелинейные искажения за счёт разницы нагрузок по постоянному и переменному току "));
}

TEST(DetectorBenchForm, ExitAsksAndOnlyYesEnds)
{
    Bench b;
    lab::MessageBoxRecorder boxes;
    // The answer is laid down before the click, as the question is asked and answered inside the
    // call.
    boxes.answer(lab::MsgResult::No);
    b.form->mnuВыход_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kExitQuestion);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Выход из программы"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::None);
    // The bench counts requests to end instead of ending the process, which lets one test go
    // through both answers.
    EXPECT_EQ(b.ended, 0);
    boxes.answer(lab::MsgResult::Yes);
    b.form->mnuВыход_Click();
    EXPECT_EQ(b.ended, 1);
}

TEST(DetectorBenchForm, LiteratureNamesBothItems)
{
    Bench b;
    lab::MessageBoxRecorder boxes;
    b.form->mnuЛит_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Литература"));
    // Only the opening and the last item are fixed; the text between them may change without
    // touching this test.
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Перед выполнением работы необходимо изучить следующие материалы:\r\n1.")));
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("\r\n2. Лабораторная работа 'Амплитудные детекторы'")));
}

TEST(DetectorBenchForm, HelpPageOpensOnce)
{
    Bench b;
    lab::MessageBoxRecorder boxes;
    // Counts visible windows only, since a closed Qt window may live on hidden and still be listed
    // among the top-level widgets.
    auto helpWindows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<lab::HelpWindow*>(w) && w->isVisible()) ++n;
        return n;
    };
    // Compared as a difference, so a help window left open by something else does not upset the
    // count. The first call adds one window and the second must make do with it.
    const int before = helpWindows();
    b.form->MnuСправка_Click();
    b.form->MnuСправка_Click();
    EXPECT_EQ(boxes.count(), 0) << "LabEnvdet.htm is shipped beside the program";
    EXPECT_EQ(helpWindows(), before + 1);
    // Help windows are top-level and do not go away with a click on the bench, so they are closed
    // here before the next test counts or shows anything.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<lab::HelpWindow*>(w)) w->close();
}

// Every attenuator step, band and end of the level bar on every detector
// and load: the displays never show a NaN or an infinity.
TEST(DetectorBenchForm, EveryGeneratorSettingGivesFiniteReadings)
{
    Bench b;
    b.powerOn();
    // Looks at the displayed text as well as at the number, because a bad value can reach a label
    // by way of formatting. Lower case first, so "NaN" and "INF" are found too.
    auto finite = [&](const char* where) {
        for (const char* label : {"Label22", "Label30", "Label39", "Label38"}) {
            const QString t = caption(b, label).toLower();
            EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf"))) << where << label;
        }
        EXPECT_TRUE(std::isfinite(b.bench.VoltmeterReading)) << where;
    };
    for (int sa1 : {1, 2, 3}) {
        b.setSwitch(1, sa1);
        for (int sa6 : {1, 2, 3, 4}) {
            b.setSwitch(6, sa6);
            for (int att = 1; att <= 6; ++att) {
                b.form->generator().LabelAtt_Click(att);
                for (int band = 1; band <= 5; ++band) {
                    b.form->generator().LabelF_Click(band);
                    // The bar is moved after the attenuator press, which sets the bar itself; the
                    // other way round the end position would be lost. In all 3 * 4 * 6 * 5 * 2 =
                    // 720 readings are checked.
                    b.form->generator().HScrU->setValue(b.form->generator().HScrU->max());
                    finite("top");
                    b.form->generator().HScrU->setValue(b.form->generator().HScrU->min());
                    finite("bottom");
                }
            }
        }
    }
    // R8 at both ends in both modes on the weak-signal diode, distortion meter shown.
    b.setSwitch(1, 3);
    b.child<QAction>(QStringLiteral("MnuИНИ"))->trigger();
    for (int mode = 0; mode < 2; ++mode) {
        // The upper end is read anew in each pass, since the press at the end of the pass changes
        // the range: first 0 and 470, then 0 and 4700.
        for (double end : {0.0, b.form->knob()->knobMaximum()}) {
            b.form->knob()->turnTo(end);
            b.form->applyPendingKnobTurn();
            finite("R8");
        }
        b.form->knob()->press();
    }
}

TEST(DetectorBenchForm, EveryCaptionAndEveryValueAtItsWidestFits)
{
    Bench b;
    // The value labels, checked at their widest below.
    const QStringList values = {QStringLiteral("Label22"), QStringLiteral("Label30"), QStringLiteral("Label39"),
                                QStringLiteral("Label38"), QStringLiteral("Label9"),  QStringLiteral("Label66"),
                                QStringLiteral("LblF"),    QStringLiteral("LblFmod"), QStringLiteral("Label15")};
    // The value labels are left out here because the text they hold at load is short and would
    // prove nothing about longer readings.
    const QStringList misfits = lab::testfit::labelsThatDoNotFit(b.form.get(), values);
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QStringLiteral("; ")).toStdString();
    struct Widest {
        const char* label;
        const char* text;
    };
    // The longest text each label has to hold. If a range, a format or a unit changes so that a
    // reading can grow longer, its entry has to grow with it.
    const Widest widest[] = {
        {"Label22", "-2650.123"},  // eight characters of the plain numeric form
        {"Label30", " 123.45"},   {"Label39", "12345"},   {"Label38", "14.00"},
        {"Label9", "10000"},       {"LblF", "30000"},      {"LblFmod", "20000"},
        {"Label15", " 100"},       {"Label66", kStrongSignalWarning},
    };
    for (const Widest& w : widest)
        EXPECT_TRUE(lab::testfit::overflow(b.child<lab::LabLabel>(QString::fromUtf8(w.label)), QString::fromUtf8(w.text)).isEmpty())
            << w.label << " " << w.text;
    // In the window, the report buttons' captions and the readouts at their
    // widest among them: clear of lines, buttons and edges.
    std::vector<lab::testfit::Widest> inWindow;
    // The warning in Label66 lies across the bench drawing by design of the layout, so the rule of
    // keeping clear of lines is not applied to it.
    for (const Widest& w : widest)
        if (std::string(w.label) != "Label66") inWindow.push_back({w.label, w.text});
    for (QPushButton* r : {b.child<QPushButton>(QStringLiteral("Command3")), b.child<QPushButton>(QStringLiteral("Command4"))})
        r->show();
    // The problems are joined into one text and compared with an empty one, so a failure prints
    // the whole list of offending labels.
    EXPECT_EQ(lab::testfit::wholeTextProblems(b.form.get(), inWindow).join(QStringLiteral("\n")).toStdString(), "");
}

// The voltmeter's dial: every number of its scales, "0,0" and "1,0" at its
// ends among them, inside the dial's border (30 twips wide at 15).
TEST(DetectorBenchForm, TheDialsNumbersStayInsideItsBorder)
{
    // The border starts at 15 and is 30 wide, so its inner edge is at 45; taking 45 off at each
    // side leaves 3495 - 90 by 2175 - 90.
    EXPECT_EQ(lab::testfit::pictureTextsOutside(lab::assetPath(QStringLiteral("pictures/VOLTMETER.svg")),
                                                QRectF(45, 45, 3495 - 90, 2175 - 90))
                  .join(QStringLiteral("\n"))
                  .toStdString(),
              "");
}

// The places of the bench's controls in twips of the client area (the
// layout the bench is drawn to), read back from the widgets.
TEST(DetectorBenchForm, ControlsStandAtTheirTwipsPlaces)
{
    Bench b;
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    // Qt gives a widget's geometry from its parent's corner, so a control moved to another parent
    // needs new numbers here even if it stays at the same spot on the screen.
    const Place places[] = {
        {"PictureAM", 630, 0, 11100, 6525},     {"Label66", 930, 420, 9225, 945},
        {"Command(1)", 12270, 1155, 1100, 505}, {"Command(2)", 13515, 1155, 1100, 505},
        {"Command(7)", 12270, 3015, 1100, 505}, {"Command(8)", 13515, 3015, 1100, 505},
        {"Command(9)", 12885, 3645, 1100, 505}, {"Command4", 12300, 4500, 2100, 495},
        {"Command3", 12300, 5100, 2100, 495},   {"Picture2", 7080, 9780, 660, 600},
        {"Picture3", 10080, 6600, 3570, 4035},  {"Picture1", 10080, 6600, 3585, 3560},
        {"PicHighF", 120, 300, 3225, 2475},     {"LabelHigh(1)", 900, 3105, 375, 225},
        {"LabelHigh(4)", 2190, 3105, 375, 225}, {"LabelLevel(5)", 2620, 3480, 375, 225},
        {"LblOscInput", 2700, 3105, 225, 225},  {"LblTurn1", 150, 3120, 165, 195},
        {"Podskaz1", 11820, 120, 2775, 840},    {"SA1", 5340, 6720, 900, 1050},
        {"SA6", 5325, 8790, 900, 900},          {"SA9", 8775, 8790, 600, 900},
    };
    auto twips = [](int px) { return lab::pixelsToTwips(px); };
    for (const Place& p : places) {
        const QWidget* w = b.child(QString::fromUtf8(p.name));
        const QRect g = w->geometry();
        // One pixel is 15 twips: a place is kept to the pixel.
        EXPECT_NEAR(twips(g.x()), p.left, 15) << p.name;
        // Places that are no multiple of 15 cannot be met exactly, hence the tolerance: a height
        // of 505 is 33.7 pixels, and 34 pixels read back as 510.
        EXPECT_NEAR(twips(g.y()), p.top, 15) << p.name;
        EXPECT_NEAR(twips(g.width()), p.width, 15) << p.name;
        EXPECT_NEAR(twips(g.height()), p.height, 15) << p.name;
    }
    // The instruments share one place; the panels lie inside the client area.
    for (Instrument i : {Instrument::Oscilloscope, Instrument::Digital, Instrument::Analog, Instrument::Distortion}) {
        const QRect g = b.form->instrumentPanel(i)->geometry();
        EXPECT_NEAR(twips(g.x()), layout::kInstrumentLeft, 15);
        // QRect::bottom() is the last row inside the rectangle, y + height - 1. The panels differ
        // in height, so their lower edge is held to a limit, not to one value.
        EXPECT_LE(twips(g.bottom()), layout::kClientHeight);
    }
}

TEST(DetectorBenchForm, StageHintsAreBoldArialTwelve)
{
    Bench b;
    for (int n = 1; n <= 9; ++n) {
        // The widgets are named from 1 to 9, while stages().hint() counts the hints from 0. The
        // family read back is the one asked for, so the check does not need Arial to be installed.
        const QFont f = b.child(QStringLiteral("Podskaz%1").arg(n))->font();
        EXPECT_EQ(f.family(), QStringLiteral("Arial")) << n;
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 12) << n;
        EXPECT_TRUE(f.bold()) << n;
    }
}

}  // namespace
}  // namespace envdetectors::formtest
