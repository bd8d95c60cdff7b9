#pragma once
// A widget's paint kept with the pixels it was drawn over, and put back when
// the widget is painted again in the same state over the same pixels: a
// knob on a circuit picture that comes back, a scroll bar enabled and
// disabled in turn.  What a paint leaves follows from the pixels under it and
// the widget's state, so both are the key: the state as the widget gives it
// (every value its paint reads), the pixels compared whole.  Only paints onto
// a picture in memory (the window's back buffer, a grab) at a whole pixel
// ratio, reaching the widget's whole area, are kept; others are drawn as
// always.
//
//   QPainter p(this);
//   if (kept_.putBack(p, rect(), key)) return;
//   ... draw ...
//   kept_.keep(p);
#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class QPainter;

namespace lab {

// The picture p paints on, where its pixels can be read and written as they
// are (device pixels, p.deviceTransform() maps to them): a picture in memory
// (a window's back buffer, a grab) at a whole pixel ratio and whole offsets,
// with no clip of the painter's own; else nullptr.
QImage* memoryPaintTarget(QPainter& p);

// The pixels of `rect` (in `to`'s pixels) from `from`, whose first pixel lies
// at `fromAt` in `to`, written into `to` as they are, row by row (no painter:
// `to` may be the picture a painter is drawing on; the same format).
void putPixels(QImage& to, const QImage& from, QPoint fromAt, const QRect& rect);

class KeptPaint {
public:
    using Key = std::vector<std::uint64_t>;

    explicit KeptPaint(std::size_t most = 4) : most_(most) {}

    // True when the paint of `area` (in p's coordinates) in state `key` over
    // the pixels now there was kept: those pixels are put back and the
    // caller draws nothing.  Otherwise the caller draws and then calls keep.
    bool putBack(QPainter& p, const QRect& area, Key key);
    // After a drawing putBack did not cover: what it left is kept.
    void keep(QPainter& p);
    void clear() { kept_.clear(); }

    std::size_t size() const { return kept_.size(); }

private:
    struct Paint {
        Key key;
        QImage under, drawn;
    };
    std::size_t most_;
    std::deque<Paint> kept_;  // the last used first
    bool pending_ = false;
    Paint next_;
    QRect pixels_;
};

}  // namespace lab
