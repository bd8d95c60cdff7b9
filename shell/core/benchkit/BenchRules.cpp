/*
 * Computes what a bench generator and its meters show: level and frequency from a scroll position
 * and multipliers, the texts of such numbers, and the end points of a meter needle. The numeric
 * and text functions for a quantity take the same inputs, and both frequency functions go through
 * bandKHz, so number and caption agree. Nothing is kept between calls, but needleLine may change
 * the reading passed to it.
 */
#include "shell/core/benchkit/BenchRules.h"

#include <cmath>

#include "platform/core/VbRuntime.h"

namespace lab::bench {

std::array<AttenuatorStep, 6> attenuatorSteps(const char* step6Caption)
{
    // The first number of a row times its last grows tenfold from row to row, from 1 to 100000,
    // matching 20 dB of level a step. A changed row has to keep that progression.
    return {{
        {"-80 дБ", "Ослабление сигнала на 80 дБ", 1, 1, 10, 1},
        {"-60 дБ", "Ослабление сигнала на 60 дБ", 1, 10, 100, 10},
        {"-40 дБ", "Ослабление сигнала на 40 дБ", 1, 100, 1000, 100},
        {"-20 дБ", "Ослабление сигнала на 20 дБ", 1, 1000, 10000, 1000},
        {"0 дБ", "Нет ослабления", 10, 1000, 10000, 1000},
        {step6Caption, "Повышение уровня сигнала на 20 дБ", 100, 1000, 10000, 1000},
    }};
}

float generatorLevel(std::int32_t scrollValue, std::int32_t attenuatorMultiplier)
{
    return static_cast<float>(1e-6 * scrollValue * attenuatorMultiplier);
}

std::string levelText(std::int32_t scrollValue, std::int32_t attenuatorMultiplier)
{
    // Widened before the multiplication, since the product of two 32-bit values may not fit in 32
    // bits.
    return vbStr(static_cast<long long>(scrollValue) * attenuatorMultiplier);
}

double bandKHz(const BandRule& rule, std::int32_t scrollValue, std::int32_t bandMultiplier)
{
    return double(scrollValue) * bandMultiplier / rule.divisor;
}

float generatorFrequency(const BandRule& rule, std::int32_t scrollValue, std::int32_t bandMultiplier)
{
    return static_cast<float>(bandKHz(rule, scrollValue, bandMultiplier) * rule.perKHz);
}

std::string frequencyText(const BandRule& rule, std::int32_t scrollValue, std::int32_t bandMultiplier)
{
    return defaultNumberText(bandKHz(rule, scrollValue, bandMultiplier));
}

std::string defaultNumberText(double v, char decimalSeparator)
{
    std::string s = vbStr(v);
    // vbStr gives 0.5 as " .5": the blank goes, a 0 is put before the point, and the separator is
    // replaced last, giving "0,5" for a comma. Likewise "-.5" becomes "-0,5".
    if (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    const std::size_t digits = !s.empty() && s.front() == '-' ? 1 : 0;
    if (s.size() > digits && s[digits] == '.')
        s.insert(digits, 1, '0');
    for (char& c : s)
        if (c == '.')
            c = decimalSeparator;
    return s;
}

std::string defaultNumberText(double v) { return defaultNumberText(v, decimalSeparator()); }

NeedlePivot needlePivot(float dialWidth, float dialHeight)
{
    return {cint(static_cast<float>(dialWidth / 2 - 20)), cint(static_cast<float>(dialHeight + 230))};
}

NeedleLine needleLine(float& reading, float fullScale, float scaleStart, std::int16_t length, NeedlePivot pivot,
                      const NeedleRule& rule)
{
    // Degrees of swing per unit of reading; fullScale must differ from scaleStart.
    const float s = 90.0f / (fullScale - scaleStart);
    const float limit = static_cast<float>(1.1 * fullScale);
    float shown = reading;
    if (shown > limit) {
        shown = limit;
        if (rule.writeBackClip)
            reading = limit;
    }
    NeedleLine line;
    line.Deflection = s * (shown - scaleStart);
    bool moved = false;
    if (rule.leftSwingLimit > 0 && line.Deflection < -rule.leftSwingLimit && shown < 0) {
        line.Deflection = -rule.leftSwingLimit;
        moved = true;
    }
    if (rule.restAtStart) {
        line.Deflection = 0;
        moved = true;
    }
    // Deflection 0 points up and to the left at 45 degrees, 45 straight up, 90 up and to the
    // right. A Deflection changed above must be used here, as the second formula starts again from
    // shown and would ignore the change.
    const double theta = rule.deflectionInSingle || moved
                             ? rule.pi * line.Deflection / 180.0 + rule.pi / 4.0
                             : rule.pi * s * (shown - scaleStart) / 180.0 + rule.pi / 4.0;
    const std::int32_t dx = clng(-std::cos(theta) * length);
    const std::int32_t dy = clng(length * std::sin(theta));
    line.X1 = pivot.X;
    line.Y1 = pivot.Y;
    line.X2 = pivot.X + dx;
    // Y grows downwards, so the needle's height is subtracted.
    line.Y2 = pivot.Y - dy;
    return line;
}

std::string digitalDisplayText(float value, DigitalRule rule)
{
    return digitalDisplayText(value, rule, decimalSeparator());
}

std::string digitalDisplayText(float value, DigitalRule rule, char decimalSeparator)
{
    if (rule == DigitalRule::Formatted)
        return vbFormat(double(value), "0.00000", decimalSeparator).substr(0, 8);
    // Five decimals, read back as a number, shortest form, first 8 characters.
    const double rounded = vbVal(vbFormat(double(value), "0.00000", '.'));
    // For 0.1f the rounding has removed the float's extra digits, so this gives " .1"; the leading
    // blank counts among the 8 characters.
    return vbStr(rounded).substr(0, 8);
}

}  // namespace lab::bench
