#pragma once
// The numeric validator of every report entry box, as a pure function over
// the box's text.  A change of a box's text runs its handler: the validator
// walks the text, rewrites separators and removes a bad character (each
// rewrite that changes the text runs the handler again, nested), and the
// handler stores the accepted value or writes "0".  enterText plays that
// whole chain for one change and returns what the box ends with, the
// messages in the order they appear and the value last stored.  No Qt.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

struct NumericFieldRules {
    float min = 0;
    float max = 5000;
    // '-' passes the character test in any position: the four band-edge
    // boxes of the shared validator, every box of the gain-control form.
    bool hyphen = false;
    // The signed variant: the range is tested first (out of range returns
    // without touching the text), then the characters ('-' passes); the
    // range is not tested again after the walk.
    bool rangeFirst = false;
    // What the handler writes when the value is not accepted (the nested
    // change then runs with it).
    std::string resetText = "0";
    // A band-edge box holding "F1-F2": the walk's one-separator rule counts
    // within each edge (the first hyphen starts the upper one); the number
    // the text starts with (the lower edge) is tested against min..max and
    // the upper edge's magnitude against min..upperMax; the handler stores
    // both edges (bandEdgeValues).  Needs hyphen.
    bool bandEdges = false;
    float upperMax = 0;
    // '+' passes the character test in any position (the FM report's boxes).
    bool plus = false;
    // The range message spelt "   ERROR: Out of Range  " & Str(min) & " ... " &
    // Str(max) (the FM report) instead of the shared "…Range" & Str(min) & "-" & Str(max).
    bool spacedRangeMessage = false;
    // A count: a value in range with a fraction ("1.5") is refused with
    // kNotWholeMessage ("2." is 2).
    bool wholeNumber = false;
};

// "   ERROR: Это цифровое поле!"
extern const char* const kNotNumericMessage;
// "   ERROR: Здесь нужно целое число!"
extern const char* const kNotWholeMessage;
// "   ERROR: Out of Range" & Str(min) & "-" & Str(max): " 0- 5000".
std::string outOfRangeMessage(float min, float max);

// The names whose hyphen passes in the shared validator: "Text_F_B5_1_E" to
// "Text_F_B5_4_E", compared exactly (an array element bears its array's name).
bool isHyphenBox(std::string_view boxName);
// The shared validator's rules for a box of that name.
NumericFieldRules rulesForBox(std::string_view boxName, float min, float max);
// A trainer's own list of boxes whose '-' passes (compared exactly, as
// isHyphenBox does); every other box refuses it.
NumericFieldRules rulesForListedBoxes(std::string_view boxName, std::span<const std::string_view> signedBoxes,
                                      float min, float max);
// The gain-control form: '-' passes in every box.
NumericFieldRules rulesMinusEverywhere(float min, float max);
// The signed, range-first variant of the two-port conversion program.
NumericFieldRules rulesSigned(float min, float max);
// The receiver-measurement variant, also used by the combination-frequency
// calculator: digits, separators and a blank in position 1 only (a minus is
// refused in every box), the range tested after the walk; a refused value is
// replaced by resetText.
NumericFieldRules rulesReceiver(float min, float max, std::string resetText = "0");
// The same for a box that holds a count (whole numbers only).
NumericFieldRules rulesReceiverCount(float min, float max, std::string resetText = "0");

// A band-edge box: '-' passes, lower edge in min..max, upper edge's
// magnitude in min..upperMax.
NumericFieldRules rulesBandEdges(float min, float max, float upperMax);

// The two edges a band-edge box stores for its text: the text before the
// first hyphen, and the text from that hyphen on (hyphen included, so the
// upper edge reads negated: "1000-1050" gives 1000 and -1050), each trimmed
// of blanks and read as entryValue reads it.
struct BandEdgeValues {
    float lower = 0;
    float upper = 0;
};
BandEdgeValues bandEdgeValues(std::string_view text);

// The FM receiver units report: digits, separators, '+' and '-' anywhere and
// a blank in position 1, in every box alike; the range on the leading number
// after the walk, its message "   ERROR: Out of Range   0 ...  5000".
NumericFieldRules rulesSignsEverywhere(float min, float max);
std::string spacedOutOfRangeMessage(float min, float max);

// The longest text an entry box holds; a longer text is cut to it first.
inline constexpr int kMaxEntryLength = 64;

struct EntryOutcome {
    std::string text;                   // what the box shows at the end (UTF-8)
    std::vector<std::string> messages;  // message boxes, in order (UTF-8)
    std::optional<float> stored;        // the value stored last, if any
    std::optional<float> storedUpper;   // a band-edge box: the upper edge stored with it
    int changes = 0;                    // change events the chain raised
};

// The change of a box's text to `text` (typed, pasted or assigned), with the
// handler "accepted := 0; validate; if not accepted write the reset text
// (rules.resetText) else store
// the value of the text".  A run whose text a nested run has shortened below
// its position stops its walk there and judges the text as it now stands.
EntryOutcome enterText(std::string_view text, const NumericFieldRules& rules);

// A change the student made to a box holding `before` (typed, pasted,
// dropped): one that puts in a single character runs the chain as
// enterText does.  One that puts in more at once (a paste, a burst of
// characters) is judged once: when the chain would raise any message, only
// its first is given, the box keeps `before` (its last good value) and
// nothing is stored; otherwise it is enterText's outcome.
EntryOutcome enterChange(std::string_view before, std::string_view text, const NumericFieldRules& rules);

// How many characters a change from `before` to `after` puts in: the
// characters of `after` between the part both texts start with and the part
// both end with (code points).
int insertedCharacters(std::string_view before, std::string_view after);

// An entry read whole, for the programs that read a box only when they
// compute: blanks around the number, an optional sign, digits with at most
// one point (or comma, when commaIsPoint) and, when exponent allows it, an
// exponent ("1e3", "2.5E-2"); nothing else.
struct NumberSyntax {
    bool exponent = false;
    bool commaIsPoint = false;
    bool wholeOnly = false;  // a fraction ("1.5") is refused; "2.0" is 2
};
enum class EntryProblem { None, Empty, NotNumber, TooLarge, NotWhole };
struct EntryReading {
    double value = 0;
    EntryProblem problem = EntryProblem::None;
    bool ok() const { return problem == EntryProblem::None; }
};
EntryReading readEntryWhole(std::string_view text, const NumberSyntax& syntax);
// What is wrong with an entry, in words: 'Значение "<caption>" = "<text>":
// <reason>.' (the text cut to 20 characters); empty for EntryProblem::None.
std::string entryProblemMessage(EntryProblem problem, std::string_view caption, std::string_view text);

// The value a handler stores for a text: its leading number (point only) as
// a single; beyond the single range it is an infinity of its sign (which no
// range admits).
float entryValue(std::string_view text);

}  // namespace lab
