#include "platform/ui/ScrollBar.h"

#include "platform/ui/KeptPaint.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

namespace lab {

namespace {
int to16(int v) { return std::clamp(v, -32768, 32767); }

class BarStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        if (cc != CC_ScrollBar || !bar || !p || !w) {
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            return;
        }
        KeptPaint& kept = keptFor(w);
        KeptPaint::Key key = keyOf(*bar);
        // A bar of a scroll area takes its trough's colour from the area.
        const QWidget* area = w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr;
        key.push_back(area ? std::uint64_t(area->palette().color(QPalette::Base).rgba64()) : 0);
        if (kept.putBack(*p, bar->rect, std::move(key)))
            return;
        if (!drawnInBands(*bar, *p, w)) {
            // Clipped to itself, the bar's thin lines are set straight into
            // the picture instead of going through the engine's fills.
            p->save();
            p->setClipRect(bar->rect, Qt::IntersectClip);
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            p->restore();
        }
        kept.keep(*p);
    }

private:
    // Everything of the bar the style's drawing reads.
    static KeptPaint::Key keyOf(const QStyleOptionSlider& o)
    {
        return {std::uint64_t(o.rect.x()) << 32 | std::uint32_t(o.rect.y()),
                std::uint64_t(o.rect.width()) << 32 | std::uint32_t(o.rect.height()),
                std::uint64_t(o.state.toInt()),
                std::uint64_t(o.direction),
                std::uint64_t(o.palette.cacheKey()),
                std::uint64_t(o.subControls.toInt()) << 32 | std::uint32_t(o.activeSubControls.toInt()),
                std::uint64_t(o.orientation) << 32 | std::uint32_t(o.upsideDown),
                std::uint64_t(std::uint32_t(o.minimum)) << 32 | std::uint32_t(o.maximum),
                std::uint64_t(std::uint32_t(o.sliderPosition)) << 32 | std::uint32_t(o.sliderValue),
                std::uint64_t(std::uint32_t(o.singleStep)) << 32 | std::uint32_t(o.pageStep),
                std::uint64_t(o.tickPosition) << 32 | std::uint32_t(o.tickInterval),
                std::bit_cast<std::uint64_t>(o.notchTarget),
                std::uint64_t(o.dialWrapping) << 32 | std::uint32_t(o.keyboardModifiers.toInt())};
    }

    KeptPaint& keptFor(const QWidget* w) const
    {
        auto found = kept_.find(w);
        if (found != kept_.end())
            return found->second;
        connect(w, &QObject::destroyed, this, [this, w] { kept_.erase(w); });
        return kept_.emplace(w, KeptPaint(3)).first->second;
    }

    mutable std::unordered_map<const QWidget*, KeptPaint> kept_;

    // The engine fills fewer than 96 spans on the painting thread.
    static constexpr int kRowsInline = 95;
    // Room around a bar's picture for the lines the style draws about its edges.
    static constexpr int kRoom = 4;

    // A tall bar drawn on one copy of the pixels under it (and around it, up
    // to the target's edges, so that the engine's thin lines end where they
    // end on the target), a band of rows at a time: each band the paint's
    // own clip (which the style's clips stay inside), then the whole put back
    // where the paint reaches.  False (nothing drawn) where the target is not
    // a picture in memory, or the bar lies or is short enough.
    bool drawnInBands(const QStyleOptionSlider& opt, QPainter& p, const QWidget* w) const
    {
        QImage* picture = memoryPaintTarget(p);
        if (!picture || opt.orientation != Qt::Vertical)
            return false;
        QImage& target = *picture;
        const QTransform& m = p.deviceTransform();
        const int scale = static_cast<int>(m.m11());
        const QRect r = opt.rect;
        if (r.height() * scale <= kRowsInline)
            return false;
        const QRect around = m.mapRect(r.adjusted(-kRoom, -kRoom, kRoom, kRoom)) & target.rect();
        const QPoint shift = around.topLeft() - QPoint(static_cast<int>(m.dx()), static_cast<int>(m.dy()));
        if (shift.x() % scale != 0 || shift.y() % scale != 0)
            return false;
        const QRegion clip = p.paintEngine()->systemClip();
        const QRegion reached = (clip.isEmpty() ? QRegion(target.rect()) : clip & target.rect()) & m.mapRect(r);
        QImage image = target.copy(around);
        image.setDevicePixelRatio(scale);
        QPaintEngine* engine = image.paintEngine();
        const int band = kRowsInline / scale;
        for (int y = r.top(); y <= r.bottom(); y += band) {
            const QRect piece(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y));
            const QRegion part = reached & m.mapRect(piece);
            if (part.isEmpty())
                continue;
            engine->setSystemClip(part.translated(-around.topLeft()));
            QPainter bp(&image);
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
            bp.translate(-shift / scale);
            bp.setClipRect(piece, Qt::IntersectClip);
            QProxyStyle::drawComplexControl(CC_ScrollBar, &opt, &bp, w);
        }
        engine->setSystemClip(QRegion());
        for (const QRect& part : reached)
            putPixels(target, image, around.topLeft(), part);
        return true;
    }
};
}  // namespace

QStyle* scrollBarStyle()
{
    static QPointer<BarStyle> style;
    if (!style) {
        style = new BarStyle;
        style->setParent(qApp);
    }
    return style;
}

LabScrollBar::LabScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), bar_(new QScrollBar(orientation, this)) {
    bar_->setStyle(scrollBarStyle());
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
