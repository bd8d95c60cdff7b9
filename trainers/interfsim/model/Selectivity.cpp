/*
 * Models how a receiver suppresses a signal and two interferers, and turns the result into a
 * drawing list. recalculate drives it: it copies the panel into stored inputs, derives the
 * frequency plan, sets the geometry and band, then takes the curves from a small cache or a new
 * sweep and adds labels, bars and axes. Later steps read members that earlier ones leave behind,
 * so their order matters, and readout relies on the scale of the last recalculation. Rounding to
 * single at particular steps is part of the result: moving a cast can shift points and change
 * branches.
 */
#include "trainers/interfsim/model/Selectivity.h"

#include "platform/core/BitKey.h"
#include "platform/core/Kept.h"
#include "shell/core/StageAttenuation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace interfsim {

using lab::append;
using lab::DrawLine;
using lab::DrawPoint;
using lab::DrawPolyline;
using lab::DrawText;

// At x = 1 one or more stages give 20·lg √2 ≈ 3.01 dB whatever their number; at x = 2 one stage
// gives 6.99 dB and two give 12.3 dB.
Single FuncY(Single x, int n) { return lab::stagesAttenuationDb(x, n); }

namespace {

Single sng(double v) { return static_cast<Single>(v); }
// db and lin are inverses for voltage ratios: a ratio of 10 is 20 dB. A ratio of 0 gives minus
// infinity, which is why products tests its amplitudes before taking a level.
double db(double ratio) { return 20.0 * std::log10(ratio); }
double lin(double a) { return std::pow(10.0, a / 20.0); }

}  // namespace

const char* const kNonlinearImageHint =
    "Нелинейное поражение по зеркальному каналу должно наблюдаться для частот помехи f1=";
const char* const kNonlinearMainHint =
    "Нелинейное поражение по основному каналу должно наблюдаться для частот помехи f1=";

std::string linearImageHint(Single imageFreq)
{
    return "Линейное поражение по зеркальному каналу должно наблюдаться на частоте fc=" + lab::vbStr(imageFreq) +
           "кГц";
}

// Each value is an F1 for which some product of F1 and F2, or a harmonic of F1 alone (c/2, c/3),
// lands on c. With c = 250 and F2 = 280 the list is 30, 530, 310, 810, 15, 265, 125 and 83.3; for
// 310 the product is 2·280 − 310 = 250.
std::array<Single, 8> hitFrequencies(Single c, Single f2)
{
    return {std::fabs(c - f2),        c + f2,         std::fabs(c - 2.0f * f2), 2.0f * f2 + c,
            std::fabs(c - f2) / 2.0f, (c + f2) / 2.0f, c / 2.0f,                 c / 3.0f};
}

std::string hitList(Single channel, Single f2)
{
    std::string s;
    const auto f = hitFrequencies(channel, f2);
    for (std::size_t i = 0; i < f.size(); ++i) {
        s += lab::vbStr(f[i]);
        s += i + 1 < f.size() ? " кГц, " : " кГц";
    }
    return s;
}

// The stage counts are not read here and keep the values the owner has set. The sensitivity must
// be stored before its level, which is taken from the rounded single: 50 µV gives 20·lg(50e-6 /
// 0.1) ≈ −66.02 dB.
void SelectivityBench::readPanel(const Panel& p)
{
    SensitivityVolts = sng(p.urMicrovolts * 1e-6);
    SensitivityLevelDb = sng(db(static_cast<double>(SensitivityVolts) / 0.1));
    BlockingCoefficient = p.kbl;
    PreselectorF0 = sng(p.f0);
    PreselectorQ = p.q1;
    IntermediateFreq = sng(p.fif);
    // The IF filter's Q becomes a whole number with ties going to even, so 20.5 gives 20 and 21.5
    // gives 22; the preselector's Q keeps its fraction.
    FilterQ = static_cast<int>(lab::roundHalfEven(p.q2));
    InterfererF1 = sng(p.f1);
    InterfererF2 = sng(p.f2);
    SignalFc = sng(p.fc);
    ConversionType = p.conversion;
}

// With f0 = 250 and fif = 465, DownUpper gives an oscillator of 715 and an image of 1180, and Up
// gives 215 and 680. DownLower would need an oscillator of −215, so the plan is marked invalid,
// yet the negative value stays stored.
void SelectivityBench::computePlan(bool trainingChecked)
{
    const Single f0 = PreselectorF0, fif = IntermediateFreq;
    switch (ConversionType) {
    case Conversion::DownUpper:
        LocalOscFreq = f0 + fif;
        ImageFreq = f0 + 2.0f * fif;
        PlanValid = true;
        break;
    case Conversion::DownLower:
        LocalOscFreq = f0 - fif;
        ImageFreq = std::fabs(f0 - 2.0f * fif);
        PlanValid = f0 - fif >= 0.0f;
        break;
    case Conversion::Up:
        LocalOscFreq = fif - f0;
        ImageFreq = LocalOscFreq + fif;
        PlanValid = LocalOscFreq >= 0.0f;
        break;
    }
    // An invalid plan switches the training view off even when the menu is ticked, so the
    // effective curve and the channel labels stay hidden.
    TrainingView = PlanValid && trainingChecked ? -1 : 0;
}

// Zero at f0 and opposite in sign on either side of it. For f0 = 250, Q = 5 and f = 500 the
// detuning is (2 − 0.5)·5 = 7.5, which one stage turns into about 17.6 dB.
double SelectivityBench::x1(double f) const
{
    const double f0 = PreselectorF0;
    return sng((f / f0 - f0 / f) * PreselectorQ);
}

Single SelectivityBench::A1(double f) const
{
    return FuncY(sng(x1(f)), PreselectorStages);
}

Single SelectivityBench::filterDetuning(double g) const
{
    const double fif = IntermediateFreq;
    return sng((g / fif - fif / g) * FilterQ);
}

Single SelectivityBench::A2(double g) const
{
    return FuncY(filterDetuning(g), FilterStages);
}

double SelectivityBench::blockingThreshold() const
{
    return 2.0 * kThermalVoltage * std::sqrt(BlockingCoefficient);
}

double SelectivityBench::nonlinearThreshold() const
{
    return 2.0 * kThermalVoltage * std::sqrt(2.0 * BlockingCoefficient);
}

double SelectivityBench::scaleIf(Single f) const
{
    const double gMinus = std::fabs(f - loPlus());
    // Up conversion uses the sum with the oscillator below f0 + LO and the difference from there
    // on. With f0 = 250 and LO = 215 the border is 465: f = 250 converts to 465.1, f = 500 to
    // 284.9.
    if (ConversionType == Conversion::Up && sng(double(PreselectorF0) + LocalOscFreq) > f)
        return std::fabs(f + loPlus());
    return gMinus;
}

double SelectivityBench::effectiveIf(Single f) const
{
    switch (ConversionType) {
    case Conversion::DownUpper:
        return std::fabs(f - loPlus());
    case Conversion::DownLower:
        if (sng(2.0 * double(IntermediateFreq)) > PreselectorF0) return f + loPlus();
        return std::fabs(f - loPlus());
    case Conversion::Up:
        return scaleIf(f);
    }
    return 0;
}

// Both early exits compare decibels and avoid the power. A NaN level fails every comparison and
// counts as not passing; an infinite limitDb makes the lower bound NaN, so a finite level is left
// to the last line.
bool SelectivityBench::passes(double a, double limit, double limitDb) const
{
    // 10^(a/20) is rounded within an ulp or two: a level more than a
    // billionth of a dB off the limit is decided by the level alone.
    const double margin = 1e-9 * (1.0 + std::fabs(limitDb));
    if (a < limitDb - margin) return true;
    if (a > limitDb + margin) return false;
    return SensitivityVolts * lin(a) < limit;
}

double SelectivityBench::singleSignalOf(Single f, double a1, double a2Minus) const
{
    if (ConversionType != Conversion::Up) return a1 + a2Minus;
    // In Up conversion a signal can reach the IF as a sum or as a difference, and the less
    // suppressed path counts. The cast of a2Minus loses nothing, because both callers pass a value
    // that A2 returned as single.
    const Single plus = A2(std::fabs(f + loPlus()));
    const Single minus = static_cast<Single>(a2Minus);
    return a1 + (plus < minus ? plus : minus);
}

double SelectivityBench::singleSignal(Single f) const
{
    return singleSignalOf(f, A1(f), A2(std::fabs(f - loPlus())));
}

SelectivityBench::Thresholds SelectivityBench::thresholds() const
{
    const double ubl = blockingThreshold(), unl = nonlinearThreshold();
    return {ubl, db(ubl / SensitivityVolts), unl, db(unl / SensitivityVolts)};
}

double SelectivityBench::linearChannelOf(double a1, double a2, const Thresholds& t) const
{
    const double ubl = t.ubl;
    if (passes(a2, ubl, t.ublDb)) return a1 + a2;
    // Past the threshold the filter's share is capped: the expression equals a1 + ublDb, so the
    // result stops growing with a2. With ublDb = 50.3, a1 = 10 and a2 = 80 the channel gives 60.3
    // dB instead of 90.
    return db(lin(a1) * ubl / SensitivityVolts);
}

double SelectivityBench::linearChannel(Single f, double g) const
{
    return linearChannelOf(A1(f), A2(g), thresholds());
}

double SelectivityBench::effective(Single f) const
{
    const Thresholds t = thresholds();
    return effectiveOf(f, A1(f), linearChannelOf(A1(f), A2(effectiveIf(f)), t), t);
}

// Starts from the linear channel and lets each of nine product channels lower the value, so the
// result is a minimum that never exceeds linear. The order of the take calls therefore does not
// affect it.
double SelectivityBench::effectiveOf(Single f, double a1, double linear, const Thresholds& t) const
{
    double e = linear;
    const double unl = t.unl;
    const double unlDb = t.unlDb;
    const double blocked = db(lin(a1) * unl / SensitivityVolts);
    // A channel passed by the IF filter gives a1 + A2 >= a1 + 20·N2·lg|x|
    // (A2 >= 0); a blocked one gives `blocked`.  While `blocked` is no lower
    // than e, a channel whose detuning reaches `far` cannot lower e (the
    // bound allows a millionth for the single rounding of A2).
    const int n2 = FilterStages;
    const double rise = linear - a1;
    // NaN makes the skip test in take false, so with no filter stages every channel is evaluated.
    // A rise of 0 or less gives 0, since no added attenuation can go below a1. For a rise of 50.34
    // dB and ten stages the bound is 10^(50.34 / 200) ≈ 1.79.
    const double far = n2 < 1 ? std::numeric_limits<double>::quiet_NaN()
                       : rise <= 0.0 ? 0.0
                                     : std::pow(10.0, (rise * (1.0 + 1e-6) + 1e-6) / (20.0 * n2)) * (1.0 + 1e-9);
    auto take = [&](double g) {
        const Single x = filterDetuning(g);
        // far comes from the starting value only. It stays valid because e can only fall, so a
        // channel that could not go below linear cannot go below a later e either.
        if (blocked >= e && std::fabs(static_cast<double>(x)) >= far) return;
        const double a2 = FuncY(x, n2);
        const double v = passes(a2, unl, unlDb) ? a1 + a2 : blocked;
        if (v < e) e = v;
    };
    auto converted = [&](double p) {
        if (ConversionType == Conversion::Up && sng(double(PreselectorF0) + LocalOscFreq) > sng(p))
            return p + loPlus();
        return std::fabs(p - loPlus());
    };
    const double F2 = InterfererF2;
    // Both branches below amount to p9 = f + (fi − F2), a shift that carries F2 onto the image
    // frequency: with F2 = 280 and fi = 1180, f = 280 gives 1180.
    const double fi = ImageFreq;
    // Channel 9: the image-channel product of f and F2.
    const double p9 = F2 > fi ? f - std::fabs(fi - F2) : f + std::fabs(fi - F2);
    const bool takesPart = (ConversionType == Conversion::DownUpper && p9 > loPlus()) ||
                           (ConversionType == Conversion::DownLower && p9 < loPlus()) ||
                           (ConversionType == Conversion::Up && p9 > IntermediateFreq);
    // The difference may be negative here, as it is for DownLower. That is harmless because a
    // change of sign in g only flips the sign of the detuning, and the attenuation depends on its
    // square.
    if (takesPart) take(p9 - loPlus());
    const double ff = f;
    take(converted(ff + 2.0 * F2));            // 1
    take(converted(2.0 * ff + F2));            // 6
    take(converted(ff + F2));                  // 2
    take(converted(std::fabs(ff - F2)));       // 3
    take(converted(std::fabs(2.0 * ff - F2))); // 4
    take(converted(std::fabs(ff - 2.0 * F2))); // 5
    take(converted(2.0 * ff));                 // 7
    take(converted(3.0 * ff));                 // 8
    return e;
}

std::vector<SelectivityBench::SweepPoint> SelectivityBench::sweepPoints(const Thresholds& t) const
{
    std::vector<SweepPoint> out;
    const auto fs = sweep();
    out.reserve(fs.size());
    for (Single f : fs) {
        SweepPoint p;
        p.f = f;
        p.a1 = A1(f);
        p.a2 = A2(f);
        const double gMinus = std::fabs(f - loPlus());
        const Single a2Minus = A2(gMinus);
        // Most conversions take the same IF for the scale pass and the
        // effective selectivity's linear channel as for Ess.
        const auto a2At = [&](double g) { return g == gMinus ? a2Minus : A2(g); };
        const double gScale = scaleIf(f), gEffective = effectiveIf(f);
        p.linear = linearChannelOf(p.a1, a2At(gScale), t);
        // The two IFs differ only for DownLower with 2·fif above f0, where effectiveIf adds the
        // oscillator and scaleIf subtracts it. The scale uses linear and the effective curve
        // linearOfE, so they must not be merged.
        p.linearOfE = gEffective == gScale ? p.linear : linearChannelOf(p.a1, a2At(gEffective), t);
        p.single = singleSignalOf(f, p.a1, a2Minus);
        out.push_back(p);
    }
    return out;
}

std::vector<Single> SelectivityBench::sweep() const
{
    std::vector<Single> points;
    const Single delta = (PlotFmax - PlotFmin) / static_cast<Single>(kSweepSteps);
    // Written as a negation so that a NaN step also yields an empty sweep. A band of 100 to 1100
    // gives a step of 2 kHz and 501 points; for other bands the rounding that builds up in f may
    // drop or keep the last one.
    if (!(delta > 0.0f)) return points;
    points.reserve(kSweepSteps + 2);
    for (Single f = PlotFmin; f <= PlotFmax; f = f + delta) points.push_back(f);
    return points;
}

// Amplitudes come from the stored singles, frequencies from the unrounded arguments. With 0.1 V at
// every input and no preselector loss, F1 ± F2 is 0.384·0.01 / 0.02 = 0.192 V, or 5.67 dB, and a
// second harmonic is half of that, −0.35 dB.
std::vector<Product> SelectivityBench::products(double f1, double f2) const
{
    auto amplitude = [&](Single f) { return 0.1 / lin(A1(f)); };
    const double u1 = amplitude(InterfererF1), u2 = amplitude(InterfererF2), uc = amplitude(SignalFc);
    auto level = [](double a) { return db(a / 0.1); };
    std::vector<Product> out;
    const double im2 = kA2 * u1 * u2 / kA1;
    // Products with no amplitude are left out, because their level would be minus infinity.
    if (im2 > 0) {
        out.push_back({kBoxF1minusF2, kBoxN2, std::fabs(f2 - f1), level(im2), 2});
        out.push_back({kBoxF1plusF2, kBoxN2, std::fabs(f2 + f1), level(im2), 2});
    }
    const double fc = SignalFc;
    const double us[3] = {u1, u2, uc};
    const double fs[3] = {std::fabs(f1), std::fabs(f2), fc};
    for (int i = 0; i < 3; ++i) {
        const double h2 = kA2 * us[i] * us[i] / (2.0 * kA1);
        if (h2 > 0) out.push_back({kBox2F, kBoxN2, (i < 2 ? 2.0 * fs[i] : 2.0 * fc), level(h2), 2});
    }
    const double im21 = 3.0 * kA3 * u1 * u1 * u2 / (4.0 * kA1);  // 2F1 and F2
    const double im12 = 3.0 * kA3 * u1 * u2 * u2 / (4.0 * kA1);  // F1 and 2F2
    if (im21 > 0 && im12 > 0) {
        out.push_back({kBoxF1minus2F2, kBoxN3, std::fabs(2.0 * f2 - f1), level(im12), 3});
        out.push_back({kBox2F1minusF2, kBoxN3, std::fabs(2.0 * f1 - f2), level(im21), 3});
        out.push_back({kBoxF1plus2F2, kBoxN3, 2.0 * f2 + f1, level(im12), 3});
        out.push_back({kBox2F1plusF2, kBoxN3, 2.0 * f1 + f2, level(im21), 3});
    }
    for (int i = 0; i < 3; ++i) {
        const double h3 = kA3 * us[i] * us[i] * us[i] / (4.0 * kA1);
        if (h3 > 0) out.push_back({kBox3F, kBoxN3, (i < 2 ? 3.0 * fs[i] : 3.0 * fc), level(h3), 3});
    }
    return out;
}

// Needs Fmax different from Fmin, which recalculate ensures by returning early on an empty band.
// For 100 to 1100 kHz, 600 kHz falls at 6180, the middle of the picture.
Single SelectivityBench::FunXV(Single f) const
{
    const std::int16_t span = static_cast<std::int16_t>(PlotRight - PlotLeft);
    return PlotLeft + (f - PlotFmin) * span / (PlotFmax - PlotFmin);
}

// Twips grow downwards, so PlotDbMin lands on PlotBottom and PlotDbMax on PlotTop; more
// suppression is drawn higher.
Single SelectivityBench::FunYV(Single v) const
{
    return PlotBottom - (v - PlotDbMin) * (PlotBottom - PlotTop) / (PlotDbMax - PlotDbMin);
}

double SelectivityBench::levelScale() const
{
    return (kPictureHeight / 2.0) / SensitivityLevelDb;
}

double SelectivityBench::levelY(double level) const
{
    return kPictureHeight / 2.0 + levelScale() * level;
}

void SelectivityBench::drawCurves(lab::Drawing& d, const std::vector<SweepPoint>& points,
                                  const Thresholds& t) const
{
    auto curve = [&](float startY, int color, auto&& value) {
        // The start dot takes the current ForeColor, not the curve's colour, which is why
        // ForeColor belongs to the cache key.
        append(d, DrawPoint{0.0f, startY, ForeColor, kPen});
        DrawPolyline line{{}, color, kPen};
        line.points.reserve(points.size() + 1);
        line.points.emplace_back(0.0f, startY);
        for (const SweepPoint& p : points) line.points.emplace_back(FunXV(p.f), FunYV(sng(value(p))));
        append(d, std::move(line));
    };
    curve(FunYV(A1(PlotFmin)), kPreselectorColor, [&](const SweepPoint& p) { return p.a1; });
    curve(FunYV(A2(PlotFmin)), kFilterColor, [&](const SweepPoint& p) { return p.a2; });
    curve(PlotBottom, kSelectivityColor, [&](const SweepPoint& p) { return p.single; });
    if (TrainingView != 0) {
        curve(PlotBottom, kEffectiveColor,
              [&](const SweepPoint& p) { return effectiveOf(p.f, p.a1, p.linearOfE, t); });
    } else {
        append(d, DrawPoint{0.0f, static_cast<float>(PlotBottom), ForeColor, kPen});
    }
}

void SelectivityBench::placeChannelLabels(PlotResult& r) const
{
    const double ubl = blockingThreshold();
    const bool shown = TrainingView != 0;
    const double xm = FunXV(PreselectorF0) - 400.0;
    if (xm >= PlotRight || xm <= PlotLeft) {
        // Outside the plot only visibility is set; left stays empty, so no position is reported
        // for the label.
        r.mainLabel.visible = false;
    } else {
        r.mainLabel.left = xm;
        r.mainLabel.visible = shown;
    }
    r.mainLabel.top = FunYV(sng(db(ubl / SensitivityVolts) + A1(PreselectorF0))) - 700.0;

    const double xi = FunXV(ImageFreq) - 600.0;
    if (xi >= PlotRight || xi <= PlotLeft) {
        r.imageLabel.visible = false;
    } else {
        r.imageLabel.left = xi;
        r.imageLabel.visible = shown;
    }
    // An image frequency of 0 (f0 = 2·fпч below the oscillator) has no
    // detuning: the preselector term is taken as 0 dB there.
    const double a1i = ImageFreq != 0.0f ? static_cast<double>(A1(ImageFreq)) : 0.0;
    const double y = FunYV(sng(db(ubl / SensitivityVolts) + a1i));
    r.imageLabel.top = y - 700.0 > PlotTop ? y - 700.0 : static_cast<double>(PlotTop);
}

void SelectivityBench::drawBars(lab::Drawing& d, const Panel& panel) const
{
    const double H = kPictureHeight;
    auto bar = [&](double p, double top, int color) {
        // Band edges are excluded, and the negated form also rejects a NaN frequency.
        if (!(PlotFmin < p && p < PlotFmax)) return;
        if (top >= H) return;  // wholly below the picture
        const float x = FunXV(sng(p));
        append(d, DrawLine{x, static_cast<float>(H), x, static_cast<float>(top), color, kPen});
    };
    const Single inputs[3] = {InterfererF1, InterfererF2, SignalFc};
    for (Single f : inputs) bar(f, H / 2, kInputColor);
    const Single lo = LocalOscFreq;
    const Single order[3] = {SignalFc, InterfererF1, InterfererF2};
    // The converted bar stands at the distance from the oscillator, and its height shows the input
    // after the preselector: 7.56 dB of loss puts the top near 3160 instead of 2835.
    for (Single f : order) bar(std::fabs(lo - f), levelY(-A1(f)), kEffectiveColor);
    bar(lo, H / 2, kFilterColor);

    for (const Product& p : products(panel.f1, panel.f2)) {
        // A product needs two ticks, its own box and the box of its order.
        if (!panel.checks[p.box] || !panel.checks[p.group]) continue;
        const double top = levelY(p.level);
        bar(p.frequency, top, kProductColor);
        const double pi = std::fabs(lo - p.frequency);
        // pi returns to the oscillator frequency when the product is near 0 or twice that
        // frequency. With lo = 715 and a threshold of 2, a product at 1 kHz gives 714 and is
        // dropped, while one at 30 kHz gives 685 and is drawn.
        if (std::fabs(pi - lo) > p.threshold) bar(pi, top, kEffectiveColor);
    }
}

void SelectivityBench::drawAxes(lab::Drawing& d)
{
    const Single fstep = (PlotFmax - PlotFmin) / 20.0f;
    Single number = PlotFmin;
    const double xstep = (PlotRight - PlotLeft) / 20.0;
    // The steps are whole numbers, 12360 / 20 = 618 across and 5570 / 10 = 557 down, so both loops
    // reach their end exactly and give 21 and 11 ticks.
    for (double x = PlotLeft; x <= PlotRight; x += xstep) {
        append(d, DrawLine{float(x), float(PlotBottom), float(x), float(PlotBottom - 50), kTickColor, kPen});
        append(d, DrawText{float(x), float(PlotBottom - 250), " " + lab::vbFormat(number, "0"), kEffectiveColor, 12});
        number = number + fstep;
    }
    const Single dbstep = (PlotDbMax - PlotDbMin) / 10.0f;
    number = PlotDbMax;
    const double ystep = (PlotBottom - PlotTop) / 10.0;
    for (double y = PlotTop; y <= PlotBottom; y += ystep) {
        append(d, DrawLine{float(PlotLeft), float(y), float(PlotLeft + 20), float(y), kTickColor, kPen});
        append(d, DrawText{float(PlotLeft + 20), float(y), " " + lab::vbFormat(number, "0.0"), kEffectiveColor, 12});
        number = number - dbstep;
    }
    // Set after drawing, so it colours the start dots from the next recalculation on. It also
    // changes the cache key once, so the second run redraws its curves even with unchanged inputs.
    ForeColor = kEffectiveColor;
}

// Any value that starts to influence the curves or their dB range must be added here, or an
// outdated drawing will be reused. TrainingView is itself in the key, so the shorter and longer
// forms cannot be confused.
std::vector<std::uint64_t> SelectivityBench::curvesKey() const
{
    std::vector<std::uint64_t> key = lab::bitsOf({PlotFmin, PlotFmax, PreselectorF0, PreselectorQ, IntermediateFreq,
                                                  LocalOscFreq, SensitivityVolts, BlockingCoefficient});
    for (long v : {long(PreselectorStages), long(FilterStages), long(FilterQ), long(ConversionType),
                   long(TrainingView), long(ForeColor), long(PlotLeft), long(PlotRight), long(PlotTop),
                   long(PlotBottom)})
        key.push_back(std::uint64_t(v));
    // The effective selectivity is drawn only in the training view.
    if (TrainingView != 0) {
        key.push_back(lab::bitsOf(InterfererF2));
        key.push_back(lab::bitsOf(ImageFreq));
    }
    return key;
}

// The reference points into the cache, so use it before the next call, which may replace entries.
// On a hit the range members are not touched; the caller has to copy them from the entry.
const SelectivityBench::Curves& SelectivityBench::curves()
{
    constexpr std::size_t kKept = 4;
    std::vector<std::uint64_t> key = curvesKey();
    if (const Curves* kept = lab::findKept(curvesKept_, [&](const Curves& c) { return c.key == key; })) return *kept;
    // The three scale passes: the IF-filter curve, the preselector, the
    // linear channel; the range always holds 0 dB.
    PlotDbMax = PlotDbMin = 0.0f;
    const Thresholds t = thresholds();
    const auto points = sweepPoints(t);
    auto widen = [&](Single v) {
        if (v > PlotDbMax) PlotDbMax = v;
        if (!(v >= PlotDbMin)) PlotDbMin = v;
    };
    // Only these three sets decide the range, and none depends on the training view, so switching
    // that view does not rescale the plot. drawCurves must follow them because FunYV reads the
    // range.
    for (const SweepPoint& p : points) widen(p.a2);
    for (const SweepPoint& p : points) widen(p.a1);
    for (const SweepPoint& p : points) widen(sng(p.linear));
    Curves c{std::move(key), PlotDbMin, PlotDbMax, {}};
    drawCurves(c.items, points, t);
    return lab::newKept(curvesKept_, kKept) = std::move(c);
}

PlotResult SelectivityBench::recalculate(const Panel& panel)
{
    PlotResult r;
    readPanel(panel);
    computePlan(panel.training);

    // Hints and the plan warning.
    r.hintLinearImage.caption = linearImageHint(ImageFreq);
    r.hintNonlinearImage.caption = kNonlinearImageHint;
    r.listImage.caption = hitList(ImageFreq, InterfererF2);
    r.hintNonlinearMain.caption = kNonlinearMainHint;
    r.listMain.caption = hitList(PreselectorF0, InterfererF2);
    if (PlanValid) {
        r.hintLinearImage.visible = panel.training && panel.linearImage;
        r.hintNonlinearImage.visible = r.listImage.visible = panel.training && panel.nonlinearImage;
        r.hintNonlinearMain.visible = r.listMain.visible = panel.training && panel.nonlinearMain;
        r.planWarning.visible = false;
    } else {
        r.hintLinearImage.visible = r.hintNonlinearImage.visible = r.listImage.visible = false;
        r.hintNonlinearMain.visible = r.listMain.visible = false;
        r.planWarning.caption =
            ConversionType == Conversion::DownLower ? kLowerPlanMessage : kUpPlanMessage;
        // With training off the warning's visibility is left unset, although its caption has been
        // filled in.
        if (panel.training) r.planWarning.visible = true;
    }

    // Geometry and the band.
    PlotLeft = 0;
    PlotRight = kPictureWidth;
    PlotTop = 50;
    PlotBottom = kPictureHeight - 50;
    PlotWidth = kPictureWidth;
    PlotFmin = sng(panel.fmin);
    PlotFmax = sng(panel.fmax);
    // By this point the inputs, plan, hints and geometry are already updated, but the drawing, the
    // channel labels and the frequency labels stay empty.
    if (PlotFmin >= PlotFmax) {
        r.emptyBand = true;
        return r;
    }

    const Curves& c = curves();
    // The labels, axes and readout use this range, so it must be restored before they run, above
    // all when the curves came from the cache.
    PlotDbMin = c.dbMin;
    PlotDbMax = c.dbMax;
    // The spare room covers everything added later: 64 axis items and at most 31 bars, seven fixed
    // ones and two for each of twelve products.
    r.drawing.reserve(c.items.size() + 128);
    r.drawing.assign(c.items.begin(), c.items.end());
    r.curveItems = r.drawing.size();
    placeChannelLabels(r);
    drawBars(r.drawing, panel);
    drawAxes(r.drawing);

    // The frequency labels under the picture.
    auto place = [&](LabelState& l, double text, Single stored) {
        const Single v = sng(text);
        if (PlotFmin < v && v < PlotFmax) {
            l.visible = true;
            // These labels sit on the form, so the picture's own offset is added: 310 kHz in a
            // band of 100 to 1100 gives 2790 + 2595.6.
            l.left = kPictureLeft + static_cast<double>(FunXV(stored));
        } else {
            l.visible = false;
            l.left = PlotLeft;
        }
    };
    place(r.f1Label, panel.f1, InterfererF1);
    place(r.f2Label, panel.f2, InterfererF2);
    place(r.fcLabel, panel.fc, SignalFc);
    return r;
}

// Inverts the plot mappings, FunYV for attenuation and levelY for levels: y = 2835 reads 0 dB and
// y = 5670 reads the sensitivity level. The label goes right of the cursor in the left half and
// left of it otherwise, and its top is held above PlotBottom by its own height.
SelectivityBench::Readout SelectivityBench::readout(double x, double y, bool attenuation, double labelWidth,
                                                    double labelHeight) const
{
    double level;
    if (attenuation)
        level = PlotDbMin + (PlotBottom - y) * (PlotDbMax - PlotDbMin) / (PlotBottom - PlotTop);
    else
        level = (2.0 * y / kPictureHeight - 1.0) * SensitivityLevelDb;
    const double f = PlotFmin + (double(PlotFmax) - PlotFmin) * x / PlotWidth;
    Readout r;
    r.caption = lab::vbFormat(level, "##.#") + "дБ " + lab::vbFormat(f, "###") + "кГц";
    r.left = x < kPictureWidth / 2.0 ? x + 200.0 : x - labelWidth - 50.0;
    r.top = y < PlotBottom - labelHeight ? y : PlotBottom - labelHeight;
    return r;
}

}  // namespace interfsim
