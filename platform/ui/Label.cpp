#include "platform/ui/Label.h"

#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>
#include <QPainter>
#include <QPointer>

namespace lab {

int vbButton(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

int vbShift(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}

void raiseMouse(const MouseHandler& h, const QMouseEvent* e, bool buttonsHeld) {
    if (!h) return;
    const QPointF pt = e->position();
    h(vbButton(buttonsHeld ? e->buttons() : Qt::MouseButtons(e->button())), vbShift(e->modifiers()),
      pt.x() * kTwipsPerPixel, pt.y() * kTwipsPerPixel);
}

LabLabel* captionLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* l = new LabLabel(parent);
    l->setCaption(text);
    l->setBackStyle(0);
    setTwipsGeometry(l, left, top, width, height);
    return l;
}

LabLabel::LabLabel(QWidget* parent) : QLabel(parent) {
    init(palette().color(QPalette::Window), palette().color(QPalette::WindowText));
}

LabLabel::LabLabel(const QString& objectName, QWidget* parent, const QColor& back, const QColor& fore)
    : QLabel(parent) {
    if (!objectName.isEmpty()) setObjectName(objectName);
    init(back, fore);
}

void LabLabel::init(const QColor& back, const QColor& fore) {
    back_ = back;
    fore_ = fore;
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setMouseTracking(true);
    applyPalette();
}

LabLabel::LabLabel(const QString& objectName, QWidget* parent) : LabLabel(parent) {
    setObjectName(objectName);
}

void LabLabel::setCaption(const QString& c) {
    if (c == text()) return;
    setText(c);
    if (autoSize_) adjustSize();
    if (shrinkToFit_) fitFont();
    if (onChange) onChange();
    emit changed();
}

void LabLabel::setBackColor(const QColor& c) {
    back_ = c;
    applyPalette();
}

void LabLabel::setForeColor(const QColor& c) {
    fore_ = c;
    applyPalette();
}

void LabLabel::setColors(const QColor& back, const QColor& fore) {
    back_ = back;
    fore_ = fore;
    applyPalette();
}

void LabLabel::setBackStyle(int style) {
    backStyle_ = style;
    applyPalette();
}

void LabLabel::setBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void LabLabel::setAlignmentVb(int alignment) {
    Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

void LabLabel::setAutoSize(bool on) {
    autoSize_ = on;
    setWordWrap(!on);
    if (on) adjustSize();
}

void LabLabel::setShrinkToFit(bool on) {
    if (on && !shrinkToFit_) fullFont_ = font();
    if (!on && shrinkToFit_) setFont(fullFont_);
    shrinkToFit_ = on;
    if (on) {
        setWordWrap(false);
        setAlignment((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        fitFont();
    }
}

void LabLabel::fitFont() {
    QFont f = fullFont_;
    const int room = contentsRect().width() - 2;  // clear of the border
    // Trailing blanks (a padded name) need no room.
    QString t = text();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    for (double pt = fullFont_.pointSizeF(); pt > 4 && QFontMetrics(f).horizontalAdvance(t) > room;) {
        pt = std::max(4.0, pt - 0.25);
        f.setPointSizeF(pt);
    }
    if (f != font()) setFont(f);
}

void LabLabel::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    if (shrinkToFit_) fitFont();
}

void LabLabel::applyPalette() {
    QPalette p = palette();
    p.setColor(QPalette::Window, back_);
    p.setColor(QPalette::WindowText, fore_);
    p.setColor(QPalette::Disabled, QPalette::WindowText, fore_);
    // A palette the label already set for itself is not resolved and sent again.
    const QPalette& now = palette();
    if (!testAttribute(Qt::WA_SetPalette) || p.resolveMask() != now.resolveMask() || p != now) setPalette(p);
    setAutoFillBackground(backStyle_ == 1);
    update();
}

void LabLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (borderStyle_ == 1) {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void LabLabel::mousePressEvent(QMouseEvent* e) {
    pressedInside_ = e->button() == Qt::LeftButton;
    raiseMouse(onMouseDown, e);
    e->accept();
}

void LabLabel::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF pt = e->position();
    QPointer<LabLabel> alive(this);
    raiseMouse(onMouseUp, e);
    if (!alive) return;
    const bool click = pressedInside_ && e->button() == Qt::LeftButton && rect().contains(pt.toPoint());
    pressedInside_ = false;
    e->accept();
    if (click) {
        if (onClick) onClick();
        if (alive) emit clickedSignal();
    }
}

void LabLabel::mouseMoveEvent(QMouseEvent* e) {
    raiseMouse(onMouseMove, e, true);
    QLabel::mouseMoveEvent(e);
}

void LabLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    // The old labels raise Click for the first press and DblClick for the second.
    if (onDblClick) onDblClick();
    e->accept();
}

void makeDigitalDisplay(LabLabel* label, const QFont& font) {
    label->setBackStyle(1);
    label->setBackColor(Qt::black);
    label->setForeColor(qbColor(10));
    label->setFont(font);
    label->setAlignmentVb(2);
}

QWidget* addInstrumentPanel(QWidget* parent, const QString& name, const QString& tooltip, int left, int top,
                            int width, int height) {
    auto* p = new QWidget(parent);
    p->setObjectName(name);
    p->setToolTip(tooltip);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, vbColor(0x00C0C0C0));
    p->setPalette(pal);
    setTwipsGeometry(p, left, top, width, height);
    return p;
}

}  // namespace lab
