#pragma once
// The amplitude-detector trainer's forms wired together as the program runs
// them: the title form's "Дальше" shows the bench.  The report side
// (registration, expected values, data entry, report parts) connects through
// the bench's hooks (see FormResearch.h).
#include "platform/ui/LabForm.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/envdetectors/forms/FormResearch.h"
#include "trainers/envdetectors/model/AmModule.h"

namespace lab {
class RandomSource;
}

namespace envdetectors {

class BenchProgram {
public:
    // shell and random must outlive the program.
    BenchProgram(const lab::Shell& shell, lab::RandomSource& random);

    // After the title form: the bench.
    void showBench();

    AM_Module bench;
    lab::FormHolder<FormResearch> benchForm;
};

}  // namespace envdetectors
