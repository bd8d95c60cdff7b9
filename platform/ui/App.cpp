#include "platform/ui/App.h"

#include "platform/core/FileSizeLimit.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/FileLookup.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UserFolders.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <type_traits>

#ifndef LAB_VERSION
#define LAB_VERSION "0.0.0"
#endif

namespace lab {

QString suiteVersion() { return QStringLiteral(LAB_VERSION); }

void initApplication(QApplication& app, const QString& programName, const QString& displayTitle) {
    app.setApplicationName(programName);
    // Not Qt's display name: Qt appends that to every window title, and the
    // forms and message boxes must show their captions exactly.
    setDefaultMessageTitle(displayTitle);
    installFontSubstitutions();
    installQtRussianTexts(app);  // Qt's own dialog texts in Russian too
    // A write past the file-size limit fails with its error and the save
    // says so, instead of the program being killed.
    ignoreFileSizeSignal();
}

// ---------------------------------------------------------------------------
// Exceptions out of event handlers

namespace {

// A window of the program itself: not a message, input, file or printer
// dialog, not a menu or tool tip.
bool isProgramWindow(const QObject* o) {
    if (!o || !o->isWidgetType()) return false;
    const auto* w = static_cast<const QWidget*>(o);
    if (!w->isWindow() || qobject_cast<const QDialog*>(w)) return false;
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog || t == Qt::Tool || t == Qt::Sheet || t == Qt::Drawer;
}

// The form an event for `o` belongs to: the nearest form among its owners
// (a menu's, a timer's, a control's), else the nearest window of the program.
QWidget* formOf(QObject* o) {
    QWidget* window = nullptr;
    for (; o; o = o->parent()) {
        if (auto* f = qobject_cast<LabForm*>(o)) return f;
        if (!window && isProgramWindow(o)) window = static_cast<QWidget*>(o);
    }
    return window;
}

bool programWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && isProgramWindow(w)) return true;
    return false;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The program ends through its own exits (menus, the close boxes that
    // end it), or when the student has closed the last of its windows; a
    // message box closing, or a bench that is a tool window, never ends it.
    setQuitOnLastWindowClosed(false);
}

QString Application::errorText(const std::exception* e) {
    if (e && dynamic_cast<const ArithmeticError*>(e))
        return QStringLiteral("Ошибка вычисления: число вышло за допустимые пределы. "
                              "Действие не выполнено, введённые данные сохранены.");
    return QStringLiteral("Внутренняя ошибка программы. Действие не выполнено, введённые данные сохранены.");
}

bool Application::notify(QObject* receiver, QEvent* event) {
    std::optional<RaisingForm> raising;
    if (QWidget* form = formOf(receiver)) raising.emplace(form);
    const bool windowClose = event->type() == QEvent::Close && isProgramWindow(receiver);
    const bool delivered = deliverGuarded(receiver, event);
    if (windowClose && event->isAccepted()) {
        // Once whatever the close leads to has been shown.
        QTimer::singleShot(0, this, [] {
            if (!programWindowShown()) QCoreApplication::exit(0);
        });
    }
    return delivered;
}

bool Application::deliverGuarded(QObject* receiver, QEvent* event) {
    try {
        return static_cast<QApplication*>(QCoreApplication::instance())->QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        report(errorText(&e), e.what());
    } catch (...) {
        report(errorText(nullptr), "unknown exception");
    }
    return false;
}

void Application::report(const QString& text, const char* detail) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(applicationName()), detail);
    // Shown from the event loop, not from inside the handler that failed (a
    // paint event must not open a modal box); one message at a time.
    static bool messagePending = false;
    if (messagePending) return;
    messagePending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [text] {
        MsgBox(text, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Ошибка!"));
        messagePending = false;
    });
}

// ---------------------------------------------------------------------------
// Command line

QString commandLineAnswer(int argc, char** argv, const ProgramInfo& info) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--version" || a == "-v")
            return info.name + QLatin1Char(' ') + suiteVersion() + QLatin1Char('\n');
        if (a == "--help" || a == "-h") {
            const QString data = QDir::toNativeSeparators(userDataDirFor(info.name)) + QDir::separator();
            QString text = QStringLiteral("%1 %2: %3\n%4\n\n"
                                          "Использование: %1 [--version] [--help]\n"
                                          "  --version  имя и версия программы\n"
                                          "  --help     эта справка\n\n")
                               .arg(info.name, suiteVersion(), info.title, info.summary);
            if (info.writesReports) text += QStringLiteral("Отчёты:  ") + data + QStringLiteral("Отчеты\n");
            if (info.savesPictures) text += QStringLiteral("Рисунки: ") + data + QStringLiteral("Рисунки\n");
            if (!info.writesReports && !info.savesPictures)
                text += QStringLiteral("Отчётов и рисунков программа не сохраняет.\n");
            return text;
        }
    }
    return QString();
}

// ---------------------------------------------------------------------------
// Test hook: LAB_TEST_STEPS="trigger:MnuAbout;close:FrmAbout;close:FrmBegin"
// drives a started program as a user would, one step every 100 ms:
//   trigger:NAME  a menu command (QAction) of a shown window
//   click:NAME    a button (or any control: a mouse click) of a shown window
//   set:NAME=TEXT the text of an entry box
//   fixed:NAME    fails unless the shown window NAME keeps its size (no
//                 resizing, no maximise button)
//   close:NAME    closes a shown window as its title bar's close box does
//   slide:NAME=N  moves the scroll bar NAME to N
//   type:NAME=TEXT selects the whole text of an entry box and types TEXT,
//                 key by key, as the keyboard does
//   paste:NAME=TEXT selects the whole text of an entry box and pastes TEXT
//   expect:NAME=TEXT fails unless the entry box NAME shows TEXT
//   boxes:real    from here on message and input boxes are the real modal
//                 boxes, answered by the box steps
//   box:BUTTON    presses OK, Yes, No or Cancel of the shown message box, or
//                 closes it by its title bar (close)
//   boxes:auto    real boxes too, each answered as it comes: a box with one
//                 button closed by its title bar, else Yes (or OK); an input
//                 box gets "Тест"
// Message and input boxes answer Yes (else OK) and "Тест", and are written
// to standard error. A step whose object never shows up, a program still
// running 10 s after the last step, or one that ends before its last step
// ends the run with exit code 3.

namespace {

template <class T>
T* findShown(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        if (auto* t = qobject_cast<T*>(top); t && top->objectName() == name) return t;
        for (T* c : top->findChildren<T*>(name))
            if constexpr (std::is_base_of_v<QWidget, T>) {
                if (c->isVisible() && c->isEnabled()) return c;
            } else {
                if (c->isEnabled()) return c;
            }
    }
    return nullptr;
}

// A button's click, or the mouse pressed and released in the middle of any
// other control (a switch picture, a label button).
void clickWidget(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
        return;
    }
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QPointer<QWidget> alive(w);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    if (!alive) return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

QMessageBox* shownMessageBox() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible()) return b;
    return nullptr;
}

class TestSteps : public QObject {
public:
    TestSteps(const QString& script, QObject* parent) : QObject(parent) {
        steps_ = script.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // A program that ends by itself before its last step has gone
        // without the student leaving it.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
            if (index_ < steps_.size()) fail(qPrintable(QStringLiteral("ended before step ") + steps_[index_]));
        });
        setMessageBoxHandler([](const MessageBoxRequest& r) {
            std::fprintf(stderr, "box: %s: %s\n", qPrintable(r.title), qPrintable(r.text));
            return r.buttons == MsgButtons::YesNo || r.buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                                         : MsgResult::OK;
        });
        setInputBoxHandler([](const InputBoxRequest& r) -> std::optional<QString> {
            std::fprintf(stderr, "input: %s: %s\n", qPrintable(r.title), qPrintable(r.prompt));
            return QStringLiteral("Тест");
        });
        schedule();
    }

private:
    void schedule() { QTimer::singleShot(100, this, [this] { tick(); }); }

    void fail(const char* why) {
        std::fprintf(stderr, "test steps: %s\n", why);
        std::fflush(stderr);
        std::_Exit(3);
    }

    // A real box shown now, answered (boxes:auto); true when there was one.
    bool answerShownBox() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            if (auto* d = qobject_cast<QInputDialog*>(top)) {
                std::fprintf(stderr, "input: %s: %s\n", qPrintable(d->windowTitle()), qPrintable(d->labelText()));
                d->setTextValue(QStringLiteral("Тест"));
                d->accept();
                return true;
            }
        }
        QMessageBox* b = shownMessageBox();
        if (!b) return false;
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(b->windowTitle()), qPrintable(b->text()));
        const QList<QAbstractButton*> buttons = b->buttons();
        if (buttons.size() == 1) {
            b->close();
        } else if (QAbstractButton* yes = b->button(QMessageBox::Yes)) {
            yes->click();
        } else if (QAbstractButton* ok = b->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            fail(qPrintable(QStringLiteral("no answer for: ") + b->text()));
        }
        return true;
    }

    void tick() {
        if (autoBoxes_ && answerShownBox()) {
            tries_ = 0;
            schedule();
            return;
        }
        if (index_ >= steps_.size()) {
            if (++tries_ > 100) {
                QStringList open;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible()) open << w->objectName();
                fail(qPrintable(QStringLiteral("still running; shown: ") + open.join(QLatin1Char(' '))));
            }
            schedule();
            return;
        }
        const QString step = steps_[index_];
        const QString verb = step.section(QLatin1Char(':'), 0, 0);
        const QString arg = step.section(QLatin1Char(':'), 1);
        std::function<void()> act;
        if (verb == QLatin1String("trigger")) {
            if (QPointer<QAction> a = findShown<QAction>(arg)) act = [a] { if (a) a->trigger(); };
        } else if (verb == QLatin1String("click")) {
            if (QPointer<QWidget> w = findShown<QWidget>(arg)) act = [w] { if (w) clickWidget(w); };
        } else if (verb == QLatin1String("set")) {
            const QString name = arg.section(QLatin1Char('='), 0, 0);
            const QString text = arg.section(QLatin1Char('='), 1);
            if (QPointer<QLineEdit> e = findShown<QLineEdit>(name)) act = [e, text] { if (e) e->setText(text); };
        } else if (verb == QLatin1String("fixed")) {
            if (QPointer<QWidget> w = findShown<QWidget>(arg); w && w->isWindow())
                act = [this, w, arg] {
                    if (!w) return;
                    if (w->minimumSize() != w->maximumSize() || w->size() != w->minimumSize())
                        fail(qPrintable(QStringLiteral("resizable: ") + arg));
                    if (w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint))
                        fail(qPrintable(QStringLiteral("maximise button: ") + arg));
                };
        } else if (verb == QLatin1String("slide")) {
            const QString name = arg.section(QLatin1Char('='), 0, 0);
            const int value = arg.section(QLatin1Char('='), 1).toInt();
            if (QPointer<LabScrollBar> b = findShown<LabScrollBar>(name)) act = [b, value] { if (b) b->setValue(value); };
        } else if (verb == QLatin1String("type") || verb == QLatin1String("paste")) {
            const QString name = arg.section(QLatin1Char('='), 0, 0);
            const QString text = arg.section(QLatin1Char('='), 1);
            const bool typed = verb == QLatin1String("type");
            if (QPointer<QLineEdit> e = findShown<QLineEdit>(name))
                act = [e, text, typed] {
                    if (!e) return;
                    e->setFocus();
                    e->selectAll();
                    if (!typed) {
                        e->insert(text);
                        return;
                    }
                    for (const QChar ch : text) {
                        if (!e) return;
                        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                        QApplication::sendEvent(e, &press);
                    }
                };
        } else if (verb == QLatin1String("expect")) {
            const QString name = arg.section(QLatin1Char('='), 0, 0);
            const QString text = arg.section(QLatin1Char('='), 1);
            if (QPointer<QLineEdit> e = findShown<QLineEdit>(name))
                act = [this, e, text, step] {
                    if (e && e->text() != text)
                        fail(qPrintable(step + QStringLiteral(": shows '") + e->text() + QLatin1Char('\'')));
                };
        } else if (verb == QLatin1String("boxes")) {
            const bool automatic = arg == QLatin1String("auto");
            act = [this, automatic] {
                setMessageBoxHandler({});
                setInputBoxHandler({});
                autoBoxes_ = automatic;
            };
        } else if (verb == QLatin1String("box")) {
            if (QPointer<QMessageBox> b = shownMessageBox())
                act = [this, b, arg] {
                    if (!b) return;
                    std::fprintf(stderr, "box: %s: %s\n", qPrintable(b->windowTitle()), qPrintable(b->text()));
                    if (arg == QLatin1String("close")) {
                        b->close();
                        return;
                    }
                    static const struct { const char* name; QMessageBox::StandardButton button; } buttons[] = {
                        {"OK", QMessageBox::Ok}, {"Yes", QMessageBox::Yes}, {"No", QMessageBox::No},
                        {"Cancel", QMessageBox::Cancel}};
                    for (const auto& k : buttons)
                        if (arg == QLatin1String(k.name)) {
                            if (QAbstractButton* button = b->button(k.button)) {
                                button->click();
                                return;
                            }
                        }
                    fail(qPrintable(QStringLiteral("no button ") + arg + QStringLiteral(" on: ") + b->text()));
                };
        } else if (verb == QLatin1String("close")) {
            if (QPointer<QWidget> w = findShown<QWidget>(arg); w && w->isWindow()) act = [w] { if (w) w->close(); };
        } else {
            fail(qPrintable(QStringLiteral("unknown step ") + step));
        }
        if (!act) {
            if (++tries_ > 50) fail(qPrintable(QStringLiteral("not shown: ") + step));
            schedule();
            return;
        }
        std::fprintf(stderr, "step: %s\n", qPrintable(step));
        ++index_;
        tries_ = 0;
        // The next step is due even while this one waits in a modal window.
        schedule();
        act();
    }

    QStringList steps_;
    qsizetype index_ = 0;
    int tries_ = 0;
    bool autoBoxes_ = false;
};

}  // namespace

// ---------------------------------------------------------------------------
// Start-up

Startup::Startup(int& argc, char** argv, const ProgramInfo& info, std::FILE* out) {
    const QString answer = commandLineAnswer(argc, argv, info);
    if (!answer.isEmpty()) {
        std::fputs(answer.toLocal8Bit().constData(), out);
        std::fflush(out);
        exitCode_ = 0;
        return;
    }
    app_ = std::make_unique<Application>(argc, argv);
    initApplication(*app_, info.name, info.title);
}

Startup::~Startup() {
    if (!app_) return;
    // Forms unloaded at the very end go before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app_.reset();
}

int Startup::exec() {
    const QString script = qEnvironmentVariable("LAB_TEST_STEPS");
    if (!script.isEmpty()) new TestSteps(script, app_.get());
    const int rc = app_->exec();
    // Whatever was unloaded in the loop is destroyed now, while the program's
    // state (which the forms refer to) is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}

QString programDir() {
    return assetFolderFor(QCoreApplication::applicationDirPath(), QCoreApplication::applicationName());
}

QString assetPath(const QString& relative) { return QDir(programDir()).filePath(relative); }

}  // namespace lab
