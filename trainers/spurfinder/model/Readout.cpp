/*
 * Turns the working point held in SpurState into label texts, the cursor label's text and place,
 * and the caption lines of saved pictures. The two frequency readouts write results back into the
 * state, and SpectralCaptions prints such stored values, so a readout has to run before it with
 * the same choice of unit. The cursor functions only read the state and rely on the plot scale
 * already set for the diagram.
 */
#include "trainers/spurfinder/model/Readout.h"

#include "platform/core/VbRuntime.h"
#include "trainers/spurfinder/model/Formats.h"
#include "trainers/spurfinder/model/Nomogram.h"

namespace spurfinder {

// The higher input frequency is the unit: the oscillator for types 1 and 3, the signal for 2 and
// 4. Type 2 at a = 0.4 gives signal 1, oscillator 0.4 and intermediate 0.6.
FrequencyLabels NormalisedReadout(SpurState& s)
{
    const float a = s.WorkingFrequency;
    if (signalTimesA(s.ConversionType)) {
        s.LoFrequency = 1;
        s.SignalFrequency = a;
    } else {
        s.SignalFrequency = 1;
        s.LoFrequency = a;
    }
    s.IntermediateFrequency = differenceConversion(s.ConversionType) ? 1 - a : 1 + a;
    auto f = [&](float v) { return lab::vbFormat(v, "0.0000", s.DecimalSeparator); };
    return {f(s.IntermediateFrequency), f(s.SignalFrequency), f(s.LoFrequency)};
}

FrequencyLabels DenormalisedReadout(SpurState& s, float fc, const char* pattern)
{
    const float a = s.WorkingFrequency;
    float fg = 0;
    if (!signalTimesA(s.ConversionType))
        fg = a * fc;
    else if (a > 0)
        fg = fc / a;
    // The factor 1 ∓ a is relative to the higher frequency, hence this choice of base: type 1 with
    // a = 0.25 and fc = 100 gives fg = 400 and an intermediate frequency of 300.
    const float fb = signalTimesA(s.ConversionType) ? fg : fc;
    s.SignalFrequency = fc;
    s.IntermediateFrequency = (differenceConversion(s.ConversionType) ? 1 - a : 1 + a) * fb;
    auto kHz = [&](float v) { return lab::vbFormat(v, pattern, s.DecimalSeparator) + " кГц"; };
    return {kHz(s.IntermediateFrequency), kHz(s.SignalFrequency), kHz(fg)};
}

std::optional<std::string> CursorReadoutText(const SpurState& s, double X, bool denormalised, float fc)
{
    // Dividing by PlotRight alone presumes a plot that starts at X = 0, as BuildSpectralDiagram
    // sets it.
    const float x = s.ScaleXMin + (s.ScaleXMax - s.ScaleXMin) * float(X) / float(s.PlotRight);
    if (!denormalised) return formatUpTo4NoZero(x, s.DecimalSeparator);
    // Axis value 1 means Fc for types 2 and 4, but Fc / a for types 1 and 3, which has no value at
    // a = 0.
    float f = 0;
    if (!signalTimesA(s.ConversionType))
        f = fc * x;
    else if (s.WorkingFrequency > 0)
        f = fc * x / s.WorkingFrequency;
    else
        return std::nullopt;
    return formatUpTo4NoZero(f, s.DecimalSeparator) + " кГц";
}

LabelPlace PlaceCursorReadout(const SpurState& s, double X, double Y, double pictureWidth, double labelWidth,
                              double labelHeight)
{
    LabelPlace p{};
    p.left = X <= pictureWidth / 2 ? X + 250 : X - labelWidth - 50;
    if (p.left < s.PlotLeft) p.left = s.PlotLeft;
    // Keeps the label's lower edge from passing PlotBottom.
    p.top = Y < s.PlotBottom - labelHeight ? Y : s.PlotBottom - labelHeight;
    return p;
}

namespace {

std::vector<CaptionLine> firstCaptions(const SpurState& s, const char* title, const std::string& surname,
                                       const std::string& group, const std::string& harmonics)
{
    const float x = s.PlotLeft + 750.0f;
    return {{x, 50, title},
            {x, 250, surname + "; Группа № " + group},
            {x, 450, "Гармоник гетеродина: " + lab::vbStr(s.LoHarmonicCount) + "; гармоник сигнала: " +
                         lab::vbStr(s.SignalHarmonicCount) + harmonics}};
}

}  // namespace

std::vector<CaptionLine> NomogramCaptions(const SpurState& s, const std::string& surname, const std::string& group)
{
    return firstCaptions(s, "Расчет номограммы", surname, group, ";");
}

std::vector<CaptionLine> SpectralCaptions(const SpurState& s, const std::string& surname, const std::string& group,
                                          bool denormalised)
{
    std::vector<CaptionLine> lines = firstCaptions(s, "Расчет спектральной диаграммы", surname, group,
                                                   "; номер рабочей зоны: " + lab::vbStr(s.WorkingZone));
    auto f = [&](float v) { return lab::vbFormat(v, "0.000", s.DecimalSeparator); };
    const std::string unit = denormalised ? " кГц" : "";
    lines.push_back({s.PlotLeft + 750.0f, 650,
                     "Fпч = " + f(s.IntermediateFrequency) + unit + "; рабочая нормированная частота: " +
                         f(s.SignalFrequency) + unit + "; Fг = " + f(s.LoFrequency) + unit + ";"});
    return lines;
}

}  // namespace spurfinder
