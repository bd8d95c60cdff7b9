#pragma once
// The analog voltmeter: a dial picture (a Canvas) with a red needle of 90
// degrees of arc, from 45 degrees (reading at the scale's zero, up and to
// the left) to 135 degrees (full scale, up and to the right), pivoted below
// the dial; readings above 1.1 x full scale are clipped, and the clipped
// reading is handed back to the caller to store.
#include "platform/ui/Canvas.h"

namespace lab {

struct NeedlePivot {
    int x = 0;  // twips, in the dial's own coordinates
    int y = 0;
};

// The pivot for a dial of the given size: (width / 2 - 20, height + 230),
// computed in single precision and rounded halves to even.
NeedlePivot needlePivotFor(int dialWidthTwips, int dialHeightTwips);

struct NeedleEnd {
    int x = 0;              // free end of the needle, twips
    int y = 0;
    float reading = 0.0f;   // the reading after the clip at 1.1 x full scale
};

// Needle end for a reading (all single precision as the benches keep them):
// k = 90 / (fullScale - zero); the reading is lowered to 1.1 x fullScale
// when above it (there is no lower clip); a = k (reading - zero) degrees;
// theta = pi a / 180 + pi / 4; dx = -cos(theta) L, dy = L sin(theta), each
// rounded halves to even; the end is (pivot.x + dx, pivot.y - dy).
// fullScale == zero throws lab::DivisionByZeroError, a NaN or infinite
// reading lab::OverflowError (the old runtime's faults); drawNeedle then
// leaves the previous needle drawn.
NeedleEnd needleEnd(float reading, float fullScale, float zero, NeedlePivot pivot, int length = 2100);

class NeedleMeter : public Canvas {
    Q_OBJECT
public:
    explicit NeedleMeter(QWidget* parent = nullptr);
    NeedleMeter(const QString& objectName, QWidget* parent);

    // Dial picture (SVG or raster); drawn under the needle.
    bool loadDial(const QString& path) { return loadPicture(path); }

    void setNeedleLength(int twips) { length_ = twips; }
    int needleLength() const { return length_; }
    // The pivot; by default needlePivotFor(the box's outer size in twips).
    void setPivot(NeedlePivot p) { pivot_ = p; customPivot_ = true; }
    NeedlePivot pivot() const;

    // Clears the drawn graphics (the dial remains) and draws the needle in
    // colour 12 and the box's DrawWidth. Returns the clipped reading.
    float drawNeedle(float reading, float fullScale, float zero = 0.0f);
    NeedleEnd lastNeedle() const { return last_; }

private:
    int length_ = 2100;
    NeedlePivot pivot_;
    bool customPivot_ = false;
    NeedleEnd last_;
};

}  // namespace lab
