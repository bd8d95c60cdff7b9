#pragma once
// Mouse and keyboard as the window system delivers them, for the forms tests
// and benchmarks: a left button pressed and released in the middle of a
// widget, the pointer moved without a button, keys typed one character at a
// time.  No test framework needed.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace lab::testinput {

inline void mouseMiddle(QWidget* w, QEvent::Type type, Qt::MouseButtons held) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void pressMiddle(QWidget* w) { mouseMiddle(w, QEvent::MouseButtonPress, Qt::LeftButton); }
inline void releaseMiddle(QWidget* w) { mouseMiddle(w, QEvent::MouseButtonRelease, Qt::NoButton); }

// A left click in the middle of the widget.
inline void clickMiddle(QWidget* w) {
    pressMiddle(w);
    releaseMiddle(w);
}

// The pointer moved to (x, y) in the widget with no button held.
inline void moveMouse(QWidget* w, double x, double y) {
    const QPointF p(x, y);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Each character pressed and released as one key.
inline void typeKeys(QWidget* w, const QString& keys) {
    for (const QChar ch : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

}  // namespace lab::testinput
