/*
 * Shows a parameter error where the calling thread allows it, and finds the folder a library was
 * loaded from.
 */
#include "sound/exports/LibraryExports.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <dlfcn.h>

#include <cstdio>

namespace lab::sound {

void showParameterMessage(const char* text, const char* caption) {
    // The cast gives null without an application and for one without widgets; boxes may be opened
    // only on the application's thread.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app != nullptr && QThread::currentThread() == app->thread()) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(caption), QString::fromUtf8(text),
                        QMessageBox::Ok);
        box.exec();
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
}

std::string libraryFolder(const void* anchor) {
    Dl_info info{};
    if (dladdr(anchor, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    std::string path = info.dli_fname;
    const auto slash = path.rfind('/');
    // "lib/a.so" gives "lib/"; a bare file name gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace lab::sound
