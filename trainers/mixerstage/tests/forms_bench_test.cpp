// The bench as a student drives it: registration, power-on behind the
// progress form, the switches, generators, knobs and instruments, the table
// buttons into the data-entry form, the view buttons into the parts.
#include <QAction>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/LabFrame.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Cursors.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/mixerstage/forms/BenchReadouts.h"
#include "trainers/mixerstage/forms/Program.h"
#include "trainers/mixerstage/forms/MixerTexts.h"

namespace mixerstage {
namespace {

// Gives each test its own shell, program and temporary folder. The program is declared after the
// shell and the random source it is built on, so it is destroyed before them. The fixed seed
// repeats the same random draws in every run, and the recorder takes the message boxes so that a
// test can answer and inspect them.
struct Bench : ::testing::Test {
    QTemporaryDir dir;
    int ended = 0;  // the program's end asked for
    // The end request only adds to a counter, so a test can go on after it and see how often it
    // came.
    lab::Shell shell{shellTexts(), [this] { ++ended; }};
    lab::SeededRandom random{2027};
    std::unique_ptr<Program> program;
    lab::MessageBoxRecorder boxes;
    std::vector<QString> sounds;

    void SetUp() override
    {
        program = std::make_unique<Program>(shell, random);
        ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(*program, dir.path()));
        ASSERT_TRUE(program->benchForm.isLoaded());
        // The bench form exists only after the start, so the recorder is put on here; sounds from
        // the loading are not in the list.
        form()->sound = [this](const QString& f) { sounds.push_back(f); };
    }
    void TearDown() override
    {
        program->returnToRegistration();
        program->registration.unload();
    }
    // Null once the program has gone back to registration, so it is fetched anew at each use
    // rather than kept.
    FormResearch* form() { return program->benchForm.peek(); }
    Mixr_Module& m() { return program->model; }
    // One step onward, wrapping after the last position: SA1 goes 1, 2, 3, 1 and SA3 goes 2, 1, 2.
    void click(int sw) { form()->switchStack(sw)->advance(); }
    // SA3 loads in position 2, so a single step switches the supply on; a second call would switch
    // it off.
    void powerOn() { click(3); }
};

// A program destroyed takes the forms it unloaded with it: none is left to
// be deleted in a later event loop, where its destructor would write into
// the gone program's model.
TEST(MixerProgramEnd, UnloadedFormsGoWithTheProgram)
{
    QTemporaryDir dir;
    lab::Shell shell{shellTexts(), [] {}};
    lab::SeededRandom random{7};
    // A QPointer turns null when its object is deleted, so the form's end can be seen without
    // touching freed memory.
    QPointer<FormResearch> bench;
    {
        // The inner block destroys the program before the pointer is looked at; no event loop runs
        // in between that could carry out a deferred delete.
        Program program(shell, random);
        ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(program, dir.path()));
        bench = program.benchForm.peek();
        ASSERT_FALSE(bench.isNull());
        program.returnToRegistration();
        program.registration.unload();
    }
    EXPECT_TRUE(bench.isNull());
}

// Checks the model and the panel against each other with nothing touched yet: the positions,
// levels and captions are those present right after loading, with SA3 off.
TEST_F(Bench, StartStateAsTheLoadLeavesIt)
{
    EXPECT_TRUE(form()->isVisible());
    EXPECT_EQ(form()->windowTitle(), QStringLiteral("Виртуальная лабораторная работа \"Преобразователи частота\""));
    EXPECT_EQ(m().SA1Position, 1);
    EXPECT_EQ(m().SA2Position, 1);
    EXPECT_EQ(m().SA3Position, 2);
    EXPECT_EQ(m().SA4Position, 2);
    EXPECT_EQ(form()->switchStack(3)->position(), 2);
    EXPECT_EQ(m().SignalFrequency, 100000.0f);
    EXPECT_FLOAT_EQ(m().SignalVoltage, 1e-4f);
    EXPECT_FLOAT_EQ(m().LoVoltage, 1e-3f);
    EXPECT_EQ(m().R5Resistance, 50000.0f);  // 10 Ω per unit from the load on
    // 1e-4 V reads 100.0 here and 1e-3 V reads 1.000 on LblU2, so the two captions are in µV and
    // mV. vbFormat builds the expected text so that its decimal sign agrees with the form's.
    EXPECT_EQ(form()->findChild<lab::LabLabel*>(QStringLiteral("LblU"))->caption(), lab::vbFormat(100.0, "0.0").c_str());
    EXPECT_EQ(form()->findChild<lab::LabLabel*>(QStringLiteral("LblU2"))->caption(), lab::vbFormat(1.0, "0.000").c_str());
    EXPECT_EQ(form()->findChild<lab::LabLabel*>(QStringLiteral("LblM"))->caption(), QStringLiteral(" 60"));
    for (int t = 1; t <= 11; ++t) EXPECT_FALSE(form()->tableButton(t)->isEnabled());
    for (int p = 1; p <= 3; ++p) EXPECT_FALSE(form()->viewButton(p)->isEnabled());
    EXPECT_EQ(mixerstage::digitalVoltmeterText(m()), lab::vbFormat(0.0, "0.00000").substr(0, 8));
}

TEST_F(Bench, PowerOnComputesTheTablesAndEnablesTheModesButtons)
{
    powerOn();
    EXPECT_EQ(sounds.front(), "click.WAV");
    EXPECT_EQ(m().SA3Position, 1);
    EXPECT_EQ(m().SupplyVoltage, m().DrawnSupplyVoltage);
    EXPECT_TRUE(form()->isEnabled());
    // A new record holds 0 here, so any other value shows that the calculation has run.
    EXPECT_NE(program->report.ReportRecord.Table1_Fo_P, 0);
    // SA1 chooses which table buttons are live: position 1 gives 1 to 3, position 2 gives 4 to 8,
    // position 3 gives 9 to 11. The number t is streamed so that a failure names the button.
    for (int t = 1; t <= 11; ++t) EXPECT_EQ(form()->tableButton(t)->isEnabled(), t <= 3) << t;
    click(1);  // SA1 to 2
    for (int t = 1; t <= 11; ++t) EXPECT_EQ(form()->tableButton(t)->isEnabled(), t >= 4 && t <= 8) << t;
    click(1);  // to 3
    EXPECT_TRUE(form()->findChild<QWidget*>(QStringLiteral("Picture4"))->isVisible());
    for (int t = 1; t <= 11; ++t) EXPECT_EQ(form()->tableButton(t)->isEnabled(), t >= 9) << t;
    click(1);  // back to 1
    EXPECT_FALSE(form()->findChild<QWidget*>(QStringLiteral("Picture4"))->isVisible());
    EXPECT_EQ(form()->findChild<lab::LabLabel*>(QStringLiteral("Label84"))->caption(), QStringLiteral("0.0"));
    // Power off: nothing finalised, every button off.
    click(3);
    for (int t = 1; t <= 11; ++t) EXPECT_FALSE(form()->tableButton(t)->isEnabled());
    EXPECT_EQ(form()->findChild<lab::LabLabel*>(QStringLiteral("Label38"))->caption(), QStringLiteral("0"));
}

// Sets the controls by hand to the working point of table 1 and expects the voltmeter to agree
// with the value calculated at power-on, which ties the panel's scales to the reference
// calculation.
TEST_F(Bench, AStudentDoingTheRightThingReadsTableOnesOutput)
{
    powerOn();
    const ReportRecord& r = program->report.ReportRecord;
    // ГСВ1 at the IF peak, 3 mV; R5 for 0.4 mA.
    form()->row("LabelF")->click(2);  // 300 … 1000 kHz
    // One unit of the bar is 100 Hz, so 465 kHz would be 4650. The exact comparison below holds
    // only while the calculated frequency is a multiple of 100 Hz.
    form()->scroll("HScrF")->setValue(static_cast<int>(std::lround(r.Table1_Fo_P / 100)));
    EXPECT_EQ(m().SignalFrequency, r.Table1_Fo_P);
    form()->row("LabelAtt")->click(2);
    // On this attenuator step one unit is 1 µV: 3000 gives 3 mV.
    form()->scroll("HScrU")->setValue(3000);
    EXPECT_FLOAT_EQ(m().SignalVoltage, 0.003f);
    // The voltage needed for 0.4 mA: sqrt(0.01) = 0.1, plus 0.4, plus 0.188 across 470 Ω, is 0.688
    // V.
    const double Ub = std::sqrt(0.0004 / 0.04) + 0.4 + 470 * 0.0004;
    // Solves supply * 1600 / (R5 + 2600) = Ub for R5. With 10 V, for example, 16000 / 0.688 - 2600
    // is about 20656 Ω, which the rounding below turns into position 2066.
    const double R5 = m().SupplyVoltage * 1600 / Ub - 2600;
    short zero = 0;
    form()->knob(2)->onKnobPressed(0, zero);  // coarse: 10 Ω per step
    EXPECT_EQ(m().R5KnobMode, 1);
    form()->knob(2)->turnTo(std::round(R5 / 10));
    EXPECT_NEAR(m().EmitterCurrent1, 0.0004, 0.00001);
    const double reading = m().VoltmeterReading;
    EXPECT_NEAR(reading, r.Table1_Uout_P, 0.1 * r.Table1_Uout_P);
}

// Carries one bench from table 4 to table 9 without a restart, so the second half also shows that
// the first set-up leaves nothing behind that spoils the later readings.
TEST_F(Bench, StageSetUpsReadTablesFourAndNineWithinTenPercent)
{
    powerOn();
    const ReportRecord& r = program->report.ReportRecord;
    const double Ub = std::sqrt(0.0004 / 0.04) + 0.4 + 470 * 0.0004;
    short zero = 0;
    // Flips the knob into its 10 Ω mode before turning, because the position computed next counts
    // in tens of ohms.
    form()->Knob2_Event9(zero);
    form()->knob(2)->turnTo(std::round((m().SupplyVoltage * 1600 / Ub - 2600) / 10));
    // Table 4: SA1 2, ГСВ1 200 kHz at 3 mV, ГСВ2 at fс + fпч, 100 mV.
    click(1);
    form()->row("LabelF")->click(1);
    form()->scroll("HScrF")->setValue(2000);
    form()->row("LabelAtt")->click(2);
    form()->scroll("HScrU")->setValue(3000);
    form()->row("LabelF2")->click(2);
    form()->scroll("HScrF2")->setValue(static_cast<int>(std::lround(r.Table4_Fg_P / 100)));
    form()->row("LabelAtt2")->click(3);
    form()->scroll("HScrU2")->setValue(1000);
    EXPECT_FLOAT_EQ(m().LoVoltage, 0.1f);
    EXPECT_EQ(m().LoFrequency, r.Table4_Fg_P);
    EXPECT_NEAR(m().VoltmeterReading, r.Table4_Uout_P, 0.1 * r.Table4_Uout_P);
    // Table 9: SA1, SA2 3, SA4 1, 40 mV, ГСВ1 at the circuit's resonance at each angle.
    click(1);
    // Two steps take SA2 from 1 to 3, and one takes SA4 from 2 to 1. The asserts below stop the
    // test if a switch is elsewhere, as the readings would then mean nothing.
    click(2);
    click(2);
    click(4);
    ASSERT_EQ(m().SA1Position, 3);
    ASSERT_EQ(m().SA2Position, 3);
    ASSERT_EQ(m().SA4Position, 1);
    form()->row("LabelAtt")->click(3);
    form()->scroll("HScrU")->setValue(4000);
    EXPECT_FLOAT_EQ(m().SignalVoltage, 0.04f);
    // Rows 1, 3, 5 and 10 stand for 180, 60, 30 and 0 degrees; the record's arrays count from 1,
    // hence the unused first entry of angles.
    for (int i : {1, 3, 5, 10}) {
        const int angles[11] = {0, 180, 120, 60, 40, 30, 20, 15, 10, 5, 0};
        // The knob counts tenths of a degree, so 180° is 1800.
        form()->knob(1)->turnTo(angles[i] * 10);
        const int pos = static_cast<int>(std::lround(r.Table9_Fo_С3С18_P[i] / 100));
        // A click on a range button moves the frequency by itself, so the bar is set after it.
        // Positions from 3000, that is 300 kHz, belong to button 2; 2500 would go to button 1.
        form()->row("LabelF")->click(pos >= 3000 ? 2 : 1);
        form()->scroll("HScrF")->setValue(pos);
        EXPECT_NEAR(m().VoltmeterReading, r.Table9_Uout_С3С18_P[i], 0.1 * r.Table9_Uout_С3С18_P[i]) << i;
    }
}

// A second start on the same program must not carry over the entered or the calculated values of
// the first.
TEST_F(Bench, NewWorkAfterTheWayBackStartsFromAZeroedRecord)
{
    powerOn();
    form()->tableButton(1)->click();
    // The entry is kept in the unit the box shows, so 465 typed is 465 in the record and not
    // 465000.
    lab::testinput::typeKeys(program->entry->form()->box("Text_Table1_Fo_E"), "465");
    EXPECT_EQ(program->report.ReportRecord.Table1_Fo_E, 465.0f);
    program->returnToRegistration();
    EXPECT_EQ(program->entry->form(), nullptr);
    EXPECT_EQ(program->benchForm.peek(), nullptr);
    ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(*program, dir.path()));
    EXPECT_EQ(program->report.ReportRecord.Table1_Fo_E, 0.0f);
    EXPECT_EQ(program->report.ReportRecord.Table1_Fo_P, 0.0f);
    // The second start made a new bench form, and the recorder set on the old one went with it.
    form()->sound = [this](const QString& f) { sounds.push_back(f); };
}

TEST_F(Bench, R5FlipClampsAndKeepsTheResistance)
{
    // Before the first press the reading may be 5000; the flip clamps it to 4700.
    short zero = 0;
    // 5000 units of 10 Ω are the 50000 Ω of the start; cut to 4700 they give 47000 Ω.
    form()->Knob2_Event9(zero);
    EXPECT_EQ(m().R5KnobMode, 1);
    EXPECT_EQ(form()->knob(2)->knobMaximum(), 4700);
    EXPECT_EQ(form()->knob(2)->knobPosition(), 4700);
    EXPECT_EQ(m().R5Resistance, 47000.0f);
    form()->knob(2)->turnTo(2350);
    EXPECT_EQ(m().R5Resistance, 23500.0f);
    form()->Knob2_Event9(zero);  // back to fine
    // In this mode a step is 100 Ω, so position 2350 becomes 235 and the resistance stays 23500 Ω.
    EXPECT_EQ(form()->knob(2)->knobMaximum(), 470);
    EXPECT_EQ(form()->knob(2)->knobPosition(), 235);
    EXPECT_EQ(m().R5Resistance, 23500.0f);
    // Both ends in both modes stay defined.
    for (double p : {0.0, 470.0}) {
        // Position 0 puts R5 at 0 Ω and 470 at 47000 Ω; the reading must be neither infinite nor
        // NaN at either end.
        form()->knob(2)->turnTo(p);
        EXPECT_TRUE(std::isfinite(m().VoltmeterReading));
    }
}

// The schematic's contact pictures follow the panel switches: exactly the
// pictures of each section's position are shown, and a click changes the
// drawing inside that switch's place on the schematic only.
TEST_F(Bench, SchematicContactsFollowTheSwitches)
{
    lab::SchematicOverlay* sch = form()->schematic();
    ASSERT_NE(sch, nullptr);
    ASSERT_TRUE(sch->hasSchematic());
    // Index 0 is unused so that the switch number serves as index. SA1 has four sections of three
    // positions, SA2 two of three, SA3 and SA4 one of two.
    const int sections[5] = {0, 4, 2, 1, 1};
    const int counts[5] = {0, 3, 3, 2, 2};
    const auto expectShown = [&](int sw, int position) {
        for (int k = 1; k <= sections[sw]; ++k)
            for (int p = 1; p <= counts[sw]; ++p) {
                // SA2_1_3, for example, is switch 2, section 1, position 3.
                const QString name = QStringLiteral("SA%1_%2_%3").arg(sw).arg(k).arg(p);
                ASSERT_NE(sch->fragment(name), nullptr) << name.toStdString();
                EXPECT_EQ(sch->isFragmentVisible(name), p == position) << name.toStdString();
            }
    };
    // The start: SA1 and SA2 in 1, SA3 off (2), SA4 in 2.
    for (int sw = 1; sw <= 4; ++sw) expectShown(sw, sw <= 2 ? 1 : 2);
    // Place of each switch's contacts on the schematic (twips), where a click may change pixels.
    const QRect places[5] = {{}, {600, 4880, 4200, 740}, {1900, 1100, 6250, 4150}, {600, 370, 600, 430},
                             {9700, 2950, 550, 700}};
    struct Step {
        int sw, position;
    };
    // Each entry is one click further than that switch's last one, so the order cannot be changed
    // freely: SA1, for instance, has to pass 2 and 3 before it returns to 1. Every switch ends
    // where it started.
    const Step steps[] = {{4, 1}, {4, 2}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {2, 1}, {1, 1}, {3, 1}, {3, 2}};
    for (const Step& st : steps) {
        SCOPED_TRACE(testing::Message() << "SA" << st.sw << " to " << st.position);
        const QImage before = sch->grab().toImage();
        click(st.sw);
        ASSERT_EQ(form()->switchStack(st.sw)->position(), st.position);
        expectShown(st.sw, st.position);
        const QImage after = sch->grab().toImage();
        ASSERT_EQ(before.size(), after.size());
        const QRectF box = places[st.sw];
        // Brings the place from twips to pixels. A view box 10770 wide drawn 718 pixels wide, for
        // example, gives k = 1/15, and a left edge of 600 becomes 40; the two extra pixels allow
        // for smoothed edges.
        const double k = sch->width() / sch->viewBox().width();
        const QRect px = QRectF(box.x() * k, box.y() * k, box.width() * k, box.height() * k).toAlignedRect().adjusted(-2, -2, 2, 2);
        // The readouts on the schematic (supply, milliammeter) change with the power: not counted.
        std::vector<QRect> readouts;
        for (QLabel* l : sch->findChildren<QLabel*>()) readouts.push_back(l->geometry());
        const auto onReadout = [&](int x, int y) {
            return std::any_of(readouts.begin(), readouts.end(), [&](const QRect& r) { return r.contains(x, y); });
        };
        int inside = 0, outside = 0;
        // Counts a differing pixel as inside or outside the switch's place, leaving out those
        // under a readout.
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y) && !onReadout(x, y)) ++(px.contains(x, y) ? inside : outside);
        // A click that changed nothing would also leave outside at 0, so both counts are needed.
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }
}

// Every panel picture of the switches shows the grabbing hand while the
// button is down and the hand after it is released.
TEST_F(Bench, SwitchPicturesSwapTheHandCursors)
{
    const auto take = lab::loadCursorIcon(lab::handTakeIconPath());
    const auto hand = lab::loadCursorIcon(lab::handIconPath());
    ASSERT_TRUE(take && hand);
    // With equal pictures the swap could not be seen and the checks below would pass without it.
    ASSERT_NE(take->pixmap().toImage(), hand->pixmap().toImage());
    // The pictures of the start positions, the ones visible before any click.
    for (const char* name : {"SA1_1", "SA2_1", "SA3_2", "SA4_2"}) {
        SCOPED_TRACE(name);
        auto* pic = form()->findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(pic, nullptr);
        ASSERT_TRUE(pic->isVisible());
        EXPECT_EQ(pic->cursor().pixmap().toImage(), hand->pixmap().toImage());
        lab::testinput::pressMiddle(pic);
        EXPECT_EQ(pic->cursor().pixmap().toImage(), take->pixmap().toImage());
        lab::testinput::releaseMiddle(pic);
        EXPECT_EQ(pic->cursor().pixmap().toImage(), hand->pixmap().toImage());
    }
}

// The generators' scroll bars and button rows and the knobs with their
// holders show the hand.
TEST_F(Bench, GeneratorControlsAndKnobsShowTheHand)
{
    const auto hand = lab::loadCursorIcon(lab::handIconPath());
    ASSERT_TRUE(hand);
    QStringList names = {"HScrF", "HScrFmod", "HScrM", "HScrU", "HScrF2", "HScrFmod2", "HScrM2", "HScrU2",
                         "Knob1", "Knob2", "Knob3", "Picture2", "Picture9", "Picture10"};
    // The names carry the button's number in brackets, as in LabelF(2). The first generator has
    // five attenuator buttons and the second one four.
    for (int i = 1; i <= 3; ++i) names << QStringLiteral("LabelF(%1)").arg(i) << QStringLiteral("LabelF2(%1)").arg(i);
    for (int i = 1; i <= 5; ++i) names << QStringLiteral("LabelAtt(%1)").arg(i);
    for (int i = 1; i <= 4; ++i) names << QStringLiteral("LabelAtt2(%1)").arg(i);
    for (const QString& n : names) {
        auto* w = form()->findChild<QWidget*>(n);
        ASSERT_NE(w, nullptr) << n.toStdString();
        EXPECT_EQ(w->cursor().pixmap().toImage(), hand->pixmap().toImage()) << n.toStdString();
    }
}

// Every region and control in its place as the form gives it, in twips,
// and wholly inside the client area.
TEST_F(Bench, RegionsAndControlsInTheirPlaces)
{
    struct Place {
        QString name;
        int left, top, width, height;  // width 0: the place only
    };
    std::vector<Place> places = {
        {"PictureAM", 690, 37, 10770, 5925}, {"Picture25", 570, 6060, 3700, 3375}, {"Picture1", 4380, 6060, 3700, 3375},
        {"Picture4", 930, 9570, 3015, 945},  {"Picture2", 4560, 9720, 660, 600},    {"Picture9", 5895, 9690, 660, 600},
        {"Picture10", 7230, 9690, 660, 600}, {"SA2", 8280, 6120, 1485, 1620},      {"SA1", 8310, 8550, 1485, 1620},
        {"SA3", 10065, 6870, 510, 1395},     {"SA4", 10065, 8790, 510, 1395},      {"Shape17", 10110, 6390, 375, 375},
        {"Picture3", 10770, 6630, 3570, 4035}, {"Picture26", 10770, 6630, 0, 0},   {"Picture31", 10770, 6630, 0, 0},
        {"Command4", 12090, 4770, 2100, 495}, {"Command3", 12090, 5340, 2100, 495}, {"Command1", 12090, 5910, 2100, 495},
        {"Command(11)", 12540, 4155, 1100, 505},
    };
    // Ten buttons in two columns, odd numbers left and even right. Whole-number division puts a
    // pair in one row: 7 and 8 both give 3, so top is 1065 + 3 * 615 = 2910.
    for (int n = 1; n <= 10; ++n)
        places.push_back({QStringLiteral("Command(%1)").arg(n), n % 2 ? 11940 : 13185, 1065 + (n - 1) / 2 * 615, 1100, 505});
    // A top of -1 and a height of 0 leave out those two checks, so only left and width are
    // compared.
    for (int n = 1; n <= 4; ++n) places.push_back({QStringLiteral("Podskaz%1").arg(n), 11700, -1, 2775, 0});
    QWidget* client = form()->client();
    const QRect room = client->rect();
    for (const Place& p : places) {
        SCOPED_TRACE(p.name.toStdString());
        auto* w = form()->findChild<QWidget*>(p.name);
        ASSERT_NE(w, nullptr);
        // Geometry is relative to the parent, so the comparison makes sense only for direct
        // children of the client area.
        ASSERT_EQ(w->parentWidget(), client);
        const QRect want = lab::twipsRect(p.left, p.top < 0 ? 0 : p.top, p.width, p.height);
        EXPECT_EQ(w->geometry().left(), want.left());
        if (p.top >= 0) { EXPECT_EQ(w->geometry().top(), want.top()); }
        if (p.width > 0) { EXPECT_EQ(w->geometry().width(), want.width()); }
        if (p.height > 0) { EXPECT_EQ(w->geometry().height(), want.height()); }
        if (p.top >= 0) { EXPECT_GE(p.top, 0); }
    }
    // Nothing of the form lies outside its client area.
    for (QWidget* w : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(room.contains(w->geometry())) << w->objectName().toStdString() << " at "
                                                  << w->geometry().x() << "," << w->geometry().y() << " "
                                                  << w->geometry().width() << "x" << w->geometry().height()
                                                  << " outside " << room.width() << "x" << room.height();
}

// Every caption fits its label, and every readout its widest value.
TEST_F(Bench, EveryLabelHoldsItsWidestValue)
{
    const QStringList values = {"LblF", "LblF2", "LblFmod", "LblFmod2", "LblM", "LblM2", "LblU", "LblU2",
                                "Label7", "Label15", "Label38", "Label39", "Label84"};
    const QStringList bad = lab::testfit::labelsThatDoNotFit(form(), values);
    EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
    const auto widest = [&](const char* name, std::initializer_list<const char*> texts) {
        auto* l = form()->findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_NE(l, nullptr) << name;
        for (const char* t : texts) {
            // The texts are written with a point; it is replaced by the runtime's decimal sign,
            // read as the second character of a formatted 0.5, so that the measured width is that
            // of the real caption.
            const QString text = QString::fromUtf8(t).replace(QLatin1Char('.'), QString::fromStdString(lab::vbFormat(0.5, "0.0")).at(1));
            EXPECT_EQ(lab::testfit::overflow(l, text).toStdString(), "") << name;
        }
    };
    widest("LblF", {"3000", "999.9"});
    widest("LblF2", {"3000", "999.9"});
    widest("LblFmod", {"20000"});
    widest("LblFmod2", {"20000"});
    // The start caption is " 60", so the leading space belongs to the width.
    widest("LblM", {" 100", "100"});
    widest("LblM2", {" 100"});
    // The level readouts at the top of each attenuator step.
    widest("LblU", {"1000.0", "10.000", "100.00"});
    widest("LblU2", {"1000.0", "10.000", "100.00"});
    widest("Label7", {"180.0"});
    widest("Label15", {"180.0"});
    widest("Label38", {"14.0"});
    widest("Label39", {"20.000"});   // the emitter current in mA with R5 at 0
    widest("Label84", {"999.999"});  // the own oscillator in kHz (at most about 880)
}

// The whole bench, every readout at its widest: no caption or value cut by
// its box, a line, a button or the window.
const std::vector<lab::testfit::Widest> kBenchWidest = {
    {"LblF", "999.9"},     {"LblF2", "999.9"},   {"LblFmod", "20000"}, {"LblFmod2", "20000"},
    {"LblM", " 100"},      {"LblM2", " 100"},    {"LblU", "1000.0"},   {"LblU2", "1000.0"},
    {"Label7", "180.0"},   {"Label15", "180.0"}, {"Label38", "14.0"},  {"Label39", "20.000"},
    {"Label84", "999.999"},
};

TEST_F(Bench, EveryCaptionAndValueIsWholeInTheWindow)
{
    // Comparing with an empty string prints the list of problems when the check fails.
    EXPECT_EQ(lab::testfit::wholeTextProblems(form(), kBenchWidest).join(QLatin1Char('\n')).toStdString(), "");
}

// The bench has no control box; a close from the window manager all the
// same (a manager that draws its own close box, Alt+F4) asks as "Выход"
// does: No keeps the bench, Yes ends the program; in review it ends at once.
TEST_F(Bench, TheTitleBarCloseAsksTheExitQuestion)
{
    EXPECT_FALSE(form()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(form()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    boxes.answer(lab::MsgResult::No);
    EXPECT_FALSE(form()->close());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Выход из программы"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Убедитесь, что данные эксперимента сохранены и Файл отчёта сформирован! "
                                                "Для выхода нажмите ДА. Для продолжения работы нажмите НЕТ"));
    EXPECT_EQ(boxes.last().buttons, lab::MsgButtons::YesNo);
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::None);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(form()->isVisible());
    EXPECT_TRUE(program->benchForm.isLoaded());
    boxes.answer(lab::MsgResult::Yes);
    form()->close();
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(ended, 1);
    // In review no box appears: the count stays at 2 while the end is asked for a second time.
    program->report.ReviewMode = 1;
    form()->close();
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(ended, 2);
    program->report.ReviewMode = 0;
}

TEST_F(Bench, KnobCapacitancesAtTheirEnds)
{
    form()->knob(1)->turnTo(0);
    form()->Knob1_Event10();
    EXPECT_NEAR(m().InputCapacitance, 112e-12, 1e-15);
    EXPECT_NEAR(m().LoCapacitance, 155.49e-12, 0.01e-12);
    form()->knob(1)->turnTo(1800);
    EXPECT_NEAR(m().InputCapacitance, 595e-12, 1e-15);
    EXPECT_NEAR(m().LoCapacitance, 319.54e-12, 0.01e-12);
    EXPECT_EQ(form()->findChild<lab::LabLabel*>(QStringLiteral("Label7"))->caption(), lab::vbFormat(180.0, "0.0").c_str());
    form()->knob(1)->turnTo(0);
    click(2);  // SA2 to 2: C9 in place of C6
    // At the same angle this is 90 pF less than the 112 pF with C6.
    EXPECT_NEAR(m().InputCapacitance, 22e-12, 1e-15);
}

TEST_F(Bench, GeneratorsAndInstruments)
{
    form()->row("LabelF")->click(3);
    EXPECT_EQ(m().SignalFrequency, 1000000.0f);
    form()->scroll("HScrF")->setValue(30000);
    EXPECT_EQ(m().SignalFrequency, 3000000.0f);
    EXPECT_EQ(form()->findChild<lab::LabLabel*>(QStringLiteral("LblF"))->caption(), QStringLiteral("3000"));
    form()->row("LabelAtt")->click(5);
    // On the fifth step one unit is 1 mV, and the unit caption changes to volts.
    form()->scroll("HScrU")->setValue(10000);
    EXPECT_FLOAT_EQ(m().SignalVoltage, 10.0f);
    EXPECT_EQ(form()->findChild<lab::LabLabel*>(QStringLiteral("LblUU"))->caption(), QStringLiteral("В"));
    // ГСВ2 in SA1 position 3 changes only its readouts.
    click(1);
    click(1);
    // Taken after the switch has moved, so that only the bar could change it.
    const float lo = m().LoFrequency;
    form()->scroll("HScrF2")->setValue(2000);
    EXPECT_EQ(m().LoFrequency, lo);
    EXPECT_EQ(form()->findChild<lab::LabLabel*>(QStringLiteral("LblF2"))->caption(), QStringLiteral("200"));
    // The oscilloscope: "КИА", mains, time base.
    form()->MnuОсциллограф_Click();
    EXPECT_TRUE(form()->findChild<QWidget*>(QStringLiteral("Picture3"))->isVisible());
    auto* mains = form()->findChild<QWidget*>(QStringLiteral("LblTurn1"));
    const auto centre = [&] { return mains->grab().toImage().pixelColor(mains->width() / 2, mains->height() / 2); };
    EXPECT_EQ(centre(), QColor(255, 0, 0));
    form()->LblTurn1_Click();
    EXPECT_TRUE(m().ScopePower);
    EXPECT_EQ(centre(), QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(sounds.back(), "finish.WAV");
    form()->LabelHigh_Click(4);
    EXPECT_EQ(m().ScopeTimeBase, 2.0f);
    EXPECT_EQ(sounds.back(), "click3.WAV");
    form()->MnuЦифровой_Click();
    EXPECT_FALSE(form()->findChild<QWidget*>(QStringLiteral("Picture3"))->isVisible());
    form()->grab().save(QStringLiteral("/tmp/mixerstage_bench.png"));
}

TEST_F(Bench, TableButtonsOpenTheDataEntryAndViewButtonsTheParts)
{
    powerOn();
    form()->tableButton(1)->click();
    auto* entry = program->entry->form();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    lab::testinput::typeKeys(entry->box("Text_Table1_Fo_E"), "465");
    // Finalising table 1 disables its own button and opens the views of all three parts.
    entry->MnuФин_Click();
    EXPECT_FALSE(form()->tableButton(1)->isEnabled());
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(form()->viewButton(p)->isEnabled());
    form()->viewButton(1)->click();
    ASSERT_NE(program->parts->form(1), nullptr);
    EXPECT_TRUE(program->parts->form(1)->isVisible());
    EXPECT_FALSE(form()->isVisible());
    program->parts->form(1)->MnuExp_Click();
    EXPECT_TRUE(form()->isVisible());
    // Power off unloads the parts and reopens the frames.
    click(3);
    EXPECT_EQ(program->parts->form(1), nullptr);
    // The entry form outlives the power-off, unlike the part form, so the earlier pointer still
    // holds and frame 1 accepts input again.
    EXPECT_TRUE(entry->frame(1)->isInputEnabled());
}

TEST_F(Bench, StageMenuShowsItsHintsAndInstructions)
{
    auto& st = form()->stages();
    // Stops if the count is wrong, as hint(0) to hint(3) are used below.
    ASSERT_EQ(st.hintCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(st.hint(i)->isVisible());
    // The menu counts two ahead of the hints: item 2 shows hint 0 and item 4 hint 2, while item 1
    // is the purpose and has no hint.
    form()->MnuЭтап_Click(2);
    EXPECT_TRUE(st.hint(0)->isVisible());
    EXPECT_EQ(boxes.last().title, QStringLiteral("Этап 1"));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral(" 1. Исследовать смесительный каскад в режиме усиления:\r\n\r\nа)")));
    EXPECT_EQ(st.hint(0)->caption(), QStringLiteral(" m=30%; Fс=465 кГц; Uс=3 мВ; Iэ=0,4 мА; SA1, SA3  - '1', SA4  - '2'"));
    form()->MnuЭтап_Click(4);
    EXPECT_FALSE(st.hint(0)->isVisible());
    EXPECT_TRUE(st.hint(2)->isVisible());
    // Item 2 is still checked although item 4 hid its hint, so this click unchecks it.
    form()->MnuЭтап_Click(2);  // unchecking the first hides the other's hint too
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(st.hint(i)->isVisible());
    form()->MnuЭтап_Click(3);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral(" 2. Исследовать ПЧ с отдельным гетеродином:\r\nа)")));
    form()->MnuЭтап_Click(1);  // the purpose hides every hint
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(st.hint(i)->isVisible());
    EXPECT_EQ(boxes.last().title, QStringLiteral("Назначение"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Виртуальный макет позволяет исследовать транзисторный смеситель с "
                                                "внешним гетеродином и автодинный преобразователь частоты"));
}

}  // namespace
}  // namespace mixerstage
