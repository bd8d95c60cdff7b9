#pragma once
// A rotary knob: a position between KnobMinimum and KnobMaximum (fractional
// while turned by the mouse), turned by dragging around its centre, by the
// wheel and by the arrow, page, Home and End keys; a click without turning
// (or Space/Return) presses it. Minimum and maximum form a pair as on the
// scroll bars: programs write the maximum first, the pair may be inverted
// for a moment, and a position outside reads back as the nearest end.
//
// A NaN written to the minimum, maximum or position is ignored (the knob
// keeps what it had); infinities are ends like any other value.
//
// KnobTurned(new position as a 16-bit integer, rounded halves to even) is
// raised for the user's turns only, unless raiseOnProgramChange is set.
// KnobPressed(first, second&) passes the mouse button (1) first and 0 as the
// second, by-reference argument for the user's press (benches that know a
// single argument take the second); the handler may rewrite the range and
// the position, which raises no KnobTurned.
#include <QWidget>
#include <functional>

#include "platform/ui/KeptPaint.h"

namespace lab {

class Knob : public QWidget {
    Q_OBJECT
public:
    explicit Knob(QWidget* parent = nullptr);
    Knob(const QString& objectName, QWidget* parent);

    double knobMinimum() const { return min_; }
    double knobMaximum() const { return max_; }
    double knobPosition() const { return position_; }
    void setKnobMinimum(double v);
    void setKnobMaximum(double v);
    void setKnobPosition(double v);
    // Design-time set-up, no events.
    void setup(double minimum, double maximum, double position);

    // Steps of the wheel / arrow keys and of the page keys (default: one
    // unit or a 200th of the range, and a tenth of the range; at least 1).
    void setSmallStep(double s) { smallStep_ = s; }
    void setLargeStep(double s) { largeStep_ = s; }
    double smallStep() const;
    double largeStep() const;

    // KnobTurned also for programmatic position writes (default off).
    void setRaiseOnProgramChange(bool on) { raiseOnProgram_ = on; }

    std::function<void(short newPosition)> onKnobTurned;
    std::function<void(short first, short& second)> onKnobPressed;

    // The user's gestures (also used by tests).
    void turnBy(double delta);   // as a drag or the wheel would
    void turnTo(double position);
    void press(short first = 1);

    // Rounded position, as the event passes it.
    short roundedPosition() const;

    // Pointer angle in degrees, clockwise from straight up: -150 at the
    // minimum, +150 at the maximum.
    double pointerAngle() const;

signals:
    void knobTurned(short newPosition);
    void knobPressed();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    double clamped(double v) const;
    void setPositionInternal(double v, bool user);
    double angleAt(const QPointF& p) const;

    double min_ = 0;
    double max_ = 100;
    double position_ = 0;
    double smallStep_ = 0;
    double largeStep_ = 0;
    bool raiseOnProgram_ = false;
    bool keyboardFocus_ = false;  // ring shown only when tabbed to
    KeptPaint kept_;
    KeptPaint face_{2};  // the ticks and the body, under the pointer
    bool dragging_ = false;
    bool turnedDuringDrag_ = false;
    double lastAngle_ = 0;
    QPointF pressPoint_;
};

}  // namespace lab
