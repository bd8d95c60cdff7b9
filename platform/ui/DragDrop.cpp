/*
 * Follows a drag through an event filter on the whole application, installed by begin and taken
 * off by finish. A mouse release leads to dropAt and Esc to cancel; both call finish before they
 * run a callback, so a callback finds no drag in progress and may begin a new one. Drop handlers
 * are looked up by widget pointer in targets_.
 */
#include "platform/ui/DragDrop.h"

#include "platform/ui/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lab {

ManualDrag::ManualDrag(QObject* parent) : QObject(parent) {}

ManualDrag::~ManualDrag() { finish(); }

void ManualDrag::setDropTarget(QWidget* target, DropHandler handler) {
    targets_[target] = std::move(handler);
    // A destroyed widget leaves the map, so a later widget at the same address does not inherit
    // its handler.
    connect(target, &QObject::destroyed, this, [this, target] { targets_.erase(target); });
}

void ManualDrag::removeDropTarget(QWidget* target) { targets_.erase(target); }

void ManualDrag::begin(QWidget* source, std::optional<QCursor> dragCursor) {
    // A drag still running ends here without a call to onNoTarget, and its override cursor comes
    // off before a new one is pushed.
    finish();
    source_ = source;
    if (dragCursor) {
        QApplication::setOverrideCursor(*dragCursor);
        overrideCursor_ = true;
    }
    qApp->installEventFilter(this);
}

void ManualDrag::cancel() {
    // Both values are read first because finish clears source_.
    QPointer<QWidget> source = source_;
    const bool dragging = isDragging();
    finish();
    if (dragging && onNoTarget) onNoTarget(source, std::nullopt);
}

void ManualDrag::finish() {
    // qApp is null when this object outlives the application.
    if (qApp) qApp->removeEventFilter(this);
    if (overrideCursor_) {
        QApplication::restoreOverrideCursor();
        overrideCursor_ = false;
    }
    source_.clear();
}

QWidget* ManualDrag::targetAt(const QPoint& globalPos) const {
    QWidget* w = QApplication::widgetAt(globalPos);
    // Unnamed inner widgets belong to their control; a named control that
    // takes no drops ends the search.
    while (w && !targets_.count(w) && w->objectName().isEmpty()) w = w->parentWidget();
    return w && targets_.count(w) ? w : nullptr;
}

QWidget* ManualDrag::dropAt(const QPoint& globalPos) {
    QPointer<QWidget> source = source_;
    finish();
    if (!source) return nullptr;
    QWidget* target = targetAt(globalPos);
    if (!target) {
        if (onNoTarget) onNoTarget(source, globalPos);
        return nullptr;
    }
    const QPoint local = target->mapFromGlobal(globalPos);
    // Called through a copy: the handler may remove or replace its own entry in targets_ while it
    // runs.
    const DropHandler handler = targets_[target];
    if (handler) handler(source, pixelsToTwips(local.x()), pixelsToTwips(local.y()));
    return target;
}

bool ManualDrag::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && isDragging()) {
        const QPoint global = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        dropAt(global);
        return false;  // the release still reaches its widget
    }
    if (e->type() == QEvent::KeyPress && isDragging() &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace lab
