// Two-port parameter conversion: one window, started directly.
#include "platform/ui/App.h"
#include "trainers/twoportrecast/forms/Form1.h"

int main(int argc, char* argv[])
{
    lab::Startup start(argc, argv,
                       {QStringLiteral("twoportrecast"), QStringLiteral("Параметры четырёхполюсника"),
                        QStringLiteral("Пересчёт Y- и S-параметров четырёхполюсника и Y-параметры транзистора.")});
    if (start.answered()) return start.exitCode();
    return start.runMain<twoportrecast::Form1>([] { return new twoportrecast::Form1(); });
}
