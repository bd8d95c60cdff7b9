// Two-port parameter conversion: one window, started directly.
#include "platform/ui/App.h"
#include "trainers/twoportrecast/forms/Form1.h"

// When Startup reports the launch as answered, its exit code is returned and no window is built;
// otherwise runMain receives a factory that creates Form1 when called.
int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("twoportrecast"),
        .title = QStringLiteral("Параметры четырёхполюсника"),
        .summary = QStringLiteral("Пересчёт Y- и S-параметров четырёхполюсника и Y-параметры транзистора."),
    };
    lab::Startup start(argc, argv, info);
    if (start.answered()) return start.exitCode();
    return start.runMain<twoportrecast::Form1>([] { return new twoportrecast::Form1(); });
}
