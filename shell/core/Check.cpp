/*
 * Judges entered values against expected ones by percentage deviation and formats values for
 * display. Single cells and scaled cells both end in one common judgement, the scaled ones after
 * either side has been converted; band edges round their expected value first and compare in
 * double on their own. Arithmetic errors leave these functions as exceptions, except in the run
 * over a list, which turns them into a flag and stops.
 */
#include "shell/core/Check.h"

#include "platform/core/VbRuntime.h"

#include <cmath>

namespace lab {

namespace {

CellVerdict judge(double entered, double expected, const CheckRule& rule)
{
    double base = expected;
    if (rule.zeroExpectedFails && expected == 0) throw DivisionByZeroError("expected value 0");
    if (rule.signedExpected) {
        // The magnitude serves only as the divisor; the difference keeps its signs. Entered -9.5
        // against -10 gives 0.5 * 100 / 10 = 5 percent.
        base = std::fabs(expected);
        if (!(base > 0)) return {rule.nonPositiveColor, false};
    } else if (!(expected > 0)) {
        return {rule.nonPositiveColor, false};
    }
    double d = std::fabs(entered - expected);
    d = d * 100 / base;
    // Rounding to single lets a deviation a hair above 10, such as 10.0000001, become exactly 10
    // and pass. The negated comparison in the double case makes NaN fail.
    const bool beyond = rule.singleDeviation ? cSng(d) > rule.tolerance : !(d <= rule.tolerance);
    if (beyond) return {rule.failColor, true};
    return {rule.passColor, false};
}

}  // namespace

CellVerdict checkCell(double entered, float expected, const CheckRule& rule)
{
    return judge(entered, static_cast<double>(expected), rule);
}

CellVerdict checkScaledCell(float entered, float expected, CellScale scale, ScaledComparison where,
                            const CheckRule& rule)
{
    const double e = entered;
    const double p = expected;
    // With kMilli, 465 against 0.5 compares 465 with 500 here, or 0.465 with 0.5 below: 7 percent
    // either way, apart from rounding.
    if (where == ScaledComparison::InEntryUnit) return judge(e, scale.toEntryUnit(p), rule);
    return judge(scale.toRecordUnit(e), p, rule);
}

double bandEdgeExpected(float expected, CellScale scale)
{
    // With kKilo, 2500 becomes 2.5 and rounds to 2, while 500 becomes 0.5 and rounds to 0, which
    // checkBandEdges treats as not positive.
    return roundHalfEven(scale.toEntryUnit(static_cast<double>(expected)));
}

CellVerdict checkBandEdges(float lowerEntered, float upperEntered, float lowerExpected, float upperExpected,
                           CellScale scale, const CheckRule& rule)
{
    bool nonPositive = false, mismatch = false;
    const auto edge = [&](double entered, float expected) {
        const double p = bandEdgeExpected(expected, scale);
        if (!(p > 0)) {
            nonPositive = true;
            return;
        }
        const double d = std::fabs(entered - p) * 100 / p;
        if (!(d <= static_cast<double>(rule.tolerance))) mismatch = true;
    };
    edge(lowerEntered, lowerExpected);
    edge(std::fabs(static_cast<double>(upperEntered)), upperExpected);
    // A deviating edge outranks a non-positive one, so the flag is not lost when the two edges
    // fail differently.
    if (mismatch) return {rule.failColor, true};
    if (nonPositive) return {rule.nonPositiveColor, false};
    return {rule.passColor, false};
}

CheckRun checkCells(std::span<const CheckedCell> cells, const CheckRule& rule)
{
    CheckRun run;
    run.colors.reserve(cells.size());
    for (const auto& c : cells) {
        if (!c.compare) {
            // The placeholder keeps colors index for index with cells.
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
