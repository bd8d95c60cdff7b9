#pragma once
// The gain-control trainer's report record: 2246 bytes, the head, then the
// expected (_P, model units) and entered (_E, the unit the entry shows)
// value of every cell of the eleven tables, then the circuit instance.
// Three places keep their own order: table 3's five expected values before
// its five entered ones, table 4.6's expected pair before its entered pair,
// and Kreg_komb_E before Kreg_komb_P.  No Qt.
#include <cstdint>

#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

namespace gaincontrol {

inline constexpr int kRecordLength = 2246;

struct ReportRecord : lab::RecordHead {
    template <int N>
    using Singles = lab::VbArray<float, N>;

    float Uin_reg_500_Iemax_P = 0, Uin_reg_500_Iemax_E = 0;
    float Kg_reg_500_Iemax_P = 0, Kg_reg_500_Iemax_E = 0;
    float Fo_reg_500_Iemax_P = 0, Fo_reg_500_Iemax_E = 0;
    float DF_reg_500_Iemax_P = 0, DF_reg_500_Iemax_E = 0;
    float Uin_reg_500_Iemin_P = 0, Uin_reg_500_Iemin_E = 0;
    float Kg_reg_500_Iemin_P = 0, Kg_reg_500_Iemin_E = 0;
    float Fo_reg_500_Iemin_P = 0, Fo_reg_500_Iemin_E = 0;
    float DF_reg_500_Iemin_P = 0, DF_reg_500_Iemin_E = 0;
    Singles<10> RegPointCurrent{}, RegPointFrequency{};
    float Iemax_reg_P = 0, Iemax_reg_E = 0;
    float Iemin_reg_P = 0, Iemin_reg_E = 0;
    Singles<10> Uhf_reg_Ie_P{}, Uhf_reg_Ie_E{};
    float Uin_reg_120_P = 0, Uin_reg_120_E = 0;
    float Kg_reg_120_P = 0, Kg_reg_120_E = 0;
    Singles<11> Uhf_reg_Uin_P{}, Uhf_reg_Uin_E{};
    Singles<11> Ulf_reg_Uin_P{}, Ulf_reg_Uin_E{};
    Singles<11> Kg_reg_Uin_P{}, Kg_reg_Uin_E{};
    float Ie_forward_P = 0, Fo_forward_P = 0, DF_forward_P = 0, Kg_forward_P = 0, Uin_forward_P = 0;
    float Ie_forward_E = 0, Fo_forward_E = 0, DF_forward_E = 0, Kg_forward_E = 0, Uin_forward_E = 0;
    float Ie_state_P = 0, Ie_state_E = 0;
    float Uin_simple_120_P = 0, Uin_simple_120_E = 0;
    float Kg_simple_120_P = 0, Kg_simple_120_E = 0;
    Singles<3> Ulf_simple_SA4_1_P{}, Ulf_simple_SA4_1_E{};
    Singles<3> Ulf_simple_SA4_2_P{}, Ulf_simple_SA4_2_E{};
    Singles<3> Kg_simple_SA4_1_P{}, Kg_simple_SA4_1_E{};
    Singles<3> Kg_simple_SA4_2_P{}, Kg_simple_SA4_2_E{};
    Singles<11> Uhf_simple_P{}, Uhf_simple_E{};
    Singles<11> Ulf_simple_P{}, Ulf_simple_E{};
    Singles<11> Kg_simple_P{}, Kg_simple_E{};
    Singles<11> Ie_simple_P{}, Ie_simple_E{};
    Singles<11> Ulf_ampl_P{}, Ulf_ampl_E{};
    Singles<11> Ie_ampl_P{}, Ie_ampl_E{};
    Singles<11> Ulf_estafet_P{}, Ulf_estafet_E{};
    Singles<11> Ie_estafet_P{}, Ie_estafet_E{};
    Singles<11> Ulf_ampl_2_P{}, Ulf_ampl_2_E{};
    Singles<11> Ie_ampl_2_P{}, Ie_ampl_2_E{};
    Singles<11> Ulf_att_P{}, Ulf_att_E{};
    Singles<11> Kg_att_P{}, Kg_att_E{};
    float Uout_att_SA1_1_P = 0, Uout_att_SA1_2_P = 0;
    float Uout_att_SA1_1_E = 0, Uout_att_SA1_2_E = 0;
    float Kreg_komb_E = 0, Kreg_komb_P = 0;
    Singles<11> Uhf_komb_P{}, Uhf_komb_E{};
    Singles<11> Ulf_komb_P{}, Ulf_komb_E{};
    Singles<11> Kg_komb_P{}, Kg_komb_E{};
    float CircuitL1 = 0, CircuitL2 = 0, CircuitC1 = 0, CircuitC2 = 0, CircuitC3 = 0;
    std::int16_t TransistorBeta = 0;
    lab::VbArray<std::int16_t, 9> CircuitInts{};
    Singles<27> CircuitR{};
    std::int16_t SupplyEk = 0;

    friend bool operator==(const ReportRecord&, const ReportRecord&) = default;

    // The members in file order; length() is kRecordLength.
    static const lab::RecordLayout& layout();
};

// Sets every expected member (_P, RegPointCurrent, RegPointFrequency) to 0;
// the head, the entered values and the circuit members stay.
void clearExpected(ReportRecord& r);

// The trainer's report state: the record, the eleven finalisation flags,
// the review and mismatch flags and the file names.
class ReportState : public lab::ReportSessionOf<ReportRecord> {
public:
    ReportState() : ReportSessionOf(11) {}
};

}  // namespace gaincontrol
