/*
 * Draws a caption label that also works as a button and reports mouse events with twips
 * coordinates and bit-mask arguments. Colour and back-style setters store their value and go
 * through applyPalette; caption, border and size changes go through fitBorder and fitFont, which
 * adjust margins, size or font. A caption change settles size and font first and then notifies its
 * listeners. Free functions build ready-made labels and panels.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>
#include <QPainter>
#include <QPointer>
#include <QStyle>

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
    // A move event carries no button() of its own, and on a release buttons() no longer holds the
    // one let go, so the caller picks the source.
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
    // Listeners run after resizing and font fitting, so they see the label in its final shape.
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
    fitBorder();
    update();
}

// A label sized to its text keeps its text clear of its border: the line
// and a pixel of room each side (two above and below the text's own
// leading do not need).  A label of fixed size keeps its text where it was.
void LabLabel::fitBorder() {
    const int side = autoSize_ && borderStyle_ == 1 ? 2 : 0;
    const int edge = autoSize_ && borderStyle_ == 1 ? 1 : 0;
    if (contentsMargins() == QMargins(side, edge, side, edge)) return;
    setContentsMargins(side, edge, side, edge);
    if (autoSize_) adjustSize();
}

void LabLabel::setAlignmentVb(int alignment) {
    Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

void LabLabel::setAutoSize(bool on) {
    autoSize_ = on;
    setWordWrap(!on);
    fitBorder();
    if (on) adjustSize();
}

void LabLabel::setShrinkToFit(bool on) {
    // Taken only on the change from off to on; a repeated call would otherwise record an already
    // shrunk font as the full one.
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
    // Each fit starts from the full font, so the text grows back for a shorter caption or a wider
    // label. A 10 point font is tried at 10, 9.75, 9.5 and so on until the text fits or 4 points
    // is reached. A font sized in pixels has a pointSizeF() of -1 and stays as it is.
    QFont f = fullFont_;
    // Clear of the border line by a pixel each side (a borderless label: a
    // pixel each side).
    const int room = contentsRect().width() - (borderStyle_ == 1 ? 4 : 2);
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

// For "  Speed limit", two blanks are counted and "  Speed" is measured; if that is wider than
// width, the result is the two blanks, a line break and "Speed limit". Text without leading
// blanks, or made of blanks only, comes back unchanged.
QString wrappedCaption(const QFont& f, int width, const QString& text) {
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' ')) ++blanks;
    if (blanks == 0 || blanks == text.size()) return text;
    qsizetype end = text.indexOf(QLatin1Char(' '), blanks);
    if (end < 0) end = text.size();
    if (QFontMetrics(f).horizontalAdvance(text.left(end)) <= width) return text;
    return text.left(blanks) + QLatin1Char('\n') + text.mid(blanks);
}

void LabLabel::paintEvent(QPaintEvent* e) {
    const QRect room = contentsRect();
    // The break is put in for painting only; text() stays the caption that was set, which
    // setCaption compares against. Rich text is left to QLabel.
    const QString shown = wordWrap() && textFormat() != Qt::RichText && !Qt::mightBeRichText(text())
                              ? wrappedCaption(font(), room.width(), text())
                              : text();
    if (shown == text()) {
        QLabel::paintEvent(e);
    } else {
        QPainter p(this);
        style()->drawItemText(&p, room, int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWordWrap,
                              palette(), isEnabled(), shown, foregroundRole());
    }
    if (borderStyle_ == 1) {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        // A one-pixel pen also draws on the right and bottom edge coordinates, so a 100 by 20
        // label needs a 99 by 19 rectangle to keep the line inside.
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
    // onMouseUp or onClick may delete the label; the label is used after either only while this
    // guard still holds.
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

// Qt sends the second press here instead of to mousePressEvent, so pressedInside_ stays false and
// the release that follows raises onMouseUp but no second click.
void LabLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    // The old labels raise Click for the first press and DblClick for the second.
    if (onDblClick) onDblClick();
    e->accept();
}

// Call this before setShrinkToFit, which takes its full font at that moment and centres the text
// vertically; setAlignmentVb here would put it back to the top.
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
    // A plain child widget shows its parent's background unless it fills its own, so the grey
    // needs this.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, vbColor(0x00C0C0C0));
    p->setPalette(pal);
    setTwipsGeometry(p, left, top, width, height);
    return p;
}

}  // namespace lab
