/*
 * Works out the report's reference results by driving the bench model through eleven measuring
 * set-ups and reading it after each. CalcReferenceTables() saves the bench in a Restore object,
 * brings it to a common start and runs table1 to table11 through one Run, which carries the model,
 * the record and the progress count. The tables share the model and leave settings that later ones
 * rely on, so their order is part of the calculation. Tables 8 and 11 find their levels through
 * thresholdLevel(). When the Restore object goes out of scope, also through an exception, the
 * bench gets its saved settings back.
 */
#include "trainers/mixerstage/model/ReferenceTables.h"

#include <cmath>

#include "platform/core/Numbers.h"

namespace mixerstage {

namespace {

constexpr double kTwoPi = lab::kTwoPi;

// A single as the record keeps it: a result that is no finite single is 0.
float finite(double v)
{
    // A value of 1e40 is beyond a single's range, turns into infinity and is stored as 0, as is
    // the NaN of 0 / 0.
    const auto f = static_cast<float>(v);
    return std::isfinite(f) ? f : 0.0f;
}

// Filled by position from the list in Restore(), so both must keep the same order: swapping two
// fields of one type in one place would compile and mix them up. A field the tables change and
// that is not listed here is not put back by the destructor's assignments.
struct Saved {
    Integer SA1, SA2, SA3, SA4;
    Single SignalVoltage, VoltmeterReading;
    double EmitterCurrent1;
    Single Slope1, EmitterResistance1, MixerBaseEmitterVoltage, SignalFrequency, InputCapacitance, LoCapacitance;
    Single LoVoltage, LoFrequency;
};

// Puts the bench back however the calculation ends.
class Restore {
public:
    Restore(Mixr_Module& m, CalcProgress& p) : m_(m), p_(p)
    {
        s_ = {m.SA1Position, m.SA2Position, m.SA3Position, m.SA4Position, m.SignalVoltage, m.VoltmeterReading,
              m.EmitterCurrent1, m.Slope1, m.EmitterResistance1, m.MixerBaseEmitterVoltage, m.SignalFrequency,
              m.InputCapacitance, m.LoCapacitance, m.LoVoltage, m.LoFrequency};
        // The mode is kept in the model itself, not in Saved, so nothing may write
        // SavedConverterMode until the destructor has read it back.
        m.SavedConverterMode = m.ConverterMode;
    }
    ~Restore()
    {
        p_.phase("");
        p_.end();
        m_.SA1Position = s_.SA1;
        m_.SA2Position = s_.SA2;
        m_.SA3Position = s_.SA3;
        m_.SA4Position = s_.SA4;
        m_.ConverterMode = m_.SavedConverterMode;
        m_.SignalVoltage = s_.SignalVoltage;
        m_.VoltmeterReading = s_.VoltmeterReading;
        m_.EmitterCurrent1 = s_.EmitterCurrent1;
        m_.Slope1 = s_.Slope1;
        m_.EmitterResistance1 = s_.EmitterResistance1;
        m_.MixerBaseEmitterVoltage = s_.MixerBaseEmitterVoltage;
        m_.SignalFrequency = s_.SignalFrequency;
        m_.InputCapacitance = s_.InputCapacitance;
        m_.LoCapacitance = s_.LoCapacitance;
        // The oscillator too: ГСВ2's displays show these values.
        m_.LoVoltage = s_.LoVoltage;
        m_.LoFrequency = s_.LoFrequency;
        try {
            // Follows all the assignments, so that the bench is recomputed from the restored
            // settings and not from the last table's.
            m_.UpdateBench();
        } catch (...) {
            // A destructor must not throw; the bench recomputes at its next event.
        }
    }
    // A copy would put the bench back a second time at the end of its own life.
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    Mixr_Module& m_;
    CalcProgress& p_;
    Saved s_{};
};

// Sets the four mixer quantities that belong to one current together. With a ThermalVoltage of
// 0.025, 1 mA gives a slope of 0.04 and a resistance of 25. The voltage is I = kMixerSquareLaw·(U
// − kMixerCutoff)² solved for U. The current must be above 0, since the slope is divided by.
void biasFor(Mixr_Module& m, double I)
{
    m.EmitterCurrent1 = I;
    m.Slope1 = static_cast<Single>(I / m.ThermalVoltage);
    m.EmitterResistance1 = 1 / m.Slope1;
    m.MixerBaseEmitterVoltage = static_cast<Single>(std::sqrt(I / kMixerSquareLaw) + kMixerCutoff);
}

// Each current is twice the one before. The record's rows count from 1, hence kCurrents[i - 1] in
// the loops.
const double kCurrents[5] = {0.000125, 0.00025, 0.0005, 0.001, 0.002};

}  // namespace

// Walks the levels start, start + step and so on, and returns the one a step above the first whose
// output exceeds kThresholdOutput: if that is 0.00005 with a step of 0.00001, the result is about
// 0.00006. When no level up to kThresholdBound gets there, the bound itself is returned. The quick
// search relies on the output staying above the threshold at all higher levels; the exhaustive one
// tries each level in turn and does not.
Single thresholdLevel(Single start, Single step, const std::function<Single(Single)>& output,
                      const std::function<void()>& afterStep, bool exhaustive)
{
    auto eval = [&](Single level) {
        const Single out = output(level);
        // Calling an empty std::function throws, and callers may leave this one out.
        if (afterStep) afterStep();
        return out;
    };
    if (exhaustive) {
        Single out = 0, level = start;
        while (out <= kThresholdOutput) {
            if (level > kThresholdBound) return kThresholdBound;
            out = eval(level);
            level = static_cast<Single>(level + step);
        }
        return level;
    }
    // The levels the step-by-step search would take, walked and kept as far
    // as needed; the output evaluated at the indices 0, 1, 3, 7, … until it
    // exceeds 20 mV, then bisected.
    if (start > kThresholdBound) return kThresholdBound;
    // Adding the step again and again in single precision gives the very levels of the loop above;
    // start + k·step could differ in the last bits, and so could the result.
    std::vector<Single> levels{start};
    auto reach = [&](std::size_t k) {
        while (levels.size() <= k) {
            const auto next = static_cast<Single>(levels.back() + step);
            // The second test ends the walk when the step is zero, negative or too small to change
            // the level, where the list would otherwise grow without end.
            if (next > kThresholdBound || !(next > levels.back())) return false;
            levels.push_back(next);
        }
        return true;
    };
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t lo = kNone, hi = 0, probe = 0;
    for (;;) {
        if (!reach(probe)) {
            const std::size_t last = levels.size() - 1;
            // The probe lies beyond the last level within the bound. If that level is lo, it was
            // already found too low; otherwise it gets its own try, as the crossing may lie
            // between the two.
            if (last == lo || eval(levels[last]) <= kThresholdOutput) return kThresholdBound;
            hi = last;
            break;
        }
        if (eval(levels[probe]) > kThresholdOutput) {
            hi = probe;
            break;
        }
        lo = probe;
        probe = probe * 2 + 1;
    }
    if (lo != kNone) {
        // The output is too low at lo and high enough at hi throughout, so hi is the answer once
        // they are neighbours. If index 5 is the first to exceed, 0, 1 and 3 fail, 7 exceeds, then
        // 5 becomes hi, 4 becomes lo and the loop stops.
        while (hi - lo > 1) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (eval(levels[mid]) > kThresholdOutput) hi = mid;
            else lo = mid;
        }
    }
    // The model as the step-by-step search leaves it.
    eval(levels[hi]);
    return static_cast<Single>(levels[hi] + step);
}

void CalcReferenceTables(Mixr_Module& m, ReportRecord& r)
{
    CalcProgress none;
    CalcReferenceTables(m, r, none);
}

namespace {

// One calculation: the model, the record, the progress and the bar's count.
struct Run {
    Mixr_Module& m;
    ReportRecord& r;
    CalcProgress& progress;
    // Each table sets its own starting count or takes over the one before; tables 8 to 11 add to
    // it row by row. Table 8 goes from 70 to 70 + 10·20 = 270.
    int counter = 0;
    void phase(int table) { progress.phase("Расчет таблицы " + std::to_string(table) + "..."); }
    void show() { progress.show(counter); }
};

// The converter as every table starts it: the IF side measured, 3 mV in,
// the mixer at the autodyne's current.
void commonSetUp(Run& run)
{
    Mixr_Module& m = run.m;
    m.SA4Position = 2;
    m.ConverterMode = 1;
    m.SA1Position = 1;
    m.SA3Position = 1;
    m.SignalVoltage = 0.003f;
    // Just the current and the slope are set; EmitterResistance1 and MixerBaseEmitterVoltage stay
    // as the bench had them until table 4 calls biasFor().
    m.EmitterCurrent1 = kAutodyneCurrent;
    m.Slope1 = static_cast<Single>(kAutodyneCurrent / m.ThermalVoltage);
    run.progress.yieldEvents();
}

// Table 1. The IF filter's resonance and peak gain.
void table1(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.phase(1);
    run.show();
    // Later tables take IfResonance and IfPeakGain from the model, not from the record, so this
    // search has to come first.
    m.FindIfResonance();
    r.Table1_Fo_P = finite(m.IfResonance);
    r.Table1_Uin_P = finite(m.SignalVoltage);
    r.Table1_Uout_P = finite(m.VoltmeterReading);
    r.Table1_Kus_P = finite(m.IfPeakGain);
}

// Table 2. The IF filter's band edges at seven levels of the peak gain, 400 … 600 kHz in 100 Hz steps.
void table2(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.counter = 10;
    run.phase(2);
    run.show();
    const Single Kmax = m.IfPeakGain;
    const double levels[8] = {0, 1, 0.9, 0.8, 0.707, 0.5, 0.3, 0.1};
    // Row 1 is the peak itself, so both its edges hold one frequency. These starting values stand
    // where the scan never meets a level.
    for (int row = 1; row <= 7; ++row) {
        r.Table2_Fmin_P[row] = 400000;
        r.Table2_Fmax_P[row] = row == 1 ? 400000.0f : 600000.0f;
    }
    m.OutputStageGain = static_cast<Single>(static_cast<double>(m.CollectorLoad2) * m.Slope2);
    // All these frequencies are whole numbers below 2^24 and so exact in a single: the scan ends
    // on 600000 after 2001 points.
    for (Single f = 400000; f <= 600000; f += 100) {
        const Single G = m.IfFilterGain(f, m.Slope1);
        // The gain counts behind the limiter, as limited output over input, so SignalVoltage must
        // not be 0; it is still the 3 mV of commonSetUp().
        const double K = m.ApplyOutputLimiter(static_cast<double>(G) * m.SignalVoltage) / m.SignalVoltage;
        if (f > m.IfResonance) {
            // Each hit overwrites the last. Above the resonance that leaves the highest frequency
            // still at or above the level, below it the highest still at or under it. A gain that
            // crosses a level at 455040 Hz going up and at 474960 Hz going down gives the edges
            // 455000 and 474900.
            for (int row = 2; row <= 7; ++row)
                if (K >= levels[row] * Kmax) r.Table2_Fmax_P[row] = f;
        } else {
            for (int row = 2; row <= 7; ++row)
                if (K <= levels[row] * Kmax) r.Table2_Fmin_P[row] = f;
            if (K <= Kmax) r.Table2_Fmin_P[1] = r.Table2_Fmax_P[1] = f;
        }
    }
    // Table 3 takes its gain at this frequency.
    m.SignalFrequency = m.IfResonance;
}

// Table 3. The IF amplifier's output against the mixer current.
void table3(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.counter = 20;
    run.phase(3);
    run.show();
    for (int i = 1; i <= 5; ++i) {
        const double I = kCurrents[i - 1];
        m.EmitterCurrent1 = I;
        m.Slope1 = static_cast<Single>(I / m.ThermalVoltage);
        m.IfGain = m.IfFilterGain(m.SignalFrequency, m.Slope1);
        r.Table3_Uout_Ie_P[i] = finite(m.Out(static_cast<double>(m.IfGain) * m.SignalVoltage));
    }
}

// Table 4. The conversion gain with ГСВ2 200 kHz above the IF.
void table4(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.phase(4);
    run.show();  // still table 3's count
    run.counter = 30;
    m.ConverterMode = 2;
    m.SA1Position = 2;
    m.SignalFrequency = 200000;
    m.LoVoltage = 0.1f;
    // Oscillator minus signal has to give the IF: for a resonance of 465 kHz, 665 − 200 = 465.
    m.LoFrequency = static_cast<Single>(static_cast<double>(m.IfResonance) + 200000);
    biasFor(m, kAutodyneCurrent);
    r.Table4_Fg_P = finite(m.LoFrequency);
    r.Table4_Fc_P = finite(m.SignalFrequency);
    r.Table4_Uin_P = finite(m.SignalVoltage);
    m.MixerInputVoltage = m.SignalVoltage;
    // VoltmeterReading is used after this call, so a change of level, frequency or bias needs the
    // spectrum again before the next reading.
    m.CalcMixerSpectrum();
    r.Table4_Uout_P = finite(m.Out(m.VoltmeterReading));
    // Divides the stored output, so one that finite() turned into 0 gives a gain of 0. An output
    // of 0.3 V from 3 mV gives 100.
    r.Table4_Kconv_P = finite(static_cast<double>(r.Table4_Uout_P) / m.SignalVoltage);
}

// Table 5. The output against the mixer current at two oscillator levels.
void table5(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.counter = 40;
    run.phase(5);
    run.show();
    m.MixerInputVoltage = 0.003f;
    // Frequencies, mode and switches are still those of table 4. The first pass fills the 50 mV
    // column, the second the 100 mV one.
    for (int pass = 0; pass < 2; ++pass) {
        m.LoVoltage = pass == 0 ? 0.05f : 0.1f;
        auto& column = pass == 0 ? r.Table5_Uout_Ie_50_P : r.Table5_Uout_Ie_100_P;
        for (int i = 1; i <= 5; ++i) {
            biasFor(m, kCurrents[i - 1]);
            m.CalcMixerSpectrum();
            column[i] = finite(m.Out(m.VoltmeterReading));
        }
    }
}

// Table 6. The output against the oscillator level.
void table6(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.counter = 50;
    run.phase(6);
    run.show();
    // Table 5 ended at 2 mA, so the whole bias is set back. The later tables rely on it: they set
    // the current at most, never the slope, resistance or base voltage.
    biasFor(m, kAutodyneCurrent);
    const Single lo[5] = {0.025f, 0.05f, 0.1f, 0.2f, 0.4f};
    for (int i = 1; i <= 5; ++i) {
        m.LoVoltage = lo[i - 1];
        m.CalcMixerSpectrum();
        r.Table6_Uout_Ug_P[i] = finite(m.Out(m.VoltmeterReading));
    }
}

// Table 7. The output against the signal level.
void table7(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.counter = 60;
    run.phase(7);
    run.show();
    m.EmitterCurrent1 = kAutodyneCurrent;
    m.LoVoltage = 0.1f;
    // Each level is twice the one before, at the frequencies table 4 left.
    const Single u[7] = {0.001f, 0.002f, 0.004f, 0.008f, 0.016f, 0.032f, 0.064f};
    for (int i = 1; i <= 7; ++i) {
        m.MixerInputVoltage = u[i - 1];
        m.CalcMixerSpectrum();
        r.Table7_Uout_Uin_P[i] = finite(m.Out(m.VoltmeterReading));
    }
}

// Table 8. The threshold levels at ten combination frequencies about the 800 kHz oscillator.
void table8(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.counter = 70;
    run.phase(8);
    run.show();
    m.EmitterCurrent1 = kAutodyneCurrent;
    m.LoVoltage = 0.1f;
    m.LoFrequency = 800000;
    const double fr = m.IfResonance;
    // Each frequency f gives the IF as a sum or difference of f or 2f with 0, 1 or 2 times the
    // oscillator. For (fr + 800000) / 2 it is 2f − 800000 = fr, for 1600000 − fr it is 2·800000 −
    // f = fr.
    const double F[10] = {800000 - fr,       fr,           800000 + fr,     (800000 - fr) / 2, fr / 2,
                          (fr + 800000) / 2, 1600000 - fr, fr + 1600000,    800000 - fr / 2,   fr / 2 + 800000};
    for (int i = 1; i <= 10; ++i) r.Table8_F_Uin_P[i] = finite(F[i - 1]);
    for (int i = 1; i <= 10; ++i) {
        m.MixerInputVoltage = 0;
        // Read back from the record, so the frequency searched is the one the report shows,
        // rounding included.
        m.SignalFrequency = r.Table8_F_Uin_P[i];
        const Single level = thresholdLevel(
            0, 0.00001f,
            [&](Single u) {
                m.MixerInputVoltage = u;
                m.CalcMixerSpectrum();
                return m.Out(m.VoltmeterReading);
            },
            [&] { run.progress.yieldEvents(); });
        m.MixerInputVoltage = level;
        r.Table8_Uin_F_P[i] = finite(level);
        run.counter += 20;
        run.show();
    }
}

// Table 9. The input circuit at ten angles of C3-C18: resonance, bandwidth, output.
void table9(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.counter = 280;
    run.phase(9);
    run.show();
    m.SA4Position = 1;
    m.ConverterMode = 3;
    m.SA1Position = 3;
    m.SA2Position = 3;
    m.SignalVoltage = 0.04f;
    m.EmitterCurrent1 = kAutodyneCurrent;
    // Needs the EmitterCurrent1 set just above. The double g serves both the conductance and the
    // capacitance, which the model then keeps as singles.
    const double g = 1 / (10 + (100 + 1) * static_cast<double>(m.ThermalVoltage) / m.EmitterCurrent1);
    m.MixerInputConductance = static_cast<Single>(g);
    m.MixerInputCap = static_cast<Single>(5e-12 * (1 + (100 + 1) * 10 * g));
    // The values the bench computes the input circuit with, at every angle.
    const double Q = 15, p1 = 0.025, p2 = 0.05;
    const double L = m.InputInductance;
    for (int i = 1; i <= 10; ++i) {
        const double a = kTuningAngles[i - 1];
        // Linear in the angle: the minimum at 0°, halfway at 90°, the maximum at 180°, with the
        // fixed capacitor added.
        m.InputCapacitance = static_cast<Single>(static_cast<double>(m.TuningCapMin) +
                                                 (static_cast<double>(m.TuningCapMax) - m.TuningCapMin) * a / 180 +
                                                 m.InputFixedCap);
        // The mixer's capacitance counts by the square of p2: 0.05 lets 0.0025 of it into the
        // circuit. The conductances below are scaled in the same way.
        const double f0 = 1 / (kTwoPi * std::sqrt(L * (p2 * p2 * m.MixerInputCap + m.InputCapacitance)));
        m.InputResonance = static_cast<Single>(f0);
        r.Table9_Fo_С3С18_P[i] = finite(f0);
        const double R0 = kTwoPi * f0 * L * Q;
        // 1 / R0 alone would give Qe = Q = 15; the source and the mixer add to the loss and bring
        // Qe below that.
        const double G = 1 / R0 + p1 * p1 / m.SourceResistance + p2 * p2 * m.MixerInputConductance;
        const double Qe = 1 / (kTwoPi * f0 * L * G);
        // The bandwidth, and in the next line half of it: f0 = 1 MHz with Qe = 10 gives 100 kHz
        // and 50 kHz.
        r.Table9_P_С3С18_P[i] = finite(f0 / Qe);
        r.Table9_dF_С3С18_P[i] = finite(f0 / (2 * Qe));
        r.Table9_Uout_С3С18_P[i] =
            finite(static_cast<double>(m.InputCircuitGain(static_cast<Single>(f0))) * m.SignalVoltage);
        run.counter += 20;
        run.show();
    }
    run.progress.yieldEvents();
}

// Table 10. The tracking at ten angles of C3-C18: signal frequency, output, C9 and its angle.
void table10(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.counter = 580;
    run.phase(10);
    run.show();
    r.Table10_С6_P = m.InputFixedCap;
    m.SA1Position = 3;
    m.SA2Position = 2;
    m.SA4Position = 2;
    m.SignalVoltage = 0.003f;
    for (int i = 1; i <= 10; ++i) {
        const double a = kTuningAngles[i - 1];
        const double C3 = static_cast<double>(m.TuningCapMin) + (static_cast<double>(m.TuningCapMax) - m.TuningCapMin) * a / 180;
        const double C18 =
            static_cast<double>(m.LoTuningCapMin) + (static_cast<double>(m.LoTuningCapMax) - m.LoTuningCapMin) * a / 180;
        // C18 in series with the padding capacitor, the other two in parallel: two equal 300 pF
        // make 150 pF before those are added. LoTankFrequency() takes no argument, so this has to
        // be set first.
        m.LoCapacitance =
            static_cast<Single>(C18 * m.LoPaddingCap / (C18 + m.LoPaddingCap) + (static_cast<double>(m.LoFixedCap) + m.LoExtraCap));
        m.LoFrequency = m.LoTankFrequency();
        const auto fc = static_cast<Single>(static_cast<double>(m.LoFrequency) - m.IfResonance);
        r.Table10_Fc_С3С18_P[i] = finite(fc);
        m.SignalFrequency = fc;
        const double w = kTwoPi * fc;
        // The capacitance that tunes the input circuit to fc; what it needs beyond C3 is C9, with
        // InputFixedCap still included.
        m.InputCapacitance = static_cast<Single>(1 / (w * w * m.InputInductance));
        m.C9Capacitance = static_cast<Single>(m.InputCapacitance - C3);
        m.MixerInputVoltage = static_cast<Single>(static_cast<double>(m.InputCircuitGain(fc)) * m.SignalVoltage);
        m.CalcMixerSpectrum();
        r.Table10_Uout_С3С18_P[i] = finite(m.Out(m.VoltmeterReading));
        // The linear angle law turned round. It is not limited, so a C9 outside C9Min to C9Max
        // shows as an angle below 0 or above 180.
        r.Table10_Beta_С3С18_P[i] =
            finite((static_cast<double>(m.C9Capacitance) - m.C9Min) * 180 / (static_cast<double>(m.C9Max) - m.C9Min));
        // Uses the difference before it is rounded to a single, so the recorded C9 can differ from
        // C9Capacitance in the last digits.
        const double w2 = kTwoPi * (static_cast<double>(m.LoFrequency) - m.IfResonance);
        r.Table10_C9_С3С18_P[i] = finite(1 / (w2 * w2 * m.InputInductance) - C3);
        r.Table10_C9C6_С3С18_P[i] = finite(static_cast<double>(r.Table10_C9_С3С18_P[i]) - m.InputFixedCap);
        // Row i of both tables stands for the same angle because both loops walk kTuningAngles;
        // table 9 must already be filled.
        r.Table10_DF_С3С18_P[i] = finite(static_cast<double>(r.Table9_Fo_С3С18_P[i]) - r.Table10_Fc_С3С18_P[i]);
        run.counter += 20;
        run.show();
    }
}

// Table 11. The threshold levels at the signal, image and IF frequencies at both ends of the band.
void table11(Run& run)
{
    Mixr_Module& m = run.m;
    ReportRecord& r = run.r;
    run.counter = 790;
    run.phase(11);
    run.show();
    for (int block = 0; block < 2; ++block) {
        const bool fmin = block == 0;
        // The largest capacitance tunes lowest, so the first block is the lower end of the band.
        const double C3 = fmin ? m.TuningCapMax : m.TuningCapMin;
        const double C18 = fmin ? m.LoTuningCapMax : m.LoTuningCapMin;
        m.InputCapacitance = static_cast<Single>(C3 + m.InputFixedCap);
        m.LoCapacitance =
            static_cast<Single>(m.LoPaddingCap * C18 / (m.LoPaddingCap + C18) + (static_cast<double>(m.LoFixedCap) + m.LoExtraCap));
        m.LoFrequency = m.LoTankFrequency();
        // With the oscillator at 1465 kHz and an IF of 465 these are 1000 for the signal, 1930 for
        // the image and 465 for the IF itself.
        const double channels[3] = {static_cast<double>(m.LoFrequency) - m.IfResonance,
                                    static_cast<double>(m.LoFrequency) + m.IfResonance, m.IfResonance};
        Single found[3]{};
        for (int c = 0; c < 3; ++c) {
            m.SignalFrequency = static_cast<Single>(channels[c]);
            m.SignalVoltage = 0.0001f;
            // Taken once per frequency; the search then scales each trial level by it instead of
            // working out the circuit again.
            const Single K = m.InputCircuitGain(m.SignalFrequency);
            found[c] = thresholdLevel(0.0001f, 0.0001f, [&](Single u) {
                m.SignalVoltage = u;
                m.MixerInputVoltage = static_cast<Single>(static_cast<double>(K) * u);
                m.CalcMixerSpectrum();
                return m.Out(m.VoltmeterReading);
            });
            m.SignalVoltage = found[c];
            // The last of the six searches adds nothing, so the count ends at 790 + 5·10 = 840.
            if (!(block == 1 && c == 2)) {
                run.counter += 10;
                run.show();
            }
        }
        const double Uc = found[0], Uz = found[1], Up = found[2];
        float& uc = fmin ? r.Table11_Uin_fc_fcmin_P : r.Table11_Uin_fc_fcmax_P;
        float& uz = fmin ? r.Table11_Uin_fz_fcmin_P : r.Table11_Uin_fz_fcmax_P;
        float& szk = fmin ? r.Table11_Szk_fcmin_P : r.Table11_Szk_fcmax_P;
        float& up = fmin ? r.Table11_Uin_fp_fcmin_P : r.Table11_Uin_fp_fcmax_P;
        float& spk = fmin ? r.Table11_Spk_fcmin_P : r.Table11_Spk_fcmax_P;
        uc = finite(Uc);
        uz = finite(Uz);
        // The ratio of two thresholds in decibels: an image level 100 times the signal's gives 40.
        // A channel that never reaches the threshold enters with kThresholdBound.
        szk = finite(20 * Mixr_Module::Log10(Uz / Uc));
        up = finite(Up);
        spk = finite(20 * Mixr_Module::Log10(Up / Uc));
    }
}

}  // namespace

void CalcReferenceTables(Mixr_Module& m, ReportRecord& r, CalcProgress& progress)
{
    progress.begin();
    // Made before the first change to the model and after begin(), so end() follows on every way
    // out. If a table throws, the record keeps the rows written until then.
    Restore restore(m, progress);
    Run run{m, r, progress};
    commonSetUp(run);
    for (void (*table)(Run&) : {table1, table2, table3, table4, table5, table6, table7, table8, table9, table10,
                                table11})
        table(run);
}

void PowerOn(Mixr_Module& m, ReportRecord& record, lab::RandomSource& rnd, CalcProgress& progress)
{
    // Must come first: the tables are computed from the state it leaves, and that is also the
    // state Restore saves and brings back.
    m.ApplyPowerOn(rnd);
    CalcReferenceTables(m, record, progress);
}

}  // namespace mixerstage
