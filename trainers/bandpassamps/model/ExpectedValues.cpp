#include "trainers/bandpassamps/model/ExpectedValues.h"

#include <vector>

#include "shell/core/Complx.h"

namespace bandpassamps {

int SweepBandEdges(const Ifamp& m, std::span<const BandEdgeRule> rules)
{
    return SweepBandEdgesOf([&m](const float& f) { return m.StageGain(f); }, m.GeneratorLevel, rules);
}

namespace {

float millivolts(const Ifamp& m, double K)
{
    return static_cast<float>(double(m.GeneratorLevel) * K * 1000);
}

// The band edges of tables 5 and 6: at 0.1 Kref and at G, below the first
// maximum Flo into cells 1 and 2, above the last maximum Fhi into the last
// two cells; the first maximum into cell 3.
template <int N>
void BandEdgesAndFirstMaximum(const Ifamp& m, double Kref, double G, float Flo, float Fhi,
                              lab::VbArray<float, N>& F, lab::VbArray<float, N>& U)
{
    const BandEdgeRule rules[] = {
        {false, 0.1 * Kref, Flo, &F[1], &U[1]},
        {false, G, Flo, &F[2], &U[2]},
        {true, G, Fhi, &F[N - 1], &U[N - 1]},
        {true, 0.1 * Kref, Fhi, &F[N], &U[N]},
    };
    SweepBandEdges(m, rules);
    F[3] = m.ResonanceFrequency[1];
    U[3] = millivolts(m, m.ResonanceGain[1]);
}

// Minimum k and the maximum after it into cells 2k + 2 and 2k + 3, or
// zeros there when that maximum is missing.
template <int N>
void MinimumAndNextMaximum(const Ifamp& m, int k, bool present, lab::VbArray<float, N>& F,
                           lab::VbArray<float, N>& U)
{
    if (present) {
        F[2 * k + 2] = m.TroughFrequency[k];
        U[2 * k + 2] = millivolts(m, m.TroughGain[k]);
        F[2 * k + 3] = m.ResonanceFrequency[k + 1];
        U[2 * k + 3] = millivolts(m, m.ResonanceGain[k + 1]);
    } else {
        F[2 * k + 2] = U[2 * k + 2] = F[2 * k + 3] = U[2 * k + 3] = 0;
    }
}

}  // namespace

void ExpectedTable1(const Ifamp& m, lab::VbArray<float, 7>& Fmin, lab::VbArray<float, 7>& Fmax)
{
    const double Kref = m.ResonanceGain[1];
    const float fo = m.ResonanceFrequency[1];
    // Row 1 holds, in both cells, the last point at or below the resonance
    // whose gain does not exceed Kref; the two cells take it in step.
    std::vector<BandEdgeRule> rules;
    rules.push_back({false, Kref, fo, &Fmin[1], nullptr});
    rules.push_back({false, Kref, fo, &Fmax[1], nullptr});
    for (int row = 2; row <= 7; ++row) {
        const double X = kTable1Levels[row] * Kref;
        rules.push_back({false, X, fo, &Fmin[row], nullptr});
        rules.push_back({true, X, fo, &Fmax[row], nullptr});
    }
    SweepBandEdges(m, rules);
}

void ExpectedTable2(const Ifamp& m, lab::VbArray<float, 5>& Fo, lab::VbArray<float, 5>& Ko)
{
    const int k = m.SwitchSA2;
    if (k < 1 || k > 5)
        return;
    Fo[k] = m.ResonanceFrequency[1];
    Ko[k] = m.ResonanceGain[1];
}

void ExpectedTable3(const Ifamp& m, lab::VbArray<float, 5>& F, lab::VbArray<float, 5>& U)
{
    F[1] = 200.0f;
    F[2] = m.ResonanceFrequency[1];
    F[3] = static_cast<float>((double(m.TroughFrequency[1]) + double(m.ResonanceFrequency[1])) / 2);
    F[4] = m.TroughFrequency[1];
    F[5] = 800.0f;
    for (int i = 1; i <= 5; ++i)
        U[i] = static_cast<float>(double(m.StageGain(F[i])) * double(m.GeneratorLevel) * 1000);
}

void ExpectedTable4(const Ifamp& m, lab::VbArray<float, 5>& U)
{
    const int k = m.SwitchSA2;
    if (k < 1 || k > 5)
        return;
    const float f = 465.0f;
    U[k] = static_cast<float>(double(m.StageGain(f)) * double(m.GeneratorLevel) * 1000);
}

void ExpectedTable5(const Ifamp& m, lab::VbArray<float, 7>& F, lab::VbArray<float, 7>& U)
{
    const double Kref = lab::MaxOf(m.ResonanceGain[1], m.ResonanceGain[2]);
    const float Flo = m.ResonanceFrequency[1];
    const float Fhi = m.ResonanceFrequency[2] != 0 ? m.ResonanceFrequency[2] : m.ResonanceFrequency[1];
    const bool twoMaxima = m.ResonanceFrequency[2] != 0;
    const double G = (twoMaxima && m.TroughGain[1] < 0.707 * Kref) ? double(m.TroughGain[1]) : 0.707 * Kref;
    BandEdgesAndFirstMaximum(m, Kref, G, Flo, Fhi, F, U);
    MinimumAndNextMaximum(m, 1, twoMaxima, F, U);
}

void ExpectedTable6(const Ifamp& m, lab::VbArray<float, 9>& F, lab::VbArray<float, 9>& U)
{
    const double Kref = lab::MaxOf(lab::MaxOf(m.ResonanceGain[1], m.ResonanceGain[2]), m.ResonanceGain[3]);
    const float Flo = m.ResonanceFrequency[1];
    const float Fhi = m.ResonanceFrequency[3] != 0   ? m.ResonanceFrequency[3]
                      : m.ResonanceFrequency[2] != 0 ? m.ResonanceFrequency[2]
                                                     : m.ResonanceFrequency[1];
    // The dip: the lower of the first two minima when a third minimum
    // exists, else the first minimum (with one maximum, the gain at 800 kHz).
    const double D = (m.TroughGain[1] != 0 && m.TroughGain[3] != 0)
                         ? lab::MinOf(m.TroughGain[1], m.TroughGain[2])
                         : double(m.TroughGain[1]);
    const double G = (D != 0 && D < 0.707 * Kref) ? D : 0.707 * Kref;
    BandEdgesAndFirstMaximum(m, Kref, G, Flo, Fhi, F, U);
    // With a third maximum, both minima and maxima between; else the second
    // maximum alone.
    const bool threeMaxima = m.ResonanceFrequency[3] != 0;
    MinimumAndNextMaximum(m, 1, threeMaxima || m.ResonanceFrequency[2] != 0, F, U);
    MinimumAndNextMaximum(m, 2, threeMaxima, F, U);
}

}  // namespace bandpassamps
