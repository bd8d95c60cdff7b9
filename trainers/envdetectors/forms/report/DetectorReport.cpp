/*
 * Routes the bench's commands to the data-entry form and the report parts, and keeps the model's
 * finalisation flags equal to the report's. Both form sets talk to the bench through bench_, a
 * wrapper that copies the flags into the model before passing on a button change.
 */
#include "trainers/envdetectors/forms/report/DetectorReport.h"

#include "trainers/envdetectors/forms/report/EntryTables.h"
#include "trainers/envdetectors/forms/report/PartTables.h"

#include <QWidget>

namespace envdetectors {

DetectorReport::DetectorReport(AM_Module& model, ReportState& state, lab::reports2::ReportBench& bench,
                               lab::ReportPartServices services)
    : model_(model), state_(state), bench_(*this, bench)
{
    // Set before services is moved away, so the parts work on state_ whatever session the caller
    // supplied.
    services.session = &state_;
    entry_ = std::make_unique<lab::reports2::DataEntry>(entryConfig(), entryFrames(), state_, bench_);
    parts_ = std::make_unique<lab::reports2::ReportParts>(partConfigs(), partSwitches(), state_, bench_,
                                                          std::move(services));
}

DetectorReport::~DetectorReport() = default;

void DetectorReport::FlagsBench::setTableButtonEnabled(int table, bool enabled)
{
    owner_.syncFlags();
    bench_.setTableButtonEnabled(table, enabled);
}

void DetectorReport::FlagsBench::showViewButtons()
{
    owner_.syncFlags();  // finalisation has marked its table by now
    bench_.showViewButtons();
}

void DetectorReport::syncFlags()
{
    // Indices are table numbers, so element 0 of the model's array is never written here.
    for (int N = 1; N <= kTableCount; ++N) model_.TableFilled[static_cast<std::size_t>(N)] = state_.TableFilled[N];
}

void DetectorReport::openTable(int N) { entry_->Command_Click(N); }

void DetectorReport::openPart(int part) { parts_->open(part); }

void DetectorReport::powerOff()
{
    // Cleared before syncFlags, which would otherwise copy the old marks back into the model.
    state_.TableFilled.clear();
    syncFlags();
    unloadAll();
}

void DetectorReport::unloadAll()
{
    entry_->unload();
    parts_->unload({2, 1});  // FrmОтчет1, then FrmОтчет2
}

void DetectorReport::calculate(const BenchInputs& inputs, QWidget* bench)
{
    // Must stay a named local: its lifetime spans the calculation, which reports through the
    // pointer.
    ProgressOverBench progress(bench);
    CalcReferenceTables(model_, state_.ReportRecord, inputs, &progress);
}

lab::reports2::DataEntryForm* DetectorReport::entryForm() const { return entry_->form(); }

lab::reports2::ReportPart2* DetectorReport::part(int part) const { return parts_->form(part); }

}  // namespace envdetectors
