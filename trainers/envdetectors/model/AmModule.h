#pragma once
// The amplitude-detector bench's model: the state of AM_Module (switches,
// generator, component values, the results the procedures leave behind)
// and the procedures that compute the detector input, the diode's operating
// point, the transfer coefficient, the AM test signal, the distortion meter,
// the random circuit and the bench update.  No Qt: the labels the model
// writes are plain state that the form shows.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Drawing.h"
#include "platform/core/PlotScale.h"
#include "platform/core/RandomSource.h"
#include "shell/core/benchkit/ScopeGrid.h"

namespace envdetectors {

using Single = float;
using Integer = std::int16_t;

// DetectorType values.
inline constexpr Integer StrongSignalDiode = 1;
inline constexpr Integer WeakSignalDiode = 2;
inline constexpr Integer CollectorDetector = 3;

inline constexpr double kSaturationCurrent = 2e-13;  // Is of the junctions, A

inline constexpr const char* kStrongSignalWarning =
    "Уровень входного сигнала меньше значения, предусмотренного для режима сильного сигнала!";
inline constexpr const char* kWeakSignalWarning =
    "Смещение и уровень входного сигнала не удовлетворяют режиму слабого сигнала!";

struct AM_Module {
    // --- switches (SAk positions) ---------------------------------------------
    Integer SA1Position = 0, SA2Position = 0, SA3Position = 0, SA4Position = 0, SA5Position = 0;
    Integer SA6Position = 0, SA7Position = 0, SA8Position = 0, SA9Position = 0;
    Integer DetectorType = 0;

    // --- generator and knob ---------------------------------------------------
    Single GeneratorFrequency = 0;   // Hz
    Single GeneratorLevel = 0;       // rms V
    Single ModulationFrequency = 0;  // Hz
    Single ModulationDepth = 0;      // fraction
    Single R8Setting = 0;            // 0 … 4700
    Integer R8KnobMode = -1;         // 1 coarse, −1 fine (the load's mode)
    Single BiasVoltage = 0;          // V

    // --- fixed component values (bench load) -------------------------------------
    Single ThermalVoltage = 0, SourceResistance = 0, InputInductance = 0, InputTap = 0, IfInductance = 0;
    Single CouplingFactor = 0, IfBiasUpper = 0, IfBiasLower = 0, IfEmitterResistance = 0;
    Single TransistorBiasUpper = 0, TransistorBiasLower = 0, TransistorEmitterResistance = 0;
    Single BiasDivisor = 0, StrongLoadResistance3 = 0, StrongLoadUpperPart = 0, StrongLoadTapPart = 0;
    Single NextStageResistance = 0;
    Integer LfAmplifierGain = 0;

    // --- drawn and fixed values of RandomizeCircuit -------------------------------
    Single InputCapacitance = 0, IfCapacitance = 0, TransistorLoadCapacitance = 0, WeakLoadCapacitance = 0;
    Single TransistorLoadResistance = 0, WeakLoadResistance1 = 0, WeakLoadResistance2 = 0, SupplyVoltage = 0;
    Single StrongLoadCapacitance1 = 0, StrongLoadCapacitance2 = 0, StrongLoadResistance1 = 0,
           StrongLoadResistance2 = 0, NextStageResistanceInit = 0;

    // --- the load of the detector under study -----------------------------------
    Single LoadResistance = 0, LoadCapacitance = 0;

    // --- results ------------------------------------------------------------------
    double DiodeVoltage = 0, DiodeCurrent = 0, DetectorDcVoltage = 0;
    Single CutoffAngle = 0, DetectorInputResistance = 0, OutputDcVoltage = 0;
    double InstantDiodeVoltage = 0, InstantDcVoltage = 0;
    Single EmitterCurrent = 0;
    double DetectorInputAmplitude = 0;

    // --- bench update -------------------------------------------------------------
    double OutputLevelHigh = 0, OutputLevelLow = 0;
    Single VoltmeterReading = 0;
    Integer DigitalMultiplier = 0;
    std::array<Integer, 10> TableFilled{};  // 1..9

    // --- distortion meter -------------------------------------------------------
    std::array<Single, 13> HarmonicOrdinates{};  // 0..11 used
    Single DistortionFactor = 0;
    double CapacitorVoltage = 0, EnvelopeSample = 0, OutputSample = 0;

    // --- needle and plot axes -------------------------------------------------------
    lab::PlotScale Axes;  // TimeAxisStart/End, ValueAxisBottom/Top, pixels
    Single FullScale = 0, VoltmeterZero = 0;
    Integer NeedleLength = 0, NeedlePivotX = 0, NeedlePivotY = 0;

    // --- oscilloscope ---------------------------------------------------------------------
    bool ScopePower = false;        // "On" / "Off"; off at load
    Single ScopeTimeBase = 0;       // sweep over ten divisions, µs
    double ScopeScaleTop = 0;       // half the vertical range, V
    Integer ScopeDcInput = 0;       // −1 DC input, 0 AC input
    double TraceDcLevel = 0;
    Single OutputCouplingCapacitance = 0;
    float ScreenWidth = 3225, ScreenHeight = 2475;  // PicHighF, twips
    // Its graticule: ten divisions each way, stepped in double.
    static constexpr lab::bench::GridRule kScreenGrid{10, lab::bench::GridStepping::AddedInDouble};

    // --- what the form shows (the model touches no widget) --------------------------
    bool Label66Visible = false;
    std::string Label66Caption;
    std::string Label39Caption;  // microammeter, µA
    std::string Label22Caption;  // digital voltmeter
    std::string Label30Caption;  // distortion meter
    std::string Label38Caption;  // bias voltmeter
    std::array<bool, 10> CommandEnabled{};  // "Таблица 4.N", 1..9
    std::array<bool, 10> CommandVisible{};
    bool DistortionMeterShown = false;  // Picture1 visible
    struct Needle {
        std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    } NeedleDrawn;

    // --- procedures -------------------------------------------------------------------
    Single InputCircuitGain(Single f);
    // The input network's gain at angular frequency ω for a fixed detector
    // conductance g (the detector input voltage per volt of generator level):
    // strong-signal diode the tapped input circuit, weak-signal diode the IF
    // stage's collector circuit; what one step of InputCircuitGain uses.
    double InputNetworkGain(double omega, double g) const;
    double SolveDiodeOperatingPoint(double Um);
    double DiodeInstantOutput(double Um);
    // DiodeInstantOutput's solve without touching the state: the load voltage
    // and the diode voltage it leaves in InstantDcVoltage and
    // InstantDiodeVoltage.
    struct InstantPoint {
        double DcVoltage = 0, DiodeVoltage = 0;
    };
    InstantPoint SolveInstant(double Um) const;
    // SolveInstant of every envelope value of a sweep (the distortion meter's
    // and the oscilloscope's diode traces), in parts on up to SolveThreads
    // threads; the points are the same however they are shared out.
    std::vector<InstantPoint> SolveInstantSweep(const std::vector<double>& envelope) const;
    int SolveThreads = 8;  // 1: all in turn on the calling thread
    Single DetectorDcOutput(double Um);
    double AmEnvelope(Single t) const;
    double AmSample(Single t) const;
    // One stream of draws from `rnd` (no reseeding between draws).
    void RandomizeCircuit(lab::RandomSource& rnd);
    void MeasureHarmonicDistortion();
    void UpdateBench();
    void DrawVoltmeterNeedle();
    // The oscilloscope screen PicHighF as a drawing list in its twips: grid in
    // colour 6, the power-off line in colour 12, the input trace in colour 9,
    // the output traces in colour 12; values beyond the screen run along its
    // edges.  Empty while the oscilloscope is off (the form then leaves the
    // cleared screen).  Runs to its end without letting other events in.
    lab::Drawing DrawOscillogram();

    // The fixed values, the load positions and one draw (the model side of the
    // bench load).
    void LoadBench(lab::RandomSource& rnd);
    // Copies the selected detector's load (LoadResistance, LoadCapacitance) and
    // CouplingFactor from the switches and the current draw.
    void ApplyDetectorLoad();
    // A click on switch SAk (k = 1 … 9 except 7): the next position, cyclically,
    // what that position writes into the model, then UpdateBench.
    void ClickSwitch(int k);
    // The position of switch SAk (k = 1 … 9; 0 for any other k).
    Integer Position(int k) const;
    // The power switch SA7.  On: a new draw from `rnd`, the selected
    // detector's load copied from it, the bias voltmeter and the bias, the
    // bench update (the expected values are the caller's next step).  Off:
    // every finalisation flag cleared, the bench update of the power-off state.
    void PowerOn(lab::RandomSource& rnd);
    void PowerOff();
    // R8 from the knob: coarse (mode 1) the position rounded, fine (mode −1)
    // that whole number × 10, formed in 32 bits so no position overflows;
    // then the bias and, with the power on, the bias voltmeter.
    void TurnR8(double knobPosition, int knobMode);
    // R8's knob range in the current mode: coarse 0 … 4700 at R8Setting, fine
    // 0 … 470 at R8Setting / 10 (single precision).
    struct KnobRange {
        double maximum = 0, position = 0;
    };
    KnobRange R8KnobRange() const;
    // The knob pressed: argument 0 flips R8KnobMode, any other leaves it; the
    // range of the mode then.
    KnobRange PressR8(int argument);
    // The bias from R8 (rounded to 0.01 V) while the weak-signal detector is
    // selected, else 0.
    void ApplyBias();

    // The collector voltage Uк(e) of an envelope value e (collector detector),
    // limited to Rэ·Iэ0 … E.
    double CollectorVoltage(double e) const;
    // The table buttons' nine-row rule: may button N (1..9) be pressed?
    bool TableRowHolds(int N) const;

private:
    // A sweep's samples that depend on the time alone: the times as the
    // sweep's loop forms them, the cosines of the modulation and of the
    // carrier, the envelope, the AM sample, the diode's solves (diode
    // sweeps) or the collector voltage (collector sweeps), computed in parts
    // on the threads.  Each layer is kept with the bits of the inputs it came
    // from, so that a sweep forms anew only what a changed input touches (a
    // level step keeps the cosines, a redraw everything).
    enum class SweepKind : std::uint8_t { None, MeterDiode, MeterCollector, ScopeInput, ScopeDiode, ScopeCollector };
    struct SweepSamples {
        std::vector<std::uint64_t> gridKey, modKey, carrierKey, signalKey, solvedKey, collectorKey;
        std::vector<Single> t;
        std::vector<double> cosModulation, cosCarrier, envelope, sample, collector;
        std::vector<InstantPoint> solved;
        // The oscilloscope's screen x of each step and its input trace, with
        // the bits of the axes they were formed on.
        std::vector<std::uint64_t> xKey, inputKey;
        std::vector<float> x;
        std::vector<std::pair<float, float>> input;
    };
    static std::vector<std::uint64_t> axesKey(const lab::PlotScale& a);
    // What ToPixelX reads: the time axis and the horizontal pixel bounds.
    static std::vector<std::uint64_t> timeAxisKey(const lab::PlotScale& a);
    // The samples of the last few set-ups (the time base, the level, the load
    // a student goes back and forth between), the one in use first.  A copy
    // of the bench starts without kept samples.
    struct SweepCache {
        static constexpr std::size_t kSetUps = 4;
        std::vector<SweepSamples> sets;
        SweepCache() = default;
        SweepCache(const SweepCache&) {}
        SweepCache(SweepCache&&) = default;
        SweepCache& operator=(const SweepCache&)
        {
            sets.clear();
            return *this;
        }
        SweepCache& operator=(SweepCache&&) = default;
    };
    // The bits of the inputs of each layer, as they stand.
    struct SweepKeys {
        std::vector<std::uint64_t> grid, mod, carrier, signal, solved, collector;
    };
    SweepKeys sweepKeys(SweepKind kind, Single start, Single end, Single dt) const;
    // Steps [from, to) of a sweep whose samples are whole there: called over
    // the whole sweep in order, a range at a time, while the later steps are
    // still being formed on the other threads.
    using SweepFollower = std::function<void(const SweepSamples&, std::size_t, std::size_t)>;
    const SweepSamples& sweepSamples(SweepCache& cache, SweepKind kind, Single start, Single end, Single dt,
                                     const SweepFollower& follow = nullptr) const;
    SweepCache meterSweep_, scopeSweep_;
    // The oscilloscope's load trace before the screen's scale and DC input
    // act on it: each step's output, the state the recursion leaves, and the
    // bits of every input of the recursion.
    struct OutputTrace {
        std::vector<std::uint64_t> key, pointsKey;
        std::vector<double> output;
        std::vector<std::pair<float, float>> points;  // on the screen, after the trace's start
        struct End {
            double CapacitorVoltage = 0, OutputSample = 0, TraceDcLevel = 0, EnvelopeSample = 0,
                   InstantDiodeVoltage = 0, InstantDcVoltage = 0;
            Single OutputDcVoltage = 0;
        } end;
    };
    // The traces of the last few set-ups, the one in use first.  A copy of
    // the bench starts without a kept trace.
    struct OutputCache {
        static constexpr std::size_t kSetUps = 4;
        std::vector<OutputTrace> traces;
        OutputCache() = default;
        OutputCache(const OutputCache&) {}
        OutputCache(OutputCache&&) = default;
        OutputCache& operator=(const OutputCache&)
        {
            traces.clear();
            return *this;
        }
        OutputCache& operator=(OutputCache&&) = default;
        // The trace kept with `key`, else the least recently used one (or a
        // new one) to be formed anew: either is first then.
        OutputTrace& find(const std::vector<std::uint64_t>& key);
    };
    OutputCache outputTrace_;

public:
    // The factors exp(−t / τ) of a decay at the times it takes after its
    // reset, kept per step, time constant and precision of the step sums:
    // a redraw over the same set-up forms none of them anew.
    struct DecayFactors {
        Single dt = 0;
        double tau = 0;
        bool singleSteps = false;
        double last = 0;  // the last time formed, in the steps' precision
        std::vector<double> factors;
    };

private:
    // The kept factors for dt and τ (a deque: a table's factors stay where
    // they are while the sweep adds others); trimDecays at the start of a
    // sweep, while no table is in use, bounds how many are kept.
    DecayFactors& decayFactors(Single dt, double tau, bool singleSteps);
    void trimDecays();
    // A copy of the bench starts without kept factors (as without kept samples).
    struct DecayCache {
        std::deque<DecayFactors> kept;
        DecayCache() = default;
        DecayCache(const DecayCache&) {}
        DecayCache(DecayCache&&) = default;
        DecayCache& operator=(const DecayCache&)
        {
            kept.clear();
            return *this;
        }
        DecayCache& operator=(DecayCache&&) = default;
    };
    DecayCache decays_;
    double ripple() const;
    // SolveInstantSweep into `out` (its room kept).
    void solveSweepInto(const std::vector<double>& envelope, std::vector<InstantPoint>& out) const;
    // CollectorVoltage with Uбэ0 = φ·ln(Iэ0 / Is + 1) given.
    double collectorVoltage(double e, double Ube0) const;
    // solve(from, to) over [0, n) in parts on up to SolveThreads threads, as
    // many as work of about nanosPerPoint a point pays for.  With `follow`,
    // follow(from, to) too, over [0, n) in order, each part once solve has
    // run over it: on one of the threads, while the others solve the parts
    // after it (a part no thread has taken yet it solves itself).
    void solveParts(std::size_t n, double nanosPerPoint, const std::function<void(std::size_t, std::size_t)>& solve,
                    const std::function<void(std::size_t, std::size_t)>& follow = nullptr) const;
    // Rough costs of a point, ns: a cosine, a diode solve, a collector voltage,
    // a point mapped to the screen.
    static constexpr double kCosCost = 20, kSolveCost = 250, kCollectorCost = 45, kPlotCost = 25;
    // SolveInstant of envelope[from, to) into out, the ripple factor w given.
    void solveRange(const double* envelope, InstantPoint* out, std::size_t from, std::size_t to, double w) const;
    // AmEnvelope with the modulation's cosine given.
    double envelopeOf(double cm) const;
    // The envelope and the AM sample of steps [from, to) of a sweep.
    void signalRange(SweepSamples& s, std::size_t from, std::size_t to) const;
    double inputGainStrong(double omega, double g) const;
    double inputGainWeak(double omega, double g) const;
    // SolveDiodeOperatingPoint with its solve started from where the last
    // one through `start` left off (null: from nothing), as the input
    // circuit's search calls it at inputs close to one another.
    struct OperatingPointStart;
    double solveOperatingPoint(double Um, OperatingPointStart* start);
};

}  // namespace envdetectors
