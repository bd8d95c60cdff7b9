/*
 * Computes the expected values of nine result tables by driving the bench model through a fixed
 * sequence of set-ups and reading back what its solvers leave. A Run saves the switches and the
 * load, then each table step writes its positions, component values and levels into the shared
 * AM_Module, calls the solvers and stores scaled single-precision results in the ReportRecord. The
 * steps hand state to one another through the model, so their order matters. The last step
 * restores the saved set-up, applies the caller's generator inputs and updates the bench. Progress
 * and event handling go through CalcProgress between solves.
 */
#include "trainers/envdetectors/model/ReferenceCalc.h"

#include <cfloat>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/StepSearch.h"

namespace envdetectors {

namespace {

constexpr double kTwoPi = lab::kTwoPi;

double sqrt2() { return std::sqrt(2.0); }

// A stored expected value: single precision; what is no finite single is
// stored as 0, which the check takes as no expected value.
void store(float& member, double v)
{
    // NaN fails isfinite, so a ratio such as 0 / 0 is stored as 0. The range test comes before the
    // cast because converting a double beyond the range of float is undefined.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) {
        member = 0;
        return;
    }
    member = static_cast<float>(v);
}

// Table 4.8's level search: u from 1 mV in 1 mV steps up to 0.1 V, each step
// quartered and reversed where u·K passes the coupling-0.1 amplitude.
constexpr lab::StepSearchSettings kLevelSearch{0.001, 0.001, 0.1, 1e-5, lab::StepStop::Absolute};

// Volts rms: table1 multiplies by √2, so 0.5 becomes an amplitude of 0.707 V. These arrays start
// at 0 while the record's columns are filled from index 1, hence the k - 1 in the loops.
constexpr float kTable41Inputs[4] = {0.5f, 1.0f, 2.0f, 3.0f};
constexpr float kTable43Frequencies[8] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr float kTable46Levels[5] = {0.002f, 0.004f, 0.008f, 0.016f, 0.032f};
constexpr float kTable49Levels[5] = {0.005f, 0.01f, 0.02f, 0.04f, 0.08f};

// The set-up the calculation gives back.
struct SavedSetup {
    // Generator level, modulation depth and modulation frequency are absent because finish takes
    // them from BenchInputs, and SA7 because finish sets it to 1.
    Integer SA1, SA2, SA3, SA4, SA5, SA6, SA8, SA9, DetectorType;
    Single LoadResistance, LoadCapacitance, CouplingFactor, BiasVoltage, GeneratorFrequency;
};

// One calculation over a borrowed model, record and progress object, all of which must outlive it.
// begun_ and ended_ pair begin() with end(), so that end() still runs when a table step throws.
class Run {
public:
    Run(AM_Module& m, ReportRecord& r, CalcProgress& p) : m_(m), r_(r), p_(p) {}
    ~Run()
    {
        // Every exit, an exception included, gives the bench back.
        if (begun_ && !ended_) p_.end();
    }

    void all(const BenchInputs& bench);

private:
    void start();
    void table1();
    void table2();
    void table3();
    void table4();
    void table5();
    void table6();
    void table7();
    void table8();
    void table9();
    void finish(const BenchInputs& bench);

    // Mean of the load voltage's peak, taken as 1, and what is left of it after half a carrier
    // period of discharge; the exponent reduces to -1 / (2·f·R·C). For f·R·C = 5 this is (1 +
    // e^-0.1) / 2 = 0.952. It nears 1 for a slow discharge and 0.5 for a fast one.
    double ripple() const
    {
        return (1 + std::exp(-2 / (4 * static_cast<double>(m_.GeneratorFrequency) * m_.LoadResistance *
                                   m_.LoadCapacitance))) /
               2;
    }
    double omega() const { return kTwoPi * m_.ModulationFrequency; }
    // Shows the value before adding to it, so the first call repeats the 0 from start. The sixteen
    // calls of a full run show 0 to 750; adding or removing a call shifts that end value.
    void advance()
    {
        p_.show(progress_);
        progress_ += 50;
    }
    void nextTable(std::string_view text)
    {
        p_.yieldEvents();
        p_.phase(text);
    }
    // The detector input amplitude of the generator level in force.
    void driveFromGenerator()
    {
        // The level is rms and the result an amplitude: 0.8 V with K = 0.5 gives 0.8 · 0.5 · √2 =
        // 0.566 V. Call this again after changing the load or the level, as table5 does for each
        // row.
        const Single K = m_.InputCircuitGain(m_.GeneratorFrequency);
        m_.DetectorInputAmplitude = m_.GeneratorLevel * static_cast<double>(K) * sqrt2();
    }
    // Returns a fraction; callers multiply by 100 before storing.
    double distortion()
    {
        m_.MeasureHarmonicDistortion();
        return m_.DistortionFactor;
    }
    // The amplitude of the modulation-frequency component at the detector
    // output (V) for the Umc, m, F, R and C in force; `weak` takes the
    // weak-signal solver.
    double outputSwing(bool weak);

    AM_Module& m_;
    ReportRecord& r_;
    CalcProgress& p_;
    SavedSetup saved_{};
    double progress_ = 0;
    bool begun_ = false, ended_ = false;
};

// Solves the detector at the envelope's crest and trough, halves the difference of the two levels
// and applies the load's roll-off at the modulation frequency. With Umc = 3 and m = 0.3 the solves
// are at 3.9 V and 2.1 V. The trough is solved last, so its operating point is what stays in the
// model.
double Run::outputSwing(bool weak)
{
    const double Umc = m_.DetectorInputAmplitude;
    const double m = m_.ModulationDepth;
    const double W = ripple();
    auto solve = [&](double um) {
        if (weak)
            m_.DetectorDcOutput(um);
        else
            m_.SolveDiodeOperatingPoint(um);
    };
    solve((1 + m) * Umc);
    m_.OutputLevelHigh = m_.DetectorDcVoltage / W;
    solve((1 - m) * Umc);
    m_.OutputLevelLow = m_.DetectorDcVoltage / W;
    const double R = m_.LoadResistance, C = m_.LoadCapacitance;
    // Read after both solves, so it is the resistance the model holds at that point. The roll-off
    // uses it in parallel with R: 10 kΩ each gives 5 kΩ.
    const double Ri = m_.DetectorInputResistance;
    const Single Req = static_cast<Single>(Ri * R / (Ri + R));
    const double x = omega() * C * Req;
    const double D = std::sqrt(1 + x * x);
    // W was divided out of both levels and is multiplied back here, so it cancels from the
    // returned swing but remains in the levels kept in the model.
    return (m_.OutputLevelHigh - m_.OutputLevelLow) / 2 / D * W;
}

void Run::start()
{
    // Initialised by position, so the order must match SavedSetup exactly: two swapped switches
    // would still compile and be restored wrongly. This has to precede the first write to the
    // model.
    saved_ = {m_.SA1Position, m_.SA2Position, m_.SA3Position, m_.SA4Position,  m_.SA5Position,
              m_.SA6Position, m_.SA8Position, m_.SA9Position, m_.DetectorType, m_.LoadResistance,
              m_.LoadCapacitance, m_.CouplingFactor, m_.BiasVoltage, m_.GeneratorFrequency};
    m_.SA7Position = 1;
    progress_ = 0;
    m_.ModulationFrequency = 1000;
    m_.DetectorType = StrongSignalDiode;
    m_.GeneratorFrequency = strongSignalCarrier(m_);
    m_.SA8Position = 1;
    m_.LoadCapacitance = m_.StrongLoadCapacitance2;
    m_.BiasVoltage = 0;
    m_.SA1Position = 2;
    m_.SA2Position = 2;
    m_.SA4Position = 2;
    m_.SA6Position = 2;
    m_.ModulationDepth = 0;
    m_.LoadResistance = m_.StrongLoadResistance2;
    // Set before begin() is called, so that the destructor still calls end() if begin() throws.
    begun_ = true;
    p_.begin();
    p_.yieldEvents();
    p_.phase("Расчет таблицы 1...");
    p_.show(progress_);
}

void Run::table1()
{
    // Works on the load in force: the first column relies on StrongLoadResistance2 and SA6 at 2
    // from start. The stored current is in µA.
    auto column = [&](lab::VbArray<float, 4>& into) {
        for (int k = 1; k <= 4; ++k) {
            p_.yieldEvents();
            m_.SolveDiodeOperatingPoint(kTable41Inputs[k - 1] * sqrt2());
            store(into[k], ripple() * m_.DiodeCurrent * 1e6);
        }
    };
    column(r_.High_Io_SA6_2_P);
    m_.LoadResistance = m_.StrongLoadResistance3;
    m_.SA6Position = 3;
    column(r_.High_Io_SA6_3_P);
}

void Run::table2()
{
    nextTable("Расчет таблицы 2...");
    m_.LoadResistance = m_.StrongLoadResistance2;
    m_.SA6Position = 2;
    m_.ModulationDepth = 0.3f;
    // A fixed amplitude, not derived from the generator. The load capacitance and the 1000 Hz
    // modulation are still those of start.
    m_.DetectorInputAmplitude = 3.0;
    const double UF = outputSwing(false);
    store(r_.High_UoutF_exp_P, 1000 * UF);
    // The coefficient divides by the envelope's swing m·Umc, here 0.3 · 3 = 0.9 V, so an output of
    // 0.72 V gives 0.8.
    store(r_.High_Kd_exp_P, UF / (m_.ModulationDepth * m_.DetectorInputAmplitude));
}

void Run::table3()
{
    nextTable("Расчет таблицы 3...");
    m_.SA1Position = 2;
    m_.SA4Position = 1;
    m_.SA8Position = 1;
    m_.SA2Position = 2;
    m_.SA6Position = 2;
    m_.ModulationDepth = 0.3f;
    m_.LoadResistance = m_.StrongLoadResistance2;
    m_.LoadCapacitance = m_.StrongLoadCapacitance1;
    m_.DetectorInputAmplitude = 2 * sqrt2();
    auto column = [&](lab::VbArray<float, 8>& into) {
        for (int k = 1; k <= 8; ++k) {
            // outputSwing reads this through omega(), so it is set first. The loop leaves 10000 Hz
            // behind, which is why table4 sets 1000 again.
            m_.ModulationFrequency = kTable43Frequencies[k - 1];
            m_.VoltmeterReading = static_cast<Single>(outputSwing(false));
            // Millivolts rms, whereas table2 stores an amplitude.
            store(into[k], 1000 * static_cast<double>(m_.VoltmeterReading) / sqrt2());
        }
    };
    column(r_.High_Uout_F_SA4_1_P);
    m_.LoadCapacitance = m_.StrongLoadCapacitance2;
    m_.SA4Position = 2;
    column(r_.High_Uout_F_SA4_2_P);
}

void Run::table4()
{
    nextTable("Расчет таблицы 4...");
    m_.LoadCapacitance = m_.StrongLoadCapacitance2;
    m_.SA6Position = 1;
    m_.SA8Position = 1;
    m_.SA9Position = 1;
    m_.LoadResistance = m_.StrongLoadResistance1;
    m_.SA1Position = 2;
    m_.SA2Position = 2;
    m_.SA4Position = 2;
    m_.ModulationDepth = 0.1f;
    m_.GeneratorLevel = 0.8f;
    m_.ModulationFrequency = 1000;
    driveFromGenerator();
    double kg = distortion();
    advance();
    m_.ModulationDepth = 0.4f;
    // kg still holds the result for depth 0.1, although the depth has already moved on; the store
    // must stay ahead of the next distortion() call.
    store(r_.High_Kg_m_10_P, 100 * kg);
    kg = distortion();
    advance();
    store(r_.High_Kg_m_40_P, 100 * kg);
    // Greatest depth, in percent, at which the load can still follow the falling envelope: Ω·R·C =
    // 0.75 gives 100 / 1.25 = 80.
    const double x = omega() * m_.LoadResistance * m_.LoadCapacitance;
    store(r_.High_Mkrit1_P, 100 / std::sqrt(x * x + 1));
}

void Run::table5()
{
    nextTable("Расчет таблицы 5...");
    advance();
    m_.ModulationDepth = 0.2f;
    const double Rn = m_.NextStageResistance, Rt = m_.StrongLoadTapPart, Ru = m_.StrongLoadUpperPart;
    float* kg20[4] = {&r_.High_Kg_m_20_SA6_1_P, &r_.High_Kg_m_20_SA6_2_P, &r_.High_Kg_m_20_SA6_3_P,
                      &r_.High_Kg_m_20_SA6_4_P};
    float* kg90[4] = {&r_.High_Kg_m_90_SA6_1_P, &r_.High_Kg_m_90_SA6_2_P, &r_.High_Kg_m_90_SA6_3_P,
                      &r_.High_Kg_m_90_SA6_4_P};
    float* mkr2[4] = {&r_.High_Mkrit2_SA6_1_P, &r_.High_Mkrit2_SA6_2_P, &r_.High_Mkrit2_SA6_3_P,
                      &r_.High_Mkrit2_SA6_4_P};
    // Pass 0 runs at depth 0.2 and pass 1 at 0.9, both at the generator level of 0.8 V set by
    // table4.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            m_.ModulationDepth = 0.9f;
        for (int row = 1; row <= 4; ++row) {
            switch (row) {
            case 1:
                m_.LoadResistance = m_.StrongLoadResistance1;
                m_.SA6Position = 1;
                // Row 4 leaves SA8 at 2, so the second pass needs this reset; rows 2 and 3 rely on
                // it.
                m_.SA8Position = 1;
                break;
            case 2:
                m_.LoadResistance = m_.StrongLoadResistance2;
                m_.SA6Position = 2;
                break;
            case 3:
                m_.LoadResistance = m_.StrongLoadResistance3;
                m_.SA6Position = 3;
                break;
            default:
                m_.LoadResistance = m_.StrongLoadUpperPart + m_.StrongLoadTapPart;
                m_.SA6Position = 4;
                m_.SA8Position = 2;
                break;
            }
            driveFromGenerator();
            const double kg = distortion();
            // The last set-up skips the yield because nextTable yields at the start of table6.
            if (!(pass == 1 && row == 4))
                p_.yieldEvents();
            advance();
            const std::size_t i = static_cast<std::size_t>(row - 1);
            if (pass == 0) {
                store(*kg20[i], 100 * kg);
                const double R = m_.LoadResistance;
                // Ratio of the load's AC to DC resistance, in percent; it does not depend on the
                // depth, so one pass stores it. With Rn across all of R, 10 kΩ each gives 50. In
                // row 4 Rn is across Rt only, and (Ru + Rt∥Rn) / (Ru + Rt) rearranges to this
                // form: three 10 kΩ resistances give (5 + 10) / 20, or 75.
                store(*mkr2[i], row < 4 ? 100 * Rn / (Rn + R) : 100 * (Rt * Ru / (Rt + Ru) + Rn) / (Rt + Rn));
            } else {
                store(*kg90[i], 100 * kg);
            }
        }
    }
}

void Run::table6()
{
    nextTable("Расчет таблицы 6...");
    m_.DetectorType = WeakSignalDiode;
    // Tables 7 to 9 keep this carrier; table9 uses it through ripple().
    m_.GeneratorFrequency = weakSignalCarrier(m_);
    m_.LoadCapacitance = m_.WeakLoadCapacitance;
    m_.LoadResistance = m_.WeakLoadResistance1;
    m_.SA1Position = 3;
    m_.SA3Position = 2;
    m_.SA5Position = 1;
    m_.ModulationDepth = 0.3f;
    m_.CouplingFactor = 0.1f;
    m_.BiasVoltage = 0.4f;
    auto column = [&](lab::VbArray<float, 5>& uin, lab::VbArray<float, 5>& uout, lab::VbArray<float, 5>& kd) {
        for (int k = 1; k <= 5; ++k) {
            m_.GeneratorLevel = kTable46Levels[k - 1];
            driveFromGenerator();
            const double Umc = m_.DetectorInputAmplitude;
            const double UF = outputSwing(true);
            store(uin[k], 1000 * Umc / sqrt2());
            store(uout[k], 50 * 1000 * UF / sqrt2());
            // A ratio of amplitudes in volts, so neither the rms conversion nor the factor of 50
            // in the stored output enters it.
            store(kd[k], UF / (m_.ModulationDepth * Umc));
        }
    };
    column(r_.Low_Uin_SA5_1_P, r_.Low_Uout_SA5_1_P, r_.Low_Kd_SA5_1_P);
    m_.LoadResistance = m_.WeakLoadResistance2;
    m_.SA5Position = 2;
    column(r_.Low_Uin_SA5_2_P, r_.Low_Uout_SA5_2_P, r_.Low_Kd_SA5_2_P);
}

void Run::table7()
{
    nextTable("Расчет таблицы 7...");
    m_.SA1Position = 3;
    m_.SA3Position = 2;
    m_.SA5Position = 1;
    m_.ModulationDepth = 0.4f;
    m_.GeneratorLevel = 0.008f;
    m_.LoadResistance = m_.WeakLoadResistance1;
    // Carrier, load capacitance, bias and the coupling of 0.1 come from table6. This one drive
    // serves both depths.
    driveFromGenerator();
    double kg = distortion();
    advance();
    store(r_.Kg_low_m_40_exp_P, 100 * kg);
    // For a square-law detector the second harmonic is m²/2 against a fundamental of 2m, hence m /
    // 4: 10 % here and 15 % for 0.6.
    store(r_.Kg_low_m_40_theory_P, 100 * 0.4 / 4);
    m_.ModulationDepth = 0.6f;
    kg = distortion();
    advance();
    store(r_.Kg_low_m_60_exp_P, 100 * kg);
    store(r_.Kg_low_m_60_theory_P, 100 * 0.6 / 4);
}

void Run::table8()
{
    nextTable("Расчет таблицы 8...");
    m_.SA1Position = 3;
    m_.SA3Position = 2;
    m_.SA5Position = 1;
    m_.ModulationDepth = 0.4f;
    m_.GeneratorLevel = 0.008f;
    advance();
    // Coupling 0.1, the detector input left by table 4.7.
    store(r_.Low_Uin_SA3_2_P, 1000 * m_.DetectorInputAmplitude / sqrt2());
    // Measured before the coupling changes below, though stored after it.
    double kg = distortion();
    m_.SA3Position = 1;
    m_.CouplingFactor = 1.0f;
    store(r_.Low_Kg_SA3_2_P, 100 * kg);
    // Coupling 1.0 at the same detector input: the generator level u with
    // u·K equal to it.
    const double A = sqrt2() * static_cast<double>(r_.Low_Uin_SA3_2_P) / 1000;
    // Each trial leaves its level and detector amplitude in the model, where the distortion() call
    // after the search finds them. The difference is signed, negative while u·K is below A, so a
    // change of sign shows that the target was passed.
    auto amplitudeAt = [&](float u) {
        m_.GeneratorLevel = u;
        const Single K = m_.InputCircuitGain(m_.GeneratorFrequency);
        m_.DetectorInputAmplitude = static_cast<double>(u) * K;
        return m_.DetectorInputAmplitude - A;
    };
    const double r0 = amplitudeAt(static_cast<float>(kLevelSearch.start));
    lab::stepSearchFrom<float>(kLevelSearch, r0, amplitudeAt);
    // Converged or at its bound, the values of the last step are stored, so
    // no member keeps what an earlier circuit left.
    kg = distortion();
    store(r_.Low_Uin_SA3_1_P, 1000 * m_.DetectorInputAmplitude / sqrt2());
    store(r_.Low_Kg_SA3_1_P, 100 * kg);
    advance();
}

void Run::table9()
{
    nextTable("Расчет таблицы 9...");
    m_.DetectorType = CollectorDetector;
    advance();
    m_.LoadCapacitance = m_.TransistorLoadCapacitance;
    m_.LoadResistance = m_.TransistorLoadResistance;
    m_.SA1Position = 1;
    m_.ModulationDepth = 0.4f;
    const double E = m_.SupplyVoltage, Ru = m_.TransistorBiasUpper, Rl = m_.TransistorBiasLower;
    const double Re = m_.TransistorEmitterResistance, phi = m_.ThermalVoltage, Is = kSaturationCurrent;
    const double R = m_.LoadResistance, C = m_.LoadCapacitance;
    const double m = m_.ModulationDepth;
    auto current = [&](double x) { return Is * (std::exp(x / phi) - 1); };
    for (int k = 1; k <= 5; ++k) {
        p_.yieldEvents();
        const double Umc = sqrt2() * kTable49Levels[k - 1];
        m_.DetectorInputAmplitude = Umc;
        const double divider = E * Rl / (Ru + Rl);
        // Stored as a single and read back, so the steps below work with the same rounded current
        // the model holds.
        m_.EmitterCurrent = static_cast<Single>((divider - 0.045 * E) / Re);
        const double Ie = m_.EmitterCurrent;
        // Inverse of current(): current(Ube0) gives back Ie, the emitter current without signal.
        const double Ube0 = phi * std::log(Ie / Is + 1);
        const double Imax = (E - divider) / R;
        // The carrier swings about Ube0 - Umc. I1 and I2 are the currents at its two peaks on the
        // envelope's crest, I3 and I4 those on its trough. For Umc = 0.113 V and m = 0.4 the
        // offsets from Ube0 are +0.045, -0.272, -0.045 and -0.181 V. The upper peaks are capped at
        // Imax.
        double I1 = current(Ube0 - Umc + (1 + m) * Umc);
        if (I1 > Imax) I1 = Imax;
        const double I2 = current(Ube0 - Umc - (1 + m) * Umc);
        double I3 = current(Ube0 - Umc + (1 - m) * Umc);
        if (I3 > Imax) I3 = Imax;
        const double I4 = current(Ube0 - Umc - (1 - m) * Umc);
        const double floorV = Ie * Re;
        // More current means a lower collector voltage, so the crest gives low and the trough
        // gives high. Both are held between floorV and E, with the comparisons made in single
        // precision.
        double low = (E - Ie * R) - R * (I1 + I2 - 2 * Ie);
        if (static_cast<float>(floorV) >= static_cast<float>(low)) low = floorV;
        if (static_cast<float>(low) > static_cast<float>(E)) low = E;
        double high = (E - Ie * R) - R * (I3 + I4 - 2 * Ie);
        if (static_cast<float>(high) > static_cast<float>(E)) high = E;
        if (static_cast<float>(floorV) >= static_cast<float>(high)) high = floorV;
        m_.OutputLevelLow = low;
        m_.OutputLevelHigh = high;
        const double x = omega() * R * C;
        // Half the swing as an rms value, rolled off by the load: 2 V between the levels with x =
        // 0.75 gives 0.707 / 1.25 = 0.566 V. The ripple factor is applied next, before the
        // coefficient is taken from the reading.
        m_.VoltmeterReading = static_cast<Single>((high - low) / (2 * sqrt2()) / std::sqrt(x * x + 1));
        m_.VoltmeterReading = static_cast<Single>(m_.VoltmeterReading * ripple());
        const double Kd = m_.VoltmeterReading * sqrt2() / (m * Umc);
        const double kg = distortion();
        store(r_.Uout_Uin_tranzistor_P[k], 1000 * static_cast<double>(m_.VoltmeterReading));
        store(r_.Kd_Uin_tranzistor_P[k], Kd);
        store(r_.Kg_Uin_tranzistor_P[k], 100 * kg);
    }
}

void Run::finish(const BenchInputs& bench)
{
    p_.phase("");
    // Set before end() is called, so that the destructor does not call it a second time if it
    // throws.
    ended_ = true;
    p_.end();
    m_.SA1Position = saved_.SA1;
    m_.SA2Position = saved_.SA2;
    m_.SA3Position = saved_.SA3;
    m_.SA4Position = saved_.SA4;
    m_.SA5Position = saved_.SA5;
    m_.SA6Position = saved_.SA6;
    m_.SA8Position = saved_.SA8;
    m_.SA9Position = saved_.SA9;
    m_.SA7Position = 1;
    m_.LoadCapacitance = saved_.LoadCapacitance;
    m_.DetectorType = saved_.DetectorType;
    m_.LoadResistance = saved_.LoadResistance;
    m_.CouplingFactor = saved_.CouplingFactor;
    m_.BiasVoltage = saved_.BiasVoltage;
    m_.GeneratorFrequency = saved_.GeneratorFrequency;
    m_.GeneratorLevel = bench.GeneratorLevel;
    m_.ModulationDepth = bench.ModulationDepth;
    m_.ModulationFrequency = bench.ModulationFrequency;
    // Comes last so that the update works from the restored switches, load and generator values.
    m_.UpdateBench();
}

// The order is fixed: table5 uses the generator level of table4, table7 the bias and coupling of
// table6, and table8 the detector input of table7.
void Run::all(const BenchInputs& bench)
{
    start();
    table1();
    table2();
    table3();
    table4();
    table5();
    table6();
    table7();
    table8();
    table9();
    finish(bench);
}

}  // namespace

// The level bar counts microvolts before the attenuator and the depth bar percent: 500 with a
// multiplier of 1000 gives 0.5 V, and 30 gives 0.3. The modulation bar is taken directly in Hz.
BenchInputs benchInputsFromScrollBars(int HScrU, double AttenuatorMultiplier, int HScrM, int HScrFmod)
{
    return {static_cast<float>(HScrU * 1e-6 * AttenuatorMultiplier), static_cast<float>(HScrM / 100.0),
            static_cast<float>(HScrFmod)};
}

// Resonance of the input circuit, rounded to the nearest whole kHz with ties to even: 464.6 kHz
// gives 465 and 464.5 kHz gives 464.
float strongSignalCarrier(const AM_Module& m)
{
    const double f = 1 / (kTwoPi * std::sqrt(static_cast<double>(m.InputCapacitance) * m.InputInductance));
    return static_cast<float>(lab::roundHalfEven(f / 1000) * 1000);
}

// Resonance of the IF circuit, cut down to whole kHz rather than rounded: 464.6 kHz gives 464.
float weakSignalCarrier(const AM_Module& m)
{
    const double f = 1 / (kTwoPi * std::sqrt(static_cast<double>(m.IfCapacitance) * m.IfInductance));
    return static_cast<float>(std::trunc(f / 1000) * 1000);
}

void CalcReferenceTables(AM_Module& m, ReportRecord& record, const BenchInputs& bench, CalcProgress* progress)
{
    // Stands in when progress is null, so Run can hold a reference. It is declared before run and
    // therefore outlives it, which matters because Run's destructor may call end() on it.
    CalcProgress none;
    Run run(m, record, progress ? *progress : none);
    run.all(bench);
}

}  // namespace envdetectors
