#pragma once
// State and circuit model of the gain-control trainer: a three-stage
// transistor IF amplifier (stage 1 with a two-circuit filter, stage 2
// aperiodic, stage 3 with a tuned circuit and an output transformer), an AM
// detector, an LF amplifier and an AGC loop over the attenuator, stage 1
// and stage 2.  Every model quantity is a member under its own name, in SI
// units; float unless noted.  No Qt.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "shell/core/ReportSession.h"
#include "shell/core/benchkit/BenchRules.h"
#include "trainers/gaincontrol/model/ReportRecord.h"
#include "trainers/gaincontrol/model/StageNetwork.h"

namespace lab {
class RandomSource;
}

namespace gaincontrol {

inline constexpr int kTableCount = 11;

// The R8 knob's range and position for a mode.
struct R8KnobRange {
    double maximum = 680;
    double position = 680;
};

// The regulation variants of the bench, as UpdateBench recognises them.
enum class Variant : std::uint8_t {
    None,
    Manual,
    SimpleAgc,
    AmplifiedOneStage,
    Relay,
    AmplifiedTwoStages,
    Attenuator,
    Combined,
};

class AgcModule {
public:
    // --- bench inputs --------------------------------------------------------
    float GeneratorLevel = 0;      // V
    float GeneratorFrequency = 0;  // Hz
    float ModulationDepth = 0;     // 0..1
    std::int16_t SwitchSA1 = 0, SwitchSA2 = 0, SwitchSA3 = 0, SwitchSA4 = 0;
    std::int16_t SwitchSA5 = 0, SwitchSA6 = 0, SwitchSA7 = 0, SwitchSA8 = 0;
    float R8Setting = 0;  // Ω, supply end to wiper
    std::int16_t DigitalMultiplier = 0;
    // The analog voltmeter's full scale (V) and scale start; the needle's
    // pivot (twips of the dial) and length.
    float FullScale = 3.16f;
    float ScaleMinimum = 0;
    lab::bench::NeedlePivot NeedlePivot{};
    std::int16_t NeedleLength = 2100;
    // -1: the R8 knob in 10-Ω steps over 0 … 680; 1: in 1-Ω steps over 0 … 6800.
    std::int16_t R8KnobMode = -1;
    static constexpr std::array<float, 9> InputLevelTable = {1e-5f, 1e-4f, 0.001f, 0.002f, 0.005f,
                                                             0.01f, 0.02f, 0.05f,  0.1f};

    // --- fixed constants -----------------------------------------------------
    float ThermalVoltage = 0;
    float Stage1EmitterResistor = 0, Stage2EmitterResistor = 0, Stage1LoadResistor = 0;
    float CouplingCapacitance = 0;
    float LfBiasResistorHigh = 0, LfBiasResistorLow = 0;
    // operating-point constants
    float SaturationCurrent = 0;
    float JunctionCapacitance = 0;
    float TransitionFrequency = 0;
    std::int16_t EarlyVoltage = 0;
    float Stage1FeedbackResistor = 0, Stage1BaseResistor = 0;
    float BiasChainResistorA = 0, BiasChainResistorB = 0;
    float EmitterCouplingResistor = 0, Stage2SupplyResistor = 0;
    float Stage2UpperDividerResistor = 0, Stage2LowerDividerResistor = 0, Stage2LoadResistor = 0;
    float Stage3UpperDividerResistor = 0, Stage3LowerDividerResistor = 0, Stage3EmitterResistor = 0;
    float NetworkResistorA = 0, NetworkResistorB = 0, NetworkResistorC = 0, NetworkResistorD = 0;
    float NetworkResistorE = 0, NetworkResistorF = 0, NetworkResistorG = 0, NetworkResistorH = 0;

    // --- drawn circuit instance ---------------------------------------------
    std::int16_t DrawnSupplyVoltage = 0;
    std::int16_t SupplyVoltage = 0;
    float BaseResistance = 0;
    std::int16_t CurrentGainBeta = 0;
    float Transformer1SecondaryL = 0, Transformer2PrimaryL = 0, Transformer3PrimaryL = 0;
    float CoilL2 = 0, Transformer1PrimaryL = 0, Transformer2SecondaryL = 0;
    float TuningCapacitance = 0;
    std::int16_t ParameterP = 0;
    float AttenuatorRandomGain = 0, AttenuatorGain = 0;
    float BiasResistorR = 0;

    // --- operating points and small-signal parameters ------------------------
    float Stage1OutputConductance = 0, Stage2OutputConductance = 0, Stage3OutputConductance = 0;
    float Stage1InputCapacitance = 0, Stage2InputCapacitance = 0, Stage3InputCapacitance = 0;
    float Stage1OutputCapacitance = 0, Stage2OutputCapacitance = 0, Stage3OutputCapacitance = 0;
    float Stage1Transconductance = 0, Stage2Transconductance = 0, Stage3Transconductance = 0;
    float Stage1InputConductance = 0, Stage2InputConductance = 0, Stage3InputConductance = 0;
    lab::VbArray<float, 3> EmitterCurrent{};
    float Stage1BaseCurrent = 0, Stage1BaseEmitterVoltage = 0;
    float Stage1CollectorVoltage = 0, Stage1EmitterVoltage = 0, Stage3EmitterVoltage = 0;

    // --- chain ---------------------------------------------------------------
    float InputGain = 0, Stage1Gain = 0, Stage2Gain = 0, Stage3Gain = 0;
    float Transformer3Mutual = 0;
    float AttenuatorSlope = 0, Stage1Slope = 0, Stage2Slope = 0;
    float PeakGain = 0, PeakFrequency = 0;

    // --- regulation ----------------------------------------------------------
    float LoopGain = 0, AgcThreshold = 0, ControlDetectorGain = 0, ControlVoltage = 0;
    float AttenuatorSensitivity = 0, Stage1Sensitivity = 0, Stage2Sensitivity = 0;
    float RegulatedAttenuatorGain = 0, RegulatedStage1Gain = 0, RegulatedStage2Gain = 0;
    float RegulatedHfOutput = 0, RegulatedLfOutput = 0;

    // --- detector, LF amplifier, readings ------------------------------------
    float DetectorGain = 0, LfAmplifierGain = 0, LfAmplifierCubic = 0, LfBiasVoltage = 0;
    double HfAmplitude = 0, LfAmplitude = 0;
    float DistortionValue = 0, DistortionReading = 0;
    double VoltmeterReading = 0;

    // --- table buttons Command(1..11) (element 0 unused) ---------------------
    std::array<bool, kTableCount + 1> CommandVisible{};
    std::array<bool, kTableCount + 1> CommandEnabled{};
    Variant LastVariant = Variant::None;

    // The bench's load: switches to position 1 with the power off (SA7 = 2),
    // the fixed constants and their record copies, SupplyVoltage and
    // ControlVoltage 0, a circuit instance, AttenuatorGain from SA1.
    void LoadBench(lab::RandomSource& rnd, ReportRecord& record);

    // Nine draws in order (Eк, rб, β, L1, L2, C, P, Katt, R), halves to even,
    // the source reseeded once before the first; the drawn values go to the
    // record; Transformer2SecondaryL and AttenuatorGain follow SA5 and SA1.
    void RandomizeCircuit(lab::RandomSource& rnd, ReportRecord& record);

    // The model values a switch position sets (SA1 AttenuatorGain, SA2 the
    // feedback and coupling resistors, SA5 Transformer2SecondaryL).
    void ApplySwitchValues();

    // Operating points of the three stages (stage 1 before stage 2).
    void CalcStage1OperatingPoint();
    void CalcStage2OperatingPoint();
    void CalcStage3OperatingPoint();
    void CalcOperatingPoints();

    // Transfers of the chain at f Hz; returns the gain generator EMF →
    // stage-3 collector.
    float CalcChainGain(const float& f);
    // The gain maximum by steps of 10 kHz from 200 kHz with reversals.
    void FindTuningPeak();

    void SolveAgcLoop();
    void CalcDetectorOutput();
    // Regulated transfers set to the unregulated ones, then the detector.
    void UnregulatedOutputPass();

    // The model side of a bench update: operating points, chain at the
    // generator frequency, the variant's loop, the table buttons.
    void UpdateBench(const lab::TableFlags& TableFilled);

    // Readings of the bench labels after UpdateBench.
    double MilliammeterValue() const;  // mA
    float BaseVoltage() const;         // Ub
    float CollectorReading() const;    // Uc shown on Label33 (without the "-")
    double DigitalValue() const { return DigitalMultiplier * VoltmeterReading; }
    // The texts of the milliammeter (Label30, "0.000" mA) and of the Uк and
    // Uб labels (Label33 "Uк=-…", Label34 "Uб=-…", "0.0"), with the given
    // decimal separator.
    std::string MilliammeterText(char decimalSeparator) const;
    std::string CollectorText(char decimalSeparator) const;
    std::string BaseText(char decimalSeparator) const;
    // The distortion meter's number (Label19): DistortionReading with "0.0".
    std::string DistortionText(char decimalSeparator) const;

    // The digital voltmeter's text (Label22): DigitalMultiplier ×
    // VoltmeterReading with five decimals, in the plain number form, cut to
    // 8 characters.
    std::string DigitalText() const;
    // The needle for VoltmeterReading on FullScale: a reading above 1.1 ×
    // FullScale is clipped and the clip stays in VoltmeterReading; the angle
    // 45° + 90° × reading / full scale from the pivot.
    lab::bench::NeedleLine DrawVoltmeterNeedle();

    // R8Setting for a knob position in the mode in force: the whole
    // position in ohms (mode 1) or ten times it (mode -1), held within
    // 0 … 6800 Ω whatever the knob reads.
    float R8FromKnob(double position) const;
    // A press of the knob: argument 0 toggles R8KnobMode; the range and the
    // position the knob takes for the mode in force (R8Setting kept).
    R8KnobRange PressR8Knob(int argument);
    // The knob at its start: range 0 … 680, position 680.
    static constexpr R8KnobRange kR8KnobStart{680, 680};

    // Stage-1 search statistics of the last call (for tests).
    bool Stage1Converged = false;
    int Stage1OuterIterations = 0;

    // The bias network's resistors as the reductions take them.
    StageNetworkResistors Network() const;

private:
    // Scaling after a solved loop: transconductance (and emitter current)
    // divided by the stage's regulation ratio.
    void ScaleStage1();
    void ScaleStage2(bool current);
    // Only `shown` visible; `enabled` enabled unless finalised (and, in an
    // AGC variant, unless SA5 = 1).
    void ShowButtons(std::initializer_list<int> shown, int enabled, const lab::TableFlags& TableFilled, bool agc);
};

}  // namespace gaincontrol
