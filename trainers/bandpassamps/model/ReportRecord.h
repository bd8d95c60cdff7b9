#pragma once
// The band-pass trainer's report record as the bench uses it so far: the
// common head, the six tables' members (held as one block of singles until
// the report parts name them) and the model block, 1690 bytes in file order.
// No Qt.
#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ModelParameters.h"

namespace bandpassamps {

inline constexpr int kRecordLength = 1690;
// Singles of the six tables, offsets 72 to 1591.
inline constexpr int kTableSingles = 380;

struct ReportRecord : lab::RecordHead {
    lab::VbArray<float, kTableSingles> Tables{};
    ModelParameters Model;

    static const lab::RecordLayout& layout();
};

class ReportState : public lab::ReportSessionOf<ReportRecord> {
public:
    ReportState() : ReportSessionOf(kTableCount) {}
};

}  // namespace bandpassamps
