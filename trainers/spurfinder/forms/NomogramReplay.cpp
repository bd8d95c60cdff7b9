#include "trainers/spurfinder/forms/NomogramReplay.h"

#include "platform/ui/BatchedReplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/ThinPenLines.h"
#include "platform/ui/VbColor.h"
#include "trainers/spurfinder/forms/KeptReplay.h"
#include "trainers/spurfinder/model/WorkerPool.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace spurfinder {

namespace {

// Scale units to client pixels as the box maps them (Canvas::toPixels).
struct Mapping {
    explicit Mapping(const lab::Canvas& c)
        : left(c.scaleLeft()), top(c.scaleTop()), width(c.scaleWidth()), height(c.scaleHeight()),
          client(c.clientRect().size())
    {
    }
    double x(double v) const { return width == 0 ? 0 : (v - left) / width * client.width(); }
    double y(double v) const { return height == 0 ? 0 : (v - top) / height * client.height(); }
    double left, top, width, height;
    QSize client;
};

// The lines `ids` of `lines` on a transparent layer; `column`: the client
// pixel column of each step (-1 outside the box).  `shared`: the layer's
// pixels, at a pixel ratio of 1: the polylines' pixels are set straight
// (lab::ThinPenLines, the pixels QPainter sets for that pen), and several
// parts may paint the one layer at once.
void paintPart(QImage& layer, const NomogramLines& lines, const Mapping& map, const std::vector<double>& xs,
               const std::vector<int>& column, const QColor& color, const std::vector<std::size_t>& ids,
               uchar* shared = nullptr)
{
    const QSize size = map.client.expandedTo(QSize(1, 1));
    const int ratio = int(layer.devicePixelRatio());
    std::vector<QPoint> dots;
    // Steps [from, to) outside the band, each a point of its own at `row`.
    struct EdgeRun {
        int row;
        std::size_t from, to;
    };
    std::vector<EdgeRun> runs;
    {
        std::optional<QPainter> p;
        std::optional<lab::ThinPenLines> thin;
        if (shared) {
            thin.emplace(reinterpret_cast<QRgb*>(shared), layer.bytesPerLine() / 4, layer.width(),
                         layer.height(), color.rgba(), true);
        } else {
            p.emplace(&layer);
            // The box's polyline: a round pen of width 1, round joins; at a
            // ratio other than 1 half a pixel right and down.
            QPen pen(color, 1);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            if (layer.devicePixelRatio() != 1) p->translate(0.5, 0.5);
            p->setPen(pen);
            p->setBrush(Qt::NoBrush);
        }
        const std::size_t K = lines.steps();
        QPolygonF item;
        item.reserve(qsizetype(K) + 1);
        const auto dot = [&](double px, double py) {
            const double fx = std::floor(px), fy = std::floor(py);
            if (fx >= 0 && fy >= 0 && fx < size.width() && fy < size.height()) dots.emplace_back(int(fx), int(fy));
        };
        for (std::size_t i : ids) {
            const NomogramLines::Line& l = lines.lines[i];
            const float* y = lines.y.data() + l.first;
            const std::uint8_t* outside = lines.outside.data() + l.first;
            const double edgeY = map.y(l.edgeY);
            const double edgeRow = std::floor(edgeY);
            const bool edgeShown = edgeRow >= 0 && edgeRow < size.height();
            // The item ends: a polyline, or a point (the line's first
            // point anywhere, a step outside the band at the edge).
            bool first = true;
            const auto end = [&] {
                if (item.size() >= 2) {
                    if (thin) thin->polyline(item.constData(), item.size());
                    else p->drawPolyline(item);
                }
                else if (first || edgeShown) dot(item[0].x(), item[0].y());
                first = false;
            };
            item.clear();
            item.append(QPointF(map.x(lines.left), map.y(l.startY)));
            for (std::size_t k = 0; k < K;) {
                if (!outside[k]) {
                    item.append(QPointF(xs[k], map.y(y[k])));
                    ++k;
                    continue;
                }
                // Steps k .. e - 1 outside: each begins an item; all but the
                // last are single points.
                const void* in = std::memchr(outside + k, 0, K - k);
                const std::size_t e = in ? std::size_t(static_cast<const std::uint8_t*>(in) - outside) : K;
                end();
                if (edgeShown && e - 1 > k) runs.push_back({int(edgeRow), k, e - 1});
                item.clear();
                item.append(QPointF(xs[e - 1], edgeY));
                k = e;
            }
            end();
        }
    }
    const QRgb rgb = color.rgba();
    uchar* bits = shared ? shared : layer.bits();
    const qsizetype stride = layer.bytesPerLine();
    const auto set = [&](int x, int y) {
        for (int dy = 0; dy < ratio; ++dy) {
            auto* out = reinterpret_cast<QRgb*>(bits + (y * ratio + dy) * stride) + x * ratio;
            for (int dx = 0; dx < ratio; ++dx) std::atomic_ref<QRgb>(out[dx]).store(rgb, std::memory_order_relaxed);
        }
    };
    for (const QPoint& d : dots) set(d.x(), d.y());
    for (const EdgeRun& r : runs)
        for (std::size_t k = r.from; k < r.to; ++k)
            if (column[k] >= 0) set(column[k], r.row);
}

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));

// into[x] |= from[x] for `count` bytes, sixteen at a time.
void orInto(uchar* into, const uchar* from, qsizetype count)
{
    qsizetype x = 0;
    for (; x + 16 <= count; x += 16) {
        Bytes16 a, b;
        std::memcpy(&a, into + x, sizeof a);
        std::memcpy(&b, from + x, sizeof b);
        a |= b;
        std::memcpy(into + x, &a, sizeof a);
    }
    for (; x < count; ++x) into[x] |= from[x];
}

using Pixels4 = std::uint32_t __attribute__((vector_size(16)));

// into[x] = from[x] where into[x] is 0, for `bytes` bytes of 32-bit pixels.
void fillUnset(uchar* into, const uchar* from, qsizetype bytes)
{
    qsizetype x = 0;
    for (; x + 16 <= bytes; x += 16) {
        Pixels4 a, b;
        std::memcpy(&a, into + x, sizeof a);
        std::memcpy(&b, from + x, sizeof b);
        a |= b & Pixels4(a == 0);
        std::memcpy(into + x, &a, sizeof a);
    }
    for (; x + 4 <= bytes; x += 4) {
        QRgb a, b;
        std::memcpy(&a, into + x, sizeof a);
        std::memcpy(&b, from + x, sizeof b);
        if (a == 0) std::memcpy(into + x, &b, sizeof b);
    }
}

}  // namespace

void LayerRows::clear(std::size_t band, std::size_t bands) const
{
    const int r0 = int(rows * band / bands), r1 = int(rows * (band + 1) / bands);
    std::memset(bits + r0 * stride, 0, std::size_t((r1 - r0) * stride));
}

LayerRows prepareLinesLayer(const lab::Canvas* canvas, std::vector<QImage>& kept)
{
    if (canvas->devicePixelRatioF() != 1) return {};
    const QSize device = canvas->clientRect().size().expandedTo(QSize(1, 1));
    if (kept.empty()) kept.resize(1);
    QImage& layer = kept[0];
    if (layer.size() != device || layer.format() != QImage::Format_ARGB32_Premultiplied)
        layer = QImage(device, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(1);
    return {layer.bits(), layer.bytesPerLine(), layer.height()};
}

void drawNomogramLines(lab::Canvas* canvas, const NomogramLines& lines, WorkerPool* pool, std::vector<QImage>* kept,
                       bool cleared, const std::function<void()>& alongside)
{
    if (lines.lines.empty()) {
        if (alongside) alongside();
        return;
    }
    const qreal dpr = canvas->devicePixelRatioF();
    const int ratio = int(dpr);
    const Mapping map(*canvas);
    const QPointF probe = canvas->toPixels(lines.left, lines.lines.front().startY);
    const bool sameMapping = probe == QPointF(map.x(lines.left), map.y(lines.lines.front().startY));
    const QColor color = lines.color == lab::kForeColor ? canvas->foreColor() : lab::qbColor(lines.color);
    if (canvas->drawMode() != 13 || canvas->drawStyle() != 0 || dpr != ratio || ratio < 1 ||
        canvas->image().devicePixelRatio() != dpr || !sameMapping || color.alpha() != 255) {
        Drawing items;
        lines.appendItems(items);
        lab::drawPictureBatched(canvas, items);
        if (alongside) alongside();
        return;
    }
    const std::size_t K = lines.steps();
    std::vector<double> xs(K);
    std::vector<int> column(K);
    for (std::size_t k = 0; k < K; ++k) {
        xs[k] = map.x(lines.x[k]);
        const double fx = std::floor(xs[k]);
        column[k] = fx >= 0 && fx < map.client.expandedTo(QSize(1, 1)).width() ? int(fx) : -1;
    }

    const QSize device = map.client.expandedTo(QSize(1, 1)) * ratio;
    // A layer of its own costs a fill and a merge: one per 5000 points.
    // At a ratio of 1 the parts share one layer: more parts than threads, so
    // a thread held back leaves less undone.
    const std::size_t perThread = ratio == 1 ? 3 : 1;
    const std::size_t most = pool ? std::min(pool->threads() * perThread, lines.lines.size()) : 1;
    const std::size_t parts = std::clamp<std::size_t>(lines.y.size() / (5000 / perThread), 1, most);
    // Lines to the part with the fewest points inside the band so far, the
    // longest first: the polylines are what takes the time.
    std::vector<std::vector<std::size_t>> ids(parts);
    {
        std::vector<std::size_t> order(lines.lines.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return lines.lines[a].inBand > lines.lines[b].inBand; });
        std::vector<std::size_t> load(parts);
        for (std::size_t i : order) {
            const std::size_t j = std::size_t(std::min_element(load.begin(), load.end()) - load.begin());
            ids[j].push_back(i);
            load[j] += lines.lines[i].inBand + 1;
        }
    }
    std::vector<QImage> local;
    std::vector<QImage>& layers = kept ? *kept : local;
    layers.resize(std::max<std::size_t>(layers.size(), ratio == 1 ? 1 : parts));
    if (ratio == 1) {
        // One layer for all parts: each pixel set is set to the one colour.
        QImage& layer = layers[0];
        const bool ready = cleared && layer.size() == device && layer.format() == QImage::Format_ARGB32_Premultiplied;
        if (layer.size() != device || layer.format() != QImage::Format_ARGB32_Premultiplied)
            layer = QImage(device, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(dpr);
        uchar* bits = layer.bits();
        const LayerRows rows{bits, layer.bytesPerLine(), layer.height()};
        const auto clear = [&](std::size_t j) { rows.clear(j, parts); };
        const auto paint = [&](std::size_t j) { paintPart(layer, lines, map, xs, column, color, ids[j], bits); };
        if (parts > 1) {
            if (!ready) pool->run(parts, clear);
            pool->run(parts, paint, alongside);
        } else {
            if (!ready) clear(0);
            paint(0);
            if (alongside) alongside();
        }
    } else {
        const auto paint = [&](std::size_t j) {
            QImage& layer = layers[j];
            if (layer.size() != device || layer.format() != QImage::Format_ARGB32_Premultiplied)
                layer = QImage(device, QImage::Format_ARGB32_Premultiplied);
            layer.setDevicePixelRatio(dpr);
            layer.fill(Qt::transparent);
            paintPart(layer, lines, map, xs, column, color, ids[j]);
        };
        if (parts > 1) {
            pool->run(parts, paint, alongside);
        } else {
            paint(0);
            if (alongside) alongside();
        }
        // A pixel of a layer is transparent or the colour: the layers' union is
        // their bitwise or.
        if (parts > 1) {
            const int rows = device.height();
            uchar* into = layers[0].bits();
            const qsizetype stride = layers[0].bytesPerLine();
            const auto merge = [&](std::size_t j) {
                const int r0 = int(rows * j / parts), r1 = int(rows * (j + 1) / parts);
                for (std::size_t l = 1; l < parts; ++l)
                    orInto(into + r0 * stride, layers[l].constBits() + r0 * stride, (r1 - r0) * stride);
            };
            pool->run(parts, merge);
        }
    }
    canvas->setDrawWidth(1);
    bool merged = false;
    if (ratio == 1) {
        QImage base = canvas->image();
        if (base.size() == device && base.format() == QImage::Format_ARGB32_Premultiplied &&
            base.devicePixelRatio() == dpr && base.bytesPerLine() == layers[0].bytesPerLine()) {
            // The layer laid on the box: its pixels are transparent or the
            // opaque colour, so each pixel is the layer's where it is set and
            // the box's elsewhere.
            uchar* into = layers[0].bits();
            const uchar* under = base.constBits();
            const qsizetype stride = base.bytesPerLine();
            const int rows = device.height();
            const auto merge = [&](std::size_t j) {
                const int r0 = int(rows * j / parts), r1 = int(rows * (j + 1) / parts);
                fillUnset(into + r0 * stride, under + r0 * stride, (r1 - r0) * stride);
            };
            if (parts > 1) pool->run(parts, merge);
            else merge(0);
            canvas->putOpaqueImage(layers[0]);
            // The layer is the box's picture now; the one it replaced, when
            // nothing else holds it, is the next layer.
            layers[0] = base.isDetached() ? std::move(base) : QImage();
            merged = true;
        }
    }
    if (!merged)
        canvas->paintPicture(QPixmap::fromImage(std::move(layers[0])), canvas->scaleLeft(), canvas->scaleTop());
    const NomogramLines::Line& last = lines.lines.back();
    canvas->setCurrentX(K ? lines.x[K - 1] : lines.left);
    canvas->setCurrentY(K ? lines.y[last.first + K - 1] : last.startY);
}

void drawNomogram(lab::Canvas* canvas, const CompactNomogram& nomogram, WorkerPool* pool, std::vector<QImage>* kept)
{
    lab::drawPicture(canvas, nomogram.grid);
    drawNomogramLines(canvas, nomogram.lines, pool, kept);
    lab::drawPicture(canvas, nomogram.intermediate);
}

CompactNomogram buildAndDrawNomogram(lab::Canvas* canvas, SpurState& s, int pictureWidth, int pictureHeight,
                                     double fontSize, WorkerPool& pool, NomogramLines spare,
                                     std::vector<QImage>* kept,
                                     const std::function<void(const CompactNomogram&)>& whilePainting,
                                     KeptReplay* grids)
{
    std::vector<QImage> local;
    std::vector<QImage>& layers = kept ? *kept : local;
    const LayerRows layer = prepareLinesLayer(canvas, layers);
    const std::size_t bands = layer.bits ? pool.threads() : 0;
    const NomogramSideWork side{bands, [&](std::size_t j) { layer.clear(j, bands); },
                                [&](const Drawing& grid) {
                                    if (grids) grids->draw(canvas, grid);
                                    else lab::drawPicture(canvas, grid);
                                }};
    CompactNomogram pic = BuildCompactNomogram(s, pictureWidth, pictureHeight, fontSize, &pool, std::move(spare), &side);
    drawNomogramLines(canvas, pic.lines, &pool, &layers, layer.bits != nullptr, [&] {
        if (whilePainting) whilePainting(pic);
    });
    lab::drawPicture(canvas, pic.intermediate);
    return pic;
}

}  // namespace spurfinder
