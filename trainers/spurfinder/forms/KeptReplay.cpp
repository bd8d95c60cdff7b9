#include "trainers/spurfinder/forms/KeptReplay.h"

#include "platform/core/BitKey.h"
#include "platform/ui/BatchedReplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"

#include <algorithm>
#include <variant>

namespace spurfinder {

namespace {

bool same(float a, float b) { return lab::bitsOf(a) == lab::bitsOf(b); }
bool same(double a, double b) { return lab::bitsOf(a) == lab::bitsOf(b); }

bool sameItem(const lab::DrawLine& a, const lab::DrawLine& b)
{
    return same(a.x1, b.x1) && same(a.y1, b.y1) && same(a.x2, b.x2) && same(a.y2, b.y2) && a.color == b.color &&
           a.width == b.width;
}
bool sameItem(const lab::DrawPolyline& a, const lab::DrawPolyline& b)
{
    if (a.color != b.color || a.width != b.width || a.points.size() != b.points.size()) return false;
    for (std::size_t i = 0; i < a.points.size(); ++i)
        if (!same(a.points[i].first, b.points[i].first) || !same(a.points[i].second, b.points[i].second))
            return false;
    return true;
}
bool sameItem(const lab::DrawText& a, const lab::DrawText& b)
{
    return same(a.x, b.x) && same(a.y, b.y) && a.text == b.text && a.color == b.color && same(a.fontSize, b.fontSize);
}
bool sameItem(const lab::DrawPoint& a, const lab::DrawPoint& b)
{
    return same(a.x, b.x) && same(a.y, b.y) && a.color == b.color && a.width == b.width;
}
bool sameItem(const lab::DrawLineTo& a, const lab::DrawLineTo& b)
{
    return same(a.x, b.x) && same(a.y, b.y) && a.color == b.color && a.width == b.width;
}

}  // namespace

bool sameDrawing(const Drawing& a, const Drawing& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].index() != b[i].index()) return false;
        const bool equal = std::visit(
            [&](const auto& x) { return sameItem(x, std::get<std::decay_t<decltype(x)>>(b[i])); }, a[i]);
        if (!equal) return false;
    }
    return true;
}

KeptReplay::BoxState KeptReplay::stateOf(const lab::Canvas* c)
{
    return {c->size(),        c->clientRect(),  c->devicePixelRatioF(), c->drawFont(),   c->foreColor(),
            c->backColor(),   c->drawMode(),    c->drawStyle(),         c->drawWidth(),  c->scaleLeft(),
            c->scaleTop(),    c->scaleWidth(),  c->scaleHeight(),       c->fastWidePen(), c->onePainter(), c->hasPicture()};
}

void KeptReplay::draw(lab::Canvas* canvas, const Drawing& drawing)
{
    const BoxState before = stateOf(canvas);
    const auto hit = std::find_if(kept_.begin(), kept_.end(), [&](const std::unique_ptr<Kept>& k) {
        return k->before == before && sameDrawing(k->drawing, drawing);
    });
    if (hit != kept_.end()) {
        std::rotate(kept_.begin(), hit, hit + 1);
        const Kept& k = *kept_.front();
        canvas->putOpaqueImage(k.image);
        canvas->setFontSize(k.fontSize);
        canvas->setForeColor(k.fore);
        canvas->setDrawWidth(k.drawWidth);
        canvas->setCurrentX(k.x);
        canvas->setCurrentY(k.y);
        return;
    }
    if (batched_) lab::drawPictureBatched(canvas, drawing);
    else lab::drawPicture(canvas, drawing);
    // Only an opaque picture of its own (no loaded picture under it) drawn
    // in copy mode can be put back whole.
    if (before.back.alpha() != 255 || before.drawMode != 13 || before.picture || most_ == 0) return;
    if (kept_.size() >= most_) kept_.pop_back();
    kept_.insert(kept_.begin(), std::make_unique<Kept>(Kept{before, drawing, canvas->image(),
                                                            canvas->drawFont().pointSizeF(), canvas->foreColor(),
                                                            canvas->drawWidth(), canvas->currentX(),
                                                            canvas->currentY()}));
}

}  // namespace spurfinder
