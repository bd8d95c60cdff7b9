#pragma once
// The HF screen's trace as the box draws it: a point that repeats the one
// before it on a one-pixel polyline adds no pixel (Qt's thin line draws the
// same pixels without it, tested against the whole list), and at the short
// time bases more than half of the 53 000 steps repeat their neighbour in
// twips.  The model's drawing list stays as it is; only its replay skips them
// (the bench asks the model for its trace so, TracePoints::RepeatsLeftOut).
#include <QImage>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Drawing.h"
#include "platform/ui/Canvas.h"

namespace receivertests {

inline void dropRepeatedPoints(lab::Drawing& drawing)
{
    for (lab::DrawItem& item : drawing) {
        auto* p = std::get_if<lab::DrawPolyline>(&item);
        if (!p || p->width != 1)
            continue;
        auto& pts = p->points;
        const auto end = std::unique(pts.begin(), pts.end());
        // A trace of one point repeated is left whole (the box draws no
        // polyline of fewer than two points).
        if (end - pts.begin() >= 2)
            pts.erase(end, pts.end());
    }
}

namespace detail {

template <class T>
bool sameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The same item bit for bit (the text by its characters).
inline bool sameItem(const lab::DrawItem& a, const lab::DrawItem& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* p = std::get_if<lab::DrawPolyline>(&a)) {
        const auto& q = std::get<lab::DrawPolyline>(b);
        return p->color == q.color && p->width == q.width && p->points.size() == q.points.size() &&
               (p->points.empty() ||
                std::memcmp(p->points.data(), q.points.data(), p->points.size() * sizeof(p->points[0])) == 0);
    }
    if (const auto* t = std::get_if<lab::DrawText>(&a)) {
        const auto& u = std::get<lab::DrawText>(b);
        return sameBits(t->x, u.x) && sameBits(t->y, u.y) && t->text == u.text && t->color == u.color &&
               sameBits(t->fontSize, u.fontSize);
    }
    if (const auto* l = std::get_if<lab::DrawLine>(&a))
        return sameBits(*l, std::get<lab::DrawLine>(b));
    if (const auto* d = std::get_if<lab::DrawPoint>(&a))
        return sameBits(*d, std::get<lab::DrawPoint>(b));
    return sameBits(std::get<lab::DrawLineTo>(a), std::get<lab::DrawLineTo>(b));
}

}  // namespace detail

// The HF screen's pixels for the last few pictures shown on it (a student
// toggles between the four time bases): a picture that is, bit for bit, one
// kept, on a box of the same size, ratio, scale, colours and pen, is put back
// as its pixels instead of being replayed.  Only for a box whose drawing
// starts from the same state each time (the screen's graticule, then the
// picture): forget() when the box is cleared in another way.
class KeptHfScreens {
public:
    // The kept pixels of `picture` put on the box, the pen left where the
    // replay left it; false when none are kept.
    bool putBack(lab::Canvas* box, const lab::Drawing& picture)
    {
        for (Screen& s : screens_)
            if (fits(s, box) && samePicture(s.picture, picture)) {
                box->putOpaqueImage(s.pixels);
                box->setCurrentX(s.endX);
                box->setCurrentY(s.endY);
                s.lastUse = ++uses_;
                return true;
            }
        return false;
    }
    // The box's pixels just after `picture` was replayed on it.
    void keep(lab::Canvas* box, lab::Drawing picture)
    {
        Screen* s = nullptr;
        if (screens_.size() < kKept) {
            s = &screens_.emplace_back();
        } else {
            s = &screens_[0];
            for (Screen& k : screens_)
                if (k.lastUse < s->lastUse)
                    s = &k;
        }
        s->picture = std::move(picture);
        s->pixels = box->image();
        s->ratio = box->devicePixelRatioF();
        s->scale = {box->scaleLeft(), box->scaleTop(), box->scaleWidth(), box->scaleHeight()};
        s->back = box->backColor();
        s->fore = box->foreColor();
        s->pen = {box->drawWidth(), box->drawMode()};
        s->endX = box->currentX();
        s->endY = box->currentY();
        s->lastUse = ++uses_;
    }
    void forget() { screens_.clear(); }

private:
    static constexpr std::size_t kKept = 4;
    struct Screen {
        lab::Drawing picture;
        QImage pixels;
        qreal ratio = 1;
        std::array<double, 4> scale{};
        QColor back, fore;
        std::array<int, 2> pen{};
        double endX = 0, endY = 0;
        std::uint64_t lastUse = 0;
    };
    static bool fits(const Screen& s, lab::Canvas* box)
    {
        const std::array<double, 4> scale{box->scaleLeft(), box->scaleTop(), box->scaleWidth(), box->scaleHeight()};
        const QSize px = box->clientRect().size().expandedTo(QSize(1, 1)) * box->devicePixelRatioF();
        return s.pixels.size() == px && s.ratio == box->devicePixelRatioF() && s.back == box->backColor() &&
               s.fore == box->foreColor() && s.pen == std::array<int, 2>{box->drawWidth(), box->drawMode()} &&
               std::memcmp(scale.data(), s.scale.data(), sizeof scale) == 0;
    }
    static bool samePicture(const lab::Drawing& a, const lab::Drawing& b)
    {
        if (a.size() != b.size())
            return false;
        // From the end: the trace differs first.
        for (std::size_t i = a.size(); i-- > 0;)
            if (!detail::sameItem(a[i], b[i]))
                return false;
        return true;
    }
    std::vector<Screen> screens_;
    std::uint64_t uses_ = 0;
};

}  // namespace receivertests
