// Combination-frequency calculator: started directly at its main window.
#include "platform/ui/App.h"
#include "shell/ui/ShellTexts.h"
#include "shell/ui/WindowPlacement.h"
#include "trainers/spurfinder/forms/Form2.h"
#include "trainers/spurfinder/model/SpurState.h"

int main(int argc, char* argv[])
{
    lab::Startup start(argc, argv,
                       {QStringLiteral("spurfinder"), QStringLiteral("Расчёт комбинационных частот"),
                        QStringLiteral("Номограмма комбинационных частот преобразователя, зоны, спектральная "
                                       "диаграмма и поражённые частоты."), false, true});
    if (start.answered()) return start.exitCode();

    const lab::Shell shell{spurfinder::shellTexts(), lab::endProgramNow};
    spurfinder::SpurState state;
    return start.runMain<spurfinder::Form2>([&] { return new spurfinder::Form2(state, shell); },
                                            [](spurfinder::Form2& form) { lab::centreOnScreen(&form); });
}
