// The report from the record: the deviation of every column (with the
// examples of the band edges, the tuning and the powers), the shown rule,
// the captions' formats, the chart's grid and labels at their positions and
// the stored bandwidth against the exact 0.707 crossings.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/VbRuntime.h"
#include "trainers/receivertests/model/ReportTable.h"
#include "trainers/receivertests/tests/model_fixture.h"

using namespace receivertests;

namespace {

// Report cells are indexed by a column's place in columnSpecs, which need not be its enum value.
// Callers use the result as an index unchecked, so the column has to be listed there.
int columnIndex(Column c)
{
    for (int i = 0; i < kColumns; ++i)
        if (columnSpecs()[size_t(i)].column == c)
            return i;
    return -1;
}

}  // namespace

TEST(Report, DeviationRuleOfEveryColumn)
{
    struct Case {
        const char* what;
        Column c;
        double e, p;  // entered, stored expected
        double d;
        int color;
    };
    // Entries are in the student's units and stored values in base units: 200 kHz against 181.7
    // kHz is 18.3 / 181.7 = 10.07 %. Colour 12 marks a deviation over 10 %, colour 10 one within
    // it. In the first case 350 * 100 = 35000 would not fit an int16. Pном is compared in whole
    // numbers: 4.45 counts as 4 and gives 0 %, 4.6 counts as 5 and gives 25 %.
    const Case cases[] = {
        {"edge 500 against 150, no overflow", Column::Fmin, 500, 150, 233.333, 12},
        {"edge 155 against 150", Column::Fmax, 155, 150, 3.333, 10},
        {"tuning 200 kHz against 181700 Hz", Column::Fo, 200, 181700, 10.0715, 12},
        {"tuning 185 kHz", Column::Fo, 185, 181700, 1.816, 10},
        {"Ep in µV against V", Column::Ep, 109, 100e-6, 9.0, 10},
        {"Ep a hair over 10 % (the single 1e-4 V is below 100 µV)", Column::Ep, 110, 100e-6, 10.0, 12},
        {"Sск", Column::Ssk, 30, 27, 11.111, 12},
        {"Sпк self-typed", Column::Spk, 51, 50, 2, 10},
        {"Pном 4.45 against 4.0", Column::Pnom, 4.45, 4.0, 0, 10},
        {"Pном 4.6 against 4.0", Column::Pnom, 4.6, 4.0, 25, 12},
        {"Pмакс 120 against 100", Column::Pmax, 120, 100, 20, 12},
        {"empty box", Column::Kreg, 0, 34.06, 100, 12},
    };
    for (const Case& c : cases) {
        ReceiverRecord r;
        const int k = 2;
        switch (c.c) {
        case Column::Fmin: r.Fmin_E[k] = std::int16_t(c.e), r.Fmin_P[k] = std::int16_t(c.p); break;
        case Column::Fmax: r.Fmax_E[k] = std::int16_t(c.e), r.Fmax_P[k] = std::int16_t(c.p); break;
        case Column::Fo: r.Fo_E[k] = float(c.e), r.Fo_P[k] = float(c.p); break;
        case Column::Ep: r.Ep_E[k] = float(c.e), r.Ep_P[k] = float(c.p); break;
        case Column::Ssk: r.Ssk_E[k] = float(c.e), r.Ssk_P[k] = float(c.p); break;
        // The same types FixBand stores, a double for the entry and a single for the expected
        // value.
        case Column::Spk: r.Spk_E[k].setDouble(c.e), r.Spk_P[k].setSingle(float(c.p)); break;
        case Column::Pnom: r.Pnom_E[k] = float(c.e), r.Pnom_P[k] = float(c.p); break;
        case Column::Pmax: r.Pmax_E[k] = float(c.e), r.Pmax_P[k] = float(c.p); break;
        case Column::Kreg: r.Kreg_E[k] = float(c.e), r.Kreg_P[k] = float(c.p); break;
        default: break;
        }
        EXPECT_NEAR(deviation(r, c.c, k), c.d, 1e-3) << c.what;
        // Eight elements for seven bands; index 0 is unused.
        std::array<std::int16_t, 8> fixed{};
        fixed[k] = 1;
        const ReportFill f = FillReportTable(r, fixed);
        const CellPair& cell = f.cells[size_t(columnIndex(c.c))][k];
        EXPECT_TRUE(cell.shown) << c.what;
        EXPECT_EQ(cell.eColor, c.color) << c.what;
        EXPECT_FALSE(f.MismatchFound);  // outside review
        // The review needs no fixed flags. All the other cells are zero here and hidden, so they
        // must not raise the mismatch, or the cases with colour 10 would fail.
        EXPECT_EQ(FillReportTableReview(r).MismatchFound, c.color == 12) << c.what;
    }
}

TEST(Report, CaptionsAndTheShownRule)
{
    ReceiverRecord r;
    // Stored in Hz but shown in whole kHz, so 181700 becomes "182"; the entry is in kHz already.
    r.Fo_P[1] = 181700, r.Fo_E[1] = 200;
    r.Ssk_P[1] = 45, r.Ssk_E[1] = 45.25f;
    r.Fmin_P[1] = 150, r.Fmin_E[1] = 0;
    r.Ssk_P[2] = 0;  // not above 0: not shown
    std::array<std::int16_t, 8> fixed{};
    fixed[1] = fixed[2] = 1;
    const ReportFill f = FillReportTable(r, fixed);
    const auto& fo = f.cells[size_t(columnIndex(Column::Fo))][1];
    EXPECT_EQ(fo.p, "182");
    EXPECT_EQ(fo.e, "200");
    const auto& ssk = f.cells[size_t(columnIndex(Column::Ssk))][1];
    // The expected value and the entry use different formats. Comparing with vbFormat's own output
    // keeps the decimal separator out of this test.
    EXPECT_EQ(ssk.p, lab::vbFormat(45, "##.#"));
    EXPECT_EQ(ssk.e, lab::vbFormat(45.25, "###.#"));
    const auto& fmin = f.cells[size_t(columnIndex(Column::Fmin))][1];
    EXPECT_EQ(fmin.e, "");  // "##" shows nothing for 0
    // An entry of 0 against 150 deviates by 100 %, so the blank caption still counts as wrong.
    EXPECT_EQ(fmin.eColor, 12);
    const auto& hidden = f.cells[size_t(columnIndex(Column::Ssk))][2];
    EXPECT_FALSE(hidden.shown);
    EXPECT_EQ(hidden.p, "");
    EXPECT_EQ(hidden.e, "");
    // Being hidden does not reset the colour, so the colour alone does not show that a mismatch is
    // visible.
    EXPECT_EQ(hidden.eColor, 12);
    // Not fixed since the power-on: not shown outside review, shown in it.
    fixed[1] = 0;
    EXPECT_FALSE(FillReportTable(r, fixed).cells[size_t(columnIndex(Column::Fo))][1].shown);
    EXPECT_TRUE(FillReportTableReview(r).cells[size_t(columnIndex(Column::Fo))][1].shown);
}

TEST(Report, ReceiverLine)
{
    ReceiverRecord r;
    // Ush is kept in volts and shown in microvolts, hence 5e-6 as 5.
    r.Npr = 2, r.Nfss = 5, r.Ush = 5e-6f;
    const auto line = receiverLine(r);
    EXPECT_EQ(line[0], "Nпр= 2");
    EXPECT_EQ(line[1], "Nфсс= 5");
    EXPECT_EQ(line[2], "Uш=5 мкВ");
}

TEST(Chart, GridAndLabelsAtTheirPositions)
{
    lab::PlotScale plot;
    const FidelityGrid g = DrawFidelityGrid(plot);
    // 40 vertical and 31 horizontal lines.
    ASSERT_EQ(g.grid.size(), 71u);
    const double XL = 7895, YL = 4425;
    const char* freq[] = {"10", "20", "30", "50", "100", "200", "300", "500", "1к", "2к", "3к", "5к", "10к", "50к",
                          "100 к"};
    // The 15 frequency labels come first and the 11 decibel labels after them; the indexes below
    // rely on that order.
    ASSERT_EQ(g.labels.size(), 15u + 11u);
    int n = 0;
    for (const char* t : freq) {
        const auto& l = g.labels[size_t(n++)];
        EXPECT_EQ(l.text, t);
        EXPECT_EQ(l.y, kFidTop + YL + 100);
    }
    // The axis covers four decades, 10 Hz to 100 kHz, so one decade is XL / 4 wide. Labels start
    // 50 units left of their line.
    EXPECT_NEAR(g.labels[14].x, kFidLeft + XL - 50, 1e-9);
    EXPECT_NEAR(g.labels[4].x, kFidLeft + XL / 4 * 1 - 50, 1e-9);  // 100 Hz one decade in
    for (int i = 0; i <= 10; ++i) {
        const auto& l = g.labels[size_t(15 + i)];
        // Steps of 9 dB from -90 at the bottom to 0 at the top; only the top label carries the
        // unit.
        EXPECT_EQ(l.text, lab::vbFormat(-90 + 9 * i, "0.0") + (i == 10 ? " дБ" : ""));
        EXPECT_NEAR(l.y, kFidTop + YL - i * YL / 10 - 100, 1e-9);
        EXPECT_EQ(l.x, kFidLeft - 550);
    }
    // 40 vertical lines at (W0 / 4) log10(10^i j), 31 horizontal every 3 dB.
    const auto* v = std::get_if<lab::DrawLine>(&g.grid[10]);
    ASSERT_TRUE(v);
    // Lines go ten to a decade, so index 10 opens the second one, where log10(10) = 1 puts it a
    // quarter of the width in.
    EXPECT_NEAR(v->x1, 7995 / 4.0, 0.01);  // i = 1, j = 1
    EXPECT_EQ(v->y2, 4325);
    // Index 70 is the last horizontal line, and it falls on the plot's bottom edge.
    const auto* h = std::get_if<lab::DrawLine>(&g.grid[40 + 30]);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->y1, 4325, 0.01);
    EXPECT_EQ(plot.PixelBottom, 4325);
}

TEST(Chart, BandwidthWithinOneStepOfTheExactCrossings)
{
    const auto rows = test::readTable("bandwidth.txt");
    ASSERT_FALSE(rows.empty());
    // The ratio of neighbouring frequencies when four decades are cut into 500 steps, about
    // 1.0186.
    const double ratio = std::pow(10000.0, 1.0 / 500);
    for (const auto& row : rows) {
        ReceiverBench b;
        b.PreselectorQ = std::int16_t(row[0]);
        b.PreselectorCircuits = std::int16_t(row[1]);
        b.IfFilterSections = std::int16_t(row[2]);
        b.IfFrequency = std::int32_t(row[3]);
        // Only band 4 is fixed, so only its curve is drawn and only its bandwidth stored.
        b.BandFixed[4] = 1;
        ReceiverRecord r;
        r.Fo_P[4] = float(row[4]);
        lab::PlotScale& plot = b.Plot;
        // The grid goes first because it writes the scale into b.Plot, which the curves receive
        // with the bench.
        DrawFidelityGrid(plot);
        const lab::Drawing d = DrawFidelityCurves(b, r);
        const double lo = row[5], hi = row[6];
        // Each edge may be found up to one step below its exact crossing. With crossings at 50 and
        // 4000 Hz the upper edge lies between 3927 and 4000 and the lower between 49.1 and 50, so
        // the bandwidth must fall between 3877 and 3950.9.
        EXPECT_GE(r.Band_P[4], hi / ratio - lo - 1e-3) << "f0 " << row[4];
        EXPECT_LE(r.Band_P[4], hi - lo / ratio + 1e-3) << "f0 " << row[4];
        EXPECT_EQ(d.size(), 2u);  // the start point and one curve
        EXPECT_EQ(r.Band_P[1], 0.0f);
    }
}

TEST(Chart, ReviewLoadsTheStoredReceiverAndKeepsTheBandwidth)
{
    ReceiverBench b;
    ReceiverRecord r;
    r.IfHz = 460000, r.Qpch = 50, r.Qpr = 15, r.Npr = 2, r.Nfss = 5;
    // No band is flagged as fixed: in a review a stored tuning is enough to get a curve. Two
    // tunings give two start points and two curves.
    r.Fo_P[2] = 1000000, r.Fo_P[5] = 7150000;
    r.Band_P[2] = 1234;
    const lab::Drawing d = DrawFidelityCurvesReview(b, r);
    EXPECT_EQ(b.IfFrequency, 460000);
    EXPECT_EQ(b.IfFilterSections, 5);
    EXPECT_EQ(d.size(), 4u);
    EXPECT_EQ(r.Band_P[2], 1234.0f);
    // The review does not compute a missing bandwidth, so the saved record stays as it was.
    EXPECT_EQ(r.Band_P[5], 0.0f);
    // A damaged record's receiver (no IF) draws without a fault.
    ReceiverRecord bad;
    bad.Fo_P[1] = 200000;
    EXPECT_NO_THROW(DrawFidelityCurvesReview(b, bad));
}
