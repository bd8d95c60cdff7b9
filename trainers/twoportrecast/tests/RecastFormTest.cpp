// The parameter window's state: signed entry check of the twenty boxes,
// the S forms, the conversions through the boxes, the transistor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/VbRuntime.h"
#include "trainers/twoportrecast/model/RecastForm.h"

namespace twoportrecast {
namespace {

const std::string kDigits = "   ERROR: Это цифровое поле!";
// The spacing matters because messages are compared whole: a number without a minus sign has a
// blank in its place, so -100000 follows "Range" directly while 0 and 100000 have a blank before
// them.
const std::string kRangeSigned = "   ERROR: Out of Range-100000- 100000";
const std::string kRangeReal = "   ERROR: Out of Range 0- 100000";

// Drives a RecastForm without any widgets and records what it reports through its callbacks. The
// callbacks capture this, so a Window must stay where it was built and not be copied.
struct Window {
    RecastForm f;
    std::vector<std::string> messages;
    std::vector<int> written;
    Window()
    {
        f.decimalSeparator = '.';
        // The callbacks are installed before Form_Load, so that anything reported while loading
        // has a receiver; the lists are emptied afterwards and each test counts only its own
        // messages.
        f.MsgBox = [this](const std::string& m) { messages.push_back(m); };
        f.onTextWritten = [this](int box) { written.push_back(box); };
        f.Form_Load();
        messages.clear();
        written.clear();
    }
    // Hands over the whole new text of a box, as an edit would, so the check, the correction and
    // the storing all run.
    void type(int box, const std::string& t) { f.TextEdited(box, t); }
    // Enters the matrix in the order Y11, Y12, Y21, Y22, real part before imaginary part, in
    // millisiemens. The box numbers do not follow that order, hence the table. An empty string
    // leaves the box blank, which the conversion counts as zero.
    void setY(const char* y11r, const char* y11i, const char* y12r, const char* y12i,
              const char* y21r, const char* y21i, const char* y22r, const char* y22i)
    {
        const char* v[8] = {y11r, y11i, y12r, y12i, y21r, y21i, y22r, y22i};
        const int boxes[8] = {13, 14, 3, 2, 15, 1, 16, 4};
        for (int i = 0; i < 8; ++i) type(boxes[i], v[i]);
    }
    // Index 0 to 3 stands for S11, S12, S21, S22. The second box of a pair holds the imaginary
    // part or the angle, depending on the chosen form.
    std::string sText(int i, bool second) const
    {
        return f.Text[second ? kSBoxes[i].second : kSBoxes[i].first];
    }
};

// One row of the entry check: what is typed, what the box shows afterwards and what is reported.
// The pointers borrow from literals and from the message constants above, which live for the whole
// run.
struct EntryCase {
    const char* name;
    int box;
    const char* typed;
    const char* shown;
    const char* message;  // "" none; otherwise each message
    double stored;        // for an S box: the value it then holds
    size_t count = 1;     // messages (each removed letter re-runs the check)
};

class SignedEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(SignedEntry, CheckRangeThenCharacters)
{
    const EntryCase& c = GetParam();
    Window w;
    // A value to see overwritten.
    w.type(c.box, "7");
    w.messages.clear();
    w.type(c.box, c.typed);
    EXPECT_EQ(w.f.Text[c.box], c.shown);
    // Looks at the first character: an empty message text means that no message is expected.
    if (*c.message) {
        ASSERT_EQ(w.messages.size(), c.count);
        for (const std::string& m : w.messages) EXPECT_EQ(m, c.message);
    } else {
        EXPECT_TRUE(w.messages.empty()) << w.messages.front();
    }
    const BoxRule* rule = boxRule(c.box);
    ASSERT_NE(rule, nullptr);
    // Boxes without an S value have a negative index. For them the stored column is not compared,
    // which is why the row "RangeEdge" can show -100000 and still list 0.
    if (rule->sIndex >= 0) {
        const Complex& s = w.f.sValue(rule->sIndex);
        EXPECT_DOUBLE_EQ(rule->second ? s.Im : s.Re, c.stored);
    }
}

// The range is checked before the characters: "200000x" reports the range, not the letter. "abc"
// gives three messages, one for each removed letter. Odd minus signs pass as typed and only the
// leading number counts, so "--5" stores 0 and "5-" stores 5. A blank in front is accepted, one
// between digits is not. The names become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SignedEntry,
    testing::Values(
        EntryCase{"CommaBecomesPoint", 8, "12,5", "12.5", "", 12.5},
        EntryCase{"SecondSeparatorRemoved", 11, "1.2.3", "1.230", "", 1.23},
        EntryCase{"DoubleSeparator", 7, "1..5", "1.50", "", 1.5},
        EntryCase{"MinusAlone", 10, "-", "-", "", 0},
        EntryCase{"TwoMinusesBeforeFive", 6, "--5", "--5", "", 0},
        EntryCase{"FiveThenMinus", 12, "5-", "5-", "", 5},
        EntryCase{"Negative", 5, "-0.25", "-0.25", "", -0.25},
        EntryCase{"NegativeZ1RealPart", 18, "-5", "0", kRangeReal.c_str(), 0},
        EntryCase{"NegativeZ2RealPart", 20, "-1", "0", kRangeReal.c_str(), 0},
        EntryCase{"NegativeZImaginaryPart", 17, "-300", "-300", "", 0},
        EntryCase{"TooLarge", 9, "150000", "0", kRangeSigned.c_str(), 0},
        EntryCase{"TooNegative", 13, "-100001", "0", kRangeSigned.c_str(), 0},
        EntryCase{"RangeEdge", 14, "-100000", "-100000", "", 0},
        EntryCase{"Letter", 8, "12a", "0", kDigits.c_str(), 0},
        EntryCase{"OnlyLetters", 11, "abc", "0", kDigits.c_str(), 0, 3},
        EntryCase{"LetterOutOfRangeFirst", 7, "200000x", "0", kRangeSigned.c_str(), 0},
        EntryCase{"LeadingBlank", 6, " 5", " 5", "", 5},
        EntryCase{"InnerBlank", 12, "5 5", "0", kDigits.c_str(), 0},
        EntryCase{"Empty", 5, "", "", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecastForm, ExponentialFormStoresModulusAndAngle)
{
    Window w;
    // The form has to be chosen before typing, since it decides whether boxes 8 and 11 store into
    // S11Abs and S11Angle or into S11.
    w.f.option2_Click(1);
    w.type(8, "0,5");
    w.type(11, "-30");
    EXPECT_DOUBLE_EQ(w.f.S11Abs, 0.5);
    EXPECT_DOUBLE_EQ(w.f.S11Angle, -30);
    EXPECT_EQ(w.f.S11.Re, 0);  // the algebraic value waits for the next switch
    // Switching back converts modulus and angle: 0.5 · cos(-30°) = 0.43301270189 and 0.5 ·
    // sin(-30°) = -0.25.
    w.f.option2_Click(0);
    EXPECT_EQ(w.f.SLabelCaption, " + j ");
    EXPECT_EQ(w.f.Text[8], "0.43301270189");
    EXPECT_EQ(w.f.Text[11], "-0.25000000000");
    // The stored part equals the eleven-decimal text, because what is written to a box is read
    // back from it.
    EXPECT_DOUBLE_EQ(w.f.S11.Re, 0.43301270189);
    EXPECT_DOUBLE_EQ(w.f.S11.Im, -0.25);
}

TEST(RecastForm, StartsInYModeWithEmptyYBoxes)
{
    // A bare RecastForm is used here because Window discards the messages of Form_Load, and their
    // absence is part of this test.
    RecastForm f;
    std::vector<std::string> messages;
    f.MsgBox = [&](const std::string& m) { messages.push_back(m); };
    f.Form_Load();
    EXPECT_TRUE(messages.empty());
    for (int box : {13, 14, 3, 2, 15, 1, 16, 4}) EXPECT_EQ(f.Text[box], "") << box;
    for (const BoxPair& p : kSBoxes) {
        EXPECT_EQ(f.Text[p.first], "");
        EXPECT_EQ(f.Text[p.second], "");
    }
    EXPECT_TRUE(f.yFrameEnabled());
    EXPECT_TRUE(f.transistorFrameEnabled());
    EXPECT_FALSE(f.sFrameEnabled());
    f.Option1_Click(1);
    EXPECT_FALSE(f.yFrameEnabled());
    EXPECT_FALSE(f.transistorFrameEnabled());
    EXPECT_TRUE(f.sFrameEnabled());
}

// The S boxes are blank at the start, but the switch writes the stored zeros in full format. The
// angle of 0 + j0 is defined as 0.
TEST(RecastForm, ExponentialFormBeforeAnyConversionShowsZeros)
{
    Window w;
    w.f.option2_Click(1);
    EXPECT_EQ(w.f.SLabelCaption, "град ");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.sText(i, false), "0.00000000000");
        EXPECT_EQ(w.sText(i, true), "0.00000000000");
    }
}

// Blank boxes count as zero admittances and raise no message. With Y = 0 both ports reflect
// everything, S11 = S22 = 1, and nothing passes through, S12 = S21 = 0.
TEST(RecastForm, EmptyYGiveTotalReflection)
{
    Window w;
    w.f.ConvertYToS();
    EXPECT_TRUE(w.messages.empty());
    const char* want[4][2] = {{"1.00000000000", "0.00000000000"},
                              {"0.00000000000", "0.00000000000"},
                              {"0.00000000000", "0.00000000000"},
                              {"1.00000000000", "0.00000000000"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.sText(i, false), want[i][0]) << i;
        EXPECT_EQ(w.sText(i, true), want[i][1]) << i;
    }
}

// 20 mS times 50 ohms is 1, so S11 = (1 - 1) / (1 + 1) = 0. The second port has no admittance and
// keeps S22 = 1.
TEST(RecastForm, MatchedInputPort)
{
    Window w;
    w.setY("20", "0", "", "", "", "", "", "");
    w.type(18, "50");
    w.type(20, "50");
    w.f.ConvertYToS();
    EXPECT_EQ(w.sText(0, false), "0.00000000000");
    EXPECT_EQ(w.sText(3, false), "1.00000000000");
}

TEST(RecastForm, NegativeRealSKeepsItsSignThroughTheForms)
{
    Window w;
    // |S21| small enough that the rounded π leaves nothing in eleven decimals.
    w.setY("2", "0", "-0.1", "0", "0.2", "0", "0.3", "0");
    w.f.ConvertYToS();
    const double s21 = lab::vbVal(w.sText(2, false));
    // With the start impedances 1000 and 5000 S21 comes to about -0.118. The assertion guards the
    // premise, as a positive value would make the rest of the test pointless.
    ASSERT_LT(s21, 0);
    EXPECT_EQ(w.sText(2, true), "0.00000000000");
    w.f.option2_Click(1);
    // A modulus has no sign, so the minus moves into the angle, which is +180 for a negative real
    // value.
    EXPECT_EQ(w.sText(2, true), "180.00000000000");
    EXPECT_NEAR(lab::vbVal(w.sText(2, false)), -s21, 1e-11);
    w.f.option2_Click(0);
    // The tolerance is wider than above because the value has now been rounded in both forms.
    EXPECT_NEAR(lab::vbVal(w.sText(2, false)), s21, 1e-10);
    EXPECT_NEAR(lab::vbVal(w.sText(2, true)), 0, 1e-10);
}

// The exponential form is derived from the algebraic values the boxes show
// (rounded to eleven decimals), not from the unrounded results.
TEST(RecastForm, ExponentialFormFollowsTheShownAlgebraicValues)
{
    const struct {
        const char* y[8];
    } cases[] = {
        {{"1.93", "1.92", "0.00000000001", "0", "190.4", "0.73", "0.05", "0.435"}},  // S12 shows 0 + j0
        {{"20", "-3", "-0.5", "0.1", "35", "-12", "2", "1"}},
    };
    for (const auto& c : cases) {
        Window w;
        // The S boxes show zeros already: a result that rounds to them
        // leaves their texts as they were.
        w.f.option2_Click(1);
        // Going to the exponential form and back fills the blank S boxes with formatted zeros.
        w.f.option2_Click(0);
        w.setY(c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5], c.y[6], c.y[7]);
        w.type(18, "50");
        w.type(20, "75");
        w.f.ConvertYToS();
        w.f.ConvertYToS();  // the same texts again
        Complex shown[4];
        // The shown values must be read before the next switch, which overwrites the same boxes
        // with modulus and angle.
        for (int i = 0; i < 4; ++i) shown[i] = {lab::vbVal(w.sText(i, false)), lab::vbVal(w.sText(i, true))};
        w.f.option2_Click(1);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // The expected texts are computed from the numbers read off the boxes, so a form that
            // used its unrounded results would differ in the last decimals.
            EXPECT_EQ(w.sText(i, false), lab::vbFormat(lab::ComplexAbsDirect(shown[i]), "0.00000000000", '.'));
            EXPECT_EQ(w.sText(i, true), lab::vbFormat(AngleDegrees(shown[i]), "0.00000000000", '.'));
        }
    }
    Window w;
    w.f.option2_Click(1);
    w.f.option2_Click(0);
    // Y12 of 0.00000000001 mS gives an S12 of about 1.1e-12, which shows as zero. Its unrounded
    // angle would be near 173 degrees, so the zero expected at the end tells the two sources
    // apart.
    w.setY("1.93", "1.92", "0.00000000001", "0", "190.4", "0.73", "0.05", "0.435");
    w.type(18, "50");
    w.type(20, "75");
    w.f.ConvertYToS();
    ASSERT_EQ(w.sText(1, false), "0.00000000000");
    ASSERT_EQ(w.sText(1, true), "0.00000000000");
    w.f.option2_Click(1);
    EXPECT_EQ(w.sText(1, true), "0.00000000000");
}

// The default transistor: the S12 angle that the shown algebraic S12 gives.
TEST(RecastForm, DefaultTransistorS12Angle)
{
    Window w;
    w.f.Command2_Click();
    w.f.ConvertYToS();
    w.f.ConvertYToS();  // the same texts again
    const Complex s12{lab::vbVal(w.sText(1, false)), lab::vbVal(w.sText(1, true))};
    // Pinning the algebraic texts first separates an error in the conversion from an error in the
    // angle.
    ASSERT_EQ(w.sText(1, false), "0.00483893463");
    ASSERT_EQ(w.sText(1, true), "-0.00001029610");
    w.f.option2_Click(1);
    // atan(-0.00001029610 / 0.00483893463) · 180 / 3.1415926536, in Python.
    EXPECT_EQ(w.sText(1, true), "-0.12191158391");
    EXPECT_EQ(w.sText(1, true), lab::vbFormat(AngleDegrees(s12), "0.00000000000", '.'));
}

// With a real part of zero the quotient for the arctangent does not exist, so the sign of the
// imaginary part decides: 0.5 gives 90 and -0.5 gives -90.
TEST(RecastForm, PurelyImaginarySShowsRightAngles)
{
    Window w;
    w.type(8, "0");
    w.type(11, "0.5");
    w.type(7, "0");
    w.type(10, "-0.5");
    w.f.option2_Click(1);
    EXPECT_EQ(w.sText(0, true), "90.00000000000");
    EXPECT_EQ(w.sText(1, true), "-90.00000000000");
    EXPECT_EQ(w.sText(0, false), "0.50000000000");
}

TEST(RecastForm, YToSToYThroughTheBoxes)
{
    struct Case {
        const char* y[8];
        const char *z1, *z2;
    } cases[] = {
        {{"1.93", "1.92", "0.0012", "0.315", "190.4", "0.73", "0.05", "0.435"}, "1000", "5000"},
        {{"20", "-3", "-0.5", "0.1", "35", "-12", "2", "1"}, "50", "75"},
    };
    // Form 0 carries the S values between the two conversions as real and imaginary parts, form 1
    // as modulus and angle. It is chosen before the conversion, so the results are written in that
    // form.
    for (int form : {0, 1}) {
        for (const Case& c : cases) {
            Window w;
            w.f.option2_Click(form);
            w.setY(c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5], c.y[6], c.y[7]);
            w.type(18, c.z1);
            w.type(20, c.z2);
            w.f.ConvertYToS();
            w.f.Option1_Click(1);
            w.f.ConvertSToY();
            EXPECT_TRUE(w.messages.empty());
            const int boxes[8] = {13, 14, 3, 2, 15, 1, 16, 4};
            for (int i = 0; i < 8; ++i) {
                const double in = lab::vbVal(c.y[i]);
                // The S values come back rounded to eleven decimals.
                EXPECT_NEAR(lab::vbVal(w.f.Text[boxes[i]]), in, 1e-6 * (1 + std::abs(in)))
                    << "form " << form << " box " << boxes[i] << " " << w.f.Text[boxes[i]];
            }
        }
    }
}

TEST(RecastForm, WrittenResultsPassTheCheck)
{
    // Y11·Z1 close to -1: S11 about 2e6, beyond the boxes' range.
    Window w;
    w.setY("-0.999999", "0", "", "", "", "", "", "");
    w.f.ConvertYToS();
    // Results go through the same check as typed text. 1.999999 / 0.000001 is about 2,000,000,
    // above the limit of 100000, so the box gets the plain "0" of a refused entry and S11 follows
    // it.
    EXPECT_EQ(w.sText(0, false), "0");
    ASSERT_FALSE(w.messages.empty());
    EXPECT_EQ(w.messages[0], kRangeSigned);
    EXPECT_EQ(w.f.S11.Re, 0);

    // Numbers written with a decimal comma come back with a point.
    Window comma, point;
    comma.f.decimalSeparator = ',';
    comma.f.Command2_Click();
    point.f.Command2_Click();
    EXPECT_TRUE(comma.messages.empty());
    for (int box : {13, 14, 3, 2, 15, 1, 16, 4}) {
        EXPECT_EQ(comma.f.Text[box], point.f.Text[box]);
        EXPECT_NE(comma.f.Text[box].find('.'), std::string::npos);
    }
}

TEST(RecastForm, ZeroDivisorsKeepThePreviousResults)
{
    Window w;
    // A valid conversion first, so that the S boxes hold results that a failed one could damage.
    w.setY("3", "1", "-0.2", "0", "40", "-5", "0.5", "0.2");
    w.f.ConvertYToS();
    const auto sBefore = w.f.Text;
    // Y11·Z1 = -1 with the rest zero: Δ = 0.
    w.setY("-1", "0", "", "", "", "", "", "");
    // Dropped after typing, so the count below covers the conversion alone.
    w.messages.clear();
    w.f.ConvertYToS();
    // A zero divisor ends in one message, and no S box may be half updated.
    ASSERT_EQ(w.messages.size(), 1u);
    for (const BoxPair& p : kSBoxes) {
        EXPECT_EQ(w.f.Text[p.first], sBefore[p.first]);
        EXPECT_EQ(w.f.Text[p.second], sBefore[p.second]);
    }

    // S → Y with Z1 = 0.
    w.f.Option1_Click(1);
    // Copied after the mode switch, so any difference later comes from the failed conversion.
    const auto yBefore = w.f.Text;
    w.type(18, "0");
    // Boxes 18 and 17 are the real and imaginary part of Z1; both must be zero for the divisor to
    // vanish.
    w.type(17, "0");
    w.messages.clear();
    w.f.ConvertSToY();
    EXPECT_EQ(w.messages.size(), 1u);
    for (int box : {13, 14, 3, 2, 15, 1, 16, 4}) EXPECT_EQ(w.f.Text[box], yBefore[box]);
}

TEST(RecastForm, TransistorFillsTheYBoxesInYModeOnly)
{
    Window w;
    w.f.Command2_Click();
    EXPECT_TRUE(w.messages.empty());
    const struct {
        int box;
        double mS;
    } want[] = {{13, 1.9304}, {14, 1.9157}, {3, 0.0012037}, {2, 0.31537},
                {15, 190.40}, {1, 0.72951}, {16, 0.050463}, {4, 0.43499}};
    for (const auto& c : want)
        EXPECT_NEAR(lab::vbVal(w.f.Text[c.box]) / c.mS, 1, 5e-5) << c.box << " " << w.f.Text[c.box];
    // The state holds siemens while the boxes show millisiemens: 0.1904 in Y21.Re appears as
    // 190.4.
    EXPECT_NEAR(w.f.Y21.Re * 1000, 190.40, 0.01);

    // In S mode the Y boxes are not written, but the computed matrix is still stored.
    Window s;
    s.f.Option1_Click(1);
    s.f.Command2_Click();
    for (int box : {13, 14, 3, 2, 15, 1, 16, 4}) EXPECT_EQ(s.f.Text[box], "") << box;
    EXPECT_NEAR(s.f.Y11.Re * 1000, 1.9304, 1e-4);  // computed all the same

    // A zero divisor: a message, the boxes as they were.
    w.type(25, "0");
    // Taken after the zero is typed, since the copy includes box 25 itself.
    const auto before = w.f.Text;
    w.f.Command2_Click();
    EXPECT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.f.Text, before);

    // A decimal comma in the transistor's data is the point.
    Window a, b;
    a.type(24, "10,7");
    b.type(24, "10.7");
    a.f.Command2_Click();
    b.f.Command2_Click();
    EXPECT_EQ(a.f.Text[13], b.f.Text[13]);
    // Window w still shows the result for the default data, as its last attempt changed nothing.
    // The difference proves that box 24 takes part in the calculation, so the equality above is
    // not empty.
    EXPECT_NE(a.f.Text[13], w.f.Text[13]);
}

}  // namespace
}  // namespace twoportrecast
