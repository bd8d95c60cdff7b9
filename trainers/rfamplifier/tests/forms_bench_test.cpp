// The RF amplifier bench form driven as a student would: switches and the
// power clicked, knobs turned, generator and voltmeter rows pressed, menus
// chosen.
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/App.h"
#include "platform/core/Cp1251.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/Twips.h"
#include "shell/core/benchkit/BenchRules.h"
#include "trainers/rfamplifier/tests/forms_support.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace rfamplifier {
namespace {

using formtest::Bench;
using formtest::kStart;
using formtest::kSwitches;

// Gathers the numbers of the enabled table buttons into a set, so one comparison covers all the
// tables: a button enabled by mistake fails the test just as a missing one does.
std::set<int> enabledCommands(const Bench& b) { return b.enabledCommands(kTableCount); }

void expectShows(const Bench& b, int sw, int p) { b.expectShows(sw, p); }

// Checks every sign of the power state together. Pictures 51 and 36, and fragments 30 and 27, are
// exclusive pairs, so each member is compared with `on` or its negation; a bench showing both or
// neither fails.
void expectPowerShows(const Bench& b, bool on)
{
    EXPECT_EQ(b.picture(51)->isVisible(), on);
    EXPECT_EQ(b.picture(36)->isVisible(), !on);
    EXPECT_EQ(b.form->isFragmentVisible(30), on);
    EXPECT_EQ(b.form->isFragmentVisible(27), !on);
    EXPECT_EQ(b.form->lamp().isOn(), on);
    QWidget* lamp = b.child<QWidget>(QStringLiteral("Shape4"));
    const QImage img = lamp->grab().toImage();
    // The colour is read at the centre of a rendered image of the lamp, clear of its outline. This
    // tests what is painted, while `isOn()` above tests only the lamp's own state.
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), on ? QColor(0, 0xC0, 0) : QColor(255, 0, 0));
}

QString caption(const Bench& b, const char* name) { return b.child<lab::LabLabel>(QString::fromUtf8(name))->caption(); }

// The controls a power-on returns to the start, with the model.
void expectControlsAtStart(const Bench& b)
{
    // The widgets and the model are checked side by side because a reset of one alone would leave
    // the bench showing a value it does not compute with. Here scroll bar value 1 times multiplier
    // 1 is 1 µV, which the model holds as `1e-6f` V.
    EXPECT_EQ(b.form->generator().attenuatorRow()->pressedIndex(), 1);
    EXPECT_EQ(b.form->generator().HScrU->min(), 1);
    EXPECT_EQ(b.form->generator().HScrU->max(), 10);
    EXPECT_EQ(b.form->generator().HScrU->value(), 1);
    EXPECT_EQ(b.form->generator().AttenuatorMultiplier, 1);
    EXPECT_EQ(caption(b, "Label9"), QStringLiteral(" 1"));
    EXPECT_EQ(b.bench.GeneratorLevel, 1e-6f);
    // Pressed index 7 of the range row goes with the 3.16 V full scale, the same value the model
    // starts with.
    EXPECT_EQ(b.form->voltmeters().rangeRow()->pressedIndex(), 7);
    EXPECT_EQ(b.bench.FullScale, 3.16f);
    for (int n : {1, 2}) {
        // The knob widget's position is a double, while the model holds whole degrees in
        // `KnobAngle`, whose element 0 is unused; hence the loop over 1 and 2 and the two separate
        // checks.
        EXPECT_EQ(b.form->knob(n)->knobPosition(), 0.0) << n;
        EXPECT_EQ(b.bench.KnobAngle[size_t(n)], 0) << n;
    }
    EXPECT_EQ(caption(b, "Label11"), QStringLiteral("0"));
    EXPECT_EQ(caption(b, "Label8"), QStringLiteral("0"));
    EXPECT_EQ(b.bench.TankCapacitance, 20e-12f);
    EXPECT_EQ(b.bench.PreselectorCapacitance, 20e-12f);
    for (int sw = 1; sw <= 6; ++sw) {
        // `kStart` is indexed by the SA number itself. The second check asks that the visible
        // pictures agree with that position, since a switch could move in the model without being
        // redrawn.
        EXPECT_EQ(b.bench.Position(sw), kStart[sw]) << "SA" << sw;
        expectShows(b, sw, kStart[sw]);
    }
}

// Pins the state of a freshly built form before any click, with the power off. Later tests rely on
// it, because they count switch clicks and compare table buttons from these positions.
TEST(RfampBench, StartState)
{
    Bench b;
    EXPECT_EQ(b.form->windowTitle(),
              QStringLiteral("Виртуальная лабораторная работа \"Исследование транзисторного усилителя радиосигналов\""));
    for (int n = 1; n <= kTableCount; ++n) {
        EXPECT_FALSE(b.command(n)->isEnabled()) << n;
        EXPECT_EQ(b.command(n)->text(), QStringLiteral("Таблица %1").arg(n));
    }
    EXPECT_FALSE(b.child<QWidget>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(b.child<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Посмотреть отчёт"));
    // The hint labels exist from the start but stay hidden; the stage menu shows them.
    for (const char* hint : {"Label13", "Label14", "Label17", "Label18", "Label19"}) {
        EXPECT_FALSE(b.child<QWidget>(QString::fromUtf8(hint))->isVisible()) << hint;
        EXPECT_EQ(b.child<QWidget>(QString::fromUtf8(hint))->toolTip(), QStringLiteral("Исходные установки"));
    }
    EXPECT_FALSE(b.form->description()->isVisible());
    expectControlsAtStart(b);
    const char* names[7] = {"", "Label24", "Label28", "Label30", "Label31", "Label32", "Label33"};
    for (int sw = 1; sw <= 6; ++sw) {
        EXPECT_TRUE(b.shownPicture(sw)->isEnabled()) << "SA" << sw;
        EXPECT_EQ(b.shownPicture(sw)->toolTip(), QStringLiteral("SA%1").arg(sw));
        EXPECT_EQ(caption(b, names[sw]), QStringLiteral("SA%1").arg(sw));
    }
    EXPECT_EQ(b.bench.SwitchPower, 2);
    expectPowerShows(b, false);
    EXPECT_TRUE(b.picture(36)->isEnabled());
    EXPECT_EQ(b.picture(36)->toolTip(), QStringLiteral("Включение макета"));
    EXPECT_EQ(b.picture(51)->toolTip(), QStringLiteral("Выключение макета"));
    EXPECT_EQ(caption(b, "Label34"), QStringLiteral("\"Вкл\""));
    // The label shows the frequency in kHz while the model keeps Hz, so caption 100 and 100000 in
    // the next line are the same setting.
    EXPECT_EQ(caption(b, "LblF"), QStringLiteral("100"));
    EXPECT_EQ(b.bench.GeneratorFrequency, 100000.0f);
    EXPECT_EQ(b.form->generator().bandRow()->pressedIndex(), 1);
    // The supply caption is empty until a power-on has drawn a supply voltage. The "U" in
    // `Label22` is likewise a placeholder that the first reading replaces.
    EXPECT_EQ(caption(b, "Label12"), QString());
    EXPECT_EQ(caption(b, "Label20"), QStringLiteral("мА"));
    EXPECT_EQ(caption(b, "Label22"), QStringLiteral("U"));
    EXPECT_EQ(caption(b, "Label35"), QStringLiteral("C11"));
    EXPECT_EQ(caption(b, "Label37"), QStringLiteral("C1"));
    EXPECT_EQ(b.form->knob(1)->toolTip(), QStringLiteral("C11"));
    EXPECT_EQ(b.form->knob(2)->toolTip(), QStringLiteral("C1"));
    EXPECT_EQ(b.form->knob(1)->knobMaximum(), 180.0);
    // Multiplier 1 means the digital display works in volts, which matches pressed index 2 of its
    // row below. The analogue panel is the visible one, yet the digital range is already set.
    EXPECT_EQ(b.bench.DigitalMultiplier, 1);
    EXPECT_TRUE(b.action(QStringLiteral("MnuАналоговый"))->isChecked());
    EXPECT_TRUE(b.form->voltmeters().analogPanel()->isVisible());
    EXPECT_FALSE(b.form->voltmeters().digitalPanel()->isVisible());
    EXPECT_EQ(b.form->voltmeters().digitalRow()->pressedIndex(), 2);
    // Building the form must not sound: putting the controls at their start is not a click by the
    // student.
    EXPECT_TRUE(b.sounds.isEmpty());
}

// The bench as a whole window: every caption clear of lines, buttons and
// edges; and no button on the schematic over one of its texts (C14's
// "150…250" beside "Таблица 4").
TEST(RfampBench, EveryCaptionAndEverySchematicTextIsWhole)
{
    Bench b;
    // The problems are joined into one string and compared with an empty one, so a failure prints
    // the complete list instead of stopping at the first entry.
    EXPECT_EQ(lab::testfit::wholeTextProblems(b.form.get()).join(QStringLiteral("\n")).toStdString(), "");
    QWidget* schematic = b.child<QWidget>(QStringLiteral("Picture1"));
    EXPECT_EQ(lab::testfit::widgetsOverPictureTexts(schematic, lab::assetPath(QStringLiteral("pictures/Picture1.svg")))
                  .join(QStringLiteral("\n"))
                  .toStdString(),
              "");
}

// Places are given in twips and converted by `twipsRect`, the expected rectangle being built by
// the same conversion for every control. Geometry in Qt is relative to the parent widget, so the
// controls on the form and those on the schematic are listed apart.
TEST(RfampBench, ControlsStandAtTheirPlaces)
{
    Bench b;
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    const Place onForm[] = {
        {"Picture1", 330, 0, 11610, 6315},   {"SA1", 5130, 6480, 1485, 1575},     {"SA2", 6735, 6480, 1485, 1575},
        {"SA3", 8340, 6450, 1575, 1620},     {"SA4", 5130, 8580, 1485, 1575},     {"SA5", 6735, 8550, 1575, 1620},
        {"SA6", 8430, 8550, 1485, 1575},     {"SAPower", 10245, 7280, 465, 1305}, {"Shape4", 10290, 6810, 375, 375},
        {"Picture29", 10050, 8640, 765, 540}, {"Picture28", 10050, 9660, 765, 540}, {"Text1", 12270, 0, 2925, 6285},
        {"Label13", 10980, 10095, 3495, 550}, {"Label14", 11010, 10080, 3495, 550},
    };
    for (const Place& p : onForm)
        EXPECT_EQ(b.child<QWidget>(QString::fromUtf8(p.name))->geometry(),
                  lab::twipsRect(p.left, p.top, p.width, p.height))
            << p.name;
    const Place onSchematic[] = {
        {"Command1", 5970, 4380, 1725, 435},   {"Command(1)", 5400, 4890, 1425, 345},
        {"Command(2)", 6960, 4890, 1425, 345}, {"Command(3)", 5400, 5340, 1425, 345},
        {"Command(4)", 6960, 5340, 1425, 345}, {"Command(5)", 6090, 5790, 1425, 345},
    };
    for (const Place& p : onSchematic) {
        QWidget* w = b.child<QWidget>(QString::fromUtf8(p.name));
        // The parent is checked before the rectangle, because the same numbers under another
        // parent would put the button elsewhere on the screen.
        EXPECT_EQ(w->parentWidget()->objectName(), QStringLiteral("Picture1")) << p.name;
        EXPECT_EQ(w->geometry(), lab::twipsRect(p.left, p.top, p.width, p.height)) << p.name;
    }
    // Every control inside the client area; the knobs inside their holders.
    const QRect client = b.form->client()->rect();
    // Only direct children are compared: a deeper widget's geometry is in its own parent's
    // coordinates and could not be tested against the client rectangle.
    for (QWidget* w : b.form->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_EQ(b.form->knob(1)->parentWidget()->objectName(), QStringLiteral("Picture29"));
    EXPECT_EQ(b.form->knob(2)->parentWidget()->objectName(), QStringLiteral("Picture28"));
    // Every fragment lies in the schematic, with the tooltip of what its switch's next click does.
    for (const auto& s : kSwitches)
        for (const auto& pos : s.fragments)
            for (int f : pos) {
                EXPECT_EQ(b.picture(f)->parentWidget()->objectName(), QStringLiteral("Picture1")) << f;
            }
    EXPECT_EQ(b.picture(2)->toolTip(), QStringLiteral("Включить режим \"преселектор\""));
    EXPECT_EQ(b.picture(5)->toolTip(), QStringLiteral("Включить апериодическую  нагрузку без коррекции"));
    EXPECT_EQ(b.picture(11)->toolTip(), QStringLiteral("Включить режим \"Апериодический УРЧ\""));
    EXPECT_EQ(b.picture(27)->toolTip(), QStringLiteral("Включить источник питания"));
    EXPECT_EQ(b.picture(30)->toolTip(), QStringLiteral("Выключить источник питания"));
}

// Two-position switches toggle; SA3 and SA5 step 5 → 4 → 3 → 2 → 1 → 5.
TEST(RfampBench, EverySwitchStepsWithItsPicturesAndFragments)
{
    // `walk` ends with the start position, so each case runs through a full cycle. SA3, for
    // example, starts at 5 and needs five clicks, 4, 3, 2, 1, 5, while SA4 starts at 2 and needs
    // two, 1 and 2.
    struct Case {
        int sw;
        std::vector<int> walk;  // positions after each click, from the start
    };
    const Case cases[] = {
        {1, {2, 1}}, {2, {2, 1}}, {3, {4, 3, 2, 1, 5}}, {4, {1, 2}}, {5, {4, 3, 2, 1, 5}}, {6, {2, 1}},
    };
    for (const Case& c : cases) {
        // A new bench for each switch puts the others at their start positions, which is what the
        // inner loop over `other` compares them with after every click.
        Bench b;
        for (int p : c.walk) {
            b.click(c.sw);
            EXPECT_EQ(b.bench.Position(c.sw), p) << "SA" << c.sw;
            expectShows(b, c.sw, p);
            for (int other = 1; other <= 6; ++other)
                if (other != c.sw) { EXPECT_EQ(b.bench.Position(other), kStart[other]) << "SA" << other; }
        }
    }
}

// With SA3 at 5 a click on SA4 still moves the switch, from 2 to 1, but makes no sound. Position
// and sound are therefore checked separately.
TEST(RfampBench, SA4IsSilentWhileSA3HoldsTheTank)
{
    Bench b;
    b.click(4);
    EXPECT_EQ(b.bench.SwitchSA4, 1);
    EXPECT_TRUE(b.sounds.isEmpty());
    // A click on SA1 under the same conditions does sound, which shows that the silence belongs to
    // SA4 and not to the bench as a whole.
    b.click(1);
    EXPECT_EQ(b.sounds, QStringList{QStringLiteral("click.WAV")});
    b.sounds.clear();
    b.click(3);  // 5 → 4: SA4 sounds again
    b.click(4);
    // Two sounds are expected, one from SA3 leaving 5 and one from SA4 after it. SA4 has then been
    // clicked twice in all, so it is back at 2.
    EXPECT_EQ(b.sounds, (QStringList{QStringLiteral("click.WAV"), QStringLiteral("click.WAV")}));
    EXPECT_EQ(b.bench.SwitchSA4, 2);
}

TEST(RfampBench, KnobsSetTheirAnglesCapacitancesAndLabels)
{
    // The half-degree cases pin rounding to the even neighbour: 90.5 gives 90 but 91.5 gives 92.
    // Capacitance is 20 pF plus 1 pF per degree, taken from the rounded angle, so 91.5 leads to
    // 112 pF and not 111.5 pF.
    struct Case {
        int knob;
        double position;
        int angle;
        float capacitance;
    };
    const Case cases[] = {
        {1, 180, 180, 200e-12f}, {1, 90, 90, 110e-12f}, {1, 90.5, 90, 110e-12f}, {1, 91.5, 92, 112e-12f},
        {2, 180, 180, 200e-12f}, {2, 45, 45, 65e-12f},
    };
    for (const Case& c : cases) {
        Bench b;
        b.power();
        b.setSwitch(5, 4);  // a load tap: the stage has an output
        // The power-on and the switch clicks have sounded by now; clearing the list leaves only
        // what the knob itself might add.
        b.sounds.clear();
        const float before = b.bench.VoltmeterReading;
        b.form->knob(c.knob)->turnTo(c.position);
        EXPECT_EQ(b.bench.KnobAngle[size_t(c.knob)], c.angle) << c.position;
        EXPECT_EQ(caption(b, c.knob == 1 ? "Label11" : "Label8"), QString::number(c.angle));
        // The expected value repeats the model's mixed precision: the sum is formed in double from
        // the single-precision 20 pF and rounded to float once at the end. Doing the sum in float
        // could change the last bit and fail this exact comparison.
        EXPECT_EQ(c.knob == 1 ? b.bench.TankCapacitance : b.bench.PreselectorCapacitance,
                  float(1e-12 * c.angle + double(20e-12f))) << c.position;
        // The tolerance of 1e-18 F is finer than the gap between neighbouring floats at these
        // sizes, about 7e-18 at 110 pF, so this too demands the very float written in the table of
        // cases.
        EXPECT_NEAR(c.knob == 1 ? b.bench.TankCapacitance : b.bench.PreselectorCapacitance, c.capacitance, 1e-18);
        // The other knob keeps 0°.
        EXPECT_EQ(b.bench.KnobAngle[size_t(3 - c.knob)], 0);
        // C11 retunes the tank: the reading at 100 kHz moves; C1 with SA1 at 1 leaves it.
        if (c.knob == 1) { EXPECT_NE(b.bench.VoltmeterReading, before); }
        if (c.knob == 2) { EXPECT_EQ(b.bench.VoltmeterReading, before); }
        EXPECT_TRUE(b.sounds.isEmpty()) << "the knobs are silent";
    }
}

TEST(RfampBench, PowerOnDrawsAnInstanceAndShowsTheSupply)
{
    Bench b;
    // A filled flag and an entered current are planted before the power-on, so that the checks
    // below can tell what it clears, the current, from what it keeps, the flag.
    b.report.TableFilled[2] = 1;
    b.report.ReportRecord.Ik_E[1] = 5;
    b.power();
    EXPECT_EQ(b.bench.SwitchPower, 1);
    expectPowerShows(b, true);
    EXPECT_EQ(b.sounds, QStringList{QStringLiteral("finish.WAV")});
    // The expected caption formats the number with `vbStr`, so its spacing follows that function
    // and not a literal in this test.
    EXPECT_EQ(caption(b, "Label12"), QStringLiteral("Eк= +%1 В").arg(QString::fromStdString(
                                         lab::vbStr(b.bench.SupplyVoltageSetting))));
    EXPECT_GE(b.bench.SupplyVoltageSetting, 1);
    EXPECT_EQ(b.report.ReportRecord.Model.SupplyVoltageSetting, b.bench.SupplyVoltageSetting);
    EXPECT_EQ(b.report.ReportRecord.Ik_E[1], 0.0f);
    // The record counts from 1 and the bench's reference arrays from 0, so `Ik_P[1]` pairs with
    // `RefIk[0]`. The non-zero check after it rules out two untouched zeros passing as equal.
    EXPECT_EQ(b.report.ReportRecord.Ik_P[1], b.bench.RefIk[0]);
    EXPECT_NE(b.bench.RefIk[0], 0.0f);
    EXPECT_EQ(b.report.TableFilled[2], 1);  // the power switch leaves the finalisation flags
    EXPECT_FALSE(b.child<QWidget>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(caption(b, "Label22"), QString::fromStdString(b.bench.Label22));
    EXPECT_NE(caption(b, "Label22"), QStringLiteral("U"));

    // A fixed seed reproduces the instance.
    Bench again;
    // The second bench gets the same default seed, so the draws must agree. Three drawn values and
    // one computed expected current are compared exactly, which also catches a change in the order
    // of the draws.
    again.power();
    EXPECT_EQ(again.bench.SupplyVoltageSetting, b.bench.SupplyVoltageSetting);
    EXPECT_EQ(again.bench.CurrentGain, b.bench.CurrentGain);
    EXPECT_EQ(again.bench.TankInductance, b.bench.TankInductance);
    EXPECT_EQ(again.report.ReportRecord.Ik_P[2], b.report.ReportRecord.Ik_P[2]);
}

// Moves switches, both knobs, the attenuator and the voltmeter range away from the start, then
// switches off and on. The reset belongs to the power-on, so SA3 must still be at 2 in between.
TEST(RfampBench, PowerOnReturnsEveryControlToTheStartWithTheModel)
{
    Bench b;
    b.power();
    b.setSwitch(1, 2);
    b.setSwitch(3, 2);
    b.setSwitch(5, 3);
    b.form->knob(1)->turnTo(120);
    b.form->knob(2)->turnTo(33);
    b.pressRow("LabelAtt", 5);
    b.pressRow("LabelVoltmeter", 2);
    b.power();  // off
    EXPECT_EQ(b.bench.Position(3), 2);  // power-off moves no switch
    b.power();  // on again
    expectControlsAtStart(b);
    expectPowerShows(b, true);
}

TEST(RfampBench, PowerOffKeepsTheReadingAndClearsTheButtonsAndSupply)
{
    Bench b;
    b.power();
    // Level and load tap are raised first because the test needs a reading above zero: "unchanged"
    // would prove nothing if it had been 0 all along. The ASSERT lines stop the test if that
    // condition, or an enabled button, is lacking.
    b.pressRow("LabelAtt", 5);  // 10 mV
    b.setSwitch(5, 4);
    const float reading = b.bench.VoltmeterReading;
    ASSERT_GT(reading, 0.0f);
    const QString display = caption(b, "Label22");
    ASSERT_FALSE(enabledCommands(b).empty());
    b.sounds.clear();
    b.power();
    EXPECT_EQ(b.bench.SwitchPower, 2);
    expectPowerShows(b, false);
    EXPECT_EQ(b.powerOffs, 1);
    EXPECT_EQ(b.sounds, QStringList{QStringLiteral("finish.WAV")});
    EXPECT_TRUE(enabledCommands(b).empty());
    EXPECT_EQ(caption(b, "Label12"), QString());
    // The update at power-off empties the caption and disables the buttons but leaves the last
    // reading alone; the comparison is exact because nothing may be computed anew.
    EXPECT_EQ(b.bench.VoltmeterReading, reading);
    EXPECT_EQ(caption(b, "Label22"), display);
    // Switches still work with the power off; the buttons stay disabled.
    b.click(1);
    EXPECT_EQ(b.bench.SwitchSA1, 2);
    EXPECT_TRUE(enabledCommands(b).empty());
}

// The constructor argument 1 selects review mode. The power picture is then disabled, so the click
// has no effect at all: no change of `SwitchPower`, no lamp, no sound.
TEST(RfampBench, ReviewModeLocksThePowerAndOpensTheReportButton)
{
    Bench b(1);
    EXPECT_FALSE(b.picture(36)->isEnabled());
    EXPECT_TRUE(b.child<QWidget>(QStringLiteral("Command1"))->isEnabled());
    b.power();
    EXPECT_EQ(b.bench.SwitchPower, 2);
    expectPowerShows(b, false);
    EXPECT_TRUE(b.sounds.isEmpty());
}

// The table buttons follow the set-up of each table on every event.
TEST(RfampBench, TableButtonsFollowTheSetUp)
{
    Bench b;
    b.power();
    // Start: 1 µV at 100 kHz, SA5 at 5.
    EXPECT_EQ(enabledCommands(b), (std::set<int>{2, 3}));
    b.pressRow("LabelAtt", 5);  // 10 mV: table 2 needs another level
    EXPECT_EQ(enabledCommands(b), (std::set<int>{3}));
    // At 10 mV, moving SA5 from 5 to 4 opens table 1. Table 3 remains open in both positions.
    b.setSwitch(5, 4);
    EXPECT_EQ(enabledCommands(b), (std::set<int>{1, 3}));
    // SA2 at 2 closes table 3 but not table 1, which stays open for both bias dividers.
    b.setSwitch(2, 2);
    EXPECT_EQ(enabledCommands(b), (std::set<int>{1}));
    b.setSwitch(2, 1);
    // 20 mV at 1000 kHz: table 4.
    b.form->generator().HScrU->setValue(2000);
    b.pressRow("LabelF", 3);
    EXPECT_EQ(b.bench.GeneratorFrequency, 1e6f);
    EXPECT_EQ(enabledCommands(b), (std::set<int>{2, 3, 4}));
    // Moving slightly off 1000 kHz is enough to close table 4, whereas tables 2 and 3 stay open.
    b.form->generator().HScrF->setValue(1001);
    EXPECT_EQ(enabledCommands(b), (std::set<int>{2, 3}));
    // Table 2 with C11 away from 0°.
    b.form->knob(1)->turnTo(10);
    EXPECT_EQ(enabledCommands(b), (std::set<int>{3}));
    b.form->knob(1)->turnTo(0);
    // An aperiodic load at 10 mV: table 5.
    b.pressRow("LabelAtt", 5);
    b.setSwitch(3, 1);
    EXPECT_EQ(enabledCommands(b), (std::set<int>{5}));
    b.setSwitch(6, 2);
    EXPECT_TRUE(enabledCommands(b).empty());
    // The presses reach the report side's hook.
    b.setSwitch(6, 1);
    int pressed = 0;
    // The lambda captures the local `pressed` by reference, so the hook is valid only within this
    // test. The click goes to the real button, which has to be enabled first; that is why SA6 was
    // returned to 1.
    b.form->onTablePress = [&](int t) { pressed = t; };
    lab::testinput::clickMiddle(b.command(5));
    EXPECT_EQ(pressed, 5);
}

TEST(RfampBench, GeneratorBandsLevelsAndRanges)
{
    Bench b;
    b.pressRow("LabelAtt", 6);
    EXPECT_EQ(b.form->generator().AttenuatorMultiplier, 100);
    // The maximum depends on the attenuator row, so it is read from the scroll bar after the
    // press. With multiplier 100 the caption reaches 1000000 µV, which the model holds as 1 V.
    b.form->generator().HScrU->setValue(b.form->generator().HScrU->max());
    EXPECT_EQ(caption(b, "Label9"), QStringLiteral(" 1000000"));
    EXPECT_EQ(b.bench.GeneratorLevel, 1.0f);
    b.pressRow("LabelF", 5);
    EXPECT_EQ(b.bench.GeneratorFrequency, 1e7f);
    EXPECT_EQ(caption(b, "LblF"), QStringLiteral("10000"));
    b.pressRow("LabelVoltmeter", 4);
    EXPECT_EQ(b.bench.FullScale, 0.1f);
    b.pressRow("LabelDigVoltmeter", 1);
    EXPECT_EQ(b.bench.DigitalMultiplier, 1000);
    // The modulation is shown only.
    b.power();
    // The reading is taken after the power-on, which has itself put the level and ranges back to
    // the start, so that only the two modulation scroll bars can alter it.
    const float reading = b.bench.VoltmeterReading;
    b.form->generator().HScrM->setValue(30);
    b.form->generator().HScrFmod->setValue(1000);
    EXPECT_EQ(caption(b, "Label15"), QStringLiteral(" 30"));
    EXPECT_EQ(b.bench.VoltmeterReading, reading);
}

TEST(RfampBench, StageMenuShowsDescriptionHintsAndMessages)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Описание.txt"));
    {
        // The inner block closes the file before the form is built, so that all bytes are on disk
        // when it is read. The text is stored in code page 1251 with CR LF line ends.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(lab::utf8ToCp1251("Стенд УРЧ.\r\nПереключатель SA1 -\r\n вход.")));
    }
    Bench b(0, 1, file);
    lab::MessageBoxRecorder boxes;
    QAction* item1 = b.action(QStringLiteral("MnuЭтап(1)"));
    EXPECT_EQ(item1->text(), QStringLiteral("1. Описание макета"));
    item1->trigger();
    EXPECT_TRUE(b.form->description()->isVisible());
    // The lines are joined with nothing between them: "УРЧ." runs straight into "Переключатель",
    // and the space before "вход" is there only because the third line of the file begins with
    // one.
    EXPECT_EQ(b.form->description()->text(), QStringLiteral("Стенд УРЧ.Переключатель SA1 - вход."));
    EXPECT_EQ(boxes.count(), 0);
    // Calling the handler a second time closes the box again, and it has to take the menu mark off
    // as well, as no menu action was triggered here.
    b.form->MnuЭтап_Click(1);
    EXPECT_FALSE(b.form->description()->isVisible());
    EXPECT_FALSE(item1->isChecked());

    b.action(QStringLiteral("MnuЭтап(3)"))->trigger();
    b.action(QStringLiteral("MnuЭтап(5)"))->trigger();
    EXPECT_TRUE(b.action(QStringLiteral("MnuЭтап(3)"))->isChecked());
    EXPECT_TRUE(b.action(QStringLiteral("MnuЭтап(5)"))->isChecked());
    EXPECT_TRUE(b.child<QWidget>(QStringLiteral("Label18"))->isVisible());
    EXPECT_FALSE(b.child<QWidget>(QStringLiteral("Label14"))->isVisible());
    // The assertion guards the indexing below. The number in a box title is one less than the menu
    // index, so item 3 gives "Этап 2" and item 5 gives "Этап 4".
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.messages()[0].title, QStringLiteral("Этап 2"));
    EXPECT_TRUE(boxes.messages()[0].text.startsWith(
        QStringLiteral(" 2. Измерение нормированной резонансной характеристики:\r\n\r\nа) установить")));
    EXPECT_EQ(boxes.messages()[1].title, QStringLiteral("Этап 4"));
    EXPECT_EQ(boxes.messages()[1].icon, lab::MsgIcon::Information);
    // Choosing item 3 again takes its mark back. That hides the hint and adds no message box, so
    // the count stays at 2.
    b.action(QStringLiteral("MnuЭтап(3)"))->trigger();
    EXPECT_FALSE(b.child<QWidget>(QStringLiteral("Label18"))->isVisible());
    EXPECT_EQ(boxes.count(), 2);

    // A power-on hides the hints and keeps the marks and the description box.
    b.form->MnuЭтап_Click(6);
    b.form->MnuЭтап_Click(1);
    EXPECT_TRUE(b.child<QWidget>(QStringLiteral("Label19"))->isVisible());
    b.power();
    EXPECT_FALSE(b.child<QWidget>(QStringLiteral("Label19"))->isVisible());
    EXPECT_TRUE(b.action(QStringLiteral("MnuЭтап(6)"))->isChecked());
    EXPECT_TRUE(b.form->description()->isVisible());

    // The empty element 0 lets the array index equal the menu number.
    const char* captions[7] = {"",
                               "1. Описание макета",
                               "2. Влияние режима работы транзистора на АЧХ УРЧ",
                               "3. Нормированная резонансная характеристика УРЧ",
                               "4. Влияние нагрузок на АЧХ контура УРЧ",
                               "5. Исследование селективности УРЧ",
                               "6. Исследование апериодического УРЧ"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(b.action(QStringLiteral("MnuЭтап(%1)").arg(k))->text(), QString::fromUtf8(captions[k]));
}

// A description that is missing, empty, huge, without line ends or with
// bytes outside the code page is shown or left empty; the power-on goes on.
TEST(RfampBench, BadDescriptionsNeverStopTheBench)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool write;
    };
    // Byte 0xE0 is "а", U+0430, in code page 1251, so 5000 bytes must become 5000 letters. 0x98
    // has no character there. The explicit length 8 keeps the zero byte inside the array; without
    // it the text would end after two bytes.
    const Case cases[] = {
        {"missing", {}, false},
        {"empty", {}, true},
        {"huge", QByteArray(3 << 20, 'x'), true},
        {"no line ends", QByteArray(5000, '\xE0'), true},
        {"outside the code page", QByteArray("\x98\x98\0\x01 abc", 8), true},
    };
    for (const Case& c : cases) {
        const QString file = dir.filePath(QString::fromUtf8(c.name));
        // With `write` false no file is made and the bench gets a path that does not exist, unlike
        // the empty case, where the file exists with no bytes.
        if (c.write) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        Bench b(0, 3, file);
        b.power();
        EXPECT_EQ(b.bench.SwitchPower, 1) << c.name;
        EXPECT_NE(b.bench.SupplyVoltageSetting, 0) << c.name;
        const QString text = b.form->description()->text();
        if (!c.write || c.bytes.isEmpty()) { EXPECT_TRUE(text.isEmpty()) << c.name; }
        if (QByteArray(c.name) == "no line ends") { EXPECT_EQ(text, QString(5000, QChar(0x0430))); }
        // Only the tail is compared, so the test does not fix what the unassigned and control
        // bytes turn into, just that the readable text after them survives the zero byte.
        if (QByteArray(c.name) == "outside the code page") { EXPECT_TRUE(text.endsWith(QStringLiteral(" abc"))) << text.toStdString(); }
    }
}

TEST(RfampBench, LiteratureAndHelpMenus)
{
    Bench b;
    lab::MessageBoxRecorder boxes;
    // The handler is called directly, without going through the menu. The last check makes sure
    // that neither showing the literature nor setting the help page ends the program.
    b.form->mnuЛит_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Литература"));
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Перед выполнением работы необходимо изучить следующие материалы:\r\n"
                             "1. Конспект лекций по дисциплине РПрУ. Часть 1 \r\n"
                             "2. Лабораторная работа ' ТРАНЗИСТОРНЫЕ УСИЛИТЕЛИ РАДИОСИГНАЛОВ'"));
    EXPECT_EQ(b.shell.texts.helpPage, QStringLiteral("Rfamp.htm"));
    EXPECT_EQ(b.ended, 0);
}

}  // namespace
}  // namespace rfamplifier
