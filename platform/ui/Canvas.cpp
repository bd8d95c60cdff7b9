#include "platform/ui/Canvas.h"

#include "platform/core/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/RoundPen.h"
#include "platform/ui/ThinPenLines.h"
#include "platform/ui/SvgPicture.h"
#include "platform/ui/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lab {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    font_ = QFont(QStringLiteral("MS Sans Serif"), 8);
    setMouseTracking(true);
}

Canvas::Canvas(const QString& objectName, QWidget* parent) : Canvas(parent) { setObjectName(objectName); }

Canvas::~Canvas() { endPainter(); }

// --- one painter for many drawings -----------------------------------------

Canvas::Batch::Batch(Canvas* canvas) : canvas_(canvas) { ++canvas_->batchDepth_; }

Canvas::Batch::~Batch() {
    if (--canvas_->batchDepth_ == 0) canvas_->endPainter();
}

void Canvas::setOnePainter(bool on) {
    endPainter();
    onePainter_ = on;
}

void Canvas::endPainter() {
    if (!batchPainter_) return;
    batchPainter_->end();
    batchPainter_.reset();
}

// --- scale -----------------------------------------------------------------

QRect Canvas::clientRect() const {
    const int b = borderStyle_ == 1 ? 2 : 0;
    return rect().adjusted(b, b, -b, -b);
}

double Canvas::scaleWidth() const {
    return userScale_ ? scaleWidth_ : pixelsToTwips(clientRect().width());
}

double Canvas::scaleHeight() const {
    return userScale_ ? scaleHeight_ : pixelsToTwips(clientRect().height());
}

void Canvas::setScale(double x1, double y1, double x2, double y2) {
    userScale_ = true;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

void Canvas::resetScale() {
    userScale_ = false;
    scaleLeft_ = scaleTop_ = 0;
}

void Canvas::setScaleLeft(double v) {
    setScale(v, scaleTop_, v + scaleWidth(), scaleTop_ + scaleHeight());
}

void Canvas::setScaleTop(double v) {
    setScale(scaleLeft_, v, scaleLeft_ + scaleWidth(), v + scaleHeight());
}

void Canvas::setScaleWidth(double v) {
    setScale(scaleLeft_, scaleTop_, scaleLeft_ + v, scaleTop_ + scaleHeight());
}

void Canvas::setScaleHeight(double v) {
    setScale(scaleLeft_, scaleTop_, scaleLeft_ + scaleWidth(), scaleTop_ + v);
}

double Canvas::scaleXPerPixel() const {
    const int w = std::max(1, clientRect().width());
    return scaleWidth() / w;
}

double Canvas::scaleYPerPixel() const {
    const int h = std::max(1, clientRect().height());
    return scaleHeight() / h;
}

QPointF Canvas::toPixels(double x, double y) const {
    const double sw = scaleWidth(), sh = scaleHeight();
    const QRect c = clientRect();
    return QPointF(sw == 0 ? 0 : (x - scaleLeft_) / sw * c.width(),
                   sh == 0 ? 0 : (y - scaleTop_) / sh * c.height());
}

QPointF Canvas::fromPixels(const QPointF& px) const {
    return QPointF(scaleLeft_ + px.x() * scaleXPerPixel(), scaleTop_ + px.y() * scaleYPerPixel());
}

// --- image -----------------------------------------------------------------

void Canvas::paintBase(QImage& img) const {
    img.fill(back_);
    if (picture_.isNull()) return;
    QPainter p(&img);
    p.drawPixmap(0, 0, picture_);
}

bool Canvas::ensureImage() {
    const qreal dpr = devicePixelRatioF();
    const QSize px = clientRect().size().expandedTo(QSize(1, 1)) * dpr;
    if (!image_.isNull() && image_.size() == px) return false;
    endPainter();
    QImage fresh(px, QImage::Format_ARGB32_Premultiplied);
    fresh.setDevicePixelRatio(dpr);
    if (svg_) picture_ = renderSvg(*svg_, clientRect().size().expandedTo(QSize(1, 1)), dpr);
    paintBase(fresh);
    if (!image_.isNull() && drawnSinceCls_) {
        // Keep what was drawn when the box changes size.
        QPainter p(&fresh);
        p.drawImage(0, 0, image_);
    }
    image_ = fresh;
    return true;
}

QImage Canvas::image() const {
    const_cast<Canvas*>(this)->endPainter();
    const_cast<Canvas*>(this)->ensureImage();
    return image_;
}

bool Canvas::savePicture(const QString& path) const {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const char* format = suffix == QLatin1String("png") ? "PNG" : suffix == QLatin1String("jpg") ? "JPG" : "BMP";
    return image().convertToFormat(QImage::Format_RGB888).save(path, format);
}

bool Canvas::loadPicture(const QString& path) {
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto r = std::make_unique<QSvgRenderer>(path);
        if (!r->isValid()) return false;
        svg_ = std::move(r);
        picture_ = QPixmap();
        endPainter();
        image_ = QImage();
        ensureImage();
        clear(true);
        return true;
    }
    const QPixmap pm = loadPixmapFor(path, devicePixelRatioF());
    if (pm.isNull()) return false;
    setPicture(pm);
    return true;
}

QPixmap loadPixmapFor(const QString& path, qreal dpr) {
    if (dpr > 1) {
        const QFileInfo info(path);
        const QString twice = info.dir().filePath(info.completeBaseName() + QStringLiteral("@2x.") + info.suffix());
        QPixmap pm;
        if (QFileInfo::exists(twice) && pm.load(twice)) {
            pm.setDevicePixelRatio(2);
            return pm;
        }
    }
    QPixmap pm;
    pm.load(path);
    return pm;
}

void Canvas::setPicture(const QPixmap& pm) {
    svg_.reset();
    picture_ = pm;
    clear(true);
}

void Canvas::clearPicture() { setPicture(QPixmap()); }

void Canvas::setBackColor(const QColor& c) {
    back_ = c;
    clear(true);
}

void Canvas::setBorderStyle(int style) {
    borderStyle_ = style;
    drawnAreaKnown_ = false;
    endPainter();
    image_ = QImage();
    update();
}

// Only the part drawn on is painted again: its bounds in client pixels,
// widened by the pen, when the drawing knows them (else the whole box).
void Canvas::drawn(const QRectF& area) {
    drawnSinceCls_ = true;
    if (area.isNull() || !std::isfinite(area.x()) || !std::isfinite(area.y()) || !std::isfinite(area.width()) ||
        !std::isfinite(area.height()) || std::abs(area.x()) > 1e6 || std::abs(area.y()) > 1e6 ||
        area.width() > 1e6 || area.height() > 1e6) {
        drawnAreaKnown_ = false;
        update();
        return;
    }
    const int margin = drawWidth_ + 2;
    const QRect r = area.normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin).translated(
        clientRect().topLeft());
    drawnArea_ |= r;
    update(r);
}

void Canvas::cls() { clear(false); }

// Back colour and picture only; what changed is what was drawn since the
// last clearing, unless the base itself changed.
void Canvas::clear(bool baseChanged) {
    endPainter();
    const bool fresh = ensureImage();
    // An image shared with a picture put on the box is not copied to be painted over.
    if (!image_.isDetached()) {
        const qreal dpr = image_.devicePixelRatio();
        image_ = QImage(image_.size(), image_.format());
        image_.setDevicePixelRatio(dpr);
    }
    paintBase(image_);
    drawnSinceCls_ = false;
    currentX_ = currentY_ = 0;
    if (baseChanged || fresh || !drawnAreaKnown_) update();
    else if (!drawnArea_.isEmpty()) update(drawnArea_);
    drawnArea_ = QRect();
    drawnAreaKnown_ = true;
}

// --- drawing -----------------------------------------------------------------

QPen Canvas::pen(const QColor& c) const {
    QPen p(c, drawWidth_);
    p.setCapStyle(Qt::RoundCap);
    switch (drawStyle_) {
    case 1: p.setStyle(Qt::DashLine); break;
    case 2: p.setStyle(Qt::DotLine); break;
    case 3: p.setStyle(Qt::DashDotLine); break;
    case 4: p.setStyle(Qt::DashDotDotLine); break;
    case 5: p.setStyle(Qt::NoPen); break;
    default: break;
    }
    // Widths are logical pixels: a one-pixel line is one pixel at 100 % and
    // two device pixels at 200 % (at 100 % Qt draws it as the cosmetic pen).
    return p;
}

// At a device pixel ratio other than 1, a pen of an odd width is moved half
// a pixel right and down, so it covers the device pixels of the logical
// pixels it covers at 100 % (right of and below its mathematical line).
void Canvas::alignPen(QPainter& p, int width) const {
    if (image_.devicePixelRatio() != 1 && width % 2 == 1) p.translate(0.5, 0.5);
}

void Canvas::setupPainter(QPainter& p) const {
    if (drawMode_ == 7) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    else if (drawMode_ == 6) p.setCompositionMode(QPainter::RasterOp_NotDestination);
}

void Canvas::drawOnImage(const std::function<void(QPainter&)>& paint, const QRectF& area) {
    const bool fresh = ensureImage();
    if (batchDepth_ > 0 && onePainter_) {
        if (!batchPainter_) batchPainter_ = std::make_unique<QPainter>(&image_);
        QPainter& p = *batchPainter_;
        p.save();
        setupPainter(p);
        paint(p);
        p.restore();
    } else {
        QPainter p(&image_);
        setupPainter(p);
        paint(p);
    }
    drawn(fresh ? QRectF() : area);
}

bool Canvas::fillWidePen(const QPointF* points, int count, const QColor& c, int width, const QRectF& area) {
    if (!fastWidePen_ || width < 2 || drawStyle_ != 0 || drawMode_ != 13 || c.alpha() != 255) return false;
    endPainter();  // its pixels are written straight into the image
    const bool fresh = ensureImage();
    const qreal dpr = image_.devicePixelRatio();
    bool filled;
    if (dpr == 1) {
        filled = fillRoundPen(image_, points, count, width, c.rgba());
    } else {
        QPolygonF device(count);
        for (int i = 0; i < count; ++i) device[i] = points[i] * dpr;
        filled = fillRoundPen(image_, device.constData(), count, width * dpr, c.rgba());
    }
    if (!filled) return false;
    drawn(fresh ? QRectF() : area);
    return true;
}

void Canvas::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, fore_); }

void Canvas::line(double x1, double y1, double x2, double y2, const QColor& c) {
    const QPointF a = toPixels(x1, y1), b = toPixels(x2, y2);
    const QPointF ends[2] = {a, b};
    if (fillWidePen(ends, 2, c, drawWidth_, QRectF(a, b).normalized())) {
        currentX_ = x2;
        currentY_ = y2;
        return;
    }
    drawOnImage(
        [&](QPainter& p) {
            alignPen(p, drawWidth_);
            p.setPen(pen(c));
            p.drawLine(a, b);
        },
        QRectF(a, b).normalized());
    currentX_ = x2;
    currentY_ = y2;
}

namespace {

// toPixels of a scale read once: (v - origin) / extent * pixels on each
// axis, 0 on an axis of no extent.  Both axes in one vector operation where
// both have an extent: the same divisions and products, two at a time.
struct PixelMapping {
    double left, top, width, height, pixelsX, pixelsY;

    using Pair = double __attribute__((vector_size(16)));

    QPointF operator()(double x, double y) const {
        return QPointF(width == 0 ? 0 : (x - left) / width * pixelsX, height == 0 ? 0 : (y - top) / height * pixelsY);
    }
    template <class Point>
    void map(const Point* points, qsizetype count, QPointF* out) const {
        if (width == 0 || height == 0) {
            for (qsizetype i = 0; i < count; ++i) out[i] = (*this)(xOf(points[i]), yOf(points[i]));
            return;
        }
        const Pair origin = {left, top}, extent = {width, height}, pixels = {pixelsX, pixelsY};
        for (qsizetype i = 0; i < count; ++i) {
            const Pair v = {double(xOf(points[i])), double(yOf(points[i]))};
            const Pair r = (v - origin) / extent * pixels;
            out[i] = QPointF(r[0], r[1]);
        }
    }
    // The same for one point.
    template <class Point>
    QPointF one(const Point& p) const {
        QPointF out;
        map(&p, 1, &out);
        return out;
    }
    // The points but those from the third to the one before the last that
    // repeat the point before them (they map to its pixel) where `leave`
    // lets that pixel's repeats go; how many are left.
    template <class Point, class Leave>
    qsizetype mapLeavingRepeats(const Point* points, qsizetype count, QPointF* out, const Leave& leave) const {
        out[0] = one(points[0]);
        out[1] = one(points[1]);
        qsizetype kept = 2;
        const Point* last = &points[1];
        const bool both = width != 0 && height != 0;
        const Pair origin = {left, top}, extent = {width, height}, pixels = {pixelsX, pixelsY};
        for (qsizetype i = 2; i + 1 < count; ++i) {
            const Point& p = points[i];
            if (xOf(p) == xOf(*last) && yOf(p) == yOf(*last) && leave(out[kept - 1])) continue;
            last = &p;
            if (both) {
                const Pair v = {double(xOf(p)), double(yOf(p))};
                const Pair r = (v - origin) / extent * pixels;
                out[kept++] = QPointF(r[0], r[1]);
            } else {
                out[kept++] = (*this)(xOf(p), yOf(p));
            }
        }
        out[kept++] = one(points[count - 1]);
        return kept;
    }
    static double xOf(const QPointF& p) { return p.x(); }
    static double yOf(const QPointF& p) { return p.y(); }
    static double xOf(const std::pair<float, float>& p) { return p.first; }
    static double yOf(const std::pair<float, float>& p) { return p.second; }
};

// Within the box, a pixel clear of its edges (client pixels, the box's width
// and height less one): a repeat outside them may change what Qt's
// clipping of the next line draws.
struct InsideTheBox {
    double right, bottom;
    bool operator()(const QPointF& q) const { return q.x() >= 1 && q.x() <= right && q.y() >= 1 && q.y() <= bottom; }
};

}  // namespace

template <class Point>
void Canvas::mapToPixels(const Point* points, qsizetype count, const QColor& c, int width) {
    const QRect cr = clientRect();
    const PixelMapping m{scaleLeft_, scaleTop_, scaleWidth(), scaleHeight(), double(cr.width()), double(cr.height())};
    pixels_.resize(count);
    ensureImage();
    if (repeatsMayGo(c, width, count) && m.one(points[0]) != m.one(points[count - 1])) {
        // A repeated point is not even mapped (repeatsLeftOut leaves out what
        // repeats only once mapped).
        const InsideTheBox inside{double(cr.width() - 1), double(cr.height() - 1)};
        pixels_.resize(m.mapLeavingRepeats(points, count, pixels_.data(), inside));
        return;
    }
    m.map(points, count, pixels_.data());
}

// Qt's one-pixel pen draws nothing for a line from a point to itself and
// keeps no trace of it: a curve of thousands of points on a few hundred
// columns repeats most of its points, and each repeat after the first line
// (which carries the curve's starting end) is left out.  Only for a solid
// opaque copy pen at 100 %, an open curve (a closed one is drawn from its
// last line on) and a point inside the box (clipping is left as it was).
bool Canvas::thinSolidCopyPen(const QColor& c, int width) const {
    return width <= 1 && drawStyle_ == 0 && drawMode_ == 13 && c.alpha() == 255;
}

bool Canvas::repeatsMayGo(const QColor& c, int width, qsizetype count) const {
    return thinSolidCopyPen(c, width) && image_.devicePixelRatio() == 1 &&
           count >= 3;
}

int Canvas::repeatsLeftOut(const QColor& c, int width) {
    const int count = int(pixels_.size());
    if (!repeatsMayGo(c, width, count) || pixels_.front() == pixels_.back()) return count;
    const QRect cr = clientRect();
    const InsideTheBox inside{double(cr.width() - 1), double(cr.height() - 1)};
    QPointF* px = pixels_.data();
    int kept = 2;
    for (int i = 2; i + 1 < count; ++i) {
        const QPointF at = px[i];
        if (at.x() == px[kept - 1].x() && at.y() == px[kept - 1].y() && inside(at)) continue;
        px[kept++] = at;
    }
    px[kept++] = px[count - 1];
    return kept;
}

void Canvas::strokePixels(const QColor& c, int width, double endX, double endY) {
    if (!fillWidePen(pixels_.constData(), int(pixels_.size()), c, width, QRectF())) {
        const int count = repeatsLeftOut(c, width);
        // A one-pixel solid opaque copy pen at 100 %: the pixels Qt's thin
        // line sets, set straight into the image (ThinPenLines).
        if (thinSolidCopyPen(c, width) && count >= 2) {
            ensureImage();
            if (image_.devicePixelRatio() == 1) {
                endPainter();  // its pixels are written straight into the image
                ThinPenLines lines(reinterpret_cast<QRgb*>(image_.bits()), image_.bytesPerLine() / qsizetype(sizeof(QRgb)),
                                   image_.width(), image_.height(), c.rgba(), true);
                lines.polyline(pixels_.constData(), count);
                drawn(QRectF());
                currentX_ = endX;
                currentY_ = endY;
                return;
            }
        }
        drawOnImage([&](QPainter& p) { strokeCurve(p, pen(c), width, image_.devicePixelRatio(), pixels_.constData(), count); });
    }
    currentX_ = endX;
    currentY_ = endY;
}

void Canvas::strokeCurve(QPainter& p, QPen pen, int width, qreal ratio, const QPointF* points, int count) {
    width = std::max(1, width);
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (ratio != 1 && width % 2 == 1) p.translate(0.5, 0.5);  // as alignPen
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points, count);
}

void Canvas::paintWideDot(QPainter& p, const QPointF& at, const QColor& c, int width) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(at, width / 2.0, width / 2.0);
}

QPolygonF Canvas::pixelsOf(const std::pair<float, float>* points, qsizetype count) const {
    const QRect cr = clientRect();
    const PixelMapping m{scaleLeft_, scaleTop_, scaleWidth(), scaleHeight(), double(cr.width()), double(cr.height())};
    QPolygonF out(count);
    m.map(points, count, out.data());
    return out;
}

void Canvas::polyline(const QPolygonF& points, const QColor& c, int width) {
    if (points.size() < 2) return;
    mapToPixels(points.constData(), points.size(), c, width);
    strokePixels(c, width, points.back().x(), points.back().y());
}

void Canvas::polyline(const std::pair<float, float>* points, qsizetype count, const QColor& c, int width) {
    if (count < 2) return;
    mapToPixels(points, count, c, width);
    strokePixels(c, width, points[count - 1].first, points[count - 1].second);
}

void Canvas::linesTo(const QPointF* points, qsizetype count, const QColor& c) {
    if (count <= 0) return;
    // A wide pen the box fills itself goes line by line, as line() draws it.
    if (fastWidePen_ && drawWidth_ >= 2) {
        for (qsizetype i = 0; i < count; ++i) lineTo(points[i].x(), points[i].y(), c);
        return;
    }
    const QRect cr = clientRect();
    const PixelMapping m{scaleLeft_, scaleTop_, scaleWidth(), scaleHeight(), double(cr.width()), double(cr.height())};
    pixels_.resize(count + 1);
    pixels_[0] = m(currentX_, currentY_);
    m.map(points, count, pixels_.data() + 1);
    // Qt draws each line of the list on its own, as a drawLine of it.  The
    // area drawn on: the bounds of the points (of no extent when all are one
    // point), none known for a point of no number.
    lines_.resize(std::size_t(count));
    const QPointF* px = pixels_.constData();
    double x0 = px[0].x(), x1 = x0, y0 = px[0].y(), y1 = y0;
    bool finite = std::isfinite(x0) && std::isfinite(y0);
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF& q = px[i + 1];
        lines_[std::size_t(i)] = QLineF(px[i], q);
        finite = finite && std::isfinite(q.x()) && std::isfinite(q.y());
        x0 = std::min(x0, q.x());
        x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y());
        y1 = std::max(y1, q.y());
    }
    // A one-pixel solid opaque copy pen at 100 %: each line's pixels, as
    // Qt's thin line sets them, set straight into the image (ThinPenLines).
    if (finite && thinSolidCopyPen(c, drawWidth_)) {
        ensureImage();
        if (image_.devicePixelRatio() == 1) {
            endPainter();  // its pixels are written straight into the image
            ThinPenLines thin(reinterpret_cast<QRgb*>(image_.bits()), image_.bytesPerLine() / qsizetype(sizeof(QRgb)),
                              image_.width(), image_.height(), c.rgba(), true);
            for (qsizetype i = 0; i < count; ++i) thin.line(px[i], px[i + 1]);
            drawn(QRectF());
            currentX_ = points[count - 1].x();
            currentY_ = points[count - 1].y();
            return;
        }
    }
    drawOnImage(
        [&](QPainter& p) {
            p.setPen(pen(c));
            p.drawLines(lines_.data(), int(count));
        },
        finite ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF());
    currentX_ = points[count - 1].x();
    currentY_ = points[count - 1].y();
}

void Canvas::lineTo(double x2, double y2) { line(currentX_, currentY_, x2, y2, fore_); }

void Canvas::lineTo(double x2, double y2, const QColor& c) { line(currentX_, currentY_, x2, y2, c); }

void Canvas::box(double x1, double y1, double x2, double y2, const QColor& c, bool filled) {
    drawOnImage([&](QPainter& p) {
        const QRectF r = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
        if (filled) {
            p.fillRect(r, c);
        } else {
            alignPen(p, drawWidth_);
            p.setPen(pen(c));
            if (fillStyle_ == 0) p.setBrush(fillColor_);
            p.drawRect(r);
        }
    });
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::circle(double x, double y, double radius) { circle(x, y, radius, fore_); }

void Canvas::circle(double x, double y, double radius, const QColor& c, double start, double end,
                    double aspect) {
    drawOnImage([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        alignPen(p, drawWidth_);
        p.setPen(pen(c));
        const QPointF centre = toPixels(x, y);
        // The radius is measured along x; with aspect > 1 along y.
        double rx = std::abs(radius / scaleXPerPixel());
        double ry = rx * aspect;
        if (aspect > 1) {
            ry = std::abs(radius / scaleXPerPixel());
            rx = ry / aspect;
        }
        const QRectF r(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
        // A circle of no number has no outline to draw (Qt's arcs are undefined there).
        const bool drawable = std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
                              std::isfinite(r.height()) && std::isfinite(start) && std::isfinite(end);
        if (!drawable) return;
        if (start == 0 && end == 0) {
            if (fillStyle_ == 0) p.setBrush(fillColor_);
            p.drawEllipse(r);
        } else {
            const double a0 = std::abs(start), a1 = std::abs(end);
            double span = a1 - a0;
            if (span <= 0) span += 2 * kPi;
            p.drawArc(r, int(std::lround(a0 * 180 / kPi * 16)), int(std::lround(span * 180 / kPi * 16)));
            auto radiusTo = [&](double a) {
                p.drawLine(centre, QPointF(centre.x() + rx * std::cos(a), centre.y() - ry * std::sin(a)));
            };
            if (start < 0) radiusTo(a0);
            if (end < 0) radiusTo(a1);
        }
    });
    currentX_ = x;
    currentY_ = y;
}

void Canvas::pset(double x, double y) { pset(x, y, fore_); }

void Canvas::pset(double x, double y, const QColor& c) {
    drawOnImage([&](QPainter& p) {
        const QPointF pt = toPixels(x, y);
        if (drawWidth_ <= 1) {
            p.fillRect(QRectF(std::floor(pt.x()), std::floor(pt.y()), 1, 1), c);
        } else {
            paintWideDot(p, pt, c, drawWidth_);
        }
    });
    currentX_ = x;
    currentY_ = y;
}

QColor Canvas::point(double x, double y) const {
    const QImage img = image();
    const QPointF pt = toPixels(x, y) * img.devicePixelRatio();
    const QPoint ip(int(std::floor(pt.x())), int(std::floor(pt.y())));
    if (!img.rect().contains(ip)) return QColor();
    return QColor(img.pixel(ip));
}

void Canvas::setFontName(const QString& name) { font_.setFamily(name); }
void Canvas::setFontSize(double points) { font_.setPointSizeF(points); }
void Canvas::setFontBold(bool bold) { font_.setBold(bold); }
void Canvas::setFontItalic(bool italic) { font_.setItalic(italic); }

double Canvas::textWidth(const QString& text) const {
    QFontMetricsF fm(font_, const_cast<Canvas*>(this));
    return std::abs(fm.horizontalAdvance(text) * scaleXPerPixel());
}

double Canvas::textHeight(const QString& text) const {
    QFontMetricsF fm(font_, const_cast<Canvas*>(this));
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    return std::abs(fm.height() * lines * scaleYPerPixel());
}

void Canvas::print(const QString& text, bool newline) {
    const QFontMetricsF fm(font_, this);
    // The text's advance only where it is needed (shaping it costs as much
    // as drawing it): for the back colour behind it and for the trailing ";".
    const bool needsAdvance = !fontTransparent_ || !newline;
    const double advance = needsAdvance ? fm.horizontalAdvance(text) : 0;
    // One line of plain characters is laid out once and kept; the same
    // glyphs at the same places as drawText puts them.
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
    const QStaticText* laidOut = nullptr;
    if (plain) {
        if (printedFont_ != font_ || printed_.size() > 512) {
            printed_.clear();
            printedFont_ = font_;
        }
        auto it = printed_.find(text);
        if (it == printed_.end()) {
            QStaticText st(text);
            st.setTextFormat(Qt::PlainText);
            it = printed_.insert(text, st);
        }
        laidOut = &it.value();
    }
    drawOnImage([&](QPainter& p) {
        const QPointF at = toPixels(currentX_, currentY_);
        p.setFont(font_);
        if (!fontTransparent_) p.fillRect(QRectF(at, QSizeF(advance, fm.height())), back_);
        p.setPen(fore_);
        if (laidOut) p.drawStaticText(at, *laidOut);
        else p.drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
    });
    if (newline) {
        currentX_ = scaleLeft_;
        currentY_ += fm.height() * scaleYPerPixel();
    } else {
        currentX_ += advance * scaleXPerPixel();
    }
}

void Canvas::paintPicture(const QPixmap& pm, double x, double y, double width, double height) {
    if (pm.isNull()) return;
    drawOnImage([&](QPainter& p) {
        const QPointF a = toPixels(x, y);
        if (width <= 0 || height <= 0) {
            p.drawPixmap(a, pm);
        } else {
            const QPointF b = toPixels(x + width, y + height);
            p.drawPixmap(QRectF(a, b).normalized(), pm, QRectF(pm.rect()));
        }
    });
}

void Canvas::putOpaqueImage(const QImage& picture) {
    const bool fresh = ensureImage();
    if (fresh || drawMode_ != 13 || picture.size() != image_.size() ||
        picture.devicePixelRatio() != image_.devicePixelRatio() ||
        picture.format() != QImage::Format_ARGB32_Premultiplied) {
        paintPicture(QPixmap::fromImage(picture), scaleLeft_, scaleTop_);
        return;
    }
    endPainter();
    image_ = picture;
    drawn(QRectF());
}

// --- widget ------------------------------------------------------------------

void Canvas::paintEvent(QPaintEvent*) {
    endPainter();
    ensureImage();
    QPainter p(this);
    if (borderStyle_ == 1) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(64, 64, 64));
        p.drawLine(1, 1, width() - 2, 1);
        p.drawLine(1, 1, 1, height() - 2);
        p.setPen(Qt::white);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
    p.drawImage(clientRect().topLeft(), image_);
}

void Canvas::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ensureImage();
}

void Canvas::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    if (onMouseDown) {
        const QPointF s = fromPixels(e->position() - clientRect().topLeft());
        onMouseDown(vbButton(e->button()), vbShift(e->modifiers()), s.x(), s.y());
    }
}

void Canvas::mouseMoveEvent(QMouseEvent* e) {
    if (onMouseMove) {
        const QPointF s = fromPixels(e->position() - clientRect().topLeft());
        onMouseMove(vbButton(e->buttons()), vbShift(e->modifiers()), s.x(), s.y());
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<Canvas> self(this);
    if (onMouseUp) {
        const QPointF s = fromPixels(e->position() - clientRect().topLeft());
        onMouseUp(vbButton(e->button()), vbShift(e->modifiers()), s.x(), s.y());
    }
    if (!self) return;
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (!click) return;
    if (onClick) onClick();
    if (self) emit clickedSignal();
}

void Canvas::mouseDoubleClickEvent(QMouseEvent*) {
    if (onDblClick) onDblClick();
}

}  // namespace lab
