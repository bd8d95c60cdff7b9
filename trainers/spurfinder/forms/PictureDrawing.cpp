/*
 * Replays a drawing list on a canvas in list order, one canvas call per item after its pen or text
 * state is set, and prints caption lines at their own positions.
 */
#include "trainers/spurfinder/forms/PictureDrawing.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/VbColor.h"

#include <QPolygonF>

namespace spurfinder {

void drawPicture(lab::Canvas* canvas, const Drawing& drawing)
{
    for (const DrawItem& item : drawing) {
        if (const auto* l = std::get_if<DrawLine>(&item)) {
            canvas->setDrawWidth(l->width);
            canvas->line(l->x1, l->y1, l->x2, l->y2, lab::qbColor(l->color));
        } else if (const auto* pl = std::get_if<DrawPolyline>(&item)) {
            // One point makes no segment, so it is set as a dot: a list holding just (2, 3) ends
            // in pset(2, 3).
            if (pl->points.size() == 1) {
                canvas->setDrawWidth(pl->width);
                canvas->pset(pl->points[0].first, pl->points[0].second, lab::qbColor(pl->color));
                continue;
            }
            QPolygonF points;
            for (const auto& [x, y] : pl->points)
                points.append(QPointF(x, y));
            canvas->polyline(points, lab::qbColor(pl->color), pl->width);
        } else if (const auto* t = std::get_if<DrawText>(&item)) {
            // print takes no colour, size or place, so these are set first; the colour and size
            // are not put back afterwards.
            canvas->setForeColor(lab::qbColor(t->color));
            canvas->setFontSize(t->fontSize);
            canvas->setCurrentX(t->x);
            canvas->setCurrentY(t->y);
            canvas->print(QString::fromStdString(t->text));
        }
    }
}

// Sets only the position, so captions come out in the font and colour the canvas has at the call.
void printCaptions(lab::Canvas* canvas, const std::vector<CaptionLine>& lines)
{
    for (const CaptionLine& line : lines) {
        canvas->setCurrentX(line.x);
        canvas->setCurrentY(line.y);
        canvas->print(QString::fromStdString(line.text));
    }
}

}  // namespace spurfinder
