/*
 * Plays what an entry box does to a text: it builds the box's rules, walks the characters,
 * rewrites or refuses them, and records messages and stored values. enterText makes a Box and
 * raises one change; a rewrite during validation raises a nested change, which runs the handler to
 * its end before the outer walk goes on. All runs share the box's text and one EntryOutcome, so
 * the last run to accept decides what is stored. readEntryWhole is a separate, strict parser that
 * reports a problem instead of rewriting.
 */
#include "shell/core/Validation.h"

#include "platform/core/Utf8.h"
#include "platform/core/VbRuntime.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace lab {

const char* const kNotNumericMessage = "   ERROR: Это цифровое поле!";
const char* const kNotWholeMessage = "   ERROR: Здесь нужно целое число!";

std::string outOfRangeMessage(float min, float max)
{
    return "   ERROR: Out of Range" + vbStr(min) + "-" + vbStr(max);
}

bool isHyphenBox(std::string_view boxName)
{
    return boxName == "Text_F_B5_1_E" || boxName == "Text_F_B5_2_E" || boxName == "Text_F_B5_3_E" ||
           boxName == "Text_F_B5_4_E";
}

NumericFieldRules rulesForBox(std::string_view boxName, float min, float max)
{
    // The braces fill min, max, hyphen and rangeFirst by position, as do the other rule builders
    // below, so reordering the fields of NumericFieldRules would silently change the rules.
    return {min, max, isHyphenBox(boxName), false};
}

NumericFieldRules rulesForListedBoxes(std::string_view boxName, std::span<const std::string_view> signedBoxes,
                                      float min, float max)
{
    bool listed = false;
    for (std::string_view s : signedBoxes) listed = listed || s == boxName;
    return {min, max, listed, false};
}

NumericFieldRules rulesMinusEverywhere(float min, float max) { return {min, max, true, false}; }

NumericFieldRules rulesSigned(float min, float max) { return {min, max, true, true}; }

NumericFieldRules rulesReceiver(float min, float max, std::string resetText)
{
    return {min, max, false, false, std::move(resetText)};
}

NumericFieldRules rulesReceiverCount(float min, float max, std::string resetText)
{
    NumericFieldRules r = rulesReceiver(min, max, std::move(resetText));
    r.wholeNumber = true;
    return r;
}

NumericFieldRules rulesBandEdges(float min, float max, float upperMax)
{
    NumericFieldRules r{min, max, true, false};
    r.bandEdges = true;
    r.upperMax = upperMax;
    return r;
}

namespace {
std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
}  // namespace

BandEdgeValues bandEdgeValues(std::string_view text)
{
    // The first hyphen splits the text: "-5-10" has an empty lower edge and an upper edge read as
    // -5, and a text without a hyphen is all lower edge.
    const std::size_t hyphen = text.find('-');
    const std::string_view lower = text.substr(0, hyphen);
    const std::string_view upper = hyphen == std::string_view::npos ? std::string_view() : text.substr(hyphen);
    return {entryValue(trimBlanks(lower)), entryValue(trimBlanks(upper))};
}

NumericFieldRules rulesSignsEverywhere(float min, float max)
{
    NumericFieldRules r{min, max, true, false};
    r.plus = true;
    r.spacedRangeMessage = true;
    return r;
}

std::string spacedOutOfRangeMessage(float min, float max)
{
    return "   ERROR: Out of Range  " + vbStr(min) + " ... " + vbStr(max);
}

float entryValue(std::string_view text)
{
    double d = vbVal(text);
    // Forty nines fit in a box but exceed the float range; as infinity they fail the range test
    // against any finite max.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(d));
    return static_cast<float>(d);
}

namespace {

// UTF-8 to code points and back; each byte of a malformed sequence becomes U+FFFD.
std::u32string decode(std::string_view s)
{
    std::u32string out;
    // The loop advances by seq.length, so readUtf8 must report at least 1 even for a malformed
    // byte. U+FFFD lies above 57, so the validator's walk refuses it as a bad character.
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Sequence seq = readUtf8(s, i);
        if (seq.valid) out.push_back(seq.codePoint);
        else out.append(seq.length, U'\uFFFD');
        i += seq.length;
    }
    return out;
}

std::string encode(const std::u32string& s)
{
    std::string out;
    for (char32_t c : s) appendUtf8(out, c);
    return out;
}

// One entry box with its change handler.
class Box {
public:
    Box(const NumericFieldRules& rules, EntryOutcome& out) : rules_(rules), out_(out) {}

    void setText(std::u32string t)
    {
        // Writing the text already there raises no change, and this ends the recursion. With min 1
        // and reset text "0", entering "0.5" gives a range message and writes "0", which gives a
        // second message; the next write of "0" stops here and nothing is stored.
        if (t == text_) return;
        text_ = std::move(t);
        ++out_.changes;
        handler();
    }

    // The change event for a text that has just been put into the box.
    void changedTo(std::u32string t)
    {
        // Unlike setText, this runs the handler even when the new text equals the old, so an empty
        // text entered into a fresh box is judged too.
        text_ = std::move(t);
        ++out_.changes;
        handler();
    }

    const std::u32string& text() const { return text_; }

private:
    void handler()
    {
        short accepted = 0;
        checkNumericField(accepted);
        if (accepted != 1) {
            setText(decode(rules_.resetText));
        } else if (rules_.bandEdges) {
            const BandEdgeValues v = bandEdgeValues(encode(text_));
            out_.stored = v.lower;
            out_.storedUpper = v.upper;
        } else {
            out_.stored = entryValue(encode(text_));
        }
    }

    bool inRange() const
    {
        float v = entryValue(encode(text_));
        return rules_.min <= v && v <= rules_.max;
    }

    bool isWhole() const
    {
        // Judged after rounding to float: "2.00000001" reads as 2 and passes.
        const float v = entryValue(encode(text_));
        return v == std::floor(v);
    }

    void rangeMessage()
    {
        out_.messages.push_back(rules_.spacedRangeMessage ? spacedOutOfRangeMessage(rules_.min, rules_.max)
                                                          : outOfRangeMessage(rules_.min, rules_.max));
    }

    // The upper edge of a band-edge box: its magnitude in min..upperMax.
    bool upperInRange() const
    {
        const float v = std::fabs(bandEdgeValues(encode(text_)).upper);
        return rules_.min <= v && v <= rules_.upperMax;
    }

    void checkNumericField(short& accepted)
    {
        // Returning here leaves accepted at 0, so the handler still writes the reset text.
        if (rules_.rangeFirst && !inRange()) {
            rangeMessage();
            return;
        }
        const std::size_t n = text_.size();
        int separators = 0;
        bool upperEdge = false;
        for (std::size_t i = 1; i <= n; ++i) {
            // In "1,a" the comma's rewrite starts a nested run that refuses the "a" and resets the
            // box to "0"; back here position 3 is past the end, and the tests after the loop judge
            // "0".
            if (i > text_.size()) break;  // a nested run shortened the text
            const char32_t c = text_[i - 1];
            // A band-edge box counts its separators edge by edge.
            if (rules_.bandEdges && c == U'-' && !upperEdge) {
                upperEdge = true;
                separators = 0;
            }
            if (c == U',' || c == U'.') {
                ++separators;
                std::u32string t = text_;
                if (separators == 1) {
                    t[i - 1] = U'.';
                } else {
                    // Dropping one separator and adding a "0" keeps the length, so this rewrite by
                    // itself leaves i and n valid: "1.2.3" becomes "1.230", and in a band-edge box
                    // "1.2.3-5" becomes "1.230-5".
                    t.erase(i - 1, 1);
                    // A band-edge box keeps the "0" in the lower edge, so
                    // the upper one reads as typed.
                    const std::size_t hyphen = rules_.bandEdges && !upperEdge ? t.find(U'-') : std::u32string::npos;
                    if (hyphen != std::u32string::npos) t.insert(hyphen, 1, U'0');
                    else t.push_back(U'0');
                }
                setText(std::move(t));
            }
            // c is still the character as read before any rewrite, which is why a comma (44) has
            // to pass although the box now shows a point. A blank (32) passes in position 1 only.
            const bool bad = c > 57 || (c < 48 && c != 44 && c != 46 && !(rules_.hyphen && c == 45) &&
                                        !(rules_.plus && c == 43) && !(c == 32 && i == 1));
            if (bad) {
                out_.messages.push_back(kNotNumericMessage);
                std::u32string t = text_;
                if (i <= t.size()) t.erase(i - 1, 1);
                // The nested run may accept and store the shortened text, but returning with
                // accepted at 0 makes the outer handler reset it afterwards: with reset text "0",
                // "12a" passes through "12" and ends as "0".
                setText(std::move(t));
                return;
            }
        }
        if (rules_.rangeFirst) {
            accepted = 1;
        } else if (!inRange()) {
            rangeMessage();
        } else if (rules_.bandEdges && !upperInRange()) {
            out_.messages.push_back(outOfRangeMessage(rules_.min, rules_.upperMax));
        } else if (rules_.wholeNumber && !isWhole()) {
            out_.messages.push_back(kNotWholeMessage);
        } else {
            accepted = 1;
        }
    }

    const NumericFieldRules& rules_;
    EntryOutcome& out_;
    std::u32string text_;
};

}  // namespace

EntryOutcome enterText(std::string_view text, const NumericFieldRules& rules)
{
    EntryOutcome out;
    std::u32string t = decode(text);
    // The cut counts code points and comes before the first change, so it raises neither a change
    // nor a message.
    if (t.size() > static_cast<std::size_t>(kMaxEntryLength)) t.resize(static_cast<std::size_t>(kMaxEntryLength));
    Box box(rules, out);
    box.changedTo(std::move(t));
    out.text = encode(box.text());
    return out;
}

int insertedCharacters(std::string_view before, std::string_view after)
{
    const std::u32string a = decode(before);
    const std::u32string b = decode(after);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    // The tail must not overlap the head: from "11" to "111" the head takes 2 characters, which
    // leaves 0 for the tail and gives 1 inserted.
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    return static_cast<int>(b.size() - head - tail);
}

EntryOutcome enterChange(std::string_view before, std::string_view text, const NumericFieldRules& rules)
{
    EntryOutcome out = enterText(text, rules);
    if (out.messages.empty() || insertedCharacters(before, text) <= 1) return out;
    EntryOutcome once;
    once.text = std::string(before);
    once.messages.push_back(out.messages.front());
    once.changes = 1;
    return once;
}

EntryReading readEntryWhole(std::string_view text, const NumberSyntax& syntax)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return {0, EntryProblem::Empty};
    std::size_t i = 0;
    bool negative = false;
    // The sign is consumed here and applied at the end, because from_chars accepts no leading
    // plus.
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    std::string number;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if ((c == '.' || (syntax.commaIsPoint && c == ',')) && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return {0, EntryProblem::NotNumber};
    if (syntax.exponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        const std::size_t first = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
        if (j == first) return {0, EntryProblem::NotNumber};
        number += exponent;
        i = j;
    }
    // Anything left over refuses the entry: "1.2.3" stops at its second point, and "1e3" stops at
    // the "e" unless syntax.exponent is set.
    if (i != text.size()) return {0, EntryProblem::NotNumber};
    // ".5" becomes "0.5", so that the underflow test below can recognise a small number by its
    // leading "0.".
    if (number.front() == '.') number.insert(number.begin(), '0');
    double value = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small a number reads as 0; too large a one has no value.
        const std::size_t e = number.find('e');
        // from_chars reports overflow and underflow with the same code, so the spelling decides:
        // with exponents allowed, 1e-400 reads as 0 and 1e400 is TooLarge.
        const bool tiny = e != std::string::npos ? number[e + 1] == '-' : number.rfind("0.", 0) == 0;
        if (!tiny) return {0, EntryProblem::TooLarge};
        value = 0;
    } else if (r.ec != std::errc()) {
        return {0, EntryProblem::NotNumber};
    }
    if (!std::isfinite(value)) return {0, EntryProblem::TooLarge};
    if (std::fabs(value) < std::numeric_limits<double>::min()) value = 0;  // below the normal range
    if (negative) value = -value;
    // Unlike the other refusals, which return 0, NotWhole carries the value that was read.
    if (syntax.wholeOnly && value != std::floor(value)) return {value, EntryProblem::NotWhole};
    return {value, EntryProblem::None};
}

std::string entryProblemMessage(EntryProblem problem, std::string_view caption, std::string_view text)
{
    const char* reason = nullptr;
    // reason is appended below without a check, so a new EntryProblem needs its own case here.
    switch (problem) {
    case EntryProblem::None: return std::string();
    case EntryProblem::Empty: reason = "поле пусто, введите число"; break;
    case EntryProblem::NotNumber: reason = "это не число"; break;
    case EntryProblem::TooLarge: reason = "число слишком велико"; break;
    case EntryProblem::NotWhole: reason = "здесь нужно целое число"; break;
    }
    std::u32string shown = decode(text);
    const bool cut = shown.size() > 20;
    if (cut) shown.resize(20);
    std::string out = "Значение \"";
    out += caption;
    // The closing quote added after this line serves both forms: an empty entry gives "F": and a
    // bad one "F" = "abc": before the reason.
    if (problem != EntryProblem::Empty) out += "\" = \"" + encode(shown) + (cut ? "…" : "");
    out += "\": ";
    out += reason;
    out += '.';
    return out;
}

}  // namespace lab
