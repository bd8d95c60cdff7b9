// The gain-control bench form: its start state, review mode, the switches
// and their fragments, the power switch with the start-up calculation
// behind the progress form (and nothing a student does meanwhile changing
// it), switch-off, the R8 knob in both modes, the generator and the
// instrument menu, the stage menu, the exit question and the widest values.
#include "platform/core/VbRuntime.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressForm.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Twips.h"
#include "trainers/gaincontrol/tests/forms_support.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <map>
#include <QKeyEvent>
#include <QDir>

namespace gaincontrol::formtest {
namespace {

// Pins the values that later tests take for granted when they compare a changed bench with its
// start, from the switch positions to the captions of the table buttons.
TEST(GainControlBench, FreshBenchStandsInItsStartState)
{
    Bench b;
    for (const SwitchFragments& s : kFragments) {
        EXPECT_EQ(position(b.bench, s.sa), 1) << "SA" << s.sa;
        EXPECT_TRUE(b.switchPicture(s.sa)->isVisible()) << "SA" << s.sa;
        for (int f : s.first) EXPECT_TRUE(b.form->isFragmentVisible(f)) << f;
        for (int f : s.second) EXPECT_FALSE(b.form->isFragmentVisible(f)) << f;
    }
    // The power switch is the exception to the loop above: it starts in position 2, which is off.
    EXPECT_EQ(b.bench.SwitchSA7, 2);
    EXPECT_FALSE(b.form->lamp().isOn());
    EXPECT_TRUE(b.widget("Picture4")->isVisible());
    EXPECT_FALSE(b.widget("Picture3")->isVisible());
    // Fragments 24 and 23 belong to the power switch: 24 shows while it is off, 23 once it is on.
    EXPECT_TRUE(b.form->isFragmentVisible(24));
    EXPECT_FALSE(b.form->isFragmentVisible(23));
    EXPECT_EQ(b.bench.R8Setting, 6800);
    // Label32 shows 6800 − R8 and not R8 itself, so the full 6800 Ω reads as 0.
    EXPECT_EQ(b.caption("Label32"), "0");
    // The knob starts in its coarse mode of 10 Ω a step, where 680 steps make 6800 Ω.
    EXPECT_EQ(b.form->knob()->knobMaximum(), 680);
    EXPECT_EQ(b.form->knob()->knobPosition(), 680);
    EXPECT_TRUE(b.form->voltmeters().analogPanel()->isVisible());
    EXPECT_FALSE(b.form->voltmeters().digitalPanel()->isVisible());
    EXPECT_FALSE(b.form->voltmeters().distortionPanel()->isVisible());
    EXPECT_TRUE(b.action("MnuАналоговый")->isChecked());
    EXPECT_FALSE(b.action("MnuЦифровой")->isChecked());
    EXPECT_FALSE(b.action("MnuИНИ")->isChecked());
    EXPECT_EQ(b.form->voltmeters().rangeRow()->pressedIndex(), 7);
    EXPECT_EQ(b.form->voltmeters().digitalRow()->pressedIndex(), 2);
    // The f suffix is needed: 3.16 as a double differs from the nearest float, and the exact
    // comparison would fail.
    EXPECT_EQ(b.bench.FullScale, 3.16f);
    EXPECT_TRUE(b.enabledCommands().empty());
    EXPECT_FALSE(b.form->viewButton(1)->isVisible());
    EXPECT_FALSE(b.form->viewButton(2)->isVisible());
    EXPECT_FALSE(b.widget("Label8")->isVisible());
    EXPECT_FALSE(b.widget("Label30")->isVisible());
    for (int n = 1; n <= kTableCount; ++n) EXPECT_EQ(b.form->tableLamp(n)->backColor(), QColor(255, 0, 0)) << n;
    // The generator at its design values.
    EXPECT_EQ(b.caption("LblF"), "100");
    EXPECT_EQ(b.caption("LblFmod"), "100");
    // The captions and the model use different units: 60 stands for a depth of 0.6, 1 for a level
    // of 1e-6, and the 100 in LblF for 100000.
    EXPECT_EQ(b.caption("Label15"), " 60");
    EXPECT_EQ(b.caption("Label9"), " 1");
    EXPECT_EQ(b.bench.GeneratorFrequency, 100000.0f);
    EXPECT_EQ(b.bench.ModulationDepth, 0.6f);
    EXPECT_EQ(b.bench.GeneratorLevel, 1e-6f);
    EXPECT_EQ(b.form->windowTitle(), kBenchCaption);
    // The table buttons' captions and tooltips, the view buttons' captions.
    EXPECT_EQ(b.command(4)->text(), "Таблица 4.1");
    EXPECT_EQ(b.command(4)->toolTip(), "Перейти к заполнению таблицы 4.1");
    EXPECT_EQ(b.command(6)->text(), "Таблица 5");
    EXPECT_EQ(b.command(6)->toolTip(), "Перейти к заполнению таблицы 5");
    EXPECT_EQ(b.command(11)->text(), "Таблица 4.7");
    EXPECT_EQ(b.form->viewButton(1)->text(), "Посмотреть  часть 1 отчёта");
    EXPECT_EQ(b.form->viewButton(2)->text(), "Посмотреть  часть 2 отчёта");
}

// In review mode the bench stays off however it is asked to switch on, while the other switches
// and the buttons that open the report parts go on working.
TEST(GainControlBench, ReviewShowsTheViewButtonsAndCannotBeSwitchedOn)
{
    Bench b(1);
    EXPECT_TRUE(b.form->viewButton(1)->isVisible());
    EXPECT_TRUE(b.form->viewButton(2)->isEnabled());
    EXPECT_FALSE(b.widget("Picture4")->isEnabled());
    b.power();
    EXPECT_EQ(b.bench.SwitchSA7, 2);
    // The direct call goes past the disabled picture, so SA7 staying at 2 shows that the handler
    // itself refuses in review mode.
    b.form->Picture4_Click();
    EXPECT_EQ(b.bench.SwitchSA7, 2);
    // The switches still move.
    b.click(3);
    EXPECT_EQ(b.bench.SwitchSA3, 2);
    lab::testinput::clickMiddle(b.form->viewButton(2));
    // The whole list is compared, so a second opening or the wrong part would fail as well.
    EXPECT_EQ(b.parts, std::vector<int>{2});
}

// The switches are clicked one after another and stay at 2, so the model values after the loop are
// those with all the listed switches thrown together.
TEST(GainControlBench, EachSwitchSwapsItsPicturesFragmentsAndModelValue)
{
    Bench b;
    for (const SwitchFragments& s : kFragments) {
        b.click(s.sa);
        EXPECT_EQ(position(b.bench, s.sa), 2) << "SA" << s.sa;
        for (int f : s.first) EXPECT_FALSE(b.form->isFragmentVisible(f)) << f;
        for (int f : s.second) EXPECT_TRUE(b.form->isFragmentVisible(f)) << f;
    }
    EXPECT_EQ(b.bench.AttenuatorGain, b.bench.AttenuatorRandomGain);
    EXPECT_EQ(b.bench.Stage1FeedbackResistor, 1e9f);
    EXPECT_EQ(b.bench.Transformer2SecondaryL, b.bench.CoilL2 / 2);
    // Counted before SA1 is clicked again below, because that click would add to the number of
    // sounds.
    EXPECT_EQ(b.sounds.count("click.WAV"), int(kFragments.size()));
    b.click(1);
    EXPECT_EQ(b.bench.AttenuatorGain, 1.0f);
}

// The hook runs inside the calculation, at its progress steps, and there tries what a student
// could do to disturb it. The checks after power() then show that none of it took effect or was
// carried out late.
TEST(GainControlBench, SwitchOnRunsTheCalculationBehindTheProgressFormWhileNothingElseActs)
{
    Bench b;
    lab::MessageBoxRecorder boxes;
    QStringList phases;
    std::vector<double> values;
    bool disabled = true, progressShown = true;
    const QString before = b.caption("Label32");
    b.form->onCalculationStep = [&](lab::ProgressForm* p) {
        // The && keeps a failure: once the form was enabled at a step, the flag stays false
        // whatever later steps show.
        disabled = disabled && !b.form->isEnabled();
        progressShown = progressShown && p->isVisible();
        // A phase text is kept only when it differs from the last one, so the list counts changes
        // of phase and not steps.
        if (phases.isEmpty() || phases.back() != p->Label1->caption()) phases << p->Label1->caption();
        values.push_back(p->ProgressBar1->value());
        // A student clicking, turning and closing meanwhile.
        lab::testinput::clickMiddle(b.switchPicture(3));
        // A Home key that got through would move the knob, and with it R8 and Label32, which are
        // compared at the end.
        QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
        QCoreApplication::sendEvent(b.form->knob(), &home);
        // The close event goes straight to the form, as if the window's own close button had been
        // used. The progress form is told to close as well.
        QCloseEvent close;
        QCoreApplication::sendEvent(b.form.get(), &close);
        p->close();
        // Picture3 is the power switch in its on position, so this click is an attempt to switch
        // off during the start-up.
        lab::testinput::clickMiddle(b.widget("Picture3"));
    };
    b.power();
    EXPECT_FALSE(b.form->calculating());
    EXPECT_TRUE(b.form->isEnabled());
    // Without a single step the two flags below would still hold their initial true, so an empty
    // list has to end the test first.
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(progressShown);
    EXPECT_GE(phases.size(), 3) << phases.join(" | ").toStdString();
    for (double v : values) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 680);
    }
    // An exit attempt that was acted on would have asked its question or ended the bench; neither
    // may happen.
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(b.ended, 0);
    // The student's set-up and knob as before, the bench on.
    EXPECT_EQ(b.bench.SwitchSA7, 1);
    EXPECT_EQ(b.bench.SwitchSA3, 1);
    EXPECT_EQ(b.bench.R8Setting, 6800);
    EXPECT_EQ(b.caption("Label32"), before);
    EXPECT_TRUE(b.form->lamp().isOn());
    EXPECT_EQ(b.sounds.count("finish.WAV"), 1);
    EXPECT_TRUE(b.widget("Label8")->isVisible());
    EXPECT_EQ(b.caption("Label8"),
              QStringLiteral("Eк= -") + QString::fromStdString(lab::vbFormat(b.bench.DrawnSupplyVoltage, "0.0")));
    EXPECT_TRUE(b.widget("Label30")->isVisible());
    EXPECT_TRUE(b.form->isFragmentVisible(23));
    // A value other than 0 shows that the calculation wrote its results into the report's record.
    EXPECT_NE(b.report.ReportRecord.Uhf_reg_Ie_P[1], 0.0f);
}

// The switch settings add up through the test, so each block starts from the positions the
// previous one left. Visible buttons show the group of the last variant recognised; enabled ones
// show what can be filled in now.
TEST(GainControlBench, TableButtonsFollowTheVariantAndAnUnmatchedSetUpKeepsThem)
{
    Bench b;
    b.power();
    // Simple AGC with SA5 = 2.
    b.setSwitch(5, 2);
    EXPECT_EQ(b.enabledCommands(), (std::set<int>{5, 6}));
    EXPECT_EQ(b.visibleCommands(), (std::set<int>{1, 2, 3, 4, 5, 6}));
    // Manual: SA2, SA3, SA5 at 2.
    b.setSwitch(2, 2);
    b.setSwitch(3, 2);
    EXPECT_EQ(b.enabledCommands(), (std::set<int>{1, 2, 3, 4}));
    lab::testinput::clickMiddle(b.command(3));
    EXPECT_EQ(b.tables, std::vector<int>{3});
    // Amplified in two stages, then a set-up of no variant (SA4 = 2).
    b.setSwitch(3, 1);
    // SA2 and SA5 are still at 2 from the manual set-up. With SA3 back at 1 and SA6 at 2 the bench
    // recognises another variant, and the buttons change to 9, 10 and 11.
    b.setSwitch(6, 2);
    EXPECT_EQ(b.visibleCommands(), (std::set<int>{9, 10, 11}));
    EXPECT_EQ(b.enabledCommands(), (std::set<int>{9}));
    // No variant has this combination, so nothing is enabled, but the visible group stays instead
    // of vanishing.
    b.setSwitch(4, 2);
    EXPECT_EQ(b.visibleCommands(), (std::set<int>{9, 10, 11}));
    EXPECT_TRUE(b.enabledCommands().empty());
    // A finalised table keeps its button disabled.
    b.setSwitch(4, 1);
    b.report.TableFilled[9] = 1;
    // The flag is written directly into the report, which does not by itself refresh the bench;
    // the generator handler is called to make the buttons be worked out again.
    b.form->HScrU_Change();
    EXPECT_TRUE(b.enabledCommands().empty());
}

// Moves one control of several kinds away from its start before switching off, so that a reset
// that left one of them out would show.
TEST(GainControlBench, SwitchOffClearsTheTablesAndReturnsEveryControlToItsStart)
{
    Bench b;
    b.power();
    b.report.TableFilled[1] = 1;
    b.form->setTableLamp(1, 10);
    b.form->showViewButtons();
    b.pressRow("LabelVoltmeter", 2);
    b.pressRow("LabelAtt", 6);
    b.click(2);
    b.form->knob()->press();
    b.form->knob()->turnTo(17);
    // Makes sure that the press really changed the knob's mode; otherwise the check for −1 after
    // switching off would pass without any reset.
    ASSERT_EQ(b.bench.R8KnobMode, 1);
    b.power();
    EXPECT_EQ(b.powerOffs, 1);
    EXPECT_EQ(b.bench.SwitchSA7, 2);
    EXPECT_EQ(b.report.TableFilled[1], 0);
    EXPECT_EQ(b.form->tableLamp(1)->backColor(), QColor(255, 0, 0));
    EXPECT_EQ(b.bench.SwitchSA2, 1);
    EXPECT_EQ(b.form->voltmeters().rangeRow()->pressedIndex(), 7);
    EXPECT_EQ(b.bench.FullScale, 3.16f);
    EXPECT_EQ(b.form->generator().attenuatorRow()->pressedIndex(), 1);
    // The slider's limits belong to the attenuator step, so going back to step 1 must bring back
    // the range 1 to 10 along with the pressed button.
    EXPECT_EQ(b.form->generator().HScrU->min(), 1);
    EXPECT_EQ(b.form->generator().HScrU->max(), 10);
    EXPECT_EQ(b.bench.GeneratorLevel, 1e-6f);
    // The knob in its 10-Ω mode at the top of 0 … 680.
    EXPECT_EQ(b.bench.R8KnobMode, -1);
    EXPECT_EQ(b.form->knob()->knobMaximum(), 680);
    EXPECT_EQ(b.form->knob()->knobPosition(), 680);
    EXPECT_EQ(b.bench.R8Setting, 6800);
    EXPECT_EQ(b.caption("Label32"), "0");
    EXPECT_EQ(b.bench.VoltmeterReading, 0);
    EXPECT_FALSE(b.widget("Label8")->isVisible());
    EXPECT_TRUE(b.enabledCommands().empty());
    // The view buttons stay as the finalisation left them until the next switch-on.
    b.power();
    EXPECT_FALSE(b.form->viewButton(1)->isVisible());
}

// The knob has two modes, 10 Ω a step over 0 to 680 and 1 Ω a step over 0 to 6800. Changing the
// mode must rescale the position so that R8 keeps its value.
TEST(GainControlBench, KnobModesAndEndsKeepR8OnThePot)
{
    Bench b;
    lab::Knob* k = b.form->knob();
    // Position 345 in the coarse mode is 345 × 10 = 3450 Ω, and the label shows the rest of the
    // pot, 6800 − 3450 = 3350.
    k->turnTo(345);
    EXPECT_EQ(b.bench.R8Setting, 3450);
    EXPECT_EQ(b.caption("Label32"), "3350");
    short zero = 0;
    b.form->Knob2_KnobPressed(zero);
    // In the fine mode one step is 1 Ω, so the position becomes 3450 where it was 345, and R8 does
    // not move.
    EXPECT_EQ(k->knobMaximum(), 6800);
    EXPECT_EQ(k->knobPosition(), 3450);
    EXPECT_EQ(b.bench.R8Setting, 3450);
    b.form->Knob2_KnobPressed(zero);
    EXPECT_EQ(k->knobMaximum(), 680);
    EXPECT_EQ(k->knobPosition(), 345);
    // Zero changes the mode and 3 does not: the mode was −1 before this call and is still −1 after
    // it.
    b.form->Knob2_KnobPressed(3);
    EXPECT_EQ(b.bench.R8KnobMode, -1);
    EXPECT_EQ(k->knobMaximum(), 680);
    // Both ends of both modes.
    for (int press = 0; press < 2; ++press) {
        // Positions far outside the scale must still give an R8 on the pot. 6800 is the top of the
        // fine scale but ten times the top of the coarse one.
        for (double end : {0.0, 1e6, -1e6, 6800.0}) {
            k->turnTo(end);
            EXPECT_GE(b.bench.R8Setting, 0);
            EXPECT_LE(b.bench.R8Setting, 6800);
            EXPECT_EQ(b.caption("Label32").toDouble(), 6800 - b.bench.R8Setting);
        }
        k->press();
    }
}

// The instruments are three views of the same readings, so changing the view may alter neither the
// model's voltmeter value nor the digital caption.
TEST(GainControlBench, InstrumentMenuShowsExactlyOneInstrumentAndChangesNoValue)
{
    Bench b;
    b.power();
    b.pressRow("LabelAtt", 5);
    const double reading = b.bench.VoltmeterReading;
    const QString digital = b.caption("Label22");
    struct Step {
        const char* item;
        int shown;  // 0 analog, 1 digital, 2 distortion
    };
    // Starting from the analog instrument, the list passes through all three and ends on the
    // distortion meter, whose text is compared after the loop.
    for (const Step& s : {Step{"MnuИНИ", 2}, Step{"MnuЦифровой", 1}, Step{"MnuАналоговый", 0}, Step{"MnuИНИ", 2}}) {
        b.action(s.item)->trigger();
        EXPECT_EQ(b.form->voltmeters().analogPanel()->isVisible(), s.shown == 0) << s.item;
        EXPECT_EQ(b.form->voltmeters().digitalPanel()->isVisible(), s.shown == 1) << s.item;
        EXPECT_EQ(b.form->voltmeters().distortionPanel()->isVisible(), s.shown == 2) << s.item;
        EXPECT_EQ(b.action("MnuАналоговый")->isChecked(), s.shown == 0);
        EXPECT_EQ(b.action("MnuЦифровой")->isChecked(), s.shown == 1);
        EXPECT_EQ(b.action("MnuИНИ")->isChecked(), s.shown == 2);
        EXPECT_EQ(b.bench.VoltmeterReading, reading);
        EXPECT_EQ(b.caption("Label22"), digital);
    }
    // The decimal separator is passed in because the expected text depends on the system's locale.
    EXPECT_EQ(b.caption("Label19"), QString::fromStdString(b.bench.DistortionText(lab::decimalSeparator())));
}

// Pressing a band sets both the slider's limits and the model's frequency, which is 100 times the
// lower limit: 3000 gives 300000.
TEST(GainControlBench, BandsFourAndFiveRepeatTwoAndThreeAndTheModulationFeedsTheModel)
{
    Bench b;
    struct Case {
        int band, min, max;
        float frequency;
    };
    // Band 4 follows band 2 although their values are equal, and band 1 comes last to show that
    // the lowest range returns after the higher ones.
    for (const Case& c : {Case{2, 3000, 10000, 300000}, Case{4, 3000, 10000, 300000}, Case{5, 10000, 30000, 1e6f},
                          Case{3, 10000, 30000, 1e6f}, Case{1, 1000, 3000, 100000}}) {
        b.pressRow("LabelF", c.band);
        EXPECT_EQ(b.form->generator().HScrF->min(), c.min) << c.band;
        EXPECT_EQ(b.form->generator().HScrF->max(), c.max) << c.band;
        EXPECT_EQ(b.bench.GeneratorFrequency, c.frequency) << c.band;
    }
    b.form->generator().HScrM->setValue(30);
    EXPECT_EQ(b.bench.ModulationDepth, 0.3f);
    EXPECT_EQ(b.caption("Label15"), " 30");
    // In attenuator step 6 one slider unit counts 100, so 10000 shows as 1000000, which is a level
    // of 1.0 in the model.
    b.pressRow("LabelAtt", 6);
    b.form->generator().HScrU->setValue(10000);
    EXPECT_EQ(b.caption("Label9"), " 1000000");
    EXPECT_EQ(b.bench.GeneratorLevel, 1.0f);
}

TEST(GainControlBench, StageHintsAreBoldArialTwelve)
{
    Bench b;
    for (int n = 1; n <= 7; ++n) {
        // QFont::family() returns the name that was asked for, not the face in use, so this holds
        // on a machine without Arial too.
        const QFont f = b.widget(QStringLiteral("Podskaz%1").arg(n))->font();
        EXPECT_EQ(f.family(), QStringLiteral("Arial")) << n;
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 12) << n;
        EXPECT_TRUE(f.bold()) << n;
    }
}

// Menu item n + 1 controls hint n, and a click turns the item's mark on or off. Marking an item
// opens its message box and unmarking does not, so the box count tells the two apart.
TEST(GainControlBench, StageMenuHintsFollowTheMarks)
{
    Bench b;
    lab::MessageBoxRecorder boxes;
    auto hint = [&](int n) { return b.widget(QStringLiteral("Podskaz%1").arg(n))->isVisible(); };
    b.form->MnuЭтап_Click(3);
    EXPECT_TRUE(hint(2));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Этап 2");
    EXPECT_TRUE(boxes.last().text.startsWith(" 2. Исследование простой АРУ.\r\n\r\nа) установить:"));
    // The second click takes the mark away again: the hint goes and the count stays at 1.
    b.form->MnuЭтап_Click(3);
    EXPECT_FALSE(hint(2));
    EXPECT_EQ(boxes.count(), 1);
    // Two items are now marked, but only the hint of the one clicked last stays up.
    b.form->MnuЭтап_Click(2);
    b.form->MnuЭтап_Click(3);
    EXPECT_TRUE(hint(2));
    EXPECT_FALSE(hint(1));
    // Item 1 has no hint of its own; it hides whichever is shown.
    b.form->MnuЭтап_Click(1);
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(hint(n)) << n;
    EXPECT_EQ(boxes.last().title, "Назначение");
    const int shown = boxes.count();
    // This click only unmarks item 1, so no further box appears.
    b.form->MnuЭтап_Click(1);
    EXPECT_EQ(boxes.count(), shown);
    // Hiding the hints left the marks alone: items 2 and 3 are still checked although neither hint
    // shows.
    EXPECT_TRUE(b.action("MnuЭтап(2)")->isChecked());
    EXPECT_TRUE(b.action("MnuЭтап(3)")->isChecked());
}

// A bench in use asks before it ends, and a refusal must leave the record and the power switch as
// they were. A bench in review mode ends without a question.
TEST(GainControlBench, ExitAsksTheUnsavedQuestionAndNoChangesNothing)
{
    Bench b;
    lab::MessageBoxRecorder boxes;
    b.power();
    // A copy taken before the question, so that the whole record can be compared after the refusal
    // and not just a few members.
    const auto record = b.report.ReportRecord;
    b.form->mnuВыход_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Выход из программы");
    EXPECT_EQ(boxes.last().text, lab::shelltext::benchExitUnsavedQuestion);
    EXPECT_EQ(b.ended, 0);
    EXPECT_TRUE(b.report.ReportRecord == record);
    EXPECT_EQ(b.bench.SwitchSA7, 1);
    // The answer is set before the click because the question is answered while the handler is
    // still running.
    boxes.answer(lab::MsgResult::Yes);
    b.form->mnuВыход_Click();
    EXPECT_EQ(b.ended, 1);

    Bench review(1);
    lab::MessageBoxRecorder none;
    review.form->mnuВыход_Click();
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(review.ended, 1);
}

TEST(GainControlBench, LiteratureOfTheBenchHasNoAuthorInItsFirstItem)
{
    Bench b;
    lab::MessageBoxRecorder boxes;
    b.form->mnuЛит_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, lab::shelltext::literatureIntro + "\r\n1. Конспект лекций по дисциплине РПрУ.\r\n"
                                                                   "2. Лабораторная работа 'Исследование АРУ'");
}

// Writes long texts straight into the labels, since the values a switch-on draws cannot be relied
// on to be the widest ones.
TEST(GainControlBench, WidestValuesFitTheirLabels)
{
    Bench b;
    b.power();
    b.form->findChild<lab::LabLabel*>("Label8")->setCaption(QStringLiteral("Eк= -15.0"));
    b.form->findChild<lab::LabLabel*>("Label30")->setCaption(QStringLiteral("99.999"));
    b.form->findChild<lab::LabLabel*>("Label32")->setCaption(QStringLiteral("6800"));
    b.form->findChild<lab::LabLabel*>("Label33")->setCaption(QStringLiteral("Uк=-15.0"));
    b.form->findChild<lab::LabLabel*>("Label34")->setCaption(QStringLiteral("Uб=-15.0"));
    b.form->voltmeters().setDigitalText(" 1234.56");
    b.form->voltmeters().setDistortionText("100.0");
    b.form->MnuИНИ_Click();
    // The generator's "+20 дБ" and band heading are the shared panel's, as on the other benches.
    const QStringList kit = {QStringLiteral("LabelAttCaption(6)"), QStringLiteral("LabelBandTitle")};
    // ADD_FAILURE does not stop the test, so one run names all the labels that do not fit.
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(b.form.get(), kit)) ADD_FAILURE() << bad.toStdString();
    for (const QString& bad : lab::testfit::wholeTextProblems(b.form.get(), {}, kit)) ADD_FAILURE() << bad.toStdString();
}

}  // namespace
}  // namespace gaincontrol::formtest

namespace gaincontrol::formtest {
namespace {

// The places the bench's documents give, read back from the built form.
TEST(GainControlBenchLayout, ControlsStandAtTheirTwipsPlaces)
{
    Bench b;
    struct Place {
        QString name;
        // The QRect is only a holder for x, y, width and height in twips; it is not a rectangle in
        // pixels.
        QRect twips;
    };
    std::vector<Place> places;
    for (int k = 0; k < 7; ++k) {
        // The row skips SA7: the places 0 to 5 are SA1 to SA6 and place 6 is SA8, at x = 5115 +
        // 720 × 6 = 9435.
        const int sa = k == 6 ? 8 : k + 1;
        places.push_back({QStringLiteral("SA%1").arg(sa), QRect(5115 + 720 * k, 6870, 510, 1395)});
    }
    places.push_back({QStringLiteral("SA7"), QRect(7275, 8820, 510, 1395)});
    places.push_back({QStringLiteral("PictureARU"), QRect(0, 0, 15360, 6780)});
    places.push_back({QStringLiteral("Podskaz1"), QRect(12360, 4950, 2205, 1560)});
    places.push_back({QStringLiteral("Podskaz2"), QRect(12390, 4950, 2205, 1275)});
    places.push_back({QStringLiteral("Podskaz4"), QRect(12360, 4950, 2200, 1290)});
    // These three share one rectangle, so they lie on top of each other and their places alone do
    // not tell them apart.
    places.push_back({QStringLiteral("Picture26"), QRect(10080, 6870, 3795, 3555)});
    places.push_back({QStringLiteral("Picture31"), QRect(10080, 6870, 3795, 3555)});
    places.push_back({QStringLiteral("Picture1"), QRect(10080, 6870, 3795, 3555)});
    for (const Place& p : places) {
        QWidget* w = b.widget(p.name);
        EXPECT_EQ(w->geometry(), lab::twipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()))
            << p.name.toStdString();
    }
    // The fragments lie over the whole schematic, in its own coordinates.
    for (const SwitchFragments& s : kFragments)
        for (int f : s.first)
            EXPECT_EQ(b.form->schematic()->fragment(QStringLiteral("Picture%1").arg(f))->geometry(),
                      b.form->schematic()->rect())
                << f;
    EXPECT_EQ(lab::twipsGeometry(b.form->client()).size(), QSize(layout::kFormWidth, layout::kFormHeight));
}

}  // namespace
}  // namespace gaincontrol::formtest

namespace gaincontrol::formtest {
namespace {

// Asking for help again must reuse the window while it is shown, yet open one again after it was
// closed.
TEST(GainControlBenchHelp, HelpOpensEnvdetOnceWhileItIsShown)
{
    Bench b;
    // Looks through the top-level widgets of the whole application, so a window left by another
    // test would be counted too.
    auto windows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<lab::HelpWindow*>(w); h && h->isVisible() && h->locationName() == "Envdet.htm")
                ++n;
        return n;
    };
    b.form->MnuСправка_Click();
    ASSERT_EQ(windows(), 1);
    b.form->MnuСправка_Click();
    EXPECT_EQ(windows(), 1);
    lab::HelpWindow* open = lab::findHelpWindow(QStringLiteral("Envdet.htm"));
    ASSERT_NE(open, nullptr);
    open->close();
    // Lets pending events run, so that the closing is dealt with before help is asked for again.
    QCoreApplication::processEvents();
    b.form->MnuСправка_Click();
    EXPECT_EQ(windows(), 1);
    // Closes the window so that it does not stay up for tests that run later in the same process.
    if (lab::HelpWindow* h = lab::findHelpWindow(QStringLiteral("Envdet.htm"))) h->close();
}

}  // namespace
}  // namespace gaincontrol::formtest

namespace gaincontrol::formtest {
namespace {

// The start-up calculation works on the same module and its switches, so the student's SA1 and the
// gain that goes with it must be back when it ends.
TEST(GainControlBenchPower, TheAttenuatorGainFollowsSA1AcrossSwitchOn)
{
    for (int sa1 : {1, 2}) {
        Bench b;
        b.setSwitch(1, sa1);
        b.power();
        // Both sides are read after power(), because switching on draws a new circuit instance.
        EXPECT_EQ(b.bench.AttenuatorGain, sa1 == 2 ? b.bench.AttenuatorRandomGain : 1.0f) << sa1;
        EXPECT_EQ(b.bench.SwitchSA1, sa1);
    }
}

// Only the slider's own caption may follow the modulation frequency. The readings are taken with
// the bench on and a higher attenuator step, then compared after a move to 5000.
TEST(GainControlBenchPower, TheModulationFrequencyFeedsNothing)
{
    Bench b;
    b.power();
    b.pressRow("LabelAtt", 5);
    const double reading = b.bench.VoltmeterReading;
    const QString digital = b.caption("Label22"), kg = b.caption("Label19"), ie = b.caption("Label30");
    b.form->generator().HScrFmod->setValue(5000);
    EXPECT_EQ(b.caption("LblFmod"), "5000");
    EXPECT_EQ(b.bench.VoltmeterReading, reading);
    EXPECT_EQ(b.caption("Label22"), digital);
    EXPECT_EQ(b.caption("Label19"), kg);
    EXPECT_EQ(b.caption("Label30"), ie);
}

}  // namespace
}  // namespace gaincontrol::formtest

namespace gaincontrol::formtest {
namespace {

// The schematic as drawn on the bench: a switch click changes its pixels
// only inside the places of that switch's fragments (twips / 15), and
// changes some there, so the drawn fragments line up with the schematic.
TEST(GainControlBenchLayout, ASwitchRedrawsTheSchematicOnlyAtItsFragmentsPlaces)
{
    Bench b;
    // The readouts written once, so that only the fragments change below.
    b.click(1);
    b.click(1);
    QCoreApplication::processEvents();
    // Upper left corners, in twips, of the places each switch redraws. A place is 600 twips
    // square, which is 40 pixels at 15 twips a pixel.
    const std::map<int, std::vector<QPoint>> places = {
        {1, {{520, 2290}}},
        {2, {{1620, 600}, {5250, 2790}, {6120, 4890}, {10260, 710}}},
        {3, {{2620, 4590}}},
        {4, {{5440, 5070}}},
        {5, {{5280, 1110}}},
        {6, {{6680, 2520}}},
        {8, {{13730, 2340}}},
    };
    QWidget* aru = b.form->schematic();
    for (const auto& [sa, boxes] : places) {
        // A new picture is taken for each switch because the earlier ones stay thrown; only this
        // click's changes are compared.
        const QImage before = aru->grab().toImage();
        b.click(sa);
        QCoreApplication::processEvents();
        const QImage after = aru->grab().toImage();
        // The loop reads both images at the same coordinates, so their sizes must agree before it
        // starts.
        ASSERT_EQ(before.size(), after.size());
        std::vector<int> changedIn(boxes.size(), 0);
        int outside = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y)) continue;
                bool inside = false;
                for (size_t k = 0; k < boxes.size(); ++k)
                    if (lab::twipsRect(boxes[k].x(), boxes[k].y(), 600, 600).adjusted(-1, -1, 1, 1).contains(x, y)) {
                        ++changedIn[k];
                        inside = true;
                    }
                if (!inside) ++outside;
            }
        EXPECT_EQ(outside, 0) << "SA" << sa;
        // Counted for each place separately, so that one of the four fragments of SA2 missing from
        // the drawing cannot be hidden by the other three.
        for (size_t k = 0; k < boxes.size(); ++k) EXPECT_GT(changedIn[k], 20) << "SA" << sa << " place " << k;
    }
}

}  // namespace
}  // namespace gaincontrol::formtest
