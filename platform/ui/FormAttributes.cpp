/*
 * Turns a form's border and button settings into Qt window flags and Motif hints, and works out
 * where a window goes on its screen. For centring, workAreaOf gives the area, centredFrameTopLeft
 * the position and keptOnScreen the limits. The X11 functions talk to the server over Qt's own
 * connection, which x11Connection gives only for a top-level window whose native window exists.
 * Without that connection they change nothing and return an empty or false result.
 */
#include "platform/ui/FormAttributes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace lab {

// The result is in the unit of the input, with no conversion to pixels: 4800 x 3600 with a menu
// gives 4680 x 2835.
QSize clientFromFormTwips(int width, int height, bool hasMenu) {
    return QSize(width - 120, height - 465 - (hasMenu ? 300 : 0));
}

Qt::WindowFlags windowFlagsFor(const FormAttributes& a) {
    if (a.border == BorderStyle::None) return Qt::Window | Qt::FramelessWindowHint;
    Qt::WindowFlags f = (a.border == BorderStyle::FixedToolWindow ? Qt::Tool : Qt::Window) |
                        Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // CustomizeWindowHint switches off Qt's default decorations, so a button appears only if its
    // hint is added here. Without a control box, minButton and maxButton have no effect.
    if (a.controlBox) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (a.minButton) f |= Qt::WindowMinimizeButtonHint;
        if (a.maxButton) f |= Qt::WindowMaximizeButtonHint;
    }
    return f;
}

QPoint keptOnScreen(QPoint topLeft, const QSize& frame, const QRect& screen) {
    if (screen.isEmpty()) return topLeft;
    // As much of the frame on the screen as fits, the top-left corner first.
    topLeft.setX(std::min(topLeft.x(), screen.right() + 1 - frame.width()));
    // bottom() is top + height - 1, hence the + 1: on a screen of rows 0 to 1079, a frame 300 high
    // at y 900 moves up to 780.
    topLeft.setY(std::min(topLeft.y(), screen.bottom() + 1 - frame.height()));
    // The left and top limits come last so that they win for a frame larger than the screen: 2000
    // wide on 1920 gives at most -80 above, then 0 here.
    topLeft.setX(std::max(topLeft.x(), screen.left()));
    topLeft.setY(std::max(topLeft.y(), screen.top()));
    return topLeft;
}

QPoint centredFrameTopLeft(const QRect& over, const QSize& frame, const QRect& screen) {
    const QPoint c(over.left() + (over.width() - frame.width()) / 2, over.top() + (over.height() - frame.height()) / 2);
    return keptOnScreen(c, frame, screen);
}

QRect workAreaOf(const QWidget* w) {
    QScreen* s = w ? w->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    // With no screen at all the rectangle is empty, which keptOnScreen and centreOnScreen take as
    // "leave the position alone".
    return s ? s->availableGeometry() : QRect();
}

#if QT_CONFIG(xcb)
namespace {
xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

xcb_connection_t* x11Connection(const QWidget* w) {
    // Callers use winId() afterwards, which would create a native window where there is none; this
    // test keeps them from doing so by accident.
    if (!w || !w->isWindow() || !w->testAttribute(Qt::WA_WState_Created)) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
}  // namespace
#endif

void applyWindowManagerHints(QWidget* w, const FormAttributes& a) {
#if QT_CONFIG(xcb)
    xcb_connection_t* c = x11Connection(w);
    if (!c) return;
    // The Motif hints: flags, functions, decorations, input mode, status.
    enum : std::uint32_t { kFunctions = 1, kDecorations = 2 };
    // In the Motif hints the value 1 means "all" and turns the other bits into exceptions, so
    // neither set of bits uses it.
    enum : std::uint32_t { kResize = 2, kMove = 4, kMinimize = 8, kMaximize = 16, kClose = 32 };
    enum : std::uint32_t { kBorder = 2, kResizeH = 4, kTitle = 8, kMenu = 16, kDecorMinimize = 32, kDecorMaximize = 64 };
    const bool sizable = a.border == BorderStyle::Sizable;
    const bool box = a.controlBox && a.border != BorderStyle::None;
    // A fixed border with a control box and only a minimize button gives functions 4 + 32 + 8 = 44
    // and decorations 2 + 8 + 16 + 32 = 58.
    std::uint32_t functions = kMove, decorations = 0;
    if (sizable) functions |= kResize;
    if (box) functions |= kClose;
    if (box && a.minButton) functions |= kMinimize;
    if (box && a.maxButton) functions |= kMaximize;
    if (a.border != BorderStyle::None) {
        decorations = kBorder | kTitle;
        if (sizable) decorations |= kResizeH;
        if (box) decorations |= kMenu;
        if (box && a.minButton) decorations |= kDecorMinimize;
        if (box && a.maxButton) decorations |= kDecorMaximize;
    }
    // Both flags are set even when decorations is 0: that asks for a bare window, while a missing
    // flag would leave the choice to the manager.
    const std::uint32_t hints[5] = {kFunctions | kDecorations, functions, decorations, 0, 0};
    const xcb_atom_t motif = internAtom(c, "_MOTIF_WM_HINTS");
    if (motif == XCB_ATOM_NONE) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w->winId()), motif, motif, 32, 5, hints);
    // xcb buffers requests; without the flush the change could wait until something else is sent.
    xcb_flush(c);
#else
    (void)w;
    (void)a;
#endif
}

QMargins windowManagerFrame(QWidget* w) {
#if QT_CONFIG(xcb)
    if (!w || !w->isWindow() || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    // Has to come before x11Connection, which turns down a window not yet created.
    w->winId();  // the native window the manager is asked about
    xcb_connection_t* c = x11Connection(w);
    if (!c) return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return {};
    auto property = [c](xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t n) {
        return xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, n), nullptr);
    };
    // No manager, no frame (and no waiting for an answer that never comes).
    xcb_get_property_reply_t* check =
        property(screen->root, internAtom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    // Four bytes are one 32-bit window id, the manager's check window.
    const bool managed = check && xcb_get_property_value_length(check) >= 4;
    free(check);
    if (!managed) return {};
    const auto window = static_cast<xcb_window_t>(w->winId());
    const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");
    // Asks the manager to set _NET_FRAME_EXTENTS on the window, which it can do before the window
    // is shown.
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    // Blocks the calling thread for about 100 ms at most (25 waits of 4 ms) plus the round trips.
    // Zero margins after that mean "no answer" as well as "no frame".
    for (int i = 0; i < 25; ++i) {
        xcb_get_property_reply_t* r = property(window, extents, XCB_ATOM_CARDINAL, 4);
        if (r && r->format == 32 && xcb_get_property_value_length(r) >= 16) {
            const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
            // QMargins takes left, top, right, bottom, so extents of 1, 2, 24, 3 become a top of
            // 24 and a right of 2.
            const QMargins m{int(v[0]), int(v[2]), int(v[1]), int(v[3])};  // given as left, right, top, bottom
            free(r);
            return m;
        }
        free(r);
        QThread::msleep(4);
    }
    return {};
#else
    (void)w;
    return {};
#endif
}

bool windowManagerFunctions(const QWidget* w, unsigned& functions) {
#if QT_CONFIG(xcb)
    xcb_connection_t* c = x11Connection(w);
    if (!c) return false;
    const xcb_atom_t motif = internAtom(c, "_MOTIF_WM_HINTS");
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(w->winId()), motif, motif, 0, 5), nullptr);
    bool ok = false;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 8) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        // Bit 1 of the first word says that the functions word is valid; without it the result is
        // 1, all functions. When the property is absent, functions keeps the caller's value and
        // the return is false.
        functions = (v[0] & 1) ? v[1] : 1;
        ok = true;
    }
    free(r);
    return ok;
#else
    (void)w;
    (void)functions;
    return false;
#endif
}

void showExactTitle(QWidget* w) {
#if QT_CONFIG(xcb)
    if (!w || !w->windowTitle().isEmpty()) return;
    xcb_connection_t* c = x11Connection(w);
    if (!c) return;
    const auto window = static_cast<xcb_window_t>(w->winId());
    const xcb_atom_t netName = internAtom(c, "_NET_WM_NAME"), utf8 = internAtom(c, "UTF8_STRING");
    // The length of 0 writes an empty name rather than removing the property. The older WM_NAME
    // and the UTF-8 name are both written, as a manager may read either.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, netName, utf8, 8, 0, "");
    xcb_flush(c);
#else
    (void)w;
#endif
}

void centreOnScreen(QWidget* w) {
    if (!w) return;
    // A hidden window may not have its final size yet, so it is fitted to its contents before
    // being measured; a visible one keeps its size.
    if (!w->isVisible()) w->adjustSize();
    const QRect area = workAreaOf(w);
    if (area.isEmpty()) return;
    const QSize frame = w->frameGeometry().size().expandedTo(w->size());
    // The work area is passed twice, to centre over and to stay within. For a window, move()
    // places the frame's corner, so the frame's size is what counts.
    w->move(centredFrameTopLeft(area, frame, area));
}

}  // namespace lab
