// Scroll bars: Min/Max held as a pair and the old Change semantics.
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/tests/controls_test_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <string>
#include <vector>

namespace lab {
namespace {

struct Op {
    enum Kind { Max, Min, Value } kind;
    int v;
};

struct PairCase {
    std::string name;
    int min, max, value;      // design state
    std::vector<Op> ops;      // in the program's order
    std::vector<int> changes; // values seen by the Change handler
    int finalValue;
};

class ScrollBarPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(ScrollBarPairs, ChangesAndFinalValue) {
    const PairCase& c = GetParam();
    LabScrollBar bar(Qt::Horizontal);
    bar.setup(c.min, c.max, c.value);
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.value()); };
    for (const Op& op : c.ops) {
        if (op.kind == Op::Max) bar.setMax(op.v);
        else if (op.kind == Op::Min) bar.setMin(op.v);
        else bar.setValue(op.v);
    }
    EXPECT_EQ(seen, c.changes);
    EXPECT_EQ(bar.value(), c.finalValue);
}

INSTANTIATE_TEST_SUITE_P(
    MaxBeforeMin, ScrollBarPairs,
    ::testing::Values(
        // Band 1 -> 2: the new Max leaves the value, the new Min lifts it.
        PairCase{"BandUp", 100, 300, 100, {{Op::Max, 1000}, {Op::Min, 300}, {Op::Value, 300}}, {300}, 300},
        // Band 5 -> 1: Max 300 below Min 10000 is legal for a moment; the
        // value stays inside the inverted pair, then Min brings it to 300.
        PairCase{"BandDownThroughInvertedPair", 10000, 30000, 10000,
                 {{Op::Max, 300}, {Op::Min, 100}, {Op::Value, 100}}, {300, 100}, 100},
        // Attenuator +20 dB -> -80 dB at a middle level.
        PairCase{"AttenuatorDown", 1000, 10000, 5000, {{Op::Max, 10}, {Op::Min, 1}, {Op::Value, 1}},
                 {1000, 10, 1}, 1},
        // The band already chosen: only the value write resets it.
        PairCase{"SameBandAgain", 100, 300, 150, {{Op::Max, 300}, {Op::Min, 100}, {Op::Value, 100}}, {100}, 100},
        // Values outside the pair are clamped to its nearer end.
        PairCase{"ValueClamped", 1, 10, 5, {{Op::Value, 50}, {Op::Value, -3}}, {10, 1}, 1},
        PairCase{"UnchangedValueRaisesNothing", 0, 100, 60, {{Op::Value, 60}, {Op::Max, 100}, {Op::Min, 0}}, {}, 60}),
    [](const auto& info) { return info.param.name; });

TEST(ScrollBar, UserStepsAndPagesRaiseChangeAndStopAtTheEnds) {
    LabScrollBar bar(Qt::Horizontal);
    bar.setup(100, 300, 295, 1, 10);
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.value()); };
    bar.pageUp();    // 295 -> 300 (clamped)
    bar.stepUp();    // at the end: nothing
    bar.pageDown();  // 290
    bar.stepDown();  // 289
    EXPECT_EQ(seen, (std::vector<int>{300, 290, 289}));
}

TEST(ScrollBar, InvertedPairStepsTowardsMax) {
    LabScrollBar bar(Qt::Vertical);
    bar.setup(100, 0, 50, 5, 20);
    bar.stepUp();
    EXPECT_EQ(bar.value(), 45);
    bar.pageDown();
    EXPECT_EQ(bar.value(), 65);
    EXPECT_TRUE(bar.bar()->invertedAppearance());
}

TEST(ScrollBar, ArrowOfTheInnerBarReachesTheHandler) {
    LabScrollBar bar(Qt::Horizontal);
    bar.setup(10, 20000, 100, 10, 1000);
    int changes = 0;
    bar.onChange = [&] { ++changes; };
    bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), 110);
    bar.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar.value(), 10);
    EXPECT_EQ(changes, 2);
}

// Clicks a sub-control (arrow) of the real bar where the style draws it.
void clickSubControl(QScrollBar* b, QStyle::SubControl which) {
    QStyleOptionSlider opt;
    opt.initFrom(b);
    opt.orientation = b->orientation();
    opt.minimum = b->minimum();
    opt.maximum = b->maximum();
    opt.sliderPosition = b->sliderPosition();
    opt.sliderValue = b->value();
    opt.singleStep = b->singleStep();
    opt.pageStep = b->pageStep();
    opt.upsideDown = b->invertedAppearance();
    opt.subControls = QStyle::SC_All;
    const QPointF at = b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, which, b).center();
    testing::mouseClick(b, at);
}

struct ArrowCase {
    const char* name;
    int min, max;
    int afterRight, afterLeftTwice;
};

class ScrollBarArrows : public ::testing::TestWithParam<ArrowCase> {};

// The right arrow always moves towards Max, the left towards Min, also on
// an inverted bar (Min > Max).
TEST_P(ScrollBarArrows, ArrowsMoveTowardsTheirEnd) {
    const ArrowCase& c = GetParam();
    LabScrollBar bar(Qt::Horizontal);
    bar.resize(200, 17);
    bar.setup(c.min, c.max, 50, 1, 10);
    bar.show();
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.value()); };
    clickSubControl(bar.bar(), QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(bar.value(), c.afterRight);
    clickSubControl(bar.bar(), QStyle::SC_ScrollBarSubLine);
    clickSubControl(bar.bar(), QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(bar.value(), c.afterLeftTwice);
    EXPECT_EQ(seen.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Directions, ScrollBarArrows,
                         ::testing::Values(ArrowCase{"Normal", 0, 100, 51, 49}, ArrowCase{"Inverted", 100, 0, 49, 51}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollBar, InvertedInnerBarMapsBackToTheOldValue) {
    LabScrollBar bar(Qt::Horizontal);
    bar.setup(100, 0, 30, 1, 10);
    // The inner bar runs 0..100 with the value mirrored.
    EXPECT_EQ(bar.bar()->value(), 70);
    bar.bar()->setValue(90);
    EXPECT_EQ(bar.value(), 10);
}

TEST(ScrollBar, DraggedThumbRaisesScrollThenOneChangeAtRelease) {
    LabScrollBar bar(Qt::Horizontal);
    bar.setup(0, 100, 10);
    std::vector<int> scrolls;
    std::vector<int> changes;
    bar.onScroll = [&] { scrolls.push_back(bar.value()); };
    bar.onChange = [&] { changes.push_back(bar.value()); };
    bar.dragTo(20, false);
    bar.dragTo(35, false);
    bar.dragTo(40, true);
    EXPECT_EQ(scrolls, (std::vector<int>{20, 35, 40}));
    EXPECT_EQ(changes, (std::vector<int>{40}));
}

TEST(ScrollBar, DragBackToTheStartRaisesNoChange) {
    LabScrollBar bar(Qt::Horizontal);
    bar.setup(0, 100, 10);
    int changes = 0;
    bar.onChange = [&] { ++changes; };
    bar.dragTo(30, false);
    bar.dragTo(10, true);
    EXPECT_EQ(changes, 0);
}

// A Change handler that writes the value again (a clamp of its own) sees
// the nested change and the bar ends on the handler's value.
TEST(ScrollBar, HandlerMayWriteTheValueAgain) {
    LabScrollBar bar(Qt::Horizontal);
    bar.setup(0, 100, 0);
    std::vector<int> seen;
    bar.onChange = [&] {
        seen.push_back(bar.value());
        if (bar.value() > 50) bar.setValue(50);
    };
    bar.setValue(80);
    EXPECT_EQ(seen, (std::vector<int>{80, 50}));
    EXPECT_EQ(bar.value(), 50);
}

TEST(ScrollBar, ValuesAre16Bit) {
    LabScrollBar bar(Qt::Horizontal);
    bar.setup(0, 40000, 0);
    EXPECT_EQ(bar.max(), 32767);
    bar.setValue(1 << 20);
    EXPECT_EQ(bar.value(), 32767);
}

// A long bar drawn by the banded style gives the pixels of the bar drawn
// whole (a lying one is drawn whole): the application's style on a plain bar
// against the banded style, upright and lying, at pixel ratios 1 to 3, over
// lengths around the band and a value at either end or
// between, the thumb pressed or not, the bar enabled or not, drawn at an
// offset into a bigger picture and over part of itself only.
struct BandCase {
    Qt::Orientation o;
    int length, ratio, min, max, value, page;
    bool sliderDown, enabled;
    QPoint offset;
    QRect part;  // empty: the whole bar
};

class LongBarBands : public ::testing::TestWithParam<BandCase> {};

QImage rendered(QScrollBar& bar, const BandCase& c)
{
    QImage img((bar.size() + QSize(9, 9)) * c.ratio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(c.ratio);
    img.fill(QColor(200, 30, 160, 120));
    bar.render(&img, c.offset, c.part.isEmpty() ? QRegion() : QRegion(c.part));
    return img;
}

TEST_P(LongBarBands, SamePixelsAsDrawnWhole) {
    const BandCase& c = GetParam();
    QScrollBar whole(c.o), banded(c.o);
    banded.setStyle(scrollBarStyle());
    for (QScrollBar* b : {&whole, &banded}) {
        b->resize(c.o == Qt::Vertical ? QSize(17, c.length) : QSize(c.length, 17));
        b->setRange(c.min, c.max);
        b->setPageStep(c.page);
        b->setValue(c.value);
        b->setSliderDown(c.sliderDown);
        b->setEnabled(c.enabled);
    }
    const QImage a = rendered(whole, c), b = rendered(banded, c);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(rendered(banded, c) == a);  // the kept paint
}

// A bar's state changed and changed back shows what a plain bar shows.
TEST(ScrollBar, StateChangedBackShowsTheDrawnPicture) {
    for (Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
        QScrollBar plain(o), styled(o);
        styled.setStyle(scrollBarStyle());
        for (QScrollBar* b : {&plain, &styled}) {
            b->resize(o == Qt::Vertical ? QSize(17, 300) : QSize(300, 17));
            b->setRange(0, 100);
        }
        const BandCase c{o, 300, 1, 0, 100, 0, 1, false, true, {}, {}};
        for (int round = 0; round < 2; ++round)
            for (int step = 0; step < 4; ++step) {
                for (QScrollBar* b : {&plain, &styled}) {
                    b->setEnabled(step != 1);
                    b->setValue(step == 2 ? 60 : 10);
                    b->setMaximum(step == 3 ? 1000 : 100);
                }
                EXPECT_TRUE(rendered(styled, c) == rendered(plain, c)) << o << " " << round << " " << step;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    HeightsRatiosAndStates, LongBarBands,
    ::testing::Values(BandCase{Qt::Vertical, 95, 1, 0, 100, 50, 10, false, true, {}, {}},
                      BandCase{Qt::Vertical, 96, 1, 0, 100, 0, 10, false, true, {}, {}},
                      BandCase{Qt::Vertical, 190, 1, 0, 100, 100, 10, false, true, {}, {}},
                      BandCase{Qt::Vertical, 337, 1, 0, 5000, 1234, 1, false, true, {}, {}},
                      BandCase{Qt::Vertical, 337, 1, 0, 5000, 1234, 1, true, true, {}, {}},
                      BandCase{Qt::Vertical, 337, 1, 0, 5000, 0, 1, false, false, {}, {}},
                      BandCase{Qt::Vertical, 337, 1, 0, 5000, 2500, 1, false, true, {3, 7}, {}},
                      BandCase{Qt::Vertical, 337, 1, 0, 5000, 2500, 1, false, true, {0, 5}, {0, 40, 17, 150}},
                      BandCase{Qt::Vertical, 48, 2, 0, 100, 50, 10, false, true, {}, {}},
                      BandCase{Qt::Vertical, 337, 2, 0, 5000, 1234, 1, false, true, {}, {}},
                      BandCase{Qt::Vertical, 337, 2, 0, 30000, 30000, 100, true, true, {1, 1}, {}},
                      BandCase{Qt::Vertical, 337, 2, 0, 30000, 15000, 100, false, true, {2, 3}, {4, 100, 9, 200}},
                      BandCase{Qt::Vertical, 700, 2, 0, 10, 3, 5, false, false, {}, {}},
                      BandCase{Qt::Vertical, 337, 1, 0, 10, 3, 5, false, true, {}, {}},
                      BandCase{Qt::Vertical, 337, 1, 0, 10, 3, 5, true, true, {}, {}},
                      BandCase{Qt::Vertical, 201, 3, 0, 100, 60, 10, false, true, {}, {}},
                      BandCase{Qt::Horizontal, 95, 1, 0, 100, 50, 10, false, true, {}, {}},
                      BandCase{Qt::Horizontal, 96, 1, 0, 100, 100, 10, false, true, {}, {}},
                      BandCase{Qt::Horizontal, 289, 1, 0, 3000, 1700, 1, true, true, {2, 0}, {}},
                      BandCase{Qt::Horizontal, 289, 1, 0, 3000, 0, 1, false, false, {}, {}},
                      BandCase{Qt::Horizontal, 289, 2, 0, 3000, 2999, 10, false, true, {1, 2}, {60, 0, 100, 17}},
                      BandCase{Qt::Horizontal, 500, 3, 0, 50, 20, 5, false, true, {}, {}}));

// The same over a grid of upright bars: lengths, thumb sizes and places,
// thicknesses, pressed or not, at ratios 1 and 2.
TEST(LongBarBandsGrid, SamePixelsAsDrawnWhole) {
    int differing = 0;
    for (Qt::Orientation o : {Qt::Vertical, Qt::Horizontal})
    for (int ratio : {1, 2})
        for (int length : {96, 157, 340, 701})
            for (int page : {1, 10, 40})
                for (int value : {0, 9, 30, 40})
                    for (bool down : {false, true})
                        for (int thickness : {13, 17, 33}) {
                            QScrollBar whole(o), banded(o);
                            banded.setStyle(scrollBarStyle());
                            for (QScrollBar* b : {&whole, &banded}) {
                                b->resize(o == Qt::Vertical ? QSize(thickness, length) : QSize(length, thickness));
                                b->setRange(0, 40);
                                b->setPageStep(page);
                                b->setValue(value);
                                b->setSliderDown(down);
                            }
                            const BandCase c{o, length, ratio, 0, 40, value, page, down, true, {}, {}};
                            const QImage drawn = rendered(whole, c);
                            if (rendered(banded, c) != drawn || rendered(banded, c) != drawn) {
                                ++differing;
                                ADD_FAILURE() << "orientation " << o << " ratio " << ratio << " length " << length << " page " << page
                                              << " value " << value << " pressed " << down << " thickness "
                                              << thickness;
                            }
                        }
    EXPECT_EQ(differing, 0);
}

// A text box's bar shows what a plain text box's shows, also after the box's
// colour changes (the trough takes it) and back.
TEST(ScrollBar, TextBoxBarShowsThePlainBoxBar) {
    TextArea box;
    QPlainTextEdit plain;
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QPlainTextEdit* b : {static_cast<QPlainTextEdit*>(&box), &plain}) {
        b->resize(160, 200);
        b->setPlainText(QStringLiteral("строка\n").repeated(40));
    }
    const BandCase c{Qt::Vertical, 200, 1, 0, 0, 0, 1, false, true, {}, {}};
    for (QColor base : {QColor(Qt::white), QColor(255, 255, 200), QColor(Qt::white)}) {
        for (QPlainTextEdit* b : {static_cast<QPlainTextEdit*>(&box), &plain}) {
            QPalette pal = b->palette();
            pal.setColor(QPalette::Base, base);
            b->setPalette(pal);
        }
        EXPECT_EQ(box.verticalScrollBar()->style(), scrollBarStyle());
        EXPECT_TRUE(rendered(*box.verticalScrollBar(), c) == rendered(*plain.verticalScrollBar(), c)) << base.name().toStdString();
    }
}

// The bars of the program's forms are drawn by it.
TEST(ScrollBar, BarsTakeTheBarStyle) {
    LabScrollBar upright(Qt::Vertical), flat(Qt::Horizontal);
    EXPECT_EQ(upright.bar()->style(), scrollBarStyle());
    EXPECT_EQ(flat.bar()->style(), scrollBarStyle());
}

}  // namespace
}  // namespace lab
