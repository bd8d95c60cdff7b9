// N-QAM constellation program: one window.
#include "platform/core/RandomSource.h"
#include "platform/ui/App.h"
#include "trainers/constellation/forms/Form1.h"

int main(int argc, char* argv[]) {
    lab::Startup start(argc, argv,
                       {QStringLiteral("constellation"), QStringLiteral("Квадратурная амплитудная модуляция N-QAM"),
                        QStringLiteral("Созвездия N-QAM, шум канала и вероятности ошибок на символ и на бит.")});
    if (start.answered()) return start.exitCode();
    // Never reseeded: the same actions give the same bits and noise in every run.
    lab::SeededRandom random(1);
    return start.runMain<constellation::Form1>([&] { return new constellation::Form1(random); });
}
