/*
 * Draws a window into any painter by going through its widgets and drawing each anew from text,
 * lines and style primitives. paintWindow fits the window's logical size to the target, then
 * paintTree handles one widget at a time: it clips, fills the background, calls the routine for
 * the widget's kind and goes on to the children on top. Plain text outside line edits goes through
 * drawScreenText, which lays it out with the screen's metrics so that lines break as on the
 * screen. A widget without a routine of its own goes in as an image and is named in the report.
 */
#include "platform/ui/WindowPainter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shape.h"
#include "platform/ui/WrappingButton.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace lab {

namespace {

// How a control is drawn.
enum class Kind {
    Container,   // its face only (a client area, a panel)
    Label,       // caption or value label
    LineEdit,    // text box
    GroupBox,    // frame with its caption
    CheckBox,
    RadioButton,
    Button,      // command button
    MenuBar,
    Decoration,  // shapes and lines: their own strokes and fills
    Picture,     // everything else: an image of the control
};

// qobject_cast and dynamic_cast also accept subclasses, so a derived label is still drawn as a
// label. Plain widgets, stacks and frames are matched by their exact metaobject instead: a
// subclass with its own metaobject may paint something, and becomes a Picture. The shapes are
// tested before that, since a class without a metaobject of its own would pass for its base.
Kind kindOf(const QWidget* w)
{
    if (qobject_cast<const QMenuBar*>(w)) return Kind::MenuBar;
    if (qobject_cast<const QLabel*>(w)) return Kind::Label;
    if (qobject_cast<const QLineEdit*>(w)) return Kind::LineEdit;
    if (qobject_cast<const QGroupBox*>(w)) return Kind::GroupBox;
    if (qobject_cast<const QCheckBox*>(w)) return Kind::CheckBox;
    if (qobject_cast<const QRadioButton*>(w)) return Kind::RadioButton;
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) return Kind::Button;
    if (dynamic_cast<const LabShape*>(w) || dynamic_cast<const LabLine*>(w)) return Kind::Decoration;
    if (qobject_cast<const QMainWindow*>(w)) return Kind::Container;
    const QMetaObject* m = w->metaObject();
    if (m == &QWidget::staticMetaObject || m == &QStackedWidget::staticMetaObject) return Kind::Container;
    // A plain frame that shows a shape is not a mere container and falls through to Picture, so
    // its border is kept.
    if (m == &QFrame::staticMetaObject && static_cast<const QFrame*>(w)->frameShape() == QFrame::NoFrame)
        return Kind::Container;
    return Kind::Picture;
}

// "Save && E&xit" gives "Save & Exit"; a single '&' at the very end is dropped.
QString withoutMnemonics(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            if (++i < s.size()) r += s[i];  // "&&" is one '&', "&x" is "x"
            continue;
        }
        r += s[i];
    }
    return r;
}

// A text in r with the flags of QPainter::drawText, laid out with the
// metrics of the screen the control is shown on (its line breaks, line
// places and glyph advances as there), then drawn in any painter.
void drawScreenText(QPainter& p, QPaintDevice* screen, const QFont& font, const QRectF& r, int flags, QString text,
                    const QColor& color)
{
    if (text.isEmpty()) return;
    if (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) text = withoutMnemonics(text);
    // QTextLayout breaks lines at the line separator, not at '\n'. The single-line case comes
    // second because it turns these separators, former newlines included, into spaces.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    if (flags & Qt::TextSingleLine) text.replace(QChar::LineSeparator, QLatin1Char(' '));
    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const bool dontClip = flags & Qt::TextDontClip;

    QTextLayout layout(text, font, screen);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWrapAnywhere) ? QTextOption::WrapAnywhere
                       : wrap                         ? QTextOption::WordWrap
                                                      : QTextOption::ManualWrap);
    if (!wrap || (flags & Qt::TextIncludeTrailingSpaces)) option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    // The lines are measured again and drawn after endLayout, so the layout keeps its glyph data.
    layout.setCacheEnabled(true);

    const qreal leading = QFontMetricsF(font, screen).leading();
    // Without wrapping, the line is made so wide (16777216) that only a separator ends it.
    const qreal lineWidth = wrap ? std::max<qreal>(0, r.width()) : qreal(0x01000000);
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height);  // lines on whole pixels
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // The line that reaches the bottom is still kept. From here height covers only the lines
        // laid out so far, and the alignment below works with that value.
        if (!dontClip && height >= r.height()) break;  // what follows is clipped away
    }
    layout.endLayout();

    qreal yoff = 0;
    // Without a bottom or centre flag the text stays at the top. Centred text higher than r gets a
    // negative offset and sticks out equally above and below.
    if (flags & Qt::AlignBottom) yoff = r.height() - height;
    else if (flags & Qt::AlignVCenter) yoff = (r.height() - height) / 2;
    qreal boundsX = 0;
    // The widest line gives the bounds, which serve only to decide on clipping; each line is
    // aligned by its own advance further down.
    if (flags & Qt::AlignRight) boundsX = r.width() - width;
    else if (flags & Qt::AlignHCenter) boundsX = (r.width() - width) / 2;
    const QRectF bounds(r.x() + boundsX, r.y() + yoff, width, height);

    p.save();
    // The clip is set only when the text leaves r, and it is intersected so that the clip of the
    // enclosing widgets stays in force.
    if (!dontClip && !r.contains(bounds)) p.setClipRect(r, Qt::IntersectClip);
    p.setPen(color);
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal xoff = 0;
        if (flags & Qt::AlignRight) xoff = r.width() - advance;
        else if (flags & Qt::AlignHCenter) xoff = (r.width() - advance) / 2;
        // The line adds its own position from the layout, so only the offset of the whole block is
        // passed for y.
        line.draw(&p, QPointF(r.x() + xoff, r.y() + yoff));
    }
    p.restore();
}

// A rectangle's outline one pixel wide on its edge pixels, as a one-pixel
// pen draws it on the screen.
void strokeEdge(QPainter& p, const QRect& r, const QColor& color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The path runs through pixel centres: for a rectangle 10 wide at 0 it goes from 0.5 to 9.5,
    // and the pen covers pixels 0 to 9.
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void paintPicture(QPainter& p, QWidget* w, WindowPaintReport* report)
{
    // A picture box at the resolution of its own image; other pictures
    // (drawn from SVG, instruments) finer than the screen.
    double scale = 2.0;
    // The ratio never falls below 1. A canvas of 200 × 100 whose image has ratio 1.5 is rendered
    // at 300 × 150 and drawn back at 200 × 100.
    if (const auto* canvas = qobject_cast<const Canvas*>(w)) scale = std::max(1.0, canvas->image().devicePixelRatio());
    QImage image(w->size() * scale, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return;
    image.setDevicePixelRatio(scale);
    // Parts the control leaves unpainted stay transparent, so that what was drawn beneath shows
    // through.
    image.fill(Qt::transparent);
    // DrawChildren is left out because paintTree draws the children itself; with it they would
    // appear twice, the first time as pixels.
    w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    p.save();
    // Asks paint engines that may compress images with loss, as for PDF, to keep this one exact.
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(w->size())), image);
    p.restore();
    if (report) report->pictures << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                : w->objectName());
}

// Shapes and lines record their strokes as vectors and play them back.
void paintDecoration(QPainter& p, QWidget* w)
{
    QPicture strokes;
    {
        // The inner block ends the recorder before the picture is played; until then the recording
        // is not complete.
        QPainter recorder(&strokes);
        // No flags: paintTree has already filled the background and will visit the children.
        w->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    // Playing a picture scales it from the default resolution to the
    // device's; the painter's own scale already places it.
    const QPaintDevice* device = p.device();
    p.save();
    // Cancels the scaling that drawPicture adds. For a picture recorded at 96 dpi and a device of
    // 1200 dpi, Qt scales by 12.5 and this factor is 0.08.
    p.scale(double(strokes.logicalDpiX()) / device->logicalDpiX(), double(strokes.logicalDpiY()) / device->logicalDpiY());
    p.drawPicture(QPointF(0, 0), strokes);
    p.restore();
}

// The place QLabel gives its text.
QRect labelTextRect(const QLabel* l)
{
    QRect cr = l->contentsRect();
    const int margin = l->margin();
    cr.adjust(margin, margin, -margin, -margin);
    int indent = l->indent();
    // A negative indent means automatic. With a frame it becomes half the width of an 'x' less the
    // margin, so 3 for an 'x' 7 wide and margin 0; without a frame it stays negative and moves
    // nothing.
    if (indent < 0 && l->frameWidth()) indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        // Only the side the text is aligned to moves in; centred text takes no indent.
        if (a & Qt::AlignLeft) cr.setLeft(cr.left() + indent);
        if (a & Qt::AlignRight) cr.setRight(cr.right() - indent);
        if (a & Qt::AlignTop) cr.setTop(cr.top() + indent);
        if (a & Qt::AlignBottom) cr.setBottom(cr.bottom() - indent);
    }
    return cr;
}

// With AutoText the text itself decides. A label set to plain text shows its tags as written.
bool isRichText(const QLabel* l)
{
    return l->textFormat() == Qt::RichText ||
           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

void paintRichLabel(QPainter& p, QLabel* l, const QRect& cr, const QColor& color)
{
    QTextDocument doc;
    doc.setDefaultFont(l->font());
    doc.setUndoRedoEnabled(false);
    doc.setHtml(l->text());
    QTextOption option = doc.defaultTextOption();
    option.setAlignment(l->alignment());
    option.setWrapMode(l->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    doc.setDefaultTextOption(option);
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    // A text document has a margin of its own by default, which would shift the text away from the
    // label's rectangle.
    root.setMargin(0);
    doc.rootFrame()->setFrameFormat(root);
    doc.setTextWidth(cr.width());

    const qreal height = doc.documentLayout()->documentSize().height();
    qreal yoff = 0;
    // Never negative: a document higher than the label starts at the top and loses its end, not
    // its first lines.
    if (l->alignment() & Qt::AlignVCenter) yoff = std::max((cr.height() - height) / 2, qreal(0));
    else if (l->alignment() & Qt::AlignBottom) yoff = std::max(cr.height() - height, qreal(0));

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = l->palette();
    // The document layout takes its default text colour from the Text role, while a label's colour
    // comes from its foreground role, so the colour is put in under that role.
    context.palette.setColor(QPalette::Text, color);
    p.save();
    p.translate(cr.x(), cr.y() + yoff);
    p.setClipRect(QRectF(0, 0, cr.width(), cr.height()), Qt::IntersectClip);
    context.clip = QRectF(0, 0, cr.width(), cr.height());
    doc.documentLayout()->draw(&p, context);
    p.restore();
}

void paintLabel(QPainter& p, QLabel* l)
{
    const QColor color = l->palette().color(l->foregroundRole());
    // The frame is drawn as a single line along frameRect, whatever its width or shadow; a Box
    // takes the text colour, other shapes the dark shade.
    if (l->frameShape() != QFrame::NoFrame && l->frameWidth() > 0)
        strokeEdge(p, l->frameRect(), l->palette().color(l->frameShape() == QFrame::Box ? QPalette::WindowText
                                                                                         : QPalette::Dark));
    const QRect cr = labelTextRect(l);
    const QPixmap pixmap = l->pixmap();
    // A pixmap goes before the text. Its size is taken in logical units, so 64 pixels at ratio 2
    // take up 32.
    if (!pixmap.isNull()) {
        const QSize size = pixmap.deviceIndependentSize().toSize();
        const QRect place =
            l->hasScaledContents() ? cr : QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, cr);
        p.drawPixmap(place, pixmap);
    } else if (isRichText(l)) {
        paintRichLabel(p, l, cr, color);
    } else {
        // No mnemonic flag is passed, so an '&' in a label is drawn as it stands.
        const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
        drawScreenText(p, l, l->font(), cr, flags, l->text(), color);
    }
    // Drawn last and along the label's full rectangle, so that neither text nor pixmap covers the
    // border.
    if (const auto* lab = qobject_cast<const LabLabel*>(l); lab && lab->borderStyle() == 1)
        strokeEdge(p, l->rect(), Qt::black);
}

void paintLineEdit(QPainter& p, QLineEdit* e)
{
    QStyle* style = e->style();
    QStyleOptionFrame panel;
    panel.initFrom(e);
    panel.rect = e->rect();
    // The style reads the frame width from the option to place the contents, so this must be set
    // before the panel is drawn and SE_LineEditContents is asked for.
    panel.lineWidth = e->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, e) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (e->isReadOnly()) panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, e);

    // QLineEdit's own placing of its one line.
    constexpr int kHorizontalMargin = 2;
    constexpr int kVerticalMargin = 1;
    QRect r = style->subElementRect(QStyle::SE_LineEditContents, &panel, e).marginsRemoved(e->textMargins());
    const QFontMetrics fm = e->fontMetrics();
    const Qt::Alignment va = QStyle::visualAlignment(e->layoutDirection(), e->alignment());
    int top;
    switch (va & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom: top = r.y() + r.height() - fm.height() - kVerticalMargin; break;
    case Qt::AlignTop: top = r.y() + kVerticalMargin; break;
    // The added 1 rounds the half pixel downwards on the page: a height of 20 and a font height of
    // 15 give an offset of 3.
    default: top = r.y() + (r.height() - fm.height() + 1) / 2; break;
    }
    const QRect lineRect(r.x() + kHorizontalMargin, top, r.width() - 2 * kHorizontalMargin, fm.height());

    // displayText, not text: a password field yields its mask characters here.
    const QString text = e->displayText();
    if (text.isEmpty()) return;
    QTextLayout layout(text, e->font(), e);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return;

    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    // How far the text is shifted to the left; a negative value moves it to the right. Text that
    // fits is shifted only for its alignment: right-aligned, 41 used of 100 gives -58, so the text
    // runs from 58 to 99.
    int hscroll = 0;
    if (widthUsed <= lineRect.width()) {
        switch (va & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask)) {
        case Qt::AlignRight: hscroll = widthUsed - lineRect.width() + 1; break;
        case Qt::AlignHCenter: hscroll = (widthUsed - lineRect.width()) / 2; break;
        default: break;
        }
    } else {
        // Text too long for the field is scrolled just far enough to show the cursor: at 150 in a
        // field 100 wide the shift is 51, which puts it on the last pixel, 99. A cursor within the
        // first 100 leaves the text at its start.
        const int cursorX = qRound(line.cursorToX(e->cursorPosition()));
        if (cursorX >= lineRect.width()) hscroll = cursorX - lineRect.width() + 1;
    }
    // Sets the baseline where the control's font has it, even when a substitute font for some
    // character makes the line's ascent larger.
    const QPoint topLeft = lineRect.topLeft() - QPoint(hscroll, qRound(line.ascent()) - fm.ascent());
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(e->palette().color(QPalette::Text));
    line.draw(&p, topLeft);
    p.restore();
}

void paintGroupBox(QPainter& p, QGroupBox* g)
{
    QStyle* style = g->style();
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    // The style places the check box and the caption by the parts named here, so the set must be
    // complete before the subControlRect calls below.
    opt.subControls = QStyle::SC_GroupBoxFrame;
    if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    if (g->isCheckable()) {
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        opt.state |= g->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    if (!opt.text.isEmpty()) opt.subControls |= QStyle::SC_GroupBoxLabel;

    // The frame as the style's frame picture shows it: a rounded box a shade
    // darker than the face, from below the caption's line.
    constexpr int kTopMargin = 3;
    // The frame starts below the higher of check mark and caption: heights 13 and 15 give 15 + 3 =
    // 18. With neither, only the margin of 3 is left.
    const int top = (!g->isCheckable() && opt.text.isEmpty())
                        ? kTopMargin
                        : std::max(style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &opt, g),
                                   opt.fontMetrics.height()) +
                              kTopMargin;
    const QColor face = g->palette().color(QPalette::Window);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(face.darker(111), 1));
    p.setBrush(face.darker(101));
    p.drawRoundedRect(QRectF(g->rect()).adjusted(1.5, top + 1.5, -1.5, -1.5), 2, 2);
    p.restore();

    if (g->isCheckable()) {
        QStyleOptionButton box;
        // Only the common base part is copied, with state, palette and font metrics, because the
        // two options are different types. The rectangle is then replaced by that of the check
        // mark.
        box.QStyleOption::operator=(opt);
        box.rect = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, g);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p, g);
    }
    if (!opt.text.isEmpty()) {
        const QRect tr = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // AlignLeft is only a fallback: drawScreenText tests for right and centre first, so the
        // title's own alignment wins.
        drawScreenText(p, g, g->font(), tr, Qt::TextShowMnemonic | Qt::AlignLeft | int(opt.textAlignment), opt.text,
                       g->palette().color(QPalette::WindowText));
    }
}

QStyleOptionButton buttonOption(QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (b->isDown()) opt.state |= QStyle::State_Sunken;
    const auto* box = qobject_cast<const QCheckBox*>(b);
    // A partly checked box gets NoChange alone, neither On nor Off, so that the style draws its
    // third state.
    if (box && box->checkState() == Qt::PartiallyChecked) opt.state |= QStyle::State_NoChange;
    else opt.state |= b->isChecked() ? QStyle::State_On : QStyle::State_Off;
    return opt;
}

void paintCheck(QPainter& p, QAbstractButton* b, bool radio)
{
    QStyle* style = b->style();
    const QStyleOptionButton opt = buttonOption(b);
    // A copy takes the indicator's rectangle, because opt must keep the whole control's rectangle
    // for the contents query that follows.
    QStyleOptionButton indicator = opt;
    indicator.rect =
        style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
    style->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &indicator, &p, b);
    const QRect tr =
        style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
    drawScreenText(p, b, b->font(), tr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, b->text(),
                   b->palette().color(QPalette::WindowText));
}

void paintButton(QPainter& p, QAbstractButton* b)
{
    const auto* push = qobject_cast<const QPushButton*>(b);
    // The cast relies on kindOf, which returns Button for push buttons and tool buttons only. A
    // flat button gets no face, just icon and text.
    const bool flat = push ? push->isFlat() : static_cast<QToolButton*>(b)->autoRaise();
    if (!flat) {
        // A raised face in the button colour with the style's outline.
        const QRectF r = QRectF(b->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor face = b->palette().color(QPalette::Button);
        QLinearGradient shade(r.topLeft(), r.bottomLeft());
        // A raised button runs from a lighter top to its plain colour; a pressed one is darker
        // throughout, most of all at the top.
        shade.setColorAt(0, b->isDown() ? face.darker(110) : face.lighter(106));
        shade.setColorAt(1, b->isDown() ? face.darker(104) : face);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(b->palette().color(QPalette::Window).darker(140), 1));
        p.setBrush(shade);
        p.drawRoundedRect(r, 2, 2);
        p.restore();
    }
    const QColor color = b->palette().color(QPalette::ButtonText);
    QRect contents = b->rect();
    if (!b->icon().isNull()) {
        const QSize size = b->iconSize();
        // The pixmap is asked for at the screen's pixel ratio but placed by its logical size.
        const QPixmap pm = b->icon().pixmap(size, b->devicePixelRatioF(), b->isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const QRect place = b->text().isEmpty() ? QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter, size,
                                                                      b->rect())
                                                : QRect(QPoint(4, (b->height() - size.height()) / 2), size);
        p.drawPixmap(place, pm);
        // Text gets the room right of the icon: a 16 wide icon at 4 ends at 19, so the text area
        // starts at 23.
        if (!b->text().isEmpty()) contents.setLeft(place.right() + 4);
    }
    // A wrapping button uses its whole face less a small margin, without regard to an icon, and
    // passes no mnemonic flag, so an '&' stays in the text.
    if (dynamic_cast<const WrappingButton*>(b)) {
        drawScreenText(p, b, b->font(), b->rect().adjusted(3, 1, -3, -1), Qt::AlignCenter | Qt::TextWordWrap,
                       b->text(), color);
        return;
    }
    if (push) {
        const QStyleOptionButton opt = buttonOption(b);
        // The style's contents rectangle would undo the room made for an icon, so it is taken only
        // when there is none.
        if (b->icon().isNull()) contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    }
    drawScreenText(p, b, b->font(), contents, Qt::AlignCenter | Qt::TextShowMnemonic, b->text(), color);
}

void paintMenuBar(QPainter& p, QMenuBar* bar)
{
    QStyleOptionMenuItem empty;
    empty.initFrom(bar);
    empty.menuItemType = QStyleOptionMenuItem::EmptyArea;
    empty.checkType = QStyleOptionMenuItem::NotCheckable;
    empty.rect = bar->rect();
    empty.menuRect = bar->rect();
    // The empty area covers the whole bar and must come first, as the captions are drawn over it.
    bar->style()->drawControl(QStyle::CE_MenuBarEmptyArea, &empty, &p, bar);
    for (QAction* a : bar->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        const QRect r = bar->actionGeometry(a);
        // An action the bar has given no place has an empty rectangle and is left out.
        if (r.isEmpty()) continue;
        // A caption is greyed when either the action or the whole bar is disabled.
        const QPalette::ColorGroup group = a->isEnabled() && bar->isEnabled() ? QPalette::Active : QPalette::Disabled;
        // The item's caption centred in its place, clear of the bar's edge.
        drawScreenText(p, bar, bar->font(), r.adjusted(0, 1, 0, -3),
                       Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine, a->text(),
                       bar->palette().color(group, QPalette::ButtonText));
    }
}

void paintTree(QPainter& p, QWidget* w, bool window, WindowPaintReport* report)
{
    w->ensurePolished();
    const Kind kind = kindOf(w);
    p.save();
    // Clips add up through the recursion, so a child cannot paint outside any of the widgets that
    // contain it.
    p.setClipRect(w->rect(), Qt::IntersectClip);
    // A Picture renders its own background. The window itself is always filled, as nothing lies
    // beneath it; another widget only when it fills its background by itself.
    if (kind != Kind::Picture && (window || w->autoFillBackground()))
        p.fillRect(w->rect(), w->palette().brush(w->backgroundRole()));
    switch (kind) {
    case Kind::Container: break;
    case Kind::Label: paintLabel(p, static_cast<QLabel*>(w)); break;
    case Kind::LineEdit: paintLineEdit(p, static_cast<QLineEdit*>(w)); break;
    case Kind::GroupBox: paintGroupBox(p, static_cast<QGroupBox*>(w)); break;
    case Kind::CheckBox: paintCheck(p, static_cast<QAbstractButton*>(w), false); break;
    case Kind::RadioButton: paintCheck(p, static_cast<QAbstractButton*>(w), true); break;
    case Kind::Button: paintButton(p, static_cast<QAbstractButton*>(w)); break;
    case Kind::MenuBar: paintMenuBar(p, static_cast<QMenuBar*>(w)); break;
    case Kind::Decoration: paintDecoration(p, w); break;
    case Kind::Picture: paintPicture(p, w, report); break;
    }
    const QRect inside(QPoint(0, 0), w->size());
    // Qt keeps child widgets in stacking order, lowest first, so later ones rightly cover earlier
    // ones. This runs for Pictures too, whose image was rendered without children.
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        // isHidden and not isVisible: in a window that was never shown no child is visible, yet
        // those not hidden on purpose must be drawn. Child windows such as dialogs are not part of
        // this one.
        if (!child || child->isWindow() || child->isHidden() || !inside.intersects(child->geometry())) continue;
        p.save();
        // Moves the origin to the child's corner, since the paint routines work in the widget's
        // own coordinates from (0, 0).
        p.translate(child->pos());
        paintTree(p, child, false, report);
        p.restore();
    }
    p.restore();
}

}  // namespace

void paintWindow(QPainter& painter, QWidget* window, const QRectF& target, WindowPaintReport* report)
{
    if (!window || target.isEmpty()) return;
    window->ensurePolished();
    // A window that was never shown gets its layout's places first.
    if (!window->isVisible() && window->layout()) window->layout()->activate();
    // Read after the layout has been activated, which may still change the sizes.
    const QSize logical = window->size();
    if (logical.isEmpty()) return;
    painter.save();
    painter.translate(target.topLeft());
    // Scaled after the move, so the target's corner is not scaled itself. Width and height have
    // separate factors: a 400 × 300 window in an 800 × 900 target is drawn 2 times as wide and 3
    // times as high, so keeping the proportions is up to the caller.
    painter.scale(target.width() / logical.width(), target.height() / logical.height());
    paintTree(painter, window, true, report);
    painter.restore();
}

}  // namespace lab
