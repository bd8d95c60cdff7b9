// main of every benchmark that drives forms: the one QApplication of the run
// lives here, on the offscreen platform unless another one is asked for, and
// silent, so a measured click never waits for a sound.  It is destroyed when
// main returns, before Qt's own globals: a static application outlived them
// and crashed the run after its results were printed.
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LAB_SOUND", "off");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        QApplication app(argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        // Forms a benchmark unloaded last go before the application.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    benchmark::Shutdown();
    return 0;
}
