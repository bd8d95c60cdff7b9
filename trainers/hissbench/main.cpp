// Two-port noise trainer: the student registers for new work, then the bench.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/hissbench/forms/FormResearch.h"
#include "trainers/hissbench/forms/StudentRegistration.h"
#include "trainers/hissbench/model/NoiseBench.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lab::initApplication(app, QStringLiteral("hissbench"), QStringLiteral("Измерение шумовых параметров четырехполюсника"));

    const lab::Shell shell{hissbench::shellTexts(), lab::endProgramNow};
    lab::SystemRandom random;
    hissbench::NoiseBench bench;
    hissbench::StudentSession student;
    std::unique_ptr<hissbench::FormResearch> form;

    hissbench::showRegistration(student, [&] {
        hissbench::takeStudent(student, bench);
        form = std::make_unique<hissbench::FormResearch>(bench, random, shell);
        form->load();
    });
    return app.exec();
}
