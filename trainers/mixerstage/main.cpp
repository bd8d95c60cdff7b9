// Frequency-converter trainer: the title form, registration, then the report.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/mixerstage/forms/Program.h"
#include "trainers/mixerstage/forms/MixerTexts.h"

int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("mixerstage"),
        .title = mixerstage::kTrainerTitle,
        .summary = QStringLiteral("Лабораторный стенд транзисторного преобразователя частоты: смеситель, "
                                  "фильтр ПЧ, отдельный или совмещённый гетеродин."),
        .writesReports = true,
        .savesPictures = false,
    };
    lab::Startup start(argc, argv, info);
    // When answered() is true, the process ends here with Startup's own exit code, before the
    // shell, the random source or a form is built.
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{mixerstage::shellTexts(), lab::endProgramNow};
    lab::SystemRandom random;

    // The shell, the random source and the program live in main's frame because the title form's
    // onNext captures program by reference; they have to stay alive for as long as runMain runs.
    mixerstage::Program program(shell, random);
    return start.runMain<lab::FrmBegin>([&] {
        auto* title = new lab::FrmBegin(shell);
        title->onNext = [&] { program.showRegistration(); };
        return title;
    });
}
