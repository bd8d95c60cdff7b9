#include "platform/ui/TextCell.h"

#include <QKeyEvent>

namespace lab {

TextCell::TextCell(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TextCell::textWasChanged);
}

TextCell::TextCell(const QString& objectName, QWidget* parent) : TextCell(parent) {
    setObjectName(objectName);
}

void TextCell::setText(const QString& t) {
    if (t == text()) return;
    ++programWrites_;
    struct Done {
        int& n;
        ~Done() { --n; }
    } done{programWrites_};
    QLineEdit::setText(t);
    // A text the program writes into a box the user is not typing in is
    // shown from its first character, as the old boxes showed it: a value
    // wider than the box keeps its sign and leading digits in view.
    if (!hasFocus() && typing_ == 0) setCursorPosition(0);
    // QLineEdit reports a change synchronously; make sure even a change it
    // swallowed (e.g. during its own signal) is seen once.
    textWasChanged(text());
}

void TextCell::textWasChanged(const QString& now) {
    if (now == lastText_) return;
    before_ = lastText_;
    lastText_ = now;
    if (onChange) onChange();
    emit changed();
}

void TextCell::setAlignmentVb(int alignment) {
    setAlignment((alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                 Qt::AlignVCenter);
}

void TextCell::setForeColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::Disabled, QPalette::Text, c);
    // A verdict colour painted again on the same box changes nothing.
    const QPalette& now = palette();
    if (!testAttribute(Qt::WA_SetPalette) || p.resolveMask() != now.resolveMask() || p != now) setPalette(p);
}

QColor TextCell::foreColor() const { return palette().color(QPalette::Active, QPalette::Text); }

void TextCell::setBackColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

QColor TextCell::backColor() const { return palette().color(QPalette::Active, QPalette::Base); }

void TextCell::keyPressEvent(QKeyEvent* e) {
    // Texts written while a key is handled (the handler's rewrites) keep
    // the typing position.
    ++typing_;
    struct Done {
        int& n;
        ~Done() { --n; }
    } done{typing_};
    if (onKeyPress && !e->text().isEmpty() && !isReadOnly()) {
        const QChar ch = e->text().at(0);
        int key = ch.unicode();
        const int original = key;
        onKeyPress(key);
        if (key == 0) {
            e->accept();
            return;
        }
        if (key != original) {
            QKeyEvent replaced(e->type(), e->key(), e->modifiers(), QString(QChar(key)));
            QLineEdit::keyPressEvent(&replaced);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextCell::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (onGotFocus) onGotFocus();
}

void TextCell::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (onLostFocus) onLostFocus();
}

}  // namespace lab
