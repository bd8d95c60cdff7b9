/*
 * Computes where the needle of a dial ends for a reading and draws it as one line on the canvas.
 * The geometry lives in free functions that need no widget; NeedleMeter adds the pivot, the length
 * and the last result.
 */
#include "platform/ui/NeedleMeter.h"

#include "platform/core/Numbers.h"
#include "platform/core/VbRuntime.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <cmath>

namespace lab {

namespace {
int roundToInt(double v) { return int(roundHalfEven(v)); }
}  // namespace

// A dial of 3001 x 2000 twips gives x = 1480.5, rounded to the even 1480, and y = 2230.
NeedlePivot needlePivotFor(int dialWidthTwips, int dialHeightTwips) {
    const float x = float(dialWidthTwips) / 2.0f - 20.0f;
    const float y = float(dialHeightTwips) + 230.0f;
    return {roundToInt(x), roundToInt(y)};
}

NeedleEnd needleEnd(float reading, float fullScale, float zero, NeedlePivot pivot, int length) {
    const float span = fullScale - zero;
    if (span == 0.0f) throw DivisionByZeroError("Division by zero: the scale has no span");
    const float k = 90.0f / span;
    const float limit = float(1.1 * double(fullScale));
    // With full scale 10 and zero 0, a reading of 12 becomes 11: a is 99 degrees, theta 144, and a
    // length of 2100 gives dx = 1699, dy = 1234. A NaN compares false and passes on to cint.
    if (limit < reading) reading = limit;
    const float a = k * (reading - zero);
    const double theta = kPi * double(a) / 180.0 + kPi / 4.0;
    // A reading that is no number gives no angle: cint raises the overflow.
    const int dx = cint(-std::cos(theta) * length);
    const int dy = cint(length * std::sin(theta));
    return {pivot.x + dx, pivot.y - dy, reading};
}

NeedleMeter::NeedleMeter(QWidget* parent) : Canvas(parent) { setDrawWidth(3); }

NeedleMeter::NeedleMeter(const QString& objectName, QWidget* parent) : NeedleMeter(parent) {
    setObjectName(objectName);
}

NeedlePivot NeedleMeter::pivot() const {
    // Once setPivot was called, resizing the box no longer moves the pivot.
    if (customPivot_) return pivot_;
    // From the box's outer size, as the benches computed it.
    return needlePivotFor(pixelsToTwips(width()), pixelsToTwips(height()));
}

float NeedleMeter::drawNeedle(float reading, float fullScale, float zero) {
    const NeedlePivot pv = pivot();
    // Must come before cls(): if it throws, both the drawing and last_ keep their former state.
    last_ = needleEnd(reading, fullScale, zero, pv, length_);
    cls();
    line(pv.x, pv.y, last_.x, last_.y, qbColor(12));
    return last_.reading;
}

}  // namespace lab
