// A pointer move over an unchanged plot reuses the last calculation and the
// picture on the box: the picture and the canvas end as a fresh calculation
// leaves them, a knob marker is wiped by the next move as before, and a
// changed slider draws the new curves.
#include "platform/core/RandomSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Knob.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/tracking/forms/Form1.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace tracking;

struct Window {
    Window()
    {
        form = std::make_unique<Form1>(state, draws, shell);
        form->load();
    }
    QImage picture() const { return form->Picture8->image(); }
    lab::MessageBoxRecorder boxes;
    TrackingState state;
    lab::ScriptedRandom draws{std::vector<double>(8, 0.5)};
    lab::Shell shell{shellTexts(), [] {}};
    std::unique_ptr<Form1> form;
};

TEST(RepeatedCalculation, MovesOverAnUnchangedPlotLeaveThePictureOfAFreshCalculation)
{
    Window once, many;
    once.form->Picture8_MouseMove(3000, 2000);
    for (int k = 0; k < 5; ++k) many.form->Picture8_MouseMove(1000 + 500 * k, 2000);
    EXPECT_TRUE(once.picture() == many.picture());
    EXPECT_TRUE(once.state == many.state);
    EXPECT_EQ(once.form->Picture8->drawFont(), many.form->Picture8->drawFont());
    EXPECT_EQ(once.form->Picture8->foreColor(), many.form->Picture8->foreColor());
    EXPECT_EQ(once.form->Picture8->currentX(), many.form->Picture8->currentX());
    EXPECT_EQ(once.form->Picture8->currentY(), many.form->Picture8->currentY());
    EXPECT_EQ(many.form->calculations(), once.form->calculations() + 4);
}

TEST(RepeatedCalculation, AMoveAfterTheKnobWipesItsMarker)
{
    Window w;
    w.form->Picture8_MouseMove(3000, 2000);
    const QImage plain = w.picture();
    // The marker only marks the plot: the curves stay as they are.
    w.form->Knob1->turnTo(w.form->Knob1->knobMinimum() + 50);
    EXPECT_FALSE(w.picture() == plain);
    w.form->Picture8_MouseMove(3000, 2000);
    EXPECT_TRUE(w.picture() == plain);
}

TEST(RepeatedCalculation, AChangedSliderDrawsTheNewCurves)
{
    Window w;
    w.form->Picture8_MouseMove(3000, 2000);
    const QImage before = w.picture();
    w.form->HScroll1->setValue(w.form->HScroll1->value() + 500);
    w.form->Picture8_MouseMove(3000, 2000);
    EXPECT_FALSE(w.picture() == before);
    Window fresh;
    fresh.form->HScroll1->setValue(fresh.form->HScroll1->value() + 500);
    fresh.form->Picture8_MouseMove(3000, 2000);
    EXPECT_TRUE(w.picture() == fresh.picture());
}

}  // namespace
