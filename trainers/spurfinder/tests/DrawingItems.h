#pragma once
// What the model's drawings hold, for the tests: the texts, and the lines of
// one colour, in drawing order.
#include "trainers/spurfinder/model/Drawing.h"

#include <vector>

namespace spurfinder {

inline std::vector<DrawText> textsOf(const Drawing& d)
{
    std::vector<DrawText> out;
    for (const DrawItem& i : d)
        if (const auto* t = std::get_if<DrawText>(&i)) out.push_back(*t);
    return out;
}

inline std::vector<DrawLine> linesOf(const Drawing& d, int color)
{
    std::vector<DrawLine> out;
    for (const DrawItem& i : d)
        if (const auto* l = std::get_if<DrawLine>(&i); l && l->color == color) out.push_back(*l);
    return out;
}

}  // namespace spurfinder
