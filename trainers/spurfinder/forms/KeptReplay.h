#pragma once
// A drawing list replayed on a freshly cleared picture box, kept with the
// picture and the box state it left: the same list on the box in the same
// state again puts the kept picture back instead of painting it anew.
#include "trainers/spurfinder/model/Drawing.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

namespace lab {
class Canvas;
}

namespace spurfinder {

// Whether two drawing lists are the same item for item (numbers bit for bit).
bool sameDrawing(const Drawing& a, const Drawing& b);

class KeptReplay {
public:
    // How many pictures are kept (the latest used); `batched`: replayed by
    // lab::drawPictureBatched, else by lab::drawPicture.
    explicit KeptReplay(std::size_t most = 4, bool batched = true) : most_(most), batched_(batched) {}

    // The drawing replayed on a box just cleared (cls): the same pixels and
    // box state either way.
    void draw(lab::Canvas* canvas, const Drawing& drawing);

private:
    // What the replay's pixels depend on besides the list.
    struct BoxState {
        QSize size;
        QRect client;
        qreal ratio;
        QFont font;
        QColor fore, back;
        int drawMode, drawStyle, drawWidth;
        double scaleLeft, scaleTop, scaleWidth, scaleHeight;
        bool fastWidePen, onePainter, picture;
        bool operator==(const BoxState&) const = default;
    };
    static BoxState stateOf(const lab::Canvas* canvas);
    struct Kept {
        BoxState before;
        Drawing drawing;
        QImage image;
        double fontSize;
        QColor fore;
        int drawWidth;
        double x, y;
    };
    std::size_t most_;
    bool batched_;
    std::vector<std::unique_ptr<Kept>> kept_;  // latest first
};

}  // namespace spurfinder
