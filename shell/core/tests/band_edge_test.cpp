// Band-edge cells ("F1-F2"): the box's validation edge by edge, the two
// values it stores, the check of both edges and the review's text.
#include "shell/core/Check.h"
#include "shell/core/ReportCells.h"
#include "shell/core/ReviewValue.h"
#include "shell/core/Validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using lab::enterText;

const lab::NumericFieldRules kBox = lab::rulesBandEdges(0, 5000, 10000);
const std::string kBad = "   ERROR: Это цифровое поле!";
const std::string kLower = "   ERROR: Out of Range 0- 5000";
const std::string kUpper = "   ERROR: Out of Range 0- 10000";

struct EntryCase {
    std::string text;
    std::string shown;
    std::vector<std::string> messages;
    float lower, upper;
};

TEST(BandEdgeEntry, EachEdgeHasItsSeparatorAndItsRange)
{
    const EntryCase cases[] = {
        {"1200-1400", "1200-1400", {}, 1200, -1400},
        {"1200", "1200", {}, 1200, 0},
        {"1200-", "1200-", {}, 1200, 0},
        {"1200-1400-5", "1200-1400-5", {}, 1200, -1400},
        {" 1200-1400", " 1200-1400", {}, 1200, -1400},
        {"", "", {}, 0, 0},
        {"-", "-", {}, 0, 0},
        // One separator per edge: two numbers with a point each stay two numbers.
        {"1200.5-1300.5", "1200.5-1300.5", {}, 1200.5f, -1300.5f},
        {"1200,5-1300,5", "1200.5-1300.5", {}, 1200.5f, -1300.5f},
        // A second separator within one edge goes, as in every box.
        {"1.2.3-4", "1.230-4", {}, 1.23f, -4},
        {"1-4.5.6", "1-4.560", {}, 1, -4.56f},
        // The upper edge of a right measurement lies above 5000 kHz.
        {"4800-6870", "4800-6870", {}, 4800, -6870},
        {"0-10000", "0-10000", {}, 0, -10000},
        {"1200-10000.5", "0", {kUpper}, 0, 0},
        {"1200-99999", "0", {kUpper}, 0, 0},
        {"1200-" + std::string(50, '9'), "0", {kUpper}, 0, 0},
        {"5000.5-5100", "0", {kLower}, 0, 0},
        {"-1400", "0", {kLower}, 0, 0},
        {"1200 -1400", "0", {kBad}, 0, 0},
        {"1200-1a", "0", {kBad}, 0, 0},
    };
    for (const EntryCase& c : cases) {
        const lab::EntryOutcome o = enterText(c.text, kBox);
        EXPECT_EQ(o.text, c.shown) << c.text;
        EXPECT_EQ(o.messages, c.messages) << c.text;
        ASSERT_TRUE(o.stored && o.storedUpper) << c.text;
        EXPECT_FLOAT_EQ(*o.stored, c.lower) << c.text;
        EXPECT_FLOAT_EQ(*o.storedUpper, c.upper) << c.text;
        const lab::BandEdgeValues v = lab::bandEdgeValues(o.text);
        EXPECT_EQ(v.lower, *o.stored) << c.text;
        EXPECT_EQ(v.upper, *o.storedUpper) << c.text;
    }
    // The shared box of the same name, without the band-edge rules, still
    // runs its separators over the whole text.
    EXPECT_EQ(enterText("1200.5-1300.5", lab::rulesForBox("Text_F_B5_1_E", 0, 5000)).text, "1200.5-130050");
}

// Expected edges in Hz, entries in kHz, the upper one negated.
TEST(BandEdgeCheck, BothEdgesDecideTheColourAndEachRaisesTheFlag)
{
    const lab::CheckRule rule{10, lab::kColorLightGreen};
    struct Case {
        float lower, upper, lowerP, upperP;
        int color;
        bool flag;
    } const cases[] = {
        {1234, -1301, 1234400, 1300600, lab::kColorLightGreen, false},
        {1000, -1301, 1234400, 1300600, lab::kColorLightRed, true},  // the lower edge alone wrong
        {1234, -1000, 1234400, 1300600, lab::kColorLightRed, true},
        {1234, 0, 1234400, 1300600, lab::kColorLightRed, true},      // no upper edge
        {500, -550, 500400, 550600, lab::kColorLightGreen, false},
        {550, -605, 500000, 550000, lab::kColorLightGreen, false},   // exactly 10 % passes
        {551, -550, 500000, 550000, lab::kColorLightRed, true},
        {1, -1, 400, 1300600, lab::kColorLightRed, true},            // 400 Hz rounds to 0 kHz ...
        {1, -1301, 400, 1300600, lab::kColorLightRed, false},        // ... and fails without the flag
        {1, -1301, 0, 1300600, lab::kColorLightRed, false},
        {40000, -40001, 4e7f, 4.0001e7f, lab::kColorLightGreen, false},  // beyond 16 bits
        {1234, -std::numeric_limits<float>::quiet_NaN(), 1234400, 1300600, lab::kColorLightRed, true},
    };
    for (const Case& c : cases) {
        const lab::CellVerdict v = lab::checkBandEdges(c.lower, c.upper, c.lowerP, c.upperP, lab::kKilo, rule);
        EXPECT_EQ(v.color, c.color) << c.lower << " " << c.upper;
        EXPECT_EQ(v.mismatch, c.flag) << c.lower << " " << c.upper;
    }
    EXPECT_EQ(lab::bandEdgeExpected(999500, lab::kKilo), 1000);
    EXPECT_EQ(lab::bandEdgeExpected(1000500, lab::kKilo), 1000);
    EXPECT_EQ(lab::bandEdgeExpected(1001500, lab::kKilo), 1002);
}

TEST(BandEdgeReview, TheTextTheBoxWouldHoldOrTheGeneralForm)
{
    using D = lab::DisplayForm;
    EXPECT_EQ(lab::bandEdgeText(999.5, 1000.5, D::Integer), "1000-1000");
    EXPECT_EQ(lab::bandEdgeText(0, 0, D::Integer), "0-0");
    EXPECT_EQ(lab::bandEdgeText(40000, 5, D::Integer), " 40000-5");

    lab::ReviewedEntry e = lab::reviewedBandEdges(1200.5f, -1300.5f, D::Integer, kBox);
    EXPECT_EQ(e.text, "1200-1300");
    EXPECT_TRUE(e.typeable);
    e = lab::reviewedBandEdges(4800, -6870, D::Integer, kBox);
    EXPECT_EQ(e.text, "4800-6870");
    EXPECT_TRUE(e.typeable);
    // What no box could have taken: beyond a range, beyond 16 bits, not a number.
    for (const auto& [lo, up] : {std::pair{1200.0f, -99999.0f}, std::pair{6000.0f, -6100.0f},
                                 std::pair{std::numeric_limits<float>::quiet_NaN(), -1.0f},
                                 std::pair{1.0f, -std::numeric_limits<float>::infinity()}}) {
        e = lab::reviewedBandEdges(lo, up, D::Integer, kBox);
        EXPECT_FALSE(e.typeable) << lo << " " << up;
        EXPECT_NE(e.text.find('-'), std::string::npos);
    }
    EXPECT_EQ(lab::reviewedBandEdges(1200, -99999, D::Integer, kBox).text, " 1200- 99999");
}

// A band-edge family is held against the record like any other.
TEST(BandEdgeFamily, NeedsBothUpperMembers)
{
    lab::ReportCellFamily f;
    f.stem = "F";
    f.upperExpectedMember = "F_Upper_P";
    EXPECT_TRUE(f.isBandEdgePair());
    lab::ReportPartSpec spec;
    spec.families = {f};
    spec.tables = {{0, {}}};
    const lab::RecordLayout layout = lab::RecordLayoutOf<lab::RecordHead>{}.build();
    EXPECT_THROW(lab::validateSpec(spec, layout), std::logic_error);
}

}  // namespace
