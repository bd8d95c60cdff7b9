#pragma once
// The amplitude-detector trainer's report record: 824 bytes, the head and
// 76 members holding the expected (_P) and entered (_E) value of each of
// the 94 cells of tables 4.1 to 4.9, in the units of the table headings
// (µA, mV, %, Кд as a plain ratio).  The stored order is not the table
// order everywhere: table 4.2 and 4.4 interleave E and P, table 4.5 keeps
// its twelve entered values first, row 2 of its m = 20 % column before row
// 1.  No Qt.
#include <type_traits>

#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

namespace envdetectors {

inline constexpr int kRecordLength = 824;
inline constexpr int kRecordBodyMembers = 76;
inline constexpr int kTableCount = 9;

// The body in file order: X(name, n), n = 1 for a plain single, else a
// single-precision array 1..n.
#define ENVDET_RECORD_CELLS(X)                                                                              \
    X(High_Io_SA6_2_P, 4) X(High_Io_SA6_2_E, 4) X(High_Io_SA6_3_P, 4) X(High_Io_SA6_3_E, 4)                 \
    X(High_UoutF_exp_E, 1) X(High_UoutF_exp_P, 1) X(High_Kd_exp_E, 1) X(High_Kd_exp_P, 1)                   \
    X(High_Uout_F_SA4_1_E, 8) X(High_Uout_F_SA4_1_P, 8) X(High_Uout_F_SA4_2_E, 8) X(High_Uout_F_SA4_2_P, 8) \
    X(High_Kg_m_10_E, 1) X(High_Kg_m_10_P, 1) X(High_Kg_m_40_E, 1) X(High_Kg_m_40_P, 1)                     \
    X(High_Mkrit1_E, 1) X(High_Mkrit1_P, 1)                                                                 \
    X(High_Kg_m_20_SA6_2_E, 1) X(High_Kg_m_20_SA6_1_E, 1) X(High_Kg_m_20_SA6_3_E, 1)                        \
    X(High_Kg_m_20_SA6_4_E, 1)                                                                              \
    X(High_Kg_m_90_SA6_1_E, 1) X(High_Kg_m_90_SA6_2_E, 1) X(High_Kg_m_90_SA6_3_E, 1)                        \
    X(High_Kg_m_90_SA6_4_E, 1)                                                                              \
    X(High_Mkrit2_SA6_1_E, 1) X(High_Mkrit2_SA6_2_E, 1) X(High_Mkrit2_SA6_3_E, 1)                           \
    X(High_Mkrit2_SA6_4_E, 1)                                                                               \
    X(High_Kg_m_20_SA6_1_P, 1) X(High_Kg_m_20_SA6_2_P, 1) X(High_Kg_m_20_SA6_3_P, 1)                        \
    X(High_Kg_m_20_SA6_4_P, 1)                                                                              \
    X(High_Kg_m_90_SA6_1_P, 1) X(High_Kg_m_90_SA6_2_P, 1) X(High_Kg_m_90_SA6_3_P, 1)                        \
    X(High_Kg_m_90_SA6_4_P, 1)                                                                              \
    X(High_Mkrit2_SA6_1_P, 1) X(High_Mkrit2_SA6_2_P, 1) X(High_Mkrit2_SA6_3_P, 1)                           \
    X(High_Mkrit2_SA6_4_P, 1)                                                                               \
    X(Low_Uin_SA5_1_E, 5) X(Low_Uin_SA5_2_E, 5) X(Low_Uout_SA5_1_E, 5) X(Low_Uout_SA5_2_E, 5)               \
    X(Low_Kd_SA5_1_E, 5) X(Low_Kd_SA5_2_E, 5)                                                               \
    X(Low_Uin_SA5_1_P, 5) X(Low_Uin_SA5_2_P, 5) X(Low_Uout_SA5_1_P, 5) X(Low_Uout_SA5_2_P, 5)               \
    X(Low_Kd_SA5_1_P, 5) X(Low_Kd_SA5_2_P, 5)                                                               \
    X(Kg_low_m_40_exp_E, 1) X(Kg_low_m_40_exp_P, 1) X(Kg_low_m_60_exp_E, 1) X(Kg_low_m_60_exp_P, 1)         \
    X(Kg_low_m_40_theory_E, 1) X(Kg_low_m_40_theory_P, 1) X(Kg_low_m_60_theory_E, 1)                        \
    X(Kg_low_m_60_theory_P, 1)                                                                              \
    X(Low_Uin_SA3_1_E, 1) X(Low_Uin_SA3_2_E, 1) X(Low_Kg_SA3_1_E, 1) X(Low_Kg_SA3_2_E, 1)                   \
    X(Low_Uin_SA3_1_P, 1) X(Low_Uin_SA3_2_P, 1) X(Low_Kg_SA3_1_P, 1) X(Low_Kg_SA3_2_P, 1)                   \
    X(Uout_Uin_tranzistor_E, 5) X(Kd_Uin_tranzistor_E, 5) X(Kg_Uin_tranzistor_E, 5)                         \
    X(Uout_Uin_tranzistor_P, 5) X(Kd_Uin_tranzistor_P, 5) X(Kg_Uin_tranzistor_P, 5)

template <int N>
using RecordCell = std::conditional_t<N == 1, float, lab::VbArray<float, N>>;

struct ReportRecord : lab::RecordHead {
#define ENVDET_DECLARE_CELL(name, n) RecordCell<n> name{};
    ENVDET_RECORD_CELLS(ENVDET_DECLARE_CELL)
#undef ENVDET_DECLARE_CELL

    friend bool operator==(const ReportRecord&, const ReportRecord&) = default;

    static const lab::RecordLayout& layout();
};

// The program's report state: ReportRecord, TableFilled(1..9),
// MismatchFound, ReviewMode and the file names.
class ReportState : public lab::ReportSessionOf<ReportRecord> {
public:
    ReportState() : ReportSessionOf(kTableCount) {}
};

}  // namespace envdetectors
