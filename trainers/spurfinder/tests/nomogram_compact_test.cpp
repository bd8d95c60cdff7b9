// The nomogram held compactly (its lines as shared x and per-line y) stands
// for the same drawing list, number for number, and the form's replay of it
// paints the pixels and leaves the box as the item-by-item replay of
// BuildNomogram's list, over every conversion type, small and largest
// limits and several a ranges, in one thread and in several (at the
// screen's pixel ratio: the suite runs this again at 200 %).
#include "platform/testsupport/BoxLeft.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/Twips.h"
#include "trainers/spurfinder/forms/Form2.h"
#include "trainers/spurfinder/forms/KeptReplay.h"
#include "trainers/spurfinder/forms/NomogramReplay.h"
#include "trainers/spurfinder/model/Nomogram.h"
#include "trainers/spurfinder/model/WorkerPool.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace spurfinder;

struct Case {
    int type, n, m;
    float aMin, aMax;
};

std::vector<Case> cases()
{
    std::vector<Case> out;
    const std::pair<int, int> limits[] = {{1, 1}, {2, 3}, {9, 9}, {4, 7}, {0, 5}, {9, 0}};
    const std::pair<float, float> ranges[] = {{0, 1}, {0.2f, 1}, {0.25f, 0.3f}, {3.0f - 0.0001f, 3.0f}};
    for (int type = 1; type <= 4; ++type)
        for (auto [n, m] : limits)
            for (auto [lo, hi] : ranges)
                if ((n != 9 || m != 9) || lo == 0 || lo == 0.2f) out.push_back({type, n, m, lo, hi});
    return out;
}

SpurState stateOf(const Case& c)
{
    SpurState s;
    s.ConversionType = static_cast<std::int16_t>(c.type);
    s.SignalHarmonicCount = static_cast<std::int16_t>(c.n);
    s.LoHarmonicCount = static_cast<std::int16_t>(c.m);
    s.AMin = c.aMin;
    s.AMax = c.aMax;
    return s;
}

std::string traceOf(const Case& c, int height)
{
    std::ostringstream t;
    t << "type " << c.type << ", n " << c.n << ", m " << c.m << ", a " << c.aMin << ".." << c.aMax << ", height "
      << height;
    return t.str();
}

void expectSameItem(const DrawItem& a, const DrawItem& b)
{
    ASSERT_EQ(a.index(), b.index());
    if (const auto* x = std::get_if<DrawPolyline>(&a)) {
        const auto& y = std::get<DrawPolyline>(b);
        EXPECT_EQ(x->color, y.color);
        EXPECT_EQ(x->width, y.width);
        EXPECT_EQ(x->points, y.points);
    } else if (const auto* l = std::get_if<DrawLine>(&a)) {
        const auto& k = std::get<DrawLine>(b);
        EXPECT_EQ(std::tie(l->x1, l->y1, l->x2, l->y2, l->color, l->width),
                  std::tie(k.x1, k.y1, k.x2, k.y2, k.color, k.width));
    } else if (const auto* t = std::get_if<DrawText>(&a)) {
        const auto& u = std::get<DrawText>(b);
        EXPECT_EQ(std::tie(t->x, t->y, t->text, t->color, t->fontSize), std::tie(u.x, u.y, u.text, u.color, u.fontSize));
    } else {
        FAIL() << "the nomogram draws no other item";
    }
}

// A picture box as Form2's Picture1 (border, font), cleared.
std::unique_ptr<lab::Canvas> pictureBox()
{
    auto c = std::make_unique<lab::Canvas>();
    c->resize(765, 465);
    c->setBorderStyle(1);
    c->setFontName(QStringLiteral("Times New Roman"));
    c->setFontSize(9.75);
    c->setFontBold(true);
    c->cls();
    return c;
}

using Painted = lab::BoxLeft;

// The plot's foot at the foot of the drawing area, as Form2 draws it, and
// at the box's outer height (the lower edge inside the picture).
std::vector<int> heights() { return {lab::pixelsToTwips(pictureBox()->clientRect().height()), Form2::kPictureHeight}; }

TEST(CompactNomogram, StandsForTheSameDrawingListAndResults)
{
    WorkerPool pool(3);
    NomogramLines last;  // the memory of the case before, larger or smaller
    for (const Case& c : cases())
        for (int height : heights()) {
            SCOPED_TRACE(traceOf(c, height));
            SpurState plain = stateOf(c), compact = stateOf(c);
            const NomogramPicture want = BuildNomogram(plain, Form2::kPictureWidth, height, 9.75);
            CompactNomogram got =
                BuildCompactNomogram(compact, Form2::kPictureWidth, height, 9.75, &pool, std::move(last));
            const Drawing items = got.items();
            ASSERT_EQ(items.size(), want.drawing.size());
            for (std::size_t i = 0; i < items.size(); ++i) {
                expectSameItem(items[i], want.drawing[i]);
                if (testing::Test::HasFailure()) return;
            }
            EXPECT_EQ(got.text2, want.text2);
            EXPECT_EQ(compact.CombinationList, plain.CombinationList);
            EXPECT_EQ(std::tie(compact.PlotLeft, compact.PlotRight, compact.PlotTop, compact.PlotBottom),
                      std::tie(plain.PlotLeft, plain.PlotRight, plain.PlotTop, plain.PlotBottom));
            EXPECT_EQ(std::tie(compact.ScaleXMin, compact.ScaleXMax, compact.ScaleYMin, compact.ScaleYMax),
                      std::tie(plain.ScaleXMin, plain.ScaleXMax, plain.ScaleYMin, plain.ScaleYMax));
            last = std::move(got.lines);
        }
}

TEST(CompactNomogram, PaintsAsTheItemByItemReplay)
{
    WorkerPool pool(3);
    std::vector<QImage> keptLayers;
    KeptReplay grids(8, false);
    for (const Case& c : cases())
        for (int height : heights()) {
            SCOPED_TRACE(traceOf(c, height));
            SpurState plain = stateOf(c);
            const auto one = pictureBox();
            lab::drawPicture(one.get(), BuildNomogram(plain, Form2::kPictureWidth, height, 9.75).drawing);
            const Painted a = Painted::of(*one);
            for (WorkerPool* threads : {static_cast<WorkerPool*>(nullptr), &pool}) {
                SCOPED_TRACE(threads ? "in threads" : "in one thread");
                SpurState compact = stateOf(c);
                const auto fast = pictureBox();
                drawNomogram(fast.get(), BuildCompactNomogram(compact, Form2::kPictureWidth, height, 9.75, threads),
                             threads);
                const Painted b = Painted::of(*fast);
                ASSERT_EQ(a.image.size(), b.image.size());
                EXPECT_EQ(a.image.devicePixelRatio(), b.image.devicePixelRatio());
                lab::expectSameLeft(a, b);
            }
            // Built and drawn in one, the grid and the caller's work done
            // alongside the pool's runs, on layers kept from the case before
            // and with the grids of the cases before kept.
            SpurState overlapped = stateOf(c);
            const auto box = pictureBox();
            int calls = 0;
            std::string text2;
            const CompactNomogram got = buildAndDrawNomogram(
                box.get(), overlapped, Form2::kPictureWidth, height, 9.75, pool, {}, &keptLayers,
                [&](const CompactNomogram& n) {
                    ++calls;
                    text2 = n.text2;
                },
                &grids);
            const Painted b = Painted::of(*box);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(text2, got.text2);
            EXPECT_EQ(overlapped.CombinationList, plain.CombinationList);
            lab::expectSameLeft(a, b);
        }
}

// Outside copy mode the lines go through the items: still the same pixels.
TEST(CompactNomogram, XorModePaintsAsTheItemByItemReplay)
{
    const Case c{1, 3, 4, 0, 1};
    SpurState plain = stateOf(c), compact = stateOf(c);
    const auto one = pictureBox(), fast = pictureBox();
    for (lab::Canvas* box : {one.get(), fast.get()}) box->setDrawMode(7);
    lab::drawPicture(one.get(), BuildNomogram(plain, Form2::kPictureWidth, Form2::kPictureHeight, 9.75).drawing);
    drawNomogram(fast.get(), BuildCompactNomogram(compact, Form2::kPictureWidth, Form2::kPictureHeight, 9.75));
    EXPECT_TRUE(one->image() == fast->image());
}

}  // namespace
