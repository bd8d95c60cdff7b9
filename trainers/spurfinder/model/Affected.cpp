/*
 * Computes the affected frequencies of each harmonic pair, keeps them in the shared SpurState and
 * turns them into a drawing, label texts, a pointer readout and captions. Command1_Click comes
 * first: it sets the plot scale, empties the two parallel arrays and passes each value to
 * AddAffectedFrequency, which stores, counts and draws it. ReadoutAt and AffectedCaptions later
 * read what that run left in the state. The arrays hold one spare element behind the stored
 * values, which AffectedCount leaves out. The scroll bar helpers keep the window's start below its
 * end.
 */
#include "trainers/spurfinder/model/Affected.h"

#include "platform/core/VbRuntime.h"

#include <algorithm>
#include <cmath>

namespace spurfinder {

// Works as the inverse of the plot's x mapping because Command1_Click sets PlotLeft to 0.
// PlotRight must not be zero, which HasAffectedScale tells beforehand. With a window of 0 to 2 and
// PlotRight 13595, x = 6797.5 gives 1.
float WindowValueAt(const PlotScale& p, float x)
{
    return p.ScaleXMin + (p.ScaleXMax - p.ScaleXMin) * x / float(p.PlotRight);
}

bool HasAffectedScale(const SpurState& s) { return s.AffectedPlot.PlotRight > s.AffectedPlot.PlotLeft; }

int AffectedCount(const SpurState& s) { return std::max(0, int(s.AffectedFrequencies.size()) - 1); }

void ResetAffectedArrays(SpurState& s)
{
    s.AffectedFrequencies.assign(1, 0.0f);
    s.AffectedLabels.assign(1, std::string());
}

float FromHundredths(int value) { return float(value) / 100.0f; }

std::string ScaleLabel(float v, char decimalSeparator)
{
    return "= " + lab::vbFormat(v, "0.000", decimalSeparator);
}

std::string ModeSwitchLabel18(int hscroll3, const std::string& Text7, bool denormalised)
{
    if (denormalised)
        return "Частота Fг =" + lab::vbStr(lab::vbVal(Text7) * hscroll3 / 100.0) + " кГц";
    return "Частота Fг =" + lab::vbStr(hscroll3 / 100.0);  // an integer quotient: double
}

// The stored value is absolute, so the label writes the difference in the order that is not
// negative. At Fг.н = 0.75 and n = 1, m = 2 gives 1.5 - 1 >= 0 and "(2Fг-Fпч)/1", while m = 1
// gives "(Fпч-1Fг)/1".
std::string AffectedLabel(bool isDifference, int n, int m, float LoFrequencyNorm)
{
    const std::string ns = std::to_string(n), ms = std::to_string(m);
    if (isDifference && float(m) * LoFrequencyNorm - 1.0f >= 0.0f)
        return "(" + ms + "Fг-Fпч)/" + ns;
    if (m == 0)
        return "Fпч/" + ns;
    return (isDifference ? "(Fпч-" : "(Fпч+") + ms + "Fг)/" + ns;
}

// Higher combinations get shorter lines: (1, 0) gives lg 1 = 0 and height 1.75, (1, 9) gives lg 10
// = 1 and height 0.875.
double AffectedLineHeight(int n, int m)
{
    return 1.75 / (std::log10(std::pow(10.0, n - 1) + n - 1 + m) + 1);
}

namespace {

float sumValue(int n, int m, float fg) { return std::fabs((float(m) * fg + 1.0f) / float(n)); }
float differenceValue(int n, int m, float fg) { return std::fabs((1.0f - float(m) * fg) / float(n)); }

constexpr int kAffectedLineWidth = 4;
constexpr double kGridFontSize = 10;

// A marker line from 0 to 1.85 at value, in light red, with its label above.
void drawMarker(const PlotScale& p, float value, const char* label, bool labelAtZero,
                Drawing& items)
{
    const float x = ToPixelX(p, value);
    if (!(float(p.PlotLeft) <= x && x <= float(p.PlotRight)))
        return;
    lab::append(items, DrawLine{x, ToPixelY(p, 0.0f), x, ToPixelY(p, 1.85f), kLightRed, kAffectedLineWidth});
    appendLineLabel(items, p, value, 1.85f, label, kLightRed, labelAtZero);
}

}  // namespace

void AddAffectedFrequency(SpurState& s, float value, std::int16_t& index, bool isDifference, int n, int m,
                          Drawing& items)
{
    const auto stored = s.AffectedFrequencies.begin();
    // Only the entries before index are compared, so the spare element cannot count as a repeat.
    // One match is enough: three equal values add 2. With m = 0 sum and difference are both 1/n,
    // so the second of them is a repeat.
    if (std::any_of(stored, stored + index, [value](float f) { return f - value == 0.0f; }))
        ++s.RepeatCount;
    s.AffectedFrequencies[std::size_t(index)] = value;

    const PlotScale& p = s.AffectedPlot;
    const float x = ToPixelX(p, value);
    if (float(p.PlotLeft) <= x && x <= float(p.PlotRight)) {
        const auto h = static_cast<float>(AffectedLineHeight(n, m));
        lab::append(items, DrawLine{x, ToPixelY(p, 0.0f), x, ToPixelY(p, h), kDarkYellow, kAffectedLineWidth});
    }
    s.AffectedLabels[std::size_t(index)] = AffectedLabel(isDifference, n, m, s.LoFrequencyNorm);

    ++index;
    if (p.ScaleXMin <= value && value <= p.ScaleXMax)
        ++s.ShownCount;
    // Growing by one keeps the next call's write at index in range; the -1 in the spare element
    // differs from the stored values, which are absolute.
    s.AffectedFrequencies.resize(std::size_t(index) + 1);
    s.AffectedLabels.resize(std::size_t(index) + 1);
    s.AffectedFrequencies[std::size_t(index)] = -1.0f;
}

AffectedCalculation Command1_Click(SpurState& s, const AffectedInputs& in)
{
    AffectedCalculation r;
    Drawing& items = r.items;
    PlotScale& p = s.AffectedPlot;
    p.PlotLeft = 0;
    p.PlotRight = lab::cint(in.pictureWidth - 250);
    p.PlotTop = 0;
    p.PlotBottom = lab::cint(in.pictureHeight);
    p.ScaleYMin = 0;
    p.ScaleYMax = 2;
    p.ScaleXMin = FromHundredths(in.HScroll1);
    p.ScaleXMax = FromHundredths(in.HScroll2);
    s.LoFrequencyNorm = FromHundredths(in.HScroll3);
    const char sep = s.DecimalSeparator;
    r.labels.Label3 = ScaleLabel(p.ScaleXMin, sep);
    r.labels.Label8 = ScaleLabel(s.LoFrequencyNorm, sep);
    r.labels.Label6 = ScaleLabel(p.ScaleXMax, sep);

    // AddAffectedFrequency writes at index before it grows the arrays, so they must already hold
    // one element when index starts at 0.
    ResetAffectedArrays(s);
    std::int16_t index = 0;

    const float fg = s.LoFrequencyNorm;
    s.LargestAffected = 0;
    for (int n = 1; n <= in.SignalHarmonicCount; ++n)
        for (int m = 0; m <= in.LoHarmonicCount; ++m)
            for (const float v : {sumValue(n, m, fg), differenceValue(n, m, fg)})
                if (v > float(s.LargestAffected))
                    s.LargestAffected = lab::clng(v);

    drawMarker(p, 1.0f, "Fпч.н", false, items);
    drawMarker(p, fg, "Fг.н", true, items);

    s.ShownCount = 0;
    s.RepeatCount = 0;
    for (int n = 1; n <= in.SignalHarmonicCount; ++n)
        for (int m = 0; m <= in.LoHarmonicCount; ++m) {
            AddAffectedFrequency(s, sumValue(n, m, fg), index, false, n, m, items);
            AddAffectedFrequency(s, differenceValue(n, m, fg), index, true, n, m, items);
        }

    // Comes last so that the final text drawn is a 10-point light red grid label: the captions of
    // a saved picture are printed in the colour and size it leaves.
    appendGrid(items, p, 350, kGridFontSize, s.DecimalSeparator);

    r.labels.Label16 = lab::vbStr(AffectedCount(s));
    r.labels.Label17 = "Отображено" + lab::vbStr(s.ShownCount);
    r.labels.Label20 = "Повторяющихся комбинаций " + lab::vbStr(s.RepeatCount);
    r.labels.Label18 = "Частота Fг = " + lab::vbStr(lab::vbVal(in.Text7) * in.HScroll3 / 100.0);
    if (in.denormalised)
        r.labels.Label18 += " кГц";
    return r;
}

// The result stays below the bar's maximum: with hscroll2Max = 200 a start of 150 gives 151, while
// 199 and 200 both give 199.
int WindowEndMinimum(int hscroll1Value, int hscroll2Max)
{
    return hscroll2Max - hscroll1Value < 2 ? hscroll2Max - 1 : hscroll1Value + 1;
}

float WindowStartValue(int hscroll1Value, float ScaleXMax)
{
    const float v = FromHundredths(hscroll1Value);
    return v < ScaleXMax ? v : static_cast<float>(double(ScaleXMax) - 0.001);
}

int WindowStartMaximum(int hscroll2Value) { return hscroll2Value < 2 ? 1 : hscroll2Value - 1; }

float WindowEndValue(int hscroll2Value, float ScaleXMin)
{
    const float v = FromHundredths(hscroll2Value);
    return v > ScaleXMin ? v : static_cast<float>(double(ScaleXMin) + 0.001);
}

int ZoomBarValue(double value, int min, int max)
{
    const int lo = std::min(min, max), hi = std::max(min, max);
    const double scaled = double(static_cast<float>(value) * 100.0f);
    // Infinities and NaN are settled before the conversion to int, which is undefined for them;
    // NaN fails the comparison and takes the lower bound.
    if (!std::isfinite(scaled))
        return scaled > 0 ? hi : lo;
    const double rounded = lab::roundHalfEven(scaled);
    return rounded < lo ? lo : (rounded > hi ? hi : int(rounded));
}

AffectedReadout ReadoutAt(const SpurState& s, float x, bool normalised, const std::string& Text7,
                          const std::string& previousCaption)
{
    AffectedReadout r{false, previousCaption};
    const double fif = lab::vbVal(Text7);
    const float u = WindowValueAt(s.AffectedPlot, x);
    const float right = float(s.AffectedPlot.PlotRight);
    if (normalised)
        r.caption.clear();
    const int count = AffectedCount(s);
    const std::vector<float>& f = s.AffectedFrequencies;
    for (int i = 0; i < count; ++i) {
        const float fi = f[std::size_t(i)];
        // The tolerance narrows from left to right: 5 % of fi at x = 0 (1 / 0.1 × 0.005), about
        // 0.45 % at PlotRight (1 / 1.1 × 0.005). For fi = 0 it is 0, which the strict comparison
        // could never meet, so a zero frequency is matched within 50 twips of the left edge
        // instead.
        const float tol = right / (0.1f * right + x) * 0.005f * fi;
        const bool match = (fi > 0.0f && std::fabs(u - fi) < tol) || (fi == 0.0f && x < 50.0f);
        if (!match) {
            r.visible = false;
            r.caption.clear();
            continue;
        }
        r.visible = true;
        if (normalised) {
            for (int j = 0; j < count; ++j)
                if (f[std::size_t(j)] == fi)
                    r.caption += s.AffectedLabels[std::size_t(j)] + "; ";
        } else {
            r.caption = lab::vbFormat(fif * fi, "0.0000", s.DecimalSeparator) + " кГц";
        }
        // The first match in storage order wins, even if a later frequency lies nearer; going on
        // would clear its caption at the next miss.
        break;
    }
    if (!normalised) {
        const float fg = s.LoFrequencyNorm;
        // Checked after the loop, so near Fг.н its own value replaces an affected frequency
        // already found.
        if (std::fabs(u - fg) < 0.005f * fg) {
            r.visible = true;
            r.caption = lab::vbFormat(fg * fif, "0.0000", s.DecimalSeparator) + " кГц";
        }
    }
    return r;
}

ReadoutPlace PlaceReadout(const PlotScale& plot, float x, float y, float labelWidth, float labelHeight,
                          int pictureWidth)
{
    ReadoutPlace p{};
    // x = 10000 lies in the right half of a 13845 wide picture, so a 2000 wide label starts at
    // 7950 and ends 50 twips before the pointer.
    p.left = x <= pictureWidth / 2.0f ? x + 250.0f : x - labelWidth - 50.0f;
    if (p.left < float(plot.PlotLeft))
        p.left = float(plot.PlotLeft);
    p.top = y >= float(plot.PlotBottom) - labelHeight ? float(plot.PlotBottom) - labelHeight : y;
    return p;
}

std::vector<CaptionLine> AffectedCaptions(const SpurState& s, const AffectedInputs& in,
                                          const std::string& surname, const std::string& group,
                                          const std::string& label16Caption)
{
    const float x = float(s.AffectedPlot.PlotLeft) + 750.0f;
    std::string harmonics = "Гармоник гетеродина: " + lab::vbStr(in.LoHarmonicCount) +
                            "; гармоник сигнала: " + lab::vbStr(in.SignalHarmonicCount) + "; Fпч = " + in.Text7;
    if (in.denormalised)
        harmonics += " кГц; Fг = " + lab::vbStr(lab::vbVal(in.Text7) * in.HScroll3 / 100.0) + " кГц;";
    else
        harmonics += "; Fг = " + lab::vbStr(s.LoFrequencyNorm);
    return {
        {x, 50, "Расчет комбинационных составляющих и пораженных частот"},
        {x, 250, surname + "; Группа № " + group},
        {x, 450, harmonics},
        {x, 650, "число пораженных частот " + label16Caption + "; отображено: " + lab::vbStr(s.ShownCount) +
                     "; повторяющихся комбинаций: " + lab::vbStr(s.RepeatCount)},
    };
}

}  // namespace spurfinder
