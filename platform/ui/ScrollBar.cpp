#include "platform/ui/ScrollBar.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComplex>
#include <algorithm>
#include <cmath>

namespace lab {

namespace {
int to16(int v) { return std::clamp(v, -32768, 32767); }

class TallScrollBarStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        if (cc != CC_ScrollBar || !opt || !p || !drawnInBands(*opt, *p, w))
            QProxyStyle::drawComplexControl(cc, opt, p, w);
    }

private:
    static constexpr int kRowsInline = 95;  // fewer than the engine's 96

    // Each band is drawn on a copy of the pixels under it and put back
    // whole: the style sets clips of its own, so the bands cannot be clips.
    // False (nothing drawn) where the target is not a picture in memory at
    // a whole pixel ratio, the painter clips, or the bar is short enough.
    bool drawnInBands(const QStyleOptionComplex& opt, QPainter& p, const QWidget* w) const
    {
        QPaintEngine* engine = p.paintEngine();
        if (!engine || engine->type() != QPaintEngine::Raster || p.hasClipping())
            return false;
        QPaintDevice* device = engine->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return false;
        const QImage& target = *static_cast<const QImage*>(device);
        const QTransform& m = p.deviceTransform();
        const qreal ratio = m.m11();
        if (m.type() > QTransform::TxScale || ratio != m.m22() || ratio < 1 || ratio != std::floor(ratio) ||
            m.dx() != std::floor(m.dx()) || m.dy() != std::floor(m.dy()))
            return false;
        const int rows = static_cast<int>(ratio);
        const QRect r = opt.rect;
        if (r.height() * rows <= kRowsInline)
            return false;
        // Only the bands the paint reaches (the system clip, in the
        // target's pixels) are drawn; what falls outside it is not put back.
        const QRegion reached = engine->systemClip().isEmpty() ? QRegion(target.rect())
                                                               : engine->systemClip() & target.rect();
        const int band = kRowsInline / rows;
        for (int y = r.top(); y <= r.bottom(); y += band) {
            const QRect piece(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y));
            const QRect pixels = m.mapRect(piece);
            if (!reached.intersects(pixels))
                continue;
            QImage under = target.copy(pixels);
            under.setDevicePixelRatio(ratio);
            {
                QPainter bp(&under);
                bp.setPen(p.pen());
                bp.setBrush(p.brush());
                bp.setFont(p.font());
                bp.setBackground(p.background());
                bp.setBackgroundMode(p.backgroundMode());
                bp.setLayoutDirection(p.layoutDirection());
                bp.setRenderHints(bp.renderHints(), false);
                bp.setRenderHints(p.renderHints());
                bp.setOpacity(p.opacity());
                bp.setCompositionMode(p.compositionMode());
                bp.translate(-piece.topLeft());
                QProxyStyle::drawComplexControl(CC_ScrollBar, &opt, &bp, w);
            }
            p.save();
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.setOpacity(1);
            p.drawImage(piece.topLeft(), under);
            p.restore();
        }
        return true;
    }
};
}  // namespace

QStyle* tallScrollBarStyle()
{
    static QPointer<TallScrollBarStyle> style;
    if (!style) {
        style = new TallScrollBarStyle;
        style->setParent(qApp);
    }
    return style;
}

LabScrollBar::LabScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), bar_(new QScrollBar(orientation, this)) {
    if (orientation == Qt::Vertical) bar_->setStyle(tallScrollBarStyle());
    bar_->setTracking(false);
    // A clicked bar takes the keyboard, so arrows, Home and End move it and
    // not whichever control had the focus before.
    bar_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(bar_);
    syncBar();
    // The inner bar works in its own ascending range; translate back.
    connect(bar_, &QAbstractSlider::valueChanged, this, [this](int barValue) {
        if (!syncing_ && !dragging_) assign(fromBar(barValue));
    });
    connect(bar_, &QAbstractSlider::sliderMoved, this, [this](int barValue) {
        if (!syncing_) dragTo(fromBar(barValue), false);
    });
    connect(bar_, &QAbstractSlider::sliderReleased, this, [this] {
        if (!syncing_ && dragging_) commitDrag();
    });
}

LabScrollBar::LabScrollBar(Qt::Orientation orientation, const QString& objectName, QWidget* parent)
    : LabScrollBar(orientation, parent) {
    setObjectName(objectName);
}

void LabScrollBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    bar_->setGeometry(rect());
}

void LabScrollBar::syncBar() {
    syncing_ = true;
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    const bool inverted = min_ > max_;
    {
        QSignalBlocker block(bar_);
        bar_->setRange(lo, hi);
        bar_->setSingleStep(small_);
        bar_->setPageStep(large_);
        bar_->setInvertedAppearance(inverted);
        bar_->setInvertedControls(inverted);
        bar_->setValue(inverted ? lo + hi - value_ : value_);
    }
    syncing_ = false;
}

void LabScrollBar::assign(int v) {
    v = clampToPair(to16(v), min_, max_);
    if (v == value_) {
        syncBar();
        return;
    }
    value_ = v;
    syncBar();
    QPointer<LabScrollBar> self(this);
    if (onChange) onChange();
    if (self) emit changed(value_);
}

void LabScrollBar::setValue(int v) { assign(v); }

void LabScrollBar::setMin(int v) {
    min_ = to16(v);
    assign(value_);
}

void LabScrollBar::setMax(int v) {
    max_ = to16(v);
    assign(value_);
}

void LabScrollBar::setSmallChange(int v) {
    small_ = std::max(1, v);
    syncBar();
}

void LabScrollBar::setLargeChange(int v) {
    large_ = std::max(1, v);
    syncBar();
}

void LabScrollBar::setup(int min, int max, int value, int smallChange, int largeChange) {
    min_ = to16(min);
    max_ = to16(max);
    value_ = clampToPair(to16(value), min_, max_);
    small_ = std::max(1, smallChange);
    large_ = std::max(1, largeChange);
    syncBar();
}

// Towards Max means upwards in value when Min < Max, downwards when inverted.
void LabScrollBar::stepUp() { assign(value_ + (min_ <= max_ ? small_ : -small_)); }
void LabScrollBar::stepDown() { assign(value_ - (min_ <= max_ ? small_ : -small_)); }
void LabScrollBar::pageUp() { assign(value_ + (min_ <= max_ ? large_ : -large_)); }
void LabScrollBar::pageDown() { assign(value_ - (min_ <= max_ ? large_ : -large_)); }

int LabScrollBar::fromBar(int barValue) const {
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    return min_ > max_ ? lo + hi - barValue : barValue;
}

// While the thumb is dragged the value follows it with Scroll events; the
// one Change comes at the release, if the value moved at all.
void LabScrollBar::dragTo(int v, bool release) {
    if (!dragging_) {
        dragging_ = true;
        dragFrom_ = value_;
    }
    value_ = clampToPair(to16(v), min_, max_);
    if (!bar_->isSliderDown()) syncBar();
    QPointer<LabScrollBar> self(this);
    if (onScroll) onScroll();
    if (!self) return;
    emit scrolled(value_);
    if (self && release) commitDrag();
}

void LabScrollBar::commitDrag() {
    dragging_ = false;
    syncBar();
    if (value_ == dragFrom_) return;
    QPointer<LabScrollBar> self(this);
    if (onChange) onChange();
    if (self) emit changed(value_);
}

}  // namespace lab
