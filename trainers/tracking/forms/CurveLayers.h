#pragma once
// Picture8's drawing replayed with the pixels and the box state of
// lab::drawPicture, without stroking again what did not change.
//
// A tracking picture is its grid (thin lines and texts), then its curves
// (wide polylines, each starting with a dot), then the thin markers.  The
// box's wide polylines are drawn without antialiasing in an opaque colour:
// every pixel is either set to the colour or left alone, so a curve stroked
// alone on a transparent layer and copied where the layer is opaque gives
// the pixels of the curve stroked on the picture.  Hence:
// - the grid, as the box drew it, is kept and put back while the grid's
//   items and the box's state before them stay the same;
// - each curve's layer is kept while its points stay the same; new ones are
//   stroked at once on a few threads (each with its own painter, exactly as
//   the box strokes it) while the box draws the grid;
// - a long curve is stroked in strips of columns or rows across its longer
//   side, shared out to the threads: each strip's pixels from the stretch
//   of the curve the pen reaches the strip from (a pixel is set by the
//   outline's edges around it, and the stretch's outline there is the
//   whole curve's: the stretch's ends and caps lie beyond the pen's reach);
// - the layers are copied in the drawing's order, the dots (antialiased)
//   painted between them as the box paints them, and the rest of the
//   drawing is drawn by the box itself;
// - the grid with its curves is kept for the last few pictures (the
//   tracking modes and the error graph a student goes back and forth
//   between).
// A layer holding anything but opaque and empty pixels, or a box in another
// mode, falls back to lab::drawPicture.
#include "platform/core/Drawing.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QThreadPool;

namespace lab {
class Canvas;
}

namespace tracking {

class CurveLayers {
public:
    CurveLayers();
    ~CurveLayers();
    CurveLayers(const CurveLayers&) = delete;
    CurveLayers& operator=(const CurveLayers&) = delete;

    // On a box just cleared (cls) at draw width 1: the pixels and the box
    // state that lab::drawPicture(box, items) leaves.
    void draw(lab::Canvas* box, const lab::Drawing& items) { draw(box, items, true); }
    // The same for a box not cleared yet: it is cleared (cls, draw width 1)
    // only where its pixels are drawn on rather than put back whole.
    void clearAndDraw(lab::Canvas* box, const lab::Drawing& items);

    // Off: every picture through lab::drawPicture (the plain path).
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

    // What the last draw did (for tests): curves stroked anew, the grid
    // put back, the grid with all its curves put back, the plain path taken.
    struct LastDraw {
        int strokedCurves = 0;
        bool gridKept = false;
        bool curvesKept = false;
        bool plain = false;
    };
    const LastDraw& lastDraw() const { return last_; }

    struct Layer;
    struct Curve;
    struct Piece;
    struct Batch;

private:
    // The box state a drawing starts from and is drawn in.
    struct BoxState {
        QSize size;
        qreal ratio = 0;
        QFont font;
        QColor fore;
        QColor back;
        int drawWidth = 1;
        double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
        bool operator==(const BoxState&) const = default;
    };
    // The box state a part of the drawing leaves.
    struct After {
        double fontSize = 0;
        QColor fore;
        int drawWidth = 1;
        double x = 0, y = 0;
    };
    void draw(lab::Canvas* box, const lab::Drawing& items, bool cleared);
    static BoxState stateOf(const lab::Canvas* box);
    static After afterOf(const lab::Canvas* box);
    static void restore(lab::Canvas* box, const After& a);
    void forget();

    bool enabled_ = true;
    LastDraw last_;
    BoxState state_;
    bool stateKnown_ = false;
    // The grids of the last few scales: their items, the box's image after
    // them and its state then; the last one used first.  A grid sharing its
    // first items with the one before keeps the box as they left it too
    // (the same lines and capacitances under other frequencies).
    struct Grid {
        lab::Drawing items;
        QImage image;
        After after;
        std::size_t shared = 0;
        QImage sharedImage;
        After sharedAfter;
    };
    std::vector<Grid> grids_;
    // The grid and curves of the last few pictures, as put on the box, and
    // the box's state after the grid; the last one used first.
    struct Picture {
        lab::Drawing items;
        QImage image;  // opaque
        After gridAfter;
    };
    std::vector<Picture> pictures_;
    // The layers of the last picture's curves.
    std::vector<std::shared_ptr<Layer>> layers_;
    // A cleared picture per thread to stroke a strip's stretch on.
    std::vector<QImage> scratch_;
    // Pictures no longer kept, to put the next grid and curves on.
    std::vector<QImage> spare_;
    std::unique_ptr<QThreadPool> pool_;
};

}  // namespace tracking
