#include "trainers/twoportmodel/forms/PlotPainter.h"

#include <QFontInfo>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/ChunkedRun.h"
#include "platform/ui/BatchedReplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/VbColor.h"

namespace twoportmodel {

namespace {

// x·a/255 per channel, rounded as Qt's raster engine rounds it.
inline QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

constexpr double kPlaceSteps = 4294967296.0;  // 2^32 places within a pixel

int wholeRatio(const QImage& image)
{
    const qreal r = image.devicePixelRatio();
    return r >= 1 && r == std::floor(r) && r <= 8 ? int(r) : 0;
}

QColor colorOn(const lab::Canvas* canvas, int color)
{
    return color == lab::kForeColor ? canvas->foreColor() : lab::qbColor(color);
}

bool sameItem(const lab::DrawItem& a, const lab::DrawItem& b)
{
    if (a.index() != b.index()) return false;
    if (const auto* l = std::get_if<lab::DrawLine>(&a)) {
        const auto& m = std::get<lab::DrawLine>(b);
        return l->x1 == m.x1 && l->y1 == m.y1 && l->x2 == m.x2 && l->y2 == m.y2 && l->color == m.color &&
               l->width == m.width;
    }
    if (const auto* t = std::get_if<lab::DrawText>(&a)) {
        const auto& u = std::get<lab::DrawText>(b);
        return t->x == u.x && t->y == u.y && t->text == u.text && t->color == u.color && t->fontSize == u.fontSize;
    }
    if (const auto* p = std::get_if<lab::DrawPoint>(&a)) {
        const auto& q = std::get<lab::DrawPoint>(b);
        return p->x == q.x && p->y == q.y && p->color == q.color && p->width == q.width;
    }
    if (const auto* p = std::get_if<lab::DrawLineTo>(&a)) {
        const auto& q = std::get<lab::DrawLineTo>(b);
        return p->x == q.x && p->y == q.y && p->color == q.color && p->width == q.width;
    }
    const auto& p = std::get<lab::DrawPolyline>(a);
    const auto& q = std::get<lab::DrawPolyline>(b);
    return p.points == q.points && p.color == q.color && p.width == q.width;
}

// A grid that leaves the box's colour and font as they were (texts in the
// fore colour at the box's size) can be kept as a picture.
bool keepable(const lab::DrawItem* first, const lab::DrawItem* last)
{
    return std::all_of(first, last, [](const lab::DrawItem& item) {
        const auto* t = std::get_if<lab::DrawText>(&item);
        return !t || (t->color == lab::kForeColor && t->fontSize <= 0);
    });
}

// A copy of the image's pixels, bands of rows copied side by side.
QImage copied(const QImage& from)
{
    QImage to(from.size(), from.format());
    if (to.isNull() || to.bytesPerLine() != from.bytesPerLine()) return from.copy();
    to.setDevicePixelRatio(from.devicePixelRatio());
    to.setDotsPerMeterX(from.dotsPerMeterX());
    to.setDotsPerMeterY(from.dotsPerMeterY());
    to.setOffset(from.offset());
    const uchar* src = from.constBits();
    uchar* dst = to.bits();
    const std::size_t line = std::size_t(from.bytesPerLine()), rows = std::size_t(from.height());
    const std::size_t parts = rows >= 64 ? 4 : 1;
    lab::runParts(parts, [&](std::size_t k) {
        const auto r = lab::partRange(rows, parts, k);
        std::memcpy(dst + r.begin * line, src + r.begin * line, (r.end - r.begin) * line);
    });
    return to;
}

}  // namespace

std::size_t DotStamps::KeyHash::operator()(const Key& k) const
{
    // splitmix64 of the places, then the rest folded in.
    const auto mix = [](std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    };
    const std::uint64_t rest = std::uint64_t(k.colour) << 16 | std::uint64_t(k.width) << 8 | std::uint64_t(k.ratio);
    return std::size_t(mix(std::uint64_t(k.fx) * 0x9E3779B97F4A7C15ull ^ mix(std::uint64_t(k.fy) ^ rest)));
}

bool DotStamps::usable(const QImage& image, QRgb colour, int width)
{
    // Width 2 and below Qt paints a little differently at other places.
    return image.format() == QImage::Format_ARGB32_Premultiplied && wholeRatio(image) > 0 && usable(colour, width);
}

const DotStamps::Stamp& DotStamps::stamp(const Key& key)
{
    if (!slots_.empty()) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = KeyHash{}(key) & mask;; at = (at + 1) & mask) {
            const auto& [k, index] = slots_[at];
            if (index == 0) break;
            if (k == key) return stamps_[std::size_t(index - 1)];
        }
    }
    return make(key);
}

const DotStamps::Stamp& DotStamps::make(const Key& key)
{
    // Begun again beyond 8192 stamps or 4 M pixels (16 MB).
    if (full()) {
        stamps_.clear();
        slots_.clear();
        pixels_ = 0;
    }
    // Slots at most half full.
    if (2 * (stamps_.size() + 1) > slots_.size()) {
        slots_.assign(std::max<std::size_t>(1024, 2 * slots_.size()), {Key{}, 0});
        for (std::size_t n = 0; n < stamps_.size(); ++n) {
            const std::size_t mask = slots_.size() - 1;
            std::size_t at = KeyHash{}(stamps_[n].key) & mask;
            while (slots_[at].second != 0) at = (at + 1) & mask;
            slots_[at] = {stamps_[n].key, int(n + 1)};
        }
    }
    // The dot painted by Qt on a transparent image, its centre at the same
    // place within a pixel `margin` pixels from the corner.
    const int margin = key.width / 2 + 2;
    const int side = 2 * margin + 1;
    QImage image(QSize(side, side) * key.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(key.ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(key.colour));
        const QPointF centre(margin + double(key.fx) / kPlaceSteps, margin + double(key.fy) / kPlaceSteps);
        p.drawEllipse(centre, key.width / 2.0, key.width / 2.0);
    }
    // Kept as the smallest box holding every pixel the dot touches.
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    Stamp s;
    s.key = key;
    if (x1 >= 0) {
        s.left = x0 - margin * key.ratio;
        s.top = y0 - margin * key.ratio;
        s.width = x1 - x0 + 1;
        s.height = y1 - y0 + 1;
        s.pixels.reserve(std::size_t(s.width * s.height));
        for (int y = y0; y <= y1; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            s.pixels.insert(s.pixels.end(), line + x0, line + x1 + 1);
        }
        for (int r = 0; r < s.height; ++r) {
            for (int c = 0; c < s.width; ++c) {
                const QRgb v = s.pixels[std::size_t(r * s.width + c)];
                if (v == 0) continue;
                (v >= 0xff000000u ? s.whole : s.part).push_back({std::uint32_t(r) << 16 | std::uint32_t(c), v});
            }
        }
    }
    pixels_ += s.pixels.size();
    stamps_.push_back(std::move(s));
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = KeyHash{}(key) & mask;
    while (slots_[at].second != 0) at = (at + 1) & mask;
    slots_[at] = {key, int(stamps_.size())};
    return stamps_.back();
}

bool DotStamps::paint(QImage& image, QPointF centre, QRgb colour, int width)
{
    if (!usable(image, colour, width) || !std::isfinite(centre.x()) || !std::isfinite(centre.y())) return false;
    paintUsable(target(image), centre, colour, width);
    return true;
}

DotStamps::Target DotStamps::target(QImage& image)
{
    Target t;
    t.bits = image.bits();
    t.stride = image.bytesPerLine();
    t.width = image.width();
    t.height = image.height();
    t.ratio = wholeRatio(image);
    return t;
}

bool DotStamps::full() const { return stamps_.size() >= 8192 || pixels_ >= (std::size_t(1) << 22); }

bool DotStamps::place(const Target& image, QPointF centre, QRgb colour, int width, Placed& placed)
{
    const double cx = centre.x(), cy = centre.y();
    const int ratio = image.ratio;
    // A dot wholly beyond the picture leaves it as it is.
    const double reach = width / 2.0 + 2;
    const double w = double(image.width) / ratio, h = double(image.height) / ratio;
    if (!(cx + reach >= 0 && cy + reach >= 0 && cx - reach <= w && cy - reach <= h)) return false;
    const double px = std::floor(cx), py = std::floor(cy);
    int ix = int(px), iy = int(py);
    // The place rounded to the nearest step (the fractions are not negative).
    auto fx = std::int64_t((cx - px) * kPlaceSteps + 0.5);
    auto fy = std::int64_t((cy - py) * kPlaceSteps + 0.5);
    if (fx == std::int64_t(kPlaceSteps)) fx = 0, ++ix;
    if (fy == std::int64_t(kPlaceSteps)) fy = 0, ++iy;
    const Stamp& s = stamp(Key{ratio, width, colour, fx, fy});
    placed = {int(&s - stamps_.data()), ix * ratio + s.left, iy * ratio + s.top};
    return true;
}

void DotStamps::set(const Target& image, const Placed& placed, int firstRow, int endRow) const
{
    const Stamp& s = stamps_[std::size_t(placed.stamp)];
    const int left = placed.left, top = placed.top;
    if (left >= 0 && top >= firstRow && left + s.width <= image.width && top + s.height <= endRow) {
        // Wholly within: only the pixels the dot covers.
        uchar* const corner = image.bits + top * image.stride + qsizetype(left) * 4;
        const auto at = [&](std::uint32_t rc) {
            return reinterpret_cast<QRgb*>(corner + qsizetype(rc >> 16) * image.stride) + (rc & 0xffff);
        };
        for (const Stamp::Texel& t : s.whole) *at(t.at) = t.value;
        for (const Stamp::Texel& t : s.part) {
            QRgb* px = at(t.at);
            *px = t.value + byteMul(*px, 255 - qAlpha(t.value));
        }
        return;
    }
    const int from = std::max(0, -left), to = std::min(s.width, image.width - left);
    const int rowFrom = std::max(0, firstRow - top), rowEnd = std::min(s.height, endRow - top);
    for (int r = rowFrom; r < rowEnd; ++r) {
        auto* line = reinterpret_cast<QRgb*>(image.bits + (top + r) * image.stride) + left;
        const QRgb* src = s.pixels.data() + std::size_t(r * s.width);
        for (int c = from; c < to; ++c) {
            const QRgb v = src[c];
            if (v >= 0xff000000u) line[c] = v;
            else if (v != 0) line[c] = v + byteMul(line[c], 255 - qAlpha(v));
        }
    }
}

void DotStamps::paintUsable(const Target& image, QPointF centre, QRgb colour, int width)
{
    Placed placed;
    if (place(image, centre, colour, width, placed)) set(image, placed, 0, image.height);
}

void DotStamps::queue(const Target& image, QPointF centre, QRgb colour, int width)
{
    // The queued dots name their stamps by number: set them before the
    // stamps may begin again.
    if (full()) setQueued(image);
    Placed placed;
    if (place(image, centre, colour, width, placed)) queued_.push_back(placed);
}

void DotStamps::setQueued(const Target& image)
{
    if (queued_.empty()) return;
    // Each band of rows sets the rows within it of the dots that reach
    // into it, dot after dot: each pixel sees the dots in the order they
    // came.  The dots crowd along the curves, so there are more bands than
    // threads, handed out as they end.
    const int bands = queued_.size() < 256 || image.height < 64 ? 1 : 16;
    const int rowsPerBand = (image.height + bands - 1) / bands;
    if (bands == 1) {
        for (const Placed& p : queued_) set(image, p, 0, image.height);
    } else {
        inBand_.resize(std::size_t(bands));
        for (auto& b : inBand_) b.clear();
        for (std::size_t n = 0; n < queued_.size(); ++n) {
            const Placed& p = queued_[n];
            const int top = std::max(0, p.top);
            const int bottom = std::min(image.height, p.top + stamps_[std::size_t(p.stamp)].height);
            for (int b = top / rowsPerBand; b < bands && b * rowsPerBand < bottom; ++b)
                inBand_[std::size_t(b)].push_back(int(n));
        }
        lab::runParts(std::size_t(bands), [&](std::size_t k) {
            const int first = int(k) * rowsPerBand, end = std::min(image.height, first + rowsPerBand);
            for (const int n : inBand_[k]) set(image, queued_[std::size_t(n)], first, end);
        });
    }
    queued_.clear();
}

bool PlotPainter::sameGrid(const lab::Canvas* canvas, const lab::DrawItem* first, const lab::DrawItem* last) const
{
    const Grid& g = grid_;
    if (g.image.isNull() || std::size_t(last - first) != g.items.size()) return false;
    const QImage now = canvas->image();
    if (now.size() != g.size || now.devicePixelRatio() != g.ratio || canvas->backColor() != g.back ||
        canvas->foreColor() != g.fore || canvas->drawFont() != g.font || canvas->hasUserScale() != g.userScale ||
        canvas->drawStyle() != g.drawStyle || canvas->scaleLeft() != g.scale[0] || canvas->scaleTop() != g.scale[1] ||
        canvas->scaleWidth() != g.scale[2] || canvas->scaleHeight() != g.scale[3] ||
        QFontInfo(canvas->drawFont()).family() != g.family)
        return false;
    return std::equal(first, last, g.items.begin(), sameItem);
}

void PlotPainter::keepGrid(const lab::Canvas* canvas, const lab::DrawItem* first, const lab::DrawItem* last)
{
    Grid& g = grid_;
    g.items.assign(first, last);
    g.image = canvas->image();
    // Every alpha 255: the pixels of a row and-ed together, two at a time,
    // bands of rows side by side.
    g.opaque = g.image.format() == QImage::Format_ARGB32_Premultiplied;
    if (g.opaque) {
        const int width = g.image.width();
        const std::size_t height = std::size_t(g.image.height());
        const uchar* const bits = g.image.constBits();
        const qsizetype stride = g.image.bytesPerLine();
        constexpr std::uint64_t alphas = 0xff000000ff000000ull;
        const std::size_t parts = height >= 64 ? 4 : 1;
        bool bandOpaque[4] = {true, true, true, true};
        lab::runParts(parts, [&](std::size_t k) {
            const auto rows = lab::partRange(height, parts, k);
            for (std::size_t y = rows.begin; y < rows.end && bandOpaque[k]; ++y) {
                const uchar* line = bits + qsizetype(y) * stride;
                std::uint64_t a0 = alphas, a1 = alphas, a2 = alphas, a3 = alphas;
                int x = 0;
                for (; x + 8 <= width; x += 8) {
                    std::uint64_t v[4];
                    std::memcpy(v, line + 4 * x, sizeof v);
                    a0 &= v[0], a1 &= v[1], a2 &= v[2], a3 &= v[3];
                }
                std::uint64_t all = a0 & a1 & a2 & a3;
                for (; x < width; ++x) {
                    QRgb v;
                    std::memcpy(&v, line + 4 * x, sizeof v);
                    all &= 0x00ffffffffffffffull | std::uint64_t(v) << 32;
                }
                bandOpaque[k] = (all & alphas) == alphas;
            }
        });
        g.opaque = bandOpaque[0] && bandOpaque[1] && bandOpaque[2] && bandOpaque[3];
    }
    g.size = g.image.size();
    g.ratio = g.image.devicePixelRatio();
    g.back = canvas->backColor();
    g.fore = canvas->foreColor();
    g.font = canvas->drawFont();
    g.family = QFontInfo(g.font).family();
    g.userScale = canvas->hasUserScale();
    g.drawStyle = canvas->drawStyle();
    g.scale[0] = canvas->scaleLeft();
    g.scale[1] = canvas->scaleTop();
    g.scale[2] = canvas->scaleWidth();
    g.scale[3] = canvas->scaleHeight();
    g.currentX = canvas->currentX();
    g.currentY = canvas->currentY();
    g.drawWidth = canvas->drawWidth();
}

void PlotPainter::draw(lab::Canvas* canvas, const lab::Drawing& plot)
{
    const bool plain = [&] {
        // (The box's picture not held on to: drawing on it would copy it.)
        const QImage now = canvas->image();
        return canvas->drawMode() != 13 || canvas->backColor().alpha() != 255 || canvas->hasPicture() ||
               canvas->fastWidePen() || canvas->currentX() != 0 || canvas->currentY() != 0 || wholeRatio(now) == 0 ||
               now.format() != QImage::Format_ARGB32_Premultiplied;
    }();
    if (plain) {
        lab::drawPictureBatched(canvas, plot);
        return;
    }
    // Colours as the box gives them (the fore colour read again after items
    // the box draws itself), palette colours looked up once.
    QRgb palette[16];
    for (int k = 0; k < 16; ++k) palette[k] = lab::qbColor(k).rgba();
    QRgb fore = canvas->foreColor().rgba();
    const auto rgbaOf = [&](int color) {
        return color == lab::kForeColor ? fore : color >= 0 && color < 16 ? palette[color] : lab::qbColor(color).rgba();
    };
    // Canvas::toPixels with the box's scale read once (the scale stays).
    const double left = canvas->scaleLeft(), top = canvas->scaleTop();
    const double sw = canvas->scaleWidth(), sh = canvas->scaleHeight();
    const QRect client = canvas->clientRect();
    const auto toPixels = [&](double x, double y) {
        return QPointF(sw == 0 ? 0 : (x - left) / sw * client.width(), sh == 0 ? 0 : (y - top) / sh * client.height());
    };

    const lab::DrawItem* at = plot.data();
    const lab::DrawItem* const end = at + plot.size();
    const auto dot = [&](const lab::DrawItem& item) {
        const auto* p = std::get_if<lab::DrawPoint>(&item);
        return p && DotStamps::usable(rgbaOf(p->color), p->width) ? p : nullptr;
    };
    const lab::DrawItem* const gridEnd = std::find_if(at, end, dot);

    // What the box is to show, while it is painted here rather than on the
    // box; the box state the items drawn so far leave (drawWidth, current point).
    QImage work;
    DotStamps::Target target;  // the pixels of work, once it is painted on
    bool pending = false;
    // The picture under the dots is opaque and stays so (opaque dots, drawn over).
    bool opaque = false;
    // The box's image opaque: so it stays while the box draws over it in
    // the copy mode.
    bool boxOpaque = false;
    int width = canvas->drawWidth();
    double lastX = 0, lastY = 0;
    const auto show = [&] {
        if (!pending) return;
        if (target.bits) stamps_.setQueued(target);
        canvas->setDrawWidth(1);
        // Opaque, it becomes the box's image as it is (the pixels a copy of
        // it leaves); else drawn over the box as it is (what the search for
        // transparent pixels finds).
        if (opaque) canvas->putOpaqueImage(work);
        else
            canvas->paintPicture(QPixmap::fromImage(std::move(work), Qt::NoOpaqueDetection), canvas->scaleLeft(),
                                 canvas->scaleTop());
        boxOpaque = opaque;
        work = QImage();
        target = {};
        canvas->setDrawWidth(width);
        canvas->setCurrentX(lastX);
        canvas->setCurrentY(lastY);
        pending = false;
    };

    const bool keep = keepable(at, gridEnd);
    if (keep && sameGrid(canvas, at, gridEnd)) {
        work = grid_.image;
        opaque = grid_.opaque;
        pending = true;
        width = grid_.drawWidth;
        lastX = grid_.currentX;
        lastY = grid_.currentY;
    } else {
        lab::drawPicture(canvas, at, gridEnd);
        fore = canvas->foreColor().rgba();
        if (keep) {
            keepGrid(canvas, at, gridEnd);
            boxOpaque = grid_.opaque;
        }
    }
    at = gridEnd;

    while (at != end) {
        if (const lab::DrawPoint* p = dot(*at)) {
            if (!pending) {
                work = canvas->image();
                opaque = boxOpaque;
                // The box holds the kept grid (as opaque, of the same size)
                // while the dots are set on its image, which is then no
                // longer shared and need not be copied.
                const QImage& g = grid_.image;
                if (opaque && grid_.opaque && !g.isNull() && g.cacheKey() != work.cacheKey() &&
                    g.size() == work.size() && g.devicePixelRatio() == work.devicePixelRatio() &&
                    g.format() == work.format())
                    canvas->putOpaqueImage(g);
                pending = true;
            }
            const QPointF centre = toPixels(p->x, p->y);
            if (std::isfinite(centre.x()) && std::isfinite(centre.y())) {
                if (!target.bits) {
                    if (!work.isDetached()) work = copied(work);
                    target = DotStamps::target(work);
                }
                stamps_.queue(target, centre, rgbaOf(p->color), p->width);
            } else {
                // Beyond the stamps: the dot as the box paints it.
                show();
                canvas->setDrawWidth(p->width);
                canvas->pset(p->x, p->y, colorOn(canvas, p->color));
            }
            width = p->width;
            lastX = p->x;
            lastY = p->y;
            ++at;
            continue;
        }
        show();
        const lab::DrawItem* next = std::find_if(at, end, dot);
        lab::drawPicture(canvas, at, next);
        fore = canvas->foreColor().rgba();
        at = next;
    }
    show();
}

}  // namespace twoportmodel
