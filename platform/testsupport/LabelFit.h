#pragma once
// Whether a label shows its whole text: the text laid out in the label's own
// font, as the label lays it out (word-wrapped where it wraps, in its
// alignment), against the label's contents rectangle.  For the forms tests:
// every fixed caption of a form, and a value label holding the widest value
// its model can produce.  No test framework needed.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QFile>
#include <QGroupBox>
#include <QXmlStreamReader>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/WrappingButton.h"

#include <utility>
#include <vector>

namespace lab::testfit {

// The size the label's text needs, in the label's font.
inline QSize textSize(const QLabel* label, const QString& shownText) {
    const QRect room = label->contentsRect();
    // A word-wrapped caption breaks as the label shows it.
    const QString text = label->wordWrap() && qobject_cast<const LabLabel*>(label)
                             ? wrappedCaption(label->font(), room.width(), shownText)
                             : shownText;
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

// --- Every caption and value whole, in its window --------------------------
//
// A window is walked as the student sees it: every visible label and text
// box (a value one at the widest value its model or validator lets through,
// from the program's table), every frame's caption.  A text is whole when
//  - it fits its own box (a bordered label or a framed box keeps at least
//    one pixel between its text and each border line),
//  - it lies inside every widget it stands in (the window's client area),
//  - no line another widget draws (a bordered label's or box's edges, a
//    frame's outline, a Line or Shape control) runs through it or touches it
//    at its sides, and no opaque widget (a button, a box, a picture box, an
//    opaque label) lies over it, nor a button under it,
//  - and no other caption's text overlaps it.
// Frames and text boxes must lie inside the widget they stand in.

// Value controls and the widest text they can show.
struct Widest {
    const char* name;  // objectName, '*' any run of characters ("Label_Uout_*_E(*)")
    const char* text;
};

// Pixels of a label's own border on each side: the line and one pixel clear.
inline int borderInset(const QLabel* label) {
    if (auto* l = qobject_cast<const LabLabel*>(label); l && l->borderStyle() == 1) return 2;
    return label->frameWidth() > 0 ? label->frameWidth() + 1 : 0;
}

// Where the label draws `text`, in its own coordinates.
inline QRect textRect(const QLabel* label, const QString& text) {
    QRect room = label->contentsRect();
    const int m = label->margin();
    room.adjust(m, m, -m, -m);
    const QSize need = textSize(label, text);
    return QStyle::alignedRect(label->layoutDirection(), QStyle::visualAlignment(label->layoutDirection(),
                                                                                label->alignment()),
                               need, room);
}

// The room a text box leaves for its text, and where its text stands.
inline QRect lineEditRoom(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    return room.marginsRemoved(e->textMargins()).adjusted(2, 0, -2, 0);
}

inline QRect lineEditTextRect(const QLineEdit* e) {
    const QFontMetrics fm(e->font());
    const QSize need(fm.horizontalAdvance(e->text()), fm.height());
    const QRect room = lineEditRoom(e);
    return QStyle::alignedRect(e->layoutDirection(), QStyle::visualAlignment(e->layoutDirection(), e->alignment()),
                               need, room);
}

inline QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

// A rectangle of `w` in the coordinates of `window`.
inline QRect inWindow(const QWidget* w, const QRect& r, const QWidget* window) {
    return QRect(w->mapTo(window, r.topLeft()), r.size());
}

// The lines `w` draws, in `window` coordinates (edges one pixel wide).
inline std::vector<QRect> drawnLines(const QWidget* w, const QWidget* window) {
    std::vector<QRect> lines;
    auto edges = [&](const QRect& r, int width, int gapLeft = 0, int gapRight = -1) {
        const QRect g = inWindow(w, r, window);
        if (gapRight < gapLeft) {
            lines.emplace_back(g.left(), g.top(), g.width(), width);
        } else {
            // The top edge broken where the frame's caption stands.
            const QPoint o = w->mapTo(window, QPoint(0, 0));
            lines.emplace_back(g.left(), g.top(), o.x() + gapLeft - g.left(), width);
            lines.emplace_back(o.x() + gapRight + 1, g.top(), g.right() - (o.x() + gapRight), width);
        }
        lines.emplace_back(g.left(), g.bottom() - width + 1, g.width(), width);
        lines.emplace_back(g.left(), g.top(), width, g.height());
        lines.emplace_back(g.right() - width + 1, g.top(), width, g.height());
    };
    if (auto* l = qobject_cast<const LabLabel*>(w)) {
        if (l->borderStyle() == 1) edges(l->rect(), 1);
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (e->hasFrame()) edges(e->rect(), 1);
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | (g->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
        if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
        const QRect frame = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g);
        if (g->title().isEmpty()) edges(frame, 1);
        else {
            const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            edges(frame, 1, title.left(), title.right());
        }
    } else if (auto* s = qobject_cast<const Canvas*>(w)) {
        if (s->borderStyle() == 1) edges(s->rect(), 2);
    } else if (dynamic_cast<const LabLine*>(w)) {
        // The control's rectangle is its line widened by a pixel all round.
        lines.push_back(inWindow(w, w->rect().adjusted(1, 1, -1, -1), window));
    } else if (auto* s = dynamic_cast<const LabShape*>(w)) {
        if (s->shape() == 0 || s->shape() == 1) edges(s->rect(), s->borderWidth());
    }
    return lines;
}

// Whether the widget paints its whole rectangle.
inline bool isOpaque(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w)) return w->autoFillBackground();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const Canvas*>(w) || w->autoFillBackground();
}

// Whether `a` is painted after (over) `b`, both under `window`.
inline bool paintedAfter(const QWidget* a, const QWidget* b) {
    if (b->isAncestorOf(a)) return true;
    if (a->isAncestorOf(b)) return false;
    // The branches under their nearest common ancestor, in stacking order.
    const QWidget* pa = a;
    while (pa->parentWidget() && !pa->parentWidget()->isAncestorOf(b)) pa = pa->parentWidget();
    const QWidget* pb = b;
    while (pb->parentWidget() != pa->parentWidget()) pb = pb->parentWidget();
    const QObjectList& order = pa->parentWidget()->children();
    return order.indexOf(pa) > order.indexOf(pb);
}

inline QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What is wrong with the text of `w` drawn at `text` (window coordinates):
// clipped by a widget it stands in, crossed by a line, covered by a widget
// or by another caption's text.
inline QStringList textProblems(const QWidget* w, const QString& shown, const QRect& text, const QWidget* window) {
    QStringList bad;
    const QString who = QStringLiteral("%1 \"%2\" at %3").arg(nameOf(w), shown, rectText(text));
    for (const QWidget* a = w; a && a != window; a = a->parentWidget()) {
        const QRect room = inWindow(a, a->rect(), window);
        if (!room.contains(text)) {
            bad << QStringLiteral("%1: outside %2 (%3)").arg(who, nameOf(a), rectText(room));
            break;
        }
    }
    if (!window->rect().contains(text))
        bad << QStringLiteral("%1: outside the window (%2)").arg(who, rectText(window->rect()));
    // At least one pixel clear of a line at its sides; the line box's top and
    // bottom rows are the font's leading, where a row's own grid line may run.
    const QRect clear = text.adjusted(-1, 1, 1, -1);
    for (const QWidget* o : window->findChildren<QWidget*>()) {
        if (o == w || !o->isVisibleTo(window)) continue;
        if (!o->isAncestorOf(w) && !w->isAncestorOf(o)) {
            const QRect area = inWindow(o, o->rect(), window);
            const bool over = paintedAfter(o, w);
            if (area.intersects(text) && ((over && isOpaque(o)) || qobject_cast<const QAbstractButton*>(o)))
                bad << QStringLiteral("%1: %2 %3 (%4)")
                           .arg(who, over ? QStringLiteral("covered by") : QStringLiteral("drawn over"), nameOf(o),
                                rectText(area));
            // Two captions over each other: told once, at the one beneath.
            auto* l = qobject_cast<const QLabel*>(o);
            if (over && l && !l->text().trimmed().isEmpty()) {
                const QRect other = inWindow(l, textRect(l, l->text()), window);
                if (other.intersects(text))
                    bad << QStringLiteral("%1: overlaps the text of %2 \"%3\" (%4)")
                               .arg(who, nameOf(o), l->text(), rectText(other));
            }
        }
        for (const QRect& line : drawnLines(o, window))
            if (line.intersects(clear)) {
                bad << QStringLiteral("%1: crossed by a line of %2 (%3)").arg(who, nameOf(o), rectText(line));
                break;
            }
    }
    return bad;
}

// What is wrong with one label as it stands: its text against its own room
// (one pixel clear of its border) and against the window.
inline QStringList labelProblems(const QLabel* label, const QWidget* window) {
    QString text = label->text();
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    if (text.trimmed().isEmpty()) return {};
    QStringList bad;
    // A pixel clear of the border lines at the sides; above and below, the
    // line's own leading keeps the letters off the lines of a row as low
    // as the forms give (a 9.75-point line in 225 twips).
    const int inset = borderInset(label);
    const QSize room = label->contentsRect().intersected(label->rect().adjusted(inset, 0, -inset, 0)).size();
    const QSize need = textSize(label, text);
    if (need.width() > room.width() || need.height() > room.height())
        bad << QStringLiteral("%1 \"%2\": needs %3x%4 px, has %5x%6")
                   .arg(nameOf(label), text)
                   .arg(need.width())
                   .arg(need.height())
                   .arg(room.width())
                   .arg(room.height());
    QRect drawn = textRect(label, text);
    if (label->wordWrap() && need.width() < room.width()) {
        // A wrapped text is laid out across the whole width but inks only its lines.
        drawn = QStyle::alignedRect(label->layoutDirection(),
                                    QStyle::visualAlignment(label->layoutDirection(), label->alignment()), need,
                                    label->contentsRect());
    }
    if (bad.isEmpty()) bad << textProblems(label, text, inWindow(label, drawn, window), window);
    return bad;
}

// A text box: its text inside the room its frame leaves, and clear of the
// lines and widgets around it.
inline QStringList lineEditProblems(const QLineEdit* e, const QWidget* window) {
    if (e->text().isEmpty()) return {};
    QStringList bad;
    if (const QString why = lineEditOverflow(e); !why.isEmpty()) bad << why;
    else bad << textProblems(e, e->text(), inWindow(e, lineEditTextRect(e), window), window);
    return bad;
}

// A frame's caption: within the frame's width, whole inside the window,
// clear of lines and covering widgets.
inline QStringList frameCaptionProblems(const QGroupBox* g, const QWidget* window) {
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QFontMetrics fm(g->font());
    QString shown = g->title();
    while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
    const int need = fm.horizontalAdvance(shown);
    QStringList bad;
    if (need > title.width() || title.right() >= g->width())
        bad << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(nameOf(g), g->title()).arg(need).arg(g->width());
    const QRect text(title.left(), title.top(), need, fm.height());
    // Its own outline leaves the caption a gap; children over it count.
    QStringList around = textProblems(g, g->title(), inWindow(g, text, window), window);
    for (const QString& why : around)
        if (!why.contains(QStringLiteral("line of %1 ").arg(nameOf(g)))) bad << why;
    return bad;
}

// A command button's caption inside the button: on one line within the
// style's contents, or (a button that wraps its caption) wrapped within its
// face; a check box or option button beside its indicator.
inline QString commandButtonProblem(const QAbstractButton* b) {
    if (b->text().isEmpty()) return {};
    if (!qobject_cast<const QPushButton*>(b)) return buttonOverflow(b);
    const QFontMetrics fm(b->font());
    QString text = b->text();
    text.remove(QLatin1Char('&'));
    // A button of its own kind (not a plain push button) paints its caption
    // itself, wrapped, as the old buttons did.
    const bool plain = b->metaObject() == &QPushButton::staticMetaObject;
    if (dynamic_cast<const WrappingButton*>(b) || !plain) {
        const QRect face = b->rect().adjusted(3, 1, -3, -1);
        const QRect need = fm.boundingRect(face, Qt::AlignCenter | Qt::TextWordWrap, text);
        // A single word wider than the face is not broken: it runs out.
        if (face.contains(need)) return {};
        return QStringLiteral("%1 \"%2\": needs %3x%4 px, has %5x%6")
            .arg(nameOf(b), text)
            .arg(need.width())
            .arg(need.height())
            .arg(face.width())
            .arg(face.height());
    }
    // Inside the button's outer edges with a pixel to spare each side (it
    // may run onto the bevel); a caption of several lines line by line.
    const QRect room = b->rect().adjusted(1, 2, -1, -2);
    const QSize need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text).size();
    if (need.width() <= room.width() && need.height() <= room.height() + 2) return {};
    return QStringLiteral("%1 \"%2\": needs %3x%4 px, has %5x%6")
        .arg(nameOf(b), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// The texts of an SVG picture drawn in its own units (the benches' twips):
// each text and the box its characters' ink takes, from its x, y,
// font-size, weight and text-anchor (the font's own advance and glyphs).
struct PictureText {
    QString text;
    QRectF box;
};
inline std::vector<PictureText> svgTexts(const QString& path) {
    std::vector<PictureText> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        const double x = a.value(QLatin1String("x")).toDouble(), y = a.value(QLatin1String("y")).toDouble();
        const double size = a.value(QLatin1String("font-size")).toDouble();
        const QString anchor = a.value(QLatin1String("text-anchor")).toString();
        QFont font(a.value(QLatin1String("font-family")).toString().section(QLatin1Char(','), 0, 0).trimmed());
        font.setPixelSize(qMax(1, qRound(size)));
        font.setBold(a.value(QLatin1String("font-weight")) == QLatin1String("bold"));
        const QString text = xml.readElementText();
        const QFontMetricsF fm(font);
        const double w = fm.horizontalAdvance(text);
        const double left = anchor == QLatin1String("end") ? x - w : anchor == QLatin1String("middle") ? x - w / 2 : x;
        // The ink of the characters, from the baseline at y.
        out.push_back({text, fm.tightBoundingRect(text).translated(left, y)});
    }
    return out;
}

// The texts of an SVG picture that do not lie inside `inner` (its drawing
// area inside a border, in the picture's own units).
inline QStringList pictureTextsOutside(const QString& svg, const QRectF& inner) {
    QStringList bad;
    const std::vector<PictureText> texts = svgTexts(svg);
    if (texts.empty()) bad << QStringLiteral("%1: no texts").arg(svg);
    for (const PictureText& t : texts)
        if (!inner.contains(t.box))
            bad << QStringLiteral("\"%1\" at %2,%3 %4x%5: outside %6,%7 %8x%9")
                       .arg(t.text)
                       .arg(t.box.x())
                       .arg(t.box.y())
                       .arg(t.box.width())
                       .arg(t.box.height())
                       .arg(inner.x())
                       .arg(inner.y())
                       .arg(inner.width())
                       .arg(inner.height());
    return bad;
}

// The children of `picture` (buttons, labels, displays standing on a
// schematic drawn from `svg`, both in twips) that cover one of its texts.
inline QStringList widgetsOverPictureTexts(const QWidget* picture, const QString& svg) {
    QStringList bad;
    const std::vector<PictureText> texts = svgTexts(svg);
    if (texts.empty()) bad << QStringLiteral("%1: no texts").arg(svg);
    for (const QWidget* w : picture->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(picture) || !isOpaque(w)) continue;
        const QRectF r(w->x() * 15.0, w->y() * 15.0, w->width() * 15.0, w->height() * 15.0);
        for (const PictureText& t : texts)
            if (r.intersects(t.box))
                bad << QStringLiteral("%1 (%2): covers \"%3\" of the picture (%4,%5 %6x%7)")
                           .arg(nameOf(w), rectText(w->geometry()), t.text)
                           .arg(t.box.x())
                           .arg(t.box.y())
                           .arg(t.box.width())
                           .arg(t.box.height());
    }
    return bad;
}

// Every problem of the window's visible labels, text boxes and frames, the
// value controls named in `widest` shown at their widest text (their change
// events silent; every text restored afterwards).  Controls named in `skip`
// are left out.
inline QStringList wholeTextProblems(QWidget* window, const std::vector<Widest>& widest = {},
                                     const QStringList& skip = {}) {
    struct Saved {
        QWidget* w;
        QString text;
        QFont font;
    };
    std::vector<Saved> saved;
    QStringList bad;
    for (const Widest& v : widest) {
        const QString name = QString::fromUtf8(v.name);
        QString pattern = QRegularExpression::escape(name);
        pattern.replace(QStringLiteral("\\*"), QStringLiteral(".*"));
        const QRegularExpression named(QRegularExpression::anchoredPattern(pattern));
        bool found = false;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!named.match(w->objectName()).hasMatch()) continue;
            found = true;
            const QSignalBlocker quiet(w);
            if (auto* l = qobject_cast<LabLabel*>(w)) {
                saved.push_back({w, l->text(), l->font()});
                auto keep = std::exchange(l->onChange, nullptr);
                l->setCaption(QString::fromUtf8(v.text));
                l->onChange = keep;
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                saved.push_back({w, l->text(), l->font()});
                l->setText(QString::fromUtf8(v.text));
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                saved.push_back({w, e->text(), e->font()});
                e->QLineEdit::setText(QString::fromUtf8(v.text));
            }
        }
        if (!found) bad << QStringLiteral("%1: no such control").arg(name);
    }
    auto skipped = [&](const QWidget* w) {
        for (const QWidget* a = w; a && a != window; a = a->parentWidget())
            if (!a->objectName().isEmpty() && skip.contains(a->objectName())) return true;
        return false;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || skipped(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) bad << labelProblems(l, window);
        else if (auto* e = qobject_cast<QLineEdit*>(w)) bad << lineEditProblems(e, window);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) bad << frameCaptionProblems(g, window);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (const QString why = commandButtonProblem(b); !why.isEmpty()) bad << why;
        }
        if (qobject_cast<QGroupBox*>(w) || qobject_cast<QLineEdit*>(w)) {
            // Twips rounded to pixels one by one may overrun by a pixel.
            const QWidget* p = w->parentWidget();
            if (p && !p->rect().adjusted(-1, -1, 1, 1).contains(w->geometry()))
                bad << QStringLiteral("%1 at %2: outside %3 (%4)")
                           .arg(nameOf(w), rectText(w->geometry()), nameOf(p), rectText(p->rect()));
        }
    }
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        const QSignalBlocker quiet(it->w);
        if (auto* l = qobject_cast<LabLabel*>(it->w)) {
            auto keep = std::exchange(l->onChange, nullptr);
            l->setCaption(it->text);
            l->onChange = keep;
        } else if (auto* l = qobject_cast<QLabel*>(it->w)) {
            l->setText(it->text);
        } else if (auto* e = qobject_cast<QLineEdit*>(it->w)) {
            e->QLineEdit::setText(it->text);
        }
        it->w->setFont(it->font);
    }
    bad.removeDuplicates();
    return bad;
}

}  // namespace lab::testfit
