// Expected values of the six tables: the band-edge sweep, each table's rule
// on a fixed instance, and that only the column of the current switches is
// written.
#include <gtest/gtest.h>

#include <vector>

#include "trainers/bandpassamps/model/ExpectedValues.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/tests/model_fixture.h"

namespace {

using bandpassamps::ExpectedValues;
using bandpassamps::Ifamp;
using bandpasstest::clickTo;
using lab::VbArray;

// The fixed draws make the instance repeatable. Callers set the switches first and then call
// FindResonances, since tables 1, 2, 3, 5 and 6 are checked against the maxima and minima it
// stores for the current switches.
Ifamp bench(const std::vector<double>& draws = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5})
{
    Ifamp m = bandpasstest::poweredOn(draws);
    m.GeneratorLevel = 0.01f;
    return m;
}

// Tests fill with -1, which is neither a frequency nor a cleared 0, so an untouched cell can be
// told from one that was written.
template <int N>
VbArray<float, N> filled(float v)
{
    VbArray<float, N> a;
    a.v.fill(v);
    return a;
}

// The stored lower edge: gain at or below X there, above X at the next point.
void expectLowerEdge(const Ifamp& m, float fe, double X)
{
    // Both checks are needed: on the rising slope any point further out also has a gain below X,
    // and only the second check pins the edge to within one step of the crossing. StageGain
    // follows the current switches, so m must still be set as it was when the table was computed.
    EXPECT_LE(double(m.StageGain(fe)), X) << "at " << fe;
    EXPECT_GT(double(m.StageGain(fe + bandpassamps::kSweepStep)), X) << "after " << fe;
}

// The stored upper edge: at or above X there, below X at the next point.
void expectUpperEdge(const Ifamp& m, float fe, double X)
{
    // The mirror case on the falling slope. Here the stored point still has the gain X or more, so
    // an upper edge lies just inside the band, while a lower edge lies at or just outside it.
    EXPECT_GE(double(m.StageGain(fe)), X) << "at " << fe;
    EXPECT_LT(double(m.StageGain(fe + bandpassamps::kSweepStep)), X) << "after " << fe;
}

TEST(ModelExpected, SweepPointsFollowSinglePrecisionAddition)
{
    // The gain function records each frequency it is asked for, which exposes the sweep's own
    // points. It returns a constant 1, above the 0.5 level everywhere, so the upper edge is never
    // closed by a falling gain.
    std::vector<float> pts;
    auto K = [&](const float& f) {
        pts.push_back(f);
        return 1.0f;
    };
    float edge = -1;
    const bandpassamps::BandEdgeRule upper[] = {{true, 0.5, 100.0f, &edge, nullptr}};
    const int n = bandpassamps::SweepBandEdgesOf(K, 1.0f, upper);
    // Worked out with float32 sums: 49 875 points, drifting from tenths.
    EXPECT_EQ(n, 49875);
    ASSERT_EQ(pts.size(), 49875u);
    EXPECT_EQ(pts.front(), 10.0f);
    // Exact steps of 0.1 from 10 would give 200 here, since 10 + 1900 * 0.1 = 200. Replacing the
    // running sum by a multiplication would shift the points and their count, and with them the
    // stored edges.
    EXPECT_EQ(pts[1900], 200.0030059814453f);
    EXPECT_EQ(pts.back(), 4999.9267578125f);
    // An upper edge beyond 5000 kHz stays at the last point.
    EXPECT_EQ(edge, 4999.9267578125f);
}

TEST(ModelExpected, Table1EdgesAreBracketedByTheirThresholds)
{
    for (int sa5 : {1, 2}) {
        SCOPED_TRACE(sa5);
        Ifamp m = bench();
        clickTo(m, 5, sa5);
        m.FindResonances();
        auto Fmin = filled<7>(-1), Fmax = filled<7>(-1);
        bandpassamps::ExpectedTable1(m, Fmin, Fmax);
        const double Kref = m.ResonanceGain[1];
        const float fo = m.ResonanceFrequency[1];
        // Row 1 is the resonance itself, so both columns hold one value: a sweep point at or just
        // below fo, not fo exactly.
        EXPECT_EQ(Fmin[1], Fmax[1]);
        EXPECT_NEAR(Fmin[1], fo, 0.5);
        EXPECT_LE(Fmin[1], fo);
        for (int row = 2; row <= 7; ++row) {
            SCOPED_TRACE(row);
            const double X = bandpassamps::kTable1Levels[row] * Kref;
            // Puts the two edges on opposite sides of the maximum, so that the checks below look
            // at the rising slope for fmin and the falling slope for fmax.
            ASSERT_LT(Fmin[row], fo);
            ASSERT_GT(Fmax[row], fo);
            expectLowerEdge(m, Fmin[row], X);
            expectUpperEdge(m, Fmax[row], X);
            // A lower level is crossed further from the resonance, so the edges of each row
            // enclose those of the row before. Row 2 has already been compared with fo above.
            if (row > 2) {
                EXPECT_LT(Fmin[row], Fmin[row - 1]);
                EXPECT_GT(Fmax[row], Fmax[row - 1]);
            }
        }
        // Frequencies only: the generator level changes nothing.
        auto Fmin2 = filled<7>(-1), Fmax2 = filled<7>(-1);
        m.GeneratorLevel = 0.02f;
        bandpassamps::ExpectedTable1(m, Fmin2, Fmax2);
        EXPECT_EQ(Fmin2, Fmin);
        EXPECT_EQ(Fmax2, Fmax);
    }
}

TEST(ModelExpected, ACellWhoseConditionNeverHoldsKeepsItsValue)
{
    Ifamp m = bench();
    m.FindResonances();
    // The sweep starts at 10, so no point lies at or below 5 and neither the lower edges nor row 1
    // can be found. The upper edges still can, because the gain curve itself is unchanged and
    // falls through the levels as before.
    m.ResonanceFrequency[1] = 5.0f;  // below the sweep: no lower edge anywhere
    auto Fmin = filled<7>(-1), Fmax = filled<7>(-1);
    bandpassamps::ExpectedTable1(m, Fmin, Fmax);
    EXPECT_EQ(Fmin, filled<7>(-1));
    EXPECT_EQ(Fmax[1], -1.0f);
    EXPECT_NE(Fmax[2], -1.0f);
}

TEST(ModelExpected, Table2WritesTheElementOfSA2InTheColumnOfSA5)
{
    Ifamp m = bench();
    clickTo(m, 4, 1);
    clickTo(m, 2, 3);
    m.FindResonances();
    ExpectedValues before;
    before.T2_Fo_SA5_1_P = filled<5>(-1);
    before.T2_Ko_SA5_1_P = filled<5>(-1);
    ExpectedValues r = before;
    // Comparing the whole structure also catches a write to a wrong row, column or table. With SA2
    // at 3 and SA5 at 1, just element 3 of the two SA5_1 arrays may change.
    bandpassamps::ComputeExpected(2, m, r);
    ExpectedValues want = before;
    want.T2_Fo_SA5_1_P[3] = m.ResonanceFrequency[1];
    want.T2_Ko_SA5_1_P[3] = m.ResonanceGain[1];
    EXPECT_EQ(r, want);
    clickTo(m, 5, 2);
    m.FindResonances();
    // The same r is used again, so the SA5_1 results of the first call must survive while the
    // SA5_2 column is filled.
    bandpassamps::ComputeExpected(2, m, r);
    want.T2_Fo_SA5_2_P[3] = m.ResonanceFrequency[1];
    want.T2_Ko_SA5_2_P[3] = m.ResonanceGain[1];
    EXPECT_EQ(r, want);
}

TEST(ModelExpected, Table3FivePointsAtTheBase)
{
    Ifamp m = bench();
    clickTo(m, 10, 2);
    m.FindResonances();
    // At the base: a maximum, a minimum above it, rising again to 800 kHz.
    ASSERT_LT(m.ResonanceFrequency[1], m.TroughFrequency[1]);
    auto F = filled<5>(-1), U = filled<5>(-1);
    bandpassamps::ExpectedTable3(m, F, U);
    EXPECT_EQ(F[1], 200.0f);
    EXPECT_EQ(F[2], m.ResonanceFrequency[1]);
    // Point 3 is the midpoint in frequency, not in gain: a maximum at 460 and a minimum at 600
    // would give 530.
    EXPECT_EQ(F[3], (m.ResonanceFrequency[1] + m.TroughFrequency[1]) / 2);
    EXPECT_EQ(F[4], m.TroughFrequency[1]);
    EXPECT_EQ(F[5], 800.0f);
    // Voltages are in millivolts: at the level 0.01 a gain of 2.5 gives 2.5 * 0.01 * 1000 = 25.
    // The product is formed in double and rounded to float once; the comparison is exact, so
    // rounding in between could break it.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(U[i], float(double(m.StageGain(F[i])) * double(m.GeneratorLevel) * 1000)) << i;

    // A single maximum and no minimum inside the scan: the open trough slot
    // holds 800 kHz, so points 4 and 5 are both 800 and point 3 lies halfway.
    m.TroughFrequency[1] = 800;
    m.TroughGain[1] = m.StageGain(800.0f);
    m.ResonanceFrequency[2] = m.ResonanceGain[2] = 0;
    bandpassamps::ExpectedTable3(m, F, U);
    EXPECT_EQ(F[3], (m.ResonanceFrequency[1] + 800.0f) / 2);
    EXPECT_EQ(F[4], 800.0f);
    EXPECT_EQ(F[5], 800.0f);
    EXPECT_EQ(U[4], U[5]);
}

TEST(ModelExpected, Table4IsTheVoltageAt465kHzInTheColumnOfSA4AndSA5)
{
    Ifamp m = bench();
    clickTo(m, 1, 2);
    m.GeneratorLevel = 1.0f;
    // Deliberately not 465, so the test fails if the table uses the generator's current frequency
    // instead of its own fixed one.
    m.GeneratorFrequency = 300;
    // Ties a pair of SA4 and SA5 positions to the member that should receive the result, so that
    // one loop body can check the four columns.
    struct Col {
        int sa4, sa5;
        VbArray<float, 5> ExpectedValues::*member;
    };
    for (const Col c : {Col{1, 1, &ExpectedValues::T4_U_SA4_1_SA5_1_P}, Col{1, 2, &ExpectedValues::T4_U_SA4_1_SA5_2_P},
                        Col{2, 1, &ExpectedValues::T4_U_SA4_2_SA5_1_P}, Col{2, 2, &ExpectedValues::T4_U_SA4_2_SA5_2_P}}) {
        clickTo(m, 4, c.sa4);
        clickTo(m, 5, c.sa5);
        clickTo(m, 2, 4);
        // A fresh result for each column, so a value left by the previous pass cannot hide a write
        // to the wrong member.
        ExpectedValues r;
        bandpassamps::ComputeExpected(4, m, r);
        ExpectedValues want;
        (want.*c.member)[4] = float(double(m.StageGain(465.0f)) * 1.0 * 1000);
        EXPECT_EQ(r, want) << c.sa4 << c.sa5;
        EXPECT_FLOAT_EQ((r.*c.member)[4], 1000 * m.StageGain(465.0f));
    }
}

TEST(ModelExpected, Table5TwoMaximaAndOnlyTheColumnOfSA8AndSA6)
{
    for (int sa6 : {1, 2}) {
        SCOPED_TRACE(sa6);
        Ifamp m = bench();
        clickTo(m, 3, 2);
        clickTo(m, 7, 2);
        clickTo(m, 8, 2);
        clickTo(m, 6, sa6);
        m.FindResonances();
        ASSERT_NE(m.ResonanceFrequency[2], 0.0f);
        ExpectedValues r;
        bandpassamps::ComputeExpected(5, m, r);
        const auto& F = sa6 == 1 ? r.T5_F_SA8_2_SA6_1_P : r.T5_F_SA8_2_SA6_2_P;
        const auto& U = sa6 == 1 ? r.T5_U_SA8_2_SA6_1_P : r.T5_U_SA8_2_SA6_2_P;
        // F and U are copied from r itself, so this comparison proves only that no other column
        // was written. The values are checked separately below.
        ExpectedValues only;
        (sa6 == 1 ? only.T5_F_SA8_2_SA6_1_P : only.T5_F_SA8_2_SA6_2_P) = F;
        (sa6 == 1 ? only.T5_U_SA8_2_SA6_1_P : only.T5_U_SA8_2_SA6_2_P) = U;
        EXPECT_EQ(r, only);

        const double Kref = std::max(m.ResonanceGain[1], m.ResonanceGain[2]);
        const double dip = m.TroughGain[1];
        // The inner edges are taken at the dip when it is deeper than 0.707 of the higher maximum.
        // With Kref 100, a dip of 60 gives G = 60, while a dip of 80 gives G = 70.7.
        const double G = dip < 0.707 * Kref ? dip : 0.707 * Kref;
        expectLowerEdge(m, F[1], 0.1 * Kref);
        expectLowerEdge(m, F[2], G);
        expectUpperEdge(m, F[6], G);
        expectUpperEdge(m, F[7], 0.1 * Kref);
        EXPECT_EQ(F[3], m.ResonanceFrequency[1]);
        EXPECT_EQ(F[4], m.TroughFrequency[1]);
        EXPECT_EQ(F[5], m.ResonanceFrequency[2]);
        EXPECT_EQ(U[3], float(double(m.GeneratorLevel) * m.ResonanceGain[1] * 1000));
        EXPECT_EQ(U[4], float(double(m.GeneratorLevel) * m.TroughGain[1] * 1000));
        EXPECT_EQ(U[5], float(double(m.GeneratorLevel) * m.ResonanceGain[2] * 1000));
        for (int i : {1, 2, 6, 7})
            EXPECT_EQ(U[i], float(1000 * double(m.GeneratorLevel) * m.StageGain(F[i]))) << i;
        // The points run along the curve from the lower 0.1 edge through both maxima and the dip
        // to the upper 0.1 edge, so the frequencies must rise strictly.
        for (int i = 1; i < 7; ++i)
            EXPECT_LT(F[i], F[i + 1]) << i;
    }
}

TEST(ModelExpected, Table5LevelIsTheDipOnlyBelow0707)
{
    Ifamp m = bench();
    clickTo(m, 3, 2);
    clickTo(m, 7, 2);
    m.FindResonances();
    const double Kref = std::max(m.ResonanceGain[1], m.ResonanceGain[2]);
    // A dip above 0.707: the edges are the 0.707 edges.
    m.TroughGain[1] = float(0.8 * Kref);
    auto F = filled<7>(-1), U = filled<7>(-1);
    bandpassamps::ExpectedTable5(m, F, U);
    expectLowerEdge(m, F[2], 0.707 * Kref);
    expectUpperEdge(m, F[6], 0.707 * Kref);
    // A dip at 0.5: the edges at the dip's gain.
    m.TroughGain[1] = float(0.5 * Kref);
    bandpassamps::ExpectedTable5(m, F, U);
    expectLowerEdge(m, F[2], double(m.TroughGain[1]));
    expectUpperEdge(m, F[6], double(m.TroughGain[1]));
    // A single maximum: no dip, f4 and f5 cleared, the 0.707 edges.
    m.ResonanceFrequency[2] = 0;
    // A zero frequency and gain mark an absent maximum. The stored dip is still 0.5 of Kref here,
    // yet the edges must return to 0.707, so table 5 ignores the dip when there is no second
    // maximum.
    m.ResonanceGain[2] = 0;
    bandpassamps::ExpectedTable5(m, F, U);
    EXPECT_EQ(F[4], 0.0f);
    EXPECT_EQ(U[4], 0.0f);
    EXPECT_EQ(F[5], 0.0f);
    EXPECT_EQ(U[5], 0.0f);
    expectLowerEdge(m, F[2], 0.707 * m.ResonanceGain[1]);
    expectUpperEdge(m, F[6], 0.707 * m.ResonanceGain[1]);
}

TEST(ModelExpected, Table6ThreeTwoAndOneMaxima)
{
    Ifamp m = bench();
    clickTo(m, 3, 3);
    m.FindResonances();
    ASSERT_NE(m.ResonanceFrequency[3], 0.0f);
    ASSERT_NE(m.TroughGain[3], 0.0f);  // the gain at 800 kHz
    ExpectedValues r;
    bandpassamps::ComputeExpected(6, m, r);
    const auto& F = r.T6_F_P;
    const auto& U = r.T6_U_P;
    const double Kref = std::max({m.ResonanceGain[1], m.ResonanceGain[2], m.ResonanceGain[3]});
    // Only the two dips between the three maxima count. The third slot holds the gain at 800 kHz,
    // outside the band, and must not pull the level down. With Kref 100 and dips of 65 and 75, D
    // and G are both 65.
    const double D = std::min(m.TroughGain[1], m.TroughGain[2]);
    const double G = D < 0.707 * Kref ? D : 0.707 * Kref;
    expectLowerEdge(m, F[1], 0.1 * Kref);
    expectLowerEdge(m, F[2], G);
    expectUpperEdge(m, F[8], G);
    expectUpperEdge(m, F[9], 0.1 * Kref);
    const float points[] = {m.ResonanceFrequency[1], m.TroughFrequency[1], m.ResonanceFrequency[2],
                            m.TroughFrequency[2], m.ResonanceFrequency[3]};
    const float gains[] = {m.ResonanceGain[1], m.TroughGain[1], m.ResonanceGain[2], m.TroughGain[2],
                           m.ResonanceGain[3]};
    // The arrays alternate maximum and dip, so index i corresponds to cell 3 + i, that is f3 to
    // f7.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(F[3 + i], points[i]) << i;
        EXPECT_EQ(U[3 + i], float(double(m.GeneratorLevel) * gains[i] * 1000)) << i;
    }
    for (int i = 1; i < 9; ++i)
        EXPECT_LT(F[i], F[i + 1]) << i;

    // Two maxima: f6, f7 cleared, f4, f5 the dip and the second maximum.
    Ifamp two = m;
    two.ResonanceFrequency[3] = two.ResonanceGain[3] = 0;
    auto F2 = filled<9>(-1), U2 = filled<9>(-1);
    bandpassamps::ExpectedTable6(two, F2, U2);
    EXPECT_EQ(F2[4], two.TroughFrequency[1]);
    EXPECT_EQ(F2[5], two.ResonanceFrequency[2]);
    EXPECT_EQ(F2[6], 0.0f);
    EXPECT_EQ(U2[6], 0.0f);
    EXPECT_EQ(F2[7], 0.0f);
    EXPECT_EQ(U2[7], 0.0f);

    // One maximum: f4 … f7 cleared; the dip is the first minimum, the gain at
    // 800 kHz, and it sets the edges when it lies below 0.707.
    Ifamp one = m;
    one.ResonanceFrequency[2] = one.ResonanceGain[2] = 0;
    one.ResonanceFrequency[3] = one.ResonanceGain[3] = 0;
    one.TroughFrequency[1] = 800;
    one.TroughGain[1] = one.StageGain(800.0f);
    // The empty slots hold 0. Were they taken as dips, the minimum would be 0 and the edges below
    // could not lie at the gain of the first slot.
    one.TroughGain[2] = one.TroughGain[3] = 0;
    one.TroughFrequency[2] = one.TroughFrequency[3] = 0;
    auto F1 = filled<9>(-1), U1 = filled<9>(-1);
    bandpassamps::ExpectedTable6(one, F1, U1);
    for (int i = 4; i <= 7; ++i) {
        EXPECT_EQ(F1[i], 0.0f) << i;
        EXPECT_EQ(U1[i], 0.0f) << i;
    }
    // Makes sure the dip decides the level; otherwise the edges would belong at 0.707 and the two
    // checks below would not apply. Unlike table 5, table 6 uses the first minimum even with a
    // single maximum.
    ASSERT_LT(double(one.TroughGain[1]), 0.707 * one.ResonanceGain[1]);
    expectLowerEdge(one, F1[2], double(one.TroughGain[1]));
    expectUpperEdge(one, F1[8], double(one.TroughGain[1]));
}

TEST(ModelExpected, Table5OutsideItsColumnsRunsAndStoresNothing)
{
    Ifamp m = bench();
    clickTo(m, 3, 2);
    m.FindResonances();
    // Set directly because the bench has only positions 1 to 3 for SA8. It comes after
    // FindResonances, so the stored maxima are valid and only the choice of column finds no match.
    m.SwitchSA8 = 4;
    ExpectedValues r;
    bandpassamps::ComputeExpected(5, m, r);
    EXPECT_EQ(r, ExpectedValues{});
}

}  // namespace
