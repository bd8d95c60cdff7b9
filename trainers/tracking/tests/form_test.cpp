/*
 * Drives Form1 of the tracking calculator as a user would, through its sliders, options, buttons,
 * knob, menus and mouse handlers, and checks what reaches the captions, TrackingState and the
 * painted picture. The base fixture loads a new form with fixed random draws for each test; a
 * derived one also empties the pictures folder before and after. Form and test share one
 * TrackingState, so an action on a control can be checked directly in SI units. Messages and input
 * prompts go through a recorder, which also holds the answers queued for the prompts.
 * calculations() tells a full recalculation from a mere redraw, and several tests depend on that
 * difference.
 */
#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/App.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Knob.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UserFolders.h"
#include "trainers/tracking/forms/Form1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace tracking;

// Form1 on fixed band draws (0.5 each: 148 .. 288 kHz in ДВ).
struct FormFixture : testing::Test {
    // The form works on this very object, so the tests read the results here after each action.
    TrackingState state;
    lab::SeededRandom random{1};
    bool ended = false;
    // The shell's callback does no more than set the flag, so a test can trigger the exit and go
    // on running.
    lab::Shell shell{shellTexts(), [this] { ended = true; }};
    // Declared as a member so that it already exists when SetUp loads the form; messages raised
    // during loading are counted too.
    lab::MessageBoxRecorder boxes;
    std::unique_ptr<Form1> form;
    std::unique_ptr<lab::ScriptedRandom> firstDraw;

    void SetUp() override
    {
        // Eight equal draws cover the loading; with 0.5 the band limits come out as the exact
        // 148e3 and 288e3 Hz that the tests compare with.
        firstDraw = std::make_unique<lab::ScriptedRandom>(std::vector<double>(8, 0.5));
        form = std::make_unique<Form1>(state, *firstDraw, shell);
        // Loading draws the band and runs the first calculation, so calculations() is already 1
        // when a test body starts.
        form->load();
    }

    // Expected numbers are written with a point and changed to the separator the form uses, so the
    // comparison does not depend on the regional settings.
    QString fmt(const char* text) const
    {
        QString s = QString::fromUtf8(text);
        return s.replace('.', QChar(state.DecimalSeparator));
    }
    QString caption(lab::LabLabel* l) const { return l->caption(); }
};

TEST_F(FormFixture, StartsWithTheDesignState)
{
    // Expected captions in the units of the labels: inductances in µH, capacitances in pF, Fпч in
    // kHz. "Нет" stands where the one-point circuit has no series or parallel capacitor.
    const struct {
        lab::LabLabel* label;
        const char* text;
    } labels[] = {
        {form->Label9, "1000"}, {form->Label15, "50"},  {form->Label10, "1"},
        {form->Label11, "25"},  {form->Label12, "250"}, {form->Label20, "500"},
        {form->Label18, "250"}, {form->Label16, "Нет"}, {form->Label17, "Нет"},
    };
    for (const auto& c : labels)
        EXPECT_EQ(c.label->caption(), QString::fromUtf8(c.text)) << c.label->objectName().toStdString();
    EXPECT_EQ(form->Label39->caption(), fmt("148.0"));
    EXPECT_EQ(form->Label38->caption(), fmt("288.0"));
    // The knob counts tenths of a pF: 25 .. 250 pF is 250 .. 2500, and it starts at the upper end,
    // which Label18 shows as 250.
    EXPECT_EQ(form->Knob1->knobMinimum(), 250);
    EXPECT_EQ(form->Knob1->knobMaximum(), 2500);
    EXPECT_EQ(form->Knob1->knobPosition(), 2500);
    // These option groups are indexed from 1, but Option1 (given or calculated limits) from 0.
    EXPECT_TRUE(form->Option4[1]->value());
    EXPECT_TRUE(form->Option2[1]->value());
    EXPECT_TRUE(form->Option3[1]->value());
    EXPECT_TRUE(form->Option1[0]->value());
    // With one tracking point there is neither a choice of element nor a capacitor to adjust, so
    // the frame and both capacitor sliders are off.
    EXPECT_FALSE(form->Frame5->isInputEnabled());
    EXPECT_FALSE(form->HScroll4->isEnabled());
    EXPECT_FALSE(form->HScroll9->isEnabled());
    EXPECT_FALSE(form->Command1->isHidden());
    EXPECT_TRUE(form->Command2->isHidden());
    EXPECT_TRUE(form->VScroll2->isHidden());
    EXPECT_FALSE(form->VScroll1->isHidden());
    EXPECT_EQ(form->circuitPicture(), QStringLiteral("Схема1.bmp"));
    EXPECT_EQ(state.CurrentBand, 1);
    EXPECT_EQ(state.GivenFmin, 148e3);
    EXPECT_EQ(state.GivenFmax, 288e3);
    // The circuit values are stored as float, hence the float comparisons; Fпч and the given
    // limits are double and whole numbers of Hz, so they are compared exactly.
    EXPECT_FLOAT_EQ(state.Lc, 1000e-6f);
    EXPECT_FLOAT_EQ(state.Lg, 50e-6f);
    EXPECT_FLOAT_EQ(state.Cd, 1e-12f);
    EXPECT_EQ(state.Fif, 500e3);
    // The real circuits of the design state are far from the optimum.
    for (lab::LabLabel* l : {form->Label29, form->Label32, form->Label31, form->Label36, form->Label37})
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    EXPECT_FALSE(form->Label22->caption().isEmpty());
    EXPECT_EQ(form->calculations(), 1);  // nothing before the band was drawn
    EXPECT_EQ(boxes.count(), 0);

    QStringList menus;
    for (QAction* a : form->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Выход", "Справка", "Сохранить рисунок", "О программе"}));
}

TEST_F(FormFixture, ProgramWritesToTheKnobComputeNothing)
{
    // Counted after loading, so the differences below come from the knob alone.
    const int before = form->calculations();
    // Setting the position or an end of the range from code must stay silent. Otherwise a slider
    // that moves the knob's range would start a second calculation inside its own.
    form->Knob1->setKnobPosition(1000);
    form->Knob1->setKnobMinimum(100);
    EXPECT_EQ(form->calculations(), before);
    // turnTo takes the user's path: exactly one calculation, and 1200 tenths of a pF read as 120.
    form->Knob1->turnTo(1200);  // the user's turn
    EXPECT_EQ(form->calculations(), before + 1);
    EXPECT_EQ(form->Label18->caption(), QStringLiteral("120"));
}

TEST_F(FormFixture, EveryControlRecomputes)
{
    // Each row is one user action and the effect it must have on the caption and on the state. A
    // new control that influences the calculation needs a row here.
    const struct {
        const char* what;
        std::function<void(Form1&)> act;
        std::function<void(Form1&, const TrackingState&)> check;
    } cases[] = {
        {"Lc", [](Form1& f) { f.HScroll5->stepUp(); },
         [](Form1& f, const TrackingState& s) {
             EXPECT_EQ(f.Label9->caption(), QStringLiteral("1001"));
             EXPECT_FLOAT_EQ(s.Lc, 1001e-6f);
         }},
        {"Cd", [](Form1& f) { f.HScroll1->stepUp(); },
         [](Form1& f, const TrackingState& s) {
             // One step of this slider is 0.01 pF, so 1 pF becomes 1.01.
             EXPECT_EQ(f.Label10->caption(), QStringLiteral("1.01"));
             EXPECT_FLOAT_EQ(s.Cd, 1.01e-12f);
         }},
        {"Ck min", [](Form1& f) { f.HScroll2->setValue(10); },
         [](Form1& f, const TrackingState& s) {
             // An end of the Cк range is kept in three places that must agree: 10 pF is 100 on the
             // knob, "10" in the label and 10e-12 F in the state.
             EXPECT_EQ(f.Knob1->knobMinimum(), 100);
             EXPECT_EQ(f.Label11->caption(), QStringLiteral("10"));
             EXPECT_DOUBLE_EQ(s.CkMin, 10e-12);
         }},
        {"Ck max", [](Form1& f) { f.HScroll6->setValue(400); },
         [](Form1& f, const TrackingState& s) {
             EXPECT_EQ(f.Knob1->knobMaximum(), 4000);
             EXPECT_EQ(f.Label12->caption(), QStringLiteral("400"));
             EXPECT_DOUBLE_EQ(s.CkMax, 400e-12);
         }},
        {"Fif", [](Form1& f) { f.HScroll10->stepUp(); },
         [](Form1& f, const TrackingState& s) {
             EXPECT_EQ(f.Label20->caption(), QStringLiteral("501"));
             EXPECT_EQ(s.Fif, 501e3);
         }},
        {"Lg", [](Form1& f) { f.HScroll8->stepUp(); },
         [](Form1& f, const TrackingState& s) {
             // In the one-point ДВ mode a step of the oscillator inductance is 0.1 µH; other modes
             // and bands use other steps.
             EXPECT_EQ(f.Label15->caption(), QStringLiteral("50.1"));
             EXPECT_FLOAT_EQ(s.Lg, 50.1e-6f);
         }},
        {"X left", [](Form1& f) { f.HScroll3->setValue(20); },
         [](Form1&, const TrackingState& s) { EXPECT_FLOAT_EQ(s.ScaleXMin, 20e-12f); }},
        {"X right", [](Form1& f) { f.HScroll7->setValue(300); },
         [](Form1&, const TrackingState& s) { EXPECT_FLOAT_EQ(s.ScaleXMax, 300e-12f); }},
        {"Y top", [](Form1& f) { f.VScroll1->setValue(4000); },
         [](Form1&, const TrackingState& s) { EXPECT_EQ(s.ScaleYMax, 1000e3); }},
        {"Y bottom", [](Form1& f) { f.VScroll3->setValue(14900); },
         [](Form1&, const TrackingState& s) { EXPECT_EQ(s.ScaleYMin, 100e3); }},
        {"auto X", [](Form1& f) { f.Check2->setValue(lab::vbChecked); },
         [](Form1&, const TrackingState& s) {
             // The automatic scale takes its ends from the Cк range, 25 and 250 pF here, and not
             // from the X sliders.
             EXPECT_EQ(s.AutoScaleX, 1);
             EXPECT_FLOAT_EQ(s.ScaleXMin, 25e-12f);
             EXPECT_FLOAT_EQ(s.ScaleXMax, 250e-12f);
         }},
        {"calculated limits", [](Form1& f) { f.Option1[1]->setValue(true); },
         [](Form1&, const TrackingState& s) { EXPECT_EQ(s.LimitsMode, "Real"); }},
        {"error graph", [](Form1& f) { f.Command1->click(); },
         [](Form1& f, const TrackingState& s) {
             // The two buttons swap places, and so do the bars for the top of each graph. VScroll3
             // sets the bottom of the tuning graph, so it is disabled while the error graph is
             // shown.
             EXPECT_EQ(s.ErrorGraphMode, 1);
             EXPECT_TRUE(f.Command1->isHidden());
             EXPECT_FALSE(f.Command2->isHidden());
             EXPECT_FALSE(f.VScroll2->isHidden());
             EXPECT_TRUE(f.VScroll1->isHidden());
             EXPECT_FALSE(f.VScroll3->isEnabled());
             EXPECT_TRUE(f.lastResult().picture.errorGraph);
         }},
        {"knob", [](Form1& f) { f.Knob1->turnTo(1500); },
         [](Form1& f, const TrackingState&) { EXPECT_EQ(f.Label18->caption(), QStringLiteral("150")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row gets its own state and form, so no action builds on the one before and the
        // rows can be reordered freely.
        TrackingState s;
        lab::SeededRandom r(3);
        Form1 f(s, r, shell);
        f.load();
        const int before = f.calculations();
        c.act(f);
        // Greater, not equal to before + 1: an action may set off more than one calculation, and
        // the rows do not fix how many.
        EXPECT_GT(f.calculations(), before);
        c.check(f, s);
    }
}

TEST_F(FormFixture, TrackingModesSwitchSlidersLabelsAndPictures)
{
    // The steps below form one chain, 1 to 2 series, 2 parallel, 3 and back to 1 point, so each
    // block starts from the mode left by the previous one.
    form->Option2[2]->setValue(true);
    EXPECT_EQ(state.TrackingPoints, 2);
    EXPECT_TRUE(form->Frame5->isInputEnabled());
    EXPECT_EQ(form->circuitPicture(), QStringLiteral("Схема2a.bmp"));
    EXPECT_TRUE(form->HScroll4->isEnabled());
    EXPECT_FALSE(form->HScroll9->isEnabled());
    EXPECT_EQ(form->Label17->caption(), QStringLiteral("Нет"));
    EXPECT_NE(form->Label16->caption(), QStringLiteral("Нет"));
    // The label is steps times step size: 500 steps of 0.1 µH read 50 in the one-point mode, 500
    // steps of 1 µH read 500 here.
    EXPECT_EQ(form->Label15->caption(), QStringLiteral("500"));  // ДВ series: 1 µH steps
    // An absent parallel capacitor is 0 F, both in the real circuit and in the optimum.
    EXPECT_EQ(state.Cpar, 0.0f);
    EXPECT_EQ(state.CparOpt, 0.0f);

    form->Option3[2]->setValue(true);
    EXPECT_EQ(form->circuitPicture(), QStringLiteral("Схема2b.bmp"));
    EXPECT_FALSE(form->HScroll4->isEnabled());
    EXPECT_TRUE(form->HScroll9->isEnabled());
    EXPECT_EQ(form->Label16->caption(), QStringLiteral("Нет"));
    EXPECT_EQ(form->Label17->caption(), QStringLiteral("100"));  // ДВ parallel: 1000 * 0.1 pF
    // An absent series capacitor is the marker value of 100 F and not 0, since zero capacitance in
    // series would break the circuit.
    EXPECT_EQ(state.Cser, NoSeriesCapacitor);
    EXPECT_EQ(state.CserOpt, NoSeriesCapacitor);

    // Three points use both capacitors, so both sliders work and the choice between them is
    // disabled.
    form->Option2[3]->setValue(true);
    EXPECT_EQ(form->circuitPicture(), QStringLiteral("Схема3.bmp"));
    EXPECT_FALSE(form->Frame5->isInputEnabled());
    EXPECT_TRUE(form->HScroll4->isEnabled());
    EXPECT_TRUE(form->HScroll9->isEnabled());
    EXPECT_NE(form->Label16->caption(), QStringLiteral("Нет"));
    EXPECT_NE(form->Label17->caption(), QStringLiteral("Нет"));

    // Returning to one point must clear both capacitors in the state as well as in the labels, or
    // the oscillator would still be calculated with them.
    form->Option2[1]->setValue(true);
    EXPECT_EQ(form->circuitPicture(), QStringLiteral("Схема1.bmp"));
    EXPECT_FALSE(form->HScroll4->isEnabled());
    EXPECT_FALSE(form->HScroll9->isEnabled());
    EXPECT_EQ(form->Label16->caption(), QStringLiteral("Нет"));
    EXPECT_EQ(form->Label17->caption(), QStringLiteral("Нет"));
    EXPECT_EQ(state.Cser, NoSeriesCapacitor);
    EXPECT_EQ(state.Cpar, 0.0f);
}

TEST_F(FormFixture, BandButtonRedrawsAndKeepsTheOscillatorScale)
{
    const int before = form->calculations();
    form->Option4[5]->setValue(true);  // КВ
    EXPECT_EQ(state.CurrentBand, 5);
    EXPECT_GT(form->calculations(), before);
    EXPECT_EQ(form->Label9->caption(), QStringLiteral("1"));  // 1000 * 0.001 µH
    // The lower limit is drawn at random within the band, so its range is checked and not one
    // value.
    EXPECT_GE(state.GivenFmin, 3850e3);
    EXPECT_LE(state.GivenFmin, 4049e3);
    // The bar runs in kHz up to three intermediate frequencies above the given upper limit.
    EXPECT_EQ(form->VScroll1->max(), lab::cint((3 * state.Fif + state.GivenFmax) / 1000));
    EXPECT_EQ(form->Label15->caption(), QStringLiteral("50"));  // still the ДВ scale
    // The oscillator slider takes its new range at its first move. Its old position lies below
    // 3000, so the step ends at the new minimum: 3000 * 0.001 µH = 3 µH.
    form->HScroll8->stepUp();  // the КВ rows apply now: 3000 .. 30000
    EXPECT_EQ(form->HScroll8->min(), 3000);
    EXPECT_EQ(form->Label15->caption(), QStringLiteral("3"));
    EXPECT_FLOAT_EQ(state.Lg, 3e-6f);
}

TEST_F(FormFixture, ZeroIntermediateFrequencyWarnsAtEveryChangeEndingAtZero)
{
    const int before = form->calculations();
    form->HScroll10->setValue(0);
    // Asserted, because last() below needs a recorded message.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Промежуточная частота не должна равняться нулю!!!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Внимание!"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::None);
    EXPECT_EQ(state.Fif, 0);
    // The message does not stop the work: the zero is stored and the calculation still runs.
    EXPECT_GT(form->calculations(), before);
    // Leaving zero brings no message and coming back brings the second one, so the total is 2.
    form->HScroll10->setValue(1);
    form->HScroll10->setValue(0);
    EXPECT_EQ(boxes.count(), 2);
}

// The negative-trimmer message comes with every calculation in that state
// (each slider step), not with the redraws that follow the mouse.
TEST_F(FormFixture, NegativeTrimmerMessageAtEachCalculation)
{
    form->Option4[4]->click();  // СВ2
    // Raising the minimum alone still leaves 49 .. 250 pF, enough for the band, so no message
    // comes yet.
    form->HScroll2->setValue(49);
    EXPECT_EQ(boxes.count(), 0);
    // With a trimmer of zero or more, (50 + Cд) / (49 + Cд) is at most 1.0204, which tunes a
    // frequency ratio of about 1.01. A wider band gives a negative optimum.
    form->HScroll6->setValue(50);  // 49..50 pF cannot cover the band
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Cд не может быть отрицательной!!! Диапазон изменения Cк требует коррекции!!!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Сообщение программы!"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::None);
    EXPECT_LT(state.CdOpt, 0);
    // Three more calculations, all still negative, add three messages to the first: 4 in all.
    for (int v : {51, 52, 51})
        form->HScroll6->setValue(v);
    EXPECT_EQ(boxes.count(), 4);
    // Moving the mouse redraws the readout without calculating, so the count must stay at 4.
    for (int i = 0; i < 5; ++i)
        form->Picture8_MouseMove(1000 + i * 100, 2000);
    EXPECT_EQ(boxes.count(), 4);
    EXPECT_EQ(form->Label22->caption(), QString::fromStdString(kNoValue));
    // 49 .. 300 pF covers the band again; the optimum is no longer negative and no message is
    // added.
    form->HScroll6->setValue(300);
    EXPECT_EQ(boxes.count(), 4);
    EXPECT_GE(state.CdOpt, 0);
}

// A click on the selected option keeps it, and the two-point element stays
// what its options and labels say through any order of clicks.
TEST_F(FormFixture, OptionGroupsNeverEndEmpty)
{
    // Counts the selected options of a group from index from to index to, both included. Exactly 1
    // is right; 0 would mean that a click had cleared the group.
    const auto selected = [](const auto& group, int from, int to) {
        int n = 0;
        for (int k = from; k <= to; ++k)
            n += group[std::size_t(k)]->value() ? 1 : 0;
        return n;
    };
    for (int k = 1; k <= 3; ++k) {
        form->Option2[std::size_t(k)]->click();
        form->Option2[std::size_t(k)]->click();  // already selected
        EXPECT_TRUE(form->Option2[std::size_t(k)]->value()) << k;
        EXPECT_EQ(selected(form->Option2, 1, 3), 1) << k;
        EXPECT_EQ(state.TrackingPoints, k);
    }
    // The choice of element is made, the already selected "2" is clicked again, then the element
    // is changed. Options, state, circuit picture and labels must all agree afterwards.
    form->Option2[1]->click();
    form->Option4[1]->click();  // ДВ
    form->Option2[2]->click();
    form->Option3[2]->click();  // Пар
    EXPECT_EQ(selected(form->Option2, 1, 3), 1);
    EXPECT_TRUE(form->Option2[2]->value());
    form->Option2[2]->click();  // "2" again
    form->Option3[1]->click();  // Посл
    EXPECT_TRUE(form->Option2[2]->value());
    EXPECT_TRUE(form->Option3[1]->value());
    EXPECT_FALSE(form->Option3[2]->value());
    EXPECT_EQ(selected(form->Option2, 1, 3), 1);
    EXPECT_EQ(state.TrackingPoints, 2);
    EXPECT_TRUE(state.SeriesElement);
    EXPECT_EQ(form->circuitPicture(), QStringLiteral("Схема2a.bmp"));
    EXPECT_NE(form->Label16->caption(), QStringLiteral("Нет"));
    EXPECT_EQ(form->Label17->caption(), QStringLiteral("Нет"));
    EXPECT_TRUE(form->HScroll4->isEnabled());
    EXPECT_NE(state.Cser, NoSeriesCapacitor);
    // The same as going straight to the series two-point mode.
    const QString label15 = form->Label15->caption();
    // The captions reached by the detour are kept, then the mode is left and entered again
    // directly; a leftover of the parallel element would make them differ.
    const QString error = form->Label2->caption();
    form->Option2[1]->click();
    form->Option2[2]->click();
    EXPECT_EQ(form->Label15->caption(), label15);
    EXPECT_EQ(form->Label2->caption(), error);
    form->Option3[1]->click();  // already selected
    EXPECT_TRUE(form->Option3[1]->value());
    EXPECT_EQ(selected(form->Option3, 1, 2), 1);
}

TEST_F(FormFixture, CursorReadoutFollowsTheMeasureBox)
{
    // With measuring off the same point must give no readout; this is the control case for the
    // checks after the box is ticked.
    form->Picture8_MouseMove(4000, 2000);
    EXPECT_TRUE(form->Label25->isHidden());
    form->Check1->setValue(lab::vbChecked);
    EXPECT_EQ(state.MeasureMode, 1);
    form->Picture8_MouseMove(4000, 2000);
    EXPECT_FALSE(form->Label25->isHidden());
    EXPECT_TRUE(form->Label25->caption().startsWith(QStringLiteral("F = ")));
    // The plot area starts at 25 twips from the left and top, so (10, 10) is outside it.
    form->Picture8_MouseMove(10, 10);  // the margin
    EXPECT_TRUE(form->Label25->isHidden());
    form->Picture8_MouseMove(4000, 2000);
    // The pointer has left the picture for the form, which must also hide the readout.
    form->Form_MouseMove();
    EXPECT_TRUE(form->Label25->isHidden());
}

TEST_F(FormFixture, WarningBlinksWhileAGivenLimitIsOutside)
{
    // At start Lc = 1 mH tunes 148 kHz only at 1155 pF, beyond Cк.макс.
    ASSERT_EQ(form->lastResult().picture.warning, WarningChange::Show);
    EXPECT_FALSE(form->Label26->isHidden());
    EXPECT_TRUE(form->Timer1->isActive());
    // The timer handler is called directly, so blinking is checked without waiting: each call
    // turns the label over.
    form->Timer1_Timer();
    EXPECT_TRUE(form->Label26->isHidden());
    form->Timer1_Timer();
    EXPECT_FALSE(form->Label26->isHidden());
    form->Command1->click();  // the error graph hides it
    EXPECT_TRUE(form->Label26->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
    // Going back to the tuning graph starts the warning again, since the given limit is still
    // outside.
    form->Command2->click();
    EXPECT_TRUE(form->Timer1->isActive());
    // Lc = 10 mH puts both given limits inside 25 .. 250 pF (29.5 and 114.6 pF).
    form->HScroll5->setValue(10000);
    EXPECT_EQ(form->lastResult().picture.warning, WarningChange::Hide);
    EXPECT_TRUE(form->Label26->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(FormFixture, ExitEndsAtOnce)
{
    // The end comes through the shell's callback, with no question asked first.
    form->Mnu4->trigger();
    EXPECT_TRUE(ended);
    EXPECT_EQ(boxes.count(), 0);
}

struct SaveFixture : FormFixture {
    QDir root{lab::picturesDir()};
    void SetUp() override
    {
        // The form is loaded first, then the folder is removed, so files from an earlier run
        // cannot shift the numbering of the names.
        FormFixture::SetUp();
        QDir(lab::picturesDir()).removeRecursively();
    }
    void TearDown() override { QDir(lab::picturesDir()).removeRecursively(); }
    // Queues the answers and then triggers the menu, because the prompts are answered while
    // trigger() runs. The order, surname then group, must match the order of the prompts.
    void save(const std::optional<QString>& surname, const std::optional<QString>& group)
    {
        boxes.answerInput(surname);
        boxes.answerInput(group);
        form->Mnu3->trigger();
    }
};

TEST_F(SaveFixture, SavesTheSeriesUnderTheGroupWithCaptions)
{
    // Taken before saving, as the picture without captions to compare with.
    const QImage before = form->Picture8->image();
    save(QStringLiteral("Петров"), QStringLiteral("РТ-21"));
    const QString first = lab::picturesDir() + QStringLiteral("/РТ-21/Петров.bmp");
    ASSERT_TRUE(QFile::exists(first)) << first.toStdString();
    EXPECT_EQ(boxes.count(), 0);  // no message on success
    ASSERT_EQ(boxes.inputRequests().size(), 2u);
    EXPECT_EQ(boxes.inputRequests()[0].prompt, QStringLiteral("Введите фамилию"));
    EXPECT_EQ(boxes.inputRequests()[1].prompt, QStringLiteral("Введите номер группы"));
    const QImage saved(first);
    EXPECT_EQ(saved.size(), before.size());
    // Both are brought to one pixel format, since images of different formats could compare
    // unequal whatever they show. The difference then comes from the captions drawn into the saved
    // picture.
    EXPECT_NE(saved.convertToFormat(QImage::Format_RGB32), before.convertToFormat(QImage::Format_RGB32));

    // The same surname and group again must not overwrite the first file; the new one gets the
    // number 1 after the surname.
    save(QStringLiteral("Петров"), QStringLiteral("РТ-21"));
    EXPECT_TRUE(QFile::exists(lab::picturesDir() + QStringLiteral("/РТ-21/Петров1.bmp")));
    save(QStringLiteral("Фамилия"), QStringLiteral("Группа"));  // OK on both defaults
    EXPECT_TRUE(QFile::exists(lab::picturesDir() + QStringLiteral("/Группа/Фамилия.bmp")));
}

TEST_F(SaveFixture, UnsafeAnswersStayInsideThePictureFolder)
{
    save(QStringLiteral("../../x"), QStringLiteral("../.."));
    QStringList all;
    // The entries "." and ".." are left out, or they would be counted and would fail the check of
    // the names.
    for (const QString& f : QDir(lab::picturesDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        all << f;
    ASSERT_EQ(all.size(), 1);
    EXPECT_FALSE(all[0].contains(QStringLiteral("..")));
    EXPECT_FALSE(QFile::exists(lab::picturesDir() + QStringLiteral("/../../x.bmp")));
}

TEST_F(SaveFixture, AFailedSaveIsReported)
{
    // SetUp removed the folder, so it has to be made before a file can be put into it.
    QDir().mkpath(lab::picturesDir());
    // A folder cannot be created where a file of the same name stands, which makes the save fail
    // on any platform and without changing permissions.
    QFile blocker(lab::picturesDir() + QStringLiteral("/РТ-22"));  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    save(QStringLiteral("Петров"), QStringLiteral("РТ-22"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Critical);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Ошибка!"));
}

}  // namespace

namespace {

// The curves reach the canvas where the mappings put them, in their colours.
TEST_F(FormFixture, CurvesArePaintedWhereTheMappingsPutThem)
{
    const QImage img = form->Picture8->image();
    const auto colourAt = [&](double ck, double f) {
        // Uses the same mappings as the drawing, then converts twips to the nearest pixel of the
        // image.
        const QPointF p = form->Picture8->toPixels(CapacitanceToX(state, ck), FrequencyToY(state, f));
        return img.pixelColor(int(std::lround(p.x())), int(std::lround(p.y())));
    };
    // The middle of the 25 .. 250 pF range, well away from the ends of the curves.
    const double ck = 137.5e-12;
    // Resonance f = 1 / (2π√(LC)). With 1 mH and 137.5 + 1 pF the signal is at about 427.7 kHz,
    // and at 927.7 kHz with Fпч added.
    const double fs = 1 / (2 * M_PI * std::sqrt(double(state.Lc) * (ck + state.Cd)));
    // One tracking point means no series or parallel capacitor, so the same formula holds; 50 µH
    // gives about 1912.5 kHz.
    const double flo = 1 / (2 * M_PI * std::sqrt(double(state.Lg) * (ck + state.Cd)));
    EXPECT_EQ(colourAt(ck, fs + state.Fif), QColor(255, 0, 0));  // light red
    EXPECT_EQ(colourAt(ck, fs), QColor(0, 0, 255));  // light blue
    EXPECT_EQ(colourAt(ck, flo), QColor(0, 0, 255));
    // Off the curves, between two grid lines: the back colour.
    EXPECT_EQ(colourAt(ck, (fs + state.Fif + flo) / 2 + 3e4), QColor(Qt::white));
}

}  // namespace

namespace {

TEST_F(FormFixture, HelpPageOpensFromTheProgramFolderOnce)
{
    form->Mnu1->trigger();
    lab::HelpWindow* help = lab::findHelpWindow(QStringLiteral("Сопряжение.htm"));
    // Asserted, because the window's browser is read below.
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(boxes.count(), 0);  // the page was found
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Сопряжение настроек контуров")));
    form->Mnu1->trigger();
    // The same pointer shows that the second call reused the open window and did not make another.
    EXPECT_EQ(lab::findHelpWindow(QStringLiteral("Сопряжение.htm")), help);
    // Closes the page here, so that it is not left open after the test.
    delete help;
}

}  // namespace

namespace {

// The cursor readout stands on one line beside the cursor, on both graphs.
TEST_F(FormFixture, CursorReadoutIsOneLineBesideTheCursor)
{
    form->Check1->setValue(lab::vbChecked);
    // Two points on each graph, one in the left and one in the right half of the plot, as the
    // label changes sides at the middle.
    const struct {
        bool errorGraph;
        double x, y;      // twips of Picture8
        bool rightHalf;   // the label stands left of the cursor
    } cases[] = {
        {false, 1000, 1000, false}, {false, 7000, 4000, true},
        {true, 1000, 4000, false},  {true, 7000, 1000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.errorGraph ? "error " : "tuning ") << c.x << "," << c.y);
        // click() works on a hidden button too, so a row may ask for the graph that is already
        // shown.
        if (c.errorGraph)
            form->Command1->click();
        else
            form->Command2->click();
        form->Picture8_MouseMove(c.x, c.y);
        lab::LabLabel* l = form->Label25;
        ASSERT_FALSE(l->isHidden());
        const QFontMetrics fm(l->font());
        // Less than two line heights means that the text has not wrapped; the width below must
        // then hold the whole caption.
        EXPECT_LT(l->height(), 2 * fm.height());
        EXPECT_GE(l->width(), fm.horizontalAdvance(l->caption()));
        // Brought to twips so that it can be compared with the cursor position; 15 twips, the
        // tolerance below, is one pixel at 96 dpi.
        const QRect g = lab::twipsGeometry(l);
        // In the right half the label's right edge is tied to the cursor, in the left half its
        // left edge: for x = 7000 the right edge is expected at 7050.
        if (c.rightHalf)
            EXPECT_NEAR(g.x() + g.width(), c.x + 50, 15);
        else
            EXPECT_NEAR(g.x(), c.x + 50, 15);
    }
}

// The knob readout follows a knob that a new end of Cк's range has moved.
TEST_F(FormFixture, KnobReadoutFollowsTheRangeEnds)
{
    // The rows work on one form and must keep their order. A lower maximum pulls the knob from 250
    // to 200 pF, raising it again leaves the knob there, and a minimum of 40 pushes it up from 25.
    const struct {
        const char* what;
        std::function<void(Form1&)> act;
        const char* readout;
    } cases[] = {
        {"max below the knob", [](Form1& f) { f.HScroll6->setValue(200); }, "200"},
        {"max above it again", [](Form1& f) { f.HScroll6->setValue(400); }, "200"},
        {"knob to the minimum", [](Form1& f) { f.Knob1->turnTo(250); }, "25"},
        {"min above the knob", [](Form1& f) { f.HScroll2->setValue(40); }, "40"},
    };
    for (const auto& c : cases) {
        c.act(*form);
        EXPECT_EQ(form->Label18->caption(), QString::fromUtf8(c.readout)) << c.what;
        // The label must agree with the knob itself and not just with the table; tenths of a pF
        // are divided by 10 to give pF.
        EXPECT_EQ(form->Label18->caption(), QString::number(form->Knob1->knobPosition() / 10)) << c.what;
    }
}

// The circuit picture box takes the size of each circuit picture.
TEST_F(FormFixture, CircuitPictureBoxTakesThePictureSize)
{
    // The order matters here too: the parallel element of the third row is chosen in the two-point
    // mode set by the second.
    const struct {
        std::function<void(Form1&)> act;
        const char* picture;
    } cases[] = {
        {[](Form1&) {}, "Схема1.bmp"},
        {[](Form1& f) { f.Option2[2]->setValue(true); }, "Схема2a.bmp"},
        {[](Form1& f) { f.Option3[2]->setValue(true); }, "Схема2b.bmp"},
        {[](Form1& f) { f.Option2[3]->setValue(true); }, "Схема3.bmp"},
    };
    for (const auto& c : cases) {
        c.act(*form);
        const QString name = QString::fromUtf8(c.picture);
        ASSERT_EQ(form->circuitPicture(), name);
        const QImage img(lab::assetPath(name));
        // A picture that failed to load has no size to compare, so the test stops here with its
        // name.
        ASSERT_FALSE(img.isNull()) << c.picture;
        EXPECT_EQ(form->Picture7->size(), img.size()) << c.picture;
    }
}

}  // namespace
