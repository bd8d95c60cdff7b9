#pragma once
// State of the tracking calculator: the signal circuit (Lc, Cd, Cк) and the
// local-oscillator circuit (Lг, Cк, optional series Cпосл and parallel Cпар)
// of a superheterodyne receiver, the optimal elements for one, two or three
// exact tracking points, the tracking errors and the plot scale.  All values
// in SI units (F, H, Hz).
#include "platform/core/Numbers.h"

#include <cstdint>
#include <string>

namespace tracking {

// 2π as the program writes it, 6.28318530717958.
inline constexpr double TwoPi = lab::kTwoPi;
// Cser of this value (farads) stands for "no series capacitor".
inline constexpr float NoSeriesCapacitor = 100.0f;

struct TrackingState {
    // --- inputs (sliders, band draw, options) ---
    double GivenFmin = 0;   // given band, Hz
    double GivenFmax = 0;
    double Fif = 0;         // intermediate frequency Fпч
    double CkMin = 0;       // range of the variable capacitor Cк
    double CkMax = 0;
    float Cd = 0;           // trimmer of the real circuits
    float Lc = 0;           // real signal inductance
    float Lg = 0;           // real local-oscillator inductance
    float Cser = NoSeriesCapacitor;  // real series capacitor
    float Cpar = 0;         // real parallel capacitor
    std::int16_t TrackingPoints = 1;
    bool SeriesElement = true;  // two points: "Посл" selected (else "Пар")

    // --- outputs of the calculation ---
    float CdPlusCkMax = 0;  // auxiliary sums for the calculated band limits
    float CdPlusCkMin = 0;
    float Fmid = 0;
    float CdOpt = 0;
    float LcOpt = 0;
    float CkAtFmax = 0;
    float CkMid = 0;
    float CserOpt = NoSeriesCapacitor;
    float CparOpt = 0;
    float LgOpt = 0;
    float RealMaxError = 0;  // Hz
    float TheoMaxError = 0;  // Hz
    bool TheoErrorValid = false;  // the optimum could be swept
    double Fsig = 0;         // sweep scratch
    double CkSweep = 0;
    double Clo = 0;

    // --- form choices ---
    std::int16_t CurrentBand = 1;
    std::int16_t ErrorGraphMode = 0;
    std::int16_t AutoScaleX = 0;
    std::int16_t MeasureMode = 0;
    std::string LimitsMode;  // "Real" or "Zadanie" (empty at start = given limits)

    // --- plot scale (twips of Picture8) ---
    std::int16_t PlotLeft = 25;
    std::int16_t PlotTop = 25;
    std::int16_t PlotRight = 0;
    std::int16_t PlotBottom = 0;
    float ScaleXMin = 0;   // F
    float ScaleXMax = 0;
    double ScaleYMin = 0;  // Hz
    double ScaleYMax = 0;
    double CkAtGivenFmin = 0;
    double CkAtGivenFmax = 0;

    // The negative-trimmer message is raised when CdOpt turns negative, not
    // at every recalculation while it stays negative.
    bool CdOptWasNegative = false;

    // Decimal separator for the format patterns of the labels.
    char DecimalSeparator = '.';

    bool operator==(const TrackingState&) const = default;
};

}  // namespace tracking
