#pragma once
// A drawing list replayed on a freshly cleared picture box, its pixels kept
// (platform/ui/KeptPictures.h): the same list on the box in the same state
// again puts the kept picture back instead of painting it anew.
#include "platform/ui/KeptPictures.h"
#include "trainers/spurfinder/model/Drawing.h"

#include <cstddef>

namespace lab {
class Canvas;
}

namespace spurfinder {

class KeptReplay {
public:
    // How many pictures are kept (the latest used); `batched`: replayed by
    // lab::drawPictureBatched, else by lab::drawPicture.
    explicit KeptReplay(std::size_t most = 4, bool batched = true) : kept_(most), batched_(batched) {}

    // The drawing replayed on a box just cleared (cls): the same pixels and
    // box state either way.
    void draw(lab::Canvas* canvas, const Drawing& drawing);

private:
    lab::KeptPictures kept_;
    bool batched_;
};

}  // namespace spurfinder
