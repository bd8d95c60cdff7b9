// The selectivity model against its defining formulas and against the
// plain recomputations kept in reference/.
#include "platform/testsupport/ReferenceTables.h"
#include "trainers/interfsim/model/Selectivity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <random>
#include <variant>

namespace interfsim {
namespace {

using ::testing::DoubleNear;
using ::testing::FloatEq;

// LAB_TEST_DATA_DIR has to be a macro holding a string literal, because the path is formed by
// joining it to "/reference" at compile time.
lab::testtables::ReferenceTables tables() { return lab::testtables::ReferenceTables(LAB_TEST_DATA_DIR "/reference"); }

TEST(FuncY, StagesAtDetuning)
{
    // The values follow 10·log10(1 + x^(2n)): x = 2 with n = 2 gives 10·log10(17) = 12.3045, and x
    // = 1 gives 3.0103 for one stage as for ten. Zero stages are a case apart: the formula would
    // give 3.0103 there, but the expected attenuation is 0.
    struct Case {
        float x;
        int n;
        double dB;
    } cases[] = {
        {0.0f, 1, 0.0},       {1.0f, 1, 3.0103},     {1.0f, 10, 3.0103},  {2.0f, 0, 0.0},
        {-2.0f, 1, 6.9897},   {2.0f, 2, 12.3045},    {10.0f, 3, 60.0000}, {0.5f, 4, 0.0169},
        {100.0f, 10, 400.0},  {1e-3f, 10, 0.0},
    };
    // The row x = 100, n = 10 needs 100^20 = 1e40, which is beyond a float's range; a power held
    // in single precision would become infinite instead of giving 400 dB.
    for (const auto& c : cases) EXPECT_NEAR(FuncY(c.x, c.n), c.dB, 1e-4) << c.x << " " << c.n;
}

// n identical stages against ngspice runs of an order-n Butterworth
// band-pass ladder (reference/funcy_ladder.py), n = 1..10 and Q over the
// boxes' ranges.
TEST(FuncY, EqualsAButterworthLadder)
{
    const auto lines = tables().lines("funcy_ladder.txt");
    // A short or empty table would let the loop below pass having compared little or nothing, so
    // the row count is asserted first.
    ASSERT_GT(lines.size(), 500u);
    for (const auto& line : lines) {
        std::istringstream is(line);
        int n;
        double q, ratio, dB;
        is >> n >> q >> ratio >> dB;
        // The detuning is 0 at ratio 1 and changes sign when the ratio is inverted: Q = 10 gives
        // 10·(2 − 0.5) = 15 at ratio 2 and −15 at ratio 0.5.
        const float x = static_cast<float>(q * (ratio - 1.0 / ratio));
        EXPECT_NEAR(FuncY(x, n), dB, 0.01) << line;
    }
}

TEST(Plan, ConversionTypes)
{
    // The oscillator is f0 + fпч, f0 − fпч or fпч − f0 by type, and the image f0 + 2fпч, |f0 −
    // 2fпч| or 2fпч − f0. For 250 and 465 the upper type gives 715 and 1180, the lower one −215
    // and |250 − 930| = 680. A plan is valid as long as the oscillator is not negative; zero still
    // passes.
    struct Case {
        Conversion type;
        float f0, fif, lo, image;
        bool valid;
    } cases[] = {
        {Conversion::DownUpper, 250, 465, 715, 1180, true},
        {Conversion::DownLower, 250, 465, -215, 680, false},
        {Conversion::Up, 250, 465, 215, 680, true},
        {Conversion::DownLower, 465, 465, 0, 465, true},  // f0 = fпч is valid in both
        {Conversion::Up, 465, 465, 0, 465, true},
        {Conversion::Up, 900, 465, -435, 30, false},
        {Conversion::DownLower, 930, 465, 465, 0, true},
    };
    for (const auto& c : cases) {
        SelectivityBench b;
        Panel p;
        p.f0 = c.f0;
        p.fif = c.fif;
        p.conversion = c.type;
        p.training = true;
        // The plan is worked out from the bench's own fields, so the panel has to be read into
        // them first.
        b.readPanel(p);
        b.computePlan(true);
        EXPECT_FLOAT_EQ(b.LocalOscFreq, c.lo);
        EXPECT_FLOAT_EQ(b.ImageFreq, c.image);
        EXPECT_EQ(b.PlanValid, c.valid);
        // The flag is −1 when set, not 1, so code should test it against 0. It needs both a valid
        // plan and the argument true; the second call shows that false clears it even when the
        // plan is valid.
        EXPECT_EQ(b.TrainingView, c.valid ? -1 : 0);
        b.computePlan(false);
        EXPECT_EQ(b.TrainingView, 0);
    }
}

TEST(Plan, InvalidPlanWarningShownOnlyInTraining)
{
    SelectivityBench b;
    Panel p;
    p.conversion = Conversion::DownLower;  // f0 250 < fпч 465
    p.training = true;
    auto r = b.recalculate(p);
    EXPECT_EQ(r.planWarning.caption.value(), kLowerPlanMessage);
    EXPECT_EQ(r.planWarning.visible, std::optional<bool>(true));
    EXPECT_EQ(r.hintLinearImage.visible, std::optional<bool>(false));
    p.training = false;
    r = b.recalculate(p);
    // An optional without a value tells the caller to leave the control alone, which differs from
    // false, an order to hide it.
    EXPECT_FALSE(r.planWarning.visible.has_value());  // left as it was
    p.conversion = Conversion::Up;
    p.f0 = 900;
    p.training = true;
    r = b.recalculate(p);
    EXPECT_EQ(r.planWarning.caption.value(), kUpPlanMessage);
}

TEST(Hints, ImageListForTheExample)
{
    // With channel C = 1180 and F2 = 280 the list runs C − F2, C + F2, C − 2F2, C + 2F2, (C −
    // F2)/2, (C + F2)/2, C/2 and C/3. The text is compared whole, so order, double spaces and the
    // digits of 393.3333 all count.
    EXPECT_EQ(hitList(1180.0f, 280.0f),
              " 900 кГц,  1460 кГц,  620 кГц,  1740 кГц,  450 кГц,  730 кГц,  590 кГц,  393.3333 кГц");
    EXPECT_EQ(linearImageHint(1180.0f),
              "Линейное поражение по зеркальному каналу должно наблюдаться на частоте fc= 1180кГц");
}

TEST(Hints, VisibleByTheMenusWithAValidPlan)
{
    // A hint shows only if its menu is on, training is on and the plan is valid. The default plan
    // is valid, so here the first two decide.
    SelectivityBench b;
    Panel p;
    p.training = true;
    p.nonlinearImage = true;
    auto r = b.recalculate(p);
    EXPECT_EQ(r.hintLinearImage.visible, std::optional<bool>(false));
    EXPECT_EQ(r.hintNonlinearImage.visible, std::optional<bool>(true));
    EXPECT_EQ(r.listImage.visible, std::optional<bool>(true));
    EXPECT_EQ(r.hintNonlinearMain.visible, std::optional<bool>(false));
    EXPECT_EQ(r.planWarning.visible, std::optional<bool>(false));
    p.training = false;  // the menus alone show nothing
    r = b.recalculate(p);
    EXPECT_EQ(r.listImage.visible, std::optional<bool>(false));
}

TEST(Sensitivity, LevelRelativeToTenthOfAVolt)
{
    // The level is 20·log10(Ur / 0.1 V): 50 µV is 5e-4 of a tenth of a volt, hence −66.02 dB.
    SelectivityBench b;
    Panel p;
    for (auto [uv, dB] : {std::pair{50.0, -66.0206}, {1.0, -100.0}, {1000.0, -40.0}}) {
        p.urMicrovolts = uv;
        b.readPanel(p);
        EXPECT_NEAR(b.SensitivityLevelDb, dB, 1e-3);
    }
}

TEST(Sweep, FivehundredOrFivehundredOnePoints)
{
    SelectivityBench b;
    for (auto [lo, hi] : {std::pair{100.0f, 1100.0f}, {10.0f, 4100.0f}, {123.4f, 987.6f}, {10.0f, 11.0f}}) {
        b.PlotFmin = lo;
        b.PlotFmax = hi;
        const auto f = b.sweep();
        // The step is a 500th of the band, so 501 points fit unless rounding carries the last one
        // past the upper edge, where it may not be drawn. Both counts are therefore accepted.
        EXPECT_GE(f.size(), 500u);
        EXPECT_LE(f.size(), 501u);
        EXPECT_FLOAT_EQ(f.front(), lo);
        EXPECT_LE(f.back(), hi);
        const float delta = (hi - lo) / 500.0f;
        EXPECT_FLOAT_EQ(f[1], lo + delta);
    }
}

TEST(Recalculate, EmptyBandDrawsNothingAndKeepsTheScale)
{
    SelectivityBench b;
    Panel p;
    // This first plot leaves a real scale behind, so the checks below can tell a kept scale from a
    // reset one.
    auto r = b.recalculate(p);
    ASSERT_FALSE(r.emptyBand);
    const float lo = b.PlotDbMin, hi = b.PlotDbMax;
    // The two values cover an upper edge equal to the lower edge of 100 and one below it.
    for (double fmax : {100.0, 50.0}) {
        p.fmax = fmax;
        r = b.recalculate(p);
        EXPECT_TRUE(r.emptyBand);
        EXPECT_TRUE(r.drawing.empty());
        EXPECT_FLOAT_EQ(b.PlotFmax, static_cast<float>(fmax));
        EXPECT_FLOAT_EQ(b.PlotDbMin, lo);
        EXPECT_FLOAT_EQ(b.PlotDbMax, hi);
        EXPECT_TRUE(r.hintLinearImage.caption.has_value());  // hints still set
    }
}

TEST(Recalculate, ScaleAlwaysHoldsZero)
{
    SelectivityBench b;
    Panel p;
    p.fmin = 1500;  // every curve value positive here
    p.fmax = 1600;
    b.recalculate(p);
    EXPECT_FLOAT_EQ(b.PlotDbMin, 0.0f);
    EXPECT_GT(b.PlotDbMax, 0.0f);
}

TEST(Recalculate, NoPreselectorStagesIsTransparent)
{
    SelectivityBench b;
    b.PreselectorStages = 0;
    Panel p;
    b.recalculate(p);
    for (float f : {100.0f, 250.0f, 999.0f}) EXPECT_EQ(b.A1(f), 0.0f);
    for (const Product& pr : b.products(p.f1, p.f2)) {
        // With no preselector stages both signals arrive at their full 0.1. Squaring their sum
        // gives kA2·U1·U2 at the difference frequency, and cubing one gives kA3·U³/4 at its third
        // harmonic; dividing by kA1 and by 0.1 refers both to the input.
        if (pr.box == kBoxF1minusF2) {
            EXPECT_NEAR(pr.level, 20 * std::log10(kA2 * 0.1 * 0.1 / kA1 / 0.1), 1e-9);
        }
        if (pr.box == kBox3F) {
            EXPECT_NEAR(pr.level, 20 * std::log10(kA3 * 1e-3 / (4 * kA1) / 0.1), 1e-9);
        }
    }
}

// The curves against the plain recomputation of reference/curves.py.
TEST(Reference, CurvesAgreeWithTheRecomputation)
{
    const auto lines = tables().lines("curves.txt");
    ASSERT_FALSE(lines.empty());
    SelectivityBench b;
    Panel p;
    int checked = 0;
    for (const auto& line : lines) {
        std::istringstream is(line);
        std::string head;
        is >> head;
        // The first word selects the row's layout: "case" sets the bench up, "plan" checks its
        // frequencies, and any other word starts a row of curve values. The last two test the
        // bench left by the latest "case", so the order of rows in the file matters.
        if (head == "case") {
            std::string name;
            int type, n1, n2;
            is >> name >> type >> p.f0 >> p.fif >> p.q1 >> p.q2 >> n1 >> n2 >> p.f2 >> p.urMicrovolts >> p.kbl >>
                p.fmin >> p.fmax;
            p.conversion = static_cast<Conversion>(type);
            p.training = true;
            // A new bench drops the state of the previous case. The stage counts are not on the
            // panel and have to be set before the recalculation that uses them.
            b = SelectivityBench{};
            b.PreselectorStages = n1;
            b.FilterStages = n2;
            b.recalculate(p);
            continue;
        }
        if (head == "plan") {
            std::string name;
            float lo, image;
            int valid;
            is >> name >> lo >> image >> valid;
            EXPECT_FLOAT_EQ(b.LocalOscFreq, lo) << name;
            EXPECT_FLOAT_EQ(b.ImageFreq, image) << name;
            EXPECT_EQ(b.PlanValid, valid == 1) << name;
            continue;
        }
        float f;
        double a1, a2, ess, elin, e;
        is >> f >> a1 >> a2 >> ess >> elin >> e;
        // The tolerance is relative, 2e-6 of the value, but never tighter than 2e-6 absolute,
        // since values near 0 dB would otherwise demand almost exact equality.
        auto near = [](double v) { return DoubleNear(v, 2e-6 * std::max(1.0, std::fabs(v))); };
        EXPECT_THAT(double(b.A1(f)), near(a1)) << line;
        EXPECT_THAT(double(b.A2(f)), near(a2)) << line;
        EXPECT_THAT(b.singleSignal(f), near(ess)) << line;
        EXPECT_THAT(b.linearChannel(f, b.scaleIf(f)), near(elin)) << line;
        EXPECT_THAT(b.effective(f), near(e)) << line;
        ++checked;
    }
    // The exact count exposes rows that were lost or misread; it has to change whenever rows are
    // added to the table.
    EXPECT_EQ(checked, 160);
}

// The product levels against a DFT of the polynomial (reference/products.py).
TEST(Reference, ProductLevelsAgreeWithADft)
{
    const auto rows = tables().byName("products.txt");
    ASSERT_FALSE(rows.empty());
    for (const auto& [name, v] : rows) {
        // Columns 0 to 4 are f0, Q1, the stage count, F1 and F2; columns 5 to 11 are the seven
        // levels in the order of the keys below.
        ASSERT_EQ(v.size(), 12u) << name;
        SelectivityBench b;
        Panel p;
        p.f0 = v[0];
        p.q1 = v[1];
        p.f1 = v[3];
        p.f2 = v[4];
        b.PreselectorStages = static_cast<int>(v[2]);
        b.readPanel(p);
        std::map<std::string, double> level;
        // Both harmonics of an order share one box, so they are told apart by their position in
        // the list: the products have to come with F1's harmonic before F2's.
        int harmonic2 = 0, harmonic3 = 0;
        for (const Product& pr : b.products(p.f1, p.f2)) {
            switch (pr.box) {
            case kBoxF1minusF2: level["im2"] = pr.level; break;
            case kBox2F: level["h2_" + std::to_string(++harmonic2)] = pr.level; break;
            case kBox2F1minusF2: level["im21"] = pr.level; break;
            case kBoxF1minus2F2: level["im12"] = pr.level; break;
            case kBox3F: level["h3_" + std::to_string(++harmonic3)] = pr.level; break;
            default: break;
            }
        }
        const char* keys[] = {"im2", "h2_1", "h2_2", "im21", "im12", "h3_1", "h3_2"};
        // at() throws for a product that was not listed, so a missing one cannot pass as level 0.
        for (int i = 0; i < 7; ++i) EXPECT_NEAR(level.at(keys[i]), v[5 + i], 0.01) << name << " " << keys[i];
    }
}

}  // namespace
}  // namespace interfsim

namespace interfsim {
namespace {

// Each frequency of a hint list puts one of the nine products of f1 and F2
// on the channel: f1 + 2F2, f1 + F2, |f1 − F2|, |2f1 − F2|, |f1 − 2F2|,
// 2f1 + F2, 2f1, 3f1 (and f1 + fз − F2 = fз for f1 = F2).
TEST(Hints, EveryListedFrequencyHitsTheChannel)
{
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> channel(10, 3600), interferer(1, 4000);
    std::vector<std::pair<float, float>> cases = {{1180.0f, 280.0f}, {250.0f, 280.0f}, {680.0f, 1500.0f}};
    for (int i = 0; i < 200; ++i) cases.emplace_back(float(channel(gen)), float(interferer(gen)));
    for (auto [c, f2] : cases) {
        for (float f1 : hitFrequencies(c, f2)) {
            const double f = f1, F2 = f2;
            const double products[] = {f + 2 * F2, f + F2, std::fabs(f - F2), std::fabs(2 * f - F2),
                                       std::fabs(f - 2 * F2), 2 * f + F2, 2 * f, 3 * f};
            bool hit = false;
            // The margin is a thousandth of the channel frequency, at least 0.001 kHz, to absorb
            // single-precision rounding. For channel 1180, f1 = 393.3333 passes because 3·f1 =
            // 1179.9999.
            for (double p : products) hit = hit || std::fabs(p - c) <= 1e-3 * std::max(1.0, double(c));
            EXPECT_TRUE(hit) << "channel " << c << " F2 " << f2 << " f1 " << f1;
        }
    }
}

}  // namespace
}  // namespace interfsim
