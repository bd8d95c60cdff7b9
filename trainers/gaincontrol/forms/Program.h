#pragma once
// The gain-control trainer's forms wired together as the program runs them:
// registration -> bench -> data-entry form and report parts (the table
// buttons, "Посмотреть  часть 1/2 отчёта"), "На регистрационную форму" back
// to registration.  A review opens the bench in review mode (its power
// switch locked, the view buttons shown); the registration has read the
// saved file, and the view buttons open the parts on it.
#include "platform/ui/LabForm.h"
#include "platform/ui/PrintService.h"
#include "reports2/DataEntryForm.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/gaincontrol/forms/FormResearch.h"
#include "trainers/gaincontrol/forms/report/GainControlReport.h"
#include "trainers/gaincontrol/model/AgcModule.h"

#include <memory>

namespace lab {
class RandomSource;
}

namespace gaincontrol {

// The report side's view of the bench: whichever bench form is loaded (the
// bench is unloaded on the way back to registration and loaded anew, the
// report forms stay).
class BenchLink : public lab::reports2::ReportBench {
public:
    explicit BenchLink(lab::FormHolder<FormResearch>& bench) : bench_(bench) {}
    void setTableButtonEnabled(int table, bool enabled) override;
    void setTableLamp(int table, int paletteColor) override;
    void showViewButtons() override;
    void showBench() override;
    void hideBench() override;

private:
    FormResearch* loaded() const;
    lab::FormHolder<FormResearch>& bench_;
};

class Program {
public:
    // shell and random must outlive the program; dialogs answer the printer
    // and page set-up dialogs (the standard ones unless given).
    Program(const lab::Shell& shell, lab::RandomSource& random,
            std::unique_ptr<lab::PrintDialogs> dialogs = lab::standardPrintDialogs());
    ~Program();

    // After the title form: the registration form.
    void showRegistration();
    // "На регистрационную форму" (the report forms already unloaded): the
    // bench unloaded, registration shown.
    void returnToRegistration();

    AgcModule bench;
    ReportState report;
    lab::PrintService printer;
    lab::FormHolder<FormResearch> benchForm;
    lab::FormHolder<lab::FrmRegistration> registration;
    BenchLink link{benchForm};
    GainControlReport reportForms;
};

}  // namespace gaincontrol
