// Band-pass amplifier trainer: the title form, registration, then the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/bandpassamps/forms/Program.h"
#include "trainers/bandpassamps/forms/FormResearchTexts.h"

// Start-up may settle the run from the command line alone, and then its exit code is returned
// before the trainer is built. Otherwise the title form leads to registration through onNext. The
// shell and random source are declared before the program, so they are destroyed after it.
int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("bandpassamps"),
        .title = bandpassamps::kTrainerTitle,
        .summary = QStringLiteral("Лабораторный стенд транзисторного полосового усилителя промежуточной частоты."),
        .writesReports = true,
        .savesPictures = false,
    };
    lab::Startup start(argc, argv, info);
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{bandpassamps::shellTexts(), lab::endProgramNow};
    lab::SystemRandom random;

    bandpassamps::Program program(shell, random);
    return start.runMain<lab::FrmBegin>([&] {
        auto* title = new lab::FrmBegin(shell);
        title->onNext = [&] { program.showRegistration(); };
        return title;
    });
}
