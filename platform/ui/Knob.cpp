/*
 * Turns mouse, wheel and key input into a clamped position, reports it, and paints it as a pointer
 * angle. Every position change except the one in setup goes through setPositionInternal, which
 * clamps, asks for a repaint and decides whether handlers hear of it. Painting works in two kept
 * layers: the whole knob, and the face without its pointer, so a turn seldom needs the face drawn
 * again.
 */
#include "platform/ui/Knob.h"

#include "platform/core/Numbers.h"
#include "platform/ui/ScrollBar.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QWheelEvent>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace lab {

namespace {
constexpr double kSweep = 300.0;  // degrees from minimum to maximum
}  // namespace

Knob::Knob(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(16, 16);
}

Knob::Knob(const QString& objectName, QWidget* parent) : Knob(parent) { setObjectName(objectName); }

double Knob::clamped(double v) const { return clampToPair(v, min_, max_); }

void Knob::setKnobMinimum(double v) {
    if (std::isnan(v)) return;
    min_ = v;
    // The position is clamped again to the new range: at 30 in 0..100, a minimum of 50 moves it to
    // 50. The update() after it is still needed, since the angle shifts even when the position
    // stays.
    setPositionInternal(position_, false);
    update();
}

void Knob::setKnobMaximum(double v) {
    if (std::isnan(v)) return;
    max_ = v;
    setPositionInternal(position_, false);
    update();
}

void Knob::setKnobPosition(double v) { setPositionInternal(v, false); }

void Knob::setup(double minimum, double maximum, double position) {
    if (!std::isnan(minimum)) min_ = minimum;
    if (!std::isnan(maximum)) max_ = maximum;
    // A NaN position keeps the old one, but still fits it into the range just set.
    position_ = clamped(std::isnan(position) ? position_ : position);
    update();
}

// One unit, or a 200th of a wide range (a resistor knob of 0..10000 ohm).
double Knob::smallStep() const {
    if (smallStep_ > 0) return smallStep_;
    return std::max(1.0, std::round(std::abs(max_ - min_) / 200.0));
}

double Knob::largeStep() const {
    if (largeStep_ > 0) return largeStep_;
    // The range 0..10000 gives 1000; 0..5 gives 0.5, which rounds to 1.
    return std::max(1.0, std::round(std::abs(max_ - min_) / 10.0));
}

short Knob::roundedPosition() const {
    const double r = std::nearbyint(position_);
    // Clamped before the cast, as a double outside the range of short has no defined conversion:
    // 40000 is passed as 32767.
    return short(std::clamp(r, -32768.0, 32767.0));
}

void Knob::setPositionInternal(double v, bool user) {
    if (std::isnan(v)) return;
    const double c = clamped(v);
    // Pushing against an end raises nothing. The comparison is on the unrounded value, so 10.1 to
    // 10.2 does raise an event, with 10 both times.
    if (c == position_) return;
    position_ = c;
    update();
    if (!user && !raiseOnProgram_) return;
    const short p = roundedPosition();
    // The handler may delete the knob, so the signal is emitted only if it still exists. The value
    // was taken beforehand, so both receive the same one even when the handler moves the position.
    QPointer<Knob> self(this);
    if (onKnobTurned) onKnobTurned(p);
    if (self) emit knobTurned(p);
}

void Knob::turnBy(double delta) { setPositionInternal(position_ + delta, true); }

void Knob::turnTo(double position) { setPositionInternal(position, true); }

void Knob::press(short first) {
    short second = 0;
    QPointer<Knob> self(this);
    if (onKnobPressed) onKnobPressed(first, second);
    if (self) emit knobPressed();
}

double Knob::pointerAngle() const {
    const double span = max_ - min_;
    // In 0..100 a position of 25 gives t = 0.25 and an angle of -75. An inverted pair works too,
    // as both differences change sign; an empty range points to the minimum.
    const double t = span == 0 ? 0.0 : (position_ - min_) / span;
    return -kSweep / 2 + t * kSweep;
}

// Angle of a point around the centre, clockwise from straight up.
double Knob::angleAt(const QPointF& p) const {
    const QPointF c = QRectF(rect()).center();
    // With x as the first argument and y flipped, a point to the right gives 90 and one to the
    // left -90; the jump between 180 and -180 lies straight below.
    return std::atan2(p.x() - c.x(), c.y() - p.y()) * 180.0 / kPi;
}

void Knob::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    dragging_ = true;
    turnedDuringDrag_ = false;
    pressPoint_ = e->position();
    lastAngle_ = angleAt(e->position());
    e->accept();
}

void Knob::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return;
    // Small shakes still count as a click. lastAngle_ is left alone here, so the first real move
    // includes the angle covered so far.
    if (!turnedDuringDrag_ && (e->position() - pressPoint_).manhattanLength() < 3) return;
    turnedDuringDrag_ = true;
    const double a = angleAt(e->position());
    double d = a - lastAngle_;
    // Crossing the bottom from 175 to -175 gives -350, which becomes a turn of 10 rather than
    // nearly a full circle back.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    lastAngle_ = a;
    // A turn of 30 degrees on 0..100 adds 10. The range keeps its sign, so clockwise leads to the
    // maximum on an inverted pair as well.
    turnBy(d / kSweep * (max_ - min_));
}

void Knob::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    // Comes last because the handler may delete the knob; dragging_ is already cleared if it opens
    // a window.
    if (!turnedDuringDrag_ && rect().contains(e->position().toPoint())) press(1);
}

void Knob::wheelEvent(QWheelEvent* e) {
    const int notches = e->angleDelta().y() / 120;
    if (notches == 0) return;
    // On an inverted pair such as 100..0 a step up lowers the value, so the pointer still moves
    // towards the maximum.
    const double dir = max_ >= min_ ? 1.0 : -1.0;
    turnBy(dir * notches * smallStep());
    e->accept();
}

void Knob::keyPressEvent(QKeyEvent* e) {
    const double dir = max_ >= min_ ? 1.0 : -1.0;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right: turnBy(dir * smallStep()); break;
    case Qt::Key_Down:
    case Qt::Key_Left: turnBy(-dir * smallStep()); break;
    case Qt::Key_PageUp: turnBy(dir * largeStep()); break;
    case Qt::Key_PageDown: turnBy(-dir * largeStep()); break;
    case Qt::Key_Home: turnTo(min_); break;
    case Qt::Key_End: turnTo(max_); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: press(1); break;
    // Returns before accept(), leaving the other keys to the base class, which lets the parent
    // have them.
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void Knob::focusInEvent(QFocusEvent* e) {
    keyboardFocus_ = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    QWidget::focusInEvent(e);
    update();
}

void Knob::focusOutEvent(QFocusEvent* e) {
    keyboardFocus_ = false;
    QWidget::focusOutEvent(e);
    update();
}

void Knob::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // What the drawing below reads.
    const bool focusRing = hasFocus() && keyboardFocus_;
    // The angle stands for minimum, maximum and position together. Any further value the drawing
    // comes to read must join this key, or old pixels would be put back. The highlight colour
    // counts only while the ring is shown.
    if (kept_.putBack(p, rect(),
                      {std::uint64_t(width()), std::uint64_t(height()), std::bit_cast<std::uint64_t>(pointerAngle()),
                       focusRing, palette().color(QPalette::WindowText).rgba64(),
                       focusRing ? std::uint64_t(palette().color(QPalette::Highlight).rgba64()) : 0}))
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double side = std::min(r.width(), r.height());
    const QPointF c = r.center();
    const double outer = side / 2;
    const double body = outer * 0.72;

    // The face under the pointer, kept for its size and colour (a turn
    // redraws the pointer only).
    if (!face_.putBack(p, rect(),
                       {std::uint64_t(width()), std::uint64_t(height()),
                        palette().color(QPalette::WindowText).rgba64()})) {
        // Scale ticks around the sweep, longer at both ends and the middle.
        p.setPen(QPen(palette().color(QPalette::WindowText), std::max(1.0, side / 40)));
        // An odd count puts a tick at the very top: 7 ticks stand 50 degrees apart with i = 3 in
        // the middle, 11 stand 30 apart with i = 5.
        const int ticks = side < 60 ? 7 : 11;
        for (int i = 0; i < ticks; ++i) {
            const double a = (-kSweep / 2 + i * kSweep / (ticks - 1)) * kPi / 180.0;
            const bool major = i == 0 || i == ticks - 1 || i == ticks / 2;
            const double r0 = body + outer * 0.06, r1 = major ? outer : outer * 0.9;
            p.drawLine(QPointF(c.x() + r0 * std::sin(a), c.y() - r0 * std::cos(a)),
                       QPointF(c.x() + r1 * std::sin(a), c.y() - r1 * std::cos(a)));
        }

        // The knob body: a shaded disc with a rim.
        QRadialGradient g(c - QPointF(body * 0.3, body * 0.3), body * 1.4);
        g.setColorAt(0, QColor(235, 235, 235));
        g.setColorAt(0.6, QColor(150, 150, 150));
        g.setColorAt(1, QColor(70, 70, 70));
        p.setBrush(g);
        p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, side / 50)));
        p.drawEllipse(c, body, body);
        p.setBrush(QColor(185, 185, 185));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, body * 0.62, body * 0.62);
        // Must come before the pointer is drawn, or the kept face would carry an old pointer.
        face_.keep(p);
    }

    // The pointer from the centre towards the rim.
    const double a = pointerAngle() * kPi / 180.0;
    QPen pointer(QColor(200, 0, 0), std::max(2.0, side / 14), Qt::SolidLine, Qt::RoundCap);
    p.setPen(pointer);
    p.drawLine(QPointF(c.x() + body * 0.2 * std::sin(a), c.y() - body * 0.2 * std::cos(a)),
               QPointF(c.x() + body * 0.92 * std::sin(a), c.y() - body * 0.92 * std::cos(a)));

    if (focusRing) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, outer - 0.5, outer - 0.5);
    }
    // Taken after the pointer and the ring, so the kept paint is the finished knob.
    kept_.keep(p);
}

}  // namespace lab
