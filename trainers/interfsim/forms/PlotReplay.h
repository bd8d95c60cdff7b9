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
#include "platform/ui/KeptPictures.h"

#include <cstddef>

namespace interfsim {

class PlotReplay {
public:
    PlotReplay();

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
    lab::KeptPictures curves_;    // the cleared box with a set-up's curves
    lab::KeptPictures pictures_;  // whole pictures
    bool enabled_ = true;
    Last last_ = Last::Plain;
};

}  // namespace interfsim
