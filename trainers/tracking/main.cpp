// Tracking calculator: one window, started directly.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/tracking/forms/Form1.h"
#include "trainers/tracking/model/TrackingState.h"

// Hands startup the program's description and returns its exit code when startup has already
// answered. Otherwise the state, random source and shell are built in main's own frame, so they
// stay alive until runMain, which creates the form over them, returns.
int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("tracking"),
        .title = QStringLiteral("Сопряжение настроек контуров"),
        .summary = QStringLiteral("Расчёт сопряжения настроек входного и гетеродинного контуров супергетеродина."),
        .savesPictures = true,
    };
    lab::Startup start(argc, argv, info);
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{tracking::shellTexts(), lab::endProgramNow};
    tracking::TrackingState state;
    lab::SystemRandom random;
    return start.runMain<tracking::Form1>([&] { return new tracking::Form1(state, random, shell); });
}
