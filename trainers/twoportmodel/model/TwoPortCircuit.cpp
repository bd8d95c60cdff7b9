/*
 * Computes the stage in SI units: stageAt works at one angular frequency, and workingPoint adds
 * the tank resonance and input impedance. Frequency and Lk must be nonzero, since zero
 * denominators yield infinities or NaN.
 */
#include "trainers/twoportmodel/model/TwoPortCircuit.h"

#include <cmath>

namespace twoportmodel {

StagePoint stageAt(const Circuit& c, double w)
{
    StagePoint p;
    p.G = c.Gn + c.G22;
    p.Be = w * (c.Cbk + c.Ck) - 1 / (w * c.Lk);
    const double out2 = p.Be * p.Be + p.G * p.G;
    // Feedback through Cбк reflects the output node into the input.
    p.Gsum = c.S * c.Cbk * p.Be * w / out2 + (c.G11 + c.Gg);
    p.Bin = (c.S * p.G * c.Cbk / out2 + c.C11) * w;
    p.Gin = p.Gsum - c.Gg;
    p.Kin = c.Gg / std::sqrt(p.Bin * p.Bin + p.Gsum * p.Gsum);
    p.K = c.S * p.Kin / std::sqrt(out2);
    return p;
}

WorkingPoint workingPoint(const Circuit& c)
{
    WorkingPoint r;
    r.stage = stageAt(c, c.w);
    r.f0 = 1 / (std::sqrt((c.Cbk + c.Ck) * c.Lk) * kTwoPiAsWritten);
    // 1 / (Gin + jBin) = (Gin - jBin) / (Gin² + Bin²), hence the minus in ImRin.
    const double in2 = r.stage.Gin * r.stage.Gin + r.stage.Bin * r.stage.Bin;
    r.ReRin = r.stage.Gin / in2;
    r.ImRin = -r.stage.Bin / in2;
    return r;
}

}  // namespace twoportmodel
