// The HF screen's replay without the trace's repeated points: the same
// pixels as the model's whole drawing list on the bench's own screen, for
// every time base, depth, carrier window and level (run at the screen's
// pixel ratio; ctest runs it at 1 and at 2).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "platform/core/RandomSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "trainers/receivertests/forms/FrmExp.h"
#include "trainers/receivertests/forms/HfTraceReplay.h"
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

}  // namespace
