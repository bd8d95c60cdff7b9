#pragma once
// Program start-up shared by every program of the suite, and where the
// shipped assets (sounds, help pages, pictures) lie: beside the binary in
// the build tree, under share/radio-trainers/<program>/ when installed.
//
//   int main(int argc, char* argv[]) {
//       lab::Startup start(argc, argv, info);      // --version / --help end here
//       if (start.answered()) return start.exitCode();
//       Model state;                               // lives longer than every form
//       return start.runMain<Form1>([&] { return new Form1(state); });
//   }
#include "platform/ui/LabForm.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

namespace lab {

// What a program says of itself: its name (the folder name of its assets
// and of its per-user folder, e.g. "frontend"), its display title (the
// default title of every message box), one line of what it is, and which
// of the per-user folders it writes into.
struct ProgramInfo {
    QString name;
    QString title;
    QString summary;
    bool writesReports = false;
    bool savesPictures = false;
};

// The suite's version (the project's version).
QString suiteVersion();

// Names the program: programName becomes the application name and
// displayTitle the display name, which is the default title of every
// message box.  Also maps the old form fonts to installed ones.
void initApplication(QApplication& app, const QString& programName, const QString& displayTitle);

// The suite's application. An exception that leaves an event handler (a
// click, a change, a paint) is caught here: the event is dropped, "Ошибка!"
// tells the student in a few Russian words, and the program goes on with
// every entry as it was. One message at a time: a handler that throws on
// every repaint does not raise a flood of boxes.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // What notify does with any application: delivers the event and catches
    // what its handler throws. True when the event was accepted.
    static bool deliverGuarded(QObject* receiver, QEvent* event);

    // The text shown for a caught exception (nullptr: not a std::exception).
    static QString errorText(const std::exception* e);

private:
    static void report(const QString& text, const char* detail);
};

// --version and --help: the answer for standard output, or an empty text
// when the command line asks for neither (the program starts).
QString commandLineAnswer(int argc, char** argv, const ProgramInfo& info);

// Start-up of a program: answers --version and --help on standard output
// without a window (no display needed), otherwise makes the application.
// runMain shows the first window, owned by a FormHolder, runs the event
// loop and destroys every form it owns, with their deferred deletes, before
// returning; the application itself goes with the Startup.
class Startup {
public:
    Startup(int& argc, char** argv, const ProgramInfo& info, std::FILE* out = stdout);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The command line was answered; the program ends with exitCode().
    bool answered() const { return !app_; }
    int exitCode() const { return exitCode_; }
    QApplication& app() { return *app_; }

    // The first window from factory, loaded, shown, then shown(form) (a
    // placement); the event loop's exit code.
    template <class T>
    int runMain(std::function<T*()> factory, std::function<void(T&)> shown = {}) {
        FormHolder<T> first(std::move(factory));
        T* form = first.get();
        if (!form->isUnloaded()) {
            form->show();
            if (shown) shown(*form);
        }
        return exec();
    }

    // The event loop alone (a program whose first window is shown some
    // other way); deferred deletes are delivered before it returns.
    int exec();

private:
    std::unique_ptr<Application> app_;
    int exitCode_ = 0;
};

// The folder of the program's assets (assetFolderFor the running binary's
// folder and the application name).
QString programDir();

// A path in that folder: assetPath("Звуки/click.WAV").
QString assetPath(const QString& relative);

}  // namespace lab
