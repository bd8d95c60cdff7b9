#pragma once
// Model of the two-port noise bench: the random transistor stage, its exact
// noise parameters, what the selective microvoltmeter reads for every
// setting of the switches SA1..SA3, the resistors R1..R3, the generator and
// the voltmeter, the Nyquist calculators and the check of the fourteen
// results.  All quantities in SI units (Ω, A, S, V, Hz, K).  No Qt.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lab {
class RandomSource;
}

namespace hissbench {

// --- constants of the circuit -------------------------------------------
inline constexpr double FourkT0 = 1.61736e-20;       // 4kT0, k = 1.38e-23, T0 = 293 K
inline constexpr double TwoQ = 3.2e-19;              // 2q, shot noise
inline constexpr double ThermalVoltage = 0.026;      // V
inline constexpr double LoadResistance = 1500;       // Ω
inline constexpr double FourK = 5.52e-23;            // 4k, generator noise temperature
inline constexpr double T0 = 293;                    // K
inline constexpr double VoltmeterIF = 2000000;       // Hz, local oscillator above fv
inline constexpr double InputCircuitQ = 10;
inline constexpr std::int16_t IFFilterOrder = 10;

// --- results table --------------------------------------------------------
inline constexpr int ResultColumns = 14;

// One column of the results table, left to right.
struct ResultColumn {
    const char* Header;  // "Rвх, Ом"
    const char* Entry;   // objectName of the entry box, "Text11"
    const char* Answer;  // objectName of the answer label, "Label10"
    const char* Format;  // display form of the exact value, "0.0" or "0.00"
};
// Columns 1..14 at indices 0..13.
extern const std::array<ResultColumn, ResultColumns> kResultColumns;

// Text colours of the check (16-colour palette numbers).
inline constexpr int ColorLightGreen = 10;
inline constexpr int ColorLightRed = 12;

struct ColumnVerdict {
    bool Passed = false;
    int Color = ColorLightRed;   // text colour of the entry
    float Expected = 0;          // P, in the unit of the header, as stored
    std::string ExpectedText;    // P in its display form (the answer label)
};

struct CheckOutcome {
    std::array<ColumnVerdict, ResultColumns> Columns;
};

// --- what one bench update gives the displays ------------------------------

// Analog instrument: the needle's input.
struct NeedleReading {
    float Volts = 0;       // VoltmeterReading / 1000, before the clip
    float Clipped = 0;     // after the clip at 1.1 × FullScale
    float Deflection = 0;  // degrees from the scale's start: 90 · Clipped / FullScale
};

// Generator panel.
struct GeneratorView {
    // "Noise": Label37 and HScrF hidden, Label38 and Label87 shown; "Sin" the opposite.
    bool NoiseMode = false;
    std::string LblF;    // "100" (kHz) in sine mode, "1.23E+02" (kT0) in noise mode
    std::string Label6;  // "кГц" or "kTo"
};

struct BenchReadings {
    float VoltmeterInput = 0;    // U at the voltmeter's input, V
    float VoltmeterReading = 0;  // the reading, mV
    // Exactly one of the two is set: the instrument that is shown.
    std::optional<NeedleReading> Needle;        // analog panel Picture26 visible
    std::optional<std::string> DigitalReadout;  // caption of Label22
    GeneratorView Generator;
    // Answer labels of the results table, columns 1..14 at 0..13, each the
    // value behind it in its display form.
    std::array<std::string, ResultColumns> AnswerTexts;
};

// Level display of the generator: LblU and its unit LblUU.
struct LevelView {
    std::string LblU;
    std::string LblUU;  // "мкВ" or "мВ"
};

// --- the module state -----------------------------------------------------

struct NoiseBench {
    // Model instance (RandomizeCircuit).
    std::int16_t H21 = 0;                 // 50..200
    float Ik = 0;                         // A, 0.5e-3..2e-3 in steps of 0.1e-3
    std::int16_t Rb = 0;                  // Ω, 10..160
    std::int16_t MeasuringFrequency = 0;  // kHz, 150..9950

    // Exact parameters (CalcNoiseParameters).
    float Rin = 0;     // Rвх, Ω
    float GainK = 0;   // К
    float Rsh = 0;     // Rш, Ω
    float Esh = 0;     // Eш within Δf, V
    float Gsh = 0;     // Gш, S
    float Ish = 0;     // Iш within Δf, A
    float Gcor = 0;    // Gкор, S
    float RgOpt = 0;   // Rг.опт, Ω
    float Ksh = 0;     // Кш at the bench's source resistance
    float KshMin = 0;  // Кш.мин
    float Tsh = 0;     // Тш, K
    float Rg = 0;      // Rг = R3 + R1·R2/(R1 + R2), Ω

    // Output voltages captured in their settings, µV.
    float UoutEsh = 0;  // SA3 = 1, SA2 = 1
    float UoutIsh = 0;  // SA3 = 1, SA2 = 2
    float UoutCor = 0;  // SA3 = 1, SA2 = 3, SA1 = 2

    // Bench settings.
    std::int16_t SwitchSA1 = 0;  // 1 generator connected, 2 disconnected
    std::int16_t SwitchSA2 = 0;  // 1 input shorted, 2 input open, 3 source network
    std::int16_t SwitchSA3 = 0;  // 1 voltmeter at the output, 2 at the source network
    float R1 = 0, R2 = 0, R3 = 0;         // Ω
    float GeneratorFrequency = 0;         // Hz
    float GeneratorLevel = 0;             // V
    std::string GeneratorMode;            // "Sin" or "Noise"
    float TuningFrequency = 0;            // Hz
    float VoltmeterBandwidth = 0;         // 1000, 10000 or 100000 Hz
    float VoltmeterReading = 0;           // V inside UpdateBench, then mV

    // Bench items.
    float AttenuatorMultiplier = 0;       // 1, 10, 100, 1000, 10000
    float FullScale = 0;                  // V, analog instrument
    std::int32_t DigitalMultiplier = 0;   // 1000000 "мкВ", 1000 "мВ"
    std::int16_t NeedlePivotX = 0;        // twips in VOLTMETER
    std::int16_t NeedlePivotY = 0;
    float NeedleLength = 2100;            // twips
    bool AnalogVoltmeterShown = true;     // Picture26 visible (else Picture31)
    std::string Surname, FirstName, Patronymic, Group;  // 20, 20, 20, 10 characters

    // Decimal separator of the display forms (the regional settings').
    char DecimalSeparator = '.';

    NoiseBench();

    // The model part of the bench's start-up: knobs at 100, HScrF at 100,
    // HScrU at 1000, "-80 дБ", range "3 мВ", digital "мВ", sine mode,
    // bandwidth 100 kHz, SA1 = 2, SA2 = 1, SA3 = 2, analog instrument shown.
    void ApplyStartSettings();

    // Needle pivot for the dial VOLTMETER's size in twips: (w/2 − 20, h + 230).
    void SetNeedlePivot(float dialWidth, float dialHeight);

    // A new model instance; the source is reseeded once, then four draws.
    void RandomizeCircuit(lab::RandomSource& rnd);

    // Every exact parameter from the instance, R1..R3 and the bandwidth.
    void CalcNoiseParameters();

    // The recomputation after every control change: exact parameters, the
    // voltmeter input of the current switch setting, the reading (captures
    // UoutEsh / UoutIsh / UoutCor in their settings; in noise mode sets
    // GeneratorFrequency to the tuning frequency) and what the displays show.
    // The view depends on the state alone.
    BenchReadings UpdateBench();

    // Voltmeter input U (V) of the current switch setting; needs the exact
    // parameters of CalcNoiseParameters.
    double VoltmeterInput() const;
    // Voltmeter input (V, in VoltmeterReading) to the reading (mV), in place.
    void SelectiveVoltmeterResponse();
    // √((x²)ⁿ + 1): attenuation of an n-stage selective system at detuning x.
    static double FilterMagnitude(const float& x, const std::int16_t& n);

    // Generator's noise level at the stage input in units of kT0 (noise mode).
    double GeneratorNoiseTemperatureRatio() const;

    // The displays.
    NeedleReading DrawVoltmeterNeedle() const;
    std::string DigitalReadoutText() const;
    GeneratorView GeneratorDisplay() const;

    // --- results table (check and repetition) ---
    // Expected value of column 1..14 in the unit of its header, single.
    float ExpectedValue(int column) const;
    // Its display form (the answer label's caption).
    std::string AnswerText(int column) const;
    // The 10 % rule over the fourteen entered texts (columns 1..14 at
    // 0..13).  Never throws: an entry that does not read as a number reads
    // 0, an expected value that is not a positive finite number fails.
    CheckOutcome CheckResults(const std::array<std::string, ResultColumns>& entries) const;
    // The model quantities behind the fourteen columns set to 0.
    void ClearResults();

    // Hint text of Label88: "Измерение провести на частоте Fс = 1234 кГц".
    std::string MeasuringFrequencyHint() const;
    // Frame3 caption: "Результаты эксперимента. " and the student's data when set.
    std::string ResultsCaption() const;

    // --- helpers of the bench's handlers ---
    // Attenuator button 1..5: multiplier 1..10000 and unit.
    static float AttenuatorMultiplierFor(int button);
    static const char* AttenuatorUnitFor(int button);
    // HScrU_Change: the level display and GeneratorLevel for the scroll value.
    LevelView SetGeneratorLevel(int scrollValue);
    // Analog range button 1..7: full scale in V.
    static float FullScaleFor(int button);
    // Bandwidth button 1..3: 1000, 10000, 100000 Hz.
    static float BandwidthFor(int button);
    // Digital range button 1 "мкВ" / 2 "мВ".
    static std::int32_t DigitalMultiplierFor(int button);
};

// A number in the format "0.00E+00": two decimals, signed two-digit exponent.
std::string formatExponent2(double v, char decimalSeparator);

// A number typed into a result or calculator box: its leading number, a
// comma read as the decimal point (the displays show the regional comma).
double TypedNumber(std::string_view text);

// Nyquist calculators: the three boxes' texts (read by TypedNumber) to the
// result label's caption, format "0" without blanks; empty when the
// result is no finite number (a negative product under the root).
// Uш, nV: T in K, R in Ω, Δf in kHz.
std::string NyquistVoltage(std::string_view T, std::string_view R, std::string_view dF);
// Iш, pA: T in K, G in µS, Δf in kHz.
std::string NyquistCurrent(std::string_view T, std::string_view G, std::string_view dF);
// A calculator box takes no negative value: the message it gives, as the
// resistor boxes do, and the box is emptied.
inline const char* const kNyquistEntryMessage = "ERROR:  Min=0!!!";
bool NyquistEntryAccepted(std::string_view text);

}  // namespace hissbench
