/*
 * Replays a drawing on a canvas while reusing the already painted curves at its start.
 * clearAndDraw first decides whether the box and the items allow reuse; if not, it clears the box
 * and replays everything. Otherwise it searches kept_ for an entry with the same box state and the
 * same curves, puts that image back or paints the curves and stores a new entry, and in both cases
 * draws the remaining items on top. The entries stand in order of last use, and their number is
 * bounded.
 */
#include "trainers/interfsim/forms/CurveLayer.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace interfsim {

namespace {

constexpr std::size_t kSetUpsKept = 4;

// Compares bits, not values: 0.0f and -0.0f differ, while a NaN equals itself when the bits agree.
bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// The same curve item to the bit: a start dot or a polyline.
bool sameCurveItem(const lab::DrawItem& a, const lab::DrawItem& b)
{
    if (a.index() != b.index()) return false;
    if (const auto* p = std::get_if<lab::DrawPoint>(&a)) {
        const auto& q = std::get<lab::DrawPoint>(b);
        return same(p->x, q.x) && same(p->y, q.y) && p->color == q.color && p->width == q.width;
    }
    if (const auto* p = std::get_if<lab::DrawPolyline>(&a)) {
        const auto& q = std::get<lab::DrawPolyline>(b);
        return p->color == q.color && p->width == q.width && p->points.size() == q.points.size() &&
               std::memcmp(p->points.data(), q.points.data(), p->points.size() * sizeof(p->points[0])) == 0;
    }
    return false;
}

// items runs on past count with the bars and axes, so only its first count entries are compared;
// count must not exceed items.size().
bool sameCurves(const lab::Drawing& kept, const lab::Drawing& items, std::size_t count)
{
    if (kept.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!sameCurveItem(kept[i], items[i])) return false;
    return true;
}

bool curveItem(const lab::DrawItem& item)
{
    return std::holds_alternative<lab::DrawPoint>(item) || std::holds_alternative<lab::DrawPolyline>(item);
}

}  // namespace

void CurveLayer::setEnabled(bool on)
{
    enabled_ = on;
    if (!on) kept_.clear();
}

CurveLayer::BoxState CurveLayer::stateOf(const lab::Canvas* box)
{
    BoxState s;
    s.size = box->clientRect().size();
    s.ratio = box->devicePixelRatioF();
    s.back = box->backColor().rgba();
    s.fore = box->foreColor().rgba();
    s.fastWidePen = box->fastWidePen();
    s.scaleLeft = box->scaleLeft();
    s.scaleTop = box->scaleTop();
    s.scaleWidth = box->scaleWidth();
    s.scaleHeight = box->scaleHeight();
    return s;
}

void CurveLayer::clearAndDraw(lab::Canvas* box, const lab::Drawing& items, std::size_t curveItems)
{
    lastKept_ = false;
    curveItems = std::min(curveItems, items.size());
    // Only a box whose cleared image is opaque (no picture) in the copy
    // mode, and curves of dots and polylines only.
    const bool layered = enabled_ && curveItems > 0 && box->drawMode() == 13 && box->drawStyle() == 0 &&
                         !box->hasPicture() && box->backColor().alpha() == 255 &&
                         std::all_of(items.begin(), items.begin() + std::ptrdiff_t(curveItems), curveItem);
    if (!layered) {
        box->cls();
        lab::drawPicture(box, items);
        return;
    }
    const BoxState state = stateOf(box);
    const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
        return k.state == state && sameCurves(k.curves, items, curveItems);
    });
    if (found != kept_.end()) {
        // Moves the hit to the front and keeps the order of the others: with A B C D and a hit on
        // C the list becomes C A B D, so the back is the entry unused for longest.
        std::rotate(kept_.begin(), found, found + 1);
        const Kept& k = kept_.front();
        // The whole image replaced: the box clears nothing first.
        box->putOpaqueImage(k.image);
        // The image carries pixels only; the pen width and the current point left by the curves
        // are put back separately, so the later items start from the same state.
        box->setDrawWidth(k.drawWidth);
        box->setCurrentX(k.x);
        box->setCurrentY(k.y);
        lastKept_ = true;
    } else {
        box->cls();
        lab::drawPicture(box, items.data(), items.data() + curveItems);
        Kept k;
        k.state = state;
        k.curves.assign(items.begin(), items.begin() + std::ptrdiff_t(curveItems));
        // Taken before the remaining items are drawn, otherwise the bars and axes of this call
        // would come back with the curves.
        k.image = box->image();
        k.drawWidth = box->drawWidth();
        k.x = box->currentX();
        k.y = box->currentY();
        if (kept_.size() == kSetUpsKept) kept_.pop_back();
        kept_.insert(kept_.begin(), std::move(k));
    }
    lab::drawPicture(box, items.data() + curveItems, items.data() + items.size());
}

}  // namespace interfsim
