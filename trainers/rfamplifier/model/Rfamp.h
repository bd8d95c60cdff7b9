#pragma once
// Model and bench state of the RF amplifier trainer: one transistor RF
// stage (VT1) with a resonant or an aperiodic collector load and an optional
// preselector, switches SA1..SA6 and the power switch, the random circuit
// instance, the expected values of the five report tables and the model side
// of a bench update.  No Qt.
//
// The model writes 2π as 6.28318 and π, where it stands alone, as 3.14159;
// both constants are kept as written.  Component values are single
// precision; the functions compute in double.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "shell/core/benchkit/BenchRules.h"
#include "trainers/rfamplifier/model/ReportRecord.h"

namespace lab {
class RandomSource;
}

namespace rfamplifier {

inline constexpr double kTwoPiAsWritten = 6.28318;
inline constexpr double kPiAsWritten = 3.14159;

// The row of one level of a table-2 column: the levels as ten additions of
// 0.1 in double reach them (0.6, 0.4 and 0.2 left out), rows 7 .. 1.
struct ResonanceLevel {
    double level;
    int row;  // 1..7
};
inline constexpr std::array<ResonanceLevel, 7> kResonanceLevels = {{
    {0.1, 7}, {0.30000000000000004, 6}, {0.5, 5}, {0.7, 4},
    {0.7999999999999999, 3}, {0.8999999999999999, 2}, {0.9999999999999999, 1},
}};

// The two frequencies at which a single tuned circuit of loaded quality
// factor Qe, resonant at f0, falls to `level` of its peak.  A level at or
// above 1 gives f0 twice.
struct BandEdges {
    double upper, lower;
};
BandEdges resonanceCurvePair(double level, double f0, double Qe);

class Rfamp {
public:
    // --- switches (start positions) -----------------------------------------
    std::int16_t SwitchSA1 = 1;    // 1 generator at the base, 2 through the preselector
    std::int16_t SwitchSA2 = 1;    // bias divider 1 33 kΩ, 2 110 kΩ
    std::int16_t SwitchSA3 = 5;    // 1..4 aperiodic loads, 5 resonant tank
    std::int16_t SwitchSA4 = 2;    // collector tap 1 0.5, 2 0.2
    std::int16_t SwitchSA5 = 5;    // load tap 1, 0.5, 0.2, 0.08, 0
    std::int16_t SwitchSA6 = 1;    // next stage 1 2000 Ω ∥ C13, 2 1000 Ω ∥ C14
    std::int16_t SwitchPower = 2;  // 1 on, 2 off

    // --- knobs ---------------------------------------------------------------
    std::array<std::int16_t, 3> KnobAngle{};  // (1) C11, (2) C1, degrees; element 0 unused
    float MinimumCapacitance = 20e-12f;
    float TankCapacitance = 20e-12f;         // C11
    float PreselectorCapacitance = 20e-12f;  // C1

    // --- fixed component values ------------------------------------------------
    float DividerLowerResistance = 0;
    std::array<float, 3> BiasResistances{};       // (1), (2)
    float FilterResistance = 0;
    float EmitterResistance = 0;
    std::array<float, 5> AperiodicResistances{};  // (1)..(4)
    std::array<float, 3> LoadResistances{};       // (1), (2)
    float GeneratorResistance = 0;
    float PreselectorInputTap = 0;   // pa
    float PreselectorOutputTap = 0;  // pb

    // --- random component values ----------------------------------------------
    std::int16_t SupplyVoltageSetting = 0;  // Eк, V
    float BaseResistance = 0;               // rb
    float CurrentGain = 0;                  // h21
    float TankInductance = 0;               // Lк
    float LoadCapacitance1 = 0;             // C13
    float LoadCapacitance2 = 0;             // C14
    float CorrectionInductance = 0;         // L2
    float OutputCapacitance = 0;            // C22
    float OutputConductance = 0;            // G22
    std::int16_t TankQ = 0;                 // unloaded Q

    // --- derived state ----------------------------------------------------------
    float SupplyVoltage = 0;
    float DividerUpperResistance = 0;
    float BaseEmitterVoltage = 0;
    float EffectiveOutputCapacitance = 0;
    float EffectiveOutputConductance = 0;
    float OperatingCurrent = 0;
    float Transconductance = 0;
    float CollectorTap = 0;   // p1
    float LoadTap = 0;        // p2
    float LoadResistance = 0;
    float LoadCapacitance = 0;
    float AperiodicResistance = 0;
    float EquivalentQ = 0;

    // --- generator and voltmeters -------------------------------------------------
    float GeneratorFrequency = 100000;  // Hz
    float GeneratorLevel = 1e-6f;       // V
    float VoltmeterReading = 0;         // V
    float FullScale = 3.16f;            // V
    float ScaleMinimum = 0;             // V
    std::int16_t DigitalMultiplier = 1;  // 1000 "мВ", 1 "В"
    std::int16_t NeedleLength = 2100;
    lab::bench::NeedlePivot NeedlePivot = lab::bench::needlePivot(3495, 2175);

    // --- what UpdateBench shows -------------------------------------------------------
    std::array<bool, kTableCount + 1> CommandEnabled{};  // Command(1..5); element 0 unused
    std::string Label12;                  // supply caption
    std::string Label20 = "мА";           // current unit
    std::string Label22 = "U";            // digital display
    lab::bench::NeedleLine Needle{};
    std::array<float, 2> EnteredIk{};     // the entered table-1 currents, cleared at power-off

    // --- reference arrays (zero-based) ----------------------------------------------
    std::array<float, 2> RefIk{};
    std::array<float, 3> RefFo_B2_1{}, RefFo_B2_2{}, RefKo_B2_1{}, RefKo_B2_2{};
    std::array<float, 7> RefF_B5_1_Upper{}, RefF_B5_2_Upper{}, RefF_B5_3_Upper{}, RefF_B5_4_Upper{};
    std::array<float, 7> RefF_B5_1_Lower{}, RefF_B5_2_Lower{}, RefF_B5_3_Lower{}, RefF_B5_4_Lower{};
    std::array<float, 2> RefFo_B4{};
    std::array<float, 4> RefKo_B4_1_B5{}, RefKo_B4_2_B5{}, RefCk_B4_1_B5{}, RefCk_B4_2_B5{};
    float RefU_fo_Rfamp = 0, RefU_fo_PRC = 0, RefU_fзк_Rfamp = 0, RefU_fзк_PRC = 0;
    float RefRfamp_Sзк = 0, RefPRC_Sзк = 0;
    std::array<float, 3> RefK_B3_1{}, RefK_B3_2{}, RefK_B3_3{}, RefK_B3_4{};
    float TotalCapacitancePf = 0;

    // --- stage model ----------------------------------------------------------------
    // Ik in A while the power is on (single precision), else 0; sets the
    // bias values of SA2, OperatingCurrent and Transconductance.
    float CollectorCurrent();
    // (h21 + 1) · 0.026 / Ik + rb; none while OperatingCurrent is 0.
    std::optional<double> InputResistance() const;
    // |K(f)| from the base to the next stage, f in Hz.
    double AmplifierGain(double f);
    // Resonant frequency (Hz) and gain with C11 at `angle` degrees.
    double ResonantFrequency(std::int16_t angle);
    double ResonantGain(std::int16_t angle);
    // Input circuit, generator to base: 1 unless SA1 is 2.
    double PreselectorGain(double f) const;
    // Both circuits tuned to 1 MHz (π 3.14159), taps 0.2 and 0.08: the stage
    // (0 unless SA3 is 5) and the input circuit.
    double AmplifierGainAt1MHz(double f);
    double PreselectorGainAt1MHz(double f) const;

    // --- instance, expected values, bench ------------------------------------------
    // A new instance: the source reseeded once, then the ten draws in their
    // order (nearest integer, halves to even), the fixed values, the start
    // taps; the drawn values copied into `record`.
    void RandomizeCircuit(lab::RandomSource& rnd, ModelParameters& record);
    // The expected values of tables 1..5 into the reference arrays and the
    // _P members of `record`, the same values; the switches are restored.
    void CalcReferenceTables(ReportRecord& record);
    // One table-2 column (the SA5 position in force, 1..4) from
    // EquivalentQ and ResonantFrequency(0).
    void ResonanceCurvePoints(ReportRecord& record);

    // The model side of the bench form's load step (which power-on repeats):
    // start positions, power off, knobs at 0° with C11 = C1 = 20 pF, range
    // "3 В", attenuator at "-80 дБ" with 1 µV, digital range "В", the
    // needle at rest, 180° preset into the table-3 angles of SA5 4.
    void LoadStep(ReportRecord& record);
    // Power on: the load step, power 1, the record's tables cleared, a new
    // instance, every expected value, the bench update.
    void PowerOn(lab::RandomSource& rnd, ReportRecord& record);
    // Power off: power 2, the bench update.
    void PowerOff();

    // Position of SAn (1..6), 0 for another number.
    std::int16_t Position(int sw) const;
    // A click on SAn: two-position switches toggle; SA3 and SA5 step
    // 5 → 4 → … → 1 → 5.  The caller runs UpdateBench.
    void ClickSwitch(int sw);
    // Knob n (1 C11, 2 C1) at `position` degrees: the angle (halves to even)
    // and its capacitance.  The caller runs UpdateBench.
    void TurnKnob(int n, double position);

    // Does the set-up of table N (1..5) hold (power, switches, generator)?
    bool CommandRuleHolds(int table) const;
    // Buttons, supply caption, reading, digital display and needle.
    void UpdateBench();

private:
    void SelectTaps();
};

}  // namespace rfamplifier
