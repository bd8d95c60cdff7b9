/*
 * Holds the circuit model behind the bench: draws the component values, lets the switches select
 * which of them feed the model variables, and derives readings and resonances from the result.
 * DrawInstance comes first, then SetInitialSetup, because the set-up copies drawn values. After
 * that SetSwitch keeps the model variables in step with SA1 to SA7, and Transfer turns them into
 * cached terms that the voltmeter and the sweeps share. FindResonances stores its maxima in the
 * object, and the curve sweep and the selectivity triples read them from there, so it has to run
 * again after a change of set-up.
 */
#include "trainers/frontend/model/InputCircuitBench.h"

#include <cmath>
#include <vector>

#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/core/VbRuntime.h"
#include "shell/core/Complx.h"
#include "trainers/frontend/model/InputCircuitSweeps.h"

namespace frontend {

namespace {

constexpr double kBridgedTrapL = 1e-150;          // H: the bridged trap, never 0

}  // namespace

InputCircuitBench::InputCircuitBench() = default;

void InputCircuitBench::SetFixedValues()
{
    L4FixedC = 25.3e-12f;
    L5FixedC = 40.3e-12f;
    L6FixedC = 40.3e-12f;
    CouplingK = 0.2f;
    LoadTap = 0.15f;
}

namespace {

// One random component: n := round(r × W + A) whole units, r a
// single-precision draw in [0, 1), stored as n × unit.
struct RandomComponent {
    // A pointer to member lets one table drive the draw for fields of the same type.
    float InputCircuitBench::*member;
    // Whole units run from A to A + W inclusive. For L2 (18, 4), r = 0.5 gives 0.5 × 4 + 18 = 20,
    // stored as 20e-6 H. The two end values come up about half as often as the inner ones, because
    // only half a rounding interval falls to each.
    int A, W;
    double unit;
};

constexpr double uH = 1e-6, pF = 1e-12, Ohm = 1;

// The ten groups, in draw order; the source is reseeded before each.
const std::vector<std::vector<RandomComponent>>& drawGroups()
{
    using B = InputCircuitBench;
    // Members of one group take successive draws after a single reseed, so moving an entry within
    // its group or to another one changes the number it receives.
    static const std::vector<std::vector<RandomComponent>> groups = {
        {{&B::L2, 18, 4, uH}},
        {{&B::L3, 2500, 600, uH}, {&B::L4, 157, 35, uH}},
        {{&B::L5, 163, 35, uH}, {&B::L6, 157, 35, uH}},
        {{&B::C1, 180, 40, pF}, {&B::C2, 45, 10, pF}},
        {{&B::C4, 550, 100, pF}},
        {{&B::C7, 12, 3, pF}, {&B::C8, 9, 3, pF}},
        {{&B::C16, 125, 50, pF}, {&B::C17, 65, 25, pF}},
        {{&B::C18, 35, 12, pF}},
        {{&B::R1, 45, 10, Ohm}, {&B::R2, 180, 45, Ohm}},
        {{&B::R3, 900, 200, Ohm}, {&B::R4, 1800, 400, Ohm}, {&B::R5, 2700, 600, Ohm}},
    };
    return groups;
}

}  // namespace

// Fills component values only. The model variables keep their old contents until SetInitialSetup
// or SetSwitch copies the new components into them.
void InputCircuitBench::DrawInstance(lab::RandomSource& rnd)
{
    SetFixedValues();
    L1 = static_cast<float>(172 * uH);
    C3 = static_cast<float>(680 * pF);
    PrimaryBaseC = static_cast<float>(20 * pF);
    C6 = static_cast<float>(27 * pF);
    C15Min = static_cast<float>(12 * pF);
    C15Max = static_cast<float>(495 * pF);
    for (const auto& group : drawGroups()) {
        rnd.reseed();
        for (const RandomComponent& c : group) {
            const float r = static_cast<float>(rnd.next());
            // The float operands keep this step in single precision; only the scaling by the unit
            // is done in double before the result is narrowed again.
            const double n = lab::roundHalfEven(r * float(c.W) + float(c.A));
            this->*c.member = static_cast<float>(n * c.unit);
        }
    }
}

// Must agree with what SetSwitch assigns for position 1, or a full cycle of clicks would not lead
// back to the same circuit. The generator settings and C15Angle are left alone.
void InputCircuitBench::SetInitialSetup()
{
    AntennaR = R1;
    AntennaC = C1;
    TrapL = L1;
    TrapC = C3;
    CouplingC = C6;
    CouplingL = L3;
    PrimaryC = PrimaryBaseC;
    CircuitL = L4;
    CircuitFixedC = L4FixedC;
    CombinedC = 0;
    LoadR = R3;
    LoadC = C16;
    CircuitMode = 1;
    SA1 = SA2 = SA3 = SA4 = SA5 = SA6 = SA7 = 1;
}

int16_t InputCircuitBench::PositionCount(int sw)
{
    return (sw == 4 || sw == 7) ? 3 : 2;
}

int16_t InputCircuitBench::Position(int sw) const
{
    switch (sw) {
    case 1: return SA1;
    case 2: return SA2;
    case 3: return SA3;
    case 4: return SA4;
    case 5: return SA5;
    case 6: return SA6;
    case 7: return SA7;
    // A number outside 1 to 7 reads as position 0. NextPosition then answers 1 and SetSwitch does
    // nothing, so a click on such a number returns 1 without changing the bench.
    default: return 0;
    }
}

int16_t InputCircuitBench::NextPosition(int sw) const
{
    const int16_t p = Position(sw);
    return p >= PositionCount(sw) ? int16_t{1} : int16_t(p + 1);
}

// Expects a position from 1 to PositionCount(sw). SA3, SA4 and SA6 act on the same variables, so
// each of their cases consults the state left by the others; the circuit reached with SA4 at 3 is
// therefore the same whichever of the three was moved last.
void InputCircuitBench::SetSwitch(int sw, int16_t position)
{
    switch (sw) {
    case 1:
        SA1 = position;
        AntennaR = position == 2 ? R2 : R1;
        AntennaC = position == 2 ? C2 : C1;
        break;
    case 2:
        SA2 = position;
        if (position == 2) {
            // Almost no inductance and no capacitance take the trap out of the circuit. TrapL is a
            // double because 1e-150 is below the range of float and would turn into 0.
            TrapL = kBridgedTrapL;
            TrapC = 0;
        } else {
            TrapL = L1;
            TrapC = C3;
        }
        break;
    case 3:
        SA3 = position;
        // C4 joins the primary only while SA4 is at 3. In position 2 PrimaryC has to stay 0, so a
        // move of SA3 there is only remembered in SA3 and applied when SA4 gets back to 3.
        if (SA4 == 3)
            PrimaryC = position == 2 ? PrimaryBaseC + C4 : PrimaryBaseC;
        break;
    case 4:
        SA4 = position;
        if (position == 1) {
            CircuitL = L4;
            CircuitFixedC = L4FixedC;
            CircuitMode = 1;
        } else if (position == 2) {
            CouplingL = L2;
            CircuitL = L5;
            CircuitFixedC = L5FixedC;
            PrimaryC = 0;
            CircuitMode = 2;
        } else {
            CouplingL = L3;
            CircuitL = L6;
            PrimaryC = SA3 == 2 ? PrimaryBaseC + C4 : PrimaryBaseC;
            // A non-zero CombinedC tells that SA6 is at 2. C8 is then modelled separately and
            // comes off the fixed capacitance: with C8 = 10 pF, 40.3 − 10 = 30.3 pF remain.
            if (CombinedC != 0) {
                CircuitMode = 4;
                CircuitFixedC = L6FixedC - C8;
            } else {
                CircuitMode = 3;
                CircuitFixedC = L6FixedC;
            }
        }
        break;
    case 5:
        SA5 = position;
        CouplingC = position == 2 ? C7 : C6;
        break;
    case 6:
        SA6 = position;
        // Set whatever the position of SA4, because the SA4 case reads it on entering position 3;
        // mode and fixed capacitance change here only if SA4 is there already.
        CombinedC = position == 2 ? C8 : 0.0f;
        if (SA4 == 3) {
            CircuitMode = position == 2 ? 4 : 3;
            CircuitFixedC = position == 2 ? L6FixedC - C8 : L6FixedC;
        }
        break;
    case 7:
        SA7 = position;
        if (position == 1) {
            LoadR = R3;
            LoadC = C16;
        } else if (position == 2) {
            LoadR = R4;
            LoadC = C17;
        } else {
            LoadR = R5;
            LoadC = C18;
        }
        break;
    default:
        break;
    }
}

int16_t InputCircuitBench::ClickSwitch(int sw)
{
    const int16_t next = NextPosition(sw);
    SetSwitch(sw, next);
    return next;
}

float InputCircuitBench::LevelFor(int32_t scrollValue, int32_t attenuatorMultiplier)
{
    return lab::bench::generatorLevel(scrollValue, attenuatorMultiplier);
}

void InputCircuitBench::SetNeedlePivot(float dialWidth, float dialHeight)
{
    const lab::bench::NeedlePivot p = lab::bench::needlePivot(dialWidth, dialHeight);
    NeedlePivotX = p.X;
    NeedlePivotY = p.Y;
}

const TransferSetup& InputCircuitBench::Transfer() const
{
    // Matches compares the cached terms with the present bench values, so code that writes a model
    // variable directly needs no invalidation call. The returned reference is to the cache itself,
    // and a later rebuild changes what it refers to.
    if (!transfer_.Matches(*this))
        transfer_ = TransferSetup(*this);
    return transfer_;
}

float InputCircuitBench::TransferCoefficient(const float& f) const
{
    return Transfer().At(f);
}

bool InputCircuitBench::CommandRuleHolds(int table) const
{
    // Several rules can hold at once: with SA1 and SA5 at 1, SA2 at 2, SA4 at 1, SA7 at 3, C15 at
    // 0 and a level of 1 V, tables 1, 2 and 3 all qualify. Table 5 leaves SA2 free because its
    // rows cover both trap positions.
    switch (table) {
    case 1: return SA2 == 2 && SA4 == 1 && SA7 == 3;
    case 2: return SA1 == 1 && SA2 == 2 && SA4 == 1 && SA5 == 1 && SA7 == 3 && C15Angle == 0.0f;
    case 3: return SA2 == 2 && SA4 == 1 && SA5 == 1 && SA7 == 3 && GeneratorLevel == 1.0f;
    case 4: return SA2 == 2 && SA4 == 3 && SA6 == 1 && SA7 == 3;
    case 5: return SA1 == 1 && SA3 == 1 && SA4 == 3 && SA6 == 1 && SA7 == 3 && GeneratorLevel == 1.0f;
    case 6: return SA2 == 2 && SA4 == 2 && SA7 == 3;
    case 7: return SA2 == 2 && SA4 == 3 && SA6 == 2 && SA7 == 3;
    default: return false;
    }
}

bool InputCircuitBench::TableSetupHolds(int table) const
{
    // Tables 3 and 5 drop the 1 V condition, so a button enabled at 1 V still opens its table
    // after the level has been changed. Table 2 still needs C15 at 0.
    switch (table) {
    case 3: return SA2 == 2 && SA4 == 1 && SA5 == 1 && SA7 == 3;
    case 5: return SA1 == 1 && SA3 == 1 && SA4 == 3 && SA6 == 1 && SA7 == 3;
    default: return CommandRuleHolds(table);
    }
}

BenchReadings InputCircuitBench::UpdateBench(const lab::TableFlags& TableFilled)
{
    std::array<int16_t, 8> filled{};
    // Stops at the shorter of the two lengths; the zero-filled rest counts as not finalised.
    for (int n = 1; n <= 7 && n <= TableFilled.size(); ++n)
        filled[n] = TableFilled[n];
    return UpdateBench(std::span<const int16_t>(filled));
}

BenchReadings InputCircuitBench::UpdateBench(std::span<const int16_t> TableFilled)
{
    BenchReadings view;
    for (int n = 1; n <= 7; ++n) {
        // Only the value 1 counts as finalised, and the size test keeps a short span from being
        // read past its end.
        const bool filled = n < int(TableFilled.size()) && TableFilled[n] == 1;
        view.EnableCommand[n] = CommandRuleHolds(n) && !filled;
    }
    const float K = TransferCoefficient(GeneratorFrequency);
    // Stored before the needle is drawn, because DrawVoltmeterNeedle takes its value from this
    // member. The display shows it times DigitalMultiplier: 0.25 V becomes 250 with the multiplier
    // at 1000.
    VoltmeterReading = K * GeneratorLevel;
    view.Reading = VoltmeterReading;
    view.DigitalDisplay = DigitalDisplayText(static_cast<float>(DigitalMultiplier * VoltmeterReading));
    view.Needle = DrawVoltmeterNeedle();
    return view;
}

NeedleLine InputCircuitBench::DrawVoltmeterNeedle()
{
    return lab::bench::needleLine(VoltmeterReading, FullScale, ScaleStart, NeedleLength, {NeedlePivotX, NeedlePivotY},
                                  kNeedleRule);
}

namespace {

// K over frequencies in kHz, for the sweeps: 1000 × f Hz, formed in single
// precision, in blocks.
struct KHzCurve {
    const TransferSetup& setup;
    float operator()(float fk) const { return setup.At(1000.0f * fk); }
    std::size_t Fill(const float* fk, float* k, std::size_t n) const
    {
        // The buffer limits n to kSweepBlock; a caller must split longer runs into blocks.
        float hz[kSweepBlock];
        for (std::size_t i = 0; i < n; ++i)
            hz[i] = 1000.0f * fk[i];
        return setup.Fill(hz, k, n);
    }
};

}  // namespace

void InputCircuitBench::FindResonances()
{
    SearchMaxima(KHzCurve{Transfer()}, ResonanceGain, ResonanceFrequency);
}

void InputCircuitBench::ResonanceCurveSweep(lab::VbArray<float, 7>& Fmin, lab::VbArray<float, 7>& Fmax) const
{
    // Pairs the present curve with the stored first maximum, so both must belong to the same
    // set-up.
    SweepBandEdges(KHzCurve{Transfer()}, ResonanceFrequency[1], ResonanceGain[1], Fmin, Fmax);
}

namespace {

SelectivityTriple triple(float Km, float Ks)
{
    // With Km = 2 and Ks = 0.02 the voltages are 2000 and 20 mV and the selectivity is 20 ×
    // log10(100) = 40 dB.
    SelectivityTriple t;
    t.AtFo = 1000.0f * Km;
    t.AtSpurious = 1000.0f * Ks;
    // No positive quotient (no maximum, or a zero at the spurious frequency):
    // no selectivity to take the logarithm of.
    if (Km > 0 && Ks > 0)
        t.Selectivity = static_cast<float>(20.0 * lab::Log10(double(Km) / double(Ks)));
    return t;
}

}  // namespace

SelectivityTriple InputCircuitBench::ImageTriple(int m) const
{
    // The stored frequency is in kHz: a maximum at 1000 kHz puts the image at 1 930 000 Hz. A
    // missing maximum has frequency 0 and gain 0, so the curve is read at 930 kHz and the
    // selectivity stays 0.
    const float fi = 1000.0f * ResonanceFrequency[m] + 930000.0f;
    return triple(ResonanceGain[m], TransferCoefficient(fi));
}

SelectivityTriple InputCircuitBench::DirectTriple(int m) const
{
    // The direct channel does not move with the tuning; m only selects the gain it is compared
    // with.
    const float fd = 465000.0f;
    return triple(ResonanceGain[m], TransferCoefficient(fd));
}

std::string InputCircuitBench::DigitalDisplayText(float value)
{
    return lab::bench::digitalDisplayText(value, kDigitalRule);
}

}  // namespace frontend
