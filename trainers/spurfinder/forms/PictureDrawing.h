#pragma once
// Replays a model picture (drawing operations in twips) on a picture box of
// either window: each line in its colour and width, each text at its
// top-left corner in its colour and size, so the box's text colour and font
// size are those of the last text afterwards.
#include "trainers/spurfinder/model/Drawing.h"
#include "trainers/spurfinder/model/Readout.h"

#include <vector>

namespace lab {
class Canvas;
}

namespace spurfinder {

void drawPicture(lab::Canvas* canvas, const Drawing& drawing);

// The caption lines of a saved picture, each with its first character at
// its point, in the box's current text colour and font size.
void printCaptions(lab::Canvas* canvas, const std::vector<CaptionLine>& lines);

}  // namespace spurfinder
