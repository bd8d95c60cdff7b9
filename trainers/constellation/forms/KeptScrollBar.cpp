/*
 * Compares how the bar would look now with how it looked when last painted, and drops the repaint
 * when the two are equal. paintEvent() records the look, sliderChange() tests against it, and
 * look() builds both from the same style queries. With no recorded look every change goes on to
 * QScrollBar.
 */
#include "trainers/constellation/forms/KeptScrollBar.h"

#include <QPaintEvent>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

namespace constellation {

KeptScrollBar::KeptScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void KeptScrollBar::setKeepPicture(bool keep) {
    keep_ = keep;
    painted_.reset();
}

KeptScrollBar::Look KeptScrollBar::look() const {
    QStyleOptionSlider o;
    initStyleOption(&o);
    QStyle* s = style();
    const auto rectOf = [&](QStyle::SubControl c) { return s->subControlRect(QStyle::CC_ScrollBar, &o, c, this); };
    Look l;
    l.style = s;
    l.rect = o.rect;
    l.state = int(o.state);
    l.direction = int(o.direction);
    l.subControls = int(o.subControls);
    l.activeSubControls = int(o.activeSubControls);
    l.orientation = int(o.orientation);
    l.palette = o.palette.cacheKey();
    l.minimum = o.minimum;
    l.maximum = o.maximum;
    l.pageStep = o.pageStep;
    l.upsideDown = o.upsideDown;
    // The slider position itself is left out: going from 500 to 501 in a long range counts as a
    // change only if the slider rectangle moves or an end is reached or left.
    l.atMinimum = o.sliderPosition == o.minimum;
    l.atMaximum = o.sliderPosition == o.maximum;
    l.dpr = devicePixelRatioF();
    l.slider = rectOf(QStyle::SC_ScrollBarSlider);
    l.groove = rectOf(QStyle::SC_ScrollBarGroove);
    l.addPage = rectOf(QStyle::SC_ScrollBarAddPage);
    l.subPage = rectOf(QStyle::SC_ScrollBarSubPage);
    l.addLine = rectOf(QStyle::SC_ScrollBarAddLine);
    l.subLine = rectOf(QStyle::SC_ScrollBarSubLine);
    return l;
}

// Qt's own handling of a change is only the repaint (update()).
void KeptScrollBar::sliderChange(SliderChange change) {
    // Hidden bars and styles with transient bars always take Qt's path.
    if (keep_ && painted_ && isVisible() && !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) &&
        look() == *painted_) {
        return;
    }
    QScrollBar::sliderChange(change);
}

void KeptScrollBar::paintEvent(QPaintEvent* e) {
    QScrollBar::paintEvent(e);
    // What is on screen is the look now where the paint reached all of the
    // bar that can be seen.
    if (keep_ && visibleRegion().subtracted(e->region()).isEmpty()) painted_ = look();
    else painted_.reset();
}

}  // namespace constellation
