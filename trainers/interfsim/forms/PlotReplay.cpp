#include "trainers/interfsim/forms/PlotReplay.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace interfsim {

namespace {

constexpr std::size_t kCurvesKept = 4;
constexpr std::size_t kPicturesKept = 3;

bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// The same item to the bit.
bool sameItem(const lab::DrawItem& a, const lab::DrawItem& b)
{
    if (a.index() != b.index()) return false;
    if (const auto* p = std::get_if<lab::DrawPolyline>(&a)) {
        const auto& q = std::get<lab::DrawPolyline>(b);
        return p->color == q.color && p->width == q.width && p->points.size() == q.points.size() &&
               std::memcmp(p->points.data(), q.points.data(), p->points.size() * sizeof(p->points[0])) == 0;
    }
    if (const auto* p = std::get_if<lab::DrawLine>(&a)) {
        const auto& q = std::get<lab::DrawLine>(b);
        return same(p->x1, q.x1) && same(p->y1, q.y1) && same(p->x2, q.x2) && same(p->y2, q.y2) &&
               p->color == q.color && p->width == q.width;
    }
    if (const auto* p = std::get_if<lab::DrawText>(&a)) {
        const auto& q = std::get<lab::DrawText>(b);
        return same(p->x, q.x) && same(p->y, q.y) && p->color == q.color &&
               std::bit_cast<std::uint64_t>(p->fontSize) == std::bit_cast<std::uint64_t>(q.fontSize) &&
               p->text == q.text;
    }
    if (const auto* p = std::get_if<lab::DrawPoint>(&a)) {
        const auto& q = std::get<lab::DrawPoint>(b);
        return same(p->x, q.x) && same(p->y, q.y) && p->color == q.color && p->width == q.width;
    }
    const auto& p = std::get<lab::DrawLineTo>(a);
    const auto& q = std::get<lab::DrawLineTo>(b);
    return same(p.x, q.x) && same(p.y, q.y) && p.color == q.color && p.width == q.width;
}

// kept is [first, last), item by item.
bool sameItems(const lab::Drawing& kept, lab::Drawing::const_iterator first, lab::Drawing::const_iterator last)
{
    return std::equal(kept.begin(), kept.end(), first, last, sameItem);
}

bool curveItem(const lab::DrawItem& item)
{
    return std::holds_alternative<lab::DrawPoint>(item) || std::holds_alternative<lab::DrawPolyline>(item);
}

}  // namespace

void PlotReplay::setEnabled(bool on)
{
    enabled_ = on;
    if (!on) {
        curves_.clear();
        pictures_.clear();
    }
}

PlotReplay::BoxState PlotReplay::stateOf(const lab::Canvas* box)
{
    BoxState s;
    s.size = box->clientRect().size();
    s.ratio = box->devicePixelRatioF();
    s.back = box->backColor().rgba();
    s.fore = box->foreColor().rgba();
    s.font = box->drawFont();
    s.fastWidePen = box->fastWidePen();
    s.scaleLeft = box->scaleLeft();
    s.scaleTop = box->scaleTop();
    s.scaleWidth = box->scaleWidth();
    s.scaleHeight = box->scaleHeight();
    return s;
}

void PlotReplay::clearAndDraw(lab::Canvas* box, const lab::Drawing& items, std::size_t curveItems)
{
    curveItems = std::min(curveItems, items.size());
    const auto curvesEnd = items.begin() + std::ptrdiff_t(curveItems);
    // Only a box whose cleared image is opaque (no picture) in the copy
    // mode, and curves of dots and polylines only.
    const bool layered = enabled_ && curveItems > 0 && box->drawMode() == 13 && box->drawStyle() == 0 &&
                         !box->hasPicture() && box->backColor().alpha() == 255 &&
                         std::all_of(items.begin(), curvesEnd, curveItem);
    if (!layered) {
        box->cls();
        lab::drawPicture(box, items);
        last_ = Last::Plain;
        return;
    }
    const BoxState state = stateOf(box);
    // The curves read no font, nor the fore colour unless drawn in it.
    BoxState curveState = state;
    curveState.font = QFont();
    const auto inFore = [](const lab::DrawItem& item) {
        const auto* p = std::get_if<lab::DrawPoint>(&item);
        return p ? p->color == lab::kForeColor : std::get<lab::DrawPolyline>(item).color == lab::kForeColor;
    };
    if (std::none_of(items.begin(), curvesEnd, inFore)) curveState.fore = 0;
    const auto curves = std::find_if(curves_.begin(), curves_.end(), [&](const auto& c) {
        return c->state == curveState && sameItems(c->items, items.begin(), curvesEnd);
    });
    if (curves != curves_.end()) {
        std::rotate(curves_.begin(), curves, curves + 1);
        // The whole picture drawn before: the whole image replaced, the box
        // clears nothing first.
        const auto picture = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) {
            return p.curves == curves_.front() && p.state == state && sameItems(p.rest, curvesEnd, items.end());
        });
        if (picture != pictures_.end()) {
            std::rotate(pictures_.begin(), picture, picture + 1);
            const After& a = pictures_.front().after;
            box->putOpaqueImage(pictures_.front().image);
            box->setForeColor(a.fore);
            box->setFontSize(a.fontSize);
            box->setDrawWidth(a.drawWidth);
            box->setCurrentX(a.x);
            box->setCurrentY(a.y);
            last_ = Last::PictureKept;
            return;
        }
        // The curves as the box drew them, in place of clearing it (the
        // oldest picture let go first: the box's new image may take its room).
        if (pictures_.size() == kPicturesKept) pictures_.pop_back();
        const Curves& c = *curves_.front();
        box->putOpaqueImage(c.image);
        box->setDrawWidth(c.drawWidth);
        box->setCurrentX(c.x);
        box->setCurrentY(c.y);
        last_ = Last::CurvesKept;
    } else {
        box->cls();
        lab::drawPicture(box, items.data(), items.data() + curveItems);
        auto c = std::make_shared<Curves>();
        c->state = curveState;
        c->items.assign(items.begin(), curvesEnd);
        c->image = box->image();
        c->drawWidth = box->drawWidth();
        c->x = box->currentX();
        c->y = box->currentY();
        if (curves_.size() == kCurvesKept) {
            // Its pictures go with it.
            const auto gone = curves_.back();
            std::erase_if(pictures_, [&](const Picture& p) { return p.curves == gone; });
            curves_.pop_back();
        }
        curves_.insert(curves_.begin(), std::move(c));
        last_ = Last::Drawn;
    }
    lab::drawPicture(box, items.data() + curveItems, items.data() + items.size());
    if (pictures_.size() == kPicturesKept) pictures_.pop_back();
    pictures_.insert(pictures_.begin(),
                     Picture{state, curves_.front(), lab::Drawing(curvesEnd, items.end()), box->image(),
                             {box->foreColor(), box->drawFont().pointSizeF(), box->drawWidth(), box->currentX(),
                              box->currentY()}});
}

}  // namespace interfsim
