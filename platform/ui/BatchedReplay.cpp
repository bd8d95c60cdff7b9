/*
 * Replays a drawing list by scanning it for long runs of dots and painting each such run as one
 * image instead of item by item. drawPictureBatched keeps two positions, the item being looked at
 * and the first item not yet drawn. When a run qualifies, the waiting items go through drawPicture
 * first, then the run is painted, so the list's order holds between runs. Both run painters finish
 * by setting the draw width and current position from the run's last item, because pasting an
 * image leaves neither as that item would.
 */
#include "platform/ui/BatchedReplay.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/VbColor.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>
#include <memory>

namespace lab {

namespace {

// A batched run costs an image the size of the box however few dots it holds, so shorter runs stay
// with drawPicture.
constexpr std::size_t kShortestRun = 16;

QColor colorOn(const Canvas* canvas, int color) { return color == kForeColor ? canvas->foreColor() : qbColor(color); }

// An empty polyline is refused here, which is what lets drawThinRun call points.back() on the
// run's last item unchecked.
const DrawPolyline* thinPolyline(const DrawItem& item)
{
    const auto* p = std::get_if<DrawPolyline>(&item);
    return p && p->width == 1 && !p->points.empty() ? p : nullptr;
}

// Items [i, end) as drawPicture draws them.
void drawItems(Canvas* canvas, const Drawing& drawing, std::size_t i, std::size_t end)
{
    // The whole list is passed on as it is; a part has to be copied into a Drawing of its own.
    if (i == 0 && end == drawing.size()) {
        drawPicture(canvas, drawing);
        return;
    }
    if (i >= end) return;
    const Drawing part(drawing.begin() + std::ptrdiff_t(i), drawing.begin() + std::ptrdiff_t(end));
    drawPicture(canvas, part);
}

// A run of thin one-colour polylines [i, end) holding single points.
void drawThinRun(Canvas* canvas, const Drawing& drawing, std::size_t i, std::size_t end)
{
    const auto& first = std::get<DrawPolyline>(drawing[i]);
    const QColor color = colorOn(canvas, first.color);
    const DrawPolyline* last = nullptr;
    for (std::size_t k = i; k < end; ++k) {
        const auto& p = std::get<DrawPolyline>(drawing[k]);
        last = &p;
        // Single points wait for the layer below, but last has already noted them, since the final
        // position may come from one.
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
    // when the ratio is whole: set them directly; else as the box's fills.
    const int whole = int(dpr);
    // At ratio 2 a dot becomes a 2 by 2 block of device pixels; at 1.5 whole is 1, the comparison
    // fails and the painter does the fills.
    const bool direct = dpr == whole && whole >= 1;
    const QRgb rgb = color.rgba();
    std::unique_ptr<QPainter> painter;
    if (!direct) painter = std::make_unique<QPainter>(&layer);
    for (std::size_t k = i; k < end; ++k) {
        const auto& line = std::get<DrawPolyline>(drawing[k]);
        if (line.points.size() != 1) continue;
        const QPointF at = canvas->toPixels(line.points[0].first, line.points[0].second);
        // Floor, not truncation: a dot at -0.4 goes to -1 and is dropped, where a plain int cast
        // would put it in column 0. At ratio 2 a dot at (12.7, 3.2) fills device columns 24 and 25
        // of rows 6 and 7.
        const double fx = std::floor(at.x()), fy = std::floor(at.y());
        if (!direct) {
            painter->fillRect(QRectF(fx, fy, 1, 1), color);
            continue;
        }
        // Keeps the raw row writes inside the layer. The negated form also rejects a coordinate
        // that is not a number, as its comparisons are all false.
        if (!(fx >= 0 && fy >= 0 && fx < size.width() && fy < size.height())) continue;
        const int x0 = int(fx) * whole, y0 = int(fy) * whole;
        for (int y = y0; y < y0 + whole; ++y) {
            auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
            for (int x = x0; x < x0 + whole; ++x) row[x] = rgb;
        }
    }
    // Painting on the layer must have ended before it is turned into a pixmap.
    painter.reset();
    canvas->setDrawWidth(1);
    canvas->paintPicture(QPixmap::fromImage(layer), canvas->scaleLeft(), canvas->scaleTop());
    canvas->setDrawWidth(last->width);
    canvas->setCurrentX(last->points.back().first);
    canvas->setCurrentY(last->points.back().second);
}

// A run of points [i, end), each as the box's PSet paints it, on a copy of
// the opaque picture that then replaces it.
void drawPointRun(Canvas* canvas, const Drawing& drawing, std::size_t i, std::size_t end)
{
    // image() also closes an open batch painter, so the copy holds what was drawn so far. It
    // carries the device pixel ratio, hence logical coordinates below.
    QImage copy = canvas->image();
    {
        QPainter p(&copy);
        for (std::size_t k = i; k < end; ++k) {
            const auto& pt = std::get<DrawPoint>(drawing[k]);
            const int width = std::max(1, pt.width);
            const QColor c = colorOn(canvas, pt.color);
            const QPointF at = canvas->toPixels(pt.x, pt.y);
            if (width <= 1) {
                // The painter is shared by the run, so a wide dot before this one may have left
                // antialiasing on.
                p.setRenderHint(QPainter::Antialiasing, false);
                p.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), c);
            } else {
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawEllipse(at, width / 2.0, width / 2.0);
            }
        }
    }
    canvas->setDrawWidth(1);
    canvas->paintPicture(QPixmap::fromImage(copy), canvas->scaleLeft(), canvas->scaleTop());
    const auto& last = std::get<DrawPoint>(drawing[end - 1]);
    canvas->setDrawWidth(last.width);
    canvas->setCurrentX(last.x);
    canvas->setCurrentY(last.y);
}

}  // namespace

void drawPictureBatched(Canvas* canvas, const Drawing& drawing)
{
    const bool opaqueCopy = canvas->drawMode() == 13 && canvas->backColor().alpha() == 255;
    std::size_t done = 0;  // items before this one are drawn
    std::size_t i = 0;
    while (i < drawing.size()) {
        std::size_t end = i + 1;
        if (const DrawPolyline* first = thinPolyline(drawing[i])) {
            // Counts the one-point polylines, not the run's length: 40 polylines with 10 single
            // points among them are not batched.
            std::size_t points = first->points.size() == 1;
            while (end < drawing.size()) {
                const DrawPolyline* p = thinPolyline(drawing[end]);
                if (!p || p->color != first->color) break;
                points += p->points.size() == 1;
                ++end;
            }
            if (points >= kShortestRun && canvas->drawMode() == 13 && canvas->drawStyle() == 0) {
                // Items waiting from before the run must be on the box first, or they would cover
                // it.
                drawItems(canvas, drawing, done, i);
                drawThinRun(canvas, drawing, i, end);
                done = end;
            }
        } else if (opaqueCopy && std::holds_alternative<DrawPoint>(drawing[i])) {
            while (end < drawing.size() && std::holds_alternative<DrawPoint>(drawing[end])) ++end;
            if (end - i >= kShortestRun) {
                drawItems(canvas, drawing, done, i);
                drawPointRun(canvas, drawing, i, end);
                done = end;
            }
        }
        // A run that did not qualify is skipped whole but stays waiting, because done has not
        // moved.
        i = end;
    }
    // With items 0 to 4 of other kinds and points at 5 to 29, done is 30 here and nothing is left;
    // with no batched run, done is 0 and the full list goes to drawPicture.
    drawItems(canvas, drawing, done, drawing.size());
}

}  // namespace lab
