#pragma once
// Replays a model's picture (platform/core/Drawing.h) on a picture box.
#include "platform/core/Drawing.h"

#include <vector>

namespace lab {

class Canvas;

// Each line, polyline, point and line-to in its colour and width, each text
// at its top-left corner in its colour and size (kForeColor and size 0: the
// box's own).  The box is left as drawing the
// items one by one leaves it: the width, the end point of the last line and
// the text colour and font size of the last text.  The items share one
// painter (Canvas::Batch), with the pixels of a painter per item.
void drawPicture(Canvas* canvas, const Drawing& drawing);
// The items first … last of a picture, the box as the items before them left it.
void drawPicture(Canvas* canvas, const DrawItem* first, const DrawItem* last);

// The caption lines, in the box's current text colour and font size.
void printCaptions(Canvas* canvas, const std::vector<CaptionLine>& lines);

}  // namespace lab
