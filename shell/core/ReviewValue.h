#pragma once
// A saved entered value as the review of a report shows it.  Filling a
// report part from a record is not typing: no message appears, and a value
// that could never have been typed (not a number, beyond the box's range, or
// refused by the box's validation) is judged failed instead.  No Qt.
#include "shell/core/Check.h"
#include "shell/core/Validation.h"

#include <optional>
#include <string>

namespace lab {

class ReportSession;

struct ReviewedEntry {
    // What the box shows: the display form as the box's validation leaves it
    // for a value that could have been typed, else the general number form.
    std::string text;
    // False for a value that could not have been typed.
    bool typeable = false;
};

ReviewedEntry reviewedEntry(float v, DisplayForm form, const NumericFieldRules& rules, char decimalSeparator);
ReviewedEntry reviewedEntry(float v, DisplayForm form, const NumericFieldRules& rules);

// A band-edge cell's text, "lower-upper", each edge in its display form
// (the upper by its magnitude) or, where that form cannot hold it, in the
// general number form.
std::string bandEdgeText(double lower, double upper, DisplayForm form);
// A saved band-edge pair as the review shows it in its box: the text the
// box's handler would leave, or the general forms for a pair that could not
// have been typed (either edge beyond its range or its form, not a number).
ReviewedEntry reviewedBandEdges(float lower, float upper, DisplayForm form, const NumericFieldRules& rules);

// The display form of a saved value, or nothing where that form cannot hold
// it (not finite, or beyond the integer forms).
std::optional<std::string> displayValueIfAny(float v, DisplayForm form, char decimalSeparator);

// A saved value that no program writes: not a finite number, or beyond the
// single range in which the report cells show and judge it.  The review
// shows its cell red, goes on with the other cells and says once that the
// file is damaged.
bool isDamagedValue(double v);
// That one message, naming the file.
std::string damagedRecordMessage(const std::string& file);
// A review met damaged values: true only the first time for the session's
// file under review (its DamagedValuesReported), when the message is due.
bool noteDamagedValues(ReportSession& session);

// A model parameter as a report part's Label36 shows it: Str(CInt(factor *
// v)), the product in double.  Where CInt cannot hold it (beyond 16 bits,
// not a finite number: a record some other program wrote) the product in
// the general number form instead of an error.
std::string wholeNumberOrGeneral(float v, double factor = 1);

}  // namespace lab
