// The plot as a drawing list: axes, curves, bars and labels.
#include "trainers/interfsim/model/Selectivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace interfsim {
namespace {

std::vector<lab::DrawText> texts(const lab::Drawing& d)
{
    std::vector<lab::DrawText> out;
    for (const auto& item : d)
        if (auto t = std::get_if<lab::DrawText>(&item)) out.push_back(*t);
    return out;
}

// The vertical bars: (x, top, colour).
std::vector<lab::DrawLine> bars(const lab::Drawing& d)
{
    std::vector<lab::DrawLine> out;
    for (const auto& item : d)
        if (auto l = std::get_if<lab::DrawLine>(&item))
            if (l->x1 == l->x2 && l->y1 == kPictureHeight) out.push_back(*l);
    return out;
}

TEST(Axes, FrequencyNumbersAtTwentyOneTicks)
{
    SelectivityBench b;
    Panel p;
    const auto r = b.recalculate(p);
    const auto t = texts(r.drawing);
    ASSERT_EQ(t.size(), 21u + 11u);
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(t[i].text, " " + std::to_string(100 + 50 * i));
        EXPECT_FLOAT_EQ(t[i].x, 618.0f * i);
        EXPECT_FLOAT_EQ(t[i].y, kPictureHeight - 50 - 250);
        EXPECT_EQ(t[i].color, kEffectiveColor);
    }
    // The attenuation numbers fall from PlotDbMax to PlotDbMin in tenths.
    EXPECT_EQ(t[21].text, " " + lab::vbFormat(b.PlotDbMax, "0.0"));
    EXPECT_EQ(t[31].text, " " + lab::vbFormat(b.PlotDbMin, "0.0"));
    EXPECT_FLOAT_EQ(t[31].y, kPictureHeight - 50);
    // Afterwards the picture's fore colour is light red for the next start dots.
    EXPECT_EQ(b.ForeColor, kEffectiveColor);
}

TEST(Curves, FourInTrainingThreeOtherwise)
{
    SelectivityBench b;
    Panel p;
    auto count = [](const lab::Drawing& d, int color) {
        int n = 0;
        for (const auto& item : d)
            if (auto l = std::get_if<lab::DrawPolyline>(&item)) n += l->color == color;
        return n;
    };
    auto r = b.recalculate(p);
    EXPECT_EQ(count(r.drawing, kPreselectorColor), 1);
    EXPECT_EQ(count(r.drawing, kFilterColor), 1);
    EXPECT_EQ(count(r.drawing, kSelectivityColor), 1);
    EXPECT_EQ(count(r.drawing, kEffectiveColor), 0);
    p.training = true;
    r = b.recalculate(p);
    EXPECT_EQ(count(r.drawing, kEffectiveColor), 1);
    // The first start dot of a fresh picture is black, later ones light red.
    SelectivityBench fresh;
    const auto first = fresh.recalculate(p);
    EXPECT_EQ(std::get<lab::DrawPoint>(first.drawing.front()).color, 0);
    const auto second = fresh.recalculate(p);
    EXPECT_EQ(std::get<lab::DrawPoint>(second.drawing.front()).color, kEffectiveColor);
}

TEST(Bars, SignalsOscillatorAndConvertedInsideTheBandOnly)
{
    SelectivityBench b;
    Panel p;  // F1 310, F2 280, Fc 1 (outside), fг 715
    const auto r = b.recalculate(p);
    std::vector<std::pair<float, int>> got;
    for (const auto& l : bars(r.drawing)) got.emplace_back(l.x1, l.color);
    auto x = [&](double f) { return b.FunXV(static_cast<float>(f)); };
    const std::vector<std::pair<float, int>> want = {
        {x(310), kInputColor}, {x(280), kInputColor},
        {x(714), kEffectiveColor}, {x(405), kEffectiveColor}, {x(435), kEffectiveColor},
        {x(715), kFilterColor}};
    EXPECT_EQ(got, want);
}

TEST(Bars, ProductsNeedTheirBoxAndGroupAndAConvertedBarAwayFromThresholds)
{
    SelectivityBench b;
    Panel p;
    p.f1 = 310;
    p.f2 = 312;        // F2 − F1 = 2 kHz: no converted bar (threshold 2 kHz)
    p.checks[kBoxF1minusF2] = true;
    auto r = b.recalculate(p);
    const auto without = bars(r.drawing).size();
    p.checks[kBoxN2] = true;
    r = b.recalculate(p);
    // The product at 2 kHz lies below Fmin = 100: no bar at P; its converted
    // frequency 713 is within 2 kHz of fг from 0? |713 − 715| = 2: none.
    EXPECT_EQ(bars(r.drawing).size(), without);
    p.f2 = 600;  // F2 − F1 = 290: a bar at 290 and a converted one at 425
    r = b.recalculate(p);
    int product = 0, converted = 0;
    for (const auto& l : bars(r.drawing)) {
        if (l.color == kProductColor) {
            ++product;
            EXPECT_FLOAT_EQ(l.x1, b.FunXV(290.0f));
        }
        if (l.color == kEffectiveColor && l.x1 == b.FunXV(425.0f)) ++converted;
    }
    EXPECT_EQ(product, 1);
    EXPECT_EQ(converted, 1);
}

TEST(Labels, FrequencyLabelsHiddenOnTheBandEdges)
{
    SelectivityBench b;
    Panel p;
    p.f1 = 100;   // = Fmin
    p.f2 = 1100;  // = Fmax
    p.fc = 400;
    const auto r = b.recalculate(p);
    EXPECT_EQ(r.f1Label.visible, std::optional<bool>(false));
    EXPECT_EQ(r.f1Label.left, std::optional<double>(0));
    EXPECT_EQ(r.f2Label.visible, std::optional<bool>(false));
    EXPECT_EQ(r.fcLabel.visible, std::optional<bool>(true));
    EXPECT_DOUBLE_EQ(r.fcLabel.left.value(), kPictureLeft + b.FunXV(400.0f));
}

TEST(Labels, ChannelLabelsPlacedAndShownInTrainingView)
{
    SelectivityBench b;
    Panel p;
    p.training = true;
    auto r = b.recalculate(p);
    EXPECT_EQ(r.mainLabel.visible, std::optional<bool>(true));
    EXPECT_DOUBLE_EQ(r.mainLabel.left.value(), b.FunXV(250.0f) - 400.0);
    EXPECT_EQ(r.imageLabel.visible, std::optional<bool>(false));  // fз 1180 lies beyond Fmax 1100
    p.fmax = 1500;
    r = b.recalculate(p);
    EXPECT_EQ(r.imageLabel.visible, std::optional<bool>(true));
    EXPECT_DOUBLE_EQ(r.imageLabel.left.value(), b.FunXV(1180.0f) - 600.0);
    p.training = false;
    r = b.recalculate(p);
    EXPECT_EQ(r.mainLabel.visible, std::optional<bool>(false));
}

TEST(Labels, ImageLabelWithZeroImageFrequencyStaysFinite)
{
    SelectivityBench b;
    Panel p;
    p.conversion = Conversion::DownLower;
    p.f0 = 930;
    p.fif = 465;  // fз = 0
    p.training = true;
    const auto r = b.recalculate(p);
    EXPECT_EQ(r.imageLabel.visible, std::optional<bool>(false));
    ASSERT_TRUE(r.imageLabel.top.has_value());
    EXPECT_TRUE(std::isfinite(*r.imageLabel.top));
}

TEST(Readout, AttenuationAndAmplitudeScales)
{
    SelectivityBench b;
    Panel p;
    b.recalculate(p);
    auto top = b.readout(100, b.PlotTop, true, 1000, 200);
    EXPECT_EQ(top.caption.substr(0, top.caption.find("дБ")), lab::vbFormat(b.PlotDbMax, "##.#"));
    auto bottom = b.readout(100, b.PlotBottom, true, 1000, 200);
    EXPECT_EQ(bottom.caption.substr(0, bottom.caption.find("дБ")), lab::vbFormat(b.PlotDbMin, "##.#"));
    EXPECT_DOUBLE_EQ(bottom.top, b.PlotBottom - 200.0);  // never below the bottom line
    EXPECT_DOUBLE_EQ(top.left, 300.0);
    auto right = b.readout(10000, 1000, false, 1000, 200);
    EXPECT_DOUBLE_EQ(right.left, 10000 - 1000 - 50);
    EXPECT_DOUBLE_EQ(right.top, 1000);
    // Mid-height in the amplitude scale is 0 dB; the frequency of x = 6180 is 600 kHz.
    auto mid = b.readout(6180, kPictureHeight / 2.0, false, 1000, 200);
    EXPECT_EQ(mid.caption, lab::vbFormat(0.0, "##.#") + "дБ 600кГц");
}

}  // namespace
}  // namespace interfsim
