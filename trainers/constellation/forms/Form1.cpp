/*
 * Puts the QAM trainer on screen: it builds the window, passes user events to a QamProgram and
 * copies the program's state back into the widgets. A handler calls its method of program_ and
 * then refresh(), where labels, lists, the bit stream and the timer take their new values. Drawing
 * goes another way: the program sends shapes to CanvasPicture, which stores them until refresh()
 * calls flush(), and flush() reuses kept backgrounds and point sprites where it can. Flags such as
 * refreshing_ keep the widgets' own change signals from running the handlers again.
 */
#include "trainers/constellation/forms/Form1.h"
#include "trainers/constellation/forms/KeptScrollBar.h"
#include "trainers/constellation/forms/KeptSizeDelegate.h"

#include "platform/core/Kept.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/VbRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LabFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

namespace constellation {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

const QColor kRed = lab::vbColor(0x000000FF);
const QColor kBlue = lab::vbColor(0x00FF0000);

// Backgrounds kept: the level and the normalised picture of a set-up and
// of the one before.
constexpr std::size_t kKeptBackgrounds = 4;

// A named caption label.
lab::LabLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent, int left, int top,
                         int width, int height) {
    auto* l = lab::captionLabel(parent, caption, left, top, width, height);
    l->setObjectName(name);
    return l;
}

// A caption on one line: the substituted fonts are wider than the old ones,
// so a caption that would wrap (and lose its second line) is set a little
// narrower instead.
void fitOnOneLine(lab::LabLabel* l) {
    l->setWordWrap(false);
    QFont f = l->font();
    // Measured against the label's present width, so its geometry must be set first. With 100
    // pixels of room and 130 needed, the search starts at 100 * 100 / 130 = 76 percent and goes
    // down to 50. If no step fits, the font keeps the 50 percent stretch; a start below 50 skips
    // the loop and leaves the font as it was.
    const int need = QFontMetrics(f).horizontalAdvance(l->caption());
    if (need <= l->width()) return;
    // glyph widths do not scale exactly with the stretch: narrow step by step
    for (int stretch = 100 * l->width() / need; stretch >= 50; --stretch) {
        f.setStretch(stretch);
        if (QFontMetrics(f).horizontalAdvance(l->caption()) <= l->width()) break;
    }
    l->setFont(f);
}

// A value label: red, centred, of the given point size.
lab::LabLabel* makeValue(const QString& name, const QString& caption, QWidget* parent, int left, int top,
                         int width, int height, double points, bool boxed = false, bool bold = false) {
    auto* l = makeLabel(name, caption, parent, left, top, width, height);
    l->setForeColor(kRed);
    l->setAlignmentVb(2);
    QFont f = l->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    l->setFont(f);
    if (boxed) l->setBorderStyle(1);
    return l;
}

lab::LabFrame* makeFrame(const QString& name, const QString& caption, QWidget* parent, int left, int top,
                         int width, int height) {
    auto* f = new lab::LabFrame(name, caption, parent);
    lab::setTwipsGeometry(f, left, top, width, height);
    return f;
}

void boldTitle(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

void blueTitle(lab::LabFrame* f) { f->setForeColor(kBlue); }

}  // namespace

WrappingButton::WrappingButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(objectName);
    boldTitle(this);
}

// QPushButton draws its caption on one line, so the style paints the button with an empty text and
// the caption is then drawn over it with word wrap. The pen is taken from the palette by hand,
// because the disabled look of the text is no longer the style's work.
void WrappingButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

// Shapes still waiting are dropped, since the clear would have wiped them anyway. The box is
// cleared at once, while later shapes wait for flush(); cleared_ tells flush() that nothing older
// lies under them.
void CanvasPicture::cls() {
    shapes_.clear();
    canvas_->cls();
    cleared_ = true;
}

// Only stores the shape. Coordinates stay in the canvas's scale units and are turned into pixels
// in flush(), so the scale in force then is the one that counts.
void CanvasPicture::line(double x1, double y1, double x2, double y2, int color) {
    shapes_.push_back({Kind::Line, x1, y1, x2, y2, color, 0, {}});
}

// The radius travels in x2 and the border colour in color; y2 is unused for a circle.
void CanvasPicture::circle(double x, double y, double radius, int border, int fill) {
    shapes_.push_back({Kind::Circle, x, y, radius, 0, border, fill, {}});
}

void CanvasPicture::text(double x, double y, const std::string& s, int color) {
    shapes_.push_back({Kind::Text, x, y, 0, 0, color, 0, s});
}

// Returns the ready-made picture of a point, drawing it on first demand. A repeat of the last
// request is answered without a lookup; last_ points into sprites_, so an entry must not be
// removed while last_ may still refer to it.
const CanvasPicture::Sprite& CanvasPicture::sprite(double radius, int border, int fill, double dpr) {
    // (Points come in runs of one kind.)
    if (last_ != nullptr && radius == lastAsked_.radius && border == lastAsked_.border && fill == lastAsked_.fill &&
        dpr == lastAsked_.dpr)
        return *last_;
    lastAsked_ = {radius, border, fill, dpr};
    // Rounding to hundredths makes a usable key from doubles: radii 4.001 and 4.004 both give 400
    // and share one sprite.
    const auto key = std::make_tuple(std::lround(radius * 100), border, fill, std::lround(dpr * 100));
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return *(last_ = &it->second);
    const double pen = canvas_->drawWidth();
    // Room for the radius and the pen on both sides, plus two spare pixels. Radius 4 with pen 2
    // gives 12 + 2 = 14, with the centre at 7 and the outline's outer edge 4 + 1 = 5 from it.
    const int side = static_cast<int>(std::ceil(2 * (radius + pen))) + 2;
    QImage dot(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
    dot.setDevicePixelRatio(dpr);
    dot.fill(Qt::transparent);
    {
        QPainter p(&dot);
        // Hard edges: a point painted over in white must leave no rim.
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen outline(lab::qbColor(border), pen);
        p.setPen(outline);
        p.setBrush(lab::qbColor(fill));
        p.drawEllipse(QPointF(side / 2.0, side / 2.0), radius, radius);
    }
    Sprite made{std::move(dot), true, {}};
    // Sorts the pixels: fully opaque ones are listed for direct copying, fully clear ones are
    // skipped, and a partly transparent one marks the sprite as not hard, because copying cannot
    // blend it with what lies beneath.
    for (int y = 0; y < made.image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(made.image.constScanLine(y));
        for (int x = 0; x < made.image.width(); ++x) {
            if (qAlpha(line[x]) == 255) made.opaque.push_back({x, y, line[x]});
            else if (line[x] != 0) made.hard = false;
        }
    }
    return *(last_ = &sprites_.emplace(key, std::move(made)).first->second);
}

// True when the shapes from this index on are circles whose sprites have no half-transparent
// pixels, which is what pointsOnto() needs. One line or text among them makes it false; an empty
// range gives true.
bool CanvasPicture::pointsAlone(std::size_t from, double perPixel, qreal dpr) {
    for (std::size_t i = from; i < shapes_.size(); ++i) {
        const Shape& s = shapes_[i];
        if (s.kind != Kind::Circle || !sprite(std::abs(s.x2 / perPixel), s.color, s.fill, dpr).hard) return false;
    }
    return true;
}

// ANDs the pixels of a row, so the alpha of the result is 255 only if each alpha is 255: one pixel
// of 0x80 leaves 0x80. It stops at the first row that fails. Rows are read as 32-bit pixels, so
// the caller checks the format first.
bool CanvasPicture::opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb all = 0xff000000u;
        for (int x = 0, w = image.width(); x < w; ++x) all &= line[x];
        if (qAlpha(all) != 255) return false;
    }
    return true;
}

// Sets the points from the given index on into an opaque image and gives it to the box. The image
// comes by value: if another QImage shares its data, the first write makes a private copy, so a
// kept background stays as it was; if not, it is changed in place.
void CanvasPicture::pointsOnto(QImage work, std::size_t from, double perPixel, qreal dpr) {
    // Over an opaque image in the copy mode a hard point leaves its own
    // pixels where it is opaque and the image's elsewhere, as it does on a
    // clear layer then painted over the image.
    if (work.devicePixelRatio() == 1) {
        // Each point's opaque pixels set where Qt puts the sprite: its
        // corner rounded to whole pixels (halves away from zero).
        uchar* const bits = work.bits();
        const qsizetype stride = work.bytesPerLine();
        const int w = work.width(), h = work.height();
        const auto whole = [](double v) { return v >= 0 ? int(v + 0.5) : int(v - 0.5); };
        // Canvas::toPixels with the box's scale read once (it stays).
        const double left0 = canvas_->scaleLeft(), top0 = canvas_->scaleTop();
        // A negative scale height turns the y axis upwards. With top 2, height -4 and a 400-pixel
        // client, y = 1 gives (1 - 2) / -4 * 400 = 100 pixels from the top. A zero extent gives 0
        // instead of a division by zero.
        const double sw = canvas_->scaleWidth(), sh = canvas_->scaleHeight();
        const QRect client = canvas_->clientRect();
        const auto toPixels = [&](double x, double y) {
            return QPointF(sw == 0 ? 0 : (x - left0) / sw * client.width(),
                           sh == 0 ? 0 : (y - top0) / sh * client.height());
        };
        for (std::size_t i = from; i < shapes_.size(); ++i) {
            const Shape& s = shapes_[i];
            const Sprite& dot = sprite(std::abs(s.x2 / perPixel), s.color, s.fill, dpr);
            const QPointF centre = toPixels(s.x1, s.y1);
            const QSizeF half = QSizeF(dot.image.size()) / dpr / 2;
            const double x = centre.x() - half.width(), y = centre.y() - half.height();
            // Turning a double outside int's range into an int is undefined, so far-off points are
            // dropped before whole(). A NaN coordinate fails the comparison and is dropped too.
            if (!(std::abs(x) < 1e6 && std::abs(y) < 1e6)) continue;  // beyond the picture
            const int left = whole(x), top = whole(y);
            for (const Sprite::Texel& t : dot.opaque) {
                const int px = left + t.x, py = top + t.y;
                // The writes go straight to memory without a painter's clipping, so a point at the
                // edge is cut pixel by pixel here.
                if (px >= 0 && py >= 0 && px < w && py < h)
                    reinterpret_cast<QRgb*>(bits + py * stride)[px] = t.colour;
            }
        }
    } else {
        QPainter p(&work);
        const QFontMetricsF metrics(canvas_->drawFont(), canvas_);
        for (std::size_t i = from; i < shapes_.size(); ++i) draw(p, shapes_[i], metrics, perPixel, dpr);
    }
    shapes_.clear();
    canvas_->putOpaqueImage(work);
    // An image's cache key changes when its pixels do, so an equal key in flush() means the box
    // still shows exactly this image.
    shownKey_ = work.cacheKey();
}

void CanvasPicture::setKeepBackgrounds(bool keep) {
    keepBackgrounds_ = keep;
    backgrounds_.clear();
}

// Draws one shape in logical pixels. For a text the painter must already have the canvas's font,
// since the metrics that place it come from that font.
void CanvasPicture::draw(QPainter& p, const Shape& s, const QFontMetricsF& metrics, double perPixel, qreal dpr) {
    switch (s.kind) {
    case Kind::Line: {
        QPen pen(lab::qbColor(s.color), canvas_->drawWidth());
        pen.setCapStyle(Qt::RoundCap);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen);
        p.drawLine(canvas_->toPixels(s.x1, s.y1), canvas_->toPixels(s.x2, s.y2));
        break;
    }
    case Kind::Circle: {
        const QImage& dot = sprite(std::abs(s.x2 / perPixel), s.color, s.fill, dpr).image;
        const QPointF centre = canvas_->toPixels(s.x1, s.y1);
        const QSizeF half = QSizeF(dot.size()) / dpr / 2;
        p.drawImage(QPointF(centre.x() - half.width(), centre.y() - half.height()), dot);
        break;
    }
    case Kind::Text: {
        p.setPen(lab::qbColor(s.color));
        const QPointF at = canvas_->toPixels(s.x1, s.y1);
        // drawText() wants the baseline, while the shape gives the top of the text: a top of 20
        // and an ascent of 11 put the baseline at 31.
        p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), qs(s.text));
        break;
    }
    }
}

// Brings the stored shapes to the box by one of three routes: points set straight into the box's
// current image, points set onto a kept image of the cleared box with its background, or a
// transparent layer painted over the box. The first two need an opaque box and hard points; other
// cases use the layer. Each route empties shapes_.
void CanvasPicture::flush() {
    if (shapes_.empty()) return;
    const qreal dpr = canvas_->devicePixelRatioF();
    // A client of zero size would give a null image, which cannot be painted on.
    const QSize size = canvas_->clientRect().size().expandedTo(QSize(1, 1));
    const QFont font = canvas_->drawFont();
    const QRectF scale(canvas_->scaleLeft(), canvas_->scaleTop(), canvas_->scaleWidth(), canvas_->scaleHeight());
    const double perPixel = canvas_->scaleXPerPixel();
    const QFontMetricsF metrics(font, canvas_);

    // The background: the lines and texts before the first circle.
    const auto firstCircle =
        std::find_if(shapes_.begin(), shapes_.end(), [](const Shape& s) { return s.kind == Kind::Circle; });
    // Forty lines, four texts and then sixteen circles give 44; without a circle it is the number
    // of all shapes. A line after the first circle does not count as background.
    const std::size_t backgroundCount = static_cast<std::size_t>(firstCircle - shapes_.begin());
    const auto matches = [&](const Background& b) {
        // Whatever affects the layer's pixels has to be compared here, or an outdated background
        // would be shown. The count is compared before std::equal, which would otherwise read past
        // the end of shapes_ when the kept background is longer.
        return b.size == size && b.dpr == dpr && b.scale == scale && b.drawWidth == canvas_->drawWidth() &&
               b.font == font && b.ascent == metrics.ascent() && b.shapes.size() == backgroundCount &&
               std::equal(b.shapes.begin(), b.shapes.end(), shapes_.begin());
    };
    // Shapes drawn on a layer, which is then painted over the box.
    const auto paintLayer = [&](QImage layer, std::size_t from) {
        {
            // The layer is a copy that detaches when painted on, so a kept background passed in
            // stays free of points.
            QPainter p(&layer);
            p.setFont(font);
            for (std::size_t i = from; i < shapes_.size(); ++i) draw(p, shapes_[i], metrics, perPixel, dpr);
        }
        shapes_.clear();
        canvas_->paintPicture(QPixmap::fromImage(std::move(layer)), 0, 0);
    };
    const auto clearLayer = [&] {
        QImage layer(size * dpr, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(dpr);
        layer.fill(Qt::transparent);
        return layer;
    };
    if (!keepBackgrounds_) return paintLayer(clearLayer(), 0);

    // Read and reset in one step, so a clear counts for one flush only; shapes added later lie on
    // top of a picture.
    const bool cleared = std::exchange(cleared_, false);
    // The box's image stays opaque while it is cleared to an opaque colour
    // and has no picture; points alone are set straight onto it.
    const bool opaqueBox = canvas_->backColor().alpha() == 255 && !canvas_->hasPicture() &&
                           canvas_->drawMode() == 13 && pointsAlone(backgroundCount, perPixel, dpr);
    // Points added to a picture already shown, with no line or text before them. If the box still
    // holds the image last set by pointsOnto(), at the present size, they go straight into it;
    // otherwise the layer route follows.
    if (opaqueBox && backgroundCount == 0) {
        QImage shown = canvas_->image();
        if (shown.cacheKey() == shownKey_ && shown.size() == size * dpr) {
            // The box holds a kept picture of its size meanwhile, so that its
            // own image is not shared and need not be copied.
            const auto stand = std::find_if(backgrounds_.begin(), backgrounds_.end(), [&](const Background& b) {
                return !b.onBox.isNull() && b.onBox.size() == shown.size() &&
                       b.onBox.devicePixelRatio() == shown.devicePixelRatio() && b.onBox.format() == shown.format() &&
                       b.onBox.cacheKey() != shown.cacheKey();
            });
            // With another picture in the box, shown can be written without copying its data. If
            // no kept picture suits, the result is the same at the cost of one copy. Either way
            // pointsOnto() puts the finished image into the box.
            if (stand != backgrounds_.end()) canvas_->putOpaqueImage(stand->onBox);
            return pointsOnto(std::move(shown), 0, perPixel, dpr);
        }
    }
    if (backgroundCount == 0) return paintLayer(clearLayer(), 0);

    if (!lab::findKept(backgrounds_, matches)) {
        QImage layer = clearLayer();
        {
            QPainter p(&layer);
            p.setFont(font);
            for (std::size_t i = 0; i < backgroundCount; ++i) draw(p, shapes_[i], metrics, perPixel, dpr);
        }
        lab::newKept(backgrounds_, kKeptBackgrounds) =
            Background{std::vector<Shape>(shapes_.begin(), firstCircle), size, dpr, scale, canvas_->drawWidth(), font,
                       metrics.ascent(), std::move(layer), {}, {}};
    }
    Background& b = backgrounds_.front();
    // onBox holds the background over a freshly cleared box and nothing else, so it may replace
    // the box's image only after cls(). Without a clear, older drawing must stay, and the layer
    // route is taken.
    if (opaqueBox && cleared) {
        // The back colour is part of onBox, so after a change of colour it is made again.
        if (b.onBox.isNull() || b.back != canvas_->backColor()) {
            // The cleared box with the background painted on, as the whole
            // picture's layer would leave it under the points.
            canvas_->paintPicture(QPixmap::fromImage(b.layer), 0, 0);
            const QImage onBox = canvas_->image();
            const bool usable = onBox.size() == size * dpr && onBox.format() == QImage::Format_ARGB32_Premultiplied &&
                                opaque(onBox);
            // A null image records that the attempt failed, and the next flush that comes this way
            // tries again.
            b.onBox = usable ? onBox : QImage();
            b.back = canvas_->backColor();
            // Else the points on a layer of their own over it.
            if (!usable) return paintLayer(clearLayer(), backgroundCount);
        }
        return pointsOnto(b.onBox, backgroundCount, perPixel, dpr);
    }
    paintLayer(b.layer, backgroundCount);
}

Form1::Form1(lab::RandomSource& random, QWidget* parent)
    : lab::LabForm(parent), program_(random, lab::decimalSeparator()) {
    setObjectName(QStringLiteral("Form1"));
    // 14085 x 9165 outside; the client is kept tall enough for the lists and
    // the picture, which reach down to 8925 twips.
    lab::FormAttributes form;
    form.caption = QStringLiteral("Квадратурная амплитудная модуляция N-QAM");
    form.border = lab::BorderStyle::FixedSingle;
    form.minButton = true;
    form.startUp = lab::StartUpPosition::CenterScreen;
    // At 15 twips per pixel this is 13965 / 15 = 931 by 9045 / 15 = 603 pixels.
    form.clientTwips = QSize(14085 - 120, 9045);
    setAttributes(form);
    build();
}

Form1::~Form1() = default;

void Form1::build() {
    QWidget* c = client();
    c->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    Command1 = new WrappingButton("Command1", "Формировать случайные двоичные данные", c);
    lab::setTwipsGeometry(Command1, 150, 120, 1665, 1005);
    Command2 = new WrappingButton("Command2", "Формировать упорядоченную последовательность двоичных чисел", c);
    lab::setTwipsGeometry(Command2, 1860, 120, 2145, 1005);
    Command3 = new WrappingButton("Command3", "Рассчитать среднюю энергию", c);
    lab::setTwipsGeometry(Command3, 150, 1230, 1665, 735);
    Command4 = new WrappingButton("Command4", "Нормировать", c);
    lab::setTwipsGeometry(Command4, 2280, 2130, 1665, 795);

    Frame1 = makeFrame("Frame1", "Средняя энергия", c, 1920, 1170, 2055, 765);
    boldTitle(Frame1);
    Label8 = makeValue("Label8", "1", Frame1, 120, 240, 1815, 465, 18);

    auto* Label1 = makeLabel("Label1", "Бит/символ =", c, 150, 2160, 1335, 255);
    boldTitle(Label1);
    Combo1 = new QComboBox(c);
    Combo1->setObjectName("Combo1");
    Combo1->addItems({"1", "2", "4", "6", "8", "10"});
    lab::setTwipsGeometry(Combo1, 1530, 2130, 705, 315);
    Combo1->installEventFilter(this);

    // as wide as the room left of Text2
    auto* Label2 = makeLabel("Label2", "Длина данных =", c, 30, 2610, 1530, 255);
    boldTitle(Label2);
    fitOnOneLine(Label2);
    Text2 = new lab::TextCell("Text2", c);
    Text2->setText("24");
    lab::setTwipsGeometry(Text2, 1560, 2580, 615, 345);
    Text2->installEventFilter(this);

    makeLabel("Label3", "Входной поток цифровых данных", c, 6510, 240, 3495, 255);
    Text3 = new QPlainTextEdit(c);
    Text3->setObjectName("Text3");
    Text3->setReadOnly(true);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // drawPlain() casts the bars of Text3, List1 and List2 to KeptScrollBar without a check, so
    // these three boxes must keep this type of bar.
    Text3->setVerticalScrollBar(new KeptScrollBar(Qt::Vertical));
    lab::setTwipsGeometry(Text3, 4020, 510, 6975, 1425);
    {
        // The bits keep their highlight while the focus is elsewhere.
        QPalette p = Text3->palette();
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   p.color(QPalette::Active, QPalette::HighlightedText));
        Text3->setPalette(p);
    }
    {
        // Blanks and digits have no direction of their own: left to right
        // is what the box finds from them, but the box would search the
        // whole stream for a strong letter at every cursor move.
        QTextOption option = Text3->document()->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        Text3->document()->setDefaultTextOption(option);
    }

    makeLabel("Label4", " Входные символы", c, 300, 3120, 1545, 855);
    List1 = new QListWidget(c);
    List1->setObjectName("List1");
    // Every row is k digits in one font, narrower than the list: one row
    // measured stands for all.
    List1->setUniformItemSizes(true);
    lab::setTwipsGeometry(List1, 300, 3990, 1545, 4935);
    makeLabel("Label5", "Комплексные модуляционные коэффициенты", c, 2010, 3120, 1815, 855);
    List2 = new QListWidget(c);
    List2->setObjectName("List2");
    // Rows of other signs are of other widths, so each row is measured, but
    // each text once.
    List2->setItemDelegate(new KeptSizeDelegate(List2));
    lab::setTwipsGeometry(List2, 2010, 3990, 1815, 4935);
    for (QListWidget* list : {List1, List2}) {
        list->setVerticalScrollBar(new KeptScrollBar(Qt::Vertical));
        // Mouse events of a scroll area arrive at its viewport, so the filter is set there and not
        // on the list.
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int) { listChanged(list); });
    }

    // as wide as the room left of Label7
    auto* Label6 = makeLabel("Label6", "Сигнальное созвездие", c, 5460, 2130, 3180, 375);
    Label6->setForeColor(kBlue);
    QFont title = Label6->font();
    title.setPointSizeF(14.25);
    Label6->setFont(title);
    fitOnOneLine(Label6);
    Label7 = makeValue("Label7", " 2QAM", c, 8640, 2130, 1800, 375, 14.25, false, true);
    Label7->setAlignmentVb(0);

    Picture1 = new lab::Canvas("Picture1", c);
    lab::setTwipsGeometry(Picture1, 3990, 2730, 7005, 6195);
    Picture1->setBackColor(Qt::white);
    Picture1->setDrawWidth(2);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    picture_ = std::make_unique<CanvasPicture>(Picture1);

    auto* Frame6 = makeFrame("Frame6", "Число переданных символов", c, 11100, 510, 2805, 945);
    boldTitle(Frame6);
    Label16 = makeValue("Label16", "Transmit", Frame6, 120, 270, 2565, 600, 24);
    auto* Frame5 = makeFrame("Frame5", "Число ошибочных символов", c, 11100, 1590, 2775, 945);
    boldTitle(Frame5);
    label15 = makeValue("label15", "Receiver", Frame5, 120, 270, 2535, 600, 24);

    auto* Frame2 = makeFrame("Frame2", "Отношение сигнал/шум ", c, 11130, 2880, 2745, 2385);
    blueTitle(Frame2);
    HScroll1 = new lab::LabScrollBar(Qt::Horizontal, "HScroll1", Frame2);
    // The value is in tenths of a decibel: 0 to 600 covers 0 to 60 dB.
    HScroll1->setup(0, 600, 0, 1, 10);
    lab::setTwipsGeometry(HScroll1, 120, 300, 2505, 255);
    Label9 = makeValue("Label9", "0", Frame2, 120, 630, 1500, 495, 18);
    // Only the captions of the slider frames are blue; their labels keep the plain colour.
    makeLabel("LabelDb2", "дБ", Frame2, 1740, 750, 600, 300)->setForeColor(Qt::black);
    auto* Label12 = makeLabel("Label12", "Нормированный шум", Frame2, 120, 1200, 2505, 255);
    Label12->setAlignmentVb(2);
    Label12->setForeColor(Qt::black);
    Label11 = makeValue("Label11", "1", Frame2, 270, 1500, 2205, 660, 24, true);

    auto* Frame7 = makeFrame("Frame7", "Es/No", c, 11130, 5340, 1320, 1455);
    blueTitle(Frame7);
    Label17 = makeValue("Label17", "0", Frame7, 90, 300, 1140, 660, 24, true);
    auto* LabelDb7 = makeLabel("LabelDb7", "дБ", Frame7, 480, 1050, 495, 300);
    LabelDb7->setAlignmentVb(2);
    LabelDb7->setForeColor(Qt::black);
    auto* Frame8 = makeFrame("Frame8", "Eb/No", c, 12570, 5340, 1320, 1455);
    blueTitle(Frame8);
    Label20 = makeValue("Label20", "0", Frame8, 90, 300, 1140, 660, 24);
    auto* LabelDb8 = makeLabel("LabelDb8", "дБ", Frame8, 480, 1050, 495, 300);
    LabelDb8->setAlignmentVb(2);
    LabelDb8->setForeColor(Qt::black);

    auto* Frame3 = makeFrame("Frame3", "BER", c, 11130, 6900, 2745, 945);
    Label14 = makeValue("Label14", "Bit Error", Frame3, 120, 300, 2505, 495, 18);
    auto* Frame4 = makeFrame("Frame4", "SER", c, 11130, 7980, 2745, 945);
    Label13 = makeValue("Label13", "Sym Error", Frame4, 120, 300, 2505, 495, 18);

    // Not started here: refresh() starts and stops it to match Timer1Enabled.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(250);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    // activated comes from a choice by the user and not from setCurrentText(), so code that sets
    // the value must call Combo1_Click() itself.
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    HScroll1->onChange = [this] { HScroll1_Change(); };
    // Typed text reaches the program at once. Otherwise refresh() would find program_.Text2
    // different from the box and put the old text back.
    Text2->onChange = [this] { program_.Text2 = Text2->text().toStdString(); };
}

// Turns off the shortcuts that keep layouts, sizes and pictures between paints. plain_ is needed
// as well, because refresh() sets the layout cache anew for each new stream, while the loop here
// reaches only the blocks that exist now.
void Form1::drawPlain() {
    plain_ = true;
    QTextOption option = Text3->document()->defaultTextOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    Text3->document()->setDefaultTextOption(option);
    for (QTextBlock b = Text3->document()->begin(); b.isValid(); b = b.next()) {
        if (b.layout() != nullptr) b.layout()->setCacheEnabled(false);
    }
    List1->setUniformItemSizes(false);
    static_cast<KeptSizeDelegate*>(List2->itemDelegate())->setKeep(false);
    for (QAbstractScrollArea* area : std::initializer_list<QAbstractScrollArea*>{Text3, List1, List2}) {
        static_cast<KeptScrollBar*>(area->verticalScrollBar())->setKeepPicture(false);
    }
    picture_->setKeepBackgrounds(false);
}

void Form1::Form_Load() {
    program_.Form_Load();
    refresh();
}

void Form1::Combo1_Click() {
    program_.Combo1_Click(Combo1->currentText().toStdString());
    refresh();
}

void Form1::Combo1_GotFocus() {
    program_.Combo1_GotFocus();
    refresh();
}

void Form1::Text2_Click() {
    program_.Text2_Click();
    refresh();
}

void Form1::Command1_Click() {
    program_.Text2 = Text2->text().toStdString();
    if (!program_.Command1_Click(*picture_)) {
        lab::MsgBox(qs(program_.message));
    }
    refresh();
}

void Form1::Command2_Click() {
    program_.Command2_Click(*picture_);
    refresh();
}

void Form1::Command3_Click() {
    program_.Command3_Click();
    refresh();
}

void Form1::Command4_Click() {
    program_.Command4_Click(*picture_);
    refresh();
}

void Form1::HScroll1_Change() {
    program_.HScroll1_Change(HScroll1->value());
    refresh();
}

void Form1::List1_Click() {
    program_.List1_Click(List1->currentRow(), *picture_);
    shownSelection_ = {-1, -1};  // a click selects the symbol's bits again
    refresh();
}

void Form1::List2_Click() {
    program_.List2_Click(List2->currentRow(), *picture_);
    // Forgetting the shown selection makes refresh() set it again, even when the same row is
    // clicked twice and the user has moved the cursor in the stream between the clicks.
    shownSelection_ = {-1, -1};
    refresh();
}

void Form1::Timer1_Timer() {
    // The tick may switch Timer1Enabled off; then the focus stays where it is and refresh() stops
    // the timer.
    const BlinkFocus focus = program_.Timer1_Timer(*picture_);
    if (program_.Timer1Enabled) {
        (focus == BlinkFocus::Text3 ? static_cast<QWidget*>(Text3) : Picture1)->setFocus();
    }
    refresh();
}

void Form1::listChanged(QListWidget* list) {
    // refresh() itself changes rows, and such a change sends this signal too; the flag keeps it
    // from being taken for a click. A row of -1 means that the list has no current row.
    if (refreshing_ || list->currentRow() < 0) return;
    rowChangedDuringPress_ = true;
    list == List1 ? List1_Click() : List2_Click();
}

// A click on a new row is handled through currentRowChanged, but a click on the current row
// changes nothing, so it is recognised here by its press and release. The event then goes on to
// the base class, so the widgets still react as usual.
bool Form1::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Combo1 && e->type() == QEvent::FocusIn) {
        Combo1_GotFocus();
    } else if (watched == Text2 && e->type() == QEvent::MouseButtonPress) {
        Text2_Click();
    } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
        for (QListWidget* list : {List1, List2}) {
            if (watched != list->viewport()) continue;
            auto* me = static_cast<QMouseEvent*>(e);
            if (e->type() == QEvent::MouseButtonPress) {
                pressedList_ = list;
                // The filter sees the press before the list does, so the flag is reset before the
                // row can change. From row 1, a press on row 3 sets it again through listChanged()
                // and the release does nothing; a second press on row 3 leaves it false, and the
                // release calls the click handler.
                rowChangedDuringPress_ = false;
            } else if (pressedList_ == list) {
                pressedList_ = nullptr;
                QListWidgetItem* item = list->itemAt(me->position().toPoint());
                if (!rowChangedDuringPress_ && item != nullptr && list->row(item) == list->currentRow()) {
                    list == List1 ? List1_Click() : List2_Click();
                }
            }
        }
    }
    return lab::LabForm::eventFilter(watched, e);
}

// Brings a list to the wanted rows and selection, rebuilding it only when the rows differ. It must
// run with refreshing_ set, as both clear() and setCurrentRow() can send currentRowChanged.
void Form1::fillList(QListWidget* list, const std::vector<std::string>& items, int selected) {
    // The rows are only ever written here: rows as last written need no
    // comparison item by item.
    std::vector<std::string>& shown = list == List1 ? shownList1_ : shownList2_;
    bool same = list->count() == static_cast<int>(items.size()) && shown == items;
    if (!same && list->count() == static_cast<int>(items.size())) {
        same = true;
        for (int i = 0; same && i < list->count(); ++i)
            same = list->item(i)->text() == qs(items[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        list->clear();
        QStringList texts;
        texts.reserve(static_cast<int>(items.size()));
        for (const auto& s : items) texts << qs(s);
        list->addItems(texts);
    }
    // Follows the filling, because a rebuild loses the current row.
    if (list->currentRow() != selected) list->setCurrentRow(selected);
    if (shown != items) shown = items;
}

// Copies the state of program_ into the widgets, as the last step of each handler. The stream, its
// cursor, the list rows and the timer are touched only on a real change, since resetting them
// costs time or disturbs the user.
void Form1::refresh() {
    picture_->flush();
    refreshing_ = true;
    const QamProgram& p = program_;
    Command1->setEnabled(p.Command1Enabled);
    Command2->setEnabled(p.Command2Enabled);
    Command3->setEnabled(p.Command3Enabled);
    Command4->setEnabled(p.Command4Enabled);
    Text2->setEnabled(p.Text2Enabled);
    if (Text2->text() != qs(p.Text2)) Text2->setText(qs(p.Text2));
    const QString stream = qs(p.Text3);
    // The read-only stream box still holds what was last put in it while its
    // document is at the revision that left it there.
    const bool known = Text3->document()->revision() == shownStreamRevision_ && p.Text3 == shownStream_;
    const bool newStream = !known && Text3->toPlainText() != stream;
    if (newStream) {
        Text3->setPlainText(stream);
        // The stream's layout is kept between paints, so a new selection
        // does not lay out and shape the whole stream again.
        for (QTextBlock b = Text3->document()->begin(); b.isValid(); b = b.next()) {
            if (b.layout() != nullptr) b.layout()->setCacheEnabled(!plain_);
        }
    }
    shownStream_ = p.Text3;
    // Read after setPlainText(), which changes the revision.
    shownStreamRevision_ = Text3->document()->revision();
    {
        QPalette pal = Text3->palette();
        pal.setColor(QPalette::Text, p.Text3Red ? lab::qbColor(12) : QColor(Qt::black));
        Text3->setPalette(pal);
    }
    {
        QTextCursor cursor = Text3->textCursor();
        const int size = static_cast<int>(stream.size());
        // The cursor refuses positions past the end, so both are cut: start 20 and length 4 on a
        // 22-character stream select 20 to 22.
        const int start = std::min(p.Text3SelStart, size);
        const int end = std::min(p.Text3SelStart + p.Text3SelLength, size);
        // Only a new text or a new selection moves the cursor.
        const std::pair<int, int> wanted(p.Text3SelStart, p.Text3SelLength);
        // Setting it on each refresh would discard a selection the user made by hand. A new stream
        // needs it even for equal numbers, because setPlainText() resets the cursor.
        if (newStream || wanted != shownSelection_) {
            shownSelection_ = wanted;
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            Text3->setTextCursor(cursor);
        }
    }
    Label7->setCaption(qs(p.Label7));
    Label8->setCaption(qs(p.Label8));
    Label9->setCaption(qs(p.Label9));
    Label11->setCaption(qs(p.Label11));
    Label13->setCaption(qs(p.Label13));
    Label14->setCaption(qs(p.Label14));
    label15->setCaption(qs(p.label15));
    Label16->setCaption(qs(p.Label16));
    Label17->setCaption(qs(p.Label17));
    Label20->setCaption(qs(p.Label20));
    fillList(List1, p.List1, p.List1Selected);
    fillList(List2, p.List2, p.List2Selected);
    // start() on a running timer begins its 250 ms anew, so frequent refreshes would hold back the
    // tick; hence the comparison.
    if (p.Timer1Enabled != Timer1->isActive()) {
        p.Timer1Enabled ? Timer1->start() : Timer1->stop();
    }
    // Released only after the lists are filled; from here a changed row counts as a user's click
    // again.
    refreshing_ = false;
}

}  // namespace constellation
