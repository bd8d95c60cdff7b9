/*
 * Turns saved values into the text their boxes would show and tells whether that text could have
 * been typed. A value must have a display form, lie within the box's range and pass through
 * enterText, the chain that typing runs, without a message; failing any of these it is shown in
 * vbStr's general form. Band edges take the same path as one joined text. Apart from
 * noteDamagedValues, which sets a flag in the session, the functions keep no state.
 */
#include "shell/core/ReviewValue.h"

#include "platform/core/VbRuntime.h"
#include "shell/core/ReportSession.h"

#include <cmath>
#include <limits>

namespace lab {

std::optional<std::string> displayValueIfAny(float v, DisplayForm form, char decimalSeparator)
{
    if (!std::isfinite(v)) return std::nullopt;
    try {
        return displayValue(v, form, decimalSeparator);
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

ReviewedEntry reviewedEntry(float v, DisplayForm form, const NumericFieldRules& rules, char decimalSeparator)
{
    const std::optional<std::string> shown = displayValueIfAny(v, form, decimalSeparator);
    if (shown && rules.min <= v && v <= rules.max) {
        // As the box's validation leaves the text (a comma becomes a point);
        // a message there would mean the value could not have been typed.
        EntryOutcome typed = enterText(*shown, rules);
        if (typed.messages.empty()) return {std::move(typed.text), true};
    }
    return {vbStr(v), false};
}

namespace {
std::string edgeText(double v, DisplayForm form)
{
    // Converting a double beyond the float range is undefined, so the bound is tested before the
    // cast; NaN fails the comparison too and takes the general form.
    const std::optional<std::string> shown =
        std::fabs(v) <= 3.4e38 ? displayValueIfAny(static_cast<float>(v), form, decimalSeparator()) : std::nullopt;
    return shown ? *shown : vbStr(v);
}
}  // namespace

std::string bandEdgeText(double lower, double upper, DisplayForm form)
{
    return edgeText(lower, form) + "-" + edgeText(std::fabs(upper), form);
}

ReviewedEntry reviewedBandEdges(float lower, float upper, DisplayForm form, const NumericFieldRules& rules)
{
    const float magnitude = std::fabs(upper);
    const std::optional<std::string> lo = displayValueIfAny(lower, form, decimalSeparator());
    const std::optional<std::string> up = displayValueIfAny(magnitude, form, decimalSeparator());
    // With rules not made by rulesBandEdges, upperMax stays at its default 0, which refuses every
    // upper edge but 0.
    if (lo && up && rules.min <= lower && lower <= rules.max && rules.min <= magnitude && magnitude <= rules.upperMax) {
        EntryOutcome typed = enterText(*lo + "-" + *up, rules);
        if (typed.messages.empty()) return {std::move(typed.text), true};
    }
    return {vbStr(lower) + "-" + vbStr(magnitude), false};
}

// Negated so that NaN, which fails the comparison, counts as damaged along with infinities and
// doubles above the float maximum.
bool isDamagedValue(double v) { return !(std::fabs(v) <= std::numeric_limits<float>::max()); }

std::string damagedRecordMessage(const std::string& file)
{
    return "Файл отчёта повреждён: " + file + " — значения, которые нельзя проверить, показаны красным.";
}

bool noteDamagedValues(ReportSession& session)
{
    if (session.DamagedValuesReported) return false;
    session.DamagedValuesReported = true;
    return true;
}

std::string wholeNumberOrGeneral(float v, double factor)
{
    const double x = factor * static_cast<double>(v);
    try {
        return vbStr(cint(x));
    } catch (const ArithmeticError&) {
        return vbStr(x);
    }
}

ReviewedEntry reviewedEntry(float v, DisplayForm form, const NumericFieldRules& rules)
{
    return reviewedEntry(v, form, rules, decimalSeparator());
}

}  // namespace lab
