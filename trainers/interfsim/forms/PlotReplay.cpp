#include "trainers/interfsim/forms/PlotReplay.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"

#include <algorithm>

namespace interfsim {

namespace {

constexpr std::size_t kCurvesKept = 4;
constexpr std::size_t kPicturesKept = 3;

bool curveItem(const lab::DrawItem& item)
{
    return std::holds_alternative<lab::DrawPoint>(item) || std::holds_alternative<lab::DrawPolyline>(item);
}

}  // namespace

PlotReplay::PlotReplay() : curves_(kCurvesKept), pictures_(kPicturesKept) {}

void PlotReplay::setEnabled(bool on)
{
    enabled_ = on;
    if (!on) {
        curves_.forget();
        pictures_.forget();
    }
}

void PlotReplay::clearAndDraw(lab::Canvas* box, const lab::Drawing& items, std::size_t curveItems)
{
    curveItems = std::min(curveItems, items.size());
    const lab::DrawItem* first = items.data();
    const lab::DrawItem* curvesEnd = first + curveItems;
    const lab::DrawItem* last = first + items.size();
    // Only a box whose cleared image is opaque (no picture) in the copy
    // mode, and curves of dots and polylines only.
    const bool layered = enabled_ && curveItems > 0 && box->drawMode() == 13 && box->drawStyle() == 0 &&
                         !box->hasPicture() && box->backColor().alpha() == 255 &&
                         std::all_of(first, curvesEnd, curveItem);
    if (!layered) {
        box->cls();
        lab::drawPicture(box, items);
        last_ = Last::Plain;
        return;
    }
    // The box as Cls leaves it (the back colour, the pen at 0, 0).
    lab::BoxState cleared = lab::BoxState::of(box);
    cleared.place[4] = cleared.place[5] = 0;
    if (pictures_.putBack(box, cleared, first, last)) {
        last_ = Last::PictureKept;
        return;
    }
    if (curves_.putBack(box, cleared, first, curvesEnd)) {
        last_ = Last::CurvesKept;
    } else {
        box->cls();
        lab::drawPicture(box, first, curvesEnd);
        // The curves read no font, nor the fore colour unless drawn in it.
        const auto inFore = [](const lab::DrawItem& item) {
            const auto* p = std::get_if<lab::DrawPoint>(&item);
            return p ? p->color == lab::kForeColor : std::get<lab::DrawPolyline>(item).color == lab::kForeColor;
        };
        unsigned unread = lab::BoxState::FontUnread;
        if (std::none_of(first, curvesEnd, inFore)) unread |= lab::BoxState::ForeUnread;
        curves_.keep(box, cleared, first, curvesEnd, unread);
        last_ = Last::Drawn;
    }
    lab::drawPicture(box, curvesEnd, last);
    pictures_.keep(box, cleared, first, last);
}

}  // namespace interfsim
