/*
 * Plays a user's session on the constellation trainer without a window: the tests call the form's
 * handlers on a QamProgram in button order, then compare captions, lists and enabled flags with
 * expected values. A seeded random source makes the bits and noise repeatable, and a recording
 * picture keeps the shapes drawn, which the tests pick out by radius or colour. Ordered data goes
 * through Command2_Click, Command3_Click and Command4_Click, while Command1_Click does a complete
 * random run in one call. Several tests recompute the geometry or the symbol decisions
 * independently, so a change of scale, colour or radius in the drawing has to be matched here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "trainers/constellation/model/QamProgram.h"
#include "trainers/constellation/tests/RecordingPicture.h"

namespace {

using namespace constellation;
using qamtest::RecordingPicture;

// A program after Form_Load with k chosen, '.' as the decimal separator.
struct Fixture {
    explicit Fixture(int k = 1, std::uint64_t seed = 1) : random(seed), program(random, '.') {
        program.Form_Load();
        // Form_Load already leaves the program at k = 1, so the default fixture skips the choice
        // and shows the start state itself.
        if (k != 1) program.Combo1_Click(std::to_string(k));
    }
    // Must stay declared before program: members are initialised in declaration order, and program
    // is constructed from this source.
    lab::SeededRandom random;
    QamProgram program;
    RecordingPicture picture;
};

TEST(QamProgram, StartAndSizeChoice) {
    Fixture f;
    EXPECT_EQ(f.program.Label7, " 2QAM");
    f.program.Combo1_Click("4");
    EXPECT_EQ(f.program.Label7, " 16QAM");
    // Choosing a size recomputes this figure but not Label17: at 0 dB, -3.01 - 10 log10(4) =
    // -9.03, shown as -9.0.
    EXPECT_EQ(f.program.Label20, "-9.0");
    EXPECT_EQ(f.program.Label17, "0") << "keeps its design caption";
    // Levels -3, -1, 1, 3 have a mean square of (1 + 9) / 2 = 5 on one axis, hence 10 over both.
    EXPECT_EQ(f.program.MeanEnergy, 10);
    EXPECT_FALSE(f.program.Command3Enabled);
    EXPECT_FALSE(f.program.Command4Enabled);
    EXPECT_TRUE(f.program.Command1Enabled);
}

TEST(QamProgram, SliderLabels) {
    struct Case {
        int k, v;
        const char *db, *sigma, *es, *eb;
    };
    // The slider counts tenths of a dB. For k = 2 and v = 130: 13 dB gives sigma = 10^(-13/20) =
    // 0.2239, Es is 13 - 3.01 = 10.0, and Eb takes off 10 log10(2) more, giving 7.0. The last row
    // pins the form " .5", which has no zero before the point.
    const Case cases[] = {
        {2, 130, " 13", "0.2239", "10.0", "7.0"},
        {10, 600, " 60", "0.0010", "57.0", "47.0"},
        {1, 0, " 0", "1.0000", "-3.0", "-3.0"},
        {4, 5, " .5", "0.9441", "-2.5", "-8.5"},
    };
    for (const auto& c : cases) {
        Fixture f(c.k);
        f.program.HScroll1_Change(c.v);
        EXPECT_EQ(f.program.Label9, c.db) << c.v;
        EXPECT_EQ(f.program.Label11, c.sigma) << c.v;
        EXPECT_EQ(f.program.Label17, c.es) << c.v;
        EXPECT_EQ(f.program.Label20, c.eb) << c.v;
    }
}

TEST(QamProgram, OrderedDataThenMeanEnergy) {
    const std::pair<int, const char*> cases[] = {{1, " 1"}, {2, " 2"},   {4, " 10"},
                                                 {6, " 42"}, {8, " 170"}, {10, " 682"}};
    for (const auto& [k, energy] : cases) {
        Fixture f(k);
        f.program.Command2_Click(f.picture);
        const int M = 1 << k;
        // Ordered data holds one symbol of k bits for each of the M points: k = 4 gives 4 * 16 =
        // 64 bits. The leading space belongs to the expected text.
        EXPECT_EQ(f.program.Text2, " " + std::to_string(k * M));
        EXPECT_FALSE(f.program.Text2Enabled);
        EXPECT_TRUE(f.program.Command3Enabled);
        EXPECT_EQ(static_cast<int>(f.program.List1.size()), M);
        EXPECT_EQ(f.program.NormalisedShown, 0);
        f.program.Command3_Click();
        EXPECT_EQ(f.program.Label8, energy) << "k=" << k;
        EXPECT_TRUE(f.program.Command4Enabled);
        const ComplexSingle first = f.program.NormPoints[0];
        EXPECT_FLOAT_EQ(first.Re, static_cast<float>(1.0 / std::sqrt(double(f.program.MeanEnergy))));
    }
}

TEST(QamProgram, OrderedSixteenPointsAtTheirGridPlacesWithLabels) {
    Fixture f(4);
    f.program.Command2_Click(f.picture);
    const auto points = f.picture.circlesOf(35);
    ASSERT_EQ(points.size(), 16u);
    // Scale +-3 over 300 .. 6705 across and 5895 .. 300 down.
    auto px = [](double v) { return std::nearbyint((v + 3) * 6405 / 6 + 300); };
    auto py = [](double v) { return std::nearbyint(5895 - (v + 3) * 5595 / 6); };
    // A set drops duplicates, so sixteen circles that cover the sixteen expected places prove that
    // no two points share a place.
    std::set<std::pair<double, double>> places;
    for (const auto& c : points) {
        EXPECT_EQ(c.border, 0);
        EXPECT_EQ(c.fill, 0);
        places.insert({c.x, c.y});
    }
    for (const double i : {-3, -1, 1, 3}) {
        for (const double q : {-3, -1, 1, 3}) {
            EXPECT_TRUE(places.count({px(i), py(q)})) << i << "," << q;
        }
    }
    struct Label {
        const char* bits;
        double i, q;
    };
    const Label labels[] = {{"0000", 1, 1},  {"0001", 1, 3},  {"0010", 3, 1},  {"0100", 1, -1},
                            {"1000", -1, 1}, {"1111", -3, -3}, {"0110", 3, -1}};
    const auto texts = f.picture.textsOf(2);
    ASSERT_EQ(texts.size(), 16u);
    for (const auto& l : labels) {
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.s == l.bits; });
        ASSERT_NE(it, texts.end()) << l.bits;
        EXPECT_EQ(it->x, px(l.i) - 200) << l.bits;
        // Labels go below points of the upper half and above those of the lower half: 0000 at y
        // 2165 is labelled at 2365, 0100 at y 4030 at 3680.
        EXPECT_EQ(it->y, l.q >= 0 ? py(l.q) + 200 : py(l.q) - 350) << l.bits;
    }
    // In ordered data the row number is the symbol's binary value, so row 6 is 0110.
    EXPECT_EQ(f.program.List2[6], "3.0000 + j -1.0000") << "symbol 0110";
}

TEST(QamProgram, IntegerTicksOnEveryLevelAndLabelsOnlyForSmallSymbols) {
    struct Case {
        int k;
        std::size_t ticksPerAxis;
        std::size_t labels;
    };
    // An axis has 2^(k/2) levels for even k, so k = 6 gives 8 ticks. k = 1 also expects two ticks
    // on both axes although its points lie on one line, and bit labels stop after k = 4.
    const Case cases[] = {{1, 2, 2}, {2, 2, 4}, {4, 4, 16}, {6, 8, 0}, {8, 16, 0}, {10, 32, 0}};
    for (const auto& c : cases) {
        Fixture f(c.k);
        f.program.Command2_Click(f.picture);
        EXPECT_EQ(f.picture.textsOf(9).size(), 2 * c.ticksPerAxis) << c.k;
        EXPECT_EQ(f.picture.textsOf(2).size(), c.labels) << c.k;
        EXPECT_EQ(f.program.List1.size(), std::size_t(1) << c.k);
    }
    Fixture one(1);
    one.program.Command2_Click(one.picture);
    const auto tick = one.picture.textsOf(9);
    std::set<std::string> shown;
    for (const auto& t : tick) shown.insert(t.s);
    EXPECT_EQ(shown, (std::set<std::string>{"-1", "1"}));
    for (const auto& t : one.picture.textsOf(2)) {
        // Both points of k = 1 have Q = 0, which counts as the upper half in the label placement.
        EXPECT_EQ(t.y, one.program.OriginPixelY + 200) << "both labels below the axis";
    }
}

TEST(QamProgram, DefaultRandomRunCountsTheRedRingedPoints) {
    Fixture f;
    ASSERT_TRUE(f.program.Command1_Click(f.picture));
    EXPECT_EQ(f.program.List1.size(), 24u);
    EXPECT_EQ(f.program.Label16, " 24");
    // No leading space here, unlike the " 1" that Command3_Click writes; the captions are compared
    // character for character.
    EXPECT_EQ(f.program.Label8, "1");
    // The stream spends two characters on a bit, so 24 bits take 48. The selection offsets in
    // later tests rest on the same factor.
    EXPECT_EQ(f.program.Text3.size(), 48u);
    int red = 0;
    for (const auto& c : f.picture.circlesOf(15)) red += c.border == 12;
    EXPECT_EQ(f.program.label15, " " + std::to_string(red));
    EXPECT_EQ(f.program.ErrorCount, red);
    // The normal tail beyond one sigma: the levels are 1 away from the boundary at the origin, and
    // sigma is 1 at 0 dB.
    EXPECT_EQ(f.program.Label13, "0.158655");
    // One grey boundary through the origin (drawn by both runs), none across.
    for (const auto& l : f.picture.lines) {
        if (l.color != 7) continue;
        EXPECT_EQ(l.x1, f.program.OriginPixelX);
        EXPECT_EQ(l.x2, l.x1);
    }
}

TEST(QamProgram, BoundariesLieHalfwayBetweenNormalisedLevels) {
    for (const int k : {2, 4, 6}) {
        Fixture f(k);
        // 600 divides by 2, 4 and 6, so the same length gives whole symbols for each k tested.
        f.program.Text2 = "600";
        ASSERT_TRUE(f.program.Command1_Click(f.picture));
        const int half = (1 << (k / 2)) / 2;  // boundaries on each side of the origin
        // One level step is two units, which puts the boundaries at even multiples of the unit.
        // For k = 4 the unit is 0.3162 and the boundary j = 1 lies at 0.6325, pixel (0.6325 + 1.5)
        // * 6405 / 3 + 300 = 4853.
        const double unit = 1.0 / std::sqrt(double(fullMeanEnergy(k)));
        std::vector<double> across, down;
        for (const auto& l : f.picture.lines) {
            if (l.color != 7) continue;
            if (l.x1 == l.x2) across.push_back(l.x1);
            if (l.y1 == l.y2) down.push_back(l.y1);
        }
        // Every boundary j = -(half-1) .. half-1 at 2j units, the one through the
        // origin drawn twice; within a twip (the origin pixel is rounded).
        auto check = [&](const std::vector<double>& drawn, auto pixelOf, const char* axis) {
            // There are 2 * half - 1 distinct boundaries, and the repeated one at the origin makes
            // the count 2 * half: four lines for k = 4.
            EXPECT_EQ(drawn.size(), static_cast<std::size_t>(2 * half)) << axis << " k=" << k;
            for (int j = -(half - 1); j <= half - 1; ++j) {
                const double want = pixelOf(2 * j * unit);
                const auto hits = std::count_if(drawn.begin(), drawn.end(),
                                                [&](double d) { return std::fabs(d - want) <= 1.0; });
                EXPECT_EQ(hits, j == 0 ? 2 : 1) << axis << " k=" << k << " j=" << j;
            }
        };
        check(across, [](double v) { return (v + 1.5) * 6405 / 3 + 300; }, "x");
        check(down, [](double v) { return 5895 - (v + 1.5) * 5595 / 3; }, "y");
    }
}

// The nearest level on one axis, over the normalised levels of the constellation.
float nearestLevel(float received, int k) {
    // L is the outermost level, 3 for k = 4, and the loop visits -3, -1, 1, 3. With unit 0.3162, a
    // received 0.7 is 0.384 from level 1 and 0.249 from level 3, so 3 wins. On a tie the lower
    // level stays.
    const int L = (1 << (k / 2)) - 1;
    const double unit = 1.0 / std::sqrt(double(fullMeanEnergy(k)));
    int best = -L;
    for (int a = -L; a <= L; a += 2) {
        if (std::fabs(received - a * unit) < std::fabs(received - best * unit)) best = a;
    }
    return static_cast<float>(best);
}

TEST(QamProgram, WrongSymbolsAreThoseWhoseNearestPointIsAnother) {
    for (const int k : {2, 4, 6, 8}) {
        Fixture f(k, 40 + k);
        // The signal level rises with k, from 9 dB at k = 2 to 24 dB at k = 8, because denser
        // constellations need less noise for a comparable share of errors.
        f.program.HScroll1_Change(40 + 25 * k);
        f.program.Text2 = std::to_string(2000 * k);
        ASSERT_TRUE(f.program.Command1_Click(f.picture));
        const auto& p = f.program;
        int wrong = 0;
        for (int i = 0; i < p.symbols(); ++i) {
            const float rI = p.NormPoints[i].Re + p.NoiseI[i];
            const float rQ = p.NormPoints[i].Im + p.NoiseQ[i];
            // On a square grid the nearest point can be found one axis at a time, so a symbol is
            // wrong as soon as either axis picks another level. This holds for the even k used
            // here.
            const bool other = nearestLevel(rI, k) != p.SymbolLevels[i].Re ||
                               nearestLevel(rQ, k) != p.SymbolLevels[i].Im;
            ASSERT_EQ(p.WrongSymbol[i] != 0, other) << "k=" << k << " symbol " << i;
            wrong += other;
        }
        // Without this check the comparisons above would also pass on a run with no errors at all.
        EXPECT_GT(wrong, 0) << "a noise level that makes errors";
        EXPECT_EQ(p.ErrorCount, wrong);
        EXPECT_EQ(p.label15, " " + std::to_string(wrong));
        int ringed = 0;
        for (const auto& c : f.picture.circlesOf(25)) {
            EXPECT_EQ(c.fill, 10);
            ringed += c.border == 12;
        }
        EXPECT_EQ(ringed, wrong);
    }
}

TEST(QamProgram, RefusedDataLengthKeepsThePreviousData) {
    Fixture f(4);
    ASSERT_TRUE(f.program.Command1_Click(f.picture));
    // These are copies, so they still hold the first run's data after later clicks and can expose
    // a partial overwrite.
    const auto bits = f.program.DataBits;
    const auto list = f.program.List1;
    const auto stream = f.program.Text3;
    const int clears = f.picture.clears;
    // With k = 4 the text "3" is less than one symbol, and 32768 is one past the upper limit. The
    // unchanged clear count shows that the refusal comes before the picture is touched.
    for (const char* text : {"", "0", "-5", "abc", "40000", "32768", "3", " "}) {
        f.program.Text2 = text;
        EXPECT_FALSE(f.program.Command1_Click(f.picture)) << '"' << text << '"';
        EXPECT_FALSE(f.program.message.empty());
        EXPECT_EQ(f.program.DataBits, bits);
        EXPECT_EQ(f.program.List1, list);
        EXPECT_EQ(f.program.Text3, stream);
        EXPECT_EQ(f.picture.clears, clears);
    }
    // The limits themselves are accepted, a fraction is dropped (24.4 counts as 24), and the
    // length need not be a multiple of k: 32767 leaves 3 bits over. Success also empties the
    // earlier refusal message.
    for (const char* text : {"4", "24.4", "32767"}) {
        f.program.Text2 = text;
        EXPECT_TRUE(f.program.Command1_Click(f.picture)) << text;
        EXPECT_TRUE(f.program.message.empty());
    }
}

// The data length is read whole: an exponent is part of the number, any
// other trailing character refuses the text with a message that says so.
TEST(QamProgram, DataLengthIsReadWhole) {
    const struct {
        const char* text;
        int length;           // 0: refused
        const char* mentions;
    } cases[] = {{"1e3", 1000, ""},       {"1E2", 100, ""},         {"2.4e1", 24, ""},
                 {" 24 ", 24, ""},        {"24.4", 24, ""},         {"1e400", 0, "от 4 до 32767"},
                 {"1e3x", 0, "это не число"}, {"24abc", 0, "\"Длина данных\" = \"24abc\": это не число"},
                 {"1.5.2", 0, "это не число"}, {"1e", 0, "это не число"}, {"e3", 0, "это не число"}};
    for (const auto& c : cases) {
        Fixture f(4);
        f.program.Text2 = c.text;
        const bool done = f.program.Command1_Click(f.picture);
        EXPECT_EQ(done, c.length != 0) << c.text;
        if (c.length != 0) {
            EXPECT_EQ(f.program.DataLength, c.length) << c.text;
            EXPECT_TRUE(f.program.message.empty()) << c.text;
        } else {
            EXPECT_NE(f.program.message.find(c.mentions), std::string::npos) << c.text << ": " << f.program.message;
        }
    }
}

TEST(QamProgram, BlinkingSelectionAndItsButtons) {
    Fixture f(4);
    ASSERT_TRUE(f.program.Command1_Click(f.picture));
    auto& p = f.program;
    p.List2_Click(2, f.picture);
    EXPECT_TRUE(p.Timer1Enabled);
    EXPECT_FALSE(p.Command1Enabled);
    EXPECT_FALSE(p.Command2Enabled);
    EXPECT_FALSE(p.Command4Enabled);
    EXPECT_EQ(p.List1Selected, 2);
    // Row times two characters times k bits: row 2 starts at character 16, and one symbol covers
    // 8.
    EXPECT_EQ(p.Text3SelStart, 2 * 2 * 4);
    EXPECT_EQ(p.Text3SelLength, 8);

    const double x = p.pixelX(p.NormPoints[2].Re), y = p.pixelY(p.NormPoints[2].Im);
    // Drops the circles of the run so that the two timer ticks are the only ones counted below.
    f.picture.circles.clear();
    // Ticks alternate: the first paints fill 15 and asks for focus on the picture, the second
    // paints fill 0 and hands it to the bit stream.
    EXPECT_EQ(p.Timer1_Timer(f.picture), BlinkFocus::Picture1);
    EXPECT_EQ(p.Timer1_Timer(f.picture), BlinkFocus::Text3);
    ASSERT_EQ(f.picture.circles.size(), 2u);
    EXPECT_EQ(f.picture.circles[0].fill, 15);
    EXPECT_EQ(f.picture.circles[1].fill, 0);
    for (const auto& c : f.picture.circles) {
        EXPECT_EQ(c.x, x);
        EXPECT_EQ(c.y, y);
        EXPECT_EQ(c.radius, 35);
    }

    // A selection from the symbol list moves the mark without switching the blinking.
    p.List1_Click(4, f.picture);
    EXPECT_TRUE(p.Timer1Enabled);
    EXPECT_EQ(p.List2Selected, 4);
    EXPECT_EQ(p.Text3SelStart, 4 * 2 * 4);
    EXPECT_EQ(p.MarkedRow, 4);

    // A click in List2 toggles the blinking, so this second one ends it and gives the run buttons
    // back.
    p.List2_Click(4, f.picture);
    EXPECT_FALSE(p.Timer1Enabled);
    EXPECT_TRUE(p.Command1Enabled);
    EXPECT_TRUE(p.Command2Enabled);
}

TEST(QamProgram, BlinkingStopsWhenTheListsAreCleared) {
    Fixture f(2);
    ASSERT_TRUE(f.program.Command1_Click(f.picture));
    f.program.List2_Click(1, f.picture);
    ASSERT_TRUE(f.program.Timer1Enabled);
    f.program.Command2_Click(f.picture);
    EXPECT_FALSE(f.program.Timer1Enabled);
    EXPECT_EQ(f.program.List1Selected, -1);
    // A stray tick with no selection paints nothing.
    f.picture.circles.clear();
    f.program.Timer1_Timer(f.picture);
    EXPECT_TRUE(f.picture.circles.empty());

    f.program.List2_Click(0, f.picture);
    ASSERT_TRUE(f.program.Timer1Enabled);
    f.program.Text2_Click();
    EXPECT_FALSE(f.program.Timer1Enabled);
    // Clicking the length box stops the blinking but keeps the marked row, unlike new data, which
    // drops the selection.
    EXPECT_EQ(f.program.MarkedRow, 0);
}

TEST(QamProgram, ANewBitStreamCarriesNoSelection) {
    // Each bit source rewrites the stream; the bits of the old selected row
    // must not stay marked in it.
    struct Case {
        const char* source;
        // A plain function pointer is enough since the lambdas capture nothing. A failed ASSERT
        // inside one leaves the lambda alone, and the checks after the call still run.
        void (*run)(Fixture&);
    };
    const Case cases[] = {
        {"random", [](Fixture& f) { ASSERT_TRUE(f.program.Command1_Click(f.picture)); }},
        {"ordered", [](Fixture& f) { f.program.Command2_Click(f.picture); }},
    };
    for (const auto& c : cases) {
        Fixture f(4);
        ASSERT_TRUE(f.program.Command1_Click(f.picture));
        f.program.List1_Click(3, f.picture);
        ASSERT_EQ(f.program.Text3SelLength, 8);
        c.run(f);
        EXPECT_EQ(f.program.List1Selected, -1) << c.source;
        EXPECT_EQ(f.program.Text3SelStart, 0) << c.source;
        EXPECT_EQ(f.program.Text3SelLength, 0) << c.source;
    }
}

TEST(QamProgram, SelectionStartBeyondSixteenBitsAndFarPointsStayInRange) {
    Fixture f(1);
    f.program.Text2 = "32767";
    ASSERT_TRUE(f.program.Command1_Click(f.picture));
    f.program.List1_Click(20000, f.picture);
    // Row 20000 at two characters a row starts at 40000, above the 32767 a signed 16-bit value can
    // hold. The last row, 32766, starts at 65532.
    EXPECT_EQ(f.program.Text3SelStart, 40000);
    EXPECT_EQ(f.program.Text3SelLength, 2);
    f.program.List1_Click(32766, f.picture);
    EXPECT_EQ(f.program.Text3SelStart, 65532);

    // Converting a NaN or an out-of-range float to int is undefined in C++, so the limits have to
    // be applied before the conversion.
    for (const float v : {1e30f, -1e30f, std::nanf(""), 40.0f}) {
        const int x = f.program.pixelX(v);
        const int y = f.program.pixelY(v);
        EXPECT_GE(x, -kPictureWidth);
        EXPECT_LE(x, 2 * kPictureWidth);
        EXPECT_GE(y, -kPictureHeight);
        EXPECT_LE(y, 2 * kPictureHeight);
    }
    // Limiting to the picture's edge would show a far point on the border, so the limit must lie
    // beyond it.
    EXPECT_GT(f.program.pixelX(1e30f), kPictureWidth) << "still outside the picture";
}

TEST(QamProgram, SameActionsGiveTheSameBitsAndNoise) {
    Fixture a(4), b(4);
    for (Fixture* f : {&a, &b}) {
        f->program.HScroll1_Change(80);
        ASSERT_TRUE(f->program.Command1_Click(f->picture));
        // The second run continues the random sequence, so the comparison also covers state
        // carried from one click to the next.
        ASSERT_TRUE(f->program.Command1_Click(f->picture));
    }
    EXPECT_EQ(a.program.Text3, b.program.Text3);
    EXPECT_EQ(a.program.NoiseI, b.program.NoiseI);
    EXPECT_EQ(a.program.label15, b.program.label15);
}

}  // namespace

namespace {

TEST(QamProgram, CommaLocaleWritesCommasInTheListsAndLabels) {
    lab::SeededRandom random(1);
    // Built without Fixture, which fixes the separator to a point.
    constellation::QamProgram program(random, ',');
    qamtest::RecordingPicture picture;
    program.Form_Load();
    program.Combo1_Click("4");
    program.HScroll1_Change(130);
    EXPECT_EQ(program.Label11, "0,2239");
    EXPECT_EQ(program.Label9, " 13") << "the plain number form keeps its point";
    program.Command2_Click(picture);
    program.Command3_Click();
    program.Command4_Click(picture);
    // Symbol 0101 is the level (1, -3).
    EXPECT_EQ(program.List1[5], "0101");
    // For k = 4 the scale is 1 / sqrt(10), so level 1 becomes 0.3162 and level -3 becomes -0.9487.
    EXPECT_EQ(program.List2[5], "0,3162 + j -0,9487");
    EXPECT_NE(program.Label13.find(','), std::string::npos);
}

}  // namespace
