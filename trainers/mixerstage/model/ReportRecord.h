#pragma once
// The frequency-converter trainer's report record: 1520 bytes, the head,
// then the expected (_P, SI units, degrees, dB, ratios) and entered (_E, the
// unit the entry shows) values of the eleven tables, 78 members of 362
// singles.  Some tables store their entered members first.  No Qt.
#include <string>
#include <vector>

#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

namespace mixerstage {

inline constexpr int kRecordLength = 1520;

struct ReportRecord : lab::RecordHead {
    template <int N>
    using Singles = lab::VbArray<float, N>;

    // Table 1
    float Table1_Fo_P = 0, Table1_Fo_E = 0, Table1_Uin_P = 0, Table1_Uin_E = 0;
    float Table1_Uout_P = 0, Table1_Uout_E = 0, Table1_Kus_P = 0, Table1_Kus_E = 0;
    // Table 2: rows "1,0" … "0,1"
    Singles<7> Table2_Fmin_E{}, Table2_Fmax_E{}, Table2_Fmin_P{}, Table2_Fmax_P{};
    // Table 3: 0.125 … 2 mA
    Singles<5> Table3_Uout_Ie_E{}, Table3_Uout_Ie_P{};
    // Table 4
    float Table4_Fc_E = 0, Table4_Fg_E = 0, Table4_Uin_E = 0, Table4_Uout_E = 0, Table4_Kconv_E = 0;
    float Table4_Fc_P = 0, Table4_Fg_P = 0, Table4_Uin_P = 0, Table4_Uout_P = 0, Table4_Kconv_P = 0;
    // Table 5
    Singles<5> Table5_Uout_Ie_50_E{}, Table5_Uout_Ie_50_P{}, Table5_Uout_Ie_100_E{}, Table5_Uout_Ie_100_P{};
    // Table 6
    Singles<5> Table6_Uout_Ug_P{}, Table6_Uout_Ug_E{};
    // Table 7
    Singles<7> Table7_Uout_Uin_P{}, Table7_Uout_Uin_E{};
    // Table 8: the ten channels
    Singles<10> Table8_F_Uin_P{}, Table8_F_Uin_E{}, Table8_Uin_F_P{}, Table8_Uin_F_E{};
    // Table 9: the angles 180 … 0
    Singles<10> Table9_Fo_С3С18_E{}, Table9_Uout_С3С18_E{}, Table9_P_С3С18_E{}, Table9_dF_С3С18_E{};
    Singles<10> Table9_Fo_С3С18_P{}, Table9_Uout_С3С18_P{}, Table9_P_С3С18_P{}, Table9_dF_С3С18_P{};
    // Table 10
    Singles<10> Table10_Fc_С3С18_E{}, Table10_Uout_С3С18_E{}, Table10_Beta_С3С18_E{};
    Singles<10> Table10_C9_С3С18_E{}, Table10_C9C6_С3С18_E{}, Table10_DF_С3С18_E{};
    Singles<10> Table10_Fc_С3С18_P{}, Table10_Uout_С3С18_P{}, Table10_Beta_С3С18_P{};
    Singles<10> Table10_C9_С3С18_P{}, Table10_C9C6_С3С18_P{}, Table10_DF_С3С18_P{};
    float Table10_С6_E = 0, Table10_С6_P = 0;
    // Table 11
    float Table11_Uin_fc_fcmax_P = 0, Table11_Uin_fp_fcmax_P = 0, Table11_Spk_fcmax_P = 0;
    float Table11_Uin_fz_fcmax_P = 0, Table11_Szk_fcmax_P = 0;
    float Table11_Uin_fc_fcmin_P = 0, Table11_Uin_fp_fcmin_P = 0, Table11_Spk_fcmin_P = 0;
    float Table11_Uin_fz_fcmin_P = 0, Table11_Szk_fcmin_P = 0;
    float Table11_Uin_fc_fcmax_E = 0, Table11_Uin_fp_fcmax_E = 0, Table11_Spk_fcmax_E = 0;
    float Table11_Uin_fz_fcmax_E = 0, Table11_Szk_fcmax_E = 0;
    float Table11_Uin_fc_fcmin_E = 0, Table11_Uin_fp_fcmin_E = 0, Table11_Spk_fcmin_E = 0;
    float Table11_Uin_fz_fcmin_E = 0, Table11_Szk_fcmin_E = 0;

    friend bool operator==(const ReportRecord&, const ReportRecord&) = default;

    // The members in file order; length() is kRecordLength.
    static const lab::RecordLayout& layout();
};

// The program's report state: the record, the file names, TableFilled(1..11).
class ReportState : public lab::ReportSessionOf<ReportRecord> {
public:
    ReportState() : ReportSessionOf(11) {}
};

// Every single of the record after the head, in file order (362 values):
// for the checks that no value is left non-finite.
std::vector<float*> recordSingles(ReportRecord& r);

}  // namespace mixerstage
