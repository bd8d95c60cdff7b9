#pragma once
// The start-up calculation of the gain-control trainer: every expected
// value of the eleven report tables for the circuit instance in force,
// written into the record passed.  No Qt.
#include "shell/core/CalcProgress.h"
#include "shell/core/ReportSession.h"
#include "trainers/gaincontrol/model/AgcModule.h"
#include "trainers/gaincontrol/model/ReportRecord.h"

namespace gaincontrol {

// What the progress form shows while the calculation runs: the phase
// texts, the bar's values (0 … 680) and the yields.
using CalcProgress = lab::CalcProgress;

// The bench inputs that the end of the run gives back (the student's
// generator settings and R8 as the knob computes it).
struct BenchInputs {
    float GeneratorLevel = 0;
    float ModulationDepth = 0;
    float R8Setting = 6800;
};

// Runs the fifteen steps on `m` and writes every expected member of
// `record`; the switches, Transformer2SecondaryL and the switch-dependent
// values are the student's again at the end, the inputs those of `restore`,
// and UpdateBench has run with `TableFilled`.  The R8 sweeps run in up to
// `threads` threads (0: the machine's cores, at most 8); the record and the
// module come out the same for any number.
void CalcReferenceTables(AgcModule& m, ReportRecord& record, const BenchInputs& restore,
                         const lab::TableFlags& TableFilled, CalcProgress* progress = nullptr, int threads = 0);

// The model side of the power switch.  On: SA7 = 1, a new instance into the
// record, AttenuatorGain by SA1, the supply, the bench update, then the
// start-up calculation.  Off: SA7 = 2, the supply 0, every finalisation
// flag cleared, the bench loaded again (start positions, R8 6800 Ω, a new
// instance) and the bench update.
void PowerOn(AgcModule& m, lab::RandomSource& rnd, ReportRecord& record, const BenchInputs& bench,
             const lab::TableFlags& TableFilled, CalcProgress* progress = nullptr, int threads = 0);
void PowerOff(AgcModule& m, lab::RandomSource& rnd, ReportRecord& record, lab::TableFlags& TableFilled);

// The band sweep of steps 3 to 5: 2001 frequencies from 200 to 800 kHz in
// 0.3 kHz steps around the peak FindTuningPeak left; the edges start at 200
// and 800 kHz.  With `earlyStop` it ends at the first frequency above the
// peak below 0.707 × PeakGain.  Returns the pass band in Hz.
float BandSweep(AgcModule& m, bool earlyStop);

}  // namespace gaincontrol
