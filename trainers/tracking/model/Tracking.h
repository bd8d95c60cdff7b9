#pragma once
// The tracking calculation: optimal signal circuit and optimal
// local-oscillator elements for the chosen number of exact points, and the
// tracking errors of the real and of the optimal circuits.
#include "trainers/tracking/model/TrackingState.h"

#include <string>

namespace tracking {

// 1 / (2 pi sqrt(L C)); NaN when L C is not positive or not finite.
double ResonantFrequency(double L, double C);
// Cs Ck / (Cs + Ck) + Cp (+ Cd when withTrimmer); NaN when Cs + Ck is 0.
double LoCapacitance(double Cs, double Cp, double Ck, bool withTrimmer, double Cd);

// The real circuits at a capacitor setting Ck (with the state's elements).
double RealSignalFrequency(const TrackingState& s, double Ck);
double RealLoCapacitance(const TrackingState& s, double Ck);
double RealLoFrequency(const TrackingState& s, double Ck);

struct OptimumOutcome {
    // CdOpt has just turned negative: show "Cд не может быть отрицательной".
    bool cdTurnedNegative = false;
};

// Steps 1 to 8 of the calculation: auxiliary sums, CdOpt, LcOpt, CkAtFmax,
// CkMid and the elements of the tracking scheme; Cser and Cpar are set to
// "none" in the schemes that lack them.  A zero denominator gives NaN, never
// an infinity or a fault.
OptimumOutcome CalcOptimum(TrackingState& s);

// Every optimal element that the theoretical sweep needs is positive and
// finite (CparOpt may be 0, CserOpt may be "none").
bool OptimumValid(const TrackingState& s);

// Real and theoretical sweeps; the theoretical one is skipped (and
// TheoErrorValid cleared) when the optimum is not valid.  Points where a
// circuit has no real resonance are skipped.
void CalcTrackingErrors(TrackingState& s);

// The optimal values are shown unless the real error is at least three
// times the theoretical one and the theoretical one is at least 100 Hz.
bool RevealOptimum(const TrackingState& s);

// Texts of the result labels.
struct ResultLabels {
    std::string Label22;  // theoretical max error, kHz
    std::string Label2;   // real max error, kHz
    bool reveal = false;  // the five optimal-value labels shown
    std::string Label29;  // LgOpt, µH
    std::string Label32;  // CserOpt, pF or "Нет"
    std::string Label31;  // CparOpt, pF or "Нет"
    std::string Label36;  // LcOpt, µH
    std::string Label37;  // CdOpt, pF
    bool label17None = false;  // the Cпар slider label shows "Нет" too
};
ResultLabels FormatResults(const TrackingState& s);

// Dash shown for a value that does not exist.
inline const std::string kNoValue = "\u2014";
inline const std::string kNone = "Нет";

}  // namespace tracking
