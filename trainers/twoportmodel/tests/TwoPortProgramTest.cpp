// Entries, plot commands and readout of the two-port model window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "trainers/twoportmodel/model/TwoPortProgram.h"

namespace twoportmodel {
namespace {

// These tests drive TwoPortProgram as the window does: a set of entry texts goes into
// Command1_Click, which gives back either an error or results with a list of plot items. The first
// group checks which entries are accepted and that a refusal leaves the earlier scale and gains
// alone. The plot group flattens the items with ops and compares grid, labels and curves with
// values worked out here, the curve levels coming from stageAt. The readout group checks the
// caption and place of the label that follows the mouse, which depend on the scale held in the
// program since Form_Load or the last successful calculation.
constexpr double kPicW = 9645, kPicH = 5985;

// One changed entry on top of the default texts: text replaces the contents of the given box, and
// accepted says whether the calculation must go through.
struct EntryCase {
    // Becomes the suffix of the generated test name, so it must be unique in the list and made of
    // letters and digits without spaces.
    const char* name;
    int box;
    std::string text;
    bool accepted;
    const char* mentions = "";  // a word the message must hold
};

class EntryCheck : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryCheck, BadEntriesGiveAMessageAndKeepThePreviousResults)
{
    const EntryCase& e = GetParam();
    TwoPortProgram prog;
    EntryTexts t = defaultTexts();
    prog.Form_Load(t, kPicW, kPicH);
    // A good calculation comes first, so that there are results and a scale which a refused second
    // one could spoil.
    const auto first = prog.Command1_Click(t, kPicW, kPicH, '.');
    ASSERT_FALSE(first.error);
    // A full copy of the program, taken before the second calculation, gives the values to compare
    // with afterwards.
    const TwoPortProgram before = prog;

    t[e.box] = e.text;
    t[kKmax] = "50";  // a changed scale must not be taken by a rejected calculation
    const auto out = prog.Command1_Click(t, kPicW, kPicH, '.');
    // Error and acceptance must be exact opposites; the message is printed only if there is one,
    // as the optional may not be read when empty.
    EXPECT_EQ(out.error.has_value(), !e.accepted) << (out.error ? *out.error : "");
    if (out.error) {
        EXPECT_NE(out.error->find(e.mentions), std::string::npos) << *out.error;
    }
    // With an accepted entry the top of the scale moves from the default 60 to 50, which shows
    // that the new texts were really taken.
    if (e.accepted) {
        EXPECT_FALSE(out.plot.empty());
        EXPECT_EQ(prog.ScaleYMax, 50);
    } else {
        EXPECT_TRUE(out.plot.empty());
        // The refused set also held Kmax = 50, so a scale assigned before all the entries are
        // checked would show up here as 50 instead of 60.
        EXPECT_EQ(prog.ScaleYMax, before.ScaleYMax);
        EXPECT_EQ(prog.ScaleXMin, before.ScaleXMin);
        EXPECT_EQ(prog.Kin, before.Kin);
        EXPECT_EQ(prog.K, before.K);
    }
}

// Cases are judged against the other defaults: fmin is 1, so an fmax of 1 or 1,0 leaves no sweep,
// and Cк = -20 cancels the Cбк of 20 pF. A level scale from 49.9999 to 50 would put the starting
// level 0 about 2.9e9 units below the plot. From 999 to 1000 kHz the step is 1 Hz, which a float
// still resolves at 1 MHz. 1e40 is accepted as a resistance, held in a double, but as fmax it is
// beyond the float range of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryCheck,
    testing::Values(EntryCase{"RgZero", kRg, "0", false}, EntryCase{"RgNegative", kRg, "-50", false},
                    EntryCase{"R11Zero", kR11, "0", false}, EntryCase{"R22Text", kR22, "abc", false},
                    EntryCase{"RnEmpty", kRn, "", false}, EntryCase{"LkZero", kLk, "0", false},
                    EntryCase{"FreqZero", kF, "0", false}, EntryCase{"FreqNegative", kF, "-450", false},
                    EntryCase{"SZero", kS, "0", false}, EntryCase{"SNegative", kS, "-40", false},
                    EntryCase{"FminZero", kFmin, "0", false}, EntryCase{"FmaxZero", kFmax, "0", false},
                    EntryCase{"EqualSweepEnds", kFmax, "1", false},
                    EntryCase{"EqualSweepEndsWithComma", kFmax, "1,0", false},
                    EntryCase{"NoTankCapacitance", kCk, "-20", false},
                    EntryCase{"ReversedSweep", kFmin, "2000", true},
                    EntryCase{"NoFeedback", kCbk, "0", true},
                    EntryCase{"CommaInResistance", kRg, "0,5", true},
                    EntryCase{"LevelScaleTooNarrowForTheStartPoint", kKmin, "49,9999", false},
                    // An entry is read whole, its exponent included, or refused as
                    // what it is, never read as its head.
                    EntryCase{"ExponentInResistance", kR22, "1e-320", false, "больше нуля"},
                    EntryCase{"ExponentInFrequency", kF, "4.5e2", true},
                    EntryCase{"TrailingLetters", kLk, "270abc", false, "Lк"},
                    EntryCase{"ExponentInCapacitance", kC11, "2e1", true},
                    EntryCase{"ExponentInLevel", kKmin, "-2e1", true},
                    EntryCase{"RgExponent", kRg, "1e3", true},
                    EntryCase{"RgFractionWithExponent", kRg, "2.5e2", true},
                    EntryCase{"RgLargeExponent", kRg, "1e40", true},
                    EntryCase{"RgTrailingLetters", kRg, "700abc", false, "\"Rг, Ом\" = \"700abc\": это не число"},
                    EntryCase{"RgExponentWithoutDigits", kRg, "1e", false, "это не число"},
                    EntryCase{"RgBeyondDouble", kRg, "1e400", false, "слишком велико"},
                    EntryCase{"FminTwoPoints", kFmin, "1.2.3", false, "fmin, кГц"},
                    EntryCase{"CommaIsWhole", kRg, "1,5", true},
                    EntryCase{"PointIsWhole", kRg, "1.5", true},
                    EntryCase{"LeadingBlank", kRg, " 2", true},
                    EntryCase{"TrailingBlank", kRg, "2 ", true},
                    // 999.9999 … 1000 kHz: a step of 0.1 mHz is lost at 1 MHz in a single.
                    EntryCase{"SweepStepBelowResolution", kFmin, "999,9999", false, "Диапазон частот"},
                    EntryCase{"NarrowSweepStillResolved", kFmin, "999", true},
                    EntryCase{"FmaxBeyondSingle", kFmax, "1" + std::string(40, '0'), false, "fmax"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TwoPortEntries, UndefinedResultsAreRefused)
{
    // Rг = 1e-310 Ω: Gг beyond the double range, Kin = inf / inf.
    EntryTexts t = defaultTexts();
    // 309 zeros after the point and then a 1 make 1e-310. A double still holds that as a positive
    // subnormal number, so a check for greater than zero does not catch it, but its reciprocal
    // 1e310 exceeds the largest double, about 1.8e308.
    t[kRg] = "0." + std::string(309, '0') + "1";
    TwoPortProgram prog;
    const auto out = prog.Command1_Click(t, kPicW, kPicH, '.');
    ASSERT_TRUE(out.error);
    EXPECT_TRUE(out.plot.empty());
}

// "1e3" is the number 1000 the toolkit reads: the same results as "1000".
TEST(TwoPortEntries, AnExponentReadsAsItsNumber)
{
    // The pairs cover a point or a comma in the mantissa, both cases of the letter E, and
    // exponents with a plus, a minus or no sign.
    const struct {
        int box;
        const char* exponent;
        const char* plain;
    } cases[] = {{kRg, "1e3", "1000"}, {kRg, "2.5e2", "250"}, {kLk, "2,7E2", "270"}, {kC11, "2e-0", "2"},
                 {kKmin, "-2e+1", "-20"}};
    for (const auto& c : cases) {
        // The parser is compared on its own first, so a failure here is told apart from one in the
        // calculation below.
        EXPECT_DOUBLE_EQ(entryValue(c.exponent), entryValue(c.plain)) << c.exponent;
        EntryTexts a = defaultTexts(), b = defaultTexts();
        a[c.box] = c.exponent;
        b[c.box] = c.plain;
        // Each text gets its own program, so neither result can come from state left by the other.
        TwoPortProgram pa, pb;
        const auto ra = pa.Command1_Click(a, kPicW, kPicH, '.');
        const auto rb = pb.Command1_Click(b, kPicW, kPicH, '.');
        ASSERT_FALSE(ra.error) << c.exponent << ": " << *ra.error;
        ASSERT_FALSE(rb.error);
        // The formatted texts are compared, so the two calculations must agree to the printed
        // digits, not to the last bit.
        EXPECT_EQ(ra.results.Label4, rb.results.Label4) << c.exponent;
        EXPECT_EQ(ra.results.Label28, rb.results.Label28) << c.exponent;
    }
}

TEST(TwoPortEntries, CommaIsTheDecimalSeparator)
{
    // entryValue by itself is lenient: it takes the number at the head of the text and stops at
    // what does not fit, so 12abc gives 12 and 1,5,3 gives 1.5. Refusing such texts is the work of
    // Command1_Click, as the TrailingLetters case above shows.
    struct {
        const char* text;
        double value;
    } cases[] = {{"1,5", 1.5}, {"1.5", 1.5}, {" 470", 470}, {"-20", -20}, {"12abc", 12},
                 {"", 0},      {"abc", 0},   {"0,25", 0.25}, {"1,5,3", 1.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(entryValue(c.text), c.value) << c.text;

    EntryTexts point = defaultTexts(), comma = defaultTexts();
    point[kLk] = "270.5";
    comma[kLk] = "270,5";
    // Both results are formatted with a point, so only the reading of the entry can make them
    // differ.
    EXPECT_EQ(resultTexts(workingPoint(circuitFrom(point)), '.').Label24,
              resultTexts(workingPoint(circuitFrom(comma)), '.').Label24);
}

// A plot item flattened for the checks: the point of a point, a line-to and
// a text in (x1, y1).
struct DrawOp {
    // Other stays for an item that is none of the four kinds handled in ops.
    enum Kind { Line, PSet, LineTo, Print, Other } kind = Other;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int color = 0;
    int width = 1;
    std::string text;
};

// Keeps one op for each item and the order of the plot. The order matters: curves tells the two
// curves apart by it, and the grid test counts lines by it.
std::vector<DrawOp> ops(const lab::Drawing& plot)
{
    std::vector<DrawOp> out;
    for (const lab::DrawItem& item : plot) {
        DrawOp op;
        if (const auto* l = std::get_if<lab::DrawLine>(&item))
            op = {DrawOp::Line, l->x1, l->y1, l->x2, l->y2, l->color, l->width, {}};
        else if (const auto* p = std::get_if<lab::DrawPoint>(&item))
            op = {DrawOp::PSet, p->x, p->y, 0, 0, p->color, p->width, {}};
        else if (const auto* t = std::get_if<lab::DrawLineTo>(&item))
            op = {DrawOp::LineTo, t->x, t->y, 0, 0, t->color, t->width, {}};
        else if (const auto* x = std::get_if<lab::DrawText>(&item))
            op = {DrawOp::Print, x->x, x->y, 0, 0, x->color, 1, x->text};
        out.push_back(op);
    }
    return out;
}

std::vector<std::string> printed(const std::vector<DrawOp>& ops, bool vertical)
{
    std::vector<std::string> out;
    // Labels have no tag of their own, so the height tells them apart: texts at y = 5885 - 150 =
    // 5735 are the frequency labels of the vertical lines, and the rest are level labels. Moving
    // the frequency labels in the program means changing this number too.
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Print && (op.y1 == 5885 - 150) == vertical) out.push_back(op.text);
    return out;
}

TEST(TwoPortPlot, GridLinesAndLabelsWithTheDefaults)
{
    TwoPortProgram prog;
    const auto out = prog.Command1_Click(defaultTexts(), kPicW, kPicH, '.');
    ASSERT_FALSE(out.error);
    // The plot takes the full width of the picture but ends 100 units above its lower edge: 5985 -
    // 100 = 5885.
    EXPECT_EQ(prog.PlotRight, 9645);
    EXPECT_EQ(prog.PlotBottom, 5885);

    int vertical = 0, horizontal = 0;
    for (const DrawOp& op : ops(out.plot)) {
        if (op.kind != DrawOp::Line) continue;
        EXPECT_EQ(op.color, 0);
        EXPECT_EQ(op.width, 1);
        // The counters serve as indices as well, so the lines must come in order: vertical ones
        // from the left every 9645 / 10 = 964.5, horizontal ones from the top every 5885 / 10 =
        // 588.5.
        if (op.x1 == op.x2) {
            EXPECT_EQ(op.x1, vertical * 964.5);
            EXPECT_EQ(op.y1, 5885);
            EXPECT_EQ(op.y2, 0);
            ++vertical;
        } else {
            EXPECT_EQ(op.y1, horizontal * 588.5);
            EXPECT_LT(op.y1, 5885);
            ++horizontal;
        }
    }
    EXPECT_EQ(vertical, 11);
    EXPECT_EQ(horizontal, 10);  // nothing on the bottom edge

    // Frequency labels in Hz, level labels without the bottom one.
    const std::vector<std::string> fLabels = {
        "1000.0 ",   "100900.0 ", "200800.0 ", "300700.0 ", "400600.0 ", "500500.0 ",
        "600400.0 ", "700300.0 ", "800200.0 ", "900100.0 ", "1000000.0 "};
    // A tenth of the sweep is (1000000 - 1000) / 10 = 99900 Hz, so the second label is 1000 +
    // 99900 = 100900.
    EXPECT_EQ(printed(ops(out.plot), true), fLabels);
    const std::vector<std::string> lLabels = {"60.0 ", "52.0 ", "44.0 ", "36.0 ", "28.0 ",
                                              "20.0 ", "12.0 ", "4.0 ",  "-4.0 ", "-12.0 "};
    // A tenth of the level scale is (60 + 20) / 10 = 8 dB, counted down from 60; the next after
    // -12 would be -20, the bottom edge.
    EXPECT_EQ(printed(ops(out.plot), false), lLabels);
}

// Independent level of a curve point: dB of the stage at the frequency that
// the x position stands for.
struct CurvePoint {
    DrawOp op;
    double level;
};

std::vector<std::vector<CurvePoint>> curves(const std::vector<DrawOp>& ops, const Circuit& c,
                                            float fmin, float fmax)
{
    std::vector<std::vector<CurvePoint>> out;
    // Negative for a downward sweep: from 1000 to 1 kHz the step is -999 Hz.
    const float step = (fmax - fmin) / 1000;
    float f = fmin;
    for (const DrawOp& op : ops) {
        // A point in the fore colour opens a curve and is not stored. The frequency goes back to
        // fmin without a step, since the first real item of the curve is at fmin as well. This
        // point must come before any curve item, because out.back() below needs a curve to exist.
        if (op.kind == DrawOp::PSet && op.color == kForeColor) {
            out.emplace_back();
            f = fmin;
            continue;
        }
        if (op.kind != DrawOp::PSet && op.kind != DrawOp::LineTo) continue;
        const StagePoint p = stageAt(c, f * kTwoPiAsWritten);
        // The first curve drawn is Kin and the second K, so the number of curves opened so far
        // picks the gain.
        out.back().push_back({op, 20 * std::log10(out.size() == 1 ? p.Kin : p.K)});
        // The frequency is summed up in float rather than computed from an index, so that it
        // gathers rounding the way a stepped sweep does.
        f += step;
    }
    return out;
}

TEST(TwoPortPlot, CurvesArePointsInRangeAndRunAlongTheEdgesOutside)
{
    struct Case {
        const char* kmin;
        const char* kmax;
        const char* fmin;
        const char* fmax;
    } cases[] = {{"-20", "60", "1", "1000"},
                 {"-10", "20", "1", "1000"},   // the K peak above the top
                 {"0", "35", "300", "600"},    // Kin below the bottom
                 {"-20", "60", "1000", "1"}};  // reversed axis, downward sweep
    for (const Case& cs : cases) {
        SCOPED_TRACE(std::string(cs.kmin) + " " + cs.kmax + " " + cs.fmin + " " + cs.fmax);
        EntryTexts t = defaultTexts();
        t[kKmin] = cs.kmin;
        t[kKmax] = cs.kmax;
        t[kFmin] = cs.fmin;
        t[kFmax] = cs.fmax;
        TwoPortProgram prog;
        const auto out = prog.Command1_Click(t, kPicW, kPicH, '.');
        ASSERT_FALSE(out.error);
        const auto cv = curves(ops(out.plot), circuitFrom(t), prog.ScaleXMin, prog.ScaleXMax);
        ASSERT_EQ(cv.size(), 2u);
        int above = 0, below = 0;
        for (const auto& curve : cv) {
            // The sum of a thousand float steps can end just short of the last frequency or just
            // past it, so the item at the far end may be there or not.
            EXPECT_GE(curve.size(), 1000u);
            EXPECT_LE(curve.size(), 1001u);
            double lastX = -1;
            for (const CurvePoint& p : curve) {
                EXPECT_EQ(p.op.color, kCurveColor);
                EXPECT_EQ(p.op.width, 4);
                if (p.level > prog.ScaleYMax) {
                    EXPECT_EQ(p.op.kind, DrawOp::LineTo);
                    EXPECT_EQ(p.op.y1, 0);
                    ++above;
                } else if (p.level < prog.ScaleYMin) {
                    EXPECT_EQ(p.op.kind, DrawOp::LineTo);
                    EXPECT_EQ(p.op.y1, 5885);
                    ++below;
                } else {
                    EXPECT_EQ(p.op.kind, DrawOp::PSet);
                    const double y = 5885 - (p.level - prog.ScaleYMin) * 5885 /
                                                (prog.ScaleYMax - prog.ScaleYMin);
                    // Positions are rounded to whole units, which costs up to 0.5; the extra 0.01
                    // covers float arithmetic. Level 20 on the scale -20 to 60 lies at 5885 - 40 *
                    // 5885 / 80 = 2942.5, for instance.
                    EXPECT_NEAR(p.op.y1, y, 0.51);
                }
                // x always moves right, whichever way the sweep runs.
                EXPECT_GE(p.op.x1, lastX);
                lastX = p.op.x1;
            }
            EXPECT_EQ(curve.front().op.x1, 0);
            // One step is 9645 / 1000 = 9.645 units wide, so a curve of 1000 items ends near 9635,
            // still within the tolerance of 10.
            EXPECT_NEAR(curve.back().op.x1, 9645, 10);
        }
        // Makes sure that the cases meant to leave the scale really do; otherwise the edge
        // branches above could go untested without notice.
        if (std::string(cs.kmax) == "20") {
            EXPECT_GT(above, 0);
        }
        if (std::string(cs.kmin) == "0") {
            EXPECT_GT(below, 0);
        }
    }
}

TEST(TwoPortPlot, EachCurveStartsAtTheLevelZeroInTheForeColour)
{
    TwoPortProgram prog;
    const auto out = prog.Command1_Click(defaultTexts(), kPicW, kPicH, '.');
    std::vector<DrawOp> starts;
    // The labels are printed in the fore colour too; of the rest, only the
    // two starts.
    for (const DrawOp& op : ops(out.plot))
        if (op.kind != DrawOp::Print && op.color == kForeColor) starts.push_back(op);
    ASSERT_EQ(starts.size(), 2u);
    for (const DrawOp& op : starts) {
        EXPECT_EQ(op.kind, DrawOp::PSet);
        EXPECT_EQ(op.x1, 0);
        // Level 0 is 20 dB above the bottom of an 80 dB scale: 5885 - 1471.25 = 4413.75, rounded
        // to 4414.
        EXPECT_EQ(op.y1, std::nearbyint(5885 - 20 * 5885 / 80.0));
    }
}

TEST(TwoPortReadout, CaptionAndPlace)
{
    TwoPortProgram prog;
    // Form_Load alone sets the scale, so the readout works before any calculation.
    prog.Form_Load(defaultTexts(), kPicW, kPicH);
    struct Case {
        double X, Y;
        const char* caption;
        double left, top;
    } cases[] = {
        {0, 0, "60 дБ 1 кГц", 200, 0},
        {4822.5, 2942.5, "20 дБ 501 кГц", 4822.5 - 900 - 50, 2942.5},   // the right half
        {4822, 5800, "-19 дБ 500 кГц", 5022, 5885 - 250},               // held above the bottom
        {9645, 5885, "-20 дБ 1000 кГц", 9645 - 900 - 50, 5885 - 250},
        {100, 5885 * 60.3 / 80, " дБ 11 кГц", 300, 5885 * 60.3 / 80},   // level rounds to zero
    };
    for (const Case& c : cases) {
        // The label is 900 wide and 250 high. Left of the middle, 4822.5, it stands 200 to the
        // right of the mouse; from the middle on, it ends 50 to the left of it. Its top follows
        // the mouse but stops at 5885 - 250 = 5635. At Y = 5800 the level is 60 - 5800 * 80 / 5885
        // = -18.8, shown as -19; at the middle the frequency is 500.5 kHz, shown as 501.
        const Readout r = prog.PicHighF_MouseMove(c.X, c.Y, kPicW, 900, 250, '.');
        EXPECT_EQ(r.caption, c.caption);
        EXPECT_DOUBLE_EQ(r.left, c.left) << c.X << " " << c.Y;
        EXPECT_DOUBLE_EQ(r.top, c.top) << c.X << " " << c.Y;
    }
}

TEST(TwoPortReadout, UsesTheScaleOfTheLastCalculation)
{
    TwoPortProgram prog;
    EntryTexts t = defaultTexts();
    prog.Form_Load(t, kPicW, kPicH);
    t[kKmax] = "100";
    t[kFmax] = "2000";
    // The texts are already changed here but not yet calculated, so the old top of 60 must still
    // be shown.
    EXPECT_EQ(prog.PicHighF_MouseMove(0, 0, kPicW, 900, 250, '.').caption, "60 дБ 1 кГц");
    ASSERT_FALSE(prog.Command1_Click(t, kPicW, kPicH, '.').error);
    EXPECT_EQ(prog.PicHighF_MouseMove(0, 0, kPicW, 900, 250, '.').caption, "100 дБ 1 кГц");
    EXPECT_EQ(prog.PicHighF_MouseMove(9645, 0, kPicW, 900, 250, '.').caption, "100 дБ 2000 кГц");
}

}  // namespace
}  // namespace twoportmodel
