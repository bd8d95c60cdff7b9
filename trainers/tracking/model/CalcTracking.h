#pragma once
// The whole recalculation after any change on the form: the optimum, the
// picture, then the errors and the result labels.
#include "trainers/tracking/model/Tracking.h"
#include "trainers/tracking/model/TrackingPicture.h"

namespace tracking {

struct CalcResult {
    OptimumOutcome optimum;
    TrackingPicture picture;
    ResultLabels labels;
};

CalcResult CalcTracking(TrackingState& s, int pictureWidth, int pictureHeight,
                        const VerticalScales& scales);

}  // namespace tracking
