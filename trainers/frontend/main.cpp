// Input-circuit trainer: the title form, then the bench and its report parts.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/FrmBegin.h"
#include "shell/ui/ShellMenus.h"
#include "trainers/frontend/forms/Program.h"
#include "trainers/frontend/forms/FormResearch.h"
#include "trainers/frontend/forms/FormResearchTexts.h"
#include "trainers/frontend/model/InputCircuitBench.h"
#include "trainers/frontend/model/ReportRecord.h"

int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("frontend"),
        .title = QStringLiteral("Исследование входных цепей радиоприёмника"),
        .summary = QStringLiteral("Лабораторный стенд входных цепей радиоприёмника с отчётом из семи таблиц."),
        .writesReports = true,
        .savesPictures = true,
    };
    lab::Startup start(argc, argv, info);
    // A run that start-up has already answered ends here, before the random source, the bench or
    // the program's forms exist.
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{frontend::shellTexts(), lab::endProgramNow};
    lab::SystemRandom random;

    // The form factories inside Program keep references to shell and random, so both are declared
    // first and are destroyed after it.
    frontend::Program program(shell, random);
    return start.runMain<lab::FrmBegin>([&] {
        auto* title = new lab::FrmBegin(shell);
        // The captures are by reference, so program has to be alive whenever the title form makes
        // this call.
        title->onNext = [&] { program.showRegistration(); };
        return title;
    });
}
