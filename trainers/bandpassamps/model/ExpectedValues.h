#pragma once
// Expected values of the six report tables on the current set-up: pure
// functions of the model (its switches, generator level and the resonance
// scan the table button has just run) that write into the arrays passed to
// them.  A cell whose condition never holds keeps its value.  Frequencies in
// kHz, voltages in mV, gains as plain ratios.  No Qt.
#include <array>
#include <cstdint>
#include <span>

#include "shell/core/RecordLayout.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/Scans.h"

namespace bandpassamps {

// Levels of the table-1 rows 1..7 ("1", "0,9", "0,8", "0,7", "0,5", "0,3", "0,1").
inline constexpr std::array<double, 8> kTable1Levels = {0, 1, 0.9, 0.8, 0.707, 0.5, 0.3, 0.1};

// The band-edge sweep over the stage's response at the current set-up,
// voltages at GeneratorLevel.  Returns the number of points.
int SweepBandEdges(const Ifamp& m, std::span<const BandEdgeRule> rules);

// Table 1, one SA5 column: rows 1..7 of the lower (Fmin) and upper (Fmax)
// band edges around the first maximum.
void ExpectedTable1(const Ifamp& m, lab::VbArray<float, 7>& Fmin, lab::VbArray<float, 7>& Fmax);
// Table 2, one SA5 column: element SwitchSA2 of Fo and Ko.
void ExpectedTable2(const Ifamp& m, lab::VbArray<float, 5>& Fo, lab::VbArray<float, 5>& Ko);
// Table 3, one SA5 column: five points (frequency, voltage).
void ExpectedTable3(const Ifamp& m, lab::VbArray<float, 5>& F, lab::VbArray<float, 5>& U);
// Table 4, one SA4/SA5 column: element SwitchSA2, the voltage at 465 kHz.
void ExpectedTable4(const Ifamp& m, lab::VbArray<float, 5>& U);
// Table 5, one SA8/SA6 column: f1..f7.
void ExpectedTable5(const Ifamp& m, lab::VbArray<float, 7>& F, lab::VbArray<float, 7>& U);
// Table 6: f1..f9.
void ExpectedTable6(const Ifamp& m, lab::VbArray<float, 9>& F, lab::VbArray<float, 9>& U);

// The expected-value members of the report record, under their record names.
struct ExpectedValues {
    lab::VbArray<float, 7> T1_F_SA5_1_min_P{}, T1_F_SA5_2_min_P{}, T1_F_SA5_1_max_P{}, T1_F_SA5_2_max_P{};
    lab::VbArray<float, 5> T2_Fo_SA5_1_P{}, T2_Ko_SA5_1_P{}, T2_Fo_SA5_2_P{}, T2_Ko_SA5_2_P{};
    lab::VbArray<float, 5> T3_F_SA5_1_P{}, T3_U_SA5_1_P{}, T3_F_SA5_2_P{}, T3_U_SA5_2_P{};
    lab::VbArray<float, 5> T4_U_SA4_1_SA5_1_P{}, T4_U_SA4_1_SA5_2_P{}, T4_U_SA4_2_SA5_1_P{}, T4_U_SA4_2_SA5_2_P{};
    lab::VbArray<float, 7> T5_F_SA8_1_SA6_1_P{}, T5_F_SA8_1_SA6_2_P{}, T5_F_SA8_2_SA6_1_P{},
        T5_F_SA8_2_SA6_2_P{}, T5_F_SA8_3_SA6_1_P{}, T5_F_SA8_3_SA6_2_P{};
    lab::VbArray<float, 7> T5_U_SA8_1_SA6_1_P{}, T5_U_SA8_1_SA6_2_P{}, T5_U_SA8_2_SA6_1_P{},
        T5_U_SA8_2_SA6_2_P{}, T5_U_SA8_3_SA6_1_P{}, T5_U_SA8_3_SA6_2_P{};
    lab::VbArray<float, 9> T6_F_P{}, T6_U_P{};
    friend bool operator==(const ExpectedValues&, const ExpectedValues&) = default;
};

// Table N (1..6) into the column of R (any record with the members of
// ExpectedValues) that the current switches select.  A switch outside the
// table's columns stores nothing (table 5 still runs its sweep).  The caller
// runs FindResonances first and decides whether the set-up allows the table.
template <class R>
void ComputeExpected(int table, const Ifamp& m, R& r)
{
    const int sa5 = m.SwitchSA5;
    switch (table) {
    case 1:
        if (sa5 == 1) ExpectedTable1(m, r.T1_F_SA5_1_min_P, r.T1_F_SA5_1_max_P);
        else if (sa5 == 2) ExpectedTable1(m, r.T1_F_SA5_2_min_P, r.T1_F_SA5_2_max_P);
        break;
    case 2:
        if (sa5 == 1) ExpectedTable2(m, r.T2_Fo_SA5_1_P, r.T2_Ko_SA5_1_P);
        else if (sa5 == 2) ExpectedTable2(m, r.T2_Fo_SA5_2_P, r.T2_Ko_SA5_2_P);
        break;
    case 3:
        if (sa5 == 1) ExpectedTable3(m, r.T3_F_SA5_1_P, r.T3_U_SA5_1_P);
        else if (sa5 == 2) ExpectedTable3(m, r.T3_F_SA5_2_P, r.T3_U_SA5_2_P);
        break;
    case 4: {
        lab::VbArray<float, 5>* cols[2][2] = {{&r.T4_U_SA4_1_SA5_1_P, &r.T4_U_SA4_1_SA5_2_P},
                                              {&r.T4_U_SA4_2_SA5_1_P, &r.T4_U_SA4_2_SA5_2_P}};
        const int sa4 = m.SwitchSA4;
        if (sa4 >= 1 && sa4 <= 2 && sa5 >= 1 && sa5 <= 2)
            ExpectedTable4(m, *cols[sa4 - 1][sa5 - 1]);
        break;
    }
    case 5: {
        lab::VbArray<float, 7>* F[3][2] = {{&r.T5_F_SA8_1_SA6_1_P, &r.T5_F_SA8_1_SA6_2_P},
                                           {&r.T5_F_SA8_2_SA6_1_P, &r.T5_F_SA8_2_SA6_2_P},
                                           {&r.T5_F_SA8_3_SA6_1_P, &r.T5_F_SA8_3_SA6_2_P}};
        lab::VbArray<float, 7>* U[3][2] = {{&r.T5_U_SA8_1_SA6_1_P, &r.T5_U_SA8_1_SA6_2_P},
                                           {&r.T5_U_SA8_2_SA6_1_P, &r.T5_U_SA8_2_SA6_2_P},
                                           {&r.T5_U_SA8_3_SA6_1_P, &r.T5_U_SA8_3_SA6_2_P}};
        const int sa8 = m.SwitchSA8, sa6 = m.SwitchSA6;
        if (sa8 >= 1 && sa8 <= 3 && sa6 >= 1 && sa6 <= 2) {
            ExpectedTable5(m, *F[sa8 - 1][sa6 - 1], *U[sa8 - 1][sa6 - 1]);
        } else {
            lab::VbArray<float, 7> f{}, u{};
            ExpectedTable5(m, f, u);  // the sweep runs, nothing is kept
        }
        break;
    }
    case 6:
        ExpectedTable6(m, r.T6_F_P, r.T6_U_P);
        break;
    default:
        break;
    }
}

}  // namespace bandpassamps
