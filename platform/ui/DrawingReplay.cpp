/*
 * Walks a list of drawing items in order and turns each into calls on a Canvas. Width, text
 * colour, font size and the last point stay on the canvas from one item to the next, so the order
 * of the items is part of the picture.
 */
#include "platform/ui/DrawingReplay.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/VbColor.h"

#include <QPointF>

#include <vector>

namespace lab {

namespace {

// The fore colour is read at each use: after a text that set its own colour, later items with
// kForeColor are drawn in that colour.
QColor colorOn(const Canvas* canvas, int color) { return color == kForeColor ? canvas->foreColor() : qbColor(color); }

}  // namespace

void drawPicture(Canvas* canvas, const Drawing& drawing)
{
    drawPicture(canvas, drawing.data(), drawing.data() + drawing.size());
}

void drawPicture(Canvas* canvas, const DrawItem* first, const DrawItem* last)
{
    const Canvas::Batch batch(canvas);  // one painter for the items
    for (const DrawItem* at = first; at != last; ++at) {
        const DrawItem& item = *at;
        if (const auto* l = std::get_if<DrawLine>(&item)) {
            canvas->setDrawWidth(l->width);
            canvas->line(l->x1, l->y1, l->x2, l->y2, colorOn(canvas, l->color));
        } else if (const auto* pt = std::get_if<DrawPoint>(&item)) {
            canvas->setDrawWidth(pt->width);
            canvas->pset(pt->x, pt->y, colorOn(canvas, pt->color));
        } else if (const auto* to = std::get_if<DrawLineTo>(&item)) {
            // A run of lines on from the last point in one colour and width
            // in one pass.
            canvas->setDrawWidth(to->width);
            thread_local std::vector<QPointF> run;  // kept: a trace of thousands of lines allocates nothing
            run.clear();
            // The scan starts at the current item, which matches itself, so the run holds at least
            // one point.
            const DrawItem* end = at;
            for (; end != last; ++end) {
                const auto* next = std::get_if<DrawLineTo>(end);
                if (!next || next->color != to->color || next->width != to->width) break;
                run.emplace_back(next->x, next->y);
            }
            canvas->linesTo(run.data(), qsizetype(run.size()), colorOn(canvas, to->color));
            // Steps back one because the loop adds one. With equal line-tos at 3, 4 and 5 and
            // another width at 6, end is 6, at becomes 5 and the loop goes on at 6.
            at = end - 1;
        } else if (const auto* pl = std::get_if<DrawPolyline>(&item)) {
            canvas->setDrawWidth(pl->width);
            // One point makes no segment, so it is set as a point; an empty polyline still goes to
            // polyline with a count of 0.
            if (pl->points.size() == 1) {
                canvas->pset(pl->points[0].first, pl->points[0].second, colorOn(canvas, pl->color));
                continue;
            }
            canvas->polyline(pl->points.data(), qsizetype(pl->points.size()), colorOn(canvas, pl->color), pl->width);
        } else if (const auto* t = std::get_if<DrawText>(&item)) {
            if (t->color != kForeColor) canvas->setForeColor(qbColor(t->color));
            if (t->fontSize > 0) canvas->setFontSize(t->fontSize);
            canvas->setCurrentX(t->x);
            canvas->setCurrentY(t->y);
            canvas->print(QString::fromStdString(t->text));
        }
    }
}

void printCaptions(Canvas* canvas, const std::vector<CaptionLine>& lines)
{
    const Canvas::Batch batch(canvas);
    for (const CaptionLine& line : lines) {
        // Each caption sets its own start, so it does not depend on where the previous print left
        // the position.
        canvas->setCurrentX(line.x);
        canvas->setCurrentY(line.y);
        canvas->print(QString::fromStdString(line.text));
    }
}

}  // namespace lab
