#pragma once
// The pixels a picture box showed after the last few drawings, put back when
// the very same drawing comes again on a box in the same state: a student
// toggling between time bases or set-ups gets the picture at once instead of
// its replay.  A drawing's pixels follow from its items and the box state it
// starts from (the box cleared first, to its back colour or to a picture
// that itself follows from them), so both are the key: the items to the bit
// (lab::sameBits), the state as BoxState holds it.  Only boxes in the copy
// mode on an opaque back colour keep pictures: their images are opaque and
// go back whole (Canvas::putOpaqueImage).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Drawing.h"

namespace lab {

class Canvas;

// What of a box a replay reads besides the items.
struct BoxState {
    QSize pixels;  // the image's size in device pixels
    qreal ratio = 0;
    QRgb back = 0, fore = 0, fill = 0;
    int fillStyle = 0, drawWidth = 0, drawStyle = 0, drawMode = 0;
    QFont font;
    bool fontTransparent = false, fastWidePen = false, userScale = false;
    qint64 picture = 0;  // the background picture's key (0: none)
    // The scale and CurrentX/Y, by their bits.
    std::array<std::uint64_t, 6> place{};

    static BoxState of(const Canvas* box);
    bool operator==(const BoxState&) const = default;

    // Fields a drawing may not read: one that draws no text reads no font,
    // one that sets every colour it uses no fore colour.
    enum Unread : unsigned { AllRead = 0, FontUnread = 1, ForeUnread = 2 };
    bool sameFor(const BoxState& other, unsigned unread) const;
};

class KeptPictures {
public:
    explicit KeptPictures(std::size_t most = 4) : most_(most) {}

    // When items [first, last) drawn on a box in state `before` are kept:
    // their pixels put on the box, and what the drawing changed of the box's
    // state (fore colour, font size, DrawWidth, CurrentX/Y) as it left them.
    bool putBack(Canvas* box, const BoxState& before, const DrawItem* first, const DrawItem* last);
    // The box just after items [first, last) were drawn on it from state
    // `before` (nothing kept from a box that cannot keep pictures); `unread`:
    // what of that state the items do not read (BoxState::Unread).
    void keep(const Canvas* box, const BoxState& before, const DrawItem* first, const DrawItem* last,
              unsigned unread = BoxState::AllRead);
    void keep(const Canvas* box, const BoxState& before, Drawing&& items, unsigned unread = BoxState::AllRead);
    void forget() { kept_.clear(); }

    // Items [first, last) drawn by replay() on the box as it stands, or
    // their kept pixels put back.
    template <class Replay>
    void show(Canvas* box, const DrawItem* first, const DrawItem* last, Replay&& replay,
              unsigned unread = BoxState::AllRead)
    {
        const BoxState before = BoxState::of(box);
        if (putBack(box, before, first, last)) return;
        replay();
        keep(box, before, first, last, unread);
    }
    template <class Replay>
    void show(Canvas* box, const Drawing& items, Replay&& replay)
    {
        show(box, items.data(), items.data() + items.size(), std::forward<Replay>(replay));
    }

    static bool canKeep(const BoxState& state) { return state.drawMode == 13 && qAlpha(state.back) == 255; }

private:
    struct After {
        QColor fore;
        double fontSize = 0;
        int drawWidth = 1;
        double x = 0, y = 0;
        bool operator==(const After&) const = default;
    };
    struct Kept {
        BoxState before;
        unsigned unread = 0;
        Drawing items;
        QImage pixels;
        After start, after;  // what the drawing changed: the fields that differ
    };
    static After afterOf(const Canvas* box);

    std::size_t most_;
    std::vector<Kept> kept_;  // the one used last first
};

}  // namespace lab
