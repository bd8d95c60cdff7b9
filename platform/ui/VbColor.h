#pragma once
// Colours as the old forms wrote them: &H00BBGGRR& values and the
// 16-colour palette (0 black, 10 light green, 12 light red, 15 white).
#include <QColor>
#include <cstdint>

namespace lab {

// &H00BBGGRR& to a colour (system colours &H800000xx& as the core maps them).
QColor vbColor(std::uint32_t bgr);
// A colour back to &H00BBGGRR&.
std::uint32_t toVbColor(const QColor& c);
// Entry 0..15 of the 16-colour palette; other numbers are taken modulo 16.
QColor qbColor(int index);

}  // namespace lab
