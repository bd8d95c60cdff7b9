/*
 * Checks the spectral diagram and the frequency texts computed from a SpurState. The spectrum
 * tests build a state with zone(), pass it to FindNearestCombination or BuildSpectralDiagram,
 * which also write results back into it, and then pick lines out of the drawing by colour and
 * labels by their text. The readout tests fill a state by hand and compare formatted strings and
 * positions. Expected values rest on four conversion types: with a as the working frequency, the
 * intermediate frequency is 1 - a in types 1 and 2 and 1 + a in types 3 and 4, while a is the
 * signal in types 1 and 3 and the oscillator in types 2 and 4.
 */
#include "trainers/spurfinder/model/Readout.h"
#include "trainers/spurfinder/model/Spectrum.h"
#include "trainers/spurfinder/model/Zones.h"
#include "trainers/spurfinder/tests/DrawingItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace spurfinder;

// Twips: 765 by 465 pixels at 15 twips each, the size of the picture box in the compact nomogram
// test.
constexpr int kWidth = 11475;
constexpr int kHeight = 6975;

// A working zone [lower, upper] of the given type with its bounding entries.
SpurState zone(int type, float lower, float upper, float mean, float dev, std::vector<std::string> entries = {})
{
    SpurState s;
    s.ConversionType = static_cast<std::int16_t>(type);
    s.ZoneBoundaries = {lower, upper};
    // Index of the last boundary, not their number; zone 1 is the one between boundaries 0 and 1.
    s.LastZoneBoundary = 1;
    s.WorkingZone = 1;
    s.WorkingFrequency = mean;
    s.FrequencyDeviation = dev;
    s.CombinationList = std::move(entries);
    s.AMin = 0;
    s.AMax = 1;
    s.ScaleXMin = 0;
    return s;
}

// An entry stands for the frequency u + v·a: u is the term without a, v its signed factor, in
// whichever order the text gives them. So "2a-1" yields u = -1 and v = 2, and the part after the
// semicolon takes no part.
TEST(SpurSpectrum, CoefficientsOfEntries)
{
    const struct {
        const char* entry;
        double u, v;
    } cases[] = {
        {"1-2a; a=0.333", 1, -2}, {"1+2a; a=0.", 1, 2}, {"2a-1; a=0.667", -1, 2},
        {"0a-0; a=1.000", 0, 0},  {"9-3a; a=1.000", 9, -3},
    };
    for (const auto& c : cases) {
        const Coefficients k = entryCoefficients(c.entry);
        EXPECT_EQ(k.u, c.u) << c.entry;
        EXPECT_EQ(k.v, c.v) << c.entry;
    }
}

TEST(SpurSpectrum, DiagramFrequencyMaxAndTheScrollBarLimit)
{
    const struct {
        SpurState s;
        float text5;
        float dfm;
        std::optional<int> max;
    } cases[] = {
        {zone(1, 0, 0.5f, 0.25f, 0.05f), 0.05f, 1, 10000},
        {zone(3, 0.6667f, 1, 0.8333f, 0.1667f, {"4a-1; a=0.667"}), 0.1667f, 3.0f, 30000},
        {zone(3, 0.6667f, 1, 0.9583f, 0.1667f, {"4a-1; a=0.667"}), 0.1667f, 3.5f, std::nullopt},
        {zone(2, 0, 0.5f, 0.4f, 0.1f), 0.1f, 1.1f, 11000},
        // exactly 0.001 away from the boundary: not bounding
        {zone(2, 0.5f, 0.6f, 0.55f, 0.05f, {"9a-0; a=0.501"}), 0.05f, 1.05f, 10500},
        // negative at both edges: does not lower the maximum
        {zone(4, 0, 0.5f, 0.25f, 0.25f, {"0-9a; a=0.500"}), 0.25f, 1.5f, 15000},
    };
    // Taken by copy because FindNearestCombination writes into the state and the table is const.
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.s.ConversionType << " a " << c.s.WorkingFrequency);
        const std::optional<int> max = FindNearestCombination(c.s, c.text5);
        EXPECT_NEAR(c.s.DiagramFrequencyMax, c.dfm, 2e-4);
        EXPECT_EQ(max, c.max);
    }
}

// Only the deviation separates the two calls: type 1 replaces the stored value with the argument,
// type 2 keeps the 0.05 it had.
TEST(SpurSpectrum, TypeOneTakesDeltaAfreshFromText5)
{
    SpurState s = zone(1, 0, 0.5f, 0.25f, 0.05f);
    FindNearestCombination(s, 0.125f);
    EXPECT_EQ(s.FrequencyDeviation, 0.125f);
    SpurState t = zone(2, 0, 0.5f, 0.25f, 0.05f);
    FindNearestCombination(t, 0.125f);
    EXPECT_EQ(t.FrequencyDeviation, 0.05f);
}

// Returns the first exact match or null. The pointer refers into the caller's vector, so that
// vector must outlive it; this is why the tests hold textsOf(d) in a local first.
const DrawText* findText(const std::vector<DrawText>& texts, const std::string& t)
{
    for (const auto& x : texts)
        if (x.text == t) return &x;
    return nullptr;
}

TEST(SpurSpectrum, GroupsOfTypeOneAndTheOscillatorLabelAtTheRightEnd)
{
    SpurState s = zone(1, 0, 1, 0.5f, 0.1f);
    const Drawing d = BuildSpectralDiagram(s, kWidth, kHeight);
    // The build stores the plot edges in the state. 11475 - 250 = 11225 is the width that
    // frequencies 0 to 1 are spread over in the expectations below.
    EXPECT_EQ(s.PlotRight, kWidth - 250);
    EXPECT_EQ(s.PlotBottom, kHeight);
    const std::vector<DrawLine> red = linesOf(d, kLightRed);
    ASSERT_EQ(red.size(), 7u);  // two bands of three lines, one oscillator line
    // Heights run from 0 at the foot to 2 at the top of the picture, so 1.75 lies at 6975 -
    // 6103.125 = 871.875.
    const float x04 = 0.4f * 11225, x06 = 0.6f * 11225, top = kHeight - 1.75f * kHeight / 2;
    for (int band : {0, 4}) {  // IF band, then signal band after the oscillator line
        EXPECT_NEAR(red[band].x1, x04, 0.5);
        EXPECT_NEAR(red[band + 1].x1, x06, 0.5);
        EXPECT_NEAR(red[band + 2].y1, top, 0.5);
        EXPECT_EQ(red[band].y1, kHeight);
    }
    EXPECT_EQ(red[3].x1, 11225);
    const auto texts = textsOf(d);
    const DrawText* lo = findText(texts, "Fг.н");
    ASSERT_NE(lo, nullptr);
    // The oscillator sits at frequency 1, the plot's right edge, so its label starts 500 to the
    // left of the line instead of at it.
    EXPECT_EQ(lo->x, 11225 - 500);
    EXPECT_NEAR(lo->y, top - 350, 0.5);
    EXPECT_EQ(lo->fontSize, 14);
    EXPECT_EQ(lo->color, kLightRed);
    ASSERT_NE(findText(texts, "Fпч.н"), nullptr);
    ASSERT_NE(findText(texts, "Fc.н"), nullptr);
}

// With a = 0.5 and a deviation of 0.1, each band starts 0.1 below its centre. Type 4, for example,
// has the intermediate band from 1.5 - 0.1 = 1.4, the signal band from 1 - 0.1 = 0.9 and the
// oscillator at 0.5.
TEST(SpurSpectrum, SignalLabelAndBandsPerType)
{
    const struct {
        int type;
        float ifLow, sigLow, lo;
        const char* signalLabel;
    } cases[] = {
        {1, 0.4f, 0.4f, 1.0f, "Fc.н"},
        {2, 0.4f, 0.9f, 0.5f, "Fc.н"},
        {3, 1.4f, 0.4f, 1.0f, "Fc.н"},
        {4, 1.4f, 0.9f, 0.5f, "Fс.н"},  // Cyrillic с
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        SpurState s = zone(c.type, 0, 1, 0.5f, 0.1f);
        const Drawing d = BuildSpectralDiagram(s, kWidth, kHeight);
        const std::vector<DrawLine> red = linesOf(d, kLightRed);
        EXPECT_NEAR(red[0].x1, c.ifLow * 11225, 0.5);
        EXPECT_NEAR(red[3].x1, c.lo * 11225, 0.5);
        EXPECT_NEAR(red[4].x1, c.sigLow * 11225, 0.5);
        const auto texts = textsOf(d);
        const DrawText* sig = findText(texts, c.signalLabel);
        ASSERT_NE(sig, nullptr);
        EXPECT_NEAR(sig->x, c.sigLow * 11225, 0.5);
        // the IF band of types 3, 4 lies right of the scale: its label is
        // printed there and clipped by the picture
        EXPECT_NEAR(findText(texts, "Fпч.н")->x, c.ifLow * 11225, 0.5);
    }
}

// A component spans its entry's values at a = 0.55 and a = 0.65, so 2a-1 runs from 0.1 to 0.3.
// Heights step down by 0.085 for each entry drawn; 3a-1 stands before 2a-1 in the list but is
// skipped without using up a step, which is why 2a-1 lands at 1.73.
TEST(SpurSpectrum, ComponentsOfTheBoundingEntries)
{
    // Zone 0.5 .. 0.6667 of type 1: 2a-1 on the upper boundary, 1a-0 and
    // 0+1a on the lower one, 3a-1 on neither.
    SpurState s = zone(1, 0.5f, 0.6667f, 0.6f, 0.05f,
                       {"0+1a; a=0.500", "1a-0; a=0.500", "3a-1; a=0.333", "2a-1; a=0.667", "3a-2; a=1.000"});
    const Drawing d = BuildSpectralDiagram(s, kWidth, kHeight);
    const std::vector<DrawLine> yellow = linesOf(d, kDarkYellow);
    ASSERT_EQ(yellow.size(), 9u);
    auto toX = [](float v) { return v * 11225; };
    auto toY = [](float h) { return kHeight - h * kHeight / 2; };
    // In list order: 0+1a (0 + a: 0.55..0.65) at 1.9, 1a-0 at 1.815, 2a-1 at 1.73.
    const struct {
        float f1, f2, h;
    } want[] = {{0.55f, 0.65f, 1.9f}, {0.55f, 0.65f, 1.815f}, {0.1f, 0.3f, 1.73f}};
    // Three lines per component, in order: up the left side, across the top, down the right side
    // to the foot.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(yellow[3 * k].x1, toX(want[k].f1), 1);
        EXPECT_EQ(yellow[3 * k].y1, kHeight);
        EXPECT_NEAR(yellow[3 * k].y2, toY(want[k].h), 1);
        EXPECT_NEAR(yellow[3 * k + 1].x2, toX(want[k].f2), 1);
        EXPECT_NEAR(yellow[3 * k + 2].y2, kHeight, 0.01);
        EXPECT_EQ(yellow[3 * k].width, 4);
    }
    const auto texts = textsOf(d);
    const DrawText* label = findText(texts, "2a-1");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->x, toX(0.1f), 1);
    EXPECT_NEAR(label->y, toY(1.73f) - 350, 1);
    EXPECT_EQ(label->color, kBlack);
    EXPECT_EQ(findText(texts, "3a-1"), nullptr);
    EXPECT_EQ(findText(texts, "3a-2"), nullptr);
}

TEST(SpurSpectrum, ComponentAtOrLeftOfZeroHasNoLabel)
{
    // 1-2a over 0.45..0.55: 1 - 2·0.55 < 0 at the upper edge, f1 = 1 - 2·0.45 > 0.
    // 0-1a is negative everywhere: drawn without its label.
    SpurState s = zone(1, 0.3333f, 0.5f, 0.5f, 0.05f, {"0-1a; a=0.500", "1-2a; a=0.333"});
    const Drawing d = BuildSpectralDiagram(s, kWidth, kHeight);
    // Both components are drawn in full, three lines each; only the label depends on the position.
    EXPECT_EQ(linesOf(d, kDarkYellow).size(), 6u);
    const auto texts = textsOf(d);
    EXPECT_EQ(findText(texts, "0-1a"), nullptr);
    // The label goes by the value at the lower edge of a: 1 - 2·0.45 = 0.1 is right of zero,
    // though the other edge gives -0.1.
    EXPECT_NE(findText(texts, "1-2a"), nullptr);
}

TEST(SpurSpectrum, ScaleNumbersOfTheDiagram)
{
    SpurState s = zone(2, 0, 1, 0.3f, 0.05f);
    const Drawing d = BuildSpectralDiagram(s, kWidth, kHeight);
    std::vector<std::string> scale;
    for (const auto& t : textsOf(d))
        if (t.fontSize == 10) scale.push_back(t.text);
    // Drawing order matters: eleven numbers along the frequency axis, then eleven down the height
    // axis from 2 to 0. Whole numbers keep their trailing point and each text starts with a blank.
    // Font size 10 tells them from the size 14 band labels.
    const std::vector<std::string> want = {" 0.",  " 0.1", " 0.2", " 0.3", " 0.4", " 0.5", " 0.6", " 0.7",
                                           " 0.8", " 0.9", " 1.",  " 2.",  " 1.8", " 1.6", " 1.4", " 1.2",
                                           " 1.",  " 0.8", " 0.6", " 0.4", " 0.2", " 0."};
    EXPECT_EQ(scale, want);
    EXPECT_EQ(linesOf(d, kBlack).size(), 22u);
}

// In types 2 and 4 the oscillator is a·fc; in types 1 and 3 it is fc / a, and the intermediate
// frequency scales with it: type 3 gives 1000 / 0.25 = 4000 and (1 + 0.25)·4000 = 5000. For a = 0
// in type 1 both read zero. The pattern sets the number of decimals.
TEST(SpurReadout, MeasurementReadoutOfTheFourTypes)
{
    const struct {
        int type;
        float a, fc;
        const char* pattern;
        FrequencyLabels want;
    } cases[] = {
        {2, 0.25f, 1000, "0.000", {"750.000 кГц", "1000.000 кГц", "250.000 кГц"}},
        {1, 0.25f, 1000, "0.000", {"3000.000 кГц", "1000.000 кГц", "4000.000 кГц"}},
        {3, 0.25f, 1000, "0.000", {"5000.000 кГц", "1000.000 кГц", "4000.000 кГц"}},
        {4, 0.25f, 1000, "0.00", {"1250.00 кГц", "1000.00 кГц", "250.00 кГц"}},
        {1, 0, 1000, "0.000", {"0.000 кГц", "1000.000 кГц", "0.000 кГц"}},
        {2, 0.25f, 1, "0.00", {"0.75 кГц", "1.00 кГц", "0.25 кГц"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.a << " " << c.fc);
        SpurState s;
        s.ConversionType = static_cast<std::int16_t>(c.type);
        s.WorkingFrequency = c.a;
        // A marker value that none of the cases would produce, to show that the computed
        // oscillator is not written back.
        s.LoFrequency = 77;
        const FrequencyLabels l = DenormalisedReadout(s, c.fc, c.pattern);
        EXPECT_EQ(l.intermediate, c.want.intermediate);
        EXPECT_EQ(l.signal, c.want.signal);
        EXPECT_EQ(l.lo, c.want.lo);
        EXPECT_EQ(s.SignalFrequency, c.fc);
        EXPECT_EQ(s.LoFrequency, 77);  // shown only
    }
}

TEST(SpurReadout, NormalisedReadoutStoresAllThree)
{
    const struct {
        int type;
        FrequencyLabels want;
    } cases[] = {
        {1, {"0.7000", "0.3000", "1.0000"}},
        {2, {"0.7000", "1.0000", "0.3000"}},
        {3, {"1.3000", "0.3000", "1.0000"}},
        {4, {"1.3000", "1.0000", "0.3000"}},
    };
    for (const auto& c : cases) {
        SpurState s;
        s.ConversionType = static_cast<std::int16_t>(c.type);
        s.WorkingFrequency = 0.3f;
        const FrequencyLabels l = NormalisedReadout(s);
        EXPECT_EQ(l.intermediate, c.want.intermediate) << c.type;
        EXPECT_EQ(l.signal, c.want.signal) << c.type;
        EXPECT_EQ(l.lo, c.want.lo) << c.type;
        EXPECT_EQ(s.IntermediateFrequency, c.type < 3 ? 0.7f : 1.3f);
    }
}

// The steps share one state, and their order matters: the type 1 call leaves 4000 in it, which the
// following call with a = 0 reuses, as 1000 / 0 has no value. With the flag false the normalised
// values are shown with four decimals and no unit.
TEST(SpurReadout, ZoneMeanReadoutKeepsTheOscillatorWhenTheMeanIsZero)
{
    SpurState s;
    s.ConversionType = 2;
    s.WorkingFrequency = 0.25f;
    FrequencyLabels l = ZoneMeanReadout(s, true, 1000);
    EXPECT_EQ(l.intermediate, "750.00 кГц");
    EXPECT_EQ(l.signal, "1000.00 кГц");
    EXPECT_EQ(l.lo, "250.00 кГц");
    s.ConversionType = 1;
    l = ZoneMeanReadout(s, true, 1000);
    EXPECT_EQ(l.intermediate, "3000.00 кГц");
    EXPECT_EQ(l.lo, "4000.00 кГц");
    s.WorkingFrequency = 0;
    l = ZoneMeanReadout(s, true, 1000);
    EXPECT_EQ(l.lo, "4000.00 кГц");
    EXPECT_EQ(l.intermediate, "4000.00 кГц");  // (1 - 0) · the kept Fг
    s.ConversionType = 4;
    s.WorkingFrequency = 0.3f;
    l = ZoneMeanReadout(s, false, 1000);
    EXPECT_EQ(l.intermediate, "1.3000");
    EXPECT_EQ(l.signal, "1.0000");
    EXPECT_EQ(l.lo, "0.3000");
}

// The cursor's x becomes a fraction of the plot width, which in absolute mode is multiplied by the
// oscillator fc / a for type 1 (0.5·4000 = 2000) and by fc for type 2 (0.5·1000 = 500). Type 3
// with a = 0 has no such factor, so there is no text, while the normalised reading 1234 / 11225
// still works.
TEST(SpurReadout, CursorReadoutTexts)
{
    SpurState s;
    s.PlotRight = 11225;
    s.ScaleXMin = 0;
    s.ScaleXMax = 1;
    s.WorkingFrequency = 0.25f;
    s.ConversionType = 1;
    EXPECT_EQ(CursorReadoutText(s, 11225 / 4.0, false, 1), ".25");
    EXPECT_EQ(CursorReadoutText(s, 11225 / 2.0, true, 1000), "2000. кГц");
    s.ConversionType = 2;
    EXPECT_EQ(CursorReadoutText(s, 11225 / 2.0, true, 1000), "500. кГц");
    s.ConversionType = 3;
    s.WorkingFrequency = 0;
    EXPECT_EQ(CursorReadoutText(s, 100, true, 1000), std::nullopt);
    EXPECT_EQ(CursorReadoutText(s, 1234, false, 1000), ".1099");
}

// The label goes 250 right of the cursor up to and including the middle of the box (11475 / 2 =
// 5737.5), and beyond it 50 to the left. The side does not depend on room: at 8000 a label on the
// right would end at 9150, still inside. The top follows the cursor but stops at PlotBottom less
// the label's height, 6675 here.
TEST(SpurReadout, CursorReadoutPlacement)
{
    SpurState s;
    s.PlotLeft = 0;
    s.PlotBottom = 6975;
    const struct {
        double X, Y, left, top;
    } cases[] = {
        {1000, 2000, 1250, 2000},
        {8000, 2000, 8000 - 900 - 50, 2000},
        {5737.5, 6900, 5987.5, 6975 - 300},
        {600, 6675, 850, 6675},  // exactly at the bottom limit
    };
    for (const auto& c : cases) {
        const LabelPlace p = PlaceCursorReadout(s, c.X, c.Y, 11475, 900, 300);
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
    }
    // On the left side this label would start at 6000 - 7000 - 50 = -1050.
    EXPECT_EQ(PlaceCursorReadout(s, 6000, 0, 11475, 7000, 300).left, 0);  // raised to PlotLeft
}

// Caption lines start at y = 50 and follow every 200, so the fourth stands at 650. The
// oscillator's harmonic count comes before the signal's, and the name is printed with its
// surrounding blanks kept. The last flag only adds the unit; the numbers come unscaled from the
// state.
TEST(SpurReadout, CaptionLinesOfSavedPictures)
{
    SpurState s;
    s.LoHarmonicCount = 2;
    s.SignalHarmonicCount = 3;
    s.WorkingZone = 4;
    s.IntermediateFrequency = 750;
    s.SignalFrequency = 1000;
    s.LoFrequency = 250;
    const auto nom = NomogramCaptions(s, " Иванов ", "РТ-21");
    ASSERT_EQ(nom.size(), 3u);
    EXPECT_EQ(nom[0].text, "Расчет номограммы");
    EXPECT_EQ(nom[1].text, " Иванов ; Группа № РТ-21");
    EXPECT_EQ(nom[2].text, "Гармоник гетеродина:  2; гармоник сигнала:  3;");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nom[i].x, 750);
        EXPECT_EQ(nom[i].y, 50 + 200 * i);
    }
    const auto spectral = SpectralCaptions(s, "Петров", "5", true);
    ASSERT_EQ(spectral.size(), 4u);
    EXPECT_EQ(spectral[0].text, "Расчет спектральной диаграммы");
    EXPECT_EQ(spectral[2].text, "Гармоник гетеродина:  2; гармоник сигнала:  3; номер рабочей зоны:  4");
    EXPECT_EQ(spectral[3].text, "Fпч = 750.000 кГц; рабочая нормированная частота: 1000.000 кГц; Fг = 250.000 кГц;");
    EXPECT_EQ(spectral[3].y, 650);
    EXPECT_EQ(SpectralCaptions(s, "Петров", "5", false)[3].text,
              "Fпч = 750.000; рабочая нормированная частота: 1000.000; Fг = 250.000;");
}

}  // namespace
