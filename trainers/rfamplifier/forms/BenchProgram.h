#pragma once
// The RF amplifier trainer's forms wired together as the program runs them:
// registration -> bench.  Until the report parts exist, the review of a
// saved report opens the bench in review mode (its power switch locked).
#include "platform/ui/LabForm.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/rfamplifier/forms/FormResearch.h"
#include "trainers/rfamplifier/model/Rfamp.h"
#include "trainers/rfamplifier/model/ReportRecord.h"

namespace lab {
class RandomSource;
}

namespace rfamplifier {

class BenchProgram {
public:
    // shell and random must outlive the program.
    BenchProgram(const lab::Shell& shell, lab::RandomSource& random);

    // After the title form: the registration form.
    void showRegistration();

    Rfamp bench;
    ReportState report;
    lab::FormHolder<FormResearch> benchForm;
    lab::FormHolder<lab::FrmRegistration> registration;
};

}  // namespace rfamplifier
