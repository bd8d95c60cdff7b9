// Amplitude-detector trainer: the title form, the registration, then the
// bench with its data-entry form and report parts.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/envdetectors/forms/Program.h"
#include "trainers/envdetectors/forms/FormResearchTexts.h"

int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("envdetectors"),
        .title = envdetectors::kTrainerTitle.trimmed(),
        .summary = QStringLiteral("Лабораторный стенд амплитудных детекторов: транзисторный коллекторный детектор "
                                  "и диодный детектор в режимах сильного и слабого сигнала."),
        .writesReports = true,
        .savesPictures = false,
    };
    lab::Startup start(argc, argv, info);
    // A start that has already been answered ends here with its exit code, before the shell, the
    // random source or the program exist.
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{envdetectors::shellTexts(), lab::endProgramNow};
    lab::SystemRandom random;

    // The lambdas below hold this object by reference, so it must stay in main's scope until
    // runMain returns. Being declared last, it is also destroyed before the shell and random
    // source it was given.
    envdetectors::Program program(shell, random);
    return start.runMain<lab::FrmBegin>([&] {
        auto* title = new lab::FrmBegin(shell);
        title->onNext = [&] { program.showRegistration(); };
        return title;
    });
}
