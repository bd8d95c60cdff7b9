// The oscilloscope screen PicHighF through the bench's events: the screen
// does not draw a trace it already shows, so after every event it must hold
// exactly what drawing the model's present trace on it anew gives (and, while
// the screen is hidden or switched off, what it held before).  Run at pixel
// ratio 1 and, as mixerstage_tests_scaled, 2.
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/RandomSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Knob.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/ScrollBar.h"
#include "shell/ui/benchkit/ScopePanel.h"
#include "shell/ui/testsupport/ProgramEntry.h"
#include "trainers/mixerstage/forms/MixerTexts.h"
#include "trainers/mixerstage/forms/Program.h"

namespace mixerstage {
namespace {

// Starts a program with new work before each test and returns it to the registration form
// afterwards. The model and the bench form are reached through the program, so clicks and knob
// turns take the same path as a user's.
struct ScopeScreen : ::testing::Test {
    QTemporaryDir dir;
    lab::Shell shell{shellTexts(), [] {}};
    lab::SeededRandom random{2027};
    std::unique_ptr<Program> program;
    lab::MessageBoxRecorder boxes;

    void SetUp() override
    {
        program = std::make_unique<Program>(shell, random);
        ASSERT_NO_FATAL_FAILURE(lab::shelltest::startNewWork(*program, dir.path()));
        // Starting new work must already have opened the bench; form() would otherwise return null
        // and the next line would dereference it.
        ASSERT_TRUE(program->benchForm.isLoaded());
        // Replaced with an empty function, so the switches can be thrown without playing anything.
        form()->sound = [](const QString&) {};
    }
    void TearDown() override
    {
        program->returnToRegistration();
        program->registration.unload();
    }
    FormResearch* form() { return program->benchForm.peek(); }
    Mixr_Module& m() { return program->model; }
    // Moves a switch on by one position, so the effect depends on where it stands. The steps below
    // count on this: the first click(1) selects the separate oscillator, the second the autodyne.
    void click(int sw) { form()->switchStack(sw)->advance(); }
};

TEST_F(ScopeScreen, AfterEveryEventItHoldsThePresentTraceDrawnAnew)
{
    // The bench is powered, the oscilloscope chosen and its screen switched on, in that order; the
    // assertion after them stops the test if the trace could not be drawn at all.
    click(3);  // power on
    form()->MnuОсциллограф_Click();
    form()->LblTurn1_Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(m().ScopePower);
    lab::Canvas* screen = form()->scopeScreen();
    ASSERT_NE(screen, nullptr);
    // Returns an action to be run later. It captures n and p by value, since both are gone by the
    // time the step is carried out.
    auto knob = [&](int n, double p) { return [=, this] { form()->knob(n)->turnTo(p); }; };
    // What the screen holds after the step: the trace, what it held before,
    // or its back colour.
    enum class Screen { Drawn, Kept, Cleared };
    // The steps form one sequence, not separate cases: each starts from the bench the previous one
    // left, so moving or removing one changes what the later ones test.
    const struct Step {
        const char* name;
        Screen after;
        std::function<void()> act;
    } steps[] = {
        {"tuning (amplifier: the same trace)", Screen::Drawn, knob(1, 300)},
        {"tuning back", Screen::Drawn, knob(1, 0)},
        {"R5", Screen::Drawn, knob(2, 200)},
        {"C9", Screen::Drawn, knob(3, 500)},
        {"R5 back", Screen::Drawn, knob(2, 500)},
        {"time base", Screen::Drawn, [this] { form()->LabelHigh_Click(2); }},
        {"the same time base", Screen::Drawn, [this] { form()->LabelHigh_Click(2); }},
        {"sensitivity", Screen::Drawn, [this] { form()->LabelLevel_Click(3); }},
        {"ГСВ1 level", Screen::Drawn, [this] { form()->scroll("HScrU")->setValue(3000); }},
        {"digital voltmeter (screen hidden)", Screen::Kept, [this] { form()->MnuЦифровой_Click(); }},
        {"R5 while hidden", Screen::Kept, knob(2, 250)},
        {"R5 back while hidden", Screen::Kept, knob(2, 500)},
        {"screen shown", Screen::Drawn, [this] { form()->MnuОсциллограф_Click(); }},
        {"screen switched off", Screen::Cleared, [this] { form()->LblTurn1_Click(); }},
        {"R5 while off", Screen::Kept, knob(2, 300)},
        {"screen switched on", Screen::Drawn, [this] { form()->LblTurn1_Click(); }},
        {"SA1: separate oscillator", Screen::Drawn, [this] { click(1); }},
        {"tuning", Screen::Drawn, knob(1, 900)},
        {"ГСВ2 level", Screen::Drawn, [this] { form()->scroll("HScrU2")->setValue(5000); }},
        {"SA1: autodyne", Screen::Drawn, [this] { click(1); }},
        {"tuning (autodyne: a new oscillator frequency)", Screen::Drawn, knob(1, 1200)},
        {"SA4: input", Screen::Drawn, [this] { click(4); }},
        {"SA4: output", Screen::Drawn, [this] { click(4); }},
        {"SA2", Screen::Drawn, [this] { click(2); }},
        {"C9 in SA2 position 2", Screen::Drawn, knob(3, 900)},
        {"power off", Screen::Drawn, [this] { click(3); }},
    };
    QImage before = screen->image();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        // Lets queued events and repaints run, so that the image is taken after the step has had
        // its full effect.
        QCoreApplication::processEvents();
        // Must be taken before the redraw below, which paints on the same canvas. The QImage keeps
        // its own content when the canvas changes.
        const QImage shown = screen->image();
        if (s.after == Screen::Kept) {
            EXPECT_EQ(shown, before);
        } else if (s.after == Screen::Cleared) {
            EXPECT_FALSE(m().ScopePower);
            EXPECT_NE(shown, before);
        } else {
            // Fatal, so that a step expected to draw cannot pass on a screen that is hidden or
            // switched off.
            ASSERT_TRUE(m().ScopePower && screen->isVisible());
            // A new GraticuleScreen has no memory of an earlier trace and so draws in full. If the
            // bench wrongly skipped a draw, this one changes the canvas and the comparison with
            // the image taken before it fails.
            lab::bench::GraticuleScreen anew(screen);
            anew.show(m().DrawOscillogram());
            EXPECT_EQ(shown, screen->image());
            // An image at the wrong pixel ratio would look blurred or wrongly sized, so the ratio
            // is checked apart from the content.
            EXPECT_EQ(shown.devicePixelRatio(), screen->devicePixelRatioF());
        }
        // Taken from the canvas itself, so the next step is compared with what is really there,
        // even when this one has failed.
        before = screen->image();
    }
}

}  // namespace
}  // namespace mixerstage
