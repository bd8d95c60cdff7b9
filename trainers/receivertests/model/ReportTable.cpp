/*
 * Turns the report record into table captions with a pass or fail colour, and into the fidelity
 * chart's grid and curves. Both table entry points share fill, which decides whether a cell shows,
 * formats it and judges the entry; both curve entry points share curves. In ordinary work the
 * curves have to be drawn before the table is filled, because drawing stores Band_P and the Band
 * column stays empty while that is 0. DrawFidelityGrid comes before DrawFidelityCurves on the same
 * plot scale, since it sets the pixel range the curves use.
 */
#include "trainers/receivertests/model/ReportTable.h"

#include <cmath>

#include "platform/core/VbRuntime.h"
#include "shell/core/ReviewValue.h"

namespace receivertests {

const std::array<ColumnSpec, kColumns>& columnSpecs()
{
    static const std::array<ColumnSpec, kColumns> specs = {{
        {Column::Fo, "Label2", "Label20", "###", "##"},
        {Column::Ep, "Label3", "Label4", "###", "##"},
        {Column::Ssk, "Label5", "Label6", "##.#", "###.#"},
        {Column::Szk, "Label7", "Label8", "###.#", "##.#"},
        {Column::Spk, "Label9", "Label10", "##.#", "###.#"},
        {Column::Band, "Label11", "Label12", "##", "##"},
        {Column::Kreg, "Label31", "Label32", "###.#", "###.#"},
        {Column::Fmax, "Label35", "Label36", "##", "##"},
        {Column::Fmin, "Label41", "Label40", "##", "##"},
        {Column::Pnom, "Label46", "Label47", "##", "##"},
        {Column::Pmax, "Label48", "Label49", "##", "##"},
    }};
    return specs;
}

namespace {

double entered(const ReceiverRecord& r, Column c, int k)
{
    switch (c) {
    case Column::Fo: return r.Fo_E[k];
    case Column::Ep: return r.Ep_E[k];
    case Column::Ssk: return r.Ssk_E[k];
    case Column::Szk: return r.Szk_E[k];
    case Column::Spk: return r.Spk_E[k].value;
    case Column::Band: return r.Band_E[k];
    case Column::Kreg: return r.Kreg_E[k];
    case Column::Fmax: return r.Fmax_E[k];
    case Column::Fmin: return r.Fmin_E[k];
    case Column::Pnom: return r.Pnom_E[k];
    case Column::Pmax: return r.Pmax_E[k];
    }
    return 0;
}

// The stored P value of band k, in the record's unit.
double storedExpected(const ReceiverRecord& r, Column c, int k)
{
    switch (c) {
    case Column::Fo: return r.Fo_P[k];
    case Column::Ep: return r.Ep_P[k];
    default: return shownExpected(r, c, k);
    }
}

// Single precision throughout. p must not be 0, which fill ensures by judging only cells with a
// positive P.
float singleDeviation(float e, float p) { return std::fabs(e - p) * 100.0f / p; }

bool isEdge(Column c) { return c == Column::Fmax || c == Column::Fmin; }

}  // namespace

double shownExpected(const ReceiverRecord& r, Column c, int k)
{
    switch (c) {
    case Column::Fo: return r.Fo_P[k] / 1000.0f;
    case Column::Ep: return double(r.Ep_P[k]) * 1e6;
    case Column::Ssk: return r.Ssk_P[k];
    case Column::Szk: return r.Szk_P[k];
    case Column::Spk: return r.Spk_P[k].value;
    case Column::Band: return r.Band_P[k];
    case Column::Kreg: return r.Kreg_P[k];
    case Column::Fmax: return r.Fmax_P[k];
    case Column::Fmin: return r.Fmin_P[k];
    case Column::Pnom: return r.Pnom_P[k];
    case Column::Pmax: return r.Pmax_P[k];
    }
    return 0;
}

// Entry and P value are brought to one unit, then d = |E − P| · 100 / P. Columns differ in
// precision and rounding, so each case keeps its own arithmetic.
double deviation(const ReceiverRecord& r, Column c, int k)
{
    const double e = entered(r, c, k);
    switch (c) {
    case Column::Fmax:
    case Column::Fmin: {
        // The integer difference, multiplied in floating point.
        const double p = c == Column::Fmax ? r.Fmax_P[k] : r.Fmin_P[k];
        // For a lower edge of 145 an entry of 159 gives 14 · 100 / 145 = 9.7 %, and 160 gives 10.3
        // %.
        const double diff = std::fabs(double(std::int32_t(e) - std::int32_t(p)));
        return diff * 100.0 / p;
    }
    case Column::Fo: {
        const float p = r.Fo_P[k] / 1000.0f;
        return singleDeviation(r.Fo_E[k], p);
    }
    case Column::Ep: {
        const double p = double(r.Ep_P[k]) * 1e6;
        return std::fabs(e - p) * 100.0 / p;
    }
    case Column::Spk: {
        const double p = r.Spk_P[k].value;
        return std::fabs(r.Spk_E[k].value - p) * 100.0 / p;
    }
    case Column::Pnom:
    case Column::Pmax: {
        const double p = c == Column::Pnom ? r.Pnom_P[k] : r.Pmax_P[k];
        // The difference is rounded to whole units first. With P = 4 an entry of 4.5 differs by
        // 0.5, which rounds to 0 and gives 0 %; 5.5 differs by 1.5, which rounds to 2 and gives 50
        // %.
        return lab::roundHalfEven(std::fabs(e - p)) * 100.0 / p;
    }
    default:
        return singleDeviation(float(e), float(shownExpected(r, c, k)));
    }
}

namespace {

// fixed is null in review, where the record alone decides which cells appear.
ReportFill fill(const ReceiverRecord& r, const std::array<std::int16_t, 8>* fixed)
{
    ReportFill out;
    const auto& specs = columnSpecs();
    for (int k = 1; k <= 7; ++k) {
        for (int ci = 0; ci < kColumns; ++ci) {
            const ColumnSpec& s = specs[size_t(ci)];
            CellPair& cell = out.cells[size_t(ci)][size_t(k)];
            const double p = shownExpected(r, s.column, k);
            const double e = entered(r, s.column, k);
            const bool damaged =
                lab::isDamagedValue(storedExpected(r, s.column, k)) || lab::isDamagedValue(e);
            // A zero P means nothing was stored. Damaged values pass even when the comparison
            // fails, as it would for a NaN, so the cell shows red instead of vanishing.
            const bool stored = (isEdge(s.column) ? p >= 1 : p > 0) || damaged;
            // In ordinary work a stored value is not enough: the band must still be marked fixed,
            // which keeps an earlier receiver's numbers off the table.
            cell.shown = stored && (!fixed || (*fixed)[size_t(k)] == 1);
            if (!cell.shown) {
                cell.eColor = 12;
                continue;
            }
            // A damaged value in the general number form.
            const auto text = [](double v, const char* format) {
                return lab::isDamagedValue(v) ? lab::vbStr(v) : lab::vbFormat(v, format);
            };
            cell.p = text(p, s.pFormat);
            cell.e = text(e, s.eFormat);
            // Leaves before the judgement: a NaN deviation compares false with 10 and would come
            // out green.
            if (damaged) {
                cell.damaged = out.damaged = true;
                cell.eColor = 12;
                continue;
            }
            cell.deviation = deviation(r, s.column, k);
            // Exactly 10 % still passes: 220 entered for 200 kHz gives 20 · 100 / 200 = 10.
            const bool fails = cell.deviation > 10;
            cell.eColor = fails ? 12 : 10;
            if (!fixed && fails)
                out.MismatchFound = true;
        }
    }
    return out;
}

}  // namespace

ReportFill FillReportTable(const ReceiverRecord& r, const std::array<std::int16_t, 8>& BandFixed)
{
    return fill(r, &BandFixed);
}

ReportFill FillReportTableReview(const ReceiverRecord& r) { return fill(r, nullptr); }

std::array<std::string, 3> receiverLine(const ReceiverRecord& r)
{
    return {"Nпр=" + lab::vbStr(r.Npr), "Nфсс=" + lab::vbStr(r.Nfss),
            "Uш=" + lab::vbFormat(double(r.Ush) * 1e6, "##") + " мкВ"};
}

// ---------------------------------------------------------------- chart

FidelityGrid DrawFidelityGrid(lab::PlotScale& plot)
{
    FidelityGrid g;
    const int W0 = kFidWidth, H0 = kFidHeight;
    const std::int16_t XL = std::int16_t(W0 - 100), YL = std::int16_t(H0);
    // Frequency labels at 10^(i+1) · j Hz. j stops at 9 because j = 10 is the next decade's j = 1
    // and would be printed twice; i = 4 adds only 100 kHz, since its later multiples lie beyond
    // XL. Fifteen positions get a text.
    for (int i = 0; i <= 4; ++i)
        for (int j = 1; j <= 9; ++j) {
            const double x = (XL / 4.0) * std::log10(std::pow(10.0, i) * j);
            if (x > XL)
                continue;
            const double f = std::pow(10.0, i) * 10 * j;
            std::string text;
            if ((f >= 10 && f <= 30) || f == 50 || (f >= 100 && f <= 300) || f == 500)
                text = lab::vbFormat(f, "0");
            else if ((f >= 1000 && f <= 3000) || f == 5000 || f == 10000 || f == 50000)
                text = lab::vbFormat(f / 1000, "0") + "к";
            else if (f == 100000)
                text = "100 к";
            if (!text.empty())
                g.labels.push_back({kFidLeft + x - 50, double(kFidTop + YL + 100), text});
        }
    double v = -90;
    const double step = YL / 10.0;
    // Eleven level labels from −90 at the bottom to 0 at the top, 9 dB and 442.5 twips apart.
    // Steps of 9 are exact in a double, so the comparison with 0 holds.
    for (int n = 0; n <= 10; ++n) {
        const double y = n * step;
        std::string text = lab::vbFormat(v, "0.0");
        if (v == 0)
            text += " дБ";
        g.labels.push_back({double(kFidLeft - 550), kFidTop + YL - y - 100, text});
        v += 9;
    }
    plot.PixelLeft = 0;
    plot.PixelRight = std::int16_t(W0);
    plot.PixelTop = 0;
    plot.PixelBottom = std::int16_t(H0 - 100);
    // Four decades of PixelRight / 4 = 1998.75 twips. Here j runs to 10, so that the last decade
    // gets its closing line at the right edge.
    for (int i = 0; i <= 3; ++i)
        for (int j = 1; j <= 10; ++j) {
            const float x = float((plot.PixelRight / 4.0) * std::log10(std::pow(10.0, i) * j));
            lab::append(g.grid, lab::DrawLine{x, float(plot.PixelTop), x, float(plot.PixelBottom), 6, 1});
        }
    const double dy = (plot.PixelBottom - plot.PixelTop) / 30.0;
    for (int n = 0; n <= 30; ++n) {
        const float y = float(plot.PixelTop + n * dy);
        lab::append(g.grid, lab::DrawLine{float(plot.PixelLeft), y, float(plot.PixelRight), y, 6, 1});
    }
    return g;
}

namespace {

// y of a level in dB; none at or below the bottom (or beyond 16 bits).
std::optional<float> levelY(const lab::PlotScale& plot, double dB)
{
    try {
        const std::int16_t y = plot.ToPixelY(dB);
        if (y >= plot.PixelBottom)
            return std::nullopt;
        return float(y);
    } catch (const lab::ArithmeticError&) {
        return std::nullopt;
    }
}

lab::Drawing curves(ReceiverBench& bench, ReceiverRecord& r, bool review)
{
    lab::Drawing d;
    lab::PlotScale& plot = bench.Plot;
    plot.TimeAxisStart = 10;
    plot.TimeAxisEnd = 100000;
    plot.ValueAxisBottom = -90;
    plot.ValueAxisTop = 0;
    // Equal steps on a logarithmic axis: each multiplies F by 10000^(1/500), about 1.0186, while x
    // grows by 15.99 twips.
    const float ratio = float(std::pow(100000.0 / 10.0, 1.0 / 500.0));
    double prev = 0;
    for (int k = 1; k <= 7; ++k) {
        // Written as a negation so that a NaN in a saved record also skips the band.
        if (review ? !(r.Fo_P[k] > 0) : bench.BandFixed[size_t(k)] == 0)
            continue;
        const float f0 = r.Fo_P[k];
        auto R = [&](float F) { return double(bench.FidelityResponse(F, f0)); };
        const float x0 = float(plot.ToPixelX(10.0f));
        lab::DrawPolyline line{{}, 9, 3};
        // A level beyond the picture's 16 bits (a damaged record's receiver)
        // has no start point; the curve starts at its first visible step.
        float y0 = 0;
        try {
            y0 = float(plot.ToPixelY(20 * std::log10(R(10))));
            lab::append(d, lab::DrawPoint{x0, y0, 0, 3});
            line.points.emplace_back(x0, y0);
        } catch (const lab::ArithmeticError&) {
        }
        float F = 10, x = 0, Flow = 0, Fhigh = 0;
        for (int n = 1; n <= 500; ++n) {
            x += float(plot.PixelRight) / 500.0f;
            const double h = R(F);
            // Flow is the last step on a rising slope at or below 0.707 (−3 dB), Fhigh the last on
            // a falling slope at or above it. For responses 0.70, 0.75, 1, 0.72, 0.69 these are
            // the steps of 0.70 and 0.72. Either stays 0 when no such step occurs.
            if (h > prev && h <= 0.707)
                Flow = F;
            if (h < prev && h >= 0.707)
                Fhigh = F;
            prev = h;
            if (const auto y = levelY(plot, 20 * std::log10(h)))
                line.points.emplace_back(x, *y);
            F *= ratio;
        }
        lab::append(d, std::move(line));
        // A review leaves the saved width alone, so the table judges the number in the file.
        if (!review)
            r.Band_P[k] = Fhigh - Flow;
    }
    return d;
}

}  // namespace

lab::Drawing DrawFidelityCurves(ReceiverBench& bench, ReceiverRecord& r) { return curves(bench, r, false); }

lab::Drawing DrawFidelityCurvesReview(ReceiverBench& bench, ReceiverRecord& r)
{
    lab::PlotScale& plot = bench.Plot;
    plot.PixelLeft = 0;
    plot.PixelRight = std::int16_t(kFidWidth);
    plot.PixelTop = 0;
    plot.PixelBottom = std::int16_t(kFidHeight - 100);
    // The saved receiver replaces the bench's parameters and is not taken out again, so the bench
    // models it from here on.
    bench.IfFrequency = r.IfHz;
    bench.IfCircuitQ = r.Qpch;
    bench.PreselectorQ = r.Qpr;
    bench.PreselectorCircuits = r.Npr;
    bench.IfFilterSections = r.Nfss;
    return curves(bench, r, true);
}

}  // namespace receivertests
