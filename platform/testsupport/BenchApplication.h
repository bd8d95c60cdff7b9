#pragma once
// The one QApplication of a benchmark run that drives forms, made by the
// shared benchmark main (BenchMain.cpp, linked by lab_add_bench(... QT)):
// offscreen and silent.  The first caller's name is the program's name.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace lab {

inline QApplication& benchApplication(const char* programName) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        std::fputs("benchApplication: no application; build the benchmark with lab_add_bench(... QT)\n", stderr);
        std::abort();
    }
    static const bool named = [&] {
        QCoreApplication::setApplicationName(QString::fromUtf8(programName));
        return true;
    }();
    (void)named;
    return *app;
}

}  // namespace lab
