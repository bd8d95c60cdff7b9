/*
 * The order matters: the picture and errors read capacitors that CalcOptimum may reset, and the
 * labels need the finished errors.
 */
#include "trainers/tracking/model/CalcTracking.h"

namespace tracking {

CalcResult CalcTracking(TrackingState& s, int pictureWidth, int pictureHeight,
                        const VerticalScales& scales)
{
    CalcResult r;
    r.optimum = CalcOptimum(s);
    r.picture = BuildPicture(s, pictureWidth, pictureHeight, scales);
    CalcTrackingErrors(s);
    r.labels = FormatResults(s);
    return r;
}

}  // namespace tracking
