// The bench form in its start state, its wiring against the terminals and
// panels it joins, and the screens replayed on their canvases.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "platform/testsupport/InputEvents.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SchematicOverlay.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/VbColor.h"
#include "trainers/anglemodunits/forms/FormResearch.h"
#include "trainers/anglemodunits/forms/FormResearchTexts.h"

namespace {

using namespace anglemodunits;

// The form works on this state and report themselves, so a test can change b.state and redraw, or
// click and read b.state back. Members are destroyed in reverse order, so the form, declared last,
// goes before the objects it was built on.
struct Bench {
    explicit Bench(std::int16_t review = 0)
    {
        // Set before the form is built, so the constructor already sees the mode.
        report.ReviewMode = review;
        shell.texts = shellTexts();
        // Does nothing, so a form that calls it leaves the test process running.
        shell.endProgram = [] {};
        form = std::make_unique<FormResearch>(state, report, shell);
        // A child widget reports isVisible() only when its ancestors are shown too, so without
        // this every visibility check for true would fail.
        form->show();
    }
    // Searches the whole widget tree below the form and gives null when no child has both the name
    // and the type; StartState relies on that to prove LabelF(1) absent.
    template <class T = QWidget>
    T* find(const char* name) const
    {
        // Some object names contain Cyrillic letters, so the literal is decoded as UTF-8.
        return form->findChild<T*>(QString::fromUtf8(name));
    }
    FM state;
    ReportState report;
    lab::Shell shell;
    std::unique_ptr<FormResearch> form;
};

// Counts exact matches only. Blended edge pixels are left out, which is why the tests compare
// against lower bounds and not exact counts.
int colourPixels(const QImage& img, const QColor& c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

TEST(FormsBench, StartState)
{
    Bench b;
    EXPECT_EQ(b.form->windowTitle(), QStringLiteral("Функциональные узлы ЧМ приемника"));
    EXPECT_EQ(b.find<lab::LabLabel>("Label22")->text(), QStringLiteral("U"));
    EXPECT_FALSE(b.form->lamp().isOn());
    // With the supply off even button 1 is disabled, though a powered bench enables it for unit 1.
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(b.form->tableButton(n)->isEnabled()) << n;
    EXPECT_FALSE(b.find<QPushButton>("Command1")->isEnabled());
    EXPECT_FALSE(b.find<QPushButton>("Command2")->isEnabled());
    // One instrument: the analog voltmeter; the generator shown.
    EXPECT_TRUE(b.find("VoltmeterAnal")->isVisible());
    for (const char* hidden : {"VoltmeterDig", "PictureОсц", "Analizator", "PictureSpectr"})
        EXPECT_FALSE(b.find(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(b.find("Generator")->isVisible());
    for (int n : {2, 4, 13, 19, 20})
        EXPECT_TRUE(b.form->wire(n)->isVisible()) << n;
    // Line numbers in neither list are not checked here.
    for (int n : {18, 24, 25, 26, 27, 28, 30, 31})
        EXPECT_FALSE(b.form->wire(n)->isVisible()) << n;
    // The switches at SA1 1, SA2 1, SA3 off, and their contacts.
    EXPECT_EQ(b.form->handles(1)->position(), 1);
    EXPECT_EQ(b.form->handles(2)->position(), 1);
    // For SA3, position 2 is off and 1 is on, so the start position differs from that of SA1 and
    // SA2.
    EXPECT_EQ(b.form->handles(3)->position(), 2);
    EXPECT_EQ(b.form->handles(1)->visiblePicture()->objectName(), QStringLiteral("PicSA1_1"));
    EXPECT_EQ(b.form->handles(3)->visiblePicture()->objectName(), QStringLiteral("PicSA3_2"));
    // SA1 switches three groups of contacts at once, named SA1_group_position; SA3 has a single
    // group, so its fragments are just SA3_position.
    for (const char* on : {"SA1_1_1", "SA1_2_1", "SA1_3_1", "SA2_1_1", "SA3_2"})
        EXPECT_TRUE(b.form->schematic()->isFragmentVisible(QString::fromUtf8(on))) << on;
    for (const char* off : {"SA1_1_2", "SA1_2_4", "SA1_3_3", "SA2_1_2", "SA3_1"})
        EXPECT_FALSE(b.form->schematic()->isFragmentVisible(QString::fromUtf8(off))) << off;
    // The analyser's captions and the generator's displays.
    EXPECT_EQ(b.find<lab::LabLabel>("Label8")->text(), QStringLiteral(" 100"));
    EXPECT_EQ(b.find<lab::LabLabel>("Label10")->text(), QStringLiteral(" 100"));
    EXPECT_EQ(b.find<lab::LabLabel>("Label83")->text(), QStringLiteral(" 1000"));
    // The model holds 300000 Hz and the display shows kHz. Likewise Label9 shows the start level
    // of 1e-6 V as 1 µV.
    EXPECT_EQ(b.find<lab::LabLabel>("LblF")->text(), QStringLiteral("300"));
    EXPECT_EQ(b.find<lab::LabLabel>("LblFmod")->text(), QStringLiteral("100"));
    EXPECT_EQ(b.find<lab::LabLabel>("Label15")->text(), QStringLiteral(" 0"));
    EXPECT_EQ(b.find<lab::LabLabel>("Label9")->text(), QStringLiteral(" 1"));
    // Bands LabelF(3..5), band 3 pressed; AC and "+" pressed.
    EXPECT_NE(b.find<lab::LabLabel>("LabelF(3)"), nullptr);
    EXPECT_EQ(b.find<lab::LabLabel>("LabelF(1)"), nullptr);
    // In both rows index 2 is the start choice; index 1 is DC in LblMode and minus in LblPolar.
    EXPECT_TRUE(lab::ButtonRow::looksPressed(b.find<lab::LabLabel>("LblMode(2)")));
    EXPECT_TRUE(lab::ButtonRow::looksPressed(b.find<lab::LabLabel>("LblPolar(2)")));
    for (const char* hint : {"Podskaz1", "Podskaz2", "Podskaz3"})
        EXPECT_FALSE(b.find(hint)->isVisible()) << hint;
    // The needle at the left end of the arc.
    EXPECT_EQ(b.state.NeedleValue, 0);
    // A menu's entry in the menu bar is enabled or greyed through its action, so the action is
    // asked and not the QMenu widget.
    EXPECT_TRUE(b.find<QMenu>("MnuПорядок")->menuAction()->isEnabled());
}

TEST(FormsBench, ReviewLocksTheSwitchesAndOpensTheReports)
{
    // Any difference from StartState comes from the review mode alone; nothing is clicked here.
    Bench b(1);
    EXPECT_TRUE(b.find<QPushButton>("Command1")->isEnabled());
    EXPECT_TRUE(b.find<QPushButton>("Command2")->isEnabled());
    // These three are the pictures of the start positions, the ones a user could click at this
    // point.
    EXPECT_FALSE(b.find("PicSA1_1")->isEnabled());
    EXPECT_FALSE(b.find("PicSA2_1")->isEnabled());
    EXPECT_FALSE(b.find("PicSA3_2")->isEnabled());
    EXPECT_FALSE(b.find<QMenu>("MnuПорядок")->menuAction()->isEnabled());
}

// Works on the layout constants alone and builds no form. A wire end must coincide exactly with
// another end or with an anchor; one twip off fails.
TEST(FormsBench, WiresMeetTerminalsPanelsAndEachOther)
{
    using namespace layout;
    std::vector<std::pair<int, int>> ends;
    for (const Wire& w : kWires)
        if (!w.panel) {
            // Only form-level wires are collected: those flagged as panel wires lie inside a panel
            // and do not share these coordinates.
            ends.push_back({w.x1, w.y1});
            ends.push_back({w.x2, w.y2});
        }
    // The anchors: the terminals' lower rims, the generator's socket, every
    // panel's top edge at a jack, the analyser's jacks.
    const std::vector<std::pair<int, int>> anchors = {
        {kInputX, kTerminalY + 60}, {kOutputX, kTerminalY + 60}, {kGeneratorOutX, kGeneratorOutY},
        {kPanelsLeft + kSourceSideX, kPanelsTop}, {kPanelsLeft + kOutputSideX, kPanelsTop},
        {kPanelsLeft + kSourceSideX, kPanelsTop + kJackY}, {kPanelsLeft + kOutputSideX, kPanelsTop + kJackY},
        {kVoltmeterInX, kOutputBusY},
    };
    for (const auto& e : ends) {
        // The count includes the end itself, so an end shared by two wires gives 2 and a loose one
        // gives 1.
        const auto same = std::count(ends.begin(), ends.end(), e);
        const bool anchored = std::find(anchors.begin(), anchors.end(), e) != anchors.end();
        EXPECT_TRUE(same > 1 || anchored) << e.first << ", " << e.second;
    }
    // The terminals are drawn where the wires end (the schematic's own twips).
    EXPECT_EQ(kInputX - kSchematicLeft, 300);
    EXPECT_EQ(kOutputX - kSchematicLeft, 11100);
    // The voltmeter wire ends above the voltmeter panels, and the stubs inside
    // the screen panels start at their top edge under the form-level ends.
    EXPECT_GT(kVoltmeterInX, kPanelsLeft);
    EXPECT_LT(kVoltmeterInX, kPanelsLeft + 3795);
    EXPECT_LT(kPanelsTop - kOutputBusY, 60);
}

// The panels are shown and hidden directly, not by the menu commands, because the response
// analyser's command would replace the generator level set here.
TEST(FormsBench, ScreensReplayTheirDrawings)
{
    Bench b;
    FM& m = b.state;
    // Power on through the model, then show each screen panel in turn.
    struct NullView : BenchView {
        // The view ignores every callback, so PowerOn changes only the model; the form catches up
        // at the next UpdateBench.
        void enableTable(int) override {}
        void showNeedle(const lab::bench::NeedleLine&) override {}
        void showDigitalText(const std::string&) override {}
        void showScope(const ScopeScreen&) override {}
        void showResponse(const ResponseScreen&) override {}
        void showSpectrum(const SpectrumScreen&) override {}
    } none;
    // Must come before the resonance is used below: in the start state ResonanceLimiter is still
    // 0.
    m.PowerOn(none);
    m.GeneratorLevel = 0.5f;
    m.ScopePower = m.SpectrumPower = "On";
    b.find("VoltmeterAnal")->hide();
    const QColor trace = lab::qbColor(9), grid = lab::qbColor(6), zero = lab::qbColor(12);

    b.find("PictureОсц")->show();
    // The state was changed behind the form's back, so the screen has to be redrawn before it is
    // grabbed.
    b.form->UpdateBench();
    QImage img = b.form->scopeScreen()->grab().toImage();
    EXPECT_GT(colourPixels(img, grid), 1000);
    EXPECT_GT(colourPixels(img, trace), 500);
    b.find("PictureОсц")->hide();

    b.find("Analizator")->show();
    // Centres the sweep on the limiter's resonance, 500 kHz to either side, so the trace contains
    // the peak.
    m.ResponseCentre = m.ResonanceLimiter;
    m.ResponseSpan = 1e6f;
    b.form->UpdateBench();
    img = b.form->responseScreen()->grab().toImage();
    EXPECT_GT(colourPixels(img, grid), 1000);
    EXPECT_GT(colourPixels(img, trace), 300);
    EXPECT_EQ(b.find<lab::LabLabel>("Label43")->text(), QStringLiteral("Y   75 мВ/дел"));
    b.find("Analizator")->hide();

    b.find("PictureSpectr")->show();
    // The deviation and the modulating frequency come from the generator's scroll bars.
    b.find<lab::LabScrollBar>("HScrFmod")->setValue(10);
    b.find<lab::LabScrollBar>("HScrM")->setValue(500);
    img = b.form->spectrumScreen()->grab().toImage();
    EXPECT_GT(colourPixels(img, zero), 100);
    EXPECT_GT(colourPixels(img, trace), 50);
    EXPECT_TRUE(b.find("Label61")->isVisible());
    // With no deviation Label61 must disappear again, which also proves that the redraw hides it
    // and does not only show it.
    b.find<lab::LabScrollBar>("HScrM")->setValue(0);
    EXPECT_FALSE(b.find("Label61")->isVisible());
}

TEST(FormsBench, WidestValuesFit)
{
    Bench b;
    // Captions are set directly, bypassing the model, so the longest texts are tested without
    // finding the settings that produce them.
    b.find<lab::LabLabel>("Label22")->setCaption(QStringLiteral("-123.456"));
    b.find<lab::LabLabel>("Label9")->setCaption(QStringLiteral(" 1000000"));
    b.find<lab::LabLabel>("Label15")->setCaption(QStringLiteral(" 500"));
    b.find<lab::LabLabel>("LblF")->setCaption(QStringLiteral("10000"));
    b.find<lab::LabLabel>("LblFmod")->setCaption(QStringLiteral("20000"));
    b.find<lab::LabLabel>("Label8")->setCaption(QStringLiteral(" 100"));
    b.find<lab::LabLabel>("Label10")->setCaption(QStringLiteral(" 10000"));
    b.find<lab::LabLabel>("Label83")->setCaption(QStringLiteral(" 10000"));
    // VoltmeterAnal is visible from the start, so with these five the generator and all instrument
    // panels are shown together, which the menu commands never do.
    for (const char* panel : {"Generator", "VoltmeterDig", "Analizator", "PictureSpectr", "PictureОсц"})
        b.find(panel)->show();
    // The shared kit's own captions are checked with the kit.
    const QStringList kit = {"LabelAttCaption(6)", "LabelBandTitle", "LabelVoltmeterCaption(4)",
                             "LabelVoltmeterCaption(5)"};
    // The names are joined into one string so that a failure prints which labels are too narrow.
    EXPECT_EQ(lab::testfit::labelsThatDoNotFit(b.form.get(), kit).join(QStringLiteral("\n")).toStdString(), "");
}

}  // namespace

namespace {

// All commands run in turn on one bench, so each case also checks that the previous instrument's
// panel and wires were put away. The last case returns to the start instrument.
TEST(FormsInstruments, EachCommandShowsOnePanelAndItsWires)
{
    Bench b;
    struct Case {
        void (FormResearch::*command)();
        const char* panel;
        bool generator;
        std::vector<int> shown, hidden;
    };
    const Case cases[] = {
        {&FormResearch::MnuЦифровой_Click, "VoltmeterDig", true, {2, 4, 13, 19, 20}, {18, 24, 25, 26, 27, 28, 30, 31}},
        {&FormResearch::MnuАнализатор_Click, "Analizator", false, {24, 25, 26, 27}, {2, 4, 13, 18, 19, 20, 28, 30, 31}},
        {&FormResearch::MnuОсциллограф_Click, "PictureОсц", true, {2, 3, 4, 13, 18, 19, 20}, {24, 25, 26, 27, 28, 29, 30, 31}},
        {&FormResearch::MnuАнализатор2_Click, "PictureSpectr", true, {2, 4, 12, 13, 18, 19, 20}, {24, 25, 26, 27, 28, 30, 31, 32}},
        {&FormResearch::MnuАналоговый_Click, "VoltmeterAnal", true, {2, 4, 13, 19, 20}, {18, 24, 25, 26, 27, 28, 30, 31, 32}},
    };
    for (const Case& c : cases) {
        (b.form.get()->*c.command)();
        for (const char* p : {"VoltmeterDig", "VoltmeterAnal", "Analizator", "PictureОсц", "PictureSpectr"})
            EXPECT_EQ(b.find(p)->isVisible(), std::string(p) == c.panel) << c.panel << " " << p;
        // Only the response analyser hides the generator, since it supplies the signal itself.
        EXPECT_EQ(b.find("Generator")->isVisible(), c.generator) << c.panel;
        // isHidden() reads the wire's own flag, while isVisible() would also depend on the parent
        // panel.
        for (int n : c.shown)
            EXPECT_FALSE(b.form->wire(n)->isHidden()) << c.panel << " Line" << n;
        for (int n : c.hidden)
            EXPECT_TRUE(b.form->wire(n)->isHidden()) << c.panel << " Line" << n;
    }
    // The analyser replaces the level by its own knob's, the voltmeter brings
    // the generator's back.
    b.form->MnuАнализатор_Click();
    // The knob stands at 1000 tenths of a millivolt, giving 0.1 V. The product is formed in double
    // and then rounded to Single, so the exact comparison holds.
    EXPECT_EQ(b.state.GeneratorLevel, Single(1e-3 * 1000 / 10));
    b.form->MnuАналоговый_Click();
    EXPECT_EQ(b.state.GeneratorLevel, 1e-6f);
    EXPECT_TRUE(b.find<QAction>("MnuАналоговый")->isChecked());
    EXPECT_FALSE(b.find<QAction>("MnuАнализатор")->isChecked());
}

TEST(FormsInstruments, PowerProbeInputAndKnobs)
{
    Bench b;
    std::vector<QString> sounds;
    // Replaces playback by a record of the file names, in order.
    b.form->sound = [&](const QString& f) { sounds.push_back(f); };
    b.form->MnuОсциллограф_Click();
    b.form->LblTurn1_Click();
    EXPECT_EQ(b.state.ScopePower, "On");
    EXPECT_TRUE(b.find("Label44")->isVisible());
    b.form->LabelHigh_Click(1);
    EXPECT_EQ(b.state.ScopeTimeBase, 1000);
    // A click on the panel moves the probe from input to output: wire 13 gives way to wire 28.
    b.form->PictureОсц_Click();
    EXPECT_EQ(b.state.ScopeAtOutput, "Yes");
    EXPECT_TRUE(b.form->wire(13)->isHidden());
    EXPECT_FALSE(b.form->wire(28)->isHidden());
    b.form->LblTurn1_Click();
    EXPECT_EQ(b.state.ScopePower, "Off");
    EXPECT_FALSE(b.find("Label44")->isVisible());
    // Five calls but three sounds: choosing the instrument and changing the time base are silent.
    EXPECT_EQ(sounds, (std::vector<QString>{"finish.WAV", "click3.WAV", "finish.WAV"}));
    // The spectrum analyser's input, and Knob4's coarse and fine modes.
    b.form->MnuАнализатор2_Click();
    b.form->PictureSpectr_Click();
    EXPECT_EQ(b.state.SpectrumAtOutput, "Yes");
    EXPECT_TRUE(b.form->wire(12)->isHidden());
    // In coarse mode one step counts ten: 25 gives a sensitivity of 250 and a gain of 1 / (250 +
    // 10).
    b.form->Knob4_KnobTurned(25);
    EXPECT_EQ(b.state.SpectrumSensitivity, 250);
    EXPECT_EQ(b.state.SpectrumGain, 1.0f / 260);
    short a = 0;
    // With 0 as the second argument the press switches to fine mode, and the knob is moved to 250
    // so that the sensitivity carries over.
    b.form->Knob4_KnobPressed(0, a);
    EXPECT_EQ(b.state.SpectrumKnobMode, 1);
    EXPECT_EQ(b.form->knob(4)->knobPosition(), 250);
    // A fine step counts one: 251 gives 1 / (251 + 1).
    b.form->Knob4_KnobTurned(251);
    EXPECT_EQ(b.state.SpectrumGain, 1.0f / 252);
    a = 1;
    b.form->Knob4_KnobPressed(0, a);  // keeps the mode
    EXPECT_EQ(b.state.SpectrumKnobMode, 1);
    // The response analyser's knobs and read-outs.
    b.form->Knob1_KnobTurned(125);
    EXPECT_EQ(b.find<lab::LabLabel>("Label8")->text(), QStringLiteral(" 12.5"));
    // One step is 100 kHz, so 3 gives 300000 Hz, shown in kHz.
    b.form->Knob2_KnobTurned(3);
    EXPECT_EQ(b.state.ResponseSpan, 300000);
    EXPECT_EQ(b.find<lab::LabLabel>("Label10")->text(), QStringLiteral(" 300"));
    b.form->Knob5_KnobTurned(100);
    EXPECT_EQ(b.find<lab::LabLabel>("Label83")->text(), QStringLiteral(" 10000"));
}

TEST(FormsInstruments, VoltmeterModeAndPolarityFromTheLooks)
{
    Bench b;
    struct NullView : BenchView {
        void enableTable(int) override {}
        void showNeedle(const lab::bench::NeedleLine&) override {}
        void showDigitalText(const std::string&) override {}
        void showScope(const ScopeScreen&) override {}
        void showResponse(const ResponseScreen&) override {}
        void showSpectrum(const SpectrumScreen&) override {}
    } none;
    b.state.UnitUnderStudy = 2;
    b.state.PowerOn(none);
    // Read after PowerOn, which sets the resonance. Tuning 60 kHz below it makes the
    // discriminator's DC output negative, so the sign can be followed.
    b.state.GeneratorFrequency = b.state.ResonanceDiscriminator - 60e3f;
    b.state.GeneratorLevel = 0.01f;
    // No UpdateBench is called in this test after a click; the handlers must refresh the reading
    // and the needle themselves.
    b.form->LblMode_Click(1);
    EXPECT_EQ(b.state.VoltmeterMode, "Direct");
    EXPECT_TRUE(b.state.DcPressed);
    EXPECT_LT(b.state.VoltmeterReading, 0);
    EXPECT_LT(b.state.NeedleValue, 0);
    // The minus button reverses the needle's value, so the same negative output now deflects to
    // the right.
    b.form->LblPolar_Click(1);
    EXPECT_TRUE(b.state.MinusPressed);
    EXPECT_GT(b.state.NeedleValue, 0);
    b.form->LblMode_Click(2);
    EXPECT_EQ(b.state.VoltmeterMode, "Alternate");
    EXPECT_FALSE(b.state.DcPressed);
}

TEST(FormsInstruments, CursorReadoutTexts)
{
    FM m;
    m.LoadBench();
    m.GeneratorFrequency = 300000;
    // The value is shown in thousandths, 0.004 as 4,00, and the cursor's offset is added to the
    // generator frequency: 300 + 12.5 kHz. The last argument is the decimal separator.
    EXPECT_EQ(m.CursorReadout(12.5f, 0.004f, 1.05, ','), std::optional<std::string>("4,00   312,5 кГц"));
    // 2.0 lies above the limit 1.05 and is cut to it, hence 1050.00.
    EXPECT_EQ(m.CursorReadout(12.5f, 2.0f, 1.05, '.'), std::optional<std::string>("1050.00   312.5 кГц"));
    // A negative value is raised to zero here, whereas at the discriminator's output, below, it
    // gives no text at all.
    EXPECT_EQ(m.CursorReadout(0, -0.01f, 1.05, '.'), std::optional<std::string>("0.00"));
    m.SpectrumAtOutput = "Yes";
    m.UnitUnderStudy = 2;
    EXPECT_EQ(m.CursorReadout(3, 1.5f, 2.1, '.'), std::optional<std::string>("0.75"));
    EXPECT_EQ(m.CursorReadout(3, -0.05f, 2.1, '.'), std::nullopt);
    // The float 2.1f is slightly smaller than the double 2.1. The cast makes both equal, so this
    // checks a value exactly on the limit, which already gives no text.
    EXPECT_EQ(m.CursorReadout(3, 2.1f, float(2.1), '.'), std::nullopt);
}

}  // namespace

namespace {

// A redraw runs to its end on the state it started with, and a knob's turn
// is handled whole: neither processes pending events, so a turn queued
// meanwhile runs after it and the bench ends on the knob's last position.
TEST(FormsInstruments, NoPendingEventsInsideARedrawOrATurn)
{
    Bench b;
    struct NullView : BenchView {
        void enableTable(int) override {}
        void showNeedle(const lab::bench::NeedleLine&) override {}
        void showDigitalText(const std::string&) override {}
        void showScope(const ScopeScreen&) override {}
        void showResponse(const ResponseScreen&) override {}
        void showSpectrum(const SpectrumScreen&) override {}
    } none;
    b.state.PowerOn(none);
    b.form->MnuОсциллограф_Click();
    b.form->LblTurn1_Click();
    bool ran = false;
    // A zero timer fires only when events are processed. If the redraw did so, the unit would
    // change to 4 halfway through it and ran would be true too early.
    QTimer::singleShot(0, [&] {
        ran = true;
        b.state.UnitUnderStudy = 4;
    });
    b.form->UpdateBench();
    EXPECT_FALSE(ran);
    EXPECT_EQ(b.state.UnitUnderStudy, 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);

    b.form->MnuАнализатор_Click();
    // If the turn to 500 processed events, the queued 700 would run inside it and the older turn
    // would finish last. Run in order, 700 wins: 0.07 V, shown as 70.
    QTimer::singleShot(0, [&] { b.form->Knob1_KnobTurned(700); });
    b.form->Knob1_KnobTurned(500);
    QCoreApplication::processEvents();
    EXPECT_EQ(b.state.GeneratorLevel, Single(1e-3 * 700 / 10));
    EXPECT_EQ(b.find<lab::LabLabel>("Label8")->text(), QStringLiteral(" 70"));
}

}  // namespace

namespace {

TEST(FormsSwitches, ClicksStepTheSwitchesWithTheirSoundFirst)
{
    Bench b;
    std::vector<QString> sounds;
    int units = 0;
    b.form->sound = [&](const QString& f) {
        sounds.push_back(f);
        units = b.state.UnitUnderStudy;  // the sound comes before the change
    };
    // Sends a mouse click to the picture currently visible; it is looked up anew each time because
    // every step shows another picture.
    const auto click = [&](int sw) { lab::testinput::clickMiddle(b.form->handles(sw)->visiblePicture()); };
    // SA3 on: lamp green, operating points, expected values.
    click(3);
    EXPECT_TRUE(b.form->lamp().isOn());
    EXPECT_EQ(b.state.SupplyVoltage, 12);
    EXPECT_GT(b.report.ReportRecord.Uout_Uin_SA2_1_P[1], 0);
    EXPECT_TRUE(b.form->schematic()->isFragmentVisible(QStringLiteral("SA3_1")));
    EXPECT_EQ(b.form->handles(3)->visiblePicture()->objectName(), QStringLiteral("PicSA3_1"));
    // SA1 through its four units and back; unit 3 enables no table button.
    for (int expected : {2, 3, 4, 1}) {
        click(1);
        // At the sound the old unit is still set: 1 when stepping to 2, and 4 when wrapping round
        // to 1.
        EXPECT_EQ(units, expected == 1 ? 4 : expected - 1);
        EXPECT_EQ(b.state.UnitUnderStudy, expected);
        for (int g = 1; g <= 3; ++g)
            EXPECT_TRUE(b.form->schematic()->isFragmentVisible(QStringLiteral("SA1_%1_%2").arg(g).arg(expected)));
    }
    EXPECT_FALSE(b.form->tableButton(2)->isEnabled());  // 1 µV
    // Buttons 3 and 5 were enabled while passing units 2 and 4 and stay so back at unit 1. Button
    // 2 would have needed a level of exactly 10 mV.
    EXPECT_TRUE(b.form->tableButton(3)->isEnabled());
    EXPECT_TRUE(b.form->tableButton(5)->isEnabled());
    // SA3 off: lamp red; SA2 stepped with the supply off keeps 1e-8 A.
    click(3);
    EXPECT_FALSE(b.form->lamp().isOn());
    // The bias choice and its resistor follow the switch even without supply; only the current
    // stays at its off value.
    click(2);
    EXPECT_EQ(b.state.BiasChoice, 2);
    EXPECT_EQ(b.state.LimiterBaseResistor, 91000);
    EXPECT_EQ(b.state.LimiterCurrent, 1e-8f);
    for (const QString& s : sounds)
        EXPECT_EQ(s, QStringLiteral("click.WAV"));
    // One click on SA3, four on SA1, one more on SA3 and one on SA2, each with a single sound.
    EXPECT_EQ(sounds.size(), 7u);
}

}  // namespace
