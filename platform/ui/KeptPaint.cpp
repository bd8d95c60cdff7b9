/*
 * Recognises a repeated paint and copies its old result back instead of drawing it. On a miss
 * putBack stages the key and the pixels underneath, the caller draws, and keep pairs them with
 * what the drawing left. Both calls need the same painter, with keep straight after the drawing.
 */
#include "platform/ui/KeptPaint.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace lab {

QImage* memoryPaintTarget(QPainter& p)
{
    QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || p.hasClipping())
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const QTransform& m = p.deviceTransform();
    const qreal ratio = m.m11();
    // Whole ratios and offsets keep pixel edges on device pixels: at ratio 2 an area 20 wide is
    // exactly 40 pixels, while 1.5 could split one.
    if (m.type() > QTransform::TxScale || ratio != m.m22() || ratio < 1 || ratio != std::floor(ratio) ||
        m.dx() != std::floor(m.dx()) || m.dy() != std::floor(m.dy()))
        return nullptr;
    QImage* image = static_cast<QImage*>(device);
    return image->depth() >= 8 && image->depth() % 8 == 0 ? image : nullptr;
}

void putPixels(QImage& to, const QImage& from, QPoint fromAt, const QRect& rect)
{
    const int bytes = to.depth() / 8;
    const std::size_t rowBytes = static_cast<std::size_t>(rect.width()) * static_cast<std::size_t>(bytes);
    // scanLine() would detach a shared image, and the bytes would land in a copy the painter does
    // not draw on; hence the const_cast.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(const_cast<uchar*>(to.constScanLine(y)) + rect.left() * bytes,
                    from.constScanLine(y - fromAt.y()) + (rect.left() - fromAt.x()) * bytes, rowBytes);
}

bool KeptPaint::putBack(QPainter& p, const QRect& area, Key key)
{
    pending_ = false;
    QImage* target = memoryPaintTarget(p);
    if (!target || area.isEmpty())
        return false;
    const QRect pixels = p.deviceTransform().mapRect(area);
    const QRegion clip = p.paintEngine()->systemClip();
    // A clip that cuts into the area would leave an incomplete drawing to be kept, so partial
    // repaints are refused.
    if (!target->rect().contains(pixels) || (!clip.isEmpty() && !QRegion(pixels).subtracted(clip).isEmpty()))
        return false;
    // The same 40 pixels can be a widget 40 wide at ratio 1 or 20 wide at ratio 2, drawn
    // differently.
    key.push_back(std::bit_cast<std::uint64_t>(static_cast<double>(p.deviceTransform().m11())));
    QImage under = target->copy(pixels);
    const auto same = std::find_if(kept_.begin(), kept_.end(), [&](const Paint& k) {
        return k.key == key && k.under.format() == under.format() && k.under == under;
    });
    if (same == kept_.end()) {
        pending_ = true;
        next_ = Paint{std::move(key), std::move(under), QImage()};
        pixels_ = pixels;
        return false;
    }
    // Straight into the picture the painter draws on (a blit through the
    // painter at a scaled ratio would go back through the engine's fills).
    putPixels(*target, same->drawn, pixels.topLeft(), pixels);
    if (same != kept_.begin()) {
        Paint moved = std::move(*same);
        kept_.erase(same);
        kept_.push_front(std::move(moved));
    }
    return true;
}

void KeptPaint::keep(QPainter& p)
{
    if (!pending_)
        return;
    pending_ = false;
    QImage* target = memoryPaintTarget(p);
    // The drawing may have left a clip set, which also ends here with nothing kept.
    if (!target || target->format() != next_.under.format())
        return;
    next_.drawn = target->copy(pixels_);
    kept_.push_front(std::move(next_));
    if (kept_.size() > most_)
        kept_.pop_back();
}

}  // namespace lab
