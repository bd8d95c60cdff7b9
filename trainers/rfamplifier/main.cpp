// RF amplifier trainer: the title form, registration, then the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/rfamplifier/forms/Program.h"
#include "trainers/rfamplifier/forms/FormResearchTexts.h"

// Holds the shell, the random source and the program as locals, because Program and the forms keep
// references to them.
int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("rfamplifier"),
        .title = rfamplifier::kTrainerTitle,
        .summary = QStringLiteral("Лабораторный стенд транзисторного усилителя радиочастоты с резонансной и "
                                  "апериодической нагрузкой и преселектором."),
        .writesReports = true,
        .savesPictures = false,
    };
    lab::Startup start(argc, argv, info);
    // A start that has already been answered ends here with its own exit code, before any form is
    // set up.
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{rfamplifier::shellTexts(), lab::endProgramNow};
    lab::SystemRandom random;

    rfamplifier::Program program(shell, random);
    // Both lambdas capture by reference, which works since the locals outlive runMain.
    return start.runMain<lab::FrmBegin>([&] {
        auto* title = new lab::FrmBegin(shell);
        title->onNext = [&] { program.showRegistration(); };
        return title;
    });
}
