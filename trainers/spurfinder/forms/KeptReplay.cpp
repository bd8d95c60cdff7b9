/*
 * Shows a drawing through the kept pictures, handing them a callback that paints the list batched
 * or item by item, as chosen at construction.
 */
#include "trainers/spurfinder/forms/KeptReplay.h"

#include "platform/ui/BatchedReplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingReplay.h"

namespace spurfinder {

void KeptReplay::draw(lab::Canvas* canvas, const Drawing& drawing)
{
    kept_.show(canvas, drawing, [&] {
        if (batched_)
            lab::drawPictureBatched(canvas, drawing);
        else
            lab::drawPicture(canvas, drawing);
    });
}

}  // namespace spurfinder
