// Two-port noise trainer: the student registers for new work, then the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "trainers/hissbench/forms/Program.h"

// Describes the program to the platform's startup, which may answer the launch itself and end with
// its own exit code. Otherwise the registration window runs as the main form. shell and random are
// declared before program, which keeps references to them, so they outlive it.
int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("hissbench"),
        .title = QStringLiteral("Измерение шумовых параметров четырехполюсника"),
        .summary = QStringLiteral("Лабораторный стенд для измерения шумовых параметров транзисторного каскада."),
        .savesPictures = true,
    };
    lab::Startup start(argc, argv, info);
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{hissbench::shellTexts(), lab::endProgramNow};
    lab::SystemRandom random;
    hissbench::Program program(shell, random);

    return start.runMain<lab::FrmRegistration>([&] { return program.makeRegistration(); });
}
