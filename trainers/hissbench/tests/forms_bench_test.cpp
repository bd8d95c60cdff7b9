// The bench form: start-up state, switches, resistor knobs and boxes,
// generator, microvoltmeters, calculators and menus.
#include "trainers/hissbench/tests/forms_fixture.h"

#include "platform/core/VbRuntime.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/NeedleMeter.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/Twips.h"
#include "shell/ui/FrmAbout.h"

#include <QAction>
#include <QTimer>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <vector>

namespace hissbench::formtest {
namespace {

// The tests work the form's controls by name and compare the displays, the pictures and the fields
// of the bench model with what the action should give. For the voltmeter, reference() builds a
// second model of the same two-port, the test repeats its own settings on it, and readout() turns
// it into the text expected on Label22. A control that moves on the screen but does not reach the
// bench model therefore shows up as a wrong reading.
class FormResearchTest : public BenchTest {
protected:
    // A model of the same two-port in the start settings, set by the test
    // alone: what the instrument should read.
    NoiseBench reference() const {
        NoiseBench r;
        // The start settings go in first, so whatever they set cannot overwrite the values copied
        // below. Only the two-port and its measuring frequency are copied; switches and resistors
        // are not, or a wrong one in the bench would be repeated in the expected reading.
        r.ApplyStartSettings();
        r.H21 = bench.H21;
        r.Ik = bench.Ik;
        r.Rb = bench.Rb;
        r.MeasuringFrequency = bench.MeasuringFrequency;
        return r;
    }
    // The digital readout of the reference in the range "мВ" (the start range).
    static QString readout(NoiseBench r) {
        // The model comes in by value, so this change and the update stay in the copy, and a
        // caller can go on using its reference from step to step.
        r.AnalogVoltmeterShown = false;
        const BenchReadings v = r.UpdateBench();
        // A missing readout becomes an empty text, which the comparison reports as a mismatch
        // instead of an exception.
        return QString::fromStdString(v.DigitalReadout.value_or(std::string()));
    }
    bool fragmentVisible(const QString& name) const {
        return child<lab::SchematicOverlay>(QStringLiteral("Picture7"))->isFragmentVisible(name);
    }
    bool pictureVisible(const QString& name) const { return widget(name)->isVisible(); }
};

TEST_F(FormResearchTest, StartsInTheInitialStateOfTheBench) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Шумовые параметры четырехполюсника"));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(widget(QStringLiteral("Command1"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Command2"))->isVisible());
    EXPECT_EQ(child<lab::LabFrame>(QStringLiteral("Frame3"))->title(), QStringLiteral("Результаты эксперимента. "));
    for (const char* entry : {"Text17", "Text18", "Text19"}) EXPECT_FALSE(box(QString::fromLatin1(entry))->isVisible());
    // The first three labels are ohms and the last three kHz; they share a loop because all six
    // start at 100.
    for (const char* label : {"Label9", "Label8", "Label75", "Label83", "Label39", "LblF"})
        EXPECT_EQ(caption(QString::fromLatin1(label)), QStringLiteral("100")) << label;
    EXPECT_EQ(caption(QStringLiteral("Label6")), QStringLiteral("кГц"));
    EXPECT_EQ(number(caption(QStringLiteral("LblU"))), 1.0);
    EXPECT_EQ(caption(QStringLiteral("LblUU")), QStringLiteral("мкВ"));
    EXPECT_TRUE(widget(QStringLiteral("HScrF"))->isVisible());
    EXPECT_TRUE(widget(QStringLiteral("Label37"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Label38"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Label87"))->isVisible());

    // SA1 = 2, SA2 = 1, SA3 = 2: large pictures and the views on the diagram.
    const std::vector<std::pair<const char*, bool>> pictures = {
        {"SA1_1", false}, {"SA1_2", true}, {"SA2_1", true}, {"SA2_2", false},
        {"SA2_3", false}, {"SA3_1", false}, {"SA3_2", true}};
    // A fragment on the diagram has the name of its large picture with an "s" added: SA1_2 goes
    // with SA1_2s. Both must agree, or the diagram would show another position than the switch.
    for (const auto& [name, shown] : pictures) {
        EXPECT_EQ(pictureVisible(QString::fromLatin1(name)), shown) << name;
        EXPECT_EQ(fragmentVisible(QString::fromLatin1(name) + QLatin1Char('s')), shown) << name;
    }
    EXPECT_EQ(bench.SwitchSA1, 2);
    EXPECT_EQ(bench.SwitchSA2, 1);
    EXPECT_EQ(bench.SwitchSA3, 2);
    EXPECT_EQ(bench.R1, 100);
    EXPECT_EQ(bench.R2, 100);
    EXPECT_EQ(bench.R3, 100);
    // The model keeps hertz while the labels show kHz, so 100 on the display is 100000 here.
    EXPECT_EQ(bench.TuningFrequency, 100000);
    EXPECT_EQ(bench.GeneratorFrequency, 100000);
    EXPECT_EQ(bench.VoltmeterBandwidth, 100000);
    EXPECT_EQ(bench.GeneratorMode, "Sin");
    // These levels have no exact binary form, so they are compared to within a few float steps;
    // the whole numbers around them are compared exactly.
    EXPECT_FLOAT_EQ(bench.GeneratorLevel, 1e-6f);
    EXPECT_FLOAT_EQ(bench.FullScale, 3.16e-3f);
    EXPECT_EQ(bench.DigitalMultiplier, 1000);

    for (const char* pressed : {"LabelSinNoise(1)", "LabelRPU(3)", "LabelRPU2(3)", "LabelDigVoltmeter(2)"})
        EXPECT_TRUE(looksPressed(QString::fromLatin1(pressed))) << pressed;
    EXPECT_TRUE(widget(QStringLiteral("Picture26"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Picture31"))->isVisible());
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("MnuАналоговый"))->isChecked());
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("MnuЦифровой"))->isChecked());
    EXPECT_TRUE(widget(QStringLiteral("Frame6"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Frame7"))->isVisible());
    EXPECT_TRUE(child<lab::LabOptionButton>(QStringLiteral("Option1(1)"))->isChecked());
    for (const ResultColumn& c : kResultColumns) EXPECT_FALSE(widget(QString::fromUtf8(c.Answer))->isVisible());

    EXPECT_EQ(caption(QStringLiteral("Label88")),
              QStringLiteral("Измерение провести на частоте Fс = %1 кГц").arg(bench.MeasuringFrequency));
    // The frequency is drawn at random, so only its limits can be checked. They lie inside the
    // tuning range, whose upper end is 10000 kHz.
    EXPECT_GE(bench.MeasuringFrequency, 150);
    EXPECT_LE(bench.MeasuringFrequency, 9950);
}

TEST_F(FormResearchTest, MenusStandInTheirOrder) {
    QStringList items;
    for (QAction* a : form->menuBar()->actions()) items << a->text();
    // Comparing the whole list checks order as well as presence; looking the actions up by name
    // would miss two that had changed places.
    EXPECT_EQ(items, (QStringList{QStringLiteral("Выход"), QStringLiteral("Справка"), QStringLiteral("КИА"),
                                  QStringLiteral("Сохранить"), QStringLiteral("О программе")}));
    QMenu* kia = form->findChild<QMenu*>(QStringLiteral("Mnu4"));
    ASSERT_NE(kia, nullptr);
    QStringList sub;
    for (QAction* a : kia->actions()) sub << a->text();
    EXPECT_EQ(sub, (QStringList{QStringLiteral("Аналоговый вольтметр"), QStringLiteral("Цифровой вольтметр")}));
}

TEST_F(FormResearchTest, FormAndPartsHaveTheirTwipsSizes) {
    EXPECT_EQ(form->clientSizeTwips(), QSize(13935 - 120, 10245 - 465 - 300));
    const QRect dial = lab::twipsGeometry(widget(QStringLiteral("VOLTMETER")));
    EXPECT_EQ(dial.size(), QSize(FormResearch::kDialWidth, FormResearch::kDialHeight));
    // Every part lies inside the client area.
    for (const char* name : {"Picture7", "Picture25", "Picture26", "Picture31", "Frame3", "Frame6", "Command1"}) {
        const QRect g = lab::twipsGeometry(widget(QString::fromLatin1(name)));
        // contains() accepts a part that touches the edge, and a null rectangle fails, so a part
        // that was never given a size is caught too.
        EXPECT_TRUE(QRect(QPoint(0, 0), form->clientSizeTwips()).contains(g)) << name;
    }
    // Each pair shares one place on the form, so showing one in place of the other moves nothing:
    // Option1 swaps Frame6 and Frame7 in this way.
    EXPECT_EQ(lab::twipsGeometry(widget(QStringLiteral("Command1"))),
              lab::twipsGeometry(widget(QStringLiteral("Command2"))));
    EXPECT_EQ(lab::twipsGeometry(widget(QStringLiteral("Frame6"))), lab::twipsGeometry(widget(QStringLiteral("Frame7"))));
}

// Each click on the visible large picture moves its switch on; the pictures
// and the reading follow.
TEST_F(FormResearchTest, SwitchStepsChangePicturesAndReading) {
    struct Step {
        const char* clicked;
        int sw, position;
        std::vector<const char*> shown, hidden;
    };
    // The rows build on each other: each clicks the picture that the rows before it left visible.
    // SA2 goes 1, 2, 3 and back to 1, while SA1 and SA3 alternate between their two positions, and
    // the last row ends in the start state. A new row must fit the positions reached so far.
    const std::vector<Step> steps = {
        {"SA3_2", 3, 1, {"SA3_1"}, {"SA3_2"}},
        {"SA2_1", 2, 2, {"SA2_2"}, {"SA2_1", "SA2_3"}},
        {"SA2_2", 2, 3, {"SA2_3"}, {"SA2_1", "SA2_2"}},
        {"SA1_2", 1, 1, {"SA1_1"}, {"SA1_2"}},
        {"SA2_3", 2, 1, {"SA2_1"}, {"SA2_2", "SA2_3"}},
        {"SA1_1", 1, 2, {"SA1_2"}, {"SA1_1"}},
        {"SA3_1", 3, 2, {"SA3_2"}, {"SA3_1"}},
    };
    menu(QStringLiteral("MnuЦифровой"));
    click(QStringLiteral("LabelAtt(5)"));  // a generator well above the noise
    NoiseBench ref = reference();
    // This repeats on the reference what LabelAtt(5) did to the bench, with the level bar still at
    // its start position. By the scale of the attenuator test, where 5000 on this button gives 50
    // mV, the 1000 here is 10 mV.
    ref.AttenuatorMultiplier = 10000;
    ref.SetGeneratorLevel(1000);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.clicked);
        click(QString::fromLatin1(s.clicked));
        for (const char* n : s.shown) {
            EXPECT_TRUE(pictureVisible(QString::fromLatin1(n))) << n;
            EXPECT_TRUE(fragmentVisible(QString::fromLatin1(n) + QLatin1Char('s'))) << n;
        }
        for (const char* n : s.hidden) {
            EXPECT_FALSE(pictureVisible(QString::fromLatin1(n))) << n;
            EXPECT_FALSE(fragmentVisible(QString::fromLatin1(n) + QLatin1Char('s'))) << n;
        }
        (s.sw == 1 ? ref.SwitchSA1 : s.sw == 2 ? ref.SwitchSA2 : ref.SwitchSA3) = std::int16_t(s.position);
        // The reference keeps the positions from the earlier steps just as the bench does, so each
        // reading checks the combination of all three switches.
        EXPECT_EQ(caption(QStringLiteral("Label22")), readout(ref));
    }
}

TEST_F(FormResearchTest, PressAndReleaseOnASwitchSwapTheHandCursors) {
    QWidget* sw = widget(QStringLiteral("SA2_1"));
    const auto take = lab::loadCursorIcon(lab::programFolder() + QStringLiteral("/HandTake.ico"));
    const auto hand = lab::loadCursorIcon(lab::programFolder() + QStringLiteral("/Hand.ico"));
    ASSERT_TRUE(take && hand);
    // If the two icons looked alike, the checks below would pass without any swap of cursors.
    // Images are compared because QPixmap has no comparison by content.
    ASSERT_NE(take->pixmap().toImage(), hand->pixmap().toImage());
    pressMiddle(sw);
    EXPECT_EQ(sw->cursor().pixmap().toImage(), take->pixmap().toImage());
    releaseMiddle(sw);
    EXPECT_EQ(sw->cursor().pixmap().toImage(), hand->pixmap().toImage());
}

// A resistor set by its box and by its knob: label, knob, model and reading agree.
TEST_F(FormResearchTest, ResistorBoxesAndKnobsAgree) {
    struct Case {
        int r;
        const char* keys;
        int messages;
        const char* message;
        const char* boxAfter;
        const char* labelAfter;
        float value;
    };
    const char* r1Error = "ERROR:  Min>0, Max=10000!!!";
    const char* r23Error = "ERROR:  Min=0, Max=10000!!!";
    // Each key is taken as it is typed. For R1, "10001" passes 1, 10, 100 and 1000, fails at the
    // last key and is emptied; empty reads as 0, which R1 refuses too, hence two messages and the
    // value 1000. R2 and R3 accept 0, so they give one message, and the emptied box leaves R2 at
    // its knob's minimum 1 and R3 at 0. "12.7" stays as typed on the label, while the knob and the
    // model go to 13.
    const std::vector<Case> cases = {
        {1, "250", 0, "", "250", "250", 250},
        {1, "a", 2, r1Error, "", "100", 100},  // a letter, then the emptied box: both out of range
        {1, "10001", 2, r1Error, "", "1000", 1000},  // "10001", then the emptied box
        {2, "a", 0, "", "a", "a", 1},          // reads 0, the knob keeps its minimum 1
        {2, "-5", 1, r23Error, "", "", 1},
        {2, "12.7", 0, "", "12.7", "12.7", 13},
        {3, "10000", 0, "", "10000", "10000", 10000},
        {3, "10001", 1, r23Error, "", "", 0},
    };
    // The resistor number indexes these three lists directly, so entry 0 is only a filler.
    const char* labels[4] = {"", "Label9", "Label8", "Label75"};
    const char* boxes3[4] = {"", "Text17", "Text18", "Text19"};
    const char* knobs[4] = {"", "Knob1", "Knob2", "Knob4"};
    menu(QStringLiteral("MnuЦифровой"));
    click(QStringLiteral("LabelSinNoise(1)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(boxes3[c.r]) + " <- " + c.keys);
        // Start each case from 100 ohms set by the knob.
        knob(QString::fromLatin1(knobs[c.r]))->turnTo(100);
        boxes.clear();
        typeResistor(QString::fromLatin1(labels[c.r]), QString::fromLatin1(boxes3[c.r]), QString::fromUtf8(c.keys));
        ASSERT_EQ(boxes.count(), c.messages);
        for (const auto& m : boxes.messages()) {
            EXPECT_EQ(m.text, QString::fromUtf8(c.message));
            EXPECT_EQ(m.icon, lab::MsgIcon::None);
        }
        EXPECT_EQ(box(QString::fromLatin1(boxes3[c.r]))->text(), QString::fromUtf8(c.boxAfter));
        EXPECT_EQ(caption(QString::fromLatin1(labels[c.r])), QString::fromUtf8(c.labelAfter));
        const float R = c.r == 1 ? bench.R1 : c.r == 2 ? bench.R2 : bench.R3;
        EXPECT_EQ(R, c.value);
        EXPECT_EQ(std::lround(knob(QString::fromLatin1(knobs[c.r]))->knobPosition()), std::lround(c.value));
    }
    // The voltmeter at the source network reads the divider of the new resistors.
    knob(QStringLiteral("Knob1"))->turnTo(4000.4);
    EXPECT_EQ(caption(QStringLiteral("Label9")), QStringLiteral("4000"));
    EXPECT_EQ(bench.R1, 4000);
    // R2 and R3 still hold the values of their last rows, 13 and 0, and are taken over from the
    // bench. Only R1 is set independently, so this reading tests the way from its knob to the
    // voltmeter.
    NoiseBench ref = reference();
    ref.R1 = 4000;
    ref.R2 = bench.R2;
    ref.R3 = bench.R3;
    EXPECT_EQ(caption(QStringLiteral("Label22")), readout(ref));
}

TEST_F(FormResearchTest, EntryBoxesShowOnTheirValueAndHideAgain) {
    click(QStringLiteral("Label8"));
    EXPECT_TRUE(box(QStringLiteral("Text18"))->isVisible());
    click(QStringLiteral("Label75"));
    EXPECT_TRUE(box(QStringLiteral("Text19"))->isVisible());
    // The boxes are opened one after the other without a click elsewhere, and a single click on
    // the diagram must hide both.
    click(QStringLiteral("Picture7"));
    EXPECT_FALSE(box(QStringLiteral("Text18"))->isVisible());
    EXPECT_FALSE(box(QStringLiteral("Text19"))->isVisible());
}

// A real message box takes the focus while it is up; a stand-in window does
// the same here.  The rejected value's box stays open for the next try, and
// moving on to another control of the bench closes it.
TEST_F(FormResearchTest, ARejectedValueLeavesItsBoxOpenForTheNextTry) {
    // The window system's own activations run first, then the test's.
    const auto activate = [](QWidget* w) {
        QApplication::processEvents();
        QApplication::setActiveWindow(w);
    };
    activate(form.get());
    QWidget messageWindow;
    auto* ok = new QPushButton(QStringLiteral("OK"), &messageWindow);
    int shown = 0;
    // setMessageBoxHandler() returns the handler it replaces. That one is put back below, before
    // the locals captured by reference here go out of scope.
    const lab::MessageBoxHandler recorder = lab::setMessageBoxHandler([&](const lab::MessageBoxRequest&) {
        ++shown;
        messageWindow.show();
        activate(&messageWindow);
        ok->setFocus();
        EXPECT_TRUE(ok->hasFocus());
        messageWindow.hide();
        // The form becomes active again before the handler returns, as it does when a real box
        // closes; the check that Text17 has the focus would otherwise say nothing about the form.
        activate(form.get());
        return lab::MsgResult::OK;
    });
    click(QStringLiteral("Label9"));
    ASSERT_TRUE(box(QStringLiteral("Text17"))->hasFocus());
    typeKeys(box(QStringLiteral("Text17")), QStringLiteral("a"));
    lab::setMessageBoxHandler(recorder);
    EXPECT_EQ(shown, 2);
    lab::TextCell* t17 = box(QStringLiteral("Text17"));
    EXPECT_TRUE(t17->isVisible());
    EXPECT_TRUE(t17->hasFocus());
    // There is no new click on the label: the digits go into the box left open, which also shows
    // that the rejected text is gone, or the value would not be 250.
    typeKeys(t17, QStringLiteral("250"));
    EXPECT_EQ(bench.R1, 250);
    EXPECT_EQ(caption(QStringLiteral("Label9")), QStringLiteral("250"));

    box(QStringLiteral("Text11"))->setFocus();
    EXPECT_FALSE(t17->isVisible());
}

// Which sound goes with which control: "Finish.wav" for a switch, "click.WAV"
// for every label button; the knobs, scroll bars, boxes, options and menus
// are silent.
TEST_F(FormResearchTest, EachControlPlaysItsOwnSound) {
    QStringList played;
    form->playSound = [&](const QString& file) { played << file; };
    const QString finish = QStringLiteral("Finish.wav"), clickWav = QStringLiteral("click.WAV");
    // The picture to click depends on the switch's position, so the visible one is looked up at
    // the moment of the click.
    const auto switchOn = [this](int sw) {
        clickWidget(child<lab::PictureStack>(QStringLiteral("SA%1").arg(sw))->visiblePicture());
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList sounds;
    };
    // The order matters. "Sin" follows "Noise" because the frequency bar is hidden in noise mode
    // and is stepped further down, and the digital instrument is brought up before its range and
    // band buttons are clicked.
    const std::vector<Step> steps = {
        {"SA1", [&] { switchOn(1); }, {finish}},
        {"SA2", [&] { switchOn(2); }, {finish}},
        {"SA3", [&] { switchOn(3); }, {finish}},
        {"Noise", [&] { click(QStringLiteral("LabelSinNoise(2)")); }, {clickWav}},
        {"Sin", [&] { click(QStringLiteral("LabelSinNoise(1)")); }, {clickWav}},
        {"-40 дБ", [&] { click(QStringLiteral("LabelAtt(3)")); }, {clickWav}},
        {"range 10 мкВ", [&] { click(QStringLiteral("LabelVoltmeter(2)")); }, {clickWav}},
        {"analog band 1", [&] { click(QStringLiteral("LabelRPU2(1)")); }, {clickWav}},
        {"digital instrument", [&] { menu(QStringLiteral("MnuЦифровой")); }, {}},
        {"range мкВ", [&] { click(QStringLiteral("LabelDigVoltmeter(1)")); }, {clickWav}},
        {"digital band 10", [&] { click(QStringLiteral("LabelRPU(2)")); }, {clickWav}},
        {"R1 knob", [&] { knob(QStringLiteral("Knob1"))->turnTo(500); }, {}},
        {"tuning knob", [&] { knob(QStringLiteral("Knob3"))->turnTo(700); }, {}},
        {"frequency bar", [&] { bar(QStringLiteral("HScrF"))->stepUp(); }, {}},
        {"level bar", [&] { bar(QStringLiteral("HScrU"))->pageUp(); }, {}},
        {"R2 box", [&] { typeResistor(QStringLiteral("Label8"), QStringLiteral("Text18"), QStringLiteral("42")); }, {}},
        {"calculator", [&] { typeKeys(box(QStringLiteral("Text12(2)")), QStringLiteral("7")); }, {}},
        {"option I", [&] { click(QStringLiteral("Option1(2)")); }, {}},
        {"analog instrument", [&] { menu(QStringLiteral("MnuАналоговый")); }, {}},
    };
    for (const Step& s : steps) {
        played.clear();
        s.act();
        // The whole list is compared, so a sound played twice fails as well as a wrong or missing
        // one. An empty list demands silence.
        EXPECT_EQ(played, s.sounds) << s.what;
    }
}

TEST_F(FormResearchTest, NoiseModeShowsItsLabelsAndTheNoiseTemperature) {
    click(QStringLiteral("LabelSinNoise(2)"));
    EXPECT_TRUE(looksPressed(QStringLiteral("LabelSinNoise(2)")));
    EXPECT_FALSE(looksPressed(QStringLiteral("LabelSinNoise(1)")));
    EXPECT_EQ(bench.GeneratorMode, "Noise");
    EXPECT_FALSE(widget(QStringLiteral("HScrF"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Label37"))->isVisible());
    EXPECT_TRUE(widget(QStringLiteral("Label38"))->isVisible());
    EXPECT_TRUE(widget(QStringLiteral("Label87"))->isVisible());
    EXPECT_EQ(caption(QStringLiteral("Label6")), QStringLiteral("kTo"));
    // Tgen / T0 = (Ug·T)² / ((Rpar/Rг)²·4k·Rг·Δf·293), with SA1 = 2, SA2 = 1, SA3 = 2.
    const double rin = bench.Rin, rg = 100 + 50.0, rpar = rg * rin / (rg + rin);
    // x2 is R2 in parallel with R3 + Rin. The next line takes the divider of R1 and x2, then that
    // of R3 and Rin, giving the part of the generator voltage that reaches the input.
    const double x2 = 100 * (100 + rin) / (100 + 100 + rin);
    const double t = x2 / (x2 + 100) * rin / (100 + rin);
    // The square of the signal at the input is set equal to the thermal noise of Rг at the
    // temperature sought, then divided by 293. Rin cancels out: t is half of rpar/rg, so the ratio
    // is (0.5e-6)²/(5.52e-23·150·1e5)/293, about 1.03, for any two-port.
    const double ratio = std::pow(1e-6 * t, 2) / (std::pow(rpar / rg, 2) * 5.52e-23 * rg * 1e5) / 293;
    // A rounding to three significant digits can be off by up to 0.5 %, which the margin of 0.6 %
    // covers.
    EXPECT_NEAR(number(caption(QStringLiteral("LblF"))), ratio, ratio * 0.006);
    EXPECT_TRUE(caption(QStringLiteral("LblF")).contains(QStringLiteral("E+")) ||
                caption(QStringLiteral("LblF")).contains(QStringLiteral("E-")));

    // The tuning moves the generator along; back in sine mode the display
    // keeps that frequency until the scroll bar moves.
    menu(QStringLiteral("MnuЦифровой"));
    knob(QStringLiteral("Knob3"))->turnTo(2500);
    EXPECT_EQ(caption(QStringLiteral("Label39")), QStringLiteral("2500"));
    click(QStringLiteral("LabelSinNoise(1)"));
    EXPECT_TRUE(widget(QStringLiteral("HScrF"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Label38"))->isVisible());
    EXPECT_EQ(caption(QStringLiteral("Label6")), QStringLiteral("кГц"));
    EXPECT_EQ(caption(QStringLiteral("LblF")), QStringLiteral("2500"));
    bar(QStringLiteral("HScrF"))->stepUp();
    // The result is 101 and not 2501, because the tuning moved the generator's frequency but left
    // the scroll bar at its own 100.
    EXPECT_EQ(caption(QStringLiteral("LblF")), QStringLiteral("101"));
    EXPECT_EQ(bench.GeneratorFrequency, 101000);
}

TEST_F(FormResearchTest, AttenuatorStepsGiveOneDecadeEach) {
    struct Case {
        int button;
        double shown;
        const char* unit;
        double level;  // V
    };
    // Each button is ten times the one before, and the unit changes at the third: 500 µV is shown
    // as 0.5 mV. The level in the last column stays in volts, so a wrong unit on the label cannot
    // hide a wrong model.
    const std::vector<Case> cases = {
        {1, 5.0, "мкВ", 5e-6}, {2, 50.0, "мкВ", 50e-6}, {3, 0.5, "мВ", 0.5e-3},
        {4, 5.0, "мВ", 5e-3},  {5, 50.0, "мВ", 50e-3},
    };
    bar(QStringLiteral("HScrU"))->setValue(5000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(QStringLiteral("LabelAtt(%1)").arg(c.button));
        EXPECT_TRUE(looksPressed(QStringLiteral("LabelAtt(%1)").arg(c.button)));
        EXPECT_DOUBLE_EQ(number(caption(QStringLiteral("LblU"))), c.shown);
        EXPECT_EQ(caption(QStringLiteral("LblUU")), QString::fromUtf8(c.unit));
        // The margin is relative, so it is as strict for 5 µV as for 50 mV.
        EXPECT_NEAR(bench.GeneratorLevel, c.level, c.level * 1e-6);
    }
    EXPECT_EQ(caption(QStringLiteral("LblU")).size(), 6);  // "50.000": three decimals in mV
}

TEST_F(FormResearchTest, AnalogNeedleFollowsTheRangeAndClips) {
    // SA3 = 1, SA2 = 1: the output noise К·Eш, some tens of µV.
    click(QStringLiteral("SA3_2"));
    auto* dial = child<lab::NeedleMeter>(QStringLiteral("VOLTMETER"));
    const double volts = double(bench.GainK) * bench.Esh;
    // The loop rests on these two limits. Above 1.1 times 3.16 µV the needle must clip in range 1,
    // and below 1 mV it must show the full value in ranges 6 and 7. A two-port outside them would
    // leave one of the two cases untested.
    ASSERT_GT(volts, 3.16e-6 * 1.1);
    ASSERT_LT(volts, 1e-3);
    const lab::NeedlePivot pivot = dial->pivot();
    EXPECT_EQ(pivot.x, lab::cint(FormResearch::kDialWidth / 2.0f - 20));
    EXPECT_EQ(pivot.y, FormResearch::kDialHeight + 230);
    for (int range : {1, 6, 7}) {
        SCOPED_TRACE(range);
        click(QStringLiteral("LabelVoltmeter(%1)").arg(range));
        EXPECT_TRUE(looksPressed(QStringLiteral("LabelVoltmeter(%1)").arg(range)));
        const double fs = std::array<double, 8>{0, 3.16e-6, 1e-5, 3.16e-5, 1e-4, 3.16e-4, 1e-3, 3.16e-3}[size_t(range)];
        const double shown = std::min(volts, 1.1 * fs);
        // Zero stands at 45 degrees and full scale at 135, turned from the left. The limit of 1.1
        // gives 99 + 45 = 144 degrees, a little past the end of the scale.
        const double theta = (90 * shown / fs) * 3.14159265358979 / 180 + 3.14159265358979 / 4;
        const lab::NeedleEnd end = dial->lastNeedle();
        // The needle's end is given in whole twips, so a difference of one from the exact value is
        // allowed.
        EXPECT_NEAR(end.x, pivot.x - std::cos(theta) * 2100, 1.01);
        EXPECT_NEAR(end.y, pivot.y - std::sin(theta) * 2100, 1.01);
    }
}

TEST_F(FormResearchTest, DigitalInstrumentRangesAndIndependentBandRows) {
    click(QStringLiteral("SA3_2"));  // output noise
    click(QStringLiteral("LabelRPU2(1)"));
    EXPECT_EQ(bench.VoltmeterBandwidth, 1000);
    menu(QStringLiteral("MnuЦифровой"));
    EXPECT_TRUE(widget(QStringLiteral("Picture31"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Picture26"))->isVisible());
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("MnuЦифровой"))->isChecked());
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("MnuАналоговый"))->isChecked());
    EXPECT_TRUE(looksPressed(QStringLiteral("LabelRPU(3)")));  // the digital row keeps its own choice
    // Changing the instrument does not apply the band of its pressed button: the digital row shows
    // button 3, yet the 1 kHz chosen on the analog row stays in force until a digital button is
    // clicked.
    EXPECT_EQ(bench.VoltmeterBandwidth, 1000);

    const double mv = number(caption(QStringLiteral("Label22")));
    click(QStringLiteral("LabelDigVoltmeter(1)"));
    const double uv = number(caption(QStringLiteral("Label22")));
    // The margin of 0.01 µV is 1e-5 mV, so the reading in mV must carry at least five decimals.
    EXPECT_NEAR(uv, mv * 1000, 0.01);
    EXPECT_LE(caption(QStringLiteral("Label22")).size(), 8);

    // Ten times the band, √10 times the noise.
    click(QStringLiteral("LabelRPU(2)"));
    EXPECT_TRUE(looksPressed(QStringLiteral("LabelRPU(2)")));
    EXPECT_TRUE(looksPressed(QStringLiteral("LabelRPU2(1)")));
    // The reading uv was taken at the 1 kHz of the analog row and this button gives 10 kHz. Noise
    // voltage grows with the root of the band, hence 3.162.
    EXPECT_NEAR(number(caption(QStringLiteral("Label22"))) / uv, std::sqrt(10.0), 1e-3);
    menu(QStringLiteral("MnuАналоговый"));
    EXPECT_TRUE(widget(QStringLiteral("Picture26"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Picture31"))->isVisible());
}

TEST_F(FormResearchTest, TuningKnobsSetOneFrequencyAndNeitherFollowsTheOther) {
    knob(QStringLiteral("Knob5"))->turnTo(3000.2);
    EXPECT_EQ(caption(QStringLiteral("Label83")), QStringLiteral("3000"));
    EXPECT_EQ(bench.TuningFrequency, 3000000);
    EXPECT_EQ(caption(QStringLiteral("Label39")), QStringLiteral("100"));
    knob(QStringLiteral("Knob3"))->turnTo(20000);  // past the range: its upper end
    EXPECT_EQ(caption(QStringLiteral("Label39")), QStringLiteral("10000"));
    // Both knobs write the same field of the model, so the last one turned decides the tuning. The
    // label of the other keeps its old number: Label83 still shows 3000 while the bench is at 10
    // MHz.
    EXPECT_EQ(bench.TuningFrequency, 10000000);
    EXPECT_EQ(caption(QStringLiteral("Label83")), QStringLiteral("3000"));
}

TEST_F(FormResearchTest, NyquistCalculators) {
    lab::TextCell* r = box(QStringLiteral("Text12(2)"));
    clickWidget(r);
    // The click empties the box; otherwise the digits would be added to the letter it shows at
    // first.
    EXPECT_EQ(r->text(), QString());
    typeKeys(r, QStringLiteral("1000"));
    lab::TextCell* df = box(QStringLiteral("Text12(3)"));
    clickWidget(df);
    typeKeys(df, QStringLiteral("10"));
    // The root of 4kT0·R·Δf with 1000 ohms and 10 kHz is the root of 1.617e-13, which is 4.02e-7 V
    // or 402 nV. The current calculator below has G in place of R, so the same entries give the
    // same digits.
    EXPECT_EQ(caption(QStringLiteral("Label59")), QStringLiteral("402"));

    click(QStringLiteral("Option1(2)"));
    EXPECT_TRUE(widget(QStringLiteral("Frame7"))->isVisible());
    EXPECT_FALSE(widget(QStringLiteral("Frame6"))->isVisible());
    lab::TextCell* g = box(QStringLiteral("Text16(2)"));
    EXPECT_EQ(g->text(), QStringLiteral("G"));
    clickWidget(g);
    typeKeys(g, QStringLiteral("1000"));
    lab::TextCell* df2 = box(QStringLiteral("Text16(3)"));
    clickWidget(df2);
    typeKeys(df2, QStringLiteral("10"));
    EXPECT_EQ(caption(QStringLiteral("Label80")), QStringLiteral("402"));
    click(QStringLiteral("Option1(1)"));
    EXPECT_TRUE(widget(QStringLiteral("Frame6"))->isVisible());
}

TEST_F(FormResearchTest, NegativeBandwidthGivesTheCalculatorsMessage) {
    for (const char* name : {"Text12(3)", "Text16(3)"}) {
        // The Text16 boxes belong to the second calculator, which has to be brought up before they
        // can be clicked.
        if (QString::fromLatin1(name).startsWith("Text16")) click(QStringLiteral("Option1(2)"));
        boxes.clear();
        lab::TextCell* df = box(QString::fromLatin1(name));
        clickWidget(df);
        // The message comes at the second key, when the box reads "-1". The box is then emptied,
        // so the remaining "0" arrives alone and is accepted without another message.
        typeKeys(df, QStringLiteral("-10"));
        ASSERT_EQ(boxes.count(), 1) << name;
        EXPECT_EQ(boxes.last().text, QString::fromUtf8(kNyquistEntryMessage));
        EXPECT_EQ(df->text(), QStringLiteral("0"));  // emptied; the later 0 is taken
    }
    // Never a blank result.
    EXPECT_FALSE(caption(QStringLiteral("Label59")).isEmpty());
    EXPECT_FALSE(caption(QStringLiteral("Label80")).isEmpty());
}

TEST_F(FormResearchTest, HelpPageOpensOnce) {
    menu(QStringLiteral("Mnu1"));
    lab::HelpWindow* help = lab::findHelpWindow(QStringLiteral("Шумы.htm"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Формула Найквиста")));
    // The second call must find the page already open. The count below looks at visible top-level
    // windows, so a second copy would be seen even if findHelpWindow() returned the first.
    menu(QStringLiteral("Mnu1"));
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<lab::HelpWindow*>(w) && w->isVisible()) ++windows;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(boxes.count(), 0);
    help->close();
}

TEST_F(FormResearchTest, AboutBoxCarriesTheTrainersTitle) {
    bool seen = false;
    // The box is modal, so the menu call below does not return until it is closed. The timer is
    // therefore set beforehand and fires inside the box's own event loop, where it checks the
    // title and closes the box. If no box appears, seen stays false.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* about = qobject_cast<lab::FrmAbout*>(w); about && about->isVisible()) {
                seen = about->isShownModal();
                auto* title = about->findChild<lab::LabLabel*>(QStringLiteral("Label1"));
                ASSERT_NE(title, nullptr);
                EXPECT_EQ(title->caption(), QStringLiteral("Измерение шумовых параметров четырехполюсника"));
                about->close();
            }
    });
    menu(QStringLiteral("Mnu2"));
    EXPECT_TRUE(seen);
}

TEST_F(FormResearchTest, ExitEndsTheProgramAtOnce) {
    menu(QStringLiteral("Mnu5"));
    // The flag must be set as soon as the menu call returns, and the count of 0 shows that no
    // question was put first.
    EXPECT_TRUE(ended);
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
}  // namespace hissbench::formtest
