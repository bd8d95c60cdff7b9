// Picture8 drawn from fixed band draws and settings, pixel for pixel as the
// reference renders in tests/pictures/ (see README.md there).
#include "platform/core/RandomSource.h"
#include "platform/testsupport/PictureReference.h"
#include "platform/ui/App.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Knob.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/tracking/forms/Form1.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>
#include <memory>

namespace {

using namespace tracking;

TEST(TrackingPictures, TuningAndErrorGraphsWithTheirMarkers)
{
    // Text edges depend on what the process drew before: drawn alone.
    if (!lab::testpictures::inFreshProcess()) return;
    // Each act is a user's input on a loaded form. The name also selects the reference picture, so
    // renaming a case means renaming its picture.
    const struct {
        const char* name;
        std::function<void(Form1&)> act;
    } cases[] = {
        {"tuning_at_start", [](Form1&) {}},
        {"tuning_knob_marker", [](Form1& f) { f.Knob1->turnTo(1500); }},
        {"tuning_calculated_limits", [](Form1& f) { f.Option1[1]->setValue(true); }},
        {"tuning_two_points_series",
         [](Form1& f) {
             f.Option2[2]->setValue(true);
             f.Knob1->turnTo(700);
         }},
        {"tuning_three_points_zoomed",
         [](Form1& f) {
             f.Option2[3]->setValue(true);
             f.HScroll3->setValue(20);
             f.HScroll7->setValue(300);
             f.VScroll1->setValue(4000);
             f.VScroll3->setValue(14900);
         }},
        // Curves and markers left and right of the capacitance scale.
        {"tuning_x_from_100_to_200_pf",
         [](Form1& f) {
             f.HScroll3->setValue(100);
             f.HScroll7->setValue(200);
             f.Knob1->turnTo(2200);
         }},
        {"tuning_x_bars_pushed_together",
         [](Form1& f) {
             // Both ends of the capacitance scale get the same setting, the edge case of a scale
             // without width.
             f.HScroll3->setValue(150);
             f.HScroll7->setValue(150);
         }},
        {"tuning_short_wave_auto_x",
         [](Form1& f) {
             f.Option4[5]->setValue(true);
             f.Check2->setValue(lab::vbChecked);
         }},
        {"error_graph",
         [](Form1& f) {
             f.Command1->click();
             f.Knob1->turnTo(1200);
         }},
        {"error_graph_three_points",
         [](Form1& f) {
             // The option is set before the click, so the error graph is first asked for with
             // three points already chosen.
             f.Option2[3]->setValue(true);
             f.Command1->click();
         }},
    };
    const lab::Shell shell{shellTexts(), [] {}};
    lab::MessageBoxRecorder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // State, draws and form are made anew for each case, so no option, slider or marker
        // carries over to the next picture. They are declared before the form that is given them
        // and therefore outlive it.
        TrackingState state;
        // Eight fixed draws of 0.5 stand in for chance; with other values the circuits and so the
        // curves would no longer match the references.
        lab::ScriptedRandom draws(std::vector<double>(8, 0.5));
        Form1 form(state, draws, shell);
        state.DecimalSeparator = '.';  // the grid's labels under any regional settings
        form.load();
        c.act(form);
        // An empty result means that the pictures agree; otherwise the text says what differs and
        // is printed with the failure. LAB_TEST_DATA_DIR has to be a string literal, since it is
        // joined with "/pictures" at compile time.
        const QString difference = lab::testpictures::differenceFromReference(
            form.Picture8->image(), QStringLiteral(LAB_TEST_DATA_DIR "/pictures"), QString::fromUtf8(c.name));
        EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
    }
}

}  // namespace
