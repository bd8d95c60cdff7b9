/*
 * Blocks input to the widgets in a group box without disabling them, so nothing is greyed. Turning
 * input off makes the frame an event filter on its descendants and takes away their focus
 * policies, each saved in a dynamic property of the widget; turning it on puts the policies back.
 * The filters stay installed and let events through while inputEnabled_ is true.
 */
#include "platform/ui/LabFrame.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QWidget>

namespace lab {

namespace {
const char* const kSavedPolicy = "labFrameFocusPolicy";

bool isInputEvent(QEvent::Type t) {
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}
}  // namespace

LabFrame::LabFrame(QWidget* parent) : QGroupBox(parent) {}

LabFrame::LabFrame(const QString& objectName, const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
    setObjectName(objectName);
}

void LabFrame::setInputEnabled(bool enabled) {
    if (enabled == inputEnabled_) return;
    inputEnabled_ = enabled;
    const auto children = findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (enabled) restoreFocus(w);
        else {
            watch(w);
            lockFocus(w);
        }
    }
    // Taking away a focus policy does not take the focus itself, so a widget inside that holds it
    // must give it up here.
    if (!enabled) {
        QWidget* f = QApplication::focusWidget();
        if (f && isAncestorOf(f)) f->clearFocus();
    }
}

void LabFrame::watch(QObject* o) {
    o->removeEventFilter(this);
    o->installEventFilter(this);
}

void LabFrame::lockFocus(QWidget* w) {
    // The policy is saved only once: a second lock would otherwise record NoFocus over, say,
    // StrongFocus, and restoreFocus could not bring it back.
    if (!w->property(kSavedPolicy).isValid()) w->setProperty(kSavedPolicy, int(w->focusPolicy()));
    w->setFocusPolicy(Qt::NoFocus);
}

void LabFrame::restoreFocus(QWidget* w) {
    const QVariant saved = w->property(kSavedPolicy);
    if (!saved.isValid()) return;
    w->setFocusPolicy(Qt::FocusPolicy(saved.toInt()));
    // An invalid QVariant removes the dynamic property, so the next lock records the policy the
    // widget has then.
    w->setProperty(kSavedPolicy, QVariant());
}

void LabFrame::childEvent(QChildEvent* e) {
    QGroupBox::childEvent(e);
    // A control added while the frame is disabled is locked as well.
    if (e->added() && !inputEnabled_ && e->child()->isWidgetType()) {
        auto* w = static_cast<QWidget*>(e->child());
        watch(w);
        lockFocus(w);
    }
}

bool LabFrame::eventFilter(QObject* watched, QEvent* e) {
    if (!inputEnabled_) {
        if (isInputEvent(e->type())) return true;
        // NoFocus stops Tab and clicks but not a direct setFocus() call; such focus is dropped on
        // arrival.
        if (e->type() == QEvent::FocusIn && watched->isWidgetType()) {
            static_cast<QWidget*>(watched)->clearFocus();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, e);
}

void LabFrame::setBackColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
}

void LabFrame::setForeColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

}  // namespace lab
