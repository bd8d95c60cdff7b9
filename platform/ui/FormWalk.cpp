/*
 * Compares the top-level windows a program shows with a table of expected attributes and writes
 * the differences to standard error. An event filter on the application notes each Show, then a
 * timer, or an earlier Hide, hands the window to check(), which looks up its row by objectName.
 * Rows are marked as windows turn up, and finish() names the unmarked ones once at the end. A
 * single walker exists at a time, owned by the application object and started from the
 * environment.
 */
#include "platform/ui/FormWalk.h"

#include "platform/ui/FormAttributes.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QTextStream>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace lab {
namespace {

// One parsed table line. The text fields keep the table's own words, and check() builds the same
// words from the live window and compares them as strings.
struct Row {
    QString name, caption, border, position, state;
    std::set<QString> buttons;
    QPoint manual;
    // Stays invalid for a size of "-" or "cut", which makes check() skip the size comparison.
    QSize size;
    // True: size is the client area itself. False: it is the outer size, and the nominal frame and
    // menu are taken off first.
    bool clientSize = false;
    bool cutByBorder = false;
    bool optional = false;
    bool anyCaption = false;
    // Set as soon as a window matches the row, even if it then differs; finish() reads it.
    bool seen = false;
};

// Flushed line by line, so a difference already found is not lost if the program ends abruptly.
void report(const QString& name, const QString& what) {
    std::fprintf(stderr, "form walk: %s: %s\n", qPrintable(name), qPrintable(what));
    std::fflush(stderr);
}

// A child of qApp, so it dies with the application object, and its destructor still reports if
// nothing did before.
class FormWalker : public QObject {
public:
    explicit FormWalker(const QString& table) : QObject(qApp) {
        QFile f(table);
        // Without a table no filter is installed and rows_ stays empty, so this one line is all
        // the walk writes.
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            report(table, QStringLiteral("table not readable"));
            return;
        }
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            const QStringList c = line.split(QLatin1Char('|'));
            // A caption cannot contain the separator: "a|b" would make eight fields, and the line
            // is reported and skipped.
            if (c.size() != 7) {
                report(line, QStringLiteral("a table line needs 7 fields"));
                continue;
            }
            Row r;
            r.name = c[0].trimmed();
            // The mark is cut off because the rest must equal the window's objectName.
            if (r.name.startsWith(QLatin1Char('?'))) {
                r.optional = true;
                r.name = r.name.mid(1).trimmed();
            }
            QString cap = c[1].trimmed();
            r.anyCaption = cap == QLatin1String("*");
            if (!r.anyCaption && (cap.size() < 2 || !cap.startsWith(QLatin1Char('"')) || !cap.endsWith(QLatin1Char('"'))))
                report(r.name, QStringLiteral("the caption must be in double quotes"));
            // Drops the two quotes: "Sheet" with its quotes is 7 characters, and mid(1, 5) leaves
            // Sheet. A pair of quotes alone gives an empty caption, which the window's title must
            // then match.
            r.caption = cap.mid(1, cap.size() - 2);
            r.border = c[2].trimmed();
            const QString b = c[3].trimmed();
            // A set, so "min+close" and "close+min" are the same; "-" leaves it empty.
            if (b != QLatin1String("-"))
                for (const QString& x : b.split(QLatin1Char('+'))) r.buttons.insert(x.trimmed());
            // The coordinates must be one word: "manual 600,450" gives 600 and 450, but a space
            // after the comma would cut the second number off and leave it 0.
            const QStringList pos = c[4].trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            r.position = pos.value(0);
            if (r.position == QLatin1String("manual")) {
                const QStringList xy = pos.value(1).split(QLatin1Char(','));
                r.manual = QPoint(xy.value(0).toInt(), xy.value(1).toInt());
            }
            r.state = c[5].trimmed();
            QString sz = c[6].trimmed();
            r.cutByBorder = sz == QLatin1String("cut");
            // "client 4800 x 3600" loses its first six characters, and the rest is split like an
            // outer size.
            if (sz.startsWith(QLatin1String("client"))) {
                r.clientSize = true;
                sz = sz.mid(6).trimmed();
            }
            const QStringList wh = sz.split(QLatin1Char('x'));
            if (wh.size() == 2) r.size = QSize(wh[0].trimmed().toInt(), wh[1].trimmed().toInt());
            // emplace keeps the first row of a name; a later duplicate is ignored.
            rows_.emplace(r.name, r);
        }
        // On the application object the filter sees events of all widgets, so forms need not
        // register themselves.
        qApp->installEventFilter(this);
    }

    ~FormWalker() override;

    // Reached from aboutToQuit, from atexit and from the destructor; the flag lets only the first
    // call report.
    void finish() {
        if (finished_) return;
        finished_ = true;
        for (const auto& [name, r] : rows_)
            if (!r.seen && !r.optional) report(name, QStringLiteral("never shown"));
    }

protected:
    // Returns false on every path, so the walk observes events without holding any back.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow() || qobject_cast<QMenu*>(w)) return false;
        const Qt::WindowType t = w->windowType();
        // Leaves out popups, tooltips and splash screens, which are windows to Qt too.
        if (t != Qt::Window && t != Qt::Dialog && t != Qt::Tool) return false;
        if (e->type() == QEvent::Show) {
            pending_.insert(w);
            // The window may be deleted before the timer fires, so the timer holds a guarded
            // pointer. Erasing from pending_ claims the window: whichever of timer and Hide comes
            // first checks it, and the other finds nothing to erase.
            QPointer<QWidget> p(w);
            shownAt_[w].start();
            QTimer::singleShot(1600, this, [this, p] {
                if (p && p->isVisible() && pending_.erase(p.data())) check(p.data());
            });
        } else if (pending_.erase(w)) {
            check(w);  // hidden before it settled: measured as it stands
        }
        return false;
    }

private:
    // Compares flags first, then geometry, since the flags can be judged even while the frame is
    // still being placed. Differences do not stop the check, so one window may give several lines.
    void check(QWidget* w) {
        const QString name = w->objectName();
        // Qt's own dialogs have no rows. They are recognised by class name, which needs no headers
        // of theirs here.
        if (name.startsWith(QLatin1String("qt_")) || w->inherits("QMessageBox") || w->inherits("QFileDialog") ||
            w->inherits("QPrintDialog") || w->inherits("QPageSetupDialog"))
            return;
        const auto it = rows_.find(name);
        if (it == rows_.end()) {
            report(name, QStringLiteral("not in the table"));
            return;
        }
        Row& r = it->second;
        r.seen = true;
        auto differs = [&](const QString& what, const QString& is, const QString& want) {
            report(name, QStringLiteral("%1 is %2, not %3").arg(what, is, want));
        };
        if (!r.anyCaption && w->windowTitle() != r.caption)
            differs(QStringLiteral("caption"), QLatin1Char('"') + w->windowTitle() + QLatin1Char('"'),
                    QLatin1Char('"') + r.caption + QLatin1Char('"'));

        const Qt::WindowFlags f = w->windowFlags();
        const bool frameless = f.testFlag(Qt::FramelessWindowHint);
        const bool tool = w->windowType() == Qt::Tool;
        // The order decides: a frameless window is "none" even if its size is fixed, and a tool
        // window is "tool" whatever its size limits.
        const QString border = frameless ? QStringLiteral("none") : tool ? QStringLiteral("tool")
                                          : fixedSize(w)             ? QStringLiteral("fixed")
                                                                     : QStringLiteral("sizable");
        if (border != r.border) differs(QStringLiteral("border"), border, r.border);
        if (!frameless) {
            std::set<QString> buttons;
            // A plain window without the customise hint gets all three buttons from Qt, though its
            // flags may not name them. For other windows only the explicit hints count.
            if (!f.testFlag(Qt::CustomizeWindowHint) && w->windowType() == Qt::Window)
                buttons = {QStringLiteral("close"), QStringLiteral("min"), QStringLiteral("max")};  // Qt's defaults
            if (f.testFlag(Qt::WindowCloseButtonHint)) buttons.insert(QStringLiteral("close"));
            if (f.testFlag(Qt::WindowMinimizeButtonHint)) buttons.insert(QStringLiteral("min"));
            if (f.testFlag(Qt::WindowMaximizeButtonHint)) buttons.insert(QStringLiteral("max"));
            if (buttons != r.buttons) differs(QStringLiteral("buttons"), join(buttons), join(r.buttons));
            // What the window offers a window manager that reads its hints.
            unsigned fn = 0;
            if (windowManagerFunctions(w, fn)) {
                std::set<QString> offered;
                // Bit 1 stands for all functions, so it is tested with each button's own bit.
                // Example: 36 is 4 + 32, move and close, and gives "close"; 1 gives all three.
                if (fn & (1 | 32)) offered.insert(QStringLiteral("close"));
                if (fn & (1 | 8)) offered.insert(QStringLiteral("min"));
                if (fn & (1 | 16)) offered.insert(QStringLiteral("max"));
                if (offered != r.buttons)
                    differs(QStringLiteral("window manager's buttons"), join(offered), join(r.buttons));
            }
        }

        QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        const QRect area = s ? s->availableGeometry() : QRect();
        const QRect frame = w->frameGeometry();
        // Under a window manager a window hidden while it is still being
        // framed and placed is not judged by its place, nor by its state:
        // until the manager has maximised it Qt reads the state back as normal.
        const bool framing = QGuiApplication::platformName() == QLatin1String("xcb") &&
                             ((shownAt_.count(w) && shownAt_[w].elapsed() < 150) || w->property("labPlacing").toBool());
        // Reached by a window hidden within 150 ms of its last show, or one whose labPlacing
        // property is true. Caption, border and buttons have been compared by now; of the geometry
        // only the controls are still checked.
        if (framing) {
            if (!r.cutByBorder) checkInside(name, clientOf(w));
            return;
        }
        // Maximised: in that state, or (a window manager that will not
        // maximise a window of fixed size) filling the work area all the same.
        const bool maximised = w->windowState().testFlag(Qt::WindowMaximized) ||
                               (r.state == QLatin1String("maximised") && frame.contains(area.adjusted(2, 2, -2, -2)));
        // Filling the work area counts as maximised only for a row that asks for it, so a normal
        // form that happens to be that large is not reported. The frame may fall 2 px short on
        // each side.
        if (maximised != (r.state == QLatin1String("maximised")))
            differs(QStringLiteral("state"), maximised ? QStringLiteral("maximised") : QStringLiteral("normal"),
                    r.state);
        if (!area.contains(frame.topLeft()))
            report(name, QStringLiteral("frame's top-left corner (%1, %2) off the screen's work area %3×%4")
                             .arg(frame.x()).arg(frame.y()).arg(area.width()).arg(area.height()));
        // A child named clientScroll marks a window cut to the screen. Its whole frame must then
        // be on the work area, and its design size is not compared.
        const bool cut = w->findChild<QScrollArea*>(QStringLiteral("clientScroll")) != nullptr;
        if (cut && !area.contains(frame))
            report(name, QStringLiteral("cut to the screen but its frame reaches off it"));
        if (r.state == QLatin1String("maximised")) {
            if (!frame.contains(area.adjusted(2, 2, -2, -2)))
                report(name, QStringLiteral("maximised but its frame %1×%2 at (%3, %4) does not cover the work area")
                                 .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y()));
        } else if (r.position == QLatin1String("screen") || r.position == QLatin1String("owner")) {
            QRect over = area;
            // The parent may be a control inside the owner, hence window(). Without a parent the
            // form is measured against the screen.
            if (r.position == QLatin1String("owner") && w->parentWidget()) over = w->parentWidget()->window()->frameGeometry();
            const bool fits = frame.width() <= area.width() && frame.height() <= area.height();
            // Example: a frame 801 × 600 over an area 1920 × 1040 at (0, 0) belongs at (559, 220),
            // halves being cut off; the 2 px tolerance absorbs such rounding.
            QPoint want(over.x() + (over.width() - frame.width()) / 2, over.y() + (over.height() - frame.height()) / 2);
            // A frame 2000 wide on that area would start at -40; the larger of -40 and 0 keeps its
            // corner on the screen.
            if (!fits) want = QPoint(std::max(want.x(), area.x()), std::max(want.y(), area.y()));
            if (std::abs(frame.x() - want.x()) > 2 || std::abs(frame.y() - want.y()) > 2)
                report(name, QStringLiteral("frame at (%1, %2), not centred at (%3, %4)")
                                 .arg(frame.x()).arg(frame.y()).arg(want.x()).arg(want.y()));
        } else if (r.position == QLatin1String("manual")) {
            // The table gives twips and the frame is in pixels, so the point is converted first;
            // unlike centring, the match must be exact.
            const QPoint want(twips(r.manual.x()), twips(r.manual.y()));
            if (frame.topLeft() != want)
                report(name, QStringLiteral("frame at (%1, %2), not at (%3, %4)")
                                 .arg(frame.x()).arg(frame.y()).arg(want.x()).arg(want.y()));
        }

        QWidget* client = clientOf(w);
        if (r.size.isValid() && !cut) {
            // A menu bar without entries is not counted as taking height.
            const bool menu = w->findChild<QMenuBar*>() && !w->findChild<QMenuBar*>()->actions().isEmpty();
            // Example: an outer size of 6120 × 4965 with a menu leaves 6120 - 120 = 6000 by 4965 -
            // 465 - 300 = 4200.
            const QSize want = r.clientSize ? r.size : QSize(r.size.width() - 120, r.size.height() - 465 - (menu ? 300 : 0));
            const int cw = pixelsToTwips(client->width()), ch = pixelsToTwips(client->height());
            // For a design of 6000 × 4200 a normal window passes with a width of 5760 to 6240 and
            // a height of 3960 or more. A maximised one has only the lower limits, as it is meant
            // to grow.
            if ((!maximised && std::abs(cw - want.width()) > 240) || cw < want.width() - 240 || ch < want.height() - 240)
                report(name, QStringLiteral("client area %1 × %2 twips, designed %3 × %4")
                                 .arg(cw).arg(ch).arg(want.width()).arg(want.height()));
        }
        if (!r.cutByBorder) checkInside(name, client);
    }

    // Every visible control inside the client area; the controls on a
    // backdrop (the client area's surface) too.
    static void checkInside(const QString& name, QWidget* client) {
        const QRect room = client->rect();
        auto outside = [&](QWidget* c) {
            // Mapped into the client's coordinates, so that controls on a backdrop are measured
            // against the same rectangle as direct children.
            const QRect g(c->mapTo(client, QPoint(0, 0)), c->size());
            if (room.contains(g)) return;
            report(name, QStringLiteral("%1 at (%2, %3) %4×%5 px reaches outside the client area %6×%7")
                             .arg(c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                                            : c->objectName())
                             .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(room.width())
                             .arg(room.height()));
        };
        for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Visibility is asked relative to the client because the window itself may already be
            // hidden when a Hide event led here. Child dialogs are windows of their own and are
            // skipped.
            if (!c->isVisibleTo(client) || c->isWindow()) continue;
            // A backdrop: the surface the form's controls stand on, covering
            // nearly all of the client area (it may reach past its edges).
            const QRect on = c->geometry() & room;
            // Only the part inside the room counts. Example: 380 × 290 in 400 × 300 gives
            // 1,102,000 against 1,080,000, a backdrop; 360 × 290 gives 1,044,000, a control. The
            // 64-bit products avoid overflow.
            const bool backdrop = qint64(on.width()) * on.height() * 10 >= qint64(room.width()) * room.height() * 9;
            if (!backdrop) {
                outside(c);
                continue;
            }
            // Goes one level down only; the backdrop's own edges are not checked.
            for (QWidget* cc : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (cc->isVisibleTo(client) && !cc->isWindow()) outside(cc);
        }
    }

    // A child named "client" wins over a main window's central widget; failing both, the window is
    // its own client area. Never null.
    static QWidget* clientOf(QWidget* w) {
        if (auto* c = w->findChild<QWidget*>(QStringLiteral("client"))) return c;
        auto* mw = qobject_cast<QMainWindow*>(w);
        return mw && mw->centralWidget() ? mw->centralWidget() : w;
    }

    // Equal limits are not enough: the window must also have that size now.
    static bool fixedSize(const QWidget* w) {
        return w->minimumSize() == w->maximumSize() && w->minimumSize() == w->size();
    }

    // Written in the table's order, as the set itself would sort max before min.
    static QString join(const std::set<QString>& s) {
        if (s.empty()) return QStringLiteral("-");
        QStringList l;
        for (const char* k : {"close", "min", "max"})
            if (s.count(QString::fromLatin1(k))) l << QString::fromLatin1(k);
        return l.join(QLatin1Char('+'));
    }

    std::map<QString, Row> rows_;
    // Windows shown but not yet checked. The pointers here and in shownAt_ serve as keys and are
    // not dereferenced.
    std::set<QWidget*> pending_;
    std::map<QWidget*, QElapsedTimer> shownAt_;
    bool finished_ = false;
};

// Cleared by the destructor, so the exit handlers below never reach a deleted walker.
FormWalker* walker = nullptr;

FormWalker::~FormWalker() {
    finish();
    walker = nullptr;
}

}  // namespace

void startFormWalkIfAsked() {
    // Later calls do nothing while a walker exists. The application object must already be there,
    // as it becomes parent and filter target.
    if (walker || !qApp) return;
    const QString table = qEnvironmentVariable("LAB_FORM_WALK");
    if (table.isEmpty()) return;
    walker = new FormWalker(table);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        if (walker) walker->finish();
    });
    // Covers a program that ends through exit() without aboutToQuit being emitted.
    std::atexit([] {
        if (walker) walker->finish();
    });
}

}  // namespace lab
