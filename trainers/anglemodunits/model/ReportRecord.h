#pragma once
// The FM receiver units trainer's report record: 1132 bytes, the common head,
// a spare single, then the 132 entered cells (_E) of the five tables and the
// 132 expected cells (_P) in the same order, each _P member 528 bytes after
// its _E twin.  Every cell holds the unit its table row names.  No Qt.
#include <type_traits>

#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"

namespace anglemodunits {

inline constexpr int kRecordLength = 1132;
inline constexpr int kExpectedOffset = 528;  // from an _E member to its _P twin

// The cells of one block in file order: X(stem, n), arrays 1..n.
#define FM_CELLS(X, suffix) \
    X(dF_SA1_2_##suffix, 1) X(dF_SA1_4_##suffix, 1) X(S_SA1_2_##suffix, 1) X(S_SA1_4_##suffix, 1) \
    X(F_SA1_2_##suffix, 11) X(F_SA1_4_##suffix, 11) X(Uout_F_SA1_2_##suffix, 11) X(Uout_F_SA1_4_##suffix, 11) \
    X(Uout_Uin_SA2_1_##suffix, 10) X(Uout_Uin_SA2_2_##suffix, 10) X(Uout_Uin_SA2_3_##suffix, 10) \
    X(Uout_Uin_SA2_4_##suffix, 10) X(Uout_SA1_4_##suffix, 11) X(Kg_SA1_4_##suffix, 11) \
    X(Uout_SA1_2_##suffix, 11) X(Kg_SA1_2_##suffix, 11)

template <int N>
using Cell = std::conditional_t<N == 1, float, lab::VbArray<float, N>>;

struct ReportRecord : lab::RecordHead {
    float Spare = 0;
#define FM_DECLARE_CELL(name, n) Cell<n> name{};
    FM_CELLS(FM_DECLARE_CELL, E)
    FM_CELLS(FM_DECLARE_CELL, P)
#undef FM_DECLARE_CELL

    friend bool operator==(const ReportRecord&, const ReportRecord&) = default;

    static const lab::RecordLayout& layout();
};

inline constexpr int kTableCount = 5;

// The report session: the record, TableFilled (1..5), MismatchFound,
// ReviewMode and the file names.
struct ReportState : lab::ReportSessionOf<ReportRecord> {
    ReportState() : lab::ReportSessionOf<anglemodunits::ReportRecord>(kTableCount) {}
};

}  // namespace anglemodunits
