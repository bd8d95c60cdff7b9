// The picture kept in layers (forms/CurveLayers.h) and the circuit pictures
// drawn once: after every step of a table of sequences the window shows, pixel
// for pixel, what the plain replay on a window of its own shows, and leaves
// the picture box in the same state.  Run at the screen's ratio and again at
// twice it (tracking_tests_layers_scaled).
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/Knob.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "trainers/tracking/forms/CurveLayers.h"
#include "trainers/tracking/forms/Form1.h"
#include "trainers/tracking/model/TrackingPicture.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tracking;

struct Window {
    explicit Window(bool layered)
    {
        form = std::make_unique<Form1>(state, draws, shell);
        if (!layered) {
            form->pictureLayers().setEnabled(false);
            form->setCircuitCache(false);
        }
        state.DecimalSeparator = '.';
        form->load();
    }
    lab::MessageBoxRecorder boxes;
    TrackingState state;
    lab::ScriptedRandom draws{std::vector<double>(40, 0.5)};
    lab::Shell shell{shellTexts(), [] {}};
    std::unique_ptr<Form1> form;
};

// Where the two windows differ: "" when nowhere.
std::string difference(const Window& a, const Window& b)
{
    const lab::Canvas* p = a.form->Picture8;
    const lab::Canvas* q = b.form->Picture8;
    if (!(p->image() == q->image()))
        return "Picture8's pixels";
    if (a.form->circuitPicture() == b.form->circuitPicture() && !(a.form->Picture7->image() == b.form->Picture7->image()))
        return "Picture7's pixels";
    if (p->drawFont() != q->drawFont() || p->foreColor() != q->foreColor() || p->drawWidth() != q->drawWidth() ||
        p->currentX() != q->currentX() || p->currentY() != q->currentY())
        return "Picture8's state";
    if (!(a.state == b.state))
        return "the state";
    return "";
}

using Step = std::function<void(Form1&)>;

Step slider(lab::LabScrollBar* Form1::*bar, int by)
{
    return [bar, by](Form1& f) {
        lab::LabScrollBar* b = f.*bar;
        b->setValue(std::clamp(b->value() + by, b->min(), b->max()));
    };
}
Step knob(int position)
{
    return [position](Form1& f) { f.Knob1->turnTo(position); };
}
Step band(int k)
{
    return [k](Form1& f) { f.Option4[std::size_t(k)]->click(); };
}
Step points(int k)
{
    return [k](Form1& f) { f.Option2[std::size_t(k)]->click(); };
}

TEST(PictureLayers, EveryStepShowsThePlainReplaysPicture)
{
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"trimmer steps, then the knob",
         {slider(&Form1::HScroll1, 1), slider(&Form1::HScroll1, 1), slider(&Form1::HScroll1, 37),
          slider(&Form1::HScroll1, -1), knob(1500), knob(1510), knob(1500), slider(&Form1::HScroll1, 1), knob(900)}},
        {"inductances", {slider(&Form1::HScroll5, 1), slider(&Form1::HScroll5, 250), slider(&Form1::HScroll8, 1),
                         slider(&Form1::HScroll8, -40), slider(&Form1::HScroll5, -1)}},
        {"capacitor range and the knob beyond it",
         {slider(&Form1::HScroll2, 1), slider(&Form1::HScroll2, 20), knob(2400), slider(&Form1::HScroll6, -100),
          slider(&Form1::HScroll6, 1), slider(&Form1::HScroll2, -21)}},
        {"every band", {band(2), band(3), band(4), band(5), band(6), band(7), band(8), band(9), band(10), band(1),
                        band(1)}},
        {"tracking points and elements",
         {points(2), slider(&Form1::HScroll4, 5), [](Form1& f) { f.Option3[2]->click(); },
          slider(&Form1::HScroll9, 7), points(3), slider(&Form1::HScroll4, -3), slider(&Form1::HScroll9, 2),
          points(1), points(2), points(3), knob(700)}},
        {"error graph and back",
         {[](Form1& f) { f.Command1->click(); }, slider(&Form1::HScroll1, 3), knob(1200),
          [](Form1& f) { f.VScroll2->setValue(f.VScroll2->value() + 500); }, points(3),
          [](Form1& f) { f.Command2->click(); }, [](Form1& f) { f.Command1->click(); },
          [](Form1& f) { f.Command2->click(); }}},
        {"scales and limits",
         {[](Form1& f) { f.HScroll3->setValue(20); }, [](Form1& f) { f.HScroll7->setValue(300); },
          [](Form1& f) { f.VScroll1->setValue(4000); }, [](Form1& f) { f.VScroll3->setValue(14900); },
          [](Form1& f) { f.Option1[1]->click(); }, slider(&Form1::HScroll1, 5),
          [](Form1& f) { f.HScroll3->setValue(150); }, [](Form1& f) { f.HScroll7->setValue(150); },
          [](Form1& f) { f.HScroll7->setValue(151); }, [](Form1& f) { f.Option1[0]->click(); }}},
        {"short waves, automatic scale",
         {band(5), [](Form1& f) { f.Check2->setValue(lab::vbChecked); }, slider(&Form1::HScroll2, 3),
          slider(&Form1::HScroll10, -20), knob(1000), [](Form1& f) { f.Check2->setValue(lab::vbUnchecked); }}},
        // The set-ups of the reference pictures (pictures_reference_test.cpp).
        {"reference: two points in series", {[](Form1& f) { f.Option2[2]->setValue(true); }, knob(700)}},
        {"reference: three points zoomed",
         {[](Form1& f) { f.Option2[3]->setValue(true); }, [](Form1& f) { f.HScroll3->setValue(20); },
          [](Form1& f) { f.HScroll7->setValue(300); }, [](Form1& f) { f.VScroll1->setValue(4000); },
          [](Form1& f) { f.VScroll3->setValue(14900); }}},
        {"reference: 100 to 200 pF",
         {[](Form1& f) { f.HScroll3->setValue(100); }, [](Form1& f) { f.HScroll7->setValue(200); }, knob(2200)}},
        {"reference: error graph of three points",
         {[](Form1& f) { f.Option2[3]->setValue(true); }, [](Form1& f) { f.Command1->click(); }}},
        {"pointer over the plot between changes",
         {[](Form1& f) { f.Picture8_MouseMove(3000, 2000); }, slider(&Form1::HScroll1, 2),
          [](Form1& f) { f.Check1->setValue(lab::vbChecked); }, [](Form1& f) { f.Picture8_MouseMove(4000, 1000); },
          knob(2000), [](Form1& f) { f.Picture8_MouseMove(4100, 1000); }, slider(&Form1::HScroll1, -2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window layered(true), plain(false);
        ASSERT_EQ(difference(layered, plain), "");
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            c.steps[k](*layered.form);
            c.steps[k](*plain.form);
            ASSERT_EQ(difference(layered, plain), "") << "after step " << k + 1;
        }
    }
}

// The layers are really used: a step of Lс strokes only the curves it
// moves, a knob turn puts back the grid and curves it left, a band strokes
// every piece of every curve, the grid of a scale shown before is put back.
TEST(PictureLayers, OnlyTheChangedCurvesAreStrokedAgain)
{
    Window w(true);
    const CurveLayers& layers = w.form->pictureLayers();
    const auto pieces = [&w] {
        int n = 0;
        for (const lab::DrawItem& item : w.form->lastResult().picture.items)
            if (const auto* p = std::get_if<lab::DrawPolyline>(&item); p && p->width >= 2 && p->points.size() >= 2)
                ++n;
        return n;
    };
    w.form->HScroll5->setValue(w.form->HScroll5->value() + 1);
    EXPECT_FALSE(layers.lastDraw().plain);
    EXPECT_TRUE(layers.lastDraw().gridKept);
    // The oscillator's curve does not depend on Lс, nor the signal's on Lг.
    EXPECT_GT(layers.lastDraw().strokedCurves, 0);
    EXPECT_LT(layers.lastDraw().strokedCurves, pieces());
    w.form->HScroll8->setValue(w.form->HScroll8->value() + 1);
    EXPECT_GT(layers.lastDraw().strokedCurves, 0);
    EXPECT_LT(layers.lastDraw().strokedCurves, pieces());
    w.form->Knob1->turnTo(1500);
    EXPECT_TRUE(layers.lastDraw().curvesKept);
    EXPECT_EQ(layers.lastDraw().strokedCurves, 0);
    w.form->Option4[3]->click();
    EXPECT_FALSE(layers.lastDraw().gridKept);
    EXPECT_EQ(layers.lastDraw().strokedCurves, pieces());
    EXPECT_GE(pieces(), 3);
    // Back from the error graph the tuning graph's grid of this scale is
    // put back.
    w.form->Command1->click();
    EXPECT_FALSE(layers.lastDraw().gridKept);
    w.form->Command2->click();
    EXPECT_TRUE(layers.lastDraw().gridKept);
}

// Drawings of other shapes than the form's: curves crossing in other
// colours, pens of odd width (moved half a pixel at a ratio other than 1),
// the box's fore colour, texts between and after the curves, a box of a
// user scale.
TEST(PictureLayers, DrawingsOfOtherShapesMatchThePlainReplay)
{
    using lab::DrawLine;
    using lab::DrawPolyline;
    using lab::DrawText;
    const auto wave = [](float phase, float amplitude, int color, int width) {
        DrawPolyline p{{}, color, width};
        for (int i = 0; i <= 120; ++i)
            p.points.emplace_back(40.0f + 70.0f * i, 2000.0f + amplitude * std::sin(0.07f * i + phase));
        return p;
    };
    const auto dot = [](float x, float y, int color, int width) { return DrawPolyline{{{x, y}}, color, width}; };
    // A curve through (x(i), y(i)), i = 0 … count − 1.
    const auto path = [](auto x, auto y, int count, int color, int width) {
        DrawPolyline p{{}, color, width};
        for (int i = 0; i < count; ++i)
            p.points.emplace_back(float(x(i)), float(y(i)));
        return p;
    };
    const struct {
        const char* name;
        lab::Drawing items;
        bool userScale;
    } cases[] = {
        {"crossing waves of widths 2, 3, 4 and 5",
         {DrawLine{0, 2000, 8000, 2000, 0, 1}, DrawText{100, 100, "0.0 ", 12, 8}, dot(40, 2000, 9, 4),
          wave(0, 1500, 9, 4), wave(1, 1400, 12, 3), dot(40, 1800, 10, 5), wave(2, 1300, 10, 5),
          wave(3, 1200, 14, 2), DrawLine{100, 100, 5000, 3000, 10, 2}},
         false},
        {"the box's fore colour and a text after the curves",
         {DrawText{500, 500, "F", 12, 10}, wave(0.5f, 900, lab::kForeColor, 4), wave(0.7f, 900, 9, 3),
          DrawText{1500, 2500, "dF", lab::kForeColor, 14}},
         false},
        {"curves alone, a user scale",
         {wave(0, 1000, 12, 4), wave(0.2f, 1000, 9, 4), wave(0.4f, 1000, 12, 4)}, true},
        // Taller than wide, swinging back and forth; round twice over
        // itself; a steep run of many points close together; a break in a
        // curve, and one of a few points.
        {"curves that go back, loop and bunch up",
         {path([](int i) { return 4000 + 1500 * std::sin(0.31 * i); }, [](int i) { return 100 + 40 * i; }, 121, 9, 4),
          path([](int i) { return 4000 + 2000 * std::cos(0.105 * i); },
               [](int i) { return 2500 + 2000 * std::sin(0.105 * i); }, 121, 12, 5),
          path([](int i) { return 300 + 2 * i; }, [](int i) { return 4900 - 9.5 * i + 300 * std::sin(0.2 * i); }, 500,
               10, 3),
          path([](int i) { return 200 + 60 * i; }, [](int i) { return 2500 + 15 * i; }, 121, 14, 4),
          path([](int i) { return 7000 + 50 * i; }, [](int i) { return 600 + 90 * i; }, 12, 13, 4)},
         false},
        // Sharp turns every point (the joins' inner sides), widths 2 to 6.
        {"zigzags",
         {path([](int i) { return 200 + 27 * i + (i * 7919 % 13) * 9; },
               [](int i) { return 2500 + ((i * 104729) % 17 - 8) * 110; }, 300, 9, 4),
          path([](int i) { return 4000 + ((i * 7907) % 23 - 11) * 120; }, [](int i) { return 80 + 16 * i; }, 300,
               12, 6),
          path([](int i) { return 150 + 28 * i; }, [](int i) { return 1200 + (i % 2) * 700 + (i % 5) * 40; }, 290, 10,
               2)},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::Canvas layeredBox, plainBox;
        for (lab::Canvas* b : {&layeredBox, &plainBox}) {
            lab::resizeTwips(b, 8595, 5055);
            if (c.userScale)
                b->setScale(-100, 100, 9000, 5000);
            b->setForeColor(lab::qbColor(13));
        }
        CurveLayers layers;
        for (int round = 0; round < 3; ++round) {
            // Round 1 strokes, round 2 keeps everything, round 3 moves one curve.
            lab::Drawing items = c.items;
            if (round == 2)
                std::get<DrawPolyline>(items[items.size() / 2]).points[7].second += 40;
            for (lab::Canvas* b : {&layeredBox, &plainBox}) {
                b->cls();
                b->setDrawWidth(1);
            }
            layers.draw(&layeredBox, items);
            lab::drawPicture(&plainBox, items);
            EXPECT_FALSE(layers.lastDraw().plain);
            EXPECT_TRUE(layeredBox.image() == plainBox.image()) << "round " << round + 1;
            EXPECT_EQ(layeredBox.drawFont(), plainBox.drawFont());
            EXPECT_EQ(layeredBox.foreColor(), plainBox.foreColor());
            EXPECT_EQ(layeredBox.drawWidth(), plainBox.drawWidth());
            EXPECT_EQ(layeredBox.currentX(), plainBox.currentX());
            EXPECT_EQ(layeredBox.currentY(), plainBox.currentY());
        }
    }
}

// Each circuit picture drawn once and put back is the one the box draws
// from the file.
TEST(PictureLayers, KeptCircuitPicturesAreTheBoxsOwn)
{
    Window w(true);
    for (int k : {2, 3, 1, 2}) {
        w.form->Option2[std::size_t(k)]->click();
        if (k == 2)
            w.form->Option3[w.form->Option3[1]->value() ? 2 : 1]->click();
        const QString name = w.form->circuitPicture();
        SCOPED_TRACE(name.toStdString());
        lab::Canvas fresh;
        fresh.resize(w.form->Picture7->size());
        ASSERT_TRUE(fresh.loadPicture(lab::assetPath(QFileInfo(name).completeBaseName() + ".svg")));
        EXPECT_TRUE(fresh.image() == w.form->Picture7->image());
    }
}

}  // namespace
