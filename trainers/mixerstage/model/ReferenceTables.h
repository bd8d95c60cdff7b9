#pragma once
// The expected values of the converter's eleven tables, computed at every
// power-on from the model instance: each table's set-up on the model, its
// points with the model's procedures, every expected member of the record
// written, the bench's state put back and recomputed.  No Qt: the progress
// form and the bench's enabling are reached through CalcProgress.
#include <string>
#include <vector>

#include "shell/core/CalcProgress.h"
#include "trainers/mixerstage/model/MixrModule.h"
#include "trainers/mixerstage/model/ReportRecord.h"

namespace mixerstage {

// The progress form and the bench as the calculation drives them: begin,
// Label1's phase ("Расчет таблицы 1..."), ProgressBar1's value (0 … 840 of
// 1000), pending events (table 8's steps, once after table 9), and on every
// way out the phase emptied and end.
using CalcProgress = lab::CalcProgress;

// The angles of the tuning capacitor in tables 9 and 10, degrees.
inline constexpr int kTuningAngles[10] = {180, 120, 60, 40, 30, 20, 15, 10, 5, 0};

// The threshold search of tables 8 and 11: from `start`, the level raised by
// `step` (accumulated in single precision) while the output is at most
// 20 mV; the result is the level after the last raise.  The search stops at
// 10 V and returns that bound when no level up to it is enough.  output(level)
// sets the model up for the level and returns Out(VoltmeterReading).  The
// output rises with the level, so the first level beyond 20 mV is found by
// bisection over the level sequence and evaluated once more last (the model
// ends as the step-by-step search leaves it); exhaustive = true walks every
// step.  afterStep runs after each evaluation.
Single thresholdLevel(Single start, Single step, const std::function<Single(Single)>& output,
                      const std::function<void()>& afterStep = {}, bool exhaustive = false);
inline constexpr Single kThresholdOutput = 0.02f;  // V
inline constexpr Single kThresholdBound = 10.0f;   // V, ГСВ1's highest level

// Every expected member of `record` from the model `m` (which is left as it
// was, then UpdateBench).  Non-finite results are stored as 0.
void CalcReferenceTables(Mixr_Module& m, ReportRecord& record, CalcProgress& progress);
void CalcReferenceTables(Mixr_Module& m, ReportRecord& record);

// The power-on sequence of SA3: a new instance, its supply, the bench
// update, the tables.
void PowerOn(Mixr_Module& m, ReportRecord& record, lab::RandomSource& rnd, CalcProgress& progress);

}  // namespace mixerstage
