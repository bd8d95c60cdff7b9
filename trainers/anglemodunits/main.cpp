// FM receiver units trainer: the title form, registration, then the bench.
#include "platform/ui/App.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/anglemodunits/forms/Program.h"
#include "trainers/anglemodunits/forms/FormResearchTexts.h"

int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("anglemodunits"),
        .title = anglemodunits::kTrainerTitle,
        .summary = QStringLiteral("Лабораторный стенд функциональных узлов ЧМ приёмника: транзисторный амплитудный "
                                  "ограничитель, частотно-фазовый дискриминатор и дробный детектор."),
        .writesReports = true,
        .savesPictures = false,
    };
    lab::Startup start(argc, argv, info);
    if (start.answered()) return start.exitCode();
    // This trainer's plain message boxes carry no title (a blank one: an
    // empty title would show the program's name).
    lab::setDefaultMessageTitle(QStringLiteral(" "));

    const lab::Shell shell{anglemodunits::shellTexts(), lab::endProgramNow};
    anglemodunits::Program program(shell);
    return start.runMain<lab::FrmBegin>([&] {
        auto* title = new lab::FrmBegin(shell);
        title->onNext = [&] { program.showRegistration(); };
        return title;
    });
}
