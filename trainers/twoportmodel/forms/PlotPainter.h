#pragma once
// The frequency plot replayed on its picture box with the pixels and the
// box state that lab::drawPictureBatched leaves, faster: the grid and its
// labels are kept as a picture while the box, its scale and the grid stay
// the same, and each antialiased dot of the curves is set from a stamp that
// Qt painted once for its colour, width and position within a pixel.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>

#include <cstdint>
#include <vector>

#include "platform/core/Drawing.h"

namespace lab {
class Canvas;
}

namespace twoportmodel {

// Round dots as Canvas::pset paints them 3 to 8 pixels wide (Qt's
// antialiased ellipse, opaque colour) at a whole device pixel ratio; Qt's
// dot 2 pixels wide differs from place to place and is left to Qt.  A dot
// covers each pixel once with Qt's coverage c, which leaves the pixel at
// colour·c + pixel·(255 − c) (rounded as Qt rounds): the stamp holds
// colour·c, painted by Qt on a transparent image with the dot's centre at
// the same place within its pixel, and is blended the same way.
class DotStamps {
public:
    // The dot of `width` logical pixels centred at `centre` (logical
    // pixels) on `image` (premultiplied ARGB, whole ratio); false, and
    // nothing painted, for what the stamps do not hold (see usable).
    bool paint(QImage& image, QPointF centre, QRgb colour, int width);
    static bool usable(const QImage& image, QRgb colour, int width);
    static bool usable(QRgb colour, int width) { return qAlpha(colour) == 255 && width >= 3 && width <= 8; }
    // The pixels of an image found usable, to paint on (the image detached).
    struct Target {
        uchar* bits = nullptr;
        qsizetype stride = 0;
        int width = 0, height = 0;  // device pixels
        int ratio = 1;
    };
    static Target target(QImage& image);
    // paint() for a usable target and dot, the centre a finite number.
    void paintUsable(const Target& image, QPointF centre, QRgb colour, int width);
    // The same dot kept to be set with the others by setQueued: the pixels
    // of the dots set one by one in turn, bands of rows set side by side.
    void queue(const Target& image, QPointF centre, QRgb colour, int width);
    void setQueued(const Target& image);

private:
    struct Key {
        int ratio;
        int width;
        QRgb colour;
        std::int64_t fx, fy;  // place within the pixel in 2^-32 pixel
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Stamp {
        Key key{};
        int left = 0, top = 0;  // device pixels from the dot's pixel corner
        int width = 0, height = 0;
        std::vector<QRgb> pixels;  // colour·coverage, row by row
        // The pixels it covers wholly and in part (row << 16 | column, and
        // the value), for a stamp that lies wholly within the picture.
        struct Texel {
            std::uint32_t at;
            QRgb value;
        };
        std::vector<Texel> whole, part;
    };
    const Stamp& stamp(const Key& key);
    const Stamp& make(const Key& key);
    // Whether a new stamp begins the stamps again (see make).
    bool full() const;
    // The stamp of a dot and its place (device pixels), or false for a dot
    // wholly beyond the picture.
    struct Placed {
        int stamp;
        int left, top;
    };
    bool place(const Target& image, QPointF centre, QRgb colour, int width, Placed& placed);
    // The placed dot's pixels in rows [firstRow, endRow) of the image.
    void set(const Target& image, const Placed& placed, int firstRow, int endRow) const;

    std::vector<Placed> queued_;
    std::vector<std::vector<int>> inBand_;  // the queued dots reaching into each band of rows

    // Open addressing over the stamps made (index + 1; 0 an empty slot).
    std::vector<std::pair<Key, int>> slots_;
    std::vector<Stamp> stamps_;
    std::size_t pixels_ = 0;  // held by all stamps
};

class PlotPainter {
public:
    // Draws `plot` on the box, which has just been cleared (Cls).
    void draw(lab::Canvas* canvas, const lab::Drawing& plot);

private:
    // The grid as the box showed it after its items, and the box state then.
    struct Grid {
        lab::Drawing items;
        QSize size;
        qreal ratio = 0;
        QColor back, fore;
        QFont font;
        QString family;  // the font the box's font resolves to
        double scale[4] = {};
        bool userScale = false;
        int drawStyle = 0;
        QImage image;
        bool opaque = false;  // every pixel of the image opaque
        double currentX = 0, currentY = 0;
        int drawWidth = 1;
        QColor foreAfter;
        QFont fontAfter;
    };
    bool sameGrid(const lab::Canvas* canvas, const lab::DrawItem* first, const lab::DrawItem* last) const;
    void keepGrid(const lab::Canvas* canvas, const lab::DrawItem* first, const lab::DrawItem* last);

    Grid grid_;
    DotStamps stamps_;
};

}  // namespace twoportmodel
