#pragma once
// The gain-control trainer's report forms as the bench uses them: the
// data-entry form FrmОтчет on the eleven tables, part 1 FrmОтчет2 (tables
// 1, 2, 3, 5) and part 2 FrmОтчет1 (tables 4.1 to 4.7).
//
// The bench (FormResearch) owns one GainControlReport and calls:
//   openTable(Index)  from Command_Click(Index), the table buttons 1..11;
//   openPart(1)       from Command3_Click ("Посмотреть  часть 1 отчёта");
//   openPart(2)       from Command4_Click ("Посмотреть  часть 2 отчёта");
//   unloadAll()       at power-off (the data-entry form, part 2, part 1;
//                     TableFilled is the bench's to clear).
// The bench implements lab::reports2::ReportBench: its table buttons,
// lamps Check1(1..11), the view buttons Command3 and Command4, and its own
// showing and hiding.
//
// "На регистрационную форму" on a part: the part asks (unless in review),
// then this object unloads the data-entry form, part 2 and part 1, in that
// order, and calls services.returnToRegistration, which the program gives
// to unload the bench and show the registration form.
//
// Review: FrmRegistration's "Просмотреть сохранённый отчёт" reads the chosen
// file into the record with the shared reader (a missing, short or foreign
// file is refused with its message) before its onReview shows the bench; the
// bench loads in review mode (view buttons shown and enabled, no power-on)
// and openPart then runs the review fill and check of all tables.  Nothing
// of this object is needed for it beyond openPart; beginReview is the same
// read for a program that takes the file name another way.
#include "reports2/DataEntryForm.h"
#include "reports2/ReportParts.h"
#include "shell/ui/ReportPart.h"
#include "trainers/gaincontrol/model/ReportRecord.h"

#include <string>

namespace gaincontrol {

class GainControlReport {
public:
    // bench and state must outlive this object.  services.session is set
    // to &state; services.returnToRegistration is called after the report
    // forms are unloaded.
    GainControlReport(lab::reports2::ReportBench& bench, ReportState& state, lab::ReportPartServices services);
    ~GainControlReport();
    GainControlReport(const GainControlReport&) = delete;
    GainControlReport& operator=(const GainControlReport&) = delete;

    // The bench's Command(Index): SelectedTable, the form on that table.
    void openTable(int table);
    // Command3 -> 1, Command4 -> 2: the part shown (loaded if need be), the
    // bench hidden, then filled and checked (the review routines in review).
    void openPart(int part);
    // Power-off: the data-entry form and both parts unloaded.
    void unloadAll();
    // Review of a saved report named `file`: the shared reader, its message
    // on a refusal (the record left as it was, ordinary work kept); true
    // when the record was read and review mode set.
    bool beginReview(const std::string& file);

    lab::reports2::DataEntry& entry() { return *entry_; }
    lab::reports2::ReportParts& parts() { return *parts_; }
    // The loaded forms, or nullptr.
    lab::reports2::DataEntryForm* entryForm() const { return entry_->form(); }
    lab::reports2::ReportPart2* part(int part) const { return parts_->form(part); }

private:
    ReportState& state_;
    std::function<void()> toRegistration_;
    std::unique_ptr<lab::reports2::DataEntry> entry_;
    std::unique_ptr<lab::reports2::ReportParts> parts_;
};

}  // namespace gaincontrol
