// Receiver-measurement trainer: the title form, registration, the measuring set-up, the bench, the report.
#include <QCoreApplication>

#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/FrmBegin.h"
#include "trainers/receivertests/forms/Program.h"
#include "trainers/receivertests/forms/ReceiverTexts.h"
#include "trainers/receivertests/forms/ToneLibrary.h"

// Lets Startup deal with the command line first and builds the trainer's objects after that. They
// live on main's stack, and runMain is called inside their scope, so the lambdas may capture them
// by reference.
int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("receivertests"),
        .title = receivertests::kProgramTitle,
        .summary = QStringLiteral("Лабораторный стенд метрических испытаний радиовещательного АМ приёмника."),
        .writesReports = true,
        .savesPictures = false,
    };
    lab::Startup start(argc, argv, info);
    // Startup may have answered the call by itself; its exit code is then the result and no form
    // is built.
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{receivertests::shellTexts(), lab::endProgramNow};
    lab::SystemRandom random;
    receivertests::ToneLibrary tone(QCoreApplication::applicationDirPath().toStdString());

    // Declared after shell, random and tone, so it is destroyed before them.
    receivertests::Program program(shell, random, tone);
    return start.runMain<lab::FrmBegin>([&] {
        auto* title = new lab::FrmBegin(shell);
        title->onNext = [&] { program.showRegistration(); };
        return title;
    });
}
