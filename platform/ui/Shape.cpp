/*
 * Paints the two decorations from stored properties. Each LabShape setter stores its value and
 * requests a repaint, and paintEvent works out outline, pen and brush afresh from those fields.
 * LabLine keeps its end points in parent pixels and derives its own geometry from them, so a
 * change of ends or width goes through setLineTwips.
 */
#include "platform/ui/Shape.h"

#include "platform/ui/Twips.h"

#include <QPainter>
#include <algorithm>

namespace lab {

LabShape::LabShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

LabShape::LabShape(const QString& objectName, QWidget* parent) : LabShape(parent) { setObjectName(objectName); }

void LabShape::setShape(int shape) { shape_ = shape; update(); }
void LabShape::setBorderColor(const QColor& c) { border_ = c; update(); }
void LabShape::setBorderWidth(int w) { borderWidth_ = std::max(1, w); update(); }
void LabShape::setBorderStyle(int s) { borderStyle_ = s; update(); }
void LabShape::setBackStyle(int s) { backStyle_ = s; update(); }
void LabShape::setBackColor(const QColor& c) { back_ = c; update(); }
void LabShape::setFillStyle(int s) { fillStyle_ = s; update(); }
void LabShape::setFillColor(const QColor& c) { fill_ = c; update(); }

void LabShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, shape_ >= 2);
    // The border lies inside the control's rectangle, as the old shapes drew it.
    const qreal half = borderWidth_ / 2.0;
    // A stroke is centred on its path, hence the inset of half its width: a 100 by 40 widget with
    // a width of 4 gives a 96 by 36 path at (2, 2).
    QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    // The equal-sided shapes use the shorter side, centred: 96 by 36 becomes 36 by 36 at x = 32.
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPen pen(border_, borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (borderStyle_) {
    // Only the pen goes; the inset for the border width stays.
    case 0: pen = Qt::NoPen; break;
    case 2: pen.setStyle(Qt::DashLine); break;
    case 3: pen.setStyle(Qt::DotLine); break;
    default: break;
    }
    p.setPen(pen);
    // A solid fill wins over the back colour.
    if (fillStyle_ == 0) p.setBrush(fill_);
    else if (backStyle_ == 1) p.setBrush(back_);
    else p.setBrush(Qt::NoBrush);
    const qreal radius = std::min(r.width(), r.height()) / 6;
    switch (shape_) {
    case 2:
    case 3: p.drawEllipse(r); break;
    case 4:
    case 5: p.drawRoundedRect(r, radius, radius); break;
    default: p.drawRect(r); break;
    }
}

LabLine::LabLine(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

LabLine::LabLine(const QString& objectName, QWidget* parent) : LabLine(parent) { setObjectName(objectName); }

void LabLine::setLineTwips(int x1, int y1, int x2, int y2) {
    a_ = QPoint(twips(x1), twips(y1));
    b_ = QPoint(twips(x2), twips(y2));
    const int m = width_ / 2 + 1;
    // The margin depends on the width and leaves room for the stroke beside the ends.
    setGeometry(QRect(a_, b_).normalized().adjusted(-m, -m, m, m));
    update();
}

void LabLine::setBorderColor(const QColor& c) { color_ = c; update(); }

void LabLine::setBorderWidth(int w) {
    width_ = std::max(1, w);
    const QPoint a = a_, b = b_;
    setLineTwips(pixelsToTwips(a.x()), pixelsToTwips(a.y()), pixelsToTwips(b.x()), pixelsToTwips(b.y()));
}

void LabLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_));
    // The painter works in widget coordinates, so the parent position is subtracted.
    p.drawLine(a_ - pos(), b_ - pos());
}

}  // namespace lab
