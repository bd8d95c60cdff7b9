/*
 * Stores a box's image together with the state and items that led to it, and restores it when both
 * match again. BoxState::of must be taken before the drawing, because the drawing itself moves
 * CurrentX/Y and may change colour, font size or DrawWidth. putBack tries the match; after a miss
 * and a replay, keep records the image and the state left behind.
 */
#include "platform/ui/KeptPictures.h"

#include "platform/core/Kept.h"
#include "platform/ui/Canvas.h"

#include <cstring>

namespace lab {

namespace {

// Comparing bits lets a NaN match itself and tells 0.0 from -0.0, which == on doubles would not.
std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

}  // namespace

BoxState BoxState::of(const Canvas* box)
{
    BoxState s;
    s.ratio = box->devicePixelRatioF();
    // An empty client area counts as 1 by 1, so the size is not zero before scaling.
    s.pixels = box->clientRect().size().expandedTo(QSize(1, 1)) * s.ratio;
    s.back = box->backColor().rgba();
    s.fore = box->foreColor().rgba();
    s.fill = box->fillColor().rgba();
    s.fillStyle = box->fillStyle();
    s.drawWidth = box->drawWidth();
    s.drawStyle = box->drawStyle();
    s.drawMode = box->drawMode();
    s.font = box->drawFont();
    s.fontTransparent = box->fontTransparent();
    s.fastWidePen = box->fastWidePen();
    s.userScale = box->hasUserScale();
    s.picture = box->pictureKey();
    s.place = {bitsOf(box->scaleLeft()),   bitsOf(box->scaleTop()), bitsOf(box->scaleWidth()),
               bitsOf(box->scaleHeight()), bitsOf(box->currentX()), bitsOf(box->currentY())};
    return s;
}

bool BoxState::sameFor(const BoxState& other, unsigned unread) const
{
    if (unread == AllRead) return *this == other;
    BoxState a = *this, b = other;
    // Blanking the field in both copies takes it out of the comparison while the defaulted ==
    // still covers the rest.
    if (unread & FontUnread) a.font = b.font = QFont();
    if (unread & ForeUnread) a.fore = b.fore = 0;
    return a == b;
}

KeptPictures::After KeptPictures::afterOf(const Canvas* box)
{
    return {box->foreColor(), box->drawFont().pointSizeF(), box->drawWidth(), box->currentX(), box->currentY()};
}

bool KeptPictures::putBack(Canvas* box, const BoxState& before, const DrawItem* first, const DrawItem* last)
{
    if (!canKeep(before)) return false;
    const Kept* k = findKept(kept_, [&](const Kept& k) {
        return k.before.sameFor(before, k.unread) &&
               sameBits(k.items.data(), k.items.data() + k.items.size(), first, last) &&
               k.pixels.size() == before.pixels && k.pixels.devicePixelRatio() == before.ratio;
    });
    if (!k) return false;
    box->putOpaqueImage(k->pixels);
    // What the drawing changed; an unread field it left alone stays the box's own.
    if (k->after.fore.rgba() != k->start.fore.rgba()) box->setForeColor(k->after.fore);
    // A drawing kept with FontUnread that began and ended at size 8 leaves a box now at 12 at 12;
    // had it ended at 10, the box would get 10.
    if (k->after.fontSize != k->start.fontSize) box->setFontSize(k->after.fontSize);
    if (k->after.drawWidth != k->start.drawWidth) box->setDrawWidth(k->after.drawWidth);
    box->setCurrentX(k->after.x);
    box->setCurrentY(k->after.y);
    return true;
}

void KeptPictures::keep(const Canvas* box, const BoxState& before, Drawing&& items, unsigned unread)
{
    if (!canKeep(before) || most_ == 0) return;
    Kept* k = &newKept(kept_, most_);
    k->before = before;
    k->unread = unread;
    k->items = std::move(items);
    k->pixels = box->image();
    // Built from `before`, as the box has already been changed by the drawing. The zeros for x and
    // y are not read: putBack sets CurrentX/Y without comparing.
    k->start = {QColor::fromRgba(before.fore), before.font.pointSizeF(), before.drawWidth, 0, 0};
    k->after = afterOf(box);
}

void KeptPictures::keep(const Canvas* box, const BoxState& before, const DrawItem* first, const DrawItem* last,
                        unsigned unread)
{
    // Tested before the items are copied, so a box that cannot keep pictures costs no copy.
    if (!canKeep(before)) return;
    keep(box, before, Drawing(first, last), unread);
}

}  // namespace lab
