/*
 * Joins the data-entry form and the two report parts over one shared report state and the bench.
 * Table and view buttons end up in openTable and openPart. Leaving for registration unloads the
 * forms first and then runs the caller's callback.
 */
#include "trainers/gaincontrol/forms/report/GainControlReport.h"

#include "platform/ui/MessageBox.h"
#include "trainers/gaincontrol/forms/report/EntryCells.h"
#include "trainers/gaincontrol/forms/report/PartCells.h"
#include "trainers/gaincontrol/model/AgcModule.h"

namespace gaincontrol {

static_assert(kTableCount == 11, "the report forms hold eleven tables");

GainControlReport::GainControlReport(lab::reports2::ReportBench& bench, ReportState& state,
                                     lab::ReportPartServices services)
    : state_(state), toRegistration_(std::move(services.returnToRegistration))
{
    services.session = &state_;
    // The trainer's order: the data-entry form, part 2, part 1; the bench
    // after them.
    services.returnToRegistration = [this] {
        // The caller's callback was moved into toRegistration_ before this slot was refilled, so
        // the wrapper calls the original and not itself. It captures this, so the object must stay
        // at its address.
        unloadAll();
        if (toRegistration_) toRegistration_();
    };
    entry_ = std::make_unique<lab::reports2::DataEntry>(dataEntryConfig(), entryFrames(), state_, bench);
    parts_ = std::make_unique<lab::reports2::ReportParts>(std::vector{partOneConfig(), partTwoConfig()},
                                                          partSwitches(), state_, bench, services);
}

GainControlReport::~GainControlReport() = default;

void GainControlReport::openTable(int table) { entry_->Command_Click(table); }

void GainControlReport::openPart(int part)
{
    // Other part numbers are ignored.
    if (part == 1 || part == 2) parts_->open(part);
}

void GainControlReport::unloadAll()
{
    entry_->unload();
    parts_->unload({2, 1});
}

bool GainControlReport::beginReview(const std::string& file)
{
    const std::string before = state_.SavedReportFileName;
    // The name goes into the state before the read, and the former one is put back if the read
    // fails. Review starts only after status Ok.
    state_.SavedReportFileName = file;
    const lab::RecordFileStatus s = state_.readReport();
    if (s != lab::RecordFileStatus::Ok) {
        lab::MsgBox(QString::fromStdString(lab::recordFileMessage(s, file)), lab::MsgButtons::OK,
                    lab::MsgIcon::Critical, QString::fromUtf8(lab::reporttext::kErrorTitle));
        state_.SavedReportFileName = before;
        return false;
    }
    state_.startReview(file);
    return true;
}

}  // namespace gaincontrol
