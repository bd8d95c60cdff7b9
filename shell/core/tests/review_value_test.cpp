// A saved entered value as the review shows it, and whether it could have
// been typed at all.
#include "shell/core/ReviewValue.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ReviewedEntry, TypeableValuesShowAsTypedOthersInTheGeneralForm)
{
    using lab::DisplayForm;
    const lab::NumericFieldRules plain = lab::rulesForBox("Text_Fmax_E", 0, 5000);
    const lab::NumericFieldRules wide = lab::rulesForBox("Text_Fmax_E", -10, 50000);
    const lab::NumericFieldRules signedBox = lab::rulesMinusEverywhere(-10, 10);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float v;
        DisplayForm form;
        const lab::NumericFieldRules* rules;
        char separator;
        const char* text;
        bool typeable;
    } cases[] = {
        {465.5f, DisplayForm::IntegerSpaced, &plain, '.', " 466", true},
        {464.5f, DisplayForm::Integer, &plain, '.', "464", true},
        {1.234f, DisplayForm::Fixed2, &plain, '.', "1.23", true},
        {1.234f, DisplayForm::Fixed2, &plain, ',', "1.23", true},  // as the box's validation leaves it
        {5000, DisplayForm::Fixed1, &plain, '.', "5000.0", true},
        {0, DisplayForm::Fixed3, &plain, '.', "0.000", true},
        {nan, DisplayForm::Fixed2, &plain, '.', "NaN", false},
        {inf, DisplayForm::IntegerSpaced, &plain, '.', " Inf", false},
        {-inf, DisplayForm::Fixed1, &plain, '.', "-Inf", false},
        {5000.5f, DisplayForm::Fixed1, &plain, '.', " 5000.5", false},
        {-0.25f, DisplayForm::Fixed2, &plain, '.', "-.25", false},
        {40000, DisplayForm::IntegerSpaced, &wide, '.', " 40000", false},  // beyond the integer form
        {-3, DisplayForm::Integer, &wide, '.', "-3", false},               // a minus this box refuses
        {-3, DisplayForm::Integer, &signedBox, '.', "-3", true},
        {std::numeric_limits<float>::max(), DisplayForm::Fixed2, &plain, '.', " 3.402823E+38", false},
    };
    for (const auto& c : cases) {
        const lab::ReviewedEntry e = lab::reviewedEntry(c.v, c.form, *c.rules, c.separator);
        EXPECT_EQ(e.text, c.text) << c.v;
        EXPECT_EQ(e.typeable, c.typeable) << c.v;
    }
}

// Label36's numbers: whole, halves to even, after the factor in double;
// beyond 16 bits or not finite, the general form of the product.
TEST(ReviewValue, ModelParameterWholeOrGeneral)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(lab::wholeNumberOrGeneral(22e-6f, 1e6), " 22");
    EXPECT_EQ(lab::wholeNumberOrGeneral(17e-12f, 1e12), " 17");
    EXPECT_EQ(lab::wholeNumberOrGeneral(2.5f), " 2");
    EXPECT_EQ(lab::wholeNumberOrGeneral(-3.5f), "-4");
    EXPECT_EQ(lab::wholeNumberOrGeneral(32767.4f), " 32767");
    EXPECT_EQ(lab::wholeNumberOrGeneral(40000), " 40000");
    EXPECT_EQ(lab::wholeNumberOrGeneral(nan), lab::vbStr(static_cast<double>(nan)));
}

using namespace lab;

// No program writes a value that is not a finite single; every finite
// single (the largest included) is no damage, a double beyond them is.
TEST(ReviewValue, DamagedValuesAreTheNonFiniteAndThoseBeyondSingle)
{
    const double maxSingle = std::numeric_limits<float>::max();
    for (double v : {0.0, -0.0, 1e-45, -3.5, maxSingle, -maxSingle}) EXPECT_FALSE(isDamagedValue(v)) << v;
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), maxSingle * 2, -1e300})
        EXPECT_TRUE(isDamagedValue(v)) << v;
    EXPECT_EQ(damagedRecordMessage("/home/a/РТ-31_Иванов.pes"),
              "Файл отчёта повреждён: /home/a/РТ-31_Иванов.pes — значения, которые нельзя проверить, показаны красным.");
}

// The one message per reviewed file: due once, again for the next review.
TEST(ReviewValue, OneDamagedMessagePerReviewedFile)
{
    struct Mini : RecordHead {
        static const RecordLayout& layout()
        {
            static const RecordLayout l = [] {
                RecordLayoutOf<Mini> b;
                addRecordHead(b);
                return b.build();
            }();
            return l;
        }
    };
    ReportSessionOf<Mini> s(1);
    s.startReview("a.pes");
    EXPECT_TRUE(noteDamagedValues(s));
    EXPECT_FALSE(noteDamagedValues(s));
    s.startReview("b.pes");
    EXPECT_TRUE(noteDamagedValues(s));
    s.startNewWork({}, "c.pes");
    EXPECT_TRUE(noteDamagedValues(s));
}

}  // namespace
