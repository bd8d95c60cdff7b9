#pragma once
// Picture1's drawing replayed with the pixels and the box state of
// lab::drawPicture, without filling the four 500-point curves again while
// they stay the same.
//
// A plot begins with its curves (each a start dot and a wide polyline), read
// from the box only through its size, scale and modes; the bars and the
// axes follow.  The cleared box with the curves drawn on it is kept for the
// last few set-ups (a step of F1 or a product box leaves the curves alone, a
// student toggles between a few conversion types) and put back as the box's
// image in place of clearing it; the rest of the drawing is drawn on it by
// the box itself.
#include "platform/core/Drawing.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <vector>

namespace lab {
class Canvas;
}

namespace interfsim {

class CurveLayer {
public:
    // The pixels and the box state that box->cls() and then
    // lab::drawPicture(box, items) leave; items[0, curveItems) are the curves.
    void clearAndDraw(lab::Canvas* box, const lab::Drawing& items, std::size_t curveItems);

    // Off: every picture through lab::drawPicture (the plain path).
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Whether the last draw put kept curves back.
    bool lastKept() const { return lastKept_; }

private:
    // What of the box the curves read.
    struct BoxState {
        QSize size;
        qreal ratio = 0;
        QRgb back = 0, fore = 0;
        bool fastWidePen = false;
        double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
        bool operator==(const BoxState&) const = default;
    };
    struct Kept {
        BoxState state;
        lab::Drawing curves;
        QImage image;  // the cleared box with the curves
        // The box after the curves.
        int drawWidth = 1;
        double x = 0, y = 0;
    };
    static BoxState stateOf(const lab::Canvas* box);

    std::vector<Kept> kept_;  // the latest first
    bool enabled_ = true;
    bool lastKept_ = false;
};

}  // namespace interfsim
