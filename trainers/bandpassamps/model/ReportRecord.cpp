#include "trainers/bandpassamps/model/ReportRecord.h"

#include <stdexcept>

namespace bandpassamps {

const lab::RecordLayout& ReportRecord::layout()
{
    static const lab::RecordLayout l = [] {
        lab::RecordLayoutOf<ReportRecord> b;
        lab::addRecordHead(b);
        b.array("Tables", &ReportRecord::Tables);
        addModelParameters(b, &ReportRecord::Model);
        lab::RecordLayout built = b.build();
        if (built.length() != kRecordLength) throw std::logic_error("band-pass record is not 1690 bytes");
        return built;
    }();
    return l;
}

}  // namespace bandpassamps
