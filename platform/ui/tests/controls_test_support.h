/*
 * Builds key, mouse and wheel events and hands them to a widget through QApplication::sendEvent,
 * which returns once the event has been handled, so a test can check the outcome on its next line.
 * The widget passed in receives the event directly, with no search by position, so the caller has
 * to pick the right child. Points are in that widget's own coordinates.
 */
#pragma once
// Input events for the controls tests, delivered as the window system would.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "platform/ui/tests/services_test_support.h"  // PrintTo for QString

namespace lab::testing {

inline void typeKey(QWidget* w, int key, const QString& text = QString(),
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// Types each character of text as one key press.
inline void typeText(QWidget* w, const QString& text) {
    // '7' is sent as Qt::Key_7, but each non-digit goes out as Key_A with its real text. Use
    // typeKey where the key code matters.
    for (QChar c : text) typeKey(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, QString(c));
}

inline void mouseEvent(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    // Qt reports the buttons still held after the event, so a release carries none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void mousePress(QWidget* w, QPointF at) { mouseEvent(w, QEvent::MouseButtonPress, at); }
inline void mouseRelease(QWidget* w, QPointF at) { mouseEvent(w, QEvent::MouseButtonRelease, at); }
inline void mouseMoveHeld(QWidget* w, QPointF at) {
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void mouseClick(QWidget* w, QPointF at) {
    mousePress(w, at);
    mouseRelease(w, at);
}
inline void mouseClick(QWidget* w) { mouseClick(w, QRectF(w->rect()).center()); }

inline void wheel(QWidget* w, int notches) {
    const QPointF at = QRectF(w->rect()).center();
    // One notch is 120 units of angle, so 2 notches send 240 and a negative count turns the wheel
    // the other way.
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

}  // namespace lab::testing
