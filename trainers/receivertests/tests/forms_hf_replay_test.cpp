// The HF screen's replay without the trace's repeated points: the same
// pixels as the model's whole drawing list on the bench's own screen, for
// every time base, depth, carrier window and level (run at the screen's
// pixel ratio; ctest runs it at 1 and at 2).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/ScrollBar.h"
#include "trainers/receivertests/forms/FrmExp.h"
#include "trainers/receivertests/tests/hf_repeats_reference.h"
#include "trainers/receivertests/forms/ReceiverTexts.h"
#include "trainers/receivertests/tests/model_fixture.h"

namespace {

using namespace receivertests;

struct NoTone final : ToneOutput {
    void SN(double, double, double, double) override {}
    void PlayEnd() override {}
};

QImage replayed(lab::Canvas* screen, const lab::Drawing& d)
{
    screen->cls();
    lab::drawPicture(screen, d);
    return screen->image();
}

TEST(HfTraceReplay, RepeatedPointsAddNoPixel)
{
    lab::SeededRandom random{2026};
    NoTone tone;
    ReceiverBench shown;
    ReportState report;
    lab::Shell shell{shellTexts(), [] {}};
    FrmExp form(shown, report, random, tone, shell);
    form.playSound = [](const QString&) {};
    form.load();
    form.show();
    QCoreApplication::processEvents();
    auto* screen = form.findChild<lab::Canvas*>(QStringLiteral("PicHighF"));
    ASSERT_TRUE(screen);
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty()) {
        EXPECT_EQ(screen->devicePixelRatioF(), scale.toDouble());
    }

    // Above ratio 1 Qt strokes the thin trace as an outline, a second or so
    // per replay: every 29th set-up of the table there.
    const int stride = screen->devicePixelRatioF() > 1 ? 29 : 1;
    ReceiverBench b = test::onBench();
    b.HfScopePower = "On";
    int dropped = 0, checked = 0, n = 0;
    for (std::int32_t base : {2000, 200, 20, 2})
        for (float depth : {0.0f, 0.6f, 1.0f})
            for (float fg : {200000.0f, 523000.0f, 1500000.0f})
                for (int scaleMin : {100, 150})
                    for (float amplitude : {0.001f, 0.00007f}) {
                        if (n++ % stride != 0)
                            continue;
                        ++checked;
                        b.HfTimeBase = base;
                        b.ModulationDepth = depth;
                        b.GeneratorFrequency = fg;
                        b.GeneratorAmplitude = amplitude;
                        const auto whole = b.DrawHighScope(scaleMin);
                        ASSERT_TRUE(whole);
                        lab::Drawing fewer = *whole;
                        dropRepeatedPoints(fewer);
                        dropped += std::get<lab::DrawPolyline>(fewer.back()).points.size() <
                                   std::get<lab::DrawPolyline>(whole->back()).points.size();
                        ASSERT_EQ(fewer.size(), whole->size());
                        EXPECT_EQ(replayed(screen, fewer), replayed(screen, *whole))
                            << base << " µs, m " << depth << ", " << fg << " Hz, scale " << scaleMin << ", "
                            << amplitude << " V";
                    }
    EXPECT_GT(dropped, checked / 2);  // the table does exercise the skipped points
}

// A trace of one point repeated is left whole (the box draws no polyline
// of fewer than two points); other items and wider pens stay as they are.
TEST(HfTraceReplay, KeepsTwoPointsAndOtherItems)
{
    lab::Drawing d;
    lab::append(d, lab::DrawLine{0, 0, 5, 5, 9, 1});
    lab::append(d, lab::DrawPolyline{{{1, 2}, {1, 2}, {1, 2}}, 9, 1});
    lab::append(d, lab::DrawPolyline{{{1, 2}, {1, 2}, {3, 4}, {3, 4}, {1, 2}}, 9, 1});
    lab::append(d, lab::DrawPolyline{{{1, 2}, {1, 2}, {3, 4}}, 9, 2});
    dropRepeatedPoints(d);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(std::get<lab::DrawPolyline>(d[1]).points.size(), 3u);
    EXPECT_EQ(std::get<lab::DrawPolyline>(d[2]).points,
              (std::vector<std::pair<float, float>>{{1, 2}, {3, 4}, {1, 2}}));
    EXPECT_EQ(std::get<lab::DrawPolyline>(d[3]).points.size(), 3u);
}

// The trace the model forms with its repeats left out (in parts, the parts
// then joined) is the whole trace after dropRepeatedPoints, point for point,
// on one bench whose kept steps follow every change and on a fresh one.
TEST(HfTraceReplay, ModelLeavesOutWhatTheReplayDrops)
{
    ReceiverBench kept = test::onBench();
    kept.HfScopePower = "On";
    int n = 0;
    for (std::int32_t base : {20, 2000, 200, 2, 20})
        for (float depth : {0.0f, 0.6f, 1.0f})
            for (float fg : {200000.0f, 1500000.0f})
                for (int scaleMin : {100, 150})
                    for (float amplitude : {0.001f, 0.00007f, 0.0f}) {
                        ReceiverBench fresh = test::onBench();
                        fresh.HfScopePower = "On";
                        for (ReceiverBench* b : {&kept, &fresh}) {
                            b->HfTimeBase = base;
                            b->ModulationDepth = depth;
                            b->GeneratorFrequency = fg;
                            b->GeneratorAmplitude = amplitude;
                        }
                        const auto left = kept.DrawHighScope(scaleMin, ReceiverBench::TracePoints::RepeatsLeftOut);
                        auto whole = fresh.DrawHighScope(scaleMin);
                        ASSERT_TRUE(left && whole);
                        dropRepeatedPoints(*whole);
                        ASSERT_EQ(left->size(), whole->size());
                        const auto& a = std::get<lab::DrawPolyline>(left->back());
                        const auto& b = std::get<lab::DrawPolyline>(whole->back());
                        ASSERT_EQ(a.points.size(), b.points.size()) << base << " µs, m " << depth << ", " << fg
                                                                    << " Hz, scale " << scaleMin << ", " << amplitude;
                        EXPECT_EQ(a.points, b.points) << base << " µs, m " << depth << ", " << fg << " Hz, scale "
                                                      << scaleMin << ", " << amplitude;
                        ++n;
                    }
    EXPECT_EQ(n, 180);
}

struct BenchForm {
    BenchForm() : form(bench, report, random, tone, shell)
    {
        form.playSound = [](const QString&) {};
        form.load();
        form.show();
        QCoreApplication::processEvents();
        screen = form.findChild<lab::Canvas*>(QStringLiteral("PicHighF"));
    }
    lab::SeededRandom random{2026};
    NoTone tone;
    ReceiverBench bench;
    ReportState report;
    lab::Shell shell{shellTexts(), [] {}};
    FrmExp form;
    lab::Canvas* screen = nullptr;
};

// The student's way: time-base buttons in turn, a depth step, every base,
// the scope off and on; after each the HF screen shows the pixels of the
// model's whole drawing replayed on a bare screen, and going back to a
// time base puts its kept pixels back.
TEST(HfTraceReplay, TimeBaseTogglesShowTheReplayedScreen)
{
    BenchForm f, bare;
    ASSERT_TRUE(f.screen && bare.screen);
    f.form.LblTurn1_Click();
    struct Action {
        const char* name;
        std::function<void(FrmExp&)> act;
    };
    const Action actions[] = {
        {"200 µs", [](FrmExp& x) { x.LabelHigh_Click(2); }},
        {"20 µs", [](FrmExp& x) { x.LabelHigh_Click(3); }},
        {"200 µs again", [](FrmExp& x) { x.LabelHigh_Click(2); }},
        {"depth", [](FrmExp& x) { x.generator().HScrM->setValue(x.generator().HScrM->value() == 50 ? 30 : 50); }},
        {"20 µs, new depth", [](FrmExp& x) { x.LabelHigh_Click(3); }},
        {"2000 µs", [](FrmExp& x) { x.LabelHigh_Click(1); }},
        {"2 µs", [](FrmExp& x) { x.LabelHigh_Click(4); }},
        {"200 µs, new depth", [](FrmExp& x) { x.LabelHigh_Click(2); }},
        {"20 µs once more", [](FrmExp& x) { x.LabelHigh_Click(3); }},
        {"off and on", [](FrmExp& x) {
             x.LblTurn1_Click();
             x.LblTurn1_Click();
         }},
        {"200 µs after", [](FrmExp& x) { x.LabelHigh_Click(2); }},
    };
    std::map<std::int32_t, qint64> shownOnce;
    std::vector<std::string> putBack;
    for (const Action& a : actions) {
        a.act(f.form);
        QCoreApplication::processEvents();
        ReceiverBench ref = f.bench;
        const auto whole = ref.DrawHighScope(f.form.generator().HScrF->min());
        ASSERT_TRUE(whole) << a.name;
        const QImage shown = f.screen->image();
        EXPECT_EQ(shown, replayed(bare.screen, *whole)) << a.name;
        const auto seen = shownOnce.find(f.bench.HfTimeBase);
        if (seen != shownOnce.end() && seen->second == shown.cacheKey())
            putBack.push_back(a.name);
        shownOnce[f.bench.HfTimeBase] = shown.cacheKey();
    }
    // The depth step redrew 200 µs, so the three going back find their
    // screens kept; the scope switched off and on shows its last picture
    // again, and 200 µs after it the one kept for it.
    EXPECT_EQ(putBack, (std::vector<std::string>{"200 µs again", "200 µs, new depth", "20 µs once more", "off and on",
                                                 "200 µs after"}));
}

}  // namespace
