#pragma once
// Bench state and circuit model of the band-pass amplifier trainer: the
// transistor IF stage (single circuit with neutralisation, two-circuit and
// three-circuit filter), switches SA1..SA10, the random circuit instance,
// the resonance scan and the model side of a bench update.  No Qt.
#include <array>
#include <cstdint>

#include "shell/core/RecordLayout.h"
#include "shell/core/ReportSession.h"
#include "trainers/bandpassamps/model/ModelParameters.h"

namespace lab {
class RandomSource;
}

namespace bandpassamps {

inline constexpr int kSwitchCount = 10;
inline constexpr int kTableCount = 6;

class Ifamp {
public:
    // --- switches (start-up positions) --------------------------------------
    std::int16_t CircuitMode = 1;  // copy of SA3: 1 single circuit, 2 two-circuit, 3 three-circuit filter
    std::int16_t SwitchSA1 = 1;    // 1 amplification, 2 neutralisation tuning
    std::int16_t SwitchSA2 = 1;    // neutralisation capacitor 1..5
    std::int16_t SwitchSA3 = 1;    // topology 1..3
    std::int16_t SwitchSA4 = 2;    // 1 neutralisation connected, 2 disconnected
    std::int16_t SwitchSA5 = 1;    // collector tap: 1 full, 2 weak (0.1)
    std::int16_t SwitchSA6 = 2;    // filter coupling: 1 22.5 pF, 2 15 pF
    std::int16_t SwitchSA7 = 1;    // load tap: 1 0.3, 2 0.1
    std::int16_t SwitchSA8 = 1;    // load 1..3
    std::int16_t SwitchSA9 = 2;    // power: 1 on, 2 off
    std::int16_t SwitchSA10 = 1;   // 1 voltmeter at the output, 2 at the base

    // --- model values of the current set-up (SI units) ----------------------
    float NeutralisationCapacitance = 0;
    std::int16_t NeutralisationOn = 0;
    float CollectorTap = 0;
    float CouplingCapacitance = 0;
    float LoadTap = 0;
    float LoadResistance = 0;
    float LoadCapacitance = 0;
    // 1 / LoadResistance, written by every StageGain call.
    mutable float LoadConductance = 0;
    float CircuitInductance = 0;
    float CircuitCapacitance = 0;
    float L2 = 0;
    float CouplingFactor = 0;
    float Cbk = 0;
    float G11 = 0;
    float Transconductance = 0;
    float OutputConductance = 0;
    float SourceConductance = 0;
    float Roe2 = 0;
    lab::VbArray<float, 2> FilterCouplingCapacitance{};

    // --- the circuit instance (component values) -----------------------------
    float CircuitInductanceValue = 0;
    lab::VbArray<float, 5> FilterInductanceValues{};
    lab::VbArray<float, 5> NeutralisationCapacitorValues{};
    float CouplingCapacitanceExtra = 0;
    float CouplingCapacitanceBase = 0;
    lab::VbArray<float, 3> LoadCapacitanceValues{};
    float CircuitCapacitanceValue = 0;
    float NominalTransconductance = 0;
    float R5 = 0, R6 = 0, R7 = 0;
    float Ek = 0;

    // --- resonance scan (kHz; 0 where nothing was found) --------------------
    lab::VbArray<float, 4> ResonanceGain{};
    lab::VbArray<float, 4> ResonanceFrequency{};
    lab::VbArray<float, 4> TroughGain{};
    lab::VbArray<float, 4> TroughFrequency{};

    // --- generator and voltmeters -------------------------------------------
    float GeneratorFrequency = 100;  // kHz
    float GeneratorLevel = 1e-6f;    // V
    float VoltmeterReading = 0;      // V
    float FullScale = 3.16f;         // V
    float ScaleMinimum = 0;          // V
    std::int16_t DigitalMultiplier = 1;  // 1000 for "мВ", 1 for "В"

    // Availability of Command(1..6) "Таблица 1".."Таблица 6" (element 0
    // unused): set by UpdateBench, cleared only at power-off and at start.
    std::array<bool, kTableCount + 1> CommandEnabled{};

    // |transfer| of the stage the switches set up, at f kHz (f > 0):
    // point read over the generator's EMF (single circuit), output over
    // base voltage (filters).  0 for an unknown CircuitMode.
    float StageGain(const float& f) const;

    // A new circuit instance: fixed component values, the random draws in
    // their order, the model values of the start-up positions, and the
    // instance copied into the record's model block.  The source is seeded
    // once, before the first draw.
    void RandomizeCircuit(lab::RandomSource& rnd, ModelParameters& record);

    // Maxima and minima of the stage's response from 200 to 800 kHz in
    // steps of 0.5 kHz, at most four of each; a further one is ignored.
    void FindResonances();

    // Positions of switch sw (1..10): 5 for SA2, 3 for SA3 and SA8, else 2.
    static std::int16_t PositionCount(int sw);
    std::int16_t Position(int sw) const;
    // SA1, SA4 and SA10 are locked while SA3 selects a filter.
    bool IsLocked(int sw) const;
    // Put switch sw (1..8, 10) into `position` and write the model values
    // of that position; SA3 to a filter forces SA1 1, SA4 2, SA10 1.
    // SA9 (power) goes through PowerOn / PowerOff.
    void SetSwitch(int sw, std::int16_t position);
    // A click on the visible picture of switch sw (1..8, 10): the next
    // position, cyclically.  A locked switch does nothing: returns false.
    bool ClickSwitch(int sw);

    // Power on: a new instance into `record`, then every switch-dependent
    // model value taken from the positions the switches show, then the
    // supply-dependent values.  Power off: supply-dependent values 0.
    // Both leave the bench update to the caller.
    void PowerOn(lab::RandomSource& rnd, ModelParameters& record);
    void PowerOff();

    // The model side of a bench update: table button availability from the
    // switch positions and TableFilled(1..6) (1 = finalised), and the
    // voltage at the voltmeter.  Returns VoltmeterReading.
    float UpdateBench(const lab::TableFlags& TableFilled);
    // The number the digital voltmeter formats: DigitalMultiplier × reading.
    float DigitalValue() const;
    // Does the enabling row of table N (1..6) hold for the current switches?
    bool CommandRuleHolds(int table) const;

private:
    // Model values of the positions the switches show (SA2, SA4..SA8).
    void ApplySwitchValues();
};

}  // namespace bandpassamps
