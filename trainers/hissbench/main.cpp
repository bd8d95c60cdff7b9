// Two-port noise trainer: the student registers for new work, then the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/Registration.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/hissbench/forms/FormResearch.h"
#include "trainers/hissbench/forms/StudentRegistration.h"
#include "trainers/hissbench/model/NoiseBench.h"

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
    hissbench::NoiseBench bench;
    hissbench::StudentSession student;
    lab::FormHolder<hissbench::FormResearch> form([&] { return new hissbench::FormResearch(bench, random, shell); });

    return start.runMain<lab::FrmRegistration>([&] {
        return hissbench::makeRegistration(student, [&] {
            hissbench::takeStudent(student, bench);
            form.load();
        });
    });
}
