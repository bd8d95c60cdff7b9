#pragma once
// The power-on calculation of the detector trainer: the expected value of
// every cell of tables 4.1 to 4.9 for the circuit just drawn, from the same
// model that drives the bench, each table at the set-up of its stage.  The
// progress form is reached through a callback interface.  No Qt.
#include <string_view>

#include "shell/core/CalcProgress.h"

#include "trainers/envdetectors/model/AmModule.h"
#include "trainers/envdetectors/model/ReportRecord.h"

namespace envdetectors {

// What the progress form shows while the calculation runs (the phase texts
// "Расчет таблицы N...", "" at the end; the bar 0 … 900).
using CalcProgress = lab::CalcProgress;

inline constexpr double kProgressMaximum = 900;

// The generator settings the end of the calculation reads back from the
// bench's scroll bars.
struct BenchInputs {
    float GeneratorLevel = 0;       // HScrU·1e-6·AttenuatorMultiplier, V
    float ModulationDepth = 0;      // HScrM / 100
    float ModulationFrequency = 0;  // HScrFmod, Hz
};
BenchInputs benchInputsFromScrollBars(int HScrU, double AttenuatorMultiplier, int HScrM, int HScrFmod);

// CalcReferenceTables: writes every expected (_P) member of `record` and
// nothing else of it.  At the end the switches, the detector type, the
// load, the coupling, the bias and the carrier are what they were, the
// generator level, depth and modulation frequency those of `bench`, and
// UpdateBench has run.  A value that is no finite single is stored as 0
// (no expected value for the check); table 4.8's level search that ends at
// its bound stores what its last step computed, like every other search.
void CalcReferenceTables(AM_Module& m, ReportRecord& record, const BenchInputs& bench,
                         CalcProgress* progress = nullptr);

// The carriers of the calculation: tables 4.1 to 4.5 the input circuit's
// resonance rounded to whole kHz (halves to even), tables 4.6 to 4.9 the IF
// circuit's with the fraction of a kHz dropped.
float strongSignalCarrier(const AM_Module& m);
float weakSignalCarrier(const AM_Module& m);

}  // namespace envdetectors
