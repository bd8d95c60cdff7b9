#pragma once
// The FM trainer's forms wired together as the program runs them: title
// form -> registration -> bench; the bench's table buttons open the
// data-entry form, its report buttons the report parts; "На регистрационную
// форму" unloads the parts, the data-entry form and the bench and shows the
// registration again.
#include <memory>

#include "platform/ui/LabForm.h"
#include "platform/ui/PrintService.h"
#include "reports2/DataEntryForm.h"
#include "reports2/ReportParts.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/anglemodunits/forms/FormResearch.h"
#include "trainers/anglemodunits/model/FM.h"
#include "trainers/anglemodunits/model/ReportRecord.h"

namespace anglemodunits {

class Program : private lab::reports2::ReportBench {
public:
    // shell must outlive the program; dialogs answer the printer and page
    // set-up dialogs (the standard ones unless given).
    explicit Program(const lab::Shell& shell,
                     std::unique_ptr<lab::PrintDialogs> dialogs = lab::standardPrintDialogs());
    ~Program() override;

    // After the title form: the registration form.
    void showRegistration();
    void returnToRegistration();

    FM bench;
    ReportState report;
    lab::PrintService printer;
    lab::FormHolder<FormResearch> benchForm;
    lab::FormHolder<lab::FrmRegistration> registration;
    lab::reports2::DataEntry entry;
    lab::reports2::ReportParts parts;

private:
    // The report machinery's view of the bench, the bench form once loaded.
    void setTableButtonEnabled(int table, bool enabled) override;
    void setTableLamp(int table, int paletteColor) override;
    void showViewButtons() override;
    void showBench() override;
    void hideBench() override;
    FormResearch* loadedBench() const { return benchForm.isLoaded() ? benchForm.peek() : nullptr; }
};

}  // namespace anglemodunits
