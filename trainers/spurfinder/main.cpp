// Combination-frequency calculator: started directly at its main window.
#include "platform/ui/App.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/spurfinder/forms/Form2.h"
#include "trainers/spurfinder/model/SpurState.h"

int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("spurfinder"),
        .title = QStringLiteral("Расчёт комбинационных частот"),
        .summary = QStringLiteral("Номограмма комбинационных частот преобразователя, зоны, спектральная диаграмма и поражённые частоты."),
        .savesPictures = true,
    };
    lab::Startup start(argc, argv, info);
    // An answered start returns its exit code here, before any shell, state or window is built.
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{spurfinder::shellTexts(), lab::endProgramNow};
    // Form2 is given the state and the shell from main's own frame, so both are declared before
    // runMain and last until it returns the exit code.
    spurfinder::SpurState state;
    return start.runMain<spurfinder::Form2>([&] { return new spurfinder::Form2(state, shell); });
}
