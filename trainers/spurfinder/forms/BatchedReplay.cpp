/*
 * Walks a drawing list once and splits it into runs of thin polylines of one colour and everything
 * else. Items that gain nothing from batching collect in a pending list, which goes to
 * lab::drawPicture just before the next batched run and once more at the end, so the list order
 * survives. A batched run has its longer lines drawn directly and its single points put on a
 * transparent layer that is painted over them.
 */
#include "trainers/spurfinder/forms/BatchedReplay.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/VbColor.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <QPolygonF>

#include <cmath>
#include <memory>

namespace spurfinder {

namespace {

// Null for other item kinds, other widths and empty polylines; the run code relies on this when it
// takes points.back().
const lab::DrawPolyline* thinPolyline(const lab::DrawItem& item)
{
    const auto* p = std::get_if<lab::DrawPolyline>(&item);
    return p && p->width == 1 && !p->points.empty() ? p : nullptr;
}

}  // namespace

void drawPictureBatched(lab::Canvas* canvas, const lab::Drawing& drawing)
{
    std::size_t i = 0;
    lab::Drawing pending;
    while (i < drawing.size()) {
        const lab::DrawPolyline* first = thinPolyline(drawing[i]);
        std::size_t end = i + 1;
        if (first)
            while (end < drawing.size()) {
                const lab::DrawPolyline* p = thinPolyline(drawing[end]);
                if (!p || p->color != first->color) break;
                ++end;
            }
        std::size_t points = 0;
        for (std::size_t k = i; first && k < end; ++k)
            points += std::get<lab::DrawPolyline>(drawing[k]).points.size() == 1;
        // A run with fewer than two single points joins pending. For a text, a red point and two
        // blue points, the text and red point wait, then are flushed before the blue layer.
        if (!first || points < 2) {
            for (std::size_t k = i; k < end; ++k) pending.push_back(drawing[k]);
            i = end;
            continue;
        }
        // What came before the run, as it was.
        lab::drawPicture(canvas, pending);
        pending.clear();
        // The run's longer lines as drawPicture draws them, then its points in one layer.
        const lab::DrawPolyline* last = nullptr;
        const QColor color = first->color == lab::kForeColor ? canvas->foreColor() : lab::qbColor(first->color);
        for (std::size_t k = i; k < end; ++k) {
            const auto& p = std::get<lab::DrawPolyline>(drawing[k]);
            last = &p;
            if (p.points.size() < 2) continue;
            QPolygonF line(qsizetype(p.points.size()));
            QPointF* out = line.data();
            for (const auto& [x, y] : p.points) *out++ = QPointF(x, y);
            canvas->setDrawWidth(p.width);
            canvas->polyline(line, color, p.width);
        }
        const qreal dpr = canvas->devicePixelRatioF();
        const QSize size = canvas->clientRect().size().expandedTo(QSize(1, 1));
        QImage layer(size * dpr, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(dpr);
        layer.fill(Qt::transparent);
        // A one-pixel fill at whole logical pixels covers whole device pixels
        // when the ratio is whole: set them directly; else as pset fills.
        const int whole = int(dpr);
        // A ratio of 2 gives whole = 2 and direct writes; 1.5 truncates to 1, differs, and goes
        // through the painter.
        const bool direct = dpr == whole && whole >= 1;
        const QRgb rgb = color.rgba();
        std::unique_ptr<QPainter> painter;
        if (!direct) painter = std::make_unique<QPainter>(&layer);
        for (std::size_t k = i; k < end; ++k) {
            const auto& line = std::get<lab::DrawPolyline>(drawing[k]);
            if (line.points.size() != 1) continue;
            const QPointF at = canvas->toPixels(line.points[0].first, line.points[0].second);
            const double fx = std::floor(at.x()), fy = std::floor(at.y());
            if (!direct) {
                painter->fillRect(QRectF(fx, fy, 1, 1), color);
                continue;
            }
            // Direct writes are not clipped as painter fills are, so points outside the layer must
            // be dropped here; the negated test also drops NaN. At ratio 2 the logical pixel (3,
            // 5) fills columns 6 to 7 of rows 10 to 11.
            if (!(fx >= 0 && fy >= 0 && fx < size.width() && fy < size.height())) continue;
            const int x0 = int(fx) * whole, y0 = int(fy) * whole;
            for (int y = y0; y < y0 + whole; ++y) {
                auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
                for (int x = x0; x < x0 + whole; ++x) row[x] = rgb;
            }
        }
        // Painting on the layer must have ended before the layer is converted to a pixmap.
        painter.reset();
        canvas->setDrawWidth(1);
        canvas->paintPicture(QPixmap::fromImage(layer), canvas->scaleLeft(), canvas->scaleTop());
        // Where the last item of the run leaves the current point.
        canvas->setCurrentX(last->points.back().first);
        canvas->setCurrentY(last->points.back().second);
        i = end;
    }
    lab::drawPicture(canvas, pending);
}

}  // namespace spurfinder
