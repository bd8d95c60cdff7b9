// The linear two-port model: one window, started directly.
#include "platform/ui/App.h"
#include "trainers/twoportmodel/forms/Form1.h"

// Describes the program to lab::Startup and returns that object's exit code at once if it has
// already answered; otherwise runs Form1, which is created only when runMain calls the lambda.
int main(int argc, char* argv[])
{
    const lab::ProgramInfo info{
        .name = QStringLiteral("twoportmodel"),
        .title = QStringLiteral("Четырёхполюсник"),
        .summary = QStringLiteral("Модель линейного четырёхполюсника: резонанс, входная проводимость и частотные характеристики."),
    };
    lab::Startup start(argc, argv, info);
    if (start.answered()) return start.exitCode();
    return start.runMain<twoportmodel::Form1>([] { return new twoportmodel::Form1(); });
}
