#pragma once
// Whether a label shows its whole text: the text laid out in the label's own
// font, as the label lays it out (word-wrapped where it wraps, in its
// alignment), against the label's contents rectangle.  For the forms tests:
// every fixed caption of a form, and a value label holding the widest value
// its model can produce.  No test framework needed.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

namespace lab::testfit {

// The size the label's text needs, in the label's font.
inline QSize textSize(const QLabel* label, const QString& text) {
    const QRect room = label->contentsRect();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap()) doc.setTextWidth(room.width());
        return QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    }
    const QFontMetrics fm(label->font());
    int flags = Qt::TextExpandTabs;
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    // A word too long for the width stays whole and makes the box wider.
    const QRect wide(0, 0, label->wordWrap() ? room.width() : 100000, 100000);
    QSize size = fm.boundingRect(wide, flags, text).size();
    // The last line needs its glyphs' height, not the spacing to a next line.
    const int lines = qMax(1, qRound(double(size.height()) / fm.lineSpacing()));
    size.setHeight(qMin(size.height(), qCeil((lines - 1) * fm.lineSpacing() + fm.height())));
    return size;
}

// Empty when `text` fits the label; else what is wrong, for a test message.
inline QString overflow(const QLabel* label, QString text) {
    // Trailing blanks (a padded name) show nothing.
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    if (text.isEmpty()) return {};
    const QSize room = label->contentsRect().size();
    const QSize need = textSize(label, text);
    if (need.width() <= room.width() && need.height() <= room.height()) return {};
    return QStringLiteral("%1 \"%2\": needs %3x%4 px, has %5x%6")
        .arg(label->objectName().isEmpty() ? QStringLiteral("(label)") : label->objectName(), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// Every label under root (root included) whose text it does not hold, as it
// stands now.  Labels in `skip` (by object name) are left out: value labels
// the caller checks at their own widest value.
inline QStringList labelsThatDoNotFit(const QWidget* root, const QStringList& skip = {}) {
    QStringList bad;
    QList<const QLabel*> labels;
    if (auto* l = qobject_cast<const QLabel*>(root)) labels << l;
    for (const QLabel* l : root->findChildren<QLabel*>()) labels << l;
    for (const QLabel* l : labels) {
        if (!l->objectName().isEmpty() && skip.contains(l->objectName())) continue;
        const QString why = overflow(l, l->text());
        if (!why.isEmpty()) bad << why;
    }
    return bad;
}

// Empty when a check box or option button shows its caption beside its
// indicator within its own width; else what is wrong.
inline QString buttonOverflow(const QAbstractButton* b) {
    const int need = b->sizeHint().width();
    if (b->text().isEmpty() || need <= b->width()) return {};
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(b->objectName(), b->text()).arg(need).arg(b->width());
}

// Empty when a text box shows its whole text inside its frame (the room Qt
// leaves for the text: the frame, the text margins and its own 2 px each side).
inline QString lineEditOverflow(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    room = room.marginsRemoved(e->textMargins());
    const int width = room.width() - 2 * 2;
    const int need = QFontMetrics(e->font()).horizontalAdvance(e->text());
    if (need <= width) return {};
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(e->objectName(), e->text()).arg(need).arg(width);
}

}  // namespace lab::testfit
