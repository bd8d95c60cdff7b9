/*
 * Adapts the editor to "\r\n" text and a plain change handler. The editor holds "\n" breaks, which
 * text() and setText() convert. Typed and written changes both reach contentsWereChanged, which
 * compares with lastText_ before it runs onChange.
 */
#include "platform/ui/TextArea.h"

#include "platform/ui/ScrollBar.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace lab {

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // QWidget::setStyle takes no ownership, so the style must outlive the bars.
    verticalScrollBar()->setStyle(scrollBarStyle());
    horizontalScrollBar()->setStyle(scrollBarStyle());
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, &TextArea::contentsWereChanged);
}

TextArea::TextArea(const QString& objectName, QWidget* parent) : TextArea(parent) { setObjectName(objectName); }

QString TextArea::text() const {
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void TextArea::setText(const QString& t) {
    QString plain = t;
    // Pairs go first; otherwise "a\r\nb" would end up with two breaks.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (plain == toPlainText()) return;
    setPlainText(plain);
    // If textChanged has already handled this text, the comparison with lastText_ makes this call
    // do nothing.
    contentsWereChanged();
}

// QPlainTextEdit also reports format-only changes: compare the text itself.
void TextArea::contentsWereChanged() {
    const QString now = toPlainText();
    if (now == lastText_) return;
    // Stored before the handler runs, so a nested write from it is compared with the new text.
    lastText_ = now;
    if (onChange) onChange();
}

void TextArea::setForeColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::Disabled, QPalette::Text, c);
    setPalette(p);
}

QColor TextArea::foreColor() const { return palette().color(QPalette::Active, QPalette::Text); }

void TextArea::setBackColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

void TextArea::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && onClick) onClick();
}

}  // namespace lab
