// Tracking calculator: one window, started directly.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/WindowPlacement.h"
#include "trainers/tracking/forms/Form1.h"
#include "trainers/tracking/model/TrackingState.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lab::initApplication(app, QStringLiteral("tracking"), QStringLiteral("Сопряжение настроек контуров"));

    const lab::Shell shell{tracking::shellTexts(), lab::endProgramNow};
    tracking::TrackingState state;
    lab::SystemRandom random;
    tracking::Form1 form(state, random, shell);
    form.load();
    form.show();
    lab::centreOnScreen(&form);
    return app.exec();
}
