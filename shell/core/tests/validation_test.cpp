// The entry validator: keystrokes, pastes and programmatic writes, with the
// nested re-validation of every rewrite.
#include "shell/core/Validation.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using lab::EntryOutcome;
using lab::enterText;
using lab::NumericFieldRules;

// Spelled out here instead of taken from lab::kNotNumericMessage, so a change of wording in the
// library shows up as a failure. The three leading spaces are part of the text, because messages
// are compared whole.
const std::string kBad = "   ERROR: Это цифровое поле!";
// Belongs to the limits 0 and 5000 only; use it with rules that have exactly this range. The blank
// before the 0 stands where a negative limit has its minus, as in "Range-10- 5000".
const std::string kRange = "   ERROR: Out of Range 0- 5000";

// One entry and everything it must leave behind: the final text, the messages in the order they
// were raised, and the stored number. Messages are compared as a whole list, so a repeated message
// counts as a separate expectation.
struct Case {
    const char* name;
    std::string text;  // the box's text after the keystroke or paste
    NumericFieldRules rules;
    std::string finalText;
    std::vector<std::string> messages;
    // An empty optional means that nothing was stored, which differs from storing 0: an empty box
    // stores 0.
    std::optional<float> stored;
};

// An ordinary box: both flags are off, so a minus is refused as a bad character before its value
// can matter.
const NumericFieldRules kCell{0, 5000, false, false};
// The box name, not the negative lower limit, is what permits the hyphen. With it "465-470" passes
// as a pair and only the leading 465 is stored and checked against the range.
const NumericFieldRules kBandEdge = lab::rulesForBox("Text_F_B5_1_E", -10, 5000);

class EntryCases : public ::testing::TestWithParam<Case> {};

TEST_P(EntryCases, EndsAsExpected)
{
    const Case& c = GetParam();
    EntryOutcome o = enterText(c.text, c.rules);
    EXPECT_EQ(o.text, c.finalText);
    EXPECT_EQ(o.messages, c.messages);
    // Has to be fatal: if only one of the two were set, the comparison below would dereference an
    // empty optional.
    ASSERT_EQ(o.stored.has_value(), c.stored.has_value());
    if (c.stored) { EXPECT_FLOAT_EQ(*o.stored, *c.stored); }
}

// The less obvious rows: a comma becomes a point, and a later separator is dropped with a "0" put
// at the end, so "1,2.5" ends as "1.250". The range is tested in single precision: floats near
// 5000 are about 0.0005 apart, so 5000.0002 rounds to 5000 and passes, while 5000.001 does not.
// "abc" reports three times, once per bad character. The name field becomes part of the gtest
// name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    InputCircuitCells, EntryCases,
    ::testing::Values(
        Case{"empty", "", kCell, "", {}, 0.0f},
        Case{"space_only", " ", kCell, " ", {}, 0.0f},
        Case{"point_only", ".", kCell, ".", {}, 0.0f},
        Case{"comma_only", ",", kCell, ".", {}, 0.0f},
        Case{"decimal_comma", "12,5", kCell, "12.5", {}, 12.5f},
        Case{"leading_comma", ",5", kCell, ".5", {}, 0.5f},
        Case{"second_separator", "1.2,", kCell, "1.20", {}, 1.2f},
        Case{"comma_before_point", "1,2.5", kCell, "1.250", {}, 1.25f},
        Case{"leading_space", " 5", kCell, " 5", {}, 5.0f},
        Case{"two_leading_spaces", "  5", kCell, "0", {kBad}, 0.0f},
        Case{"minus", "-5", kCell, "0", {kBad}, 0.0f},
        Case{"top_of_range", "5000", kCell, "5000", {}, 5000.0f},
        Case{"rounds_into_range", "5000.0002", kCell, "5000.0002", {}, 5000.0f},
        Case{"just_above_range", "5000.001", kCell, "0", {kRange}, 0.0f},
        Case{"letter_after_digits", "12a", kCell, "0", {kBad}, 0.0f},
        Case{"exponent", "1e3", kCell, "0", {kBad}, 0.0f},
        Case{"three_letters", "abc", kCell, "0", {kBad, kBad, kBad}, 0.0f},
        Case{"cyrillic_letter", "5д", kCell, "0", {kBad}, 0.0f},
        // An overlong form of '1' is two malformed bytes, not the digit.
        Case{"overlong_digit", "\xC0\xB1", kCell, "0", {kBad, kBad}, 0.0f},
        Case{"paste_out_of_range_with_comma", "6000,5", kCell, "0", {kRange}, 0.0f},
        Case{"hyphen_in_band_edge_box", "-5", kBandEdge, "-5", {}, -5.0f},
        Case{"band_edge_pair", "465-470", kBandEdge, "465-470", {}, 465.0f},
        Case{"hyphen_outside_range", "-50", kBandEdge, "0", {"   ERROR: Out of Range-10- 5000"}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A range without 0: the "0" written after a rejection is rejected again and
// nothing is stored, so the member keeps its last value.
TEST(EntryValidation, RangeWithoutZeroStoresNothing)
{
    // 0 lies outside 10 to 20, so the usual replacement text is itself invalid here.
    NumericFieldRules r{10, 20, false, false};
    EntryOutcome o = enterText("5", r);
    EXPECT_EQ(o.text, "0");
    const std::string m = "   ERROR: Out of Range 10- 20";
    // One message for the typed "5" and one for the "0" written in its place. The chain must stop
    // there, although the box still shows a value out of range.
    EXPECT_EQ(o.messages, (std::vector<std::string>{m, m}));
    EXPECT_FALSE(o.stored.has_value());
}

TEST(EntryValidation, FrequencyRangeMessage)
{
    // Limits are printed as short numbers: a non-negative one gets a blank in place of the sign,
    // and a fraction below 1 loses its leading zero, so 0.5 is written " .5".
    EXPECT_EQ(lab::outOfRangeMessage(0, 10000), "   ERROR: Out of Range 0- 10000");
    EXPECT_EQ(lab::outOfRangeMessage(0.5f, 5000), "   ERROR: Out of Range .5- 5000");
}

TEST(EntryValidation, HyphenBoxNamesAreExact)
{
    for (const char* n : {"Text_F_B5_1_E", "Text_F_B5_2_E", "Text_F_B5_3_E", "Text_F_B5_4_E"})
        EXPECT_TRUE(lab::isHyphenBox(n)) << n;
    // Near misses: another index, a different case of the first letter, an added suffix, an
    // unrelated box and an empty name. A match by prefix or without regard to case would wrongly
    // let some of them take a hyphen.
    for (const char* n : {"Text_F_B5_5_E", "text_F_B5_1_E", "Text_F_B5_1_E(1)", "Text_Fmax_E", ""})
        EXPECT_FALSE(lab::isHyphenBox(n)) << n;
}

// Minus everywhere (gain control): a negative number reaches the range test.
TEST(EntryValidation, MinusEverywhereVariant)
{
    // The same range as the ordinary cell, but "-5" now fails with the range message instead of
    // the bad character one, since the minus itself is accepted.
    auto r = lab::rulesMinusEverywhere(0, 5000);
    EntryOutcome neg = enterText("-5", r);
    EXPECT_EQ(neg.text, "0");
    EXPECT_EQ(neg.messages, std::vector<std::string>{kRange});
    // Only the number before the inner minus is read, so the text stays as typed and 5 is stored.
    EntryOutcome pair = enterText("5-3", r);
    EXPECT_EQ(pair.text, "5-3");
    EXPECT_FLOAT_EQ(*pair.stored, 5.0f);
    // A lone minus is a valid intermediate state while typing a negative number; it counts as 0,
    // which is within the range.
    EntryOutcome lone = enterText("-", r);
    EXPECT_FLOAT_EQ(*lone.stored, 0.0f);
}

// The signed, range-first variant.
TEST(EntryValidation, SignedRangeFirstVariant)
{
    // With this wide range the order of the tests becomes visible: "150000a" breaks both rules but
    // reports only the range, because its leading number is judged first. "12a" is in range and so
    // gets as far as the character test.
    auto wide = lab::rulesSigned(-100000, 100000);
    // Same rule with a lower limit of 0, so "-5" is refused for its value and not for its sign.
    auto realPart = lab::rulesSigned(0, 100000);
    struct Row {
        const char* text;
        NumericFieldRules rules;
        const char* finalText;
        std::vector<std::string> messages;
    } rows[] = {
        {"-", wide, "-", {}},
        {"--5", wide, "--5", {}},
        {"5-", wide, "5-", {}},
        {"-5", realPart, "0", {"   ERROR: Out of Range 0- 100000"}},
        {"150000", wide, "0", {"   ERROR: Out of Range-100000- 100000"}},
        {"150000a", wide, "0", {"   ERROR: Out of Range-100000- 100000"}},
        {"12a", wide, "0", {kBad}},
        {"abc", wide, "0", {kBad, kBad, kBad}},
        {" 7", wide, " 7", {}},
        {"7 ", wide, "0", {kBad}},
        {"", wide, "", {}},
        {"1,5", wide, "1.5", {}},
    };
    for (const auto& r : rows) {
        EntryOutcome o = enterText(r.text, r.rules);
        EXPECT_EQ(o.text, r.finalText) << r.text;
        EXPECT_EQ(o.messages, r.messages) << r.text;
    }
}

// The receiver variant with its own reset text: the harmonic limits of the
// combination-frequency calculator reset to "1", and a minus never passes.
TEST(EntryValidation, ReceiverVariantResetsToItsOwnText)
{
    const std::string kRange09 = "   ERROR: Out of Range 0- 9";
    // The third argument is the text written after a rejection, and it is validated like any other
    // entry: "x" gives one message, then "1" is accepted and 1 is stored. With limits 2 to 9 the
    // "1" is refused as well, adding two range messages and storing nothing.
    auto harmonics = lab::rulesReceiver(0, 9, "1");
    struct Row {
        const char* text;
        NumericFieldRules rules;
        const char* finalText;
        std::vector<std::string> messages;
        std::optional<float> stored;
    } rows[] = {
        {"x", harmonics, "1", {kBad}, 1.0f},
        {"12", harmonics, "1", {kRange09}, 1.0f},
        {"-3", harmonics, "1", {kBad}, 1.0f},
        {"7", harmonics, "7", {}, 7.0f},
        {"2,5", harmonics, "2.5", {}, 2.5f},
        {"-", lab::rulesReceiver(0, 5000), "0", {kBad}, 0.0f},
        // A reset text outside the range ends too, storing nothing.
        {"x", lab::rulesReceiver(2, 9, "1"), "1",
         {kBad, "   ERROR: Out of Range 2- 9", "   ERROR: Out of Range 2- 9"}, std::nullopt},
    };
    for (const auto& r : rows) {
        EntryOutcome o = enterText(r.text, r.rules);
        EXPECT_EQ(o.text, r.finalText) << r.text;
        EXPECT_EQ(o.messages, r.messages) << r.text;
        // Checked before the value, since the row with the reset text outside its range expects no
        // store at all.
        ASSERT_EQ(o.stored.has_value(), r.stored.has_value()) << r.text;
        if (r.stored) { EXPECT_FLOAT_EQ(*o.stored, *r.stored) << r.text; }
    }
}

// The FM report's variant: '+' and '-' anywhere, the range on the leading
// number, its own spelling of the range message.
TEST(EntryValidation, SignsEverywhereVariant)
{
    // "1-2" passes here with 1 stored, as the signs may stand anywhere and only the leading number
    // is measured. An exponent is still refused: "5e3" fails on its letter.
    const auto mv = lab::rulesSignsEverywhere(0, 5000);
    // The negative lower limit lets "-5" through, while "-6000" fails; its message shows that this
    // variant's spelling keeps the blanks before a negative limit.
    const auto signedMv = lab::rulesSignsEverywhere(-5000, 5000);
    const auto kHz = lab::rulesSignsEverywhere(0, 15000);
    struct Row {
        const char* text;
        NumericFieldRules rules;
        const char* finalText;
        std::vector<std::string> messages;
        std::optional<float> stored;
    } rows[] = {
        {"12,5", mv, "12.5", {}, 12.5f},
        {"1.2.3", mv, "1.230", {}, 1.23f},
        {" 5", mv, " 5", {}, 5.0f},
        {"5 ", mv, "0", {kBad}, 0.0f},
        {"-5", signedMv, "-5", {}, -5.0f},
        {"-5", kHz, "0", {"   ERROR: Out of Range   0 ...  15000"}, 0.0f},
        {"+5", mv, "+5", {}, 5.0f},
        {"1-2", mv, "1-2", {}, 1.0f},
        {"5e3", mv, "0", {kBad}, 0.0f},
        {"5000", mv, "5000", {}, 5000.0f},
        {"5001", mv, "0", {"   ERROR: Out of Range   0 ...  5000"}, 0.0f},
        {"15000", kHz, "15000", {}, 15000.0f},
        {"", mv, "", {}, 0.0f},
        {"-6000", signedMv, "0", {"   ERROR: Out of Range  -5000 ...  5000"}, 0.0f},
    };
    for (const auto& r : rows) {
        EntryOutcome o = enterText(r.text, r.rules);
        EXPECT_EQ(o.text, r.finalText) << r.text;
        EXPECT_EQ(o.messages, r.messages) << r.text;
        ASSERT_EQ(o.stored.has_value(), r.stored.has_value()) << r.text;
        if (r.stored) { EXPECT_FLOAT_EQ(*o.stored, *r.stored) << r.text; }
    }
    // The shared rules keep refusing '+'.
    EXPECT_EQ(enterText("+5", lab::rulesMinusEverywhere(0, 5000)).text, "0");
}

// Beyond the single range is out of range, not a crash.
TEST(EntryValidation, HugeNumberIsOutOfRange)
{
    // Sixty nines are about 1e60, far above the largest float of roughly 3.4e38, so the conversion
    // to single cannot hold the number.
    EntryOutcome o = enterText(std::string(60, '9'), kCell);
    EXPECT_EQ(o.text, "0");
    EXPECT_EQ(o.messages, std::vector<std::string>{kRange});
}

// Random keystrokes and pastes: every chain ends, the box ends with a text
// that validates again silently to the same text, and what is stored is the
// value of that text inside the range.
TEST(EntryValidationFuzz, RandomTextsEndInAcceptedState)
{
    // The fixed seed, together with plain remainders instead of library distributions, gives the
    // same texts on every platform, so a failure can be repeated.
    std::mt19937 rng(20261231);
    // Includes a two-byte letter, a byte that is invalid in UTF-8 and a piece of two characters,
    // so the byte length can exceed the number of pieces drawn.
    const std::string alphabet[] = {"0", "1", "5", "9", ".", ",", " ", "-", "a", "e", "д", "\t", "\xff", "00"};
    // The last rule has no 0 in its range, which exercises the path where the replacement text is
    // refused too.
    const NumericFieldRules rules[] = {kCell, kBandEdge, lab::rulesSigned(-100, 100), {10, 20, false, false}};
    for (int n = 0; n < 100000; ++n) {
        std::string text;
        int len = static_cast<int>(rng() % 12);
        for (int k = 0; k < len; ++k) text += alphabet[rng() % std::size(alphabet)];
        const NumericFieldRules& r = rules[rng() % std::size(rules)];
        EntryOutcome o = enterText(text, r);
        // Rewriting may lengthen a text, for instance by the "0" added for a dropped separator,
        // but only slightly; a chain that kept growing would fail here.
        ASSERT_LE(o.text.size(), text.size() + 8) << text;
        if (o.stored) {
            ASSERT_GE(*o.stored, r.min) << text;
            ASSERT_LE(*o.stored, r.max) << text;
            // With 0 in the range the last store is the value shown; without
            // it a rejected "0" stores nothing and an earlier nested store stays.
            if (r.min <= 0 && 0 <= r.max) { ASSERT_FLOAT_EQ(*o.stored, lab::entryValue(o.text)) << text; }
        }
        // Skips boxes left showing a refused "0", which would report again when re-entered. For
        // the rest, a second pass must change nothing and stay silent.
        if (o.stored && lab::entryValue(o.text) >= r.min && lab::entryValue(o.text) <= r.max) {
            EntryOutcome again = enterText(o.text, r);
            ASSERT_EQ(again.text, o.text) << text;
            ASSERT_TRUE(again.messages.empty()) << text;
        }
    }
}

// A long paste of separators stays bounded (the box holds at most 64 characters).
TEST(EntryValidationFuzz, LongPasteIsCut)
{
    // The first comma becomes the decimal point and the others must not alter the value, so 1 is
    // stored however the 10001 characters are cut.
    EntryOutcome o = enterText("1" + std::string(10000, ','), kCell);
    EXPECT_LE(o.text.size(), static_cast<std::size_t>(lab::kMaxEntryLength));
    EXPECT_FLOAT_EQ(*o.stored, 1.0f);
}

}  // namespace

namespace {

TEST(EntryValidation, ATrainersOwnSignedBoxes)
{
    // This list replaces the built-in hyphen names rather than adding to them: Text_F_B5_1_E,
    // which isHyphenBox accepts, gets no hyphen below. Matching is exact, so "Text_A_E2" fails
    // too.
    const std::string_view listed[] = {"Text_A_E", "Text_B_E"};
    EXPECT_TRUE(lab::rulesForListedBoxes("Text_A_E", listed, -1000, 1000).hyphen);
    EXPECT_TRUE(lab::rulesForListedBoxes("Text_B_E", listed, -1000, 1000).hyphen);
    EXPECT_FALSE(lab::rulesForListedBoxes("Text_A_E2", listed, 0, 1000).hyphen);
    EXPECT_FALSE(lab::rulesForListedBoxes("Text_F_B5_1_E", listed, 0, 1000).hyphen);
    const auto out = lab::enterText("-12,5", lab::rulesForListedBoxes("Text_A_E", listed, -1000, 1000));
    ASSERT_TRUE(out.stored);
    EXPECT_FLOAT_EQ(*out.stored, -12.5f);
}

}  // namespace

namespace wholeentry {

// An entry read whole: the number it is, or what is wrong with it.
TEST(EntryReadWhole, Table)
{
    using P = lab::EntryProblem;
    // The default syntax is strict: no exponent and no decimal comma, though blanks around the
    // number are allowed. Each option below widens or narrows it for one group of rows.
    const lab::NumberSyntax plain{};
    const lab::NumberSyntax exponent{.exponent = true};
    const lab::NumberSyntax comma{.exponent = true, .commaIsPoint = true};
    const lab::NumberSyntax whole{.wholeOnly = true};
    const struct {
        const char* text;
        lab::NumberSyntax syntax;
        double value;
        P problem;
    } cases[] = {
        {"24", plain, 24, P::None},          {" 24 ", plain, 24, P::None},        {"-1.5", plain, -1.5, P::None},
        {"+.5", plain, 0.5, P::None},        {"5.", plain, 5, P::None},           {"", plain, 0, P::Empty},
        {"  ", plain, 0, P::Empty},          {"1e3", plain, 0, P::NotNumber},     {"1e3", exponent, 1000, P::None},
        {"2.5E-2", exponent, 0.025, P::None}, {"1e+2", exponent, 100, P::None},   {"1e", exponent, 0, P::NotNumber},
        {"e3", exponent, 0, P::NotNumber},   {"1e3.5", exponent, 0, P::NotNumber}, {"1e400", exponent, 0, P::TooLarge},
        {"-1e400", exponent, 0, P::TooLarge}, {"1e-400", exponent, 0, P::None},   {"1e-320", exponent, 0, P::None},
        {"700abc", exponent, 0, P::NotNumber}, {"1.2.3", plain, 0, P::NotNumber}, {"1,5", plain, 0, P::NotNumber},
        {"1,5", comma, 1.5, P::None},        {"1,5,3", comma, 0, P::NotNumber},   {"- 5", plain, 0, P::NotNumber},
        {"3", whole, 3, P::None},            {"3.0", whole, 3, P::None},          {"1.5", whole, 1.5, P::NotWhole},
        {"1e308", exponent, 1e308, P::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const lab::EntryReading r = lab::readEntryWhole(c.text, c.syntax);
        EXPECT_EQ(r.problem, c.problem);
        // NotWhole still delivers the number read, 1.5 for "1.5". For the other problems the 0 in
        // the table is only a filler and is not compared. 1e-400 and the subnormal 1e-320 are no
        // problem at all: both must read as 0.
        if (r.problem == P::None || r.problem == P::NotWhole) {
            EXPECT_DOUBLE_EQ(r.value, c.value);
        }
    }
    // Beyond the double range without an exponent too.
    EXPECT_EQ(lab::readEntryWhole("1" + std::string(400, '0'), plain).problem, P::TooLarge);
    // The opposite end: a number too small for a double becomes exactly 0 instead of being
    // reported as too large.
    EXPECT_EQ(lab::readEntryWhole("0." + std::string(400, '0') + "1", plain).value, 0);
}

TEST(EntryReadWhole, MessagesNameTheFault)
{
    using P = lab::EntryProblem;
    EXPECT_EQ(lab::entryProblemMessage(P::NotNumber, "Rг, Ом", "700abc"), "Значение \"Rг, Ом\" = \"700abc\": это не число.");
    EXPECT_EQ(lab::entryProblemMessage(P::TooLarge, "f", "1e400"), "Значение \"f\" = \"1e400\": число слишком велико.");
    EXPECT_EQ(lab::entryProblemMessage(P::NotWhole, "n", "1.5"), "Значение \"n\" = \"1.5\": здесь нужно целое число.");
    // The Empty message leaves out the quoted text, as there is none to show; None gives an empty
    // message.
    EXPECT_EQ(lab::entryProblemMessage(P::Empty, "n", ""), "Значение \"n\": поле пусто, введите число.");
    EXPECT_EQ(lab::entryProblemMessage(P::None, "n", "1"), "");
    // A long text is cut to 20 characters (code points) in the message.
    EXPECT_EQ(lab::entryProblemMessage(P::NotNumber, "n", std::string(30, 'a')),
              "Значение \"n\" = \"" + std::string(20, 'a') + "…\": это не число.");
    // Each of these letters takes two bytes in UTF-8. A cut at 20 bytes would keep only ten of
    // them, and a cut at an odd byte would split one.
    EXPECT_EQ(lab::entryProblemMessage(P::NotNumber, "n", "жжжжжжжжжжжжжжжжжжжжжж"),
              "Значение \"n\" = \"жжжжжжжжжжжжжжжжжжжж…\": это не число.");
}

// A count box: a fraction in range is refused, "2." is 2.
TEST(EntryValidation, CountTakesWholeNumbers)
{
    // The whole-number test looks at the value, not the spelling: "2." and "3,0" pass, while "1.5"
    // is within 0 to 9 and is still reset to "1".
    const lab::NumericFieldRules r = lab::rulesReceiverCount(0, 9, "1");
    const struct {
        const char* typed;
        const char* ends;
        std::vector<std::string> messages;
    } cases[] = {
        {"1.5", "1", {lab::kNotWholeMessage}},
        {"2,5", "1", {lab::kNotWholeMessage}},
        {"2.", "2.", {}},
        {"3,0", "3.0", {}},
        {"12", "1", {lab::outOfRangeMessage(0, 9)}},
        {"x", "1", {lab::kNotNumericMessage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const lab::EntryOutcome o = lab::enterText(c.typed, r);
        EXPECT_EQ(o.text, c.ends);
        EXPECT_EQ(o.messages, c.messages);
    }
    // The receiver rule itself still takes a fraction.
    EXPECT_TRUE(lab::enterText("1.5", lab::rulesReceiver(0, 9, "1")).messages.empty());
}

// A change that puts in more than one character is judged once.
TEST(EntryChange, APasteGivesOneMessageAndKeepsTheLastGoodValue)
{
    const lab::NumericFieldRules r = lab::rulesForBox("Text_Fmax_E", 0, 5000);
    const std::string letters(64, 'a');
    // Replacing "12" by 64 letters inserts more than one character, so the refusal restores the
    // earlier text, reports once and stores nothing, leaving the last good value in place.
    lab::EntryOutcome o = lab::enterChange("12", letters, r);
    EXPECT_EQ(o.text, "12");
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0], lab::kNotNumericMessage);
    EXPECT_FALSE(o.stored);
    EXPECT_EQ(lab::enterText(letters, r).messages.size(), 64u);  // the chain alone: one per character
    // Accepted pastes, and single characters, are the chain's.
    for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
             {"12", "4500"}, {"12", "1,5"}, {"12", "12a"}, {"12", "1a2"}, {"", "a"}, {"100", "а"}}) {
        SCOPED_TRACE(after);
        const lab::EntryOutcome chain = lab::enterText(after, r);
        const lab::EntryOutcome change = lab::enterChange(before, after, r);
        // Only a refused change of several characters may differ from the chain. "4500" inserts
        // several but is accepted silently, so it must still match in text, messages and stored
        // value.
        if (lab::insertedCharacters(before, after) <= 1 || chain.messages.empty()) {
            EXPECT_EQ(change.text, chain.text);
            EXPECT_EQ(change.messages, chain.messages);
            EXPECT_EQ(change.stored, chain.stored);
        }
    }
    EXPECT_EQ(lab::insertedCharacters("12", "12a"), 1);
    // What counts is the part of the new text left between the start and the end it shares with
    // the old: "1" and "2" are shared here, which leaves the "a".
    EXPECT_EQ(lab::insertedCharacters("12", "1a2"), 1);
    EXPECT_EQ(lab::insertedCharacters("12", "abc12"), 3);
    // One Cyrillic letter of two bytes, looking like a Latin "a", counts as one character.
    // Counting bytes would treat this single keystroke as a paste.
    EXPECT_EQ(lab::insertedCharacters("100", "а"), 1);
    EXPECT_EQ(lab::insertedCharacters("100", "абв"), 3);
    EXPECT_EQ(lab::insertedCharacters("abc", "ab"), 0);
    // The shared start and end must not overlap: "aaa" matches at both ends of "aaaa", and
    // counting both would give 4 - 3 - 3, a negative number.
    EXPECT_EQ(lab::insertedCharacters("aaa", "aaaa"), 1);
}

}  // namespace wholeentry
