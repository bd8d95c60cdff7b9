#pragma once
// Picture1's drawing replayed with the pixels and the box state of
// box->cls() and lab::drawPicture, without drawing again what a student's
// last few set-ups drew already.
//
// A plot begins with its curves (each a start dot and a wide polyline), read
// from the box only through its size, scale and modes; the bars and the
// axes follow.  Every item is drawn opaque on an opaque box, so a kept image
// put back as the box's image is the box as drawing it leaves it:
// - the cleared box with the curves is kept for the last few set-ups (a step
//   of F1 or a product box leaves the curves alone) and put back in place of
//   clearing the box, the rest drawn on it by the box itself;
// - the whole picture with the box state after it is kept for the last few
//   drawings (a student toggles between conversion types or a product box)
//   and put back when the same drawing comes again.
// A box with a picture or in another mode is cleared and drawn plainly.
#include "platform/core/Drawing.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <memory>
#include <vector>

namespace lab {
class Canvas;
}

namespace interfsim {

class PlotReplay {
public:
    // The pixels and the box state that box->cls() and then
    // lab::drawPicture(box, items) leave; items[0, curveItems) are the curves.
    void clearAndDraw(lab::Canvas* box, const lab::Drawing& items, std::size_t curveItems);

    // Off: every picture cleared and drawn plainly.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

    // What the last clearAndDraw did (for tests).
    enum class Last { Plain, Drawn, CurvesKept, PictureKept };
    Last last() const { return last_; }

private:
    // What of the box a drawing reads.
    struct BoxState {
        QSize size;
        qreal ratio = 0;
        QRgb back = 0, fore = 0;
        QFont font;
        bool fastWidePen = false;
        double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
        bool operator==(const BoxState&) const = default;
    };
    // What a drawing leaves of the box besides its pixels.
    struct After {
        QColor fore;
        double fontSize = 0;
        int drawWidth = 1;
        double x = 0, y = 0;
    };
    // The cleared box with a set-up's curves.
    struct Curves {
        BoxState state;  // the font left out, the fore colour unless read
        lab::Drawing items;
        QImage image;
        int drawWidth = 1;
        double x = 0, y = 0;  // where the last curve ends
    };
    // A whole picture: those curves, then the rest of the drawing.
    struct Picture {
        BoxState state;
        std::shared_ptr<const Curves> curves;
        lab::Drawing rest;
        QImage image;
        After after;
    };
    static BoxState stateOf(const lab::Canvas* box);

    std::vector<std::shared_ptr<const Curves>> curves_;  // the latest first
    std::vector<Picture> pictures_;                     // the latest first
    bool enabled_ = true;
    Last last_ = Last::Plain;
};

}  // namespace interfsim
