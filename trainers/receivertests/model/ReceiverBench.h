#pragma once
// The receiver under test of the receiver-measurement bench: a random
// superheterodyne AM broadcast receiver (preselector of identical circuits,
// local oscillator one IF above the tuning, IF filter of identical sections,
// AGC, detector, LF output stage), its seven bands, the bench inputs and the
// response at the current settings, the oscilloscope traces as drawing
// lists, the pointers and the audible tone's decision.  No Qt.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Drawing.h"
#include "platform/core/PlotScale.h"
#include "shell/core/benchkit/ScopeGrid.h"

namespace lab {
class RandomSource;
}

namespace receivertests {

// The tone library as the bench talks to it (SN and PlayEnd of tonesynth).
class ToneOutput {
public:
    virtual ~ToneOutput() = default;
    virtual void SN(double f, double snr, double vol, double kg) = 0;
    virtual void PlayEnd() = 0;
};

// One call of SN the bench decided on.
struct ToneCall {
    double f, snr, vol, kg;
    bool operator==(const ToneCall&) const = default;
};

// Edges and tuning start of one band: lower edge l + m·Rnd, upper edge
// t + u·Rnd, tuning o + h·Rnd (kHz, floored).
struct BandDraw {
    const char* name;
    double l, m, t, u, o, h;
};
inline constexpr std::array<BandDraw, 7> kBands = {{
    {"ДВ", 145, 7, 280, 10, 180, 50},
    {"СВ", 510, 25, 1550, 80, 970, 50},
    {"КВ1", 3850, 200, 5800, 300, 4800, 300},
    {"КВ2", 5925, 50, 6175, 50, 6000, 100},
    {"КВ3", 7075, 50, 7275, 50, 7150, 100},
    {"КВ4", 9475, 50, 9775, 50, 9600, 100},
    {"КВ5", 11675, 50, 12075, 50, 11800, 100},
}};

// What a band click draws: the edges, the knob's start and the slider's
// (a second draw), kHz.
struct BandChoice {
    std::int16_t Fmin = 0, Fmax = 0;
    float KnobStart = 0;
    std::int32_t SliderStart = 0;
};

// The HF oscilloscope's screen and the LF one's, twips.
inline constexpr int kHfScreenWidth = 4785, kHfScreenHeight = 2655;
inline constexpr int kLfScreenWidth = 4785, kLfScreenHeight = 2670;
// Their graticules: ten divisions each way, stepped in double; the LF
// screen's lines run 200 twips into its margins above and below.
inline constexpr lab::bench::GridRule kHfScreenGrid{10, lab::bench::GridStepping::AddedInDouble};
inline constexpr lab::bench::GridRule kLfScreenGrid{10, lab::bench::GridStepping::AddedInDouble, 6, 1, 200};
// The area a screen's divisions split: its plot scale's pixel bounds.
inline lab::bench::GridArea screenArea(const lab::PlotScale& p)
{
    return {double(p.PixelLeft), double(p.PixelTop), double(p.PixelRight), double(p.PixelBottom)};
}

// 100·sqrt(1/3² + 1/5² + … + 1/19²): the distortion of a square wave
// counted to its 19th harmonic, the distortion meter's cap.
double squareWaveDistortion();

struct ReceiverBench {
    // --- receiver parameters (RandomizeCircuit) ------------------------------
    std::int16_t PreselectorQ = 10;        // Qпр
    std::int16_t PreselectorCircuits = 1;  // Nпр
    std::int16_t IfCircuitQ = 50;          // Qпч
    std::int16_t IfFilterSections = 2;     // Nфсс
    std::int16_t AgcFactor = 10;           // a
    std::int32_t IfFrequency = 450000;     // Hz
    float NoiseVoltage = 1e-6f;            // Uш, V
    float ExpectedSensitivity = 33.3e-6f;  // Ep, V
    float NominalKg = 3;                   // %

    // --- bands ---------------------------------------------------------------
    std::int16_t CurrentBand = 1;
    std::array<std::int16_t, 8> BandFmin{};  // [1..7], kHz
    std::array<std::int16_t, 8> BandFmax{};
    std::array<std::int16_t, 8> BandFixed{};

    // --- bench inputs --------------------------------------------------------
    float TuningFrequency = 0;      // f0, Hz
    float GeneratorFrequency = 0;   // fg, Hz
    float ModulationFrequency = 0;  // F, Hz
    float ModulationDepth = 0;      // m
    float GeneratorLevel = 0;       // V rms
    float GeneratorAmplitude = 0;   // V peak
    float VolumeSetting = 0;        // 0..1
    std::string PowerState = "Off";
    std::int16_t SoundOn = 0;

    // --- results of UpdateBench ------------------------------------------------
    float AgcRegulation = 0;
    float AdjacentSelectivity = 0;
    float ImageSelectivity = 0;
    float IfChannelSelectivity = 0;
    float EffectiveInput = 0;
    float AgcGain = 0;
    float AgcIndicator = 0;
    float LfOut = 0;
    float OutputVoltage = 0;

    // --- output stage ----------------------------------------------------------
    float LfGain = 10;
    float ClipLevel = 4.5f;
    double OutputDistortion = 0;
    float SoundVolume = 0;
    float NominalPower = 0;
    float MaximumPower = 0;

    // --- oscilloscopes -----------------------------------------------------------
    std::string HfScopePower = "Off", LfScopePower = "Off";
    std::int32_t HfTimeBase = 20;  // µs
    float LfTimeBase = 1.0f;       // ms
    // The program's plot scale (PixLeft … PlotYMax): the oscilloscopes set it
    // before they draw; its y range is never empty here.
    lab::PlotScale Plot;

    // --- analog voltmeter ----------------------------------------------------------
    float FullScale = 3.16f;
    float ScaleBottom = 0;
    float NeedleReading = 0;
    std::int16_t NeedleLength = 2100;

    bool powerOn() const { return PowerState == "On"; }

    // A new receiver, the draws in the order of its parameters (a re-seed
    // before each, and one before the undrawn IfCircuitQ).  Returns the
    // caption of the nominal-power column head.
    std::string RandomizeCircuit(lab::RandomSource& rnd);
    // The first band at load: its edges and the knob's start (195..204 kHz).
    float DrawFirstBand(lab::RandomSource& rnd);
    // The draws of a band click for Index 1..7 (stored into BandFmin/Fmax).
    BandChoice DrawBand(int Index, lab::RandomSource& rnd);

    // Preselector and IF-filter attenuation, dB, for the current receiver.
    float PreselectorDb(double f, double f0) const;
    float IfFilterDb(double fp) const;
    double LocalOscillator(double f0) const { return f0 + IfFrequency + 0.1; }
    float FidelityResponse(float F, float f0) const;

    // Steps 1–10 of the response and the output stage; nothing while the
    // power is off.  Returns false then.
    bool UpdateBench();
    void CalcOutputStage();
    // The tone UpdateBench (with SoundOn 1) and the sound menu send, if any.
    std::optional<ToneCall> StartTone() const;

    // Displays.
    std::string MillivoltText() const;   // Label13, "0.000" mV
    std::string DistortionText() const;  // Label85, "0.0"
    std::string NominalPowerCaption() const;

    // Pointers, twips.
    static float TuningPointerX(int value, int min, int max);
    float AgcPointerX() const;  // while the receiver is on
    static constexpr float kAgcPointerOff = 1550;
    static std::string WavelengthText(int kHz);

    // Oscilloscope signals.
    float FuncY(float t, float f) const;
    float FuncYY(float t) const;
    float NoiseSample(float t, lab::RandomSource& rnd) const;

    // The HF screen: nothing (nullopt) while the oscilloscope is off.
    // carrierScaleMin is HScrF's lower end, kHz.  With RepeatsLeftOut the
    // trace keeps only the first point of each run of one point repeated
    // (std::unique over it), unless fewer than two points would remain.
    enum class TracePoints { All, RepeatsLeftOut };
    std::optional<lab::Drawing> DrawHighScope(int carrierScaleMin, TracePoints which = TracePoints::All);
    // The carrier the HF trace uses: 10·fg inside the ten-fold window.
    float HfTraceCarrier(int carrierScaleMin) const;
    // The LF screen's grid (empty drawing while it is off); then the trace
    // after the bench has run its update.
    lab::Drawing LowScopeGrid();
    void LowScopeTrace(lab::Drawing& d, lab::RandomSource& rnd);

private:
    // The HF trace's steps: their times and screen x for a time base, and
    // FuncY's two cosines for a modulation frequency and a carrier, so a
    // depth or level step forms only the products (the same values).  One
    // set is kept for each of the scope's four time bases, so going back to
    // a time base finds its steps formed.
    struct HfTraceSteps {
        float timeAxisEnd = 0, modulation = 0, carrier = 0;
        bool times = false, modulationCosines = false, carrierCosines = false;
        std::uint64_t lastUse = 0;
        std::vector<float> t, x;
        std::vector<double> cosModulation, cosCarrier;
    };
    static constexpr std::size_t kKeptTimeBases = 4;
    const HfTraceSteps& formHfTraceSteps(float carrier);
    std::array<HfTraceSteps, kKeptTimeBases> hfSteps_;
    std::uint64_t hfUses_ = 0;
};

float AttenuationDb(float x, std::int16_t n);
// The first-order high-pass of 3.2 ms in the fidelity response.
double FidelityHighPass(double F);
// The LF output stage y = LfGain·x + a2·x² − c′·x³ (LfGain 10, limit 4.5 V):
// its coefficients, its distortion Kнч (%) at drive amplitude X and the
// drive at which that distortion reaches k %.
double LfStageA2();
double LfStageCubic();
double LfStageDistortion(double X);
double LfStageDriveFor(double k);

// --- the measuring set-up's cable wiring -------------------------------------
// Places a plug can lie in: the table, instrument 1..4, the receiver.
enum class PlugPlace { Table, Instrument, ReceiverIn, ReceiverOut };

struct PlugState {
    PlugPlace place = PlugPlace::Table;
    int instrument = 0;  // 1..4 while in an instrument
    std::string mark;    // "1000", "13", "2In", "2Out" …
};

struct Wiring {
    // Cable i = 1..4, end e = 1..2 (index [i][e]).
    std::array<std::array<PlugState, 3>, 5> plugs;
    std::array<std::string, 5> cableMark;  // [1..4]
    std::string HfWiring, LfWiring;

    Wiring();
    static bool isHf(int cable) { return cable <= 2; }
    // Picking up end e of cable i: the mark taken out of the cable's, the
    // plug's mark zeroed; returns the DropTarget code of where it lay (0 the
    // table, 1..4, 10 the receiver).
    int PickUp(int cable, int end);
    // Drops after a pick-up.
    void PlugIntoInstrument(int cable, int end, int instrument);
    void PlugIntoReceiver(int cable, int end, bool input);
    void LayOnTable(int cable, int end);
    void CollectWiring();
    int HfScore() const;
    int LfScore() const;
};

}  // namespace receivertests
