#include "trainers/tracking/forms/CurveLayers.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"
#include "platform/ui/VbColor.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <thread>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <latch>
#include <limits>
#include <optional>

namespace tracking {

struct CurveLayers::Layer {
    std::vector<std::pair<float, float>> points;
    int color = 0;
    int width = 1;
    QRgb rgb = 0;  // the colour as the box's picture holds it
    QImage image;  // the curve alone on a transparent picture of the box's size
    // Per device row from `top`, the first and last pixel the pen can reach
    // (first > last: none).
    std::vector<std::pair<int, int>> rows;
    int top = 0;
    bool binary = true;  // every pixel opaque or empty
};

namespace {

// items[first, last) are `kept`, item by item, to the bit.
bool sameItems(const lab::Drawing& kept, const lab::Drawing& items, std::size_t first, std::size_t last)
{
    return lab::sameBits(kept.data(), kept.data() + kept.size(), items.data() + first, items.data() + last);
}

// A curve's piece: a polyline wider than a pixel (a dot when of one point).
const lab::DrawPolyline* widePolyline(const lab::DrawItem& item)
{
    const auto* p = std::get_if<lab::DrawPolyline>(&item);
    return p && p->width >= 2 && !p->points.empty() ? p : nullptr;
}

// The box's fore colour once items[0, last) are drawn: the last text's.
QColor foreAfter(const lab::Canvas* box, const lab::Drawing& items, std::size_t last)
{
    for (std::size_t i = last; i-- > 0;)
        if (const auto* t = std::get_if<lab::DrawText>(&items[i]); t && t->color != lab::kForeColor)
            return lab::qbColor(t->color);
    return box->foreColor();
}
QColor colorAfter(const QColor& fore, int color) { return color == lab::kForeColor ? fore : lab::qbColor(color); }

// What of the box's font and fore colour the items read before they set it
// themselves (a text sets its colour and size; a line in the fore colour
// reads it).
struct Reads {
    bool fore = false;
    bool fontSize = false;
    bool setsFore = false;
    bool setsFontSize = false;
};
Reads readsOf(const lab::DrawItem* first, const lab::DrawItem* last)
{
    Reads r;
    for (const lab::DrawItem* at = first; at != last; ++at) {
        const lab::DrawItem& item = *at;
        if (const auto* t = std::get_if<lab::DrawText>(&item)) {
            if (t->color == lab::kForeColor)
                r.fore = r.fore || !r.setsFore;
            else
                r.setsFore = true;
            if (t->fontSize > 0)
                r.setsFontSize = true;
            else
                r.fontSize = r.fontSize || !r.setsFontSize;
            continue;
        }
        const int color = std::visit([](const auto& x) { return x.color; }, item);
        if (color == lab::kForeColor)
            r.fore = r.fore || !r.setsFore;
    }
    return r;
}

// Where the pen can reach along the device rows: no pixel lies farther from
// a segment than half the pen (widened here by the whole pen and a margin).
void reach(CurveLayers::Layer& layer, const QPolygonF& px, qreal ratio, const QSize& deviceSize)
{
    layer.rows.clear();
    layer.top = 0;
    const double r = std::max(1, layer.width) * ratio + 3;
    double y0 = px[0].y(), y1 = y0;
    for (const QPointF& q : px)
        y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
    if (!std::isfinite(y0) || !std::isfinite(y1)) {
        // Nothing known: every row whole.
        layer.rows.assign(std::size_t(deviceSize.height()), {0, deviceSize.width() - 1});
        return;
    }
    const int top = std::clamp(int(std::floor(y0 * ratio - r)), 0, deviceSize.height());
    const int bottom = std::clamp(int(std::ceil(y1 * ratio + r)), -1, deviceSize.height() - 1);
    if (bottom < top)
        return;
    layer.top = top;
    layer.rows.assign(std::size_t(bottom - top + 1), {deviceSize.width(), -1});
    for (qsizetype i = 0; i + 1 < px.size(); ++i) {
        const double ax = px[i].x() * ratio, ay = px[i].y() * ratio;
        const double bx = px[i + 1].x() * ratio, by = px[i + 1].y() * ratio;
        if (!std::isfinite(ax) || !std::isfinite(bx)) {
            layer.rows.assign(layer.rows.size(), {0, deviceSize.width() - 1});
            return;
        }
        const int from = std::max(top, int(std::floor(std::min(ay, by) - r)));
        const int to = std::min(bottom, int(std::ceil(std::max(ay, by) + r)));
        const int left = std::max(0, int(std::floor(std::min(ax, bx) - r)));
        const int right = std::min(deviceSize.width() - 1, int(std::ceil(std::max(ax, bx) + r)));
        for (int y = from; y <= to; ++y) {
            auto& row = layer.rows[std::size_t(y - top)];
            row.first = std::min(row.first, left);
            row.second = std::max(row.second, right);
        }
    }
}

// The rows narrowed to the pixels set; false when a pixel is neither
// opaque nor empty.
bool narrow(CurveLayers::Layer& layer)
{
    bool binary = true;
    for (std::size_t i = 0; i < layer.rows.size(); ++i) {
        auto& [first, last] = layer.rows[i];
        const auto* row = reinterpret_cast<const QRgb*>(layer.image.constScanLine(layer.top + int(i)));
        while (first <= last && row[first] == 0)
            ++first;
        while (last >= first && row[last] == 0)
            --last;
        for (int x = first; x <= last; ++x)
            binary = binary && (row[x] == 0 || qAlpha(row[x]) == 255);
    }
    return binary;
}

// The curve stroked alone with the box's pen for wide polylines (round
// caps and joins, no antialiasing; a pen of odd width half a pixel right
// and down at a ratio other than 1).  `buffer`: a cleared picture of the
// right size to stroke on, if there is one.
void stroke(CurveLayers::Layer& layer, const QPolygonF& px, const QColor& color, const QSize& deviceSize,
            qreal ratio, QImage buffer)
{
    if (buffer.size() != deviceSize || buffer.format() != QImage::Format_ARGB32_Premultiplied) {
        buffer = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        buffer.fill(Qt::transparent);
    }
    buffer.setDevicePixelRatio(ratio);
    layer.image = std::move(buffer);
    const int width = std::max(1, layer.width);
    {
        QPainter p(&layer.image);
        lab::Canvas::strokeCurve(p, QPen(color), width, ratio, px.constData(), int(px.size()));
    }
    reach(layer, px, ratio, deviceSize);
    layer.binary = narrow(layer);
}

// The layer's pixels (opaque or empty) onto the picture.
void copyOpaque(QImage& picture, const CurveLayers::Layer& layer)
{
    for (std::size_t i = 0; i < layer.rows.size(); ++i) {
        const auto [first, last] = layer.rows[i];
        if (first > last)
            continue;
        const int y = layer.top + int(i);
        const auto* from = reinterpret_cast<const QRgb*>(layer.image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = first; x <= last; ++x)
            to[x] = from[x] != 0 ? from[x] : to[x];
    }
}

// A layer's picture cleared for the next curve.
QImage cleared(CurveLayers::Layer& layer)
{
    QImage image = std::move(layer.image);
    layer.image = QImage();
    for (std::size_t i = 0; i < layer.rows.size(); ++i) {
        const auto [first, last] = layer.rows[i];
        if (first <= last)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(layer.top + int(i))) + first, last - first + 1,
                        QRgb(0));
    }
    return image;
}

// A wide dot as the box's PSet paints it.
void paintDot(QImage& picture, const lab::Canvas* box, const lab::DrawPolyline& dot, const QColor& color)
{
    QPainter p(&picture);
    lab::Canvas::paintWideDot(p, box->toPixels(dot.points[0].first, dot.points[0].second), color, dot.width);
}

// A list of pictures with `entry` put first, cut to a dozen within a few
// tens of megabytes: the grids of the scales and the pictures a student
// goes back and forth between.  The pictures left out go to `spare`.
template <class Entry>
void keepFirst(std::vector<Entry>& list, Entry entry, std::vector<QImage>& spare)
{
    constexpr std::size_t kKept = 12;
    constexpr qsizetype kBytes = qsizetype(24) << 20;
    list.insert(list.begin(), std::move(entry));
    qsizetype bytes = 0;
    std::size_t n = 0;
    while (n < list.size() && n < kKept && (n == 0 || bytes + list[n].image.sizeInBytes() <= kBytes))
        bytes += list[n++].image.sizeInBytes();
    for (std::size_t i = n; i < list.size(); ++i)
        spare.push_back(std::move(list[i].image));
    list.resize(n);
    // A few spares are enough; those still shown are not spare yet.
    constexpr std::size_t kSpares = 3;
    if (spare.size() > kSpares)
        spare.erase(spare.begin(), spare.end() - kSpares);
}

// A picture to copy `like` onto: a spare one of its size if one is free.
QImage pictureLike(const QImage& like, std::vector<QImage>& spare)
{
    QImage to;
    for (auto it = spare.begin(); it != spare.end(); ++it)
        if (it->isDetached() && it->size() == like.size() && it->format() == like.format() &&
            it->bytesPerLine() == like.bytesPerLine()) {
            to = std::move(*it);
            spare.erase(it);
            break;
        }
    if (to.isNull())
        to = QImage(like.size(), like.format());
    to.setDevicePixelRatio(like.devicePixelRatio());
    return to;
}

}  // namespace

// A curve to stroke: whole, or in strips of columns or rows.
struct CurveLayers::Curve {
    std::shared_ptr<Layer> layer;
    QPolygonF px;
    QColor color;
    QImage buffer;  // a cleared picture to stroke on, if there is one
    int pieces = 1;
    bool rows = false;  // strips of rows, else of columns
    uchar* bits = nullptr;  // the layer's pixels, written strip by strip
    qsizetype bytesPerLine = 0;
    std::atomic<int> left{0};  // strips still to stroke
    // Per strip, the pixels it set: (row, first, last) and whether each is
    // opaque or empty.
    struct Set {
        std::vector<std::array<int, 3>> rows;
        bool binary = true;
    };
    std::vector<Set> set;
};

// A curve whole (`curve->pieces` 1), or its strip [left, right) of columns
// or rows from its points [from, to]; with no curve, bytes [left, right) of
// the grid copied onto the picture.
struct CurveLayers::Piece {
    Curve* curve = nullptr;
    int from = 0, to = 0;
    int left = 0, right = 0;
    int strip = 0;
};

// Shared with the helpers, which may still hold it after the last piece.
struct CurveLayers::Batch {
    std::vector<std::unique_ptr<Curve>> curves;
    std::vector<Piece> pieces;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> workers{0};  // threads that took a strip
    std::optional<std::latch> done;
    QSize deviceSize;
    qreal ratio = 1;
    QImage* scratch = nullptr;  // one per thread
    // The grid copied onto the picture the layers go on (the pieces of no
    // curve), once the main thread has drawn it.
    const uchar* gridBits = nullptr;
    uchar* pictureBits = nullptr;
    std::atomic<bool> gridReady{false};
    void publishGrid(const uchar* grid, uchar* picture)
    {
        gridBits = grid;
        pictureBits = picture;
        gridReady.store(true, std::memory_order_release);
    }
    QThreadPool* pool = nullptr;
    std::atomic<int> toStart{0};
    // Each helper first wakes the next one: waking a thread is a system
    // call the main thread need not wait for.
    static void help(const std::shared_ptr<Batch>& batch)
    {
        if (batch->toStart.fetch_sub(1) > 1)
            batch->pool->start([batch] { help(batch); });
        batch->work();
    }
    void work()
    {
        QImage* mine = nullptr;
        for (std::size_t j; (j = next.fetch_add(1)) < pieces.size();) {
            const Piece& piece = pieces[j];
            if (!piece.curve) {
                // A grid drawn now has its pieces after every stroke: a
                // helper waiting here has nothing else left to do.
                while (!gridReady.load(std::memory_order_acquire))
                    std::this_thread::yield();
                if (gridBits)
                    std::memcpy(pictureBits + piece.left, gridBits + piece.left, std::size_t(piece.right - piece.left));
                done->count_down();
                continue;
            }
            Curve& c = *piece.curve;
            if (c.pieces == 1) {
                stroke(*c.layer, c.px, c.color, deviceSize, ratio, std::move(c.buffer));
            } else {
                if (!mine)
                    mine = &scratch[workers.fetch_add(1)];
                strokeStrip(c, piece, *mine);
                if (c.left.fetch_sub(1) == 1)
                    gather(c);
            }
            done->count_down();
        }
    }
    // The stretch stroked alone on the scratch picture; its pixels in the
    // strip go to the layer, and the scratch picture is cleared again.
    void strokeStrip(Curve& c, const Piece& piece, QImage& scratch) const
    {
        const int width = std::max(1, c.layer->width);
        {
            QPainter p(&scratch);
            lab::Canvas::strokeCurve(p, QPen(c.color), width, ratio, c.px.constData() + piece.from,
                                     piece.to - piece.from + 1);
        }
        Curve::Set& set = c.set[std::size_t(piece.strip)];
        set = {};
        Layer stretch;
        stretch.width = c.layer->width;
        reach(stretch, c.px.mid(piece.from, piece.to - piece.from + 1), ratio, deviceSize);
        for (std::size_t i = 0; i < stretch.rows.size(); ++i) {
            const auto [first, last] = stretch.rows[i];
            if (first > last)
                continue;
            const int y = stretch.top + int(i);
            auto* from = reinterpret_cast<QRgb*>(scratch.scanLine(y));
            auto* to = reinterpret_cast<QRgb*>(c.bits + y * c.bytesPerLine);
            const bool in = !c.rows || (y >= piece.left && y < piece.right);
            int l = c.rows ? first : std::max(first, piece.left);
            int r = c.rows ? last : std::min(last, piece.right - 1);
            for (int x = l; in && x <= r; ++x)
                to[x] = from[x];
            std::fill(from + first, from + last + 1, QRgb(0));
            // The strip's pixels set in the row.
            while (in && l <= r && to[l] == 0)
                ++l;
            while (in && r >= l && to[r] == 0)
                --r;
            if (!in || l > r)
                continue;
            set.rows.push_back({y, l, r});
            for (int x = l; x <= r; ++x)
                set.binary = set.binary && (to[x] == 0 || qAlpha(to[x]) == 255);
        }
    }
    // The layer's rows from its strips' pixels, once all are stroked.
    static void gather(Curve& c)
    {
        Layer& layer = *c.layer;
        int top = std::numeric_limits<int>::max(), bottom = -1;
        layer.binary = true;
        for (const Curve::Set& set : c.set) {
            layer.binary = layer.binary && set.binary;
            for (const auto& row : set.rows)
                top = std::min(top, row[0]), bottom = std::max(bottom, row[0]);
        }
        layer.rows.clear();
        layer.top = 0;
        if (bottom < top)
            return;
        layer.top = top;
        layer.rows.assign(std::size_t(bottom - top + 1), {layer.image.width(), -1});
        for (const Curve::Set& set : c.set)
            for (const auto& [y, first, last] : set.rows) {
                auto& row = layer.rows[std::size_t(y - top)];
                row.first = std::min(row.first, first);
                row.second = std::max(row.second, last);
            }
    }
};

namespace {

// A curve's pieces: a curve of numbers, long enough, in up to `strips`
// strips across its longer side (columns or rows), each as wide as a few
// pen reaches at least; each strip stroked from the stretch of the curve
// from the first segment the pen reaches it from to the last one.  The
// segments just before and after the stretch lie farther from the strip
// than the pen reaches, and so do the stretch's ends and their caps.  Any
// other curve whole.
void split(CurveLayers::Curve& c, int strips, const QSize& deviceSize, qreal ratio,
           std::vector<CurveLayers::Piece>& pieces)
{
    const QPolygonF& px = c.px;
    const int n = int(px.size());
    const auto whole = [&] {
        c.pieces = 1;
        pieces.push_back({&c, 0, n - 1, 0, 0});
    };
    double x0 = px[0].x(), x1 = x0, y0 = px[0].y(), y1 = y0;
    bool numbers = true;
    for (const QPointF& q : px) {
        numbers = numbers && std::isfinite(q.x()) && std::isfinite(q.y()) && std::abs(q.x()) < 1e6 &&
                  std::abs(q.y()) < 1e6;
        x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
    }
    // The pen's reach from a segment, with room for the half pixel an odd
    // pen is moved by and the outline's rounding.
    const double room = (std::max(1, c.layer->width) / 2.0 + 1) * ratio + 2;
    const bool rows = y1 - y0 > x1 - x0;
    const double extent = (rows ? y1 - y0 : x1 - x0) * ratio;
    constexpr int kSegmentsPerStrip = 16;
    strips = std::min({strips, (n - 1) / kSegmentsPerStrip, int(extent / (6 * room))});
    if (!numbers || strips < 2)
        return whole();
    const int size = rows ? deviceSize.height() : deviceSize.width();
    const double start = (rows ? y0 : x0) * ratio;
    const auto at = [&](int i) { return (rows ? px[i].y() : px[i].x()) * ratio; };
    std::vector<CurveLayers::Piece> made;
    int left = 0;
    for (int k = 0; k < strips; ++k) {
        const int right =
            k + 1 == strips ? size : std::clamp(int(std::floor(start + extent * (k + 1) / strips)), left, size);
        if (right <= left)
            continue;
        // A segment the pen reaches the strip [left, right) from.
        const auto reaches = [&](int i) {
            const double a = at(i), b = at(i + 1);
            return std::max(a, b) + room >= left && std::min(a, b) - room < right;
        };
        int from = 0, to = n - 2;
        while (from <= to && !reaches(from))
            ++from;
        while (to >= from && !reaches(to))
            --to;
        if (from <= to)
            made.push_back({&c, from, to + 1, left, right, int(made.size())});
        left = right;
    }
    if (made.size() < 2)
        return whole();
    if (c.buffer.size() != deviceSize || c.buffer.format() != QImage::Format_ARGB32_Premultiplied) {
        c.buffer = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        c.buffer.fill(Qt::transparent);
    }
    c.buffer.setDevicePixelRatio(ratio);
    c.layer->image = std::move(c.buffer);
    c.bits = c.layer->image.bits();
    c.bytesPerLine = c.layer->image.bytesPerLine();
    c.rows = rows;
    c.pieces = int(made.size());
    c.set.assign(made.size(), {});
    c.left = c.pieces;
    pieces.insert(pieces.end(), made.begin(), made.end());
}

}  // namespace

CurveLayers::CurveLayers() : pool_(std::make_unique<QThreadPool>())
{
    pool_->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
    pool_->setExpiryTimeout(-1);
}

CurveLayers::~CurveLayers() { pool_->waitForDone(); }

void CurveLayers::setEnabled(bool on)
{
    enabled_ = on;
    forget();
}

void CurveLayers::forget()
{
    stateKnown_ = false;
    grids_.clear();
    pictures_.clear();
    layers_.clear();
    scratch_.clear();
    spare_.clear();
}

CurveLayers::BoxState CurveLayers::stateOf(const lab::Canvas* box)
{
    BoxState s;
    s.size = box->clientRect().size();
    s.ratio = box->devicePixelRatioF();
    s.font = box->drawFont();
    s.fore = box->foreColor();
    s.back = box->backColor();
    s.drawWidth = box->drawWidth();
    s.scaleLeft = box->scaleLeft();
    s.scaleTop = box->scaleTop();
    s.scaleWidth = box->scaleWidth();
    s.scaleHeight = box->scaleHeight();
    return s;
}

CurveLayers::After CurveLayers::afterOf(const lab::Canvas* box)
{
    return {box->drawFont().pointSizeF(), box->foreColor(), box->drawWidth(), box->currentX(), box->currentY()};
}

void CurveLayers::restore(lab::Canvas* box, const After& a)
{
    box->setFontSize(a.fontSize);
    box->setForeColor(a.fore);
    box->setDrawWidth(a.drawWidth);
    box->setCurrentX(a.x);
    box->setCurrentY(a.y);
}

void CurveLayers::clearAndDraw(lab::Canvas* box, const lab::Drawing& items)
{
    box->setDrawWidth(1);
    draw(box, items, false);
}

void CurveLayers::draw(lab::Canvas* box, const lab::Drawing& items, bool boxCleared)
{
    // The box as cls leaves it, where it is drawn on; a picture put back
    // whole (opaque, of the box's size) needs none, and the box's position
    // is set after it as after the drawing.
    const auto clear = [&] {
        if (!boxCleared) {
            // A spare picture of the box's size given to the box first: it
            // clears that one rather than making a new one.
            for (auto it = spare_.begin(); it != spare_.end(); ++it)
                if (it->isDetached() && it->size() == box->image().size() &&
                    it->format() == QImage::Format_ARGB32_Premultiplied) {
                    box->putOpaqueImage(*it);
                    spare_.erase(it);
                    break;
                }
            box->cls();
            box->setDrawWidth(1);
            boxCleared = true;
        }
    };
    last_ = {};
    const std::size_t n = items.size();
    std::size_t first = 0;  // the first curve
    while (first < n && !widePolyline(items[first]))
        ++first;
    std::size_t end = first;  // past the last curve
    while (end < n && widePolyline(items[end]))
        ++end;
    const bool copyMode = box->drawMode() == 13 && box->drawStyle() == 0 && !box->fastWidePen() &&
                          !box->hasPicture() && box->backColor().alpha() == 255;
    if (!enabled_ || !copyMode || first == end) {
        forget();
        last_.plain = true;
        clear();
        lab::drawPicture(box, items);
        return;
    }

    // The state the drawing starts from, less what it sets before reading.
    BoxState state = stateOf(box);
    const Reads reads = readsOf(items.data(), items.data() + n);
    const Reads gridReads = readsOf(items.data(), items.data() + first);
    if (!reads.fore)
        state.fore = QColor();
    if (!reads.fontSize)
        state.font.setPointSizeF(1);
    if (!stateKnown_ || !(state == state_)) {
        forget();
        state_ = state;
        stateKnown_ = true;
    }
    // A box left as the drawing leaves it; what the drawing does not set
    // stays as it is.
    const auto putBack = [box](const After& a, const Reads& part) {
        After b = a;
        if (!part.setsFontSize)
            b.fontSize = box->drawFont().pointSizeF();
        if (!part.setsFore)
            b.fore = box->foreColor();
        restore(box, b);
    };

    // A grid of this scale drawn before: first in the list.
    const auto kept = std::find_if(grids_.begin(), grids_.end(),
                                   [&](const Grid& g) { return sameItems(g.items, items, 0, first); });
    const bool gridKept = kept != grids_.end();
    if (gridKept)
        std::rotate(grids_.begin(), kept, kept + 1);
    // The box after the curves: the grid's text state, the last curve's
    // width and end; the rest of the drawing is the box's own.
    const auto& lastCurve = *widePolyline(items[end - 1]);
    const auto finish = [&](const After& grid) {
        putBack({grid.fontSize, grid.fore, lastCurve.width, lastCurve.points.back().first,
                 lastCurve.points.back().second},
                gridReads);
        lab::drawPicture(box, items.data() + end, items.data() + n);
    };
    // The same grid and curves as a picture kept: put back whole.
    if (const auto shown = std::find_if(pictures_.begin(), pictures_.end(),
                                        [&](const Picture& p) { return sameItems(p.items, items, 0, end); });
        shown != pictures_.end()) {
        std::rotate(pictures_.begin(), shown, shown + 1);
        box->putOpaqueImage(pictures_.front().image);
        finish(pictures_.front().gridAfter);
        last_.curvesKept = last_.gridKept = true;
        return;
    }

    // Layers kept or stroked anew, on the pool while the grid is drawn.
    const qreal ratio = box->devicePixelRatioF();
    const QSize deviceSize = box->clientRect().size().expandedTo(QSize(1, 1)) * ratio;
    // The curves in the fore colour the grid leaves.
    const QColor fore = foreAfter(box, items, first);
    std::vector<std::shared_ptr<Layer>> now(end - first);
    std::vector<std::unique_ptr<Curve>> curves;
    for (std::size_t k = first; k < end; ++k) {
        const auto& p = *widePolyline(items[k]);
        if (p.points.size() < 2)
            continue;
        const QRgb rgb = qPremultiply(colorAfter(fore, p.color).rgba());
        for (const auto& kept : layers_)
            if (kept->color == p.color && kept->rgb == rgb && kept->width == p.width && kept->points == p.points) {
                now[k - first] = kept;
                break;
            }
        if (now[k - first])
            continue;
        auto layer = std::make_shared<Layer>();
        layer->points = p.points;
        layer->color = p.color;
        layer->width = p.width;
        const QColor color = colorAfter(fore, p.color);
        layer->rgb = qPremultiply(color.rgba());
        now[k - first] = layer;
        auto curve = std::make_unique<Curve>();
        curve->layer = layer;
        curve->px = box->pixelsOf(p.points.data(), qsizetype(p.points.size()));
        curve->color = color;
        curves.push_back(std::move(curve));
    }
    // The pictures of the layers no longer drawn are stroked on again.
    {
        std::size_t j = 0;
        for (const auto& old : layers_) {
            if (j == curves.size())
                break;
            if (std::find(now.begin(), now.end(), old) == now.end() && old.use_count() == 1 &&
                old->image.size() == deviceSize)
                curves[j++]->buffer = cleared(*old);
        }
    }
    // The main thread strokes too, once the grid is drawn (if it is not kept).
    const int threads = pool_->maxThreadCount() + 1;
    auto batch = std::make_shared<Batch>();
    batch->deviceSize = deviceSize;
    batch->ratio = ratio;
    // About three strips a thread over all the curves: the last ones to end
    // end close together.
    const int strokers = gridKept ? threads : threads - 1;
    const int curveCount = std::max(1, int(curves.size()));
    for (auto& curve : curves)
        split(*curve, std::max(strokers, (3 * strokers + curveCount - 1) / curveCount), deviceSize, ratio,
              batch->pieces);
    if (scratch_.size() != std::size_t(threads) ||
        std::any_of(scratch_.begin(), scratch_.end(), [&](const QImage& i) { return i.size() != deviceSize; }))
        scratch_.assign(std::size_t(threads), QImage());
    for (const auto& piece : batch->pieces)
        if (piece.curve && piece.curve->pieces > 1) {
            for (QImage& scratch : scratch_)
                if (scratch.isNull()) {
                    scratch = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
                    scratch.fill(Qt::transparent);
                    scratch.setDevicePixelRatio(ratio);
                }
            break;
        }
    batch->scratch = scratch_.data();
    // A grid kept is copied onto the picture while the curves are stroked;
    // one drawn now, in pieces after the strokes, by the threads done with
    // them and the main thread once it has drawn it.
    QImage picture;
    const qsizetype gridBytes = qsizetype(deviceSize.width()) * deviceSize.height() * qsizetype(sizeof(QRgb));
    if (gridKept) {
        const QImage& grid = grids_.front().image;
        picture = pictureLike(grid, spare_);
        batch->pieces.insert(batch->pieces.begin(), Piece{nullptr, 0, 0, 0, int(grid.sizeInBytes()), 0});
        batch->publishGrid(grid.constBits(), picture.bits());
    } else if (!batch->pieces.empty()) {
        constexpr int kGridPieces = 8;
        for (int k = 0; k < kGridPieces; ++k)
            batch->pieces.push_back(Piece{nullptr, 0, 0, int(gridBytes * k / kGridPieces),
                                          int(gridBytes * (k + 1) / kGridPieces), 0});
    }
    batch->curves = std::move(curves);
    batch->done.emplace(std::ptrdiff_t(batch->pieces.size()));
    const std::size_t others =
        std::size_t(std::count_if(batch->pieces.begin(), batch->pieces.end(), [](const Piece& p) { return p.curve; }));
    const int helpers = int(std::min<std::size_t>(others, std::size_t(pool_->maxThreadCount())));
    batch->pool = pool_.get();
    batch->toStart = helpers;
    if (helpers > 0)
        pool_->start([batch] { Batch::help(batch); });
    // Should drawing the grid fail, the helpers waiting for it copy nothing.
    struct GridGuard {
        Batch& batch;
        ~GridGuard()
        {
            if (!batch.gridReady.load(std::memory_order_acquire))
                batch.publishGrid(nullptr, nullptr);
        }
    } gridGuard{*batch};
    last_.strokedCurves = int(batch->curves.size());

    if (!gridKept) {
        Grid grid;
        grid.items.assign(items.begin(), items.begin() + std::ptrdiff_t(first));
        // The first items of a grid kept drawn before: the box as they
        // left it put back, the rest drawn on it.
        const auto from = std::find_if(grids_.begin(), grids_.end(), [&](const Grid& g) {
            return g.shared > 0 && g.shared < first &&
                   std::equal(g.items.begin(), g.items.begin() + std::ptrdiff_t(g.shared), items.begin(),
                              [](const lab::DrawItem& x, const lab::DrawItem& y) { return lab::sameBits(x, y); });
        });
        if (from != grids_.end()) {
            grid.shared = from->shared;
            grid.sharedImage = from->sharedImage;
            grid.sharedAfter = from->sharedAfter;
            // Copied onto a spare picture the box then draws on alone.
            QImage start = pictureLike(grid.sharedImage, spare_);
            std::memcpy(start.bits(), grid.sharedImage.constBits(), std::size_t(grid.sharedImage.sizeInBytes()));
            box->putOpaqueImage(start);
            start = QImage();
            putBack(grid.sharedAfter, readsOf(items.data(), items.data() + grid.shared));
            boxCleared = true;
        } else {
            clear();
            // The items this grid shares with the last one, kept for the next.
            constexpr std::size_t kSharedItems = 8;
            std::size_t m = 0;
            if (!grids_.empty()) {
                const lab::Drawing& last = grids_.front().items;
                while (m < first && m < last.size() && lab::sameBits(last[m], items[m]))
                    ++m;
            }
            if (m >= kSharedItems && m < first) {
                lab::drawPicture(box, items.data(), items.data() + m);
                grid.shared = m;
                grid.sharedImage = box->image();
                grid.sharedAfter = afterOf(box);
            }
        }
        lab::drawPicture(box, items.data() + grid.shared, items.data() + first);
        grid.image = box->image();
        grid.after = afterOf(box);
        keepFirst(grids_, std::move(grid), spare_);
    }
    last_.gridKept = gridKept;
    if (!gridKept) {
        const QImage& grid = grids_.front().image;
        picture = pictureLike(grid, spare_);
        const bool inPieces = grid.sizeInBytes() == gridBytes && picture.sizeInBytes() == gridBytes;
        if (!inPieces)
            std::memcpy(picture.bits(), grid.constBits(), std::size_t(grid.sizeInBytes()));
        batch->publishGrid(inPieces ? grid.constBits() : nullptr, picture.bits());
    }
    batch->work();
    batch->done->wait();

    const bool opaque = std::all_of(now.begin(), now.end(), [](const auto& l) { return !l || l->binary; });
    if (!opaque) {
        if (spare_.size() < 3)
            spare_.push_back(std::move(picture));
        // A layer neither opaque nor empty somewhere: the box strokes the curves.
        if (gridKept) {
            clear();
            box->paintPicture(QPixmap::fromImage(grids_.front().image), box->scaleLeft(), box->scaleTop());
            putBack(grids_.front().after, gridReads);
        }
        lab::drawPicture(box, items.data() + first, items.data() + n);
        layers_.clear();
        pictures_.clear();
        last_.plain = true;
        return;
    }
    for (std::size_t k = first; k < end; ++k) {
        const auto& p = *widePolyline(items[k]);
        if (p.points.size() == 1)
            paintDot(picture, box, p, colorAfter(fore, p.color));
        else
            copyOpaque(picture, *now[k - first]);
    }
    // Opaque throughout (an opaque back colour, opaque drawing on it): the
    // box takes it as its image, with no pass over its pixels.
    keepFirst(pictures_,
              Picture{lab::Drawing(items.begin(), items.begin() + std::ptrdiff_t(end)), std::move(picture),
                      grids_.front().after},
              spare_);
    box->putOpaqueImage(pictures_.front().image);
    finish(pictures_.front().gridAfter);
    layers_ = std::move(now);
    layers_.erase(std::remove(layers_.begin(), layers_.end(), nullptr), layers_.end());
}

}  // namespace tracking
