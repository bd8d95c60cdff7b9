/*
 * Carries colours between QColor and the core's Rgb bytes, leaving number layout and palette to
 * the core; alpha is dropped on the way back.
 */
#include "platform/ui/VbColor.h"

#include "platform/core/Colors.h"

namespace lab {

namespace {
QColor fromRgb(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

QColor vbColor(std::uint32_t bgr) { return fromRgb(rgbFromVb(bgr)); }

std::uint32_t toVbColor(const QColor& c) {
    return vbFromRgb(Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())});
}

QColor qbColor(int index) { return fromRgb(qbColorRgb(index)); }

}  // namespace lab
