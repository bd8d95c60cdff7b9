// The band-pass bench form driven as a student would: switches clicked,
// generator and voltmeter rows pressed, menus chosen.
#include "platform/core/RandomSource.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Twips.h"
#include "shell/core/benchkit/BenchRules.h"
#include "trainers/bandpassamps/tests/forms_support.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace bandpassamps {
namespace {

using formtest::Bench;
using formtest::kSwitches;

std::set<int> enabledCommands(const Bench& b) { return b.enabledCommands(kTableCount); }

void expectShows(const Bench& b, int sw, int p) { b.expectShows(sw, p); }

// The colour in the middle of the lamp as drawn.
QColor lampColour(const Bench& b)
{
    QWidget* lamp = b.child<QWidget>(QStringLiteral("Shape4"));
    // grab() renders the widget into an image, so the tests read the painted pixel and would
    // notice a lamp whose state changed without its drawing.
    const QImage img = lamp->grab().toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

TEST(BandPassBench, StartState)
{
    Bench b;
    EXPECT_EQ(b.form->windowTitle(),
              QStringLiteral("Виртуальная лабораторная работа \"Транзисторные полосовые усилители\""));
    for (int n = 1; n <= kTableCount; ++n) {
        EXPECT_FALSE(b.command(n)->isEnabled()) << n;
        EXPECT_EQ(b.command(n)->text(), QStringLiteral("Таблица %1").arg(n));
        EXPECT_EQ(b.command(n)->toolTip(), QStringLiteral("Перейти к заполнению таблицы %1").arg(n));
    }
    EXPECT_FALSE(b.child<QWidget>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_FALSE(b.child<QWidget>(QStringLiteral("Command2"))->isEnabled());
    EXPECT_EQ(b.child<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Посмотреть  часть 1 отчёта"));
    EXPECT_EQ(b.child<QPushButton>(QStringLiteral("Command2"))->text(), QStringLiteral("Посмотреть  часть 2 отчёта"));
    for (const char* hint : {"Label13", "Label14", "Label17", "Label18", "Label32", "Label33"})
        EXPECT_FALSE(b.child<QWidget>(QString::fromUtf8(hint))->isVisible()) << hint;

    // Element 0 is a filler so that the array is indexed by switch number. SA4, SA6 and SA9 start
    // at position 2, the others at 1.
    const int start[11] = {0, 1, 1, 1, 2, 1, 2, 1, 1, 2, 1};
    for (int sw = 1; sw <= kSwitchCount; ++sw) {
        EXPECT_EQ(b.bench.Position(sw), start[sw]) << "SA" << sw;
        expectShows(b, sw, start[sw]);
        EXPECT_TRUE(b.shownPicture(sw)->isEnabled()) << "SA" << sw;
        EXPECT_EQ(b.shownPicture(sw)->toolTip(), QStringLiteral("SA%1").arg(sw));
        EXPECT_EQ(b.child<lab::LabLabel>(QStringLiteral("LabelSA%1").arg(sw))->caption(), QStringLiteral("SA%1").arg(sw));
    }
    EXPECT_EQ(b.bench.SwitchSA9, 2);
    EXPECT_FALSE(b.form->lamp().isOn());
    EXPECT_EQ(lampColour(b), QColor(255, 0, 0));

    EXPECT_EQ(b.child<lab::LabLabel>(QStringLiteral("LblF"))->caption(), QStringLiteral("100"));
    EXPECT_EQ(b.child<lab::LabLabel>(QStringLiteral("Label9"))->caption(), QStringLiteral(" 1"));
    EXPECT_EQ(b.bench.GeneratorFrequency, 100.0f);
    // The level is held in volts while Label9 shows microvolts: 1e-6 is captioned " 1", with its
    // leading space.
    EXPECT_EQ(b.bench.GeneratorLevel, 1e-6f);
    EXPECT_EQ(b.bench.FullScale, 3.16f);
    EXPECT_EQ(b.bench.DigitalMultiplier, 1);
    EXPECT_EQ(b.bench.VoltmeterReading, 0.0f);
    EXPECT_TRUE(b.action(QStringLiteral("MnuАналоговый"))->isChecked());
    EXPECT_FALSE(b.action(QStringLiteral("MnuЦифровой"))->isChecked());
    EXPECT_TRUE(b.form->voltmeters().analogPanel()->isVisible());
    EXPECT_FALSE(b.form->voltmeters().digitalPanel()->isVisible());
    EXPECT_EQ(b.child<lab::LabLabel>(QStringLiteral("Label22"))->toolTip(), QStringLiteral("Уровень НЧ сигнала"));
}

TEST(BandPassBench, ControlsStandAtTheirPlaces)
{
    Bench b;
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    const Place places[] = {
        {"Picture1", 0, 0, 14655, 6435},      {"SA1", 5220, 6555, 465, 1305},   {"SA2", 5925, 6555, 1575, 1620},
        {"SA3", 7755, 6555, 1485, 1620},      {"SA4", 9540, 6555, 465, 1305},   {"SA5", 10290, 6555, 465, 1305},
        {"SA6", 5220, 8745, 465, 1305},       {"SA7", 6055, 8745, 465, 1305},   {"SA8", 6885, 8650, 1485, 1620},
        {"SA9", 8670, 8745, 465, 1305},       {"SA10", 10290, 8745, 465, 1305}, {"Shape4", 9480, 8640, 375, 375},
    };
    // The table is in twips and geometry() in pixels; twipsRect converts the expected place, so
    // the comparison is made in pixels.
    for (const Place& p : places)
        EXPECT_EQ(b.child<QWidget>(QString::fromUtf8(p.name))->geometry(),
                  lab::twipsRect(p.left, p.top, p.width, p.height))
            << p.name;
    // Every control inside the client area, none hidden under another panel.
    const QRect client = b.form->client()->rect();
    // Only direct children are taken, because geometry() is relative to the parent: for them it is
    // in the client's own coordinates, for nested widgets it would not be.
    for (QWidget* w : b.form->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
    // The table and report-view buttons and the hints lie in the schematic's free corner.
    for (const char* name : {"Command(1)", "Command(2)", "Command(6)", "Command1", "Command2", "Label13", "Label33"}) {
        const QRect g = lab::twipsGeometry(b.child<QWidget>(QString::fromUtf8(name)));
        // The left limit has a slack of 15 twips, which makes it 11285; the right and bottom
        // limits are the edges of Picture1, 14655 and 6435.
        EXPECT_GE(g.left(), 11300 - 15) << name;
        EXPECT_LE(g.right(), 14655) << name;
        EXPECT_LE(g.bottom(), 6435) << name;
    }
    // Every fragment lies inside the schematic.
    for (const auto& s : kSwitches)
        for (const auto& pos : s.fragments)
            for (int f : pos) {
                QWidget* w = b.child<QWidget>(QStringLiteral("Picture%1").arg(f));
                // The check is on parentage: Qt clips a child widget to its parent, so a fragment
                // owned by Picture1 cannot be drawn outside it.
                EXPECT_EQ(w->parentWidget()->objectName(), QStringLiteral("Picture1")) << f;
            }
}

// Each stack cycles through its positions; pictures and fragments follow.
TEST(BandPassBench, EverySwitchCyclesWithItsPicturesAndFragments)
{
    Bench b;
    for (const auto& s : kSwitches) {
        if (s.sw == 3) continue;  // SA3 locks others; its own test below
        const int n = int(s.pictures.size());
        // As many clicks as there are pictures bring a switch back to its first position, so the
        // next one is tried with the others where they started.
        for (int k = 0; k < n; ++k) {
            const int before = b.bench.Position(s.sw);
            b.click(s.sw);
            // Positions count from 1 and wrap after n: with n = 3, position 2 gives 2 % 3 + 1 = 3
            // and position 3 gives 3 % 3 + 1 = 1.
            const int expected = before % n + 1;
            EXPECT_EQ(b.bench.Position(s.sw), expected) << "SA" << s.sw;
            expectShows(b, s.sw, expected);
        }
    }
    b.click(3);
    expectShows(b, 3, 2);
    b.click(3);
    expectShows(b, 3, 3);
    b.click(3);
    expectShows(b, 3, 1);
}

TEST(BandPassBench, SwitchesWriteTheirModelValues)
{
    Bench b;
    b.click(9);  // power on: an instance
    b.setSwitch(2, 4);
    // The value arrays are indexed by the switch position itself, so position 4 reads element 4
    // and not element 3.
    EXPECT_EQ(b.bench.NeutralisationCapacitance, b.bench.NeutralisationCapacitorValues[4]);
    b.setSwitch(4, 1);
    EXPECT_EQ(b.bench.NeutralisationOn, 1);
    b.setSwitch(5, 2);
    EXPECT_EQ(b.bench.CollectorTap, 0.1f);
    b.setSwitch(6, 1);
    // Position 1 of SA6 adds the extra capacitance to the base value. The sum is formed from the
    // bench's own fields, so the test holds for whatever values they have.
    EXPECT_EQ(b.bench.CouplingCapacitance, b.bench.CouplingCapacitanceBase + b.bench.CouplingCapacitanceExtra);
    b.setSwitch(7, 2);
    EXPECT_EQ(b.bench.LoadTap, 0.1f);
    b.setSwitch(8, 3);
    EXPECT_EQ(b.bench.LoadResistance, b.bench.R7);
    EXPECT_EQ(b.bench.LoadCapacitance, b.bench.LoadCapacitanceValues[3]);
}

TEST(BandPassBench, FilterTopologyForcesAndLocksSA1SA4SA10)
{
    Bench b;
    // The three switches are first moved to the opposite of what the filter forces, SA1 to 2, SA4
    // to 1 and SA10 to 2; from the start positions the forcing would change nothing and the test
    // would prove nothing.
    b.setSwitch(1, 2);
    b.setSwitch(4, 1);
    b.setSwitch(10, 2);
    b.click(3);  // two-circuit filter
    EXPECT_EQ(b.bench.CircuitMode, 2);
    for (auto [sw, p] : {std::pair{1, 1}, std::pair{4, 2}, std::pair{10, 1}}) {
        EXPECT_EQ(b.bench.Position(sw), p) << "SA" << sw;
        expectShows(b, sw, p);
        const auto& s = kSwitches[size_t(sw - 1)];
        // Every picture of the stack has to be disabled, not just the shown one, or the switch
        // would become clickable again as soon as another picture came up.
        for (int pic : s.pictures) EXPECT_FALSE(b.picture(pic)->isEnabled()) << pic;
        b.click(sw);  // a locked picture ignores the mouse
        EXPECT_EQ(b.bench.Position(sw), p) << "SA" << sw;
        expectShows(b, sw, p);
    }
    EXPECT_EQ(b.bench.NeutralisationOn, 0);
    b.click(3);  // three-circuit filter keeps the locks
    EXPECT_EQ(b.bench.CircuitMode, 3);
    EXPECT_FALSE(b.shownPicture(1)->isEnabled());
    b.click(3);  // back to the single circuit: clickable at 1, 2, 1
    EXPECT_EQ(b.bench.CircuitMode, 1);
    for (int sw : {1, 4, 10}) EXPECT_TRUE(b.shownPicture(sw)->isEnabled()) << "SA" << sw;
    // Leaving the filter frees the switches but does not bring back their earlier positions: SA1
    // was at 2 before the filter and stays at the forced 1.
    EXPECT_EQ(b.bench.SwitchSA1, 1);
    EXPECT_EQ(b.bench.SwitchSA4, 2);
    EXPECT_EQ(b.bench.SwitchSA10, 1);
    b.click(1);
    EXPECT_EQ(b.bench.SwitchSA1, 2);
}

TEST(BandPassBench, PowerOnLightsTheLampAndDrawsAReadingPowerOffClearsIt)
{
    Bench b;
    int offs = 0;
    b.form->onPowerOff = [&] { ++offs; };
    b.pressRow("LabelF", 2);  // 300 .. 1000 kHz
    // On this range the scroll bar counts tenths of a kilohertz, so 4650 stands for 465.0 kHz. The
    // row has to be pressed before the value is set, since the value is read within the chosen
    // range.
    b.child<lab::LabScrollBar>(QStringLiteral("HScrF"))->setValue(4650);
    b.pressRow("LabelAtt", 5);  // 10 mV
    EXPECT_EQ(b.bench.GeneratorFrequency, 465.0f);
    EXPECT_EQ(b.bench.GeneratorLevel, 0.01f);
    EXPECT_EQ(b.bench.VoltmeterReading, 0.0f);  // off

    b.click(9);
    EXPECT_EQ(b.bench.SwitchSA9, 1);
    EXPECT_TRUE(b.form->lamp().isOn());
    EXPECT_EQ(lampColour(b), QColor(0, 128, 0));
    // A non-zero ModelL shows that power-on wrote drawn parameters into the report record as well
    // as using them for the bench.
    EXPECT_NE(b.report.ReportRecord.Model.ModelL, 0.0f);  // the instance went into the record
    EXPECT_GT(b.bench.VoltmeterReading, 0.0f);
    // Exact equality needs an unclipped reading. The start range is 3.16 V and the needle clips at
    // 1.1 times full scale, about 3.48 V, so at 10 mV this holds for gains up to roughly 347.
    EXPECT_EQ(b.bench.VoltmeterReading, b.bench.StageGain(465.0f) * 0.01f);

    // The flag is planted by hand so that the power-off below has something to clear; without it
    // the later check for 0 would pass whatever power-off did.
    b.report.TableFilled[2] = 1;
    b.click(9);
    EXPECT_EQ(b.bench.SwitchSA9, 2);
    EXPECT_FALSE(b.form->lamp().isOn());
    EXPECT_EQ(lampColour(b), QColor(255, 0, 0));
    EXPECT_EQ(b.bench.VoltmeterReading, 0.0f);
    EXPECT_EQ(b.child<lab::LabLabel>(QStringLiteral("Label22"))->caption(), QStringLiteral(" 0"));
    EXPECT_EQ(b.report.TableFilled[2], 0);
    // The callback runs once for the two clicks, so switching on does not call it.
    EXPECT_EQ(offs, 1);
    expectShows(b, 9, 2);
}

// Power-off discards the report's tables after the report parts are gone,
// but the names stay: a report saved after the next power-on is still the
// student's.
TEST(BandPassBench, PowerOffClearsTheTablesAndKeepsTheNames)
{
    Bench b;
    b.report.ReportRecord.Surname = "Петров";
    b.report.ReportRecord.Group = "РТ-12";
    b.click(9);
    // Power-on draws the instance, so the copy is taken after it; the last check compares with
    // this copy to show that clearing the tables leaves the model alone.
    const ModelParameters drawn = b.report.ReportRecord.Model;
    b.report.ReportRecord.T6_U_E[9] = 12.5f;
    b.report.ReportRecord.T5_F_SA8_3_SA6_2_P[1] = 400.0f;
    b.report.ReportRecord.SavedFlag = -1;
    // Starting from 0 makes the check strict: a callback that was never called, or was called
    // after the record was cleared, leaves 0 here instead of the planted 12.5.
    float atUnload = 0;
    b.form->onPowerOff = [&] { atUnload = b.report.ReportRecord.T6_U_E[9]; };
    b.click(9);
    EXPECT_EQ(atUnload, 12.5f);  // the parts unload before the record is cleared
    EXPECT_EQ(b.report.ReportRecord.T6_U_E[9], 0.0f);
    EXPECT_EQ(b.report.ReportRecord.T5_F_SA8_3_SA6_2_P[1], 0.0f);
    EXPECT_EQ(b.report.ReportRecord.SavedFlag, 0);
    EXPECT_EQ(b.report.ReportRecord.Surname.trimmed(), "Петров");
    EXPECT_EQ(b.report.ReportRecord.Group.trimmed(), "РТ-12");
    EXPECT_EQ(b.report.ReportRecord.Model, drawn);
}

TEST(BandPassBench, AFixedSeedReproducesTheInstanceAndItsReadings)
{
    auto measure = [](std::uint64_t seed) {
        // Each measurement builds its own bench, so two runs share nothing but the seed and an
        // equal result can come only from it.
        Bench b(0, seed);
        b.click(9);
        b.pressRow("LabelF", 2);
        std::vector<float> readings;
        // On range 2 these scroll values are 300, 400, 465, 500 and 800 kHz, so the readings
        // sample the response on both sides of 465 kHz as well as at it.
        for (int v : {3000, 4000, 4650, 5000, 8000}) {
            b.child<lab::LabScrollBar>(QStringLiteral("HScrF"))->setValue(v);
            readings.push_back(b.bench.VoltmeterReading);
        }
        return std::pair{b.report.ReportRecord.Model, readings};
    };
    const auto a = measure(7), again = measure(7), other = measure(8);
    EXPECT_EQ(a.first, again.first);
    // The floats are compared exactly: the same seed has to repeat the same arithmetic, not merely
    // land close.
    EXPECT_EQ(a.second, again.second);
    // Only the instances of the two seeds must differ; nothing is asked of the readings of seed 8.
    EXPECT_NE(a.first, other.first);
}

TEST(BandPassBench, GeneratorRowsAndVoltmeterPanels)
{
    Bench b;
    b.click(9);
    b.pressRow("LabelF", 2);
    // Pressing a range row sets the frequency at once, without a move of the scroll bar: row 4
    // alone gives 3000.
    b.pressRow("LabelF", 4);
    EXPECT_EQ(b.child<lab::LabLabel>(QStringLiteral("LblF"))->caption(), QStringLiteral("3000"));
    EXPECT_EQ(b.bench.GeneratorFrequency, 3000.0f);
    // Range 2 is chosen again before the scroll bar is set, because 4650 means 465.0 only there.
    b.pressRow("LabelF", 2);
    b.child<lab::LabScrollBar>(QStringLiteral("HScrF"))->setValue(4650);
    b.pressRow("LabelAtt", 6);
    EXPECT_EQ(b.child<lab::LabLabel>(QStringLiteral("Label9"))->caption(), QStringLiteral(" 100000"));
    EXPECT_EQ(b.bench.GeneratorLevel, 0.1f);

    // Analog range: full scale, and the needle of the reading.
    b.pressRow("LabelVoltmeter", 1);
    EXPECT_EQ(b.bench.FullScale, 0.00316f);
    EXPECT_LE(b.bench.VoltmeterReading, 1.1f * 0.00316f);  // clipped and written back
    // The previous range cut the reading to at most 1.1 * 0.00316, about 0.0035 V. Reaching 1.1 V
    // below therefore shows that a new range measures again from the gain and does not reuse the
    // value written back.
    b.pressRow("LabelVoltmeter", 6);
    EXPECT_EQ(b.bench.FullScale, 1.0f);
    // The display is written before the needle clips the reading: at 0.1 V
    // the stage gives more than 1.1 V.
    const std::string display = b.child<lab::LabLabel>(QStringLiteral("Label22"))->caption().toStdString();
    EXPECT_EQ(b.bench.VoltmeterReading, 1.1f);
    // The expected text is built from the gain times 0.1 V, before any clipping. Should the needle
    // be updated first, the display would show 1.1 V and this would fail.
    EXPECT_EQ(display, lab::bench::digitalDisplayText(b.bench.StageGain(465.0f) * 0.1f,
                                                      lab::bench::DigitalRule::StrOfFormatted));
    // Digital range мВ at 10 mV and the 3 V range: the display shows the reading in mV.
    b.pressRow("LabelAtt", 5);
    // At the 0.1 V level the reading could be clipped, so the level drops to 10 mV and the range
    // widens before the display and the reading are compared with each other.
    b.pressRow("LabelVoltmeter", 7);
    b.pressRow("LabelDigVoltmeter", 1);
    // A precondition for the display check: below full scale the needle has not clipped the
    // reading, so multiplying it by 1000 gives the number that was displayed. A reading of 0.5 V,
    // for example, would be shown from 500.
    EXPECT_LT(b.bench.VoltmeterReading, 3.16f);
    EXPECT_EQ(b.bench.DigitalMultiplier, 1000);
    EXPECT_EQ(b.child<lab::LabLabel>(QStringLiteral("Label22"))->caption().toStdString(),
              lab::bench::digitalDisplayText(1000 * b.bench.VoltmeterReading, lab::bench::DigitalRule::StrOfFormatted));
    b.action(QStringLiteral("MnuЦифровой"))->trigger();
    EXPECT_TRUE(b.form->voltmeters().digitalPanel()->isVisible());
    EXPECT_FALSE(b.form->voltmeters().analogPanel()->isVisible());
    b.action(QStringLiteral("MnuАналоговый"))->trigger();
    EXPECT_TRUE(b.form->voltmeters().analogPanel()->isVisible());
    // Modulation rows change their displays and nothing measured.
    const float reading = b.bench.VoltmeterReading;
    // The modulation bar must not start a new measurement with other input: the reading taken just
    // before has to be the same float afterwards.
    b.child<lab::LabScrollBar>(QStringLiteral("HScrM"))->setValue(30);
    EXPECT_EQ(b.child<lab::LabLabel>(QStringLiteral("Label15"))->caption(), QStringLiteral(" 30"));
    EXPECT_EQ(b.bench.VoltmeterReading, reading);
}

// The set-ups of the enabling table: switch positions, and the buttons they make available.
struct TableSetup {
    std::vector<std::pair<int, int>> switches;  // (sw, position), in click order
    std::set<int> enabled;
};

// The fixture has no state of its own; each test builds a Bench, so one set-up cannot leave
// switches or enabled buttons to the next.
class TableButtons : public ::testing::TestWithParam<TableSetup> {};

TEST_P(TableButtons, BecomeAvailableByTheirSetUpAndStayUntilPowerOff)
{
    Bench b;
    // The order in the list matters where SA3 is among the switches: once it is at 2 or 3 it locks
    // SA1, SA4 and SA10, so it comes last in the rows that use it.
    for (auto [sw, p] : GetParam().switches) b.setSwitch(sw, p);
    EXPECT_TRUE(enabledCommands(b).empty());  // off
    b.click(9);
    // The whole set is compared, so an extra button fails as well as a missing one. The level is
    // still the 1e-6 V of the start, which suits no table's level: the switches alone make a
    // button available, and the level matters only at the press.
    EXPECT_EQ(enabledCommands(b), GetParam().enabled);
    // Moving on keeps them: SA3 through all topologies adds what those set up.
    b.click(3);
    b.click(3);
    b.click(3);
    // Only the first set is checked, because the tour may add buttons: from the start positions
    // SA3 at 2 meets table 5's switches and SA3 at 3 meets table 6's. Three clicks go all the way
    // round, as in 2, 3, 1, 2.
    for (int n : GetParam().enabled) EXPECT_TRUE(b.command(n)->isEnabled()) << n;
    b.click(9);
    EXPECT_TRUE(enabledCommands(b).empty());
}

// A row names just the switches to move; the rest keep their start positions. Moving SA4 to 1
// turns table 1's set-up into table 2's, while SA8 at 2 with SA3 at 1 fits no table, so that row
// expects an empty set.
INSTANTIATE_TEST_SUITE_P(
    BandPassBench, TableButtons,
    ::testing::Values(
        // Start-up: SA1 1, SA3 1, SA4 2, SA8 1, SA10 1 is table 1's set-up.
        TableSetup{{}, {1}}, TableSetup{{{4, 1}}, {2}}, TableSetup{{{10, 2}}, {3}}, TableSetup{{{1, 2}}, {4}},
        TableSetup{{{7, 2}, {3, 2}}, {5}}, TableSetup{{{3, 3}}, {6}}, TableSetup{{{8, 2}}, {}},
        // Table 5 ignores SA4..SA6 and SA8; table 6 everything but SA3 and SA8.
        TableSetup{{{7, 2}, {8, 3}, {5, 2}, {6, 1}, {3, 2}}, {5}}, TableSetup{{{7, 2}, {3, 3}}, {6}}));

TEST(BandPassBench, AFinalisedTableIsNotMadeAvailableAgain)
{
    Bench b;
    // TableFilled is indexed by table number. The start positions would make table 1 available at
    // power-on, so the flag is the one thing that keeps the set empty.
    b.report.TableFilled[1] = 1;
    b.click(9);
    EXPECT_TRUE(enabledCommands(b).empty());
    b.report.TableFilled[1] = 0;
    b.setSwitch(4, 1);
    // Table 1 is not in the set although its flag is clear again: with SA4 at 1 its switches no
    // longer hold, and table 2's do.
    EXPECT_EQ(enabledCommands(b), (std::set<int>{2}));
    b.report.TableFilled[2] = 1;  // finalised after it was made available: stays
    // SA5 plays no part in table 2's switch conditions, so after this move the set-up still holds
    // and the finalised flag is the only thing that could have taken the button away.
    b.setSwitch(5, 2);
    EXPECT_TRUE(b.command(2)->isEnabled());
}

TEST(BandPassBench, TablePressRescansBeforeTheReportSide)
{
    Bench b;
    int pressed = 0;
    float scanned = 0;
    b.form->onTablePress = [&](int n) {
        pressed = n;
        // The frequency is copied inside the callback, so it has to be in place by the time the
        // report side is called; a value filled in afterwards would leave the 0 it started from.
        scanned = b.bench.ResonanceFrequency[1];
    };
    b.click(9);
    lab::testinput::clickMiddle(b.command(1));
    EXPECT_EQ(pressed, 1);
    // The instance is drawn, so its resonance is checked against wide bounds and not against one
    // number; an untouched 0 still falls outside them.
    EXPECT_GT(scanned, 200.0f);
    EXPECT_LT(scanned, 800.0f);
}

TEST(BandPassBench, MenusInTheirOrder)
{
    Bench b;
    QStringList titles;
    for (QAction* a : b.form->menuBar()->actions()) titles << a->text();
    // Lists are compared whole, so a title that is added, dropped or moved fails here, as does any
    // change in its wording or spacing.
    EXPECT_EQ(titles, (QStringList{"Выход", "Литература", "Порядок работы", "Вольтметр", "Справка", "О программе"}));
    auto* order = b.child<QMenu>(QStringLiteral("MnuПорядок"));
    QStringList items;
    for (QAction* a : order->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"1. Описание макета", "2. Исследование одноконтурного каскада УПЧ",
                                  "3. Исследование каскада УПЧ  с двухконтурным фильтром",
                                  "4. Исследование каскада УПЧ  с трёхконтурным фильтром"}));
    auto* sub = b.child<QMenu>(QStringLiteral("MnuЭтап2"));
    QStringList subItems;
    for (QAction* a : sub->actions()) subItems << a->objectName();
    // The submenu is checked by object names, the same names by which the stage tests below call
    // the items, so renaming an item breaks both.
    EXPECT_EQ(subItems, (QStringList{"MnuЭтап21", "MnuЭтап22", "MnuЭтап23", "MnuЭтап24"}));
}

struct StageCase {
    const char* item;
    const char* hint;  // nullptr: none
    const char* title;
    const char* inText;   // a piece of the message, verbatim
    const char* hintText; // a piece of the hint caption, verbatim
};

class StageItems : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageItems, ShowTheirMessageAndOnlyTheirHint)
{
    const StageCase& c = GetParam();
    Bench b;
    // The recorder has to exist before the click, since the checks below read from it how many
    // boxes were shown and what the last one said.
    lab::MessageBoxRecorder boxes;
    b.form->MnuЭтап_Click(QString::fromUtf8(c.item));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QString::fromUtf8(c.title));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Information);
    EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(c.inText))) << boxes.last().text.toStdString();
    for (const char* h : {"Label13", "Label14", "Label17", "Label18", "Label32", "Label33"}) {
        // The null test comes first on purpose: comparing a std::string with a null pointer is
        // undefined, and for an item without a hint it leaves every label expected hidden.
        const bool mine = c.hint && std::string(h) == c.hint;
        EXPECT_EQ(b.child<QWidget>(QString::fromUtf8(h))->isVisible(), mine) << h;
        if (mine) {
            EXPECT_TRUE(b.child<lab::LabLabel>(QString::fromUtf8(h))->caption().contains(QString::fromUtf8(c.hintText)));
        }
    }
    // The second click clears the mark, hides every hint and shows nothing.
    b.form->MnuЭтап_Click(QString::fromUtf8(c.item));
    // The count is still 1 from the first click, which is how the test sees that clearing the mark
    // brings up no box.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_FALSE(b.action(QString::fromUtf8(c.item))->isChecked());
    for (const char* h : {"Label13", "Label14", "Label17", "Label18", "Label32", "Label33"})
        EXPECT_FALSE(b.child<QWidget>(QString::fromUtf8(h))->isVisible()) << h;
}

// Titles repeat between rows, "Этап 2" twice and "Этап 3" three times, so the title cannot tell
// the items apart; the piece of the message does. The first row has no hint, and its empty hint
// text is never compared.
INSTANTIATE_TEST_SUITE_P(
    BandPassBench, StageItems,
    ::testing::Values(
        StageCase{"MnuЭтап1", nullptr, "Этап 0",
                  "ФСС. Переключение схем осуществляется переключателем SA3. Включение питания - SA9\r\n Переключатель "
                  "SA1 переводит макет в режим настройки цепи нейтрализации  для",
                  ""},
        StageCase{"MnuЭтап21", "Label13", "Этап 1", "одноконтурного ПУ.\r\n\r\nа) Включить макет переключателем SA9.",
                  "SA4, SA5 -\"2\"; частота  ГС  = 465 кГц, уровень сигнала Uгс = 10 мВ"},
        StageCase{"MnuЭтап22", "Label14", "Этап 2", "в)  Повторить измерения для положения переключателя SA5 - '2 , внесите",
                  "SA1, SA3, SA4, SA5, SA8, SA10 -\"1\"; Uгс = 10  мВ."},
        StageCase{"MnuЭтап23", "Label17", "Этап 3", "внутренней обратной связи через транзистор",
                  "SA4, SA10 - \"2\"; Uгс = 25 мВ"},
        StageCase{"MnuЭтап24", "Label18", "Этап 3", "табл.4. \r\nд)  По результатам", "SA1 - \"2\";  SA3"},
        StageCase{"MnuЭтап3", "Label32", "Этап 2", "\r\nг   Повторить измерения для положений '2' и '3' переключателя SA8.\r\n",
                  "SA3, SA4, SA6, SA7,  -\"2\" Uгс=10 мВ"},
        StageCase{"MnuЭтап4", "Label33", "Этап 3", " 6. Исследование каскада УПЧ с трёхконтурным ФСИ\r\n\r\n",
                  "Установить:  SA3 -\"3\"; SA8 -\"1\";  Uгс=10 мВ"}));

TEST(BandPassBench, StageHintsAndMarksAsTheMenuKeepsThem)
{
    Bench b;
    lab::MessageBoxRecorder boxes;
    EXPECT_EQ(b.child<QWidget>(QStringLiteral("Label13"))->toolTip(), QStringLiteral("Начальные положения перключателей"));
    b.form->MnuЭтап_Click(QStringLiteral("MnuЭтап21"));
    b.form->MnuЭтап_Click(QStringLiteral("MnuЭтап22"));
    // Marks add up while hints replace one another: after both clicks the two items are ticked,
    // but only the later one's label is visible.
    EXPECT_TRUE(b.action(QStringLiteral("MnuЭтап21"))->isChecked());
    EXPECT_TRUE(b.action(QStringLiteral("MnuЭтап22"))->isChecked());
    EXPECT_FALSE(b.child<QWidget>(QStringLiteral("Label13"))->isVisible());
    EXPECT_TRUE(b.child<QWidget>(QStringLiteral("Label14"))->isVisible());
    b.form->MnuЭтап_Click(QStringLiteral("MnuЭтап1"));  // item 1 touches no label
    EXPECT_TRUE(b.child<QWidget>(QStringLiteral("Label14"))->isVisible());
    b.form->MnuЭтап_Click(QStringLiteral("MnuЭтап21"));  // cleared: every hint hidden
    EXPECT_FALSE(b.child<QWidget>(QStringLiteral("Label14"))->isVisible());
    // Item 22 stays ticked though its label was just hidden by unticking item 21. A tick is
    // therefore no proof that the item's hint is on screen.
    EXPECT_TRUE(b.action(QStringLiteral("MnuЭтап22"))->isChecked());
}

TEST(BandPassBench, LiteratureHelpAboutAndExit)
{
    Bench b;
    lab::MessageBoxRecorder boxes;
    b.action(QStringLiteral("mnuЛит"))->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Литература"));
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Перед выполнением работы необходимо изучить следующие материалы:\r\n"
                             "1. Конспект лекций по дисциплине РПрУ. Часть 1 \r\n"
                             "2. Лабораторная работа ' Транзисторные полосовые усилители' "));

    b.action(QStringLiteral("MnuСправка"))->trigger();
    // The second trigger must find the open window and bring up no other; the loop below counts
    // the visible help windows among all top-level widgets and expects one.
    b.action(QStringLiteral("MnuСправка"))->trigger();
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<lab::HelpWindow*>(w) && w->isVisible()) ++windows;
    EXPECT_EQ(windows, 1);
    lab::HelpWindow* help = lab::findHelpWindow(QStringLiteral("УПЧ.htm"));
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->browser()->toPlainText().isEmpty());
    EXPECT_EQ(boxes.count(), 1);
    // The help window is top level and so not part of the bench form's client area; it is closed
    // and deleted here so that it does not stay around for the tests that follow.
    help->close();
    delete help;

    // The answer is set before the menu item is triggered, because the exit question needs it
    // while the trigger is still running. No leaves the count of endings at 0, and the Yes below
    // raises it to 1.
    boxes.answer(lab::MsgResult::No);
    b.action(QStringLiteral("mnuВыход"))->trigger();
    EXPECT_EQ(b.ended, 0);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Выход из программы"));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Убедитесь, что данные эксперимента сохранены")));
    boxes.answer(lab::MsgResult::Yes);
    b.action(QStringLiteral("mnuВыход"))->trigger();
    EXPECT_EQ(b.ended, 1);
}

TEST(BandPassBench, ReviewModeLocksThePowerSwitchAndOpensTheViewButtons)
{
    // The first argument puts the bench into review mode; the seeded test above passes 0 there for
    // an ordinary session.
    Bench b(1);
    EXPECT_FALSE(b.picture(23)->isEnabled());
    b.click(9);
    // The click on the locked power switch has to leave the model at 2, which is off, and not
    // merely leave the lamp dark.
    EXPECT_EQ(b.bench.SwitchSA9, 2);
    EXPECT_FALSE(b.form->lamp().isOn());
    EXPECT_TRUE(b.child<QWidget>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(b.child<QWidget>(QStringLiteral("Command2"))->isEnabled());
    // The other switches still work.
    b.click(5);
    EXPECT_EQ(b.bench.SwitchSA5, 2);
    int viewed = 0;
    // The callback receives the number of the report part, so Command2 has to deliver 2; the 0 it
    // starts from would show a button that calls nothing.
    b.form->onViewPart = [&](int part) { viewed = part; };
    lab::testinput::clickMiddle(b.child<QWidget>(QStringLiteral("Command2")));
    EXPECT_EQ(viewed, 2);
    // Exit in review mode asks nothing.
    lab::MessageBoxRecorder boxes;
    b.action(QStringLiteral("mnuВыход"))->trigger();
    // No answer is given to the recorder, and none is needed: the session ends on the first
    // trigger, where an ordinary one asks first.
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(b.ended, 1);
}

}  // namespace
}  // namespace bandpassamps
