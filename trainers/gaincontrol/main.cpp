// Gain-control trainer: the title form, registration, then the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/gaincontrol/forms/Program.h"
#include "trainers/gaincontrol/forms/FormResearchTexts.h"

int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("gaincontrol"),
        .title = gaincontrol::kTrainerTitle,
        .summary = QStringLiteral("Лабораторный стенд трёхкаскадного транзисторного усилителя промежуточной частоты "
                                  "с детектором и семью вариантами автоматической регулировки усиления."),
        .writesReports = true,
        .savesPictures = false,
    };
    lab::Startup start(argc, argv, info);
    // A launch already answered by the startup object ends here with its exit code, before the
    // shell, the random source or the program is built.
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{gaincontrol::shellTexts(), lab::endProgramNow};
    lab::SystemRandom random;

    gaincontrol::Program program(shell, random);
    return start.runMain<lab::FrmBegin>([&] {
        auto* title = new lab::FrmBegin(shell);
        // The handler runs after this factory has returned, so it must reach objects that outlive
        // it. The captured program is a local of main and stays alive until runMain returns.
        title->onNext = [&] { program.showRegistration(); };
        return title;
    });
}
