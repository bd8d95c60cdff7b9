/*
 * Computes the trainer's RF stage: bias current, gains of the input circuit and the amplifier, the
 * expected values of the five report tables, and the bench readings. PowerOn resets the bench,
 * draws a random circuit, fills the tables and refreshes the readings. The switch positions, taps
 * and effective transistor values are shared members, and the calculations pass results to each
 * other through them. CollectorCurrent therefore has to run before a gain or resonance is asked
 * for, and AmplifierGain before the band edges. Clicks and knob turns change only positions and
 * capacitances; UpdateBench turns them into readings.
 */
#include "trainers/rfamplifier/model/Rfamp.h"

#include <cmath>

#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"

namespace rfamplifier {

namespace {

constexpr double kThermalVoltage = 0.026;  // V, S = Ik / 0.026
constexpr double kOneMHz = 1000000;
constexpr double kImageFrequency = 1930000;
constexpr double kTable4Level = 0.02;  // V
// The same taps that SelectTaps gives for SA4 at 2 and SA5 at 4, fixed here so that the 1 MHz gain
// does not depend on those switches.
constexpr double kTable4CollectorTap = 0.2;
constexpr double kTable4LoadTap = 0.08;

double sq(double x) { return x * x; }

// nint(low + width · r): r a single-precision draw; low + width · r is
// exact in double, and halves go to the even number.
double draw(lab::RandomSource& rnd, int low, int width)
{
    const float r = static_cast<float>(rnd.next());
    // For r from 0 to 1 both ends can come up, but about half as often as the values between:
    // draw(rnd, 10, 5) gives 10 for r below about 0.1, 11 up to about 0.3, and 15 from about 0.9.
    return lab::roundHalfEven(double(low) + double(width) * double(r));
}

float capacitanceOf(std::int16_t angle, float minimum)
{
    // One degree of the knob is one picofarad: with a minimum of 20 pF, 180 degrees give 200 pF.
    return static_cast<float>(1e-12 * angle + double(minimum));
}

// The input circuit: the generator (Rg) on tap pa, the base (Rin) on tap
// pb, the tank L ∥ C ∥ Q·√(L/C).
double inputCircuitGain(double f, double L, double C, double Q, double Rg, double pa, double pb, double Rin)
{
    const double w = kTwoPiAsWritten * f;
    const double Rres = Q * std::sqrt(L / C);
    // Total conductance across the tank: a resistance on a tap counts with the square of the tap
    // ratio, so pb = 0.25 makes Rin load the tank like a resistor 16 times larger.
    const double g = sq(pa) * (1 / Rg) + 1 / Rres + sq(pb) / Rin;
    const double w0 = std::sqrt(1 / (C * L));
    const double Qp = std::sqrt(C / L) / g;
    // At resonance the first square vanishes and the result reduces to pa * pb / (Rg * g).
    return (1 / Rg) * w * L * pa * pb / std::sqrt(sq(1 - sq(w) / sq(w0)) + sq(w / (Qp * w0)));
}

}  // namespace

// Solves the resonance curve for the two frequencies where the response has fallen to the given
// level. Their distance is x * f0 / Qe and their product f0 squared, so they are not symmetric
// about f0. For level 0.7071, f0 = 1000 and Qe = 10, x is 1 and r about 20.02, giving about 1051
// and 951. Neither level nor Qe may be 0.
BandEdges resonanceCurvePair(double level, double f0, double Qe)
{
    double a = sq(1 / level) - 1;
    // A level of 1 or a little above can give a negative value, whose root would be NaN; with 0
    // both edges fall on f0.
    if (a < 0)
        a = 0;
    const double x = std::sqrt(a);
    const double r = std::sqrt(a + 4 * sq(Qe));
    return {(r + x) * f0 / (2 * Qe), (r - x) * f0 / (2 * Qe)};
}

// --- stage model ----------------------------------------------------------------

void Rfamp::SelectTaps()
{
    // A position outside the listed ones leaves the tap as it was.
    if (SwitchSA4 == 1) CollectorTap = 0.5f;
    else if (SwitchSA4 == 2) CollectorTap = 0.2f;
    switch (SwitchSA5) {
    case 1: LoadTap = 1.0f; break;
    case 2: LoadTap = 0.5f; break;
    case 3: LoadTap = 0.2f; break;
    case 4: LoadTap = 0.08f; break;
    // The load is off the tank, so the resonant gain becomes 0; LoadStep starts the bench in this
    // position.
    case 5: LoadTap = 0.0f; break;
    default: break;
    }
    if (SwitchSA6 == 1) {
        LoadResistance = LoadResistances[1];
        LoadCapacitance = LoadCapacitance1;
    } else if (SwitchSA6 == 2) {
        LoadResistance = LoadResistances[2];
        LoadCapacitance = LoadCapacitance2;
    }
}

// Finds the DC operating point from the power and bias switches and derives the transconductance
// from it. It reads SupplyVoltage, which must be set beforehand. With the power off the current
// and the transconductance are 0, while the effective output values keep their last state.
float Rfamp::CollectorCurrent()
{
    float Ik = 0;
    if (SwitchPower == 1) {
        if (SwitchSA2 == 1) {
            DividerUpperResistance = BiasResistances[1];
            BaseEmitterVoltage = 0.6f;
            EffectiveOutputCapacitance = static_cast<float>(double(OutputCapacitance) * std::sqrt(6.0));
            EffectiveOutputConductance = static_cast<float>(double(OutputConductance) * 4);
        } else if (SwitchSA2 == 2) {
            DividerUpperResistance = BiasResistances[2];
            BaseEmitterVoltage = 0.47f;
            EffectiveOutputCapacitance = OutputCapacitance;
            EffectiveOutputConductance = OutputConductance;
        }
        const double Ra = DividerLowerResistance, Rb = DividerUpperResistance, Rf = FilterResistance;
        const double Re = EmitterResistance, E = SupplyVoltage, Ube = BaseEmitterVoltage;
        // Base divider solved for the emitter current, base current neglected; Rf * Ra appears
        // because the filter resistor carries the collector current as well. With 12 V and SA2 at
        // 1: (120000 - 43470 * 0.6) / (43470000 + 4700000), about 1.95 mA.
        Ik = static_cast<float>((Ra * E - (Ra + Rb + Rf) * Ube) / ((Ra + Rb + Rf) * Re + Rf * Ra));
    }
    OperatingCurrent = Ik;
    Transconductance = static_cast<float>(double(OperatingCurrent) / kThermalVoltage);
    return Ik;
}

std::optional<double> Rfamp::InputResistance() const
{
    // Without current the formula would divide by zero, so the caller gets no value and has to
    // decide. At 1.95 mA, a gain of 100 and a base resistance of 20 the result is about 1367 ohms.
    if (OperatingCurrent == 0)
        return std::nullopt;
    return (double(CurrentGain) + 1) * kThermalVoltage / double(OperatingCurrent) + double(BaseResistance);
}

// Voltage gain from base to load at f, for the tank (SA3 at 5) or an aperiodic load (1 to 4). It
// also refreshes the taps, the load, and AperiodicResistance or EquivalentQ, so it is called for
// these effects too. Transconductance must already be current.
double Rfamp::AmplifierGain(double f)
{
    const double w = kTwoPiAsWritten * f;
    double Lc = 0;
    if (SwitchSA3 >= 1 && SwitchSA3 <= 4) {
        AperiodicResistance = AperiodicResistances[static_cast<std::size_t>(SwitchSA3)];
        // Positions 3 and 4 have the same resistor; only the series inductor tells them apart.
        if (SwitchSA3 == 4)
            Lc = CorrectionInductance;
    }
    SelectTaps();
    const double S = Transconductance;
    const double Rn = LoadResistance, Cn = LoadCapacitance;
    if (SwitchSA3 == 5) {
        const double p1 = CollectorTap, p2 = LoadTap, L = TankInductance;
        // Transistor and load capacitance reach the tank through the squares of their taps, so
        // moving a tap detunes the stage as well as changing its gain.
        const double C = sq(p1) * EffectiveOutputCapacitance + double(TankCapacitance) + sq(p2) * Cn;
        const double Rres = TankQ * std::sqrt(L / C);
        const double g = sq(p1) * EffectiveOutputConductance + 1 / Rres + sq(p2) / Rn;
        EquivalentQ = static_cast<float>(std::sqrt(C / L) / g);
        // At resonance w * C equals 1 / (w * L), leaving S * p1 * p2 / g, the value ResonantGain
        // computes directly.
        return S * p1 * p2 / std::sqrt(sq(g) + sq(w * C - 1 / (w * L)));
    }
    if (SwitchSA3 >= 1 && SwitchSA3 <= 4) {
        const double R = AperiodicResistance;
        // The load is R in series with Lc, in parallel with Rn and Cn. At low frequency without Lc
        // this is S times R parallel to Rn: 3600 and 2000 ohms act as about 1286.
        return S * Rn * std::sqrt(sq(R) + sq(w * Lc)) /
               std::sqrt(sq(Rn + R - sq(w) * Lc * Cn * Rn) + sq(w) * sq(Lc + Rn * R * Cn));
    }
    return 0;
}

// Takes the capacitor angle as an argument instead of reading TankCapacitance, so tables can be
// worked out without turning the knob. Taps and load still follow the switches, and the effective
// output capacitance is that of the last CollectorCurrent.
double Rfamp::ResonantFrequency(std::int16_t angle)
{
    SelectTaps();
    const double p1 = CollectorTap, p2 = LoadTap;
    const double C = sq(p2) * LoadCapacitance + sq(p1) * EffectiveOutputCapacitance + double(MinimumCapacitance) +
                     angle * 1e-12;
    return std::sqrt(1 / (C * double(TankInductance))) / kTwoPiAsWritten;
}

double Rfamp::ResonantGain(std::int16_t angle)
{
    SelectTaps();
    const double p1 = CollectorTap, p2 = LoadTap, L = TankInductance;
    const double C = sq(p1) * EffectiveOutputCapacitance + double(MinimumCapacitance) + angle * 1e-12 +
                     sq(p2) * LoadCapacitance;
    const double Rres = TankQ * std::sqrt(L / C);
    const double g = sq(p1) * EffectiveOutputConductance + 1 / Rres + sq(p2) / LoadResistance;
    // No frequency enters, because at the tank's own resonance the reactive currents cancel and
    // only the conductance g is left.
    return double(Transconductance) * p1 * p2 / g;
}

double Rfamp::PreselectorGain(double f) const
{
    // With SA1 off position 2 the input circuit is bypassed, and a gain of 1 leaves the
    // amplifier's gain unchanged in the product. This also comes before the input resistance, so a
    // stage without current raises no error here.
    if (SwitchSA1 != 2)
        return 1;
    const std::optional<double> Rin = InputResistance();
    if (!Rin)
        throw lab::DivisionByZeroError("input resistance of a transistor without current");
    return inputCircuitGain(f, TankInductance, PreselectorCapacitance, TankQ, GeneratorResistance,
                            PreselectorInputTap, PreselectorOutputTap, *Rin);
}

double Rfamp::AmplifierGainAt1MHz(double f)
{
    if (SwitchSA3 != 5)
        return 0;
    const double L = TankInductance, p1 = kTable4CollectorTap, p2 = kTable4LoadTap;
    // The capacitance that tunes this inductor to 1 MHz, for example about 101 pF for 250 µH.
    const double Ct = 1 / (4 * sq(kPiAsWritten) * sq(kOneMHz) * L);
    // Cx is the share left for the tuning capacitor; adding the reflected capacitances back gives
    // Ct again, so the tank stays at 1 MHz whatever load was drawn.
    const double Cx = Ct - sq(p1) * EffectiveOutputCapacitance - sq(p2) * LoadCapacitance;
    const double C = sq(p1) * EffectiveOutputCapacitance + Cx + sq(p2) * LoadCapacitance;
    const double Rres = TankQ * std::sqrt(L / C);
    const double g = sq(p1) * EffectiveOutputConductance + 1 / Rres + sq(p2) / LoadResistance;
    const double Qe = std::sqrt(C / L) / g;
    const double w0 = std::sqrt(1 / (L * C));
    Transconductance = static_cast<float>(double(OperatingCurrent) / kThermalVoltage);
    const double w = kTwoPiAsWritten * f;
    return double(Transconductance) * w * L * p1 * p2 / std::sqrt(sq(1 - sq(w) / sq(w0)) + sq(w / (Qe * w0)));
}

// Input circuit retuned to 1 MHz, whatever the knob says; unlike PreselectorGain it does not look
// at SA1, so the caller decides whether it takes part.
double Rfamp::PreselectorGainAt1MHz(double f) const
{
    const double L = TankInductance;
    const double C = 1 / (4 * sq(kPiAsWritten) * sq(kOneMHz) * L);
    const std::optional<double> Rin = InputResistance();
    if (!Rin)
        throw lab::DivisionByZeroError("input resistance of a transistor without current");
    return inputCircuitGain(f, L, C, TankQ, GeneratorResistance, PreselectorInputTap, PreselectorOutputTap, *Rin);
}

// --- instance ---------------------------------------------------------------------

void Rfamp::RandomizeCircuit(lab::RandomSource& rnd, ModelParameters& record)
{
    // The draws below share one random sequence, so adding, removing or reordering one changes the
    // values of those after it.
    rnd.reseed();
    SupplyVoltageSetting = static_cast<std::int16_t>(draw(rnd, 10, 5));
    BaseResistance = static_cast<float>(draw(rnd, 5, 25));
    CurrentGain = static_cast<float>(draw(rnd, 50, 100));
    // Drawn as whole microhenries, 250 to 500, and then scaled to SI units; the capacitances are
    // likewise drawn in whole picofarads.
    TankInductance = static_cast<float>(draw(rnd, 250, 250) * 1e-6);

    // Element 0 is a filler here and in the two lists below, so that a switch position can be used
    // as the index.
    AperiodicResistances = {0, 300, 1200, 3600, 3600};
    DividerLowerResistance = 10000;
    FilterResistance = 470;
    BiasResistances = {0, 33000, 110000};
    EmitterResistance = 1000;
    LoadResistances = {0, 2000, 1000};
    GeneratorResistance = 50;

    LoadCapacitance1 = static_cast<float>(draw(rnd, 50, 100) * 1e-12);
    LoadCapacitance2 = static_cast<float>(draw(rnd, 150, 100) * 1e-12);
    LoadCapacitance = LoadCapacitance1;
    LoadResistance = LoadResistances[1];
    DividerUpperResistance = BiasResistances[1];

    CorrectionInductance = static_cast<float>(draw(rnd, 400, 400) * 1e-6);
    OutputCapacitance = static_cast<float>(draw(rnd, 5, 15) * 1e-12);
    OutputConductance = static_cast<float>(draw(rnd, 1, 10) * 1e-5);
    TankQ = static_cast<std::int16_t>(draw(rnd, 25, 45));

    CollectorTap = 0.2f;
    LoadTap = 0.08f;
    PreselectorInputTap = 0.1f;
    PreselectorOutputTap = 0.25f;

    record.SupplyVoltageSetting = SupplyVoltageSetting;
    // Both are floats in the model and whole numbers in the record; nothing is lost, since the
    // draws are whole and at most 150.
    record.BaseResistance = lab::cint(BaseResistance);
    record.CurrentGain = lab::cint(CurrentGain);
    record.TankInductance = TankInductance;
    record.LoadCapacitance1 = LoadCapacitance1;
    record.LoadCapacitance2 = LoadCapacitance2;
    record.CorrectionInductance = CorrectionInductance;
    record.OutputCapacitance = OutputCapacitance;
    record.OutputConductance = OutputConductance;
    record.TankQ = TankQ;
}

// --- expected values ---------------------------------------------------------------

namespace {

// Where one load tap's band edges go: the model's own arrays count from 0, the record's from 1.
struct Table2Column {
    std::array<float, 7>* upper;
    std::array<float, 7>* lower;
    lab::VbArray<float, 7>* upperP;
    lab::VbArray<float, 7>* lowerP;
};

}  // namespace

// Fills the table 2 column of the load tap SA5 selects. EquivalentQ has to belong to that same
// tap, so AmplifierGain must run first after each change of SA5.
void Rfamp::ResonanceCurvePoints(ReportRecord& record)
{
    Table2Column c{};
    switch (SwitchSA5) {
    case 1: c = {&RefF_B5_1_Upper, &RefF_B5_1_Lower, &record.F_B5_1_Upper_P, &record.F_B5_1_Lower_P}; break;
    case 2: c = {&RefF_B5_2_Upper, &RefF_B5_2_Lower, &record.F_B5_2_Upper_P, &record.F_B5_2_Lower_P}; break;
    case 3: c = {&RefF_B5_3_Upper, &RefF_B5_3_Lower, &record.F_B5_3_Upper_P, &record.F_B5_3_Lower_P}; break;
    case 4: c = {&RefF_B5_4_Upper, &RefF_B5_4_Lower, &record.F_B5_4_Upper_P, &record.F_B5_4_Lower_P}; break;
    // At position 5 the load is disconnected and table 2 has no column for it.
    default: return;
    }
    for (const ResonanceLevel& lv : kResonanceLevels) {
        const double f0 = ResonantFrequency(0);
        const BandEdges e = resonanceCurvePair(lv.level, f0, EquivalentQ);
        const float upper = static_cast<float>(e.upper), lower = static_cast<float>(e.lower);
        (*c.upper)[static_cast<std::size_t>(lv.row - 1)] = upper;
        (*c.lower)[static_cast<std::size_t>(lv.row - 1)] = lower;
        (*c.upperP)[lv.row] = upper;
        (*c.lowerP)[lv.row] = lower;
    }
}

// Fills the expected cells of the record and the model's own copies by putting the switches
// through each table's set-up and running the ordinary formulas. Power must be on, or the current
// is 0 and the input resistance has no value. The tables are worked out in an order that matters,
// since later ones use the load and current left by earlier ones.
void Rfamp::CalcReferenceTables(ReportRecord& record)
{
    // The set-ups below overwrite the student's switch positions, which are put back at the end.
    // Taps, current and TankCapacitance are not, so UpdateBench has to follow for the first two.
    const std::array<std::int16_t, 7> saved = {SwitchSA1, SwitchSA2, SwitchSA3, SwitchSA4,
                                               SwitchSA5, SwitchSA6, SwitchPower};
    // LoadStep leaves the supply at 0 V, and the bias formula would then give a negative current.
    SupplyVoltage = SupplyVoltageSetting;
    auto set = [this](int sa1, int sa2, int sa3, int sa4, int sa5, int sa6) {
        SwitchSA1 = std::int16_t(sa1), SwitchSA2 = std::int16_t(sa2), SwitchSA3 = std::int16_t(sa3);
        SwitchSA4 = std::int16_t(sa4), SwitchSA5 = std::int16_t(sa5), SwitchSA6 = std::int16_t(sa6);
    };

    // Table 1: both bias points, C11 at 180, 90 and 0 degrees.
    struct Row {
        std::array<float, 3>*fo, *ko;
        lab::VbArray<float, 3>*foP, *koP;
    };
    const Row rows[2] = {{&RefFo_B2_1, &RefKo_B2_1, &record.Fo_B2_1_P, &record.Ko_B2_1_P},
                         {&RefFo_B2_2, &RefKo_B2_2, &record.Fo_B2_2_P, &record.Ko_B2_2_P}};
    for (int sa2 = 1; sa2 <= 2; ++sa2) {
        set(1, sa2, 5, 2, 4, 1);
        // Comes before the frequency and gain, which both use the effective output values it sets
        // for this bias.
        const float Ik = CollectorCurrent();
        RefIk[static_cast<std::size_t>(sa2 - 1)] = Ik;
        record.Ik_P[sa2] = Ik;
        const Row& r = rows[sa2 - 1];
        for (int i = 1; i <= 3; ++i) {
            const auto angle = static_cast<std::int16_t>(90 * (4 - i) - 90);
            const float fo = static_cast<float>(ResonantFrequency(angle));
            const float ko = static_cast<float>(ResonantGain(angle));
            (*r.fo)[static_cast<std::size_t>(i - 1)] = fo;
            (*r.foP)[i] = fo;
            (*r.ko)[static_cast<std::size_t>(i - 1)] = ko;
            (*r.koP)[i] = ko;
        }
    }

    // Table 2: C11 at 0 degrees, one column per load tap.
    TankCapacitance = MinimumCapacitance;
    set(1, 1, 5, 2, SwitchSA5, 1);
    // Table 1 ended at the second bias point, so current and output values must go back to those
    // of SA2 at 1.
    CollectorCurrent();
    for (std::int16_t sa5 : {4, 3, 2, 1}) {
        SwitchSA5 = sa5;
        // The returned gain is dropped, and the frequency does not matter because EquivalentQ does
        // not depend on it.
        AmplifierGain(GeneratorFrequency);  // sets EquivalentQ
        ResonanceCurvePoints(record);
    }

    // Table 3: the tank at its 180-degree frequency of SA5 4, retuned for
    // each load tap, for both collector taps.
    struct Tap {
        std::int16_t position;
        double p2;
    };
    constexpr Tap kTaps[] = {{4, 0.08}, {3, 0.2}, {2, 0.5}, {1, 1}};
    struct Column {
        int sa4;
        std::array<float, 4>*ck, *ko;
        lab::VbArray<float, 4>*ckP, *koP;
    };
    const Column columns[2] = {
        {2, &RefCk_B4_2_B5, &RefKo_B4_2_B5, &record.Ck_B4_2_B5_P, &record.Ko_B4_2_B5_P},
        {1, &RefCk_B4_1_B5, &RefKo_B4_1_B5, &record.Ck_B4_1_B5_P, &record.Ko_B4_1_B5_P},
    };
    for (const Column& col : columns) {
        set(1, 1, 5, col.sa4, 4, 1);
        const double f0 = ResonantFrequency(180);
        RefFo_B4[static_cast<std::size_t>(col.sa4 - 1)] = static_cast<float>(f0);
        record.Fo_B4_P[col.sa4] = static_cast<float>(f0);
        // Total tank capacitance in pF at f0, which each load tap below has to reach again to keep
        // the frequency.
        TotalCapacitancePf = static_cast<float>(1e12 * (1 / sq(kTwoPiAsWritten * f0)) / double(TankInductance));
        for (const Tap& t : kTaps) {
            // ResonantGain picks its load tap from this switch.
            SwitchSA5 = t.position;
            const double p1 = CollectorTap;
            // What the transistor, the minimum and the load do not supply is left to the knob, at
            // one pF per degree. Tap 4 returns to 180. With a 100 pF load, tap 1 adds 0.9936 * 100
            // pF, so the angle is 80.64, rounded to 81. The load here is at most 150 pF, which
            // keeps the angle at 31 or more.
            const auto angle = static_cast<std::int16_t>(lab::roundHalfEven(
                double(TotalCapacitancePf) -
                1e12 * (sq(p1) * EffectiveOutputCapacitance + double(MinimumCapacitance) + sq(t.p2) * LoadCapacitance)));
            const float ko = static_cast<float>(ResonantGain(angle));
            const auto k = static_cast<std::size_t>(t.position - 1);
            (*col.ck)[k] = angle;
            (*col.ckP)[t.position] = angle;
            (*col.ko)[k] = ko;
            (*col.koP)[t.position] = ko;
        }
    }

    // Table 4: both circuits at 1 MHz, the signal and the image frequency.
    set(2, 1, 5, 2, 4, 1);
    {
        // These gains do not call SelectTaps or CollectorCurrent; they rely on the load of SA6 at
        // 1 and the current of SA2 at 1 left by tables 2 and 3.
        const double Ufo = kTable4Level * PreselectorGainAt1MHz(kOneMHz) * AmplifierGainAt1MHz(kOneMHz);
        const double Uzk =
            kTable4Level * PreselectorGainAt1MHz(kImageFrequency) * AmplifierGainAt1MHz(kImageFrequency);
        // Selectivity in decibels: a signal ten times stronger than the image gives 20.
        const double S = 20 * std::log10(Ufo / Uzk);
        RefU_fo_PRC = record.U_fo_PRC_P = static_cast<float>(Ufo);
        RefU_fзк_PRC = record.U_fзк_PRC_P = static_cast<float>(Uzk);
        RefPRC_Sзк = record.PRC_Sзк_P = static_cast<float>(S);
    }
    SwitchSA1 = 1;
    {
        // The amplifier alone, so the difference between the two results is what the input circuit
        // adds.
        const double Ufo = kTable4Level * AmplifierGainAt1MHz(kOneMHz);
        const double Uzk = kTable4Level * AmplifierGainAt1MHz(kImageFrequency);
        const double S = 20 * std::log10(Ufo / Uzk);
        RefU_fo_Rfamp = record.U_fo_Rfamp_P = static_cast<float>(Ufo);
        RefU_fзк_Rfamp = record.U_fзк_Rfamp_P = static_cast<float>(Uzk);
        RefRfamp_Sзк = record.Rfamp_Sзк_P = static_cast<float>(S);
    }

    // Table 5: the aperiodic loads at 500, 1000 and 1500 kHz.
    SwitchSA1 = 1, SwitchSA2 = 1, SwitchSA6 = 1;
    std::array<float, 3>* k[4] = {&RefK_B3_1, &RefK_B3_2, &RefK_B3_3, &RefK_B3_4};
    lab::VbArray<float, 3>* kP[4] = {&record.K_B3_1_P, &record.K_B3_2_P, &record.K_B3_3_P, &record.K_B3_4_P};
    for (int sa3 = 1; sa3 <= 4; ++sa3) {
        SwitchSA3 = std::int16_t(sa3);
        for (int i = 1; i <= 3; ++i) {
            // SA4 and SA5 may stay as they are, since the aperiodic branch uses no taps.
            const float K = static_cast<float>(AmplifierGain(500000.0 * i));
            (*k[sa3 - 1])[static_cast<std::size_t>(i - 1)] = K;
            (*kP[sa3 - 1])[i] = K;
        }
    }

    SwitchSA1 = saved[0], SwitchSA2 = saved[1], SwitchSA3 = saved[2], SwitchSA4 = saved[3];
    SwitchSA5 = saved[4], SwitchSA6 = saved[5], SwitchPower = saved[6];
}

// --- bench ------------------------------------------------------------------------------

void Rfamp::LoadStep(ReportRecord& record)
{
    CommandEnabled = {};
    // The angle table 3 starts from at load tap 4, the same value CalcReferenceTables works out
    // for that cell.
    record.Ck_B4_1_B5_P[4] = 180;
    record.Ck_B4_2_B5_P[4] = 180;
    RefCk_B4_1_B5[3] = 180;
    RefCk_B4_2_B5[3] = 180;
    FullScale = 3.16f;
    ScaleMinimum = 0;
    NeedleLength = 2100;
    VoltmeterReading = 0;
    SupplyVoltage = 0;
    BaseEmitterVoltage = 0;
    KnobAngle = {};
    SwitchSA1 = 1, SwitchSA2 = 1, SwitchSA3 = 5, SwitchSA4 = 2, SwitchSA5 = 5, SwitchSA6 = 1;
    SwitchPower = 2;
    // Has to be set before the two capacitances below, which add the knob angle to it; with both
    // knobs at 0 they start at 20 pF.
    MinimumCapacitance = 20e-12f;
    PreselectorCapacitance = capacitanceOf(KnobAngle[2], MinimumCapacitance);
    TankCapacitance = capacitanceOf(KnobAngle[1], MinimumCapacitance);
    // The attenuator back at "-80 дБ" with its level at 1 µV.
    GeneratorLevel = lab::bench::generatorLevel(1, 1);
    DigitalMultiplier = 1;
    Needle = lab::bench::needleLine(VoltmeterReading, FullScale, ScaleMinimum, NeedleLength, NeedlePivot,
                                    lab::bench::kNeedleShortPiUnclipped);
}

// The order is binding. LoadStep switches the power off and writes table cells, so the power goes
// on and the tables are cleared after it. The circuit must be drawn before its expected values are
// computed, and the bench is refreshed last because that computation leaves its own taps and
// current behind.
void Rfamp::PowerOn(lab::RandomSource& rnd, ReportRecord& record)
{
    LoadStep(record);
    SwitchPower = 1;
    record.clearTables();
    RandomizeCircuit(rnd, record.Model);
    CalcReferenceTables(record);
    UpdateBench();
}

void Rfamp::PowerOff()
{
    SwitchPower = 2;
    UpdateBench();
}

std::int16_t Rfamp::Position(int sw) const
{
    switch (sw) {
    case 1: return SwitchSA1;
    case 2: return SwitchSA2;
    case 3: return SwitchSA3;
    case 4: return SwitchSA4;
    case 5: return SwitchSA5;
    case 6: return SwitchSA6;
    default: return 0;
    }
}

// Changes the position only; readings and command states follow at the next UpdateBench.
void Rfamp::ClickSwitch(int sw)
{
    auto toggle = [](std::int16_t& p) { p = p == 1 ? 2 : 1; };
    // Runs 5, 4, 3, 2, 1 and back to 5; a value out of range also goes to 5.
    auto stepDown = [](std::int16_t& p) { p = p <= 1 || p > 5 ? 5 : std::int16_t(p - 1); };
    switch (sw) {
    case 1: toggle(SwitchSA1); break;
    case 2: toggle(SwitchSA2); break;
    case 3: stepDown(SwitchSA3); break;
    case 4: toggle(SwitchSA4); break;
    case 5: stepDown(SwitchSA5); break;
    case 6: toggle(SwitchSA6); break;
    default: break;
    }
}

void Rfamp::TurnKnob(int n, double position)
{
    if (n != 1 && n != 2)
        return;
    // The knob works in whole degrees, so the capacitance moves in steps of 1 pF.
    const std::int16_t angle = lab::cint(position);
    KnobAngle[static_cast<std::size_t>(n)] = angle;
    (n == 1 ? TankCapacitance : PreselectorCapacitance) = capacitanceOf(angle, MinimumCapacitance);
}

// Tells whether the bench is set up for measuring the given table. Switches the table itself
// varies are left out of its rule: SA2 in table 1, SA5 in table 2, SA4 and SA5 in table 3, SA1 in
// table 4.
bool Rfamp::CommandRuleHolds(int table) const
{
    if (SwitchPower != 1)
        return false;
    // Exact comparison: the level must be the very float nearest 0.01, so a level computed another
    // way could miss it by its last bit.
    const bool level10mV = GeneratorLevel == 0.01f;
    switch (table) {
    case 1:
        return level10mV && SwitchSA1 == 1 && SwitchSA3 == 5 && SwitchSA4 == 2 && SwitchSA5 == 4 && SwitchSA6 == 1;
    case 2:
        return !level10mV && SwitchSA1 == 1 && SwitchSA2 == 1 && SwitchSA3 == 5 && SwitchSA4 == 2 &&
               SwitchSA6 == 1 && KnobAngle[1] == 0;
    case 3:
        return SwitchSA1 == 1 && SwitchSA2 == 1 && SwitchSA3 == 5 && SwitchSA6 == 1;
    case 4:
        return GeneratorLevel == 0.02f && double(GeneratorFrequency) == kOneMHz && SwitchSA2 == 1 &&
               SwitchSA3 == 5 && SwitchSA4 == 2 && SwitchSA5 == 4 && SwitchSA6 == 1;
    case 5:
        // SA4 and SA5 are left out because the aperiodic loads use no taps.
        return level10mV && SwitchSA1 == 1 && SwitchSA2 == 1 && SwitchSA3 != 5 && SwitchSA6 == 1;
    default:
        return false;
    }
}

void Rfamp::UpdateBench()
{
    // Cleared first so that the return for a bench without power leaves every command off.
    CommandEnabled = {};
    if (SwitchPower == 2) {
        SupplyVoltage = 0;
        Label12.clear();
        Label20 = "мА";
        EnteredIk = {};
        return;
    }
    for (int n = 1; n <= kTableCount; ++n)
        CommandEnabled[static_cast<std::size_t>(n)] = CommandRuleHolds(n);
    SupplyVoltage = SupplyVoltageSetting;
    Label12 = "Eк= +" + lab::vbStr(SupplyVoltageSetting) + " В";
    // Must precede the gains, which take transconductance, output values and input resistance from
    // it.
    CollectorCurrent();
    const double K = PreselectorGain(GeneratorFrequency) * AmplifierGain(GeneratorFrequency);
    VoltmeterReading = static_cast<float>(K * double(GeneratorLevel));
    // The multiplier scales only the digital display; the needle below gets the plain reading.
    Label22 = lab::bench::digitalDisplayText(static_cast<float>(DigitalMultiplier * VoltmeterReading),
                                             lab::bench::DigitalRule::Formatted);
    Needle = lab::bench::needleLine(VoltmeterReading, FullScale, ScaleMinimum, NeedleLength, NeedlePivot,
                                    lab::bench::kNeedleShortPiUnclipped);
}

}  // namespace rfamplifier
