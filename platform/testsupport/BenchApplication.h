#pragma once
// The one QApplication of a benchmark run that drives forms: on the offscreen
// platform unless another one is asked for, and silent, so a measured click
// never waits for a sound.  The first caller's name is the program's name.
#include <QApplication>

#include <string>

namespace lab {

inline QApplication& benchApplication(const char* programName) {
    static std::string name = programName;
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LAB_SOUND", "off");
    static QApplication app(argc, argv);
    return app;
}

}  // namespace lab
