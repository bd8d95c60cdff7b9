#pragma once
// Polylines of a one-pixel aliased solid pen set straight into a 32-bit
// image: the pixels QPainter::drawPolyline sets for them on an image of that
// size with no clip and no transform (a pen of width 0 or 1, no
// antialiasing, no dashes: the raster engine's thin-line rule, with its
// half-pixel caps, its pixel left out where a segment meets the next one
// and its pixel put in at a turn).  The colour must be opaque: every pixel
// touched ends in it, so several threads may draw into one image at once.
#include <QPointF>
#include <QRgb>

#include <climits>
#include <cstdint>

namespace lab {

class ThinPenLines {
public:
    // `bits`: the first pixel of a width × height image, `pixelsPerLine`
    // pixels from row to row; `caps`: the pen's cap style is not flat.
    ThinPenLines(QRgb* bits, qsizetype pixelsPerLine, int width, int height, QRgb color, bool caps);

    // As QPainter::drawPolyline(points, count) (nothing for fewer than two).
    void polyline(const QPointF* points, qsizetype count);
    // As one line of QPainter::drawLines: its own caps, and a single pixel
    // where both ends are one point (Qt's fuzzy equality).
    void line(const QPointF& from, const QPointF& to);

private:
    enum Direction : int { None = 0, Down = 1, Up = 2, Right = 4, Left = 8, Vertical = 3, Horizontal = 12 };
    struct Pixel {
        int x = INT_MIN, y = INT_MIN;
    };

    bool segment(double x1, double y1, double x2, double y2, int caps);
    bool clip(double& x1, double& y1, double& x2, double& y2);
    void endOfClosing(double x1, double y1, double x2, double y2);
    void put(int x, int y);

    QRgb* bits_;
    qsizetype ppl_;
    int width_, height_;
    QRgb color_;
    bool caps_;
    double xmin_, xmax_, ymin_, ymax_;
    int dir_ = None;
    Pixel last_;
    bool lastAligned_ = false;
};

}  // namespace lab
