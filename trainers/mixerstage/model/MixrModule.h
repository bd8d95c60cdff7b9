#pragma once
// The frequency-converter bench's model: the state of Mixr_Module (switches,
// generators, component values, operating points, the mixer spectrum and the
// readings) and the procedures of the input circuit, the coupled IF filter,
// both transistors' operating points, the output limiter, the mixer
// spectrum, the bench update, the oscilloscope, the needle and the power-on
// and power-off sequences.  No Qt: what the form shows is plain state here,
// and the form is told through BenchView.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Drawing.h"
#include "platform/core/PlotScale.h"
#include "platform/core/RandomSource.h"
#include "shell/core/ReportSession.h"
#include "shell/core/benchkit/ScopeGrid.h"
#include "trainers/mixerstage/model/OscillogramTrace.h"

namespace mixerstage {

using Single = float;
using Integer = std::int16_t;

// What UpdateBench tells the bench form; every call may be ignored.
class BenchView {
public:
    virtual ~BenchView() = default;
    // The oscilloscope panel Picture3 is shown (the trace is drawn only then).
    virtual bool scopeShown() const { return false; }
    // PicHighF drawn anew (the list starts with a clear).
    virtual void scopeDrawn(const lab::Drawing&) {}
    // The needle of VOLTMETER, a line in the dial's twips.
    virtual void needleDrawn(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
};

// The ten combination components of the mixer, element 1..10.
struct Spectrum {
    std::array<Single, 11> ComponentFrequency{};
    std::array<Single, 11> ComponentAmplitude{};
};

struct Mixr_Module {
    // --- switches --------------------------------------------------------------
    Integer SA1Position = 0, SA2Position = 0, SA3Position = 0, SA4Position = 0;
    Integer ConverterMode = 0, SavedConverterMode = 0;

    // --- generators --------------------------------------------------------------
    Single SignalFrequency = 0;        // ГСВ1 carrier, Hz
    Single ModulationFrequency = 0;    // ГСВ1 F, Hz
    std::array<Single, 3> ModulationDepth{};  // 1: ГСВ1 m, 2: ГСВ2's (shown only)
    Single Gen1LevelScale = 0;
    Single SignalVoltage = 0;          // ГСВ1 rms, V
    Single Gen1Amplitude = 0;
    Single LoFrequency = 0;            // Hz
    Integer Gen2LevelScale = 0;
    Single LoVoltage = 0;              // ГСВ2 rms, V
    Single LoAmplitude = 0;
    Single Gen2ModulationFrequency = 0;
    // The scroll bar HScrF's position (SignalFrequency = position × 100).
    std::int32_t HScrFPosition = 0;

    // --- knobs (positions in tenths of a degree; R5 on its 0 … 4700 scale) ---------
    std::int32_t Knob1Position = 0, Knob3Position = 0;
    Single R5Setting = 0, R5Resistance = 0;
    Integer R5KnobMode = 0;

    // --- fixed component values ------------------------------------------------------
    Single TuningCapMin = 0, TuningCapMax = 0, LoTuningCapMin = 0, LoTuningCapMax = 0;
    Single InputFixedCap = 0, C9Min = 0, C9Max = 0, C9Capacitance = 0;
    Single LoFixedCap = 0, LoPaddingCap = 0, LoExtraCap = 0, LoInductance = 0;
    Single IfCapacitance = 0, IfCouplingCap = 0, SourceResistance = 0, ThermalVoltage = 0;
    Single BiasR1 = 0, BiasR2 = 0, EmitterR1 = 0, BiasR3 = 0, BiasR4 = 0, EmitterR2 = 0, CollectorLoad2 = 0;
    Integer InputQ = 0;
    Single InputTapSource = 0, InputTapBase = 0;

    // --- random circuit values -----------------------------------------------------------
    Single InputInductance = 0, IfInductance = 0, DrawnSupplyVoltage = 0;
    Single SupplyVoltage = 0;  // applied: DrawnSupplyVoltage while SA3 is on, else 0

    // --- derived state -----------------------------------------------------------------
    Single InputCapacitance = 0, LoCapacitance = 0, InputResonance = 0;
    double EmitterCurrent1 = 0;
    Single Slope1 = 0, EmitterResistance1 = 0;
    Single MixerInputConductance = 0, MixerInputCap = 0, MixerOutputConductance = 0, MixerOutputCap = 0;
    Single MixerBaseEmitterVoltage = 0;
    std::array<Single, 2> EmitterCurrent2{}, SaturationCurrent2{};  // element 0 used
    Single Slope2 = 0, AmpInputConductance = 0, AmpInputCap = 0, AmpBaseVoltage = 0;
    Single MixerInputVoltage = 0, IfGain = 0, OutputStageGain = 0, IfPeakGain = 0, IfResonance = 0;
    Spectrum Mixer;
    Single VoltmeterReading = 0;

    // --- bench state -------------------------------------------------------------------
    lab::TableFlags TableFilled{11};            // 1..11, 1 = finalised
    // The program's report flags, which the data-entry form sets; when given,
    // the bench update reads them in place of TableFilled.
    const lab::TableFlags* ReportFlags = nullptr;
    std::array<bool, 12> CommandEnabled{};      // "Таблица 4.N", 1..11
    Integer DigitalMultiplier = 0;
    Integer ReviewMode = 0;

    // --- instruments -------------------------------------------------------------------
    bool ScopePower = false;     // "On" / "Off"
    Single ScopeTimeBase = 0;    // µs over ten divisions
    double ScopeScaleTop = 0, ScopeScaleBottom = 0;
    float ScreenWidth = 3225, ScreenHeight = 2475;  // PicHighF, twips
    // Its graticule: ten divisions each way, stepped in single precision.
    static constexpr lab::bench::GridRule kScreenGrid{10, lab::bench::GridStepping::AddedInSingle};
    lab::PlotScale Axes;
    Single FullScale = 0, VoltmeterZero = 0;
    Integer NeedleLength = 0, NeedlePivotX = 0, NeedlePivotY = 0;
    struct Needle {
        std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    } NeedleDrawn;
    // The last oscillogram's samples and drawing, kept per set-up.
    OscillogramTrace Trace;

    // --- readings the form shows (it formats them) ----------------------------------------
    Single DigitalReading = 0;                  // V × DigitalMultiplier, before the needle's clip
    double MilliammeterReading = 0;             // mA, as the last bias or spectrum left it
    std::optional<Single> LoFrequencyReading;  // Hz, the oscillator's own frequency; none: at rest
    std::optional<Single> SupplyReading;       // V, the supply while SA3 is on; none: off

    BenchView* View = nullptr;

    // --- procedures ----------------------------------------------------------------------
    Single InputCircuitGain(Single f);
    Single IfFilterGain(Single f, Single S) const;
    void CalcMixerBias();
    void CalcAmplifierBias();
    void CalcMixerSpectrum();
    double ApplyOutputLimiter(double u) const;
    // The limiter of the present gain, supply and VT2's base voltage.
    OutputLimiter Limiter() const;
    Single AmSample(Single t, Single f) const;
    Single AmSampleRms(Single A, Single t, Single f) const;
    void FindIfResonance();
    static double Log10(double x);  // the shell's: ln x / ln 10
    // One stream of draws (reseed() between the inductances and the supply,
    // as the bench did; the platform's sources keep their stream).
    void RandomizeCircuit(lab::RandomSource& rnd);

    // The two tuning capacitances from the knobs and SA2 (steps 2 and 3 of
    // the bench update; the knob and switch handlers use the same).
    void UpdateCapacitances();
    // The oscillator's own LC circuit, f = 1 / (2π √(LoCapacitance · LoInductance)), Hz.
    Single LoTankFrequency() const;
    // C9 at a knob position in tenths of a degree (0 … 1800), F, before rounding to single.
    double C9AtPosition(double position) const;
    // C9Capacitance from Knob3Position.
    void SetC9FromKnob();
    // Out(U): the output stage for an rms voltage U at VT2's base.
    Single Out(double U);
    void UpdateBench();
    void DrawVoltmeterNeedle();
    // PicHighF as a drawing list: empty while the oscilloscope is off (the
    // screen keeps what it shows), else a clear, the grid in colour 6 and the
    // trace in colour 9 along the edges where it leaves the screen.
    lab::Drawing DrawOscillogram();
    // The same list kept in Trace (valid until the next call); only what the
    // changed values affect is computed again.
    const lab::Drawing& Oscillogram();

    // The model side of the bench load: fixed values, start positions, the
    // first draw; UpdateBench last.
    void LoadBench(lab::RandomSource& rnd);
    // SA3 on: a new instance, then its supply, the bench, then the tables
    // (the caller runs CalcReferenceTables, which needs the record).
    void ApplyPowerOn(lab::RandomSource& rnd);
    // SA3 off: no supply, finalisations cleared, the bench recomputed.
    void ApplyPowerOff();

    // The R5 knob turned to `position` (coarse: the reading, fine: × 10).
    void SetR5FromKnob(std::int32_t position);
};

// Named constants of the circuit.
inline constexpr double kMixerCutoff = 0.4;         // V
inline constexpr double kMixerSquareLaw = 0.04;     // A/V², 0.4 mA at 0.5 V
inline constexpr double kAutodyneCurrent = 0.0004;  // A
inline constexpr double kIfTap = 0.1;

}  // namespace mixerstage
