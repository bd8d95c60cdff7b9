/*
 * Turns the entry texts into result texts and a drawing list. A calculation checks the entries,
 * converts them to SI, computes the working point, then sets the scale and draws on a copy of the
 * program, which replaces the state only once the plot is complete. Both curves share one sweep:
 * the first pass computes it and the second reads it back. The scale must be set before anything
 * is drawn or the mouse readout is asked for.
 */
#include "trainers/twoportmodel/model/TwoPortProgram.h"

#include <cmath>

#include "platform/core/PlotScale.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/Validation.h"

namespace twoportmodel {

namespace {

// The rows must stay in the order of Box, because entries are looked up by that number. The
// captions also go into the error messages.
const BoxInfo kBoxes[kBoxCount] = {
    {"", ""},
    {"Rг, Ом", "500"},
    {"R11, Ом", "1000"},
    {"S, мСм", "40"},
    {"С11, пФ", "20"},
    {"Сбк, пФ", "20"},
    {"f, кГц", "450"},
    {"Rн, Ом", "10000"},
    {"R22, Ом", "10000"},
    {"Lк, мкГн", "270"},
    {"Cк, пФ", "470"},
    {"Kmin, дБ", "-20"},
    {"Kmax, дБ", "60"},
    {"fmax, кГц", "1000"},
    {"fmin, кГц", "1"},
};

std::string mustBePositive(int box)
{
    return std::string("Значение \"") + kBoxes[box].caption + "\" должно быть больше нуля.";
}

}  // namespace

const BoxInfo& boxInfo(int box) { return kBoxes[box]; }

EntryTexts defaultTexts()
{
    EntryTexts t;
    for (int i = 1; i < kBoxCount; ++i) t[i] = kBoxes[i].defaultText;
    return t;
}

namespace {

// The toolkit's number: a point or a comma, an exponent allowed ("1e3").
const lab::NumberSyntax kSyntax{.exponent = true, .commaIsPoint = true};

// An entry read whole; an empty box reads 0, as the toolkit read it.
lab::EntryReading readEntry(const std::string& text)
{
    lab::EntryReading r = lab::readEntryWhole(text, kSyntax);
    // A blank С11 therefore counts as 0 pF, while a blank Rг passes the syntax check and is
    // refused by the greater-than-zero check.
    if (r.problem == lab::EntryProblem::Empty) r = {0, lab::EntryProblem::None};
    return r;
}

}  // namespace

double entryValue(const std::string& text)
{
    const lab::EntryReading r = readEntry(text);
    // The fallback serves text that readEntry rejects. Form_Load can meet such text, because it
    // sets the scale without calling checkEntries.
    return r.ok() ? r.value : lab::vbValComma(text);
}

// Resistances are inverted here, so checkEntries must have refused zeros first.
Circuit circuitFrom(const EntryTexts& t)
{
    Circuit c;
    c.Gg = 1 / entryValue(t[kRg]);
    c.G11 = 1 / entryValue(t[kR11]);
    c.S = entryValue(t[kS]) / 1000;
    // The default 450 kHz becomes 450 * 6.28 * 1000 = 2826000 rad/s.
    c.w = entryValue(t[kF]) * kTwoPiAsWritten * 1000;
    c.Gn = 1 / entryValue(t[kRn]);
    c.C11 = entryValue(t[kC11]) * 1e-12;
    c.Cbk = entryValue(t[kCbk]) * 1e-12;
    c.G22 = 1 / entryValue(t[kR22]);
    c.Lk = entryValue(t[kLk]) * 1e-6;
    c.Ck = entryValue(t[kCk]) * 1e-12;
    return c;
}

// Scales SI values to the units on the form: Hz to kHz, Be to µS, and Gin and Bin to mS; ReRin and
// ImRin stay in ohms.
ResultTexts resultTexts(const WorkingPoint& r, char sep)
{
    ResultTexts t;
    t.Label24 = lab::vbFormat(r.f0 / 1000, "0.0", sep);
    t.Label23 = lab::vbFormat(1000000 * r.stage.Be, "0.00", sep);
    t.Label4 = lab::vbFormat(r.stage.Kin, "0.000", sep);
    t.Label3 = lab::vbFormat(r.stage.K, "0.000", sep);
    t.Label1 = lab::vbFormat(1000 * r.stage.Gin, "0.000", sep);
    t.Label2 = lab::vbFormat(1000 * r.stage.Bin, "0.000", sep);
    t.Label28 = lab::vbFormat(r.ReRin, "0.000", sep);
    t.Label29 = lab::vbFormat(r.ImRin, "0.000", sep);
    return t;
}

std::optional<std::string> TwoPortProgram::checkEntries(const EntryTexts& t)
{
    // A malformed entry is named as such, before any range.
    for (int box : {kRg, kR11, kS, kF, kC11, kCbk, kRn, kR22, kLk, kCk, kKmin, kKmax, kFmax, kFmin}) {
        const lab::EntryReading r = readEntry(t[box]);
        if (!r.ok()) return lab::entryProblemMessage(r.problem, kBoxes[box].caption, t[box]);
    }
    // The negated comparison also refuses NaN. С11, Сбк and Cк are left out since each may be
    // zero, and the levels since decibels may be negative.
    for (int box : {kRg, kF, kR11, kS, kR22, kLk, kRn, kFmin, kFmax})
        if (!(entryValue(t[box]) > 0)) return mustBePositive(box);
    // Compared as floats because setScale stores floats: 1000 and 1000.00001 kHz differ as doubles
    // but both become 1000000 Hz. An fmin above fmax is accepted and sweeps downwards.
    const float fmin = static_cast<float>(entryValue(t[kFmin]) * 1000);
    const float fmax = static_cast<float>(entryValue(t[kFmax]) * 1000);
    // The sweep is kept in Hz in single precision.
    for (int box : {kFmin, kFmax})
        if (!std::isfinite(box == kFmin ? fmin : fmax))
            return std::string("Значение \"") + kBoxes[box].caption + "\" слишком велико.";
    if (fmin == fmax)
        return std::string("Значения \"fmin, кГц\" и \"fmax, кГц\" должны различаться.");
    // A zero sum would put zero under the root in workingPoint and make f0 infinite.
    if (!(entryValue(t[kCbk]) + entryValue(t[kCk]) > 0))
        return std::string("Сумма Сбк + Cк должна быть больше нуля.");
    const WorkingPoint r = workingPoint(circuitFrom(t));
    if (r.stage.Gin == 0 && r.stage.Bin == 0)
        return std::string("Входная проводимость равна нулю: входное сопротивление не определено.");
    // Covers the working frequency only; the sweep's own values are not checked here.
    for (double v : {r.f0, r.stage.Be, r.stage.Kin, r.stage.K, r.stage.Gin, r.stage.Bin, r.ReRin, r.ImRin})
        if (!std::isfinite(v)) return std::string("При этих значениях результат расчёта не определён.");
    return std::nullopt;
}

lab::PlotScale TwoPortProgram::scale() const
{
    return lab::plotScaleFrom(*this);
}

std::int16_t TwoPortProgram::ToPixelX(float x) const { return scale().ToPixelX(x); }

std::int16_t TwoPortProgram::ToPixelY(double y) const { return scale().ToPixelY(y); }

void TwoPortProgram::setScale(const EntryTexts& t, double picWidth, double picHeight)
{
    PlotLeft = 0;
    PlotRight = lab::cint(picWidth);
    PlotTop = 0;
    // The lowest 100 twips stay outside the plot: a picture 5985 twips high gives PlotBottom 5885.
    PlotBottom = lab::cint(picHeight - 100);
    ScaleYMax = entryValue(t[kKmax]);
    ScaleYMin = entryValue(t[kKmin]);
    ScaleXMin = static_cast<float>(entryValue(t[kFmin]) * 1000);
    ScaleXMax = static_cast<float>(entryValue(t[kFmax]) * 1000);
}

// Gives the readout a scale before the first calculation, as it divides by PlotRight and
// PlotBottom.
void TwoPortProgram::Form_Load(const EntryTexts& t, double picWidth, double picHeight)
{
    setScale(t, picWidth, picHeight);
}

TwoPortProgram::Outcome TwoPortProgram::Command1_Click(const EntryTexts& t, double picWidth,
                                                       double picHeight, char sep)
{
    Outcome out;
    if (auto error = checkEntries(t)) {
        out.error = error;
        return out;
    }
    const Circuit c = circuitFrom(t);
    const WorkingPoint r = workingPoint(c);
    // Work on a copy: a plot that cannot be drawn leaves the old state.
    TwoPortProgram next = *this;
    next.setScale(t, picWidth, picHeight);
    next.Kin = r.stage.Kin;
    next.K = r.stage.K;
    // checkEntries does not compare Kmin with Kmax, so a level range too narrow to convert is
    // reported from here. In both handlers the plot and results are still empty, as drawPlot never
    // returned.
    try {
        out.plot = next.drawPlot(c, sep);
    } catch (const lab::ArithmeticError&) {
        out.error = "Шкала уровней слишком узка для построения графика.";
        return out;
    } catch (const SweepStalled&) {
        out.error = "Диапазон частот слишком узок для построения графика: "
                    "увеличьте разность fmax и fmin.";
        return out;
    }
    *this = next;
    out.results = resultTexts(r, sep);
    return out;
}

lab::Drawing TwoPortProgram::drawPlot(const Circuit& c, char sep)
{
    lab::Drawing d;
    // Room for about 42 grid items and, for each curve, a starting point and about 1001 steps.
    d.reserve(64 + 2 * 1002);
    // Vertical grid: eleven lines, labelled with the frequency in Hz.
    const double dx = (PlotRight - PlotLeft) / 10.0;
    // With the defaults the labels run 1000.0, 100900.0 and so on in steps of 99900 Hz; when fmin
    // exceeds fmax, dv is negative and they fall from left to right.
    float v = ScaleXMin;
    const float dv = (ScaleXMax - ScaleXMin) / 10;
    for (double x = PlotLeft; x <= PlotRight; x += dx) {
        lab::append(d, lab::DrawLine{float(x), float(PlotBottom), float(x), float(PlotTop), 0, 1});
        lab::append(d, lab::DrawText{float(x), float(PlotBottom - 150.0), lab::vbFormat(v, "0.0", sep) + " ",
                                     kForeColor, 0});
        v += dv;
        // In a picture of zero width x would never advance, so the loop stops after one line.
        if (dx == 0) break;
    }
    // Horizontal grid: no line and no label on the bottom edge.
    const double dy = (PlotBottom - PlotTop) / 10.0;
    // With the defaults u falls by 8 from 60, 52 and so on to -12, the last label above the bottom
    // edge.
    double u = ScaleYMax;
    const double du = (ScaleYMax - ScaleYMin) / 10;
    for (double y = PlotTop; y <= PlotBottom; y += dy) {
        if (y < PlotBottom)
            lab::append(d, lab::DrawLine{float(PlotLeft), float(y), float(PlotRight), float(y), 0, 1});
        if (u > ScaleYMin)
            lab::append(d, lab::DrawText{float(PlotLeft), float(y), lab::vbFormat(u, "0.0", sep) + " ", kForeColor, 0});
        u -= du;
        if (dy == 0) break;
    }
    // Starts empty, which tells the first drawCurve call to compute the steps. That call draws
    // Kin, the second draws K.
    std::vector<SweepStep> sweep;
    sweep.reserve(1002);
    drawCurve(d, c, false, sweep);
    drawCurve(d, c, true, sweep);
    return d;
}

void TwoPortProgram::drawCurve(lab::Drawing& d, const Circuit& c, bool through, std::vector<SweepStep>& sweep)
{
    const bool known = !sweep.empty();
    std::size_t i = 0;
    constexpr int w = 4;
    // Also sets the starting position for a line to the edge, in case the first level is off the
    // scale.
    lab::append(d, lab::DrawPoint{float(ToPixelX(ScaleXMin)), float(ToPixelY(0)), kForeColor, w});
    // From 1000 to 1000.001 kHz the step is 0.001 Hz, but floats near 1000000 lie 0.0625 apart, so
    // adding it changes nothing and the sweep is abandoned.
    const float step = (ScaleXMax - ScaleXMin) / 1000;
    const auto more = [&](float f) { return step > 0 ? f <= ScaleXMax : f >= ScaleXMax; };
    for (fs = ScaleXMin; more(fs); fs += step) {
        // A step below the single's resolution at fs would never end the sweep.
        if (fs + step == fs) throw SweepStalled{};
        if (!known) {
            const StagePoint p = stageAt(c, static_cast<double>(fs) * kTwoPiAsWritten);
            Kin = p.Kin;
            K = p.K;
        } else {
            Kin = sweep[i].Kin;
            K = sweep[i].K;
        }
        // The level in decibels: K = 31.192 gives about 29.9 dB, which is a point on a scale of
        // -20 to 60 but a line to the top on one of -5 to 20.
        const double L = 20 * std::log(through ? K : Kin) / std::log(10.0);
        // The index moves on only here, after Kin and K were read from the same step. Both passes
        // visit identical frequencies, so it stays within the vector.
        const float x = known ? sweep[i++].x : ToPixelX(fs);
        if (!known) sweep.push_back({x, Kin, K});
        if (ScaleYMin <= L && L <= ScaleYMax)
            lab::append(d, lab::DrawPoint{x, float(ToPixelY(L)), kCurveColor, w});
        else if (L > ScaleYMax)
            lab::append(d, lab::DrawLineTo{x, float(PlotTop), kCurveColor, w});
        else if (L < ScaleYMin)
            lab::append(d, lab::DrawLineTo{x, float(PlotBottom), kCurveColor, w});
    }
}

Readout TwoPortProgram::PicHighF_MouseMove(double X, double Y, double picWidth, double labelWidth,
                                           double labelHeight, char sep) const
{
    Readout r;
    // Inverse of the plot's level scale: Y = 0 gives Kmax, Y = PlotBottom gives Kmin, and halfway
    // down the defaults give 20 dB.
    const double level = ScaleYMax - (ScaleYMax - ScaleYMin) * Y / PlotBottom;
    const double freq = ((static_cast<double>(ScaleXMax) - ScaleXMin) * X / PlotRight + ScaleXMin) / 1000;
    r.caption = lab::vbFormat(level, "###", sep) + " дБ " + lab::vbFormat(freq, "###", sep) + " кГц";
    // The label changes sides at the middle of the picture: 200 twips right of the pointer, or
    // with its right edge 50 twips left of it.
    r.left = X < picWidth / 2 ? X + 200 : X - labelWidth - 50;
    r.top = Y < PlotBottom - labelHeight ? Y : PlotBottom - labelHeight;
    return r;
}

}  // namespace twoportmodel
