// Bench state and circuit model of the input-circuit trainer: generator,
// voltmeters, switches SA1..SA7, tuning capacitor C15, the component values of
// the random instance and the model variables the switches set.  No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "shell/core/RecordLayout.h"
#include "shell/core/benchkit/BenchRules.h"
#include "shell/core/ReportSession.h"
#include "trainers/frontend/model/InputCircuitTransfer.h"

namespace lab {
class RandomSource;
}

namespace frontend {

// One needle redraw: a line from the pivot to the tip, in the dial's twips.
using NeedleLine = lab::bench::NeedleLine;

// The bench kit's rules as this bench uses them.
inline constexpr lab::bench::NeedleRule kNeedleRule = lab::bench::kNeedleSingleDeflection;
inline constexpr lab::bench::DigitalRule kDigitalRule = lab::bench::DigitalRule::StrOfFormatted;

// Voltage at the tuned frequency, at the spurious-channel frequency (mV for a
// 1 V generator) and the selectivity (dB).
struct SelectivityTriple {
    float AtFo = 0;
    float AtSpurious = 0;
    float Selectivity = 0;
};

// What one bench update gives the form to show.
struct BenchReadings {
    // [N], N = 1..7: true = enable Command(N).  False leaves the button as it
    // is: an update never disables a table button.
    std::array<bool, 8> EnableCommand{};
    float Reading = 0;          // volts, before the needle's clipping
    std::string DigitalDisplay; // caption of Label22
    NeedleLine Needle;
};

class InputCircuitBench {
public:
    InputCircuitBench();

    // --- bench state ------------------------------------------------------
    float GeneratorFrequency = 100000;  // Hz
    float GeneratorLevel = 1e-6f;       // V
    float VoltmeterReading = 0;         // V
    float FullScale = 3.16f;            // V
    float ScaleStart = 0;               // V
    int16_t DigitalMultiplier = 1;      // 1000 for "мВ", 1 for "В"
    float C15Angle = 0;                 // degrees, 0 … 180
    int16_t CircuitMode = 1;            // 1 capacitive, 2 shortening, 3 lengthening, 4 combined
    int16_t SA1 = 1, SA2 = 1, SA3 = 1, SA4 = 1, SA5 = 1, SA6 = 1, SA7 = 1;
    int16_t NeedleLength = 2100;        // twips
    int16_t NeedlePivotX = 1728, NeedlePivotY = 2405;  // twips, in the dial

    // --- component values (H, F, Ω) -------------------------------------
    float L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0, L6 = 0;
    float C1 = 0, C2 = 0, C3 = 0, C4 = 0, C6 = 0, C7 = 0, C8 = 0;
    float C16 = 0, C17 = 0, C18 = 0;
    float R1 = 0, R2 = 0, R3 = 0, R4 = 0, R5 = 0;
    float C15Min = 0, C15Max = 0, PrimaryBaseC = 0;
    float L4FixedC = 0, L5FixedC = 0, L6FixedC = 0;
    float CouplingK = 0, LoadTap = 0;

    // --- model variables of the current set-up ---------------------------
    float AntennaR = 0, AntennaC = 0;
    double TrapL = 0;
    float TrapC = 0;
    float CouplingC = 0, CouplingL = 0, PrimaryC = 0;
    float CircuitL = 0, CircuitFixedC = 0, CombinedC = 0;
    float LoadR = 0, LoadC = 0;

    // --- results of the last resonance search (index 1..2; 0 unused) ----
    std::array<float, 3> ResonanceGain{};       // plain ratio
    std::array<float, 3> ResonanceFrequency{};  // kHz

    // Fixed values set before the random draw (coupling, tap, circuit capacitances).
    void SetFixedValues();

    // The random circuit instance: ten groups, the source reseeded before
    // each, the fixed values set at their places in between.
    void DrawInstance(lab::RandomSource& rnd);

    // Model variables of the set-up with every switch at position 1, and SA1..SA7 := 1.
    void SetInitialSetup();

    // Positions per switch: 3 for SA4 and SA7, 2 for the others.
    static int16_t PositionCount(int sw);
    // The position a click on switch `sw` (1..7) leads to: 1 → 2 (→ 3) → 1.
    int16_t NextPosition(int sw) const;
    int16_t Position(int sw) const;
    // Put switch `sw` into `position` and set the model variables it drives.
    void SetSwitch(int sw, int16_t position);
    // One click on switch `sw`: advance cyclically.  Returns the new position.
    int16_t ClickSwitch(int sw);

    // Generator level for the level scroll bar's value and attenuator multiplier.
    static float LevelFor(int32_t scrollValue, int32_t attenuatorMultiplier);

    // Needle pivot from the dial's size in twips.
    void SetNeedlePivot(float dialWidth, float dialHeight);

    // |transfer| from the generator's EMF to the output tap at f (Hz, f > 0).
    float TransferCoefficient(const float& f) const;
    // The frequency-independent terms of the current set-up, computed again
    // only when a model variable, the C15 angle or a fixed value has changed
    // since the last call.  Not for use from two threads at once.
    const TransferSetup& Transfer() const;

    // Does the bench button rule of table N (1..7) hold for the current set-up?
    // (switch positions, C15 at exactly 0 for table 2, level exactly 1 V for 3 and 5)
    bool CommandRuleHolds(int table) const;
    // Does the set-up of table N hold, as a press of its button tests it?
    bool TableSetupHolds(int table) const;

    // Recompute the bench: enabling rules, reading, digital display, needle.
    // TableFilled(N), N = 1..7: 1 = finalised.
    BenchReadings UpdateBench(const lab::TableFlags& TableFilled);
    // The same with the flags indexed by table number in a plain array
    // (element 0 unused; missing elements count as not finalised).
    BenchReadings UpdateBench(std::span<const int16_t> TableFilled);

    // Clip the reading to 1.1 × full scale and give the needle line.
    NeedleLine DrawVoltmeterNeedle();

    // Sweep 100 … 10 000 kHz in steps of 0.5 kHz and keep the first maximum
    // (top of the first rising run) and the second (top of the last rising
    // run after the first fall).  Both slots are cleared first, so a missing
    // maximum reads 0 in frequency and gain.
    void FindResonances();

    // Band edges of the resonance curve around maximum 1, whole kHz from 100
    // to 5000, into Fmin / Fmax indexed by level column 1..7 (1, 0.9, 0.8,
    // 0.707, 0.5, 0.3, 0.1).  A member whose condition holds nowhere keeps
    // its value.
    void ResonanceCurveSweep(lab::VbArray<float, 7>& Fmin, lab::VbArray<float, 7>& Fmax) const;

    // Image channel 930 kHz above maximum m (1 or 2), and the direct channel
    // at 465 kHz.  A selectivity without a positive quotient is 0.
    SelectivityTriple ImageTriple(int m) const;
    SelectivityTriple DirectTriple(int m) const;

    // Caption of the digital voltmeter for a value in its display unit.
    static std::string DigitalDisplayText(float value);

private:
    mutable TransferSetup transfer_;
};

}  // namespace frontend
