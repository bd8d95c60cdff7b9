// Effective-selectivity trainer: the title form, registration for new work,
// then the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/interfsim/forms/Program.h"

int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("interfsim"),
        .title = interfsim::kTrainerTitle,
        .summary = QStringLiteral("Избирательность супергетеродинного приёмника при действии двух помех."),
        .savesPictures = true,
    };
    lab::Startup start(argc, argv, info);
    // start is built first, so a launch it has already answered ends here with its exit code,
    // before the shells, the random source or the program exist.
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{interfsim::shellTexts(), lab::endProgramNow};
    const lab::Shell titleShell{interfsim::titleFormTexts(), lab::endProgramNow};
    lab::SystemRandom random;
    interfsim::Program program(shell, random);

    return start.runMain<lab::FrmBegin>([&] {
        auto* title = new lab::FrmBegin(titleShell);
        // The handler and the form factory capture main's locals by reference, so neither may be
        // called once main has returned.
        title->onNext = [&] { program.showRegistration(); };
        return title;
    });
}
