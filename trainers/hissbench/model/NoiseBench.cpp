/*
 * Computes the transistor stage's noise parameters, the voltage at the selective voltmeter and the
 * texts of the displays. UpdateBench drives the path: CalcNoiseParameters fills the parameters,
 * VoltmeterInput turns them and the switch settings into volts, and SelectiveVoltmeterResponse
 * replaces that with the reading in millivolts. Both stages share the field VoltmeterReading, so
 * their order matters. The needle, digital, generator and answer functions then only read the
 * state. The end of the file holds number formatting and the Nyquist calculators, which use no
 * bench state.
 */
#include "trainers/hissbench/model/NoiseBench.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/Check.h"

namespace hissbench {

// Row i - 1 belongs to case i of scaledValue, so the two must be reordered together, or a header
// would stand over another quantity.
const std::array<ResultColumn, ResultColumns> kResultColumns{{
    {"Rвх, Ом", "Text11", "Label10", "0.0"},
    {"К", "Text10", "Label11", "0.0"},
    {"Uвых.eш, мкВ", "Text9", "Label20", "0.0"},
    {"Rш, Ом", "Text8", "Label29", "0.0"},
    {"Eш, нВ", "Text15", "Label70", "0.0"},
    {"Uвых.iш, мкВ", "Text1", "Label18", "0.0"},
    {"Gш, мкСм", "Text2", "Label17", "0.0"},
    {"Iш, пА", "Text13", "Label41", "0.0"},
    {"Uвых.кор, мкВ", "Text3", "Label15", "0.0"},
    {"Gкор, мСм", "Text4", "Label14", "0.0"},
    {"Rг.опт, Ом", "Text5", "Label13", "0.0"},
    {"Кш", "Text6", "Label12", "0.00"},
    {"Кш.мин", "Text7", "Label19", "0.00"},
    {"Тш, К", "Text14", "Label68", "0.0"},
}};

namespace {

// The value of a draw with the old runtime's single-precision Rnd.
std::int16_t drawWhole(lab::RandomSource& rnd, float span, float start)
{
    // A draw between 0 and 1 is stretched to start..start + span: 0.5 with span 150 and start 50
    // gives 125.
    const float r = static_cast<float>(rnd.next());
    return lab::cint(r * span + start);
}

bool isNoiseMode(const std::string& mode) { return mode == "Noise"; }

// Kb of the IF filter: the narrower the band, the sharper the filter.
double bandwidthFactor(float bandwidth)
{
    // Exact float comparison works because the settings come from whole-number constants that a
    // float holds exactly. Any other width takes the 100 of the widest band.
    if (bandwidth == 1000.0f)
        return 10000;
    if (bandwidth == 10000.0f)
        return 1000;
    return 100;
}

// Generalised detuning of the IF filter for an intermediate frequency fi.
float ifDetuning(double Kb, double fi)
{
    // Zero at fi = VoltmeterIF. With Kb = 100 and fi = 2.05 MHz it is 100 · (1.025 - 0.9756),
    // about 4.9. fi must not be zero.
    return static_cast<float>(Kb * (fi / VoltmeterIF - VoltmeterIF / fi));
}

// Generalised detuning of the input circuit (Q = 10) at f, tuned to fv.
float inputDetuning(double f, double fv)
{
    // Zero when f equals fv; at twice the tuning frequency it is 10 · (2 - 0.5) = 15.
    return static_cast<float>(InputCircuitQ * (f / fv - fv / f));
}

}  // namespace

// Everything except the separator keeps its header default. Ik is then still 0 and
// CalcNoiseParameters divides by it, so RandomizeCircuit and ApplyStartSettings must run before
// the first UpdateBench.
NoiseBench::NoiseBench() : DecimalSeparator(lab::decimalSeparator()) {}

void NoiseBench::ApplyStartSettings()
{
    constexpr float knobStart = 100;      // every knob's start position
    constexpr float frequencyStart = 100; // HScrF, kHz
    constexpr int levelStart = 1000;      // HScrU
    TuningFrequency = 1000 * knobStart;
    GeneratorFrequency = 1000 * frequencyStart;
    GeneratorMode = "Sin";
    VoltmeterBandwidth = 100000;
    SwitchSA1 = 2;
    SwitchSA3 = 2;
    SwitchSA2 = 1;
    R1 = knobStart;
    R2 = knobStart;
    R3 = knobStart;
    AnalogVoltmeterShown = true;
    DigitalMultiplier = 1000;
    VoltmeterReading = 0;
    AttenuatorMultiplier = 1;
    // Same value as FullScaleFor(7): 3.16 mV, stored in volts.
    FullScale = static_cast<float>(3.16 / 1000);
    // Gives 1 µV, the same level SetGeneratorLevel(1000) computes with the multiplier 1 set above.
    GeneratorLevel = static_cast<float>(1e-3 * levelStart * 1 / 1e6);
}

void NoiseBench::SetNeedlePivot(float dialWidth, float dialHeight)
{
    // A dial of 3495 by 2175 twips puts the pivot at (1728, 2405), below the dial's lower edge.
    NeedlePivotX = lab::cint(dialWidth / 2 - 20);
    NeedlePivotY = lab::cint(dialHeight + 230);
}

void NoiseBench::RandomizeCircuit(lab::RandomSource& rnd)
{
    rnd.reseed();
    // The order of the draws decides which number becomes which quantity, so swapping them changes
    // the circuit that a repeatable source produces.
    H21 = drawWhole(rnd, 150, 50);
    const std::int16_t a = drawWhole(rnd, 15, 5);
    // a counts tenths of a milliampere: 12 becomes 1.2 mA.
    Ik = static_cast<float>(1e-3 * a / 10);
    Rb = drawWhole(rnd, 150, 10);
    MeasuringFrequency = drawWhole(rnd, 9800, 150);
}

void NoiseBench::CalcNoiseParameters()
{
    const double h21 = H21;
    const double rb = Rb;
    const double ik = Ik;
    const double df = VoltmeterBandwidth;
    // Turns a shot-noise current into the conductance with the same thermal noise at T0, since 2qI
    // = 4kT0 · G.
    const double c = TwoQ / FourkT0;
    const double vt2 = ThermalVoltage * ThermalVoltage;

    // For H21 = 100, Ik = 1 mA and Rb = 100 this is 100 · 0.026 / 0.001 + 100 = 2700 Ω.
    Rin = static_cast<float>(h21 * ThermalVoltage / ik + rb);
    Rg = static_cast<float>(R3 + double(R1) * R2 / (double(R1) + R2));
    GainK = static_cast<float>(LoadResistance * ik / ThermalVoltage);
    Rsh = static_cast<float>(c * (rb * rb * ik / (h21 + 1) + vt2 * h21 / ((h21 + 1) * ik)) + rb);
    // Esh and Ish grow with the square root of the bandwidth, while Rsh and Gsh do not depend on
    // it. A bandwidth change therefore needs a new calculation too.
    Esh = static_cast<float>(std::sqrt(Rsh * FourkT0 * df));
    const double rin = Rin;
    Gsh = static_cast<float>(c * (ik / (h21 + 1) + vt2 * h21 / ((h21 + 1) * ik * (rin * rin))));
    Ish = static_cast<float>(std::sqrt(Gsh * FourkT0 * df));
    Gcor = static_cast<float>(c * (rb * ik / (h21 + 1) + vt2 * h21 / ((h21 + 1) * ik * rin)));
    const double rsh = Rsh, gsh = Gsh, gcor = Gcor, rg = Rg;
    // The source resistance that minimises the Ksh formula below. Putting rg = RgOpt into Ksh
    // gives exactly KshMin, so the three expressions must change together.
    RgOpt = static_cast<float>(1 / std::sqrt(1 / (rin * rin) + gsh / rsh + 2 * gcor / rin));
    const double y = 1 / rg + 1 / rin;
    Ksh = static_cast<float>(1 + rg * (y * y * rsh + gsh + 2 * rsh * gcor * y));
    KshMin = static_cast<float>(1 + 2 * rsh * (1 / double(RgOpt) + gcor + 1 / rin));
    Tsh = static_cast<float>((double(Ksh) - 1) * T0);
}

double NoiseBench::VoltmeterInput() const
{
    const double r1 = R1, r2 = R2, r3 = R3, rin = Rin, rg = Rg;
    const double df = VoltmeterBandwidth;
    const double ug = GeneratorLevel;
    const bool generator = SwitchSA1 == 1;
    const double Rp = r1 * r2 / (r1 + r2);
    // R1 parallel to R2, further loaded by R3 in series with the stage input. With all three at
    // 100 Ω and Rin = 2700 Ω, Rp is 50 and Req about 49.1.
    const double Req = Rp * (r3 + rin) / (Rp + r3 + rin);

    if (SwitchSA3 == 1) {
        const double K = GainK, esh = Esh, ish = Ish, gcor = Gcor;
        switch (SwitchSA2) {
        case 1:
            return K * esh;
        case 2:
            return K * ish * rin;
        case 3: {
            const double Rpar = rg * rin / (rg + rin);
            const double X2 = r2 * (r3 + rin) / (r2 + r3 + rin);
            // Share of the generator voltage that reaches the stage input: first the divider of R1
            // and the loaded R2, then that of R3 and Rin. The same 100 Ω and 2700 Ω give about
            // 0.474.
            const double T = X2 / (X2 + r1) * rin / (r3 + rin);
            const double k = Rpar / rg;
            // Contributions add as squares: thermal noise of the source divided by the input, the
            // stage's voltage noise, and its current noise across Rpar. The last term is the
            // correlation between the stage's two noise sources.
            double sum = k * k * FourkT0 * rg * df + esh * esh + (ish * Rpar) * (ish * Rpar) +
                         2 * esh * esh * gcor * Rpar;
            if (generator)
                sum = (ug * T) * (ug * T) + sum;
            return K * std::sqrt(sum);
        }
        // Covers an SA2 that has not been set yet, as its default is 0.
        default:
            return 0;
        }
    }
    if (SwitchSA3 == 2) {
        // Only position 3 of SA2 connects the stage input as a load; in the others the voltmeter
        // sees R1 parallel to R2 alone.
        const double R = SwitchSA2 == 3 ? Req : Rp;
        const double thermal = FourkT0 * R * df;
        if (!generator)
            return std::sqrt(thermal);
        // R / r1 is the divider ratio in both cases: without the stage it equals r2 / (r1 + r2),
        // so equal resistors halve the generator voltage.
        const double signal = ug * R / r1;
        return std::sqrt(signal * signal + thermal);
    }
    return 0;
}

double NoiseBench::FilterMagnitude(const float& x, const std::int16_t& n)
{
    // Gives 1 at zero detuning, so a tuned circuit passes its signal unchanged, and √2 at x = 1
    // for every n. At x = 2 one stage attenuates by 2.24, ten stages by about 1024.
    return std::sqrt(std::pow(std::pow(double(x), 2.0), double(n)) + 1);
}

void NoiseBench::SelectiveVoltmeterResponse()
{
    // The field holds volts here and millivolts on return. A second call without a new
    // VoltmeterInput would take millivolts for volts.
    const double U = VoltmeterReading;
    const double fv = TuningFrequency;
    const double Kb = bandwidthFactor(VoltmeterBandwidth);
    double reading = 0;
    if (isNoiseMode(GeneratorMode)) {
        // Broadband source: main channel at fv, image channel 4 MHz above.
        GeneratorFrequency = TuningFrequency;
        const double fg = GeneratorFrequency;
        const double A1 = FilterMagnitude(0.0f, 1);
        const double fi = std::fabs(fg - (fv + VoltmeterIF + 0.01));
        const double A2 = FilterMagnitude(ifDetuning(Kb, fi), IFFilterOrder);
        // The image frequency lies as far above the local oscillator as fv lies below it, so it
        // mixes to the same intermediate frequency. Only the input circuit weakens it: at fv = 100
        // kHz, by about 410.
        const double fim = fv + 2 * VoltmeterIF;
        const double A3 = FilterMagnitude(inputDetuning(fim, fv), 1);
        const double main = U / (A1 * A2);
        const double image = U / A3;
        // The two bands carry independent noise and add as powers; 1000 converts volts to
        // millivolts.
        reading = 1000 * std::sqrt(main * main + image * image);
    } else {
        const double fg = GeneratorFrequency;
        const double A1 = FilterMagnitude(inputDetuning(fg, fv), 1);
        // The 0.01 Hz keeps the intermediate frequency from being zero.
        const double fi = std::fabs(fg - (fv + VoltmeterIF + 0.01));
        const double A2 = FilterMagnitude(ifDetuning(Kb, fi), IFFilterOrder);
        // At fv = 100 kHz, fg = 110 kHz and the 100 kHz band, A1 is about 2.16 and A2 about 1.43,
        // so 1 mV at the input reads about 0.32 mV.
        reading = 1000 * U / (A1 * A2);
    }
    VoltmeterReading = static_cast<float>(reading);
}

BenchReadings NoiseBench::UpdateBench()
{
    // Must come first: VoltmeterInput uses Rin, Rg, GainK and the noise values computed here.
    CalcNoiseParameters();
    VoltmeterReading = static_cast<float>(VoltmeterInput());
    const double U = VoltmeterReading;
    // Captures the voltage before the filters, in µV, so mistuning does not alter the results. In
    // other settings the earlier captures stay. The correlation case also needs SA1 = 2, which
    // keeps the generator signal out of the value.
    if (SwitchSA3 == 1 && SwitchSA2 == 1)
        UoutEsh = static_cast<float>(1e6 * U);
    else if (SwitchSA3 == 1 && SwitchSA2 == 2)
        UoutIsh = static_cast<float>(1e6 * U);
    else if (SwitchSA3 == 1 && SwitchSA2 == 3 && SwitchSA1 == 2)
        UoutCor = static_cast<float>(1e6 * U);

    BenchReadings view;
    // Copied now because the next call overwrites the field with the filtered reading.
    view.VoltmeterInput = VoltmeterReading;
    SelectiveVoltmeterResponse();
    view.VoltmeterReading = VoltmeterReading;
    if (AnalogVoltmeterShown)
        view.Needle = DrawVoltmeterNeedle();
    else
        view.DigitalReadout = DigitalReadoutText();
    view.Generator = GeneratorDisplay();
    for (int c = 1; c <= ResultColumns; ++c)
        view.AnswerTexts[c - 1] = AnswerText(c);
    return view;
}

NeedleReading NoiseBench::DrawVoltmeterNeedle() const
{
    NeedleReading n;
    n.Volts = VoltmeterReading / 1000;
    // The needle may pass full scale by a tenth, so the deflection ends at 99 degrees; a reading
    // equal to FullScale gives 90.
    const float limit = static_cast<float>(1.1 * FullScale);
    n.Clipped = n.Volts > limit ? limit : n.Volts;
    n.Deflection = 90 * n.Clipped / FullScale;
    return n;
}

std::string NoiseBench::DigitalReadoutText() const
{
    // The reading is in millivolts: 2.5 mV shows as 2.5 with multiplier 1000 and as 2500 with
    // 1000000.
    const double shown = double(VoltmeterReading) * DigitalMultiplier / 1000;
    // Longer texts are cut, not rounded.
    return lab::vbFormat(shown, "0.00000", DecimalSeparator).substr(0, 8);
}

double NoiseBench::GeneratorNoiseTemperatureRatio() const
{
    const double r1 = R1, r2 = R2, r3 = R3, rin = Rin, rg = Rg;
    const double Rpar = rg * rin / (rg + rin);
    double T = 0;
    // With SA3 = 1, SA2 = 3, SA1 = 2 the generator does not reach the stage.
    if (!(SwitchSA3 == 1 && SwitchSA2 == 3 && SwitchSA1 == 2)) {
        const double X2 = r2 * (r3 + rin) / (r2 + r3 + rin);
        T = X2 / (X2 + r1) * rin / (r3 + rin);
    }
    const double ug = GeneratorLevel;
    const double k = Rpar / rg;
    // The temperature at which the thermal noise of Rg alone would equal the generator's
    // contribution at the stage input. k and T refer both to that same point.
    const double Tgen = (ug * T) * (ug * T) / (k * k * FourK * rg * double(VoltmeterBandwidth));
    return Tgen / T0;
}

GeneratorView NoiseBench::GeneratorDisplay() const
{
    GeneratorView g;
    g.NoiseMode = isNoiseMode(GeneratorMode);
    if (g.NoiseMode) {
        g.Label6 = "kTo";
        g.LblF = formatExponent2(GeneratorNoiseTemperatureRatio(), DecimalSeparator);
    } else {
        g.Label6 = "кГц";
        std::string s = lab::vbStr(static_cast<float>(GeneratorFrequency / 1000));
        // Str reserves a leading blank for the sign of a non-negative number and writes a point
        // whatever the region, so both are adapted for the label.
        if (!s.empty() && s.front() == ' ')
            s.erase(0, 1);
        for (char& ch : s)
            if (ch == '.')
                ch = DecimalSeparator;
        g.LblF = s;
    }
    return g;
}

namespace {

// The model quantity behind a column, times the scale to its header's unit.
double scaledValue(const NoiseBench& b, int column)
{
    switch (column) {
    case 1: return b.Rin;
    case 2: return b.GainK;
    // The three captured voltages are already in µV; the other quantities are in SI units and are
    // scaled here where the header asks for it.
    case 3: return b.UoutEsh;
    case 4: return b.Rsh;
    case 5: return 1e9 * double(b.Esh);
    case 6: return b.UoutIsh;
    case 7: return 1e6 * double(b.Gsh);
    case 8: return 1e12 * double(b.Ish);
    case 9: return b.UoutCor;
    case 10: return 1e3 * double(b.Gcor);
    case 11: return b.RgOpt;
    case 12: return b.Ksh;
    case 13: return b.KshMin;
    case 14: return b.Tsh;
    default: throw std::out_of_range("results column 1..14");
    }
}

}  // namespace

float NoiseBench::ExpectedValue(int column) const
{
    return static_cast<float>(scaledValue(*this, column));
}

std::string NoiseBench::AnswerText(int column) const
{
    // Formats the double directly, without the narrowing of ExpectedValue. A column outside 1..14
    // throws std::out_of_range.
    return lab::vbFormat(scaledValue(*this, column), kResultColumns.at(column - 1).Format,
                         DecimalSeparator);
}

double TypedNumber(std::string_view text)
{
    // The displays write the regional decimal comma; a student types what
    // he reads.
    return lab::vbValComma(text);
}

namespace {

// The suite's 10 % rule, the deviation compared in double precision.
constexpr lab::CheckRule kResultsCheck{10, ColorLightGreen, false};

}  // namespace

CheckOutcome NoiseBench::CheckResults(const std::array<std::string, ResultColumns>& entries) const
{
    CheckOutcome out;
    for (int c = 1; c <= ResultColumns; ++c) {
        ColumnVerdict& v = out.Columns[c - 1];
        v.Expected = ExpectedValue(c);
        v.ExpectedText = AnswerText(c);
        // The entry as typed (a double), the deviation kept in double.
        const lab::CellVerdict verdict = lab::checkCell(TypedNumber(entries[c - 1]), v.Expected, kResultsCheck);
        v.Passed = verdict.color == kResultsCheck.passColor;
        v.Color = v.Passed ? ColorLightGreen : ColorLightRed;
    }
    return out;
}

void NoiseBench::ClearResults()
{
    // Rg, the circuit and the settings stay. The next UpdateBench restores the eleven calculated
    // parameters, but each captured voltage returns only once its switch setting is used again.
    for (float* q : {&Rin, &GainK, &UoutEsh, &Rsh, &Esh, &UoutIsh, &Gsh, &Ish, &UoutCor, &Gcor,
                     &RgOpt, &Ksh, &KshMin, &Tsh})
        *q = 0;
}

std::string NoiseBench::MeasuringFrequencyHint() const
{
    return "Измерение провести на частоте Fс = " + std::to_string(MeasuringFrequency) + " кГц";
}

std::string NoiseBench::ResultsCaption() const
{
    std::string caption = "Результаты эксперимента. ";
    // One filled field is enough for the full caption; the empty ones then leave only their
    // blanks.
    if (Surname.empty() && FirstName.empty() && Patronymic.empty() && Group.empty())
        return caption;
    return caption + Surname + " " + FirstName + " " + Patronymic + " группа " + Group;
}

float NoiseBench::AttenuatorMultiplierFor(int button)
{
    static constexpr float m[] = {1, 10, 100, 1000, 10000};
    if (button < 1 || button > 5)
        throw std::out_of_range("attenuator button 1..5");
    return m[button - 1];
}

const char* NoiseBench::AttenuatorUnitFor(int button)
{
    // Buttons 1 and 2 show µV. The limit of 10 must match the unit choice in SetGeneratorLevel.
    return AttenuatorMultiplierFor(button) <= 10 ? "мкВ" : "мВ";
}

LevelView NoiseBench::SetGeneratorLevel(int scrollValue)
{
    LevelView v;
    // The scroll value counts thousandths of a microvolt before the multiplier. 1000 at multiplier
    // 100 shows 0.100 мВ and stores 1e-4 V. The multiplier is read here, so after an attenuator
    // change this must run again.
    const double s = scrollValue;
    const double m = AttenuatorMultiplier;
    if (m <= 1) {
        v.LblUU = "мкВ";
        v.LblU = lab::vbFormat(s / 1000, "0.000", DecimalSeparator);
    } else if (m <= 10) {
        v.LblUU = "мкВ";
        v.LblU = lab::vbFormat(m * s / 1000, "0.00", DecimalSeparator);
    } else {
        v.LblUU = "мВ";
        v.LblU = lab::vbFormat(m * s / 1000000, "0.000", DecimalSeparator);
    }
    GeneratorLevel = static_cast<float>(s * 1e-6 * m / 1000);
    return v;
}

float NoiseBench::FullScaleFor(int button)
{
    static constexpr double fs[] = {0.00316, 0.01, 0.0316, 0.1, 0.316, 1, 3.16};
    if (button < 1 || button > 7)
        throw std::out_of_range("analog range button 1..7");
    // The table is in millivolts, the result in volts: button 2 gives 1e-5 V.
    return static_cast<float>(fs[button - 1] / 1000);
}

float NoiseBench::BandwidthFor(int button)
{
    static constexpr float bw[] = {1000, 10000, 100000};
    if (button < 1 || button > 3)
        throw std::out_of_range("bandwidth button 1..3");
    return bw[button - 1];
}

std::int32_t NoiseBench::DigitalMultiplierFor(int button)
{
    if (button == 1)
        return 1000000;
    if (button == 2)
        return 1000;
    throw std::out_of_range("digital range button 1..2");
}

std::string formatExponent2(double v, char decimalSeparator)
{
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Inf" : "-Inf";
    if (v == 0)
        return std::string("0") + decimalSeparator + "00E+00";
    // Fifteen significant digits first, then halves away from zero at the
    // second decimal of the mantissa.
    char buf[40];
    // The layout is fixed: digit, point, fourteen decimals, e, signed exponent. Hence the decimals
    // start at index 2 and the exponent's sign is at 17. Zero, NaN and infinities have returned
    // earlier, and the sign is added at the end.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    int digits[3] = {buf[0] - '0', buf[2] - '0', buf[3] - '0'};
    int exponent = std::atoi(buf + 17);
    // Index 4 holds the third decimal. 1.125 becomes 1.13, where printing two decimals directly
    // would give 1.12.
    if (buf[4] >= '5') {
        int i = 2;
        while (i >= 0 && ++digits[i] == 10) {
            digits[i] = 0;
            --i;
        }
        // The carry ran through all three digits: 999.6 starts as 9.996e+02, becomes 0.00 and is
        // set to 1.00E+03.
        if (i < 0) {
            digits[0] = 1;
            ++exponent;
        }
    }
    char out[40];
    std::snprintf(out, sizeof out, "%s%d%c%d%dE%c%02d", v < 0 ? "-" : "", digits[0], decimalSeparator,
                  digits[1], digits[2], exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
}

namespace {

std::string wholeOrEmpty(double v)
{
    // The root of a negative product is NaN, which gives an empty caption.
    if (!std::isfinite(v))
        return {};
    return lab::vbFormat(v, "0", '.');
}

}  // namespace

std::string NyquistVoltage(std::string_view T, std::string_view R, std::string_view dF)
{
    const double t = TypedNumber(T), r = TypedNumber(R), df = TypedNumber(dF);
    // The factor 1000 takes kHz to Hz and 1e9 takes volts to nV: 293 K, 1000 Ω and 100 kHz give
    // 1272.
    return wholeOrEmpty(1e9 * std::sqrt(t * FourK * r * df * 1000));
}

// Zero passes, and so does text without a leading number, which reads as 0.
bool NyquistEntryAccepted(std::string_view text) { return !(TypedNumber(text) < 0); }

std::string NyquistCurrent(std::string_view T, std::string_view G, std::string_view dF)
{
    const double t = TypedNumber(T), g = TypedNumber(G), df = TypedNumber(dF);
    // 1e-6 takes µS to S and 1e12 takes amperes to pA: 293 K, 100 µS and 100 kHz give 402.
    return wholeOrEmpty(1e12 * std::sqrt(1e-6 * (t * FourK * g) * df * 1000));
}

}  // namespace hissbench
