#include "trainers/spurfinder/model/Affected.h"

#include "platform/core/VbRuntime.h"

#include <algorithm>
#include <cmath>

namespace spurfinder {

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

std::string formatDigits(double v, std::string_view pattern, char decimalSeparator)
{
    const auto point = pattern.find('.');
    if (point == std::string_view::npos)
        return lab::vbFormat(v, pattern, decimalSeparator);
    const std::string_view frac = pattern.substr(point + 1);
    const std::size_t required = std::min(frac.find_first_not_of('0'), frac.size());
    std::string fixed(pattern.substr(0, point));
    if (frac.empty())
        fixed += ".0";  // the point alone: format with one place, then drop it
    else
        fixed += "." + std::string(frac.size(), '0');
    std::string out = lab::vbFormat(v, fixed, decimalSeparator);
    const auto sep = out.rfind(decimalSeparator);
    if (sep == std::string::npos)
        return out;  // NaN, infinities
    std::size_t keep = out.size();
    while (keep > sep + 1 + required && out[keep - 1] == '0')
        --keep;
    if (frac.empty())
        keep = sep + 1;
    out.resize(keep);
    return out;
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
    return "Частота Fг =" + lab::vbStr(FromHundredths(hscroll3));
}

std::string AffectedLabel(bool isDifference, int n, int m, float LoFrequencyNorm)
{
    const std::string ns = std::to_string(n), ms = std::to_string(m);
    if (isDifference && float(m) * LoFrequencyNorm - 1.0f >= 0.0f)
        return "(" + ms + "Fг-Fпч)/" + ns;
    if (m == 0)
        return "Fпч/" + ns;
    return (isDifference ? "(Fпч-" : "(Fпч+") + ms + "Fг)/" + ns;
}

double AffectedLineHeight(int n, int m)
{
    return 1.75 / (std::log10(std::pow(10.0, n - 1) + n - 1 + m) + 1);
}

namespace {

float sumValue(int n, int m, float fg) { return std::fabs((float(m) * fg + 1.0f) / float(n)); }
float differenceValue(int n, int m, float fg) { return std::fabs((1.0f - float(m) * fg) / float(n)); }

constexpr int kAffectedLineWidth = 4;
constexpr double kMarkerFontSize = 14;
constexpr double kGridFontSize = 10;

// A marker line from 0 to 1.85 at value, in light red, with its label above.
void drawMarker(const PlotScale& p, float value, const char* label, bool labelAtZero,
                std::vector<AffectedItem>& items)
{
    const float x = ToPixelX(p, value);
    if (!(float(p.PlotLeft) <= x && x <= float(p.PlotRight)))
        return;
    const float top = ToPixelY(p, 1.85f);
    items.emplace_back(AffectedLine{x, ToPixelY(p, 0.0f), x, top, kAffectedMarker, kAffectedLineWidth});
    float tx = x;
    const float ty = top - 350.0f;
    items.emplace_back(AffectedTextStyle{kAffectedMarker, kMarkerFontSize});
    if (tx == float(p.PlotRight))
        tx = float(p.PlotRight) - 500.0f;
    if (labelAtZero ? tx >= 0.0f : tx > 0.0f)
        items.emplace_back(AffectedText{tx, ty, label});
}

void drawGrid(const PlotScale& p, char sep, std::vector<AffectedItem>& items)
{
    items.emplace_back(AffectedTextStyle{kAffectedMarker, kGridFontSize});
    const double s = (p.PlotRight - p.PlotLeft) / 10.0;
    float v = p.ScaleXMin;
    const float dv = (p.ScaleXMax - p.ScaleXMin) / 10.0f;
    for (double x = p.PlotLeft; x <= p.PlotRight; x += s) {
        items.emplace_back(AffectedLine{float(x), float(p.PlotBottom), float(x), 0.0f, kAffectedBlack, 1});
        items.emplace_back(AffectedText{float(x), float(p.PlotBottom) - 350.0f, " " + formatDigits(v, "0.####", sep)});
        v += dv;
        if (s <= 0)
            break;
    }
    const double t = (p.PlotBottom - p.PlotTop) / 10.0;
    double w = 2;
    for (double y = p.PlotTop; y <= p.PlotBottom; y += t) {
        items.emplace_back(AffectedLine{float(p.PlotLeft), float(y), float(p.PlotRight), float(y), kAffectedBlack, 1});
        items.emplace_back(AffectedText{50.0f, float(y), " " + formatDigits(w, "0.####", sep)});
        w -= 0.2;
        if (t <= 0)
            break;
    }
}

}  // namespace

void AddAffectedFrequency(SpurState& s, float value, std::int16_t& index, bool isDifference, int n, int m,
                          std::vector<AffectedItem>& items)
{
    const auto stored = s.AffectedFrequencies.begin();
    if (std::any_of(stored, stored + index, [value](float f) { return f - value == 0.0f; }))
        ++s.RepeatCount;
    s.AffectedFrequencies[std::size_t(index)] = value;

    const PlotScale& p = s.AffectedPlot;
    const float x = ToPixelX(p, value);
    if (float(p.PlotLeft) <= x && x <= float(p.PlotRight)) {
        const auto h = static_cast<float>(AffectedLineHeight(n, m));
        items.emplace_back(AffectedLine{x, ToPixelY(p, 0.0f), x, ToPixelY(p, h), kAffectedLine, kAffectedLineWidth});
    }
    s.AffectedLabels[std::size_t(index)] = AffectedLabel(isDifference, n, m, s.LoFrequencyNorm);

    ++index;
    if (p.ScaleXMin <= value && value <= p.ScaleXMax)
        ++s.ShownCount;
    s.AffectedFrequencies.resize(std::size_t(index) + 1);
    s.AffectedLabels.resize(std::size_t(index) + 1);
    s.AffectedFrequencies[std::size_t(index)] = -1.0f;
}

AffectedCalculation Command1_Click(SpurState& s, const AffectedInputs& in)
{
    AffectedCalculation r;
    std::vector<AffectedItem>& items = r.items;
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
    const char sep = in.decimalSeparator;
    r.labels.Label3 = ScaleLabel(p.ScaleXMin, sep);
    r.labels.Label8 = ScaleLabel(s.LoFrequencyNorm, sep);
    r.labels.Label6 = ScaleLabel(p.ScaleXMax, sep);

    ResetAffectedArrays(s);
    std::int16_t index = 0;
    items.emplace_back(AffectedTextStyle{kKeepTextColor, kMarkerFontSize});

    const float fg = s.LoFrequencyNorm;
    s.LargestAffected = 0;
    for (int n = 1; n <= in.SignalHarmonicCount; ++n)
        for (int m = 0; m <= in.LoHarmonicCount; ++m)
            for (const float v : {sumValue(n, m, fg), differenceValue(n, m, fg)})
                if (v > float(s.LargestAffected))
                    s.LargestAffected = lab::clng(v);

    drawMarker(p, 1.0f, "Fпч.н", false, items);
    drawMarker(p, fg, "Fг.н", true, items);

    items.emplace_back(AffectedTextStyle{kKeepTextColor, kMarkerFontSize});
    s.ShownCount = 0;
    s.RepeatCount = 0;
    for (int n = 1; n <= in.SignalHarmonicCount; ++n)
        for (int m = 0; m <= in.LoHarmonicCount; ++m) {
            AddAffectedFrequency(s, sumValue(n, m, fg), index, false, n, m, items);
            AddAffectedFrequency(s, differenceValue(n, m, fg), index, true, n, m, items);
        }

    drawGrid(p, sep, items);

    r.labels.Label16 = lab::vbStr(AffectedCount(s));
    r.labels.Label17 = "Отображено" + lab::vbStr(s.ShownCount);
    r.labels.Label20 = "Повторяющихся комбинаций " + lab::vbStr(s.RepeatCount);
    r.labels.Label18 = "Частота Fг = " + lab::vbStr(lab::vbVal(in.Text7) * in.HScroll3 / 100.0);
    if (in.denormalised)
        r.labels.Label18 += " кГц";
    return r;
}

WindowStart WindowStartChanged(int hscroll1Value, int hscroll2Max, float ScaleXMax)
{
    WindowStart w{};
    w.hscroll2Min = hscroll2Max - hscroll1Value < 2 ? hscroll2Max - 1 : hscroll1Value + 1;
    w.ScaleXMin = FromHundredths(hscroll1Value);
    if (!(w.ScaleXMin < ScaleXMax))
        w.ScaleXMin = static_cast<float>(double(ScaleXMax) - 0.001);
    return w;
}

WindowEnd WindowEndChanged(int hscroll2Value, float ScaleXMin)
{
    WindowEnd w{};
    w.hscroll1Max = hscroll2Value < 2 ? 1 : hscroll2Value - 1;
    w.ScaleXMax = FromHundredths(hscroll2Value);
    if (!(w.ScaleXMax > ScaleXMin))
        w.ScaleXMax = static_cast<float>(double(ScaleXMin) + 0.001);
    return w;
}

int ZoomBarValue(double value, int min, int max)
{
    const int lo = std::min(min, max), hi = std::max(min, max);
    const double scaled = double(static_cast<float>(value) * 100.0f);
    if (!std::isfinite(scaled))
        return scaled > 0 ? hi : lo;
    const double rounded = lab::roundHalfEven(scaled);
    return rounded < lo ? lo : (rounded > hi ? hi : int(rounded));
}

AffectedReadout ReadoutAt(const SpurState& s, float x, bool normalised, const std::string& Text7,
                          const std::string& previousCaption, char decimalSeparator)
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
            r.caption = formatDigits(fif * fi, "0.0000", decimalSeparator) + " кГц";
        }
        break;
    }
    if (!normalised) {
        const float fg = s.LoFrequencyNorm;
        if (std::fabs(u - fg) < 0.005f * fg) {
            r.visible = true;
            r.caption = formatDigits(fg * fif, "0.0000", decimalSeparator) + " кГц";
        }
    }
    return r;
}

ReadoutPlace PlaceReadout(const PlotScale& plot, float x, float y, float labelWidth, float labelHeight,
                          int pictureWidth)
{
    ReadoutPlace p{};
    p.left = x <= pictureWidth / 2.0f ? x + 250.0f : x - labelWidth - 50.0f;
    if (p.left < float(plot.PlotLeft))
        p.left = float(plot.PlotLeft);
    p.top = y >= float(plot.PlotBottom) - labelHeight ? float(plot.PlotBottom) - labelHeight : y;
    return p;
}

std::vector<AffectedCaption> AffectedCaptions(const SpurState& s, const AffectedInputs& in,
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
