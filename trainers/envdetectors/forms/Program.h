#pragma once
// The amplitude-detector trainer's forms wired together as the program runs
// them: registration -> bench -> data-entry form and report parts, power-on
// computing the expected values behind the progress form, power-off
// unloading the report forms, "На регистрационную форму" back to
// registration, review of a saved report from registration (the bench
// locked, the report buttons enabled).
#include "platform/ui/LabForm.h"
#include "platform/ui/PrintService.h"
#include "reports2/DataEntryForm.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/envdetectors/forms/FormResearch.h"
#include "trainers/envdetectors/forms/report/DetectorReport.h"
#include "trainers/envdetectors/model/AmModule.h"
#include "trainers/envdetectors/model/ReportRecord.h"

#include <memory>

namespace lab {
class RandomSource;
}

namespace envdetectors {

class Program {
public:
    // shell and random must outlive the program; dialogs answer the printer
    // and page set-up dialogs (the standard ones unless given).
    Program(const lab::Shell& shell, lab::RandomSource& random,
            std::unique_ptr<lab::PrintDialogs> dialogs = lab::standardPrintDialogs());
    ~Program();

    // After the title form: the registration form.
    void showRegistration();
    // "На регистрационную форму": FrmОтчет, FrmОтчет1, FrmОтчет2 and the
    // bench unloaded, in that order, and the registration form shown.
    void returnToRegistration();
    // The bench (loaded and shown), for new work or a review.
    FormResearch* openBench();
    // What the end of the power-on calculation reads back from the bench's
    // generator: the level the bench keeps in the model from its scroll bar
    // and attenuator, the depth and modulation frequency from their bars.
    BenchInputs generatorInputs(const FormResearch& form) const;

    AM_Module bench;
    ReportState report;
    lab::PrintService printer;
    lab::FormHolder<FormResearch> benchForm;
    lab::FormHolder<lab::FrmRegistration> registration;

private:
    // The bench form as the report forms see it, whether or not it is loaded.
    class BenchLink : public lab::reports2::ReportBench {
    public:
        explicit BenchLink(Program& p) : p_(p) {}
        void setTableButtonEnabled(int table, bool enabled) override;
        void setTableLamp(int table, int paletteColor) override;
        void showViewButtons() override;
        void showBench() override;
        void hideBench() override;

    private:
        Program& p_;
    };
    BenchLink link_;

public:
    DetectorReport parts;
};

}  // namespace envdetectors
