#include "trainers/spurfinder/forms/NomogramReplay.h"

#include "platform/ui/BatchedReplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/ThinPenLines.h"
#include "platform/ui/VbColor.h"
#include "trainers/spurfinder/model/WorkerPool.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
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

}  // namespace

void drawNomogramLines(lab::Canvas* canvas, const NomogramLines& lines, WorkerPool* pool, std::vector<QImage>* kept)
{
    if (lines.lines.empty()) return;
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
    const std::size_t most = pool ? std::min(pool->threads(), lines.lines.size()) : 1;
    const std::size_t parts = std::clamp<std::size_t>(lines.y.size() / 5000, 1, most);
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
        if (layer.size() != device || layer.format() != QImage::Format_ARGB32_Premultiplied)
            layer = QImage(device, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(dpr);
        uchar* bits = layer.bits();
        const qsizetype stride = layer.bytesPerLine();
        const int rows = device.height();
        const auto clear = [&](std::size_t j) {
            const int r0 = int(rows * j / parts), r1 = int(rows * (j + 1) / parts);
            std::memset(bits + r0 * stride, 0, std::size_t((r1 - r0) * stride));
        };
        const auto paint = [&](std::size_t j) { paintPart(layer, lines, map, xs, column, color, ids[j], bits); };
        if (parts > 1) {
            pool->run(parts, clear);
            pool->run(parts, paint);
        } else {
            clear(0);
            paint(0);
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
        if (parts > 1) pool->run(parts, paint);
        else paint(0);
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

}  // namespace spurfinder
