#pragma once
// Manual drag and drop as the old forms did it (Drag vbBeginDrag, DragDrop
// events): a program starts a drag of a control on a mouse press; when the
// button is released, the control under the pointer receives the drop if it
// takes drops, with the source and the point in twips relative to itself.
// The source itself may be the target (a short move). A drop anywhere else
// does nothing. Unnamed inner widgets of a control count as the control.
#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

namespace lab {

class ManualDrag : public QObject {
public:
    using DropHandler = std::function<void(QWidget* source, double X, double Y)>;

    explicit ManualDrag(QObject* parent = nullptr);
    ~ManualDrag() override;

    void setDropTarget(QWidget* target, DropHandler handler);
    void removeDropTarget(QWidget* target);

    // Starts the drag of source; the pointer shows dragCursor meanwhile.
    void begin(QWidget* source, std::optional<QCursor> dragCursor = std::nullopt);
    bool isDragging() const { return !source_.isNull(); }
    QWidget* source() const { return source_.data(); }
    // Ends the drag without a drop (reported to onNoTarget).
    void cancel();
    // The end of a drag that reached no target: a release where no target
    // takes it (globalPos: where), Esc or cancel() (globalPos empty).
    std::function<void(QWidget* source, std::optional<QPoint> globalPos)> onNoTarget;

    // Ends the drag at a point of the screen: the drop goes to the target
    // under it. Returns the target that took it, or nullptr.
    QWidget* dropAt(const QPoint& globalPos);
    // The target that a drop at globalPos would reach.
    QWidget* targetAt(const QPoint& globalPos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void finish();

    std::map<QWidget*, DropHandler> targets_;
    QPointer<QWidget> source_;
    bool overrideCursor_ = false;
};

}  // namespace lab
