#pragma once
// The FM receiver units bench as one state object: a transistor amplitude
// limiter, a frequency-phase discriminator and a ratio detector fed by an FM
// generator, with an analog and a digital voltmeter, an oscilloscope, a
// frequency-response analyser and a spectrum analyser.  The trainer draws no
// random values: every reading follows from this state.  Quantities are SI
// and single precision; unit functions take and return peak amplitudes, the
// generator level and the voltmeters are RMS.
//
// The form mirrors what it shows into the *Visible / *Pressed members before
// it calls UpdateBench; UpdateBench hands its results to a BenchView.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Drawing.h"
#include "platform/core/PlotScale.h"
#include "shell/core/StepSearch.h"
#include "shell/core/benchkit/BenchRules.h"
#include "shell/core/benchkit/ScopeGrid.h"
#include "trainers/anglemodunits/model/ReportRecord.h"

namespace anglemodunits {

using Single = float;
using Integer = std::int16_t;

// Units under study (SA1).
inline constexpr Integer UnitLimiter = 1;
inline constexpr Integer UnitDiscriminator = 2;
inline constexpr Integer UnitLimiterDiscriminator = 3;
inline constexpr Integer UnitRatioDetector = 4;

// Outer sizes of the screens in twips.
inline constexpr float kScopeWidth = 3945, kScopeHeight = 2835;        // PicОсц
inline constexpr float kResponseWidth = 4380, kResponseHeight = 2655;  // PicHighF
// Both screens' graticule: 20 divisions each way.
inline constexpr lab::bench::GridRule kScreenGrid{20, lab::bench::GridStepping::Multiplied};
inline constexpr float kDialWidth = 3495, kDialHeight = 2175;          // VOLTMETER

inline constexpr const char* kLabel61Text = "Максимальный номер гармоники ограничен значением 2000!!!";

// One screen as the form replays it.
struct ScopeScreen {       // PicОсц, in its twips
    bool drawn = false;    // false: the screen stays as it is
    lab::Drawing drawing;
    std::string Label44;   // vertical scale caption
};
struct ResponseScreen {    // PicHighF, in its twips
    lab::Drawing drawing;
    std::string Label43;
};
struct SpectrumScreen {    // PicSpectr, in the user scale below (y upwards)
    bool drawn = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    lab::Drawing drawing;
    std::size_t gridItems = 0;  // the graticule's lines at the start of the drawing
    std::string LblYСА, LblХСА;
    bool Label61Visible = false;
    std::string LblYCaption = "Y   мВ", LblXCaption = "X  10 кГц";
};

// What UpdateBench shows.  A call that is not made leaves the control as it was.
class BenchView {
public:
    virtual ~BenchView() = default;
    virtual void enableTable(int n) = 0;  // Command(n), never disabled here
    virtual void showNeedle(const lab::bench::NeedleLine& needle) = 0;
    virtual void showDigitalText(const std::string& text) = 0;  // Label22
    virtual void showScope(const ScopeScreen& screen) = 0;
    virtual void showResponse(const ResponseScreen& screen) = 0;
    virtual void showSpectrum(const SpectrumScreen& screen) = 0;
};

// The short number text: a blank or a minus, the shortest decimal form with
// a point and no zero before it ( " .5", "-.25", " 3.1"), after rounding by
// `pattern` ("0", "0.00000") when one is given; independent of the locale.
std::string shortNumberText(double v, const char* pattern = nullptr);

// The walk of a detector characteristic to one of its extremes: from the
// start up in 10 kHz steps, back with a quarter of the step whenever the
// value stops improving (an equal value counts as a turn), until the step is
// below 1e-6 Hz.  It also ends before a step that would take the frequency
// to 0 or below and after a bounded number of steps (the walk has no bound of
// its own while its step is negative).  T is the precision the frequency and
// the step are held in; `value(T f)` the characteristic.
struct PeakWalk {
    bool recorded = false;  // some step improved the value
    double frequency = 0;   // the last frequency that improved it
    lab::StepSearchEnd end = lab::StepSearchEnd::Limit;
    std::int64_t evaluations = 0;
    bool converged() const { return end == lab::StepSearchEnd::Converged; }
};

template <class T, class Value>
PeakWalk walkToExtreme(Value&& value, double start, bool maximum)
{
    lab::StepSearchSettings p;
    p.start = start;
    p.firstStep = 10000;
    p.limit = 7000000;
    p.tolerance = 1e-6;
    p.stop = lab::StepStop::Absolute;
    p.maxEvaluations = 100000;
    p.lowerBound = 0;
    PeakWalk w;
    double prev = value(static_cast<T>(start));
    // The search turns where sign·r/h < 0 (the start sign taken as +1):
    // r = h keeps the walk going, r = −h turns it.  h mirrors the search's
    // step, since a step too small to move f still has its direction.
    T h = static_cast<T>(p.firstStep);
    const auto r = lab::stepSearchFrom<T>(p, 1.0, [&](T f) {
        const double cur = value(f);
        const bool better = maximum ? cur > prev : cur < prev;
        if (better) {
            w.recorded = true;
            w.frequency = static_cast<double>(f);
        }
        prev = cur;
        const double dir = static_cast<double>(h);
        if (!better)
            h = static_cast<T>(-h / 4);
        return better ? dir : -dir;
    });
    w.end = r.end;
    w.evaluations = r.evaluations;
    return w;
}

// Generalised-detuning characteristic of two coupled tanks: Φ(ξ) and dΦ/dξ
// for the coupling parameter η.
double DetectorPhi(double xi, double eta);
double DetectorPhiSlope(double xi, double eta);

struct FM {
    // --- switches and supply --------------------------------------------------
    Integer UnitUnderStudy = 1;
    Integer BiasChoice = 1;
    Integer PowerSwitch = 2;
    Single SupplyVoltage = 0;
    Single NominalSupply = 12;

    // --- generator ------------------------------------------------------------
    Single GeneratorFrequency = 300000;  // Hz
    Single GeneratorLevel = 1e-6f;       // V rms
    Integer AttenuatorMultiplier = 1;
    Single ModulationFrequency = 100;    // Hz
    Single FrequencyDeviation = 0;       // Hz

    // --- instruments ------------------------------------------------------------
    std::string VoltmeterMode = "Alternate";  // "Direct" / "Alternate"
    Integer DigitalMultiplier = 1;
    Single FullScale = 3.16f;
    Single ScaleLow = 0;
    Integer NeedleLength = 2100;
    Integer NeedlePivotX = 0, NeedlePivotY = 0;
    Single VoltmeterReading = 0;
    Single NeedleValue = 0;
    std::string ScopePower = "Off", SpectrumPower = "Off";
    std::string ScopeAtOutput = "No", SpectrumAtOutput = "No";
    Integer ScopeTimeBase = 10;  // µs across the screen
    Single ResponseSpan = 0, ResponseCentre = 0;  // Hz
    Single SpectrumRange = 10;
    Single SpectrumSensitivity = 0;
    Single SpectrumGain = 0;
    Integer SpectrumKnobMode = -1;

    // --- what the form shows (mirrored before every UpdateBench) -------------
    bool ScopePanelVisible = false;     // PictureОсц
    bool SpectrumPanelVisible = false;  // PictureSpectr
    bool AnalyserVisible = false;       // Analizator (and its screen PicHighF)
    bool AnalogVisible = true;          // VoltmeterAnal
    bool DigitalVisible = false;        // VoltmeterDig
    bool DcPressed = false;             // LblMode(1) "DC" has the pressed look
    bool MinusPressed = false;          // LblPolar(1) "-" has the pressed look

    // --- circuit constants ------------------------------------------------------
    Single TankInductance = 12e-6f;
    Single TankCapacitance = 51e-12f;
    Single TapN = 0.5f, TapM = 0.25f;
    Single DiscriminatorFilterR = 3000, DiscriminatorFilterC = 0.03e-6f;
    Single RatioFilterR = 750, RatioFilterC = 0.15e-6f;
    std::array<Single, 5> BiasResistors{0, 51000, 91000, 150000, 250000};  // 1..4
    Single LimiterBaseResistor = 51000;
    Single LimiterShuntR = 1000, LimiterCollectorR = 1000, LimiterFeedR = 3000;
    Single DetectorFeedR = 510;
    Single DiscriminatorUpperR = 100000, DiscriminatorLowerR = 20000, DiscriminatorEmitterR = 2000;
    Single RatioUpperR = 100000, RatioLowerR = 20000, RatioEmitterR = 2000;

    // --- operating points and resonances ---------------------------------------
    Single LimiterCurrent = 0, LimiterUce = 0, LimiterUbe = 0;
    Single LimiterS = 0, LimiterG22 = 0, LimiterC22 = 0;
    Single DiscriminatorS = 0, DiscriminatorC22 = 0;
    Single RatioDetectorS = 0, RatioDetectorC22 = 0;
    Single ResonanceLimiter = 0, ResonanceDiscriminator = 0, ResonanceRatioDetector = 0;
    Single LimiterGain = 0;

    // --- plot mapping (PlotXMin/Max, PlotYMin/Max, PlotLeft/Right/Top/Bottom) --
    lab::PlotScale Plot = fmPlotScale();

    // --- detector extremes and harmonics ---------------------------------------
    Single DiscriminatorMinFrequency = 0, DiscriminatorMaxFrequency = 0;
    Single RatioDetectorMinFrequency = 0, RatioDetectorMaxFrequency = 0;
    std::array<Single, 12> OutputOrdinates{};
    std::array<Single, 7> HarmonicAmplitude{};
    Single DistortionFactor = 0;
    Single MaxHarmonicAmplitude = 0;

    // --- captions the drawings keep ---------------------------------------------
    std::string Label43Caption = "Y   75 мВ/дел";
    std::string Label44Caption = "Y  200 мВ/дел";
    bool Label61Visible = false;
    std::string LblYCaption = "Y   мВ", LblXCaption = "X  10 кГц";

    // (The report state, TableFilled, SelectedTable, MismatchFound and
    // ReviewMode, is the report session's: shell/core/ReportSession.h.)

    // --- start-up -----------------------------------------------------------------
    // Form_Load's model side, with the knobs at their start positions.
    void LoadBench(double knob1 = 1000, double knob2 = 1, double knob4 = 0, double knob5 = 10);

    // --- unit characteristics ----------------------------------------------------
    Single LimiterLoadGain(Single f) const;
    double LimiterOutput(Single Um, Single K) const;
    Single PhaseDiscriminatorOutput(Single f, Single Um) const;
    Single RatioDetectorOutput(Single f, Single Um) const;
    Single PhaseDiscriminatorSlope(Single f, Single Um) const;
    Single RatioDetectorSlope(Single f, Single Um) const;
    Single DetectorLfAmplitude(Single f, Single Um);

    // --- operating points --------------------------------------------------------
    void CalcLimiterBias();
    void CalcDiscriminatorBias();
    void CalcRatioDetectorBias();

    // --- extremes and harmonic distortion ------------------------------------
    void FindDetectorPeaks();
    // The unit's characteristic at an input of 1 V (the discriminator for
    // units 1 to 3, the ratio detector for unit 4).
    double DetectorAtOneVolt(Single f) const;
    void MeasureHarmonicDistortion(Single amplitude, Single deviation);
    // Mean, filtered harmonics and distortion from OutputOrdinates.
    void AnalyseOutputOrdinates();
    void MaxHarmonic();

    // --- bench update ---------------------------------------------------------------
    void UpdateBench(BenchView& view);
    lab::bench::NeedleLine DrawVoltmeterNeedle();
    std::string DigitalText() const;

    // --- screens -------------------------------------------------------------------
    lab::Drawing DrawScopeGrid();
    lab::Drawing DrawResponseGrid();
    ScopeScreen DrawOscillogram();         // empty drawing while the scope is off
    ResponseScreen DrawFrequencyResponse();
    SpectrumScreen DrawSpectrumGrid();
    SpectrumScreen DrawSpectrum();         // empty while the analyser is off
    bool SpectrumShowsLf() const;

    // The spectrum analyser's cursor read-out at (X, Y) of its user scale
    // whose top is T: the text Label45 takes, or nothing where it keeps its
    // text (LF display below the zero line, Y = T exactly).  `sep` is the
    // user's decimal separator.
    std::optional<std::string> CursorReadout(Single X, Single Y, double T, char sep) const;

    Integer ToPixelX(Single v) const;
    Integer ToPixelY(Single v) const;

    static lab::PlotScale fmPlotScale();

    // Every expected value of the five report tables into `record`, from the
    // set-ups the tables prescribe; the switches, the supply, the generator
    // and the operating points are as they were on entry.
    void CalcReferenceTables(ReportRecord& record);

    // Supply switched on / off with the operating points and the update
    // (the model side of SA3).
    // Power-on also computes every expected value into `record` when one is given.
    void PowerOn(BenchView& view, ReportRecord* record = nullptr);
    void PowerOff(BenchView& view);

private:
    Single detectorOrdinate(Single f, Single amplitude) const;

    // The oscilloscope's samples of one trace (the generator's or the
    // unit's output), kept per screen time axis and carrier with its
    // modulation: the sample times, their x in twips, the phase and the
    // sines that depend on nothing else.  A level, a unit or a supply
    // changed reuses them; the ordinates are formed from them as before, to
    // the same bits.  The trace's points are kept too while its amplitude
    // and value axis stay (the generator's wave and the limiter's output; a
    // detector's output is formed again).  The last few set-ups of each
    // trace are kept, so going back to a time base finds its samples.
    struct ScopeSamples {
        std::array<std::uint64_t, 6> key{};  // the set-up's bit patterns
        bool valid = false;
        std::uint64_t lastUse = 0;
        bool waveValid = false;       // output: `wave` formed from `phase`
        std::vector<Single> t;
        std::vector<float> x;         // NaN: the point is skipped
        std::vector<double> phase;    // output: 2π(dev·sin 2πFt + f0)
        std::vector<double> wave;     // sin of the carrier's phase at t
        std::array<std::uint64_t, 5> pointsKey{};
        bool pointsValid = false;
        std::vector<std::pair<float, float>> points;  // after the pen's first point
    };
    static constexpr std::size_t kKeptScopeSetups = 3;
    std::array<ScopeSamples, kKeptScopeSetups> scopeInput_, scopeOutput_;
    std::uint64_t scopeUses_ = 0;
    ScopeSamples& scopeSamples(bool output);
};

}  // namespace anglemodunits
