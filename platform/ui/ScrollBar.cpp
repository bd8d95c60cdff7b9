#include "platform/ui/ScrollBar.h"

#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace lab {

namespace {
int to16(int v) { return std::clamp(v, -32768, 32767); }
}  // namespace

LabScrollBar::LabScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), bar_(new QScrollBar(orientation, this)) {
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
