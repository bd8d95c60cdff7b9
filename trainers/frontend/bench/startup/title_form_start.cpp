// Start-up of the program up to its title form on screen: the same steps as
// the program's start, then quits as soon as the title form's window is
// exposed.  Timed as a whole process from outside, e.g.
//   QT_QPA_PLATFORM=offscreen /usr/bin/time -v ./frontend_title_start
// Prints the in-process time from main() to the exposure, in milliseconds.
#include "platform/ui/App.h"
#include "shell/ui/FrmBegin.h"
#include "shell/ui/ShellMenus.h"
#include "trainers/frontend/forms/FormResearchTexts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QElapsedTimer& clock) : clock_(clock) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose) {
            auto* w = qobject_cast<QWindow*>(o);
            if (w && w->isExposed() && !done_) {
                done_ = true;
                std::printf("title form exposed after %.1f ms\n", clock_.nsecsElapsed() / 1e6);
                QCoreApplication::exit(0);
            }
        }
        return false;
    }

private:
    QElapsedTimer& clock_;
    bool done_ = false;
};
}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    lab::initApplication(app, QStringLiteral("frontend"), QStringLiteral("Исследование входных цепей радиоприёмника"));
    const lab::Shell shell{frontend::shellTexts(), lab::endProgramNow};
    auto* title = new lab::FrmBegin(shell);
    ExposeWatch watch(clock);
    title->winId();  // the native window exists before it is shown
    title->windowHandle()->installEventFilter(&watch);
    title->show();
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });  // never hang
    const int rc = app.exec();
    delete title;
    return rc;
}
