#include "trainers/spurfinder/forms/NomogramReplay.h"

#include "platform/ui/BatchedReplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/VbColor.h"

#include <QImage>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>
#include <vector>

namespace spurfinder {

namespace {

// The single points of the lines, as whole logical pixels of the box.
class PointLayer {
public:
    explicit PointLayer(QSize size) : size_(size), set_(std::size_t(size.width()) * std::size_t(size.height())) {}
    // The pixel the box's point at client pixels (px, py) covers.
    void add(double px, double py)
    {
        const double fx = std::floor(px), fy = std::floor(py);
        if (!(fx >= 0 && fy >= 0 && fx < size_.width() && fy < size_.height())) return;
        addPixel(int(fx), int(fy));
    }
    void addPixel(int x, int y)
    {
        set_[std::size_t(y) * std::size_t(size_.width()) + std::size_t(x)] = 1;
        rows_ = std::max(rows_, y + 1);
    }
    // Rows 0 .. rows - 1 hold every point (0: none).
    int rows() const { return rows_; }
    // The points in `rgb` on a transparent layer of those rows at `ratio`
    // device pixels per logical pixel.
    QImage image(QRgb rgb, int ratio) const
    {
        QImage layer(QSize(size_.width(), rows_) * ratio, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        for (int y = 0; y < rows_; ++y) {
            const std::uint8_t* row = set_.data() + std::size_t(y) * std::size_t(size_.width());
            for (int x = 0; x < size_.width(); ++x) {
                if (!row[x]) continue;
                for (int dy = 0; dy < ratio; ++dy) {
                    auto* out = reinterpret_cast<QRgb*>(layer.scanLine(y * ratio + dy)) + x * ratio;
                    for (int dx = 0; dx < ratio; ++dx) out[dx] = rgb;
                }
            }
        }
        return layer;
    }

private:
    QSize size_;
    std::vector<std::uint8_t> set_;
    int rows_ = 0;
};

}  // namespace

void drawNomogramLines(lab::Canvas* canvas, const NomogramLines& lines)
{
    if (lines.lines.empty()) return;
    const qreal dpr = canvas->devicePixelRatioF();
    const int ratio = int(dpr);
    if (canvas->drawMode() != 13 || canvas->drawStyle() != 0 || dpr != ratio || ratio < 1) {
        Drawing items;
        lines.appendItems(items);
        lab::drawPictureBatched(canvas, items);
        return;
    }
    const QColor color = lines.color == lab::kForeColor ? canvas->foreColor() : lab::qbColor(lines.color);
    const std::size_t K = lines.steps();
    const QSize size = canvas->clientRect().size().expandedTo(QSize(1, 1));
    PointLayer points(size);
    // Client pixel columns of the steps (a point's column depends on its x only).
    std::vector<int> column(K);
    for (std::size_t k = 0; k < K; ++k) {
        const double fx = std::floor(canvas->toPixels(lines.x[k], 0).x());
        column[k] = fx >= 0 && fx < size.width() ? int(fx) : -1;
    }
    canvas->setDrawWidth(1);
    QPolygonF item;
    item.reserve(qsizetype(K) + 1);
    for (const NomogramLines::Line& l : lines.lines) {
        const float* y = lines.y.data() + l.first;
        const std::uint8_t* outside = lines.outside.data() + l.first;
        const double edgeRow = std::floor(canvas->toPixels(0, l.edgeY).y());
        const int row = edgeRow >= 0 && edgeRow < size.height() ? int(edgeRow) : -1;
        // The item begun at step `from` (-1: the line's first point) ends.
        const auto end = [&](std::ptrdiff_t from) {
            if (item.size() >= 2) {
                canvas->polyline(item, color, 1);
            } else if (from < 0) {
                const QPointF at = canvas->toPixels(item[0].x(), item[0].y());
                points.add(at.x(), at.y());
            } else if (row >= 0 && column[std::size_t(from)] >= 0) {
                points.addPixel(column[std::size_t(from)], row);
            }
        };
        item.clear();
        item.append(QPointF(lines.left, l.startY));
        std::ptrdiff_t from = -1;
        for (std::size_t k = 0; k < K; ++k) {
            if (outside[k]) {
                end(from);
                item.clear();
                from = std::ptrdiff_t(k);
            }
            item.append(QPointF(lines.x[k], y[k]));
        }
        end(from);
    }
    if (points.rows() > 0)
        canvas->paintPicture(QPixmap::fromImage(points.image(color.rgba(), ratio)), canvas->scaleLeft(),
                             canvas->scaleTop());
    const QPointF last = item.back();
    canvas->setCurrentX(last.x());
    canvas->setCurrentY(last.y());
}

void drawNomogram(lab::Canvas* canvas, const CompactNomogram& nomogram)
{
    lab::drawPicture(canvas, nomogram.grid);
    drawNomogramLines(canvas, nomogram.lines);
    lab::drawPicture(canvas, nomogram.intermediate);
}

}  // namespace spurfinder
