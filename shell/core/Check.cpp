#include "shell/core/Check.h"

#include "platform/core/VbRuntime.h"

#include <cmath>

namespace lab {

CellVerdict checkCell(double entered, float expected, const CheckRule& rule)
{
    if (!(expected > 0)) return {kColorLightRed, false};
    double d = std::fabs(entered - static_cast<double>(expected));
    d = d * 100 / static_cast<double>(expected);
    const bool beyond = rule.singleDeviation ? cSng(d) > rule.tolerance : !(d <= rule.tolerance);
    if (beyond) return {kColorLightRed, true};
    return {rule.passColor, false};
}

CheckRun checkCells(std::span<const CheckedCell> cells, const CheckRule& rule)
{
    CheckRun run;
    run.colors.reserve(cells.size());
    for (const auto& c : cells) {
        if (!c.compare) {
            run.colors.push_back(-1);
            continue;
        }
        try {
            CellVerdict v = checkCell(c.entered, c.expected, rule);
            run.colors.push_back(v.color);
            run.mismatch = run.mismatch || v.mismatch;
        } catch (const ArithmeticError&) {
            run.failed = true;
            break;
        }
    }
    return run;
}

std::string displayValue(float v, DisplayForm form, char decimalSeparator)
{
    switch (form) {
    case DisplayForm::IntegerSpaced: return vbStr(cint(v));
    case DisplayForm::Integer: return std::to_string(cint(v));
    case DisplayForm::Fixed1: return vbFormat(v, "0.0", decimalSeparator);
    case DisplayForm::Fixed2: return vbFormat(v, "0.00", decimalSeparator);
    case DisplayForm::Fixed3: return vbFormat(v, "0.000", decimalSeparator);
    case DisplayForm::Fixed0: return vbFormat(v, "0", decimalSeparator);
    }
    return {};
}

std::string displayValue(float v, DisplayForm form) { return displayValue(v, form, decimalSeparator()); }

}  // namespace lab
