#pragma once
// The band-pass trainer's forms wired together as the program runs them:
// registration -> bench.  Until the report parts exist, the review of a
// saved report opens the bench in review mode (its power switch locked).
#include "platform/ui/LabForm.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/bandpassamps/forms/FormResearch.h"
#include "trainers/bandpassamps/model/Ifamp.h"
#include "trainers/bandpassamps/model/ReportRecord.h"

namespace lab {
class RandomSource;
}

namespace bandpassamps {

class BenchProgram {
public:
    // shell and random must outlive the program.
    BenchProgram(const lab::Shell& shell, lab::RandomSource& random);

    // After the title form: the registration form.
    void showRegistration();

    Ifamp bench;
    ReportState report;
    lab::FormHolder<FormResearch> benchForm;
    lab::FormHolder<lab::FrmRegistration> registration;
};

}  // namespace bandpassamps
